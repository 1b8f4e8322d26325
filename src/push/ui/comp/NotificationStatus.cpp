/*
 * Puts the banner's QML view over the host and takes it down in two steps: hide() clears the shown
 * state and schedules remove(), which deletes the view and then the banner itself. The display
 * timer, tap() and close() all lead to hide(), where m_hiding lets only one removal be scheduled.
 */
#include "NotificationStatus.h"

#include "shell/ui/comp/OverlayHost.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
const QUrl VIEW_URL(QStringLiteral("qrc:/qt/qml/Bexa/Push/ui/comp/NotificationStatusView.qml"));
} // namespace

NotificationStatus::NotificationStatus(QObject* parent)
    : QObject(parent)
{}

NotificationStatus::~NotificationStatus()
{
    // The scheduled callbacks capture this, so none may outlive the banner.
    Scheduler::current().cancelAll(this);
    delete m_view;
}

// A banner that cannot be shown goes at once, as a removed one does.
void NotificationStatus::showNotification(OverlayHost* host)
{
    QQmlEngine* engine = host ? qmlEngine(host) : nullptr;
    if (!engine) {
        qWarning() << "NotificationStatus: no top level to show on";
        deleteLater();
        return;
    }
    QQmlComponent component(engine, VIEW_URL);
    if (component.isError()) {
        qWarning().noquote() << "NotificationStatus:" << component.errorString();
        deleteLater();
        return;
    }
    QObject* created = component.createWithInitialProperties(
        {{QStringLiteral("status"), QVariant::fromValue(this)}}, qmlContext(host));
    m_view = qobject_cast<QQuickItem*>(created);
    if (!m_view) {
        qWarning().noquote() << "NotificationStatus:" << component.errorString();
        delete created;
        deleteLater();
        return;
    }
    // Keeps the QML engine from collecting the view; remove() or the destructor deletes it.
    QQmlEngine::setObjectOwnership(m_view, QQmlEngine::CppOwnership);
    host->add(m_view);
    m_shown = true;
    emit changed();
    m_displayTimer = Scheduler::current().after(displayDelay, this, [this] { hide(); });
}

void NotificationStatus::tap()
{
    if (m_removed)
        return;
    // hide() only schedules the removal, so the banner still exists while the listeners of the
    // signal run.
    hide();
    emit clickNotification();
}

void NotificationStatus::close()
{
    if (m_removed)
        return;
    hide();
    emit closeNotification();
}

void NotificationStatus::hide()
{
    Scheduler::current().cancel(m_displayTimer);
    if (m_hiding)
        return;
    m_hiding = true;
    m_shown = false;
    emit changed();
    Scheduler::current().after(REMOVAL_DELAY_MS, this, [this] { remove(); });
}

void NotificationStatus::remove()
{
    m_removed = true;
    // The QPointer turns null here, so the destructor's delete finds nothing left.
    delete m_view;
    emit removed();
    deleteLater();
}
