#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rules of the two-button Yes/No choice: Yes, No or neither. A tap chooses a side, or
// un-chooses the chosen side unless a choice is required, and reports it with "onChange".
// Changes are applied at the next property pass, which applies the current choice again (No
// wins when both are on), so a choice set in code is reported there too.
class MobileButtonToggleRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString yesButtonLabel READ yesButtonLabel WRITE setYesButtonLabel NOTIFY
                   yesButtonLabelChange)
    Q_PROPERTY(
        QString noButtonLabel READ noButtonLabel WRITE setNoButtonLabel NOTIFY noButtonLabelChange)
    Q_PROPERTY(
        bool isYesSelected READ isYesSelected WRITE setIsYesSelected NOTIFY isYesSelectedChange)
    Q_PROPERTY(bool isNoSelected READ isNoSelected WRITE setIsNoSelected NOTIFY isNoSelectedChange)
    Q_PROPERTY(bool isSelectionRequired READ isSelectionRequired WRITE setIsSelectionRequired NOTIFY
                   isSelectionRequiredChange)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectedLabelChanged)
    Q_PROPERTY(QString yesText READ yesText NOTIFY textsChanged)
    Q_PROPERTY(QString noText READ noText NOTIFY textsChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
public:
    static inline const QString YES_BUTTON_LABEL = QStringLiteral("Yes");
    static inline const QString NO_BUTTON_LABEL = QStringLiteral("No");
    static inline const QString ON_CHANGE = QStringLiteral("onChange");
    static inline const QString IS_YES_SELECTED_CHANGE = QStringLiteral("isYesSelectedChange");
    static inline const QString IS_NO_SELECTED_CHANGE = QStringLiteral("isNoSelectedChange");
    static inline const QString IS_SELECTION_REQUIRED_CHANGE =
        QStringLiteral("isSelectionRequiredChange");
    static inline const QString YES_BUTTON_LABEL_CHANGE = QStringLiteral("yesButtonLabelChange");
    static inline const QString NO_BUTTON_LABEL_CHANGE = QStringLiteral("noButtonLabelChange");
    // The skin's two looks; with neither side chosen it shows the No look.
    static inline const QString YES_SELECTED = QStringLiteral("yesSelected");
    static inline const QString NO_SELECTED = QStringLiteral("noSelected");

    explicit MobileButtonToggleRule(QObject* parent = nullptr);

    QString yesButtonLabel() const { return m_yesButtonLabel; }
    void setYesButtonLabel(const QString& label);
    QString noButtonLabel() const { return m_noButtonLabel; }
    void setNoButtonLabel(const QString& label);
    bool isYesSelected() const { return m_isYesSelected; }
    void setIsYesSelected(bool on);
    bool isNoSelected() const { return m_isNoSelected; }
    void setIsNoSelected(bool on);
    bool isSelectionRequired() const { return m_isSelectionRequired; }
    void setIsSelectionRequired(bool on);
    QString selectedLabel() const { return m_selectedLabel; }
    // The texts the two sides show: the given labels, or "Yes" and "No" when empty.
    QString yesText() const { return m_yesText; }
    QString noText() const { return m_noText; }
    QString skinState() const { return m_skinState; }

    Q_INVOKABLE void tapYes();
    Q_INVOKABLE void tapNo();

Q_SIGNALS:
    void yesButtonLabelChange();
    void noButtonLabelChange();
    void isYesSelectedChange();
    void isNoSelectedChange();
    void isSelectionRequiredChange();
    void selectedLabelChanged();
    void textsChanged();
    void skinStateChanged();
    // "onChange": listeners read isYesSelected, isNoSelected and selectedLabel.
    void change();

private:
    // The property pass: the changes kept since the last one are applied together.
    void commit();
    enum class Side { None, Yes, No };

    void tap(Side side);
    void choose(Side side);
    void clearChoice();
    void announce(Side side);
    void invalidate();
    void setSelectedLabel(const QString& label);
    Side chosen() const;

    QString m_yesButtonLabel;
    QString m_noButtonLabel;
    bool m_isYesSelected = false;
    bool m_isNoSelected = false;
    bool m_isSelectionRequired = false;
    QString m_selectedLabel;
    QString m_yesText = YES_BUTTON_LABEL;
    QString m_noText = NO_BUTTON_LABEL;
    QString m_skinState = YES_SELECTED;

    bool m_everChanged = false;
    bool m_passPending = false;
    bool m_inPass = false;
    // The choice a tap has reported since the last pass: the pass does not report it twice.
    std::optional<Side> m_reported;
};
