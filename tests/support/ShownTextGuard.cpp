/*
 * Supplies the rule by which ShownTexts judges each visible text: ShownTexts walks the items and
 * reports each fault once, while the key set and the placeholder pattern are kept here.
 */
#include "ShownTextGuard.h"

#include "ShownTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

// The keys of the text table the app ships with.
const QSet<QString>& textKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> found;
        QFile file(QStringLiteral(BEXA_SOURCE_DIR
                                  "/src/configuration/model/vo/LanguageResourceDefaults.json"));
        // Without the table the set would be empty and every shown key would pass, so the program
        // ends instead.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the text table is missing: %s", qPrintable(file.fileName()));
        const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue& row : rows)
            found.insert(row.toArray().at(0).toString());
        return found;
    }();
    return keys;
}

QString fault(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z][A-Za-z0-9_]*\\}"));
    // Only a whole text counts: " someKey " is a fault, "see someKey" is not. "{name1}" matches
    // the placeholder pattern, "{0}" does not.
    if (textKeys().contains(text.trimmed()))
        return QStringLiteral("the text key ") + text.trimmed();
    const QRegularExpressionMatch match = placeholder.match(text);
    if (match.hasMatch())
        return QStringLiteral("the unfilled placeholder ") + match.captured() + " in \"" + text +
               '"';
    return {};
}

} // namespace

void ShownTextGuard::check(const QQuickItem* root)
{
    ShownTexts::failOnce(ShownTexts::faults(root, fault));
}
