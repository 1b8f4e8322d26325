/*
 * Builds a share address from a network's template and the media address, then sends it out as an
 * event; without a bus, connect does nothing.
 */
#include "SocialShareManager.h"

#include "core/events/EventBus.h"
#include "shell/events/ShareEvent.h"

#include <QUrl>
#include <QVariantMap>

namespace {
const QString MEDIA_URL = QStringLiteral("{mediaURL}");
}

SocialShareManager::SocialShareManager(const QString& shareUrl, const QString& mediaURL,
                                       EventBus* bus)
    : shareUrl(shareUrl)
    , mediaURL(mediaURL)
    , m_bus(bus)
{}

QString SocialShareManager::shareAddress() const
{
    QString address = shareUrl;
    const qsizetype at = address.indexOf(MEDIA_URL);
    if (at < 0)
        return address;
    // Percent-encoding yields pure ASCII, so reading it as Latin-1 loses nothing: "a?b&c" becomes
    // "a%3Fb%26c".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(mediaURL));
    return address.replace(at, MEDIA_URL.size(), encoded);
}

void SocialShareManager::connect() const
{
    if (!m_bus)
        return;
    m_bus->dispatch(ShareEvent(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER,
                               QVariantMap{{QStringLiteral("shareURL"), shareAddress()}}));
}
