#pragma once

#include "MobileDateTimeControlRule.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class QQuickItem;

// The rules of the date picker's menu: what it hands on to its date panel at the next property
// pass, and its states closed (parked below the application), open and closing. While it is
// not closed the app-wide drop-down flag is set, so the back key does nothing else. The slides
// are the menu's look (MobileDatePickerMenu.qml), which reports their end with closeFinished().
class MobileDatePickerMenuRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        MobileDateTimeControlRule* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(
        QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QVariant minDateDifference READ minDateDifference WRITE setMinDateDifference NOTIFY
                   minDateDifferenceChanged)
    Q_PROPERTY(QVariant maxDateDifference READ maxDateDifference WRITE setMaxDateDifference NOTIFY
                   maxDateDifferenceChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State { Closed, Open, Closing };
    Q_ENUM(State)

    explicit MobileDatePickerMenuRule(QObject* parent = nullptr);
    ~MobileDatePickerMenuRule() override;

    MobileDateTimeControlRule* control() const { return m_control; }
    void setControl(MobileDateTimeControlRule* control);
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);
    QVariant minDateDifference() const { return m_minDateDifference; }
    void setMinDateDifference(const QVariant& years);
    QVariant maxDateDifference() const { return m_maxDateDifference; }
    void setMaxDateDifference(const QVariant& years);
    State state() const { return m_state; }

    // True when the menu is to slide its panel up now: it was closed and has a panel.
    Q_INVOKABLE bool beginOpen();
    // True when the panel is to slide down now; false while closed or closing already, or
    // without a panel.
    Q_INVOKABLE bool beginClose();
    // The closing slide has ended: the menu is parked again.
    Q_INVOKABLE void closeFinished();

    // Lays menu over the whole application, on top of everything opened before it.
    Q_INVOKABLE static void placeOnTop(QQuickItem* menu, QQuickItem* opener);

Q_SIGNALS:
    void controlChanged();
    void selectedDateChanged();
    void minDateDifferenceChanged();
    void maxDateDifferenceChanged();
    void stateChanged();

private:
    void invalidate();
    void commit();
    void setState(State state);

    QPointer<MobileDateTimeControlRule> m_control;
    QDateTime m_selectedDate;
    QVariant m_minDateDifference;
    QVariant m_maxDateDifference;
    bool m_dateChanged = false;
    bool m_minChanged = false;
    bool m_maxChanged = false;
    bool m_passPending = false;
    State m_state = Closed;
};
