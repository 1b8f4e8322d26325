/*
 * Turns one product and the settings of its list into the texts, heights and Add state a row
 * shows. A product comes in through setProduct, which stores it, runs the showProduct hook and
 * only then announces it; the text getters read the stored product or list and give an empty
 * string while it is missing. The quantity lives as text, and both the Add state and the item sent
 * by onAddClicked are worked out from it.
 */
#include "ProductListRowRule.h"

#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "shell/utils/ComponentEvents.h"

void ProductListRowRule::setList(SpreadProductListSettings* list)
{
    if (m_list == list)
        return;
    m_list = list;
    Q_EMIT dataChanged();
}

QVariantMap ProductListRowRule::data() const
{
    return m_product ? Records::toMap(*m_product) : QVariantMap();
}

void ProductListRowRule::setData(const QVariantMap& product)
{
    // An empty map, such as data() gives for a row without a product, leaves the present product
    // in place.
    if (product.isEmpty())
        return;
    setProduct(Records::fromMap<ProductVO>(product));
}

void ProductListRowRule::setProduct(const std::optional<ProductVO>& product)
{
    if (!product)
        return;
    m_product = product;
    m_defaultSelected = product->isSelected == 1;
    showProduct();
    Q_EMIT dataChanged();
}

QString ProductListRowRule::itemLabel() const
{
    return m_product ? itemText + MarketDigits::of(m_product->productID) : QString();
}

QString ProductListRowRule::nameText() const
{
    return m_product ? m_product->productName : QString();
}

QString ProductListRowRule::priceText() const
{
    if (!m_product || !showPrice())
        return {};
    return Utils::getLocaleCurrency(m_product->price) + QStringLiteral("*");
}

bool ProductListRowRule::showPrice() const
{
    // m_list is a QPointer, so a list that has been destroyed reads as null and prices are hidden.
    return m_list && m_list->showPrice;
}

QString ProductListRowRule::quantityCaption() const
{
    return m_list ? m_list->txtQuantity : QString();
}

QString ProductListRowRule::addCaption() const
{
    return m_list ? m_list->txtAdd : QString();
}

void ProductListRowRule::setQuantityText(const QString& text)
{
    m_quantityText = text;
    // The prompt keeps the last text that was not empty: after typing 3 and clearing the field,
    // quantity() is 0 but the prompt is still 3.
    if (!text.isEmpty())
        m_quantityPrompt = text;
    updateAddState();
    Q_EMIT stateChanged();
}

int ProductListRowRule::quantity() const
{
    bool ok = false;
    // Blanks around the number are dropped; 2.5 or a number too large for int fails and counts as
    // 0.
    const int value = m_quantityText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void ProductListRowRule::setKeypadOpen(bool open)
{
    if (m_keypadOpen == open)
        return;
    m_keypadOpen = open;
    Q_EMIT stateChanged();
}

void ProductListRowRule::setSelected(bool selected)
{
    if (m_keypadOpen || m_selected == selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

// The viewer refuses a quantity of 0 itself.
void ProductListRowRule::onAddClicked()
{
    if (!m_product)
        return;
    raise(BrochureEvents::PRODUCT_SELECTED, baseItem());
}

double ProductListRowRule::collapsedHeight(double texts) const
{
    // With texts of 50 and a scale of 2 the height is 130 with prices and 110 without.
    return texts + (showPrice() ? 40 : 30) * scaleFactor;
}

double ProductListRowRule::expandedHeight(double texts, double field, double add, double,
                                          double) const
{
    return texts + field + add + (showPrice() ? 70 : 60) * scaleFactor;
}

void ProductListRowRule::updateAddState()
{
    setAddEnabled(quantity() > 0);
}

void ProductListRowRule::setAddEnabled(bool enabled)
{
    // Emits nothing, so the caller must raise stateChanged afterwards, as setQuantityText does.
    m_addEnabled = enabled;
}

QVariantMap ProductListRowRule::baseItem() const
{
    // Dereferences m_product unchecked; callers must first make sure there is one, as onAddClicked
    // does.
    return {{QStringLiteral("productID"), m_product->productID},
            {QStringLiteral("spreadID"), m_product->spreadID},
            {QStringLiteral("price"), m_product->price},
            {QStringLiteral("productDesc"), m_product->productDesc},
            {QStringLiteral("productName"), m_product->productName},
            {QStringLiteral("pageNumber"), m_product->pageNumber},
            {QStringLiteral("productQuantity"), quantity()}};
}

void ProductListRowRule::raise(const EventKey& key, const QVariant& data)
{
    if (key.eventClass == BrochureEvents::CLASS) {
        ComponentEvents::raise(m_source ? m_source.data() : this, BrochureEvents(key, data));
        return;
    }
    ComponentEvents::raise(m_source ? m_source.data() : this, Event(key, data, true, false));
}
