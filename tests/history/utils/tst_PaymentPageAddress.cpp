/*
 * Checks the address that PaymentPageAddress composes for a payment page: the query it appends,
 * the pages it accepts and the page it picks for a market. Each test takes its rows from the
 * function of the same name ending in _data, which Qt Test runs first. Two tests call the static
 * functions with plain values, while the market test sets up a configuration model in a context
 * and goes through forTransaction.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "history/utils/PaymentPageAddress.h"

#include <QTest>

class tst_PaymentPageAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void address_data();
    void address();
    void pages_data();
    void pages();
    void marketPage_data();
    void marketPage();
};

void tst_PaymentPageAddress::address_data()
{
    QTest::addColumn<QVariantMap>("transaction");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("expected");
    // Each row calls arg() once, which fills %1, the lowest place marker. The %2 in "%2B1" and
    // "%2F2" also looks like a marker, so a second arg() on the result would overwrite it.
    const QString head = "https://pay.example.com/p?acctNr=A7&repId=R1&token=%1&mrktCD=UK&langCD=en"
                         "&devKey=dk%2B1&cfgDevKey=ck%2F2";
    // A QVariantMap sorts its keys, giving bexaTransId, isArcc, transAmt. The expected order
    // differs, so it has to come from build and not from walking the map.
    QTest::newRow("all three, in order")
        << QVariantMap{{"isArcc", "Y"}, {"transAmt", 25.5}, {"bexaTransId", "B1"}} << "plain"
        << head.arg("plain") + "&transAmt=25.5&bexaTransId=B1&isArcc=Y";
    // A text amount keeps its zeros as "25.00", while the number above is written as 25.5.
    QTest::newRow("no transaction id: the key is left out")
        << QVariantMap{{"transAmt", "25.00"}, {"isArcc", false}} << "plain"
        << head.arg("plain") + "&transAmt=25.00&isArcc=false";
    QTest::newRow("token signs encoded") << QVariantMap{} << "a+b/c=" << head.arg("a%2Bb%2Fc%3D");
    // The &, = and # of the value become %26, %3D and %23, so it stays one value and starts
    // neither a new pair nor a fragment.
    QTest::newRow("an answer value cannot add a pair")
        << QVariantMap{{"bexaTransId", "X&token=evil#f"}} << "t"
        << head.arg("t") + "&bexaTransId=X%26token%3Devil%23f";
    // These are the marks that JavaScript's encodeURIComponent leaves unescaped too.
    QTest::newRow("marks left as they are") << QVariantMap{{"bexaTransId", "a-_.!~*'()z"}} << "t"
                                            << head.arg("t") + "&bexaTransId=a-_.!~*'()z";
    QTest::newRow("UTF-8 bytes") << QVariantMap{{"bexaTransId", "é"}} << "t"
                                 << head.arg("t") + "&bexaTransId=%C3%A9";
}

void tst_PaymentPageAddress::address()
{
    QFETCH(QVariantMap, transaction);
    QFETCH(QString, token);
    QFETCH(QString, expected);
    // The keys go in raw: "dk+1" has to come out as dk%2B1 and "ck/2" as ck%2F2.
    const PaymentPageAddress::Account account{"A7", "R1", token, "UK", "en", "dk+1", "ck/2"};
    QCOMPARE(PaymentPageAddress::build("https://pay.example.com/p", account, transaction, false),
             expected);
}

void tst_PaymentPageAddress::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("demonstration");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://pay.example.com/p" << false << true;
    QTest::newRow("http") << "http://pay.example.com/p" << false << false;
    // The scheme is right but the host is empty, so checking the scheme alone is not enough.
    QTest::newRow("no host") << "https:///p" << false << false;
    QTest::newRow("file") << "file:///etc/passwd" << false << false;
    QTest::newRow("script") << "javascript:alert(1)" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("packaged page, demonstration") << "assets/web/payment.html" << true << true;
    QTest::newRow("packaged page, live") << "assets/web/payment.html" << false << false;
    // The path begins with "assets/" and still climbs out of it, so a prefix check alone would
    // accept it.
    QTest::newRow("leaving the packaged pages") << "assets/../secret" << true << false;
}

void tst_PaymentPageAddress::pages()
{
    QFETCH(QString, page);
    QFETCH(bool, demonstration);
    QFETCH(bool, allowed);
    QCOMPARE(PaymentPageAddress::isAllowedPage(page, demonstration), allowed);
    // A refused page gives an empty string, even when account and transaction are empty as here.
    const QString built = PaymentPageAddress::build(page, {}, {}, demonstration);
    QCOMPARE(built.isEmpty(), !allowed);
}

void tst_PaymentPageAddress::marketPage_data()
{
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<QString>("expected");
    const QString query = "?acctNr=A7&repId=&token=&mrktCD=UK&langCD=en&devKey=&cfgDevKey="
                          "&transAmt=42.5&bexaTransId=T1";
    QTest::newRow("live: the market's page")
        << AppConfigModel::SERVICE_MODE_LIVE << "https://pay.example.com/uk/" + query;
    QTest::newRow("demonstration: the packaged page, reached without a network")
        << "LOCAL"
        << "qrc:/assets/web/payment/pay.html" + query;
}

void tst_PaymentPageAddress::marketPage()
{
    QFETCH(QString, serviceMode);
    QFETCH(QString, expected);
    EventBus bus;
    Context context(bus);
    auto* config = context.add<AppConfigModel>("appConfigModel");
    AppConfigVO settings;
    settings.serviceMode = serviceMode;
    FullRepOrderingVO ordering;
    ordering.paymentProcessingURL = "https://pay.example.com/uk/";
    // The QVariant holds a copy of the ordering, so the address must be set before this line.
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    config->setSettings(settings);
    config->userVO().acctNr = "A7";
    config->userVO().marketCode = "UK";
    config->userVO().langCode = "en";
    const QString built =
        PaymentPageAddress::forTransaction(*config, {{"transAmt", 42.5}, {"bexaTransId", "T1"}});
    // Compares what stands before "&devKey=". The values of devKey and cfgDevKey are left out of
    // the comparison, and the check below covers the end of the query.
    QCOMPARE(built.section(QLatin1String("&devKey="), 0, 0),
             expected.section(QLatin1String("&devKey="), 0, 0));
    QVERIFY2(built.endsWith("&transAmt=42.5&bexaTransId=T1"), qPrintable(built));
}

QTEST_GUILESS_MAIN(tst_PaymentPageAddress)
#include "tst_PaymentPageAddress.moc"
