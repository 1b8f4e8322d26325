#pragma once

#include "core/events/Event.h"
#include "core/service/GatewayModel.h"
#include "shipping/model/vo/BranchDetailVO.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class AppConfigModel;
class DevicePositionWait;
class SystemController;

// The branch locator's searches, for any user, signed in or not: a typed place geocoded in two
// steps (the gateway's "getGeoCode" answers the address of the geocoding request, which is then
// fetched), or the device position, then the branches around that position
// ("getBranchLocator"). The answer lives here, in memory, for the branch screens; nothing is
// stored and nothing is cleared at reset.
//
// Outcomes are BranchLocatorEvent events. The requests carry no credentials, so there is no
// token renewal, and they record no error code of their own: a transport failure's alert names
// the last code another request left. Every answer is read under the call it was sent for.
class BranchLocatorModel : public GatewayModel {
    Q_OBJECT
    Q_PROPERTY(
        QString searchAddress READ searchAddress WRITE setSearchAddress NOTIFY searchAddressChanged)
    Q_PROPERTY(QString latitude READ latitude NOTIFY positionChanged)
    Q_PROPERTY(QString longitude READ longitude NOTIFY positionChanged)
    Q_PROPERTY(QVariantList branchRows READ branchRows NOTIFY branchListChanged)
    Q_PROPERTY(int totalRepResultsCount READ totalRepResultsCount NOTIFY branchListChanged)
    Q_PROPERTY(QStringList latLongList READ latLongList NOTIFY branchListChanged)
    Q_PROPERTY(QString deviceLatitude READ deviceLatitude WRITE setDeviceLatitude NOTIFY
                   devicePositionChanged)
    Q_PROPERTY(QString deviceLongitude READ deviceLongitude WRITE setDeviceLongitude NOTIFY
                   devicePositionChanged)
public:
    // What the model waits for.
    static inline const QString GEO_CODE_STEP = QStringLiteral("getGeoCode");
    static inline const QString GEO_CODE_FETCH = QStringLiteral("google_lat_lng");
    static inline const QString FIND_BRANCH = QStringLiteral("find_branch");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // address: already in query form (Utils::getAddressURLForGoogleAPI); the other two become
    // the components' filters.
    Q_INVOKABLE void getGeoCode(const QString& address, const QString& postalCode = {},
                                const QString& locality = {});
    Q_INVOKABLE void getDeviceLatAndLng();
    Q_INVOKABLE void getBranchList(const QString& latitude, const QString& longitude);

    QString searchAddress() const { return m_searchAddress; }
    void setSearchAddress(const QString& address);
    QString latitude() const { return m_latitude; }
    QString longitude() const { return m_longitude; }
    QList<BranchDetailVO> branchList() const { return m_branchList; }
    // The branch list as plain maps, for the screens.
    QVariantList branchRows() const;
    int totalRepResultsCount() const { return m_totalRepResultsCount; }
    QStringList latLongList() const { return m_latLongList; }
    QString deviceLatitude() const { return m_deviceLatitude; }
    QString deviceLongitude() const { return m_deviceLongitude; }
    void setDeviceLatitude(const QString& latitude);
    void setDeviceLongitude(const QString& longitude);
    QString currentService() const { return m_currentService; }

Q_SIGNALS:
    void searchAddressChanged();
    void positionChanged();
    void branchListChanged();
    void devicePositionChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    // The answer was reported as unreadable; the model waits for nothing more.
    void onUnreadableAnswer(const GatewayCall& call) override;

private:
    void fetchGeoCode(const ServiceResult& result);
    void readGeoCode(const ServiceResult& result);
    void readBranches(const QJsonArray& entries);
    void setPosition(const QString& latitude, const QString& longitude);
    bool isDemonstration() const;
    void announce(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    SystemController* m_system = nullptr;
    DevicePositionWait* m_position = nullptr;

    QString m_searchAddress;
    QString m_latitude;
    QString m_longitude;
    QList<BranchDetailVO> m_branchList;
    int m_totalRepResultsCount = 0;
    QStringList m_latLongList;
    QString m_deviceLatitude;
    QString m_deviceLongitude;
    QString m_currentService;
};
