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

    // The installed one, else the app's.
    static MailComposer& current();
    // Hands in the app's own, given by app (made on first use), for the whole process.
    static void provide(MailComposer& (*app)());
    // Installs composer for the whole process in place of the app's (nullptr restores it); not
    // owned.
    static void install(MailComposer* composer);
};
