/*
 * Loads the catalogue through the offers model and checks the outcome in three places: the
 * recorded events, the rows in the native table and the requests that reached the fake gateway. A
 * test sets the answer for getItemdata, calls getItemData() and waits in finished() for either
 * result event. The fixture with its bus, recorder and gateway is built again for each test, so
 * events do not carry over. Within one test they do, and a second load needs a cleared recorder
 * first.
 */
#include "core/config/Settings.h"
#include "offers/controllers/ANEDbController.h"
#include "offers/controllers/BexaANEDBSingleton.h"
#include "offers/events/ANEDatabaseEvent.h"
#include "offers/model/RepItemTable.h"
#include "offers/OffersFixture.h"
#include "shell/events/OffersModelEvent.h"

#include <QJsonArray>

namespace {
const QString ANDROID = QStringLiteral("Linux 6.1.0-13-amd64");

// All items belong to campaign "05" of 2016, while the lookups below pass 5 as a number. An empty
// list still gives a well-formed success answer, which is the "no items" failure row.
QByteArray itemsAnswer(const QStringList& lines)
{
    QJsonArray items;
    for (const QString& lineNr : lines)
        items.append(QJsonObject{
            {"cmpgnYrNr", 2016},
            {"cmpgnNr", "05"},
            {"lineNr", lineNr},
            {"forSaleInd", "Y"},
            {"prodTyp", "REG"},
            {"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "Name " + lineNr}}}}});
    return QJsonDocument(
               QJsonObject{{"lclLineNrResp", QJsonObject{{"success", true}, {"lclLineNr", items}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray expiredAnswer()
{
    return R"({"lclLineNrResp":{"success":false,"code":"600"}})";
}
} // namespace

// The catalogue load on the device path end to end: the offers model raises the trigger, the
// controller hands the job to the built native loader, which posts to the loopback gateway and
// writes the native file; the result event follows with the connection open again.
class tst_NativeCatalogueLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void successFillsTheTableBeforeTheEvent();
    void failuresKeepTheOldCatalogue_data();
    void failuresKeepTheOldCatalogue();
    void expiredTokenTwiceFails();

private:
    bool finished();
    std::unique_ptr<OffersFixture> f;
};

void tst_NativeCatalogueLoad::init()
{
    BexaANEDBSingleton::install(nullptr);
    f = std::make_unique<OffersFixture>(false, [](OffersFixture& fixture) {
        fixture.context.add<ANEDbController>("aneDbController");
    });
    Settings::setOverride("osText", ANDROID);
    // The "hang" row ends through this time-out, far inside the 10 seconds that finished() waits.
    Settings::setOverride("httpIdleTimeoutMs", 300);
}

void tst_NativeCatalogueLoad::cleanup()
{
    f.reset();
    Settings::clearOverrides();
}

// Returns at once when a result event is already recorded, and false when neither arrives in time.
bool tst_NativeCatalogueLoad::finished()
{
    return QTest::qWaitFor(
        [this] {
            return f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_SUCCESS) ||
                   f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_FAILURE);
        },
        10000);
}

void tst_NativeCatalogueLoad::successFillsTheTableBeforeTheEvent()
{
    f->serve("getItemdata", itemsAnswer({"00123", "456"}));
    // Starts at -1 so that a handler that never ran differs from an empty table. The query runs
    // inside the handler because a count taken after finished() could not show that the rows were
    // there when listeners were told.
    int rowsAtSuccess = -1;
    f->bus.on(OffersModelEvent::GET_ITEM_DATA_SUCCESS, this, [this, &rowsAtSuccess] {
        rowsAtSuccess = int(f->native->getItemsByQuery("SELECT * FROM RepItemVO_Tbl;").data.size());
    });

    f->model->getItemData();
    // The sign-in chain goes on at once: the job runs in the background.
    QVERIFY(f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL));
    QVERIFY(!f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_SUCCESS));
    QVERIFY(finished());
    QCOMPARE(rowsAtSuccess, 2);
    QVERIFY(!f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_FAILURE));
    // The lookup takes "123" and finds the row stored as "00123"; the row keeps its number as
    // served.
    const std::optional<RepItemVO> found = f->model->getRepItemConvertedLineNo("123", 5, 2016);
    QVERIFY(found);
    QCOMPARE(found->lineNr, QStringLiteral("00123"));
    QCOMPARE(found->lineNrNm, QStringLiteral("Name 00123"));
}

void tst_NativeCatalogueLoad::failuresKeepTheOldCatalogue_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hang");
    QTest::newRow("no items") << itemsAnswer({}) << 200 << false;
    QTest::newRow("server error page") << QByteArray("<html>down</html>") << 500 << false;
    QTest::newRow("bad json") << QByteArray("{\"lclLineNrResp\":") << 200 << false;
    QTest::newRow("hang") << QByteArray() << 200 << true;
}

void tst_NativeCatalogueLoad::failuresKeepTheOldCatalogue()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, hang);
    f->serve("getItemdata", itemsAnswer({"1007"}));
    f->model->getItemData();
    QVERIFY(finished());
    // Without this, finished() would see the success of the first load and return before the
    // second has answered.
    f->recorder.clear();

    FakeGateway::Response response = FakeGateway::Response::json(body, status);
    response.hang = hang;
    f->gateway.serve("/getItemdata", response);
    f->model->getItemData();
    QVERIFY(finished());
    QVERIFY(f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_FAILURE));
    // Open again, with the previous catalogue.
    QVERIFY(f->model->getBrochurePackOrDemoItemByLineAndCampaignNo("1007", 5, 2016));
}

// Code 600 on the first answer leads to a request for a new token, not to a failure. The gateway
// keeps answering 600, so the resend with T9 fails for good: one more request, and no second
// renewal.
void tst_NativeCatalogueLoad::expiredTokenTwiceFails()
{
    f->serve("getItemdata", expiredAnswer());
    f->model->getItemData();
    QTRY_COMPARE_WITH_TIMEOUT(f->renewer->requests(), 1, 10000);
    QVERIFY(!f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_FAILURE));
    // Counted before the token is supplied, since supplying it sets off the resend.
    const int before = f->gateway.requestCount("/getItemdata");
    f->renewer->supply(QStringLiteral("T9"));
    QVERIFY(finished());
    QVERIFY(f->recorder.contains(OffersModelEvent::GET_ITEM_DATA_FAILURE));
    QCOMPARE(f->renewer->requests(), 1);
    QCOMPARE(f->gateway.requestCount("/getItemdata"), before + 1);
    const QJsonObject resent =
        f->gateway.lastRequest().json().object().value("lclLineNrReq").toObject();
    QCOMPARE(resent.value("token").toString(), QStringLiteral("T9"));
}

QTEST_GUILESS_MAIN(tst_NativeCatalogueLoad)
#include "tst_NativeCatalogueLoad.moc"
