#pragma once

#include "MixedNumbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <algorithm>

// What each packaged picture was drawn from (tools/demo-pictures/drawn-from.json): its texts as
// drawn, its products, its colours, by the picture's packaged path.
namespace drawn_pictures {

inline const QJsonObject& all()
{
    static const QJsonObject pictures = [] {
        QFile file(QStringLiteral(BEXA_SOURCE_DIR "/tools/demo-pictures/drawn-from.json"));
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll()).object()["pictures"].toObject()
                   : QJsonObject();
    }();
    return pictures;
}

// The inputs of the picture at a packaged address; a small picture's are those of the large
// one it is scaled from.
inline QJsonObject inputsOf(const QString& address)
{
    const QJsonObject inputs = all()[address].toObject();
    const QString large = inputs["scaledFrom"].toString();
    return large.isEmpty() ? inputs : all()[large].toObject();
}

inline void collectTexts(const QJsonValue& value, QStringList& texts)
{
    static const QSet<QString> drawn{"headlines", "pages",    "name",   "price",
                                     "title",     "campaign", "heading"};
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray())
            collectTexts(entry, texts);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!drawn.contains(it.key())) {
            collectTexts(it.value(), texts);
        } else if (it.value().isArray()) {
            for (const QJsonValue& text : it.value().toArray())
                texts << text.toString();
        } else {
            texts << it.value().toString();
        }
    }
}

// The texts a brochure picture was drawn with: headlines, page numbers, the products' names and
// prices, a cover's title and campaign, a back's heading.
inline QStringList textsOf(const QJsonObject& inputs)
{
    QStringList texts;
    collectTexts(inputs, texts);
    return texts;
}

// The texts that do not read in the numbering system given: with digits of the other system, or
// with a number mixing the marks of two.
inline QStringList outsideNumberingSystem(const QStringList& texts, bool arabicIndic)
{
    const auto other = arabicIndic ? mixed_numbers::isLatinDigit : mixed_numbers::isArabicDigit;
    QStringList outside;
    for (const QString& text : texts) {
        if (mixed_numbers::mixes(text) || std::any_of(text.cbegin(), text.cend(), other))
            outside << text;
    }
    return outside;
}

inline bool holdsNumber(const QStringList& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    });
}

} // namespace drawn_pictures
