#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <type_traits>

// moc cannot read the standard library's concepts.
#ifndef Q_MOC_RUN
#include <compare>
#endif

// An exact amount of money: a signed 64-bit count of ten-thousandths of the currency unit.
// Binary reals cannot hold 0.1 or 19.99, so sums drift and half-cent ties round the wrong way;
// this type keeps the digits the gateway sent.
//
// The rule every feature follows:
// - Amounts from the gateway become Money through fromJson (a number by its shortest
//   round-trip text, so 19.99 is exactly 19.99), and every amount a feature computes (totals,
//   what remains to a discount level, balances, price × units) is Money, never a double.
// - Amounts are shown through Utils::getLocaleCurrency(Money) (in QML: `amount.text`).
// - An amount a user types is read with fromTypedText in the market's format and accepted only
//   with at most the currency's decimals (TooManyDecimals otherwise), so what is sent is what
//   was shown.
// - Records hold amounts in Money fields: a table stores the exact decimal text, so a stored
//   amount reads back identical; Records::toJson sends it as a JSON number (a map holding
//   Money goes through Records::toJson, as QJsonValue::fromVariant knows nothing of it).
//
// A value that is not a number, or a result beyond the range, is an invalid Money that says
// why (error()); it stays invalid through every sum and product, is unordered against every
// amount, stores and travels as null, and shows as the money form of 0 like any other
// amount that is not a number. Callers check isValid() where it matters.
//
//     Money total;
//     for (const QJsonValue& order : orders)
//         total += Money::fromJson(order[u"orderTotal"]);
//     if (!total.isValid())
//         return showTotalsUnavailable();
//     label.setText(Utils::getLocaleCurrency(total));
class Money {
    Q_GADGET
    QML_VALUE_TYPE(money)
    // The amount in the market's currency format.
    Q_PROPERTY(QString text READ toLocaleCurrency)
    // The amount as a real, for comparisons in screens only; 0 when invalid.
    Q_PROPERTY(double value READ toDouble)
    Q_PROPERTY(bool valid READ isValid)

public:
    static constexpr int DECIMALS = 4;
    static constexpr qint64 SCALE = 10000;

    enum class Error {
        None,
        Empty,           // a text with nothing but blanks
        NotANumber,      // letters, a misplaced sign or separator, null, an object
        TooManyDecimals, // more decimals than the currency (typed) or than Money (gateway)
        OutOfRange,      // beyond ±922 337 203 685 477.5807, also as the result of arithmetic
    };

    // How the market writes amounts, for reading what a user types.
    struct Format {
        // Empty reads as ".", as the formatter then leaves the "." of the number in place.
        QString decPoint;
        // Empty: no grouping is accepted. A blank also matches a no-break blank.
        QString thousandSeparator;
        // The most decimals a typed amount may have.
        int decimals = 2;

        // The market's settings as the currency formatter holds them (Utils), the decimals
        // those of its currency format (at most Money's own).
        static Format market();
    };

    // Zero.
    Money() = default;

    static Money fromUnits(qint64 tenThousandths);
    // An amount counted in the currency's smallest unit (cents: decimals 2).
    static Money fromMinorUnits(qint64 minorUnits, int decimals);
    // A number by its shortest round-trip text: 19.99 gives exactly 19.99.
    static Money fromNumber(double number);
    // A JSON number as fromNumber, a numeric text by its digits ("19.990", "1e-4"); null,
    // flags, lists and objects are NotANumber.
    static Money fromJson(const QJsonValue& value);
    // A plain decimal text with "." as the point, an optional sign and exponent ("-12.5",
    // "1.5e+3"), blanks around it ignored.
    static Money fromDecimalText(QStringView text);
    // What a user typed, in the market's format: its decimal point, its grouping (a separator
    // every three digits, or none at all), ASCII or Arabic-Indic digits (not mixed), an
    // optional leading "-", blanks around it ignored. No exponent, no symbol, no letters.
    // A pure function of its arguments (the fuzz harness calls it directly).
    static Money fromTypedText(QStringView text, const Format& format);

    bool isValid() const { return m_error == Error::None; }
    Error error() const { return m_error; }
    // The count of ten-thousandths; 0 when invalid.
    qint64 units() const { return m_units; }
    double toDouble() const;
    // The shortest exact decimal text ("19.99", "-0.5", "0"); a null text when invalid.
    QString toText() const;
    // Rounded half away from zero to that many decimals (up to 20), always written with
    // exactly that many; a null text when invalid.
    QString toFixed(int decimals) const;
    // Rounded half away from zero to that many decimals (0 to 4): 1.005 to 2 gives 1.01,
    // -1.005 gives -1.01.
    Money rounded(int decimals) const;
    Money abs() const;
    // A JSON number (the nearest double to the exact amount); null when invalid.
    QJsonValue toJson() const;
    QString toLocaleCurrency() const;

    Money operator+(const Money& other) const;
    Money operator-(const Money& other) const;
    Money operator-() const;
    // By a whole quantity only: a real factor does not compile rather than being cut.
    template <class Quantity, std::enable_if_t<std::is_integral_v<Quantity>, int> = 0>
    Money operator*(Quantity quantity) const
    {
        return times(qint64(quantity));
    }
    Money& operator+=(const Money& other) { return *this = *this + other; }
    Money& operator-=(const Money& other) { return *this = *this - other; }
    template <class Quantity, std::enable_if_t<std::is_integral_v<Quantity>, int> = 0>
    Money& operator*=(Quantity quantity)
    {
        return *this = times(qint64(quantity));
    }

    // Two invalid amounts are equal (whatever their reasons); an invalid one equals no amount.
    bool operator==(const Money& other) const;
    // Unordered when either is invalid.
    std::partial_ordering operator<=>(const Money& other) const;

private:
    Money times(qint64 quantity) const;
    static Money invalid(Error error);
    // units unless the operation that made them overflowed.
    static Money checked(bool overflow, qint64 units);
    // The amount the ASCII digits make when the last `decimals` of them follow the point
    // (negative or beyond DECIMALS after an exponent).
    static Money fromDigits(bool negative, QByteArray digits, qint64 decimals);

    qint64 m_units = 0;
    Error m_error = Error::None;
};

template <class Quantity, std::enable_if_t<std::is_integral_v<Quantity>, int> = 0>
Money operator*(Quantity quantity, const Money& amount)
{
    return amount * quantity;
}
