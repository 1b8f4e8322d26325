#pragma once

#include "controls/events/MobileDateTimeControlEvent.h"
#include "MobileDatePickerMenuRule.h"
#include "PickerFieldRule.h"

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
class MobileDatePickerRule : public PickerFieldRule {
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
public:
    static inline const QString DEFAULT_LABEL_STYLE = QStringLiteral("text15TimesItalic");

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
    void done(const QDateTime& selectedDate);
    void raised(const MobileDateTimeControlEvent& event);

private:
    void applyPass(bool textChanged) override;
    void refreshText();

    QPointer<MobileDatePickerMenuRule> m_menu;
    QDateTime m_selectedDate;
    QString m_dateFormat;
    QString m_prompt;
    QString m_labelField;
    QVariant m_minDateDifference;
    QVariant m_maxDateDifference;
    bool m_differencesChanged = false;
    bool m_showsDate = false;
};
