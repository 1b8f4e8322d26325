/*
 * Follows the signals of the alert and loading managers and keeps one QML view for each object
 * they show. present() picks the skin by the object's type, finds a host, creates the view and
 * records it under the object's address; dismiss() uses that address to take the view down. Hosts,
 * views and components are held by QPointer, because a host can be destroyed and take its children
 * with it.
 */
#include "OverlayPresenter.h"

#include "core/managers/AlertManager.h"
#include "core/managers/BusyLoader.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SyncLoader.h"
#include "core/managers/TestPopupView.h"
#include "shell/ui/comp/OverlayHost.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
const QString skinFolder = QStringLiteral("qrc:/qt/qml/Bexa/Controls/ui/skins/");

// The view of each kind of shown object, and the property that hands it the object.
std::pair<QUrl, QString> skinOf(const QObject* shown)
{
    if (qobject_cast<const AlertPopup*>(shown))
        return {QUrl(skinFolder + QStringLiteral("AlertPopupSkin.qml")), QStringLiteral("alert")};
    if (qobject_cast<const AlertPopupNew*>(shown))
        return {QUrl(skinFolder + QStringLiteral("AlertPopupNewSkin.qml")),
                QStringLiteral("alert")};
    if (qobject_cast<const BusyLoader*>(shown))
        return {QUrl(skinFolder + QStringLiteral("BusyLoaderSkin.qml")), QStringLiteral("loader")};
    if (qobject_cast<const SyncLoader*>(shown))
        return {QUrl(skinFolder + QStringLiteral("SyncLoaderSkin.qml")), QStringLiteral("loader")};
    if (qobject_cast<const TestPopupView*>(shown))
        return {QUrl(skinFolder + QStringLiteral("TestPopupViewSkin.qml")),
                QStringLiteral("popup")};
    // An empty URL marks a kind without a skin; present() then warns and draws nothing.
    return {};
}
} // namespace

OverlayPresenter::OverlayPresenter(QObject* parent)
    : Bean(parent)
{}

OverlayPresenter::~OverlayPresenter()
{
    // Views already destroyed with their host read as null here, and deleting null does nothing.
    for (const QPointer<QQuickItem>& view : std::as_const(m_views))
        delete view.data();
}

void OverlayPresenter::setUp()
{
    // Call this once: a second call would connect the signals again, and each shown object would
    // be drawn twice.
    AlertManager* alerts = AlertManager::instance();
    connect(alerts, &AlertManager::alertShown, this, &OverlayPresenter::present);
    connect(alerts, &AlertManager::alertClosed, this, &OverlayPresenter::dismiss);
    LoadingManager* loading = LoadingManager::instance();
    connect(loading, &LoadingManager::loaderShown, this, &OverlayPresenter::present);
    connect(loading, &LoadingManager::loaderHidden, this, &OverlayPresenter::dismiss);
    connect(loading, &LoadingManager::testPopupShown, this, &OverlayPresenter::present);
    connect(loading, &LoadingManager::testPopupRemoved, this, &OverlayPresenter::dismiss);
}

void OverlayPresenter::showBusyLoader()
{
    // Nothing is drawn here; a view appears when the manager's loaderShown signal reaches
    // present().
    LoadingManager::showBusyLoader();
}

void OverlayPresenter::hideBusyLoader()
{
    LoadingManager::hideBusyLoader();
}

void OverlayPresenter::setHost(OverlayHost* host)
{
    m_host = host;
}

QQuickItem* OverlayPresenter::viewOf(const QObject* shown) const
{
    return m_views.value(shown);
}

OverlayHost* OverlayPresenter::host() const
{
    // A host that was set and later destroyed reads as null, so the search through the windows
    // takes over again.
    if (m_host)
        return m_host;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window)) {
            if (auto* found = quickWindow->findChild<OverlayHost*>())
                return found;
        }
    }
    return nullptr;
}

QQmlComponent* OverlayPresenter::component(OverlayHost* host, const QUrl& url)
{
    QQmlEngine* engine = qmlEngine(host);
    if (!engine)
        return nullptr;
    QPointer<QQmlComponent>& cached = m_components[url];
    // Components are cached by URL and belong to the host. One that died with its host, or was
    // made for another engine, is replaced.
    if (!cached || cached->engine() != engine)
        cached = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, host);
    return cached;
}

void OverlayPresenter::present(QObject* shown)
{
    const auto [url, property] = skinOf(shown);
    OverlayHost* target = host();
    // The skin is null when there is no host, no view for this kind or no engine on the host.
    QQmlComponent* skin = target && !url.isEmpty() ? component(target, url) : nullptr;
    if (!skin) {
        qWarning() << "OverlayPresenter: no overlay host to draw" << shown;
        return;
    }
    // The shown object is handed over as an initial property, so it is set before the view's
    // creation completes.
    QObject* created = skin->createWithInitialProperties({{property, QVariant::fromValue(shown)}},
                                                         qmlContext(target));
    auto* view = qobject_cast<QQuickItem*>(created);
    if (!view) {
        qWarning().noquote() << "OverlayPresenter:" << skin->errorString();
        delete created;
        return;
    }
    // C++ ownership keeps the QML garbage collector from deleting the view while it is shown.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(target);
    target->add(view);
    m_views.insert(shown, view);
}

void OverlayPresenter::dismiss(QObject* shown)
{
    // Taking the entry out first makes a repeated dismissal harmless; an object that was never
    // drawn gives null as well.
    QPointer<QQuickItem> view = m_views.take(shown);
    if (!view)
        return;
    // The press that closed it may still be running in the view: hide it now, delete it later.
    view->setVisible(false);
    view->setParentItem(nullptr);
    view->deleteLater();
}
