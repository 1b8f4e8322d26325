/*
 * Derives a link's colour, arrow picture and arrow side from theme, icon type and pressed state.
 * The static functions hold the rules; the setters store an input and emit the one shared signal,
 * on which QML reads the derived properties again.
 */
#include "RepLoginLinkLook.h"

QColor RepLoginLinkLook::colorFor(const QString& theme, bool pressed)
{
    if (theme == THEME_COLOR_BLACK)
        return QColor::fromRgb(pressed ? 0xFFFFFF : 0x000000);
    if (theme == THEME_COLOR_PINK)
        return QColor::fromRgb(pressed ? 0x999999 : 0xED008C);
    return QColor::fromRgb(pressed ? 0x000000 : 0xFFFFFF);
}

QString RepLoginLinkLook::iconFor(const QString& iconType, const QString& theme, bool pressed)
{
    if (iconType.isEmpty())
        return {};
    // White theme idle: white is true and pressed false, so black is false and the plain arrow is
    // used; pressing makes them equal and gives the black one. Black and pink start with the black
    // arrow and turn plain when pressed.
    const bool white = theme != THEME_COLOR_BLACK && theme != THEME_COLOR_PINK;
    // The pressed picture is the other colour of the same arrow.
    const bool black = white == pressed;
    if (iconType == ARROW_ICON_NEXT)
        return black ? QStringLiteral("iconNextBlack") : QStringLiteral("iconNext");
    return black ? QStringLiteral("iconPrevBlack") : QStringLiteral("iconPrev");
}

bool RepLoginLinkLook::iconFirstFor(const QString& iconType)
{
    return !iconType.isEmpty() && iconType != ARROW_ICON_NEXT;
}

RepLoginLinkLook::RepLoginLinkLook(QObject* parent)
    : QObject(parent)
{}

void RepLoginLinkLook::setThemeColor(const QString& theme)
{
    // An unchanged value emits nothing, which spares the bindings a needless update.
    if (m_theme == theme)
        return;
    m_theme = theme;
    Q_EMIT lookChanged();
}

void RepLoginLinkLook::setIconType(const QString& iconType)
{
    if (m_iconType == iconType)
        return;
    m_iconType = iconType;
    Q_EMIT lookChanged();
}

void RepLoginLinkLook::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Q_EMIT lookChanged();
}
