/*
 * Measures the mail as a "mailto:" address first and falls back to a draft file only when that is
 * too long. Both ways end in the current UrlOpener, whose answer is returned.
 */
#include "DesktopMailComposer.h"

#include "platform/links/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
// Line breaks in a header value would start new headers of the caller's choosing.
QString headerValue(const QString& value)
{
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

QByteArray encodedWord(const QString& value)
{
    const QString flat = headerValue(value);
    for (const QChar c : flat) {
        // One character outside ASCII turns the whole value into an encoded word: "é" becomes
        // "=?UTF-8?B?w6k=?=".
        if (c.unicode() >= 128)
            return "=?UTF-8?B?" + flat.toUtf8().toBase64() + "?=";
    }
    return flat.toLatin1();
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    // Mail lines are kept to 76 characters: 100 bytes give 136 Base64 characters, split into 76
    // and 60.
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return lines;
}

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(contents);
    return file.commit();
}
} // namespace

QByteArray DesktopMailComposer::draftText(const MailMessage& message)
{
    QByteArray text = "To: " + encodedWord(message.to) + "\r\n";
    if (!message.cc.isEmpty())
        text += "Cc: " + encodedWord(message.cc) + "\r\n";
    if (!message.bcc.isEmpty())
        text += "Bcc: " + encodedWord(message.bcc) + "\r\n";
    text += "Subject: " + encodedWord(message.subject) + "\r\n";
    text += "X-Unsent: 1\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: base64\r\n\r\n";
    return text + base64Lines(message.body.toUtf8());
}

bool DesktopMailComposer::compose(const MailMessage& message, const QString& draftFolder)
{
    const QUrl address = mailtoUrl(message);
    // The encoded size counts, as percent-encoding can triple the bytes: "é" is 2 bytes in UTF-8
    // but 6 as "%C3%A9", so 17,067 of them alone pass the limit of 102,400.
    if (address.toEncoded().size() <= MAX_URL_BYTES)
        return UrlOpener::current().openUrl(address);
    if (draftFolder.isEmpty())
        return false;
    const QString path = QDir(draftFolder).filePath(DRAFT_FILE_NAME);
    return writePrivateFile(path, draftText(message)) && UrlOpener::current().openFile(path);
}
