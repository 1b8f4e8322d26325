/*
 * Runs the address model against a loopback server and checks what it downloads, stores and
 * answers. A test starts a context for a market, serves a file under the name the model will ask
 * for, triggers the load and waits for the event that reports the outcome; after that it queries
 * lists and lookups. Whether a download happens depends on two dates: the one in the settings and
 * the stamp kept with the user, which moves on only after a successful load. Storage, bus and
 * server outlive a context within a test, so starting a second context acts like a restart of the
 * app.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/LogEvent.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/IPendingOrderSelection.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// Has twelve columns and no line end, so that tests can append further columns before the first
// data line.
const QByteArray HEADER = "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,"
                          "STATE_CD,STATE_TXT,CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT";

// Provinces and their districts; Bucharest's lines stand in two runs.
const QByteArray DISTRICTS = HEADER + "\n"
                                      "B,București,B1,Sector 1,,,,,,,010011,P\n"
                                      "B,București,B2,sector 2,,,,,,,020011,\n"
                                      "B,București,B3,Ăla,,,,,,,030011,\n"
                                      "CJ,Cluj,CJ1,Cluj-Napoca,,,,,,,400001,P\n"
                                      "CJ,Cluj,CJ2,Dej,,,,,,,405200,\n"
                                      "CJ,Cluj,CJ3,Anull,,,,,,,407000,null\n"
                                      "B,București,B4,Sector 4,,,,,,,040011,\n";

// States (the top level in market IN), cities with the "OTHER" choice.
const QByteArray CITIES_IN = HEADER + "\n"
                                      ",,,,,,MH,Maharashtra,MUM,Mumbai,400001,\n"
                                      ",,,,,,MH,Maharashtra,OTH,OTHER,OTHER,\n"
                                      ",,,,,,MH,Maharashtra,PUN,Pune,411001,\n"
                                      ",,,,,,KA,Karnataka,BLR,Bengaluru,560001,\n"
                                      ",,,,,,KA,Karnataka,MYS,Mysuru,570001,\n"
                                      ",,,,,,KA,Karnataka,OTH,OTHER,OTHER,\n";

// Market PL with an order-type column.
const QByteArray ORDER_TYPES_PL = HEADER + ",ORDER_TYPE\n"
                                           "MZ,Mazowieckie,WA,Warszawa,,,,,,,00-001,,STD\n"
                                           "MZ,Mazowieckie,RA,Radom,,,,,,,26-600,,PUP\n"
                                           "MZ,Mazowieckie,WA,Warszawa,,,,,,,00-002,,PUP\n"
                                           "MP,Małopolskie,KR,Kraków,,,,,,,30-001,,PUP\n";

// Takes the text by value because replace() changes it in place. Expects bare LF line ends; text
// that already has CR LF would get a second CR.
QByteArray withCrLf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// Lets a test decide through a plain flag whether a pending order counts as selected. It is
// registered under the bean name "repPendingOrderModel".
class FakePendingOrders : public Bean, public IPendingOrderSelection {
    Q_OBJECT
public:
    bool selected = false;
    bool hasSelectedPendingOrder() const override { return selected; }
};

// "text|code" per entry, on the level's own fields.
QStringList shown(const QList<CSVAddressVO>& list, const QString& level)
{
    QStringList rows;
    for (const CSVAddressVO& entry : list) {
        // Reads a member through the meta-object, since the model gives the field names as
        // strings.
        const auto field = [&](const QString& name) {
            const QMetaObject& meta = CSVAddressVO::staticMetaObject;
            return meta.property(meta.indexOfProperty(name.toLatin1()))
                .readOnGadget(&entry)
                .toString();
        };
        // For level SB_PRVNC this joins SB_PRVNC_TXT and SB_PRVNC_CD, for example "Dej|CJ2".
        rows << field(AddressCSVModel::getFieldName(level)) + "|" +
                    field(AddressCSVModel::getDataFieldName(level));
    }
    return rows;
}
} // namespace

// Needed for using the type as a test data column; it has to stand outside any namespace and
// before the first such use.
Q_DECLARE_METATYPE(FakeGateway::Response)

class tst_AddressCSVModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sameListsWhateverTheTransfer_data();
    void sameListsWhateverTheTransfer();
    void unchangedDateSendsNothing();
    void coordinateColumns_data();
    void coordinateColumns();
    void failedDownloadsChangeNothing_data();
    void failedDownloadsChangeNothing();
    void failedStoreIsAnError();
    void otherCityComesLastInIndia();
    void orderTypesOfPoland_data();
    void orderTypesOfPoland();
    void lookups_data();
    void lookups();
    void packagedFileInDemonstrationMode();
    void downloadIsNeverAnnounced();

private:
    void startContext(const QString& market = "RO");
    void serve(const FakeGateway::Response& response, const QString& market = "RO");
    void load(const QByteArray& body, const QString& market = "RO");
    // Reads the stored file text past the model, so a test can tell what was written from what the
    // model holds in memory.
    QString storedText() const { return PersistenceModel::getValue("csvContent").toString(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These three point into the current context and are set again by startContext(). A pointer
    // copied before that call must not be used after it.
    AppConfigModel* m_config = nullptr;
    AddressCSVModel* m_model = nullptr;
    FakePendingOrders* m_orders = nullptr;
};

void tst_AddressCSVModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    // The server must be running before the context starts, as its address goes into the settings.
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    startContext();
}

void tst_AddressCSVModel::cleanup()
{
    // The dispatcher is static and may point to this test's bus, so it is cleared before the bus
    // goes.
    LogModel::dispatcher = nullptr;
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    // Drops the static persistence data before the storage beneath it is removed, so the next test
    // begins without this one's address data.
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_AddressCSVModel::startContext(const QString& market)
{
    // Ends the old context before the new one is made. With the assignment alone, both would live
    // on the same bus for a moment.
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    auto* encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_orders = m_context->add<FakePendingOrders>("repPendingOrderModel");
    m_model = m_context->add<AddressCSVModel>("addressCSVModel");
    m_context->start();
    QVERIFY(encrypted->connect());
    QVERIFY(local->connect());

    AppConfigVO settings;
    settings.serviceMode = "LIVE";
    settings.addressLoc = m_gateway->url("/ref/").toString();
    // Differs from the stamp of a fresh user, so the first load in a test downloads the file.
    settings.addressDataFileLastUpdate = "2026-01-20";
    m_config->setSettings(settings);
    m_config->userVO().marketCode = market;
    // The language is "ro" for every market started here, which is why serve() can fix that part
    // of the file name.
    m_config->userVO().langCode = "ro";
}

// The market must be spelt as it was given to startContext(), since it becomes part of the path:
// "pl" gives /ref/addrData_pl_ro.gz.
void tst_AddressCSVModel::serve(const FakeGateway::Response& response, const QString& market)
{
    m_gateway->serve("/ref/addrData_" + market + "_ro.gz", response);
}

void tst_AddressCSVModel::load(const QByteArray& body, const QString& market)
{
    serve(FakeGateway::Response::text(body), market);
    // Makes the count of exactly one below refer to this load alone.
    m_recorder->clear();
    m_model->loadCSVAddresses();
    QTRY_COMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED), 1);
    // Brings the downloaded content into the model, so that callers can ask for lists straight
    // away.
    m_model->getCSVContent();
}

void tst_AddressCSVModel::sameListsWhateverTheTransfer_data()
{
    QTest::addColumn<FakeGateway::Response>("response");

    QTest::newRow("plain") << FakeGateway::Response::text(DISTRICTS);
    QTest::newRow("CR LF line ends") << FakeGateway::Response::text(withCrLf(DISTRICTS));
    // Here the body itself is a gzip file, which the model has to unpack. In the last row only the
    // transfer is compressed.
    QTest::newRow("gzip file") << FakeGateway::Response::text(FakeGateway::gzip(DISTRICTS), 200,
                                                              "application/octet-stream");
    FakeGateway::Response encoded = FakeGateway::Response::text(DISTRICTS);
    encoded.gzipEncoded = true;
    QTest::newRow("gzip transfer encoding") << encoded;
}

void tst_AddressCSVModel::sameListsWhateverTheTransfer()
{
    QFETCH(FakeGateway::Response, response);
    serve(response);
    m_model->loadCSVAddresses();
    QTRY_COMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED), 1);
    // Listeners to the loaded event may rely on parsing being finished by then.
    QVERIFY(m_recorder->indexOf(AddressCSVEvent::ADDRESS_CSV_PARSE_COMPLETE) <
            m_recorder->indexOf(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED));
    QCOMPARE(m_gateway->lastRequest().path, QString("/ref/addrData_RO_ro.gz"));
    // The stamp takes the date from the settings, which is what makes the next start skip the
    // download.
    QCOMPARE(m_config->userVO().addrCSVLastUpdated, QString("2026-01-20"));

    m_model->getCSVContent();
    // One entry per change of province, so a province in two runs is listed twice.
    QCOMPARE(shown(m_model->getDataForField("PRVNC"), "PRVNC"),
             (QStringList{"București|B", "București|B", "Cluj|CJ"}));
    // Only the first run; accents and case folded for the order.
    const QList<CSVAddressVO> bucharest = m_model->getDataForField("SB_PRVNC", "B");
    // "Ăla" sorts as "ala" and so comes first, and "Sector 1" stands before "sector 2" in spite of
    // the capital. "Sector 4" is absent because it belongs to the second run.
    QCOMPARE(shown(bucharest, "SB_PRVNC"), (QStringList{"Ăla|B3", "Sector 1|B1", "sector 2|B2"}));
    // The other columns move along with their entry when the list is sorted: the "P" still belongs
    // to Sector 1.
    QCOMPARE(bucharest.at(1).ADDR_LINE2_TXT, QString("P"));
    // "null" inside a name stays; a value that is just "null" reads empty.
    const QList<CSVAddressVO> cluj = m_model->getDataForField("SB_PRVNC", "CJ");
    QCOMPARE(shown(cluj, "SB_PRVNC"), (QStringList{"Anull|CJ3", "Cluj-Napoca|CJ1", "Dej|CJ2"}));
    // The entry is "Anull", whose last column holds just "null" in the file.
    QCOMPARE(cluj.first().ADDR_LINE2_TXT, QString(""));
    // The file has no coordinate columns, and such a field reads as empty.
    QCOMPARE(cluj.first().LAT_TXT, QString(""));
}

void tst_AddressCSVModel::unchangedDateSendsNothing()
{
    load(DISTRICTS);
    // Forgets the request of the first download, so that the count at the end covers only the
    // later loads.
    m_gateway->clearRequests();
    m_recorder->clear();

    // A new start of the app: the data comes from the store.
    const QString stamp = m_config->userVO().addrCSVLastUpdated;
    startContext();
    // The new context has a new user object, so the stamp is carried over by hand; without it the
    // dates would differ and a download would start.
    m_config->userVO().addrCSVLastUpdated = stamp;
    m_model->loadCSVAddresses();
    // Checked without waiting: with equal dates the event is raised within the call itself.
    QCOMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE), 1);
    QCOMPARE(shown(m_model->getDataForField("SB_PRVNC", "CJ"), "SB_PRVNC").size(), 3);

    // Two empty dates are equal too.
    m_config->setSetting(&AppConfigVO::addressDataFileLastUpdate, "");
    // Both sides of the comparison are now empty, and that counts as unchanged, not as a reason to
    // download.
    m_config->userVO().addrCSVLastUpdated = "";
    m_model->loadCSVAddresses();
    QCOMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE), 2);
    // Gives a request sent by mistake time to reach the server before the count is checked.
    QTest::qWait(20);
    QCOMPARE(m_gateway->requestCount(), 0);
}

void tst_AddressCSVModel::coordinateColumns_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("useGoogleAPI");
    QTest::addColumn<QString>("latitude");

    // The expected latitude goes with the header, not with the data line, which has fourteen
    // values in both rows. Under the shorter header the two extra values are ignored and
    // useGoogleAPI becomes 1.
    QTest::newRow("14 columns") << HEADER + ",LAT_TXT,LNG_TXT" << 0 << "44.43";
    QTest::newRow("12 columns") << HEADER << 1 << "";
}

void tst_AddressCSVModel::coordinateColumns()
{
    QFETCH(QByteArray, header);
    QFETCH(int, useGoogleAPI);
    QFETCH(QString, latitude);

    // The data line ends in CR LF although the header ends in LF. The longitude is the last value,
    // so a CR left behind would show up as part of "26.10".
    load(header + "\nB,București,B1,Sector 1,,,,,,,010011,,44.43,26.10\r\n");
    QCOMPARE(m_config->settings()->useGoogleAPI, useGoogleAPI);
    const CSVAddressVO entry = m_model->getDataForField("PRVNC").first();
    QCOMPARE(entry.LAT_TXT, latitude);
    QCOMPARE(entry.LNG_TXT, latitude.isEmpty() ? QString("") : QString("26.10"));

    // Kept with the stored settings.
    QVERIFY(m_config->getData());
    QCOMPARE(m_config->settings()->useGoogleAPI, useGoogleAPI);
}

void tst_AddressCSVModel::failedDownloadsChangeNothing_data()
{
    QTest::addColumn<FakeGateway::Response>("response");

    QTest::newRow("404 page") << FakeGateway::Response::text("<html>Not found</html>", 404,
                                                             "text/html");
    // The body is a complete and valid file, so the status alone must make the load fail.
    QTest::newRow("500") << FakeGateway::Response::text(DISTRICTS, 500);
    // Uses other data than the first load, so that anything taken over from the partial body would
    // show in the later checks.
    FakeGateway::Response cut = FakeGateway::Response::text(CITIES_IN);
    cut.closeMidBody = true;
    QTest::newRow("connection closed") << cut;
    // Forty bytes are only the beginning of the compressed file, so unpacking cannot finish.
    QTest::newRow("corrupt gzip") << FakeGateway::Response::text(
        FakeGateway::gzip(CITIES_IN).left(40));
    QTest::newRow("empty body") << FakeGateway::Response::text("");
    FakeGateway::Response loop = FakeGateway::Response::text("", 302);
    // The target is the requested path itself, so following it never reaches a file.
    loop.headers = {{"Location", "/ref/addrData_RO_ro.gz"}};
    QTest::newRow("redirect loop") << loop;
    FakeGateway::Response silent;
    silent.hang = true;
    QTest::newRow("silent server") << silent;
}

void tst_AddressCSVModel::failedDownloadsChangeNothing()
{
    QFETCH(FakeGateway::Response, response);
    // Shortens the idle timeout so that the silent server fails well within the time QTRY_COMPARE
    // waits.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    // A good load comes first, so there are data and a stamp that the failure could damage.
    load(DISTRICTS);
    // A date other than the stamp makes the model try a new download.
    m_config->setSetting(&AppConfigVO::addressDataFileLastUpdate, "2026-02-01");
    serve(response);
    m_recorder->clear();

    m_model->loadCSVAddresses();
    QTRY_COMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR), 1);
    QVERIFY(!m_recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED));
    // The stamp keeps the old date, so the dates still differ and the next load tries again.
    QCOMPARE(m_config->userVO().addrCSVLastUpdated, QString("2026-01-20"));
    // The stored text must still equal the first file in full; a half-written replacement would be
    // noticed here.
    QCOMPARE(storedText(), QString::fromUtf8(DISTRICTS));
    m_model->getCSVContent();
    QCOMPARE(shown(m_model->getDataForField("SB_PRVNC", "CJ"), "SB_PRVNC").size(), 3);
}

// Data the store could not write is not announced as loaded, and the stamp stays, so the next
// load downloads again.
void tst_AddressCSVModel::failedStoreIsAnError()
{
    load(DISTRICTS);
    m_config->setSetting(&AppConfigVO::addressDataFileLastUpdate, QStringLiteral("2026-02-01"));
    serve(FakeGateway::Response::text(CITIES_IN));
    const QString path = PersistenceModel::filePath();
    // A directory takes the place of the store file, so opening it for writing fails. Unlike
    // removed write permission, this also works for a user with full rights.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    m_recorder->clear();

    // Does more than keep the output quiet: Qt Test fails the test if the expected warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
    m_model->loadCSVAddresses();
    QTRY_COMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR), 1);
    QVERIFY(!m_recorder->contains(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED));
    QCOMPARE(m_config->userVO().addrCSVLastUpdated, QString("2026-01-20"));
    // Puts the path back in order. It succeeds only on an empty directory, so nothing may have
    // been written into it.
    QVERIFY(QDir().rmdir(path));
}

void tst_AddressCSVModel::otherCityComesLastInIndia()
{
    // Replaces the context that init() started for market RO.
    startContext("IN");
    load(CITIES_IN, "IN");
    // States are sorted by name: the file has Maharashtra first, the list Karnataka.
    QCOMPARE(shown(m_model->getDataForField("STATE"), "STATE"),
             (QStringList{"Karnataka|KA", "Maharashtra|MH"}));
    // By the alphabet "OTHER" would stand between Mumbai and Pune, and in the file it does, so its
    // last place comes from a rule of its own.
    QCOMPARE(shown(m_model->getDataForField("CITY", "MH"), "CITY"),
             (QStringList{"Mumbai|MUM", "Pune|PUN", "OTHER|OTH"}));
    // Also when the state's lines end the file.
    QCOMPARE(shown(m_model->getDataForField("CITY", "KA"), "CITY"),
             (QStringList{"Bengaluru|BLR", "Mysuru|MYS", "OTHER|OTH"}));
}

void tst_AddressCSVModel::orderTypesOfPoland_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("orderType");
    QTest::addColumn<QStringList>("provinces");
    QTest::addColumn<QStringList>("districts");

    // Sorted with accents folded: "Małopolskie" compares as "malopolskie", and "mal" comes before
    // "maz".
    const QStringList both{"Małopolskie|MP", "Mazowieckie|MZ"};
    // Without a selected order the list of provinces is empty, yet the districts of a given
    // province are still answered.
    QTest::newRow("no order selected") << ORDER_TYPES_PL << false << "PUP" << QStringList{}
                                       << QStringList{"Radom|RA", "Warszawa|WA"};
    // Both provinces have a PUP line, and Warszawa's comes from its second entry in the file.
    QTest::newRow("pick-up orders")
        << ORDER_TYPES_PL << true << "PUP" << both << QStringList{"Radom|RA", "Warszawa|WA"};
    // Only the first data line is STD, which leaves one province with one district.
    QTest::newRow("standard orders") << ORDER_TYPES_PL << true << "STD"
                                     << QStringList{"Mazowieckie|MZ"} << QStringList{"Warszawa|WA"};
    // The order type is the last column, so a CR left at the end of the line would turn "STD" into
    // a value that matches nothing.
    QTest::newRow("CR LF file filters the same")
        << withCrLf(ORDER_TYPES_PL) << true << "STD" << QStringList{"Mazowieckie|MZ"}
        << QStringList{"Warszawa|WA"};
}

void tst_AddressCSVModel::orderTypesOfPoland()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, selected);
    QFETCH(QString, orderType);
    QFETCH(QStringList, provinces);
    QFETCH(QStringList, districts);

    startContext("pl");
    // Must follow startContext(), which creates a new bean with the flag off.
    m_orders->selected = selected;
    // Despite its name, this field supplies the order type for market pl as well.
    m_config->spainOrderTyp = orderType;
    load(file, "pl");
    QCOMPARE(shown(m_model->getDataForField("PRVNC"), "PRVNC"), provinces);
    QCOMPARE(shown(m_model->getDataForField("SB_PRVNC", "MZ"), "SB_PRVNC"), districts);
}

void tst_AddressCSVModel::lookups_data()
{
    // Names the lookup method to call: "byCode", "byLabel", or "path" for a search down the
    // levels.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text of a code") << "byCode" << QStringList{"CJ2", "SB_PRVNC"} << "Dej";
    QTest::newRow("text of an unknown code") << "byCode" << QStringList{"X", "CITY"} << "";
    // The header has a code column for postal codes but no text column, so the code answers for
    // itself.
    QTest::newRow("postal codes are their own text")
        << "byCode" << QStringList{"400001", "PSTL"} << "400001";
    QTest::newRow("code of a province") << "byLabel" << QStringList{"Cluj", "PRVNC"} << "CJ";
    QTest::newRow("code of a district") << "byLabel" << QStringList{"Dej", "SB_PRVNC"} << "CJ2";
    QTest::newRow("code of an unknown text") << "byLabel" << QStringList{"Iasi", "PRVNC"} << "";
    QTest::newRow("code of a path") << "path" << QStringList{"Cluj", "Dej"} << "CJ2";
    // "Dej" does exist, but under Cluj. A lookup by the last step alone would wrongly give CJ2.
    QTest::newRow("path whose upper text does not match")
        << "path" << QStringList{"București", "Dej"} << "";
}

void tst_AddressCSVModel::lookups()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    load(DISTRICTS);
    QString found;
    if (operation == "byCode") {
        found = m_model->getFieldByCode(arguments.at(0), arguments.at(1));
    } else if (operation == "byLabel") {
        found = m_model->getFieldCodeByLabel(arguments.at(0), arguments.at(1));
    } else {
        // One entry per level from the top down, each with the level's name and the text chosen
        // there.
        const QVariantList path{QVariantMap{{"field", "PRVNC"}, {"value", arguments.at(0)}},
                                QVariantMap{{"field", "SB_PRVNC"}, {"value", arguments.at(1)}}};
        found = m_model->getCodeByLabel(path);
    }
    QCOMPARE(found, expected);
}

void tst_AddressCSVModel::packagedFileInDemonstrationMode()
{
    startContext("EG");
    // Works on a copy and hands it back whole, so the values that startContext() set remain unless
    // changed here.
    AppConfigVO settings = *m_config->settings();
    // In this mode the file is read from addressLoc as a path within the app, and the request
    // count at the end shows that the server is never asked.
    settings.serviceMode = "LOCAL";
    settings.addressLoc = "assets/csv/";
    m_config->setSettings(settings);
    // startContext() sets "ro", while the packaged file is the English one.
    m_config->userVO().langCode = "en";

    m_model->loadCSVAddresses();
    QTRY_COMPARE(m_recorder->count(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED), 1);
    m_model->getCSVContent();
    // The names come from the packaged file, so a change to that file may call for a change here.
    QCOMPARE(shown(m_model->getDataForField("PRVNC"), "PRVNC"),
             (QStringList{"Alexandria|ALX", "Cairo|C", "Giza|GZ"}));
    QCOMPARE(m_config->settings()->useGoogleAPI, 0);
    // Agrees with useGoogleAPI being 0: this file brings its own coordinates.
    QVERIFY(!m_model->getDataForField("NGHBRHD", "C01").first().LAT_TXT.isEmpty());
    QCOMPARE(m_gateway->requestCount(), 0);
}

// The file comes by the model's own request: neither the request nor the answer is announced
// for the remote log, and the model's last answer does not hold the file.
void tst_AddressCSVModel::downloadIsNeverAnnounced()
{
    // Connects the log to the recorded bus. Without a dispatcher no log event could reach the
    // recorder, and finding none would prove nothing.
    LogModel::dispatcher = m_bus.get();
    // The object is static, so an earlier test in the same process could have left something in
    // it.
    LogModel::LOG_RESPONSE_OBJECT.clear();
    load(DISTRICTS);
    QVERIFY(!m_recorder->contains(LogEvent::SAVE_REQUEST_LOG));
    QVERIFY(!m_recorder->contains(LogEvent::SAVE_RESPONSE_LOG));
    QVERIFY(m_model->lastEventData().isEmpty());
    QVERIFY(LogModel::LOG_RESPONSE_OBJECT.isEmpty());
}

// The include below brings in the moc output for the Q_OBJECT classes defined in this source file,
// so it has to follow them.
QTEST_GUILESS_MAIN(tst_AddressCSVModel)
#include "tst_AddressCSVModel.moc"
