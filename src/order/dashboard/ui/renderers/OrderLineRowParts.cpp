/*
 * Caches the texts, flags and picture of one order line for its row's labels. A new line or
 * changed settings mark the cache stale, and fill works it out again through OrderLineRowRule.
 * After building this happens at once, followed by changed; during building it waits for the first
 * read or for completion.
 */
#include "OrderLineRowParts.h"

#include "order/model/model/vo/OrderItemVO.h"
#include "OrderLineRowRule.h"
#include "shell/utils/StyleSheet.h"

OrderLineRowParts::OrderLineRowParts(QObject* parent)
    : QObject(parent)
{
    // The indicator picture comes from the style sheet, so a new revision can change it while the
    // line stays the same.
    connect(StyleSheet::instance(), &StyleSheet::revisionChanged, this, &OrderLineRowParts::refill);
}

void OrderLineRowParts::setLine(const QVariant& line)
{
    m_line = line;
    emit lineChanged();
    inputChanged();
}

void OrderLineRowParts::setSettings(const QVariantMap& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
    inputChanged();
}

QString OrderLineRowParts::quantityText() const
{
    return text("quantityLabel") + u' ' + text("quantityText");
}

QString OrderLineRowParts::statusColor() const
{
    const QString color = text("statusColor");
    // The rule gives an empty colour for an unknown availability code.
    return color.isEmpty() ? QStringLiteral("#000000") : color;
}

void OrderLineRowParts::componentComplete()
{
    m_building = false;
    if (m_readersOutdated || m_stale)
        refill();
}

void OrderLineRowParts::inputChanged()
{
    if (!m_building) {
        refill();
        return;
    }
    m_stale = true;
    // Stays set even if a later read refreshes the cache, because the earlier reader still holds
    // the old value.
    m_readersOutdated = m_readersOutdated || m_read;
}

void OrderLineRowParts::refill()
{
    m_stale = true;
    if (fill())
        emit changed();
}

const OrderLineRowParts::Parts& OrderLineRowParts::fresh() const
{
    m_read = m_read || m_building;
    if (m_stale)
        fill();
    return m_parts;
}

bool OrderLineRowParts::fill() const
{
    m_stale = false;
    // The stale mark is already cleared, so an unusable value isn't tried again on each read.
    if (!m_line.canConvert<OrderItemVO>())
        return false;
    m_parts.row = OrderLineRowRule::rowOf(m_line.value<OrderItemVO>(), m_settings);
    m_parts.personalUseText = m_settings.value(QStringLiteral("personalUseText")).toString();
    const QString indicator = m_parts.row.value(QStringLiteral("indicator")).toString();
    const StyleSheet* styles = StyleSheet::instance();
    m_parts.indicator =
        !indicator.isEmpty() && styles->hasClass(indicator) ? styles->image(indicator) : QUrl();
    return true;
}
