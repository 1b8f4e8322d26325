/*
 * Fetches the deals, reads the answer into records, counts the new ones against the stored table,
 * replaces that table and raises the outcome. Purchases take a second path through the same
 * gateway base and end in counts or in a text to show. The order inside a fetch matters: the
 * stored ids are read before the call and each deal is compared with the table before save()
 * overwrites it. The readers at the top throw on a member of the wrong shape, which ends the parse
 * before deals are stored or a success is raised.
 */
#include "DealsModel.h"

#include "addons/events/DealsModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/RecordRegistry.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/model/ISyncRun.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/CounterModel.h"

#include <QJsonArray>

#include <stdexcept>

namespace {
const QString GET_REQUEST = QStringLiteral("getDealsReq");
const QString SUBMIT_REQUEST = QStringLiteral("submitDealsReq");
const QString SUBMIT_ANSWER = QStringLiteral("submitDealsResp");
const QString PARSE_GET = QStringLiteral("parseGetDealsResponse");
const QString PARSE_SUBMIT = QStringLiteral("parseSubmitDealsResponse");
const QString SUCCESS = QStringLiteral("SUCCESS");
const QString CODE_600 = QStringLiteral("600");
constexpr int REPRESENTATIVE = 1;

// Throws with the member's name in the text. It does not return, so the readers below can go on as
// if the value had passed.
[[noreturn]] void illTyped(const QString& member)
{
    throw std::runtime_error(QStringLiteral("\"%1\" is ill-typed").arg(member).toStdString());
}

bool isContainer(const QJsonValue& value)
{
    return value.isObject() || value.isArray();
}

// Gateway members are plain values; a list or an object where one is expected is a fault of
// the answer, not something to show.
QString textOf(const QJsonObject& object, const QString& member)
{
    const QJsonValue value = object.value(member);
    if (isContainer(value))
        illTyped(member);
    // Absent and null are caught before the conversion, so both become empty text.
    return value.isUndefined() || value.isNull() ? QStringLiteral("") : JsConv::toText(value);
}

// Absent and null go to the JsConv conversion here, unlike in textOf and moneyOf, which settle
// them themselves.
int intOf(const QJsonObject& object, const QString& member)
{
    const QJsonValue value = object.value(member);
    if (isContainer(value))
        illTyped(member);
    return JsConv::toInt32(value);
}

// A missing price gives a default Money and the deal stays readable; a price that is present but
// cannot be read rejects the whole answer.
Money moneyOf(const QJsonObject& object, const QString& member)
{
    const QJsonValue value = object.value(member);
    if (value.isUndefined() || value.isNull())
        return Money();
    const Money amount = Money::fromJson(value);
    if (!amount.isValid())
        illTyped(member);
    return amount;
}

// Stricter than listOf: absent and null are refused too, so a caller with an optional object has
// to test for them first, as parseGetDealsResponse does.
QJsonObject objectOf(const QJsonValue& value, const QString& member)
{
    if (!value.isObject())
        illTyped(member);
    return value.toObject();
}

// Absent or null is an empty list.
QJsonArray listOf(const QJsonObject& object, const QString& member)
{
    const QJsonValue value = object.value(member);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        illTyped(member);
    return value.toArray();
}

// Reads the plain members only. The variants and the sold-out flag come from fillVariants, which
// needs the batch id set here.
DealsVO dealOf(const QJsonObject& deal)
{
    DealsVO record;
    record.batchId = intOf(deal, QStringLiteral("BatchId"));
    record.dealId = intOf(deal, QStringLiteral("DealId"));
    record.productName = textOf(deal, QStringLiteral("ProductName"));
    record.profileNumber = textOf(deal, QStringLiteral("ProfileNumber"));
    record.endDate = textOf(deal, QStringLiteral("EndDate"));
    record.retailPrice = moneyOf(deal, QStringLiteral("RetailPrice"));
    record.dealPrice = moneyOf(deal, QStringLiteral("DealPrice"));
    record.customerPrice = moneyOf(deal, QStringLiteral("CustomerPrice"));
    const QJsonValue savings = deal.value(QStringLiteral("Savings"));
    if (isContainer(savings))
        illTyped(QStringLiteral("Savings"));
    record.savings = savings.isUndefined() || savings.isNull() ? 0 : JsConv::toNumber(savings);
    record.description = textOf(deal, QStringLiteral("Description"));
    record.largeImage = textOf(deal, QStringLiteral("Image"));
    record.previewImage = textOf(deal, QStringLiteral("PreviewImage"));
    return record;
}

// The batch id is handed down from the deal, while the deal id is read from the variant's own
// entry.
DealsVariantsVO variantOf(const QJsonObject& variant, int batchId)
{
    DealsVariantsVO record;
    record.batchId = batchId;
    record.dealId = intOf(variant, QStringLiteral("DealId"));
    record.variantId = intOf(variant, QStringLiteral("VariantId"));
    record.FSCId = textOf(variant, QStringLiteral("FSCId"));
    record.inventory = intOf(variant, QStringLiteral("Inventory"));
    record.attributeValue = textOf(variant, QStringLiteral("AttributeValue"));
    record.lineNr = textOf(variant, QStringLiteral("LineNumber"));
    return record;
}

// Fills the in-stock variants and the sold-out flag. False for a deal that is sold out in
// every variant (it has variants and none above 0) and is not the deal of the day: it is
// dropped. A deal whose variant list came empty stays, sold out.
bool fillVariants(DealsVO* deal, const QJsonObject& source)
{
    // No member at all differs from an empty list: the deal is kept and its sold-out flag stays as
    // the record was created, whereas an empty list marks it sold out.
    if (!source.contains(QStringLiteral("Variants")))
        return true;
    const QJsonArray variants = listOf(source, QStringLiteral("Variants"));
    bool anyAboveZero = false;
    for (const QJsonValue& item : variants) {
        const DealsVariantsVO variant =
            variantOf(objectOf(item, QStringLiteral("Variants")), deal->batchId);
        anyAboveZero = anyAboveZero || variant.inventory > 0;
        // Only an inventory of exactly 0 is filtered out. A negative one stays in the list
        // although it does not count as above 0.
        if (variant.inventory != 0)
            deal->variants.append(variant);
    }
    // Inventories 0 and 4 leave one variant and flag 0, and the deal is kept. Inventories 0 and 0
    // leave none and flag 1, and the deal is kept only as the deal of the day.
    deal->isSoldOut = deal->variants.isEmpty() ? 1 : 0;
    return deal->isDealOfTheDay() || variants.isEmpty() || anyAboveZero;
}
} // namespace

// The methods below test the three pointers before use, so a null one switches off its part:
// storage, translated texts or the counter.
void DealsModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_local = context.get<LocalDataModel>();
    m_language = context.get<LanguageModel>();
    m_counter = context.get<CounterModel>();
    RecordRegistry::add<DealsVO>();
    RecordRegistry::add<DealsVariantsVO>();
}

// Without a language model the key itself is returned, so a message is not blank.
QString DealsModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// The ids have to be read before the call, because the answer's save() replaces the table they
// come from. The count is zeroed here so that a failed fetch does not leave the previous one
// standing.
void DealsModel::getDeals()
{
    readStoredIds();
    m_newDealsCount = 0;
    call(GatewayCall(GET_DEALS, AppConstants::GET_DEALS, GET_REQUEST)
             .answeredAs(GET_DEALS)
             .asSignedIn());
}

bool DealsModel::submitDeals(const QVariantList& products)
{
    // The same key as in isSubmitting(), so a caller that sees false there is not turned away
    // here. A fetch that is out does not block a purchase.
    if (hasCallOut(SUBMIT_DEALS))
        return false;
    call(GatewayCall(SUBMIT_DEALS, AppConstants::SUBMIT_DEALS, SUBMIT_REQUEST)
             .answeredAs(SUBMIT_ANSWER)
             .asSignedIn()
             .withFields({{QStringLiteral("products"), products}}));
    return true;
}

// A read that yields nothing keeps the ids an earlier fetch of this run found.
void DealsModel::readStoredIds()
{
    if (!m_local)
        return;
    const QList<DealsVO> stored = m_local->getAllItems<DealsVO>();
    if (stored.isEmpty())
        return;
    m_oldDealsArray.clear();
    for (const DealsVO& deal : stored)
        m_oldDealsArray.append(deal.dealId);
}

// Asks the table itself, so it has to run before save(). With no ids known from before, nothing
// counts as new, which keeps a first fetch from reporting its whole list. A failed query also
// counts as not new. With 11 and 12 stored, an answer of 11 and 13 has one new deal.
bool DealsModel::isNewDeal(int dealId) const
{
    if (m_oldDealsArray.isEmpty() || !m_local)
        return false;
    const SqlResult rows =
        m_local->getItemsByQuery(QStringLiteral("SELECT id FROM DealsVO_Tbl WHERE dealId = @id;"),
                                 {{QStringLiteral("id"), dealId}});
    return rows.ok && rows.data.isEmpty();
}

void DealsModel::getData()
{
    if (!m_local)
        return;
    // An empty table leaves the collection as it was, so one that is still absent stays absent
    // instead of turning into an empty list.
    QList<DealsVO> stored = m_local->getAllItems<DealsVO>();
    if (!stored.isEmpty())
        m_deals = std::move(stored);
}

void DealsModel::resetModel()
{
    if (m_local)
        m_local->deleteAllItems<DealsVO>();
    // A loaded collection becomes an empty list, while one never loaded stays absent, so the two
    // states remain distinguishable.
    if (m_deals)
        m_deals = QList<DealsVO>();
}

// In one transaction: a failure keeps the deals stored before. The deals take their new ids.
void DealsModel::save()
{
    if (!m_local)
        return;
    // With nothing loaded yet an empty list is created and stored, which empties the table.
    if (!m_deals)
        m_deals.emplace();
    m_local->replaceAllItems(*m_deals);
}

// The model sends two actions, so whatever is not the fetch is the purchase. A third call would
// need its own branch here and in onRefused.
void DealsModel::onAnswer(const GatewayAnswer& answer)
{
    if (answer.call.action == GET_DEALS)
        parseGetDealsResponse(answer);
    else
        parseSubmitDealsResponse(answer);
}

// The whole answer is read before anything changes, so an unreadable one leaves the deals
// shown and stored as they were.
void DealsModel::parseGetDealsResponse(const GatewayAnswer& answer)
{
    setLastAction(PARSE_GET);
    const QJsonValue result = answer.value(QStringLiteral("result"));
    // An absent or null result reads as an empty block. The fetch then succeeds with no deals, and
    // save() clears the stored ones.
    const QJsonObject block =
        result.isUndefined() || result.isNull() ? QJsonObject() : objectOf(result, "result");
    QList<DealsVO> kept;
    int newDeals = 0;
    for (const QJsonValue& item : listOf(block, QStringLiteral("Deals"))) {
        const QJsonObject source = objectOf(item, QStringLiteral("Deals"));
        DealsVO deal = dealOf(source);
        if (!fillVariants(&deal, source))
            continue;
        // Comes after the filter, so dropped deals are not counted. The table does not change
        // during the loop, so a new deal id listed twice counts twice.
        if (isNewDeal(deal.dealId))
            ++newDeals;
        kept.append(deal);
    }
    // Count, collection and table are all set before the event goes out, because its listeners
    // read them; the sync step below reads the count.
    m_newDealsCount = newDeals;
    m_deals = std::move(kept);
    save();
    bus()->raise(DealsModelEvent::GET_DEALS_SUCCESS);
}

// Splits the lines by status, ignoring case. Two lines with SUCCESS and quantities 2 and 3 plus
// one refused line give totalProducts 2, totalUnits 5 and one entry in failArray. A line without a
// status reads as empty text and so counts as refused.
void DealsModel::parseSubmitDealsResponse(const GatewayAnswer& answer)
{
    setLastAction(PARSE_SUBMIT);
    QVariantList failArray;
    uint totalProducts = 0;
    int totalUnits = 0;
    for (const QJsonValue& item : listOf(answer.envelope, QStringLiteral("orderResults"))) {
        const QJsonObject line = objectOf(item, QStringLiteral("orderResults"));
        if (textOf(line, QStringLiteral("orderStatus")).toUpper() != SUCCESS) {
            // The line is passed on whole, since DealPurchase::confirmationSummary picks variantId
            // and orderStatus out of it by these names.
            failArray.append(line.toVariantMap());
            continue;
        }
        ++totalProducts;
        totalUnits += intOf(line, QStringLiteral("qty"));
    }
    bus()->raise(DealsModelEvent::SUBMIT_DEALS_SUCCESS,
                 QVariantMap{{QStringLiteral("failArray"), failArray},
                             {QStringLiteral("totalProducts"), totalProducts},
                             {QStringLiteral("totalUnits"), totalUnits}});
}

// A gateway fault is reported as the base does; a refusal is the deals' own failure.
void DealsModel::onRefused(const GatewayAnswer& answer)
{
    if (answer.isFault) {
        GatewayModel::onRefused(answer);
        return;
    }
    if (answer.call.action == GET_DEALS) {
        bus()->raise(DealsModelEvent::GET_DEALS_FAILURE);
        return;
    }
    submitRefused(answer);
}

// A token that expires again right after its renewal is not renewed a second time.
void DealsModel::submitRefused(const GatewayAnswer& answer)
{
    QString message = text(QStringLiteral("error_unexpected"));
    const bool expiredAgain = answer.afterRenewal && answer.code == CODE_600;
    const QJsonValue errors = answer.value(QStringLiteral("errors"));
    // Only the first error is shown. An absent, empty or non-list member keeps the general text,
    // as does a token that expired again.
    if (!expiredAgain && errors.isArray() && !errors.toArray().isEmpty()) {
        const QJsonObject first = errors.toArray().first().toObject();
        message = errorText(JsConv::toText(first.value(QStringLiteral("errCd"))),
                            JsConv::toText(first.value(QStringLiteral("errMsg"))), REPRESENTATIVE);
    }
    bus()->raise(DealsModelEvent::SUBMIT_DEALS_FAILURE, message);
}

// The count is stored first, so the counter model and the menu listeners already find the current
// value when they are told.
void DealsModel::showNewDeals()
{
    AppConstants::setDEALS_COUNTER(m_newDealsCount);
    if (m_counter)
        m_counter->setCounter();
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, DEALS_MENU_ROW);
}

QList<SyncStep> DealsModel::syncSteps()
{
    // A failed fetch goes on to the brochures.
    return {{.name = SyncStepNames::DEALS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when =
                 [](const ISyncRun& run) {
                     // The block can be null even in a full ordering run, so it is tested before
                     // its flag is read.
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     return run.fullOrdering() && block && block->allowDealsCentral == 1;
                 },
             .start =
                 [this](ISyncRun&) {
                     // The step captures this model, which therefore has to outlive the steps it
                     // hands out.
                     getDeals();
                     return true;
                 },
             .doneOn = {DealsModelEvent::GET_DEALS_SUCCESS, DealsModelEvent::GET_DEALS_FAILURE},
             .onDone =
                 [this](ISyncRun&, const Event* result) {
                     // A failure or a fetch without new deals leaves the counter and the menu as
                     // they are.
                     if (result->is(DealsModelEvent::GET_DEALS_SUCCESS) && m_newDealsCount > 0)
                         showNewDeals();
                 }}};
}
