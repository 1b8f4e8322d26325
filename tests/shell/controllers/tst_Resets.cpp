/*
 * Every test starts the app on a storage filled by seed() as a set-up representative leaves it,
 * triggers a reset or a lost key, and then inspects files, tables, stored keys and models. The
 * fake models write their calls to m_log, so resets are checked by counting entries such as
 * "loginModel.resetModel". start() runs construction, seeding, beans and launch in that order and
 * then empties the log, so that what follows belongs to the reset alone. Delays run on the
 * harness's clock and are tested one millisecond before and at their end.
 */
#include "configuration/events/LaunchModelEvent.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "push/controllers/PushController.h"
#include "push/model/IPushServiceModel.h"
#include "push/model/PushServiceModel.h"
#include "shell/controllers/AppResets.h"
#include "shell/controllers/LocalDatabases.h"
#include "shell/controllers/LocalDataReset.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PushEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/model/vo/CounterVO.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakeWebViewFactory.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// A push side whose preferences service unregisters the device at once.
class UnregisteringPushService : public Bean, public IPushServiceModel {
    Q_OBJECT
public:
    // The answer is raised from inside the handler, so it arrives before the raise() of the
    // request returns. The lambda keeps a reference to the bus, which must therefore outlive the
    // subscription.
    void subscribe(EventBus& bus) override
    {
        bus.on(PushEvent::UN_REGISTER, this,
               [&bus] { bus.raise(PushEvent::UN_REGISTER_SUCESSFUL); });
    }
    void setNetworkFailure(bool) override {}
    void dropCachedPreferences() override {}
    std::optional<PushPreferencesVO> pushPreferences() override { return std::nullopt; }
    bool networkFailure() const override { return false; }
};

// A push side whose preferences service cannot be reached.
class FailingPushService : public Bean {
    Q_OBJECT
public:
    void subscribe(EventBus& bus) override
    {
        bus.on(PushEvent::UN_REGISTER, this,
               [&bus] { bus.raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED); });
    }
};

// Selects the push service that start() registers. Silent registers none, so the request is never
// answered and only the time limit can carry the reset on; Packaged registers the app's own
// controller and model.
enum PushAnswer { Unregistered, Failed, Silent, Packaged };

// The two lists mark the difference between the resets: the full reset and a failed migration
// reset both, a new sign-in only the data models. A model in the wrong list would be expected to
// behave like the other group.
const QStringList configurationModels{QStringLiteral("launchModel"), QStringLiteral("loginModel")};
const QStringList dataModels{
    QStringLiteral("repProfileModel"),      QStringLiteral("socialProfileRepModel"),
    QStringLiteral("customerDetailsModel"), QStringLiteral("wishlistModel"),
    QStringLiteral("customerModel"),        QStringLiteral("brochureModel"),
    QStringLiteral("orderHistoryModel"),    QStringLiteral("custPendingOrderModel"),
    QStringLiteral("repPendingOrderModel"), QStringLiteral("myFavoritesModel"),
    QStringLiteral("shippingAddressModel"), QStringLiteral("offersModel"),
    QStringLiteral("myMessagesModel"),      QStringLiteral("dealsModel")};

// Keys of the key/value store as a set-up representative's earlier runs left them.
const QStringList seededKeys{QStringLiteral("marker"), QStringLiteral("messageCollection"),
                             PersistenceModel::PUSH_SETTINGS, QStringLiteral("languageResource")};
} // namespace

// The three resets on a seeded app storage: what each deletes and keeps, the push
// unregistration before the full reset, and the set-up sequence that a reset must not leave
// armed.
class tst_Resets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void fullResetEndsOnTheLaunchScreen_data();
    void fullResetEndsOnTheLaunchScreen();
    void unreadableDatabaseDuringAnUpgradeIsLeftToTheMigration();
    void lostDatabaseKeyStartsTheEncryptedFileOver_data();
    void lostDatabaseKeyStartsTheEncryptedFileOver();
    void newSignInKeepsTheConfiguration();
    void failedMigrationStartsAsAFirstRun();
    void offlineResetsChangeNothing_data();
    void offlineResetsChangeNothing();
    void handOffRecordIsWithdrawn();
    void siblingMarketChangeResetsOnlyAfterOk();

private:
    void start(bool online = true, PushAnswer push = Unregistered);
    static void seed();
    static bool imagesExist();
    static int counterRows();
    static int brochureRows();
    int count(const QString& entry) const { return int(m_log.count(entry)); }

    std::unique_ptr<ControllerHarness> m_harness;
    QStringList m_log;
};

void tst_Resets::cleanup()
{
    m_harness.reset();
}

// Writes straight to the storage before the app starts, so the harness must already exist. A
// failing check returns only from this function; the test is marked as failed but its caller goes
// on.
void tst_Resets::seed()
{
    // The stored version equals the running one, so the start does not take the storage for that
    // of an older version.
    PersistenceModel::setValue(QStringLiteral("versionNumber"), Utils::getAppVersion());
    for (const QString& key : seededKeys)
        PersistenceModel::setValue(key, QVariantMap{{"seeded", true}});
    QDir().mkpath(AppStorage::filePath(QStringLiteral("images")));
    QFile image(AppStorage::filePath(QStringLiteral("images/cover.png")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    UserVO user;
    user.isSetupDone = 1;
    user.isRep = 1;
    user.isBrochureListLoaded = 1;
    user.userId = QStringLiteral("rep1");
    user.acctNr = QStringLiteral("778899");
    user.token = QStringLiteral("tok");
    user.marketCode = QStringLiteral("RO");
    user.langCode = QStringLiteral("ro");
    // Differs from the default PIN, which lets the sign-in test see that the PIN was dropped.
    user.pin = 1234;
    ControllerHarness::storeUser(user);
    ControllerHarness::storeSettings(AppConfigVO());
    LocalDataModel database;
    QVERIFY(database.connect());
    CounterVO counts;
    // One value that is not the default makes the row recognisable as seeded; the tests count rows
    // and expect 1 before and 0 after a reset.
    counts.newMessages = 3;
    QVERIFY(database.saveItem(counts));
    // The table is made by hand with a single column, since the tests only count its rows.
    QVERIFY(database.executeQuery(QStringLiteral("CREATE TABLE BrochureVO_Tbl (id INTEGER)")).ok);
    QVERIFY(database.executeQuery(QStringLiteral("INSERT INTO BrochureVO_Tbl VALUES (1)")).ok);
    // Closes the connection, so that the app opens the file itself and a reset can delete it.
    database.tearDown();
}

bool tst_Resets::imagesExist()
{
    return QFile::exists(AppStorage::filePath(QStringLiteral("images/cover.png")));
}

// A database that cannot be opened gives -1, so it is never mistaken for one that a reset has
// emptied.
int tst_Resets::counterRows()
{
    LocalDataModel database;
    if (!database.connect())
        return -1;
    return int(database.getAllItems<CounterVO>().size());
}

// A failing query counts as 0 rows, because a dropped table is as good as an empty one here. Only
// a failed connection gives -1.
int tst_Resets::brochureRows()
{
    LocalDataModel database;
    if (!database.connect())
        return -1;
    const SqlResult rows =
        database.executeQuery(QStringLiteral("SELECT id FROM ") + LocalDataReset::BROCHURE_TABLE);
    return rows.ok ? int(rows.data.size()) : 0;
}

void tst_Resets::start(bool online, PushAnswer push)
{
    m_harness = std::make_unique<ControllerHarness>(online);
    seed();
    m_log.clear();
    // All fakes share one log, and each entry has the form "model.method", which count() looks up
    // as a whole string.
    for (const QString& id : configurationModels + dataModels)
        addFeatureFake(*m_harness->context, id, &m_log);
    if (push == Packaged) {
        // The controller relays the bus's unregistration to the service.
        m_harness->add<PushController>(QStringLiteral("pushController"));
        m_harness->add<PushServiceModel>(QStringLiteral("pushServiceModel"));
    }
    if (push == Unregistered)
        m_harness->add<UnregisteringPushService>(QStringLiteral("pushServiceModel"));
    if (push == Failed)
        m_harness->add<FailingPushService>(QStringLiteral("pushServiceModel"));
    m_harness->start();
    m_harness->completeApplication();
    QVERIFY(m_harness->waitForNetworkStatus());
    // Advancing by nothing fires what is due at once, which brings the launch to its end.
    m_harness->time.advance(0);
    // Proves that the set-up sequence has run on this start. Later checks for 0 such calls mean
    // something only because it would otherwise show up here.
    QCOMPARE(count(QStringLiteral("loginModel.getData")), 1);
    // The listeners are added by hand so that a reset has something to remove, and an offline
    // reset something to leave in place.
    m_harness->controller->part<ScreenLock>().addLockListeners();
    m_log.clear();
}

void tst_Resets::fullResetEndsOnTheLaunchScreen_data()
{
    QTest::addColumn<int>("push");
    // The time between the request and the deletion. It is 0 if the push side answers with
    // success, the failure delay if it reports an error, and the answer limit plus the failure
    // delay if it stays silent.
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    const QString reset = AppEvent::CLASS;
    const QString resetType = AppEvent::RESET_APP_DATA.type;
    QTest::newRow("push unregistered") << int(Unregistered) << 0 << reset << resetType;
    QTest::newRow("push unregistered by the packaged answer")
        << int(Packaged) << 0 << reset << resetType;
    QTest::newRow("push failed") << int(Failed) << AppResets::PUSH_FAILURE_DELAY_MS << reset
                                 << resetType;
    QTest::newRow("push never answers")
        << int(Silent)
        << Settings::integer(AppResets::PUSH_ANSWER_TIMEOUT_SETTING) +
               AppResets::PUSH_FAILURE_DELAY_MS
        << reset << resetType;
    // An error reading the local database leads to the same full reset as the request itself, so
    // this row shares all checks.
    QTest::newRow("unreadable local database")
        << int(Unregistered) << 0 << AppErrorEvent::CLASS << AppErrorEvent::SQL_DATA_GET_ERROR.type;
}

void tst_Resets::fullResetEndsOnTheLaunchScreen()
{
    QFETCH(int, push);
    QFETCH(int, waitMs);
    QFETCH(QString, eventClass);
    QFETCH(QString, type);
    const FakeWebViewFactory webViews;
    start(true, PushAnswer(push));
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    m_harness->bus->raise({eventClass, type});
    // A packaged answer arrives on the next turn of the event loop.
    m_harness->time.advance(0);

    const Event unregistration = m_harness->recorder->last(PushEvent::UN_REGISTER);
    // Unregistering is sent as preferences with the notifications switched to "N".
    QCOMPARE(unregistration.dataMap().value("subscribeCampaignOfferNotification").toString(),
             QStringLiteral("N"));
    // The lock goes before any waiting, so it cannot come up over a reset that is still on its
    // way.
    QVERIFY(!m_harness->controller->part<ScreenLock>().hasLockListeners());
    if (push == Packaged) {
        QVERIFY(m_harness->recorder->contains(PushEvent::UN_REGISTER_SUCESSFUL));
        QVERIFY(!AlertManager::isOpen());
    }
    if (waitMs > 0) {
        // While the push side is awaited the user already sees the empty reset screen, but no data
        // are deleted yet.
        QCOMPARE(navigator->activeViewClass(), QStringLiteral("ResetView"));
        QVERIFY(PersistenceModel::getValue(QStringLiteral("marker")).isValid());
        // The marker still exists one millisecond before the end of the wait and is gone with the
        // next. A delay that is too short fails the first check, one that is too long the second.
        m_harness->time.advance(waitMs - 1);
        QVERIFY(PersistenceModel::getValue(QStringLiteral("marker")).isValid());
        m_harness->time.advance(1);
    }
    for (const QString& key : seededKeys)
        QVERIFY2(!PersistenceModel::getValue(key).isValid(), qPrintable(key));
    // The wipe takes the version number with the other keys, so it has to be written again;
    // without it the next start could not tell which version left the storage.
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(),
             Utils::getAppVersion());
    QVERIFY(!imagesExist());
    QCOMPARE(webViews.cookieClears(), 1);
    // A 0 and not -1 also shows that the database can be opened again after the reset.
    QCOMPARE(counterRows(), 0);
    QCOMPARE(m_harness->config->userVO().isSetupDone, 0);
    // Exactly one call for each model: neither a forgotten model nor a second reset passes.
    for (const QString& id : configurationModels + dataModels)
        QCOMPARE(count(id + QStringLiteral(".resetModel")), 1);
    // The set-up sequence ran again as on a first run, to the market list.
    m_harness->time.advance(0);
    QCOMPARE(count(QStringLiteral("launchModel.loadCountryList")), 1);
    m_harness->bus->raise(LaunchModelEvent::MARKET_LIST_LOADED);
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("LaunchView"));
    QCOMPARE(navigator->activeViewData().toMap().value("isAppRestart").toBool(), true);
    QCOMPARE(m_harness->recorder->count(GlobalEvents::RESET_MENU_PANEL), 1);
}

void tst_Resets::unreadableDatabaseDuringAnUpgradeIsLeftToTheMigration()
{
    start();
    // Marks the start as the first one of a new version. The same error that otherwise causes a
    // full reset must then cause neither an unregistration nor a single model call.
    m_harness->controller->state().isAppVersionChanged = true;
    m_harness->bus->dispatch(AppErrorEvent(AppErrorEvent::SQL_DATA_GET_ERROR));
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    QVERIFY(m_log.isEmpty());
}

// The secure key store answers that it holds no key for an existing encrypted file: nothing can
// read that file, so it alone starts empty (kept beside) and the start goes on as a first run
// instead of stopping with an alert. The plain database and the key/value store need no key
// and keep every row and value, and a file put aside at an earlier loss stays as it was.
void tst_Resets::lostDatabaseKeyStartsTheEncryptedFileOver_data()
{
    // Holds the suffixes of files already put aside, relative to the base name; an empty entry is
    // the base name itself. If the base name and ".2" are taken, the next loss goes to ".3".
    QTest::addColumn<QStringList>("earlierAside");
    QTest::addColumn<QString>("asideSuffix");
    QTest::newRow("first loss") << QStringList() << QString();
    QTest::newRow("earlier loss kept") << QStringList{QString()} << QStringLiteral(".2");
    // A leftover journal alone blocks the name as well, since a file placed next to it would be
    // paired with a journal that is not its own.
    QTest::newRow("earlier loss's journal kept")
        << QStringList{QStringLiteral("-journal")} << QStringLiteral(".2");
    QTest::newRow("two earlier losses kept")
        << QStringList{QString(), QStringLiteral(".2")} << QStringLiteral(".3");
}

void tst_Resets::lostDatabaseKeyStartsTheEncryptedFileOver()
{
    QFETCH(QStringList, earlierAside);
    QFETCH(QString, asideSuffix);
    // Does not use start(), because the key has to vanish between seeding and launch.
    m_harness = std::make_unique<ControllerHarness>(true);
    seed();
    const QString lostKey =
        m_harness->device.keyStore.value(QString()).value(EncryptedLocalDataModel::KEY_STORE_NAME);
    // Seeding must have created a key, or clearing the store would not be a loss at all.
    QVERIFY(!lostKey.isEmpty());
    m_harness->device.keyStore.clear();
    const QString encrypted = AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME + u'/' +
                                                   AppConstants::ENCRYPT_DB_NAME);
    QFile oldFile(encrypted);
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    // The bytes are kept to show later that the file was moved aside unchanged.
    const QByteArray oldBytes = oldFile.readAll();
    oldFile.close();
    const QString asideBase = encrypted + LocalDatabases::LOST_KEY_SUFFIX;
    for (const QString& part : earlierAside) {
        QFile earlier(asideBase + part);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Each earlier file contains its own suffix, so a mix-up or an overwrite shows in the
        // comparison at the end.
        earlier.write("earlier " + part.toUtf8());
    }
    const QString properties = AppStorage::filePath(PersistenceModel::FILE_NAME);
    QFile store(properties);
    QVERIFY(store.open(QIODevice::ReadOnly));
    // Comparing the whole file is stricter than looking up keys: it also notices a rewritten value
    // or an added entry.
    const QByteArray storeBytes = store.readAll();
    store.close();
    m_log.clear();
    for (const QString& id : configurationModels + dataModels)
        addFeatureFake(*m_harness->context, id, &m_log);
    // The log file is written only with this switch on, and the last check reads it. The switch is
    // static and is turned off again at the end.
    Utils::enableLog = true;
    m_harness->start();
    m_harness->completeApplication();
    QVERIFY(m_harness->waitForNetworkStatus());
    m_harness->time.advance(3000);

    QVERIFY(!AlertManager::isOpen());
    for (const QString& key : seededKeys)
        QVERIFY2(PersistenceModel::getValue(key).isValid(), qPrintable(key));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QCOMPARE(store.readAll(), storeBytes);
    QVERIFY(imagesExist());
    QCOMPARE(counterRows(), 1);
    QCOMPARE(brochureRows(), 1);
    // The user record lived in the encrypted file, so the app now sees a user who is not set up,
    // while the rows of the plain database are still there.
    QCOMPARE(m_harness->config->userVO().isSetupDone, 0);
    QFile aside(asideBase + asideSuffix);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), oldBytes);
    for (const QString& part : earlierAside) {
        QFile earlier(asideBase + part);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), "earlier " + part.toUtf8());
    }
    // The new file gets a key of its own. Finding the lost one again would mean that the store was
    // never really empty.
    const QString newKey =
        m_harness->device.keyStore.value(QString()).value(EncryptedLocalDataModel::KEY_STORE_NAME);
    QVERIFY(!newKey.isEmpty() && newKey != lostKey);
    QCOMPARE(count(QStringLiteral("launchModel.loadCountryList")), 1);
    QFile log(AppStorage::filePath(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("key is not in the secure key store"));
    Utils::enableLog = false;
}

void tst_Resets::newSignInKeepsTheConfiguration()
{
    const FakeWebViewFactory webViews;
    start();
    m_harness->bus->raise(AppEvent::RESET_APP_DATA_FOR_LOGIN);
    // The web cookies go with a new sign-in too, although the configuration stays.
    QCOMPARE(webViews.cookieClears(), 1);

    for (const QString& id : configurationModels)
        QCOMPARE(count(id + QStringLiteral(".resetModel")), 0);
    for (const QString& id : dataModels)
        QCOMPARE(count(id + QStringLiteral(".resetModel")), 1);
    // The key/value store is kept as a whole, unlike in the full reset, and no push unregistration
    // takes place.
    for (const QString& key : seededKeys)
        QVERIFY2(PersistenceModel::getValue(key).isValid(), qPrintable(key));
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    QVERIFY(!imagesExist());
    QCOMPARE(counterRows(), 0);
    QCOMPARE(brochureRows(), 0);
    QVERIFY(!m_harness->controller->part<ScreenLock>().hasLockListeners());
    // The user record is a new one that keeps the sign-in, market and device fields.
    m_harness->config->getUserData();
    const UserVO& user = m_harness->config->userVO();
    QCOMPARE(user.isSetupDone, 0);
    QCOMPARE(user.userId, QStringLiteral("rep1"));
    QCOMPARE(user.acctNr, QStringLiteral("778899"));
    QCOMPARE(user.marketCode, QStringLiteral("RO"));
    QCOMPARE(user.pin, AppConstants::DEFAULT_PIN_CODE);
    QCOMPARE(AppConstants::selectedCountCode(), QStringLiteral("RO"));

    // A later network report does not run the set-up sequence in the middle of the sign-in.
    m_harness->notifier->notify();
    // Waits for the second status report; the first one came during start().
    QVERIFY(m_harness->waitForNetworkStatus(2));
    QCOMPARE(count(QStringLiteral("loginModel.getData")), 0);
}

void tst_Resets::failedMigrationStartsAsAFirstRun()
{
    start();
    // An older version makes the later check meaningful: the number must have been replaced by the
    // running version.
    PersistenceModel::setValue(QStringLiteral("versionNumber"), QStringLiteral("2.0.1"));
    m_harness->bus->dispatch(AppEvent(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL));

    // The models are all reset as in the full reset, but the key/value store stays and the push
    // side is not asked.
    for (const QString& id : configurationModels + dataModels)
        QCOMPARE(count(id + QStringLiteral(".resetModel")), 1);
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
    QVERIFY(PersistenceModel::getValue(QStringLiteral("marker")).isValid());
    QVERIFY(PersistenceModel::getValue(PersistenceModel::PUSH_SETTINGS).isValid());
    // The migration is not tried again.
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(),
             Utils::getAppVersion());
    QVERIFY(!imagesExist());
    QVERIFY(m_harness->controller->state().isDbConnected);
    // Written after the reset, the data live in the reopened files.
    UserVO fresh;
    fresh.userId = QStringLiteral("after");
    m_harness->config->userVO() = fresh;
    m_harness->config->saveUserData();
    // A connection of its own reads the record, which proves that the app writes to the new file
    // and not to a handle of the deleted one. On an empty table value(0) gives a default record,
    // so the comparison fails without a crash.
    EncryptedLocalDataModel database;
    QVERIFY(database.connect());
    QCOMPARE(database.getAllItems<UserVO>().value(0).userId, QStringLiteral("after"));
    database.tearDown();

    m_harness->time.advance(0);
    QCOMPARE(count(QStringLiteral("launchModel.loadCountryList")), 1);
    m_harness->bus->raise(LaunchModelEvent::MARKET_LIST_LOADED);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewData().toMap().value("isAppRestart"),
             QVariant(true));
    // After the set-up sequence has run again, another network report must not start it a second
    // time.
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus(2));
    QCOMPARE(count(QStringLiteral("loginModel.getData")), 0);
}

void tst_Resets::offlineResetsChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("full reset") << AppEvent::RESET_APP_DATA.type;
    QTest::newRow("new sign-in") << AppEvent::RESET_APP_DATA_FOR_LOGIN.type;
}

void tst_Resets::offlineResetsChangeNothing()
{
    QFETCH(QString, type);
    // Starts without a network; the fixture itself still comes up completely, so there are data to
    // lose.
    start(false);
    m_harness->bus->raise({AppEvent::CLASS, type});

    // The user learns the reason from an alert, and the checks after it go through everything a
    // reset would touch: models, images, both tables, the lock and the push side.
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             LanguageResourceVO::defaultText(QStringLiteral("orders_no_connection_subtext")));
    QVERIFY(m_log.isEmpty());
    QVERIFY(imagesExist());
    QCOMPARE(counterRows(), 1);
    QCOMPARE(brochureRows(), 1);
    QVERIFY(m_harness->controller->part<ScreenLock>().hasLockListeners());
    QVERIFY(!m_harness->recorder->contains(PushEvent::UN_REGISTER));
}

void tst_Resets::handOffRecordIsWithdrawn()
{
    start();
    // Puts a record into the device's key store as if it had been left there for another app to
    // pick up.
    m_harness->device.keyStore[QStringLiteral("db")][QString()] =
        QStringLiteral("{\"mrktCd\":\"RO\"}");
    m_harness->bus->raise(AppEvent::RESET_APP_DATA_FOR_LOGIN);
    // The count is needed beside the value: value() returns an empty string for an absent entry
    // too, so only the recorded call shows that the app overwrote the record.
    QCOMPARE(m_harness->device.count(QStringLiteral("storeInDB")), 1);
    QCOMPARE(m_harness->device.keyStore.value(QStringLiteral("db")).value(QString()), QString());
}

void tst_Resets::siblingMarketChangeResetsOnlyAfterOk()
{
    start();
    m_harness->bus->raise(AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET);
    AlertPopup* popup = AlertManager::alertPopup();
    // The alert cannot be closed without a decision, so one of its two buttons has to be pressed.
    QVERIFY(popup && popup->isModal() && !popup->showCloseButton());
    // The second button declines. Even long after the press no reset may follow.
    AlertManager::press(popup, AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    m_harness->time.advance(2000);
    QVERIFY(!m_harness->recorder->contains(AppEvent::RESET_APP_DATA));

    // The event is raised again because the first alert has been answered.
    m_harness->bus->raise(AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET);
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    // The busy overlay covers the time between the confirmation and the delayed reset.
    QVERIFY(LoadingManager::isOpen());
    m_harness->time.advance(AppResets::MARKET_CHANGE_DELAY_MS - 1);
    QVERIFY(!m_harness->recorder->contains(AppEvent::RESET_APP_DATA));
    m_harness->time.advance(1);
    QCOMPARE(m_harness->recorder->count(AppEvent::RESET_APP_DATA), 1);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("ResetView"));
}

// These tests work on the navigator and the storage without showing a window, so no GUI
// application object is needed.
QTEST_GUILESS_MAIN(tst_Resets)
#include "tst_Resets.moc"
