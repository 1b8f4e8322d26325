#pragma once

#include "MobileDatePickerMenuRule.h"
#include "MobileDateTimeControlEvent.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The rules of the date picker field: what it shows (the chosen date written by the date
// pattern's Y, M and D letters, or the prompt), what it hands to its menu, and the date the
// user takes there. Changes are kept at once and applied together at the next property pass;
// a date written from outside reaches the menu at once. A pattern that cannot be applied
// leaves the shown text as it was. Only a date taken in the menu raises "done".
class MobileDatePickerRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MobileDatePickerMenuRule* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(
        QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY dateFormatChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QVariant minDateDifference READ minDateDifference WRITE setMinDateDifference NOTIFY
                   minDateDifferenceChanged)
    Q_PROPERTY(QVariant maxDateDifference READ maxDateDifference WRITE setMaxDateDifference NOTIFY
                   maxDateDifferenceChanged)
    Q_PROPERTY(QString labelStyleName READ labelStyleName WRITE setLabelStyleName NOTIFY
                   labelStyleNameChanged)
    Q_PROPERTY(bool isRightAlign READ isRightAlign WRITE setIsRightAlign NOTIFY isRightAlignChanged)
    Q_PROPERTY(double displayLabelXPos READ displayLabelXPos WRITE setDisplayLabelXPos NOTIFY
                   displayLabelXPosChanged)
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY openFromChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY shownChanged)
    Q_PROPERTY(QString shownStyleName READ shownStyleName NOTIFY shownChanged)
    Q_PROPERTY(bool labelAlignedLeft READ labelAlignedLeft NOTIFY shownChanged)
    Q_PROPERTY(bool labelXPosSet READ labelXPosSet NOTIFY shownChanged)
    Q_PROPERTY(double labelXPos READ labelXPos NOTIFY shownChanged)
    Q_PROPERTY(bool arrowRightToLeft READ arrowRightToLeft NOTIFY arrowRightToLeftChanged)
public:
    static inline const QString DEFAULT_LABEL_STYLE = QStringLiteral("text15TimesItalic");
    // The launch screen's view identifier: its fields keep their pictures left to right.
    static inline const QString LAUNCH_VIEW = QStringLiteral("launch_view");

    explicit MobileDatePickerRule(QObject* parent = nullptr);

    MobileDatePickerMenuRule* menu() const { return m_menu; }
    void setMenu(MobileDatePickerMenuRule* menu);
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);
    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString& pattern);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    QString labelField() const { return m_labelField; }
    // An empty or unchanged value is ignored; another one refreshes the shown text.
    void setLabelField(const QString& field);
    QVariant minDateDifference() const { return m_minDateDifference; }
    void setMinDateDifference(const QVariant& years);
    QVariant maxDateDifference() const { return m_maxDateDifference; }
    void setMaxDateDifference(const QVariant& years);
    QString labelStyleName() const { return m_labelStyleName; }
    // An empty value is ignored.
    void setLabelStyleName(const QString& styleName);
    bool isRightAlign() const { return m_isRightAlign; }
    // Any assignment, of either value, aligns the shown label to the left.
    void setIsRightAlign(bool on);
    double displayLabelXPos() const { return m_displayLabelXPos; }
    void setDisplayLabelXPos(double x);
    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& tag);

    QString displayText() const { return m_displayText; }
    QString shownStyleName() const { return m_shownStyleName; }
    bool labelAlignedLeft() const { return m_labelAlignedLeft; }
    bool labelXPosSet() const { return m_labelXPosSet; }
    double labelXPos() const { return m_labelXPos; }
    bool arrowRightToLeft() const { return m_arrowRightToLeft; }

    // The field builds its parts: the arrow takes the direction of that moment.
    Q_INVOKABLE void build();
    // The date the user took in the menu becomes the field's date and is reported with "done".
    Q_INVOKABLE void take(const QDateTime& date);

Q_SIGNALS:
    void menuChanged();
    void selectedDateChanged();
    void dateFormatChanged();
    void promptChanged();
    void labelFieldChanged();
    void minDateDifferenceChanged();
    void maxDateDifferenceChanged();
    void labelStyleNameChanged();
    void isRightAlignChanged();
    void displayLabelXPosChanged();
    void openFromChanged();
    void shownChanged();
    void arrowRightToLeftChanged();
    void done(const QDateTime& selectedDate);
    void raised(const MobileDateTimeControlEvent& event);

private:
    void invalidate(bool textChanged);
    void commit();
    void refreshText();

    QPointer<MobileDatePickerMenuRule> m_menu;
    QDateTime m_selectedDate;
    QString m_dateFormat;
    QString m_prompt;
    QString m_labelField;
    QVariant m_minDateDifference;
    QVariant m_maxDateDifference;
    bool m_differencesChanged = false;
    QString m_labelStyleName = DEFAULT_LABEL_STYLE;
    bool m_isRightAlign = false;
    bool m_rightAlignAssigned = false;
    double m_displayLabelXPos = 0;
    bool m_displayLabelXPosAssigned = false;
    QString m_openFrom;

    QString m_displayText;
    bool m_showsDate = false;
    QString m_shownStyleName = DEFAULT_LABEL_STYLE;
    bool m_labelAlignedLeft = false;
    bool m_labelXPosSet = false;
    double m_labelXPos = 0;
    bool m_arrowRightToLeft = false;

    bool m_textChanged = false;
    bool m_passPending = false;
};
