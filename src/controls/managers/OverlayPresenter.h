#pragma once

#include "core/context/Bean.h"
#include "shell/managers/IBusyOverlay.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

class OverlayHost;
class QQmlComponent;
class QQuickItem;

// Draws what the alert and loading managers show: each alert, busy overlay and developer text
// overlay gets its view in the overlay host above the whole app, in opening order (so a busy
// overlay shown over an alert covers it), and loses it when the manager closes it. It is also
// the shell's busy overlay. Without a host given, it draws in the overlay host of the app's
// window.
class OverlayPresenter : public Bean, public IBusyOverlay {
    Q_OBJECT
public:
    explicit OverlayPresenter(QObject* parent = nullptr);
    ~OverlayPresenter() override;

    void setUp() override;

    void showBusyLoader() override;
    void hideBusyLoader() override;

    void setHost(OverlayHost* host);
    // The view drawn for a manager's alert or overlay, or null.
    QQuickItem* viewOf(const QObject* shown) const;

private:
    OverlayHost* host() const;
    void present(QObject* shown);
    void dismiss(QObject* shown);
    QQmlComponent* component(OverlayHost* host, const QUrl& url);

    QPointer<OverlayHost> m_host;
    QHash<const QObject*, QPointer<QQuickItem>> m_views;
    QHash<QUrl, QPointer<QQmlComponent>> m_components;
};
