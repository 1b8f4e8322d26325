#pragma once

#include "MailMessage.h"

#include <QUrl>

// Opens the device's mail composer with a prepared mail.
class MailComposer {
public:
    virtual ~MailComposer() = default;

    // draftFolder is where the mail may be written as a file when the device cannot take it
    // as an address; false when the composer could not be opened.
    virtual bool compose(const MailMessage& message, const QString& draftFolder) = 0;

    // "mailto:" + to + "?subject=" + subject + "&body=" + body (then cc and bcc when given),
    // every part percent-encoded so the composer receives the texts exactly.
    static QUrl mailtoUrl(const MailMessage& message);

    static MailComposer& current();
    // Installs composer for the whole process (nullptr restores the desktop one); not owned.
    static void install(MailComposer* composer);
};
