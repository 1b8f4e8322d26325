/*
 * Holds the sync flags and one set of last-update stamps in memory, signals a flag only when its
 * value really changes, and moves the stamps to and from the local store when asked.
 */
#include "SyncModel.h"

#include "core/context/Context.h"
#include "core/model/LocalDataModel.h"
#include "core/records/RecordType.h"

void SyncModel::wire(Context& context)
{
    m_localModel = context.get<LocalDataModel>();
}

void SyncModel::setIsSyncing(int syncing)
{
    if (m_isSyncing == syncing)
        return;
    m_isSyncing = syncing;
    emit isSyncingChanged();
}

void SyncModel::setIsStartSync(bool pending)
{
    if (m_isStartSync == pending)
        return;
    m_isStartSync = pending;
    emit isStartSyncChanged();
}

void SyncModel::updateLastTime(const QString& key, const QString& value)
{
    // Only the stamps: the row's id is not a service's name.
    const RecordField* field = RecordType::of<LastUpdateVO>().field(key);
    // An unknown key, a field that is not text and one that is not stored are passed over without
    // a report.
    if (!field || field->kind != FieldKind::Text || !field->stored)
        return;
    field->write(&m_lastUpdateVo, value);
}

bool SyncModel::saveData()
{
    // Without a local store this is a failed save.
    return m_localModel && m_localModel->saveItem(m_lastUpdateVo);
}

void SyncModel::getData()
{
    if (!m_localModel)
        return;
    const QList<LastUpdateVO> rows = m_localModel->getAllItems<LastUpdateVO>();
    if (!rows.isEmpty())
        m_lastUpdateVo = rows.first();
}

void SyncModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<LastUpdateVO>();
    m_lastUpdateVo = LastUpdateVO();
}
