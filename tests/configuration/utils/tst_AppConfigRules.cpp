/*
 * Checks the AppConfigRules helpers on small inputs built in the tests themselves, with no
 * database or window involved. Three of the tests are table-driven: Qt Test first runs the slot of
 * the same name ending in _data, then calls the test once per row. The refresh test depends on
 * time and moves a fake clock forward instead of waiting.
 */
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FieldItemVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/utils/AppConfigRules.h"
#include "support/FakeTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_AppConfigRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void availabilityCodes_data();
    void availabilityCodes();
    void addressLinesInSequenceOrder();
    void addressWithoutFieldsIsEmpty();
    void siblingHandOff_data();
    void siblingHandOff();
    void optIn_data();
    void optIn();
    void attributeNameOfAField();
    void refreshDelay();
};

// Codes match whatever their case, and grey answers to three spellings: Grey, S and GRY. A matched
// code gives the block's value in upper case, while an unmatched one comes back as it was passed,
// so Blue stays Blue.
void tst_AppConfigRules::availabilityCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("green, lower case") << "grn"
                                       << "G1";
    QTest::newRow("red") << "RED"
                         << "R1";
    QTest::newRow("grey") << "Grey"
                          << "X1";
    QTest::newRow("S") << "s"
                       << "X1";
    QTest::newRow("GRY") << "GRY"
                         << "X1";
    QTest::newRow("yellow") << "YLW"
                            << "Y1";
    QTest::newRow("unknown keeps its case") << "Blue"
                                            << "Blue";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_AppConfigRules::availabilityCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    FullRepOrderingVO block;
    // Lower case on purpose: the rows expect G1, R1, X1 and Y1, so a lookup that merely copied the
    // field would fail.
    block.paiCdGrn = "g1";
    block.paiCdRed = "r1";
    block.paiCdGre = "x1";
    block.paiCdYel = "y1";
    QCOMPARE(AppConfigRules::getPAICode(code, &block), expected);
    // Without a block, a known code gives empty text and not the code itself.
    if (code.compare("grn", Qt::CaseInsensitive) == 0)
        QCOMPARE(AppConfigRules::getPAICode(code, nullptr), QString(""));
}

void tst_AppConfigRules::addressLinesInSequenceOrder()
{
    // Sequences come both as text and as numbers, and 10 tells the two sort orders apart: compared
    // as text it would come before 2.
    QVariantList fields{QVariantMap{{"name", "city"}, {"sequence", "2"}},
                        QVariantMap{{"name", "postCd"}, {"sequence", 10}},
                        QVariantMap{{"name", "street"}, {"sequence", 1}},
                        QVariantMap{{"name", "state"}, {"sequence", 3}},
                        QVariantMap{{"name", "country"}, {"sequence", 4}}};
    // The empty state and the missing country give no line at all, not even a blank one. Street
    // (1), city (2) and postCd (10) each end in a newline, the last included.
    const QVariantMap address{
        {"street", "1 Main St"}, {"city", "Springfield"}, {"postCd", "12345"}, {"state", ""}};
    QCOMPARE(AppConfigRules::getDlvryAddrsString(fields, address),
             QString("1 Main St\nSpringfield\n12345\n"));
    // The call sorts the caller's own list, so street has replaced city at the front.
    QCOMPARE(fields.first().toMap().value("name").toString(), QString("street"));
    QCOMPARE(fields.last().toMap().value("name").toString(), QString("postCd"));
}

void tst_AppConfigRules::addressWithoutFieldsIsEmpty()
{
    // A named list, because the function reorders its argument in place and so cannot take a
    // temporary.
    QVariantList none;
    QCOMPARE(AppConfigRules::getDlvryAddrsString(none, QVariantMap{{"city", "X"}}), QString(""));
}

// A null and an empty account both count as no account: the acctNr key is then left out, not
// written with empty text.
void tst_AppConfigRules::siblingHandOff_data()
{
    QTest::addColumn<QString>("acctNr");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("representative")
        << "A77" << QVariantMap{{"mrktCd", "BR"}, {"mrktLanCd", "pt"}, {"acctNr", "A77"}};
    QTest::newRow("customer without a representative")
        << QString() << QVariantMap{{"mrktCd", "BR"}, {"mrktLanCd", "pt"}};
    QTest::newRow("empty account") << "" << QVariantMap{{"mrktCd", "BR"}, {"mrktLanCd", "pt"}};
}

void tst_AppConfigRules::siblingHandOff()
{
    QFETCH(QString, acctNr);
    QFETCH(QVariantMap, expected);
    const QString text = AppConfigRules::getGlimraInfo("BR", "pt", acctNr);
    // Comparing parsed maps keeps key order and whitespace in the text from mattering.
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap(), expected);
}

// The offer needs a representative, a market value of "1" and a loaded opt-in other than "1". Null
// and empty must stay distinct here: null means the profile is not loaded and gives no offer,
// while empty reads as 0 and does.
void tst_AppConfigRules::optIn_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("optIn");
    QTest::addColumn<bool>("offered");
    QTest::newRow("representative not opted in") << 1 << "1"
                                                 << "0" << true;
    QTest::newRow("empty opt-in reads as 0") << 1 << "1"
                                             << "" << true;
    QTest::newRow("opted in") << 1 << "1"
                              << "1" << false;
    QTest::newRow("public profile not loaded") << 1 << "1" << QString() << false;
    QTest::newRow("market does not offer it") << 1 << "0"
                                              << "0" << false;
    QTest::newRow("customer") << 0 << "1"
                              << "0" << false;
}

void tst_AppConfigRules::optIn()
{
    QFETCH(int, isRep);
    QFETCH(QString, allowed);
    QFETCH(QString, optIn);
    QFETCH(bool, offered);
    QCOMPARE(AppConfigRules::checkForOptIn(isRep, allowed, optIn), offered);
}

// The list mixes a plain map with a FieldItemVO held in a QVariant, because the lookup has to read
// both forms. An unknown name or an empty list gives empty text.
void tst_AppConfigRules::attributeNameOfAField()
{
    FieldItemVO state;
    state.name = "state";
    state.attribute_name = "addrStCd";
    const QVariantList fields{QVariantMap{{"name", "city"}, {"attribute_name", "cityNm"}},
                              QVariant::fromValue(state)};
    QCOMPARE(AppConfigRules::getAttributeName(fields, "state"), QString("addrStCd"));
    QCOMPARE(AppConfigRules::getAttributeName(fields, "city"), QString("cityNm"));
    QCOMPARE(AppConfigRules::getAttributeName(fields, "zip"), QString(""));
    QCOMPARE(AppConfigRules::getAttributeName({}, "state"), QString(""));
}

void tst_AppConfigRules::refreshDelay()
{
    FakeTime time;
    AppConfigVO settings;
    settings.refreshDelay = 5;
    // No refresh has been recorded yet, so the first check passes and stamps the current time into
    // the record.
    QVERIFY(AppConfigRules::checkRefreshDelay(settings));
    QCOMPARE(settings.lastRefreshDelay, time.now());
    // The delay is in minutes, so 5 means 300,000 ms. At 299,400 ms the check refuses and at
    // 299,600 ms it passes, as rounding to whole seconds would give (299 and 300). The refused
    // check must leave the stamp alone, or the next one would see only 200 ms elapsed.
    time.advance(5 * 60 * 1000 - 600);
    QVERIFY(!AppConfigRules::checkRefreshDelay(settings));
    time.advance(200);
    QVERIFY(AppConfigRules::checkRefreshDelay(settings));
    QCOMPARE(settings.lastRefreshDelay, time.now());
}

QTEST_GUILESS_MAIN(tst_AppConfigRules)
#include "tst_AppConfigRules.moc"
