#pragma once

#include "core/records/RecordType.h"
#include "platform/database/NativeDbLoader.h"
#include "platform/network/GuardedNetworkAccess.h"

#include <QJsonObject>
#include <QList>
#include <QVariantMap>

#include <functional>

class QNetworkReply;
class QThread;

// The desktop stand-in for the native database extension. The request goes out on the app's
// thread; the answer { "lclLineNrResp": { success, code, lclLineNr: [rows] } } is parsed and
// written on a worker thread with a connection of its own: in one transaction the table is
// dropped, created with the columns of the row record type (id first) and filled, so a failed
// job leaves the old table as it was. A gateway fault { "QVSFault": { code } } fails with its code.
// A packaged url ("assets/json/x.json") is read from the app's assets instead of the network.
// The request carries the session token, so it follows SendRule like every sender: to plain
// http on another machine it is never sent, and the job fails.
class SqlNativeDbLoader : public NativeDbLoader {
    Q_OBJECT
public:
    static inline const QString ANSWER_ENVELOPE = QStringLiteral("lclLineNrResp");
    static inline const QString ANSWER_ROWS = QStringLiteral("lclLineNr");

    // Column → value of one answer row. Runs on the worker thread, so it must not touch
    // shared state.
    using RowMapper = std::function<QVariantMap(const QJsonObject& row)>;

    // Without a mapper, each column takes the row's member of the same name by the typing rule.
    explicit SqlNativeDbLoader(const RecordType& rowType, RowMapper mapper = {},
                               QObject* parent = nullptr);
    ~SqlNativeDbLoader() override;

    QString loadAndParseRepData(const QString& dbPath, const QString& tableName, const QString& url,
                                const QString& request) override;

private:
    struct Job {
        QString dbPath;
        QString tableName;
        QString url;
        QString request;
    };

    void startNext();
    void startPackaged();
    void onAnswer(QNetworkReply* reply);
    void write(const QByteArray& body);
    void finish(const QString& status, const QString& result);

    const RecordType& m_rowType;
    RowMapper m_mapper;
    GuardedNetworkAccess m_network;
    QList<Job> m_jobs;
    bool m_running = false;
    QThread* m_worker = nullptr;
};
