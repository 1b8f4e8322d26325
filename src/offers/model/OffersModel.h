#pragma once

#include "addons/model/vo/BrochurePackVO.h"
#include "configuration/model/IItemCatalogueState.h"
#include "core/service/GatewayModel.h"
#include "IBrochurePacks.h"
#include "IOfferLists.h"
#include "IOfferMerge.h"
#include "IOffersModel.h"
#include "IRepItemLookup.h"
#include "IRepItemQuickLookup.h"
#include "IRepItemRecords.h"
#include "launch/model/ISyncStepProvider.h"
#include "offers/model/vo/OfferVO.h"
#include "RepItemColumns.h"
#include "RepItemTable.h"
#include "shell/events/OffersModelEvent.h"

#include <QStringList>

#include <functional>
#include <optional>

class AppConfigModel;
class IOffersProfile;
class IPendingOrderMergeState;
class IPricingDetailModel;
class ISyncState;
class LocalDataModel;
class NativeLocalDataModel;
struct CampaignRange;
struct FullRepOrderingVO;

// The representative's offers: loads every kind of offer from the gateway into the stored
// offers (OfferVO_Tbl), keeps the loaded list for the run, answers the screens' queries, and
// merges chosen lines into the pending order (one merge at a time in the whole app).
//
// A promotions load is one chain: promotions, then (unless the market disables them) the TEVAR
// offers, then one GET_PROMOTIONS_SUCCESS or GET_PROMOTIONS_FAILURE. The segmented, instant
// and clearance answers update the loaded offers in place. Each answer is read under the call
// it was sent for.
//
// The brochure packs are loaded into BrochurePackVO_Tbl and held in brochurePacksCollection.
//
// The representative item catalogue lives in RepItemVO_Tbl of the native database. On a device
// its load is handed to the native database extension (ANEDatabaseEvent), which writes the
// table itself; elsewhere the model posts the request and reloads the table in one
// transaction, so a failed load keeps the previous catalogue. Either way the load ends in
// GET_ITEM_DATA_SUCCESS or GET_ITEM_DATA_FAILURE (an unreadable answer aside). Takes the item
// catalogue step of a representative's sync, which runs beside the chain.
class OffersModel : public GatewayModel,
                    public ISyncStepProvider,
                    public IItemCatalogueState,
                    public IOffersModel,
                    public IOfferLists,
                    public IBrochurePacks,
                    public IOfferMerge,
                    public IRepItemLookup,
                    public IRepItemQuickLookup,
                    public IRepItemRecords {
    Q_OBJECT
    Q_PROPERTY(int isRepItemDataLoadAndParsed MEMBER isRepItemDataLoadAndParsed)
    Q_PROPERTY(int isRepItemLoadAndParseFail MEMBER isRepItemLoadAndParseFail)
    Q_PROPERTY(bool isRepItemRetryPopupOpened READ isRepItemRetryPopupOpened WRITE
                   setRepItemRetryPopupOpened)
    Q_PROPERTY(int newOffersCount READ newOffersCount)
    Q_PROPERTY(bool isPartaiilyQualifiedOffers MEMBER isPartaiilyQualifiedOffers)
public:
    // Current actions.
    static inline const QString GET_PROMOTIONS = QStringLiteral("getPromotions");
    static inline const QString GET_TEVAR_OFFERS = QStringLiteral("getTevarOffers");
    static inline const QString GET_SEGMENTED_OFFERS = QStringLiteral("getSegmentedOffers");
    static inline const QString GET_INSTANT_OFFERS = QStringLiteral("getInstantOffers");
    static inline const QString GET_CLEARANCE_OFFERS = QStringLiteral("getClearanceOffers");
    static inline const QString MERGE_REP_ORDER = QStringLiteral("merge_rep_order");
    static inline const QString GET_BROCHURE_PACKS = QStringLiteral("getBrochurePacks");
    static inline const QString GET_ITEM_DATA = QStringLiteral("getItemData");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- Offer lists ------------------------------------------------------------------------
    Q_INVOKABLE void getPromotions() override;
    Q_INVOKABLE void getTevarOffers();
    Q_INVOKABLE void getSegmentedOffers() override;
    Q_INVOKABLE void getInstantOffers() override;
    // For the selected pending order; without one nothing is sent and the clearance offers
    // are reported unavailable.
    Q_INVOKABLE void getClearanceOffers() override;
    int newOffersCount() const override { return m_newOffersCount; }
    void setNewOffersCount(int count) override { m_newOffersCount = count; }
    QVariantList getOfferData(const QStringList& sections, const QStringList& classes,
                              bool onlyAvailable = false, const QVariantMap& campaign = {},
                              bool instant = false) override;
    // Replaces the stored offers by the loaded ones, in one transaction.
    void saveOffersData();
    // Saves the loaded offer of that key in place.
    void updateOfferVO(const OfferVO& offer);
    // The loaded offers; nullopt until the first load or getData().
    const std::optional<QList<OfferVO>>& offersCollection() const { return m_offers; }
    // The offer ids stored when the current promotions load started.
    QStringList oldOffersArray() const { return m_oldOffersArray; }

    // ---- Merge into the pending order ----------------------------------------------------------
    void submitRepOffers(const QList<OfferWishlistItemVO>& items,
                         const QString& tag = QStringLiteral("")) override;

    // ---- Brochure packs ------------------------------------------------------------------------
    Q_INVOKABLE void getBrochurePacks() override;
    // The stored packs become the held ones; an empty table leaves the held list.
    Q_INVOKABLE void getPacksData() override;
    QList<BrochurePackVO> brochurePacks() const override { return brochurePacksCollection; }
    // Replaces the stored packs by the held ones, in one transaction.
    void savePacksData();
    QList<BrochurePackVO> brochurePacksCollection;

    // ---- Start-up and reset --------------------------------------------------------------------
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    // ---- Item catalogue ------------------------------------------------------------------------
    Q_INVOKABLE void getItemData() override;
    int itemDataLoaded() const override { return isRepItemDataLoadAndParsed; }
    void setItemDataLoaded(int loaded) override { isRepItemDataLoadAndParsed = loaded; }
    int itemLoadFailed() const override { return isRepItemLoadAndParseFail; }
    void setItemLoadFailed(int failed) override { isRepItemLoadAndParseFail = failed; }
    // The catalogue's retry alert is open; it holds back the sync.
    bool isRepItemRetryPopupOpened() const override { return m_retryPopupOpened; }
    void setRepItemRetryPopupOpened(bool opened) override { m_retryPopupOpened = opened; }
    QList<SyncStep> syncSteps() override;
    // Also starts the native catalogue load again, with the new token, when one is out.
    void refreshToken() override;
    // No outage is in force: the catalogue answer kept for the check is read on.
    void checkOutage() override;

    // Look-ups in the catalogue (see RepItemTable); campaign number and year as numbers.
    std::optional<RepItemVO>
    getBrochurePackOrDemoItemByLineAndCampaignNo(const QString& lineNr, double campaignNr,
                                                 double campaignYear) const override;
    std::optional<RepItemVO> getRepItemConvertedLineNo(const QString& lineNr, double campaignNr,
                                                       double campaignYear) const override;
    // The exact look-up as the bag reads it: the record's fields by name.
    std::optional<QVariantMap> getItemDataByProductId(const QString& lineNr, int campaignNr,
                                                      int campaignYear) const override;
    RepItemVO repItemObjectToVo(const QVariantMap& row) const override
    {
        return RepItemTable::fromRow(row);
    }
    RepItemReader repItemReader(const SqlStatement& statement) const override
    {
        return RepItemColumns::readerOf(statement);
    }

    // 1 loaded (or failed), 0 under way, -1 neither.
    int isRepItemDataLoadAndParsed = -1;
    int isRepItemLoadAndParseFail = -1;

    // Set by the offers screen while its partially qualified tab is shown.
    bool isPartaiilyQualifiedOffers = false;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void beforeAnswer(const GatewayCall& call) override;
    void beforeResend(const GatewayCall& call, QVariantMap* fields) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    void parsePromotionsResult(const GatewayAnswer& answer);
    void parseTevarOffers(const GatewayAnswer& answer);
    void endPromotionsLoad();
    void parseSegmentedOffers(const GatewayAnswer& answer);
    void parseInstantOffers(const GatewayAnswer& answer);
    void applyInstantEntry(const QJsonObject& entry);
    bool isOtherSegmentsLine(const QJsonObject& entry) const;
    void parseClearanceOffers(const GatewayAnswer& answer);
    void mergeRepOrderResult(const GatewayAnswer& answer);
    void raiseFirstErrors(const QJsonObject& order);
    void parseBrochurePacks(const GatewayAnswer& answer);
    GatewayCall itemDataCall() const;
    bool nativeLoaderListens() const;
    void raiseNativeLoad();
    void readItemData(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void parseItemData(const GatewayAnswer& answer);
    void clearNativeLoad() { m_nativeLoad.clear(); }

    // Runs a parse step; an offer that cannot be read stops it with ON_RESULT_ERROR under the
    // step's name, without a result event and without saving.
    void parseStep(const QString& step, const std::function<void()>& parse);
    // The range of the opportunity campaigns.
    QVariantMap rangeFields() const;
    static QVariantMap rangeFields(const QVariantList& campaigns);
    QVariantMap mergeEnvelope(const QList<OfferWishlistItemVO>& items, const QString& tag) const;
    QVariantMap mergeItem(const OfferWishlistItemVO& item) const;
    QString deliveryDueDate(const OfferWishlistItemVO& first) const;
    // Sets every loaded offer of those sections unavailable and saves it.
    void resetAvailability(const QStringList& sections);
    // The first loaded offer with that id in one of those sections; nullptr when none.
    OfferVO* heldOffer(const QString& offrId, const std::function<bool(const OfferVO&)>& in);
    void raise(const EventKey& key, const QVariant& data = {});
    // A kept offer of a later load counts as new when its id was not stored before.
    void countIfNew(const OfferVO& offer);
    QStringList storedOfferIds();
    const FullRepOrderingVO* fullRepOrdering() const;

    AppConfigModel* m_config = nullptr;
    LocalDataModel* m_local = nullptr;
    NativeLocalDataModel* m_native = nullptr;
    IOffersProfile* m_profile = nullptr;
    IPendingOrderMergeState* m_pendingOrders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    ISyncState* m_syncState = nullptr;
    RepItemTable m_catalogue;

    std::optional<QList<OfferVO>> m_offers;
    QStringList m_oldOffersArray;
    int m_newOffersCount = 0;
    bool m_retryPopupOpened = false;
    // The envelope of the catalogue load handed to the native extension, while it is out.
    QVariantMap m_nativeLoad;
    // The catalogue answer that waits for the outage check.
    std::optional<GatewayAnswer> m_heldForOutage;
};
