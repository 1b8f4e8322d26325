#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class Money;

// The printf-like formatter behind every amount the app shows: conversions d i o u x X f F c s
// and %%, flags "#0- +", width and precision. Arguments are read the way the services' script
// runtime reads them: a text as a number ("" is 0, anything else not a number is NaN). A Money
// argument is written by f and F from its exact digits, rounded half away from zero; the
// other conversions read it as its decimal text (an invalid one as "NaN").
class PrintfFormatter {
public:
    // Applied to the text of each conversion before it joins the pattern's literal text.
    using ConversionFilter = std::function<QString(const QString&)>;

    // A pattern that ends inside a conversion ends there; a missing argument reads as "".
    static QString format(const QString& pattern, const QVariantList& arguments,
                          const ConversionFilter& filter = {});
    // The decimals the pattern's first amount conversion writes: its precision (6 when none)
    // for f and F, 0 for the whole-number and character conversions; -1 for s or none.
    static int decimals(const QString& pattern);

private:
    struct Spec {
        bool alternate = false;
        bool zero = false;
        bool left = false;
        bool plus = false;
        // Accepted, with no effect.
        bool space = false;
        int width = 0;
        int precision = -1;
        QChar conversion;
    };

    // Reads the conversion that starts after the "%" at from; false when the pattern ends first.
    static bool parse(const QString& pattern, qsizetype& from, Spec& spec);
    // Sets the flag c names unless it is set already; false when c is no flag or a repeat.
    static bool takeFlag(QChar c, Spec& spec);
    static QString convert(const Spec& spec, const QVariant& argument);
    static QString convertMoney(const Spec& spec, const Money& amount);
    static QString integer(const Spec& spec, double number);
    static QString unsignedInteger(const Spec& spec, double number);
    static QString hexadecimal(const Spec& spec, double number);
    static QString real(const Spec& spec, double number);
    static QString exactReal(const Spec& spec, const Money& amount);
    static int realDecimals(const Spec& spec);
    // The sign, the alternate form's point, then padding.
    static QString signedReal(const Spec& spec, bool negative, QString digits);

    // The sign, then zeros up to the width when the zero flag asks for them, else spaces.
    static QString padNumber(const Spec& spec, const QString& sign, const QString& digits);
    static QString padText(const Spec& spec, const QString& text);
    static QString leftPad(const QString& text, int width, QChar fill);
    static QString rightPad(const QString& text, int width, QChar fill);
    static QString zeroPrecision(const QString& digits, int precision);
};
