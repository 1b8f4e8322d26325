#pragma once

#include "core/service/GatewayModel.h"
#include "core/time/Scheduler.h"
#include "findrep/utils/RepDistanceRings.h"
#include "findrep/utils/RepProfileRows.h"
#include "IFindRepModel.h"
#include "launch/model/ISyncStepProvider.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

class AddressCSVModel;
class DevicePositionWait;
class AppConfigModel;
class LanguageModel;
class SystemController;

// The representative search ("findRepSocialProfile") for the whole app: searches by position,
// postal code or search fields, which become ringed and ordered result rows, and the look-up
// by account number that refreshes the customer's own representative in the user record (in
// memory; the caller saves). Also geocoding through the gateway's "getGeoCode" step, the
// postal code of a position, and the device position through SystemController's source.
//
// Every answer is read under the call it was sent for. The kind of call in progress is kept
// only so that the outage check goes on with a search's kept answer. The results are
// FindRepModelEvent events; transport failures record their own codes ("013" search, "075"
// account-number look-up, "076" gateway geocoding step, "012" geocoding fetch, "014" postal
// code) and raise NETWORK_FAILURE.
class FindRepModel : public GatewayModel, public ISyncStepProvider, public IFindRepModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList repProfileList READ repProfileListValue WRITE setRepProfileListValue
                   NOTIFY repProfileListChanged)
    Q_PROPERTY(bool isNoResult READ isNoResult WRITE setIsNoResult NOTIFY isNoResultChanged)
    Q_PROPERTY(
        QString searchAddress READ searchAddress WRITE setSearchAddress NOTIFY searchAddressChanged)
    Q_PROPERTY(QString latitude READ latitude WRITE setLatitude NOTIFY latitudeChanged)
    Q_PROPERTY(QString longitude READ longitude WRITE setLongitude NOTIFY longitudeChanged)
    Q_PROPERTY(QString postalCode READ postalCode NOTIFY postalCodeChanged)
    Q_PROPERTY(QVariant selectedRep READ selectedRep WRITE setSelectedRep NOTIFY selectedRepChanged)
    Q_PROPERTY(QVariantList rangeArray READ rangeArray NOTIFY ringsChanged)
    Q_PROPERTY(QVariantList repCountsArray READ repCountsArray NOTIFY ringsChanged)
    Q_PROPERTY(double maxDistance READ maxDistance NOTIFY ringsChanged)
    Q_PROPERTY(int maxCircles READ maxCircles NOTIFY ringsChanged)
    Q_PROPERTY(double minRadius READ minRadius NOTIFY ringsChanged)
    Q_PROPERTY(double avgRadius READ avgRadius NOTIFY ringsChanged)
    Q_PROPERTY(int totalRepResultsCount READ totalRepResultsCount NOTIFY ringsChanged)
public:
    // Actions of the calls, which are also the kinds of call in progress.
    static inline const QString SEARCH = QStringLiteral("getRepresentativeList");
    static inline const QString LOOKUP = QStringLiteral("findSocialProfileByAccountNo");
    static inline const QString GEO_CODE_STEP = QStringLiteral("getGeoCode");
    static inline const QString GEO_CODE_FETCH = QStringLiteral("fetchGeoCode");
    static inline const QString ZIP_CODE = QStringLiteral("getZipCodeFromGoogle");

    static inline const QString SEARCH_ERROR_CODE = QStringLiteral("013");
    static inline const QString LOOKUP_ERROR_CODE = QStringLiteral("075");
    static inline const QString GEO_CODE_STEP_ERROR_CODE = QStringLiteral("076");
    static inline const QString GEO_CODE_FETCH_ERROR_CODE = QStringLiteral("012");
    static inline const QString ZIP_CODE_ERROR_CODE = QStringLiteral("014");
    // The device position is waited for this many ticks of TICK_MS.
    static constexpr int POSITION_WAIT_TICKS = 60;
    static constexpr int TICK_MS = 1000;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void getRepresentativeList(const QString& latitude = {},
                                           const QString& longitude = {},
                                           const QVariant& searchFields = {},
                                           const QString& postalCode = {}) override;
    Q_INVOKABLE void findSocialProfileByAccountNo(const QString& acctNr) override;
    Q_INVOKABLE void getGeoCode(const QString& place = {}, const QString& postalCode = {},
                                const QString& locality = {}) override;
    Q_INVOKABLE void getZipCodeFromGoogle(const QString& latitude,
                                          const QString& longitude) override;
    Q_INVOKABLE void getDeviceLatAndLng() override;
    // No outage in force: a search's kept answer is read on.
    void checkOutage() override;

    QList<SyncStep> syncSteps() override;

    QList<RepProfileVO> repProfileList() const override { return m_rows; }
    void setRepProfileList(const QList<RepProfileVO>& rows) override;
    QVariantList repProfileListValue() const;
    void setRepProfileListValue(const QVariantList& rows);
    bool isNoResult() const { return m_isNoResult; }
    void setIsNoResult(bool noResult);
    QString searchAddress() const override { return m_searchAddress; }
    void setSearchAddress(const QString& address) override;
    QString latitude() const override { return m_latitude; }
    QString longitude() const override { return m_longitude; }
    void setLatitude(const QString& latitude) override;
    void setLongitude(const QString& longitude) override;
    QString postalCode() const override { return m_postalCode; }
    QVariant selectedRep() const { return m_selectedRep; }
    void setSelectedRep(const QVariant& rep);

    QVariantList rangeArray() const;
    QVariantList repCountsArray() const;
    double maxDistance() const { return m_rings.maxDistance; }
    int maxCircles() const { return m_rings.maxCircles; }
    double minRadius() const { return m_rings.minRadius; }
    double avgRadius() const { return m_rings.avgRadius; }
    int totalRepResultsCount() const { return m_totalRepResultsCount; }
    // The kind of call in progress (one of the actions), "" when none.
    QString callInProgress() const { return m_kind; }

Q_SIGNALS:
    void repProfileListChanged();
    void isNoResultChanged();
    void searchAddressChanged();
    void latitudeChanged();
    void longitudeChanged();
    void postalCodeChanged();
    void selectedRepChanged();
    void ringsChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onText(const GatewayCall& call, const ServiceResult& result) override;

private:
    GatewayCall searchCall(const QVariantMap& fields) const;
    void readSearch(const GatewayAnswer& answer);
    void readSearchAnswer(const GatewayAnswer& answer);
    void buildRows(const QJsonArray& entries);
    RepProfileRows::StateLabel stateLabel();
    bool isOutageAnswer(const GatewayAnswer& answer) const;
    void readLookup(const GatewayAnswer& answer);
    bool takeLookupRecord(const GatewayAnswer& answer);
    QString geocodingAddress() const;
    void fetchGeoCode(const ServiceResult& result);
    bool isFetchable(const QString& address) const;
    void readGeoCode(const ServiceResult& result);
    void readZipCode(const ServiceResult& result);
    bool parseJsonObject(const ServiceResult& result, QJsonObject* object);
    void onPosition(const QString& latitude, const QString& longitude);
    void announce(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    AddressCSVModel* m_addresses = nullptr;
    SystemController* m_system = nullptr;

    QList<RepProfileVO> m_rows;
    bool m_isNoResult = false;
    QString m_searchAddress;
    QString m_latitude;
    QString m_longitude;
    QString m_postalCode;
    QVariant m_selectedRep;
    RepDistanceRings m_rings;
    int m_totalRepResultsCount = 0;

    QString m_kind;
    std::optional<GatewayAnswer> m_keptAnswer;

    DevicePositionWait* m_position = nullptr;
};
