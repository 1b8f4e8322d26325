#include "RecordListModel.h"

#include "core/records/SharedRecords.h"

#include <QMetaProperty>

RecordListModel::RecordListModel(const QMetaObject& type, QObject* parent)
    : QAbstractListModel(parent)
    , m_type(&type)
{
    connect(&SharedRecords::hub(), &SharedRecords::changed, this, &RecordListModel::redraw);
}

int RecordListModel::indexOf(const void* record) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).get() == record)
            return row;
    }
    return -1;
}

void RecordListModel::removeAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

void RecordListModel::insertAt(int row, std::shared_ptr<void> record)
{
    row = qBound(0, row, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, std::move(record));
    endInsertRows();
    Q_EMIT countChanged();
}

void RecordListModel::clear()
{
    replace({});
}

QVariantMap RecordListModel::get(int row) const
{
    QVariantMap fields;
    if (row < 0 || row >= m_rows.size())
        return fields;
    for (int i = 0; i < m_type->propertyCount(); ++i) {
        const QMetaProperty property = m_type->property(i);
        fields.insert(QString::fromLatin1(property.name()),
                      property.readOnGadget(m_rows.at(row).get()));
    }
    return fields;
}

bool RecordListModel::setField(int row, const QString& field, const QVariant& value)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const int index = m_type->indexOfProperty(field.toLatin1().constData());
    if (index < 0 || !m_type->property(index).writeOnGadget(m_rows.at(row).get(), value))
        return false;
    SharedRecords::notify(m_rows.at(row).get());
    return true;
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QMetaProperty property = m_type->property(role - Qt::UserRole);
    return property.isValid() ? property.readOnGadget(m_rows.at(index.row()).get()) : QVariant();
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_type->propertyCount(); ++i)
        roles.insert(Qt::UserRole + i, m_type->property(i).name());
    return roles;
}

void RecordListModel::replace(QList<std::shared_ptr<void>> rows)
{
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted)
        Q_EMIT countChanged();
}

void RecordListModel::redraw(const void* record)
{
    const int row = indexOf(record);
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
}
