#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The market rules of the form engine, in one table: each row names a market (and, where the
// rule needs it, a language) and what the engine does differently there. A new market rule is
// a new row. Market codes are compared without regard to case unless the row is exact.
class MarketFormRules {
public:
    struct Rule {
        QString market;
        // "" for every language.
        QString language;
        // Market and language compared exactly, case included.
        bool exact = false;
        // Fields shown to representatives only.
        QStringList repOnlyFields;
        // Fields of input type "list" become "listIN" (the market's address lists).
        bool listBecomesListIN = false;
        // Code lookup rows are sorted by sequence and renumbered 1, 2, 3 ...
        bool renumbersLookups = false;
        // Text fields typed right to left.
        QStringList rightToLeftFields;
        // The "other" city and postal code entries are checked and their errors cleared.
        bool checksOtherAddress = false;
    };

    static const QList<Rule>& table();

    static bool skipsField(const QString& market, bool isRep, const QString& fieldName);
    static bool listBecomesListIN(const QString& market);
    static bool renumbersLookups(const QString& market);
    static bool typesRightToLeft(const QString& market, const QString& language,
                                 const QString& fieldName);
    static bool checksOtherAddress(const QString& market);
};
