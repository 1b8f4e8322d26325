/*
 * Checks the device report that DeviceInfoModel sends to a local fake gateway, and how the model
 * reacts to the answer. FakeSources stands in for the service map, the profile and the saved
 * customer, and the tests change its fields to choose a user kind or switch the service off.
 * sentReport() triggers one report, waits until the call has ended and returns what was sent. By
 * then the recorder holds the events of the answer: none, an error, or a request for the outage
 * check.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/ISavedCustomer.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakePlatformInfo.h"
#include "support/TempAppStorage.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// The service map, the representative profile and the saved customer of the test.
class FakeSources : public Bean,
                    public IServiceDirectory,
                    public IRepProfileSource,
                    public ISavedCustomer {
    Q_OBJECT
public:
    // Set in init() before the context starts; the service id is appended after a slash.
    QString baseUrl;
    // Switched off to act as a configuration that does not offer the report.
    bool hasService = true;
    QString profileAcctTyp;
    bool customerSaved = false;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    // Differs from the private version, so the "2.0" found in the report shows which of the two
    // was used.
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString& id) const override { return hasService && id == "deviceInfoReq"; }

    QString acctTyp() const override { return profileAcctTyp; }
    // This and the next two getters just complete the profile interface with empty values.
    QDateTime campaignEndDt() const override { return {}; }
    QString currSlsCmpgnNr() const override { return {}; }
    QString notedCurrSlsCmpgnNr() const override { return {}; }

    bool hasSavedCustomer() const override { return customerSaved; }
    QString emailAddrTxt() const override { return "ann@example.com"; }
    QString custId() const override { return "C9"; }
};

const QByteArray OK = R"({"deviceInfoResp":{"success":true}})";
// The outage check's own event, as the launch feature declares it.
const EventKey CHECK_OUTAGE{"OutageModelEvent", "check_outage"};
} // namespace

// init() and cleanup() run around each data row, so no events or requests carry over.
class tst_DeviceInfoModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void userKindsSendTheirFields_data();
    void userKindsSendTheirFields();
    void noServiceSendsNothing();
    void answers_data();
    void answers();
    void transportFailureOnlyRecordsTheCode();

private:
    // Returns an empty object when no request arrives or the call does not end in time, so the
    // field checks fail instead of hanging.
    QJsonObject sentReport();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakePlatformInfo> m_platform;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // The three pointers refer to beans of m_context and must not be used after it is reset.
    FakeSources* m_sources = nullptr;
    AppConfigModel* m_config = nullptr;
    DeviceInfoModel* m_model = nullptr;
};

void tst_DeviceInfoModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_platform = std::make_unique<FakePlatformInfo>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    // A successful answer is the default; tests that need another one register the path again.
    m_gateway->serve("/deviceInfoReq", FakeGateway::Response::json(OK));
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_sources = m_context->add<FakeSources>("sources");
    m_sources->baseUrl = m_gateway->url("").toString();
    m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<ServiceURLModel>("serviceURLModel");
    m_model = m_context->add<DeviceInfoModel>("deviceInfoModel");
    m_context->start();
    m_config->userVO().marketCode = "AU";
    m_config->userVO().langCode = "en";
    // These are static values that outlive the context, so they are set again for each row.
    AppConstants::DEVICE_ID = "device-1";
    AppConstants::DEVICE_MODEL = "Pixel";
}

void tst_DeviceInfoModel::cleanup()
{
    // The context and the recorder refer to the bus and so are destroyed before it.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_platform.reset();
    m_storage.reset();
}

QJsonObject tst_DeviceInfoModel::sentReport()
{
    m_model->captureDeviceInfo();
    if (!m_gateway->waitForRequests(1))
        return {};
    // The arrival of the request is not enough. The answer must have been handled as well, since
    // callers check the recorded events right afterwards.
    if (!QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000))
        return {};
    return m_gateway->lastRequest().json().object().value("deviceInfoReq").toObject();
}

void tst_DeviceInfoModel::userKindsSendTheirFields_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<QString>("acctNr");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("representative")
        << 1 << 0 << "A77" << QVariantMap{{"userId", "A77"}, {"acctTyp", "REP"}};
    // A customer is reported by mail address and customer id, not by the account number. The type
    // is CUST although the profile says REP.
    QTest::newRow("customer with a representative")
        << 0 << 1 << "A77"
        << QVariantMap{{"userId", "ann@example.com"}, {"custId", "C9"}, {"acctTyp", "CUST"}};
    // Without a representative the userId is sent but empty, and custId is left out even though a
    // customer is saved. The type comes from the profile again.
    QTest::newRow("customer without a representative")
        << 0 << 0 << QString() << QVariantMap{{"userId", ""}, {"acctTyp", "REP"}};
}

void tst_DeviceInfoModel::userKindsSendTheirFields()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(QString, acctNr);
    QFETCH(QVariantMap, expected);
    m_config->userVO().isRep = isRep;
    m_config->userVO().hasRep = hasRep;
    m_config->userVO().acctNr = acctNr;
    // The token is set so that its absence from the report means something. Profile and saved
    // customer are also the same in all rows, so differences come from the user fields alone.
    m_config->userVO().token = "T1";
    m_sources->profileAcctTyp = "REP";
    m_sources->customerSaved = true;

    const QJsonObject report = sentReport();
    QVariantMap user;
    for (const char* member : {"userId", "custId", "acctTyp"}) {
        // Copies just the members that were sent. A custId that should not be there, or an empty
        // one, then fails the comparison.
        if (report.contains(member))
            user[member] = report.value(member).toString();
    }
    QCOMPARE(user, expected);
    const QVariantMap common{
        {"mrktCd", "AU"},        {"langCd", "en"},       {"devKey", "key-deviceInfoReq"},
        {"version", "2.0"},      {"appNm", "Example"},   {"appVer", "2.1.0"},
        {"pltfrm", "ANDROID"},   {"pltfrmVer", "6.1.0"}, {"deviceId", "device-1"},
        {"deviceModel", "Pixel"}};
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        QCOMPARE(report.value(it.key()).toString(), it.value().toString());
    // The value is not fixed by the test, so it is only required to be present and not empty.
    QVERIFY(!report.value("deviceLocale").toString().isEmpty());
    QVERIFY(!report.contains("token"));
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_DeviceInfoModel::noServiceSendsNothing()
{
    m_sources->hasService = false;
    m_model->captureDeviceInfo();
    // An absent request gives nothing to wait for, so the test allows some time in which a wrongly
    // sent one could arrive.
    QTest::qWait(100);
    QCOMPARE(m_gateway->requestCount(), 0);
}

void tst_DeviceInfoModel::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("outageCodes");
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<bool>("outage");
    const QByteArray unexpected =
        R"({"deviceInfoResp":{"success":false,"errors":[{"errCd":"11102"}]}})";
    // Entries of the outage list carry an "A" before the code: errCd 11102 matches "A11102". The
    // row with a plain "11102" in the list must therefore not match.
    const QStringList outageList{"A001", "A11102"};
    QTest::newRow("success") << OK << outageList << false << false;
    QTest::newRow("outage code without an outage list")
        << unexpected << QStringList() << false << false;
    QTest::newRow("outage code in the outage list") << unexpected << outageList << false << true;
    QTest::newRow("outage list without the code")
        << unexpected << QStringList{"A001", "11102"} << false << false;
    QTest::newRow("another code")
        << QByteArray(R"({"deviceInfoResp":{"success":false,"errors":[{"errCd":"10107"}]}})")
        << outageList << false << false;
    // Only the first error counts; 11102 in second place starts no outage check.
    QTest::newRow("outage code behind another error")
        << QByteArray(R"({"deviceInfoResp":{"success":false,)"
                      R"("errors":[{"errCd":"10107"},{"errCd":"11102"}]}})")
        << outageList << false << false;
    // A success wins over any errors listed beside it.
    QTest::newRow("outage code in a success")
        << QByteArray(R"({"deviceInfoResp":{"success":true,"errors":[{"errCd":"11102"}]}})")
        << outageList << false << false;
    QTest::newRow("gateway fault")
        << QByteArray(R"({"QVSFault":{"code":"500","msg":"down"}})") << outageList << true << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << outageList << true << false;
}

void tst_DeviceInfoModel::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, outageCodes);
    QFETCH(bool, unusable);
    QFETCH(bool, outage);
    AppConfigVO settings;
    settings.outageErrorCode = outageCodes;
    m_config->setSettings(settings);
    m_gateway->serve("/deviceInfoReq", FakeGateway::Response::json(answer));
    sentReport();
    QCOMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), unusable ? 1 : 0);
    QCOMPARE(m_recorder->count(CHECK_OUTAGE), outage ? 1 : 0);
    // The total makes sure that nothing else was sent, so an outage check never comes together
    // with an error.
    QCOMPARE(m_recorder->events().size(), unusable || outage ? 1 : 0);
    if (outage)
        QVERIFY(!m_recorder->last(CHECK_OUTAGE).data().isValid());
    if (!unusable)
        return;
    const QVariantMap fault = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(fault.value("functionName").toString(), QString("onResult"));
    QCOMPARE(fault.value("className").toString(), QString("DeviceInfoModel"));
}

// The report runs in the background of the app, so a broken connection must not raise an event, in
// contrast to the code lookups, which send NETWORK_FAILURE. The code "018" is the one trace it
// leaves.
void tst_DeviceInfoModel::transportFailureOnlyRecordsTheCode()
{
    FakeGateway::Response broken = FakeGateway::Response::json(OK);
    broken.closeMidBody = true;
    m_gateway->serve("/deviceInfoReq", broken);
    sentReport();
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("018"));
    QVERIFY(m_recorder->events().isEmpty());
}

// FakeSources and the test class use Q_OBJECT in this source, which is why the moc output is
// included below.
QTEST_GUILESS_MAIN(tst_DeviceInfoModel)
#include "tst_DeviceInfoModel.moc"
