#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

// A right-to-left frame of the given size under host, laid out as the app lays out
// right-to-left markets: items placed inside it inherit the mirroring.
inline std::unique_ptr<QQuickItem> mirroredFrame(QQmlEngine* engine, QQuickItem* host,
                                                 const QSizeF& size)
{
    QQmlComponent frame(engine);
    frame.setData("import QtQuick\nItem { LayoutMirroring.enabled: true; "
                  "LayoutMirroring.childrenInherit: true }",
                  QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(frame.create()));
    if (!item)
        return item;
    item->setParentItem(host);
    item->setSize(size);
    return item;
}
