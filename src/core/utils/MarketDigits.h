#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The digits a user reads: a market that marks its decimals or groups with the Arabic signs
// writes its shown numbers (amounts, dates, times, counts) in Arabic-Indic digits, as Latin
// digits beside Arabic marks read in neither numbering system; every other market keeps Latin
// digits. Only shown texts go through it: what is sent, stored or typed keeps its own digits.
// The marks are the market settings' own (decPoint, thousandSeparator), which also write every
// amount; the locale's numbering system could disagree with them (a market may send Latin marks
// for an Arabic locale), and an amount would then read in two systems.
// QML: MarketDigits.count(n), MarketDigits.of(text), MarketDigits.decimals(text),
// MarketDigits.size(text), MarketDigits.percentSign()
class MarketDigits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static bool arabicIndic();
    // The text with its Latin digits in the market's numbering system.
    Q_INVOKABLE static QString of(const QString& text);
    // The text with its decimal numbers ("2.42 MB") written with the market's decimal mark, and
    // its digits in the market's numbering system; a full stop not between two digits stays.
    Q_INVOKABLE static QString decimals(const QString& text);
    // A download size ("2.42 MB", "700 KB", "2.00 GB") as shown: its number as decimals()
    // writes it, its unit in the market's words; any other text as decimals() writes it.
    Q_INVOKABLE static QString size(const QString& text);
    // The market's words for the units of shown sizes, from its text table; an empty word keeps
    // the unit's letters.
    static void setSizeUnits(const QString& kilobytes, const QString& megabytes,
                             const QString& gigabytes);
    // A whole number as shown.
    Q_INVOKABLE static QString count(qint64 number);
    // The comma and space between two shown numbers ("29/01, 11:59"): the Arabic comma beside
    // Arabic-Indic digits, as a Latin comma there reads as a decimal mark, and in an Arabic
    // market language with Latin digits too, as Arabic writes a date and its time (the
    // language's own date-time pattern, and the market's texts that join them).
    static QString comma();
    // The percent sign after a shown number: the Arabic one beside Arabic-Indic digits, as the
    // market's own texts write it.
    Q_INVOKABLE static QString percentSign();

    explicit MarketDigits(QObject* parent = nullptr);
};
