#pragma once

#include <QString>

#include <optional>

// A text style named from the word "text", a size, a family and a variant, such as
// "text15HelveticaNormal" or "text16TimesItalicBold". The size is in 160-dpi pixels.
struct TextStyle {
    double size = 0;
    QString family;
    bool bold = false;
    bool italic = false;

    static std::optional<TextStyle> parse(const QString& name);
};
