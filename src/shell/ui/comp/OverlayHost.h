#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// The top layer of the application: overlays, alerts, busy overlays, the key pad and drop-down
// menus add themselves here, in opening order, so the last one opened is the topmost.
class OverlayHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OverlayHost(QQuickItem* parent = nullptr);
    ~OverlayHost() override;

    // Makes item the topmost child of the host.
    Q_INVOKABLE void add(QQuickItem* item);

    // The host serving the engine that made qmlObject, or null.
    static OverlayHost* of(const QObject* qmlObject);
    static OverlayHost* of(const QQmlEngine* engine);

protected:
    void componentComplete() override;

private:
    QPointer<QQmlEngine> m_engine;
};
