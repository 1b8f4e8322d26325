/*
 * Asks isIos at each delivery and sends the message either through the kit's openMessage or
 * through AppInvocations::invoke; an empty isIos counts as not iOS. Both targets are held by
 * QPointer, so a delivery after its target was destroyed is dropped.
 */
#include "LocalPushService.h"

#include "LocalPushExtension.h"
#include "platform/system/AppInvocations.h"

#include <QJsonDocument>
#include <QJsonObject>

LocalPushService::LocalPushService(LocalPushExtension* extension, AppInvocations* invocations,
                                   std::function<bool()> isIos, QObject* parent)
    : QObject(parent)
    , m_extension(extension)
    , m_invocations(invocations)
    , m_isIos(std::move(isIos))
{}

void LocalPushService::deliver(const QVariantMap& payload, const QString& alert)
{
    if (m_isIos && m_isIos()) {
        if (!m_extension)
            return;
        QJsonObject message = QJsonObject::fromVariantMap(payload);
        // Replaces an "aps" the payload may already have; the alert text is used only on this
        // route.
        message.insert(QStringLiteral("aps"), QJsonObject{{QStringLiteral("alert"), alert}});
        m_extension->openMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        return;
    }
    if (!m_invocations)
        return;
    const QJsonObject extra{{QStringLiteral("extra"), QJsonObject::fromVariantMap(payload)}};
    m_invocations->invoke({QStringLiteral("notification=") +
                           QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact))});
}
