/*
 * Runs the brochure list part of BrochureModel against a harness with a fake gateway, a
 * controllable clock, a local store and recorded events. Tests that need a particular user pick
 * one through setUser, then have a list answered by the gateway or read from the store, and
 * compare the model's records, the raised events and the cover jobs that follow. A loaded list
 * starts a chain that handles one brochure after another, so the later tests finish covers by hand
 * to move it on. Application constants and persisted values are shared by the whole process and
 * are put back around each test.
 */
#include "brochure/CatalogueHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/model/PersistenceModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"

#include <QTest>

namespace {
// CustomerPrimaryOnly also counts as having a representative; it differs from CustomerWithRep only
// in the primaryCampaignOnly setting.
enum class User {
    Customer,
    CustomerWithRep,
    CustomerWithSearchedRep,
    CustomerPrimaryOnly,
    Rep,
    RepFullOrdering
};

// Keeps the order of the collection, so comparing the result checks the sorting as well as which
// brochures were held.
QStringList ids(const QList<BrochureModel::Brochure>& brochures)
{
    QStringList list;
    for (const BrochureModel::Brochure& brochure : brochures)
        list << brochure->brochureID;
    return list;
}

QVariantMap errorRecord(const Event& event)
{
    return event.dataMap();
}
} // namespace

class tst_BrochureList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row as well as around every plain test, so
    // no row sees the model, store or events of the row before.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data; renaming one without the
    // other leaves the test without its rows.
    void requestPerKindOfUser_data();
    void requestPerKindOfUser();
    void filters_data();
    void filters();
    void orderingAndIndexes();
    void campaignStates_data();
    void campaignStates();
    void sizeTexts_data();
    void sizeTexts();
    void entryFields();
    void emptyList_data();
    void emptyList();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void transportFailureOffersRetry();
    void hangEndsInTheIdleTimeOut();
    void answerAfterResetIsDropped();
    void startFromStoredRows();
    void chain_data();
    void chain();
    void fullOrderingChainReadsNoData();
    void maidenLaunchSavesTheListAtTheEndAndLater();
    void failedDataRequestStopsTheChainAndFreesTheQueue();
    void coverCompletedOfflineStopsTheChain();

private:
    void setUser(User user);
    // Owns the gateway, clock, store and model of the current test; made anew in init and
    // destroyed in cleanup.
    std::unique_ptr<CatalogueHarness> h;
};

void tst_BrochureList::init()
{
    h = std::make_unique<CatalogueHarness>();
    // A failure here makes Qt Test skip the test function, so no test runs on a harness that did
    // not start.
    QVERIFY(h->start());
    // These values are static and outlive the harness, so a new harness alone would still carry
    // over an error code or a persisted flag from an earlier test.
    AppConstants::supportFullRepOrd = false;
    AppConstants::isRepLogout = false;
    AppConstants::API_ERROR_CODE = QString();
    PersistenceModel::clear();
}

void tst_BrochureList::cleanup()
{
    h.reset();
    AppConstants::supportFullRepOrd = false;
}

// Has to run before the list is loaded, because the request and the current campaign are worked
// out from what is set here. Tests that skip it run with the harness's own defaults.
void tst_BrochureList::setUser(User user)
{
    UserVO& record = h->config->userVO();
    record.isRep = user == User::Rep || user == User::RepFullOrdering ? 1 : 0;
    record.hasRep = user == User::CustomerWithRep || user == User::CustomerWithSearchedRep ||
                            user == User::CustomerPrimaryOnly
                        ? 1
                        : 0;
    // The setting is text: "1" switches it on, and every other user gets an empty string.
    h->config->setSetting(&AppConfigVO::primaryCampaignOnly,
                          user == User::CustomerPrimaryOnly ? QStringLiteral("1") : QString());
    AppConstants::supportFullRepOrd = user == User::RepFullOrdering;
    // Profile campaigns hold their year in four digits, while the request is expected to carry
    // two: "2016" here becomes "16" in the sent JSON, yet the model's default year stays 2016.
    CampaignsVO first;
    first.cmpgnNr = QStringLiteral("3");
    first.cmpgnYrNr = QStringLiteral("2016");
    CampaignsVO second;
    second.cmpgnNr = QStringLiteral("4");
    second.cmpgnYrNr = QStringLiteral("2016");
    h->neighbours->profileCampaigns = {first, second};
    if (user == User::CustomerWithSearchedRep) {
        // A representative chosen from search results, as web ordering keeps her, names none.
        h->neighbours->profileCampaigns.clear();
        h->neighbours->salesCampaign.clear();
        h->neighbours->salesYear.clear();
    }
    // Only the full-ordering row expects this campaign in its request. It mixes a numeric campaign
    // with a textual year, and the expected JSON keeps both types as they are.
    h->neighbours->itemCampaigns = {
        QVariantMap{{QStringLiteral("campaignNum"), 2}, {QStringLiteral("campaignYear"), "16"}}};
}

// The campaigns column holds the exact compact JSON, so a row tells the number 3 from the text
// "3". Without profile campaigns numbers are expected, with them text.
void tst_BrochureList::requestPerKindOfUser_data()
{
    QTest::addColumn<User>("user");
    QTest::addColumn<QByteArray>("campaigns");
    QTest::addColumn<int>("defaultNumber");
    QTest::addColumn<int>("defaultYear");
    QTest::newRow("customer without a representative")
        << User::Customer << QByteArray(R"([{"campaignNum":3,"campaignYear":16}])") << 3 << 16;
    QTest::newRow("customer with a representative")
        << User::CustomerWithRep
        << QByteArray(
               R"([{"campaignNum":"3","campaignYear":"16"},{"campaignNum":"4","campaignYear":"16"}])")
        << 3 << 2016;
    // With the profile and sales campaigns both emptied, this user is expected to send the same
    // request and get the same default, 3 and 16, as a customer without a representative.
    QTest::newRow("customer with a representative found by search")
        << User::CustomerWithSearchedRep << QByteArray(R"([{"campaignNum":3,"campaignYear":16}])")
        << 3 << 16;
    QTest::newRow("customer, primary campaign only")
        << User::CustomerPrimaryOnly << QByteArray(R"([{"campaignNum":"3","campaignYear":"16"}])")
        << 3 << 2016;
    QTest::newRow("representative")
        << User::Rep
        << QByteArray(
               R"([{"campaignNum":"3","campaignYear":"16"},{"campaignNum":"4","campaignYear":"16"}])")
        << 3 << 2016;
    // The campaigns asked for and the current campaign come apart here: campaign 2 is requested,
    // while 3 of 2016, the first profile campaign, remains the default.
    QTest::newRow("representative, full ordering")
        << User::RepFullOrdering << QByteArray(R"([{"campaignNum":2,"campaignYear":"16"}])") << 3
        << 2016;
}

// The campaigns asked for and the campaign that counts as current, with the envelope's own
// members and no session values.
void tst_BrochureList::requestPerKindOfUser()
{
    QFETCH(User, user);
    QFETCH(QByteArray, campaigns);
    QFETCH(int, defaultNumber);
    QFETCH(int, defaultYear);
    setUser(user);
    QVERIFY(h->loadList({listEntry("a", 16, 3, "1")}));

    const QJsonObject sent = h->gateway->lastRequest().json().object();
    QCOMPARE(sent.keys(), QStringList{"getBrochureList"});
    const QJsonObject body = sent.value("getBrochureList").toObject();
    // QJsonObject keeps its keys sorted, so the compact text is stable and can be compared byte by
    // byte, including the order of the campaigns.
    QCOMPARE(QJsonDocument(body.value("campaigns").toArray()).toJson(QJsonDocument::Compact),
             campaigns);
    QCOMPARE(body.value("langCd").toString(), QStringLiteral("en"));
    QCOMPARE(body.value("mrktCd").toString(), QStringLiteral("UK"));
    QCOMPARE(body.value("devKey").toString(), QStringLiteral("key-getBrochureList"));
    QCOMPARE(body.value("version").toString(), QStringLiteral("2.0"));
    QCOMPARE(body.value("device").toString(), QStringLiteral("n"));
    QVERIFY(!body.contains("userId") && !body.contains("token"));
    QCOMPARE(h->model->marketDefaultCampaignNumber, defaultNumber);
    QCOMPARE(h->model->marketDefaultCampaignYear, defaultYear);
    QCOMPARE(h->config->methodName(), QStringLiteral("loadBrochures"));
}

// The columns are QJsonValue so that the JSON type reaches the model unchanged: the number 1 and
// the text "1" both count as set, the text "true" does not.
void tst_BrochureList::filters_data()
{
    QTest::addColumn<QJsonValue>("isActive");
    QTest::addColumn<QJsonValue>("isRepOnly");
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("held");
    QTest::newRow("active as number") << QJsonValue(1) << QJsonValue(0) << false << true;
    QTest::newRow("active as text") << QJsonValue("1") << QJsonValue(0) << false << true;
    QTest::newRow("true is not active") << QJsonValue("true") << QJsonValue(0) << false << false;
    QTest::newRow("representative-only, customer")
        << QJsonValue(1) << QJsonValue("1") << false << false;
    QTest::newRow("representative-only, representative")
        << QJsonValue(1) << QJsonValue(1) << true << true;
}

void tst_BrochureList::filters()
{
    QFETCH(QJsonValue, isActive);
    QFETCH(QJsonValue, isRepOnly);
    QFETCH(bool, rep);
    QFETCH(bool, held);
    setUser(rep ? User::Rep : User::Customer);
    // The entry "kept" passes the filters in every row. Without it a dropped "x" would leave no
    // usable brochure, and the test would run into the empty-list error instead.
    QVERIFY(h->loadList(
        {listEntry("kept", 16, 3, "1"),
         listEntry("x", 16, 3, "2", {{"isActive", isActive}, {"isRepOnly", isRepOnly}})}));
    QCOMPARE(h->model->brochuresCollection.size(), held ? 2 : 1);
    QCOMPARE(h->model->brochureIdMap.contains("x"), held);
}

// The Part's example, with a demo brochure that goes last; positions become the indexes, and
// the list, the map and the cover brochure hold the very same records.
void tst_BrochureList::orderingAndIndexes()
{
    // Sent out of order on purpose. Year goes before campaign, so 16-2 precedes 15-20, and
    // positions compare as numbers, so "9" precedes "10" although text order would reverse them.
    // By campaign and position the demo entry would come second.
    QVERIFY(h->loadList({listEntry("16-2-10", 16, 2, "10"), listEntry("16-2-9", 16, 2, "9"),
                         listEntry("demo", 16, 3, "2", {{"isDemoBrochure", 1}}),
                         listEntry("16-3-1", 16, 3, "1"), listEntry("15-20-1", 15, 20, "1")}));
    QCOMPARE(ids(h->model->brochuresCollection),
             QStringList({"16-3-1", "16-2-9", "16-2-10", "15-20-1", "demo"}));
    for (int i = 0; i < 5; ++i) {
        const BrochureModel::Brochure& brochure = h->model->brochuresCollection[i];
        QCOMPARE(brochure->brochureIndex, i);
        QCOMPARE(h->model->brochureIdMap.value(brochure->brochureID), brochure);
    }
    QCOMPARE(h->model->coverBrochure, h->model->brochuresCollection.first());
    // The count starts at 1 when the first cover is asked for, not when it is finished, and the
    // total includes the demo brochure.
    const Event progress = h->recorder->last(LoaderProgressEvent::PROGRESS);
    QCOMPARE(progress.dataMap().value("downloaded").toString(), QStringLiteral("1"));
    QCOMPARE(progress.dataMap().value("total").toString(), QStringLiteral("5"));
}

void tst_BrochureList::campaignStates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("campaign");
    QTest::addColumn<int>("state");
    // State 0 is the current campaign, -1 an earlier one and 1 a later one. The number decides
    // even across years: campaign 1 of year 17 is expected as -1 against campaign 3 of year 16.
    QTest::newRow("current") << 16 << 3 << 0;
    QTest::newRow("earlier campaign") << 16 << 2 << -1;
    QTest::newRow("later campaign") << 16 << 4 << 1;
    QTest::newRow("higher number of an earlier year") << 15 << 20 << -1;
    QTest::newRow("lower number of a later year") << 17 << 1 << -1;
}

void tst_BrochureList::campaignStates()
{
    QFETCH(int, year);
    QFETCH(int, campaign);
    QFETCH(int, state);
    // A representative's default year is 2016 while the entries say 16, so the row "current" also
    // checks that both forms are taken as the same year.
    setUser(User::Rep);
    QVERIFY(h->loadList({listEntry("x", year, campaign, "1"), listEntry("cur", 16, 3, "5")}));
    QCOMPARE(h->model->brochureIdMap.value("x")->brochureState, state);
    // The index points at the first brochure of the current campaign. An "x" of campaign 3 sorts
    // before "cur" by position and gives 0; an "x" of campaign 4 sorts first but is not current,
    // which gives 1.
    QCOMPARE(h->model->defaultCampaignIndex,
             int(ids(h->model->brochuresCollection).indexOf(state == 0 ? "x" : "cur")));
}

void tst_BrochureList::sizeTexts_data()
{
    QTest::addColumn<QJsonObject>("sizes");
    QTest::addColumn<QString>("text");
    // Sizes are in kilobytes and the two named members are added: 1024 + 1024 = 2048, divided by
    // 1024, gives 2.00 MB.
    QTest::newRow("two megabytes") << QJsonObject{{"large", 1024}, {"small", 1024}} << "2.00 MB";
    QTest::newRow("kilobytes") << QJsonObject{{"large", 300}, {"small", 100}} << "400 KB";
    // The unit is chosen before rounding: 1000 + 23.6 = 1023.6 is still below 1024, so it stays in
    // kilobytes and then rounds up to 1024 KB.
    QTest::newRow("just below a megabyte")
        << QJsonObject{{"large", 1000}, {"small", 23.6}} << "1024 KB";
    QTest::newRow("nothing") << QJsonObject{{"large", 0}, {"small", 0}} << "0 KB";
    QTest::newRow("medium does not count")
        << QJsonObject{{"large", 10}, {"medium", 5000}, {"small", 10}} << "20 KB";
    // A missing member, or one that is not a number, adds 0 rather than spoiling the sum.
    QTest::newRow("member missing") << QJsonObject{{"large", 300}} << "300 KB";
    QTest::newRow("member not a number") << QJsonObject{{"large", "n/a"}, {"small", 5}} << "5 KB";
}

void tst_BrochureList::sizeTexts()
{
    QFETCH(QJsonObject, sizes);
    QFETCH(QString, text);
    // The function is static and gets the member names from its caller, so these rows need no
    // loaded list.
    QCOMPARE(BrochureModel::getDownloadSize(sizes, "large", "small"), text);
}

// What an entry becomes, and the market default kept by its place in the answer.
void tst_BrochureList::entryFields()
{
    // Three entries with different places: "off" is dropped by the filter, "a" belongs to campaign
    // 2 and "b" to campaign 5, so the order of the answer and the sorted order differ for "b".
    QVERIFY(h->loadList(
        {listEntry("off", 16, 3, "1", {{"isActive", 0}}), listEntry("a", 16, 2, "1"),
         listEntry("b", 16, 5, "3",
                   {{"brochureName", "Spring"},
                    {"isMarketDefaultBrochure", 1},
                    {"miniBrochureDownloadSize", QJsonObject{{"large", 1024}, {"small", 512}}}})}));
    const BrochureModel::Brochure b = h->model->brochureIdMap.value("b");
    QCOMPARE(b->titleCampaign, QStringLiteral("[C]5 - Spring"));
    QCOMPARE(b->title, QStringLiteral("Spring"));
    QCOMPARE(b->campaignYear, 16.0);
    // The image whose name ends in -l goes into the medium path and the one ending in -s into the
    // small path.
    QCOMPARE(b->coverPage.mediumImagePath, QStringLiteral("http://img/b/cover-l.jpg"));
    QCOMPARE(b->coverPage.smallImagePath, QStringLiteral("http://img/b/cover-s.jpg"));
    QCOMPARE(b->backPage.mediumImagePath, QStringLiteral("http://img/b/back-l.jpg"));
    QCOMPARE(b->fullBrochureDownloadSizeMedium, 50.0);
    QCOMPARE(b->downloadSizeFull, QStringLiteral("400 KB"));
    // 1024 + 512 = 1536 kilobytes, which is 1.50 MB.
    QCOMPARE(b->downloadSizeMini, QStringLiteral("1.50 MB"));
    QCOMPARE(b->lastUpdatedAt, QStringLiteral("2016-01-02T10:00:00"));
    QCOMPARE(h->model->marketDefaultBrochure, b);
    // Counts places in the answer with the inactive entry included: "off" is 0, "a" is 1, "b" is
    // 2. In the sorted list the same brochure stands at 0, so the two indexes must not be mixed
    // up.
    QCOMPARE(h->model->mrktDefaultBrIndex, 2);
    QCOMPARE(b->brochureIndex, 0);
}

void tst_BrochureList::emptyList_data()
{
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<bool>("firstOptIn");
    QTest::newRow("empty") << QJsonArray{} << false;
    QTest::newRow("all inactive, first time")
        << QJsonArray{listEntry("x", 16, 3, "1", {{"isActive", "0"}})} << true;
}

// No usable brochure: reported without an alert, the held list stays, the chain does not run.
void tst_BrochureList::emptyList()
{
    QFETCH(QJsonArray, entries);
    QFETCH(bool, firstOptIn);
    // A first successful load gives the model a list that could be lost; clearing the recorder
    // afterwards keeps the events of that load out of the checks below.
    QVERIFY(h->loadList({listEntry("held", 16, 3, "1")}));
    h->recorder->clear();
    PersistenceModel::setValue("repOptInForFirstTime", firstOptIn);

    QVERIFY(h->loadList(entries));
    const Event error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(errorRecord(error).value("desc").toString(), QStringLiteral("Brochure list empty"));
    QCOMPARE(errorRecord(error).value("errCode").toString(), QStringLiteral("000"));
    QCOMPARE(errorRecord(error).value("functionName").toString(), QStringLiteral("onResult"));
    QCOMPARE(errorRecord(error).value("className").toString(), QStringLiteral("BrochureModel"));
    QVERIFY(!AppErrorEvent::showAlert(error));
    QCOMPARE(ids(h->model->brochuresCollection), QStringList{"held"});
    QVERIFY(!h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QVERIFY(!h->recorder->contains(LoaderProgressEvent::PROGRESS));
    // The opt-in event is raised only if the stored flag was set, and the flag is expected to be
    // off afterwards, so the event comes once.
    QCOMPARE(h->recorder->contains(AppEvent::OPTIN_APP), firstOptIn);
    QVERIFY(!PersistenceModel::getValue("repOptInForFirstTime").toBool());
}

void tst_BrochureList::unreadableAnswers_data()
{
    QTest::addColumn<FakeGateway::Response>("response");
    // The rows cover a truncated document, no body at all, an HTML page with status 500, and valid
    // JSON that lacks the expected member.
    QTest::newRow("not JSON") << FakeGateway::Response::json("{\"getBrochureListResp\":");
    QTest::newRow("empty body") << FakeGateway::Response::json("");
    QTest::newRow("error page") << FakeGateway::Response::text("<html>Server error</html>", 500,
                                                               "text/html");
    QTest::newRow("member missing") << FakeGateway::Response::json("{\"other\":{}}");
}

// Every answer that cannot be read ends in the unexpected-error alert, so a waiting sync ends.
void tst_BrochureList::unreadableAnswers()
{
    QFETCH(FakeGateway::Response, response);
    QVERIFY(h->loadList({listEntry("held", 16, 3, "1")}));
    h->recorder->clear();
    h->gateway->serve("/getBrochureList", response);
    QVERIFY(h->loadServed());
    const Event error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR);
    // Confirms that an error event was recorded at all, since the checks on its content depend on
    // one being there.
    QVERIFY(h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    QVERIFY(AppErrorEvent::showAlert(error));
    QCOMPARE(errorRecord(error).value("functionName").toString(), QStringLiteral("onResult"));
    QCOMPARE(ids(h->model->brochuresCollection), QStringList{"held"});
    QVERIFY(!h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
}

void tst_BrochureList::transportFailureOffersRetry()
{
    FakeGateway::Response cut =
        FakeGateway::Response::json(listAnswer({listEntry("a", 16, 3, "1")}));
    // The connection closes in the middle of valid JSON, so this counts as a network failure with
    // code 005 and a retry, not as an unreadable answer.
    cut.closeMidBody = true;
    h->gateway->serve("/getBrochureList", cut);
    QVERIFY(h->loadServed());
    QCOMPARE(AppConstants::API_ERROR_CODE, QStringLiteral("005"));
    const Event failure = h->recorder->last(AppErrorEvent::NETWORK_FAILURE);
    QCOMPARE(failure.dataMap().value("isRetry").toBool(), true);
    // The model has to be registered as the current one for the retry below to reach it.
    QCOMPARE(h->config->currentModel(), h->model);

    h->serveList({listEntry("a", 16, 3, "1")});
    QVERIFY(h->config->runRetryTarget());
    // The retry sends a new request, so its result arrives later and has to be waited for.
    QVERIFY(QTest::qWaitFor([this] { return h->model->brochuresCollection.size() == 1; }));
}

void tst_BrochureList::hangEndsInTheIdleTimeOut()
{
    FakeGateway::Response hang;
    hang.hang = true;
    h->gateway->serve("/getBrochureList", hang);
    h->model->loadBrochures();
    // The clock may move only once the request has reached the gateway; moved earlier, it would
    // not measure the idle time of a waiting request.
    QVERIFY(h->gateway->waitForRequests(h->gateway->requestCount("/getBrochureList") + 1));
    // One millisecond past the limit, so the outcome does not hang on whether the limit itself
    // counts as expired.
    h->time->advance(Settings::integer("httpIdleTimeoutMs") + 1);
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QStringLiteral("005"));
}

void tst_BrochureList::answerAfterResetIsDropped()
{
    FakeGateway::Response late =
        FakeGateway::Response::json(listAnswer({listEntry("a", 16, 3, "1")}));
    late.delayMs = 200;
    h->gateway->serve("/getBrochureList", late);
    h->model->loadBrochures();
    h->model->resetModel();
    QVERIFY(h->waitSettled());
    // Shows that the request did go out, so the empty list below means the answer was ignored and
    // not that nothing was asked.
    QTRY_COMPARE(h->gateway->requestCount("/getBrochureList"), 1);
    QVERIFY(h->waitSettled());
    QVERIFY(h->model->brochuresCollection.isEmpty());
    QVERIFY(!h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    QVERIFY(h->neighbours->jobs.isEmpty());
}

// Stored brochures come back in their stored order, usable at once, with no download flag.
void tst_BrochureList::startFromStoredRows()
{
    QList<BrochureVO> rows;
    // Campaign 2 stands before campaign 3, the reverse of the order used for a downloaded list, so
    // sorting the stored rows again would show. The first element spells out std::pair so that the
    // type of the others can be deduced.
    for (const auto& [id, campaign] : {std::pair{"c2", 2}, {"c3a", 3}, {"c3b", 3}}) {
        BrochureVO row;
        row.brochureID = id;
        row.campaignNumber = campaign;
        row.campaignYear = 16;
        row.isDownloadingFull = 1;
        row.isDownloadedCancelled = 1;
        rows.append(row);
    }
    QVERIFY(h->local->saveBatch(rows));
    h->model->getData();
    QCOMPARE(ids(h->model->brochuresCollection), QStringList({"c2", "c3a", "c3b"}));
    // Campaign 3 is current and its first brochure, "c3a", stands at position 1.
    QCOMPARE(h->model->defaultCampaignIndex, 1);
    QVERIFY(h->model->isInitialLoadComplete);
    QCOMPARE(h->model->inState, 1);
    // The download flags left at 1 must be cleared in the store too, otherwise the next start
    // would read them back.
    const QList<BrochureVO> stored = h->local->getAllItems<BrochureVO>();
    for (const BrochureVO& row : stored) {
        QCOMPARE(row.isDownloadingFull, 0);
        QCOMPARE(row.isDownloadedCancelled, 0);
    }
    QCOMPARE(h->model->brochuresCollection[0]->isDownloadingFull, 0);
    QVERIFY(h->neighbours->jobs.isEmpty());
}

void tst_BrochureList::chain_data()
{
    QTest::addColumn<int>("coversStored");
    QTest::addColumn<int>("coverJobs");
    // There are two brochures, so the expected jobs are two less the covers already stored.
    QTest::newRow("no cover on the device") << 0 << 2;
    QTest::newRow("small cover of the first on the device") << 1 << 1;
    QTest::newRow("both on the device") << 2 << 0;
}

// Brochures whose cover is on the device are passed over without a job or a data request; the
// others fetch their cover, then their data, then the chain goes on.
void tst_BrochureList::chain()
{
    QFETCH(int, coversStored);
    QFETCH(int, coverJobs);
    h->gateway->serve("/getBrochureData", FakeGateway::Response::json(dataAnswer({})));
    h->serveList({listEntry("first", 16, 3, "1"), listEntry("second", 16, 3, "2")});
    QVERIFY(h->loadServed());
    // A sync-like second pass over the same records decides by their cover flags.
    h->neighbours->jobs.clear();
    // Flags are set from the front of the list, so with one stored cover the chain has to step
    // over the first brochure and still fetch the second.
    for (int i = 0; i < coversStored; ++i)
        h->model->brochuresCollection[i]->isSmallCoverDownloaded = 1;
    // Puts the chain back to its starting point; loadCovers goes on from coverIndex.
    h->model->coverIndex = 0;
    h->model->isInitialLoadComplete = false;
    h->recorder->clear();
    h->model->loadCovers();
    for (int i = 0; i < coverJobs; ++i) {
        QTRY_COMPARE(h->neighbours->jobs.size(), i + 1);
        h->completeCover();
        // The next cover is asked for only after the data answer has been handled, so each round
        // waits for the gateway to settle before it looks for another job.
        QVERIFY(QTest::qWaitFor(
            [&] { return h->gateway->requestCount("/getBrochureData") > 0 && h->settled(); }));
    }
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QCOMPARE(h->neighbours->jobs.size(), coverJobs);
    QVERIFY(!h->model->isCoverDownloading);
    QCOMPARE(h->model->coverIndex, 0);
    QVERIFY(h->model->isInitialLoadComplete);
    // Outside a maiden launch the end of the chain neither marks the brochures as ready nor writes
    // them, even after the delay of the second save has passed.
    QCOMPARE(h->config->settings()->isBrochureReady, QStringLiteral("0"));
    h->time->advance(BrochureModel::DELAYED_SAVE_MS);
    QVERIFY(h->local->getAllItems<BrochureVO>().isEmpty());
}

// A representative's chain in a full-ordering market fetches covers only, counting them.
void tst_BrochureList::fullOrderingChainReadsNoData()
{
    setUser(User::RepFullOrdering);
    QVERIFY(h->loadList({listEntry("a", 16, 3, "1"), listEntry("b", 16, 3, "2")}));
    h->recorder->clear();
    h->completeCover();
    // The second job is there at once, without waiting, because no data request comes between the
    // covers.
    QCOMPARE(h->neighbours->jobs.size(), 2);
    h->completeCover();
    QVERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QCOMPARE(h->gateway->requestCount("/getBrochureData"), 0);
    QStringList steps;
    for (const Event& progress : h->recorder->events(LoaderProgressEvent::PROGRESS))
        steps << progress.dataMap().value("downloaded").toString() + "/" +
                     progress.dataMap().value("total").toString();
    // The "1/2" of the first cover was cleared with the recorder. The number moves on after each
    // cover, so the end of the chain reports 3 of 2, one past the total.
    QCOMPARE(steps, QStringList({"2/2", "3/2"}));
    QCOMPARE(h->model->brochureIdMap.value("b")->isCoverDownloaded, 1);
    // The local path is made of the brochure's id, the size folder and the file name taken from
    // the image address.
    QCOMPARE(h->model->brochureIdMap.value("b")->coverPage.smallImagePathLocal,
             QStringLiteral("app-storage:/images/b/small/cover-s.jpg"));
}

// On a maiden launch the list replaces the stored rows when the chain ends, before the list
// counts as loaded, and is saved again 3000 ms later, as it is then.
void tst_BrochureList::maidenLaunchSavesTheListAtTheEndAndLater()
{
    QList<BrochureVO> earlier{BrochureVO()};
    earlier[0].brochureID = QStringLiteral("old");
    QVERIFY(h->local->saveBatch(earlier));
    h->config->isMaidenLaunch = true;
    h->serveList({listEntry("a", 16, 3, "1")});
    QStringList storedAtTheEnd;
    // Reads the store while the event is being raised, which proves that the write came before it;
    // a check after the event could not tell the order.
    h->bus->on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, h->model, [&] {
        for (const BrochureVO& row : h->local->getAllItems<BrochureVO>())
            storedAtTheEnd << row.brochureID + ":" + row.title;
    });
    QVERIFY(h->loadServed());
    QCOMPARE(h->local->getAllItems<BrochureVO>().size(), 1);
    // With its cover marked as present the only brochure is passed over, so loadCovers reaches the
    // end of the chain before it returns.
    h->model->brochuresCollection[0]->isSmallCoverDownloaded = 1;
    h->model->coverIndex = 0;
    h->model->loadCovers();
    QVERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QCOMPARE(storedAtTheEnd, QStringList{"a:Brochure a"});
    QCOMPARE(h->config->settings()->isBrochureReady, QStringLiteral("1"));
    // Changes the live record between the two saves. One millisecond before the delay ends the
    // store still has the old title; at the full delay it has the new one.
    h->model->brochuresCollection[0]->title = QStringLiteral("changed within the delay");
    h->time->advance(BrochureModel::DELAYED_SAVE_MS - 1);
    QCOMPARE(h->local->getAllItems<BrochureVO>().value(0).title, QStringLiteral("Brochure a"));
    h->time->advance(1);
    const QList<BrochureVO> stored = h->local->getAllItems<BrochureVO>();
    // Still one row after two saves: the later save replaces the list and does not add to it.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].title, QStringLiteral("changed within the delay"));
    // The id given by the store is carried back into the record in memory, so both keep naming the
    // same row.
    QCOMPARE(h->model->brochuresCollection[0]->id, stored[0].id);
}

// A data request that fails stops the chain; a download asked for meanwhile then starts.
void tst_BrochureList::failedDataRequestStopsTheChainAndFreesTheQueue()
{
    FakeGateway::Response cut = FakeGateway::Response::json(dataAnswer({}));
    cut.closeMidBody = true;
    h->gateway->serve("/getBrochureData", cut);
    QVERIFY(h->loadList({listEntry("a", 16, 3, "1"), listEntry("b", 16, 3, "2")}));
    QCOMPARE(h->neighbours->jobs.size(), 1);
    const BrochureModel::Brochure b = h->model->brochureIdMap.value("b");
    b->pagesCollection = {SpreadVO(), SpreadVO()};
    // The cover of "a" is still being fetched, so the request is held as pending and no second job
    // appears yet.
    h->model->addDownloadRequest(b, 1, true);
    QCOMPARE(h->neighbours->jobs.size(), 1);
    QVERIFY(h->model->isDownloadPending);

    h->completeCover();
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QStringLiteral("004"));
    QVERIFY(!h->model->isCoverDownloading);
    QCOMPARE(h->model->coverIndex, 0);
    QCOMPARE(h->neighbours->jobs.size(), 2);
    // "b" is also the next brochure of the cover chain, so its id alone proves little;
    // isDownloadingPages, with isCoverDownloading off, shows that this job is the requested
    // download.
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b"));
    QVERIFY(h->model->isDownloadingPages);
    QVERIFY(!h->model->isDownloadPending);
}

// A cover that completes after the network went stops the chain as a failed data request does:
// the failure is raised, so a running sync ends, and a download asked for meanwhile goes ahead.
void tst_BrochureList::coverCompletedOfflineStopsTheChain()
{
    QVERIFY(h->loadList({listEntry("a", 16, 3, "1"), listEntry("b", 16, 3, "2")}));
    QCOMPARE(h->neighbours->jobs.size(), 1);
    const BrochureModel::Brochure b = h->model->brochureIdMap.value("b");
    b->pagesCollection = {SpreadVO(), SpreadVO()};
    h->model->addDownloadRequest(b, 1, true);
    QVERIFY(h->model->isDownloadPending);
    // The network goes only after the cover job and the queued download exist; the recorder is
    // cleared next so that events from going offline are not taken for the chain's own.
    QVERIFY(h->goOffline());
    h->recorder->clear();

    h->completeCover(false);
    QVERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QVERIFY(!h->model->isCoverDownloading);
    QCOMPARE(h->model->coverIndex, 0);
    QCOMPARE(h->gateway->requestCount("/getBrochureData"), 0);
    // The queued download leaves the queue even without a network, and the user gets the
    // no-network message instead of a request that waits on.
    QVERIFY(!h->model->isDownloadPending);
    QVERIFY(h->recorder->contains(BrochureModelEvents::NO_NETWORK_MESSAGE));
    QVERIFY(!h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
}

// Supplies main and runs the private slots. As the class with Q_OBJECT lives in this source file,
// the generated moc code has to be included after it, or linking fails.
QTEST_MAIN(tst_BrochureList)
#include "tst_BrochureList.moc"
