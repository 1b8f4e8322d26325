/*
 * Loads offers, brochure packs and the item catalogue, keeps the first two in memory and in the
 * local database, and merges chosen items into the pending order. Requests go out as gateway
 * calls; onAnswer sends each answer to its parser, which updates the held lists and raises a
 * success or failure event. Promotions come first and TEVAR offers are added to them; segmented,
 * instant and clearance answers then only change offers already held. Screens read the stored
 * rows, so a change in memory has to be saved as well. The catalogue can instead be loaded by a
 * native extension.
 */
#include "OffersModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/ISyncRun.h"
#include "OfferQuery.h"
#include "OfferReader.h"
#include "offers/constants/OfferConstants.h"
#include "offers/events/ANEDatabaseEvent.h"
#include "offers/utils/CampaignRange.h"
#include "offers/utils/OfferValues.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "profile/model/IOffersProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcOffers, "bexa.offers")

namespace {
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString OFFERS = QStringLiteral("offers");
const QString OFFR_ID = QStringLiteral("offrId");
// The instant request has its own fixed version.
const QString INSTANT_VERSION = QStringLiteral("3");
// Sent as funcName when a merge request is repeated; see beforeResend.
const QString RESEND_FUNC_NAME = QStringLiteral("offersModel_refreshToken");
// The customer id of lines that are sent without a custId.
const QString OWN_LINE = QStringLiteral("0");
const QString ITEM_REQUEST = QStringLiteral("lclLineNrReq");
const QString TOKEN = QStringLiteral("token");
// The two outage texts are compared with different things: this one with the error code of an
// answer, the one with the leading A with the configured outageErrorCode.
const QString OUTAGE_ERROR = QStringLiteral("10102");
const QString OUTAGE_MARK = QStringLiteral("A10102");

const QStringList INSTANT_SECTIONS{OfferConstants::SECTION_INSTANT,
                                   OfferConstants::SECTION_INSTANT_MORE};
const QStringList CLEARANCE_SECTIONS{OfferConstants::SECTION_CLEARANCE};

bool isIn(const OfferVO& offer, const QStringList& sections)
{
    return sections.contains(offer.offrSctnId);
}

QVariantMap errorObject(const QJsonObject& error)
{
    // Both values are turned into text, so listeners get the same types whether the service sent a
    // code as a number or as a string.
    return {{QStringLiteral("code"), JsConv::toText(error.value(QLatin1String("errCd")))},
            {QStringLiteral("message"), JsConv::toText(error.value(QLatin1String("errMsg")))}};
}
} // namespace

void OffersModel::wire(Context& context)
{
    GatewayModel::wire(context);
    // The code below tests most of these pointers before use, and a null one usually means that
    // the step is skipped or a default is used.
    m_config = context.get<AppConfigModel>();
    m_local = context.get<LocalDataModel>();
    m_native = context.get<NativeLocalDataModel>();
    m_profile = context.get<IOffersProfile>();
    m_pendingOrders = context.get<IPendingOrderMergeState>();
    m_pricing = context.get<IPricingDetailModel>();
    m_syncState = context.get<ISyncState>();
    // The table works on the native database, so it can only be built once m_native has been
    // fetched.
    m_catalogue = RepItemTable(m_native);
}

void OffersModel::subscribe(EventBus& bus)
{
    // Clearing m_nativeLoad on both end events matters for refreshToken, which starts the native
    // load again for as long as the request is still held.
    GatewayModel::subscribe(bus);
    // The native load has ended, whoever reported it.
    bus.on(OffersModelEvent::GET_ITEM_DATA_SUCCESS, this, [this] { clearNativeLoad(); });
    bus.on(OffersModelEvent::GET_ITEM_DATA_FAILURE, this, [this] { clearNativeLoad(); });
}

const FullRepOrderingVO* OffersModel::fullRepOrdering() const
{
    // Callers read the result without a null test. When the model, its settings or the block is
    // missing they get this shared default block, so the pointer is valid in every case.
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? block : &none;
}

void OffersModel::raise(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(OffersModelEvent(key, data));
}

QVariantMap OffersModel::rangeFields() const
{
    // Without a profile the range is computed from an empty campaign list. The catalogue request
    // passes its own list, itemCampaignArr, to the other overload instead.
    return rangeFields(m_profile ? m_profile->oppurCampaignArr() : QVariantList());
}

QVariantMap OffersModel::rangeFields(const QVariantList& campaigns)
{
    const CampaignRange range = CampaignRange::of(campaigns);
    return {{QStringLiteral("cmpgnYrNr"), range.cmpgnYrNr},
            {QStringLiteral("cmpgnNr"), range.cmpgnNr},
            {QStringLiteral("endCmpgnYrNr"), range.endCmpgnYrNr},
            {QStringLiteral("endCmpgnNr"), range.endCmpgnNr}};
}

// ---- Promotions and TEVAR offers ----------------------------------------------------------------

QStringList OffersModel::storedOfferIds()
{
    QStringList ids;
    SqlConnection* connection = m_local ? m_local->sqlConnection() : nullptr;
    // Querying a table that does not exist yet would be an error, so a database without it counts
    // as holding no offers.
    if (!connection || !connection->hasTable(QStringLiteral("OfferVO_Tbl")))
        return ids;
    const SqlResult rows =
        m_local->getItemsByQuery(QStringLiteral("SELECT offrId FROM OfferVO_Tbl;"));
    for (const QVariant& row : rows.data)
        ids.append(row.toMap().value(OFFR_ID).toString());
    return ids;
}

void OffersModel::getPromotions()
{
    // The count and the old ids belong together and span the whole load, TEVAR part included. The
    // ids must be read here, before saveOffersData replaces the table, or every loaded offer would
    // look like an old one.
    m_newOffersCount = 0;
    m_oldOffersArray = storedOfferIds();
    QVariantMap fields = rangeFields();
    fields.insert(QStringLiteral("device"), QStringLiteral("n"));
    // The request carries no token, so its answer is read whatever it says.
    call(GatewayCall(GET_PROMOTIONS, AppConstants::GET_PROMOTIONS, QStringLiteral("getPromotions"))
             .answeredAs(QStringLiteral("getOffersResp"))
             .withFields(fields)
             .withErrorCode(QStringLiteral("055"))
             .readingEveryAnswer()
             .parsedBy(QStringLiteral("parsePromotionsResult")));
}

void OffersModel::getTevarOffers()
{
    call(GatewayCall(GET_TEVAR_OFFERS, AppConstants::GET_TEVAR_OFFERS,
                     QStringLiteral("tevarOffersReq"))
             .answeredAs(QStringLiteral("getOffersResp"))
             .asSignedIn()
             .withFields(rangeFields())
             .withErrorCode(QStringLiteral("043"))
             .readingEveryAnswer());
}

void OffersModel::countIfNew(const OfferVO& offer)
{
    // With no old ids nothing is counted, so a first load does not report every offer as new. With
    // old ids A and B, an instant offer C adds one, while A, or a C from another section, adds
    // nothing.
    if (!m_oldOffersArray.isEmpty() && !m_oldOffersArray.contains(offer.offrId) &&
        offer.offrSctnId == OfferConstants::SECTION_INSTANT)
        ++m_newOffersCount;
}

void OffersModel::parsePromotionsResult(const GatewayAnswer& answer)
{
    const QString accountType = m_profile ? m_profile->acctTyp() : QString();
    // A load without offers starts an empty list: the previous offers are not reported again.
    QList<OfferVO> loaded;
    // Offers are collected in a local list first. If offerFrom throws for one of them, m_offers
    // and the count of new offers stay as they were and the TEVAR request is not sent.
    for (const QJsonValue& value : answer.value(OFFERS).toArray()) {
        const QJsonObject offer = value.toObject();
        // An offer for another account type is dropped before it is read, so missing lists or
        // dates in it cannot stop the load.
        if (OfferValues::asSent(offer, QStringLiteral("tsActTyp")) != accountType)
            continue;
        loaded.append(OfferReader::offerFrom(offer, OfferReader::Source::Promotions));
    }
    for (const OfferVO& offer : loaded)
        countIfNew(offer);
    m_offers = loaded;
    // The load ends here only when TEVAR is switched off. Otherwise neither storing nor the
    // closing event happens until the TEVAR answer has been added.
    if (fullRepOrdering()->disableTevar == 1) {
        endPromotionsLoad();
        return;
    }
    getTevarOffers();
}

void OffersModel::parseTevarOffers(const GatewayAnswer& answer)
{
    QList<OfferVO> loaded;
    for (const QJsonValue& value : answer.value(OFFERS).toArray()) {
        const QJsonObject offer = value.toObject();
        // Only offers whose offrActvInd reads as 0 are taken; the others are skipped before their
        // remaining fields are read.
        if (OfferValues::integer(offer, QStringLiteral("offrActvInd")) != 0)
            continue;
        loaded.append(OfferReader::offerFrom(offer, OfferReader::Source::Tevar));
    }
    for (const OfferVO& offer : loaded)
        countIfNew(offer);
    // m_offers has no value until something has been loaded. A TEVAR answer that arrives without a
    // promotions list before it therefore starts a list of its own.
    if (!m_offers)
        m_offers.emplace();
    // Appended rather than assigned, because the promotions of the same load are already in the
    // list and both parts are stored together.
    m_offers->append(loaded);
    endPromotionsLoad();
}

void OffersModel::endPromotionsLoad()
{
    // An empty result is reported as a failure and leaves the stored table alone, so the offers of
    // an earlier load stay there.
    if (!m_offers || m_offers->isEmpty()) {
        raise(OffersModelEvent::GET_PROMOTIONS_FAILURE);
        return;
    }
    saveOffersData();
    raise(OffersModelEvent::GET_PROMOTIONS_SUCCESS);
}

void OffersModel::saveOffersData()
{
    if (!m_local || !m_offers)
        return;
    // A failed write is logged and nothing more: the list in memory stays usable and the success
    // event still follows.
    if (!m_local->replaceAllItems(*m_offers))
        qCWarning(lcOffers).noquote() << "The offers were not stored:" << m_local->lastError();
}

void OffersModel::updateOfferVO(const OfferVO& offer)
{
    if (!m_local || !m_offers)
        return;
    for (OfferVO& held : *m_offers) {
        // Both ids have to match, and an offer that is not held is ignored instead of added. The
        // parsers pass a reference to the held offer itself, in which case the assignment changes
        // nothing and the call serves to save it.
        if (held.id == offer.id && held.offrId == offer.offrId) {
            held = offer;
            if (!m_local->saveItem(held))
                qCWarning(lcOffers).noquote() << "An offer was not stored:" << m_local->lastError();
            return;
        }
    }
}

// ---- Segmented, instant and clearance offers --------------------------------------------------

void OffersModel::getSegmentedOffers()
{
    call(GatewayCall(GET_SEGMENTED_OFFERS, AppConstants::GET_SGMNT_OFFERS,
                     QStringLiteral("segmentedOffers"))
             .answeredAs(QStringLiteral("segmentedOffersResp"))
             .asSignedIn()
             .withErrorCode(QStringLiteral("054"))
             .readingEveryAnswer());
}

void OffersModel::getInstantOffers()
{
    QVariantMap fields = rangeFields();
    fields.insert(QStringLiteral("version"), INSTANT_VERSION);
    call(GatewayCall(GET_INSTANT_OFFERS, AppConstants::GET_INSTANT_OFFERS, QStringLiteral("offers"))
             .answeredAs(QStringLiteral("instantOffers"))
             .asSignedIn()
             .withFields(fields)
             .withErrorCode(QStringLiteral("056"))
             .readingEveryAnswer());
}

void OffersModel::getClearanceOffers()
{
    const std::optional<RepPendingOrderVO> order =
        m_pendingOrders ? m_pendingOrders->selectedRepPendingOrderVO() : std::nullopt;
    // The campaign of the request comes from the selected pending order, so without an order no
    // request can be built and the failure is raised at once.
    if (!order) {
        // Opened from the menu there is no order, hence no campaign to ask for.
        resetAvailability(CLEARANCE_SECTIONS);
        raise(OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE);
        return;
    }
    call(GatewayCall(GET_CLEARANCE_OFFERS, AppConstants::GET_CLEARANCE_OFFERS,
                     QStringLiteral("clearanceOffers"))
             .answeredAs(QStringLiteral("clearanceOffersResp"))
             .asSignedIn()
             .withFields({{QStringLiteral("cmpgnYrNr"), order->cmpgnYrNr},
                          {QStringLiteral("cmpgnNr"), order->cmpgnNr}})
             .withErrorCode(QStringLiteral("057"))
             .readingEveryAnswer());
}

OfferVO* OffersModel::heldOffer(const QString& offrId,
                                const std::function<bool(const OfferVO&)>& in)
{
    if (!m_offers)
        return nullptr;
    for (OfferVO& offer : *m_offers) {
        // The first offer with the id that also passes the test wins, so one with the same id in a
        // section the answer does not cover is passed over. The pointer leads into m_offers and
        // must not be kept across a change of that list.
        if (offer.offrId == offrId && in(offer))
            return &offer;
    }
    return nullptr;
}

void OffersModel::resetAvailability(const QStringList& sections)
{
    if (!m_offers)
        return;
    for (OfferVO& offer : *m_offers) {
        if (!isIn(offer, sections))
            continue;
        // Each reset offer is also saved, since getOfferData reads stored rows and would otherwise
        // go on listing it as available.
        offer.isAvailable = OfferVO::UNAVAILABLE;
        updateOfferVO(offer);
    }
}

void OffersModel::parseSegmentedOffers(const GatewayAnswer& answer)
{
    const QJsonArray listed =
        answer.value(QStringLiteral("repOffers")).toObject().value(OFFERS).toArray();
    // An empty list ends in the failure event and changes no offer. Unlike the instant and
    // clearance answers, this one has no reset before it, so offers it does not name keep their
    // availability.
    if (listed.isEmpty()) {
        raise(OffersModelEvent::GET_SEGMENTED_OFFERS_FAILURE);
        return;
    }
    for (const QJsonValue& entry : listed) {
        // The answer may only raise offers that isAvailableOnLoad accepts, that is brochure offers
        // and the store's own class. Ids that are unknown or belong elsewhere are skipped.
        OfferVO* offer = heldOffer(OfferValues::asSent(entry.toObject(), OFFR_ID),
                                   &OfferReader::isAvailableOnLoad);
        if (!offer)
            continue;
        offer->isAvailable = OfferVO::AVAILABLE;
        updateOfferVO(*offer);
    }
    raise(OffersModelEvent::GET_SEGMENTED_OFFERS_SUCCESS);
}

void OffersModel::parseInstantOffers(const GatewayAnswer& answer)
{
    if (!answer.success) {
        resetAvailability(INSTANT_SECTIONS);
        raise(OffersModelEvent::GET_INSTANT_OFFERS_FAILURE);
        return;
    }
    // The two lists are applied one after the other and nothing in between lowers availability, so
    // an offer raised by the first stays raised whatever the second says about it.
    for (const QString& list :
         {QStringLiteral("instantTimeCtrlOffers"), QStringLiteral("instantQtyCtrlOffers")}) {
        for (const QJsonValue& entry : answer.value(list).toArray())
            applyInstantEntry(entry.toObject());
    }
    raise(OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS);
}

bool OffersModel::isOtherSegmentsLine(const QJsonObject& entry) const
{
    // Any doubt means the entry is applied: the feature switched off, no profile, no reserved
    // lines or an entry without items all give false.
    if (fullRepOrdering()->enableSegmentedOrd == 0 || !m_profile)
        return false;
    const QStringList reserved = m_profile->sgmntdLineNrArray();
    const QJsonArray items = entry.value(QStringLiteral("items")).toArray();
    if (reserved.isEmpty() || items.isEmpty())
        return false;
    // The first item decides for the whole entry; the line numbers of further items are not looked
    // at.
    return reserved.contains(
        OfferValues::asSent(items.first().toObject(), QStringLiteral("lineNr")));
}

// Availability is only raised here: an offer not listed, or expired and sold out, stays
// unavailable from the reset.
void OffersModel::applyInstantEntry(const QJsonObject& entry)
{
    if (isOtherSegmentsLine(entry))
        return;
    OfferVO* offer = heldOffer(OfferValues::asSent(entry, OFFR_ID),
                               [](const OfferVO& o) { return isIn(o, INSTANT_SECTIONS); });
    if (!offer)
        return;
    // An offer with dsplaySoldOutInd 1 is still listed after it has expired or sold out. With 1
    // and avlblQty 0 it becomes available; with 0 and avlblQty 0 this entry does not raise it.
    const bool keptWhenGone = offer->dsplaySoldOutInd == 1;
    if (entry.contains(QStringLiteral("offrExpDt"))) {
        offer->offrExpDt = OfferValues::date(entry, QStringLiteral("offrExpDt"));
        // Time and quantity are tested separately and either is enough. An entry that has expired
        // but still has avlblQty 5 ends up available through the second test.
        if (offer->offrExpDt > Clock::current().now() || keptWhenGone)
            offer->isAvailable = OfferVO::AVAILABLE;
    }
    if (entry.contains(QStringLiteral("avlblQty"))) {
        offer->avlblQty = OfferValues::number(entry, QStringLiteral("avlblQty"));
        if (offer->avlblQty > 0 || keptWhenGone)
            offer->isAvailable = OfferVO::AVAILABLE;
    }
    // Saved even when availability was not raised, because the new expiry or quantity has to reach
    // the stored row too.
    updateOfferVO(*offer);
}

void OffersModel::parseClearanceOffers(const GatewayAnswer& answer)
{
    const QJsonArray listed = answer.value(QStringLiteral("clearanceOffersList")).toArray();
    if (listed.isEmpty()) {
        resetAvailability(CLEARANCE_SECTIONS);
        raise(OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE);
        return;
    }
    for (const QJsonValue& value : listed) {
        const QJsonObject entry = value.toObject();
        OfferVO* offer = heldOffer(OfferValues::asSent(entry, OFFR_ID),
                                   [](const OfferVO& o) { return isIn(o, CLEARANCE_SECTIONS); });
        if (!offer)
            continue;
        offer->isAvailable = OfferVO::AVAILABLE;
        // Quantity does not decide here: an offer is available because it is listed, and avlblQty
        // is taken over only when it was sent.
        if (entry.contains(QStringLiteral("avlblQty")))
            offer->avlblQty = OfferValues::number(entry, QStringLiteral("avlblQty"));
        updateOfferVO(*offer);
    }
    raise(OffersModelEvent::GET_CLEARANCE_OFFERS_SUCCESS);
}

QVariantList OffersModel::getOfferData(const QStringList& sections, const QStringList& classes,
                                       bool onlyAvailable, const QVariantMap& campaign,
                                       bool instant)
{
    // OfferQuery needs at least one section, so an empty list is answered here with no rows. A
    // missing database gives the same result.
    if (!m_local || sections.isEmpty())
        return {};
    const OfferQuery query{sections, classes, onlyAvailable, campaign, instant};
    return query.run(*m_local);
}

// ---- Answers ------------------------------------------------------------------------------------

void OffersModel::parseStep(const QString& step, const std::function<void()>& parse)
{
    setLastAction(step);
    // Exceptions from a parser, such as the one for a promotion without its item list, stop here
    // and become a reported result error. The rest of the parser, including the event at its end,
    // is then not run.
    try {
        parse();
    } catch (const std::exception& error) {
        reportResultError(step, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
    }
}

void OffersModel::onAnswer(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    if (action == GET_PROMOTIONS) {
        parseStep(QStringLiteral("parsePromotionsResult"), [&] { parsePromotionsResult(answer); });
    } else if (action == GET_TEVAR_OFFERS) {
        parseStep(QStringLiteral("parseTevarOffers"), [&] { parseTevarOffers(answer); });
    } else if (action == GET_SEGMENTED_OFFERS) {
        parseStep(QStringLiteral("parseSegmentedOffers"), [&] { parseSegmentedOffers(answer); });
    } else if (action == GET_INSTANT_OFFERS) {
        // The reset comes before the parser because applyInstantEntry only raises availability.
        // Without it an offer that has dropped out of the answer would stay available from the
        // time before. It also stands outside parseStep, so it holds even if parsing throws.
        resetAvailability(INSTANT_SECTIONS);
        parseStep(QStringLiteral("parseInstantOffers"), [&] { parseInstantOffers(answer); });
    } else if (action == GET_CLEARANCE_OFFERS) {
        resetAvailability(CLEARANCE_SECTIONS);
        parseStep(QStringLiteral("parseClearanceOffers"), [&] { parseClearanceOffers(answer); });
    } else if (action == MERGE_REP_ORDER) {
        parseStep(QStringLiteral("mergeRepOrderResult"), [&] { mergeRepOrderResult(answer); });
    } else if (action == GET_BROCHURE_PACKS) {
        parseStep(QStringLiteral("parseBrochurePacks"), [&] { parseBrochurePacks(answer); });
    } else if (action == GET_ITEM_DATA) {
        // Called without parseStep, since the answer may first be held for the outage check;
        // readItemData and checkOutage wrap the parsing themselves.
        readItemData(answer);
    }
}

// A gateway fault, or a second "600": the load still ends in its failure event.
void OffersModel::onRefused(const GatewayAnswer& answer)
{
    // These two loads need their own failure event here, as their parsers, which would raise it,
    // are not run for a refused answer.
    if (answer.call.action == GET_ITEM_DATA)
        raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
    else if (answer.call.action == GET_BROCHURE_PACKS)
        raise(OffersModelEvent::GET_BROCHURE_PACKS_FAILURE);
    GatewayModel::onRefused(answer);
}

// The merge flag is cleared before anything else happens to the answer, so that neither a
// renewal, an unreadable answer nor a refusal leaves every add-to-order screen locked.
void OffersModel::beforeAnswer(const GatewayCall& call)
{
    if (call.action == MERGE_REP_ORDER && m_config)
        m_config->isMergeRepCalled = false;
}

void OffersModel::beforeResend(const GatewayCall& call, QVariantMap* fields)
{
    if (call.action != MERGE_REP_ORDER)
        return;
    // Replaces the name that mergeEnvelope built from the caller's tag, so a repeated merge is
    // marked as such. Other calls are repeated with their fields unchanged.
    fields->insert(QStringLiteral("funcName"), RESEND_FUNC_NAME);
}

void OffersModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // When a call fails there may be no answer to pass through beforeAnswer, so the flag is
    // released here as well. Otherwise submitRepOffers would turn down every later merge.
    if (call.action == MERGE_REP_ORDER && m_config)
        m_config->isMergeRepCalled = false;
    GatewayModel::onCallFailed(call, failure);
}

// ---- Merge into the pending order -----------------------------------------------------------

void OffersModel::submitRepOffers(const QList<OfferWishlistItemVO>& items, const QString& tag)
{
    // isMergeRepCalled works as a lock: while one merge is under way a further request is dropped
    // without an event. It lives in the shared configuration model, so every user of that model
    // sees it.
    if (!m_config || m_config->isMergeRepCalled)
        return;
    // Tested before the lock is taken. A return after that point would leave the flag set with no
    // call under way to clear it, and mergeEnvelope relies on a first item.
    if (items.isEmpty()) {
        qCWarning(lcOffers).noquote() << tag << "asked to merge no items";
        return;
    }
    m_config->isMergeRepCalled = true;
    QVariantMap fields = mergeEnvelope(items, tag);
    call(GatewayCall(MERGE_REP_ORDER, AppConstants::MERGE_REP_ORDER, QStringLiteral("order"))
             .answeredAs(QStringLiteral("order"))
             .asSignedIn()
             .leavingOutEmptyCredentials()
             .withFields(fields)
             .withErrorCode(QStringLiteral("034"))
             .readingEveryAnswer());
}

QVariantMap OffersModel::mergeEnvelope(const QList<OfferWishlistItemVO>& items,
                                       const QString& tag) const
{
    // Order type, delivery date and, unless several orders are selected, the campaign are taken
    // from the first item for the whole request. The list must not be empty and m_config must be
    // set; submitRepOffers sees to both.
    const OfferWishlistItemVO& first = items.first();
    // When several orders are selected the order goes to the highest campaign among them, as
    // m_pendingOrders reports it. Each line still carries the campaign of its own item.
    const bool several = m_pendingOrders && m_pendingOrders->isMultipleOrderSelected();
    QVariantList lines;
    for (const OfferWishlistItemVO& item : items)
        lines.append(mergeItem(item));
    QVariantMap fields{{QStringLiteral("funcName"), tag + QStringLiteral("_submitRepOffers")},
                       {QStringLiteral("orderCampaignYear"),
                        several ? m_pendingOrders->heighestCmgnYear() : first.campaignYear},
                       {QStringLiteral("orderCampaignNr"),
                        several ? m_pendingOrders->heighestCmgnNo() : first.campaignNumber},
                       {QStringLiteral("items"), lines},
                       {QStringLiteral("ordPlcmtCd"), QStringLiteral("MOBILE")},
                       {QStringLiteral("ordTyp"), first.orderType},
                       // The user record's own key, not the service's.
                       {QStringLiteral("devKey"), m_config->userVO().devKey}};
    const QString due = deliveryDueDate(first);
    // The test is for a null text, not an empty one: deliveryDueDate returns null when there is no
    // date, and the field is then left out altogether.
    if (!due.isNull())
        fields.insert(QStringLiteral("dlvryDueDt"), due);
    return fields;
}

QVariantMap OffersModel::mergeItem(const OfferWishlistItemVO& item) const
{
    const FullRepOrderingVO* block = fullRepOrdering();
    QVariantMap line{{QStringLiteral("lineNr"), item.lineNr},
                     {QStringLiteral("itemCampaignYear"), item.campaignYear},
                     {QStringLiteral("itemCampaignNr"), item.campaignNumber},
                     {QStringLiteral("qty"), item.quantity}};
    if (block->enableAgrmntIndOnSubmit != 0)
        line.insert(QStringLiteral("prsnlInd"), item.prsnlInd);
    // For a customer id of "0" no custId is sent; for "25" the line carries custId "25".
    if (item.customerId != OWN_LINE)
        line.insert(QStringLiteral("custId"), item.customerId);
    const QString facility = m_profile ? m_profile->shpngFcltyCd() : QString();
    // The facility is sent only when the configuration asks for it and the profile has one, so an
    // empty code does not reach the service.
    if (block->disabledOrderType != 0 && !facility.isEmpty())
        line.insert(QStringLiteral("shpngFcltyCd"), facility);
    return line;
}

// The date chosen when the target order was started; a null text when none was chosen.
QString OffersModel::deliveryDueDate(const OfferWishlistItemVO& first) const
{
    if (fullRepOrdering()->enableDeliveryDateStartOrder == 0)
        return {};
    std::optional<RepPendingOrderVO> target =
        m_pendingOrders ? m_pendingOrders->selectedRepPendingOrderVO() : std::nullopt;
    if (!target) {
        target.emplace();
        target->cmpgnNr = first.campaignNumber;
        target->cmpgnYrNr = JsConv::numberToText(first.campaignYear);
        target->orderTyp = first.orderType;
    }
    const std::optional<OrderTypeVO> entry = m_config->getOrderType(QVariant::fromValue(*target));
    // An index of -1 means that no date was chosen.
    if (!entry || entry->calenderIndex == -1)
        return {};
    const qsizetype index = qsizetype(entry->calenderIndex);
    // The index is checked against the list before use. With three calendar dates, 0 to 2 are
    // accepted and 3 gives a null text.
    if (index < 0 || index >= entry->calendarDates.size())
        return {};
    const QVariantMap date = entry->calendarDates.at(index).toMap();
    // An entry without the key also gives a null text, so mergeEnvelope treats it like a missing
    // date.
    return date.value(QStringLiteral("selectedCalendarDate")).toString();
}

void OffersModel::mergeRepOrderResult(const GatewayAnswer& answer)
{
    // Both outcomes pass the whole answer body to the listeners under evt.
    const QVariantMap data{{QStringLiteral("evt"), answer.body.toVariantMap()}};
    if (!answer.success) {
        raiseFirstErrors(answer.envelope);
        raise(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, data);
        return;
    }
    // The order has changed on the service, so the held order, the pricing and the partly
    // qualified offers are marked as out of date. This comes before the success event, so that
    // listeners who read these models find the marks already set.
    if (m_pendingOrders)
        m_pendingOrders->setDirty(true);
    if (m_pricing) {
        m_pricing->setDirty(true);
        m_pricing->setPartQflOffersLoaded(false);
    }
    // Some answers may carry no order id; the known one is then kept instead of being overwritten
    // by a converted blank.
    if (answer.envelope.contains(QStringLiteral("orderId")) && m_pendingOrders)
        m_pendingOrders->setRepOrderId(
            OfferValues::integer(answer.envelope, QStringLiteral("orderId")));
    raise(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, data);
}

// The order's first error, then the first error of the first line that has any.
void OffersModel::raiseFirstErrors(const QJsonObject& order)
{
    if (!bus())
        return;
    const QJsonArray errors = order.value(QStringLiteral("errors")).toArray();
    // At most two errors are raised for one answer. If the order has errors E1 and E2, line one
    // has none and line two has E3 and E4, listeners get E1 and then E3.
    if (!errors.isEmpty())
        bus()->dispatch(
            AppErrorEvent(AppErrorEvent::DATA_NOT_FOUND, errorObject(errors.first().toObject())));
    for (const QJsonValue& item : order.value(QStringLiteral("items")).toArray()) {
        const QJsonArray itemErrors = item.toObject().value(QStringLiteral("errors")).toArray();
        if (itemErrors.isEmpty())
            continue;
        bus()->dispatch(AppErrorEvent(AppErrorEvent::DATA_NOT_FOUND,
                                      errorObject(itemErrors.first().toObject())));
        return;
    }
}

// ---- Start-up and reset -------------------------------------------------------------------------

void OffersModel::getData()
{
    if (!m_local)
        return;
    const QList<OfferVO> stored = m_local->getAllItems<OfferVO>();
    // An empty table does not replace the list, so m_offers stays as it was, without a value if
    // nothing has been loaded yet.
    if (!stored.isEmpty())
        m_offers = stored;
    getPacksData();
}

void OffersModel::resetModel()
{
    SqlConnection* connection = m_local ? m_local->sqlConnection() : nullptr;
    // The delete would fail on a database where no packs table has been created, hence the test.
    // The drop further down carries its own IF EXISTS.
    if (connection && connection->hasTable(QStringLiteral("BrochurePackVO_Tbl")))
        m_local->deleteItemsByQuery(QStringLiteral("DELETE FROM BrochurePackVO_Tbl;"));
    if (m_local)
        m_local->deleteAllItems<OfferVO>();
    if (m_native)
        m_native->getItemsByQuery(QStringLiteral("drop table IF EXISTS RepItemVO_Tbl;"));
    // The list is emptied but keeps its value, so later code sees a loaded list without offers,
    // and endPromotionsLoad treats both states alike.
    if (m_offers)
        m_offers->clear();
    brochurePacksCollection.clear();
    // For both flags -1 means neither loaded nor failed, while getItemData sets them to 0 when a
    // load begins.
    isRepItemDataLoadAndParsed = -1;
    isRepItemLoadAndParseFail = -1;
}

// ---- Item catalogue -------------------------------------------------------------------------

GatewayCall OffersModel::itemDataCall() const
{
    // The answer's token is taken only after the outage test (readItemData).
    return GatewayCall(GET_ITEM_DATA, AppConstants::GET_ITEM_DATA, ITEM_REQUEST)
        .answeredAs(QStringLiteral("lclLineNrResp"))
        .asSignedIn()
        .keepingTokenInModel()
        .withFields(rangeFields(m_profile ? m_profile->itemCampaignArr() : QVariantList()))
        .withErrorCode(QStringLiteral("042"))
        .readingEveryAnswer()
        .parsedBy(QStringLiteral("onResult"));
}

void OffersModel::getItemData()
{
    // Both flags are set before either path starts, since the native loader or an event listener
    // could finish the load before this method returns.
    isRepItemLoadAndParseFail = 0;
    isRepItemDataLoadAndParsed = 0;
    const GatewayCall request = itemDataCall();
    // The native path needs a device type and a listening loader. The same call object feeds both
    // paths, so the extension gets the fields the gateway would have sent.
    if (!Utils::getDeviceType().isEmpty() && nativeLoaderListens()) {
        // The native extension downloads and writes the table; nothing is sent from here.
        m_nativeLoad = envelope(request);
        raiseNativeLoad();
        return;
    }
    raise(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL);
    call(request);
}

// Without the extension's loader on the bus (the desktop has none) nothing would answer the
// load, so the catalogue comes through the gateway instead.
bool OffersModel::nativeLoaderListens() const
{
    // The answer depends on who has subscribed at this moment, so the loader must be on the bus
    // before getItemData is called.
    return bus() && bus()->hasHandlers(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE);
}

void OffersModel::raiseNativeLoad()
{
    if (!bus())
        return;
    const QString url =
        directory() ? directory()->getServiceURL(AppConstants::GET_ITEM_DATA) : QString();
    // The extension does not go through the gateway classes, so it is handed the finished request
    // as compact JSON text together with the address.
    const QByteArray request =
        QJsonDocument(QJsonObject::fromVariantMap(m_nativeLoad)).toJson(QJsonDocument::Compact);
    bus()->dispatch(
        ANEDatabaseEvent(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE,
                         QVariantMap{{QStringLiteral("url"), url},
                                     {QStringLiteral("request"), QString::fromUtf8(request)}}));
    raise(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL);
}

// The extension's load that answered "600" waits for no gateway call of this model, so it is
// started again here.
void OffersModel::refreshToken()
{
    if (!m_nativeLoad.isEmpty()) {
        // toMap returns a copy, so the changed request has to be put back into the envelope. Only
        // the token is new; the campaign range stays that of the first attempt.
        QVariantMap request = m_nativeLoad.value(ITEM_REQUEST).toMap();
        request.insert(TOKEN, session() ? session()->token() : QString());
        m_nativeLoad.insert(ITEM_REQUEST, request);
        raiseNativeLoad();
    }
    // Runs in both cases, since gateway calls of this model may be waiting for the new token at
    // the same time as the native load.
    GatewayModel::refreshToken();
}

void OffersModel::readItemData(const GatewayAnswer& answer)
{
    // While the answer is held nothing else may happen to it: its token is not stored and no end
    // event is raised until checkOutage runs.
    if (awaitsOutageCheck(answer))
        return;
    if (!answer.token.isEmpty() && session())
        session()->storeToken(answer.token);
    parseStep(QStringLiteral("parseItemData"), [&] { parseItemData(answer); });
}

bool OffersModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    // A successful answer, one without errors and any answer during a sync are parsed at once.
    // Only a failed load outside a sync can be held.
    if (answer.success || (m_syncState && m_syncState->isSyncing()) || answer.errors.isEmpty())
        return false;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const QString code =
        JsConv::toText(answer.errors.first().toObject().value(QLatin1String("errCd")));
    // Both conditions are needed: the first error has to be 10102 and the configured
    // outageErrorCode has to contain A10102. With any other code, or without settings, the answer
    // is parsed as usual.
    if (code != OUTAGE_ERROR || !settings || !settings->outageErrorCode.contains(OUTAGE_MARK))
        return false;
    // Stored before the event goes out, because a listener may call checkOutage on this model
    // while the event is still being handled.
    m_heldForOutage = answer;
    if (bus())
        bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                     QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void OffersModel::checkOutage()
{
    if (!m_heldForOutage)
        return;
    // The answer is copied and the held one cleared before parsing, so a second call, even one
    // made from an event raised by the parser, finds nothing to do.
    const GatewayAnswer held = *m_heldForOutage;
    m_heldForOutage.reset();
    parseStep(QStringLiteral("parseItemData"), [&] { parseItemData(held); });
}

void OffersModel::parseItemData(const GatewayAnswer& answer)
{
    const QJsonArray lines = answer.value(QStringLiteral("lclLineNr")).toArray();
    // An empty answer is a failure and does not touch the catalogue, so the items of the last good
    // load can still be looked up.
    if (lines.isEmpty()) {
        raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
        return;
    }
    if (!m_catalogue.reload(RepItemTable::rowsOf(lines))) {
        qCWarning(lcOffers).noquote()
            << "The catalogue was not replaced:" << m_catalogue.lastError();
        raise(OffersModelEvent::GET_ITEM_DATA_FAILURE);
        return;
    }
    raise(OffersModelEvent::GET_ITEM_DATA_SUCCESS);
}

std::optional<RepItemVO>
OffersModel::getBrochurePackOrDemoItemByLineAndCampaignNo(const QString& lineNr, double campaignNr,
                                                          double campaignYear) const
{
    return m_catalogue.exactLine(lineNr, campaignNr, campaignYear);
}

std::optional<RepItemVO> OffersModel::getRepItemConvertedLineNo(const QString& lineNr,
                                                                double campaignNr,
                                                                double campaignYear) const
{
    return m_catalogue.convertedLine(lineNr, campaignNr, campaignYear);
}

std::optional<QVariantMap>
OffersModel::getItemDataByProductId(const QString& lineNr, int campaignNr, int campaignYear) const
{
    // The lookup is by exact line, without the conversion that getRepItemConvertedLineNo uses, and
    // the whole campaign numbers widen to double without loss.
    const std::optional<RepItemVO> item = m_catalogue.exactLine(lineNr, campaignNr, campaignYear);
    if (!item)
        return std::nullopt;
    return Records::toMap(*item);
}

// ---- Brochure packs -----------------------------------------------------------------------------

void OffersModel::getBrochurePacks()
{
    // The packs answer's token is not the session's.
    call(GatewayCall(GET_BROCHURE_PACKS, AppConstants::GET_BROCHURE_PACKS,
                     QStringLiteral("getBrochurePacks"))
             .answeredAs(QStringLiteral("getBrochurePacksResp"))
             .asSignedIn()
             .keepingTokenInModel()
             .withFields(rangeFields())
             .withErrorCode(QStringLiteral("044"))
             .readingEveryAnswer()
             .parsedBy(QStringLiteral("parseBrochurePacks")));
}

void OffersModel::parseBrochurePacks(const GatewayAnswer& answer)
{
    const QJsonArray brochures = answer.value(QStringLiteral("brochureData")).toArray();
    // An answer without brochures leaves the packs in memory and in the database as they are.
    if (brochures.isEmpty()) {
        raise(OffersModelEvent::GET_BROCHURE_PACKS_FAILURE);
        return;
    }
    QList<BrochurePackVO> packs;
    for (const QJsonValue& brochure : brochures) {
        const QJsonObject entry = brochure.toObject();
        // Each line detail becomes a pack of its own: two brochures with three details and one
        // detail give four packs. A brochure without details adds none.
        for (const QJsonValue& detail : entry.value(QStringLiteral("lineNrDetails")).toArray())
            packs.append(OfferReader::packFrom(entry, detail.toObject()));
    }
    brochurePacksCollection = packs;
    // Stored before the event, so that a listener reading the database finds the new packs. A
    // failed write is only logged.
    savePacksData();
    raise(OffersModelEvent::GET_BROCHURE_PACKS_SUCCESS);
}

void OffersModel::savePacksData()
{
    if (m_local && !m_local->replaceAllItems(brochurePacksCollection))
        qCWarning(lcOffers).noquote() << "The packs were not stored:" << m_local->lastError();
}

void OffersModel::getPacksData()
{
    if (!m_local)
        return;
    const QList<BrochurePackVO> stored = m_local->getAllItems<BrochurePackVO>();
    // As with the offers, an empty table does not wipe packs already in memory.
    if (!stored.isEmpty())
        brochurePacksCollection = stored;
}

// The callbacks below capture this model, so it has to outlive any sync run that holds these
// steps.
QList<SyncStep> OffersModel::syncSteps()
{
    // The chain never waits for the catalogue. It is loaded in every full-ordering sync, after
    // the phone step too: otherwise a representative of a market with phone data who stays
    // signed in would keep the items and prices of the last sign-in into the next campaigns.
    // It counts a step only where no phone step went before it.
    return {{.name = SyncStepNames::ITEM_CATALOGUE,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .reports = [](const ISyncRun& run) { return run.usesPhoneData() ? 0 : 1; },
             .start =
                 [this](ISyncRun&) {
                     // The step ends on either event in doneOn, whether the native extension or
                     // the gateway did the work, because both paths close with the same two
                     // events.
                     getItemData();
                     return true;
                 },
             .doneOn = {OffersModelEvent::GET_ITEM_DATA_SUCCESS,
                        OffersModelEvent::GET_ITEM_DATA_FAILURE},
             .beside = true,
             // Neither loaded nor failed while a sync runs: the sync's end decides.
             .onDone =
                 [this](ISyncRun&, const Event*) {
                     isRepItemDataLoadAndParsed = -1;
                     isRepItemLoadAndParseFail = -1;
                 }}};
}
