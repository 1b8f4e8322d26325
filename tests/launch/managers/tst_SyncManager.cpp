#include "addons/events/DealsModelEvent.h"
#include "addons/model/DealsModel.h"
#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/MyMessagesModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Scheduler.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "customers/model/ValidateCustomerModel.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/FindRepModel.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/events/PhoneCSVEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/managers/SyncManager.h"
#include "launch/model/AppUpgradeModel.h"
#include "launch/model/ISyncBrochures.h"
#include "launch/model/IWishlistRefresh.h"
#include "launch/model/SyncModel.h"
#include "offers/model/OffersModel.h"
#include "order/model/events/ProdTypeLimitModelEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/RepProfileModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/model/CounterModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/SettingsEdit.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/IWishlistModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The bag, as the sync reaches it: it records the calls made to it.
class RecordingWishlist : public Bean, public IWishlistRefresh, public IWishlistModel {
public:
    void syncWishlist() override { calls.append(QStringLiteral("syncWishlist")); }
    void getData() override { calls.append(QStringLiteral("getData")); }
    void resetModel() override { calls.append(QStringLiteral("resetModel")); }
    void addItem(const QVariant&) override {}
    int totalItemsLength() const override { return 0; }
    int lineCount() const override { return 0; }
    QStringList heldPictures() const override { return {}; }

    QStringList calls;
};

// The deals model with its own sync step, its fetch recorded and answered after a turn with
// `answer`, as the service's answer comes.
class RecordingDealsModel : public DealsModel {
public:
    using DealsModel::DealsModel;
    void getDeals() override
    {
        calls.append(QStringLiteral("getDeals"));
        Scheduler::current().after(0, this, [this] { bus()->raise(answer); });
    }
    void getData() override { calls.append(QStringLiteral("getData")); }
    void setNewDealsCount(int count) { m_newDealsCount = count; }

    EventKey answer = DealsModelEvent::GET_DEALS_SUCCESS;
    QStringList calls;
};

// The brochure list as the sync's brochure step sees it: holds what the test gives it, records
// its loads and ends each one with BROCHURE_LOAD_COMPLETE after a turn, as an answer comes.
class SyncBrochuresDouble : public Bean, public ISyncBrochures {
public:
    void wire(Context& context) override { m_bus = &context.bus(); }
    bool holdsBrochures() const override { return held; }
    void loadBrochures() override
    {
        calls.append(QStringLiteral("loadBrochures"));
        Scheduler::current().after(
            0, this, [this] { m_bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE); });
    }

    bool held = false;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
};

// The real model's sync step over a recorded look-up, which answers after a turn with answer.
class RecordingFindRepModel : public FindRepModel {
public:
    void findSocialProfileByAccountNo(const QString& acctNr) override
    {
        calls.append(QStringLiteral("findSocialProfileByAccountNo(%1)").arg(acctNr));
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    // FINDREP_DATA_LOADED or FINDREP_NO_RESULT.
    EventKey answer = FindRepModelEvent::FINDREP_DATA_LOADED;
    QStringList calls;
};

// The real validation model's sync step over a recorded look-up, which answers after a turn
// with `answer`: a success lists `repProfileList` (or, empty, nothing but the caller's mark).
class RecordingValidateCustomerModel : public ValidateCustomerModel {
public:
    void validateCustomer(const QString& email, bool withRep, const QString& repAcctNr,
                          const QString& callFrom) override
    {
        calls.append(QStringLiteral("validateCustomer(%1,%2,%3,%4)")
                         .arg(email, withRep ? QStringLiteral("true") : QStringLiteral("false"),
                              repAcctNr, callFrom));
        QVariantMap data{{QStringLiteral("callFrom"), callFrom}};
        if (answer == CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS && !repProfileList.isEmpty()) {
            data.insert(QStringLiteral("repProfileList"), repProfileList);
            data.insert(QStringLiteral("repAccountNo"), repAcctNr);
        }
        Scheduler::current().after(0, this, [this, key = answer, data] {
            bus()->dispatch(CustomerModelEvent(key, data));
        });
    }

    // VALIDATE_CUSTOMER_SUCCESS or VALIDATE_CUSTOMER_NOT_FOUND.
    EventKey answer = CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS;
    // The representatives a success lists (RepProfileVO records or their maps).
    QVariantList repProfileList;
    QStringList calls;
};

// The real offers model's catalogue sync step over a recorded load, which answers after a turn
// with answer.
class RecordingOffersModel : public OffersModel {
public:
    void getItemData() override
    {
        calls.append(QStringLiteral("getItemData"));
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    // GET_ITEM_DATA_SUCCESS or GET_ITEM_DATA_FAILURE.
    EventKey answer = OffersModelEvent::GET_ITEM_DATA_SUCCESS;
    QStringList calls;
};

// The real profile model with its sync steps, its loads recorded and answered after a turn
// with `answer` (the profile stays as it is), unless the test lets them read the packaged
// answer as the app does.
class RecordingRepProfileModel : public RepProfileModel {
    Q_OBJECT
public:
    using RepProfileModel::RepProfileModel;

    void loadRepProfile() override
    {
        calls.append(QStringLiteral("loadRepProfile"));
        if (readsPackagedAnswers)
            RepProfileModel::loadRepProfile();
        else
            answerLater();
    }
    void loadRepPublicProfile(const QString& acctNr) override
    {
        calls.append(QStringLiteral("loadRepPublicProfile(%1)").arg(acctNr));
        if (readsPackagedAnswers)
            RepProfileModel::loadRepPublicProfile(acctNr);
        else
            answerLater();
    }

    // What the next loads answer: AppDataEvent::REP_PROFILE_LOADED or REP_PROFILE_LOAD_FAILURE.
    EventKey answer = AppDataEvent::REP_PROFILE_LOADED;
    bool readsPackagedAnswers = false;
    // Every call made, in order, with its argument.
    QStringList calls;

private:
    void answerLater()
    {
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }
};

// The public profile load of a sync, recorded and answered after a turn.
class RecordingSocialProfileRepModel : public SocialProfileRepModel {
    Q_OBJECT
public:
    using SocialProfileRepModel::SocialProfileRepModel;

    void loadSocialProfileRep() override
    {
        calls.append(QStringLiteral("loadSocialProfileRep"));
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    // What the next load answers: SOCIAL_PROFILE_DATA_LOADED or SOCIAL_PROFILE_DATA_FAILED.
    EventKey answer = SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED;
    QStringList calls;
};

// The customer list load of a sync, recorded and answered after a turn.
class RecordingCustomerDetailsModel : public CustomerDetailsModel {
    Q_OBJECT
public:
    using CustomerDetailsModel::CustomerDetailsModel;

    void loadCustomerList() override
    {
        calls.append(QStringLiteral("loadCustomerList"));
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    // AppDataEvent::CUSTOMER_LIST_LOADED or CUSTOMER_LIST_LOAD_FAILURE.
    EventKey answer = AppDataEvent::CUSTOMER_LIST_LOADED;
    QStringList calls;
};

// The real product-type limits model with its sync step, its loads recorded in `calls` and
// answered after a turn with `answer`, unless the test lets them read the packaged answer.
class RecordingProdTypeLimitModel : public ProdTypeLimitModel {
    Q_OBJECT
public:
    using ProdTypeLimitModel::ProdTypeLimitModel;

    void loadProdTypeLimit() override
    {
        calls.append(QStringLiteral("loadProdTypeLimit"));
        if (readsPackagedAnswers)
            ProdTypeLimitModel::loadProdTypeLimit();
        else
            Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    EventKey answer = ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS;
    bool readsPackagedAnswers = false;
    QStringList calls;
};

// The real pending order model with its sync step, its list loads recorded in `calls` and answered
// after a turn with `answer`, unless the test lets them read the packaged answer as the app does.
class RecordingRepPendingOrderModel : public RepPendingOrderModel {
    Q_OBJECT
public:
    using RepPendingOrderModel::RepPendingOrderModel;

    void loadRepPendingOrdList() override
    {
        calls.append(QStringLiteral("loadRepPendingOrdList"));
        if (readsPackagedAnswers)
            RepPendingOrderModel::loadRepPendingOrdList();
        else
            Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }
    void getData() override
    {
        calls.append(QStringLiteral("getData"));
        RepPendingOrderModel::getData();
    }
    void resetModel() override
    {
        calls.append(QStringLiteral("resetModel"));
        RepPendingOrderModel::resetModel();
    }

    // REP_PENDING_ORDER_LOADED, or REP_PENDING_ORDER_NOT_FOUND when the representative has none.
    EventKey answer = RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED;
    bool readsPackagedAnswers = false;
    QStringList calls;
};

// The customers' orders step as the sync sees it: each load is recorded and answered after a
// turn with `answer`.
class RecordingCustPendingOrderModel : public CustPendingOrderModel {
    Q_OBJECT
public:
    using CustPendingOrderModel::CustPendingOrderModel;

    void loadCustPendingOrdList() override
    {
        calls.append(QStringLiteral("loadCustPendingOrdList"));
        Scheduler::current().after(0, this, [this, key = answer] { bus()->raise(key); });
    }

    EventKey answer = CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED;
    QStringList calls;
};

// What a sync of the table runs for.
struct Setup {
    enum class User { Representative, CustomerWithRep, OtherCustomer };
    User user = User::Representative;
    bool fullOrdering = false;
    bool addressData = false;
    bool phoneData = false;
    bool inbox = false;
    bool deals = false;
    bool webOrdering = false;
    bool light = false;
    int refreshServiceUrl = 0;
    QString customerEmail = {};
};

// The packaged market settings with the sync-relevant settings of the setup.
QByteArray marketSettings(const Setup& setup)
{
    QFile file(QStringLiteral(BEXA_SOURCE_DIR "/assets/json/getAppConfig.json"));
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject answer = root.value(QStringLiteral("getAppConfigResp")).toObject();
    QJsonObject settings = answer.value(QStringLiteral("appConfig")).toObject();
    settings.insert(QStringLiteral("useProvidedAddressData"), setup.addressData ? "1" : "0");
    settings.insert(QStringLiteral("useProvidedPhoneData"), setup.phoneData ? "1" : "0");
    settings.insert(QStringLiteral("enableZantMarket"), setup.webOrdering ? 1 : 0);
    settings.insert(QStringLiteral("isZantRolloutComplete"), setup.webOrdering ? 1 : 0);
    QJsonObject block = settings.value(QStringLiteral("fullRepOrdering")).toObject();
    block.insert(QStringLiteral("allowInbox"), setup.inbox ? 1 : 0);
    block.insert(QStringLiteral("allowDealsCentral"), setup.deals ? 1 : 0);
    block.insert(QStringLiteral("disableCustomerPendingOrders"), 0);
    settings.insert(QStringLiteral("fullRepOrdering"), block);
    answer.insert(QStringLiteral("appConfig"), settings);
    root.insert(QStringLiteral("getAppConfigResp"), answer);
    return QJsonDocument(root).toJson();
}

// The chain as the bus shows it: progress as "downloaded/total", each step's answer by name.
QString traceName(const Event& event)
{
    static const QHash<QString, QString> classes{
        {AddressCSVEvent::CLASS, QStringLiteral("address")},
        {PhoneCSVEvent::CLASS, QStringLiteral("phone")},
        {LangaugeModelEvent::CLASS, QStringLiteral("translations")},
        {CodeLookupConfigModelEvent::CLASS, QStringLiteral("lookups")},
        {OffersModelEvent::CLASS, QStringLiteral("catalogue")},
        {SocialProfileModelEvent::CLASS, QStringLiteral("social")},
        {ProdTypeLimitModelEvent::CLASS, QStringLiteral("limits")},
        {RepPendingOrderModelEvent::CLASS, QStringLiteral("repOrders")},
        {CustPendingOrderModelEvent::CLASS, QStringLiteral("custOrders")},
        {MyMessagesModelEvent::CLASS, QStringLiteral("messages")},
        {DealsModelEvent::CLASS, QStringLiteral("deals")},
        {FindRepModelEvent::CLASS, QStringLiteral("findRep")},
        {BrochureModelEvents::CLASS, QStringLiteral("brochures")},
    };
    static const QHash<QString, QString> types{
        {AppDataEvent::APP_XML_LOADED.id(), QStringLiteral("serviceList")},
        {AppDataEvent::APP_CONFIG_LOADED.id(), QStringLiteral("settings")},
        {AppDataEvent::REP_PROFILE_LOADED.id(), QStringLiteral("profile")},
        {AppDataEvent::CUSTOMER_LIST_LOADED.id(), QStringLiteral("customers")},
        {CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS.id(), QStringLiteral("validated")},
        {CustomerModelEvent::VALIDATE_CUSTOMER_NOT_FOUND.id(), QStringLiteral("notFound")},
        {SyncModelEvent::SYNC_START.id(), QStringLiteral("start")},
        {SyncModelEvent::START_APP_AFTER_SYNC.id(), QStringLiteral("end")},
    };
    if (event.is(LoaderProgressEvent::PROGRESS)) {
        const QVariantMap data = event.data().toMap();
        return data.value(QStringLiteral("downloaded")).toString() + u'/' +
               data.value(QStringLiteral("total")).toString();
    }
    if (event.key().eventClass == AddressCSVEvent::CLASS &&
        event.key().type == AddressCSVEvent::ADDRESS_CSV_PARSE_COMPLETE.type)
        return {};
    // Announcements of a start are not a step's answer.
    if (event.is(PhoneCSVEvent::PHONE_CSV_FILE_LOADED) ||
        event.is(AddressCSVEvent::ADDRESS_CSV_FILE_LOADED) ||
        event.is(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL))
        return {};
    return types.value(event.key().id(), classes.value(event.key().eventClass));
}
} // namespace

Q_DECLARE_METATYPE(Setup)

// The sync chains on the real configuration models and packaged answers, with the features
// above the launch as their stand-ins, on virtual time.
class tst_SyncManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void chains_data();
    void chains();
    void finishFollowsTheLastStepAndStampsTheSync();
    void countersFollowTheOrdersAndDeals();
    void brochureLoadOutsideASync_data();
    void brochureLoadOutsideASync();
    void passedOverFailuresGoOn_data();
    void passedOverFailuresGoOn();
    void failuresWithoutAnswerEndTheSync_data();
    void failuresWithoutAnswerEndTheSync();
    void aStartWhileRunningSendsNothing();
    void aFailedSyncCanBeStartedAgain();
    void tokenRenewalFailureEndsTheSync();
    void upgradeFailureAlertCloseIconEndsTheSync();
    void validationWithoutTheRepresentativeKeepsTheStoredOne();
    void validationTakesTheListedRepresentative();
    void demonstrationSyncRunsOnPackagedAnswers_data();
    void demonstrationSyncRunsOnPackagedAnswers();

private:
    void prepare(const Setup& setup);
    QStringList run(int refreshServiceUrl = 0);
    QStringList trace() const;
    void writeAsset(const QString& path, const QByteArray& contents);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QTemporaryDir> m_assets;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    AppConfigModel* m_config = nullptr;
    SyncManager* m_manager = nullptr;
    SyncModel* m_sync = nullptr;
    // Whether the last run ended before the finish's delay.
    bool m_endedAtOnce = false;
};

void tst_SyncManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    // A copy of the packaged answers, so that a test can give the market its own settings.
    m_assets = std::make_unique<QTemporaryDir>();
    const QString source = QStringLiteral(BEXA_SOURCE_DIR "/assets");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = m_assets->filePath(QDir(source).relativeFilePath(file));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
    qputenv("BEXA_ASSETS_DIR", m_assets->path().toUtf8());
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve(QStringLiteral("/probe"),
                     FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          m_gateway->url(QStringLiteral("/probe")).toString());

    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    Context& c = *m_context;
    c.add<LocalDataModel>(QStringLiteral("localModel"));
    c.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
    c.add<NetworkManager>(
        QStringLiteral("networkManager"),
        std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
    c.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    c.add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
    c.add<LanguageModel>(QStringLiteral("languageModel"));
    c.add<ServiceURLModel>(QStringLiteral("serviceURLModel"));
    c.add<CounterModel>(QStringLiteral("counterModel"));
    c.add<AddressCSVModel>(QStringLiteral("addressCSVModel"));
    c.add<PhoneCSVModel>(QStringLiteral("phoneCSVModel"));
    c.add<SyncManager>(QStringLiteral("syncManager"));
    c.add<SyncModel>(QStringLiteral("syncModel"));
    c.add<AppUpgradeModel>(QStringLiteral("appUpgradeModel"));
    c.add<SyncBrochuresDouble>(QStringLiteral("brochureModel"));
    c.add<RecordingRepProfileModel>(QStringLiteral("repProfileModel"));
    c.add<RecordingSocialProfileRepModel>(QStringLiteral("socialProfileRepModel"));
    c.add<RecordingProdTypeLimitModel>(QStringLiteral("prodTypeLimitModel"));
    c.add<RecordingRepPendingOrderModel>(QStringLiteral("repPendingOrderModel"));
    c.add<RecordingCustPendingOrderModel>(QStringLiteral("custPendingOrderModel"));
    c.add<RecordingCustomerDetailsModel>(QStringLiteral("customerDetailsModel"));
    c.add<CustomerModel>(QStringLiteral("customerModel"));
    c.add<RecordingValidateCustomerModel>(QStringLiteral("validatecustomermodel"));
    c.add<RecordingOffersModel>(QStringLiteral("offersModel"));
    c.add<RecordingDealsModel>(QStringLiteral("dealsModel"));
    c.add<RecordingWishlist>(QStringLiteral("wishlistModel"));
    c.add<RecordingFindRepModel>(QStringLiteral("findRepModel"));
    c.add<MyMessagesModel>(QStringLiteral("myMessagesModel"));
    c.start();
    QVERIFY(c.get<LocalDataModel>()->connect());
    QVERIFY(c.get<EncryptedLocalDataModel>()->connect());
    m_config = c.get<AppConfigModel>();
    m_manager = c.get<SyncManager>();
    m_sync = c.get<SyncModel>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_SyncManager::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    qunsetenv("BEXA_ASSETS_DIR");
    m_assets.reset();
    m_storage.reset();
    AppConstants::supportFullRepOrd = false;
    AppConstants::isRepLogout = false;
}

void tst_SyncManager::writeAsset(const QString& path, const QByteArray& contents)
{
    QFile file(m_assets->filePath(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A set-up device of market UK in English: the settings file read, the market settings of the
// setup packaged (and already in memory, as a device holds them from its last sync).
void tst_SyncManager::prepare(const Setup& setup)
{
    writeAsset(QStringLiteral("json/markets/getAppConfig_UK_en.json"), marketSettings(setup));
    UserVO& user = m_config->userVO();
    user.marketCode = QStringLiteral("UK");
    user.langCode = QStringLiteral("en");
    user.isSetupDone = 1;
    user.isRep = setup.user == Setup::User::Representative ? 1 : 0;
    user.hasRep = setup.user == Setup::User::CustomerWithRep ? 1 : 0;
    user.acctNr = QStringLiteral("12345");
    user.customerEmail = setup.customerEmail;
    user.selectedRepProfile = QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("12345")}};
    m_config->loadXMLConfig();
    m_time->advance(0);
    QVERIFY(m_config->settings());
    SettingsEdit settings(*m_config);
    settings->useProvidedAddressData =
        setup.addressData ? QStringLiteral("1") : QStringLiteral("0");
    settings->useProvidedPhoneData = setup.phoneData ? QStringLiteral("1") : QStringLiteral("0");
    settings->enableZantMarket = setup.webOrdering ? 1 : 0;
    settings->isZantRolloutComplete = setup.webOrdering ? 1 : 0;
    FullRepOrderingVO block;
    block.allowInbox = setup.inbox ? 1 : 0;
    block.allowDealsCentral = setup.deals ? 1 : 0;
    settings->fullRepOrdering = QVariant::fromValue(block);
    settings.apply();
    AppConstants::supportFullRepOrd = setup.fullOrdering;
    m_manager->setIsNotification(setup.light);
    m_recorder->clear();
}

// Starts the sync, runs every answer due, then the 100 ms of the finish.
QStringList tst_SyncManager::run(int refreshServiceUrl)
{
    m_manager->startSync(refreshServiceUrl);
    m_time->advance(0);
    m_endedAtOnce = m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC);
    m_time->advance(SyncManager::FINISH_DELAY_MS);
    return trace();
}

QStringList tst_SyncManager::trace() const
{
    QStringList names;
    for (const Event& event : m_recorder->events()) {
        const QString name = traceName(event);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

void tst_SyncManager::chains_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("standInCalls");

    Setup everything{Setup::User::Representative, true, true, true, true, true};
    QTest::newRow("full-ordering representative, everything on")
        << everything
        << "1/16 start serviceList 2/16 settings 3/16 profile 4/16 translations 5/16 lookups "
           "6/16 address 7/16 phone 8/16 catalogue customers 9/16 social 10/16 limits 11/16 "
           "repOrders 12/16 13/16 custOrders 14/16 messages 15/16 deals end"
        << QStringList{"loadRepProfile",
                       "getItemData",
                       "loadCustomerList",
                       "loadSocialProfileRep",
                       "loadProdTypeLimit",
                       "loadRepPendingOrdList",
                       "loadCustPendingOrdList",
                       "getMessageList",
                       "getDeals",
                       "syncWishlist"};

    Setup noPhone = everything;
    noPhone.phoneData = false;
    QTest::newRow("full-ordering representative without phone data")
        << noPhone
        << "1/15 start serviceList 2/15 settings 3/15 profile 4/15 translations 5/15 lookups "
           "6/15 address 7/15 8/15 9/15 catalogue customers 10/15 social 11/15 limits 12/15 "
           "repOrders 13/15 14/15 custOrders 15/15 messages 16/15 deals end"
        << QStringList{"loadRepProfile",
                       "getItemData",
                       "loadCustomerList",
                       "loadSocialProfileRep",
                       "loadProdTypeLimit",
                       "loadRepPendingOrdList",
                       "loadCustPendingOrdList",
                       "getMessageList",
                       "getDeals",
                       "syncWishlist"};

    Setup representative{Setup::User::Representative};
    QTest::newRow("representative without full ordering")
        << representative
        << "1/7 start serviceList 2/7 settings 3/7 profile 4/7 translations 5/7 lookups 6/7 7/7 "
           "customers 8/7 social end"
        << QStringList{"loadRepProfile", "loadCustomerList", "loadSocialProfileRep",
                       "syncWishlist"};

    Setup other{Setup::User::OtherCustomer};
    QTest::newRow("customer without a representative or reference data")
        << other << "1/4 start serviceList 2/4 settings 3/4 translations 4/4 lookups end"
        << QStringList{"syncWishlist"};

    Setup customer{Setup::User::CustomerWithRep};
    customer.customerEmail = QStringLiteral("ann@example.com");
    QTest::newRow("customer with a representative")
        << customer
        << "1/7 start serviceList 2/7 settings 3/7 profile 4/7 translations 5/7 lookups 6/7 "
           "validated 7/7 findRep end"
        << QStringList{"loadRepPublicProfile(12345)",
                       "validateCustomer(ann@example.com,true,12345,sync_manager)",
                       "findSocialProfileByAccountNo(12345)", "syncWishlist"};

    Setup light{Setup::User::Representative};
    light.light = true;
    QTest::newRow("light sync") << light << "1/1 profile end"
                                << QStringList{"loadRepProfile", "syncWishlist"};

    Setup refresh{Setup::User::Representative, true};
    refresh.refreshServiceUrl = 1;
    QTest::newRow("service-URL refresh")
        << refresh << "1/3 start serviceList 2/3 settings 3/3 lookups" << QStringList{};

    Setup webOrderingRep{Setup::User::Representative};
    webOrderingRep.webOrdering = true;
    QTest::newRow("representative of the web ordering market")
        << webOrderingRep
        << "1/5 start serviceList 2/5 settings 3/5 profile 4/5 translations 5/5 social end"
        << QStringList{"loadRepProfile", "loadSocialProfileRep", "syncWishlist"};

    Setup webOrdering{Setup::User::OtherCustomer};
    webOrdering.webOrdering = true;
    QTest::newRow("customer of the web ordering market")
        << webOrdering << "1/3 start serviceList 2/3 settings 3/3 translations end"
        << QStringList{"syncWishlist"};
}

void tst_SyncManager::chains()
{
    QFETCH(Setup, setup);
    QFETCH(QString, expected);
    QFETCH(QStringList, standInCalls);
    prepare(setup);
    // A brochure held, so that a chain's end shows whether it loads the brochure list.
    SyncBrochuresDouble* brochures = m_context->get<SyncBrochuresDouble>();
    brochures->held = true;

    QStringList steps = run(setup.refreshServiceUrl);

    const bool loadsBrochures = !setup.webOrdering && setup.refreshServiceUrl == 0;
    QCOMPARE(brochures->calls.contains(QStringLiteral("loadBrochures")), loadsBrochures);
    steps.removeAll(QStringLiteral("brochures"));
    QCOMPARE(steps.join(u' '), expected);
    // The in-box model is the real one: its load shows on the bus.
    QStringList messageCalls;
    if (!m_recorder->events(MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS).isEmpty() ||
        !m_recorder->events(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE).isEmpty())
        messageCalls.append(QStringLiteral("getMessageList"));
    QStringList calls;
    for (const QStringList& made :
         {m_context->get<RecordingRepProfileModel>()->calls,
          m_context->get<RecordingOffersModel>()->calls,
          m_context->get<RecordingCustomerDetailsModel>()->calls,
          m_context->get<RecordingSocialProfileRepModel>()->calls,
          m_context->get<RecordingValidateCustomerModel>()->calls,
          m_context->get<RecordingFindRepModel>()->calls,
          m_context->get<RecordingProdTypeLimitModel>()->calls,
          m_context->get<RecordingRepPendingOrderModel>()->calls,
          m_context->get<RecordingCustPendingOrderModel>()->calls, messageCalls,
          m_context->get<RecordingDealsModel>()->calls, m_context->get<RecordingWishlist>()->calls})
        calls += made;
    QCOMPARE(calls, standInCalls);
    QCOMPARE(m_sync->syncing(), 0);
    QCOMPARE(m_manager->state(), SyncManager::State::Idle);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QCOMPARE(m_recorder->contains(ZantEvents::HIDE_STAGE_WEB_VIEW), setup.webOrdering);
    // The web ordering market has no brochure step: its finish does not wait.
    QCOMPARE(m_endedAtOnce, setup.webOrdering);
}

// The finish comes 100 ms after the last data step, with the menu on the working row; a full
// sync stamps the last sync at its start and again at its end.
void tst_SyncManager::finishFollowsTheLastStepAndStampsTheSync()
{
    Setup setup{Setup::User::Representative, true};
    prepare(setup);
    const QDateTime started = m_time->now();
    m_manager->startSync();
    QCOMPARE(m_config->userVO().lastSync, started);
    QVERIFY(!PersistenceModel::getValue(QStringLiteral("isOffersLoaded")).toBool());
    QVERIFY(PersistenceModel::getValue(QStringLiteral("isOffersLoaded")).isValid());
    QVERIFY(!PersistenceModel::getValue(QStringLiteral("isBrochurePacksLoaded")).toBool());
    QVERIFY(PersistenceModel::getValue(QStringLiteral("isBrochurePacksLoaded")).isValid());
    m_time->advance(0);
    QVERIFY(!m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    m_time->advance(SyncManager::FINISH_DELAY_MS - 1);
    QVERIFY(!m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    m_time->advance(1);
    QVERIFY(m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QCOMPARE(m_config->userVO().lastSync, started.addMSecs(SyncManager::FINISH_DELAY_MS));
    QCOMPARE(m_recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 2);
    QVERIFY(m_recorder->indexOf(PopOverViewEvent::POP_OVERVIEW_CLOSE) <
            m_recorder->indexOf(SyncModelEvent::START_APP_AFTER_SYNC));

    // A light sync stamps only its start.
    Setup light{Setup::User::OtherCustomer};
    light.light = true;
    prepare(light);
    m_time->advance(1000);
    const QDateTime lightStart = m_time->now();
    m_manager->startSync();
    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);
    QVERIFY(m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QCOMPARE(m_config->userVO().lastSync, lightStart);
    QCOMPARE(m_recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 1);
}

// The order counter takes the customers' new orders with the representative's; new deals set
// their counter and put the menu on the deals row until the finish puts it on the working row.
void tst_SyncManager::countersFollowTheOrdersAndDeals()
{
    Setup setup{Setup::User::Representative, true};
    setup.inbox = true;
    setup.deals = true;
    prepare(setup);
    m_context->get<RecordingCustPendingOrderModel>()->newPendingOrders = 2;
    m_context->get<RecordingDealsModel>()->setNewDealsCount(3);
    AppConstants::setREP_ORDER_COUNTER(1);

    run();

    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), 3);
    QCOMPARE(AppConstants::DEALS_COUNTER(), 3.0);
    QList<int> rows;
    for (const Event& event : m_recorder->events(GlobalEvents::UPDATE_MENU_INDEX))
        rows.append(event.data().toInt());
    QCOMPARE(rows, QList<int>({6, 2}));
}

// A brochure list loaded outside a sync ends nothing, unless it is a signed-out
// representative's reload, which ends as a sync does without restamping the last sync.
void tst_SyncManager::brochureLoadOutsideASync_data()
{
    QTest::addColumn<bool>("repLoggedOut");
    QTest::newRow("no sync") << false;
    QTest::newRow("signed-out representative's reload") << true;
}

void tst_SyncManager::brochureLoadOutsideASync()
{
    QFETCH(bool, repLoggedOut);
    prepare(Setup{Setup::User::Representative});
    const QDateTime lastSync = m_config->userVO().lastSync;
    AppConstants::isRepLogout = repLoggedOut;

    m_bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    m_time->advance(SyncManager::FINISH_DELAY_MS - 1);
    QVERIFY(!m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QVERIFY(!m_config->isBrochureListViewLoaded);
    m_time->advance(1);

    QVERIFY(m_config->isBrochureListViewLoaded);
    QCOMPARE(m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC), repLoggedOut);
    QCOMPARE(m_recorder->contains(GlobalEvents::REMOVE_SEARCH), repLoggedOut);
    QCOMPARE(m_context->get<RecordingWishlist>()->calls.size(), repLoggedOut ? 1 : 0);
    QCOMPARE(m_config->userVO().lastSync, lastSync);
    QCOMPARE(m_manager->state(), SyncManager::State::Idle);
}

// Failures the chain takes as answers: the sync still ends with the screen after a sync.
void tst_SyncManager::passedOverFailuresGoOn_data()
{
    QTest::addColumn<QString>("failure");
    for (const char* failure : {"customers", "social", "limits", "repOrders", "custOrders",
                                "messages", "deals", "catalogue", "findRep", "notFound"})
        QTest::newRow(failure) << QString::fromLatin1(failure);
}

void tst_SyncManager::passedOverFailuresGoOn()
{
    QFETCH(QString, failure);
    const bool customer =
        failure == QLatin1String("findRep") || failure == QLatin1String("notFound");
    Setup setup{customer ? Setup::User::CustomerWithRep : Setup::User::Representative, true};
    setup.inbox = true;
    setup.deals = true;
    setup.customerEmail = QStringLiteral("ann@example.com");
    prepare(setup);
    Context& c = *m_context;
    if (failure == QLatin1String("customers"))
        c.get<RecordingCustomerDetailsModel>()->answer = AppDataEvent::CUSTOMER_LIST_LOAD_FAILURE;
    if (failure == QLatin1String("social"))
        c.get<RecordingSocialProfileRepModel>()->answer =
            SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED;
    if (failure == QLatin1String("limits"))
        c.get<RecordingProdTypeLimitModel>()->answer =
            ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE;
    if (failure == QLatin1String("repOrders"))
        c.get<RecordingRepPendingOrderModel>()->answer =
            RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND;
    if (failure == QLatin1String("custOrders"))
        c.get<RecordingCustPendingOrderModel>()->answer =
            CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND;
    if (failure == QLatin1String("messages"))
        writeAsset(QStringLiteral("json/getMsgList.json"),
                   R"({"messageResp":{"success":true,"msgList":[]}})");
    if (failure == QLatin1String("deals"))
        c.get<RecordingDealsModel>()->answer = DealsModelEvent::GET_DEALS_FAILURE;
    if (failure == QLatin1String("catalogue"))
        c.get<RecordingOffersModel>()->answer = OffersModelEvent::GET_ITEM_DATA_FAILURE;
    if (failure == QLatin1String("findRep"))
        c.get<RecordingFindRepModel>()->answer = FindRepModelEvent::FINDREP_NO_RESULT;
    if (failure == QLatin1String("notFound"))
        c.get<RecordingValidateCustomerModel>()->answer =
            CustomerModelEvent::VALIDATE_CUSTOMER_NOT_FOUND;
    AppConstants::setMESSAGE_COUNTER(3);

    const QStringList steps = run();

    QCOMPARE(steps.last(), QStringLiteral("end"));
    if (failure == QLatin1String("messages"))
        QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 0);
    if (failure == QLatin1String("catalogue"))
        QCOMPARE(c.get<OffersModel>()->isRepItemLoadAndParseFail, -1);
    if (failure == QLatin1String("notFound")) {
        // One reload of the public profile ends the data steps: no second translations and
        // no second validation.
        QCOMPARE(c.get<RecordingRepProfileModel>()->calls,
                 QStringList({"loadRepPublicProfile(12345)", "loadRepPublicProfile(12345)"}));
        QCOMPARE(steps.count(QStringLiteral("translations")), 1);
        QCOMPARE(c.get<RecordingValidateCustomerModel>()->calls.size(), 1);
        QVERIFY(c.get<RecordingFindRepModel>()->calls.isEmpty());
    }
}

// An answer the chain cannot go on from ends the sync as a failed step does: the overlay gone,
// the flags cleared, the alert; never an overlay for good.
void tst_SyncManager::failuresWithoutAnswerEndTheSync_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("alert");
    // Where the controller has an alert of its own (the server's message, the upgrade-required
    // alert), the sync shows none over it.
    // A gateway fault that a call reads as invalid data. (Unreadable market settings are the
    // controller's result error, which ends the sync with its alert: tst_FailureAlertsInterplay.)
    QTest::newRow("invalid data format") << "invalidData" << true;
    QTest::newRow("data not found") << "dataNotFound" << false;
    QTest::newRow("profile refused without code") << "profile" << true;
    QTest::newRow("market without endpoints") << "market" << false;
    QTest::newRow("service list without this version") << "version" << false;
}

void tst_SyncManager::failuresWithoutAnswerEndTheSync()
{
    QFETCH(QString, failure);
    QFETCH(bool, alert);
    prepare(Setup{Setup::User::Representative});
    if (failure == QLatin1String("profile"))
        m_context->get<RecordingRepProfileModel>()->answer = AppDataEvent::REP_PROFILE_LOAD_FAILURE;
    if (failure == QLatin1String("market"))
        m_config->userVO().marketCode = QStringLiteral("ZZ");
    if (failure == QLatin1String("version"))
        m_config->setSetting(&AppConfigVO::serviceURLVersion, QStringLiteral("0.0.1"));

    m_manager->startSync();
    QVERIFY(LoadingManager::isSyncingRunning());
    if (failure == QLatin1String("dataNotFound"))
        m_bus->raise(AppErrorEvent::DATA_NOT_FOUND);
    if (failure == QLatin1String("invalidData"))
        m_bus->raise(AppErrorEvent::INVALID_DATA_FORMAT);
    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);

    QCOMPARE(m_manager->state(), SyncManager::State::Idle);
    QCOMPARE(m_sync->syncing(), 0);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QVERIFY(!m_recorder->contains(LangaugeModelEvent::LANGUAGE_LOADED));
    QCOMPARE(AlertManager::isOpen(), alert);
}

// A start while a sync runs sends no request and leaves the running sync as it was, also when
// the push handler marked it a light sync first.
void tst_SyncManager::aStartWhileRunningSendsNothing()
{
    prepare(Setup{Setup::User::Representative});
    m_manager->startSync();
    m_manager->startSync();
    // The push handler's start: a light sync, the flags set before the call.
    m_manager->setIsNotification(true);
    m_sync->setIsSyncing(1);
    m_manager->startSync();
    QVERIFY(!m_manager->isNotification());

    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);
    QCOMPARE(m_recorder->count(SyncModelEvent::SYNC_START), 1);
    QCOMPARE(m_recorder->count(AppDataEvent::APP_XML_LOADED), 1);
    QCOMPARE(m_context->get<RecordingRepProfileModel>()->calls, QStringList{"loadRepProfile"});
    QCOMPARE(m_recorder->count(SyncModelEvent::START_APP_AFTER_SYNC), 1);
}

// After a failed step its alert's Retry starts the sync again, from its first step.
void tst_SyncManager::aFailedSyncCanBeStartedAgain()
{
    prepare(Setup{Setup::User::Representative});
    m_manager->startSync();
    m_bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    m_manager->startSync();
    QCOMPARE(m_recorder->count(SyncModelEvent::SYNC_START), 2);
    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);
    QCOMPARE(m_recorder->count(SyncModelEvent::START_APP_AFTER_SYNC), 1);
}

void tst_SyncManager::tokenRenewalFailureEndsTheSync()
{
    prepare(Setup{Setup::User::Representative});
    m_manager->startSync();
    m_bus->raise(AppDataEvent::LOGIN_FAILURE, QVariantMap{{QStringLiteral("errorCode"), "401"}});
    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);
    QCOMPARE(m_sync->syncing(), 0);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(!m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QVERIFY(!m_recorder->contains(AppDataEvent::APP_CONFIG_LOADED));
}

// During an app upgrade the failure alert offers a Retry; its close icon ends the sync, so the
// app does not stay in a sync that never runs.
void tst_SyncManager::upgradeFailureAlertCloseIconEndsTheSync()
{
    prepare(Setup{Setup::User::Representative});
    m_context->get<AppUpgradeModel>()->setIsAppUpgrading(true);
    m_context->get<RecordingRepProfileModel>()->answer = AppDataEvent::REP_PROFILE_LOAD_FAILURE;
    m_manager->startSync();
    m_time->advance(0);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(m_sync->syncing(), 1);

    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
    QCOMPARE(m_sync->syncing(), 0);
    QVERIFY(!LoadingManager::isSyncingRunning());
    QVERIFY(m_context->get<AppUpgradeModel>()->isAppUpgrading());
}

// A validation that lists no representative under the asked account keeps the stored one and
// goes on to the look-up with it.
void tst_SyncManager::validationWithoutTheRepresentativeKeepsTheStoredOne()
{
    Setup setup{Setup::User::CustomerWithRep};
    setup.customerEmail = QStringLiteral("ann@example.com");
    prepare(setup);
    RepProfileModel* profile = m_context->get<RepProfileModel>();
    RepProfileVO stored;
    stored.acctNr = QStringLiteral("12345");
    profile->setRepProfile(stored);
    m_context->get<RecordingValidateCustomerModel>()->repProfileList = {
        QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("99999")}}};

    const QStringList steps = run();

    QCOMPARE(steps.last(), QStringLiteral("end"));
    QCOMPARE(profile->repProfile().acctNr, QStringLiteral("12345"));
    QCOMPARE(m_config->userVO().acctNr, QStringLiteral("12345"));
    QCOMPARE(m_context->get<RecordingFindRepModel>()->calls,
             QStringList{"findSocialProfileByAccountNo(12345)"});
}

void tst_SyncManager::validationTakesTheListedRepresentative()
{
    Setup setup{Setup::User::CustomerWithRep};
    setup.customerEmail = QStringLiteral("ann@example.com");
    prepare(setup);
    m_context->get<RecordingValidateCustomerModel>()->repProfileList = {
        QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("99999")}},
        QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("12345")},
                    {QStringLiteral("custId"), QStringLiteral("C-7")},
                    {QStringLiteral("custTyp"), QStringLiteral("AE")},
                    {QStringLiteral("customerEmail"), QStringLiteral("ann@example.org")}}};

    run();

    const UserVO& user = m_config->userVO();
    QCOMPARE(user.customerUserId, QStringLiteral("C-7"));
    QCOMPARE(user.customerType, QStringLiteral("AE"));
    QCOMPARE(user.customerEmail, QStringLiteral("ann@example.org"));
    QCOMPARE(m_context->get<RepProfileModel>()->repProfile().custId, QStringLiteral("C-7"));
}

// The force-sync button of the settings screens (which sets isSyncing first) and a due sync on
// activation, in demonstration mode on the packaged answers of the user's market as shipped:
// every step finds its answer, and the sync ends on the screen after a sync without an error.
void tst_SyncManager::demonstrationSyncRunsOnPackagedAnswers_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<QString>("lastProgress");

    const Setup representative{Setup::User::Representative, true};
    QTest::newRow("representative of UK, from the settings") << representative << "UK"
                                                             << "en" << true << "15/16";
    QTest::newRow("representative of AE, on activation") << representative << "AE"
                                                         << "ar" << false << "15/16";
    Setup customer{Setup::User::CustomerWithRep};
    customer.customerEmail = QStringLiteral("ann@example.com");
    QTest::newRow("customer with a representative of UK, on activation") << customer << "UK"
                                                                         << "en" << false << "9/9";
    QTest::newRow("other customer of FR, from the settings")
        << Setup{Setup::User::OtherCustomer} << "FR"
        << "fr" << true << "5/5";
}

void tst_SyncManager::demonstrationSyncRunsOnPackagedAnswers()
{
    QFETCH(Setup, setup);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, fromSettings);
    QFETCH(QString, lastProgress);
    UserVO& user = m_config->userVO();
    user.marketCode = market;
    user.langCode = language;
    user.isSetupDone = 1;
    user.isRep = setup.user == Setup::User::Representative ? 1 : 0;
    user.hasRep = setup.user == Setup::User::CustomerWithRep ? 1 : 0;
    user.acctNr = QStringLiteral("12345");
    user.customerEmail = setup.customerEmail;
    user.selectedRepProfile = QVariantMap{{QStringLiteral("acctNr"), QStringLiteral("12345")}};
    m_config->loadXMLConfig();
    m_time->advance(0);
    QVERIFY(m_config->getServiceURL(QStringLiteral("getAppConfig"))
                .startsWith(QStringLiteral("assets/json/")));
    AppConstants::supportFullRepOrd = setup.fullOrdering;
    m_context->get<SyncBrochuresDouble>()->held = true;
    auto* profile = m_context->get<RecordingRepProfileModel>();
    profile->readsPackagedAnswers = true;
    auto* pendingOrders = m_context->get<RecordingRepPendingOrderModel>();
    pendingOrders->readsPackagedAnswers = true;
    m_context->get<RecordingProdTypeLimitModel>()->readsPackagedAnswers = true;
    m_recorder->clear();

    if (fromSettings) {
        m_sync->setIsSyncing(1);
    } else {
        user.lastSync = m_time->now().addDays(-2);
        QTRY_VERIFY(m_config->checkSync());
    }
    m_manager->startSync();
    m_time->advance(0);
    m_time->advance(SyncManager::FINISH_DELAY_MS);

    for (const EventKey& failure :
         {AppErrorEvent::NETWORK_FAILURE, AppErrorEvent::NETWORK_FAILURE_RETRY,
          AppErrorEvent::ON_RESULT_ERROR, AppErrorEvent::INVALID_DATA_FORMAT,
          AppErrorEvent::DATA_NOT_FOUND, AppErrorEvent::APP_NOT_SUPPORTED,
          AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET,
          AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR,
          PhoneCSVEvent::PHONE_CSV_DATA_LOADED_ERROR})
        QVERIFY2(!m_recorder->contains(failure), qPrintable(failure.id()));
    QVERIFY(m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    const QStringList progress = trace().filter(QStringLiteral("/"));
    QCOMPARE(progress.value(progress.size() - 1), lastProgress);
    QCOMPARE(m_sync->syncing(), 0);
    QVERIFY(!AlertManager::isOpen());
    // The packaged profile fills the representative and the order types of its campaigns.
    if (setup.user != Setup::User::OtherCustomer) {
        QVERIFY(!profile->calls.isEmpty());
        QVERIFY(!profile->repProfile().frstNm.isEmpty());
        QVERIFY(!m_config->settings()->orderTypeList.isEmpty());
    }
    // A representative's sync loads the packaged pending orders.
    if (setup.user == Setup::User::Representative)
        QVERIFY(!pendingOrders->repPendingOrderList().isEmpty());
}

QTEST_MAIN(tst_SyncManager)
#include "tst_SyncManager.moc"
