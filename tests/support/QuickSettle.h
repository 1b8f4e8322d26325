#pragma once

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

// An image or loader still loading, or an animation or transition with an end still running.
inline bool busy(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    if (inherits(meta, "QQuickImageBase") || inherits(meta, "QQuickLoader"))
        return propertyIs(object, "status", "Loading");
    if (inherits(meta, "QQuickAbstractAnimation"))
        return object->property("running").toBool() && object->property("loops").toInt() > 0;
    if (inherits(meta, "QQuickTransition"))
        return object->property("running").toBool();
    return false;
}

// Animations, behaviours and transitions hang below items as plain objects.
inline bool objectsBusy(const QObject* object)
{
    if (busy(object))
        return true;
    const QObjectList children = object->children();
    for (const QObject* child : children) {
        if (!qobject_cast<const QQuickItem*>(child) && objectsBusy(child))
            return true;
    }
    return false;
}

inline bool itemsBusy(const QQuickItem* item)
{
    if (objectsBusy(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (itemsBusy(child))
            return true;
    }
    return false;
}

} // namespace quick_settle

// True once the window's scene is still: nothing waits to be laid out, no image or loader is
// loading and no animation with an end is running. The condition to wait on before a
// screenshot, and before touching an item that a positioner or an animation places.
inline bool isSettled(const QQuickWindow* window)
{
    return !QQuickTest::qIsPolishScheduled(window) &&
           !quick_settle::itemsBusy(window->contentItem());
}

inline bool waitUntilSettled(const QQuickWindow* window, int timeout = 10000)
{
    return QTest::qWaitFor([window] { return isSettled(window); }, timeout);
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

// Where a tap on the item lands, in window coordinates.
inline QPoint sceneCentre(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
