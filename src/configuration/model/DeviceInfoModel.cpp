/*
 * Sends one report about the device and its user, then reads the answer for a single purpose: to
 * notice a gateway outage. captureDeviceInfo() joins the user's fields with those of the app and
 * hands the call to the gateway base, which brings an answer back to onText() and a failure to
 * onCallFailed(). The models taken in wire() are tested for null before each use. getData() and
 * resetModel() stand apart from this: they handle the stored device record, which the report does
 * not read.
 */
#include "DeviceInfoModel.h"

#include "AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/ISavedCustomer.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/utils/Utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

void DeviceInfoModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_repProfile = context.get<IRepProfileSource>();
    m_customer = context.get<ISavedCustomer>();
    m_localModel = context.get<LocalDataModel>();
}

void DeviceInfoModel::captureDeviceInfo()
{
    if (!directory() || !directory()->checkAPI(AppConstants::GET_CAPTURE_DEVICE_INFO))
        return;
    QVariantMap fields = userFields();
    // Merges into the user's fields. A name present in both maps would end with the value given
    // here, so a new field must not reuse userId, custId or acctTyp.
    fields.insert(
        {{QStringLiteral("appNm"), Utils::getAppName()},
         {QStringLiteral("appVer"), Utils::getAppVersion()},
         {QStringLiteral("pltfrm"), Utils::getDeviceType()},
         {QStringLiteral("pltfrmVer"), Utils::getDeviceOSVersion()},
         {QStringLiteral("deviceId"), AppConstants::DEVICE_ID},
         {QStringLiteral("deviceModel"), AppConstants::DEVICE_MODEL},
         {QStringLiteral("deviceLocale"), QLocale::languageToCode(QLocale::system().language())}});
    call(GatewayCall(CAPTURE_DEVICE_INFO, AppConstants::GET_CAPTURE_DEVICE_INFO,
                     QStringLiteral("deviceInfoReq"))
             .withFields(fields)
             .withErrorCode(QStringLiteral("018"))
             .readAsText());
}

// Only a customer who has a representative is named by the saved customer record.
QVariantMap DeviceInfoModel::userFields() const
{
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    // isRep 1 ends here whatever hasRep says; isRep 0 with hasRep 1 goes on to the saved record.
    if (user.isRep == 1 || user.hasRep == 0) {
        return {{QStringLiteral("userId"), user.acctNr.isNull() ? QStringLiteral("") : user.acctNr},
                {QStringLiteral("acctTyp"), m_repProfile ? m_repProfile->acctTyp() : QString()}};
    }
    // Without a saved record both ids are null strings, but the account type still says customer.
    const bool saved = m_customer && m_customer->hasSavedCustomer();
    return {{QStringLiteral("userId"), saved ? m_customer->emailAddrTxt() : QString()},
            {QStringLiteral("custId"), saved ? m_customer->custId() : QString()},
            {QStringLiteral("acctTyp"), AppConstants::ACCT_TYPE_CUST}};
}

void DeviceInfoModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    if (call.action != CAPTURE_DEVICE_INFO)
        return;
    QJsonParseError error;
    const QJsonDocument answer = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError) {
        reportParseFailure(QStringLiteral("onResult"), error.errorString(),
                           QString::number(int(error.error)));
        return;
    }
    // Valid JSON that is not an object, such as an array, gives an empty object here and so ends
    // in the missing-envelope report.
    const QJsonValue envelope = answer.object().value(QStringLiteral("deviceInfoResp"));
    if (!envelope.isObject()) {
        reportParseFailure(QStringLiteral("onResult"),
                           QStringLiteral("The answer has no \"deviceInfoResp\""),
                           QStringLiteral("0"));
        return;
    }
    if (signalsOutage(envelope.toObject()))
        bus()->raise(CHECK_OUTAGE);
}

// The gateway's "unexpected error" where the market counts it as an outage.
bool DeviceInfoModel::signalsOutage(const QJsonObject& envelope) const
{
    // A missing or non-boolean "success" counts as true, so only an explicit false can lead to an
    // outage.
    if (envelope.value(QStringLiteral("success")).toBool(true))
        return false;
    // Only the first error is looked at. A missing or empty list gives an undefined value, then an
    // empty object, and the code comparison fails without a special case.
    const QJsonObject first = envelope.value(QStringLiteral("errors")).toArray().first().toObject();
    if (first.value(QStringLiteral("errCd")).toString() != ErrorConstants::UNEXPECTED_ERROR_CODE)
        return false;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings && settings->outageErrorCode.contains(QStringLiteral("A") +
                                                          ErrorConstants::UNEXPECTED_ERROR_CODE);
}

void DeviceInfoModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    recordErrorCode(call);
}

void DeviceInfoModel::getData()
{
    if (!m_localModel)
        return;
    const QList<DeviceInfoVO> rows = m_localModel->getAllItems<DeviceInfoVO>();
    if (!rows.isEmpty())
        deviceInfoVO = rows.first();
}

void DeviceInfoModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<DeviceInfoVO>();
    // The copy in memory is emptied even when there is no local store.
    deviceInfoVO = DeviceInfoVO();
}
