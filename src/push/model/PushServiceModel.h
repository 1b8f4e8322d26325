#pragma once

#include "core/service/GatewayModel.h"
#include "IPushServiceModel.h"
#include "push/model/vo/PushPreferencesVO.h"

#include <QString>

#include <optional>

class AppConfigModel;
class Event;

// The device's push preferences: kept under "push_settings", told the device token by the
// push controller, and sent with a description of the device to "mergeMobileUserPrfrncs",
// which registers the device, unregisters it or changes what it receives. The outcome is
// announced with PushEvent. The current record is this model's own copy.
//
// Answers are read with the action current when they arrive and the values of the last request
// built, as requests are not queued. The push controller relays the bus's registration
// requests to it.
class PushServiceModel : public GatewayModel, public IPushServiceModel {
    Q_OBJECT
    Q_PROPERTY(bool isNetworkFailure MEMBER isNetworkFailure)
public:
    enum class Action { None, Register, UnRegister, SettingsUpdate };

    static inline const QString SERVICE_ID = QStringLiteral("mergeMobileUserPrfrncs");
    static inline const QString ERROR_CODE = QStringLiteral("051");
    // The refusal code that may mean an outage, and its entry in the market's list.
    static inline const QString OUTAGE_CODE = QStringLiteral("11102");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // A token arrived from the push service.
    void setDeviceToken(const QString& token);
    // The current record, loaded from "push_settings" when none is in memory.
    std::optional<PushPreferencesVO> pushPreferences() override;
    void setPushPreferences(const PushPreferencesVO& record);
    // The offer and order values both equal value, and the generic one too where the market
    // enables it.
    bool checkForRegisterOrUnregister(const PushPreferencesVO& record, const QString& value) const;
    void registerOrUnregisterForPushNotifications(const PushPreferencesVO& preferences);
    void updatePushPreferences(const PushPreferencesVO& preferences);
    // The outage check found no outage: the refused request stays refused.
    void checkOutage() override;

    // The reset's "drop the current record": the next use reads the store again.
    Q_INVOKABLE void dropCachedPreferences() override { m_current.reset(); }
    void setNetworkFailure(bool failed) override { isNetworkFailure = failed; }
    bool networkFailure() const override { return isNetworkFailure; }
    Action action() const { return m_action; }

    // True after a transport failure, false after any answer.
    bool isNetworkFailure = false;

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    bool genericEnabled() const;
    static bool hasToken(const QString& token);
    QString storedAndroidToken() const;
    std::optional<PushPreferencesVO> storedPreferences() const;
    void createInitialData(const PushPreferencesVO& preferences);
    QVariantMap userPreferences(const PushPreferencesVO& preferences) const;
    QVariantMap deviceInfo() const;
    void readAnswer(const QJsonObject& answer);
    void applySuccess();
    void refuse(const QJsonObject& answer);

    AppConfigModel* m_appConfig = nullptr;
    std::optional<PushPreferencesVO> m_current;
    QString m_lastToken;
    Action m_action = Action::None;
    // The last request's values, applied to the record when it succeeds.
    QString m_offer;
    QString m_order;
    QString m_generic;
};
