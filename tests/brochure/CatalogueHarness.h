/*
 * Runs a real brochure model, with its sync model and product lookup, in a bean container against
 * a local HTTP gateway and one object that answers and records the calls to its neighbours. A test
 * calls start() once and checks its result, then loadList() to serve a list, have the model ask
 * for it and wait for the answer; the JSON builders shape what is served. Image jobs are only
 * queued by the neighbours, and completeCover() reports the latest one back over the bus. Settings
 * overrides are shared by the whole process, so the destructor clears them.
 */
#pragma once

#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureProductLookup.h"
#include "brochure/catalogue/model/BrochureSyncModel.h"
#include "brochure/catalogue/model/IBrochureImageDownloader.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IBrochureProfile.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/IWishlistBrochureUpdate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// The neighbours of the brochure model, as its tests drive them: service addresses on the
// fake gateway, a session, the profile, the sync state, the product-type limits, the bag and
// the spread image downloader, each recording what the model asked of it.
class CatalogueNeighbours : public Bean,
                            public IServiceDirectory,
                            public IUserSession,
                            public IBrochureProfile,
                            public ISyncState,
                            public IProdTypeLimitModel,
                            public IWishlistBrochureUpdate,
                            public IBrochureImageDownloader {
public:
    QString baseUrl;
    QString market = QStringLiteral("UK");

    // The id becomes the path, so the id getBrochureList is asked for at /getBrochureList, where
    // serveList() puts its answer. The slash is added here, which is why start() strips one from
    // the end of baseUrl.
    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    QString marketCode() const override { return market; }
    QString langCode() const override { return "en"; }
    QString userId() const override { return "rep7"; }
    QString acctNr() const override { return "A77"; }
    QString token() const override { return "T1"; }
    void storeToken(const QString&) override {}
    QString zantRolloutComplete() const override { return {}; }

    QString currSlsCmpgnNr() const override { return salesCampaign; }
    QString currSlsYrNr() const override { return salesYear; }
    QList<CampaignsVO> campaigns() const override { return profileCampaigns; }
    QVariantList itemCampaignArr() const override { return itemCampaigns; }
    // The key is recorded before the search, so a key that matches nothing is still seen by the
    // test. The matches keep the order of orderTypes, and the list is empty when no
    // itemCampaignList contains the exact key.
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& key) const override
    {
        campaignKeysAsked.append(key);
        QList<OrderTypeVO> found;
        for (const OrderTypeVO& orderType : orderTypes) {
            if (orderType.itemCampaignList.contains(key))
                found.append(orderType);
        }
        return found;
    }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>&) const override { return 0; }

    bool isSyncing() const override { return syncing; }

    void loadProdTypeLimit() override {}

    // Every type gets the same limit, 12 unless the test sets regLimit beforehand; limitAsked
    // shows which types were asked for and how often.
    ProdTypeLimitVO getProdTypeLimitVO(const QString& type) override
    {
        limitAsked.append(type);
        ProdTypeLimitVO limit;
        limit.prodType = type;
        limit.prodLimit = regLimit;
        return limit;
    }

    void updateItemByBrochureData() override { ++wishlistUpdates; }

    // Nothing is fetched here. Each job and its start index go to the same position of two lists,
    // so starts.at(1) belongs to jobs.at(1). The job stays unanswered until the test dispatches a
    // result, as completeCover() does.
    void load(const DownloadManagerVO& job, int startIndex) override
    {
        jobs.append(job);
        starts.append(startIndex);
    }
    void resetManager() override { ++resets; }
    void cancelDownload() override { ++cancels; }
    void setDownloadingResumeEnabled(bool enabled) override { resumeEnabled = enabled; }

    QString salesCampaign = QStringLiteral("3");
    // Four digits here, while the default campaign that start() puts in the settings gives its
    // year as 16.
    QString salesYear = QStringLiteral("2016");
    QList<CampaignsVO> profileCampaigns;
    QVariantList itemCampaigns;
    QList<OrderTypeVO> orderTypes;
    // Mutable because filterOrderTypByCmpgNr() is const in its interface and still has to record
    // the key.
    mutable QStringList campaignKeysAsked;
    bool syncing = false;
    double regLimit = 12;
    QStringList limitAsked;
    int wishlistUpdates = 0;
    QList<DownloadManagerVO> jobs;
    QList<int> starts;
    int resets = 0;
    int cancels = 0;
    bool resumeEnabled = false;
};

inline QByteArray jsonBytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// An empty array still gives the full wrapping, {"getBrochureListResp":{"brochureList":[]}}, so it
// serves as a valid answer without brochures.
inline QByteArray listAnswer(const QJsonArray& entries)
{
    return jsonBytes({{"getBrochureListResp", QJsonObject{{"brochureList", entries}}}});
}

inline QByteArray dataAnswer(const QJsonObject& data)
{
    return jsonBytes({{"getBrochureDataResp", QJsonObject{{"brochureData", data}}}});
}

// One list entry; the images and sizes a real entry carries.
inline QJsonObject listEntry(const QString& id, int year, int campaign, const QString& number,
                             const QJsonObject& extra = {})
{
    QJsonObject entry{{"id", id},
                      {"campaignYear", year},
                      {"campaignNum", campaign},
                      {"brochureNum", number},
                      {"brochureName", "Brochure " + id},
                      {"isActive", 1},
                      {"coverPage", QJsonObject{{"large", "http://img/" + id + "/cover-l.jpg"},
                                                {"small", "http://img/" + id + "/cover-s.jpg"}}},
                      {"backPage", QJsonObject{{"large", "http://img/" + id + "/back-l.jpg"},
                                               {"small", "http://img/" + id + "/back-s.jpg"}}},
                      {"downloadSize", QJsonObject{{"small", 100}, {"medium", 50}, {"large", 300}}},
                      {"updatedAt", "2016-01-02T10:00:00"}};
    // Extra fields win over the defaults, key by key and at the top level only. An extra
    // downloadSize of {"small": 5} therefore replaces the whole object and leaves no medium or
    // large size.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry[it.key()] = it.value();
    return entry;
}

inline QJsonObject spreadObject(const QString& id, const QString& type, const QJsonArray& products,
                                const QJsonValue& mini = QStringLiteral("0"))
{
    return {{"id", id},
            {"type", type},
            {"addToBag", "1"},
            {"isMiniBrochureSpread", mini},
            {"images", QJsonObject{{"small", QJsonObject{{"url", "http://img/" + id + "-s.jpg"}}},
                                   {"large", QJsonObject{{"url", "http://img/" + id + "-l.jpg"}}}}},
            {"products", products},
            {"multimedia", QJsonArray{}}};
}

inline QJsonObject productObject(const QString& uniqueId, const QString& line,
                                 const QJsonObject& extra = {})
{
    // The price is a JSON string while the sizes and positions are numbers, so reading a product
    // has to cope with both forms. As in listEntry(), extra replaces whole values.
    QJsonObject product{{"id", uniqueId},     {"productId", line},  {"name", "Name " + line},
                        {"price", "12.5"},    {"height", 10.7},     {"width", 20},
                        {"productXLoc", 1.5}, {"productYLoc", 2.5}, {"pageNumber", 2},
                        {"spreadNumber", 1}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        product[it.key()] = it.value();
    return product;
}

// Container, bus, gateway, virtual time and app storage of one brochure model test.
struct CatalogueHarness {
    // The order of these members matters. The recorder and the context are built on *bus and so
    // must follow it, and destruction runs in reverse: the context with its beans goes first,
    // while the bus, gateway, clock and storage still exist.
    std::unique_ptr<TempAppStorage> storage = std::make_unique<TempAppStorage>();
    std::unique_ptr<FakeTime> time =
        std::make_unique<FakeTime>(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::unique_ptr<BusRecorder> recorder = std::make_unique<BusRecorder>(*bus);
    std::unique_ptr<Context> context = std::make_unique<Context>(*bus);
    // These point at beans added to the context and stay null until start() has added them. They
    // must not be used after the context is gone.
    CatalogueNeighbours* neighbours = nullptr;
    AppConfigModel* config = nullptr;
    LocalDataModel* local = nullptr;
    NativeLocalDataModel* native = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    BrochureModel* model = nullptr;
    BrochureSyncModel* syncModel = nullptr;
    BrochureProductLookup* lookup = nullptr;

    // more adds beans of the test's own after the catalogue's, before the container starts.
    bool start(const std::function<void(Context&)>& more = {})
    {
        // The gateway comes first because the probe address and the service addresses are both
        // made from its URL. On failure no bean has been added, so the pointers below are still
        // null.
        if (!gateway->start())
            return false;
        gateway->serve("/probe", FakeGateway::Response::text("ok"));
        // Set before the container starts, so that a reachability probe finds the local gateway
        // from the beginning.
        Settings::setOverride(QStringLiteral("networkProbeUrl"), gateway->url("/probe").toString());
        neighbours = context->add<CatalogueNeighbours>("neighbours");
        local = context->add<LocalDataModel>("localModel");
        native = context->add<NativeLocalDataModel>("nativeLocalModel");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<LanguageModel>("languageModel");
        auto notice = std::make_unique<FakeNetworkChangeNotifier>();
        // The plain pointer has to be taken before the move, which leaves notice empty.
        // goOffline() later uses it to signal a network change.
        notifier = notice.get();
        context->add<NetworkManager>("networkManager",
                                     std::make_unique<NetworkManager>(std::move(notice)));
        model = context->add<BrochureModel>("brochureModel");
        syncModel = context->add<BrochureSyncModel>("brochureSyncModel");
        lookup = context->add<BrochureProductLookup>("brochureProductLookup");
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (more)
            more(*context);
        context->start();
        // Filled in only after the beans have started, so code passed in through more must not
        // rely on a service address during the start. Without the chop, a base ending in a slash
        // would give "//getBrochureList", which is not the path that is served.
        neighbours->baseUrl = gateway->url("").toString();
        if (neighbours->baseUrl.endsWith('/'))
            neighbours->baseUrl.chop(1);
        AppConfigVO settings;
        settings.serviceMode = QStringLiteral("LIVE");
        settings.device = QStringLiteral("n");
        settings.defaultCampaign =
            QVariantMap{{QStringLiteral("campaign_num"), 3}, {QStringLiteral("campaign_year"), 16}};
        config->setSettings(settings);
        config->userVO().marketCode = QStringLiteral("UK");
        config->userVO().langCode = QStringLiteral("en");
        config->userVO().isSetupDone = 1;
        config->isMaidenLaunch = false;
        // The checks stop at the first failure: the native database is connected only after the
        // plain one, and the network is waited for last. True means that both connected and the
        // network manager reports a connection, so a test can send requests at once.
        return local->connect() && native->connect() && online();
    }

    // Removes every override, including those a test has set itself, so that the next test doesn't
    // probe a gateway that no longer exists.
    ~CatalogueHarness() { Settings::clearOverrides(); }

    bool online()
    {
        // qWaitFor() keeps the event loop running while it waits, which the probe needs for its
        // answer to arrive. It gives false when the connection doesn't show up within the default
        // timeout.
        return QTest::qWaitFor(
            [this] { return context->get<NetworkManager>()->hasNetworkConnection(); });
    }

    // The next reachability probe fails; true once the model's network reads as lost.
    bool goOffline()
    {
        // The address has to change before notify(), or the probe could still reach the gateway
        // and the network would stay up. The override remains in force afterwards, so a test that
        // wants to come back online must set the probe address again first.
        Settings::setOverride(QStringLiteral("networkProbeUrl"),
                              QStringLiteral("http://127.0.0.1:1/"));
        notifier->notify();
        return QTest::qWaitFor(
            [this] { return !context->get<NetworkManager>()->hasNetworkConnection(); });
    }

    void serveList(const QJsonArray& entries)
    {
        gateway->serve("/getBrochureList", FakeGateway::Response::json(listAnswer(entries)));
    }

    // Asks for the list and waits until its answer has been read.
    bool loadList(const QJsonArray& entries)
    {
        serveList(entries);
        return loadServed();
    }

    // Repeats the request with whatever answer is already served, which lets a test set up a
    // failing or unusual answer itself.
    bool loadServed()
    {
        // The count is taken before the request because it runs on over the whole test. With 1
        // earlier request the wait ends only at 2 or more, and only once nothing is connecting.
        // Being settled alone could be true before the request goes out, and the count alone
        // before its answer is read. If the model sends no request, the wait times out and gives
        // false.
        const int before = gateway->requestCount("/getBrochureList");
        model->loadBrochures();
        return QTest::qWaitFor(
            [&] { return gateway->requestCount("/getBrochureList") > before && settled(); });
    }

    // No answer of any model is outstanding.
    static bool settled() { return !BaseService::isServiceConnecting(); }
    static bool waitSettled()
    {
        return QTest::qWaitFor([] { return settled(); });
    }

    // Completes the running cover job as the downloader does: both images stored.
    void completeCover(bool stored = true)
    {
        // At least one job must have been queued, since last() may not be called on an empty list.
        // The job is not removed, so a second call reports the same one again unless another has
        // been loaded since.
        const DownloadManagerVO job = neighbours->jobs.last();
        DownloadProgressVO progress;
        progress.brochureID = job.brochureID;
        // value(0) gives a default page rather than failing when the job's image queue is empty.
        progress.pageVO = job.brochureImageQueue.value(0);
        progress.isSuccess = stored;
        progress.isSmallImageSuccess = stored;
        // Built from the brochure id with the file names listEntry() uses: "b1" gives
        // app-storage:/images/b1/large/cover-l.jpg. A failed job has both success flags false and
        // both paths empty.
        progress.imageLocalPath =
            stored ? "app-storage:/images/" + job.brochureID + "/large/cover-l.jpg" : QString();
        progress.smallImageLocalPath =
            stored ? "app-storage:/images/" + job.brochureID + "/small/cover-s.jpg" : QString();
        bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_COMPLETE, progress));
    }
};
