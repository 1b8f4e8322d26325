#pragma once

#include "core/context/Bean.h"
#include "core/storage/db/SqlConnection.h"

#include <QString>
#include <QVariantMap>

// The native database "nativeBexaLocal.db": the bulk tables of brochure products and the item
// catalogue, written and read with plain SQL (see SQLUtils). Callers prepare their own
// statements on sqlc() and run their own transactions:
//
//     SqlConnection* db = nativeModel.sqlc();
//     SqlStatement insert = db->prepare(SQLUtils::getParameteriesInsertQuery<ProductVO>());
//     db->begin();
//     for (const QVariantMap& row : rows) {
//         insert.bindAll(row);   // "@field" → value
//         insert.exec();
//         insert.reset();
//         insert.clearBindings();
//     }
//     db->commit();
class NativeLocalDataModel : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    // Does nothing while open; otherwise opens (creating folder and file), marks both as
    // excluded from backup and sets dbNativePath. False, with lastError(), on failure.
    bool connect();
    void tearDown();
    bool isOpen() const { return m_connection.isOpen(); }
    // The open connection, or nullptr while closed.
    SqlConnection* sqlc() { return isOpen() ? &m_connection : nullptr; }
    QString dbNativePath() const { return m_dbNativePath; }
    QString lastError() const { return m_error; }

    // Whether a table of exactly that name exists; false while closed.
    bool isTableExist(const QString& table);
    // One statement with its named values and its rows; a failed statement (or a closed
    // database) is a failed result and leaves the connection open.
    SqlResult getItemsByQuery(const QString& sql, const QVariantMap& values = {});
    void vacuumDb();

private:
    SqlConnection m_connection;
    QString m_dbNativePath;
    QString m_error;
};
