#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "launch/model/AppUpgradeModel.h"
#include "launch/model/LaunchModel.h"
#include "launch/model/presentation/LaunchPresentationModel.h"
#include "push/model/IPushController.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/TempAppStorage.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {
// The push side's hand-off state as the launch screen reads it.
class HandOffPushController : public Bean, public IPushController {
    Q_OBJECT
public:
    // The calls that the tests don't need do nothing, and a paused notification is never reported.
    // What remains is the paused mark and the market and language pair.
    void init() override {}
    void checkAppRegistration() override {}
    bool notificationPaused() const override { return false; }
    void resumePushFlow() override {}
    bool bexaGlimraPaused() const override { return isBexaGlimraPaused; }
    void setBexaGlimraPaused(bool paused) override { isBexaGlimraPaused = paused; }
    void resumeBexaGlimraFlow() override {}
    QString glimraAppMrkt() const override { return market; }
    QString glimraAppLang() const override { return language; }
    void handleNotificationByEmail(const QVariantMap&) override {}

    // Public so that a test can set the hand-off directly. Empty codes stand for no hand-off,
    // which is the state after init().
    bool isBexaGlimraPaused = false;
    QString market;
    QString language;
};

// Keeps page tracking calls in memory in the order they come, so that a test can check a click
// without a tracking service.
class RecordingTracker : public Bean, public IPageLoadTracker {
    Q_OBJECT
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The order of the four values is relied on elsewhere: place 2 is the action that clicks()
        // filters by, and place 3 is the data map that the Continue test reads.
        records.append({section, view, action, data});
    }
    QList<QVariantList> clicks() const
    {
        QList<QVariantList> found;
        for (const QVariantList& record : records) {
            if (record.value(2) == QStringLiteral("trackClick"))
                found << record;
        }
        return found;
    }

    QList<QVariantList> records;
};

// The identifier is made from both codes, for example "EG" and "en" give "EGen". Two languages of
// one market can thus be told apart when the chain's selection is checked.
LanguageVO language(const QString& market, const QString& code, int selected = 0)
{
    LanguageVO vo;
    vo.langCd = code;
    vo.marketCd = market;
    vo.druxMarketId = market + code;
    vo.languageDisplayName = code.toUpper() + " name";
    vo.isLive = "1";
    vo.isSelected = selected;
    return vo;
}

// The number 3 is the same for all markets made here, so a test has to tell them apart by code or
// position.
MarketVO market(const QString& code, const QList<LanguageVO>& languages, int selected = 0)
{
    MarketVO vo;
    vo.marketCd = code;
    vo.marketDisplayName = code + " name";
    vo.marketId = 3;
    vo.languages = languages;
    vo.isSelected = selected;
    return vo;
}

// Egypt (Arabic, English), France (French), United Kingdom (English), none flagged.
QList<MarketVO> threeMarkets()
{
    // The positions matter to the tests: EG is 0, FR is 1 and UK is 2. EG alone has two languages,
    // so it's the case where the language stays open after the country is chosen.
    return {market("EG", {language("EG", "ar"), language("EG", "en")}),
            market("FR", {language("FR", "fr")}), market("UK", {language("UK", "en")})};
}
} // namespace

// The market and language screen's model without the chain's models: the chosen positions and
// their preselection, the hand-off pair, the screen's rules for its controls, Continue, the
// developer button and the screens it opens.
class tst_LaunchPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void preselection_data();
    void preselection();
    void choosingAMarketMovesTheFlagsForTheNextScreen();
    void countryChoice_data();
    void countryChoice();
    void continueHandsTheChoiceToTheChain();
    void openingSwitchesOffTheLandingAndEndsARestart();
    void handOffPairIsTakenAndGoesOnByItself();
    void handOffWithoutAMatchKeepsThePositions();
    void userTypeScreenFollowsTheSettings_data();
    void userTypeScreenFollowsTheSettings();
    void singleBrandAppWithoutItsMarketGoesNowhere();
    void developerButton_data();
    void developerButton();
    void developerCopyReplacesTheFolder();
    void tapOnAControlClearsTheChoicesOfOtherFlows();

private:
    // Call it after the list, settings and hand-off pair are set, because the preselection is made
    // at creation.
    LaunchPresentationModel* create();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // Handed to the models as their owner, apart from the context, so that cleanup() can end them
    // while the beans they use still exist.
    std::unique_ptr<QObject> m_owner;
    ViewNavigator m_navigator;
    AppConfigModel* m_config = nullptr;
    LaunchModel* m_launch = nullptr;
    AppUpgradeModel* m_upgrade = nullptr;
    HandOffPushController* m_push = nullptr;
    RecordingTracker* m_tracker = nullptr;
};

void tst_LaunchPresentationModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // Values kept in memory from an earlier test are dropped once the new temporary storage is in
    // place, so nothing stored before can leak in.
    PersistenceModel::unload();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_tracker = m_context->add<RecordingTracker>("tracker");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_launch = m_context->add<LaunchModel>("launchModel");
    m_upgrade = m_context->add<AppUpgradeModel>("appUpgradeModel");
    m_push = m_context->add<HandOffPushController>("pushController");
    GlobalViewManager* views = m_context->add<GlobalViewManager>("globalViewManager");
    // All beans are added before the start, so that they can find one another when the context
    // sets them up. The navigator is handed over afterwards.
    m_context->start();
    views->setViewNavigator(&m_navigator);
    m_navigator.setFirstView("LaunchView");
    m_config->setSettings(AppConfigVO());
    // The default list has no flags, so a model created without further preparation starts at -1
    // for both positions.
    m_launch->setMarketList(threeMarkets());
    m_owner = std::make_unique<QObject>();
}

void tst_LaunchPresentationModel::cleanup()
{
    // The loading state is static and outlives the context, so a test that leaves it on would
    // change the next one.
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    // The order runs from user to used: first the presentation models, then the context with its
    // beans, then the bus that the context was built on. The storage goes last, after the values
    // in memory are unloaded.
    m_owner.reset();
    m_context.reset();
    m_bus.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

LaunchPresentationModel* tst_LaunchPresentationModel::create()
{
    return m_context->create<LaunchPresentationModel>(m_owner.get());
}

void tst_LaunchPresentationModel::preselection_data()
{
    QTest::addColumn<QList<MarketVO>>("markets");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("language");

    QList<MarketVO> flagged = threeMarkets();
    flagged[0].isSelected = 1;
    flagged[0].languages[1].isSelected = 1;
    // Row values are country and language. The flags sit on EG and on its second language, which
    // gives 0 and 1.
    QTest::newRow("the device's pair") << flagged << 0 << 1;
    QTest::newRow("nothing flagged") << threeMarkets() << -1 << -1;
    // A market that stands alone is taken without a flag, but its two languages leave the language
    // at -1.
    QTest::newRow("one market") << QList<MarketVO>{threeMarkets().first()} << 0 << -1;
    QList<MarketVO> languageless = threeMarkets();
    languageless[0].isSelected = 1;
    // The list is copied into the row, so the changes made to the variable below don't reach this
    // one.
    QTest::newRow("flagged market without a flagged language") << languageless << 0 << -1;
    languageless[2].isSelected = 1;
    languageless[2].languages[0].isSelected = 1;
    // EG at 0 and UK at 2 are both flagged, but only UK has a flagged language. The expected
    // result is 2 and 0, so the first flagged market doesn't end the search.
    QTest::newRow("a later flagged pair") << languageless << 2 << 0;
    QList<MarketVO> single = threeMarkets();
    single[1].isSelected = 1;
    // The language itself isn't flagged here. As the only one of its market it's chosen all the
    // same, which gives 1 and 0.
    QTest::newRow("flagged market with one language") << single << 1 << 0;
}

void tst_LaunchPresentationModel::preselection()
{
    QFETCH(QList<MarketVO>, markets);
    QFETCH(int, country);
    QFETCH(int, language);
    m_launch->setMarketList(markets);

    LaunchPresentationModel* pm = create();
    QCOMPARE(pm->countryDropdownIndex(), country);
    QCOMPARE(pm->languageDropdownIndex(), language);
    // Taking the single market also sets its flag in the shared list, though the test left it at
    // 0.
    if (markets.size() == 1)
        QCOMPARE(m_launch->marketList().first().isSelected, 1);
}

void tst_LaunchPresentationModel::choosingAMarketMovesTheFlagsForTheNextScreen()
{
    QList<MarketVO> flagged = threeMarkets();
    flagged[2].isSelected = 1;
    flagged[2].languages[0].isSelected = 1;
    m_launch->setMarketList(flagged);
    LaunchPresentationModel* pm = create();
    QCOMPARE(pm->countryDropdownIndex(), 2);

    // A position of -1, as an emptied dropdown would report it, is ignored and the earlier choice
    // of 2 stays.
    pm->setCountryDropdownIndex(-1);
    QCOMPARE(pm->countryDropdownIndex(), 2);
    pm->setCountryDropdownIndex(0);
    // Setting the country puts the language at the first entry, so the country has to be set
    // before the language, or the language choice is lost.
    QCOMPARE(pm->languageDropdownIndex(), 0);
    pm->setLanguageDropdownIndex(1);
    const QList<MarketVO>& markets = m_launch->marketList();
    // The flags have moved from UK to EG. They live in the launch model and not in the
    // presentation model, which is why they survive destroy() below.
    QCOMPARE(markets[2].isSelected, 0);
    QCOMPARE(markets[0].isSelected, 1);
    QCOMPARE(markets[0].languages[0].isSelected, 0);
    QCOMPARE(markets[0].languages[1].isSelected, 1);

    // Back on the market and language screen: a new model finds the pair confirmed last.
    pm->destroy();
    LaunchPresentationModel* again = create();
    again->open({});
    QCOMPARE(again->shownCountryIndex(), 0);
    QCOMPARE(again->shownLanguageIndex(), 1);
    QVERIFY(again->continueEnabled());
}

void tst_LaunchPresentationModel::countryChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("languageEnabled");
    QTest::addColumn<QString>("countCode");

    QTest::newRow("several languages") << 0 << -1 << true << "EG";
    // With one language there's nothing to ask: the model fills in 0 and Continue is enabled at
    // once. The control itself stays enabled as well.
    QTest::newRow("one language") << 1 << 0 << true << "FR";
    QTest::newRow("none") << -1 << -1 << false << "";
}

void tst_LaunchPresentationModel::countryChoice()
{
    QFETCH(int, index);
    QFETCH(int, language);
    QFETCH(bool, languageEnabled);
    QFETCH(QString, countCode);
    LaunchPresentationModel* pm = create();
    pm->open({});
    pm->activate();
    // The list has no flags, so the screen starts with its controls shown but with language and
    // Continue disabled.
    QVERIFY(pm->controlsShown());
    QVERIFY(!pm->languageEnabled());
    QVERIFY(!pm->continueEnabled());

    pm->chooseCountry(index);
    QCOMPARE(pm->shownLanguageIndex(), language);
    QCOMPARE(pm->languageEnabled(), languageEnabled);
    // In these rows 0 is the only language position other than -1, so the comparison means that a
    // language has been chosen.
    QCOMPARE(pm->continueEnabled(), language == 0);
    QCOMPARE(AppConstants::selectedCountCode(), countCode);
    QCOMPARE(pm->languages().size(), index == 0 ? 2 : (index == 1 ? 1 : 0));
    // Only the FR row gets here. The selected code is held in capitals, "FR", although the
    // language was set up as "fr".
    if (language == 0)
        QCOMPARE(AppConstants::selectedLanguageCode(), QStringLiteral("FR"));
}

void tst_LaunchPresentationModel::continueHandsTheChoiceToTheChain()
{
    m_config->userVO().addrCSVLastUpdated = "2026-01-01";
    LaunchPresentationModel* pm = create();
    pm->open({});
    pm->chooseCountry(0);
    // EG has two languages and none is chosen yet, so this press must have no effect, not even a
    // tracked click.
    pm->continuePressed();
    QVERIFY(m_tracker->clicks().isEmpty());
    pm->chooseLanguage(1);

    pm->continuePressed();
    const UserVO& user = m_config->userVO();
    // The old date is set at the start of the test and has to be emptied by Continue, since it
    // belongs to the address data of an earlier choice.
    QCOMPARE(user.addrCSVLastUpdated, QString(""));
    QCOMPARE(user.marketId, QStringLiteral("3"));
    QCOMPARE(user.marketCode, QStringLiteral("EG"));
    QCOMPARE(user.langCode, QStringLiteral("en"));
    QCOMPARE(user.appVersion, 1);
    // The second language of EG leads to "EGen", so the chain gets the values of the chosen
    // language. The market's display name isn't handed on to it.
    QCOMPARE(pm->chain().selection().value("druxMarketId").toString(), QStringLiteral("EGen"));
    QVERIFY(!pm->chain().selection().contains("marketDisplayName"));
    QCOMPARE(pm->totalCalls(), 4);
    QCOMPARE(m_tracker->clicks().size(), 1);
    const QVariantList record = m_tracker->clicks().first();
    QCOMPARE(record.mid(0, 3), (QVariantList{"Launch", "LaunchView", "trackClick"}));
    const QVariantMap data = record.value(3).toMap();
    QCOMPARE(data.value("country").toString(), QStringLiteral("EG name"));
    QCOMPARE(data.value("language").toString(), QStringLiteral("EN name"));
    QCOMPARE(data.value("currencyCode").toString(), QStringLiteral("EGP"));
    QCOMPARE(data.value("linkName").toString(),
             QStringLiteral("SelectMarketAndLanguage:ArrowClicked"));
    // Both positions were -1 before. Choosing in the controls changes the shown positions, and
    // Continue confirms them as the model's own.
    QCOMPARE(pm->countryDropdownIndex(), 0);
    QCOMPARE(pm->languageDropdownIndex(), 1);
}

void tst_LaunchPresentationModel::openingSwitchesOffTheLandingAndEndsARestart()
{
    AppConfigVO settings;
    settings.enableSelfAppointmentLanding = 1;
    FullRepOrderingVO block;
    // An arbitrary value that serves as a marker: if 7 is still there afterwards, the nested block
    // has survived the change of the landing setting.
    block.splashTimeout = 7;
    settings.fullRepOrdering = QVariant::fromValue(block);
    settings.marketId = "27";
    m_config->setSettings(settings);
    LoadingManager::setIsSyncingRunning(true);
    m_upgrade->setIsAppUpgrading(true);
    AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN = true;

    LaunchPresentationModel* pm = create();
    // This flag is static and is cleared as the model is created, before open() is called.
    QVERIFY(!AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN);
    pm->open(QVariantMap{{"isAppRestart", true}});
    // Opening changes this one setting and has to leave the others alone, so the market number and
    // the nested block are checked next to it.
    QCOMPARE(m_config->settings()->enableSelfAppointmentLanding, 0);
    QCOMPARE(m_config->settings()->marketId, QStringLiteral("27"));
    QVERIFY(m_config->settings()->fullRepOrderingBlock());
    QCOMPARE(m_config->settings()->fullRepOrderingBlock()->splashTimeout, 7.0);
    // The restart mark passed to open() ends both the running sync and the upgrade state, which
    // were switched on above.
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(!m_upgrade->isAppUpgrading());
}

void tst_LaunchPresentationModel::handOffPairIsTakenAndGoesOnByItself()
{
    QList<MarketVO> markets = threeMarkets();
    // EG is now in the list twice, at 0 and at 3, both times with ar. This makes it visible which
    // of two matches is taken.
    markets.append(market("EG", {language("EG", "ar")}));
    m_launch->setMarketList(markets);
    m_push->isBexaGlimraPaused = true;
    m_push->market = "EG";
    m_push->language = "ar";

    LaunchPresentationModel* pm = create();
    pm->open({});
    // The last match counts, and the flags stay as they were.
    QCOMPARE(pm->countryDropdownIndex(), 3);
    QCOMPARE(pm->languageDropdownIndex(), 0);
    QCOMPARE(m_launch->marketList()[3].isSelected, 0);
    QCOMPARE(pm->shownCountryIndex(), 3);

    // Continue isn't pressed here. With the hand-off pending, activate() starts the chain itself,
    // as the market and language in the user data show.
    pm->activate();
    QCOMPARE(m_config->userVO().marketCode, QStringLiteral("EG"));
    QCOMPARE(m_config->userVO().langCode, QStringLiteral("ar"));

    pm->openUserTypeScreen();
    // A user who comes by hand-off skips the user-type screen: the brochure list opens, with the
    // user marked as no representative and the skip noted.
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("BrochureListView"));
    QCOMPARE(m_config->userVO().isRep, 0);
    QCOMPARE(m_config->userVO().userModeSkip, 1);

    // The setting is read on each call, so the same model now opens the user-type screen, because
    // browsing needs a representative.
    m_config->setSetting(&AppConfigVO::needRepToBrowse, "1");
    pm->openUserTypeScreen();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("UserTypeView"));
}

void tst_LaunchPresentationModel::handOffWithoutAMatchKeepsThePositions()
{
    QList<MarketVO> flagged = threeMarkets();
    flagged[1].isSelected = 1;
    flagged[1].languages[0].isSelected = 1;
    m_launch->setMarketList(flagged);
    // PL isn't in the list. The search must then leave the preselected FR pair at 1 and 0 instead
    // of setting the positions back to -1.
    m_push->market = "PL";
    m_push->language = "pl";
    LaunchPresentationModel* pm = create();
    QCOMPARE(pm->countryDropdownIndex(), 1);
    pm->selectBexaGlimraMarkets();
    QCOMPARE(pm->countryDropdownIndex(), 1);
    QCOMPARE(pm->languageDropdownIndex(), 0);
}

void tst_LaunchPresentationModel::userTypeScreenFollowsTheSettings_data()
{
    QTest::addColumn<int>("landing");
    QTest::addColumn<QString>("screen");

    QTest::newRow("user-type screen") << 0 << "UserTypeView";
    QTest::newRow("self-appointment landing") << 1 << "UserTypeSelfApptView";
}

void tst_LaunchPresentationModel::userTypeScreenFollowsTheSettings()
{
    QFETCH(int, landing);
    QFETCH(QString, screen);
    m_config->setSetting(&AppConfigVO::enableSelfAppointmentLanding, landing);
    LaunchPresentationModel* pm = create();
    pm->openUserTypeScreen();
    QCOMPARE(m_navigator.activeViewClass(), screen);
    // Without a hand-off the user type is still to be chosen, so no skip is noted in either row.
    QCOMPARE(m_config->userVO().userModeSkip, 0);

    // The landing setting affects the user-type screen alone; these two screens are the same in
    // both rows.
    pm->openRepLogin();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("RepLoginView"));
    pm->openLandingSplash();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("RepLandingView"));
}

void tst_LaunchPresentationModel::singleBrandAppWithoutItsMarketGoesNowhere()
{
    m_config->setSetting(&AppConfigVO::appType, AppConstants::APP_VELISSE);
    // The list holds EG, FR and UK in their default form, and the single-brand app finds no market
    // of its own among them. It shows no controls, and an app version of 0 in the user data shows
    // that no choice was handed to the chain.
    LaunchPresentationModel* pm = create();
    pm->open({});
    pm->activate();
    QVERIFY(!pm->controlsShown());
    QVERIFY(pm->chain().selection().isEmpty());
    QCOMPARE(m_config->userVO().appVersion, 0);
}

void tst_LaunchPresentationModel::developerButton_data()
{
    QTest::addColumn<bool>("developerMode");
    QTest::newRow("developer build") << true;
    QTest::newRow("release build") << false;
}

void tst_LaunchPresentationModel::developerButton()
{
    QFETCH(bool, developerMode);
    Settings::setOverride("developerMode", developerMode);
    LaunchPresentationModel* pm = create();
    // Nine taps are one short of the ten needed. The tap on a control that follows neither counts
    // as the tenth nor sets the count back, since one more tap beside the controls is enough.
    for (int tap = 0; tap < 9; ++tap)
        pm->tapBeside();
    pm->tapControl();
    QVERIFY(!pm->developerButtonShown());
    pm->tapBeside();
    QCOMPARE(pm->developerButtonShown(), developerMode);
    // The count starts again after ten.
    pm->copyLocalDb();
    for (int tap = 0; tap < 9; ++tap)
        pm->tapBeside();
    QVERIFY(!pm->developerButtonShown());
}

void tst_LaunchPresentationModel::developerCopyReplacesTheFolder()
{
    TempHome home;
    // Creating the inner folder also creates localDb, which the database file below needs. The
    // empty images folder checks that subfolders are copied as well.
    QDir().mkpath(m_storage->filePath("localDb/images"));
    QFile db(m_storage->filePath("localDb/bexaLocal.db"));
    QVERIFY(db.open(QIODevice::WriteOnly));
    db.write("rows");
    // Closing writes out the buffered content; before that the copy could find an empty file.
    db.close();
    QDir().mkpath(home.filePath("bexa/localDb"));
    // A file that exists only in the target. It must be gone afterwards, which shows that the
    // folder is replaced and not merged.
    QFile stale(home.filePath("bexa/localDb/old.db"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    Settings::setOverride("developerMode", true);
    LaunchPresentationModel* pm = create();
    for (int tap = 0; tap < 10; ++tap)
        pm->tapBeside();
    QVERIFY(pm->developerButtonShown());

    pm->copyLocalDb();
    // The home folder is put back before the checks, so a failing check can't leave it redirected.
    // The paths below still come from the temporary folder.
    home.restore();
    QVERIFY(!pm->developerButtonShown());
    QFile copy(home.filePath("bexa/localDb/bexaLocal.db"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("rows"));
    QVERIFY(QDir(home.filePath("bexa/localDb/images")).exists());
    QVERIFY(!QFile::exists(home.filePath("bexa/localDb/old.db")));
}

void tst_LaunchPresentationModel::tapOnAControlClearsTheChoicesOfOtherFlows()
{
    // The tap doesn't remove the entry of the other flow but overwrites it with "-1", so code that
    // reads these options has to treat that as no choice.
    m_config->shippingUserOptions.insert("emailAddrTxt", "me@example.com");
    LaunchPresentationModel* pm = create();
    pm->tapControl();
    QCOMPARE(m_config->shippingUserOptions.value("emailAddrTxt").toString(), QStringLiteral("-1"));
}

// Both the test class and the two helpers above use Q_OBJECT in this source file, so the moc code
// must be included after them.
QTEST_MAIN(tst_LaunchPresentationModel)
#include "tst_LaunchPresentationModel.moc"
