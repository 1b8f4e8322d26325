/*
 * Drives adding a product to the bag by typed number. With brochures held, setting the number,
 * quantity or brochure index clears the error and re-evaluates whether Add is enabled; the number
 * is also looked up in the brochure at the current index to fill in the description. Choosing a
 * brochure writes it to the shared brochure model, and Add checks against that selection, not the
 * index. A passed check leaves its product behind for building the line, which goes out on the
 * event bus before the fields are reset. wire must run before look-ups, since until then no
 * brochures are held.
 */
#include "CustQuickAddViewPM.h"

#include "brochure/catalogue/model/IQuickAddBrochures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/RecordListModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "search/events/SearchEvents.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "wishlist/model/CustQuickAddModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistModel.h"

#include <QRegularExpression>

#include <cmath>

namespace {
QString decimalText(double number)
{
    return std::isfinite(number) ? JsConv::numberToText(number) : QStringLiteral("");
}

CustomerDetailsVO customerOf(const QVariant& record)
{
    if (record.metaType() == QMetaType::fromType<CustomerDetailsVO>())
        return record.value<CustomerDetailsVO>();
    return Records::fromMap<CustomerDetailsVO>(record.toMap());
}

// Only digits compare as an integer: the prompt text or an empty field would otherwise read as
// 0 and find any product whose number is not a number.
bool isWholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}
} // namespace

void CustQuickAddViewPM::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_quickAdd = context.get<CustQuickAddModel>();
    m_brochures = context.get<IQuickAddBrochures>();
    m_wishlist = context.get<WishlistModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    // Emitted last: allowSearch has this as its change signal, and reading it earlier would still
    // find no settings.
    Q_EMIT wired();
}

void CustQuickAddViewPM::subscribe(EventBus& bus)
{
    bus.on(SearchEvents::SELECT_ITEM, this, &CustQuickAddViewPM::onSearchSelectItem);
}

// ---- Fields --------------------------------------------------------------------------------

void CustQuickAddViewPM::setProductID(const QString& text)
{
    // With no brochure held the typed text is dropped and the old number stays. Past this check
    // m_brochures is known to be non-null, which lookUp relies on.
    if (brochures().isEmpty())
        return;
    m_productID = text;
    Q_EMIT productIDChanged();
    setError(false);
    onFieldValidation();
    const Brochure brochure = brochureAt(m_brochureIndex);
    const std::optional<ProductVO> product =
        brochure ? lookUp(*brochure, m_productID) : std::nullopt;
    // A miss keeps the typed number and the previous description; the brochure model's searched
    // product is not touched either.
    if (!product) {
        bus()->raise(ViewEvent::NO_PRODUCT_EXIST);
        return;
    }
    // The field is assigned directly because going through the setter would look the number up a
    // second time. If 123 is typed and the match is numbered 00123, the field ends up with 00123,
    // and buildLine later copies that text.
    if (convertsNumbers() && m_productID != product->productID) {
        m_productID = product->productID;
        Q_EMIT productIDChanged();
    }
    m_brochures->setSearchedProduct(product);
    setProductDesc(product->productName);
    bus()->raise(ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION);
}

void CustQuickAddViewPM::setQuantity(int quantity)
{
    m_quantity = quantity;
    Q_EMIT quantityChanged();
    setError(false);
    onFieldValidation();
}

// Moves only the index that setProductID looks up with. The brochure that Add checks changes in
// chooseBrochure, so code that wants both must call onBrochureSelection.
void CustQuickAddViewPM::setBrochureIndex(int index)
{
    m_brochureIndex = index;
    Q_EMIT brochureIndexChanged();
    setError(false);
    onFieldValidation();
}

void CustQuickAddViewPM::setProductDesc(const QString& text)
{
    if (m_productDesc == text)
        return;
    m_productDesc = text;
    Q_EMIT productDescChanged();
}

void CustQuickAddViewPM::setError(bool error)
{
    if (m_isError == error)
        return;
    m_isError = error;
    Q_EMIT isErrorChanged();
}

bool CustQuickAddViewPM::allowSearch() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings && settings->allowSearch == QStringLiteral("1");
}

QString CustQuickAddViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// ---- Brochures -----------------------------------------------------------------------------

QList<CustQuickAddViewPM::Brochure> CustQuickAddViewPM::brochures() const
{
    return m_brochures ? m_brochures->heldBrochures() : QList<Brochure>();
}

CustQuickAddViewPM::Brochure CustQuickAddViewPM::brochureAt(int position) const
{
    const QList<Brochure> held = brochures();
    return position >= 0 && position < held.size() ? held.at(position) : Brochure();
}

bool CustQuickAddViewPM::convertsNumbers() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    return ordering && ordering->lineNumberLengh != 0;
}

std::optional<ProductVO> CustQuickAddViewPM::lookUp(const BrochureVO& brochure,
                                                    const QString& number) const
{
    // Callers must already hold a brochure from m_brochures, which is dereferenced unchecked. With
    // conversion on, a number with anything but digits, such as "12a" or an empty text, is a miss
    // without a query.
    if (!convertsNumbers())
        return m_brochures->productExistInBrochure(brochure, number);
    if (!isWholeNumber(number))
        return std::nullopt;
    return m_brochures->convertedProductExistInBrochure(brochure, number);
}

QVariantList CustQuickAddViewPM::brochureEntries() const
{
    QVariantList entries;
    // A null brochure still gets a row, with an empty label, so that row positions match the
    // indexes brochureAt takes.
    for (const Brochure& brochure : brochures())
        entries.append(
            QVariantMap{{QStringLiteral("label"),
                         brochure ? MarketDigits::of(brochure->titleCampaign) : QString()}});
    return entries;
}

void CustQuickAddViewPM::chooseBrochure(int position)
{
    // The position is stored even when no brochure sits there; the brochure model then keeps its
    // previous selection and campaign number.
    if (m_quickAdd)
        m_quickAdd->setQuickAddBrochureIndex(position);
    const Brochure brochure = brochureAt(position);
    if (!brochure)
        return;
    m_brochures->setQuickAddSelectedBrochure(brochure);
    m_brochures->setSelectedCampaignNumber(brochure->campaignNumber);
}

void CustQuickAddViewPM::onBrochureSelection(int position)
{
    setBrochureIndex(position);
    chooseBrochure(position);
}

int CustQuickAddViewPM::preselectBrochure(const QVariant& openedWith)
{
    bool whole = false;
    const int value = openedWith.toInt(&whole);
    // Comparing with the double rejects fractions: 2.5 converts to some int, which cannot equal
    // 2.5. An opening value of 3 gives the market default, while 0, 1, true or unreadable text
    // give the selected brochure's position.
    const bool other = whole && value != 0 && value != 1 && double(value) == openedWith.toDouble();
    int position = 0;
    if (m_brochures)
        position = other ? m_brochures->marketDefaultBrochureIndex()
                         : m_brochures->selectedBrochureIndex();
    setBrochureIndex(position);
    chooseBrochure(position);
    return position;
}

// ---- Add -----------------------------------------------------------------------------------

void CustQuickAddViewPM::onFieldValidation()
{
    // The prompt is compared because the field may hold it as ordinary text. "12345" with quantity
    // 1 and index 0 enables Add whether or not such a product exists; existence is left to
    // validateItems.
    const bool enabled = !m_productID.isEmpty() &&
                         m_productID != text(QStringLiteral("quick_add_search")) &&
                         m_quantity > 0 && m_brochureIndex >= 0;
    if (enabled == m_addBtnEnabled)
        return;
    m_addBtnEnabled = enabled;
    Q_EMIT addBtnEnabledChanged();
}

bool CustQuickAddViewPM::fail(const EventKey* message)
{
    setError(true);
    if (message)
        bus()->raise(*message);
    return false;
}

bool CustQuickAddViewPM::validateItems()
{
    // Cleared first so that a failed run cannot leave the product of an earlier one.
    m_checkedProduct.reset();
    if (brochures().isEmpty())
        return false;
    const Brochure selected = m_brochures->quickAddSelectedBrochure();
    const std::optional<ProductVO> product =
        selected ? lookUp(*selected, m_productID) : std::nullopt;
    // A miss is stored too, replacing the earlier search result. The product test precedes the
    // quantity test, so an unknown number with quantity 0 raises only PRODUCT_ID_ERROR.
    m_brochures->setSearchedProduct(product);
    if (!product)
        return fail(&ViewEvent::PRODUCT_ID_ERROOR);
    if (m_quantity <= 0)
        return fail(&ViewEvent::QUANTITY_ERROR);
    if (m_productID.isEmpty() || m_brochureIndex < 0)
        return fail(nullptr);
    m_checkedProduct = product;
    return true;
}

void CustQuickAddViewPM::addProductToWishList()
{
    if (!validateItems())
        return;
    setError(false);
    const Brochure brochure = m_brochures->quickAddSelectedBrochure();
    // Both dereferences hold because validateItems returns true only after finding a product in a
    // non-null selected brochure. The line must be built before resetView, which empties the
    // number and sets the quantity back to 1.
    const WishlistItemVO line = buildLine(*brochure, *m_checkedProduct);
    bus()->raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    resetView();
}

WishlistItemVO CustQuickAddViewPM::buildLine(const BrochureVO& brochure,
                                             const ProductVO& product) const
{
    const SpreadVO spread =
        m_brochures->getSpreadByIdInBrochure(brochure.brochureID, product.spreadID);
    WishlistItemVO line;
    line.brochureID = brochure.brochureID;
    line.brochureName = brochure.title;
    // Numbers become text here, so a campaign year of 15 is stored as "15", the short form that
    // WishlistRequests::widenYear expands to "2015".
    line.campaignID = decimalText(brochure.campaignNumber);
    line.campaignYear = decimalText(brochure.campaignYear);
    line.productID = m_productID;
    line.productName = product.productName;
    line.productDesc = product.productDesc;
    line.price = Money::fromNumber(product.price);
    line.productQuantity = m_quantity;
    if (m_appConfig)
        line.customerDetailsVO = customerOf(m_appConfig->userVO().defaultCustomerDetailVo);
    line.spreadID = product.spreadID;
    line.itemImagePath = spread.smallImagePathLocal;
    line.itemImageActualPath = spread.smallImagePath;
    line.largeImagePath = spread.mediumImagePathLocal;
    line.largeImageActualPath = spread.mediumImagePath;
    line.pageNumber = spread.pageIndex;
    return line;
}

void CustQuickAddViewPM::resetView()
{
    // The empty number goes through the normal look-up, which can raise NO_PRODUCT_EXIST and leave
    // the description as it was; hence the separate clearing below. RESET_VIEW comes last, when
    // the fields already hold their reset values.
    setProductID(QStringLiteral(""));
    setQuantity(1);
    setProductDesc(QStringLiteral(""));
    bus()->raise(ViewEvent::RESET_VIEW);
}

void CustQuickAddViewPM::onSearchSelectItem(const Event& event)
{
    const SearchedProductVO::Row row = event.data().value<SearchedProductVO::Row>();
    const ProductVO product = row ? row->product.value<ProductVO>() : ProductVO();
    // The description is set again after the number because the look-up can miss in the chosen
    // brochure and then writes none. An event without a row acts as an empty product.
    setProductID(product.productID);
    setProductDesc(product.productName);
    bus()->raise(ViewEvent::UPDATE_QUICK_ADD_PRODUCT);
}

// ---- Analytics -----------------------------------------------------------------------------

void CustQuickAddViewPM::trackAddClick()
{
    if (m_tracker)
        m_tracker->track(QStringLiteral("Orders"), QStringLiteral("QuickAddView"),
                         QStringLiteral("trackClick"), addClickRecord());
}

QVariantMap CustQuickAddViewPM::addClickRecord() const
{
    const RecordListModel* lines = m_wishlist ? m_wishlist->wishlistItems() : nullptr;
    QVariantMap record{
        {QStringLiteral("viewPageName"), VIEW_PAGE_NAME},
        {QStringLiteral("productID"), m_productID},
        {QStringLiteral("linkName"), QStringLiteral("ProductList:Customer:QuickAdd")},
        {QStringLiteral("wishlistLength"), lines ? lines->count() : 0}};
    const Brochure brochure = m_brochures ? m_brochures->quickAddSelectedBrochure() : Brochure();
    // Without a selected brochure the record ends with the four keys above.
    if (!brochure)
        return record;
    // Mini is reported only when a mini download exists or is running and no full one does; with
    // neither, the type is Full.
    const bool full = brochure->isDownloadedFull == 1 || brochure->isDownloadingFull == 1;
    const bool mini = brochure->isDownloadedMini == 1 || brochure->isDownloadingMini == 1;
    record.insert(QStringLiteral("campaignYear"),
                  QStringLiteral("20") + decimalText(brochure->campaignYear));
    record.insert(QStringLiteral("campaignNum"), brochure->campaignNumber);
    record.insert(QStringLiteral("brochureName"), brochure->title);
    record.insert(QStringLiteral("brochureType"),
                  !full && mini ? QStringLiteral("Mini") : QStringLiteral("Full"));
    return record;
}

// ---- Navigation ----------------------------------------------------------------------------

void CustQuickAddViewPM::pushScreen(const QString& name) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name);
}

void CustQuickAddViewPM::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
