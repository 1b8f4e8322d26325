#pragma once

#include <QString>

// The market and language cases the text controls give fonts of their own, with the codes
// compared exactly, case included.
class TextControlLanguage {
public:
    static bool isThai(const QString& marketCode, const QString& languageCode)
    {
        return marketCode == QLatin1String("TH") && languageCode == QLatin1String("th");
    }
    static bool isUkrainian(const QString& marketCode, const QString& languageCode)
    {
        return marketCode == QLatin1String("UA") && languageCode == QLatin1String("uk");
    }
};
