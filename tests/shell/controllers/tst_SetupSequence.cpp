/*
 * Drives the app's start-up with fake feature models and checks what it leaves on disk, in the
 * configuration, in the fakes' records and on screen. A test builds a ControllerHarness, writes
 * the state an earlier run would have left, registers the fakes, then calls start and
 * completeApplication and waits for the network status. Stored state and fakes have to be in place
 * before start, because the sequence reads both on its way. Time moves only through harness.time,
 * so the delay of an alert is checked to the millisecond. The call log and the two fake pointers
 * live in the test object and are filled again for the harness of the running test.
 */
#include "analytics/model/IOmnitureController.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/controllers/ANEController.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/AlertManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/device/PlainFileKeyStore.h"
#include "shell/controllers/LocalDataLoader.h"
#include "shell/controllers/SetupSequence.h"
#include "shell/events/AppEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/model/vo/CounterVO.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeSecretService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString VERSION = QStringLiteral("versionNumber");
// A key that only storePreviousRun writes, so its absence after a start shows that the key/value
// store was emptied.
const QString MARKER = QStringLiteral("marker");

// The market values the analytics record receives at start.
class RecordingOmniture : public Bean, public IOmnitureController {
public:
    void initVariables() override {}
    void attachDispatcher(EventBus*) override {}
    void setMarket(const QString& country, const QString& language,
                   const QString& currencyCode) override
    {
        // Appends instead of overwriting, so the list shows the number of calls as well as their
        // values: an empty list means setMarket was never called.
        values.append({country, language, currencyCode});
    }
    QList<QStringList> values;
};

// Ids that get a logging fake. A fake logs its calls as the id, a dot and the method, for example
// "loginModel.getData". Load steps not listed here, such as languageModel or counterModel, leave
// no entry in the log and are checked through the loader's modelLoaded signal.
const QStringList featureModels{
    QStringLiteral("loginModel"),           QStringLiteral("wishlistModel"),
    QStringLiteral("customerModel"),        QStringLiteral("customerDetailsModel"),
    QStringLiteral("repProfileModel"),      QStringLiteral("socialProfileRepModel"),
    QStringLiteral("myFavoritesModel"),     QStringLiteral("launchModel"),
    QStringLiteral("repPendingOrderModel"), QStringLiteral("custPendingOrderModel"),
    QStringLiteral("shippingAddressModel"), QStringLiteral("offersModel"),
    QStringLiteral("myMessagesModel"),      QStringLiteral("dealsModel"),
    QStringLiteral("brochureModel"),        QStringLiteral("syncManager")};

// The codes RO and ro are what later checks look for: selectedCountCode has to become RO, and the
// analytics test finds ro in its market but not hu.
UserVO setUpUser(bool isRep)
{
    UserVO user;
    user.isSetupDone = 1;
    user.isRep = isRep ? 1 : 0;
    user.isBrochureListLoaded = 1;
    user.marketCode = QStringLiteral("RO");
    user.langCode = QStringLiteral("ro");
    return user;
}

// Every file under root with its bytes, but the debug log, which a stopped start writes to.
QMap<QString, QByteArray> filesUnder(const QString& root)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included, so a dot file that a start adds or changes also makes two
    // snapshots differ.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative == QLatin1String("log.txt"))
            continue;
        QFile file(path);
        // A file that cannot be opened still gets an entry, with empty bytes, so its name takes
        // part in the comparison.
        files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// Writes a snapshot from filesUnder back below root, creating the folders its relative keys need.
// Files already under root that the snapshot does not name stay as they are. The return type has
// to be void because QVERIFY leaves the function with a plain return.
void copyFiles(const QMap<QString, QByteArray>& files, const QString& root)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = QDir(root).filePath(it.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

void cutLastByte(const QString& path)
{
    QFile file(path);
    // ReadWrite is needed here: WriteOnly alone makes QFile truncate on opening, so there would be
    // no content left to shorten.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.size() > 0);
    QVERIFY(file.resize(file.size() - 1));
}

// The ordering block travels inside a QVariant, which is how AppConfigVO holds it;
// fullRepOrderingBlock gives it back after loading.
AppConfigVO marketSettings(bool fullOrdering, int enableLogging = 0)
{
    AppConfigVO settings;
    settings.enableLogging = enableLogging;
    FullRepOrderingVO block;
    block.supportFullRepOrdering = fullOrdering ? 1 : 0;
    settings.fullRepOrdering = QVariant::fromValue(block);
    return settings;
}
} // namespace

// The set-up sequence on real local storage: the version check and its wipe, the upgrade
// hand-off, the start signals in either order and the fixed order of the local data load.
class tst_SetupSequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionCheck_data();
    void versionCheck();
    void upgradeMigratesThenStartsWithASync();
    void upgradeOfANeverSetUpDeviceStartsAfresh();
    void runsOnceWhicheverStartSignalComesFirst_data();
    void runsOnceWhicheverStartSignalComesFirst();
    void localDataLoadsInTheFixedOrder_data();
    void localDataLoadsInTheFixedOrder();
    void analyticsTakesTheStoredMarketAndLanguage_data();
    void analyticsTakesTheStoredMarketAndLanguage();
    void aDatabaseThatCannotOpenGivesTheSetupAlert();
    void keyStoreThatFailsOnceLosesNothingAndRetryGoesOn();
    void damagedKeyFileLeavesEveryFileAsItWas();
    void unreadableValuesFileKeepsBothDatabases_data();
    void unreadableValuesFileKeepsBothDatabases();
    void firstRunGoesThroughTheMarketListToLaunchView();

private:
    // Stored state of a set-up customer as an earlier run of version stored left it.
    static void storePreviousRun(const QString& stored, bool isRep = false, int enableLogging = 0);
    void addFeatures(ControllerHarness& harness);
    static bool wasWiped();
    // Starts the set-up and waits for its error alert; false when none offers Retry.
    bool startToTheRetryAlert(ControllerHarness& harness);

    // Calls of the logging fakes in the order they came. addFeatures clears it, so it covers one
    // harness at a time.
    QStringList m_log;
    // This pointer and the next one are set when the fakes are registered. The test object
    // outlives a single test, so before that point they may still refer to the fakes of an earlier
    // harness.
    FakeUpgradeModel* m_upgrade = nullptr;
    FakeUpdateManager* m_updates = nullptr;
};

void tst_SetupSequence::storePreviousRun(const QString& stored, bool isRep, int enableLogging)
{
    // An empty version leaves the key out altogether, as on a first run. The marker, image, user
    // and settings are written all the same, so that a wipe has something to remove.
    if (!stored.isEmpty())
        PersistenceModel::setValue(VERSION, stored);
    PersistenceModel::setValue(MARKER, 1);
    PersistenceModel::setValue(PersistenceModel::PUSH_SETTINGS, QVariantMap{{"generic", "Y"}});
    QDir().mkpath(AppStorage::filePath(QStringLiteral("images")));
    QFile image(AppStorage::filePath(QStringLiteral("images/cover.png")));
    // The image stays empty, since wasWiped only asks whether the file exists.
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    // One flag sets both sides: a representative also gets settings with full ordering switched
    // on, a customer gets them switched off.
    ControllerHarness::storeUser(setUpUser(isRep));
    ControllerHarness::storeSettings(marketSettings(isRep, enableLogging));
}

void tst_SetupSequence::addFeatures(ControllerHarness& harness)
{
    m_log.clear();
    for (const QString& id : featureModels)
        addFeatureFake(*harness.context, id, &m_log);
    // The upgrade and update fakes get no log. Their calls are read from their own fields, and
    // m_log stays free of them for the test that compares the whole log with an expected list.
    m_upgrade = static_cast<FakeUpgradeModel*>(
        addFeatureFake(*harness.context, QStringLiteral("appUpgradeModel"), nullptr));
    m_updates = static_cast<FakeUpdateManager*>(
        addFeatureFake(*harness.context, QStringLiteral("updateManager"), nullptr));
}

bool tst_SetupSequence::wasWiped()
{
    // Looks at two kinds of storage, the key/value file and the images folder. The result is true
    // only when both traces are gone, so a wipe that clears just one of them does not count.
    return !PersistenceModel::getValue(MARKER).isValid() &&
           !QFile::exists(AppStorage::filePath(QStringLiteral("images/cover.png")));
}

void tst_SetupSequence::versionCheck_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("wiped");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("none, online") << ""
                                  << "2.1.0" << true << true << false << false << "2.1.0";
    // A first run started offline keeps its set-up at the next start.
    QTest::newRow("none, offline") << ""
                                   << "2.1.0" << false << true << false << false << "2.1.0";
    QTest::newRow("from 1.9.9") << "1.9.9"
                                << "2.0.1" << true << true << false << false << "2.0.1";
    QTest::newRow("to 1.9.9") << "2.0.1"
                              << "1.9.9" << false << true << false << false << "1.9.9";
    QTest::newRow("2.0.1 to 2.1.0, online") << "2.0.1"
                                            << "2.1.0" << true << false << true << false << "2.0.1";
    // Offline the old data stay in use and the upgrade is tried at the next start.
    QTest::newRow("2.0.1 to 2.1.0, offline")
        << "2.0.1"
        << "2.1.0" << false << false << false << true << "2.0.1";
    // A stored version with only two parts still has to compare as older than 2.1.0 and lead to
    // the upgrade, not to a wipe.
    QTest::newRow("two parts") << "2.0"
                               << "2.1.0" << true << false << true << false << "2.0";
    QTest::newRow("same version") << "2.1.0"
                                  << "2.1.0" << false << false << false << false << "2.1.0";
}

void tst_SetupSequence::versionCheck()
{
    QFETCH(QString, stored);
    QFETCH(QString, running);
    QFETCH(bool, online);
    QFETCH(bool, wiped);
    QFETCH(bool, upgrade);
    QFETCH(bool, alert);
    QFETCH(QString, storedAfter);

    ControllerHarness harness(online);
    // The running version has to be set before start, since the version check compares it with the
    // stored one.
    harness.platform.version = running;
    storePreviousRun(stored);
    addFeatures(harness);
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());

    QCOMPARE(wasWiped(), wiped);
    // The push settings are expected in every row, including the wiped ones: a wipe removes the
    // marker but has to carry this value over.
    QCOMPARE(PersistenceModel::getValue(PersistenceModel::PUSH_SETTINGS).isValid(), true);
    QCOMPARE(PersistenceModel::getValue(VERSION).toString(), storedAfter);
    QCOMPARE(m_upgrade->upgrading, upgrade);
    QCOMPARE(m_upgrade->setupChecks, upgrade ? 1 : 0);
    QVERIFY(m_upgrade->stages.contains(QStringLiteral("Checking version")));
    // Without an upgrade the stored data load as usual; a wipe leaves nothing to load.
    QCOMPARE(harness.config->userVO().isSetupDone, wiped || upgrade ? 0 : 1);

    // The alert is due 3000 ms after the check: nothing may be open at 2999, and one more
    // millisecond opens it. In the rows without an alert the same steps show that none appears at
    // that moment.
    harness.time.advance(2999);
    QVERIFY(!AlertManager::isOpen());
    harness.time.advance(1);
    QCOMPARE(AlertManager::isOpen(), alert);
    if (!alert)
        return;
    AlertPopup* popup = AlertManager::alertPopup();
    QVERIFY(popup->message().endsWith(QStringLiteral(" {N001}")));
    QCOMPARE(popup->title(), LanguageResourceVO::defaultText(QStringLiteral("global_title_error")));
    QCOMPARE(popup->alertButtonText(),
             LanguageResourceVO::defaultText(QStringLiteral("global_button_close")));
    QVERIFY(popup->isModal());
    QVERIFY(!AlertManager::isBackActive());
}

// Follows the hand-off to the upgrade model step by step. The start asks it once for its
// configuration and shows the loading popup; the test then plays the model's part by raising its
// events, and the normal load goes on only after the second one.
void tst_SetupSequence::upgradeMigratesThenStartsWithASync()
{
    ControllerHarness harness;
    storePreviousRun(QStringLiteral("2.0.1"));
    addFeatures(harness);
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());
    QCOMPARE(m_upgrade->configurationLoads, 1);
    QVERIFY(LoadingManager::isOpen());

    // Stands for a failed configuration load during the upgrade. The sequence has to go on to the
    // update manager, which receives a single scale of 1.0.
    harness.bus->raise(
        EventKey{QStringLiteral("AppUpgradeEvents"), QStringLiteral("app_xml_or_app_config_fail")});
    QCOMPARE(m_updates->scales, QList<double>{1.0});

    // Reports that the migration changed nothing. Only now is the stored user loaded, so
    // isSetupDone becomes 1; versionCheck sees it still at 0 at the point where the upgrade
    // begins.
    harness.bus->dispatch(AppEvent(AppEvent::APP_LOCAL_DATA_NO_CHANGE));
    QCOMPARE(harness.config->userVO().isSetupDone, 1);
    QVERIFY(!LoadingManager::isOpen());
    // The packaged settings file follows, then the first screen and the sync after an upgrade.
    harness.time.advance(0);
    QVERIFY(m_log.contains(QStringLiteral("syncManager.startSync")));
    QCOMPARE(harness.app->viewNavigator()->activeViewClass(), QStringLiteral("BrochureListView"));
}

void tst_SetupSequence::upgradeOfANeverSetUpDeviceStartsAfresh()
{
    ControllerHarness harness;
    storePreviousRun(QStringLiteral("2.0.1"));
    addFeatures(harness);
    // The fake exists only after addFeatures and is asked during the start, so its answer has to
    // be changed between the two. It overrules the stored user, whose own isSetupDone is 1.
    m_upgrade->setupDone = 0;
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());

    QVERIFY(wasWiped());
    // The upgrade is left before its configuration load, unlike in the migrating case, where the
    // count is 1.
    QCOMPARE(m_upgrade->configurationLoads, 0);
    // Nothing was migrated, so the next start must not take this start's set-up for old.
    QCOMPARE(PersistenceModel::getValue(VERSION).toString(), QStringLiteral("2.1.0"));
    harness.time.advance(0);
    QVERIFY(m_log.contains(QStringLiteral("launchModel.loadCountryList")));
    harness.bus->raise(LaunchModelEvent::MARKET_LIST_LOADED);
    QCOMPARE(harness.app->viewNavigator()->activeViewClass(), QStringLiteral("LaunchView"));
    QVERIFY(!m_upgrade->upgrading);
    QCOMPARE(m_updates->deletes, 1);
}

void tst_SetupSequence::runsOnceWhicheverStartSignalComesFirst_data()
{
    QTest::addColumn<bool>("completeFirst");
    QTest::newRow("application complete first") << true;
    QTest::newRow("network status first") << false;
}

// The start needs both signals, application complete and network status. The getData count of
// loginModel, a step of the local load, shows when it ran: with the network first it stays 0 until
// completeApplication, and in both rows it ends at 1.
void tst_SetupSequence::runsOnceWhicheverStartSignalComesFirst()
{
    QFETCH(bool, completeFirst);
    ControllerHarness harness;
    storePreviousRun(QStringLiteral("2.1.0"));
    addFeatures(harness);
    harness.start();
    if (completeFirst)
        harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());
    QCOMPARE(m_log.count(QStringLiteral("loginModel.getData")), completeFirst ? 1 : 0);
    if (!completeFirst)
        harness.completeApplication();
    QCOMPARE(m_log.count(QStringLiteral("loginModel.getData")), 1);

    // A later network change sends a second status. The test waits for it before counting again,
    // so a repeated load would show up as 2.
    harness.notifier->notify();
    QVERIFY(harness.waitForNetworkStatus(2));
    QCOMPARE(m_log.count(QStringLiteral("loginModel.getData")), 1);
}

void tst_SetupSequence::localDataLoadsInTheFixedOrder_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<QStringList>("order");
    const QStringList common{"languageModel",
                             "appConfigModel",
                             "codeLookupConfigModel",
                             "serviceURLModel",
                             "loginModel",
                             "wishlistModel",
                             "customerModel",
                             "customerDetailsModel",
                             "repProfileModel",
                             "socialProfileRepModel",
                             "errorModel",
                             "myFavoritesModel",
                             "launchModel"};
    // These steps belong between launchModel and brochureModel, and only when the stored settings
    // support full ordering; brochureModel comes last in both rows.
    const QStringList fullOrdering{"repPendingOrderModel",
                                   "custPendingOrderModel",
                                   "shippingAddressModel",
                                   "offersModel",
                                   "myMessagesModel",
                                   "counterModel",
                                   "dealsModel"};
    QTest::newRow("customer") << false << common + QStringList{"brochureModel"};
    QTest::newRow("representative, full ordering")
        << true << common + fullOrdering + QStringList{"brochureModel"};
}

void tst_SetupSequence::localDataLoadsInTheFixedOrder()
{
    QFETCH(bool, fullOrdering);
    QFETCH(QStringList, order);
    ControllerHarness harness;
    storePreviousRun(QStringLiteral("2.1.0"), fullOrdering, 1);
    // Four new orders are stored directly in the database in both rows, so the check at the end
    // can tell loaded from ignored. The inner block ends that LocalDataModel before the start uses
    // the same storage.
    CounterVO stored;
    stored.newOrders = 4;
    {
        LocalDataModel database;
        QVERIFY(database.connect());
        QVERIFY(database.saveItem(stored));
    }
    addFeatures(harness);
    QStringList loaded;
    // Connected before start, because the load runs during it and earlier signals would be lost.
    QObject::connect(&harness.controller->part<LocalDataLoader>(), &LocalDataLoader::modelLoaded,
                     [&loaded](const QString& id) { loaded.append(id); });
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());

    QCOMPARE(loaded, order);
    // Derives the expected log from the load order: loginModel becomes "loginModel.getData", while
    // languageModel has no fake and is skipped. The exact comparison also rules out any further
    // logged call, such as a sync.
    QStringList features;
    for (const QString& id : order) {
        if (featureModels.contains(id))
            features.append(id + QStringLiteral(".getData"));
    }
    QCOMPARE(m_log, features);
    // The stored settings were written with enableLogging 1, so this shows that their value
    // reached Utils during the load.
    QVERIFY(Utils::enableLog);
    QCOMPARE(AppConstants::selectedCountCode(), QStringLiteral("RO"));
    // The stored badge counts come back only where they are shown.
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), fullOrdering ? 4 : 0);
}

void tst_SetupSequence::analyticsTakesTheStoredMarketAndLanguage_data()
{
    QTest::addColumn<QString>("langCd");
    QTest::addColumn<QList<QStringList>>("values");

    // The stored user has the language ro. In the first row the market offers it and one record is
    // expected; in the second the market's only language is hu, and setMarket must not be called
    // at all.
    QTest::newRow("found") << "ro" << QList<QStringList>{{"Romania", "Romana", "RON"}};
    QTest::newRow("language not in the market") << "hu" << QList<QStringList>();
}

void tst_SetupSequence::analyticsTakesTheStoredMarketAndLanguage()
{
    QFETCH(QString, langCd);
    QFETCH(QList<QStringList>, values);
    ControllerHarness harness;
    storePreviousRun(QStringLiteral("2.1.0"), false, 0);
    // Registers its own fakes instead of calling addFeatures, because the launch model has to hold
    // a market list before the start. The log is not used here.
    auto* launch = static_cast<FakeLaunchModel*>(
        addFeatureFake(*harness.context, QStringLiteral("launchModel"), nullptr));
    MarketVO market;
    market.marketCd = QStringLiteral("RO");
    market.marketDisplayName = QStringLiteral("Romania");
    LanguageVO language;
    language.langCd = langCd;
    language.languageDisplayName = QStringLiteral("Romana");
    market.languages = {language};
    launch->markets = {market};
    auto* analytics = harness.add<RecordingOmniture>(QStringLiteral("omnitureController"));
    m_upgrade = static_cast<FakeUpgradeModel*>(
        addFeatureFake(*harness.context, QStringLiteral("appUpgradeModel"), nullptr));
    m_updates = static_cast<FakeUpdateManager*>(
        addFeatureFake(*harness.context, QStringLiteral("updateManager"), nullptr));
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());
    QCOMPARE(analytics->values, values);
}

void tst_SetupSequence::aDatabaseThatCannotOpenGivesTheSetupAlert()
{
    ControllerHarness harness;
    // The stored version equals the running one, so neither a wipe nor an upgrade comes before the
    // attempt to open the damaged database.
    PersistenceModel::setValue(VERSION, QStringLiteral("2.1.0"));
    QDir().mkpath(AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME));
    QFile damaged(AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME + u'/' +
                                       AppConstants::ENCRYPT_DB_NAME));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    // The install's key is there: the file itself is what cannot be read.
    harness.device.keyStore[QString()][EncryptedLocalDataModel::KEY_STORE_NAME] =
        QStringLiteral("0123456789ABCDEF");
    addFeatures(harness);
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());

    // No feature model was asked for data: the sequence stops at the database, before the first of
    // them.
    QVERIFY(m_log.isEmpty());
    harness.time.advance(2999);
    QVERIFY(!AlertManager::isOpen());
    harness.time.advance(1);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             LanguageResourceVO::defaultText(QStringLiteral("error_unexpected")));
}

// Registers the fakes itself, so callers must not do it first. It returns a bool because QVERIFY
// cannot be used in a function with a result. True also means that m_log is empty, so no feature
// model loaded before the stop.
bool tst_SetupSequence::startToTheRetryAlert(ControllerHarness& harness)
{
    addFeatures(harness);
    harness.start();
    harness.completeApplication();
    if (!harness.waitForNetworkStatus())
        return false;
    harness.time.advance(SetupSequence::ALERT_DELAY_MS);
    const AlertPopup* popup = AlertManager::alertPopup();
    return AlertManager::isOpen() && popup &&
           popup->message().trimmed() ==
               LanguageResourceVO::defaultText(QStringLiteral("error_unexpected")) &&
           popup->alertButtonText() ==
               LanguageResourceVO::defaultText(QStringLiteral("global_button_retry")) &&
           popup->isModal() && m_log.isEmpty();
}

// A key store that does not answer at one start stops the set-up with Retry; no file changes and
// the stored key stays. The next try reads the key and starts as usual with every row.
void tst_SetupSequence::keyStoreThatFailsOnceLosesNothingAndRetryGoesOn()
{
    ControllerHarness harness;
    // Storing the running version keeps the version check from wiping or upgrading, so a changed
    // file could only come from the key handling.
    storePreviousRun(Utils::getAppVersion());
    const QString key =
        harness.device.keyStore.value(QString()).value(EncryptedLocalDataModel::KEY_STORE_NAME);
    QVERIFY(!key.isEmpty());
    const QMap<QString, QByteArray> before = filesUnder(AppStorage::root());
    // Set after the earlier run was stored, so that writing it does not use up the one failure.
    // The call list is cleared for the same reason: it must cover the start alone.
    harness.device.keyStoreFailures = 1;
    harness.device.calls.clear();

    QVERIFY(startToTheRetryAlert(harness));
    QCOMPARE(filesUnder(AppStorage::root()), before);
    // A new key stored here would replace the one the encrypted rows were written with, and they
    // could no longer be read.
    QCOMPARE(harness.device.count(QStringLiteral("insert")), 0);

    AlertManager::alertPopup()->pressButton();
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(harness.config->userVO().isSetupDone, 1);
    QCOMPARE(harness.config->userVO().marketCode, QStringLiteral("RO"));
    QVERIFY(!wasWiped());
    QVERIFY(m_log.contains(QStringLiteral("loginModel.getData")));
    QCOMPARE(
        harness.device.keyStore.value(QString()).value(EncryptedLocalDataModel::KEY_STORE_NAME),
        key);
    // Lets the full delay pass once more, so an alert still scheduled from the failed try would
    // show.
    harness.time.advance(SetupSequence::ALERT_DELAY_MS);
    QVERIFY(!AlertManager::isOpen());
}

// The key file of the desktop's own store with one byte cut off: the start stops with Retry,
// again at Retry and again after a restart, and every file keeps its bytes.
void tst_SetupSequence::damagedKeyFileLeavesEveryFileAsItWas()
{
    // With the secret service missing, the desktop store keeps its key in a plain file under the
    // storage root, which is the file this test damages.
    FakeSecretService noSecretService;
    noSecretService.mode = FakeSecretService::Mode::Missing;
    DesktopDeviceFeatures desktop([] { return AppStorage::root(); }, {}, noSecretService.factory());
    // Declared outside the block because the snapshot has to outlive the first harness and be put
    // back for the second.
    QMap<QString, QByteArray> damaged;
    {
        ControllerHarness harness;
        // Installed before the earlier run is stored, so the key is created by the desktop store
        // and lands in its file; the find below confirms that it was written.
        ANEController::install(&desktop);
        storePreviousRun(Utils::getAppVersion());
        const QString keyFile = AppStorage::filePath(PlainFileKeyStore::FILE_NAME);
        QVERIFY(desktop.find(EncryptedLocalDataModel::KEY_STORE_NAME).isFound());
        cutLastByte(keyFile);
        damaged = filesUnder(AppStorage::root());
        // Makes sure the snapshot really holds these files with content. Otherwise an unchanged
        // snapshot would say nothing about the key, the values or the two databases.
        for (const QString& name :
             {PlainFileKeyStore::FILE_NAME, PersistenceModel::FILE_NAME,
              AppConstants::LOCAL_DB_FOLDER_NAME + u'/' + AppConstants::LOCAL_DB_NAME,
              AppConstants::LOCAL_DB_FOLDER_NAME + u'/' + AppConstants::ENCRYPT_DB_NAME})
            QVERIFY2(!damaged.value(name).isEmpty(), qPrintable(name));

        QVERIFY(startToTheRetryAlert(harness));
        QCOMPARE(filesUnder(AppStorage::root()), damaged);
        // The key file is still damaged at Retry, so the alert has to come back after another full
        // delay.
        AlertManager::alertPopup()->pressButton();
        harness.time.advance(SetupSequence::ALERT_DELAY_MS);
        QVERIFY(AlertManager::isOpen());
        QCOMPARE(filesUnder(AppStorage::root()), damaged);
    }
    ControllerHarness restarted;
    ANEController::install(&desktop);
    // Puts the damaged files under the root of the second harness, so that its start meets the
    // same bytes as the first.
    copyFiles(damaged, AppStorage::root());
    QVERIFY(startToTheRetryAlert(restarted));
    QCOMPARE(filesUnder(AppStorage::root()), damaged);
}

void tst_SetupSequence::unreadableValuesFileKeepsBothDatabases_data()
{
    // No text: the written file with its last byte cut off.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("one byte cut off") << QByteArray();
    // This one is valid JSON, but properties holds an array where an object is expected, so the
    // damage shows only when the structure is looked at.
    QTest::newRow("not an object") << QByteArray(R"({"properties":[1]})");
}

// The key/value file cannot be read at start, so the stored version is unknown rather than
// absent: both databases keep their rows, the damaged file stays beside and the running version
// is stored as at any start without an upgrade.
void tst_SetupSequence::unreadableValuesFileKeepsBothDatabases()
{
    QFETCH(QByteArray, text);
    ControllerHarness harness;
    storePreviousRun(Utils::getAppVersion(), true);
    const QString path = PersistenceModel::filePath();
    if (text.isEmpty()) {
        cutLastByte(path);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Reads the damaged bytes back before the start, for comparison with the copy that is set
    // aside.
    QFile damagedFile(path);
    QVERIFY(damagedFile.open(QIODevice::ReadOnly));
    const QByteArray damaged = damagedFile.readAll();
    damagedFile.close();
    // Drops the values held in memory; without this the start could go on with them and never read
    // the damaged file.
    PersistenceModel::unload();
    addFeatures(harness);
    // Has to come before the start that logs the warning. QTest also fails the test if the message
    // never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));

    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());

    // wasWiped would not help here: the marker sat in the unreadable file and is gone in any case,
    // so only the image tells whether a wipe ran.
    QVERIFY(QFile::exists(AppStorage::filePath(QStringLiteral("images/cover.png"))));
    QCOMPARE(harness.config->userVO().isSetupDone, 1);
    QCOMPARE(harness.config->userVO().marketCode, QStringLiteral("RO"));
    const AppConfigVO* settings = harness.config->settings();
    QVERIFY(settings && settings->fullRepOrderingBlock());
    QCOMPARE(settings->fullRepOrderingBlock()->supportFullRepOrdering, 1);
    QFile aside(path + QStringLiteral(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QCOMPARE(PersistenceModel::getValue(VERSION).toString(), Utils::getAppVersion());
    QVERIFY(!m_upgrade->upgrading);
}

void tst_SetupSequence::firstRunGoesThroughTheMarketListToLaunchView()
{
    // Offline and with nothing stored, so the packaged files alone have to carry the first run as
    // far as the market list.
    ControllerHarness harness(false);
    addFeatures(harness);
    harness.start();
    harness.completeApplication();
    QVERIFY(harness.waitForNetworkStatus());
    // The packaged settings file and service URL list, then the market list.
    harness.time.advance(0);
    QVERIFY(m_log.contains(QStringLiteral("launchModel.loadCountryList")));
    // The log model has no dispatcher while the market list is loading; once LaunchView is active
    // it has to be the harness's bus.
    QVERIFY(!LogModel::dispatcher);
    harness.bus->raise(LaunchModelEvent::MARKET_LIST_LOADED);
    QCOMPARE(harness.app->viewNavigator()->activeViewClass(), QStringLiteral("LaunchView"));
    QCOMPARE(LogModel::dispatcher.data(), harness.bus.get());
}

// Runs the slots with a QCoreApplication and needs no display. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SetupSequence)
#include "tst_SetupSequence.moc"
