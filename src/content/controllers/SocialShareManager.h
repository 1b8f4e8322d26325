#pragma once

#include <QString>

class EventBus;

// One social share request: the network's share page with the shared address filled in,
// handed to the application controller to open. Each network differs only in its template.
class SocialShareManager {
public:
    SocialShareManager(const QString& shareUrl, const QString& mediaURL, EventBus* bus);
    virtual ~SocialShareManager() = default;

    // Raises ShareEvent::OPEN_SOCIAL_SHARE_BROWSER with {shareURL}.
    void connect() const;
    // The template's first "{mediaURL}" replaced by the media address, encoded as a query value
    // so that its own "?" and "&" reach the share page as part of it.
    QString shareAddress() const;

    QString shareUrl;
    QString mediaURL;

private:
    EventBus* m_bus = nullptr;
};
