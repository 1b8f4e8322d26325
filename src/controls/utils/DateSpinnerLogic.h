#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rules of the date spinner's three wheels: their order and the month names follow the
// locale (en-GB: day, month, year), and the date shown is always kept between the earliest and
// latest date allowed. Before any date is handed in it shows today, kept so. A wheel turned
// to a day the month lacks lands on the month's last day.
class DateSpinnerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localeId READ localeId WRITE setLocaleId NOTIFY localeChanged)
    Q_PROPERTY(QStringList wheels READ wheels NOTIFY localeChanged)
    Q_PROPERTY(QStringList monthNames READ monthNames NOTIFY localeChanged)
    Q_PROPERTY(int firstYear READ firstYear NOTIFY rangeChanged)
    Q_PROPERTY(int yearCount READ yearCount NOTIFY rangeChanged)
    Q_PROPERTY(int day READ day NOTIFY selectedDateChanged)
    Q_PROPERTY(int month READ month NOTIFY selectedDateChanged)
    Q_PROPERTY(int year READ year NOTIFY selectedDateChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY daysInMonthChanged)
public:
    static inline const QString DAY = QStringLiteral("day");
    static inline const QString MONTH = QStringLiteral("month");
    static inline const QString YEAR = QStringLiteral("year");
    // The widest range, where no bound was given.
    static inline const QDate DEFAULT_MINIMUM{1601, 1, 1};
    static inline const QDate DEFAULT_MAXIMUM{9999, 12, 31};

    explicit DateSpinnerLogic(QObject* parent = nullptr);

    QString localeId() const { return m_localeId; }
    // A locale id such as "en-GB"; an empty one is the device's locale.
    void setLocaleId(const QString& localeId);
    // "day", "month" and "year" in the locale's order of a short date.
    QStringList wheels() const { return m_wheels; }
    QStringList monthNames() const { return m_monthNames; }
    static QStringList wheelOrder(const QString& localeId);

    QDate minimumDate() const { return m_minimum; }
    void setMinimumDate(const QDate& date);
    QDate maximumDate() const { return m_maximum; }
    void setMaximumDate(const QDate& date);
    // The date on the wheels.
    QDate selectedDate() const;
    void setSelectedDate(const QDate& date);

    int firstYear() const { return m_minimum.year(); }
    int yearCount() const { return m_maximum.year() - m_minimum.year() + 1; }
    int day() const { return selectedDate().day(); }
    int month() const { return selectedDate().month(); }
    int year() const { return selectedDate().year(); }
    int daysInMonth() const { return selectedDate().daysInMonth(); }

    // The user turned wheel to its row at index.
    Q_INVOKABLE void turn(const QString& wheel, int index);
    // The row a wheel shows now.
    Q_INVOKABLE int rowOf(const QString& wheel) const;

Q_SIGNALS:
    void localeChanged();
    void rangeChanged();
    void selectedDateChanged();
    // Only when the shown month has another length: the day wheel's rows change.
    void daysInMonthChanged();

private:
    void announceDate();

    QString m_localeId;
    QStringList m_wheels{DAY, MONTH, YEAR};
    QStringList m_monthNames;
    QDate m_minimum = DEFAULT_MINIMUM;
    QDate m_maximum = DEFAULT_MAXIMUM;
    std::optional<QDate> m_date;
    int m_daysInMonth = 0;
};
