#pragma once

#include "core/events/Event.h"

// Sharing: the social share browser on an address (data {shareURL}), served by the application
// controller, the market's share page for a brochure (data {url}) and an e-mail.
class ShareEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ShareEvent");

    static inline const EventKey OPEN_SOCIAL_SHARE_BROWSER{
        CLASS, QStringLiteral("open_social_share_browser")};
    static inline const EventKey SHARE_BROCHURE{CLASS, QStringLiteral("share_brochure")};
    // An e-mail to write: data {subject, body, to, cc, bcc, url}, all texts.
    static inline const EventKey SEND_MAIL{CLASS, QStringLiteral("send_mail")};

    explicit ShareEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
