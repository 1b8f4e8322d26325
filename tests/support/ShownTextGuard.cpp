#include "ShownTextGuard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The keys of the text table the app ships with.
const QSet<QString>& textKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> found;
        QFile file(QStringLiteral(BEXA_SOURCE_DIR
                                  "/src/configuration/model/vo/LanguageResourceDefaults.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the text table is missing: %s", qPrintable(file.fileName()));
        const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue& row : rows)
            found.insert(row.toArray().at(0).toString());
        return found;
    }();
    return keys;
}

bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
           item->inherits("QQuickTextInput");
}

QString fault(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z][A-Za-z0-9_]*\\}"));
    if (textKeys().contains(text.trimmed()))
        return QStringLiteral("the text key ") + text.trimmed();
    const QRegularExpressionMatch match = placeholder.match(text);
    if (match.hasMatch())
        return QStringLiteral("the unfilled placeholder ") + match.captured() + " in \"" + text +
               '"';
    return {};
}

// The item's object name and those of the named items above it, for the failure message.
QString path(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    }
    return QString::fromLatin1(item->metaObject()->className()) + " in " +
           (names.isEmpty() ? QStringLiteral("(unnamed)") : names.join('/'));
}

// A default text is its words in square brackets; a bracketed run with a letter in it is one,
// also when the screen put it into a longer text.
QString bracketedDefault(const QString& text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\p{L}[^\\[\\]]*\\]"));
    const QRegularExpressionMatch match = bracketed.match(text);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("the default text ") + match.captured() + " in \"" + text + '"';
}

using TextFault = QString (*)(const QString&);

void collect(const QQuickItem* item, TextFault faultOf, QStringList& faults)
{
    if (!item->isVisible())
        return;
    if (isTextItem(item)) {
        if (const QString found = faultOf(item->property("text").toString()); !found.isEmpty())
            faults.append(found + QStringLiteral(" shown by ") + path(item));
    }
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children)
        collect(child, faultOf, faults);
}

// Faults already failed in the running test function, so a screen checked at every settle
// fails once for each.
QStringList& reported()
{
    static QStringList list;
    static QByteArray function;
    const QByteArray current =
        QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
    if (current != function) {
        function = current;
        list.clear();
    }
    return list;
}

void failOnce(const QStringList& faults)
{
    QStringList& already = reported();
    for (const QString& found : faults) {
        if (already.contains(found))
            continue;
        already.append(found);
        QTest::qFail(qPrintable(QStringLiteral("on screen: ") + found), __FILE__, __LINE__);
    }
}

QStringList faultsBelow(const QQuickItem* root, TextFault faultOf)
{
    QStringList faults;
    if (root)
        collect(root, faultOf, faults);
    return faults;
}

} // namespace

void ShownTextGuard::check(const QQuickItem* root)
{
    failOnce(faultsBelow(root, fault));
}

void ShownTextGuard::checkNoDefaults(const QQuickItem* root)
{
    failOnce(defaultsShown(root));
}

QStringList ShownTextGuard::defaultsShown(const QQuickItem* root)
{
    return faultsBelow(root, bracketedDefault);
}
