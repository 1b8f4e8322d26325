#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Lays a component's own overlay (a bottom sheet, its backdrop) over the whole app, in the
// overlay host of the app that made it, topmost.
// QML: OverlayPlacement.place(sheet)
class OverlayPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // False, leaving the item where it is, when its engine serves no overlay host.
    Q_INVOKABLE static bool place(QQuickItem* item);
};
