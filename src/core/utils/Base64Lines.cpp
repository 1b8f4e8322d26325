/*
 * Encodes bytes to Base64 cut into lines and decodes such text back.
 */
#include "Base64Lines.h"

QString Base64Lines::encode(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QString lines;
    lines.reserve(encoded.size() + encoded.size() / LINE_LENGTH);
    for (qsizetype at = 0; at < encoded.size(); at += LINE_LENGTH) {
        lines += QLatin1String(encoded.mid(at, LINE_LENGTH));
        // Only a full line gets a line feed: 80 characters give one after the 76th and none at the
        // end.
        if (at + LINE_LENGTH <= encoded.size())
            lines += QLatin1Char('\n');
    }
    return lines;
}

QByteArray Base64Lines::decode(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1());
}
