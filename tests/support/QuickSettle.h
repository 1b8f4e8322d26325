#pragma once

#include "QmlMessageGuard.h"
#include "ShownTextGuard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QMetaProperty>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

// Waits on the state a Qt Quick test acts on or photographs, never on a fixed delay: a busy
// machine may take any time to lay out a scene, load its images or run its animations.
// Header-only: only the tests that drive Qt Quick include it.
namespace quick_settle {

inline bool inherits(const QMetaObject* meta, const char* className)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

inline bool propertyIs(const QObject* object, const char* name, const char* key)
{
    const QMetaObject* meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    if (!property.isValid() || !property.isEnumType())
        return false;
    return qstrcmp(property.enumerator().valueToKey(property.read(object).toInt()), key) == 0;
}

// An image or loader still loading, an animation with an end still running, or a stack view
// in the middle of a transition.
inline bool busy(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    if (inherits(meta, "QQuickImageBase") || inherits(meta, "QQuickLoader"))
        return propertyIs(object, "status", "Loading");
    if (inherits(meta, "QQuickAbstractAnimation"))
        return object->property("running").toBool() && object->property("loops").toInt() > 0;
    // A transition's animations are templates that never run themselves; the stack says.
    if (inherits(meta, "QQuickStackView"))
        return object->property("busy").toBool();
    return false;
}

// Animations, behaviours and transitions hang below items as plain objects.
inline const QObject* busyObject(const QObject* object)
{
    if (busy(object))
        return object;
    const QObjectList children = object->children();
    for (const QObject* child : children) {
        if (qobject_cast<const QQuickItem*>(child))
            continue;
        if (const QObject* found = busyObject(child))
            return found;
    }
    return nullptr;
}

inline const QObject* busyBelow(const QQuickItem* item)
{
    if (const QObject* found = busyObject(item))
        return found;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (const QObject* found = busyBelow(child))
            return found;
    }
    return nullptr;
}

// What keeps the scene moving, for the message of a wait that ran out.
// The class of an object and the nearest named object above it.
inline QString describe(const QObject* found)
{
    QString path = QString::fromLatin1(found->metaObject()->className());
    for (const QObject* up = found; up; up = up->parent()) {
        if (!up->objectName().isEmpty())
            return path + QStringLiteral(" at ") + up->objectName();
    }
    return path;
}

inline const QQuickItem* waitingForPolish(const QQuickItem* item)
{
    if (QQuickTest::qIsPolishScheduled(item))
        return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = waitingForPolish(child))
            return found;
    }
    return nullptr;
}

inline QString unsettledPart(const QQuickWindow* window)
{
    if (QQuickTest::qIsPolishScheduled(window)) {
        const QQuickItem* item = waitingForPolish(window->contentItem());
        return QStringLiteral("an item waits to be laid out: ") +
               (item ? describe(item) : QStringLiteral("(not found)"));
    }
    const QObject* found = busyBelow(window->contentItem());
    if (!found)
        return QStringLiteral("nothing");
    return describe(found);
}

// What a still scene shows: no QML message was printed on the way and no text is a raw key.
inline void checkShown(const QQuickItem* root)
{
    QmlMessageGuard::check();
    ShownTextGuard::check(root);
}

} // namespace quick_settle

// True once the window's scene is still: nothing waits to be laid out, no image or loader is
// loading and no animation with an end is running. The condition to wait on before a
// screenshot, and before touching an item that a positioner or an animation places.
inline bool isSettled(const QQuickWindow* window)
{
    return !QQuickTest::qIsPolishScheduled(window) &&
           !quick_settle::busyBelow(window->contentItem());
}

inline bool waitUntilSettled(const QQuickWindow* window, int timeout = 10000)
{
    // What is already queued (property passes, loader starts) goes first, still or not.
    QCoreApplication::processEvents();
    if (QTest::qWaitFor([window] { return isSettled(window); }, timeout)) {
        quick_settle::checkShown(window->contentItem());
        return true;
    }
    qWarning().noquote() << "the scene never settled:" << quick_settle::unsettledPart(window);
    return false;
}

// The same for one part of the scene: nothing below item waits to be laid out, loads or
// animates. For a part shown over a frame whose other parts the test does not control.
inline bool waitUntilSettledBelow(const QQuickItem* item, int timeout = 10000)
{
    QCoreApplication::processEvents();
    const auto still = [item] {
        return !quick_settle::waitingForPolish(item) && !quick_settle::busyBelow(item);
    };
    if (QTest::qWaitFor(still, timeout)) {
        quick_settle::checkShown(item);
        return true;
    }
    const QQuickItem* polishing = quick_settle::waitingForPolish(item);
    qWarning().noquote() << "the part never settled:"
                         << (polishing ? quick_settle::describe(polishing)
                                       : quick_settle::describe(quick_settle::busyBelow(item)));
    return false;
}

// The window's picture once its scene is still; a scene that never settles fails the test.
inline QImage grabSettled(QQuickWindow* window)
{
    if (!waitUntilSettled(window))
        QTest::qFail("the scene never settled for its screenshot", __FILE__, __LINE__);
    return window->grabWindow();
}

// The item of that object name in the item tree below root: items made by a repeater are no
// QObject children of their parent, so findChild misses them.
inline const QQuickItem* findItemNamed(const QQuickItem* root, const QString& name)
{
    if (!root || root->objectName() == name)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (const QQuickItem* child : children) {
        if (const QQuickItem* found = findItemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The item's rectangle in window coordinates; empty for no item.
inline QRectF sceneRect(const QQuickItem* item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// The topmost shown item of that name below root: what a tap on it reaches, not a hidden
// namesake or one drawn under it.
inline const QQuickItem* topmostShownItemNamed(const QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    const QList<QQuickItem*> children = root->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* found = topmostShownItemNamed(*child, name))
            return found;
    }
    return root->objectName() == name ? root : nullptr;
}

// Where a tap on the item lands, in window coordinates.
inline QPoint sceneCentre(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
