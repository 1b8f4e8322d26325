#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class SqlNativeDbLoader;

// How one line of the item catalogue answer becomes a row of RepItemVO_Tbl. Both writers use
// it, the model's own reload and the native loader, so both leave identical rows.
class RepItemRow {
public:
    // Every column but id, in the record's declared order (the insert statement's order).
    static const QStringList& columns();
    // The line's value for each of columns(), in that order. Pure: runs on the loader's thread.
    static QVariantList values(const QJsonObject& line);
    // columns() → values(), the form the native loader binds.
    static QVariantMap columnValues(const QJsonObject& line);
    // The native loader stand-in writing RepItemVO rows by this mapping.
    static std::unique_ptr<SqlNativeDbLoader> nativeLoader();
};
