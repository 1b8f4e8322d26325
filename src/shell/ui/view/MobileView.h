#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// Base of every screen of the view stack. A screen is a QML file whose root is MobileView; it
// declares its presentation model and its content. The view stack creates it with its data
// (navData) and tears it down as soon as it stops being the active screen: its presentation
// models are destroyed and QML gets onTearDown to release its own listeners. A screen that
// keeps alive when covered is only covered (isCovered) until it is popped or replaced.
class MobileView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY screenNameChanged)
    Q_PROPERTY(QString viewPageName READ viewPageName WRITE setViewPageName NOTIFY flagsChanged)
    Q_PROPERTY(QString viewSection READ viewSection WRITE setViewSection NOTIFY flagsChanged)
    Q_PROPERTY(QVariant viewData READ viewData WRITE setViewData NOTIFY flagsChanged)
    Q_PROPERTY(QVariant navData READ navData WRITE setNavData NOTIFY navDataChanged)
    // What the screen popped to uncover this one handed back; invalid otherwise.
    Q_PROPERTY(QVariant returnObject MEMBER m_returnObject NOTIFY returnObjectChanged)
    Q_PROPERTY(bool isMenuShow READ isMenuShow WRITE setIsMenuShow NOTIFY flagsChanged)
    Q_PROPERTY(bool isBackActive READ isBackActive WRITE setIsBackActive NOTIFY flagsChanged)
    Q_PROPERTY(bool isMenuReset READ isMenuReset WRITE setIsMenuReset NOTIFY flagsChanged)
    Q_PROPERTY(bool viewAutoOrient READ viewAutoOrient WRITE setViewAutoOrient NOTIFY flagsChanged)
    Q_PROPERTY(bool closeKeyboardOnTap READ closeKeyboardOnTap WRITE setCloseKeyboardOnTap NOTIFY
                   flagsChanged)
    Q_PROPERTY(
        bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool isTornDown READ isTornDown NOTIFY tearDown)
    // A screen that stays alive while others are pushed over it: hidden, not torn down, and
    // shown again as it was when they are popped.
    Q_PROPERTY(bool keepAliveWhenCovered READ keepAliveWhenCovered WRITE setKeepAliveWhenCovered
                   NOTIFY flagsChanged)
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY coveredChanged)
public:
    explicit MobileView(QQuickItem* parent = nullptr);
    ~MobileView() override;

    QString screenName() const { return m_screenName; }
    void setScreenName(const QString& name);
    QString viewPageName() const { return m_viewPageName; }
    void setViewPageName(const QString& name);
    QString viewSection() const { return m_viewSection; }
    void setViewSection(const QString& section);
    QVariant viewData() const { return m_viewData; }
    void setViewData(const QVariant& data);
    QVariant navData() const { return m_navData; }
    void setNavData(const QVariant& data);
    bool isMenuShow() const { return m_isMenuShow; }
    void setIsMenuShow(bool on);
    bool isBackActive() const { return m_isBackActive; }
    void setIsBackActive(bool on);
    bool isMenuReset() const { return m_isMenuReset; }
    void setIsMenuReset(bool on);
    bool viewAutoOrient() const { return m_viewAutoOrient; }
    void setViewAutoOrient(bool on);
    bool closeKeyboardOnTap() const { return m_closeKeyboardOnTap; }
    void setCloseKeyboardOnTap(bool on);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool on);
    bool isTornDown() const { return m_tornDown; }
    bool keepAliveWhenCovered() const { return m_keepAliveWhenCovered; }
    void setKeepAliveWhenCovered(bool on);
    bool isCovered() const { return m_covered; }
    // The view stack covers a screen that stays alive, and later uncovers it.
    void coverView();
    void uncoverView();

    // The screen's tear-down: its presentation models are destroyed, tap listening stops and
    // QML's onTearDown runs. Once only; the view stack calls it when the screen stops being
    // active, and the destructor when nothing did.
    void tearDownView();

Q_SIGNALS:
    void screenNameChanged();
    void flagsChanged();
    void navDataChanged();
    void returnObjectChanged();
    void tearDown();
    // The screen entered the display for the first time.
    void entered();
    void coveredChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Runs once, the first time the screen is complete and on the display.
    virtual void enterDisplay();

private:
    void maybeEnterDisplay();
    void listenToTaps(bool on);
    void destroyPresentationModels();

    QString m_screenName;
    QString m_viewPageName;
    QString m_viewSection;
    QVariant m_viewData;
    QVariant m_navData;
    QVariant m_returnObject;
    bool m_isMenuShow = false;
    bool m_isBackActive = false;
    bool m_isMenuReset = false;
    bool m_viewAutoOrient = false;
    bool m_closeKeyboardOnTap = false;
    bool m_actionBarVisible = true;
    bool m_complete = false;
    bool m_entered = false;
    bool m_listening = false;
    bool m_tornDown = false;
    bool m_keepAliveWhenCovered = false;
    bool m_covered = false;
};
