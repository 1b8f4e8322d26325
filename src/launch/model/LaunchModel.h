#pragma once

#include "core/service/GatewayModel.h"
#include "ILaunchModel.h"
#include "launch/model/vo/MarketVO.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class AppConfigModel;
class LocalDataModel;

// The markets and their languages for the first run's market and language choice: fetched from
// the market-list service, sorted by display name with the device language's collation, the
// pair that fits the device preselected, kept in "MarketVO_Tbl" and announced with
// LaunchModelEvent::MARKET_LIST_LOADED.
//
//     launchModel.loadCountryList();   // → MARKET_LIST_LOADED, or "017" and
//                                      //   AppErrorEvent::NETWORK_FAILURE_RETRY, or an
//                                      //   unreadable answer's ON_RESULT_ERROR with Retry
//
// The single-brand app's market ("VX") is never listed or stored; it is velisseMarketVO.
class LaunchModel : public GatewayModel, public ILaunchModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList marketList READ marketListMaps NOTIFY marketListChanged)
public:
    // The call's action, its envelope and, in demonstration mode, its packaged answer's id.
    static inline const QString GET_MARKET_LIST = QStringLiteral("get_market_list");
    static inline const QString GET_MARKETS_LIST = QStringLiteral("getMarketsList");
    static inline const QString GET_MARKETS_LIST_RESP = QStringLiteral("getMarketsListResp");
    static inline const QString ERROR_CODE = QStringLiteral("017");
    static inline const QString VELISSE_MARKET = QStringLiteral("VX");
    static inline const QString SHOW_LIVE_ONLY = QStringLiteral("y");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // Asks the service for the list; only a list read whole replaces the stored one.
    Q_INVOKABLE void loadCountryList() override;
    // Deletes every stored market and drops the list in memory.
    Q_INVOKABLE void resetModel() override;
    // The stored markets become the list, as stored: no sorting, no preselection.
    Q_INVOKABLE void getData() override;

    // False until a list was read or restored, and again after resetModel().
    bool hasMarketList() const { return m_marketList.has_value(); }
    // The sorted markets; empty while there is no list.
    const QList<MarketVO>& marketList() const override;
    // The same list as maps, for the application controller, which reads it by name.
    QVariantList marketListMaps() const;
    // The launch screen's choices written back (the isSelected flags).
    void setMarketList(const QList<MarketVO>& markets);
    const std::optional<MarketVO>& velisseMarketVO() const { return m_velisseMarketVO; }

    // The device's country code, given by the application object on iOS ("VX" in the
    // single-brand app); empty when unknown.
    QString deviceCountry() const { return m_deviceCountry; }
    void setDeviceCountry(const QString& country) override { m_deviceCountry = country; }

Q_SIGNALS:
    void marketListChanged();

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    QString marketListUrl() const;
    // False when the answer's shape could not be read (reported); the list is then unchanged.
    bool generateMarketList(const QJsonObject& answer);
    void buildMarketList(const QJsonObject& answer, QList<MarketVO>& markets,
                         std::optional<MarketVO>& velisse);
    void selectDeviceMarketLanguage();
    bool isLangaugeFound(const QString& text) const;
    void saveData();

    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localModel = nullptr;
    std::optional<QList<MarketVO>> m_marketList;
    std::optional<MarketVO> m_velisseMarketVO;
    QString m_deviceCountry;
};
