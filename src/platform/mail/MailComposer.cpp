/*
 * Builds the "mailto:" address for composers and keeps the process-wide composer in one shared
 * holder.
 */
#include "MailComposer.h"

#include "platform/system/HandedIn.h"

namespace {
HandedIn<MailComposer>& handles()
{
    static HandedIn<MailComposer> handed;
    return handed;
}

QByteArray field(const char* name, const QString& value)
{
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}
} // namespace

QUrl MailComposer::mailtoUrl(const MailMessage& message)
{
    // "@" and "," stay plain so that a list of addresses keeps its form.
    QByteArray text = "mailto:" + QUrl::toPercentEncoding(message.to, "@,");
    // Encoding keeps a text from starting a new field: the subject "Q&A" travels as "Q%26A".
    text += '?' + field("subject", message.subject) + '&' + field("body", message.body);
    if (!message.cc.isEmpty())
        text += '&' + field("cc", message.cc);
    if (!message.bcc.isEmpty())
        text += '&' + field("bcc", message.bcc);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

MailComposer& MailComposer::current()
{
    return handles().current("MailComposer");
}

void MailComposer::provide(MailComposer& (*app)())
{
    handles().provide(app);
}

void MailComposer::install(MailComposer* composer)
{
    handles().install(composer);
}
