#pragma once

#include "core/context/Bean.h"

#include <QString>
#include <QStringList>

#include <memory>

class AppConfigModel;
class Event;
class SocialShareManager;

// Turns the features' share requests into what the app carries out: an e-mail request into
// the app-wide send-mail request, a social share into the market's share page (VK where the
// settings say isVkMarket is 1, Facebook otherwise). Bean "socialShareController".
class ShareController : public Bean {
    Q_OBJECT
public:
    explicit ShareController(QObject* parent = nullptr);
    ~ShareController() override;

    static inline const QString ATTACHMENT_FOLDER = QStringLiteral("appsupport");

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void sendMail(const Event& event);
    void shareBrochure(const Event& event);
    // One "location|folder|MIME type|file name" text for a file address.
    static QStringList getAttachmentData(const QString& url, const QString& folder);

    QString mediaURL() const { return m_mediaURL; }

private:
    AppConfigModel* m_config = nullptr;
    EventBus* m_bus = nullptr;
    QString m_mediaURL;
    std::unique_ptr<SocialShareManager> m_network;
};
