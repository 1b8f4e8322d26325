/*
 * Holds one line's options as a small state machine: setItem loads a line and clears the previous
 * choice, choose ticks an option, setQuantity feeds the typed number, and choice packs the result.
 * Both choose and setQuantity go through applyQuantity, which decides whether the update button is
 * enabled.
 */
#include "SubstituteChoice.h"

#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "SubstituteLineRule.h"

using I = IItemAvailabilityDetailModel;

void SubstituteChoice::setItem(const QVariant& value)
{
    // The item is replaced first because applyQuantity and keepShown read it; a value that is not
    // a line leaves a default item.
    m_item = SubstituteLineRule::lineOf(value).value_or(SubstituteItemVO());
    m_method.clear();
    m_quantityEnabled = false;
    m_updateEnabled = false;
    m_substituteTotal = Money();
    applyQuantity(QStringLiteral("0"));
    if (m_item.isKeepProduct && keepShown())
        choose(I::KEEP_PRODUCT);
    Q_EMIT changed();
}

QVariantMap SubstituteChoice::fields() const
{
    return Records::toMap(m_item);
}

QString SubstituteChoice::unitPriceText() const
{
    return Utils::getLocaleCurrency(m_item.brchrPrcAmt);
}

QString SubstituteChoice::totalText() const
{
    return Utils::getLocaleCurrency(m_item.brchrPrcAmt * m_item.qty);
}

QString SubstituteChoice::substitutePriceText() const
{
    return Utils::getLocaleCurrency(m_item.substituteItemPrice);
}

QString SubstituteChoice::substituteTotalText() const
{
    return Utils::getLocaleCurrency(m_substituteTotal);
}

// The substitute's reset comes after the button is enabled, so it ends disabled; keep and
// delete reset first, so they end enabled.
void SubstituteChoice::choose(const QString& method)
{
    const bool replace = method == I::REPLACE_PRODUCT;
    // An option the line does not offer is refused before any state changes or signal goes out;
    // deleting is not tested here.
    if ((replace && !substituteShown()) || (method == I::KEEP_PRODUCT && !keepShown()))
        return;
    m_method = method;
    m_quantityEnabled = replace;
    if (replace) {
        m_updateEnabled = true;
        applyQuantity(QStringLiteral("0"));
    } else {
        applyQuantity(QStringLiteral("0"));
        m_updateEnabled = true;
    }
    Q_EMIT quantityReset();
    Q_EMIT changed();
}

void SubstituteChoice::setQuantity(const QString& text)
{
    if (!m_quantityEnabled)
        return;
    applyQuantity(text);
    Q_EMIT changed();
}

void SubstituteChoice::applyQuantity(const QString& text)
{
    // An emptied field counts as "0", which the range test below turns down.
    m_quantity = text.isEmpty() ? QStringLiteral("0") : text;
    bool ok = false;
    const int quantity = m_quantity.toInt(&ok);
    // For a line of 3, "1" to "3" pass, while "0", "4" and "abc" disable the button.
    if (!ok || quantity < 1 || quantity > m_item.qty) {
        m_updateEnabled = false;
        return;
    }
    m_substituteTotal = m_item.substituteItemPrice * quantity;
    m_updateEnabled = true;
}

QVariantMap SubstituteChoice::choice() const
{
    QVariantMap chosen{{QStringLiteral("selectionMethod"), m_method},
                       {QStringLiteral("item"), item()}};
    // The quantity travels as text, and is left out for keep, delete and a quantity of "0".
    if (m_method == I::REPLACE_PRODUCT && m_quantity != u"0")
        chosen.insert(QStringLiteral("substituteItemQty"), m_quantity);
    return chosen;
}
