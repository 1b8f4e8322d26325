/*
 * Share requests arrive as bus events and leave as other events, so nothing here opens a mail
 * program or browser itself. A mail request is copied field by field into a new map and dispatched
 * at once. A brochure request picks a network object by market and lets it raise the browser
 * event. wire supplies the settings and subscribe the bus that both handlers use.
 */
#include "ShareController.h"

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/utils/Utils.h"
#include "FacebookManager.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ShareEvent.h"
#include "VKManager.h"

#include <QVariantMap>

namespace {
const QStringList MAIL_FIELDS{QStringLiteral("subject"), QStringLiteral("body"),
                              QStringLiteral("to"), QStringLiteral("cc"), QStringLiteral("bcc")};

// Matched as written: ".JPG" has no type.
QString mimeTypeOf(const QString& extension)
{
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg"))
        return QStringLiteral("image/jpeg");
    if (extension == QLatin1String(".png"))
        return QStringLiteral("image/png");
    return {};
}

// The text after the last separator; the whole text when there is none.
QString afterLast(const QString& text, QChar separator)
{
    return text.mid(text.lastIndexOf(separator) + 1);
}
} // namespace

ShareController::ShareController(QObject* parent)
    : Bean(parent)
{}

ShareController::~ShareController() = default;

void ShareController::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
}

void ShareController::subscribe(EventBus& bus)
{
    m_bus = &bus;
    bus.on(ShareEvent::SEND_MAIL, this, &ShareController::sendMail);
    bus.on(ShareEvent::SHARE_BROCHURE, this, &ShareController::shareBrochure);
}

void ShareController::sendMail(const Event& event)
{
    const QVariantMap request = event.dataMap();
    QVariantMap mail;
    // A field the request lacks still gets its key, with empty text.
    for (const QString& field : MAIL_FIELDS)
        mail.insert(field, request.value(field).toString());
    // The attachment key exists on iOS alone, and holds an invalid QVariant when the request names
    // no url.
    if (Utils::getDeviceType() == Utils::DEVICE_IOS) {
        const QString url = request.value(QStringLiteral("url")).toString();
        mail.insert(QStringLiteral("attachment"),
                    url.isEmpty() ? QVariant()
                                  : QVariant(getAttachmentData(url, ATTACHMENT_FOLDER)));
    }
    if (m_bus)
        m_bus->dispatch(AppEvent(AppEvent::APP_SEND_EMAIL, mail));
}

void ShareController::shareBrochure(const Event& event)
{
    m_mediaURL = event.dataMap().value(QStringLiteral("url")).toString();
    // Without a config model or settings the choice falls to Facebook.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (settings && settings->isVkMarket == 1)
        m_network = std::make_unique<VKManager>(m_mediaURL, m_bus);
    else
        m_network = std::make_unique<FacebookManager>(m_mediaURL, m_bus);
    m_network->connect();
}

QStringList ShareController::getAttachmentData(const QString& url, const QString& folder)
{
    // For "app:/media/a.jpg" and folder "appsupport" the text is
    // "/media/a.jpg|appsupport|image/jpeg|a.jpg". An address without a dot can match no extension,
    // so its MIME part stays empty.
    const qsizetype dot = url.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? url : url.mid(dot);
    return {afterLast(url, QLatin1Char(':')) + QLatin1Char('|') + folder + QLatin1Char('|') +
            mimeTypeOf(extension) + QLatin1Char('|') + afterLast(url, QLatin1Char('/'))};
}
