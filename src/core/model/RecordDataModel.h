#pragma once

#include "core/context/Bean.h"
#include "core/records/RecordType.h"
#include "core/storage/db/RecordMapper.h"
#include "core/storage/db/SqlConnection.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// A local database that keeps records, one table per record class (see RecordMapper), with
// the operations every owner of stored records uses:
//
//     if (!localModel.saveItem(brochure))              // inserts (id 0) or updates (id > 0)
//         bus.raise(AppErrorEvent::SQL_DATA_SET_ERROR);
//     bool ok = false;
//     const QList<BrochureVO> all = localModel.getAllItems<BrochureVO>(&ok);
//     if (!ok)
//         bus.raise(AppErrorEvent::SQL_DATA_GET_ERROR);
//
// Every operation runs synchronously; each save and each delete is a transaction of its own.
// Failures are reported to the caller (false, ok false, a failed SqlResult) with lastError();
// a failed save or delete has been rolled back, and an inserted record keeps id 0.
class RecordDataModel : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;
    ~RecordDataModel() override;

    // Opens the file in app storage's "localDb" folder, creating both when missing; does
    // nothing while open. False, with lastError(), when the file cannot be opened.
    bool connect();
    // Closes the connection; the knowledge of prepared tables goes with it.
    void tearDown();
    bool isOpen() const { return m_connection.isOpen(); }
    // The open connection, for schema reads and rebuilds; nullptr while closed.
    SqlConnection* sqlConnection() { return isOpen() ? &m_connection : nullptr; }
    QString filePath() const;
    QString lastError() const { return m_error; }

    template <class T>
    bool saveItem(T& record)
    {
        return save(&record, RecordType::of<T>()) == RecordMapper::Failure::None;
    }
    // As saveItem, for a copy of what the services give again (an opened order's detail): with a
    // write-ahead log the commit does not wait for the disk; the next synced commit or
    // checkpoint takes it along. An app crash keeps it, a power loss may lose it. Elsewhere a
    // plain save.
    template <class T>
    bool saveItemUnsynced(T& record)
    {
        return saveUnsynced(&record, RecordType::of<T>()) == RecordMapper::Failure::None;
    }
    // Each record saved on its own, in list order; a database error moves on to the next
    // record, a closed database or a faulty record class stops. False when any failed.
    template <class T>
    bool saveAllItems(QList<T>& records)
    {
        bool allSaved = true;
        for (T& record : records) {
            const RecordMapper::Failure failure = save(&record, RecordType::of<T>());
            allSaved = allSaved && failure == RecordMapper::Failure::None;
            if (failure != RecordMapper::Failure::None &&
                failure != RecordMapper::Failure::Database)
                break;
        }
        return allSaved;
    }
    // Every record saved as saveItem does, in one transaction: all of them or, on a failure,
    // none (the previous rows stay, new records keep id 0). Much faster than saveAllItems for
    // many rows.
    template <class T>
    bool saveBatch(QList<T>& records)
    {
        QList<void*> pointers;
        pointers.reserve(records.size());
        for (T& record : records)
            pointers.append(&record);
        return saveRecords(pointers, RecordType::of<T>());
    }
    template <class T>
    bool saveBatch(const QList<std::shared_ptr<T>>& records)
    {
        QList<void*> pointers;
        pointers.reserve(records.size());
        for (const std::shared_ptr<T>& record : records)
            pointers.append(record.get());
        return saveRecords(pointers, RecordType::of<T>());
    }
    // saveBatch, and every other row of the class's table deleted in the same transaction: the
    // table then holds exactly the records, which keep their ids; on a failure nothing changes.
    template <class T>
    bool saveBatchAlone(QList<T>& records)
    {
        QList<void*> pointers;
        pointers.reserve(records.size());
        for (T& record : records)
            pointers.append(&record);
        return report(m_mapper ? m_mapper->saveAllAlone(pointers, RecordType::of<T>()) : closed());
    }
    // Empties the class's table and saves every record, in list order, in one transaction;
    // on failure nothing changes, in the table or in the records.
    template <class T>
    bool replaceAllItems(QList<T>& records)
    {
        QList<void*> pointers;
        pointers.reserve(records.size());
        for (T& record : records)
            pointers.append(&record);
        return report(m_mapper ? m_mapper->replaceAll(RecordType::of<T>(), pointers) : closed());
    }
    // A one-row table's save: a record without an id takes the first row's id, so the save
    // updates that row (or inserts into an empty table).
    template <class T>
    bool saveSingleRow(T& record)
    {
        const RecordType& type = RecordType::of<T>();
        if (type.id(&record) <= 0) {
            int first = 0;
            if (!report(m_mapper ? m_mapper->firstId(type, &first) : closed()))
                return false;
            type.setId(&record, first);
        }
        return saveItem(record);
    }

    // The record of that id, marked for deletion or not; nullopt when there is none.
    template <class T>
    std::optional<T> getItem(int id, bool* ok = nullptr)
    {
        T record;
        bool found = false;
        const bool succeeded =
            report(m_mapper ? m_mapper->find(RecordType::of<T>(), id, &record, &found) : closed());
        if (ok)
            *ok = succeeded;
        return succeeded && found ? std::optional<T>(std::move(record)) : std::nullopt;
    }
    // Every row not marked for deletion, in ascending id order.
    template <class T>
    QList<T> getAllItems(bool* ok = nullptr)
    {
        QList<T> records;
        const auto next = [&records]() -> void* {
            records.emplaceBack();
            return &records.last();
        };
        const bool succeeded =
            report(m_mapper ? m_mapper->findAll(RecordType::of<T>(), next) : closed());
        if (ok)
            *ok = succeeded;
        return succeeded ? records : QList<T>();
    }
    // Deletes the row of the record's id, if there is one; the record keeps its id.
    template <class T>
    bool deleteItem(const T& record)
    {
        return report(m_mapper ? m_mapper->remove(&record, RecordType::of<T>()) : closed());
    }
    // Empties the class's table (creating it when it was never used).
    template <class T>
    bool deleteAllItems()
    {
        return report(m_mapper ? m_mapper->removeAll(RecordType::of<T>()) : closed());
    }

    // One raw statement; values are bound by name ("@name" or "name"), never pasted in.
    SqlResult executeQuery(const QString& sql, const QVariantMap& values = {});
    // Compacts the file; errors are ignored.
    void vacuumDb();

protected:
    virtual QString fileName() const = 0;
    // How the file is opened; false (with an error) when it cannot be.
    virtual bool openOptions(SqlOpenOptions* options, QString* error) const;
    // Opens the file on connection with openOptions; false, with an error, when it cannot be.
    virtual bool openFile(SqlConnection& connection, QString* error);
    // After a successful open.
    virtual void opened(const QString& folder, const QString& file) {}

private:
    RecordMapper::Failure save(void* record, const RecordType& type);
    RecordMapper::Failure saveUnsynced(void* record, const RecordType& type);
    bool saveRecords(const QList<void*>& records, const RecordType& type);
    bool report(const RecordMapper::Status& status);
    static RecordMapper::Status closed();

    SqlConnection m_connection;
    std::unique_ptr<RecordMapper> m_mapper;
    QString m_error;
};
