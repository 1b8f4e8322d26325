/*
 * Turns a product number, a quantity, an order type or brochure and a customer into one wishlist
 * line. The setters store a value and recheck the Add button; setProductID also looks the number
 * up and reports the result over the bus. addTapped checks the field texts, then validateItems
 * looks up again, fillLine builds the line and resetView clears the form. Full ordering asks the
 * catalogue before the brochures, otherwise just the chosen brochure is searched. The look-ups
 * hand the brochure and product they found to fillLine through m_brochures. wire must run first,
 * as it fetches these models.
 */
#include "QuickAddViewPM.h"

#include "brochure/catalogue/model/IQuickAddBrochures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "customers/constants/StringConstants.h"
#include "customers/model/ISelectedCustomer.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "offers/model/IRepItemQuickLookup.h"
#include "order/dashboard/model/QuickAddModel.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IRepProfileModel.h"
#include "search/events/SearchEvents.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <cmath>

namespace {
// Descriptions can hold this literal text in place of a value; itemDescription treats it like an
// empty one.
const QString NULL_TEXT = QStringLiteral("<null>");

// NaN and infinity become an empty text, so no such word ends up in a campaign number or year.
QString decimalText(double number)
{
    return std::isfinite(number) ? JsConv::numberToText(number) : QStringLiteral("");
}

// A text as a number the way the look-ups read it: "" is 0, a non-number is NaN.
double numberOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : std::nan("");
}

// Customers arrive either as the typed value or as a map of its fields; both end up as the same
// type here.
CustomerDetailsVO customerOf(const QVariant& record)
{
    if (record.metaType() == QMetaType::fromType<CustomerDetailsVO>())
        return record.value<CustomerDetailsVO>();
    return Records::fromMap<CustomerDetailsVO>(record.toMap());
}

bool holdsCustomer(const QVariant& record)
{
    return record.isValid() && !record.isNull();
}

// The picture number a line takes: the brochure product's, else the catalogue item's, as a
// line added from the item's search row takes it; -1 for none.
int pictureNumberOf(const std::optional<ProductVO>& product, const std::optional<RepItemVO>& item)
{
    if (product)
        return product->fSC;
    // An item number of 0 counts as none, so it gives -1 just as a missing item does.
    const int number = item ? JsConv::toInt32(item->itemFscNr) : 0;
    return number != 0 ? number : -1;
}
} // namespace

void QuickAddViewPM::wire(Context& context)
{
    // clearBrochureSelection, lookInBrochure and fillBrochureData use m_brochures without a null
    // test, so their callers have to make that test first.
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_quickAdd = context.get<QuickAddModel>();
    m_brochures = context.get<IQuickAddBrochures>();
    m_catalogue = context.get<IRepItemQuickLookup>();
    m_profile = context.get<IRepProfileModel>();
    m_customers = context.get<ISelectedCustomer>();
    m_pendingOrders = context.get<IPendingOrderTypes>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_wishlist = context.get<IWishlistModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_app = context.get<BexaMobileApp>();
    m_views = context.get<GlobalViewManager>();
    emit wired();
}

void QuickAddViewPM::subscribe(EventBus& bus)
{
    // The parameter hides the member function of the same name, hence this->bus() inside the
    // lambda.
    bus.on(CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED, this,
           [this] { this->bus()->raise(ViewEvent::UPDATE_QUICK_ADD_DEFAULT_CUST); });
    bus.on(CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD, this, &QuickAddViewPM::onCustomerChange);
    bus.on(SearchEvents::SELECT_ITEM, this, &QuickAddViewPM::onSearchSelectItem);
    // Success and failure both end the busy loader that loadRepProfile shows; dropping either
    // would leave it up after that outcome.
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, [] { LoadingManager::hideBusyLoader(); });
    bus.on(AppDataEvent::REP_PROFILE_LOAD_FAILURE, this, [] { LoadingManager::hideBusyLoader(); });
}

// ---- State ---------------------------------------------------------------------------------

void QuickAddViewPM::setProductID(const QString& text)
{
    // Stored before the look-up, which reads m_productID and may replace it with the catalogue's
    // form.
    m_productID = text;
    emit productIDChanged();
    // The screen's prompt text lands here: no look-up, no event.
    if (std::isnan(numberOf(text)))
        return;
    // An empty text counts as 0 in numberOf, so clearing the field passes the test above and is
    // looked up like a typed number.
    setError(false);
    onFieldValidation();
    const Found found = lookUp(false);
    if (!found.any()) {
        bus()->raise(ViewEvent::NO_PRODUCT_EXIST);
        return;
    }
    // The event carries a RepItemVO when the catalogue knew the number and a ProductVO otherwise,
    // so a listener must accept both.
    bus()->raise(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION,
                 found.item ? QVariant::fromValue(*found.item)
                            : QVariant::fromValue(*found.product));
}

void QuickAddViewPM::setQuantity(int quantity)
{
    m_quantity = quantity;
    emit quantityChanged();
    setError(false);
    onFieldValidation();
}

// One index serves two lists: the shown order types with full ordering, the held brochures without
// it. hasChosenEntry checks it against whichever list applies.
void QuickAddViewPM::setBrochureIndex(int index)
{
    m_brochureIndex = index;
    emit brochureIndexChanged();
    setError(false);
    onFieldValidation();
}

void QuickAddViewPM::setProductDesc(const QString& text)
{
    if (m_productDesc == text)
        return;
    m_productDesc = text;
    emit productDescChanged();
}

void QuickAddViewPM::setError(bool error)
{
    if (m_isError == error)
        return;
    m_isError = error;
    emit isErrorChanged();
}

// Null while the configuration, its settings or the ordering block is absent; callers test the
// result before they read a setting.
const FullRepOrderingVO* QuickAddViewPM::ordering() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

bool QuickAddViewPM::fullOrdering() const
{
    return AppConstants::supportFullRepOrd;
}

bool QuickAddViewPM::allowSearch() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings && settings->allowSearch == QStringLiteral("1");
}

bool QuickAddViewPM::agreementBox() const
{
    return ordering() && ordering()->enableAgrmntIndOnSubmit != 0;
}

QString QuickAddViewPM::text(const QString& key) const
{
    // Without a language model the key itself is shown. The prompt comparisons still work then, as
    // both sides get their text from here.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QList<OrderTypeVO> QuickAddViewPM::shownOrderTypes() const
{
    // Positions on the screen count in this list, after any filtering. Indexing
    // settings->orderTypeList directly would pick another type as soon as the filter drops an
    // earlier one.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (!settings)
        return {};
    if (ordering() && ordering()->enableOrderListOnShipping == 1)
        return m_appConfig->filterOrderType(settings->orderTypeList);
    return settings->orderTypeList;
}

std::optional<OrderTypeVO> QuickAddViewPM::chosenOrderType() const
{
    // An index past the end, as after the list has become shorter, gives no type instead of a
    // wrong one.
    const QList<OrderTypeVO> types = shownOrderTypes();
    if (m_brochureIndex < 0 || m_brochureIndex >= types.size())
        return std::nullopt;
    return types.at(m_brochureIndex);
}

// The upper bound depends on the mode: with 3 held brochures and no full ordering, indexes 0 to 2
// pass and 3 fails.
bool QuickAddViewPM::hasChosenEntry() const
{
    if (fullOrdering())
        return chosenOrderType().has_value();
    const qsizetype held = m_brochures ? m_brochures->heldBrochures().size() : 0;
    return m_brochureIndex >= 0 && m_brochureIndex < held;
}

// ---- Look-ups ------------------------------------------------------------------------------

QString QuickAddViewPM::itemDescription(const RepItemVO& item)
{
    // The short text wins unless it is empty or "<null>"; then the line's name stands in.
    const QString shortText = item.lineNrShrtDescTxt;
    return shortText.isEmpty() || shortText == NULL_TEXT ? item.lineNrNm : shortText;
}

std::optional<RepItemVO> QuickAddViewPM::catalogueItem()
{
    // The campaign comes from chooseCampaign, not from the order type, so an entry must have been
    // chosen for the search to hit the intended campaign.
    if (!m_catalogue)
        return std::nullopt;
    const double number = numberOf(selectedCampaignNumber);
    const double year = numberOf(selectedCampaignYear);
    if (ordering() && ordering()->lineNumberLengh != 0) {
        const std::optional<RepItemVO> item =
            m_catalogue->getRepItemConvertedLineNo(m_productID, number, year);
        // This changes the member without productIDChanged. Later steps, such as the segmented
        // check and the line itself, work with the converted number.
        if (item)
            m_productID = item->lineNr; // the catalogue's own form of the number
        return item;
    }
    return m_catalogue->getBrochurePackOrDemoItemByLineAndCampaignNo(m_productID, number, year);
}

void QuickAddViewPM::takeItem(const RepItemVO& item)
{
    setProductDesc(itemDescription(item));
    // Kept beyond this look-up: quantityLimit reads it for the type's limit, and fillLine falls
    // back on it when the catalogue gives no item.
    prodTyp = item.prodTyp;
}

// Both are cleared together because fillLine takes brochure data only when it finds a brochure and
// a product.
void QuickAddViewPM::clearBrochureSelection()
{
    m_brochures->setQuickAddSelectedBrochure({});
    m_brochures->setSearchedProduct(std::nullopt);
}

// Leaves the shared selection either complete or empty: brochure and product on a hit, neither on
// a miss. The brochure must not be null, as it is dereferenced.
std::optional<ProductVO> QuickAddViewPM::lookInBrochure(const Brochure& brochure)
{
    m_brochures->setQuickAddSelectedBrochure(brochure);
    const std::optional<ProductVO> product =
        m_brochures->productExistInBrochure(*brochure, m_productID);
    if (product)
        m_brochures->setSearchedProduct(product);
    else
        clearBrochureSelection();
    return product;
}

std::optional<ProductVO> QuickAddViewPM::scanCampaign(double campaignNumber, const QString& year)
{
    if (!m_brochures)
        return std::nullopt;
    const QList<Brochure> brochures = m_brochures->heldBrochures();
    if (brochures.isEmpty())
        return std::nullopt;
    // Another screen's brochure or product never reaches this line.
    clearBrochureSelection();
    for (const Brochure& brochure : brochures) {
        // Brochures hold a two-digit year and the argument has four: 24 becomes "2024" and matches
        // the year "2024". A campaign number of NaN equals nothing, so an unreadable number finds
        // no brochure.
        if (!brochure || brochure->campaignNumber != campaignNumber ||
            QStringLiteral("20") + decimalText(brochure->campaignYear) != year)
            continue;
        // The first brochure holding the number keeps its data for the line.
        if (std::optional<ProductVO> product = lookInBrochure(brochure))
            return product;
    }
    return std::nullopt;
}

std::optional<ProductVO> QuickAddViewPM::chosenBrochureProduct()
{
    if (!m_brochures)
        return std::nullopt;
    const QList<Brochure> brochures = m_brochures->heldBrochures();
    // A held entry can be null, so the range test alone is not enough before lookInBrochure
    // dereferences it.
    if (m_brochureIndex < 0 || m_brochureIndex >= brochures.size() ||
        !brochures.at(m_brochureIndex))
        return std::nullopt;
    return lookInBrochure(brochures.at(m_brochureIndex));
}

// Fills the description and the shared brochure selection as it searches, besides returning what
// it found. Both callers treat an empty result as an unknown product.
QuickAddViewPM::Found QuickAddViewPM::lookUp(bool forAdd)
{
    Found found;
    if (!fullOrdering()) {
        found.product = chosenBrochureProduct();
        if (found.product)
            setProductDesc(found.product->productName);
        return found;
    }
    found.item = catalogueItem();
    if (found.item) {
        takeItem(*found.item);
        // Add needs no brochure once the catalogue has the item. The brochure and product left by
        // the last scan stay in place, and fillLine still takes its page and images from them.
        if (forAdd)
            return found;
    }
    // Typing scans the order type's campaign; Add scans the chosen item campaign.
    const std::optional<OrderTypeVO> type = chosenOrderType();
    // The two sources write the year alike: itemCampaignList holds it in full, and the type's year
    // is turned into text for the same comparison.
    if (forAdd)
        found.product = scanCampaign(numberOf(selectedCampaignNumber), selectedCampaignYear);
    else if (type)
        found.product = scanCampaign(type->cmpgnNr, decimalText(type->cmpgnYrNr));
    // The catalogue's description, already set by takeItem, takes precedence over the brochure's
    // name.
    if (found.product && !found.item)
        setProductDesc(found.product->productName);
    return found;
}

// ---- Add -----------------------------------------------------------------------------------

void QuickAddViewPM::onFieldValidation()
{
    // The field's prompt text can be stored as the product number, so it is ruled out here along
    // with an empty one.
    const bool enabled = !m_productID.isEmpty() &&
                         m_productID != text(QStringLiteral("quick_add_search")) &&
                         m_quantity > 0 && m_brochureIndex >= 0 && hasChosenEntry();
    if (enabled == m_addBtnEnabled)
        return;
    m_addBtnEnabled = enabled;
    emit addBtnEnabledChanged();
}

// The tests run in a fixed order and the first failure ends them, so one attempt raises at most
// one error event. validationPassed keeps the outcome after the call.
bool QuickAddViewPM::validateItems()
{
    validationPassed = true;
    const auto fail = [this](const EventKey* key) {
        setError(true);
        validationPassed = false;
        if (key)
            bus()->raise(*key);
        return false;
    };
    // Has to come before the segmented test, because the look-up may rewrite m_productID into the
    // form that test compares.
    if (!lookUp(true).any())
        return fail(&ViewEvent::PRODUCT_ID_ERROOR);
    if (m_quantity <= 0)
        return fail(&ViewEvent::QUANTITY_ERROR);
    const QVariantList segmented =
        m_profile ? m_profile->repProfile().sgmntdLineNrArray : QVariantList();
    // A number on the profile's segmented list is refused, but only where the market switches the
    // check on.
    if (!m_productID.isEmpty() && ordering() && ordering()->enableSegmentedOrd != 0 &&
        segmented.contains(QVariant(m_productID)))
        return fail(&ViewEvent::SEGMENTED_ORDER_ERROR);
    // The last net for what the tests above let through, such as an index with no entry behind it.
    // It marks the error without raising an event.
    if (m_productID.isEmpty() || m_quantity <= 0 || m_brochureIndex < 0 || !hasChosenEntry())
        return fail(nullptr);
    return true;
}

void QuickAddViewPM::addProductToWishList()
{
    if (!validateItems())
        return;
    setError(false);
    WishlistItemVO line;
    // The line must be filled before resetView, which empties the product number and puts the
    // quantity back to 1.
    fillLine(line);
    bus()->raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    resetView();
}

void QuickAddViewPM::fillLine(WishlistItemVO& line)
{
    std::optional<RepItemVO> item;
    if (fullOrdering()) {
        if (const std::optional<OrderTypeVO> type = chosenOrderType()) {
            line.orderType = type->ordTyp;
            line.orderTypeId = type->ordTypLbl;
            line.orderCampaignNumber = decimalText(type->cmpgnNr);
            line.orderCampaignYear = decimalText(type->cmpgnYrNr);
        }
        // Asked again rather than passed in from validateItems, so the line reflects the number
        // and campaign as they stand now.
        item = catalogueItem();
        line.prodTyp = item ? item->prodTyp : prodTyp;
        // Stands for no page; fillBrochureData replaces it when a brochure product is held.
        line.pageNumber = -1;
    }
    const Brochure brochure = m_brochures ? m_brochures->quickAddSelectedBrochure() : Brochure();
    const std::optional<ProductVO> product =
        m_brochures ? m_brochures->searchedProduct() : std::nullopt;
    // Both halves are needed: the brochure gives the campaign and title, the product gives the
    // spread and page.
    const bool held = brochure && product;
    // Catalogue wording and price win even when a brochure product is held as well; that product
    // then adds just its brochure, page, image and picture number.
    if (item) {
        line.productDesc = itemDescription(*item);
        line.productName = item->lineNrNm;
        line.price = Money::fromNumber(item->brchrPrcAmt);
        // An empty prsnlInd means no choice was made, so the line keeps its own default and is not
        // greyed out from the item.
        if (!prsnlInd.isEmpty()) {
            line.prsnlInd = prsnlInd;
            line.disablePrsnlInd = item->greyedOut;
        }
    } else if (held) {
        line.productDesc = product->productDesc;
        line.productName = product->productName;
        line.price = Money::fromNumber(product->price);
    }
    // The chosen item campaign comes first and fillBrochureData may overwrite it, so the order of
    // these steps decides which campaign the line carries.
    line.campaignID = selectedCampaignNumber;
    line.campaignYear = getFullCmpgnYear(selectedCampaignYear);
    if (held)
        fillBrochureData(line, brochure, *product);
    line.productQuantity = m_quantity;
    line.productID = m_productID;
    // Not a plain read: with no customer chosen, lineCustomer also makes the default one the
    // shared choice.
    line.customerDetailsVO = customerOf(lineCustomer());
    line.fSC = pictureNumberOf(product, item);
}

void QuickAddViewPM::fillBrochureData(WishlistItemVO& line, const Brochure& brochure,
                                      const ProductVO& product) const
{
    line.brochureID = brochure->brochureID;
    line.brochureName = brochure->title;
    line.campaignID = decimalText(brochure->campaignNumber);
    line.campaignYear = getFullCmpgnYear(decimalText(brochure->campaignYear));
    line.spreadID = product.spreadID;
    line.pageNumber = WishlistItemVO::pageOfPrinted(product.pageNumber);
    // Images belong to the spread, not the product, so they are fetched by the product's spread
    // id. Each size has a local path and an actual one, and the line's large image is the spread's
    // medium one.
    const SpreadVO spread =
        m_brochures->getSpreadByIdInBrochure(brochure->brochureID, product.spreadID);
    line.itemImagePath = spread.smallImagePathLocal;
    line.itemImageActualPath = spread.smallImagePath;
    line.largeImagePath = spread.mediumImagePathLocal;
    line.largeImageActualPath = spread.mediumImagePath;
}

QVariant QuickAddViewPM::lineCustomer()
{
    if (!m_customers)
        return m_appConfig ? m_appConfig->userVO().defaultCustomerDetailVo : QVariant();
    // The default customer is written into the shared selection, so selectedCustomerText and other
    // readers of that model see the same customer as the line.
    if (!holdsCustomer(m_customers->chosenCustomer()) && m_appConfig) {
        const QVariant fallback = m_appConfig->userVO().defaultCustomerDetailVo;
        m_customers->setChosenCustomer(QVariant::fromValue(customerOf(fallback)));
    }
    return m_customers->chosenCustomer();
}

void QuickAddViewPM::resetView()
{
    setProductID(QStringLiteral(""));
    setQuantity(1);
    // Cleared after the number, because setProductID runs a look-up that can itself write a
    // description.
    setProductDesc(QStringLiteral(""));
    bus()->raise(ViewEvent::RESET_VIEW);
}

QString QuickAddViewPM::getFullCmpgnYear(const QString& year)
{
    // Only two characters are extended: "24" becomes "2024", while "2024" and an empty text come
    // back unchanged.
    return year.size() == 2 ? QStringLiteral("20") + year : year;
}

void QuickAddViewPM::loadRepProfile()
{
    // The loader is shown before the request, so a reply that comes at once still finds it there
    // to hide.
    LoadingManager::showBusyLoader();
    if (m_profile)
        m_profile->loadRepProfile();
}

// ---- Bus -----------------------------------------------------------------------------------

void QuickAddViewPM::onSearchSelectItem(const Event& event)
{
    const SearchedProductVO::Row row = event.data().value<SearchedProductVO::Row>();
    // A row comes in one of two shapes: full ordering rows carry the number and name themselves,
    // the others wrap a ProductVO.
    if (row && row->isSupportFullRepOrd) {
        setProductID(row->lineNr);
        // Set after the number so that the name from the search row replaces whatever the look-up
        // wrote.
        setProductDesc(row->lineNrNm);
    } else if (row) {
        const ProductVO product = row->product.value<ProductVO>();
        setProductID(product.productID);
        setProductDesc(product.productName);
    }
    bus()->raise(ViewEvent::UPDATE_QUICK_ADD_PRODUCT);
}

void QuickAddViewPM::onCustomerChange()
{
    // From here on addTapped leaves the chosen customer alone instead of putting the default one
    // back.
    m_customerPicked = true;
    bus()->raise(ViewEvent::UPDATE_QUICK_ADD_CUSTOMER);
    setError(false);
    onFieldValidation();
}

// ---- The screen's choices ------------------------------------------------------------------

QVariantList QuickAddViewPM::firstListEntries() const
{
    QVariantList entries;
    if (fullOrdering()) {
        for (const OrderTypeVO& type : shownOrderTypes())
            entries.append(
                QVariantMap{{QStringLiteral("label"), MarketDigits::of(type.ordTypLbl)}});
        return entries;
    }
    const QList<Brochure> brochures =
        m_brochures ? m_brochures->heldBrochures() : QList<Brochure>();
    // A null brochure still gets an entry with an empty label; skipping it would shift the later
    // positions away from heldBrochures.
    for (const Brochure& brochure : brochures)
        entries.append(
            QVariantMap{{QStringLiteral("label"),
                         brochure ? MarketDigits::of(brochure->titleCampaign) : QString()}});
    return entries;
}

int QuickAddViewPM::initialPosition()
{
    int position = 0;
    if (!fullOrdering()) {
        position = m_brochures ? m_brochures->selectedBrochureIndex() : 0;
        const QList<Brochure> brochures =
            m_brochures ? m_brochures->heldBrochures() : QList<Brochure>();
        if (position >= 0 && position < brochures.size())
            m_brochures->setQuickAddSelectedBrochure(brochures.at(position));
    } else {
        const QList<OrderTypeVO> types = shownOrderTypes();
        const RepProfileVO* profile = m_profile ? &m_profile->repProfile() : nullptr;
        // Looks for the order type of the profile's current sales campaign, matching number and
        // year. With no profile or no match, position 0 stands.
        for (qsizetype i = 0; profile && i < types.size(); ++i) {
            if (types.at(i).cmpgnNr == numberOf(profile->currSlsCmpgnNr) &&
                types.at(i).cmpgnYrNr == numberOf(profile->currSlsYrNr)) {
                position = int(i);
                break;
            }
        }
        // With full ordering no brochure is chosen up front; the scans set one when they find the
        // number.
        if (m_brochures)
            m_brochures->setQuickAddSelectedBrochure({});
    }
    // The position goes to this object for validation and to m_quickAdd as the shared index, as in
    // chooseFirstEntry.
    setBrochureIndex(position);
    if (m_quickAdd)
        m_quickAdd->setQuickAddBrochureIndex(position);
    return position;
}

QVariantList QuickAddViewPM::campaignEntries(int position) const
{
    const QList<OrderTypeVO> types = shownOrderTypes();
    if (position < 0 || position >= types.size())
        return {};
    QVariantList entries;
    for (const QString& campaign : types.at(position).itemCampaignList) {
        // A campaign is written year first: "2024_12" gives the year "2024" and the number "12".
        // value() returns an empty text for a missing part, so a malformed entry does not fail.
        const QStringList parts = campaign.split(QLatin1Char('_'));
        const QString number = parts.value(1);
        entries.append(
            QVariantMap{{QStringLiteral("label"), text(QStringLiteral("brochures_footer")) + u' ' +
                                                      MarketDigits::of(number)},
                        {QStringLiteral("year"), parts.value(0)},
                        {QStringLiteral("number"), number}});
    }
    return entries;
}

void QuickAddViewPM::chooseCampaign(const QVariantMap& entry)
{
    // Expects an entry made by campaignEntries. The texts are kept for the line and the look-ups,
    // while the brochure model gets the number as a double, NaN if it cannot be read.
    selectedCampaignNumber = entry.value(QStringLiteral("number")).toString();
    selectedCampaignYear = entry.value(QStringLiteral("year")).toString();
    if (m_brochures)
        m_brochures->setSelectedCampaignNumber(numberOf(selectedCampaignNumber));
}

void QuickAddViewPM::chooseFirstEntry(int position)
{
    if (m_quickAdd)
        m_quickAdd->setQuickAddBrochureIndex(position);
    setBrochureIndex(position);
    // With full ordering the position counts order types, so using it on the brochure list would
    // select an unrelated brochure.
    if (fullOrdering() || !m_brochures)
        return;
    const QList<Brochure> brochures = m_brochures->heldBrochures();
    if (position >= 0 && position < brochures.size())
        m_brochures->setQuickAddSelectedBrochure(brochures.at(position));
}

bool QuickAddViewPM::orderTypeNeedsQuestion(int position)
{
    const QList<OrderTypeVO> types = shownOrderTypes();
    if (!fullOrdering() || position < 0 || position >= types.size())
        return false;
    // This market is never asked, whatever orders are pending.
    if (m_appConfig && m_appConfig->userVO().marketCode.toUpper() == QStringLiteral("ES"))
        return false;
    const OrderTypeVO& type = types.at(position);
    // A pending order of the same campaign, year and type makes the question needless. Without the
    // model the answer is yes, so the user is asked.
    return !(m_pendingOrders &&
             m_pendingOrders->isOrderTypeExist(type.cmpgnNr, type.cmpgnYrNr, type.ordTyp));
}

int QuickAddViewPM::menuIndex() const
{
    return fullOrdering() ? 4 : 3;
}

bool QuickAddViewPM::needsProfileReload() const
{
    // Limited to markets with the segmented check, the same setting under which validateItems
    // consults the profile's list.
    return ordering() && ordering()->enableSegmentedOrd != 0 && m_profile &&
           m_profile->repProfile().tevarAvailable == 0;
}

int QuickAddViewPM::quantityLimit()
{
    if (!fullOrdering())
        return 0;
    // addTapped compares with the stored maxQnty, so this has to run again once a look-up changes
    // prodTyp. Without the limits model 999 applies.
    maxQnty = m_limits ? int(m_limits->getProdTypeLimitVO(prodTyp).prodLimit) : 999;
    return maxQnty;
}

QString QuickAddViewPM::initialCustomerText(const QVariant& data) const
{
    // An order's customer handed over by the opening screen goes before the default; data that is
    // no map simply yields an empty name.
    const QString orderCustomer =
        data.toMap().value(QStringLiteral("selectedOrderCustName")).toString();
    return orderCustomer.isEmpty() ? defaultCustomerText() : orderCustomer;
}

QString QuickAddViewPM::defaultCustomerText() const
{
    const QString name = m_appConfig ? m_appConfig->userVO().defaultCustomerName : QString();
    // addTapped relies on this exact text to recognise an untouched customer field, so both must
    // keep using the same wording.
    return name.isEmpty() ? text(QStringLiteral("quick_add_customer")) : name;
}

QString QuickAddViewPM::selectedCustomerText() const
{
    const QVariant chosen = m_customers ? m_customers->chosenCustomer() : QVariant();
    if (!holdsCustomer(chosen))
        return text(QStringLiteral("quick_add_customer"));
    const CustomerDetailsVO customer = customerOf(chosen);
    return customer.firstName + u' ' + customer.lastName;
}

QVariantMap QuickAddViewPM::addTapped(const QString& customerText, const QString& quantityText)
{
    const QString title = text(QStringLiteral("global_title_error"));
    // The prompt counts as no customer. Each early exit returns an empty map, which tells the
    // caller that nothing was tried.
    if (customerText.isEmpty() || customerText == text(QStringLiteral("quick_add_customer"))) {
        AlertManager::showAlert(text(QStringLiteral("error_order_no_cust")), title);
        return {};
    }
    // toInt gives 0 for a text that is no whole number, so "2.5" is refused below. This tests the
    // field's text; the line itself takes m_quantity.
    const int typed = quantityText.trimmed().isEmpty() ? 0 : quantityText.toInt();
    if (typed <= 0 || (fullOrdering() && typed > maxQnty)) {
        AlertManager::showAlert(text(QStringLiteral("error_bexa_ITEM000115")), title);
        return {};
    }
    // Until a customer is picked here the field shows the default customer; the line goes to that
    // one, not to a customer last looked at on another screen.
    const QVariant fallback =
        m_appConfig ? m_appConfig->userVO().defaultCustomerDetailVo : QVariant();
    if (m_customers && !m_customerPicked && holdsCustomer(fallback) &&
        customerText == defaultCustomerText())
        m_customers->setChosenCustomer(QVariant::fromValue(customerOf(fallback)));
    // Built before the add, because resetView empties the product number the record reports. It is
    // returned even if validateItems then refuses the line.
    const QVariantMap record = clickRecord();
    if (m_tracker)
        m_tracker->track(QStringLiteral("Orders"), QStringLiteral("QuickAddView"),
                         QStringLiteral("trackClick"), record);
    addProductToWishList();
    return record;
}

QVariantMap QuickAddViewPM::clickRecord() const
{
    QVariantMap record{
        {QStringLiteral("viewPageName"), VIEW_PAGE_NAME},
        {QStringLiteral("productID"), m_productID},
        {QStringLiteral("linkName"), QStringLiteral("ProductList:Representative:QuickAdd")},
        {QStringLiteral("wishlistLength"), m_wishlist ? m_wishlist->totalItemsLength() : 0}};
    const Brochure brochure = m_brochures ? m_brochures->quickAddSelectedBrochure() : Brochure();
    if (!brochure)
        return record;
    // A download still under way counts like a finished one.
    const bool full = brochure->isDownloadedFull == 1 || brochure->isDownloadingFull == 1;
    const bool mini = brochure->isDownloadedMini == 1 || brochure->isDownloadingMini == 1;
    record.insert(QStringLiteral("campaignYear"),
                  QStringLiteral("20") + decimalText(brochure->campaignYear));
    record.insert(QStringLiteral("campaignNum"), brochure->campaignNumber);
    record.insert(QStringLiteral("brochureName"), brochure->title);
    // "Mini" needs a mini download and no full one; with both, or with neither, the type is
    // "Full".
    record.insert(QStringLiteral("brochureType"),
                  !full && mini ? QStringLiteral("Mini") : QStringLiteral("Full"));
    return record;
}

void QuickAddViewPM::openCustomerPicker()
{
    // The earlier picker goes first, so m_picker never loses track of one that is still open.
    ControllerOverlays::drop(m_picker);
    m_picker = ControllerOverlays::create(
        m_app, QStringLiteral("CustomerListPopOverView"), parent() ? parent() : this,
        {{QStringLiteral("targetView"), StringConstants::QUICK_ADD_LABEL}});
    // create can come back empty, in which case no picker opens.
    if (m_picker)
        m_picker->open(m_picker->directionUp(), QString(), 1, PICKER_DELAY_MS);
}

void QuickAddViewPM::tearDown()
{
    ControllerOverlays::drop(m_picker);
}

void QuickAddViewPM::askNewOrder(int position)
{
    // The alert may be answered after this object is gone; the guarded pointer turns such an
    // answer into nothing instead of a call on a dead object.
    QPointer<QuickAddViewPM> self(this);
    const auto decline = [self] {
        if (self)
            emit self->newOrderDeclined();
    };
    AlertManager::showAlert(
        text(QStringLiteral("mdno_body")), text(QStringLiteral("mdno_header")),
        text(QStringLiteral("mdno_btn_yes")),
        [self, position] {
            if (self)
                emit self->newOrderAccepted(position);
        },
        true, decline, true, text(QStringLiteral("mdno_btn_no")), decline, true);
}

void QuickAddViewPM::pushScreen(const QString& name) const
{
    // Without a view manager or a current navigator the request is dropped.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name);
}

void QuickAddViewPM::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
