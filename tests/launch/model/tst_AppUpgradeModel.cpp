/*
 * Takes the upgrade model through its whole path: read the stored user and service list, fetch the
 * market settings, build the report record, send it, and pack files into a zip. Each test fills
 * the stores first, because prepare then starts the load and waits for one of two result events;
 * sending comes only after that. The App struct supplies a new bus, context and stores per test,
 * while the storage, platform and gateway fakes come from init and outlive it. Requests are
 * answered by the fake gateway, which also keeps them for checking.
 */
#include "configuration/model/vo/ServiceInfoVO.h"
#include "configuration/model/vo/ServiceVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Utils.h"
#include "launch/events/AppUpgradeEvents.h"
#include "launch/model/AppUpgradeModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakePlatformInfo.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The stored rows the report is made from, as the mapper writes them.
struct ReportUserVO : StoredRecord {
    // The class info names the table and the properties name the stored fields, so both must match
    // what the upgrade model reads. Renaming a member alone is not enough.
    Q_GADGET
    Q_CLASSINFO("Table", "UserVO_Tbl")
    Q_PROPERTY(int isSetupDone MEMBER isSetupDone)
    Q_PROPERTY(QString marketCode MEMBER marketCode)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(int isRep MEMBER isRep)
    Q_PROPERTY(int hasRep MEMBER hasRep)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
public:
    // The defaults describe a customer in market US whose setup is done and who has no
    // representative. Tests change only the fields they are about.
    int isSetupDone = 1;
    QString marketCode = QStringLiteral("US");
    QString langCode = QStringLiteral("en");
    int isRep = 0;
    int hasRep = 0;
    QString acctNr;
    bool operator==(const ReportUserVO&) const = default;
};

struct ReportProfileVO : StoredRecord {
    // Q_GADGET leaves the access private, so the public section below keeps this an aggregate. The
    // tests rely on that when they write {{}, text}, where the empty braces fill the StoredRecord
    // base.
    Q_GADGET
    Q_CLASSINFO("Table", "RepProfileVO_Tbl")
    Q_PROPERTY(QString acctTyp MEMBER acctTyp)
public:
    QString acctTyp;
    bool operator==(const ReportProfileVO&) const = default;
};

struct ReportCustomerVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "CustomerVO_Tbl")
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
public:
    QString emailAddrTxt;
    bool operator==(const ReportCustomerVO&) const = default;
};

namespace {
// The smallest answer that makes isReportWanted true. The block name and the switch inside it are
// both needed, as the market settings rows show.
const QByteArray REPORT_WANTED = R"({"getAppConfigResp":{"appConfig":{"fullRepOrdering":)"
                                 R"({"enableAppUpgradeLogData":1}}}})";

// Members are built from top to bottom and destroyed in reverse: the context needs the bus, the
// beans need the context, and the recorder has to leave the bus before it goes.
struct App {
    EventBus bus;
    Context context{bus};
    LocalDataModel* plain = context.add<LocalDataModel>(QStringLiteral("localModel"));
    EncryptedLocalDataModel* encrypted =
        context.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
    AppUpgradeModel* upgrade = context.add<AppUpgradeModel>(QStringLiteral("appUpgradeModel"));
    BusRecorder recorder{bus};

    App()
    {
        // The beans are started before the two stores are opened, and both stores must be open
        // before a test saves anything.
        context.start();
        plain->connect();
        encrypted->connect();
    }

    // The stored service list pointing at the gateway ("save" at saveUrl when given).
    void storeServices(const FakeGateway& gateway, const QString& saveUrl = {})
    {
        // Service addresses and service details are separate parts of the list, tied together by
        // the service name. Each service has its own group and version, so a request built from
        // the wrong entry shows up in the checks.
        ServiceVO services;
        services.save =
            saveUrl.isEmpty() ? gateway.url(QStringLiteral("/save")).toString() : saveUrl;
        services.getAppConfig = gateway.url(QStringLiteral("/getAppConfig")).toString();
        const auto info = [](const char* name, const char* group, const char* version) {
            ServiceInfoVO entry;
            entry.name = QString::fromLatin1(name);
            entry.serviceGroup = QString::fromLatin1(group);
            entry.privateVersion = QString::fromLatin1(version);
            return QVariant::fromValue(entry);
        };
        services.serviveInfoList = {
            {QStringLiteral("save"), info("save", "BWS", "3.1")},
            {QStringLiteral("getAppConfig"), info("getAppConfig", "CFG", "1.4")}};
        // This goes to the plain store, whereas the user, profile and customer rows go to the
        // encrypted one. A failed check in a helper marks the test as failed but returns only from
        // the helper.
        QVERIFY(plain->saveItem(services));
    }

    // Reads the settings file and the market's answer, as at an upgrade start.
    void prepare(const EventKey& expected = AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED)
    {
        upgrade->loadAppConfigrationXML();
        // Waiting for the sum of both results ends the wait on failure too, instead of running
        // into the timeout. The next check then tells which one came. The counts run from the
        // creation of App, so prepare is for one call per App.
        QTRY_COMPARE(recorder.count(AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED) +
                         recorder.count(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL),
                     1);
        QCOMPARE(recorder.count(expected), 1);
    }
};

// Lists the names inside an archive with the unzip tool, which must be installed. They are sorted,
// so the order of packing does not matter.
QStringList zipEntries(const QString& zipFile)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zipFile});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        return {QStringLiteral("<unreadable>")};
    QStringList names =
        QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// On failure the message carries the store's own last error, which a plain check would not show.
template <class T>
void save(RecordDataModel* db, T record)
{
    QVERIFY2(db->saveItem(record), qPrintable(db->lastError()));
}

// Missing parent folders are created, so nested paths such as "two/deeper/notes.txt" work
// directly. An existing file is emptied first, and the contents are on disk at return because the
// QFile closes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}
} // namespace

class tst_AppUpgradeModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkSetupDoneReadsTheStoredUser_data();
    void checkSetupDoneReadsTheStoredUser();
    void reportRecordFollowsTheStoredUser_data();
    void reportRecordFollowsTheStoredUser();
    void withoutStoredServiceListTheFallbacksApply();
    void marketSettingsDecideTheReport_data();
    void marketSettingsDecideTheReport();
    void reportAnswer_data();
    void reportAnswer();
    void zipHoldsEveryVisibleFileByItsBareName();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakePlatformInfo> m_platform;
    std::unique_ptr<FakeGateway> m_gateway;
};

void tst_AppUpgradeModel::initTestCase()
{
    // Set once for the run and before any App exists, so that the settings file is found in the
    // test data.
    qputenv("BEXA_ASSETS_DIR", QByteArrayLiteral(BEXA_TEST_DATA_DIR "/assets"));
}

// The fakes must be in place before a test creates its App. The persistence data and the log
// switch are static, so they are put back to a known state for each row.
void tst_AppUpgradeModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_platform = std::make_unique<FakePlatformInfo>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    PersistenceModel::unload();
    Utils::enableLog = false;
}

// The test's App is a local variable and is gone by now. Persistence is unloaded while the
// temporary storage still exists, and the storage goes last.
void tst_AppUpgradeModel::cleanup()
{
    Utils::enableLog = false;
    m_gateway.reset();
    PersistenceModel::unload();
    m_platform.reset();
    m_storage.reset();
}

// A stored value of -1 means that no row is saved at all, so the table is never created. The model
// must then answer 0 instead of failing.
void tst_AppUpgradeModel::checkSetupDoneReadsTheStoredUser_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("set up") << 1 << 1;
    QTest::newRow("not set up") << 0 << 0;
    QTest::newRow("no user table") << -1 << 0;
}

void tst_AppUpgradeModel::checkSetupDoneReadsTheStoredUser()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    App app;
    if (stored >= 0) {
        ReportUserVO user;
        user.isSetupDone = stored;
        QVERIFY(app.encrypted->saveItem(user));
    }
    QCOMPARE(app.upgrade->checkSetupDone(), expected);
}

// The first five columns are what is stored and the last three what the record must hold. isRep -1
// stores no user, and an empty account type or email stores no such row.
void tst_AppUpgradeModel::reportRecordFollowsTheStoredUser_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<QString>("acctNr");
    QTest::addColumn<QString>("storedAcctTyp");
    QTest::addColumn<QString>("storedEmail");
    QTest::addColumn<QString>("appMode");
    QTest::addColumn<QVariant>("userId");
    QTest::addColumn<QString>("acctTyp");
    // A representative is identified by the account number and takes the account type from the
    // profile.
    QTest::newRow("representative with a profile") << 1 << 0 << "1001"
                                                   << "ZR"
                                                   << ""
                                                   << "Rep mode" << QVariant("1001") << "ZR";
    // Without an account number the userId key is still present but holds an invalid value, and
    // without a profile the type falls back to "REP".
    QTest::newRow("representative without account number or profile")
        << 1 << 0 << ""
        << ""
        << ""
        << "Rep mode" << QVariant() << "REP";
    // A customer is identified by the stored customer's email, or by "NA" when there is none, as
    // in the next row. hasRep only changes the mode text.
    QTest::newRow("customer of a representative, with customers")
        << 0 << 1 << ""
        << ""
        << "ana@example.com"
        << "Cust mode with rep associate" << QVariant("ana@example.com") << "CUST";
    QTest::newRow("customer without customers") << 0 << 0 << ""
                                                << ""
                                                << ""
                                                << "Cust mode" << QVariant("NA") << "CUST";
    // A kind other than 0 and 1 still gets a record, with an empty mode and "NA" for both
    // identifier and type.
    QTest::newRow("other user kind") << 7 << 0 << ""
                                     << ""
                                     << ""
                                     << "" << QVariant("NA") << "NA";
    QTest::newRow("no stored user") << -1 << 0 << ""
                                    << ""
                                    << ""
                                    << "" << QVariant() << "";
}

void tst_AppUpgradeModel::reportRecordFollowsTheStoredUser()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(QString, acctNr);
    QFETCH(QString, storedAcctTyp);
    QFETCH(QString, storedEmail);
    QFETCH(QString, appMode);
    QFETCH(QVariant, userId);
    QFETCH(QString, acctTyp);
    m_gateway->serve(QStringLiteral("/getAppConfig"), FakeGateway::Response::json(REPORT_WANTED));
    App app;
    app.storeServices(*m_gateway);
    if (isRep >= 0) {
        ReportUserVO user;
        user.isRep = isRep;
        user.hasRep = hasRep;
        user.acctNr = acctNr;
        QVERIFY(app.encrypted->saveItem(user));
    }
    if (!storedAcctTyp.isEmpty())
        save(app.encrypted, ReportProfileVO{{}, storedAcctTyp});
    if (!storedEmail.isEmpty())
        save(app.encrypted, ReportCustomerVO{{}, storedEmail});
    AppConstants::DEVICE_ID = QStringLiteral("device-1");
    // Set before the record is built, and expected in it below. The sending test sets it after the
    // load, so both orders have to work.
    app.upgrade->setErrorStage(QStringLiteral("Starting app upgrade"));

    app.prepare();

    QVERIFY(app.upgrade->isErrorLogRequestCreated());
    QVERIFY(app.upgrade->isReportWanted());
    const QVariantMap record = app.upgrade->requestObj();
    QCOMPARE(record.value("appMode").toString(), appMode);
    QCOMPARE(record.contains("mrktCd"), isRep >= 0);
    // An absent key and a key with an invalid value both read as QVariant(), so contains is what
    // separates "no stored user" from a representative without an account number.
    QCOMPARE(record.contains("userId"), isRep >= 0);
    QCOMPARE(record.value("userId"), userId);
    QCOMPARE(record.value("acctTyp").toString(), acctTyp);
    // Without a stored user the market is a null string. QString treats null and empty as equal,
    // so a missing key passes the comparisons too.
    const QString market = isRep >= 0 ? QStringLiteral("US") : QString();
    QCOMPARE(record.value("mrktCd").toString(), market);
    QCOMPARE(app.upgrade->storedMarketCode(), market);
    // The fixed part, with the key and version of "save" from the stored service list.
    QCOMPARE(record.value("devKey").toString(), QStringLiteral("gateway-test-key"));
    QCOMPARE(record.value("version").toString(), QStringLiteral("3.1"));
    QCOMPARE(record.value("deviceId").toString(), QStringLiteral("device-1"));
    QCOMPARE(record.value("pltfrm").toString(), Utils::DEVICE_ANDROID);
    QCOMPARE(record.value("logTyp").toString(), QStringLiteral("INFO"));
    QCOMPARE(record.value("errLoc").toString(), QStringLiteral("API"));
    QCOMPARE(record.value("errCd").toString(), QStringLiteral("000"));
    QCOMPARE(record.value("errorStage").toString(), QStringLiteral("Starting app upgrade"));
    QCOMPARE(record.value("fnctnNm").toString(), AppUpgradeModel::FUNCTION_NAME);
    QCOMPARE(record.value("appVer").toString(), QStringLiteral("2.1.0"));
    QCOMPARE(record.value("newAppVer").toString(), QStringLiteral("2.1.0"));
    // The pattern is anchored at both ends: date and time down to the second, joined by T, with no
    // fraction or zone after it.
    QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$)"))
                .match(record.value("errTs").toString())
                .hasMatch());
    // The market settings request, with the key and version of "getAppConfig".
    const QJsonObject request = m_gateway->requestsTo(QStringLiteral("/getAppConfig"))
                                    .first()
                                    .json()
                                    .object()
                                    .value("getAppConfig")
                                    .toObject();
    QCOMPARE(request.value("devKey").toString(), QStringLiteral("config-test-key"));
    QCOMPARE(request.value("version").toString(), QStringLiteral("1.4"));
    QCOMPARE(request.value("mrktCd").toString(), market);
    QCOMPARE(request.value("device").toString(), QStringLiteral("n"));
}

// With no service list there is no address to ask, so the load must report failure. The record is
// still created from what is known, with an empty key and the default version, and no report is
// wanted.
void tst_AppUpgradeModel::withoutStoredServiceListTheFallbacksApply()
{
    App app;
    save(app.encrypted, ReportUserVO{});

    app.prepare(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL);

    QVERIFY(app.upgrade->isErrorLogRequestCreated());
    QVERIFY(!app.upgrade->isReportWanted());
    QCOMPARE(app.upgrade->requestObj().value("devKey").toString(), QString());
    QCOMPARE(app.upgrade->requestObj().value("version").toString(),
             AppUpgradeModel::DEFAULT_API_VERSION);
}

// Loading succeeds when the block is there, even an empty one, which counts as switched off. A
// missing block, an unreadable answer and no answer are all failures and leave the switch at 0.
void tst_AppUpgradeModel::marketSettingsDecideTheReport_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("enabled");
    QTest::newRow("report asked for") << REPORT_WANTED << false << true << 1;
    QTest::newRow("block without the switch")
        << QByteArray(R"({"getAppConfigResp":{"appConfig":{"fullRepOrdering":{}}}})") << false
        << true << 0;
    QTest::newRow("switch off") << QByteArray(
                                       R"({"getAppConfigResp":{"appConfig":{"fullRepOrdering":)"
                                       R"({"enableAppUpgradeLogData":0}}}})")
                                << false << true << 0;
    QTest::newRow("no block") << QByteArray(R"({"getAppConfigResp":{"appConfig":{}}})") << false
                              << false << 0;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false << false << 0;
    QTest::newRow("no answer in time") << QByteArray() << true << false << 0;
}

void tst_AppUpgradeModel::marketSettingsDecideTheReport()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, hang);
    QFETCH(bool, loaded);
    QFETCH(int, enabled);
    // The short idle limit lets the hanging row fail after about 300 ms, well within the time
    // prepare waits. It is set before the load starts.
    Settings::setOverride(QStringLiteral("upgradeIdleTimeoutMs"), 300);
    FakeGateway::Response response = FakeGateway::Response::json(answer);
    // A hanging response never completes, so only the idle limit can end that row; its empty
    // answer plays no part.
    response.hang = hang;
    m_gateway->serve(QStringLiteral("/getAppConfig"), response);
    App app;
    app.storeServices(*m_gateway);

    app.prepare(loaded ? AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED
                       : AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL);

    QCOMPARE(app.upgrade->enableAppUpgradeLogData(), enabled);
    // The report is wanted only at exactly 1, so the number and the yes-or-no answer must agree in
    // every row.
    QCOMPARE(app.upgrade->isReportWanted(), enabled == 1);
}

// An empty saveUrl selects the gateway's own address. failureText is the data expected with the
// failure event and is an invalid QVariant when the answer gives no message.
void tst_AppUpgradeModel::reportAnswer_data()
{
    QTest::addColumn<QString>("saveUrl");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("failureText");
    QTest::newRow("accepted") << "" << QByteArray(R"({"logMsgResp":{"success":true}})") << true
                              << QVariant();
    // The message passed on is the errMsg text of the error entry, not its code.
    QTest::newRow("refused with an error")
        << ""
        << QByteArray(
               R"({"logMsgResp":{"success":false,"errors":[{"errCd":"99","errMsg":"Try later"}]}})")
        << false << QVariant("Try later");
    // The mere presence of an errors list means refusal, even when it is empty and success is
    // true.
    QTest::newRow("errors beside success")
        << "" << QByteArray(R"({"logMsgResp":{"success":true,"errors":[]}})") << false
        << QVariant();
    QTest::newRow("unreadable") << "" << QByteArray("oops") << false << QVariant();
    // Here the model itself must refuse before anything leaves, so the gateway has to count no
    // request.
    QTest::newRow("insecure address: not sent")
        << "http://gateway.example.com/save" << QByteArray() << false << QVariant();
}

void tst_AppUpgradeModel::reportAnswer()
{
    QFETCH(QString, saveUrl);
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    QFETCH(QVariant, failureText);
    m_gateway->serve(QStringLiteral("/getAppConfig"), FakeGateway::Response::json(REPORT_WANTED));
    m_gateway->serve(QStringLiteral("/save"), FakeGateway::Response::json(answer));
    // The row that is not sent is checked through the log file, which is written only with this
    // switch on. It is static, and cleanup turns it off again.
    Utils::enableLog = true;
    App app;
    app.storeServices(*m_gateway, saveUrl);
    app.prepare();
    app.upgrade->setLogFileName(QStringLiteral("log_2.1.0_US_en_2026-01-15T12-00-00.zip"));
    // The report carries the file found in the dump folder under the current log file name, so the
    // name is set first and the file written there before sending.
    writeFile(AppUpgradeModel::dumpFolder() + QLatin1Char('/') + app.upgrade->logFileName(),
              QByteArray("archive bytes"));
    // The record was already built during prepare. Setting stage and description now checks that
    // later values still reach the report.
    app.upgrade->setErrorStage(QStringLiteral("Create table fail"));
    app.upgrade->setErrorDesc(QStringLiteral("disk full"));

    app.upgrade->sendAppUpgradeErrorLog();

    // Either result ends the wait, and the count of requests below is meaningful only after that.
    QTRY_COMPARE(app.recorder.count(AppUpgradeEvents::DATA_SEND_SUCCESSFULL) +
                     app.recorder.count(AppUpgradeEvents::DATA_SEND_FAIL),
                 1);
    QCOMPARE(app.recorder.count(AppUpgradeEvents::DATA_SEND_SUCCESSFULL), accepted ? 1 : 0);
    if (!accepted)
        QCOMPARE(app.recorder.last(AppUpgradeEvents::DATA_SEND_FAIL).data(), failureText);
    const bool sent = saveUrl.isEmpty();
    QCOMPARE(m_gateway->requestCount(QStringLiteral("/save")), sent ? 1 : 0);
    // With nothing sent there is no request to inspect, so the log line is the evidence and the
    // row ends here.
    if (!sent) {
        QFile log(m_storage->filePath(QStringLiteral("log.txt")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Upgrade report not sent"));
        return;
    }
    const QJsonObject report = m_gateway->requestsTo(QStringLiteral("/save"))
                                   .first()
                                   .json()
                                   .object()
                                   .value("logMsg")
                                   .toObject();
    QCOMPARE(report.value("fileNm").toString(), app.upgrade->logFileName());
    // JSON cannot hold raw bytes, so the file travels as Base64 text and is decoded before it is
    // compared.
    QCOMPARE(QByteArray::fromBase64(report.value("logFile").toString().toLatin1()),
             QByteArray("archive bytes"));
    QCOMPARE(report.value("errorStage").toString(), QStringLiteral("Create table fail"));
    QCOMPARE(report.value("logDesc").toString(), QStringLiteral("disk full"));
}

// The source tree covers the packing rules. Folders are walked but their paths dropped, so the two
// notes.txt files end up as two entries with one name. A hidden folder is skipped with its
// contents, .DS_Store is skipped at any depth tried here, and other hidden files such as .keep are
// kept.
void tst_AppUpgradeModel::zipHoldsEveryVisibleFileByItsBareName()
{
    QTemporaryDir source;
    writeFile(source.filePath(QStringLiteral("bexaLocal.db")), QByteArray(70000, 'b'));
    writeFile(source.filePath(QStringLiteral("one/notes.txt")), "first");
    writeFile(source.filePath(QStringLiteral("two/deeper/notes.txt")), "second");
    writeFile(source.filePath(QStringLiteral(".keep")), "hidden file, visible folder");
    writeFile(source.filePath(QStringLiteral(".DS_Store")), "finder");
    writeFile(source.filePath(QStringLiteral("two/.DS_Store")), "finder");
    writeFile(source.filePath(QStringLiteral(".cache/secret.txt")), "hidden folder");
    writeFile(source.filePath(QStringLiteral("empty.txt")), "");
    // The target lies outside the source tree, so the archive cannot pack itself. The older
    // contents must be replaced: leftover bytes would make unzip report a problem.
    const QString target = m_storage->filePath(QStringLiteral("archive.zip"));
    writeFile(target, "an older archive");
    App app;

    QVERIFY(app.upgrade->createZipFile(source.path(), target));

    QCOMPARE(zipEntries(target),
             (QStringList{QStringLiteral(".keep"), QStringLiteral("bexaLocal.db"),
                          QStringLiteral("empty.txt"), QStringLiteral("notes.txt"),
                          QStringLiteral("notes.txt")}));
    // Listing reads only the directory of the archive. This run unpacks each entry in memory and
    // checks its checksum, and the two equal names do not collide because nothing is written to
    // disk.
    QProcess test;
    test.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), target});
    QVERIFY(test.waitForFinished());
    QCOMPARE(test.exitCode(), 0);
    // The folder "missing" does not exist. createZipFile does not create it and has to report the
    // failure through its result.
    QVERIFY(!app.upgrade->createZipFile(source.path(),
                                        m_storage->filePath(QStringLiteral("missing/a.zip"))));
}

// No window system is needed, but the core application supplies the event loop that the network
// replies and timeouts depend on.
QTEST_GUILESS_MAIN(tst_AppUpgradeModel)
#include "tst_AppUpgradeModel.moc"
