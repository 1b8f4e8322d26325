/*
 * Builds, stores and answers from the map of service URLs for one market. loadServiceXML() chooses
 * between the stored row and a fresh build, which needs setServiceURLDetails() to have been called
 * first. Both ways end in m_map, which url() and info() read, and listeners learn of it through
 * SERVICE_URL_LOADED.
 */
#include "ServiceURLModel.h"

#include "AppConfigModel.h"
#include "configuration/events/ServiceURLModelEvent.h"
#include "configuration/utils/ServiceListReader.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/RecordRegistry.h"
#include "core/records/RecordType.h"

namespace {
// The infos live in an untyped map column; their class must be known before a row is read.
void describeNestedRecords()
{
    RecordRegistry::add<ServiceInfoVO>();
}
} // namespace

void ServiceURLModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_localModel = context.get<LocalDataModel>();
    m_appConfig = context.get<AppConfigModel>();
}

void ServiceURLModel::setServiceURLDetails(const QDomElement& details)
{
    // A new document drops the earlier node, as a document holds one root element. The deep import
    // makes a copy that does not depend on the caller's document.
    m_details = QDomDocument();
    m_details.appendChild(m_details.importNode(details, true));
}

void ServiceURLModel::loadServiceXML()
{
    if (m_appConfig && !m_appConfig->isMaidenLaunch) {
        getData();
        m_bus->raise(ServiceURLModelEvent::SERVICE_URL_LOADED);
        return;
    }
    initServiceXML();
}

void ServiceURLModel::initServiceXML()
{
    const QString market = m_appConfig ? m_appConfig->userVO().marketCode : QString();
    std::optional<ServiceVO> map = ServiceListReader::buildMap(serviceURLDetails(), market);
    if (!map) {
        m_bus->raise(AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET);
        return;
    }
    // Saved before the move, so that m_map receives the row id set by the save. The event comes
    // last because listeners may ask for URLs at once.
    saveData(*map);
    m_map = std::move(map);
    m_bus->raise(ServiceURLModelEvent::SERVICE_URL_LOADED);
}

// The new map takes the stored row's id, so the table keeps one row. A failed save keeps the
// map in memory for this run.
void ServiceURLModel::saveData(ServiceVO& map)
{
    describeNestedRecords();
    if (!m_localModel || !m_localModel->saveSingleRow(map))
        m_bus->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void ServiceURLModel::getData()
{
    if (!m_localModel)
        return;
    describeNestedRecords();
    const QList<ServiceVO> rows = m_localModel->getAllItems<ServiceVO>();
    if (!rows.isEmpty())
        m_map = rows.first();
}

void ServiceURLModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<ServiceVO>();
    // Leaves an empty map, not an absent one: serviceMap() is not null after a reset.
    m_map = ServiceVO();
}

QString ServiceURLModel::url(const QString& serviceId) const
{
    // The service id is used as a field name of the record. Only stored text fields count as URLs;
    // the name of another kind of field gives "".
    const RecordField* field = RecordType::of<ServiceVO>().field(serviceId);
    if (!m_map || !field || field->kind != FieldKind::Text || !field->stored)
        return QStringLiteral("");
    return field->read(&*m_map).toString();
}

std::optional<ServiceInfoVO> ServiceURLModel::info(const QString& serviceId) const
{
    if (!m_map)
        return std::nullopt;
    const QVariant info = m_map->serviveInfoList.value(serviceId);
    // The exact type is required: a missing id or a value of another class gives nullopt, not a
    // default-made info that would look real.
    if (info.metaType() != QMetaType::fromType<ServiceInfoVO>())
        return std::nullopt;
    return info.value<ServiceInfoVO>();
}
