/*
 * Runs the phone code model against a fake gateway and a recording event bus, from the request for
 * the area code file to the sorted list and its lookups. init builds storage, gateway, bus,
 * recorder and context in that order, and cleanup takes them down again after each test. Most
 * tests go through load, which serves one answer, starts the download and waits for the event that
 * ends it; the test then reads the model. The packaged file test skips load, since no gateway
 * answer is wanted there.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/LogEvent.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/model/PhoneCSVModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

namespace {
// Codes out of order, a line without a label and one without a code.
const QByteArray AREA_CODES = "AREA_NAME,AREA_CD\n"
                              "Leeds,0124\n"
                              "Sheffield,011\n"
                              ",099\n"
                              "Nowhere\n"
                              "York,022\n";

// "label=code" per stored pair, in stored order.
QStringList stored(const QVariant& pairs)
{
    // An invalid QVariant gives an empty list here, just as an empty stored list does. A test that
    // must tell "not loaded yet" from "loaded but empty" therefore asks isValid() as well.
    QStringList found;
    for (const QVariant& pair : pairs.toList())
        found << pair.toMap().value("value").toString() + "=" +
                     pair.toMap().value("code").toString();
    return found;
}
} // namespace

// Lets a response be a column of the data tables and be read back by QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(FakeGateway::Response)

class tst_PhoneCSVModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void numericOrderOfCodes_data();
    void numericOrderOfCodes();
    void lookups();
    void failedLoadKeepsTheList_data();
    void failedLoadKeepsTheList();
    void newFileReplacesTheList();
    void packagedFileInDemonstrationMode();
    void downloadIsNeverAnnounced();

private:
    void load(const FakeGateway::Response& response, const EventKey& expected);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // Both pointers come from Context::add and are set anew by each init; cleanup deletes neither
    // by itself.
    AppConfigModel* m_config = nullptr;
    PhoneCSVModel* m_model = nullptr;
};

void tst_PhoneCSVModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_model = m_context->add<PhoneCSVModel>("phoneCSVModel");
    m_context->start();

    AppConfigVO settings;
    settings.serviceMode = "LIVE";
    // The base address ends in a slash and the model adds the file name to it. With market UK and
    // language en the request goes to /ref/phoneData_UK_en.gz, the one path that load serves.
    settings.addressLoc = m_gateway->url("/ref/").toString();
    m_config->setSettings(settings);
    m_config->userVO().marketCode = "UK";
    m_config->userVO().langCode = "en";
}

void tst_PhoneCSVModel::cleanup()
{
    // The dispatcher is static and may point at m_bus, so it is cleared before the bus goes;
    // otherwise it would dangle into the next test.
    LogModel::dispatcher = nullptr;
    // The context and the recorder were built on a reference to the bus and so go before it.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_PhoneCSVModel::load(const FakeGateway::Response& response, const EventKey& expected)
{
    m_gateway->serve("/ref/phoneData_UK_en.gz", response);
    // Drops the events of an earlier load, so that a test may load twice and still count one
    // answer.
    m_recorder->clear();
    m_model->loadPhoneCSVAddresses();
    // Waiting for the sum of both outcomes ends the wait at once on the wrong one too, instead of
    // running into the timeout. The check below then tells which of the two came.
    QTRY_COMPARE(m_recorder->count(PhoneCSVEvent::PHONE_CSV_DATA_LOADED) +
                     m_recorder->count(PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR),
                 1);
    QCOMPARE(m_recorder->count(expected), 1);
}

void tst_PhoneCSVModel::numericOrderOfCodes_data()
{
    QTest::addColumn<FakeGateway::Response>("response");

    QTest::newRow("plain") << FakeGateway::Response::text(AREA_CODES);
    // QByteArray::replace changes its object in place, so it works on a copy; the other rows and
    // tests need the constant as it is.
    QByteArray crLf = AREA_CODES;
    QTest::newRow("CR LF line ends") << FakeGateway::Response::text(crLf.replace("\n", "\r\n"));
    QTest::newRow("gzip file") << FakeGateway::Response::text(FakeGateway::gzip(AREA_CODES), 200,
                                                              "application/octet-stream");
}

void tst_PhoneCSVModel::numericOrderOfCodes()
{
    QFETCH(FakeGateway::Response, response);
    load(response, PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    QCOMPARE(m_gateway->lastRequest().method, QByteArray("GET"));
    QCOMPARE(m_gateway->lastRequest().path, QString("/ref/phoneData_UK_en.gz"));
    // Sorted as numbers: 11, 22, 124. Sorted as text, 0124 would stand between 011 and 022. The
    // leading zeros stay in the stored codes, and the two incomplete lines are dropped.
    QCOMPARE(stored(m_model->getPhoneData()),
             (QStringList{"Sheffield=011", "York=022", "Leeds=0124"}));
}

void tst_PhoneCSVModel::lookups()
{
    // A lookup without a match returns its own argument, also before the first load, when the list
    // is still an invalid QVariant.
    QCOMPARE(m_model->getLableByCode("022"), QString("022"));
    QVERIFY(!m_model->getPhoneData().isValid());

    load(FakeGateway::Response::text(AREA_CODES), PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    QCOMPARE(m_model->getLableByCode("022"), QString("York"));
    // Codes are matched as text although they are sorted as numbers: "22" does not find "022".
    // Labels are case-sensitive in the same way, as the "leeds" lookup shows.
    QCOMPARE(m_model->getLableByCode("22"), QString("22"));
    QCOMPARE(m_model->getCodeByLabel("Leeds"), QString("0124"));
    QCOMPARE(m_model->getCodeByValue("Leeds"), QString("0124"));
    QCOMPARE(m_model->getCodeByLabel("leeds"), QString("leeds"));
}

void tst_PhoneCSVModel::failedLoadKeepsTheList_data()
{
    QTest::addColumn<FakeGateway::Response>("response");

    QTest::newRow("404 page") << FakeGateway::Response::text("<html>Not found,1</html>", 404,
                                                             "text/html");
    // The body is a complete, valid list, so the status alone has to make this load fail.
    QTest::newRow("503") << FakeGateway::Response::text(AREA_CODES, 503);
    FakeGateway::Response cut = FakeGateway::Response::text(AREA_CODES);
    cut.closeMidBody = true;
    QTest::newRow("connection closed") << cut;
}

void tst_PhoneCSVModel::failedLoadKeepsTheList()
{
    QFETCH(FakeGateway::Response, response);
    load(FakeGateway::Response::text(AREA_CODES), PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    const QStringList before = stored(m_model->getPhoneData());

    load(response, PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR);
    QCOMPARE(stored(m_model->getPhoneData()), before);
}

void tst_PhoneCSVModel::newFileReplacesTheList()
{
    load(FakeGateway::Response::text(AREA_CODES), PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    load(FakeGateway::Response::text("AREA_NAME,AREA_CD\nHull,01482\n"),
         PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    // A second file replaces the first one; nothing of the three earlier pairs is merged in.
    QCOMPARE(stored(m_model->getPhoneData()), QStringList{"Hull=01482"});

    // A file with just the header line is a successful load. It empties the list, which stays a
    // valid QVariant, unlike before the first load.
    load(FakeGateway::Response::text("AREA_NAME,AREA_CD\n"), PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    QVERIFY(m_model->getPhoneData().isValid());
    QCOMPARE(stored(m_model->getPhoneData()), QStringList{});
}

void tst_PhoneCSVModel::packagedFileInDemonstrationMode()
{
    AppConfigVO settings = *m_config->settings();
    settings.serviceMode = "LOCAL";
    settings.addressLoc = "assets/csv/";
    m_config->setSettings(settings);

    // Called directly, as load would serve a gateway file that this mode does not ask for. The
    // request count of 0 below shows that the gateway was left alone.
    m_model->loadPhoneCSVAddresses();
    QTRY_COMPARE(m_recorder->count(PhoneCSVEvent::PHONE_CSV_DATA_LOADED), 1);
    QCOMPARE(m_model->getLableByCode("020"), QString("London"));
    QCOMPARE(stored(m_model->getPhoneData()).first(), QString("London=020"));
    QCOMPARE(m_gateway->requestCount(), 0);
}

// The file comes by the model's own request: neither the request nor the answer is announced
// for the remote log, and the model's last answer does not hold the file.
void tst_PhoneCSVModel::downloadIsNeverAnnounced()
{
    // With the dispatcher on the test's bus, a log event raised through it would reach the
    // recorder. The static response log is cleared first because it outlives single tests.
    LogModel::dispatcher = m_bus.get();
    LogModel::LOG_RESPONSE_OBJECT.clear();
    load(FakeGateway::Response::text(AREA_CODES), PhoneCSVEvent::PHONE_CSV_DATA_LOADED);
    QVERIFY(!m_recorder->contains(LogEvent::SAVE_REQUEST_LOG));
    QVERIFY(!m_recorder->contains(LogEvent::SAVE_RESPONSE_LOG));
    QVERIFY(m_model->lastEventData().isEmpty());
    QVERIFY(LogModel::LOG_RESPONSE_OBJECT.isEmpty());
}

// No window is needed, but the network answers and the QTRY waits need the event loop of a core
// application.
QTEST_GUILESS_MAIN(tst_PhoneCSVModel)
#include "tst_PhoneCSVModel.moc"
