#pragma once

#include <QByteArray>
#include <QString>

// Base64 as the app's mailed texts carry it: standard alphabet, "=" padding and a line feed
// after every 76 output characters.
class Base64Lines {
public:
    static constexpr qsizetype LINE_LENGTH = 76;

    static QString encode(const QByteArray& data);
    // Line feeds and other characters outside the alphabet are skipped.
    static QByteArray decode(const QString& text);
};
