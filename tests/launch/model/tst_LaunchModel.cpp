/*
 * Runs the market list load of LaunchModel against a local fake gateway and a temporary database,
 * and checks the list in memory, the rows stored for it, the request sent and the events raised.
 * The helpers build answer bodies from the inside out: languages, countries, regions, then the
 * envelope. Before each test init() makes the storage, gateway, bus and recorder, and
 * startContext() puts a fresh set of models on them. load() then serves a body, starts the load
 * and waits until the bus shows how it ended. Tests about broken or oversized transfers call the
 * model directly, because load() does not wait for the retry event.
 */
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/HttpCall.h"
#include "launch/model/LaunchModel.h"
#include "launch/model/SyncModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// isLive takes any JSON value because the answers carry it both as text ("1", "0") and as a number
// (0). The market id joins both codes, so CA and en give "CA-en"; the image address depends on the
// language code alone.
QJsonObject language(const QString& market, const QString& code, const QString& name,
                     const QJsonValue& isLive = QStringLiteral("1"))
{
    return {{"mrktCd", market},        {"langCd", code},
            {"langDisplayName", name}, {"langImage", "https://images.test/" + code + ".png"},
            {"isLive", isLive},        {"druxMarketId", market + "-" + code}};
}

// languages may be an array or one bare object, and the model has to read both as a list.
QJsonObject country(const QString& name, const QJsonValue& languages)
{
    return {{"displayName", name}, {"languages", languages}};
}

QByteArray answer(const QJsonArray& regions)
{
    const QJsonObject body{{"getMarketsListResp", QJsonObject{{"regions", regions}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Takes any JSON value for the countries, so that a test can also pass a bare object or a plain
// string that is no market at all.
QJsonObject region(const QJsonValue& countries)
{
    return {{"regionName", "any"}, {"countries", countries}};
}

// Two regions, the second given as one object: a market whose only language is not live, the
// single-brand market, a language given as one object, and names whose order differs between
// collation and character codes.
QByteArray twoRegions()
{
    // The positions matter: Polska is 0, Thailand 1, Velisse 2 and Österreich 3, and marketTable()
    // expects those numbers as market ids even after some of the entries are dropped.
    const QJsonArray first{
        country("Polska", language("PL", "pl", "Polski")),
        country("Thailand", QJsonArray{language("TH", "th", "Thai", "0")}),
        country("Velisse", QJsonArray{language("VX", "en", "English")}),
        country("Österreich", QJsonArray{language("AT", "de", "Deutsch")}),
    };
    // The two languages carry different market codes. With the French one hidden the market ends
    // up as CA, with it kept as CQ, so the code shows which languages were counted.
    const QJsonObject second = country(
        "Canada", QJsonArray{language("CA", "en", "English"), language("CQ", "fr", "Français", 0)});
    return answer(QJsonArray{region(first), region(second)});
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QStringList names(const QList<MarketVO>& markets)
{
    QStringList found;
    for (const MarketVO& market : markets)
        found << market.marketDisplayName;
    return found;
}

// Writes the preselection as text, for example "Canada:en". Further languages would be joined with
// "+" and further markets with a comma, so a second selection by mistake breaks the comparison. An
// empty text means that no market is selected.
QString selection(const QList<MarketVO>& markets)
{
    QStringList picked;
    for (const MarketVO& market : markets) {
        if (!market.isSelected)
            continue;
        QStringList languages;
        for (const LanguageVO& language : market.languages) {
            if (language.isSelected)
                languages << language.langCd;
        }
        picked << market.marketDisplayName + ":" + languages.join("+");
    }
    return picked.join(", ");
}
} // namespace

// The model pointers are set anew by each startContext(), so tests reach the models through the
// members and do not keep copies across a restart.
class tst_LaunchModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void marketTable_data();
    void marketTable();
    void listIsStoredWithEveryField();
    void preselection_data();
    void preselection();
    void closedConnectionAsksForRetry();
    void listPastItsOwnLimitAsksForRetry_data();
    void listPastItsOwnLimitAsksForRetry();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void demonstrationModeReadsThePackagedList();

private:
    void startContext(const QString& serviceMode = "LIVE", const QString& showLiveMarket = "y");
    void load(const QByteArray& body);
    // where is added to the query as it is and must bring its own WHERE keyword; empty counts the
    // whole table.
    int storedRows(const QString& where = {});

    // Declared in order of dependence: members are destroyed in reverse, so the context would go
    // first and the storage last, the same order that cleanup() follows.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    AppConfigModel* m_config = nullptr;
    LocalDataModel* m_local = nullptr;
    LaunchModel* m_launch = nullptr;
};

void tst_LaunchModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    // The gateway has to listen before startContext() asks it for the address of the market
    // service. If this check fails, Qt Test does not run the test function.
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    AppConstants::setDEVICE_KEY_DRUX("config-key");
    // Pins the locale so that results do not depend on the machine running the test;
    // preselection() replaces it for each row.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    startContext();
}

void tst_LaunchModel::cleanup()
{
    // The context goes before the bus it was built on, and the recorder before the bus it listens
    // to.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
    QLocale::setDefault(QLocale::system());
}

void tst_LaunchModel::startContext(const QString& serviceMode, const QString& showLiveMarket)
{
    // Destroyed before the new one is built. Without this line make_unique would construct the
    // second context while the first was still on the same bus.
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    auto* encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    m_local = m_context->add<LocalDataModel>("localModel");
    m_context->add<SyncModel>("syncModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_launch = m_context->add<LaunchModel>("launchModel");
    m_context->start();
    // The databases are opened only after the context has started. A failed check here leaves this
    // helper and marks the test as failed, but the calling test function goes on.
    QVERIFY(encrypted->connect());
    QVERIFY(m_local->connect());

    AppConfigVO settings;
    settings.serviceMode = serviceMode;
    settings.showLiveMarket = showLiveMarket;
    settings.marketServiceUrl = m_gateway->url("/markets").toString();
    settings.marketServiceUrlVersion = "1.5";
    m_config->setSettings(settings);
}

void tst_LaunchModel::load(const QByteArray& body)
{
    m_gateway->serve("/markets", FakeGateway::Response::json(body));
    // Drops the events of an earlier load; otherwise the wait below would be satisfied at once by
    // an old event.
    m_recorder->clear();
    m_launch->loadCountryList();
    QTRY_VERIFY(m_recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED) ||
                m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
}

int tst_LaunchModel::storedRows(const QString& where)
{
    // A result without rows reads as 0, because value(0) of an empty list gives an empty value.
    const SqlResult result =
        m_local->getItemsByQuery("SELECT count(*) AS n FROM MarketVO_Tbl " + where);
    return result.data.value(0).toMap().value("n").toInt();
}

void tst_LaunchModel::marketTable_data()
{
    QTest::addColumn<QString>("showLiveMarket");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("canadaCode");

    // Collation puts Ö with O; character codes would put it after P.
    QTest::newRow("live only") << "y" << QStringList{"Canada", "Österreich", "Polska"} << "CA";
    // With "Y" nothing is hidden: Thailand stays although its only language is marked "0", and
    // Canada keeps its French entry, whose code CQ then becomes the market's code.
    QTest::newRow("only exactly y hides")
        << "Y" << QStringList{"Canada", "Österreich", "Polska", "Thailand"} << "CQ";
}

void tst_LaunchModel::marketTable()
{
    QFETCH(QString, showLiveMarket);
    QFETCH(QStringList, expected);
    QFETCH(QString, canadaCode);
    startContext("LIVE", showLiveMarket);

    load(twoRegions());
    QCOMPARE(m_recorder->count(LaunchModelEvent::MARKET_LIST_LOADED), 1);
    QVERIFY(!m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));

    const QList<MarketVO> markets = m_launch->marketList();
    QCOMPARE(names(markets), expected);
    // Counted within each region, over every market of it, dropped ones included.
    QCOMPARE(markets.at(0).marketId, 0);
    // Österreich is fourth in its region, so its id is 3 although Thailand or Velisse before it is
    // missing from the list. Canada and Polska both have id 0, each being first in its own region:
    // the id alone does not identify a market.
    QCOMPARE(markets.at(1).marketId, 3);
    QCOMPARE(markets.at(2).marketId, 0);
    // The code of the market's last kept language.
    QCOMPARE(markets.at(0).marketCd, canadaCode);
    // Polska came with one bare language object, which has to end up as a list of one.
    QCOMPARE(markets.at(2).languages.size(), 1);
    QCOMPARE(markets.at(2).languages.first().langCd, QString("pl"));

    // The single-brand market is held apart: it is available here, but appears neither in the list
    // nor in the table.
    QVERIFY(m_launch->velisseMarketVO().has_value());
    QCOMPARE(m_launch->velisseMarketVO()->marketDisplayName, QString("Velisse"));
    QCOMPARE(storedRows(), int(expected.size()));
    QCOMPARE(storedRows("WHERE marketCd = 'VX'"), 0);

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    const QJsonObject envelope = sent.json().object().value("getMarketsList").toObject();
    QCOMPARE(envelope.value("devKey").toString(), QString("config-key"));
    QCOMPARE(envelope.value("version").toString(), QString("1.5"));
}

void tst_LaunchModel::listIsStoredWithEveryField()
{
    // Set before the load, because the preselection is made while the answer is turned into the
    // list. French is not live here, so English is the language left to select.
    m_launch->setDeviceCountry("CA");
    load(twoRegions());
    const QList<MarketVO> built = m_launch->marketList();
    QCOMPARE(selection(built), QString("Canada:en"));

    // The second context works on the same storage but starts with an empty model, so whatever
    // getData() brings back must have come from the database.
    startContext();
    QVERIFY(!m_launch->hasMarketList());
    m_launch->getData();
    QVERIFY(m_launch->hasMarketList());
    QCOMPARE(m_launch->marketList(), built);
    const LanguageVO english = m_launch->marketList().first().languages.first();
    QCOMPARE(english.langItemIndex, 0);
    QCOMPARE(english.druxMarketId, QString("CA-en"));
    QCOMPARE(english.languageDisplayName, QString("English"));
    QCOMPARE(english.languageImage, QString("https://images.test/en.png"));
    QCOMPARE(english.isLive, QString("1"));
    QCOMPARE(english.isSelected, 1);

    // Only an answer read whole replaces the list, in memory and stored.
    FakeGateway::Response silent;
    // The server never answers, so the load is still open at the checks below: starting one must
    // not clear what the user already sees.
    silent.hang = true;
    m_gateway->serve("/markets", silent);
    m_launch->loadCountryList();
    QCOMPARE(m_launch->marketList(), built);
    QCOMPARE(storedRows(), int(built.size()));
}

void tst_LaunchModel::preselection_data()
{
    QTest::addColumn<QString>("deviceCountry");
    QTest::addColumn<QLocale>("device");
    QTest::addColumn<QString>("expected");

    const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
    const QLocale esMX(QLocale::Spanish, QLocale::Mexico);
    const QLocale frCA(QLocale::French, QLocale::Canada);
    const QLocale deDE(QLocale::German, QLocale::Germany);
    // The device reports GB while the service calls the same market UK, so the code has to be
    // translated before the comparison.
    QTest::newRow("GB is the UK market") << "GB" << enGB << "United Kingdom:en";
    QTest::newRow("country and the tag's language") << "CA" << frCA << "Canada:fr";
    // Without a German entry the market's first language is taken.
    QTest::newRow("country, no language of the tag") << "CA" << deDE << "Canada:en";
    // A known device country that matches no market ends the search. The es-MX locale would fit
    // México, but it is consulted only when the country is empty.
    QTest::newRow("country matching nothing") << "JP" << esMX << "";
    // Both ES and MX match this locale, and España sorts before México, so it wins even though the
    // region of the locale is Mexico.
    QTest::newRow("tag: first market by name with ES or MX") << "" << esMX << "España:es";
    QTest::newRow("tag en-gb: market code UK") << "" << enGB << "United Kingdom:en";
}

void tst_LaunchModel::preselection()
{
    QFETCH(QString, deviceCountry);
    QFETCH(QLocale, device);
    QFETCH(QString, expected);
    // Has to come before the load, which reads the default locale; cleanup() puts the system's
    // locale back.
    QLocale::setDefault(device);
    m_launch->setDeviceCountry(deviceCountry);

    // México stands before España on purpose of the order check: taking the first match of the
    // answer instead of the sorted list would select the wrong one.
    const QJsonArray countries{
        country("United Kingdom", language("UK", "en", "English")),
        country("México", language("MX", "es", "Español")),
        country("Deutschland", language("DE", "de", "Deutsch")),
        country("España", language("ES", "es", "Español")),
        country("Canada",
                QJsonArray{language("CA", "en", "English"), language("CA", "fr", "Français")}),
    };
    load(answer(QJsonArray{region(countries)}));
    QCOMPARE(selection(m_launch->marketList()), expected);
}

void tst_LaunchModel::closedConnectionAsksForRetry()
{
    // A value unlike the expected one, so that "017" below can only have been set by this failure.
    AppConstants::API_ERROR_CODE = "000";
    FakeGateway::Response broken = FakeGateway::Response::json(twoRegions());
    broken.closeMidBody = true;
    m_gateway->serve("/markets", broken);
    m_launch->loadCountryList();
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE_RETRY), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("017"));
    // Gives a second event time to arrive; one broken transfer must ask for a retry once.
    QTest::qWait(50);
    QCOMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE_RETRY), 1);
    QVERIFY(!m_recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QVERIFY(!m_recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED));
    QVERIFY(!m_launch->hasMarketList());
    QVERIFY(m_recorder->last(AppErrorEvent::NETWORK_FAILURE_RETRY).data().isNull());
}

void tst_LaunchModel::listPastItsOwnLimitAsksForRetry_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("at the lists' limit") << 0;
    QTest::newRow("one byte past it") << 1;
}

// The list is read whole on the main thread: it is held to the lists' limit, far below that of
// other answers, and one past it is a transport failure that keeps the list shown before.
void tst_LaunchModel::listPastItsOwnLimitAsksForRetry()
{
    QFETCH(int, extra);
    const qint64 limit = HttpCall::maxBytes(HttpCall::Kind::List);
    QVERIFY(limit * 8 <= HttpCall::maxBytes(HttpCall::Kind::Answer));
    // Loads a list of one market first, so that the failing row has something to keep.
    load(answer(QJsonArray{region(QJsonArray{country("Polska", language("PL", "pl", "Polski"))})}));
    QCOMPARE(names(m_launch->marketList()), QStringList{"Polska"});
    QByteArray body = twoRegions();
    // JSON allows white space after the document, so the padded body still parses and only its
    // length, exactly the limit or one byte more, decides the outcome.
    body.append(QByteArray(limit + extra - body.size(), ' '));
    m_gateway->serve("/markets", FakeGateway::Response::json(body));
    // The first load has already raised the loaded event, which would otherwise be counted below.
    m_recorder->clear();
    m_launch->loadCountryList();
    if (extra == 0) {
        QTRY_COMPARE(m_recorder->count(LaunchModelEvent::MARKET_LIST_LOADED), 1);
        QCOMPARE(names(m_launch->marketList()).size(), 3);
        return;
    }
    QTRY_COMPARE(m_recorder->count(AppErrorEvent::NETWORK_FAILURE_RETRY), 1);
    QVERIFY(!m_recorder->contains(LaunchModelEvent::MARKET_LIST_LOADED));
    QCOMPARE(names(m_launch->marketList()), QStringList{"Polska"});
}

void tst_LaunchModel::unreadableAnswers_data()
{
    // An empty functionName means that no error is expected, and kept is read only for rows that
    // count as loaded.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("functionName");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("kept");

    // Text that does not parse is reported from onResult; the rows below parse as JSON but hold no
    // usable list, and are reported from generateMarketList.
    QTest::newRow("not JSON") << QByteArray("<html>down</html>") << "onResult" << false
                              << QStringList{};
    QTest::newRow("no answer object")
        << QByteArray(R"({"other":{}})") << "generateMarketList" << false << QStringList{};
    QTest::newRow("refused") << QByteArray(
                                    R"({"getMarketsListResp":{"success":false,"code":"600"}})")
                             << "generateMarketList" << false << QStringList{};
    // A part of a list is neither shown nor stored.
    const QJsonArray partly{region(QJsonArray{country("Polska", language("PL", "pl", "Polski"))}),
                            region("not a market")};
    QTest::newRow("second region unreadable")
        << answer(partly) << "generateMarketList" << false << QStringList{};
    // An empty region list is a valid answer: it raises the loaded event and replaces the earlier
    // markets with none.
    QTest::newRow("no regions") << answer({}) << "" << true << QStringList{};
}

void tst_LaunchModel::unreadableAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, functionName);
    QFETCH(bool, loaded);
    QFETCH(QStringList, kept);

    // Fills memory and table first, so that a rejected answer can be seen to leave both alone.
    load(twoRegions());
    const QStringList previous = names(m_launch->marketList());
    load(body);
    QTest::qWait(20);
    QCOMPARE(m_recorder->count(LaunchModelEvent::MARKET_LIST_LOADED), loaded ? 1 : 0);
    QCOMPARE(m_recorder->count(AppErrorEvent::ON_RESULT_ERROR), functionName.isEmpty() ? 0 : 1);
    if (!functionName.isEmpty()) {
        const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(error.value("functionName").toString(), functionName);
        QCOMPARE(error.value("className").toString(), QString("LaunchModel"));
        // The alert names the market list and offers to load it again.
        QCOMPARE(error.value(AppErrorEvent::API_ERROR_CODE).toString(), LaunchModel::ERROR_CODE);
        QVERIFY(error.value("isRetry").toBool());
    }
    const QStringList expected = loaded ? kept : previous;
    QCOMPARE(names(m_launch->marketList()), expected);
    QCOMPARE(storedRows(), int(expected.size()));
}

void tst_LaunchModel::demonstrationModeReadsThePackagedList()
{
    // The market address still points at the gateway, so the request count of 0 below shows that
    // this mode does not use it.
    startContext("LOCAL", "y");
    m_launch->loadCountryList();
    QTRY_COMPARE(m_recorder->count(LaunchModelEvent::MARKET_LIST_LOADED), 1);
    QCOMPARE(m_gateway->requestCount(), 0);
    const QList<MarketVO> markets = m_launch->marketList();
    QVERIFY(!markets.isEmpty());
    QStringList sorted = names(markets);
    // Sorts by character code, not by collation, so this comparison holds while the packaged names
    // come out the same in both orders.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names(markets), sorted);
    const auto arabic = std::find_if(markets.cbegin(), markets.cend(), [](const MarketVO& m) {
        return std::any_of(m.languages.cbegin(), m.languages.cend(),
                           [](const LanguageVO& l) { return l.langCd == "ar"; });
    });
    QVERIFY(arabic != markets.cend());
}

QTEST_GUILESS_MAIN(tst_LaunchModel)
#include "tst_LaunchModel.moc"
