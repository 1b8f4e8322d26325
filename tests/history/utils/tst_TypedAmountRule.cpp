#include "core/utils/Utils.h"
#include "history/utils/TypedAmountRule.h"

#include <QTest>

// The other amount as typed in the field, which takes digits and "." only, in markets whose
// own numbers are written differently.
class tst_TypedAmountRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typedAmount_data();
    void typedAmount();

private:
    QString m_decPoint;
    QString m_thousandSeparator;
    QString m_currencyFormat;
};

void tst_TypedAmountRule::init()
{
    m_decPoint = Utils::decPoint;
    m_thousandSeparator = Utils::thousandSeparator;
    m_currencyFormat = Utils::currencyFormat;
}

void tst_TypedAmountRule::cleanup()
{
    Utils::decPoint = m_decPoint;
    Utils::thousandSeparator = m_thousandSeparator;
    Utils::currencyFormat = m_currencyFormat;
}

void tst_TypedAmountRule::typedAmount_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("thousandSeparator");
    QTest::addColumn<QString>("currencyFormat");
    QTest::addColumn<QString>("typed");
    // The amount's text; "" for an amount that is not accepted.
    QTest::addColumn<QString>("amount");
    QTest::newRow("point market") << "."
                                  << ","
                                  << "£%.2f"
                                  << "10.50"
                                  << "10.5";
    QTest::newRow("comma market reads the point") << ","
                                                  << " "
                                                  << "%.2f €"
                                                  << "10.50"
                                                  << "10.5";
    QTest::newRow("point-grouping market does not group") << ","
                                                          << "."
                                                          << "R$ %.2f"
                                                          << "12.500"
                                                          << "";
    QTest::newRow("point-grouping market, a plain amount") << ","
                                                           << "."
                                                           << "R$ %.2f"
                                                           << "1250"
                                                           << "1250";
    QTest::newRow("trailing point") << ","
                                    << " "
                                    << "%.2f €"
                                    << "5."
                                    << "5";
    QTest::newRow("empty reads as zero") << ","
                                         << " "
                                         << "%.2f €"
                                         << ""
                                         << "0";
    QTest::newRow("two points") << ","
                                << " "
                                << "%.2f €"
                                << "1.2.3"
                                << "";
    QTest::newRow("more decimals than shown") << "."
                                              << ","
                                              << "£%.2f"
                                              << "10.005"
                                              << "";
    QTest::newRow("a currency without decimals") << "."
                                                 << ","
                                                 << "¥%.0f"
                                                 << "10.5"
                                                 << "";
}

void tst_TypedAmountRule::typedAmount()
{
    QFETCH(QString, decPoint);
    QFETCH(QString, thousandSeparator);
    QFETCH(QString, currencyFormat);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    Utils::decPoint = decPoint;
    Utils::thousandSeparator = thousandSeparator;
    Utils::currencyFormat = currencyFormat;
    const Money read = TypedAmountRule::read(typed);
    QCOMPARE(read.isValid(), !amount.isEmpty());
    if (read.isValid())
        QCOMPARE(read.toText(), amount);
}

QTEST_APPLESS_MAIN(tst_TypedAmountRule)
#include "tst_TypedAmountRule.moc"
