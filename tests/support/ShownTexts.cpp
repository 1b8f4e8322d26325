/*
 * Walks the visible items depth first, asks the caller's rule about each text, and fails the
 * running test for the faults found. faults() only gathers; failOnce() keeps the memory of what
 * was already failed, in a list shared by all callers.
 */
#include "ShownTexts.h"

#include <QQuickItem>
#include <QTest>

namespace {

bool isTextItem(const QQuickItem* item)
{
    // Matching by class name needs no private Qt Quick headers, and inherits() also accepts types
    // derived in QML.
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
           item->inherits("QQuickTextInput");
}

// The item's object name and those of the named items above it, for the failure message.
QString path(const QQuickItem* item)
{
    QStringList names;
    // Climbing from the item and prepending puts the outermost name first, as in
    // "page/list/label".
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    }
    return QString::fromLatin1(item->metaObject()->className()) + " in " +
           (names.isEmpty() ? QStringLiteral("(unnamed)") : names.join('/'));
}

void collect(const QQuickItem* item, ShownTexts::Fault faultOf, QStringList& faults)
{
    // isVisible() is false below a hidden parent too, so the whole subtree can be left out.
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

// Faults already failed in the running test function.
QStringList& reported()
{
    static QStringList list;
    static QByteArray function;
    // The data tag is part of the name, so each data row starts with an empty list.
    const QByteArray current =
        QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
    if (current != function) {
        function = current;
        list.clear();
    }
    return list;
}

} // namespace

QStringList ShownTexts::faults(const QQuickItem* root, Fault faultOf)
{
    QStringList found;
    if (root)
        collect(root, faultOf, found);
    return found;
}

void ShownTexts::failOnce(const QStringList& faults)
{
    QStringList& already = reported();
    for (const QString& found : faults) {
        if (already.contains(found))
            continue;
        already.append(found);
        // Called directly, unlike the QFAIL macro, this does not return from failOnce(), so the
        // remaining faults are reported as well.
        QTest::qFail(qPrintable(QStringLiteral("on screen: ") + found), __FILE__, __LINE__);
    }
}
