/*
 * Derives a link's label colour and arrow style from its theme, icon type, style name and pressed
 * state. Nothing derived is stored: labelColor and arrowStyle work their result out on each read,
 * so the one lookChanged signal is enough to make QML bindings read them again. The setters share
 * assign, which does the comparing, storing and signalling.
 */
#include "LinkButtonLook.h"

#include "shell/utils/StyleSheet.h"

QColor LinkButtonLook::themeColor(const QString& theme, bool pressed)
{
    if (theme == THEME_COLOR_WHITE)
        return QColor::fromRgb(pressed ? 0xCFCFCF : 0xFFFFFF);
    if (theme == THEME_COLOR_BLACK)
        return QColor::fromRgb(pressed ? 0xFFFFFF : 0x000000);
    if (theme == THEME_COLOR_PINK)
        return QColor::fromRgb(pressed ? 0x999999 : 0xED008C);
    // The invalid colour is labelColor's cue to ask the style sheet instead.
    return {};
}

LinkButtonLook::Arrow LinkButtonLook::arrow(const QString& iconType, const QString& theme)
{
    const bool white = theme == THEME_COLOR_WHITE;
    if (iconType.isEmpty())
        return {};
    if (iconType == ARROW_ICON_NEXT)
        return white ? Arrow{QStringLiteral("iconNext"), QStringLiteral("iconNextGrey"), false}
                     : Arrow{QStringLiteral("iconNextBlack"), QStringLiteral("iconNext"), false};
    // Every non-empty type other than ARROW_ICON_NEXT lands here, not just ARROW_ICON_PREV.
    return white ? Arrow{QStringLiteral("iconPrev"), QStringLiteral("iconPrevBlack"), true}
                 : Arrow{QStringLiteral("iconPrevBlack"), QStringLiteral("iconPrev"), true};
}

LinkButtonLook::LinkButtonLook(QObject* parent)
    : QObject(parent)
{}

template <class T>
void LinkButtonLook::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT lookChanged();
}

void LinkButtonLook::setThemeColor(const QString& theme)
{
    assign(m_theme, theme);
}
void LinkButtonLook::setIconType(const QString& iconType)
{
    assign(m_iconType, iconType);
}
void LinkButtonLook::setStyleName(const QString& styleName)
{
    assign(m_styleName, styleName);
}
void LinkButtonLook::setPressed(bool pressed)
{
    assign(m_pressed, pressed);
}

QColor LinkButtonLook::labelColor() const
{
    // A known theme wins, so the style name counts only when the theme is none of the three.
    const QColor themed = themeColor(m_theme, m_pressed);
    if (themed.isValid())
        return themed;
    return StyleSheet::instance()->color(m_styleName.isEmpty() ? StyleSheet::GLOBAL : m_styleName,
                                         QStringLiteral("color"));
}

QString LinkButtonLook::arrowStyle() const
{
    const Arrow current = arrow(m_iconType, m_theme);
    return m_pressed ? current.pressed : current.released;
}
