#pragma once

#include "core/storage/Assets.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>

// The picture numbers the packaged item catalogue gives a product line, one per campaign it
// is sold in: a line made from that product should carry one of them.
inline QSet<int> cataloguePictureNumbers(const QString& line)
{
    QByteArray catalogue;
    if (!Assets::read(QStringLiteral("assets/json/getItemdata.json"), &catalogue))
        return {};
    QSet<int> numbers;
    for (const QJsonValue& item :
         QJsonDocument::fromJson(catalogue)[u"lclLineNrResp"][u"lclLineNr"].toArray()) {
        if (item[u"lineNr"].toString() == line)
            numbers.insert(item[u"itemFscNr"].toInt());
    }
    return numbers;
}
