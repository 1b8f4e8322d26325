/*
 * Keeps the error messages in one record in memory, errorCodeVO, and moves that record to and from
 * the local database on request. Setting a message changes memory only, so it lasts past the run
 * only after saveData(). Storage failures in getData() and saveData() become events on the bus.
 */
#include "ErrorModel.h"

#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "LocalDataModel.h"

void ErrorModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_localModel = context.get<LocalDataModel>();
}

void ErrorModel::setErrorCodeMessage(const QString& code, const QString& message)
{
    errorCodeVO.errorCodeDictionary.insert(code, message);
}

std::optional<QString> ErrorModel::getErrorCodeMessage(const QString& code) const
{
    // A code set to an empty message is still found and gives that empty text; only an unknown
    // code gives nullopt.
    const auto found = errorCodeVO.errorCodeDictionary.constFind(code);
    if (found == errorCodeVO.errorCodeDictionary.cend())
        return std::nullopt;
    return found.value().toString();
}

void ErrorModel::getData()
{
    // Stays false when there is no local model, so that case is reported like a failed read and
    // the record in memory is kept.
    bool ok = false;
    const QList<ErrorCodeVO> rows =
        m_localModel ? m_localModel->getAllItems<ErrorCodeVO>(&ok) : QList<ErrorCodeVO>();
    if (!ok) {
        if (m_bus)
            m_bus->raise(AppErrorEvent::SQL_DATA_GET_ERROR);
        return;
    }
    if (!rows.isEmpty())
        errorCodeVO = rows.first();
}

void ErrorModel::saveData()
{
    // A missing local model counts as a failed save.
    if (m_localModel && m_localModel->saveSingleRow(errorCodeVO))
        return;
    if (m_bus)
        m_bus->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void ErrorModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<ErrorCodeVO>();
    errorCodeVO = ErrorCodeVO();
}
