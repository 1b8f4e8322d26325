#include "MailComposer.h"

#include "DesktopMailComposer.h"

namespace {
MailComposer* installed = nullptr;

DesktopMailComposer& desktopComposer()
{
    static DesktopMailComposer composer;
    return composer;
}

QByteArray field(const char* name, const QString& value)
{
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}
} // namespace

QUrl MailComposer::mailtoUrl(const MailMessage& message)
{
    QByteArray text = "mailto:" + QUrl::toPercentEncoding(message.to, "@,");
    text += '?' + field("subject", message.subject) + '&' + field("body", message.body);
    if (!message.cc.isEmpty())
        text += '&' + field("cc", message.cc);
    if (!message.bcc.isEmpty())
        text += '&' + field("bcc", message.bcc);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

MailComposer& MailComposer::current()
{
    return installed ? *installed : desktopComposer();
}

void MailComposer::install(MailComposer* composer)
{
    installed = composer;
}
