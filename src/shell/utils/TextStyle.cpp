#include "TextStyle.h"

#include <QRegularExpression>

std::optional<TextStyle> TextStyle::parse(const QString& name)
{
    // The family is the shortest run of words that leaves a known variant at the end, so
    // "TimesItalicBold" is Times with ItalicBold and "HelveticaNeueBold" is HelveticaNeue.
    static const QRegularExpression pattern(
        QStringLiteral("^text(\\d+(?:\\.\\d+)?)([A-Z][A-Za-z]*?)(Normal|Regular|Bold|Italic|"
                       "ItalicBold|BoldItalic)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString variant = match.captured(3);
    TextStyle style;
    style.size = match.captured(1).toDouble();
    style.family = match.captured(2);
    style.bold = variant.contains(QLatin1String("Bold"));
    style.italic = variant.contains(QLatin1String("Italic"));
    return style;
}
