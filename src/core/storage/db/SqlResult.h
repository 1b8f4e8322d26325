#pragma once

#include <QString>
#include <QVariantList>

// The outcome of one raw statement. A failed statement (ok false, with the database's message)
// is told apart from one that ran and returned no row (ok true, data empty).
struct SqlResult {
    bool ok = false;
    QString error;
    // The rows, each a QVariantMap from column name or alias to value.
    QVariantList data;
    qint64 lastInsertRowId = 0;
    int rowsAffected = 0;

    explicit operator bool() const { return ok; }
    bool hasData() const { return !data.isEmpty(); }

    static SqlResult failure(const QString& message)
    {
        SqlResult result;
        result.error = message;
        return result;
    }
};
