#pragma once

#include "configuration/model/vo/ServiceInfoVO.h"
#include "configuration/model/vo/ServiceVO.h"
#include "core/service/BaseService.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <optional>

class AppConfigModel;
class EventBus;
class LocalDataModel;

// The service map of the user's market: built from the service URL list once the market is
// known, kept as the one row of "ServiceVO_Tbl" and restored at later starts. It sends no
// request of its own.
class ServiceURLModel : public BaseService {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    // The list's node of the configured version, kept from its last parse (never stored, so
    // a map is built only after the list was read in the same run).
    void setServiceURLDetails(const QDomElement& details);
    QDomElement serviceURLDetails() const { return m_details.documentElement(); }

    // After a complete first load restores the stored map, else builds it; then announces it.
    Q_INVOKABLE void loadServiceXML();
    // Builds the map of the user's market, stores it and raises SERVICE_URL_LOADED; a market
    // the list maps no endpoint for raises APP_NOT_SUPPORTED_FOR_MARKET and keeps the map.
    void initServiceXML();
    // The stored row becomes the map; no row changes nothing.
    void getData();
    // Deletes the stored map and empties the one in memory.
    void resetModel();

    // nullptr until built or restored.
    const ServiceVO* serviceMap() const { return m_map ? &*m_map : nullptr; }
    // The id's URL, "" without a map or for an id it does not know.
    QString url(const QString& serviceId) const;
    // The id's group and versions; nullopt for an id the map holds no info of.
    std::optional<ServiceInfoVO> info(const QString& serviceId) const;

private:
    void saveData(ServiceVO& map);

    EventBus* m_bus = nullptr;
    LocalDataModel* m_localModel = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    QDomDocument m_details;
    std::optional<ServiceVO> m_map;
};
