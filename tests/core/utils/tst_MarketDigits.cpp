/*
 * Checks the two MarketDigits functions that put a ready-made text such as 2.42 MB into a market's
 * form. decimals() swaps the decimal mark and, for the Arabic marks, the digits; size() does the
 * same and also replaces the unit by the market's word. The mark comes from Utils::decPoint and
 * the words from setSizeUnits, so each test sets this shared state before the call.
 */
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"

#include <QTest>

class tst_MarketDigits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every data row. The marks and unit words are global, so one row's market would
    // otherwise carry into the next.
    void cleanup()
    {
        Utils::decPoint.clear();
        Utils::thousandSeparator.clear();
        MarketDigits::setSizeUnits({}, {}, {});
    }
    void decimals_data();
    void decimals();
    void size_data();
    void size();
};

void tst_MarketDigits::decimals_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("thousandSeparator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no marks set") << ""
                                  << ""
                                  << "2.42 MB"
                                  << "2.42 MB";
    QTest::newRow("a decimal point") << "."
                                     << ","
                                     << "12.11 MB"
                                     << "12.11 MB";
    QTest::newRow("a decimal comma") << ","
                                     << " "
                                     << "12.11 MB"
                                     << "12,11 MB";
    // The Arabic decimal mark also turns the digits: 12.11 becomes the Arabic-Indic digits for 12,
    // U+066B and those for 11. The letters of the unit are left alone.
    QTest::newRow("the Arabic marks") << QString(QChar(0x066B)) << QString(QChar(0x066C))
                                      << "12.11 MB" << QString("\u0661\u0662\u066B\u0661\u0661 MB");
    // There is no full stop to replace here, yet the digits still change, because they follow the
    // market's mark and not the presence of a decimal part.
    QTest::newRow("a whole number: digits only") << QString(QChar(0x066B)) << QString(QChar(0x066C))
                                                 << "700 KB" << QString("\u0667\u0660\u0660 KB");
    // A full stop ending a sentence or standing alone is no decimal mark.
    QTest::newRow("full stops not between digits") << ","
                                                   << " "
                                                   << ".5 and 5. then 2.5."
                                                   << ".5 and 5. then 2,5.";
    // The mark is inserted as a whole text, and at every number in the string, not just the first.
    QTest::newRow("a mark of two characters") << "<>"
                                              << ""
                                              << "1.5 of 2.25"
                                              << "1<>5 of 2<>25";
}

// A decimal number reads in the market's marks and digits; nothing else in the text changes.
void tst_MarketDigits::decimals()
{
    QFETCH(QString, decPoint);
    QFETCH(QString, thousandSeparator);
    QFETCH(QString, text);
    Utils::decPoint = decPoint;
    Utils::thousandSeparator = thousandSeparator;
    QTEST(MarketDigits::decimals(text), "shown");
}

void tst_MarketDigits::size_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QStringList arabic{QString::fromUtf8("كيلوبايت"), QString::fromUtf8("ميجابايت"),
                             QString::fromUtf8("جيجابايت")};
    const QString arabicMark(QChar(0x066B));
    QTest::newRow("no words: the unit's letters") << "." << QStringList{"", "", ""} << "2.42 MB"
                                                  << "2.42 MB";
    QTest::newRow("megabytes in Arabic")
        << arabicMark << arabic << "2.42 MB" << QString::fromUtf8("٢٫٤٢ ميجابايت");
    // The thousand separator is empty in these rows, so the decimal mark alone decides that the
    // digits are Arabic-Indic.
    QTest::newRow("kilobytes in Arabic")
        << arabicMark << arabic << "700 KB" << QString::fromUtf8("٧٠٠ كيلوبايت");
    QTest::newRow("gigabytes in Arabic")
        << arabicMark << arabic << "2.00 GB" << QString::fromUtf8("٢٫٠٠ جيجابايت");
    QTest::newRow("French words, decimal comma")
        << "," << QStringList{"Ko", "Mo", "Go"} << "12.11 MB"
        << "12,11 Mo";
    // Words are looked up unit by unit: the empty megabyte word leaves MB although the other two
    // are set.
    QTest::newRow("a word missing keeps its letters")
        << "." << QStringList{"Ko", "", "Go"} << "12.11 MB"
        << "12.11 MB";
    QTest::newRow("no unit") << arabicMark << arabic << "2.5" << QString::fromUtf8("٢٫٥");
    QTest::newRow("another unit") << "." << arabic << "3 TB"
                                  << "3 TB";
    QTest::newRow("empty") << "." << arabic << ""
                           << "";
}

// A download size reads with its number in the market's marks and digits and its unit in the
// market's words.
void tst_MarketDigits::size()
{
    QFETCH(QString, decPoint);
    QFETCH(QStringList, units);
    QFETCH(QString, text);
    Utils::decPoint = decPoint;
    // The order is kilobytes, megabytes, gigabytes; the lists in the rows must follow it.
    MarketDigits::setSizeUnits(units.at(0), units.at(1), units.at(2));
    QTEST(MarketDigits::size(text), "shown");
}

QTEST_MAIN(tst_MarketDigits)
#include "tst_MarketDigits.moc"
