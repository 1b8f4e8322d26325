#include "OrderLineRowParts.h"

#include "OrderItemVO.h"
#include "OrderLineRowRule.h"
#include "StyleSheet.h"

OrderLineRowParts::OrderLineRowParts(QObject* parent)
    : QObject(parent)
{
    connect(StyleSheet::instance(), &StyleSheet::revisionChanged, this, &OrderLineRowParts::refill);
}

void OrderLineRowParts::setLine(const QVariant& line)
{
    m_line = line;
    emit lineChanged();
    refill();
}

void OrderLineRowParts::setSettings(const QVariantMap& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
    refill();
}

QString OrderLineRowParts::quantityText() const
{
    return text("quantityLabel") + u' ' + text("quantityText");
}

QString OrderLineRowParts::statusColor() const
{
    const QString color = text("statusColor");
    return color.isEmpty() ? QStringLiteral("#000000") : color;
}

QString OrderLineRowParts::personalUseText() const
{
    return m_settings.value(QStringLiteral("personalUseText")).toString();
}

void OrderLineRowParts::componentComplete()
{
    m_building = false;
    refill();
}

void OrderLineRowParts::refill()
{
    if (m_building || !m_line.canConvert<OrderItemVO>())
        return;
    m_row = OrderLineRowRule::rowOf(m_line.value<OrderItemVO>(), m_settings);
    const QString indicator = text("indicator");
    const StyleSheet* styles = StyleSheet::instance();
    m_indicator =
        !indicator.isEmpty() && styles->hasClass(indicator) ? styles->image(indicator) : QUrl();
    emit changed();
}
