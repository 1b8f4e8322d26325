#pragma once

#include "MailComposer.h"

#include <QByteArray>

// The desktop's mail program. A "mailto:" address reaches it as one command-line argument,
// which Linux caps at 128 KiB, so a longer mail (a mailed debug log) is written as a draft
// message file in draftFolder and that file is opened instead.
class DesktopMailComposer : public MailComposer {
public:
    // Longest address handed over as such, safely below the argument cap.
    static constexpr qsizetype MAX_URL_BYTES = 100 * 1024;
    static inline const QString DRAFT_FILE_NAME = QStringLiteral("mail-draft.eml");

    bool compose(const MailMessage& message, const QString& draftFolder) override;

    // The message as an unsent RFC 5322 mail, its body Base64 in UTF-8.
    static QByteArray draftText(const MailMessage& message);
};
