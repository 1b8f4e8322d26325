/*
 * Decides what a representative's product row shows and what its Add button sends. showProduct
 * seeds the order types and flags, and updateAddState then derives the button from quantity() and
 * maxQuantity(). onAddClicked checks customer and quantity again before it raises the map built by
 * repItem. fullOrdering() switches the row between two sets of rules: when it is off there is no
 * maximum and the base class decides about the button. An order type picked by the user takes
 * effect only once setOrderTypeSelection is called.
 */
#include "ProductListRepRowRule.h"

#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "core/constants/AppConstants.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"

namespace {
// The personal-use flags are kept as text, because repItem puts them into the item unchanged.
const QString YES = QStringLiteral("Y");
const QString NO = QStringLiteral("N");
} // namespace

bool ProductListRepRowRule::fullOrdering() const
{
    return AppConstants::supportFullRepOrd;
}

// The product's own customer wins over the list's customer text. Without a product the text is
// empty.
QString ProductListRepRowRule::pickerText() const
{
    if (!m_product)
        return {};
    if (!m_product->customerName.isEmpty())
        return m_product->customerName;
    return m_list ? m_list->customerText : QString();
}

QStringList ProductListRepRowRule::orderTypeLabels() const
{
    QStringList labels;
    for (const OrderTypeVO& type : m_orderTypes)
        labels.append(type.ordTypLbl);
    return labels;
}

QVariantList ProductListRepRowRule::orderTypeItems() const
{
    QVariantList items;
    for (const OrderTypeVO& type : m_orderTypes)
        items.append(Records::toMap(type));
    return items;
}

// Callers must test for -1 before comparing, since it stands for no limit and not for a quantity.
int ProductListRepRowRule::maxQuantity() const
{
    return m_product && fullOrdering() ? m_product->maxQnty : -1;
}

QString ProductListRepRowRule::maxQtyError() const
{
    return maxQuantity() == -1
               ? QString()
               : maxQtyErrorText + QStringLiteral(":") + MarketDigits::count(maxQuantity());
}

// A quantity of 0 blocks Add but shows no error line. With a maximum of 5, the line is hidden at 0
// and 5 and appears at 6.
bool ProductListRepRowRule::showErrorLine() const
{
    return maxQuantity() != -1 && quantity() > maxQuantity();
}

// Showing a product: the drop-down starts from the list's default, a fresh copy of its order
// types, an index outside them becoming 0; a demo brochure's personal-use box is ticked and
// locked.
void ProductListRepRowRule::showProduct()
{
    if (fullOrdering()) {
        m_orderTypes = m_list ? m_list->arrOrderTypeList : QList<OrderTypeVO>();
        const int index = m_list ? m_list->defaultOrdTypeIndex : 0;
        // An empty list also yields 0, although there is no entry 0, so users of the index test
        // m_orderTypes for emptiness first.
        m_orderTypeIndex = index < 0 || index >= m_orderTypes.size() ? 0 : index;
        m_previousIndex = m_orderTypeIndex;
        Q_EMIT orderTypeChanged();
    }
    // In other brochures both flags keep the values the row already had.
    if (isEnablePrsnlIndicator && isDemoBrochure) {
        m_checkboxTicked = YES;
        m_greyedOut = YES;
    }
    // Runs before stateChanged so that listeners read the new outOfRange value.
    updateAddState();
    Q_EMIT stateChanged();
}

// Under full ordering with a maximum of 5, quantities 1 to 5 enable Add, while 0 and 6 set
// m_outOfRange and disable it.
void ProductListRepRowRule::updateAddState()
{
    if (!fullOrdering()) {
        ProductListRowRule::updateAddState();
        m_outOfRange = false;
        return;
    }
    const int max = maxQuantity();
    m_outOfRange = quantity() == 0 || (max != -1 && quantity() > max);
    setAddEnabled(!m_outOfRange);
}

// Only asks: m_orderTypeIndex stays as it is. With entry 0 active, picking entry 2 sends
// selectedIndex 2 and previousIndex 0.
void ProductListRepRowRule::pickOrderType(int index)
{
    if (index < 0 || index >= m_orderTypes.size())
        return;
    raise(ViewEvent::CHECK_ORDER_TYPE,
          QVariantMap{{QStringLiteral("selectedItem"), QVariant::fromValue(m_orderTypes.at(index))},
                      {QStringLiteral("selectedIndex"), index},
                      {QStringLiteral("previousIndex"), m_previousIndex}});
}

// Both indexes move together, so m_previousIndex is the last accepted choice. The signal goes out
// even if the index is the same as before.
void ProductListRepRowRule::setOrderTypeSelection(int index)
{
    if (index < 0 || index >= m_orderTypes.size())
        return;
    m_orderTypeIndex = index;
    m_previousIndex = index;
    Q_EMIT orderTypeChanged();
}

void ProductListRepRowRule::resetProdQtyOnCustUpdate()
{
    m_quantityPrompt = FIRST_QUANTITY;
    setQuantityText(FIRST_QUANTITY);
}

// A click also lifts the lock, which returns when showProduct next runs for a demo brochure.
void ProductListRepRowRule::checkItemClicked(bool selected)
{
    m_checkboxTicked = selected ? YES : NO;
    m_greyedOut = NO;
    Q_EMIT stateChanged();
}

void ProductListRepRowRule::showCustomerPicker()
{
    raise(BrochureEvents::SHOW_CUSTOMER_LIST);
}

// The customer first, then the quantity; under full ordering without an order type offered
// the item goes without order-type fields and no default position is stored.
void ProductListRepRowRule::onAddClicked()
{
    if (!m_product)
        return;
    if (customerMissing()) {
        raise(BrochureEvents::INVALID_CUSTOMER);
        return;
    }
    if (quantityRefused()) {
        raise(BrochureEvents::INVALID_QUANTITY);
        return;
    }
    // Built before any event is raised, so a listener that changes the row's order type in
    // response cannot alter the item being added.
    const QVariantMap item = repItem();
    if (fullOrdering() && !m_orderTypes.isEmpty())
        raise(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, m_orderTypeIndex);
    raise(BrochureEvents::PRODUCT_SELECTED, item);
}

// Relies on the caller having checked m_product. Both sources are tested because the picker text
// can come from the list while the product has no customer record, and a text equal to
// quickAddCustomer is only the prompt.
bool ProductListRepRowRule::customerMissing() const
{
    const QString picker = pickerText();
    return !m_product->customerVO.isValid() || m_product->customerVO.isNull() || picker.isEmpty() ||
           picker == quickAddCustomer;
}

// Computed afresh instead of read from m_outOfRange, which stays false without full ordering.
// There the maximum is -1, so only a quantity of 0 is refused.
bool ProductListRepRowRule::quantityRefused() const
{
    const int max = maxQuantity();
    return quantity() == 0 || (max != -1 && quantity() > max);
}

QVariantMap ProductListRepRowRule::repItem() const
{
    QVariantMap item = baseItem();
    item.insert(QStringLiteral("fSC"), m_product->fSC);
    const bool dummy = fullOrdering() && !showCustomerList;
    if (!dummy)
        item.insert(QStringLiteral("customerVO"), m_product->customerVO);
    else if (repDummyCustVO.isValid() && !repDummyCustVO.isNull())
        item.insert(QStringLiteral("customerVO"), repDummyCustVO);
    if (fullOrdering()) {
        // The product's own campaign gets a separate key, because campaignNumber takes the
        // campaign of the order type below.
        item.insert(QStringLiteral("itemCampaignNumber"), m_product->campaignNumber);
        if (!m_orderTypes.isEmpty()) {
            // The index is in range here: showProduct and setOrderTypeSelection store only valid
            // entries when the list is not empty.
            const OrderTypeVO& type = m_orderTypes.at(m_orderTypeIndex);
            item.insert(QStringLiteral("campaignNumber"), type.cmpgnNr);
            item.insert(QStringLiteral("campaignYear"), type.cmpgnYrNr);
            item.insert(QStringLiteral("orderTypeId"), type.ordTypLbl);
            item.insert(QStringLiteral("orderType"), type.ordTyp);
        }
    }
    if (isEnablePrsnlIndicator) {
        item.insert(QStringLiteral("checkboxTicked"), m_checkboxTicked);
        item.insert(QStringLiteral("greyedOut"), m_greyedOut);
    }
    return item;
}

double ProductListRepRowRule::collapsedHeight(double texts) const
{
    return texts + 60 * scaleFactor;
}

// The picker's height counts only while the customer list is shown. At scale 1 with texts 40,
// field 30, add 20, picker 25 and check 15, the row is 225 high with the list and 175 without,
// plus 25 when the personal-use box is enabled.
double ProductListRepRowRule::expandedHeight(double texts, double field, double add, double picker,
                                             double check) const
{
    double height = texts + field + add;
    height += showCustomerList ? picker + 110 * scaleFactor : 85 * scaleFactor;
    if (isEnablePrsnlIndicator)
        height += check + 10 * scaleFactor;
    return height;
}
