/*
 * Finds the overlay host of the app window, builds the screen registered for a view class in that
 * host's engine and hands it over to C++ ownership. Creation is split in two, so the parent and
 * the class name are already set when completeCreate() finishes the object.
 */
#include "PopOverFactory.h"

#include "shell/ui/comp/OverlayHost.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
// The first Quick window with a host anywhere among its descendants wins.
OverlayHost* appOverlayHost()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window)) {
            if (auto* host = quickWindow->findChild<OverlayHost*>())
                return host;
        }
    }
    return nullptr;
}
} // namespace

PopOverView* PopOverFactory::create(const QString& viewClass, QObject* owner)
{
    OverlayHost* host = appOverlayHost();
    QQmlEngine* engine = host ? qmlEngine(host) : nullptr;
    if (!engine) {
        qWarning().noquote() << "PopOverFactory: no app window to open" << viewClass << "in";
        return nullptr;
    }
    QQmlComponent component(engine, ScreenRegistry::instance().resolve(viewClass).url);
    QObject* created = component.beginCreate(qmlContext(host));
    auto* overlay = qobject_cast<PopOverView*>(created);
    if (!overlay) {
        qWarning().noquote() << "PopOverFactory: cannot make" << viewClass
                             << component.errorString();
        delete created;
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the overlay, even when owner is null.
    QQmlEngine::setObjectOwnership(overlay, QQmlEngine::CppOwnership);
    overlay->setParent(owner);
    overlay->setViewClassName(viewClass);
    component.completeCreate();
    return overlay;
}
