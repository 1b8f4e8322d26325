/*
 * Scrambles text into Base64 and restores it: encode runs XOR, UTF-8, then Base64 lines, and
 * decode undoes these in reverse order, so both need the same key setting.
 */
#include "XORcipher.h"

#include "Base64Lines.h"
#include "core/config/Settings.h"

#include <QDebug>

QString XORcipher::KEY()
{
    return Settings::string(QStringLiteral("xorCipherKey"));
}

QString XORcipher::xorText(const QString& text)
{
    const QString key = KEY();
    // The modulo in the loop needs a key of at least one unit.
    if (key.isEmpty()) {
        qWarning("XORcipher: no key is set, the text stays as it is");
        return text;
    }
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(char16_t(text.at(i).unicode() ^ key.at(i % key.size()).unicode()));
    return result;
}

QString XORcipher::encode(const QString& text)
{
    return Base64Lines::encode(xorText(text).toUtf8());
}

QString XORcipher::decode(const QString& base64)
{
    return xorText(QString::fromUtf8(Base64Lines::decode(base64)));
}
