#pragma once

#include "core/storage/Assets.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QString>

// What a representative orders to work with rather than to sell from the brochure: an English
// catalogue name naming one of these is a stationery line, a cosmetic never is.
inline bool namesStationery(const QString& englishName)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(forms?|bags?|box|boxes|envelopes?|labels?|receipts?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(englishName).hasMatch();
}

// The English name the packaged catalogue all markets share gives each line number.
inline QHash<QString, QString> catalogueEnglishNames()
{
    QByteArray catalogue;
    if (!Assets::read(QStringLiteral("assets/json/getItemdata.json"), &catalogue))
        return {};
    QHash<QString, QString> names;
    for (const QJsonValue& line :
         QJsonDocument::fromJson(catalogue)[u"lclLineNrResp"][u"lclLineNr"].toArray())
        names.insert(line[u"lineNr"].toString(), line[u"lclLineNrLang"][0][u"lineNrNm"].toString());
    return names;
}
