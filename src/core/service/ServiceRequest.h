#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// One call as a model sent it. Every answer and failure carries the request it belongs to, so
// a model handles it under the action it was sent for, even when later calls overlap it.
struct ServiceRequest {
    enum class Kind { Read, Write, LoadXml };

    quint64 id = 0;
    Kind kind = Kind::Read;
    QString url;
    QString method;
    QString contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The encoded query values of a GET, joined to the address when it is sent.
    QString query;
    // -1: the setting "httpIdleTimeoutMs".
    int idleTimeoutMs = -1;
    // Which size limit holds for the answer: the service and market lists have their own,
    // smaller one (HttpCall::Kind::List).
    enum class Limit { Answer, List };
    Limit limit = Limit::Answer;
    // The model's current action when the call was sent.
    QString action;
    // The body text (for a GET the query) with credential values masked.
    QString logData;

    QString bodyText() const { return query.isEmpty() ? QString::fromUtf8(body) : query; }
    // The remote log's own records, which never feed the log again.
    bool isLogRecord() const { return bodyText().contains(QLatin1String("logMsg")); }
    QString sentUrl() const
    {
        if (query.isEmpty())
            return url;
        return url + (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + query;
    }
    // {url, data} as the log keeps and announces it.
    QVariantMap toLogObject() const;
};
