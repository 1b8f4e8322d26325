#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// QML's way onto the application's top layer (the overlay host), for parts that live above
// the screens without being overlays themselves, such as the photo item's choice sheet.
class TopLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Makes item the topmost child of the top layer; false when the app has none (item stays).
    Q_INVOKABLE bool add(QQuickItem* item) const;
};
