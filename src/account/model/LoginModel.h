#pragma once

#include "account/model/vo/LoginResponseVO.h"
#include "core/events/EventKey.h"
#include "core/service/GatewayModel.h"
#include "core/service/ITokenRenewal.h"
#include "core/service/RenewalWaitList.h"
#include "ILoginModel.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class EncryptedLocalDataModel;
class LanguageModel;

// The representative's sign-in service "login" and the password change "changePassword": the
// interactive sign-in, the password check, the silent token renewal of every signed-in model,
// and the first-login password change. Keeps the last successful sign-in's answer as the one
// LoginResponseVO row of the encrypted database.
//
// Every answer is handled under the call that sent it (its action), never by a pending state
// of the model: a renewal answer is never read as an interactive sign-in, the typed password
// and the new password travel in their own call's fields, and nothing is left pending when an
// answer is refused, unreadable or never comes. The models waiting for a renewal are kept in
// a RenewalWaitList: the first one starts the one sign-in, and every renewal ends with either
// renewed() or failed(), so a later "600" can always start a new one. Its own answers are read
// as text, so a "600" from the sign-in service is a refusal like any other, never a renewal.
class LoginModel : public GatewayModel, public ILoginModel, public ITokenRenewal {
    Q_OBJECT
public:
    // Actions of the four calls.
    static inline const QString VALIDATE_REP_USER = QStringLiteral("validate_rep_user");
    static inline const QString VALIDATE_PASSWORD = QStringLiteral("validate_password");
    static inline const QString GET_NEW_TOKEN = QStringLiteral("get_new_token");
    static inline const QString CHANGE_PASSWORD = QStringLiteral("change_password");
    static inline const QString CHANGE_PASSWORD_SERVICE = QStringLiteral("changePassword");
    // Fixed texts of a failed sign-in; not translated.
    static inline const QString TEMP_PASSWORD_EXPIRED =
        QStringLiteral("Your temporary password expired, please contact customer service");
    static inline const QString INVALID_DATA_FORMAT = QStringLiteral("Invalid data format");

    // Who asked for the last password check (the marks of ViewConstants); the model itself
    // never reads it.
    static inline QString CALL_FROM;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // Interactive sign-in with what the representative typed.
    void validateRepUser(const QString& userId, const QString& password) override;
    // Password check of the signed-in representative; the stored password stays as it is.
    void validatePassword(const QString& userId, const QString& password) override;
    // Renewal for model, which answered "600": one sign-in with the stored credentials,
    // however many models wait.
    void getNewToken(GatewayModel* model) override;
    // First-login password change; reEnterNewPassword is compared by the screen.
    void chngPwd(const QString& newPassword, const QString& reEnterNewPassword,
                 const QString& passwordHint) override;

    // The first stored answer, if any, becomes loginResponseVO.
    void getData() override;
    // Deletes the stored answers and starts an empty record.
    void resetModel() override;

    QString callFrom() const override { return CALL_FROM; }
    void setCallFrom(const QString& caller) override { CALL_FROM = caller; }

    const LoginResponseVO& loginResponseVO() const { return m_loginResponseVO; }
    // Models waiting for the renewal now under way.
    qsizetype modelsAwaitingToken() const { return m_waiting.size(); }

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    // The answer's object of that name; nullopt, with the reason, when it cannot be read.
    struct Reading {
        std::optional<QJsonObject> envelope;
        QString desc;
        QString errCode;
    };
    static Reading readEnvelope(const QByteArray& body, const QString& name);

    void signIn(const QString& action, const QString& userId, const QString& password,
                bool rollout = false);
    void answerSignIn(const GatewayCall& call, const QJsonObject& auth);
    void acceptSignIn(const GatewayCall& call, const QJsonObject& auth);
    void refuseSignIn(const QJsonObject& auth);
    void answerRenewal(const QJsonObject& auth);
    void answerPasswordCheck(const QJsonObject& auth);
    void answerPasswordChange(const GatewayCall& call, const QJsonObject& resp);
    // tokenDate now and the answer's token in the user record.
    void takeToken(const QJsonObject& auth);
    void raise(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    LanguageModel* m_language = nullptr;
    LoginResponseVO m_loginResponseVO;
    RenewalWaitList m_waiting;
};
