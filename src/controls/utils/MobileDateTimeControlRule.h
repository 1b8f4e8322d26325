#pragma once

#include "controls/events/MobileDateTimeControlEvent.h"
#include "DateSpinnerLogic.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The rules of the date panel: the age window in whole years becomes the spinner's earliest
// and latest date, worked out from the local date of the property pass that follows the
// change (so when the form builds, not when the panel opens); a date handed in moves the
// spinner at that pass too. Done reports the spinner's date, cancel reports nothing; neither
// closes anything. A year difference that is not a number counts as not given.
class MobileDateTimeControlRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant minDifference READ minDifference WRITE setMinDifference NOTIFY
                   minDifferenceChanged)
    Q_PROPERTY(QVariant maxDifference READ maxDifference WRITE setMaxDifference NOTIFY
                   maxDifferenceChanged)
    Q_PROPERTY(
        QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(DateSpinnerLogic* spinner READ spinner CONSTANT)
public:
    explicit MobileDateTimeControlRule(QObject* parent = nullptr);

    QVariant minDifference() const { return m_minDifference; }
    // The youngest age allowed: it sets the latest date.
    void setMinDifference(const QVariant& years);
    QVariant maxDifference() const { return m_maxDifference; }
    // The oldest age allowed: it sets the earliest date.
    void setMaxDifference(const QVariant& years);
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);
    DateSpinnerLogic* spinner() { return &m_spinner; }

    // The wheels follow the locale of the user record's language and market; without a user
    // record, the device's locale.
    Q_INVOKABLE void setUp();
    // The done button: "done" with the spinner's date at local midnight.
    Q_INVOKABLE void doneTapped();
    // The cancel button: "cancel" without a date.
    Q_INVOKABLE void cancelTapped();

Q_SIGNALS:
    void minDifferenceChanged();
    void maxDifferenceChanged();
    void selectedDateChanged();
    void done(const QDateTime& selectedDate);
    void cancel();
    void raised(const MobileDateTimeControlEvent& event);

private:
    void invalidate();
    void commit();

    DateSpinnerLogic m_spinner;
    QVariant m_minDifference;
    QVariant m_maxDifference;
    QDateTime m_selectedDate;
    bool m_minChanged = false;
    bool m_maxChanged = false;
    bool m_dateChanged = false;
    bool m_passPending = false;
};
