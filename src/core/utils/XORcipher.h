#pragma once

#include <QString>

// The scrambler of mailed debug logs. It only hides the text from a casual reader: whoever
// reads the mail holds the same key (the setting "xorCipherKey", 51 letters and digits).
class XORcipher {
public:
    static QString KEY();

    // Each UTF-16 unit XOR the key's unit at the same position modulo the key's length, the
    // key starting afresh on every call; the step is its own inverse.
    static QString xorText(const QString& text);
    // The scrambled text as UTF-8, in Base64 lines. For ASCII text that is one byte per unit;
    // other text keeps every character, since a unit XOR an ASCII unit stays in its range.
    static QString encode(const QString& text);
    static QString decode(const QString& base64);
};
