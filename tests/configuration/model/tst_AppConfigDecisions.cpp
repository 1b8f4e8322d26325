/*
 * Exercises the decisions AppConfigModel takes for other features: sync due, campaign rollover,
 * order types, delivery address text, opt-in and remote logging. A test changes the user record,
 * the settings, a flag or the FakeProfiles bean and asks the model again, so the answers have to
 * follow the current values and not those read at start. init() builds a new clock, gateway, bus
 * and context before each test function and each data row, and cleanup() takes them down in
 * reverse. The last test asks AppConfigVO directly and uses none of them.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/IItemCatalogueState.h"
#include "configuration/model/IPublicProfileSource.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/IRemoteLogSettings.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/PersistenceModel.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/SettingsEdit.h"
#include "support/SettingsWatch.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// The profile, public profile and offers features as the configuration holder sees them.
class FakeProfiles : public Bean,
                     public IRepProfileSource,
                     public IPublicProfileSource,
                     public IItemCatalogueState {
    Q_OBJECT
public:
    // Invalid until a test sets it, which stands for no known campaign end; the first rollover
    // check relies on that.
    QDateTime campaignEnd;
    QString noted;
    QString current = "05";
    QString optIn;
    bool retryAlertOpen = false;

    QString acctTyp() const override { return "REP"; }
    QDateTime campaignEndDt() const override { return campaignEnd; }
    QString currSlsCmpgnNr() const override { return current; }
    QString notedCurrSlsCmpgnNr() const override { return noted; }
    QString findRepOptIn() const override { return optIn; }
    bool isRepItemRetryPopupOpened() const override { return retryAlertOpen; }
};

// The id joins year and campaign without padding: campaign 9 gives "2026_9" and campaign 10 gives
// "2026_10". Two codes of one campaign therefore share an id.
OrderTypeVO orderType(int campaign, const QString& code)
{
    OrderTypeVO type;
    type.cmpgnYrNr = 2026;
    type.cmpgnNr = campaign;
    type.ordTyp = code;
    type.ordTypId = "2026_" + QString::number(campaign);
    return type;
}
} // namespace

class tst_AppConfigDecisions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void syncDueFollowsTheAppState();
    void campaignRolloverReadsTheProfile();
    void orderTypesOfTheMarketSettings();
    void userAndSettingsDecisions();
    void remoteLogSettings();
    void webOrderingMarketTakesAnyNonZeroValue_data();
    void webOrderingMarketTakesAnyNonZeroValue();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // The three beans belong to m_context. They dangle once cleanup() resets it, and init() sets
    // them again.
    AppConfigModel* m_config = nullptr;
    FakeProfiles* m_profiles = nullptr;
    NetworkManager* m_network = nullptr;
};

void tst_AppConfigDecisions::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The gateway has to be started before its address is known, and the override is in place
    // before the network manager is created and started.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_network = m_context->add<NetworkManager>(
        "networkManager",
        std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
    m_profiles = m_context->add<FakeProfiles>("profiles");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->start();
    // Gives the model a settings record with default values. Without a record, setSetting() has
    // nothing to write to.
    m_config->setSettings(AppConfigVO());
}

void tst_AppConfigDecisions::cleanup()
{
    // The context goes first, because its beans still use the bus, the gateway and the storage.
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

// Starts from a state in which a sync is due, then brings in one obstacle at a time and takes it
// away again, so each refusal has a single cause.
void tst_AppConfigDecisions::syncDueFollowsTheAppState()
{
    UserVO& user = m_config->userVO();
    user.isSetupDone = 1;
    user.lastSync = m_time->now().addSecs(-13 * 3600);
    // The last sync is 13 hours old, but the connection is not known yet, so no sync is due. The
    // probe's answer arrives through the event loop, hence the wait on the next line.
    QVERIFY(!m_config->checkSync());
    QTRY_VERIFY(m_network->hasNetworkConnection());
    QVERIFY(m_config->checkSync());

    PersistenceModel::setValue("isRepItemLoadAndParseFail", 1);
    QVERIFY(!m_config->checkSync());
    PersistenceModel::setValue("isRepItemLoadAndParseFail", 0);
    m_profiles->retryAlertOpen = true;
    QVERIFY(!m_config->checkSync());
    m_profiles->retryAlertOpen = false;

    AppConstants::isRepLogout = true;
    QVERIFY(!m_config->checkSync());
    // The argument true makes the check pass over the logout flag; the other conditions still hold
    // from above.
    QVERIFY(m_config->checkSync(true));
    AppConstants::isRepLogout = false;

    // One hour is too short for the ordinary interval, so from here on the end of the campaign
    // alone can make a sync due.
    user.lastSync = m_time->now().addSecs(-3600);
    QVERIFY(!m_config->checkSync());
    m_profiles->campaignEnd = m_time->now().addSecs(-60);
    // The campaign ended 60 seconds ago. An interval of 60 is already reached, one of 61 is not,
    // so the bound is inclusive and counted in seconds.
    m_config->setSetting(&AppConfigVO::campEndedSyncTimeInterval, 60);
    QVERIFY(m_config->checkSync());
    m_config->setSetting(&AppConfigVO::campEndedSyncTimeInterval, 61);
    QVERIFY(!m_config->checkSync());
}

void tst_AppConfigDecisions::campaignRolloverReadsTheProfile()
{
    // Nothing is noted and no end is known, so there is no rollover. A noted "04" against the
    // current "05" is one; with "05" on both sides it takes an end that has passed.
    QVERIFY(!m_config->checkCampainRollover());
    m_profiles->noted = "04";
    QVERIFY(m_config->checkCampainRollover());
    m_profiles->noted = "05";
    m_profiles->campaignEnd = m_time->now().addSecs(-1);
    QVERIFY(m_config->checkCampainRollover());
}

void tst_AppConfigDecisions::orderTypesOfTheMarketSettings()
{
    SettingsEdit settings(*m_config);
    // The order matters below: campaign 10 REG has index 0, campaign 9 REG index 1 and campaign 10
    // EXP index 2.
    settings->orderTypeList = {orderType(10, "REG"), orderType(9, "REG"), orderType(10, "EXP")};
    settings->pupOrdertypeSort = {"EXP", "REG"};
    settings.apply();

    // The year comes as text and the campaign as a number, while OrderTypeVO holds numbers for
    // both; the lookup has to match them all the same.
    const QVariantMap order{{"cmpgnNr", 10}, {"cmpgnYrNr", "2026"}, {"orderTyp", "EXP"}};
    QCOMPARE(m_config->getOrderType(order)->ordTyp, QString("EXP"));
    QCOMPARE(m_config->getIndexForOrderType(orderType(10, "EXP")), 2);
    // Campaign 11 is not in the list and gives 0, which is also the index of the first entry, so
    // the result alone does not tell a match from none.
    QCOMPARE(m_config->getIndexForOrderType(orderType(11, "EXP")), 0);
    // The short year "26" stands for 2026. Two of the three entries belong to campaign 10, and
    // pupOrdertypeSort puts EXP before REG although REG comes first in the list.
    const QList<OrderTypeVO> sorted = m_config->sortOrderTypeWithKeyList(
        settings->orderTypeList, {QVariantMap{{"campaignYear", "26"}, {"campaignNum", 10}}});
    QCOMPARE(sorted.size(), 2);
    QCOMPARE(sorted.first().ordTyp, QString("EXP"));
    QCOMPARE(m_config->filterOrderTypByCmpgNr("2026_10", {"EXP"}).size(), 1);
    QCOMPARE(m_config->filterOrderType(settings->orderTypeList).first().ordTypId,
             QString("2026_9"));

    m_config->resetSettings();
    QVERIFY(!m_config->getOrderType(order));
    QVERIFY(!AppConstants::supportFullRepOrd);
}

void tst_AppConfigDecisions::userAndSettingsDecisions()
{
    SettingsEdit settings(*m_config);
    // The fields are stored against their sequence, city before street, so that the first call has
    // something to sort.
    settings->dlvryAddressFieldList = {QVariantMap{{"name", "city"}, {"sequence", 2}},
                                       QVariantMap{{"name", "street"}, {"sequence", 1}}};
    settings.apply();
    // Created after apply(), so the edit above is not among the changes it counts.
    const SettingsWatch watch(*m_config);
    const QVariantMap address{{"street", "Main"}, {"city", "Rome"}};
    QCOMPARE(m_config->getDlvryAddrsString(address), QString("Main\nRome\n"));
    QCOMPARE(m_config->settings()->dlvryAddressFieldList.first().toMap().value("name").toString(),
             QString("street"));
    // Sorted once, announced once.
    QCOMPARE(m_config->getDlvryAddrsString(address), QString("Main\nRome\n"));
    QCOMPARE(watch.changes(), QList<QStringList>{{"dlvryAddressFieldList"}});

    m_config->userVO().marketCode = "IT";
    m_config->userVO().langCode = "it";
    // QJsonObject::keys() returns the keys in ascending order, so the expected list has to be
    // alphabetical.
    QCOMPARE(QJsonDocument::fromJson(m_config->getGlimraInfo().toUtf8()).object().keys(),
             QStringList({"mrktCd", "mrktLanCd"}));

    m_config->setSetting(&AppConfigVO::allowRepOptIn, "1");
    m_profiles->optIn = "0";
    // The setting is on and the profile says "0", yet the user is no representative, so the answer
    // stays no until isRep is 1.
    QVERIFY(!m_config->checkForOptIn());
    m_config->userVO().isRep = 1;
    QVERIFY(m_config->checkForOptIn());
}

void tst_AppConfigDecisions::remoteLogSettings()
{
    IRemoteLogSettings* log = m_context->get<IRemoteLogSettings>();
    // The context finds the model by its interface. The cast is needed because the interface part
    // of an object with several bases may lie at another address than the object itself.
    QCOMPARE(log, static_cast<IRemoteLogSettings*>(m_config));
    QVERIFY(log->hasLogSettings());
    m_config->setSetting(&AppConfigVO::logReportLevel, "INFO");
    m_config->setSetting(&AppConfigVO::logUserType, "REP");
    m_config->userVO().isRep = 1;
    QCOMPARE(log->logReportLevel(), QString("INFO"));
    QCOMPARE(log->logUserType(), QString("REP"));
    QCOMPARE(log->logUserKind(), 1);
}

void tst_AppConfigDecisions::webOrderingMarketTakesAnyNonZeroValue_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("rolledOut");
    QTest::addColumn<bool>("webOrdering");

    QTest::newRow("off") << 0 << 0 << false;
    QTest::newRow("on, roll-out not complete") << 1 << 0 << false;
    QTest::newRow("off, roll-out complete") << 0 << 1 << false;
    QTest::newRow("on and rolled out") << 1 << 1 << true;
    // The values 2 and -1 show that both flags are tested against zero and not compared with 1.
    QTest::newRow("other non-zero values") << 2 << -1 << true;
}

void tst_AppConfigDecisions::webOrderingMarketTakesAnyNonZeroValue()
{
    QFETCH(int, enabled);
    QFETCH(int, rolledOut);
    QFETCH(bool, webOrdering);
    AppConfigVO settings;
    settings.enableZantMarket = enabled;
    settings.isZantRolloutComplete = rolledOut;

    QCOMPARE(settings.isWebOrderingMarket(), webOrdering);
}

QTEST_GUILESS_MAIN(tst_AppConfigDecisions)
#include "tst_AppConfigDecisions.moc"
