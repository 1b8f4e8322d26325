/*
 * Builds overlays from QML in two steps and lets go of them again. Between beginCreate and
 * completeCreate the new overlay gets its owner, names and properties, so its completion handlers
 * already see them. Callers hold the result in a QPointer and hand that to drop or forget, which
 * tell a shown overlay from one never shown by isOpen and parentItem.
 */
#include "ControllerOverlays.h"

#include "BexaMobileApp.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

namespace {
const QString SHELL_VIEWS = QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/view/");

// The nearest item of the app's display that QML made, for its engine and context.
QQuickItem* qmlItemOf(const BexaMobileApp* app)
{
    QQuickItem* item = app ? app->mobilePage() : nullptr;
    // An item made in C++ has no QML engine, so the search climbs towards the root; it ends in
    // null when no ancestor has one.
    while (item && !qmlEngine(item))
        item = item->parentItem();
    return item;
}

void setProperties(PopOverView* overlay, const QVariantMap& properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // A declared property is written through QML; a name the overlay lacks makes an invalid
        // QQmlProperty, whose write would be lost.
        QQmlProperty property(overlay, it.key());
        if (property.isValid())
            property.write(it.value());
        else
            overlay->setProperty(it.key().toUtf8().constData(), it.value());
    }
}
} // namespace

QUrl ControllerOverlays::placeholderUrl(const QString& viewClass)
{
    if (viewClass == QLatin1String("RepLockPopOverView"))
        return QUrl(SHELL_VIEWS + QStringLiteral("PlaceholderLockView.qml"));
    return QUrl(SHELL_VIEWS + QStringLiteral("PlaceholderPopOverView.qml"));
}

PopOverView* ControllerOverlays::create(const BexaMobileApp* app, const QString& viewClass,
                                        QObject* owner, const QVariantMap& properties)
{
    QQuickItem* display = qmlItemOf(app);
    if (!display)
        return nullptr;
    QQmlEngine* engine = qmlEngine(display);
    // Asked only of built screens, so a planned one does not warn.
    const bool built = ScreenRegistry::instance().screenNames().contains(viewClass);
    const QUrl url =
        built ? ScreenRegistry::instance().resolve(viewClass).url : placeholderUrl(viewClass);
    QQmlComponent component(engine, url);
    QObject* created = component.beginCreate(qmlContext(display));
    auto* overlay = qobject_cast<PopOverView*>(created);
    if (!overlay) {
        qWarning().noquote() << "ControllerOverlays: cannot make" << viewClass
                             << component.errorString();
        // The object may exist and still be of another type; with a failed load it is null and the
        // delete does nothing.
        delete created;
        return nullptr;
    }
    // Keeps the QML garbage collector from taking an overlay that C++ code still holds.
    QQmlEngine::setObjectOwnership(overlay, QQmlEngine::CppOwnership);
    overlay->setParent(owner);
    if (!built) {
        overlay->setViewClassName(viewClass);
        overlay->setScreenName(viewClass);
    }
    setProperties(overlay, properties);
    component.completeCreate();
    return overlay;
}

void ControllerOverlays::drop(QPointer<PopOverView>& overlay)
{
    // Also one still sliding in: it is on the display already.
    if (overlay && (overlay->isOpen() || overlay->parentItem()))
        overlay->close();
    forget(overlay);
}

void ControllerOverlays::forget(QPointer<PopOverView>& overlay)
{
    // An overlay still on the display, perhaps closing, is left alone. deleteLater keeps the
    // object valid until the event loop runs, so a handler of its own signal may call this.
    if (overlay && !overlay->isOpen() && !overlay->parentItem())
        overlay->deleteLater();
    overlay = nullptr;
}
