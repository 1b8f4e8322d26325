/*
 * Runs CodeLookupConfigModel against a local fake gateway and checks what it requests, keeps,
 * stores and reports. A load has two steps: the gateway configuration XML yields the lookup
 * request, the status gate and the crash report levels, then the codelookup answer yields the
 * sorted lists. init() gives a test fresh storage, gateway, bus and context; the test then picks a
 * market with setUpSettings(), sets the responses with serve() and drives a load through
 * loadOnce(). Results are read from the model, the recorded events and the requests the gateway
 * saw. Calling startContext() again within a test acts as a restart of the app on the same
 * storage.
 */
#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/storage/Assets.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// Every service id at "/<id>" of the fake gateway.
class FakeDirectory : public Bean, public IServiceDirectory {
    Q_OBJECT
public:
    // Set by startContext() between adding this bean and starting the context. It carries no
    // trailing slash, since the id is appended after "/", which gives the path "/codelookup" that
    // serve() registers.
    QString baseUrl;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // The id is part of the key, so a request that carries "key-codelookup" proves that the model
    // asked for the key of the right service.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // Private and public version differ on purpose: the "1.3" found in the lookup request shows
    // that the public one was used.
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
};

// The entries cover the shapes a list can take. ORD_TYP mixes the text "10" with the numbers 2 and
// 1: sorted by number this gives PUP, REG, EXP, while a sort by text would put EXP before REG.
// ADDR_LOC_TYP has no code list at all and SHPNG_STUS_CD has an empty one, which the model must
// keep apart. The club level has a numeric code and a globalDescription in place of the short one.
const QByteArray LOOKUPS = R"({"codelookup":{"success":true,"data":{"lookUpRespList":[
    {"attributePhysicalName":"ORD_TYP","localAttributeCodes":[
        {"localAttributeCode":"EXP","shortDescription":"Express","sequence":"10"},
        {"localAttributeCode":"REG","shortDescription":"Regular","sequence":2},
        {"localAttributeCode":"PUP","shortDescription":"Pick-up","sequence":1}]},
    {"attributePhysicalName":"ADDR_LOC_TYP"},
    {"attributePhysicalName":"SHPNG_STUS_CD","localAttributeCodes":[]},
    {"attributePhysicalName":"Ord_Pymt_Mthd_Cd","localAttributeCodes":[
        {"localAttributeCode":"CASH","shortDescription":"Cash","sequence":1}]},
    {"attributePhysicalName":"REP_CLUB_LVL_STUS_CD","localAttributeCodes":[
        {"localAttributeCode":7,"globalDescription":"GOLD","sequence":1}]}]}}})";

// Shares just the ORD_TYP key with LOOKUPS and has no REG code, so a label for REG after this
// answer would mean that old lists were merged instead of replaced. It also has no "success"
// member and must still be accepted.
const QByteArray OTHER_LOOKUPS = R"({"codelookup":{"data":{"lookUpRespList":[
    {"attributePhysicalName":"ORD_TYP","localAttributeCodes":[
        {"localAttributeCode":"NEW","shortDescription":"New","sequence":1}]}]}}})";

// A file that cannot be opened gives an empty array, the same as an empty file. The failure then
// shows up later, when the load that was served these bytes does not succeed.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the same asset path that the demonstration test expects in codeLookupConfigURL, so the
// gate rows for the packaged file test the configuration that mode really uses.
QByteArray packagedGatewayConfig()
{
    QByteArray contents;
    Assets::read(QStringLiteral("assets/xml/qvsConfig.xml"), &contents);
    return contents;
}

// Keeps the order of the entries, so comparing the result checks the sorting as well as the
// content.
QStringList codesOf(const QVariantList& entries)
{
    QStringList codes;
    for (const QVariant& entry : entries)
        codes << entry.toMap().value("localAttributeCode").toString();
    return codes;
}

// The default version equals the qvsConfigVersion that setUpSettings() configures, so a block
// built without a version is the one the model picks. Passing another version builds a block it
// must ignore.
QByteArray block(const QByteArray& inner, const QByteArray& version = "2.1.4")
{
    return "<qvsConfig version=\"" + version + "\">" + inner + "</qvsConfig>";
}

// The smallest lookup section that still leads to a codelookup request.
const QByteArray LOOKUP_DETAILS =
    "<codeLookupDetails><codeLookup><attributePhysicalName>ORD_TYP</attributePhysicalName>"
    "</codeLookup></codeLookupDetails>";
// Opens the gate for the status FULL. Tests leave this section out to see the gate stay closed.
const QByteArray ACCESS = "<accessLocalCodes><allowAccess>FULL</allowAccess>"
                          "<codeLookupKey>REP_STUS_CD</codeLookupKey></accessLocalCodes>";
} // namespace

// Slots ending in _data fill the rows for the slot of the same name. Qt Test runs init() and
// cleanup() around each row, so rows share no storage, gateway or context.
class tst_CodeLookupConfigModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void loadKeepsSortedListsUnderTheirKeys();
    void entityDescriptionPerMarket_data();
    void entityDescriptionPerMarket();
    void statusGate_data();
    void statusGate();
    void gateIsClosedWithoutALoad();
    void crashReportLevels_data();
    void crashReportLevels();
    void crashReportsWithOnlyALevelKeepTheUserType();
    void unusableFiles_data();
    void unusableFiles();
    void unusableAnswerKeepsThePreviousLookups_data();
    void unusableAnswerKeepsThePreviousLookups();
    void fileThatIsNoXml();
    void transportFailures_data();
    void transportFailures();
    void orderLabel_data();
    void orderLabel();
    void searchRadii_data();
    void searchRadii();
    void demonstrationModeReadsThePackagedCopies();

private:
    // Pass false to leave the fake directory out, so that the service ids come from the real
    // ServiceURLModel.
    void startContext(bool fakeDirectory = true);
    void setUpSettings(const QString& market);
    void serve(const QByteArray& file, const QByteArray& lookups = LOOKUPS);
    bool loadOnce();
    int storedRows();

    // Declared in order of dependency. Members are destroyed in reverse, so the context goes
    // before the bus it refers to, even when cleanup() has not run.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These three point to beans of m_context and are assigned anew by startContext(). A copy
    // taken before a restart must not be used after it.
    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_model = nullptr;
    LocalDataModel* m_local = nullptr;
};

// The gateway has to listen before startContext() and setUpSettings(), because both build
// addresses from m_gateway->url().
void tst_CodeLookupConfigModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    startContext();
    setUpSettings("AU");
}

// Takes things down in reverse order of init(): the context and the recorder both hold a reference
// to the bus, so they have to go before it.
void tst_CodeLookupConfigModel::cleanup()
{
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
}

// The beans of a start of the app; the directory comes first, so the models resolve every
// service id to the fake gateway.
void tst_CodeLookupConfigModel::startContext(bool fakeDirectory)
{
    // The old context is destroyed first. The assignment below alone would build the new one while
    // the old one still lived, and two sets of models would share one bus and one storage.
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    if (fakeDirectory)
        m_context->add<FakeDirectory>("directory")->baseUrl = m_gateway->url("").toString();
    m_local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<ServiceURLModel>("serviceURLModel");
    m_model = m_context->add<CodeLookupConfigModel>("codeLookupConfigModel");
    // Starts the context once all beans are added. The local database is connected afterwards, as
    // loads and getData() work on its tables. The new AppConfigModel has no test settings yet, so
    // a test that restarts and then loads again must call setUpSettings() itself.
    m_context->start();
    QVERIFY(m_local->connect());
}

// Replaces the whole settings object, so calling it between two loads also puts the log fields
// back to their markers.
void tst_CodeLookupConfigModel::setUpSettings(const QString& market)
{
    AppConfigVO settings;
    settings.qvsConfigVersion = "2.1.4";
    settings.codeLookupConfigURL = m_gateway->url("/qvsConfig.xml").toString();
    // "BEFORE" is a marker that no served file contains as a level or user type in these tests'
    // expectations. Finding it after a load means that the load left the field alone.
    settings.logUserType = "BEFORE";
    settings.logReportLevel = "BEFORE";
    m_config->setSettings(settings);
    m_config->userVO().marketCode = market;
    m_config->userVO().langCode = "en";
}

// Registering a path again replaces its response, so a test can call this between loads or
// override one of the two paths afterwards.
void tst_CodeLookupConfigModel::serve(const QByteArray& file, const QByteArray& lookups)
{
    m_gateway->serve("/qvsConfig.xml", FakeGateway::Response::text(file, 200, "text/xml"));
    m_gateway->serve("/codelookup", FakeGateway::Response::json(lookups));
}

// One load to its end; true when it stored its lookups.
bool tst_CodeLookupConfigModel::loadOnce()
{
    // Without clearing the recorder, the end event of an earlier load would satisfy the wait below
    // at once. Clearing the requests lets tests count those of this load alone.
    m_recorder->clear();
    m_gateway->clearRequests();
    m_model->loadCodeConfigXML();
    // Three events end a load by themselves. ON_RESULT_ERROR does not: a file without
    // accessLocalCodes reports an error and still goes on to fetch the lookups. An error therefore
    // counts as the end only when no service call is running.
    const auto ended = [this] {
        return m_recorder->contains(CodeLookupConfigModelEvent::CODELOOKUP_URL_LOADED) ||
               m_recorder->contains(AppErrorEvent::APP_NOT_SUPPORTED) ||
               m_recorder->contains(AppErrorEvent::NETWORK_FAILURE) ||
               (m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR) &&
                !BaseService::isServiceConnecting());
    };
    // A load that does not end within five seconds counts as not loaded, the same as a reported
    // failure. Tests that expect false therefore also check which event was recorded.
    if (!QTest::qWaitFor(ended, 5000))
        return false;
    return m_recorder->contains(CodeLookupConfigModelEvent::CODELOOKUP_URL_LOADED);
}

// A result without rows falls back to an empty map and so gives 0.
int tst_CodeLookupConfigModel::storedRows()
{
    return m_local->getItemsByQuery("SELECT count(*) AS n FROM CodeLookupConfigVO_Tbl")
        .data.value(0)
        .toMap()
        .value("n")
        .toInt();
}

void tst_CodeLookupConfigModel::loadKeepsSortedListsUnderTheirKeys()
{
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"));
    QVERIFY(loadOnce());

    const QList<FakeGateway::Request> sent = m_gateway->requests();
    // The file must come first, because the second request is built from its content.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).method, QByteArray("GET"));
    QCOMPARE(sent.at(0).target, QString("/qvsConfig.xml"));
    const QJsonObject request = sent.at(1).json().object().value("codelookup").toObject();
    QCOMPARE(request.value("mrktCd").toString(), QString("AU"));
    QCOMPARE(request.value("langCd").toString(), QString("en"));
    QCOMPARE(request.value("devKey").toString(), QString("key-codelookup"));
    QCOMPARE(request.value("version").toString(), QString("1.3"));
    // The lookups are requested without anything that identifies the user.
    QVERIFY(!request.contains("token") && !request.contains("userId"));
    QCOMPARE(request.value("lookupReqList").toArray().size(), 3);
    QCOMPARE(m_config->methodName(), QString("loadLookup"));

    QCOMPARE(codesOf(m_model->getCodeLookupByKey("ordtyp")), QStringList({"PUP", "REG", "EXP"}));
    // An attribute without a code list gets no key, while one with an empty list gets a key with
    // an empty list. getCodeLookupByKey() returns an empty list in both cases, so the map itself
    // has to be looked at.
    QVERIFY(!m_model->codeLookupConfigVO()->codeLookupObjects.contains("addrloctyp"));
    QVERIFY(m_model->codeLookupConfigVO()->codeLookupObjects.contains("shpngstuscd"));
    QVERIFY(m_model->getCodeLookupByKey("shpngstuscd").isEmpty());
    QCOMPARE(m_model->getOrdTypeLabel("REG"), QString("Regular"));
    // An unknown code is its own label for order, address and status types, whether the list lacks
    // the code or the list is absent. The club level differs and gives an empty text, as the check
    // for "8" shows.
    QCOMPARE(m_model->getOrdTypeLabel("UNKNOWN"), QString("UNKNOWN"));
    QCOMPARE(m_model->getPymtTypeLabel("CASH"), QString("Cash"));
    QCOMPARE(m_model->getAddrLocType("HOME"), QString("HOME"));
    QCOMPARE(m_model->getStatusLbl("SHP"), QString("SHP"));
    // The answer holds the number 7, so this also checks that codes are matched as text.
    QCOMPARE(m_model->getRepClubLvlStatus("7"), QString("GOLD"));
    QCOMPARE(m_model->getRepClubLvlStatus("8"), QString(""));
    QCOMPARE(storedRows(), 1);

    // A second load must replace the stored row: the count stays at 1 instead of growing to 2.
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"), OTHER_LOOKUPS);
    QVERIFY(loadOnce());
    QCOMPARE(storedRows(), 1);

    // After the restart the model is empty until getData() reads the stored row. NEW is then known
    // and REG is not, so the row holds the second answer. The status gate passes without a load,
    // so it was stored together with the lists.
    startContext();
    QVERIFY(!m_model->codeLookupConfigVO());
    m_model->getData();
    QCOMPARE(m_model->getOrdTypeLabel("NEW"), QString("New"));
    QCOMPARE(m_model->getOrdTypeLabel("REG"), QString("REG"));
    QVERIFY(m_model->validateRepStatus({{"repStusCd", "FULL"}}));

    // The reset has to clear both the stored row and the lists in memory; with the row left
    // behind, the next start would bring the lists back.
    m_model->resetModel();
    QCOMPARE(storedRows(), 0);
    QVERIFY(m_model->getCodeLookupByKey("ordtyp").isEmpty());
}

void tst_CodeLookupConfigModel::entityDescriptionPerMarket_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QVariantList>("expected");
    // Leaves entityDescTxt out when no entity is given. The comparison then requires that the
    // request omits the member, where an empty text would fail.
    const auto item = [](const QString& name, const QString& entity = {}) {
        QVariantMap map{{"attributePhysicalName", name}};
        if (!entity.isEmpty())
            map["entityDescTxt"] = entity;
        return QVariant(map);
    };
    QTest::newRow("market listed") << "BR"
                                   << QVariantList{item("ORD_TYP", "Y"), item("ADDR_LOC_TYP", "X"),
                                                   item("REP_CLUB_LVL_STUS_CD")};
    // Markets of an entity are matched without regard to case, unlike the market overrides of the
    // status gate.
    QTest::newRow("market listed, in lower case")
        << "br"
        << QVariantList{item("ORD_TYP", "Y"), item("ADDR_LOC_TYP", "X"),
                        item("REP_CLUB_LVL_STUS_CD")};
    QTest::newRow("other market") << "AU"
                                  << QVariantList{item("ORD_TYP", "X"), item("ADDR_LOC_TYP", "X"),
                                                  item("REP_CLUB_LVL_STUS_CD")};
    // For RU the third attribute gains a description. For the other markets it has none at all, so
    // a description limited to one market has no default to fall back on.
    QTest::newRow("only market of an entity")
        << "RU"
        << QVariantList{item("ORD_TYP", "X"), item("ADDR_LOC_TYP", "X"),
                        item("REP_CLUB_LVL_STUS_CD", "ONLY_RU")};
}

void tst_CodeLookupConfigModel::entityDescriptionPerMarket()
{
    QFETCH(QString, market);
    QFETCH(QVariantList, expected);
    // The market has to be set before the load, since the descriptions are chosen while the
    // request is built.
    setUpSettings(market);
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"));
    QVERIFY(loadOnce());
    const QJsonObject request =
        m_gateway->requestsTo("/codelookup").first().json().object().value("codelookup").toObject();
    // Compares as lists, so the order of the attributes in the file has to be kept too.
    QCOMPARE(request.value("lookupReqList").toArray().toVariantList(), expected);
}

void tst_CodeLookupConfigModel::statusGate_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QVariantMap>("profile");
    QTest::addColumn<bool>("passes");
    const QByteArray packaged = packagedGatewayConfig();
    const QByteArray test = readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml");
    QTest::newRow("packaged, default market, FULL")
        << packaged << "AU" << QVariantMap{{"repStusCd", "FULL"}} << true;
    // Status codes are compared with regard to case.
    QTest::newRow("packaged, default market, status in lower case")
        << packaged << "AU" << QVariantMap{{"repStusCd", "full"}} << false;
    QTest::newRow("packaged, default market, account status")
        << packaged << "AU" << QVariantMap{{"acctStusCd", "A"}} << false;
    QTest::newRow("packaged, BR, account status")
        << packaged << "BR" << QVariantMap{{"acctStusCd", "A"}} << true;
    // The override for BR reads the account status instead of the rep status. FULL would pass in
    // the default market but is not looked at here, and the account status R is not allowed.
    QTest::newRow("packaged, BR, rep status")
        << packaged << "BR" << QVariantMap{{"repStusCd", "FULL"}, {"acctStusCd", "R"}} << false;
    QTest::newRow("packaged, UK override")
        << packaged << "UK" << QVariantMap{{"repStusCd", "FULL"}} << true;
    // Override markets are compared with regard to case, so "br" misses the BR override and falls
    // back to the default rule, which admits FULL by rep status.
    QTest::newRow("packaged, override market in other case")
        << packaged << "br" << QVariantMap{{"repStusCd", "FULL"}} << true;
    QTest::newRow("no status field") << packaged << "AU" << QVariantMap{{"other", "FULL"}} << false;
    QTest::newRow("null status") << packaged << "AU"
                                 << QVariantMap{{"repStusCd", QVariant::fromValue(nullptr)}}
                                 << false;
    QTest::newRow("second allowed code")
        << test << "AU" << QVariantMap{{"repStusCd", "PART"}} << true;
    QTest::newRow("first override of the market only")
        << test << "BR" << QVariantMap{{"acctStusCd", "NEVER_READ"}} << false;
    // This override names other codes but no attribute, so the code is still looked up in
    // repStusCd.
    QTest::newRow("override keeps the default attribute")
        << test << "UK" << QVariantMap{{"repStusCd", "UKONLY"}} << true;
    // The override replaces the default codes even when it brings none. Falling back to the
    // default list would let FULL through.
    QTest::newRow("override without codes admits none")
        << test << "NZ" << QVariantMap{{"repStusCd", "FULL"}} << false;
    // An absent status is read as an empty text, which matches an empty allowed code. Where no
    // empty code is listed, as in the row without a status field, the same absence closes the
    // gate.
    QTest::newRow("empty allowed code admits a profile without status")
        << test << "EG" << QVariantMap{} << true;
}

void tst_CodeLookupConfigModel::statusGate()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, market);
    QFETCH(QVariantMap, profile);
    QFETCH(bool, passes);
    setUpSettings(market);
    serve(file);
    QVERIFY(loadOnce());
    QCOMPARE(m_model->validateRepStatus(profile), passes);
}

// Before the first load there is no lookup object at all, so the accessors must cope with that:
// the gate refuses, labels give back the code and lists are empty.
void tst_CodeLookupConfigModel::gateIsClosedWithoutALoad()
{
    QVERIFY(!m_model->validateRepStatus({{"repStusCd", "FULL"}}));
    QCOMPARE(m_model->getOrdTypeLabel("REG"), QString("REG"));
    QVERIFY(m_model->getCodeLookupByKey("ordtyp").isEmpty());
}

void tst_CodeLookupConfigModel::crashReportLevels_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("userType");
    QTest::addColumn<QString>("reportLevel");
    QTest::newRow("default") << "AU"
                             << "ALL"
                             << "WARN";
    QTest::newRow("market override") << "UK"
                                     << "REP"
                                     << "INFO";
    // An override is applied field by field: NZ changes the level and keeps the user type ALL of
    // the default.
    QTest::newRow("override of the level only") << "NZ"
                                                << "ALL"
                                                << "EROR";
}

void tst_CodeLookupConfigModel::crashReportLevels()
{
    QFETCH(QString, market);
    QFETCH(QString, userType);
    QFETCH(QString, reportLevel);
    setUpSettings(market);
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"));
    QVERIFY(loadOnce());
    QCOMPARE(m_config->settings()->logUserType, userType);
    QCOMPARE(m_config->settings()->logReportLevel, reportLevel);
}

// The block has no user type, so the earlier setting must survive. The spaces around INFO check
// that the text is trimmed.
void tst_CodeLookupConfigModel::crashReportsWithOnlyALevelKeepTheUserType()
{
    serve("<c>" +
              block(LOOKUP_DETAILS + ACCESS +
                    "<crashReports><reportLevel> INFO </reportLevel>"
                    "</crashReports>") +
              "</c>",
          "<html>down</html>");
    // The result is ignored on purpose. The lookup answer is unusable, but the levels come from
    // the file and must be in place regardless.
    loadOnce();
    QCOMPARE(m_config->settings()->logUserType, QString("BEFORE"));
    QCOMPARE(m_config->settings()->logReportLevel, QString("INFO"));
}

void tst_CodeLookupConfigModel::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // An empty name marks the rows that expect APP_NOT_SUPPORTED. The others expect
    // ON_RESULT_ERROR with this function name in its record.
    QTest::addColumn<QString>("functionName");
    QTest::addColumn<bool>("loaded");
    const QByteArray good = block(LOOKUP_DETAILS + ACCESS);
    QTest::newRow("no block of the version")
        << "<c>" + block(LOOKUP_DETAILS + ACCESS, "2.0.0") + "</c>" << QString() << false;
    // Two matching blocks are as unusable as none; the model must not simply take the first.
    QTest::newRow("two blocks of the version")
        << "<c>" + good + good + "</c>" << QString() << false;
    QTest::newRow("no codeLookupDetails")
        << "<c>" + block(ACCESS) + "</c>" << QString("initCodeLookupXML") << false;
    // The one row that reports an error and still loads: the lists do not depend on this section,
    // only the gate does.
    QTest::newRow("no accessLocalCodes")
        << "<c>" + block(LOOKUP_DETAILS) + "</c>" << QString("createRepStatusCode") << true;
}

void tst_CodeLookupConfigModel::unusableFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, functionName);
    QFETCH(bool, loaded);
    serve(file);
    QCOMPARE(loadOnce(), loaded);
    // The lookup request must not go out when the file gives nothing to ask for.
    QCOMPARE(m_gateway->requestCount("/codelookup"), loaded ? 1 : 0);
    if (functionName.isEmpty()) {
        QCOMPARE(m_recorder->count(AppErrorEvent::APP_NOT_SUPPORTED), 1);
        QVERIFY(!m_recorder->last(AppErrorEvent::APP_NOT_SUPPORTED).data().isValid());
        return;
    }
    const QVariantMap fault = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(fault.value("functionName").toString(), functionName);
    QCOMPARE(fault.value("className").toString(), QString("CodeLookupConfigModel"));
    // Holds for both remaining rows, so a load that succeeded without accessLocalCodes also leaves
    // the gate closed.
    QVERIFY(!m_model->validateRepStatus({{"repStusCd", "FULL"}}));
}

void tst_CodeLookupConfigModel::unusableAnswerKeepsThePreviousLookups_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("not JSON") << QByteArray("<html>proxy error</html>");
    QTest::newRow("gateway fault") << QByteArray(R"({"QVSFault":{"code":"500","msg":"down"}})");
    QTest::newRow("expired token")
        << QByteArray(R"({"codelookup":{"success":false,"code":"600"}})");
    QTest::newRow("no list") << QByteArray(R"({"codelookup":{"success":true,"data":{}}})");
}

void tst_CodeLookupConfigModel::unusableAnswerKeepsThePreviousLookups()
{
    QFETCH(QByteArray, answer);
    const QByteArray file = readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml");
    serve(file);
    QVERIFY(loadOnce());

    // NZ is chosen because its override admits no code. If the failed load replaced the gate, FULL
    // would be refused below.
    setUpSettings("NZ");
    serve(file, answer);
    QVERIFY(!loadOnce());
    QCOMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap fault = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(fault.value("functionName").toString(), QString("onResult"));
    QCOMPARE(fault.value("className").toString(), QString("CodeLookupConfigModel"));
    QCOMPARE(fault.value("isRetry").toBool(), true);
    QCOMPARE(fault.value("currentAction").toString(), CodeLookupConfigModel::GET_CODE_LOOKUP);
    QVERIFY(!fault.value("desc").toString().isEmpty());
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("006"));
    // One request means that the model does not repeat the call by itself; isRetry only marks the
    // fault.
    QCOMPARE(m_gateway->requestCount("/codelookup"), 1);
    // The crash report level of NZ is applied although the load failed, since it is taken from the
    // file before the lookups are asked for. The lists and the gate change only with a usable
    // answer.
    QCOMPARE(m_config->settings()->logReportLevel, QString("EROR"));

    QCOMPARE(m_model->getOrdTypeLabel("REG"), QString("Regular"));
    QVERIFY(m_model->validateRepStatus({{"repStusCd", "FULL"}}));
    // The stored row must have survived as well, not just the lists in memory.
    startContext();
    m_model->getData();
    QCOMPARE(m_model->getOrdTypeLabel("REG"), QString("Regular"));

    // The restart created a new AppConfigModel, so the settings have to be made again. With a
    // usable answer the gate of NZ now takes over and refuses FULL.
    setUpSettings("NZ");
    serve(file);
    QVERIFY(loadOnce());
    QVERIFY(!m_model->validateRepStatus({{"repStusCd", "FULL"}}));
}

// A file that is no XML is reported as an unusable answer under "006", with the plain
// unexpected-error text (no code in the record).
void tst_CodeLookupConfigModel::fileThatIsNoXml()
{
    serve("<html><body>Service unavailable", "<html>down</html>");
    QVERIFY(!loadOnce());
    QCOMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap fault = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(fault.value("functionName").toString(), QString("onResult"));
    QCOMPARE(fault.value("className").toString(), QString("CodeLookupConfigModel"));
    // The action names the loading of the file, which tells this fault apart from an unusable
    // lookup answer that has the same function name and code.
    QCOMPARE(fault.value("currentAction").toString(), CodeLookupConfigModel::LOAD_CODE_LOOKUP_XML);
    QCOMPARE(fault.value("isRetry").toBool(), true);
    QVERIFY(!fault.value("desc").toString().isEmpty());
    QVERIFY(!fault.contains(AppErrorEvent::API_ERROR_CODE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("006"));
    QCOMPARE(m_gateway->requestCount("/codelookup"), 0);
    QVERIFY(!m_model->codeLookupConfigVO());
}

void tst_CodeLookupConfigModel::transportFailures_data()
{
    QTest::addColumn<bool>("fileFails");
    QTest::addColumn<QString>("code");
    // A broken transfer of the file has its own code, while a file that arrives but is no XML is
    // recorded under "006".
    QTest::newRow("gateway configuration") << true << "007";
    QTest::newRow("codelookup") << false << "006";
}

void tst_CodeLookupConfigModel::transportFailures()
{
    QFETCH(bool, fileFails);
    QFETCH(QString, code);
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"));
    FakeGateway::Response broken = FakeGateway::Response::text("<qvsConfig");
    broken.closeMidBody = true;
    // Replaces one of the two responses set above, so the other step of the load still works. The
    // connection closes in the middle of the body, which is a transport error and not an unusable
    // answer.
    m_gateway->serve(fileFails ? "/qvsConfig.xml" : "/codelookup", broken);
    QVERIFY(!loadOnce());
    QCOMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE), 1);
    QVERIFY(!m_recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    QVERIFY(!m_model->codeLookupConfigVO());
}

void tst_CodeLookupConfigModel::orderLabel_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("listOnShipping");
    QTest::addColumn<int>("disabledOrderType");
    QTest::addColumn<QString>("label");
    QTest::newRow("with the order type") << "AU" << 0 << 0 << "[C]05 - 2026 Regular";
    // The type is dropped only when both conditions hold: market ES and the order list on
    // shipping. The next row has ES alone and keeps it.
    QTest::newRow("ES, order list on shipping") << "ES" << 1 << 0 << "[C]05 - 2026";
    QTest::newRow("ES without the list") << "ES" << 0 << 0 << "[C]05 - 2026 Regular";
    // Hiding the types empties the label but keeps the separator, hence the trailing space, which
    // the ES form does not have.
    QTest::newRow("order types hidden") << "AU" << 0 << 1 << "[C]05 - 2026 ";
}

void tst_CodeLookupConfigModel::orderLabel()
{
    QFETCH(QString, market);
    QFETCH(int, listOnShipping);
    QFETCH(int, disabledOrderType);
    QFETCH(QString, label);
    serve(readFile(BEXA_TEST_DATA_DIR "/gatewayConfig.xml"));
    QVERIFY(loadOnce());
    FullRepOrderingVO block;
    block.enableOrderListOnShipping = listOnShipping;
    block.disabledOrderType = disabledOrderType;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // The market is switched after the load, so the lists are those of AU and only the label
    // depends on the row.
    m_config->userVO().marketCode = market;
    QCOMPARE(m_model->getOrderLbl("05", "2026", "REG"), label);
}

void tst_CodeLookupConfigModel::searchRadii_data()
{
    QTest::addColumn<bool>("hasBlock");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("radii");
    QTest::newRow("no full ordering block")
        << false << 0 << 0 << QStringList{"10", "20", "30", "40", "50"};
    // Radii are multiples of the step up to the maximum: 10 and 20 fit into 25, 30 does not.
    QTest::newRow("maximum between steps") << true << 25 << 10 << QStringList{"10", "20"};
    QTest::newRow("maximum below the step") << true << 5 << 10 << QStringList{};
    // A step of zero or less would never reach the maximum, so it has to give an empty list
    // instead of an endless loop.
    QTest::newRow("no step") << true << 50 << 0 << QStringList{};
    QTest::newRow("negative step") << true << 50 << -10 << QStringList{};
}

void tst_CodeLookupConfigModel::searchRadii()
{
    QFETCH(bool, hasBlock);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(QStringList, radii);
    if (hasBlock) {
        FullRepOrderingVO block;
        block.pupSearchRadiusMax = maximum;
        block.pupSearchRadiusIncrement = step;
        m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    }
    // No load comes before this, so the model must create its lookup object itself; the last check
    // of this test reads it without testing for null.
    m_model->addDistanceLoopup();
    const QVariantList entries = m_model->getCodeLookupByKey("distance");
    QCOMPARE(codesOf(entries), radii);
    for (int i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries.at(i).toMap();
        // The sequence counts from 1, so radius 10 has 1 and radius 20 has 2.
        QCOMPARE(entry.value("sequence").toInt(), i + 1);
        QCOMPARE(entry.value("shortDescription").toString(), QString("[Search Radius]"));
        QCOMPARE(entry.value("globalAttributeCode"), entry.value("localAttributeCode"));
    }
    m_model->removeDistanceLoopup();
    QVERIFY(!m_model->codeLookupConfigVO()->codeLookupObjects.contains("distance"));
}

// Without a gateway: the packaged settings file and service URL list name the packaged
// gateway configuration, whose block of the configured version asks the packaged answer.
void tst_CodeLookupConfigModel::demonstrationModeReadsThePackagedCopies()
{
    // Drops the context made by init() together with its settings, so the address of the fake
    // gateway is gone and everything has to come from the packaged files.
    startContext(false);
    m_config->loadXMLConfig();
    QTRY_COMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    QCOMPARE(m_config->settings()->codeLookupConfigURL, QString("assets/xml/qvsConfig.xml"));
    // Set after the settings have arrived and before the load, which picks the overrides by
    // market.
    m_config->userVO().marketCode = "BR";
    QVERIFY(loadOnce());
    QVERIFY(!m_model->getCodeLookupByKey("ordtyp").isEmpty());
    QVERIFY(m_model->validateRepStatus({{"acctStusCd", "A"}}));
    QCOMPARE(m_config->settings()->logReportLevel, QString("EROR"));
    // Nothing may reach the gateway, although it is still running.
    QCOMPARE(m_gateway->requestCount(), 0);
}

// The Q_OBJECT classes are declared in this source, so the moc output has to be included at its
// end.
QTEST_GUILESS_MAIN(tst_CodeLookupConfigModel)
#include "tst_CodeLookupConfigModel.moc"
