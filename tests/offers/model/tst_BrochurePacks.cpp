/*
 * Feeds brochure pack answers to the offers model through a fake gateway and checks the event
 * raised, the packs held in memory and the packs in the local table. load() serves an answer,
 * starts the request and waits for it to settle, so most tests can compare results straight after
 * it. The rest cover an expired token, which needs a renewal before the resend, a dead connection,
 * and reading from an empty table.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "offers/OffersFixture.h"

namespace {
// An empty list of lines still sends lineNrDetails as an empty array, which is a different case
// from a brochure that lacks the key.
QJsonObject brochure(const QString& campaign, const QString& year, const QStringList& lines)
{
    QJsonArray details;
    for (const QString& line : lines)
        details.append(QJsonObject{{"lineNr", line}, {"lineDesc", "Pack " + line}});
    return {{"cmpgnNr", campaign}, {"cmpgnYrNr", year}, {"lineNrDetails", details}};
}

// A null value leaves brochureData out altogether, while an empty array is sent as such. The
// extras go in last, so {"success", false} replaces the true set first.
QByteArray packsBody(const QJsonValue& brochures, const QJsonObject& extra = {})
{
    QJsonObject root{{"success", true}};
    if (!brochures.isNull())
        root.insert("brochureData", brochures);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root.insert(it.key(), it.value());
    return json({{"getBrochurePacksResp", root}});
}

// "campaign/year:line" of each pack.
QStringList describe(const QList<BrochurePackVO>& packs)
{
    QStringList texts;
    for (const BrochurePackVO& pack : packs)
        texts.append(pack.cmpgnNr + "/" + pack.cmpgnNrYr + ":" + pack.lineNr);
    return texts;
}

// Campaign and year stay empty, which is why describe() gives "/:OLD1" for such a pack.
BrochurePackVO storedPack(const QString& line)
{
    BrochurePackVO pack;
    pack.lineNr = line;
    return pack;
}
} // namespace

class tst_BrochurePacks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void packsAnswer_data();
    void packsAnswer();
    void packFieldsAreConverted();
    void answerTokenIsNotTaken();
    void expiredTokenResendsWithTheNewToken();
    void transportFailure();
    void emptyTableKeepsTheHeldPacks();

private:
    bool load(const QByteArray& answer);

    std::unique_ptr<OffersFixture> f;
};

void tst_BrochurePacks::init()
{
    f = std::make_unique<OffersFixture>();
}

void tst_BrochurePacks::cleanup()
{
    f.reset();
    Settings::clearOverrides();
}

// The request count is taken before the call, so settle() can tell the new request from earlier
// ones. The result is returned and not verified here, so callers have to wrap the call in QVERIFY.
bool tst_BrochurePacks::load(const QByteArray& answer)
{
    f->serve("getBrochurePacks", answer);
    const int before = f->gateway.requestCount();
    f->model->getBrochurePacks();
    return f->settle(before, 1);
}

void tst_BrochurePacks::packsAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("stored");
    const QStringList old{"/:OLD1", "/:OLD2"};
    QTest::newRow("two and three details in answer order")
        << packsBody(QJsonArray{brochure("05", "2016", {"A1", "A2"}),
                                brochure("06", "2016", {"B1", "B2", "B3"})})
        << "get_brochure_packs_success"
        << QStringList{"05/2016:A1", "05/2016:A2", "06/2016:B1", "06/2016:B2", "06/2016:B3"};
    QTest::newRow("a brochure without details is skipped")
        << packsBody(QJsonArray{QJsonObject{{"cmpgnNr", "04"}, {"cmpgnYrNr", "2016"}},
                                brochure("05", "2016", {"A1"})})
        << "get_brochure_packs_success" << QStringList{"05/2016:A1"};
    // Brochures were sent but hold no lines: that is a success which leaves nothing stored. The
    // last two rows send no brochure at all, which is a failure and keeps the old packs.
    QTest::newRow("only empty detail lists empty the table")
        << packsBody(QJsonArray{brochure("05", "2016", {}), brochure("06", "2016", {})})
        << "get_brochure_packs_success" << QStringList{};
    QTest::newRow("success is not read")
        << packsBody(QJsonArray{brochure("05", "2016", {"A1"})}, {{"success", false}})
        << "get_brochure_packs_success" << QStringList{"05/2016:A1"};
    QTest::newRow("no brochures keep the stored packs")
        << packsBody(QJsonValue(QJsonValue::Null)) << "get_brochure_packs_failure" << old;
    QTest::newRow("an empty list keeps the stored packs")
        << packsBody(QJsonArray()) << "get_brochure_packs_failure" << old;
}

void tst_BrochurePacks::packsAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    QFETCH(QStringList, stored);
    QList<BrochurePackVO> old{storedPack("OLD1"), storedPack("OLD2")};
    // The old packs go into the table and are then read into memory, so both places have something
    // to keep or to lose.
    QVERIFY(f->local->saveAllItems(old));
    f->model->getPacksData();

    QVERIFY(load(answer));

    QCOMPARE(f->offerEvents(), QStringList({event}));
    QCOMPARE(describe(f->model->brochurePacksCollection), stored);
    QCOMPARE(describe(f->local->getAllItems<BrochurePackVO>()), stored);
    // What getPacksData reads back is what was stored.
    f->model->brochurePacksCollection.clear();
    // The collection is cleared first because reading an empty table leaves it as it was, so packs
    // already in memory could pass for packs read back.
    f->model->getPacksData();
    QCOMPARE(describe(f->model->brochurePacksCollection), stored);
}

void tst_BrochurePacks::packFieldsAreConverted()
{
    // Numbers and strings are mixed on purpose: 4711 must end up as text, and "12" as the number
    // 12.
    const QJsonObject detail{{"lineNr", 4711},
                             {"lineDesc", "Pack"},
                             {"coverImageUrl", "c.png"},
                             {"brochureCampaignNum", 5},
                             {"itemOrderCampaignYear", "2016"},
                             {"itemCount", "12"},
                             {"defaultValue", 2},
                             {"langCd", "en"},
                             {"brchrPrcAmt", 9.5}};
    QVERIFY(load(packsBody(QJsonArray{
        QJsonObject{{"cmpgnNr", 5}, {"cmpgnYrNr", 2016}, {"lineNrDetails", QJsonArray{detail}}}})));

    QCOMPARE(f->model->brochurePacksCollection.size(), 1);
    // Read from the table and not from memory, so the values have also survived being stored.
    const BrochurePackVO pack = f->local->getAllItems<BrochurePackVO>().first();
    QCOMPARE(pack.cmpgnNr, QString("5"));
    QCOMPARE(pack.cmpgnNrYr, QString("2016"));
    QCOMPARE(pack.lineNr, QString("4711"));
    QCOMPARE(pack.brochureCampaignNum, QString("5"));
    QCOMPARE(pack.itemOrderCampaignYear, QString("2016"));
    QCOMPARE(pack.itemCount, 12.0);
    QCOMPARE(pack.defaultValue, 2.0);
    QCOMPARE(pack.coverImageUrl, QString("c.png"));
    // Not sent with the packs, whatever the line detail holds.
    QCOMPARE(pack.brchrPrcAmt, 0.0);
    // Absent: the record's default.
    QCOMPARE(pack.itemOrderCampaignNum, QString(""));
}

void tst_BrochurePacks::answerTokenIsNotTaken()
{
    // The answer offers a token of its own, but the user keeps T0. The request sent carried T0 as
    // well.
    QVERIFY(load(packsBody(QJsonArray{brochure("05", "2016", {"A1"})}, {{"token", "T-PACK"}})));
    QCOMPARE(f->config->userVO().token, QString("T0"));
    const QJsonObject sent = f->lastEnvelope("getBrochurePacks", "getBrochurePacks");
    QCOMPARE(sent["token"].toString(), QString("T0"));
    QCOMPARE(sent["cmpgnYrNr"].toString(), QString("2017"));
    QCOMPARE(sent["endCmpgnNr"].toString(), QString("01"));
}

void tst_BrochurePacks::expiredTokenResendsWithTheNewToken()
{
    // Code 600 leads to one renewal request and to no event, so listeners hear nothing until the
    // resend has been answered.
    QVERIFY(
        load(json({{"getBrochurePacksResp", QJsonObject{{"success", false}, {"code", "600"}}}})));
    QCOMPARE(f->renewer->requests(), 1);
    QCOMPARE(f->offerEvents(), QStringList());
    f->serve("getBrochurePacks", packsBody(QJsonArray{brochure("05", "2016", {"A1"})}));

    // Counted again after the first exchange, so settle() waits for the resend. Supplying the
    // token is enough to trigger it: getBrochurePacks() is not called a second time.
    const int before = f->gateway.requestCount();
    f->renewer->supply("T-NEW");
    QVERIFY(f->settle(before, 1));

    QCOMPARE(f->lastEnvelope("getBrochurePacks", "getBrochurePacks")["token"].toString(),
             QString("T-NEW"));
    QCOMPARE(f->offerEvents(), QStringList({"get_brochure_packs_success"}));
}

void tst_BrochurePacks::transportFailure()
{
    // Set to another value first, so that the change to "044" is visible.
    AppConstants::API_ERROR_CODE = "001";
    // With the gateway stopped no request can arrive to be counted, so the test calls the model
    // directly and polls for the failure event.
    f->gateway.stop();
    f->model->getBrochurePacks();
    QTRY_COMPARE(f->recorder.count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("044"));
    QCOMPARE(f->offerEvents(), QStringList());
}

void tst_BrochurePacks::emptyTableKeepsTheHeldPacks()
{
    // Nothing is saved in this test, so getPacksData() finds no rows and must not wipe what is
    // already held.
    f->model->brochurePacksCollection = {storedPack("HELD")};
    f->model->getPacksData();
    QCOMPARE(describe(f->model->brochurePacksCollection), QStringList({"/:HELD"}));
}

QTEST_GUILESS_MAIN(tst_BrochurePacks)
#include "tst_BrochurePacks.moc"
