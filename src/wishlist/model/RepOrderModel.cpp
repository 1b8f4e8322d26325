/*
 * Sends the bag to the service as a chain of merge requests, one group of lines at a time.
 * mergeRepOrder cuts the lines into groups and submits the first; each successful answer raises
 * orderCounter and submits the next, until the last one raises the success event. A refusal or a
 * failed call submits no further group. The merge flag in AppConfigModel ties the steps together:
 * send sets it, and beforeAnswer or onCallFailed clears it before the outcome is handled, so that
 * the next group can leave from inside the answer's handler.
 */
#include "RepOrderModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "profile/model/IRepProfileModel.h"
#include "wishlist/events/WishlistModelEvent.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcRepOrder, "bexa.wishlist.reporder")

namespace {
const QString ORDER = QStringLiteral("order");
const QString OWN_LINE = QStringLiteral("0");
// Joined to the tag to make funcName: the first group goes out as
// "mergeRepOrder_submitRepOrderByOrderType", later ones start with "mergeRepOrderSuccess".
const QString FUNC_SUFFIX = QStringLiteral("_submitRepOrderByOrderType");
const QString ANSWER_STEP = QStringLiteral("submitOrderResultForRep");
const QString TRANSPORT_CODE = QStringLiteral("024");
const QString SHIPPING_ORDER_TYPE = QStringLiteral("REG");

// A missing config, settings or block gives one static default block, so callers read its fields
// without null checks and the returned reference stays valid.
const FullRepOrderingVO& fullRepOrdering(const AppConfigModel* config)
{
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? *block : none;
}

// Goes by length alone: "24" becomes "2024", while a text of four or more characters passes
// unchanged.
QString widenedYear(const QString& year)
{
    return year.size() < 4 ? RepOrderModel::YEAR_PREFIX + year : year;
}
} // namespace

void RepOrderModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_profile = context.get<IRepProfileModel>();
    m_language = context.get<LanguageModel>();
}

int RepOrderModel::orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return WishlistGroups::orderTypeSortFunction(a, b);
}

int RepOrderModel::customerNameSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return WishlistGroups::customerSortFunction(a, b);
}

void RepOrderModel::mergeRepOrder(const QList<WishlistItemPtr>& lines)
{
    wishlistData = lines;
    // Any value but 0 groups by customer name; 0, or no settings at all, groups by order type
    // label.
    filteredData = fullRepOrdering(m_config).showCustNameForMyOrder != 0
                       ? WishlistGroups::byCustomer(wishlistData)
                       : WishlistGroups::byOrderType(wishlistData);
    // Both counters must be set before the first group is submitted, since mergeRepOrderSuccess
    // compares them to decide whether the chain is over.
    totalOrderType = int(filteredData.size());
    orderCounter = 0;
    if (filteredData.isEmpty()) {
        qCWarning(lcRepOrder) << "asked to merge an empty bag";
        return;
    }
    submitRepOrderByOrderType(filteredData.first(), FIRST_TAG);
}

QList<WishlistItemPtr> RepOrderModel::mergedLines() const
{
    QList<WishlistItemPtr> merged;
    // orderCounter counts the groups merged with success, so it is also the index of the first
    // group not merged yet: with three groups and a counter of 2, the lines of groups 0 and 1 are
    // returned.
    for (int i = 0; i < orderCounter && i < filteredData.size(); ++i)
        merged += filteredData.at(i).dataprovider;
    return merged;
}

// A group never goes out beside another merge: it waits for that one to end.
void RepOrderModel::submitRepOrderByOrderType(const WishlistGroup& group, const QString& tag)
{
    if (mergeFlag()) {
        waitForOtherMerge(group, tag);
        return;
    }
    send(group, tag);
}

void RepOrderModel::waitForOtherMerge(const WishlistGroup& group, const QString& tag)
{
    // Fixed once, before the first look, so that repeated checks do not push the end of the wait
    // further away.
    const qint64 deadline =
        Clock::current().nowMs() + Settings::integer(QStringLiteral("httpIdleTimeoutMs"), 60000);
    Scheduler::current().cancel(m_waitHandle);
    // The group and the tag are captured by value: a new mergeRepOrder replaces filteredData,
    // which would leave a captured reference to a group dangling.
    m_waitHandle = Scheduler::current().every(WAIT_CHECK_MS, this, [this, group, tag, deadline] {
        // The flag is looked at before the deadline, so a merge that ends at the last moment still
        // lets the group go. The check repeats, so each outcome cancels it first; otherwise the
        // group could be sent twice or the failure told again.
        if (!mergeFlag()) {
            Scheduler::current().cancel(m_waitHandle);
            send(group, tag);
        } else if (Clock::current().nowMs() >= deadline) {
            Scheduler::current().cancel(m_waitHandle);
            qCWarning(lcRepOrder) << "another merge did not end; the bag merge stops";
            raiseFailed(QString(), m_language ? m_language->languageResourceVO().text(
                                                    QStringLiteral("error_unexpected"))
                                              : QString());
        }
    });
}

void RepOrderModel::send(const WishlistGroup& group, const QString& tag)
{
    currAction = MERGE_REP_ORDER;
    // Set before the call goes out, so that whatever looks at the flag from here on finds this
    // merge in flight.
    setMergeFlag(true);
    const QVariantMap fields = envelopeFields(group, tag);
    GatewayCall merge = GatewayCall(MERGE_REP_ORDER, AppConstants::MERGE_REP_ORDER, ORDER)
                            .answeredAs(ORDER)
                            .asSignedIn()
                            .leavingOutEmptyCredentials()
                            .withFields(fields)
                            .withErrorCode(TRANSPORT_CODE)
                            .parsedBy(ANSWER_STEP)
                            .readingEveryAnswer();
    // Kept beyond the call because beforeResend patches it with the renewed token.
    currentParamObj = envelope(merge);
    call(merge);
}

// The group's order type gives the order's campaign; a label that matches none takes the
// campaign of the order the group's first line belongs to.
QVariantMap RepOrderModel::envelopeFields(const WishlistGroup& group, const QString& tag) const
{
    // A group has at least one line, as WishlistGroups creates it together with its first one.
    // That line speaks for the whole group, also when the groups are cut by customer.
    const WishlistItemVO& first = *group.dataprovider.first();
    // Starting values from the line itself, as numbers; the first order type with exactly the same
    // label overrides both.
    QVariant year = first.orderCampaignYear.toDouble();
    QVariant number = first.orderCampaignNumber.toDouble();
    for (const OrderTypeVO& type : m_config->settings()->orderTypeList) {
        if (type.ordTypLbl == first.orderTypeId) {
            year = type.cmpgnYrNr;
            number = type.cmpgnNr;
            break;
        }
    }
    QVariantList items;
    for (const WishlistItemPtr& line : group.dataprovider)
        items.append(itemOf(*line));
    // Only the value 1 replaces the line's order type by the fixed shipping one.
    const bool shipping = fullRepOrdering(m_config).enableOrderListOnShipping == 1;
    return {{QStringLiteral("orderCampaignYear"), year},
            {QStringLiteral("orderCampaignNr"), number},
            {QStringLiteral("funcName"), tag + FUNC_SUFFIX},
            {QStringLiteral("items"), items},
            {QStringLiteral("ordPlcmtCd"), QStringLiteral("MOBILE")},
            {QStringLiteral("ordTyp"), shipping ? SHIPPING_ORDER_TYPE : first.orderType},
            // The user record's own key, not the service's.
            {QStringLiteral("devKey"), m_config->userVO().devKey}};
}

QVariantMap RepOrderModel::itemOf(const WishlistItemVO& line) const
{
    const FullRepOrderingVO& block = fullRepOrdering(m_config);
    QVariantMap item{{QStringLiteral("lineNr"), line.productID},
                     {QStringLiteral("itemCampaignYear"), widenedYear(line.campaignYear)},
                     {QStringLiteral("itemCampaignNr"), line.campaignID},
                     {QStringLiteral("qty"), line.productQuantity}};
    if (block.enableAgrmntIndOnSubmit != 0)
        item.insert(QStringLiteral("prsnlInd"), line.prsnlInd);
    // The customer id "0" marks a line without a customer of its own; such an item is sent without
    // custId.
    if (line.customerDetailsVO.customerId != OWN_LINE)
        item.insert(QStringLiteral("custId"), line.customerDetailsVO.customerId);
    const QString facility = m_profile ? m_profile->repProfile().shpngFcltyCd : QString();
    // Two conditions must hold: the setting is on and the profile names a facility. An empty code
    // is left out rather than sent as "".
    if (block.disabledOrderType != 0 && !facility.isEmpty())
        item.insert(QStringLiteral("shpngFcltyCd"), facility);
    return item;
}

// ---- Answers ------------------------------------------------------------------------------------

// The flag is cleared before anything is read, so no outcome leaves the merges locked.
void RepOrderModel::beforeAnswer(const GatewayCall& call)
{
    if (call.action == MERGE_REP_ORDER)
        setMergeFlag(false);
}

// A re-sent request is a merge in flight like any other.
void RepOrderModel::beforeResend(const GatewayCall& call, QVariantMap* fields)
{
    if (call.action != MERGE_REP_ORDER)
        return;
    fields->insert(QStringLiteral("funcName"), RESEND_FUNC_NAME);
    // toMap gives a copy, so the patched order has to be inserted back to keep currentParamObj in
    // step with the request.
    QVariantMap resent = currentParamObj.value(ORDER).toMap();
    resent.insert(QStringLiteral("token"), fields->value(QStringLiteral("token")));
    resent.insert(QStringLiteral("funcName"), RESEND_FUNC_NAME);
    currentParamObj.insert(ORDER, resent);
    // beforeAnswer clears the flag when an answer comes in, so the repeated request has to take it
    // again.
    setMergeFlag(true);
}

void RepOrderModel::onAnswer(const GatewayAnswer& answer)
{
    if (answer.call.action != MERGE_REP_ORDER)
        return;
    if (answer.success) {
        mergeRepOrderSuccess(answer);
        return;
    }
    setLastAction(ANSWER_STEP);
    // The first error entry supplies the code and the message of the failure event, so a refusal
    // without entries has nothing to report and is thrown.
    if (answer.errors.isEmpty())
        throw std::runtime_error("a refused merge without errors");
    const QJsonObject first = answer.errors.first().toObject();
    raiseFailed(JsConv::toText(first.value(QStringLiteral("errCd"))),
                JsConv::toText(first.value(QStringLiteral("errMsg"))));
}

void RepOrderModel::onRefused(const GatewayAnswer& answer)
{
    if (answer.call.action != MERGE_REP_ORDER) {
        GatewayModel::onRefused(answer);
        return;
    }
    // The service's own first error is preferred; a fault, or a refusal without errors, is told
    // with the code and message of the answer itself.
    if (!answer.isFault && !answer.errors.isEmpty()) {
        const QJsonObject first = answer.errors.first().toObject();
        raiseFailed(JsConv::toText(first.value(QStringLiteral("errCd"))),
                    JsConv::toText(first.value(QStringLiteral("errMsg"))));
        return;
    }
    raiseFailed(answer.code, answer.msg);
}

void RepOrderModel::mergeRepOrderSuccess(const GatewayAnswer& answer)
{
    // Counted before the comparison: with two groups the first success makes 1 and sends the group
    // at index 1, the second makes 2 and ends the chain. The event carries the body of the last
    // answer only.
    ++orderCounter;
    if (orderCounter >= totalOrderType) {
        bus()->raise(WishlistModelEvent::MERGE_REP_ORDER_SUCCESS,
                     QVariantMap{{QStringLiteral("evt"), answer.body.toVariantMap()}});
        return;
    }
    submitRepOrderByOrderType(filteredData.at(orderCounter), NEXT_TAG);
}

void RepOrderModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // Cleared before the failure is passed on; a flag left set would make later merges wait until
    // their deadline.
    if (call.action == MERGE_REP_ORDER)
        setMergeFlag(false);
    GatewayModel::onCallFailed(call, failure);
}

void RepOrderModel::raiseFailed(const QString& code, const QString& message)
{
    bus()->raise(WishlistModelEvent::SUBMIT_ORDER_FAILED,
                 QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
}

void RepOrderModel::setMergeFlag(bool on)
{
    // Without a config no flag is kept, and mergeFlag then reports no merge in flight.
    if (m_config)
        m_config->isMergeRepCalled = on;
}

bool RepOrderModel::mergeFlag() const
{
    return m_config && m_config->isMergeRepCalled;
}
