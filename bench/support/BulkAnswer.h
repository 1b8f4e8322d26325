#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

// Packaged answers with more rows than the demonstration ships, for the benchmarks that open a
// screen in the running app on a bulk of records: the answer as packaged, read from the source
// tree (BEXA_SOURCE_DIR), and one of its lists grown from its own entries.
namespace bulk_answer {

// The packaged answer below assets/ ("json/getOrders.json"); empty when it cannot be read.
inline QJsonObject packaged(const QString& path)
{
    QFile file(QStringLiteral(BEXA_SOURCE_DIR "/assets/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// count entries, the i-th made by vary from the packaged entry i takes in turn, so every row is
// one the screens already show, with its own record number.
inline QJsonArray grown(const QJsonArray& entries, int count,
                        const std::function<QJsonObject(QJsonObject, int)>& vary)
{
    QJsonArray made;
    if (entries.isEmpty())
        return made;
    for (int i = 0; i < count; ++i)
        made.append(vary(entries.at(i % entries.size()).toObject(), i));
    return made;
}

inline QByteArray bytes(const QJsonObject& answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace bulk_answer
