/*
 * Holds the bag's lines in one list model, mirrors them in the local store and sends the requests
 * that validate and submit them. Changes of quantity adjust m_totalItems by the difference from
 * the stored row, so the total is moved before the store is written. Answers return through
 * onAnswer and onRefused, which branch by action, and by parse step or tag where one action serves
 * two flows. Validation per order type is a chain in which each answer asks for the next group,
 * and m_run tells its answers from those of an ended run. Outcomes leave as events on the bus.
 */
#include "WishlistModel.h"

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "core/service/IServiceDirectory.h"
#include "core/time/Clock.h"
#include "offers/model/IRepItemLookup.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "WishlistRequests.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace {
const QString VALIDATE_ENVELOPE = QStringLiteral("validateitem");
const QString ITEM_VALIDATION = QStringLiteral("itemvalidation");
const QString PROFILE = QStringLiteral("profile");
const QString CUST_PROFILE = QStringLiteral("custProfile");
const QString CUST_ORDER = QStringLiteral("custOrder");
const QString CUST_ORDER_RESPONSE = QStringLiteral("custOrderResponse");
// The handlers' names, as unreadable answers report them.
const QString WHOLE_BAG_STEP = QStringLiteral("validateItemsResult");
// Used by the validation per order type and by the customer check. The whole-bag validation has a
// step of its own, which is how onAnswer and onRefused tell the two kinds of validation apart.
const QString RESULT_HOOK_STEP = QStringLiteral("onResult");
const QString SUBMIT_STEP = QStringLiteral("resultHandlerForSubmit");
const QString REP_SUBMIT_STEP = QStringLiteral("submitOrderResultForRep");
const QString REP_INFO_STEP = QStringLiteral("getRepInfoResult");
const QString NEW_CUSTOMER_CODE = QStringLiteral("10200");
const QString CUSTOMER_CHECK_400_SUFFIX =
    QStringLiteral(" :: wishlist model , method - validateCustomerResult");
const QString MOBILE = QStringLiteral("MOBILE");
const QString ORDER_ORIGIN = QStringLiteral("ORD");
const QString PAGE_LOAD = QStringLiteral("pageLoad");
const QString SECTION_WISHLIST = QStringLiteral("WishList");
const QString SECTION_ORDER = QStringLiteral("Orders");
// The service version from which a customer order names its submitter.
constexpr double SUBMITTER_VERSION = 2;

// A number in full ("900000001", not "9e+08"), a text as it is, anything else "".
QString text(const QJsonValue& value)
{
    return value.isDouble() ? JsConv::numberToText(value.toDouble()) : value.toString();
}

QVariantMap codeAndMessage(const QString& code, const QString& message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

// userId and acctNr, each only when set.
void addAccount(const UserVO& user, QVariantMap* fields)
{
    if (!user.userId.isEmpty())
        fields->insert(QStringLiteral("userId"), user.userId);
    if (!user.acctNr.isEmpty())
        fields->insert(QStringLiteral("acctNr"), user.acctNr);
}

// A shared pointer is passed on as the same record, so its holder sees later changes; a plain
// record or a map becomes a new record. Any other type gives null, which addItem does not store.
WishlistItemPtr lineOf(const QVariant& item)
{
    if (item.metaType() == QMetaType::fromType<WishlistItemPtr>())
        return item.value<WishlistItemPtr>();
    if (item.metaType() == QMetaType::fromType<WishlistItemVO>())
        return std::make_shared<WishlistItemVO>(item.value<WishlistItemVO>());
    if (item.metaType() == QMetaType::fromType<QVariantMap>())
        return std::make_shared<WishlistItemVO>(Records::fromMap<WishlistItemVO>(item.toMap()));
    return {};
}
} // namespace

WishlistModel::WishlistModel(QObject* parent)
    : GatewayModel(parent)
    , m_items(RecordListModel::of<WishlistItemVO>(this))
{
    // Inserted or removed rows, a reset and changed data can each alter the sum totalItemsLength
    // computes, so all four signals lead to its change signal. The loop takes the two that share a
    // signature.
    for (const auto signal : {&RecordListModel::rowsInserted, &RecordListModel::rowsRemoved})
        connect(m_items, signal, this, &WishlistModel::totalItemsLengthChanged);
    connect(m_items, &RecordListModel::modelReset, this, &WishlistModel::totalItemsLengthChanged);
    connect(m_items, &RecordListModel::dataChanged, this, &WishlistModel::totalItemsLengthChanged);
}

void WishlistModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_localData = context.get<LocalDataModel>();
    m_codeLookup = context.get<CodeLookupConfigModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_repProfile = context.get<IRepProfileModel>();
    m_brochures = context.get<IBrochureProductLookup>();
    m_repItems = context.get<IRepItemLookup>();
}

// The pointers lead to the bag's own records, not to copies: a change made through them changes
// the bag, and SharedRecords::notify then tells those who show the line.
QList<WishlistItemPtr> WishlistModel::items() const
{
    return m_items->records<WishlistItemVO>();
}

QStringList WishlistModel::heldPictures() const
{
    QStringList pictures;
    for (const WishlistItemPtr& line : items()) {
        // A line gives up to two paths, and a path shared by several lines is listed once for
        // each.
        for (const QString& picture : {line->itemImagePath, line->largeImagePath}) {
            if (!picture.isEmpty())
                pictures.append(picture);
        }
    }
    return pictures;
}

void WishlistModel::setTotalItems(int total)
{
    if (total == m_totalItems)
        return;
    m_totalItems = total;
    Q_EMIT totalItemsChanged();
}

// Summed afresh from the lines at every call and limited to the valid ones, unlike m_totalItems,
// which is moved step by step.
int WishlistModel::totalItemsLength() const
{
    int total = 0;
    for (const WishlistItemPtr& line : items()) {
        if (line->validateSuccess == 1)
            total += line->productQuantity;
    }
    return total;
}

// ---- The bag ----------------------------------------------------------------------------------

void WishlistModel::addItem(const QVariant& item)
{
    addItem(lineOf(item));
}

void WishlistModel::addItem(const WishlistItemPtr& line)
{
    if (line) {
        if (const WishlistItemPtr match = findMatch(*line)) {
            // A bag line of 2 met by an added 3 becomes one line of 5, and the added record itself
            // is not kept. updateItem must run before the batch is saved, because it still needs
            // the old quantity of 2 from the store to move the total by 3.
            match->productQuantity += line->productQuantity;
            updateItem(match);
            SharedRecords::notify(match.get());
        } else {
            line->dateAdded = WishlistRequests::dateStamp(Clock::current().now().toLocalTime());
            // New lines go to the top of the bag. The total grows by the full quantity, as there
            // is no stored row to subtract.
            m_items->insertRecord(0, line);
            setTotalItems(m_totalItems + line->productQuantity);
        }
        // One transaction: a failure keeps the rows stored before.
        if (m_localData)
            m_localData->saveBatch(items());
    }
    // Raised also when the item could not be read as a line; the event then carries the unchanged
    // total.
    raiseCount();
}

// The more the user can order, the more has to agree. The product number always counts, for a
// representative also the customer, and with full ordering also the order type and the campaign.
// The same product for one customer from campaigns 5 and 6 is thus two lines with full ordering,
// and one without.
WishlistItemPtr WishlistModel::findMatch(const WishlistItemVO& line) const
{
    const bool rep = isRep();
    const bool fullOrdering = rep && AppConstants::supportFullRepOrd;
    // Read in place: a copy of the bag's list would share each of its lines on every add.
    for (int row = 0; row < m_items->count(); ++row) {
        const WishlistItemVO& c = m_items->recordRefAt<WishlistItemVO>(row);
        if (c.productID != line.productID)
            continue;
        if (rep && c.customerDetailsVO.customerId != line.customerDetailsVO.customerId)
            continue;
        if (fullOrdering && (c.orderType != line.orderType || c.campaignYear != line.campaignYear ||
                             c.campaignID != line.campaignID))
            continue;
        // Only the row that matches is fetched as a shared pointer, which the caller needs to
        // change the line in place.
        return m_items->recordAt<WishlistItemVO>(row);
    }
    return {};
}

// Reads the quantity from the store and not from the record, because the callers have usually
// changed the record already. A line without a positive id has no stored row and counts as 0.
int WishlistModel::storedQuantity(const WishlistItemVO& line) const
{
    if (!m_localData || line.id <= 0)
        return 0;
    const std::optional<WishlistItemVO> stored = m_localData->getItem<WishlistItemVO>(line.id);
    return stored ? stored->productQuantity : 0;
}

void WishlistModel::updateItem(const WishlistItemPtr& line)
{
    if (!line)
        return;
    // Takes the stored quantity out and puts the new one in: with a total of 10, a line going from
    // 2 to 5 gives 13. This must come before the store is written; afterwards both quantities
    // would be equal and the total would not move.
    setTotalItems(m_totalItems - storedQuantity(*line) + line->productQuantity);
    updateItemToDB(line);
    raiseCount();
}

// Writes the row without touching the total or raising the count, which suits changes that leave
// the quantity alone, such as a new name or price.
void WishlistModel::updateItemToDB(const WishlistItemPtr& line)
{
    if (line && m_localData)
        m_localData->saveItem(*line);
}

void WishlistModel::deleteItem(const WishlistItemPtr& line)
{
    if (!line)
        return;
    // Read before the row is deleted; afterwards storedQuantity would find nothing and the total
    // would keep the deleted line's share.
    setTotalItems(m_totalItems - storedQuantity(*line));
    if (m_localData)
        m_localData->deleteItem(*line);
    raiseCount();
}

void WishlistModel::raiseCount()
{
    if (bus())
        bus()->raise(WishlistEvent::REFRESH_COUNT,
                     QVariantMap{{QStringLiteral("count"), m_totalItems}});
}

void WishlistModel::getData()
{
    if (!m_localData)
        return;
    QList<WishlistItemPtr> lines;
    int total = 0;
    for (const WishlistItemVO& stored : m_localData->getAllItems<WishlistItemVO>()) {
        // Each load makes new records, so pointers taken from items() before it no longer lead to
        // lines of the bag.
        lines.append(std::make_shared<WishlistItemVO>(stored));
        // A line that is not marked valid is listed but does not count towards the total.
        if (stored.validateSuccess == 1)
            total += stored.productQuantity;
    }
    m_items->setRecords(lines);
    setTotalItems(total);
}

void WishlistModel::resetModel()
{
    if (m_localData)
        m_localData->deleteAllItems<WishlistItemVO>();
    // The one list every holder shows: emptied, not replaced.
    m_items->clear();
    setTotalItems(0);
}

// Brings names, descriptions and prices up to date. Both the brochure and the spread id are needed
// to look a product up in a brochure; a line lacking either is looked up in the catalogue by its
// number and campaign.
void WishlistModel::syncWishlist()
{
    for (const WishlistItemPtr& line : items()) {
        try {
            if (!line->brochureID.isEmpty() && !line->spreadID.isEmpty())
                refreshFromBrochure(line);
            else
                refreshFromCatalogue(line);
        } catch (const std::exception&) {
            // One line's failure leaves that line as it was.
        }
    }
}

void WishlistModel::refreshFromBrochure(const WishlistItemPtr& line)
{
    if (!m_brochures)
        return;
    const std::optional<ProductVO> product = m_brochures->getProductByBrochureAndSpreadID(
        line->brochureID, line->spreadID, line->productID);
    // A product that is no longer found leaves the line with its last known name and price.
    if (!product)
        return;
    line->productName = product->productName;
    line->productDesc = product->productDesc;
    line->price = Money::fromNumber(product->price);
    // The quantity has not changed, so the row is only saved, with no count event for each
    // refreshed line.
    updateItemToDB(line);
    SharedRecords::notify(line.get());
}

void WishlistModel::refreshFromCatalogue(const WishlistItemPtr& line)
{
    if (!m_repItems)
        return;
    // Campaign and year are texts in the line and numbers in the lookup: "05" is asked for as 5,
    // and a text that is no number as 0.
    const std::optional<QVariantMap> item = m_repItems->getItemDataByProductId(
        line->productID, line->campaignID.toInt(), line->campaignYear.toInt());
    if (!item)
        return;
    line->productName = item->value(QStringLiteral("lineNrNm")).toString();
    line->productDesc = item->value(QStringLiteral("lineNrShrtDescTxt")).toString();
    // Money reads the price from a JSON value, so the map's variant is turned back into one first.
    line->price =
        Money::fromJson(QJsonValue::fromVariant(item->value(QStringLiteral("brchrPrcAmt"))));
    updateItemToDB(line);
    SharedRecords::notify(line.get());
}

// The empty path is what marks a line as still lacking a picture. updateItemByBrochureData fills
// that path, so a line that received one is passed over the next time.
bool WishlistModel::takesBrochureImages(const WishlistItemVO& line) const
{
    return isRep() && AppConstants::supportFullRepOrd && line.itemImageActualPath.isEmpty();
}

void WishlistModel::updateItemByBrochureData()
{
    if (!m_brochures)
        return;
    for (const WishlistItemPtr& line : items()) {
        if (!takesBrochureImages(*line))
            continue;
        // Three lookups build on each other: the product names its brochure, and the brochure with
        // the product's spread id gives the spread. When one finds nothing the later ones are
        // skipped, and the line stays unchanged until this method is called again.
        const std::optional<ProductVO> product =
            m_brochures->getProductByLineNrAndCampaignNo(line->productID, line->campaignID.toInt());
        const std::optional<BrochureVO> brochure =
            product ? m_brochures->getBrochureByBrochureID(product->brochureID) : std::nullopt;
        const std::optional<SpreadVO> spread =
            brochure ? m_brochures->getSpreadById(*brochure, product->spreadID) : std::nullopt;
        if (!spread)
            continue;
        // The local paths go into the two fields that heldPictures reports, the others into the
        // Actual fields. The spread and brochure ids set below also let syncWishlist refresh the
        // line from its brochure.
        line->itemImagePath = spread->smallImagePathLocal;
        line->itemImageActualPath = spread->smallImagePath;
        line->largeImagePath = spread->mediumImagePathLocal;
        line->largeImageActualPath = spread->mediumImagePath;
        line->spreadID = spread->spreadID;
        line->brochureID = spread->brochureID;
        line->pageNumber = WishlistItemVO::pageOfPrinted(product->pageNumber);
        updateItem(line);
        SharedRecords::notify(line.get());
    }
}

void WishlistModel::createRepOrderCollection()
{
    // The groups are built once and share the bag's records. A changed quantity shows in them, but
    // an added or removed line does so only after the next call.
    m_repOrders = WishlistGroups::byCustomer(items());
    Q_EMIT repOrdersCollectionChanged();
}

int WishlistModel::customerSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return WishlistGroups::customerSortFunction(a, b);
}

int WishlistModel::orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    return WishlistGroups::orderTypeSortFunction(a, b);
}

QString WishlistModel::doubleDigitFormat(int number)
{
    return WishlistRequests::doubleDigitFormat(number);
}

// ---- Request parts ----------------------------------------------------------------------------

bool WishlistModel::isRep() const
{
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

// The caller picks the profile text by member pointer; without a profile model the result is
// empty, which the campaign methods take as a reason to fall back.
QString WishlistModel::repValue(QString RepProfileVO::*field) const
{
    return m_repProfile ? m_repProfile->repProfile().*field : QString();
}

QString WishlistModel::defaultCampaignValue(const QString& key) const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->defaultCampaign.toMap().value(key).toString() : QString();
}

QString WishlistModel::orderCampaignYear(bool fromProfile) const
{
    // The profile's year is used as it stands. Only the year of the default campaign gets the
    // prefix, and that one is taken when the profile is not asked for or has no year.
    const QString year = fromProfile ? repValue(&RepProfileVO::currSlsYrNr) : QString();
    return !year.isEmpty() ? year
                           : WishlistRequests::YEAR_PREFIX +
                                 defaultCampaignValue(QStringLiteral("campaign_year"));
}

QString WishlistModel::orderCampaignNr(bool fromProfile) const
{
    // Follows the same choice as orderCampaignYear but tests its own field, so year and number
    // each fall back by themselves.
    const QString number = fromProfile ? repValue(&RepProfileVO::currSlsCmpgnNr) : QString();
    return !number.isEmpty() ? number : defaultCampaignValue(QStringLiteral("campaign_num"));
}

// ---- Validation -------------------------------------------------------------------------------

void WishlistModel::verifyItems()
{
    const UserVO* user = m_appConfig ? &m_appConfig->userVO() : nullptr;
    // True for a representative and for a customer who has one; both take the order campaign from
    // the representative's profile first. Everybody else gets the default campaign.
    const bool withRep = user && (user->isRep != 0 || user->hasRep != 0);
    QVariantList entries;
    for (const WishlistItemPtr& line : items())
        entries.append(WishlistRequests::itemEntry(*line));
    GatewayCall request(VALIDATE_ITEMS, AppConstants::VALIDATE_ITEMS, VALIDATE_ENVELOPE);
    request.answeredAs(ITEM_VALIDATION)
        .asSignedIn()
        .leavingOutEmptyCredentials()
        .withErrorCode(QStringLiteral("022"))
        .parsedBy(WHOLE_BAG_STEP)
        .withFields({{QStringLiteral("orderCampaignYear"), orderCampaignYear(withRep)},
                     {QStringLiteral("orderCampaignNr"), orderCampaignNr(withRep)},
                     {QStringLiteral("items"), entries}});
    // Only a representative keeps the call as built above; for other users it is switched to the
    // service's public version.
    if (!isRep())
        request.publicVersion();
    call(request);
}

void WishlistModel::verifyItemsByOrderType()
{
    // The new number makes answers to an earlier run fail isCurrentRun, so they cannot be entered
    // among the results collected from here on.
    ++m_run;
    m_typeGroups = WishlistGroups::byOrderType(items());
    m_orderCounter = 0;
    m_typeResults.clear();
    Q_EMIT orderTypeRunChanged();
    // An empty bag has no group, and askForOrderTypeGroup takes the group at m_orderCounter
    // without checking that it exists.
    if (!m_typeGroups.isEmpty())
        askForOrderTypeGroup();
}

void WishlistModel::askForOrderTypeGroup()
{
    // Lines in a group share their order type label, so the first one supplies the label, the
    // order campaign and, when the label is unknown, the order type.
    const WishlistItemVO& first = *m_typeGroups.at(m_orderCounter).dataprovider.first();
    const std::optional<OrderTypeVO> found = findOrderType(first.orderTypeId);
    // The entry is added when the request goes out, so its index equals m_orderCounter;
    // readOrderTypeAnswer adds the answered items to that same entry. For an unknown label
    // orderType is an invalid variant.
    m_typeResults.append(QVariantMap{
        {QStringLiteral("orderType"), found ? QVariant::fromValue(*found) : QVariant()}});

    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* fullOrdering = settings ? settings->fullRepOrderingBlock() : nullptr;
    const QString facility = repValue(&RepProfileVO::shpngFcltyCd);
    // Sent with each item only when the setting is on and the profile names a facility, the same
    // rule RepOrderModel applies to its items.
    const bool withFacility =
        fullOrdering && fullOrdering->disabledOrderType != 0 && !facility.isEmpty();
    QVariantList entries;
    for (const WishlistItemPtr& line : items()) {
        if (!found || line->orderTypeId != found->ordTypLbl)
            continue;
        QVariantMap entry = WishlistRequests::itemEntry(*line);
        if (withFacility)
            entry.insert(QStringLiteral("shpngFcltyCd"), facility);
        entries.append(entry);
    }
    GatewayCall request(VALIDATE_ITEMS, AppConstants::VALIDATE_ITEMS, VALIDATE_ENVELOPE);
    request.answeredAs(ITEM_VALIDATION)
        .asSignedIn()
        .leavingOutEmptyCredentials()
        .withErrorCode(QStringLiteral("022"))
        .parsedBy(RESULT_HOOK_STEP)
        .withFields({{QStringLiteral("orderCampaignYear"), first.orderCampaignYear},
                     {QStringLiteral("orderCampaignNr"), first.orderCampaignNumber},
                     {QStringLiteral("orderTyp"), found ? found->ordTyp : first.orderType},
                     {QStringLiteral("items"), entries}});
    // The run number travels with the request and comes back in the answer's call, where
    // isCurrentRun compares it.
    request.taggedAs(m_run);
    call(request);
}

std::optional<OrderTypeVO> WishlistModel::findOrderType(const QString& label) const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (!settings)
        return std::nullopt;
    for (const OrderTypeVO& type : settings->orderTypeList) {
        // Letter case is ignored and the first match in the settings' order wins.
        if (type.ordTypLbl.compare(label, Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

bool WishlistModel::isCurrentRun(const GatewayAnswer& answer) const
{
    // Both parts are needed. An answer tagged 4 is dropped once the run has ended and m_run stands
    // at 5, and the bound keeps the counter a valid index into groups and results.
    return answer.call.tag == m_run && m_orderCounter < totalOrderType();
}

void WishlistModel::readOrderTypeAnswer(const GatewayAnswer& answer)
{
    const QJsonArray answered = answer.value(QStringLiteral("items")).toArray();
    // An answer without items counts as a failed validation and ends the run, so the remaining
    // groups are not asked for.
    if (answered.isEmpty()) {
        raiseFailure(WishlistModelEvent::VALIDATE_ITEM_FAILED, answer);
        endOrderTypeRun();
        return;
    }
    // value() and toMap() give copies, so the completed entry has to be written back into the
    // list.
    QVariantMap entry = m_typeResults.value(m_orderCounter).toMap();
    entry.insert(QStringLiteral("items"), answered.toVariantList());
    m_typeResults[m_orderCounter] = entry;
    ++m_orderCounter;
    Q_EMIT orderTypeRunChanged();
    // With two groups the first answer makes the counter 1 and asks for the second; the next makes
    // it 2, and the collected list of two entries goes out in a single event.
    if (m_orderCounter < totalOrderType()) {
        askForOrderTypeGroup();
        return;
    }
    // Copied first, because ending the run clears m_typeResults. The run is over before the event
    // reaches its handlers.
    const QVariantList results = m_typeResults;
    endOrderTypeRun();
    bus()->raise(WishlistModelEvent::VALIDATE_ITEM_SUCCESS, results);
}

void WishlistModel::endOrderTypeRun()
{
    // Moving the number on is what ends a run: an answer still under way carries the old one and
    // is ignored. The groups and the counter keep their values.
    ++m_run;
    m_typeResults.clear();
}

QString WishlistModel::getProductItems()
{
    // Also stored for trackSubmission, which reports the text as the product. Building a customer
    // order stores its own text in the same field.
    m_productString = WishlistRequests::productItems(items());
    return m_productString;
}

QString WishlistModel::getProductIds() const
{
    return WishlistRequests::productIds(items());
}

QString WishlistModel::getProductIdsForWishlist() const
{
    return WishlistRequests::productIdsForWishlist(items());
}

// ---- Submission -------------------------------------------------------------------------------

void WishlistModel::getRepInfo(bool addCustomer)
{
    if (!m_appConfig)
        return;
    const UserVO& user = m_appConfig->userVO();
    QVariantMap fields{{QStringLiteral("devKey"), user.devKey}};
    addAccount(user, &fields);
    // The tag carries addCustomer through the request as 1 or 0; readRepInfo reads it back to
    // decide what data the success event gets.
    GatewayCall request(GET_REP_INFO, AppConstants::GET_REP_INFO, PROFILE);
    request.answeredAs(PROFILE)
        .publicVersion()
        .withErrorCode(QStringLiteral("015"))
        .parsedBy(REP_INFO_STEP)
        .taggedAs(addCustomer ? 1 : 0)
        .withFields(fields);
    call(request);
}

void WishlistModel::validateCustomer(const QString& email)
{
    // Three kinds of reply matter here: a list of profiles, a refusal whose first error says the
    // customer is new, and the rest, which is a failure. readCustomerCheck and
    // readCustomerCheckRefusal sort them.
    GatewayCall request(VALIDATE_CUSTOMER, AppConstants::GET_MY_REP, CUST_PROFILE);
    request.answeredAs(CUST_PROFILE)
        .publicVersion()
        .withErrorCode(QStringLiteral("025"))
        .parsedBy(RESULT_HOOK_STEP)
        .withFields({{QStringLiteral("emailAddrTxt"), email}});
    call(request);
}

QVariantMap WishlistModel::customerOrderFields(const QList<WishlistItemPtr>& lines,
                                               const QString& custId, const QString& version,
                                               const QString& submitter)
{
    // Both texts are kept from the moment of submission, because trackSubmission needs them when
    // the answer arrives and the bag may have changed by then.
    m_productString = WishlistRequests::submittedProducts(lines);
    m_campaignString = WishlistRequests::campaigns(lines);
    // Relies on m_appConfig being set; both callers return early when it is not.
    const UserVO& user = m_appConfig->userVO();
    const bool fromProfile = true;
    QVariantList entries;
    for (const WishlistItemPtr& line : lines)
        entries.append(WishlistRequests::itemEntry(*line));
    QVariantMap fields{{QStringLiteral("orderCampaignYear"), orderCampaignYear(fromProfile)},
                       {QStringLiteral("orderCampaignNr"), orderCampaignNr(fromProfile)},
                       {QStringLiteral("items"), entries},
                       {QStringLiteral("devKey"), user.devKey},
                       {QStringLiteral("custId"), custId},
                       {QStringLiteral("orgntnSrceCd"), MOBILE},
                       {QStringLiteral("custOrdDsplyTyp"), MOBILE},
                       {QStringLiteral("orgntnTyp"), ORDER_ORIGIN}};
    // "2" or higher adds the submitter. An empty version, as when there is no service directory,
    // reads as 0 and leaves the field out.
    if (version.toDouble() >= SUBMITTER_VERSION)
        fields.insert(QStringLiteral("ordSbmtr"), submitter);
    return fields;
}

void WishlistModel::submitOrder()
{
    if (!m_appConfig)
        return;
    const UserVO& user = m_appConfig->userVO();
    // The version of the public service is asked for here, that of the private one in
    // submitOrderForRep. It has to be known before the fields are built, as it decides whether the
    // submitter is among them.
    const QString version =
        directory() ? directory()->getAPIPublicVersion(AppConstants::SUBMIT_CUSTOMER_ORDER)
                    : QString();
    QVariantMap fields =
        customerOrderFields(items(), user.customerUserId, version, AppConstants::ACCT_TYPE_CUST);
    // The customer's order carries no token.
    addAccount(user, &fields);
    GatewayCall request(SUBMIT_FOR_CUSTOMER, AppConstants::SUBMIT_CUSTOMER_ORDER, CUST_ORDER);
    request.answeredAs(CUST_ORDER_RESPONSE)
        .publicVersion()
        .withErrorCode(QStringLiteral("023"))
        .parsedBy(SUBMIT_STEP)
        .withFields(fields);
    call(request);
}

void WishlistModel::submitOrderForRep(const QList<WishlistItemPtr>& lines)
{
    if (lines.isEmpty() || !m_appConfig)
        return;
    const QString version =
        directory() ? directory()->getAPIPrivateVersion(AppConstants::SUBMIT_CUSTOMER_ORDER)
                    : QString();
    // The first line's customer stands for the whole order, so the lines handed in must belong to
    // one customer. For an order of several customers this method is called once for each.
    const QVariantMap fields =
        customerOrderFields(lines, lines.first()->customerDetailsVO.customerId, version,
                            repValue(&RepProfileVO::acctTyp));
    GatewayCall request(SUBMIT_FOR_REP, AppConstants::SUBMIT_CUSTOMER_ORDER, CUST_ORDER);
    request.answeredAs(CUST_ORDER_RESPONSE)
        .asSignedIn()
        .leavingOutEmptyCredentials()
        .withErrorCode(QStringLiteral("024"))
        .parsedBy(REP_SUBMIT_STEP)
        .withFields(fields);
    call(request);
}

void WishlistModel::resultHandlerForSubmit(const QString& answerText)
{
    // Takes an answer as raw text. Anything but a JSON object is reported as an error of the
    // submit step; an object goes the same way as an answer from the gateway.
    const QJsonDocument document = QJsonDocument::fromJson(answerText.toUtf8());
    if (!document.isObject()) {
        reportResultError(SUBMIT_STEP, QStringLiteral("The answer is not a JSON object"),
                          QStringLiteral("0"));
        return;
    }
    handleSubmitAnswer(document.object());
}

void WishlistModel::handleSubmitAnswer(const QJsonObject& body)
{
    // Reached for accepted answers and for refusals that are not faults, so the success event says
    // that an order answer came, not that the order was accepted. A body without the response
    // object raises nothing.
    if (!body.value(CUST_ORDER_RESPONSE).isObject() || !m_appConfig)
        return;
    // Orders sent by a representative are tracked in readRepOrder instead.
    if (!isRep())
        trackSubmission(SECTION_WISHLIST, QStringLiteral("CustomerSubmisionConfirmation"),
                        QStringLiteral("Wishlist:CustomerSubmisionConfirmation"),
                        body.value(CUST_ORDER_RESPONSE).toObject());
    // Reset and saved before the event is raised, so handlers find the user record already
    // updated.
    m_appConfig->userVO().isLocalAssociatedOnly = 0;
    m_appConfig->saveUserData();
    bus()->raise(WishlistModelEvent::SUBMIT_ORDER_SUCCESS, body.toVariantMap());
}

void WishlistModel::trackSubmission(const QString& section, const QString& view,
                                    const QString& pageName, const QJsonObject& response)
{
    if (!m_tracker)
        return;
    // Product and campaign are the texts stored at submission, not read from the bag now. The
    // order id passes through text(), so a numeric id is written out in full, and a missing one as
    // "".
    m_tracker->track(
        section, view, PAGE_LOAD,
        {{QStringLiteral("viewPageName"), pageName},
         {QStringLiteral("product"), m_productString},
         {QStringLiteral("campaign"), m_campaignString},
         {QStringLiteral("purchaseID"), text(response.value(QStringLiteral("orderId")))}});
}

// ---- Answers ----------------------------------------------------------------------------------

void WishlistModel::onAnswer(const GatewayAnswer& answer)
{
    // An answer to a run that has ended matches none of the branches and is dropped without an
    // event.
    const QString& action = answer.call.action;
    if (action == VALIDATE_ITEMS && answer.call.parseStep == WHOLE_BAG_STEP)
        bus()->raise(WishlistModelEvent::VALIDATE_ITEM_SUCCESS, answer.body.toVariantMap());
    else if (action == VALIDATE_ITEMS && isCurrentRun(answer))
        readOrderTypeAnswer(answer);
    else if (action == GET_REP_INFO)
        readRepInfo(answer);
    else if (action == VALIDATE_CUSTOMER)
        readCustomerCheck(answer);
    else if (action == SUBMIT_FOR_CUSTOMER)
        handleSubmitAnswer(answer.body);
    else if (action == SUBMIT_FOR_REP)
        readRepOrder(answer);
}

void WishlistModel::onRefused(const GatewayAnswer& answer)
{
    const QString& action = answer.call.action;
    if (action == VALIDATE_ITEMS && answer.call.parseStep == WHOLE_BAG_STEP) {
        raiseFailure(WishlistModelEvent::VALIDATE_ITEM_FAILED, answer);
    } else if (action == VALIDATE_ITEMS) {
        // A fault ends a per-order-type run as loudly as it ends a whole-bag one.
        if (!isCurrentRun(answer))
            return;
        // One refused group fails the whole run: results gathered so far are discarded and no
        // further group is asked for.
        raiseFailure(WishlistModelEvent::VALIDATE_ITEM_FAILED, answer);
        endOrderTypeRun();
    } else if (action == GET_REP_INFO) {
        // A fault instead of the profile is reported, so the waiting flow ends.
        if (answer.isFault)
            GatewayModel::onRefused(answer);
        else
            bus()->raise(WishlistModelEvent::GET_REP_INFO_FAILED);
    } else if (action == VALIDATE_CUSTOMER) {
        readCustomerCheckRefusal(answer);
    } else if (action == SUBMIT_FOR_CUSTOMER) {
        // A fault instead of the order's answer is told, so the waiting flow ends.
        if (answer.isFault)
            raiseFailure(WishlistModelEvent::SUBMIT_ORDER_FAILED, answer);
        else
            handleSubmitAnswer(answer.body);
    } else if (action == SUBMIT_FOR_REP) {
        // readRepOrder tells faults from other replies itself, so a refusal can be handed over
        // unsorted.
        readRepOrder(answer);
    }
}

void WishlistModel::raiseFailure(const EventKey& key, const GatewayAnswer& answer)
{
    bus()->raise(key, codeAndMessage(answer.code, answer.msg));
}

void WishlistModel::readRepInfo(const GatewayAnswer& answer)
{
    const bool addCustomer = answer.call.tag == 1;
    const QVariantMap profile = answer.value(QStringLiteral("data")).toObject().toVariantMap();
    // The profile has to pass the status check before it counts as found. Without the lookup model
    // that cannot be checked, and the result is a failure.
    if (!m_codeLookup || !m_codeLookup->validateRepStatus(profile)) {
        bus()->raise(WishlistModelEvent::GET_REP_INFO_FAILED);
        return;
    }
    bus()->raise(WishlistModelEvent::GET_REP_INFO_SUCCESS,
                 addCustomer ? QVariant(QVariantMap{{QStringLiteral("addCustomer"), true}})
                             : QVariant());
}

void WishlistModel::readCustomerCheck(const GatewayAnswer& answer)
{
    const QJsonArray list = answer.value(QStringLiteral("custProfileList")).toArray();
    // An accepted answer with an empty or absent list found nobody, and that is told as a failure.
    if (list.isEmpty()) {
        bus()->raise(WishlistModelEvent::VALIDATE_CUSTOMER_FAILED);
        return;
    }
    bus()->raise(WishlistModelEvent::VALIDATE_CUSTOMER_SUCCESS,
                 QVariantMap{{QStringLiteral("repList"), list.toVariantList()}});
}

void WishlistModel::readCustomerCheckRefusal(const GatewayAnswer& answer)
{
    // Tested first because this fault goes out as an application error event in place of the
    // customer check's own failure event.
    if (answer.isFault && answer.code == ErrorConstants::CODE_400) {
        bus()->dispatch(AppErrorEvent(AppErrorEvent::INVALID_DATA_FORMAT,
                                      answer.msg + CUSTOMER_CHECK_400_SUFFIX));
        return;
    }
    const QString firstError =
        answer.errors.isEmpty()
            ? QString()
            : answer.errors.first().toObject().value(QStringLiteral("errCd")).toString();
    // Being unknown to the service is a valid outcome of the check, so this refusal is raised as a
    // success with isNewCustomer set. Only the first error is looked at, and a fault never counts
    // as a new customer.
    if (!answer.isFault && firstError == NEW_CUSTOMER_CODE) {
        bus()->raise(WishlistModelEvent::VALIDATE_CUSTOMER_SUCCESS,
                     QVariantMap{{QStringLiteral("isNewCustomer"), true}});
        return;
    }
    bus()->raise(WishlistModelEvent::VALIDATE_CUSTOMER_FAILED);
}

void WishlistModel::readRepOrder(const GatewayAnswer& answer)
{
    if (answer.isFault) {
        const QJsonObject response = answer.body.value(CUST_ORDER_RESPONSE).toObject();
        // A fault may still contain the order response. Its own code and message are then the ones
        // told; otherwise those of the gateway's answer are used.
        const bool own = answer.body.value(CUST_ORDER_RESPONSE).isObject();
        bus()->raise(WishlistModelEvent::SUBMIT_ORDER_FAILED,
                     own ? codeAndMessage(text(response.value(QStringLiteral("code"))),
                                          text(response.value(QStringLiteral("msg"))))
                         : codeAndMessage(answer.code, answer.msg));
        return;
    }
    // An answer without a token leaves the current one in place, since storing an empty text would
    // lose it.
    if (!answer.token.isEmpty() && m_appConfig)
        m_appConfig->userVO().token = answer.token;
    trackSubmission(SECTION_ORDER, QStringLiteral("SubmittedConfirmationModal"),
                    QStringLiteral("Shopping Bag:Customer Submitted Order"), answer.envelope);
    // The answer goes out as plain text, not parsed, so the receiver reads the order's outcome
    // from it.
    bus()->raise(WishlistModelEvent::SUBMIT_ORDER_SUCCESS_BY_REP,
                 QVariantMap{{QStringLiteral("evt"), answer.result.text()}});
}

void WishlistModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // The customer check uses the same parse step, so the action is tested too. Ending the run
    // before the failure is passed on keeps its late answers from being taken up.
    if (call.action == VALIDATE_ITEMS && call.parseStep == RESULT_HOOK_STEP)
        endOrderTypeRun();
    if (call.action != SUBMIT_FOR_REP) {
        GatewayModel::onCallFailed(call, failure);
        return;
    }
    // A representative's per-customer order: the flow decides what the user is told.
    recordErrorCode(call);
    // Replaces the general handling of GatewayModel for this one action; the event carries no
    // data.
    bus()->raise(WishlistModelEvent::NETWORK_FAILED_ON_SUBMIT);
}
