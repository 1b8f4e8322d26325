#pragma once

#include "platform/database/NativeDbLoader.h"

#include <QList>

// Records each job's four arguments and notifies only when the test calls notify(); the test
// installs it where the extension is expected.
class FakeNativeDbLoader : public NativeDbLoader {
    Q_OBJECT
public:
    struct Call {
        QString dbPath;
        QString tableName;
        QString url;
        QString request;
    };

    using NativeDbLoader::NativeDbLoader;

    QString loadAndParseRepData(const QString& dbPath, const QString& tableName, const QString& url,
                                const QString& request) override
    {
        calls.append({dbPath, tableName, url, request});
        return {};
    }
    // Sends the job's one notification, as the extension would.
    void notify(const QString& status, const QString& result = {})
    {
        Q_EMIT notified(status, result);
    }

    QList<Call> calls;
};
