/*
 * Picks a button's fill from its state and style. setStyleName resolves the colours once and keeps
 * them, and fillColor chooses among them at each read. The setters ignore a value already held,
 * and otherwise store it before emitting lookChanged.
 */
#include "StyleableButtonLook.h"

#include "shell/utils/StyleSheet.h"

QColor StyleableButtonLook::fill(const Colors& colors, bool enabled, bool pressed)
{
    if (!enabled)
        return colors.disabled;
    return pressed ? colors.down : colors.normal;
}

StyleableButtonLook::Colors StyleableButtonLook::colorsOf(const QString& styleName)
{
    Colors colors;
    if (styleName.isEmpty())
        return colors;
    const StyleSheet* sheet = StyleSheet::instance();
    // Each default is handed in as the fallback, so a class may define just some of the three
    // colours.
    colors.normal = sheet->color(styleName, QStringLiteral("normalColor"), colors.normal);
    colors.down = sheet->color(styleName, QStringLiteral("downColor"), colors.down);
    colors.disabled = sheet->color(styleName, QStringLiteral("disabledColor"), colors.disabled);
    return colors;
}

double StyleableButtonLook::labelMaxWidth(double appWidth, double scale, bool withIcon)
{
    // The scale applies to the margin alone: width 720 at scale 2 with an icon leaves 720 - 160 =
    // 560.
    return appWidth - (withIcon ? 80 : 50) * scale;
}

StyleableButtonLook::StyleableButtonLook(QObject* parent)
    : QObject(parent)
{}

void StyleableButtonLook::setStyleName(const QString& styleName)
{
    if (m_styleName == styleName)
        return;
    m_styleName = styleName;
    m_colors = colorsOf(styleName);
    Q_EMIT lookChanged();
}

void StyleableButtonLook::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT lookChanged();
}

void StyleableButtonLook::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Q_EMIT lookChanged();
}
