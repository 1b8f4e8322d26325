/*
 * Sends the availability check of the pending order and the merge of one decision, and turns their
 * answers into ItemAvailabilityDetailsEvents. readProducts() replaces the line list, leaving out
 * lines already deleted and marking those already kept; a merge changes the list only once its
 * answer reports success without errors. Until then the decision waits in m_decisions under the
 * call's tag. beforeAnswer() moves it to m_reading, from where readMerge() consumes it or
 * onAwaitingToken() files it again.
 */
#include "ItemAvailabilityDetailModel.h"

#include "brochure/catalogue/model/IBrochureProductInfo.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"

#include <QJsonArray>

namespace {
const QString PRODUCTS_ENVELOPE = QStringLiteral("getSubstituteProducts");
const QString PRODUCTS_ANSWER = QStringLiteral("getSubstituteProductsResp");
const QString PRODUCTS_STEP = QStringLiteral("parseSubstitueProductsDetail");
const QString ORDER = QStringLiteral("order");
const QString MERGE_STEP = QStringLiteral("parseMergeOrder");
const QString FAULT = QStringLiteral("QVSFault");
const QString FUNC_NAME = QStringLiteral("funcName");
const QString MERGE_FUNC = QStringLiteral("mergeOrderForSubstitution");
const QString RESENT_MERGE_FUNC = QStringLiteral("itemAvailabilityDetailModel_refreshToken");
const QString ERROR_CODE = QStringLiteral("errorCode");
const QString ERROR_MSG = QStringLiteral("errorMsg");
const QString UNEXPECTED = QStringLiteral("error_unexpected");
const QString GREY = QStringLiteral("GRY");
const QString RED = QStringLiteral("RED");
// Representative texts for service codes.
constexpr int REP = 1;

// The answer's line keys that the model reads; brchrUnitPrc is the line's brchrPrcAmt.
const QStringList LINE_KEYS{
    QStringLiteral("success"),
    QStringLiteral("itemCampaignNr"),
    QStringLiteral("itemCampaignYear"),
    QStringLiteral("lineNr"),
    QStringLiteral("qty"),
    QStringLiteral("itemFscNumber"),
    QStringLiteral("lineNrDesc"),
    QStringLiteral("validItem"),
    QStringLiteral("ordId"),
    QStringLiteral("shpngFcltyCd"),
    QStringLiteral("retainShortedProduct"),
    QStringLiteral("substituteLineNr"),
    QStringLiteral("substituteLineNrDesc"),
    QStringLiteral("substituteProdTyp"),
    QStringLiteral("substituteItemPrice"),
    QStringLiteral("substituteImagePath"),
};

QString text(const QJsonObject& object, const QString& key)
{
    return JsConv::toText(object.value(key));
}
} // namespace

void ItemAvailabilityDetailModel::wire(Context& context)
{
    // Any of the models fetched below may be absent: each use in this file tests its pointer first
    // and has a way to go on without it.
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_orders = context.get<IPendingOrderMergeState>();
    m_pricing = context.get<IPricingDetailModel>();
    m_products = context.get<IBrochureProductInfo>();
    m_language = context.get<LanguageModel>();
}

void ItemAvailabilityDetailModel::clearDecidedIds()
{
    // Only the remembered ids go. The list in m_details stays as it is until the next availability
    // answer replaces it.
    m_removed.clear();
    m_kept.clear();
}

QVariantList ItemAvailabilityDetailModel::items() const
{
    QVariantList rows;
    if (!m_details)
        return rows;
    for (const SubstituteItemVO& item : m_details->items)
        rows.append(QVariant::fromValue(item));
    return rows;
}

QString ItemAvailabilityDetailModel::widenedYear(const QString& year)
{
    // "24" becomes "2024"; a year of any other length, the empty one included, passes unchanged.
    return year.size() == 2 ? QStringLiteral("20") + year : year;
}

void ItemAvailabilityDetailModel::getSubstituteProducts(const RepPendingOrderVO& order)
{
    setLastAction(GET_SUBSTITUTE_PRODUCTS);
    const QVariantMap fields{{QStringLiteral("orderCampaignYear"), order.cmpgnYrNr},
                             {QStringLiteral("orderCampaignNr"), order.cmpgnNr},
                             {QStringLiteral("orderId"), order.ordId}};
    call(GatewayCall(GET_SUBSTITUTE_PRODUCTS, AppConstants::GET_SUBSTITUTE_PRODUCTS,
                     PRODUCTS_ENVELOPE)
             .answeredAs(PRODUCTS_ANSWER)
             .withFields(fields)
             .asSignedIn()
             .parsedBy(PRODUCTS_STEP));
}

// Builds the "items" of a merge. A replacement takes two entries under the same ordDetlId: the old
// line marked DELETE and the substitute marked SUBSTITUTE, in the old line's campaign. Replacing
// with quantity "2" sends both; with "" or "0" only the DELETE entry goes, so the replacement
// amounts to a deletion.
QVariantList ItemAvailabilityDetailModel::mergeEntries(const SubstituteItemVO& item,
                                                       const QString& selectionMethod,
                                                       const QString& substituteItemQty)
{
    const QString year = widenedYear(item.itemCampaignYear);
    QVariantMap line{{QStringLiteral("ordDetlId"), item.ordDetlId},
                     {QStringLiteral("qty"), item.qty},
                     {QStringLiteral("lineNr"), item.lineNr},
                     {QStringLiteral("itemCampaignYear"), year},
                     {QStringLiteral("itemCampaignNr"), item.itemCampaignNr},
                     {QStringLiteral("avlbltyCd"), item.avlbltyCd}};
    const bool removes = selectionMethod == DELETE_PRODUCT || selectionMethod == REPLACE_PRODUCT;
    if (removes) {
        line.insert(QStringLiteral("deletionIndicator"), true);
        line.insert(QStringLiteral("actionForSubstitution"), QStringLiteral("DELETE"));
    } else if (selectionMethod == KEEP_PRODUCT) {
        line.insert(QStringLiteral("actionForSubstitution"), QStringLiteral("KEEP"));
    }
    QVariantList entries{line};
    if (selectionMethod != REPLACE_PRODUCT || substituteItemQty.isEmpty() ||
        substituteItemQty == u"0")
        return entries;
    entries.append(
        QVariantMap{{QStringLiteral("qty"), substituteItemQty},
                    {QStringLiteral("lineNr"), item.substituteLineNr},
                    {QStringLiteral("itemCampaignYear"), year},
                    {QStringLiteral("itemCampaignNr"), item.itemCampaignNr},
                    {QStringLiteral("actionForSubstitution"), QStringLiteral("SUBSTITUTE")},
                    {QStringLiteral("ordDetlId"), item.ordDetlId}});
    return entries;
}

bool ItemAvailabilityDetailModel::mergeOrderForSubstitution(const SubstituteItemVO& item,
                                                            const QString& selectionMethod,
                                                            const QString& substituteItemQty)
{
    // One merge at a time: the caller learns from false that this decision was not sent and has to
    // be made again.
    if (hasCallOut(MERGE_ORDER))
        return false;
    const RepPendingOrderVO order =
        m_orders ? m_orders->selectedRepPendingOrderVO().value_or(RepPendingOrderVO())
                 : RepPendingOrderVO();
    const QString devKey = m_config ? m_config->userVO().devKey : QString();
    const QVariantMap fields{
        {QStringLiteral("orderId"), order.ordId},
        {QStringLiteral("ordPlcmtCd"), QStringLiteral("MOBILE")},
        {QStringLiteral("ordTyp"), item.orderTyp},
        {QStringLiteral("devKey"), devKey},
        {QStringLiteral("orderCampaignYear"), order.cmpgnYrNr},
        {QStringLiteral("orderCampaignNr"), order.cmpgnNr},
        {QStringLiteral("checkSubstitution"), true},
        {FUNC_NAME, MERGE_FUNC},
        {QStringLiteral("items"), mergeEntries(item, selectionMethod, substituteItemQty)}};
    const quint64 tag = ++m_nextTag;
    // Filed before the call goes out, since the tag is the one link from the answer back to its
    // line. Replacing is stored as not keeping, so a replaced line later leaves the list just as a
    // deleted one does.
    m_decisions.insert(tag, {item.ordDetlId, selectionMethod == KEEP_PRODUCT});
    setLastAction(MERGE_ORDER);
    call(GatewayCall(MERGE_ORDER, AppConstants::MERGE_REP_ORDER, ORDER)
             .answeredAs(ORDER)
             .withFields(fields)
             .asSignedIn()
             .refusingMissingAnswer()
             .parsedBy(MERGE_STEP)
             .taggedAs(tag));
    return true;
}

void ItemAvailabilityDetailModel::beforeAnswer(const GatewayCall& call)
{
    // The merge's unreadable answers are read by the checkout under {message, code}, the
    // remote log under {desc, errCode}: the merge carries both.
    setReportsMessageAndCode(call.action == MERGE_ORDER);
    if (call.action == MERGE_ORDER)
        m_reading = m_decisions.take(call.tag);
}

// The merge goes again after the renewal; its answer then carries its decision.
void ItemAvailabilityDetailModel::onAwaitingToken(const GatewayAnswer& answer)
{
    if (answer.call.action == MERGE_ORDER)
        m_decisions.insert(answer.call.tag, m_reading);
    // Cleared so that the decision lies in one place only, under its tag, until the answer to the
    // resent merge takes it up again.
    m_reading = {};
}

void ItemAvailabilityDetailModel::beforeResend(const GatewayCall& call, QVariantMap* fields)
{
    // insert() overwrites the funcName of the first sending; the other fields go out again
    // unchanged.
    if (call.action == MERGE_ORDER)
        fields->insert(FUNC_NAME, RESENT_MERGE_FUNC);
}

void ItemAvailabilityDetailModel::onCallFailed(const GatewayCall& call,
                                               const ServiceFailure& failure)
{
    // A failed call brings no answer to take its decision, so the entry is dropped here and the
    // list stays as it was. A tag without an entry is no matter to remove().
    m_decisions.remove(call.tag);
    GatewayModel::onCallFailed(call, failure);
}

void ItemAvailabilityDetailModel::raise(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(ItemAvailabilityDetailsEvent(key, data));
}

QVariantMap ItemAvailabilityDetailModel::failure(const QString& code, const QString& msg) const
{
    // The {errorCode, errorMsg} map that the error events carry. The message comes from
    // errorText(), asked for the representative's wording.
    return {{ERROR_CODE, code}, {ERROR_MSG, errorText(code, msg, REP)}};
}

QVariantMap ItemAvailabilityDetailModel::unexpected() const
{
    // Without a language model the text key itself serves as the message. The code stays empty, as
    // the service gave none.
    const QString message =
        m_language ? m_language->languageResourceVO().text(UNEXPECTED) : UNEXPECTED;
    return {{ERROR_CODE, QString()}, {ERROR_MSG, message}};
}

QVariantMap ItemAvailabilityDetailModel::firstErrorOr(const QJsonArray& errors,
                                                      const QVariantMap& fallback) const
{
    // Only the first error is reported, however many came. Callers read the list with toArray(),
    // so a missing "errors" member counts as empty and gives the fallback.
    if (errors.isEmpty())
        return fallback;
    const QJsonObject first = errors.first().toObject();
    return failure(text(first, QStringLiteral("errCd")), text(first, QStringLiteral("errMsg")));
}

void ItemAvailabilityDetailModel::onAnswer(const GatewayAnswer& answer)
{
    if (answer.call.action == MERGE_ORDER) {
        setLastAction(MERGE_STEP);
        readMerge(answer.envelope);
        return;
    }
    setLastAction(PRODUCTS_STEP);
    readProducts(answer.envelope, answer.body);
}

void ItemAvailabilityDetailModel::onRefused(const GatewayAnswer& answer)
{
    // A refused answer can still bring a token, which is kept for the session; the one in a fault
    // is not stored.
    if (!answer.token.isEmpty() && !answer.isFault && session())
        session()->storeToken(answer.token);
    if (answer.call.action != MERGE_ORDER) {
        refuseProducts(answer);
        return;
    }
    const QJsonValue order = answer.body.value(ORDER);
    // A refusal that still holds an order object is read like an ordinary merge answer, so the
    // order's own success flag and errors choose the event. Only without that object does the
    // fault's code, or the unexpected error, decide.
    if (order.isObject()) {
        readMerge(order.toObject());
        return;
    }
    raise(ItemAvailabilityDetailsEvent::MERGE_ORDER_SUBSTITUTION_FAILED,
          answer.isFault ? failure(answer.code, answer.msg) : unexpected());
}

void ItemAvailabilityDetailModel::refuseProducts(const GatewayAnswer& answer)
{
    const QJsonValue member = answer.body.value(PRODUCTS_ANSWER);
    // Without the answer member this ends in reportParseFailure() and raises no
    // OUT_OF_STOCK_ITEM_ERROR.
    if (!member.isObject()) {
        reportParseFailure(PRODUCTS_STEP,
                           QStringLiteral("The answer has no \"%1\"").arg(PRODUCTS_ANSWER),
                           QStringLiteral("0"));
        return;
    }
    QVariantMap error =
        firstErrorOr(member.toObject().value(QStringLiteral("errors")).toArray(), unexpected());
    // A fault's code and message take precedence over the first error listed in the member.
    if (answer.isFault)
        error = failure(answer.code, answer.msg);
    raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEM_ERROR, error);
}

// Turns one entry of the answer into a row, or into nothing when the line was deleted earlier in
// this step or its availability code maps to neither GREY nor RED.
std::optional<SubstituteItemVO>
ItemAvailabilityDetailModel::listedLine(const QJsonObject& entry) const
{
    const QString id = text(entry, QStringLiteral("ordDetlId"));
    // Asked first, so a line deleted here stays away even if a later availability answer still
    // lists it.
    if (m_removed.contains(id))
        return std::nullopt;
    // With no avlbltyCd in the entry, or no configuration to map it, the code stays empty, fails
    // the next test and the line is not listed.
    const QString code = entry.contains(QStringLiteral("avlbltyCd")) && m_config
                             ? m_config->getPAICode(text(entry, QStringLiteral("avlbltyCd")))
                             : QString();
    if (code != GREY && code != RED)
        return std::nullopt;
    // Copies just the keys the model reads, so other members of the entry do not reach the record.
    QJsonObject read;
    for (const QString& key : LINE_KEYS) {
        if (entry.contains(key))
            read.insert(key, entry.value(key));
    }
    if (entry.contains(QStringLiteral("brchrUnitPrc")))
        read.insert(QStringLiteral("brchrPrcAmt"), entry.value(QStringLiteral("brchrUnitPrc")));
    SubstituteItemVO item = Records::fromJson<SubstituteItemVO>(read);
    item.ordDetlId = id;
    // The mapped code replaces the service's own, which is not among LINE_KEYS. It is also the
    // value mergeEntries() sends back for this line.
    item.avlbltyCd = code;
    // Restores the mark from the remembered ids, so an earlier decision to keep the line survives
    // a reload of the list.
    item.isKeepProduct = m_kept.contains(id);
    if (m_orders)
        item.orderTyp =
            m_orders->selectedRepPendingOrderVO().value_or(RepPendingOrderVO()).orderTyp;
    if (!m_products)
        return item;
    const double campaign = JsConv::toNumber(item.itemCampaignNr);
    // Both lines are looked up under the ordered line's campaign, and the results are read by
    // position: 0 the line, 1 its substitute. value() gives an empty map past the end, so a
    // missing result means an empty path.
    const QList<QVariantMap> info = m_products->getProductInfoList(
        {{item.lineNr, campaign}, {item.substituteLineNr, campaign}});
    item.imagePath = info.value(0).value(QStringLiteral("imagePath")).toString();
    // An image path sent by the service wins; the catalogue's only fills an empty one.
    if (item.substituteImagePath.isEmpty())
        item.substituteImagePath = info.value(1).value(QStringLiteral("imagePath")).toString();
    return item;
}

void ItemAvailabilityDetailModel::readProducts(const QJsonObject& answer, const QJsonObject& body)
{
    SubstituteProductDetailsVO details;
    if (answer.contains(QStringLiteral("orderCampaignNr")))
        details.orderCampaignNr = text(answer, QStringLiteral("orderCampaignNr"));
    if (answer.contains(QStringLiteral("orderCampaignYear")))
        details.orderCampaignYear = text(answer, QStringLiteral("orderCampaignYear"));
    for (const QJsonValue& value : answer.value(QStringLiteral("items")).toArray()) {
        if (const std::optional<SubstituteItemVO> item = listedLine(value.toObject()))
            details.items.append(*item);
    }
    // Stored before the signal and the event, so listeners already find the new list. An answer
    // with no line to show replaces the old list too, after which hasLinesToDecide() is false.
    m_details = details;
    Q_EMIT itemsChanged();
    if (details.items.isEmpty()) {
        raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEM_NOT_FOUND);
        return;
    }
    // The event carries the whole body as received, with the lines listedLine() left out; the
    // filtered rows are in m_details.
    raise(ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEMS_LOADED, body.toVariantMap());
}

void ItemAvailabilityDetailModel::readMerge(const QJsonObject& order)
{
    const Decision decision = m_reading;
    // Copied and cleared before anything else, so no way out of this method leaves a decision
    // behind for a later answer.
    m_reading = {};
    const QJsonArray errors = order.value(QStringLiteral("errors")).toArray();
    if (!isSuccess(order.value(QStringLiteral("success")))) {
        raise(ItemAvailabilityDetailsEvent::MERGE_ORDER_SUBSTITUTION_FAILED,
              firstErrorOr(errors, unexpected()));
        return;
    }
    // Set on every answer whose success flag holds, before its errors are looked at, and so also
    // when the merge emptied the order.
    if (m_pricing)
        m_pricing->setDirty(true);
    // Success with errors does not apply the decision. The first error's code chooses the event:
    // ORDER_EMPTIED_CODE means the order is gone, any other a failed merge.
    if (!errors.isEmpty()) {
        const QVariantMap error = firstErrorOr(errors, {});
        raise(error.value(ERROR_CODE).toString() == ORDER_EMPTIED_CODE
                  ? ItemAvailabilityDetailsEvent::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS
                  : ItemAvailabilityDetailsEvent::MERGE_ORDER_SUBSTITUTION_FAILED,
              error);
        return;
    }
    // Applied before the event, so its listeners see the list with the decision in it.
    applyDecision(decision);
    raise(ItemAvailabilityDetailsEvent::MERGE_ORDER_SUBSTITUTION_SUCCESS);
}

void ItemAvailabilityDetailModel::applyDecision(const Decision& decision)
{
    // A reset decision has no id and matches no line, so there is nothing to apply.
    if (decision.ordDetlId.isEmpty())
        return;
    QList<SubstituteItemVO>* items = m_details ? &m_details->items : nullptr;
    // The row is searched for by id now, since a new availability answer may have rebuilt the list
    // while the merge was out. -1 stands for no list as well as for a line not in it.
    const auto found = [&]() -> qsizetype {
        for (qsizetype i = 0; items && i < items->size(); ++i) {
            if (items->at(i).ordDetlId == decision.ordDetlId)
                return i;
        }
        return -1;
    }();
    if (!decision.keep) {
        if (found >= 0)
            items->removeAt(found);
        // Remembered even when the line is not listed, so that listedLine() leaves it out of later
        // answers.
        m_removed.append(decision.ordDetlId);
        Q_EMIT itemsChanged();
        return;
    }
    // Keeping needs a listed line, and keeping it twice changes nothing, so m_kept holds no id
    // twice.
    if (m_kept.contains(decision.ordDetlId) || found < 0)
        return;
    (*items)[found].isKeepProduct = true;
    m_kept.append(decision.ordDetlId);
    Q_EMIT itemsChanged();
}
