/*
 * Assembles the app's models in one context around a stub that answers the interfaces they lean
 * on, and turns what a start finds on disk into one line of text that a test can compare. The
 * constructor registers and starts the beans, and startUp() then opens the databases and loads the
 * local data. startedState() runs that start itself and prints the loaded mark beside the brochure
 * rows, so a mark and rows that disagree show in the text. storeSetUpUser() writes the user and
 * settings beforehand, without a world. The free functions at the end build the JSON a fake
 * gateway serves to these models.
 */
#pragma once

#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureSyncModel.h"
#include "brochure/catalogue/model/IBrochureImageDownloader.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/utils/AppConfigStore.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/managers/SyncManager.h"
#include "launch/model/SyncModel.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IBrochureProfile.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/LocalDatabases.h"
#include "shell/controllers/LocalDataLoader.h"
#include "shell/controllers/StartValues.h"
#include "shell/model/CounterModel.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "wishlist/model/IWishlistBrochureUpdate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <memory>

// The brochure list's world as a representative's app runs it, without screens: the real
// local databases, configuration, application controller (its start-up load and its handling of
// a loaded list), sync model and manager, and the brochure and merge models. The neighbours
// stand in for the service directory, the session, the profile and the spread downloader, which
// stores every cover at once.
class BrochureNeighbours : public Bean,
                           public IServiceDirectory,
                           public IUserSession,
                           public IBrochureProfile,
                           public IProdTypeLimitModel,
                           public IWishlistBrochureUpdate,
                           public IBrochureImageDownloader {
public:
    // Has to be set before the first request, once the gateway's port is known. The service id
    // becomes the path, so "getBrochureList" is asked for at "/getBrochureList" under this base.
    QString baseUrl;

    // m_bus is null until this has run, and the queued answer of load() uses it without a check.
    void wire(Context& context) override { m_bus = &context.bus(); }

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    QString marketCode() const override { return QStringLiteral("UK"); }
    QString langCode() const override { return QStringLiteral("en"); }
    QString userId() const override { return QStringLiteral("rep7"); }
    QString acctNr() const override { return QStringLiteral("A77"); }
    QString token() const override { return QStringLiteral("T1"); }
    void storeToken(const QString&) override {}
    QString zantRolloutComplete() const override { return {}; }

    // The campaign appears in several shapes that have to be changed together: "3" and "2016"
    // here, 3 and "16" in itemCampaignArr(), and 3 and 16 in brochureEntry().
    QString currSlsCmpgnNr() const override { return QStringLiteral("3"); }
    QString currSlsYrNr() const override { return QStringLiteral("2016"); }
    QList<CampaignsVO> campaigns() const override { return {}; }
    QVariantList itemCampaignArr() const override
    {
        return {QVariantMap{{QStringLiteral("campaignNum"), 3},
                            {QStringLiteral("campaignYear"), QStringLiteral("16")}}};
    }
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString&) const override { return {}; }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>&) const override { return 0; }

    void loadProdTypeLimit() override {}
    // The type asked for is echoed back, so every type counts as known and has the same limit.
    ProdTypeLimitVO getProdTypeLimitVO(const QString& type) override
    {
        ProdTypeLimitVO limit;
        limit.prodType = type;
        limit.prodLimit = 12;
        return limit;
    }

    void updateItemByBrochureData() override {}

    // The cover is stored, and told after a turn, as the downloader tells it.
    void load(const DownloadManagerVO& job, int) override
    {
        DownloadProgressVO progress;
        progress.brochureID = job.brochureID;
        // value(0) yields a default-built page when the job's queue is empty, so such a job is
        // still answered.
        progress.pageVO = job.brochureImageQueue.value(0);
        progress.isSuccess = true;
        progress.isSmallImageSuccess = true;
        // Only the paths are made up here and no file is written, so nothing may try to open the
        // cover.
        progress.imageLocalPath = "app-storage:/images/" + job.brochureID + "/large/cover.jpg";
        progress.smallImageLocalPath = "app-storage:/images/" + job.brochureID + "/small/cover.jpg";
        // Queuing lets load() return before its caller hears the result, and the answer goes out
        // only once the event loop runs. The progress is captured by value because the local is
        // gone by then, and naming this object as the context drops the call if it is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this, progress] {
                m_bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_COMPLETE, progress));
            },
            Qt::QueuedConnection);
    }
    void resetManager() override {}
    // No job is remembered, so cancelling does not withdraw an answer that load() has already
    // queued.
    void cancelDownload() override {}
    void setDownloadingResumeEnabled(bool) override {}

private:
    EventBus* m_bus = nullptr;
};

// One run of the app within the process. Tests build a new world for each start they look at, so
// that what they see comes from the stored files and not from models already filled.
struct BrochureKillWorld {
    BrochureKillWorld()
        : context(bus)
    {
        neighbours = context.add<BrochureNeighbours>(QStringLiteral("neighbours"));
        context.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        context.add<ErrorModel>(QStringLiteral("errorModel"));
        local = context.add<LocalDataModel>(QStringLiteral("localModel"));
        context.add<NativeLocalDataModel>(QStringLiteral("nativeLocalDataModel"));
        // The manager takes ownership of the fake, so this pointer is empty after the next
        // statement.
        auto notices = std::make_unique<FakeNetworkChangeNotifier>();
        network = context.add<NetworkManager>(QStringLiteral("networkManager"),
                                              std::make_unique<NetworkManager>(std::move(notices)));
        config = context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context.add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        context.add<LanguageModel>(QStringLiteral("languageModel"));
        context.add<ServiceURLModel>(QStringLiteral("serviceURLModel"));
        context.add<AddressCSVModel>(QStringLiteral("addressCSVModel"));
        context.add<PhoneCSVModel>(QStringLiteral("phoneCSVModel"));
        controller = context.add<ApplicationController>(QStringLiteral("applicationController"));
        context.add<CounterModel>(QStringLiteral("counterModel"));
        context.add<SyncModel>(QStringLiteral("syncModel"));
        syncManager = context.add<SyncManager>(QStringLiteral("syncManager"));
        brochures = context.add<BrochureModel>(QStringLiteral("brochureModel"));
        context.add<BrochureSyncModel>(QStringLiteral("brochureSyncModel"));
        context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
        // Comes after the last add(), so that each bean is registered before the context starts.
        context.start();
    }

    // The start-up's opening of the databases and load of local data, as the app starts on a
    // set-up device.
    void startUp()
    {
        // The connection comes first because the load in the last step reads from these databases.
        controller->part<LocalDatabases>().connectDB();
        controller->part<StartValues>().setAppInitValues();
        controller->part<LocalDataLoader>().getLocalData();
    }

    // The brochures held after the start, each as "id@stamp", ordered by id.
    QStringList heldBrochures() const
    {
        QStringList held;
        for (const BrochureModel::Brochure& brochure : brochures->brochuresCollection)
            held.append(brochure->brochureID + QLatin1Char('@') + brochure->lastUpdatedAt);
        // Sorting makes the result independent of load order. It compares the whole text, so
        // "10@..." comes before "2@...", and a brochure held twice is listed twice.
        std::sort(held.begin(), held.end());
        return held;
    }

    // What a start makes of the stored state: the mark of the loaded list, the brochures and
    // the two marks of the checkout's lists.
    QString startedState()
    {
        // The start is part of this call, so callers must not run startUp() on the same world
        // first.
        startUp();
        // Tests compare this text exactly, so its wording and order are a contract. With no
        // brochures held and no marks set it reads "loaded=0 rows= offers=0 packs=0".
        return QStringLiteral("loaded=%1 rows=%2 offers=%3 packs=%4")
            .arg(config->userVO().isBrochureListLoaded)
            .arg(heldBrochures().join(QLatin1Char(',')))
            .arg(config->isOffersLoaded)
            .arg(config->isBrochurePacksLoaded);
    }

    // A representative of a full-ordering market whose set-up is done; the list not loaded.
    static bool storeSetUpUser()
    {
        UserVO user;
        user.isSetupDone = 1;
        user.isRep = 1;
        // Market and language are the same as those the neighbours report for the session.
        user.marketCode = QStringLiteral("UK");
        user.langCode = QStringLiteral("en");
        AppConfigVO settings;
        settings.serviceMode = QStringLiteral("LIVE");
        settings.device = QStringLiteral("n");
        FullRepOrderingVO block;
        block.supportFullRepOrdering = 1;
        settings.fullRepOrdering = QVariant::fromValue(block);
        EncryptedLocalDataModel encrypted;
        LocalDataModel plain;
        // The user goes to the encrypted database and the settings to the plain one. The chain
        // stops at the first failure, so false can also mean that the user was stored and the
        // settings were not.
        return encrypted.connect() && encrypted.saveSingleRow(user) && plain.connect() &&
               AppConfigStore::save(plain, settings);
    }

    // Declared before the context, which is built on it, so the bus is constructed first and
    // destroyed last.
    EventBus bus;
    Context context;
    // These pointers are borrowed from the context and are valid only as long as it lives.
    BrochureNeighbours* neighbours = nullptr;
    LocalDataModel* local = nullptr;
    NetworkManager* network = nullptr;
    AppConfigModel* config = nullptr;
    ApplicationController* controller = nullptr;
    SyncManager* syncManager = nullptr;
    BrochureModel* brochures = nullptr;
};

// ---- The service's answers -------------------------------------------------------------------

inline QJsonObject brochureEntry(const QString& id, const QString& number, const QString& stamp)
{
    // The id and the stamp are what heldBrochures() later shows: id "A" with stamp "S" comes back
    // as "A@S". A sync that changes a brochure is imitated by the same id with a newer stamp.
    return {{"id", id},
            {"campaignYear", 16},
            {"campaignNum", 3},
            {"brochureNum", number},
            {"brochureName", "Brochure " + id},
            {"isActive", 1},
            {"coverPage", QJsonObject{{"large", "http://img/" + id + "/cover-l.jpg"},
                                      {"small", "http://img/" + id + "/cover-s.jpg"}}},
            {"downloadSize", QJsonObject{{"small", 100}, {"large", 300}}},
            {"updatedAt", stamp}};
}

inline QByteArray brochureListAnswer(const QJsonArray& entries)
{
    // An empty array still gives the full wrapping with an empty "brochureList", not a missing
    // key.
    return QJsonDocument(
               QJsonObject{{"getBrochureListResp", QJsonObject{{"brochureList", entries}}}})
        .toJson(QJsonDocument::Compact);
}

// Every brochure's data: a cover and one spread with one product.
inline QByteArray brochureDataAnswer()
{
    const QJsonObject images{{"small", QJsonObject{{"url", "http://img/s1-s.jpg"}}},
                             {"large", QJsonObject{{"url", "http://img/s1-l.jpg"}}}};
    const QJsonObject product{
        {"id", "u1"}, {"productId", "10001"}, {"name", "Lipstick"}, {"price", "9.5"}};
    // The empty braces make the cover's "products" a JSON null, not an empty array, while the
    // spread carries a real array of one. Both pages share the same images.
    const QJsonArray spreads{
        QJsonObject{{"id", "c"}, {"type", "cover"}, {"images", images}, {"products", {}}},
        QJsonObject{{"id", "s1"},
                    {"type", "spread"},
                    {"images", images},
                    {"products", QJsonArray{product}}}};
    const QJsonObject data{{"brochureThumbnail", "http://img/t.jpg"}, {"spreads", spreads}};
    // The answer names no brochure, so the same bytes serve whichever one is asked for.
    return QJsonDocument(QJsonObject{{"getBrochureDataResp", QJsonObject{{"brochureData", data}}}})
        .toJson(QJsonDocument::Compact);
}
