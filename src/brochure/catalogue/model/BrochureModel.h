#pragma once

#include "brochure/catalogue/model/vo/BrochureModelEventVO.h"
#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/DownloadBrochureVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "BrochureProductTable.h"
#include "core/service/GatewayModel.h"
#include "core/time/Scheduler.h"
#include "IBrochureModel.h"
#include "IBrochureReading.h"
#include "IBrochureShelf.h"
#include "IDemoBrochures.h"
#include "IGlimraItems.h"
#include "IViewedBrochure.h"
#include "launch/model/ISyncBrochures.h"
#include "offers/model/vo/RepItemVO.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "search/model/vo/SearchedProductVO.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class AppConfigModel;
class BrochureSyncModel;
class Event;
class IBrochureImageDownloader;
class IBrochureProfile;
class IPendingOrderMergeState;
class IProdTypeLimitModel;
class ISyncState;
class IWishlistBrochureUpdate;
class LanguageModel;
class LocalDataModel;
class NativeLocalDataModel;
class NetworkManager;

// The one brochure model of the app: the brochures of the user's campaigns, asked for with
// "getBrochureList" and ordered with their campaign states; the cover chain that fetches each
// brochure's cover and data ("getBrochureData") one brochure after the other; the product
// table of the native database; the look-ups other features use; and the queue that
// downloads whole or mini brochures one after another.
//
// Brochures are held by shared handle: the list, the id map and the selected, cover and
// pending brochure are one object each, so a change through any of them is seen by all.
// Every answer is read under the request it answers (its own brochure, position and cover
// paths); answers to requests sent before a reset are dropped.
class BrochureModel : public GatewayModel,
                      public ISyncBrochures,
                      public IBrochureModel,
                      public IBrochureShelf,
                      public IDemoBrochures,
                      public IGlimraItems,
                      public IViewedBrochure,
                      public IBrochureReading {
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoadComplete MEMBER isInitialLoadComplete)
    Q_PROPERTY(bool isCoverDownloading MEMBER isCoverDownloading)
    Q_PROPERTY(int defaultCampaignIndex MEMBER defaultCampaignIndex)
    Q_PROPERTY(bool isRepAssociationChange MEMBER isRepAssociationChange)
    Q_PROPERTY(bool isForceSyncOn MEMBER isForceSyncOn)
public:
    using Brochure = QSharedPointer<BrochureVO>;

    static inline const QString CLASS_NAME = QStringLiteral("BrochureModel");
    static inline const QString LIST_ERROR_CODE = QStringLiteral("005");
    static inline const QString DATA_ERROR_CODE = QStringLiteral("004");
    static constexpr int DELAYED_SAVE_MS = 3000;
    static constexpr int WATCHDOG_CHECK_MS = 15000;
    static constexpr int WATCHDOG_RESTART_MS = 5000;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // --- List side.
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void loadBrochureList() override;
    Q_INVOKABLE void loadBrochures() override;
    void addBrochure(const QJsonObject& entry, int index);
    void brochureCoversLoad();
    BrochureVO parseBrochures(const QJsonObject& entry) const;
    static QString getDownloadSize(const QJsonObject& sizes, const QString& sizeKey,
                                   const QString& smallSizeKey);
    void loadCovers();
    void onBrochureListLoad();
    void saveBrochure(const Brochure& brochure) override;
    void updateBrochureDS(const Brochure& brochure, int index) override;
    Q_INVOKABLE void resetModel() override;
    Q_INVOKABLE void resetForSync() override;

    // --- Data side.
    void getBrochuresData(const Brochure& brochure, int index = 0,
                          const QString& localCoverPath = {},
                          const QString& localSmallCoverPath = {},
                          bool individual = false) override;
    // "&quot;", "&amp;", "&apos;", "&lt;", "&gt;", in this order, each over the result before.
    static QString reaplceSpecialChars(const QString& text);

    // --- Look-ups.
    std::optional<ProductVO> getProductByBrochureAndSpreadID(const QString& brochureId,
                                                             const QString& spreadId,
                                                             const QString& productId);
    std::optional<ProductVO> getProductByLineNrAndCampaignNo(const QString& lineNr,
                                                             double campaignNumber);
    // The product stored at that row of the product table.
    std::optional<ProductVO> getProductAtRow(qint64 rowId);
    std::optional<ProductVO> searchProductInProductTable(double campaignNumber,
                                                         const QString& lineNr);
    std::optional<ProductVO> productExistInBrochure(const BrochureVO& brochure,
                                                    const QString& productId);
    std::optional<ProductVO> convertedProductExistInBrochure(const BrochureVO& brochure,
                                                             const QString& productId);
    std::optional<RepItemVO> searchProductInRepItemTable(double campaignNumber,
                                                         const QString& lineNr);
    QVariantMap getProductInfo(const QString& lineNr, double campaignNumber);
    // getProductInfo of each (line number, campaign number), in order.
    QList<QVariantMap> getProductInfoList(const QList<std::pair<QString, double>>& lines);
    QList<Brochure> getNormalBrochureCollection() const override;
    // The demo brochures of the selected pending order's campaign.
    QList<Brochure> getDemoBrochureCollection() const override;
    // Copies the item's favourite flag into the catalogue's record; saved later when found.
    void updateSpreadByObject(const MediaVO& media) override;
    // Nothing when the list is empty; an empty record when no brochure has the id.
    Brochure getBrochureByBrochureID(const QString& brochureId) const;
    // Nothing when the brochure has no spreads; an empty record when none has the id.
    static std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                                 const QString& spreadId);
    SpreadVO getSpreadByIdInBrochure(const QString& brochureId, const QString& spreadId) const;
    static void replaceSpreadInBrochure(BrochureVO& brochure, const QString& spreadId,
                                        const SpreadVO& spread);
    static QString getSpreadURL(const QJsonObject& spread, const QString& size);

    // --- Search rows and bag lines.
    // A search row of a brochure product; without a spread the row shows no picture.
    SearchedProductVO addSearchProduct(const BrochureVO& brochure,
                                       const std::optional<SpreadVO>& spread,
                                       const ProductVO& product) const;
    // addSearchProduct without the product: what every product row of that spread shares.
    SearchedProductVO searchPlaceRow(const BrochureVO& brochure,
                                     const std::optional<SpreadVO>& spread) const;
    // A search row of an item of the representative's catalogue, with the brochure picture
    // when the item is printed in a held brochure.
    SearchedProductVO addSearchOfferProduct(const RepItemVO& item);
    // addSearchOfferProduct of each item, in order: the product table is asked whether it
    // exists once, and each spread's picture is made once. A row's product is listed, read
    // whole through products when first asked for.
    QList<SearchedProductVO>
    addSearchOfferProducts(const QList<RepItemVO>& items,
                           const std::weak_ptr<const SearchRowProduct::Source>& products);
    // Raises the row as a bag line; a quantity of -1 takes the row's own.
    void addIemInWhistlist(SearchedProductVO row, int quantity = -1);
    // The sibling app's products ({"cmpNum", "prodLineNum", "productQty"} each) into the bag,
    // then the bag opens; line numbers the catalogue lacks are listed for the bag's alert.
    void addGlimraItemstoWishlistForCust(const QJsonArray& items) override;
    void addGlimraItemstoWishlistForRep(const QJsonArray& items) override;
    // "2015_5" for the year "15" or "2015" and the campaign 5.
    static QString getFullCampignYearNr(const QString& year, double campaignNumber);

    // --- Download queue.
    Q_INVOKABLE void checkForNetwork();
    void onInitialLoad();
    void startBrochureDownload();
    Q_INVOKABLE void beginDownload() override;
    // The request steps of the shelf and the viewer: marks the brochure and queues it.
    void addDownloadRequest(const Brochure& brochure, int index, bool full) override;
    static QList<SpreadVO> getBrochureMiniPages(const BrochureVO& brochure);
    QList<SpreadVO> getMiniPages() const;
    static QList<SpreadVO> getDownloadableSpread(const QList<SpreadVO>& spreads);
    void updateDownloadStatus(const Brochure& brochure, int index);
    void stopDownloadInProgress(const Brochure& brochure, int index) override;
    void updateCancelledBrochure(const Brochure& brochure, int index) override;
    void cancelQueue() override;
    void setInitialDownloadState();
    void resetDownloads();
    void brochureDownloadNotification(const Brochure& brochure, int index, bool full);
    Q_INVOKABLE void resumeBrochuresDownloading() override;
    Q_INVOKABLE void getAllBrochureData();
    void downloadAllBrochures();
    void donloadFullBrochureImages(const Brochure& brochure);

    // --- Shell and sync.
    bool holdsBrochures() const override { return !brochuresCollection.isEmpty(); }
    bool downloadingPages() const override { return isDownloadingPages; }
    bool repAssociationChange() const override { return isRepAssociationChange; }
    void setRepAssociationChange(bool changed) override { isRepAssociationChange = changed; }
    bool forceSyncOn() const override { return isForceSyncOn; }
    void setForceSyncOn(bool on) override { isForceSyncOn = on; }
    // The held brochures as records, for screens.
    Q_INVOKABLE QVariantList brochureList() const override;
    bool initialLoadComplete() const override { return isInitialLoadComplete; }

    // --- The shelf.
    QList<Brochure> shelfBrochures() const override { return brochuresCollection; }
    Brochure shelfBrochureOfId(const QString& brochureId) const override
    {
        return brochureOfId(brochureId);
    }
    int shelfDefaultCampaignIndex() const override { return defaultCampaignIndex; }
    QList<DownloadBrochureVO>& shelfQueue() override { return brochureQueue; }
    int queuePosition() const override { return downloadCounter; }
    int downloadState() const override { return inState; }
    bool pagesDownloading() const override { return isDownloadingPages; }
    void setPagesDownloading(bool downloading) override { isDownloadingPages = downloading; }
    void requestAllBrochures(int selectedIndex) override;
    void selectForViewing(const Brochure& brochure, int index, bool isMini) override;

    // --- The viewer.
    Brochure viewedBrochure() const override { return selectedBrochure; }
    int viewedBrochureIndex() const override { return selectedBrochureIndex; }
    bool recordsSpreadResult(const DownloadProgressVO& result) const override;

    // IBrochureReading.
    bool fullView() const override { return isFullView; }
    QList<SpreadVO> viewedPages() const override { return currentBrcohurePages; }
    QList<SpreadVO> miniPages() const override { return getMiniPages(); }
    bool onlineView() const override { return isOnlineView; }
    void setOnlineView(bool online) override { isOnlineView = online; }
    ReadingPosition readingPosition() const override { return m_readingPosition; }
    void setReadingPosition(const ReadingPosition& position) override
    {
        m_readingPosition = position;
    }

    // State of the list.
    QList<Brochure> brochuresCollection;
    // A removed brochure's id keeps its key with a null handle.
    QHash<QString, Brochure> brochureIdMap;
    int brochuresCount = 0;
    int marketDefaultCampaignNumber = -1;
    int marketDefaultCampaignYear = -1;
    Brochure marketDefaultBrochure = Brochure::create();
    int mrktDefaultBrIndex = 0;
    int defaultCampaignIndex = -1;
    bool isInitialLoadComplete = false;
    bool isCoverDownloading = false;
    int coverIndex = 0;
    Brochure coverBrochure = Brochure::create();
    QString imageSizeString = QStringLiteral("large");
    QString smallImageSizeString = QStringLiteral("small");
    bool isRepAssociationChange = false;
    bool isForceSyncOn = false;
    bool isSyncOn = false;
    QString currentServiceID = QStringLiteral("");
    Scheduler::Handle timeID = 0;

    // State of the download queue.
    QList<DownloadBrochureVO> brochureQueue;
    int downloadCounter = 0;
    bool isDownloadingPages = false;
    bool isDownloadPending = false;
    bool isInsideBrochure = false;
    int downloadBrochureIndex = 0;
    int selectedDownloadBrochureIndex = 0;
    int inState = 0;
    std::optional<BrochureModelEventVO> brochureModelEventVO;

    // Kept by the screens of other features.
    Brochure selectedBrochure;
    int selectedBrochureIndex = 0;
    // Chosen on a quick add screen; 0 when none is.
    double selectedCampaignNumber = 0;
    // The product of selectedBrochure a quick add look-up found; set and cleared with it.
    std::optional<ProductVO> searchedProduct;
    QList<SpreadVO> currentBrcohurePages;
    // The viewer shows every spread, or only the mini edition's.
    bool isFullView = true;
    // The viewer reads the brochure while it downloads.
    bool isOnlineView = false;
    // Pictures the search screen puts here while it is open, copied into every search row.
    QString iconPlaceholder = QStringLiteral("");
    QString thumbDownloadBg = QStringLiteral("");

protected:
    // The brochure-data request an answer belongs to.
    struct DataRequest {
        Brochure brochure;
        int index = 0;
        QString localCoverPath;
        QString localSmallCoverPath;
        bool individual = false;
        bool allData = false;
    };

    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;
    // An answer body of each service, read under its request.
    void onListAnswer(const QByteArray& body);
    void onDataAnswer(const DataRequest& request, const QByteArray& body);

private:
    enum class JobKind { None, Cover, Queue };

    // storedPageIndex, storedHorizontalPosition, storedOrientationMode.
    ReadingPosition m_readingPosition;

    // List side.
    QVariantList campaignsToAsk();
    bool repNamesNoCampaign() const;
    void setMarketDefaultFromProfile();
    void setMarketDefaultFromSettings();
    QVariantList getCampaignNumArrays() const;
    QVariantList getPrimaryCampaign() const;
    QVariantList getDefaultCampaign() const;
    bool isBrochureActive(const QJsonValue& entry) const;
    void onEmptyList();
    void createBrochures(const QJsonArray& entries);
    void createWithNoSync(const QJsonArray& entries);
    void sortBrochureCollection();
    void setPreviousBrochure();
    SpreadVO getCoverPageVOFromObject(const QJsonObject& images) const;
    void raiseChainProgress();
    void finishChain();
    void stopChain();
    void saveBrochures();
    void delayedSave();
    bool storeRows(bool alone);
    void putInList(const Brochure& brochure, int index);
    void saveSettings();
    bool isSyncing() const;
    bool mergesAnswer() const;
    void reportBrochureError(const QString& functionName, const QString& desc,
                             const QString& errCode);
    void dropAnswers();

    // Data side.
    void abandonDataRequest(const DataRequest& request);
    void parseBrochureData(const DataRequest& request, const QJsonObject& data);
    void parseBrochurePages(const DataRequest& request, const QJsonArray& spreads);
    void addSpreads(BrochureVO& brochure, const QList<SpreadVO>& previous,
                    const QJsonObject& object, int position);
    void updateSpread(BrochureVO& brochure, const QJsonObject& object);
    QList<ProductVO> addProducts(const BrochureVO& brochure, const QString& spreadId,
                                 const QJsonArray& products);
    static QList<MediaVO> addMedia(const BrochureVO& brochure, const QString& spreadId,
                                   const QJsonArray& media);
    ProductVO getProductFromObject(const BrochureVO& brochure, const QString& spreadId,
                                   const QJsonObject& object) const;
    void insertProductsInDb(const ProductVO& product, const QJsonObject& object);
    SpreadVO getSpread(const BrochureVO& brochure, const QJsonObject& object, bool isCover,
                       int position);
    void updateBrochureItem(const Brochure& brochure);
    void afterDataStep(const DataRequest& request);
    void loadFirstSpread();
    void onSpreadForAspectRatioComplete(double ratio);
    void onSpreadForAspectRatioError();
    void nextCover();

    // Download queue.
    void onBrochureProgress(const Event& event);
    void onDownloadComplete(const Event& event);
    void onCoverComplete(const DownloadProgressVO& progress);
    void onCoverOffline();
    void onQueueComplete(const DownloadProgressVO& progress);
    void completeEmptyEntry(const Brochure& brochure);
    BrochureModelEventVO onSpreadLoadComplete(const Brochure& brochure,
                                              const DownloadProgressVO& progress);
    void onSpreadDownloadComplete(const Event& event);
    void onNetworkStatusChange();
    void downloadBrochurePages(const Brochure& brochure, bool full);
    void resetBrochureSequence(const Brochure& brochure);
    void raiseProgress(const BrochureModelEventVO& payload, const Brochure& brochure);
    void resumeDelayCheck();
    void dropWatchdogCopy();
    void startWaitingEntries();
    void startSequence();
    void cancelQueueJob();
    bool isOnline() const;
    bool queueJobRuns() const;
    void clearQueueState();
    Brochure brochureOfId(const QString& brochureId) const;

    // Search rows and bag lines.
    bool userIsRep() const;
    int prodLimitOf(const QString& prodType) const;
    void setDefaultCustomer(SearchedProductVO& row) const;
    // The same with the user's customer record converted once into `converted`.
    void setDefaultCustomer(SearchedProductVO& row,
                            std::shared_ptr<const CustomerDetailsVO>& converted) const;
    // What the catalogue rows of one batch share: the user's customer, and the picture of each
    // spread looked up (none when the product is not on a held brochure's spread).
    struct OfferRows {
        std::shared_ptr<const CustomerDetailsVO> customer;
        struct Picture {
            std::optional<SpreadVO> spread;
            QVariant value;
        };
        std::map<std::pair<QString, QString>, Picture> pictures;
    };
    // The item's row without a product or picture.
    SearchedProductVO offerRow(const RepItemVO& item, OfferRows& shared) const;
    // The picture of that spread onto the row; false when no held brochure has the spread.
    bool setOfferPicture(SearchedProductVO& row, const QString& brochureId, const QString& spreadId,
                         OfferRows& shared) const;
    const OfferRows::Picture& pictureOf(const QString& brochureId, const QString& spreadId,
                                        OfferRows& shared) const;
    void applyOrderType(SearchedProductVO& row) const;
    std::optional<SearchedProductVO> brochureRowOf(const ProductVO& product) const;
    void
    handOver(const QJsonArray& items,
             const std::function<std::optional<SearchedProductVO>(double, const QString&)>& rowOf);

    AppConfigModel* m_appConfig = nullptr;
    ISyncState* m_sync = nullptr;
    IBrochureProfile* m_profile = nullptr;
    LocalDataModel* m_localModel = nullptr;
    NativeLocalDataModel* m_nativeModel = nullptr;
    LanguageModel* m_language = nullptr;
    IProdTypeLimitModel* m_prodTypeLimits = nullptr;
    IWishlistBrochureUpdate* m_wishlist = nullptr;
    IPendingOrderMergeState* m_pendingOrders = nullptr;
    NetworkManager* m_network = nullptr;
    IBrochureImageDownloader* m_downloader = nullptr;
    BrochureSyncModel* m_syncModel = nullptr;

    quint64 m_listRequest = 0;
    QHash<quint64, DataRequest> m_dataRequests;
    QVariantMap productInfoOf(const std::optional<ProductVO>& product) const;
    BrochureProductTable m_productTable;
    ProdTypeLimitVO m_prodTypeLimitVO;
    JobKind m_runningJob = JobKind::None;
    int m_totalSpreadsDownloaded = 0;
    bool m_isAllBrochureDataDownloading = false;
    // Brochures whose data the download of all brochures asked for in its current run.
    QSet<QString> m_allDataAsked;
    bool m_isResumeDownloadingChecking = false;
    QList<DownloadBrochureVO> m_oldBrochureQueue;
};
