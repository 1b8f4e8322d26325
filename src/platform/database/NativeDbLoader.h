#pragma once

#include <QObject>
#include <QString>

// The native database extension: downloads a table's rows from a service and writes them
// straight into a database file in the background, while the app keeps that file closed.
class NativeDbLoader : public QObject {
    Q_OBJECT
public:
    static inline const QString ACTION_SUCCESS = QStringLiteral("ACTION_SUCCESS");
    static inline const QString ACTION_FAILED = QStringLiteral("ACTION_FAILED");

    using QObject::QObject;

    // Starts a job and returns at once (the answer text means nothing): posts request (JSON
    // text) to url and, on success, leaves the table tableName of the file at dbPath holding
    // exactly the answer's rows, replacing any table of that name. Jobs run one at a time, in
    // the order they were started.
    virtual QString loadAndParseRepData(const QString& dbPath, const QString& tableName,
                                        const QString& url, const QString& request) = 0;

Q_SIGNALS:
    // Bytes of the answer received so far, and expected (-1 when unknown).
    void progress(qint64 downloaded, qint64 total);
    // Exactly one per job: ACTION_SUCCESS once the table is complete, else ACTION_FAILED with
    // the service's error code as result ("600": the token expired; "" without an answer).
    void notified(const QString& status, const QString& result);
};
