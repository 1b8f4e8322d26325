#include "DefaultTextGuard.h"

#include "ShownTexts.h"

#include <QRegularExpression>

namespace {

// A default text is its words in square brackets: a bracketed run with a letter in it.
QString bracketedDefault(const QString& text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\p{L}[^\\[\\]]*\\]"));
    const QRegularExpressionMatch match = bracketed.match(text);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("the default text ") + match.captured() + " in \"" + text + '"';
}

} // namespace

void DefaultTextGuard::check(const QQuickItem* root)
{
    ShownTexts::failOnce(shown(root));
}

QStringList DefaultTextGuard::shown(const QQuickItem* root)
{
    return ShownTexts::faults(root, bracketedDefault);
}
