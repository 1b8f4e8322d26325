#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

// What the viewer's images may show: only a file inside app storage, named by its app-storage
// address. Any other address (remote, another scheme, a path leading out of app storage) gives
// an empty URL, so the image shows nothing.
// QML: Image { source: ViewerImageUrl.of(spread.mediumImagePathLocal) }
class ViewerImageUrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static ViewerImageUrl* create(QQmlEngine*, QJSEngine*) { return new ViewerImageUrl; }

    Q_INVOKABLE static QUrl of(const QString& address);
};
