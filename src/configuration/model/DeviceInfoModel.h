#pragma once

#include "configuration/model/vo/DeviceInfoVO.h"
#include "core/events/EventKey.h"
#include "core/service/GatewayModel.h"

#include <QString>

class QJsonObject;

class AppConfigModel;
class IRepProfileSource;
class ISavedCustomer;
class LocalDataModel;

// Reports the device and its user to the gateway ("deviceInfoReq"), after a representative's
// sign-in and after a customer's profile is saved. Sent and forgotten: nothing is kept, a
// transport failure only records "018", and an answer counts only when it cannot be read or
// when it is the gateway's unexpected error ("11102") that the market lists as an outage code
// ("A11102"): then the app's outage check starts.
//
// A representative, and a customer without a representative, are named by the user record's
// account number and the representative profile's account type; a customer with a
// representative by the saved customer record's e-mail address and id, as "CUST".
class DeviceInfoModel : public GatewayModel {
    Q_OBJECT
public:
    static inline const QString CAPTURE_DEVICE_INFO = QStringLiteral("capture_device_info");
    // The launch feature's OutageModelEvent.CHECK_OUTAGE, which this layer cannot include.
    static inline const EventKey CHECK_OUTAGE{QStringLiteral("OutageModelEvent"),
                                              QStringLiteral("check_outage")};

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // Sends the report; nothing when the service map has no "deviceInfoReq".
    virtual void captureDeviceInfo();

    // The first stored row becomes the record; nothing stored changes nothing.
    void getData();
    // Deletes the stored rows and starts a new, empty record.
    void resetModel();

    DeviceInfoVO deviceInfoVO;

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    QVariantMap userFields() const;
    bool signalsOutage(const QJsonObject& envelope) const;

    AppConfigModel* m_appConfig = nullptr;
    IRepProfileSource* m_repProfile = nullptr;
    ISavedCustomer* m_customer = nullptr;
    LocalDataModel* m_localModel = nullptr;
};
