#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class AppConfigModel;
class Context;
class EventBus;
class IPageLoadTracker;
class LanguageModel;

// The slide-out menu: the rules of the panel that lies beneath the page. It shows the rows the
// navigation manager gives it, with a profile row on top for a representative or for a
// customer who has a representative of their own, a product search bar where the market allows
// search, and the representative login link for everyone else. It remembers the highlighted
// row and the one before, and turns the user's picks, releases and searches into
// MenuChangeEvents (on the panel: itemChanged, closeMenuRequested; and on the bus) and
// GlobalEvents::OPEN_SEARCH_FROM_MENU. Its look is MenuPanelSkin.qml, whose root it is; the
// panel item covers the application and its content is panelWidth wide.
// Sizes are units times the scale factor read when the structure is built.
class MenuPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY
                   dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int oldSelectedIndex READ oldSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool structureBuilt READ structureBuilt NOTIFY structureChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY structureChanged)
    Q_PROPERTY(bool showSearchBar READ showSearchBar NOTIFY dataProviderChanged)
    Q_PROPERTY(bool showLoginLink READ showLoginLink NOTIFY dataProviderChanged)
    Q_PROPERTY(int isRep READ isRep NOTIFY dataProviderChanged)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY geometryChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY geometryChanged)
public:
    // The strip of the page that stays visible beside the open menu.
    static constexpr double PAGE_STRIP = 47;
    static constexpr double LOGO_BAR_HEIGHT = 50;
    static constexpr double SEARCH_BAR_HEIGHT = 61;
    // The separator lines above and below the search bar, 1 px each at any scale: left out of
    // the list's room, they push its end below the window and cut its last row.
    static constexpr double SEARCH_BAR_LINES = 2;
    // What the list leaves free below itself when there is no search bar.
    static constexpr double NO_SEARCH_SPACE = 40;
    static inline const QString GLOBAL_NAV = QStringLiteral("GlobalNav");
    static inline const QString TRACK_GLOBAL_NAV_CLICK = QStringLiteral("trackGlobalNavClick");

    explicit MenuPanel(QQuickItem* parent = nullptr);
    ~MenuPanel() override;

    // Takes the models the panel reads; done by itself once it is on a display with a context.
    void wire(Context& context);

    QVariantList dataProvider() const { return m_rows; }
    // The rows to show; a representative's or a customer's representative's profile row is
    // put on top. The search bar and the login link are set up again, the field emptied.
    void setDataProvider(const QVariantList& rows);

    int selectedIndex() const { return m_selectedIndex; }
    // The previous value becomes oldSelectedIndex; -1 clears the highlight. Raises nothing.
    void setSelectedIndex(int index);
    int oldSelectedIndex() const { return m_oldSelectedIndex; }
    // The highlighted row: selectedIndex while it names a row, else -1.
    int highlightIndex() const;
    // A row is highlighted.
    bool hasSelectedRow() const { return highlightIndex() >= 0; }
    // The row at index; empty when there is none.
    QVariantMap entryAt(int index) const;

    bool structureBuilt() const { return m_structureBuilt; }
    double scaleFactor() const { return m_scale; }
    bool showSearchBar() const { return m_showSearchBar; }
    bool showLoginLink() const { return m_showLoginLink; }
    int isRep() const;
    double panelWidth() const { return m_panelWidth; }
    double listHeight() const { return m_listHeight; }

    // The user released row index: closes the menu when it is the highlighted row, else picks
    // it.
    Q_INVOKABLE void releaseRow(int index);
    // The user picked row index: recorded for analytics, highlighted (except a lock row) and
    // announced as ITEM_CHANGED.
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void loginLinkTapped();
    // Runs a search from the search bar; false when the cleaned text is blank and nothing was
    // raised. The field is emptied either way.
    Q_INVOKABLE bool search(const QString& text);
    // Back to the row highlighted before the last change.
    Q_INVOKABLE void setOldSelectedIndex();
    // Which renderer draws a row: "profile", "label" or "icon".
    Q_INVOKABLE QString getItemRenderer(const QVariant& entry) const;

    void createMenuStructure();
    // Tears the panel down to nothing: no rows, selectedIndex 0, oldSelectedIndex -1.
    void destroy();
    // Ends editing in the search field.
    Q_INVOKABLE void focusOut();
    // Takes the keyboard focus from the whole stage, which closes the soft keyboard.
    Q_INVOKABLE void removeSoftKeyboard();
    // Back to the first row, so the next opening starts there.
    void scrollToTop() { Q_EMIT scrollToTopRequested(); }
    // The stage changed size: width and list height again.
    Q_INVOKABLE void onAppResize();

Q_SIGNALS:
    void dataProviderChanged();
    void selectionChanged();
    void structureChanged();
    void geometryChanged();
    // MenuChangeEvents::ITEM_CHANGED: the user picked entry (from the login link: loginLink).
    void itemChanged(const QVariantMap& entry, bool loginLink);
    // MenuChangeEvents::CLOSE_MENU: the highlighted row was released.
    void closeMenuRequested();
    // To the look: empty the search field and move the focus to the logo bar.
    void searchFieldCleared();
    void focusOutRequested();
    void scrollToTopRequested();

protected:
    void componentComplete() override;

private:
    QVariantMap repProfileRow() const;
    QVariantMap customersRepRow() const;
    QString text(const QString& key) const;
    void trackClick(const QString& linkName);
    void raiseOnBus(const QString& eventClass, const QString& type, const QVariant& data);

    QPointer<AppConfigModel> m_appConfig;
    QPointer<LanguageModel> m_language;
    QPointer<EventBus> m_bus;
    // The representative's own public profile lives in a feature above the shell.
    const Context* m_context = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    bool m_wired = false;

    QVariantList m_rows;
    int m_selectedIndex = 0;
    int m_oldSelectedIndex = -1;
    bool m_structureBuilt = false;
    bool m_showSearchBar = false;
    bool m_showLoginLink = false;
    double m_scale = 1;
    double m_panelWidth = 0;
    double m_listHeight = 0;
};
