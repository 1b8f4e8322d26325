/*
 * Checks precomputed sort keys against QCollator, taken as the reference for the right order. Each
 * data row names a locale; the test appends the whole name list to one key store and then compares
 * every ordered pair by index, once through the store and once through the collator's sort keys.
 * Only the sign of a comparison counts. The short numeric prefix of a key is held to a weaker
 * rule: where two prefixes differ, they must agree with the full comparison.
 */
#include "customers/utils/CollationKeys.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

namespace {
int signOf(int value)
{
    // Reduces a comparison result to -1, 0 or 1, as its size carries no meaning: 7 gives 1 - 0 =
    // 1, -3 gives 0 - 1 = -1, and 0 stays 0.
    return (value > 0) - (value < 0);
}

QCollator listCollator(const QString& locale)
{
    // The braces matter: with round brackets the line would declare a function taking a QLocale
    // named locale, not a collator.
    QCollator collator{QLocale(locale)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // With numeric mode off, digits are compared one by one, so "10 Lund" sorts before "9 Lund"
    // because 1 comes before 9. These settings define the order the keys have to reproduce;
    // changing one here changes what the test demands.
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

// Names that differ only in case, accents, composition, punctuation, digits or late in a long
// text, in the scripts the markets use.
const QStringList NAMES{QStringLiteral("*Ann Lund"),
                        QStringLiteral("**Ann Lund"),
                        QStringLiteral("7even Lund"),
                        QStringLiteral("10 Lund"),
                        QStringLiteral("9 Lund"),
                        QStringLiteral("anna Berg"),
                        QStringLiteral("Anna Berg"),
                        QStringLiteral("Adam Ray"),
                        QStringLiteral("bob Lund"),
                        QStringLiteral(" Lund"),
                        QStringLiteral(""),
                        QStringLiteral(" "),
                        QStringLiteral("O'Brien Kay"),
                        QStringLiteral("o brien Kay"),
                        QStringLiteral("Émile Zola"),
                        QStringLiteral("Emile Zola"),
                        QStringLiteral("E\u0301mile Zola"),
                        QStringLiteral("émile zola"),
                        QStringLiteral("Ångström Ek"),
                        QStringLiteral("Straße Ost"),
                        QStringLiteral("Strasse Ost"),
                        QStringLiteral("Alexander Smith"),
                        QStringLiteral("Alexander Smyth"),
                        QStringLiteral("Alexander Smith "),
                        QStringLiteral("أحمد علي"),
                        QStringLiteral("محمد علي"),
                        QStringLiteral("آمنة"),
                        QStringLiteral("١٢ Lund"),
                        QStringLiteral("Zoë 😀"),
                        QStringLiteral("Zoe"),
                        QStringLiteral("\u0001 Lund"),
                        QStringLiteral("Łukasz Nowak")};
} // namespace

// The keys must order every pair of names exactly as the collator's own keys do, under every
// locale the app runs in, and the leading bytes must never contradict the whole key.
class tst_CollationKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersAsTheCollator_data();
    void ordersAsTheCollator();
};

void tst_CollationKeys::ordersAsTheCollator_data()
{
    QTest::addColumn<QString>("locale");
    // Whether the keys are made by the collation library itself rather than by QCollator.
    QTest::addColumn<bool>("ownKeys");
    // The flag is the expected outcome of one check: true asks for a nonzero prefix on the first
    // name, false for a prefix of 0. The ordering checks are the same for all rows.
    QTest::newRow("British English") << "en-GB" << true;
    QTest::newRow("Arabic, Emirates") << "ar-AE" << true;
    QTest::newRow("English, Emirates") << "en-AE" << true;
    QTest::newRow("the C locale") << "C" << false;
    QTest::newRow("no locale") << "" << false;
}

void tst_CollationKeys::ordersAsTheCollator()
{
    QFETCH(QString, locale);
    QFETCH(bool, ownKeys);
    const QCollator collator = listCollator(locale);
    CollationKeys keys(locale);
    keys.reserve(size_t(NAMES.size()), 0);
    // Appending in list order makes index i in the store stand for NAMES.at(i), which the pair
    // loops below rely on.
    for (const QString& name : NAMES)
        keys.append(name);
    QCOMPARE(keys.size(), size_t(NAMES.size()));
    // Looks at the first name only, so the list has to begin with a name that is not empty.
    QCOMPARE(keys.prefix(0) != 0, ownKeys);
    // Runs over both directions of a pair and over each name with itself. A comparison that is not
    // symmetric is caught, and a name must compare as 0 with itself.
    for (qsizetype left = 0; left < NAMES.size(); ++left) {
        const QCollatorSortKey leftKey = collator.sortKey(NAMES.at(left));
        for (qsizetype right = 0; right < NAMES.size(); ++right) {
            const int expected = signOf(leftKey.compare(collator.sortKey(NAMES.at(right))));
            const int order = signOf(keys.compare(size_t(left), size_t(right)));
            // Fails by hand rather than with QCOMPARE so that the message names the two texts and
            // both signs.
            if (order != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" against \"%2\": %3, the collator %4")
                                     .arg(NAMES.at(left), NAMES.at(right))
                                     .arg(order)
                                     .arg(expected)));
            const uint64_t leftPrefix = keys.prefix(size_t(left));
            const uint64_t rightPrefix = keys.prefix(size_t(right));
            // Equal prefixes decide nothing, because names may differ only later, as "Alexander
            // Smith" and "Alexander Smyth" do; the full comparison then has the say. If two names
            // compared as equal but had different prefixes, one of the two directions would fail
            // here.
            if (leftPrefix != rightPrefix)
                QCOMPARE(leftPrefix < rightPrefix, order < 0);
        }
    }
}

// Starts a core application without a GUI, which is enough for comparing text.
QTEST_GUILESS_MAIN(tst_CollationKeys)
#include "tst_CollationKeys.moc"
