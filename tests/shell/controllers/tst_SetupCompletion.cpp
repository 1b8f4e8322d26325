/*
 * Raises shell events on the bus of a ControllerHarness and checks what the controller leaves
 * behind: the user record in memory and in the encrypted database, the recorded events, the active
 * screen, and the loader and alert state. init builds a new harness for a test, registers fakes
 * for the features and gives them one shared call log; cleanup destroys the harness again. A test
 * first sets config, AppConstants flags and the fakes' public fields, because the controller reads
 * them while it handles the event, and then raises the event. Part of the state read back is
 * static (AppConstants, PersistenceModel, LoadingManager, AlertManager), so it does not belong to
 * the harness object.
 */
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "push/controllers/PushController.h"
#include "push/model/PushServiceModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/OrderDashboardEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/PushEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>
#include <QUrl>

namespace {
// Lets a test claim that a sync is running by setting a plain field, with no sync started. Bean
// stands first among the bases because moc expects the QObject side of a multiple inheritance
// there.
class FakeSyncState : public Bean, public ISyncState {
    Q_OBJECT
public:
    bool isSyncing() const override { return syncing; }
    // False at the start, so a test runs outside a sync unless it sets this itself.
    bool syncing = false;
};
} // namespace

// What the controller does when a user's set-up ends, when the item catalogue answers, when
// the brochure list is in and when a sync ends.
class tst_SetupCompletion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void representativeSetupIsMarkedSavedAndRegistered();
    void representativeSetupFollowsTheItemData_data();
    void representativeSetupFollowsTheItemData();
    void reSignInChangesTheRecordInMemoryOnly();
    void signInAfterLogoutKeepsPushAndWishlist();
    void customerSetups_data();
    void customerSetups();
    void chosenRepresentativeLeavesTheBagItsPictures_data();
    void chosenRepresentativeLeavesTheBagItsPictures();
    void handOffRecordGoesToTheSharedStoreOnIos();
    void customerBrochuresOpenTheList();
    void itemDataAnswersCloseTheSetup();
    void itemDataRetryAlertShowsOnce();
    void itemDataOfASignedOutRepresentativeReloadsBrochures();
    void itemDataDuringASyncIsIgnored();
    void brochureListMarksTheAppStarted();
    void brochureListAfterANewRepresentativeRefreshesTheWishlist();
    void appStartedResumesPushBeforeHandOff();
    void syncEndShowsTheWorkingScreen_data();
    void syncEndShowsTheWorkingScreen();
    void syncEndDuringAnUpgradeWithASignedOutRepresentative();
    void settingsFileDuringASyncChangesNothing();
    void upgradeOfASignedOutRepresentativeSyncsAtTheNextSignIn_data();
    void upgradeOfASignedOutRepresentativeSyncsAtTheNextSignIn();

private:
    // Finds a fake by the id used in init and casts it to its concrete type. An unknown id or a
    // type that does not match gives null, and the tests dereference the result at once, so id and
    // type must belong together.
    template <class Fake>
    Fake* feature(const QString& id) const
    {
        return dynamic_cast<Fake*>(m_features.value(id));
    }
    void startAsRepresentative(bool fullOrdering);
    QString storedUserField(const char* field);

    // Replaced for every test and data row. The raw pointers below are taken from the current
    // harness and must not be kept across init.
    std::unique_ptr<ControllerHarness> m_harness;
    // Handed to the fakes by address. They append entries of the form "id.method", such as
    // "syncManager.loadBrochure", so the list shows which feature calls were made and in what
    // order.
    QStringList m_log;
    QHash<QString, Bean*> m_features;
    FakeSyncState* m_sync = nullptr;
    PushController* m_push = nullptr;
    // How often the controller asked for the lock listeners, counted by the callback that init
    // installs.
    int m_lockListeners = 0;
};

// Qt Test calls this before each test function and each data row. A failed check in here keeps the
// test itself from running.
void tst_SetupCompletion::init()
{
    m_harness = std::make_unique<ControllerHarness>();
    m_log.clear();
    m_features.clear();
    // The same id serves as the name in the context, as the key for feature() and as the prefix of
    // the fake's entries in m_log, so renaming one means renaming it in the tests too.
    for (const char* id : {"offersModel", "wishlistModel", "brochureModel", "syncManager",
                           "syncModel", "appUpgradeModel", "updateManager", "repProfileModel"}) {
        const QString name = QString::fromLatin1(id);
        m_features.insert(name, addFeatureFake(*m_harness->context, name, &m_log));
    }
    m_sync = m_harness->add<FakeSyncState>(QStringLiteral("syncState"));
    m_push = m_harness->add<PushController>(QStringLiteral("pushController"));
    m_harness->add<PushServiceModel>(QStringLiteral("pushServiceModel"));
    // The fakes and the push beans are in the context before the harness starts; the callback,
    // databases and settings follow afterwards.
    m_harness->start();
    m_lockListeners = 0;
    // Counts the request in place of adding listeners. Capturing this is sound because the harness
    // is destroyed in cleanup, while the test object is still alive.
    m_harness->controller->state().addLockListeners = [this] { ++m_lockListeners; };
    // Both databases must be open before an event is raised: the controller saves the user record
    // during set-up, and storedUserField reads it from the encrypted one.
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    QVERIFY(m_harness->context->get<LocalDataModel>()->connect());
    // Gives the test default settings to begin with; startAsRepresentative replaces them with a
    // set of its own.
    m_harness->config->setSettings(AppConfigVO());
}

void tst_SetupCompletion::cleanup()
{
    // Destroying the harness here means that the old one is gone before init constructs the next,
    // so two of them do not exist side by side.
    m_harness.reset();
}

// Prepares the config of a representative in market RO without raising an event. isRep and
// isSetupDone are deliberately not set here, as setting them is the controller's part and the
// tests check it. The fullOrdering choice goes into a static flag, not into the harness.
void tst_SetupCompletion::startAsRepresentative(bool fullOrdering)
{
    AppConfigVO settings;
    FullRepOrderingVO block;
    block.enableGenericPushNotification = 1;
    settings.fullRepOrdering = QVariant::fromValue(block);
    m_harness->config->setSettings(settings);
    UserVO& user = m_harness->config->userVO();
    user.marketCode = QStringLiteral("RO");
    user.langCode = QStringLiteral("ro");
    user.acctNr = QStringLiteral("12345");
    AppConstants::supportFullRepOrd = fullOrdering;
}

// Reads one field of the first user row in the encrypted database, as text: a stored 1 comes back
// as "1". The answer "none" means that no row was saved at all, which differs from a saved row
// holding "0".
QString tst_SetupCompletion::storedUserField(const char* field)
{
    const QList<UserVO> rows =
        m_harness->context->get<EncryptedLocalDataModel>()->getAllItems<UserVO>();
    if (rows.isEmpty())
        return QStringLiteral("none");
    // The field is looked up by name through the meta-object, so it must be a declared property of
    // UserVO; any other name gives index -1.
    return UserVO::staticMetaObject.property(UserVO::staticMetaObject.indexOfProperty(field))
        .readOnGadget(&rows.constFirst())
        .toString();
}

void tst_SetupCompletion::representativeSetupIsMarkedSavedAndRegistered()
{
    startAsRepresentative(false);
    // Set to a value other than 0 beforehand, so that the check further down shows the controller
    // resetting it.
    m_harness->config->editPinCliked = 1;
    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_REP,
                          QVariantMap{{QStringLiteral("optValue"), 1}});

    const UserVO& user = m_harness->config->userVO();
    QCOMPARE(user.isRep, 1);
    QCOMPARE(user.isSetupDone, 1);
    QCOMPARE(user.isOptIn, 1);
    // Compared for equality with the harness clock, which the test itself moves with advance, and
    // it has not done so since raising the event.
    QCOMPARE(user.lastSync, m_harness->time.now());
    QCOMPARE(m_harness->config->settings()->lastRefreshDelay, m_harness->time.now());
    QCOMPARE(m_harness->config->editPinCliked, 0);
    QCOMPARE(storedUserField("isSetupDone"), QStringLiteral("1"));
    // Without an override of the system name, the hand-off record is JSON in the "db" group of the
    // key store. handOffRecordGoesToTheSharedStoreOnIos covers the other place.
    QCOMPARE(
        QJsonDocument::fromJson(m_harness->device.keyStore.value("db").value(QString()).toUtf8())
            .object()
            .value("acctNr")
            .toString(),
        QStringLiteral("12345"));
    QCOMPARE(m_harness->recorder->count(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), 1);
    QCOMPARE(m_harness->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 1);
    // Whatever its name suggests, this event carries the wanted subscriptions as its data, here
    // with the three kinds switched on.
    const QVariantMap preferences = m_harness->recorder->last(PushEvent::UN_REGISTER).dataMap();
    QCOMPARE(preferences, (QVariantMap{{"subscribeCampaignOfferNotification", "Y"},
                                       {"subscribeCampaignOrderNotifications", "Y"},
                                       {"subscribeGenericNotifications", "Y"}}));
    // The packaged registration answers on the next turn, without an error alert.
    m_harness->time.advance(0);
    QVERIFY(m_harness->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL));
    QVERIFY(!AlertManager::isOpen());
    // The accepted preferences are also kept under "push_settings", which is read only after the
    // success event has arrived.
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("push_settings"))
                 .toMap()
                 .value("subscribeGenericNotifications"),
             QVariant("Y"));
    // A first set-up empties the wishlist; signInAfterLogoutKeepsPushAndWishlist shows the case
    // where it must stay.
    QVERIFY(m_log.contains(QStringLiteral("wishlistModel.resetModel")));
    QCOMPARE(m_lockListeners, 1);
}

// In these rows loaded and failed act as three-way marks: 0 and 0 while the data is loading, 1 for
// the outcome that came about, and -1 for no such outcome. The last three columns are the
// reactions expected from the controller.
void tst_SetupCompletion::representativeSetupFollowsTheItemData_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("syncOverlay");
    QTest::addColumn<bool>("retryAlert");
    QTest::addColumn<bool>("optIn");

    QTest::newRow("still loading") << 0 << 0 << true << true << false << false;
    // A failure outranks the unfinished load: with loaded 0 and failed 1 the retry alert appears
    // and the sync overlay does not.
    QTest::newRow("failed") << 0 << 1 << true << false << true << false;
    QTest::newRow("loaded, full ordering") << 1 << -1 << true << false << false << true;
    // Differs from the row above in fullOrdering alone, and that is enough to hold back the opt-in
    // step although the data is in.
    QTest::newRow("loaded, other market") << 1 << -1 << false << false << false << false;
    // Data that was not requested does not hold up the set-up: -1 and -1 with full ordering leads
    // to opt-in just as loaded data does.
    QTest::newRow("never asked") << -1 << -1 << true << false << false << true;
}

void tst_SetupCompletion::representativeSetupFollowsTheItemData()
{
    QFETCH(int, loaded);
    QFETCH(int, failed);
    QFETCH(bool, fullOrdering);
    QFETCH(bool, syncOverlay);
    QFETCH(bool, retryAlert);
    QFETCH(bool, optIn);
    startAsRepresentative(fullOrdering);
    feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed = loaded;
    feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail = failed;
    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_REP);

    // The loader object is asked for its class only while a loader is open. A plain busy loader
    // does not count, as it has to be the SyncLoader.
    QCOMPARE(LoadingManager::isOpen() && LoadingManager::loaderObject()->inherits("SyncLoader"),
             syncOverlay);
    QCOMPARE(AlertManager::isOpen(), retryAlert);
    QCOMPARE(m_harness->recorder->contains(AppEvent::OPTIN_APP), optIn);
    QCOMPARE(m_harness->controller->state().isOptIn, optIn);
}

// With the static logout flag set, set-up completion is a mere return of the same representative:
// isSetupDone becomes 1 in memory, yet no row is written, push is not registered again and no lock
// listeners are added.
void tst_SetupCompletion::reSignInChangesTheRecordInMemoryOnly()
{
    startAsRepresentative(true);
    AppConstants::isRepLogout = true;
    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_REP);
    QCOMPARE(m_harness->config->userVO().isSetupDone, 1);
    QCOMPARE(storedUserField("isSetupDone"), QStringLiteral("none"));
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    QVERIFY(!m_harness->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
    QCOMPARE(m_lockListeners, 0);
}

// Here the logout is told by the event's data and not by the static flag. The record is saved and
// the lock listeners are added, but push registration and wishlist are left as they were.
void tst_SetupCompletion::signInAfterLogoutKeepsPushAndWishlist()
{
    startAsRepresentative(false);
    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_REP,
                          QVariantMap{{QStringLiteral("isRepLogout"), true}});
    QCOMPARE(storedUserField("isSetupDone"), QStringLiteral("1"));
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    QVERIFY(!m_log.contains(QStringLiteral("wishlistModel.resetModel")));
    QCOMPARE(m_lockListeners, 1);
}

void tst_SetupCompletion::customerSetups_data()
{
    QTest::addColumn<bool>("choseRep");
    QTest::newRow("without a representative") << false;
    QTest::newRow("with a chosen representative") << true;
}

void tst_SetupCompletion::customerSetups()
{
    QFETCH(bool, choseRep);
    // The folder must exist beforehand, or its absence after choosing a representative would prove
    // nothing.
    QDir().mkpath(AppStorage::filePath(QStringLiteral("images")));
    // Starts as false so that the change to true is visible; it is expected only for a customer
    // who chose a representative.
    m_harness->config->isMaidenLaunch = false;
    m_harness->config->userVO().marketCode = QStringLiteral("RO");
    m_harness->bus->raise(choseRep ? AppEvent::SETUP_COMPLETE_FOR_FINDAREP
                                   : AppEvent::SETUP_COMPLETE_FOR_CUSTOMER);

    const UserVO& user = m_harness->config->userVO();
    QCOMPARE(user.isRep, 0);
    QCOMPARE(user.hasRep, choseRep ? 1 : 0);
    QCOMPARE(user.isSetupDone, 1);
    QCOMPARE(user.lastSync, m_harness->time.now());
    QCOMPARE(storedUserField("hasRep"), choseRep ? QStringLiteral("1") : QStringLiteral("0"));
    // Searches the raw JSON text, quotes included, so RO has to be a complete string value and not
    // part of a longer one.
    QVERIFY(m_harness->device.keyStore.value("db").value(QString()).contains("\"RO\""));
    QCOMPARE(m_lockListeners, 1);
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    // The new representative's brochures load from nothing; the choosing screen refreshes the
    // menu itself.
    QCOMPARE(m_log.contains(QStringLiteral("brochureModel.resetModel")), choseRep);
    QCOMPARE(QDir(AppStorage::filePath(QStringLiteral("images"))).exists(), !choseRep);
    QCOMPARE(m_harness->config->isMaidenLaunch, choseRep);
    QCOMPARE(m_harness->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), !choseRep);
}

void tst_SetupCompletion::chosenRepresentativeLeavesTheBagItsPictures_data()
{
    // How the bag's lines name their pictures.
    QTest::addColumn<bool>("asFileUrls");
    QTest::newRow("app-storage addresses") << false;
    QTest::newRow("file URLs") << true;
}

// The downloaded images of the old shelf go when a customer chooses a representative, but not
// the pictures of the lines she takes along in her bag, of a brochure the new shelf may lack.
void tst_SetupCompletion::chosenRepresentativeLeavesTheBagItsPictures()
{
    QFETCH(bool, asFileUrls);
    // Held and unheld pictures share the folder of BX-2602-2: its spread_1 files must stay while
    // spread_2 and the cover go. Clearing or keeping a brochure folder as a whole would therefore
    // fail.
    const QStringList held{"images/BX-2602-2/small/spread_1_s.png",
                           "images/BX-2602-2/large/spread_1_l.png"};
    const QStringList others{"images/BX-2602-1/small/spread_1_s.png",
                             "images/BX-2602-2/small/spread_2_s.png", "images/BX-2602-2/cover.png"};
    for (const QString& file : held + others) {
        QDir().mkpath(QFileInfo(AppStorage::filePath(file)).absolutePath());
        QFile picture(AppStorage::filePath(file));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("png");
    }
    // The bag must name its pictures before the event is raised, as the images are cleared while
    // the event is handled.
    auto* bag = feature<FakeWishlistModel>("wishlistModel");
    // The same file can be named in two ways, as a file URL or as an app-storage address, and both
    // must be matched to the path on disk.
    for (const QString& file : held)
        bag->held << (asFileUrls ? QUrl::fromLocalFile(AppStorage::filePath(file)).toString()
                                 : AppStorage::address(file));

    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_FINDAREP);

    for (const QString& file : held)
        QVERIFY2(QFile::exists(AppStorage::filePath(file)), qPrintable(file));
    for (const QString& file : others)
        QVERIFY2(!QFile::exists(AppStorage::filePath(file)), qPrintable(file));
}

// With an iPhone system name the hand-off record goes to the group named by the app identifier,
// and nothing is written to the "db" group used otherwise.
void tst_SetupCompletion::handOffRecordGoesToTheSharedStoreOnIos()
{
    Settings::setOverride(QStringLiteral("osText"), QStringLiteral("iPhone OS 17.2"));
    AppConfigVO settings;
    settings.appIdentifier = QStringLiteral("TEAM.com.example.app");
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().marketCode = QStringLiteral("RO");
    m_harness->config->userVO().langCode = QStringLiteral("ro");
    m_harness->bus->raise(AppEvent::SETUP_COMPLETE_FOR_CUSTOMER);

    const QString record =
        m_harness->device.keyStore.value("TEAM.com.example.app").value("vodazedivi");
    // QJsonObject returns its keys sorted, so this compares the exact set of keys whatever order
    // they were inserted in.
    QCOMPARE(QJsonDocument::fromJson(record.toUtf8()).object().keys(),
             (QStringList{"mrktCd", "mrktLanCd"}));
    QVERIFY(!m_harness->device.keyStore.contains("db"));
}

void tst_SetupCompletion::customerBrochuresOpenTheList()
{
    m_harness->bus->raise(AppEvent::LAUNCH_CUST_BROCHURE);
    QCOMPARE(m_harness->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 1);
    QVERIFY(m_harness->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(),
             QStringLiteral("BrochureListView"));
    // "0" and not "none": the record has been saved, but opening the brochures does not mark the
    // set-up as done.
    QCOMPARE(storedUserField("isSetupDone"), QStringLiteral("0"));
}

// Runs a success and then a failure on the same harness. Success sets loaded to 1 and failed to
// -1, closes the busy loader and moves on to opt-in; the later failure turns the failed mark to 1
// and opens the alert.
void tst_SetupCompletion::itemDataAnswersCloseTheSetup()
{
    m_harness->config->userVO().isSetupDone = 1;
    LoadingManager::showBusyLoader(true);
    feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed = 0;
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_SUCCESS);

    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed, 1);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail, -1);
    // The mark is kept twice, in the model and in the persisted values, and the two must agree
    // after either answer.
    QCOMPARE(PersistenceModel::getValue("isRepItemLoadAndParseFail").toInt(), -1);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(m_harness->recorder->contains(AppEvent::OPTIN_APP));
    QVERIFY(m_harness->recorder->contains(OrderDashboardEvents::UPDATE_DASHBOARD_INFO));

    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail, 1);
    QCOMPARE(PersistenceModel::getValue("isRepItemLoadAndParseFail").toInt(), 1);
    QVERIFY(AlertManager::isOpen());
}

// Sends three failures. The first opens the alert, the second is silent because the model's
// retryOpen mark is still set, and the third opens it again once the mark is cleared.
void tst_SetupCompletion::itemDataRetryAlertShowsOnce()
{
    m_harness->config->userVO().isSetupDone = 1;
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QVERIFY(alert->message().endsWith(QStringLiteral(" {A042}")));
    QVERIFY(alert->isModal());
    QVERIFY(!alert->showCloseButton());
    QCOMPARE(alert->alertButtonText(),
             LanguageResourceVO::defaultText(QStringLiteral("global_button_retry")));

    // Closing the alert this way does not press its button, so retryOpen stays set and the next
    // failure shows nothing.
    AlertManager::closeAlert();
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    QVERIFY(!AlertManager::isOpen());

    feature<FakeOffersModel>("offersModel")->retryOpen = false;
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    AlertManager::alertPopup()->pressButton();
    // Exactly one request in the whole test: showing or closing the alert fetches nothing, and
    // only the button press does.
    QCOMPARE(m_log.count(QStringLiteral("offersModel.getItemData")), 1);
    QVERIFY(!feature<FakeOffersModel>("offersModel")->retryOpen);
    QVERIFY(LoadingManager::isOpen());
}

// For a signed-out representative a failed answer is not reported. Both marks go from 0 back to
// -1, and the brochures are loaded instead, which must be the single feature call made.
void tst_SetupCompletion::itemDataOfASignedOutRepresentativeReloadsBrochures()
{
    AppConstants::isRepLogout = true;
    feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed = 0;
    feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail = 0;
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed, -1);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail, -1);
    QCOMPARE(m_log, QStringList{"syncManager.loadBrochure"});
    QVERIFY(!AlertManager::isOpen());
}

// A handled failure would open the alert and a handled success would raise OPTIN_APP, so the
// absence of both shows that the two answers were dropped while the sync runs.
void tst_SetupCompletion::itemDataDuringASyncIsIgnored()
{
    m_harness->config->userVO().isSetupDone = 1;
    m_sync->syncing = true;
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    m_harness->bus->raise(OffersModelEvent::GET_ITEM_DATA_SUCCESS);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemLoadAndParseFail, -1);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!m_harness->recorder->contains(AppEvent::OPTIN_APP));
}

// The list arrives twice. During a sync it merely closes the loader; after the sync it also saves
// isBrochureListLoaded and raises the opt-in and app-started events.
void tst_SetupCompletion::brochureListMarksTheAppStarted()
{
    m_harness->config->userVO().isSetupDone = 1;
    LoadingManager::showBusyLoader();
    m_sync->syncing = true;
    m_harness->bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!m_harness->recorder->contains(AppEvent::APP_STARTED));

    m_sync->syncing = false;
    m_harness->bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    QCOMPARE(m_harness->config->userVO().isBrochureListLoaded, 1);
    QCOMPARE(storedUserField("isBrochureListLoaded"), QStringLiteral("1"));
    QVERIFY(m_harness->recorder->contains(AppEvent::OPTIN_APP));
    QVERIFY(m_harness->recorder->contains(AppEvent::APP_STARTED));
    QVERIFY(AppConstants::isAppStarted);
}

void tst_SetupCompletion::brochureListAfterANewRepresentativeRefreshesTheWishlist()
{
    // The mark asks for one refresh after the representative changed, and the controller must
    // clear it so that the next list does not repeat the work.
    feature<FakeBrochureModel>("brochureModel")->isRepAssociationChange = true;
    m_harness->bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    QVERIFY(!feature<FakeBrochureModel>("brochureModel")->isRepAssociationChange);
    QCOMPARE(m_log, QStringList{"wishlistModel.syncWishlist"});
    const QStringList names = m_harness->recorder->names();
    const QStringList expected{"GlobalEvents.remove_search", "PopOverViewEvent.pop_overview_close",
                               "GlobalEvents.update_menu_data_provider",
                               "GlobalEvents.update_menu_index", "ViewEvent.show_wishlist"};
    // Cuts five names from the first expected one onwards, so earlier events do not matter, but
    // these five must follow each other directly and in this order.
    QCOMPARE(names.mid(names.indexOf(expected.first()), expected.size()), expected);
    QVERIFY(!m_harness->recorder->contains(AppEvent::APP_STARTED));
}

// One pause is lifted per event: the first APP_STARTED resumes notifications and leaves the
// hand-off paused, and the second one releases that as well.
void tst_SetupCompletion::appStartedResumesPushBeforeHandOff()
{
    m_push->isNotificationPaused = true;
    m_push->isBexaGlimraPaused = true;
    m_harness->bus->dispatch(AppEvent(AppEvent::APP_STARTED));
    QVERIFY(AppConstants::isAppStarted);
    QVERIFY(!m_push->isNotificationPaused);
    QVERIFY(m_push->isBexaGlimraPaused);

    m_harness->bus->dispatch(AppEvent(AppEvent::APP_STARTED));
    QVERIFY(!m_push->isBexaGlimraPaused);
}

// The rows show which condition wins. Web ordering (zantSync 1) goes before the order dashboard
// even with full ordering, and a sync begun by a push message goes before both and ends in the
// brochure list.
void tst_SetupCompletion::syncEndShowsTheWorkingScreen_data()
{
    QTest::addColumn<bool>("pushStarted");
    QTest::addColumn<int>("zantSync");
    QTest::addColumn<bool>("repWithFullOrdering");
    QTest::addColumn<QString>("screen");

    QTest::newRow("customer") << false << 0 << false << "BrochureListView";
    QTest::newRow("representative, full ordering") << false << 0 << true << "OrderDashboardView";
    QTest::newRow("web ordering") << false << 1 << true << "ZantInAppView";
    QTest::newRow("after a push message") << true << 1 << true << "BrochureListView";
}

void tst_SetupCompletion::syncEndShowsTheWorkingScreen()
{
    QFETCH(bool, pushStarted);
    QFETCH(int, zantSync);
    QFETCH(bool, repWithFullOrdering);
    QFETCH(QString, screen);
    // Puts a screen on the stack first, so that the single entry found afterwards shows that the
    // working screen replaced it and was not pushed on top.
    m_harness->app->startApp(QStringLiteral("RepLockView"));
    m_harness->config->userVO().isRep = repWithFullOrdering ? 1 : 0;
    AppConstants::supportFullRepOrd = repWithFullOrdering;
    // The signed-out mark is set both in memory and in the persisted values, since the end of an
    // ordinary sync has to clear the two together.
    AppConstants::isRepLogout = true;
    PersistenceModel::setValue("isRepLogout", true);
    LoadingManager::setIsSyncingRunning(true);
    feature<FakeSyncManager>("syncManager")->notification = pushStarted;
    feature<FakeSyncModel>("syncModel")->isZantSync = zantSync;
    feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed = 0;
    // The event is named by its type and name as plain strings, so both must match exactly what
    // the controller listens for.
    m_harness->bus->raise(EventKey{"SyncModelEvent", "start_app_after_sync"});

    QCOMPARE(m_harness->app->viewNavigator()->entries().size(), 1);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), screen);
    QVERIFY(!feature<FakeSyncModel>("syncModel")->startSyncPending);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(!feature<FakeSyncManager>("syncManager")->notification);
    // A sync after a push message changes nothing else.
    QCOMPARE(AppConstants::isRepLogout, pushStarted);
    QCOMPARE(PersistenceModel::getValue("isRepLogout").toBool(), pushStarted);
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed,
             pushStarted ? 0 : -1);
}

// An upgrade's sync must not sign anybody in: the login screen and both logout marks stay. The
// upgrade itself ends, the database is deleted through the update manager, and repDataNotDone
// records that the representative's data is still to be fetched.
void tst_SetupCompletion::syncEndDuringAnUpgradeWithASignedOutRepresentative()
{
    m_harness->app->startApp(QStringLiteral("RepLoginView"));
    AppConstants::isRepLogout = true;
    feature<FakeUpgradeModel>("appUpgradeModel")->upgrading = true;
    feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed = 0;
    m_harness->bus->raise(EventKey{"SyncModelEvent", "start_app_after_sync"});

    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("RepLoginView"));
    QVERIFY(PersistenceModel::getValue("isRepLogout").toBool());
    QVERIFY(AppConstants::isRepLogout);
    QVERIFY(feature<FakeUpgradeModel>("appUpgradeModel")->repDataNotDone);
    QVERIFY(!feature<FakeUpgradeModel>("appUpgradeModel")->upgrading);
    QCOMPARE(m_log, QStringList{"updateManager.deleteDB"});
    QCOMPARE(feature<FakeOffersModel>("offersModel")->isRepItemDataLoadAndParsed, -1);
}

// While a sync runs, the arrival of the settings file must not start the app a second time: no
// view is pushed and the log gets no dispatcher.
void tst_SetupCompletion::settingsFileDuringASyncChangesNothing()
{
    m_harness->config->userVO().isSetupDone = 1;
    m_sync->syncing = true;
    m_harness->bus->raise(AppDataEvent::APP_XML_LOADED);
    QCOMPARE(m_harness->app->viewNavigator()->length(), 0);
    QVERIFY(!LogModel::dispatcher);
}

// A signed-in user syncs at once and reaches the brochure list, while a signed-out one is sent to
// the login screen first.
void tst_SetupCompletion::upgradeOfASignedOutRepresentativeSyncsAtTheNextSignIn_data()
{
    QTest::addColumn<bool>("signedOut");
    QTest::addColumn<QString>("screen");
    QTest::newRow("signed in") << false << "BrochureListView";
    QTest::newRow("signed out") << true << "RepLoginView";
}

void tst_SetupCompletion::upgradeOfASignedOutRepresentativeSyncsAtTheNextSignIn()
{
    QFETCH(bool, signedOut);
    QFETCH(QString, screen);
    UserVO& user = m_harness->config->userVO();
    user.isSetupDone = 1;
    user.isRep = 1;
    AppConstants::isRepLogout = signedOut;
    m_harness->controller->state().isAppVersionChanged = true;
    m_harness->bus->raise(AppDataEvent::APP_XML_LOADED);

    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), screen);
    QCOMPARE(m_log.contains(QStringLiteral("syncManager.startSync")), !signedOut);
    // The version mark survives only when the sync was put off. It is then persisted as well as
    // kept in the controller's state; in the signed-in row both are false, since the sync has been
    // started.
    QCOMPARE(PersistenceModel::getValue("isAppVersionChanged").toBool(), signedOut);
    QCOMPARE(m_harness->controller->state().isAppVersionChanged, signedOut);
}

// Runs the tests on a QCoreApplication, without a window system. The moc output is included below
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SetupCompletion)
#include "tst_SetupCompletion.moc"
