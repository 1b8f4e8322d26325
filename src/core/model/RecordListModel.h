#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QVariantMap>

#include <memory>

// The one list model for records: rows are shared records of one record type, roles are the
// type's fields by name. It holds the records themselves, not copies, so an owner that changes
// a record through SharedRecords (or a row through setField) has every list showing it redraw.
//
//     auto* list = RecordListModel::of<MyMessageVO>(this);
//     list->setRecords(model->messageCollection());
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RecordListModel(const QMetaObject& type, QObject* parent = nullptr);

    template <class T>
    static RecordListModel* of(QObject* parent = nullptr)
    {
        return new RecordListModel(T::staticMetaObject, parent);
    }

    template <class T>
    void setRecords(const QList<std::shared_ptr<T>>& records)
    {
        Q_ASSERT(&T::staticMetaObject == m_type);
        QList<std::shared_ptr<void>> rows(records.cbegin(), records.cend());
        replace(std::move(rows));
    }
    // Puts the record in at that row (clamped to the list), moving the rows below down.
    template <class T>
    void insertRecord(int row, const std::shared_ptr<T>& record)
    {
        Q_ASSERT(&T::staticMetaObject == m_type);
        insertAt(row, record);
    }
    template <class T>
    std::shared_ptr<T> recordAt(int row) const
    {
        Q_ASSERT(&T::staticMetaObject == m_type);
        if (row < 0 || row >= m_rows.size())
            return {};
        return std::static_pointer_cast<T>(m_rows.at(row));
    }
    // The record of a row inside the list, read in place: valid while the row stays.
    template <class T>
    const T& recordRefAt(int row) const
    {
        Q_ASSERT(&T::staticMetaObject == m_type);
        return *static_cast<const T*>(m_rows.at(row).get());
    }
    template <class T>
    QList<std::shared_ptr<T>> records() const
    {
        QList<std::shared_ptr<T>> out;
        out.reserve(m_rows.size());
        for (const auto& row : m_rows)
            out.append(std::static_pointer_cast<T>(row));
        return out;
    }

    int count() const { return int(m_rows.size()); }
    // The row showing this very record, -1 when none does.
    int indexOf(const void* record) const;
    void removeAt(int row);
    void clear();

    // The row's fields by name; an empty map outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // Sets one field of the row's record; every list showing the record redraws it.
    Q_INVOKABLE bool setField(int row, const QString& field, const QVariant& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void replace(QList<std::shared_ptr<void>> rows);
    void insertAt(int row, std::shared_ptr<void> record);
    void redraw(const void* record);

    const QMetaObject* m_type;
    QList<std::shared_ptr<void>> m_rows;
};
