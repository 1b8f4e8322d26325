/*
 * Signs the representative in, re-checks the password, renews the token and changes the password,
 * and turns the server's answers into events on the bus. Each request is a GatewayCall whose
 * action later tells onText which answer method to use, and whose fields bring the typed values
 * back to that method. The user id, password and token live in the app config's user, which
 * renewals and password changes read, so a sign-in has to fill it first. The last accepted sign-in
 * answer is also kept in the encrypted database. Models waiting for a new token are held in
 * m_waiting until the renewal succeeds or fails.
 */
#include "LoginModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/service/IServiceDirectory.h"
#include "core/time/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
// The three calls that go through signIn are answered under the first name, the password change
// under the second.
const QString AUTH = QStringLiteral("auth");
const QString PASSWORD_RESP = QStringLiteral("passwordResp");
const QString ON_RESULT = QStringLiteral("onResult");
// The code a transport failure of any of the four calls records.
const QString TRANSPORT_CODE = QStringLiteral("018");

QString textOf(const QJsonObject& object, const char* member)
{
    return JsConv::toText(object.value(QLatin1String(member)));
}

// A member the sign-in reads as text: absent, null, a text, a number or a flag.
bool isTextual(const QJsonValue& value)
{
    return !value.isObject() && !value.isArray();
}

// Every member the sign-in answer is read for is of a kind that reads as text; the error list is
// a list of entries whose members do too.
bool isReadableSignIn(const QJsonObject& auth)
{
    for (const char* member : {"success", "code", "msg", "userId", "acctNr", "token",
                               "frstLognAtmpt", "tempPswrdExpired", "_elapsedTime", "timeStamp"}) {
        if (!isTextual(auth.value(QLatin1String(member))))
            return false;
    }
    // A missing or null list is fine, but one bad entry makes the whole answer unreadable:
    // [{"errMsg": "x"}] passes, since fieldName may be absent, while ["x"] does not.
    const QJsonValue errors = auth.value(QLatin1String("errors"));
    if (errors.isUndefined() || errors.isNull())
        return true;
    if (!errors.isArray())
        return false;
    for (const QJsonValue& entry : errors.toArray()) {
        if (!entry.isObject() || !isTextual(entry.toObject().value(QLatin1String("errMsg"))) ||
            !isTextual(entry.toObject().value(QLatin1String("fieldName"))))
            return false;
    }
    return true;
}

// The envelope's success, read as the service base reads every answer's.
bool succeeded(const QJsonObject& envelope)
{
    return GatewayModel::isSuccess(envelope.value(QLatin1String("success")));
}
} // namespace

void LoginModel::wire(Context& context)
{
    // The config is required and used without a check throughout. The encrypted model and the
    // language model may be null, so each use of them has to test first.
    GatewayModel::wire(context);
    m_config = &context.require<AppConfigModel>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_language = context.get<LanguageModel>();
}

// ---- Requests ------------------------------------------------------------------------------

void LoginModel::signIn(const QString& action, const QString& userId, const QString& password,
                        bool rollout)
{
    // One service serves three purposes, and only the action tells them apart when the answer
    // comes. Reading as text leaves the parsing to readEnvelope. The fields are also the only
    // place acceptSignIn can get the typed password from.
    GatewayCall login(action, AppConstants::GET_LOGIN, QStringLiteral("login"));
    login.withFields({{QStringLiteral("userId"), userId}, {QStringLiteral("password"), password}})
        .withErrorCode(TRANSPORT_CODE)
        .readAsText();
    if (rollout)
        login.withZantRollout();
    call(login);
}

void LoginModel::validateRepUser(const QString& userId, const QString& password)
{
    signIn(VALIDATE_REP_USER, userId, password, true);
}

void LoginModel::validatePassword(const QString& userId, const QString& password)
{
    signIn(VALIDATE_PASSWORD, userId, password);
}

void LoginModel::getNewToken(GatewayModel* model)
{
    // Only an add that returns true sends a request. The renewal is a full sign-in with the id and
    // password held in the config, not with anything the waiting model supplies.
    if (!m_waiting.add(model))
        return;
    const UserVO& user = m_config->userVO();
    signIn(GET_NEW_TOKEN, user.userId, user.password);
}

void LoginModel::chngPwd(const QString& newPassword, const QString& reEnterNewPassword,
                         const QString& passwordHint)
{
    // The repeated password is neither compared nor sent here.
    Q_UNUSED(reEnterNewPassword);
    const UserVO& user = m_config->userVO();
    QVariantMap fields{{QStringLiteral("userId"), user.userId},
                       {QStringLiteral("acctNr"), user.userId},
                       {QStringLiteral("token"), user.token},
                       {QStringLiteral("newPassword"), newPassword},
                       {QStringLiteral("passwordHint"), passwordHint}};
    // The change is keyed and versioned as the sign-in, not as its own service.
    if (directory()) {
        // Without a service directory the call goes out with neither of these two fields set here.
        fields[QStringLiteral("devKey")] = directory()->getAPIKey(AppConstants::GET_LOGIN);
        fields[QStringLiteral("version")] =
            directory()->getAPIPrivateVersion(AppConstants::GET_LOGIN);
    }
    call(GatewayCall(CHANGE_PASSWORD, CHANGE_PASSWORD_SERVICE, QStringLiteral("passwordReq"))
             .withFields(fields)
             .withErrorCode(TRANSPORT_CODE)
             .readAsText());
}

// ---- Stored answer -------------------------------------------------------------------------

void LoginModel::getData()
{
    if (!m_encryptedModel)
        return;
    // With no stored row the answer already in memory stays as it is.
    const QList<LoginResponseVO> rows = m_encryptedModel->getAllItems<LoginResponseVO>();
    if (!rows.isEmpty())
        m_loginResponseVO = rows.first();
}

void LoginModel::resetModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<LoginResponseVO>();
    // The answer in memory is cleared even when there is no encrypted model. The user's id,
    // password and token in the config are not touched here.
    m_loginResponseVO = LoginResponseVO();
}

// ---- Answers -------------------------------------------------------------------------------

LoginModel::Reading LoginModel::readEnvelope(const QByteArray& body, const QString& name)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, error.errorString(), QString::number(int(error.error))};
    // A body that is valid JSON but not an object, such as [], gives an empty object here and so
    // ends as a missing envelope. Its code "0" is the number of NoError, so it cannot be mistaken
    // for a parse error's.
    const QJsonValue envelope = document.object().value(name);
    if (!envelope.isObject())
        return {std::nullopt, QStringLiteral("The answer has no \"%1\"").arg(name),
                QStringLiteral("0")};
    return {envelope.toObject(), {}, {}};
}

void LoginModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    const bool change = call.action == CHANGE_PASSWORD;
    const Reading reading = readEnvelope(result.body, change ? PASSWORD_RESP : AUTH);
    // The interactive sign-in is handled first because its unreadable answer must become a
    // LOGIN_FAILURE with a message; the other actions report a parse failure instead.
    if (call.action == VALIDATE_REP_USER) {
        if (!reading.envelope)
            raise(AppDataEvent::LOGIN_FAILURE,
                  QVariantMap{{QStringLiteral("message"), INVALID_DATA_FORMAT}});
        else
            answerSignIn(call, *reading.envelope);
        return;
    }
    if (!reading.envelope) {
        // The waiting models have to be told here too, since no answer method will run for this
        // renewal.
        if (call.action == GET_NEW_TOKEN)
            m_waiting.failed();
        reportParseFailure(ON_RESULT, reading.desc, reading.errCode);
        return;
    }
    if (call.action == GET_NEW_TOKEN)
        answerRenewal(*reading.envelope);
    else if (call.action == VALIDATE_PASSWORD)
        answerPasswordCheck(*reading.envelope);
    else if (change)
        answerPasswordChange(call, *reading.envelope);
}

void LoginModel::takeToken(const QJsonObject& auth)
{
    // Date and token are set together so that the date belongs to the token held. Nothing here
    // saves the user data; each caller does that afterwards.
    m_config->setSetting(&AppConfigVO::tokenDate, Clock::current().now());
    m_config->userVO().token = textOf(auth, "token");
}

void LoginModel::answerSignIn(const GatewayCall& call, const QJsonObject& auth)
{
    // Checked before anything is written, so a malformed answer leaves the user and the stored
    // answer as they were.
    if (!isReadableSignIn(auth)) {
        raise(AppDataEvent::LOGIN_FAILURE,
              QVariantMap{{QStringLiteral("message"), INVALID_DATA_FORMAT}});
        return;
    }
    if (succeeded(auth))
        acceptSignIn(call, auth);
    else
        refuseSignIn(auth);
}

void LoginModel::acceptSignIn(const GatewayCall& call, const QJsonObject& auth)
{
    UserVO& user = m_config->userVO();
    // An answer without a user id keeps the typed one, so later renewals sign in as someone.
    const QString userId = textOf(auth, "userId");
    user.userId =
        userId.isEmpty() ? call.fields.value(QStringLiteral("userId")).toString() : userId;
    user.password = call.fields.value(QStringLiteral("password")).toString();
    // Falls back only when the member is absent; one sent empty is passed through textOf like any
    // other. The user id must be settled first: typed 123 with neither member in the answer gives
    // 123 for both.
    user.acctNr = auth.contains(QLatin1String("acctNr")) ? textOf(auth, "acctNr") : user.userId;
    takeToken(auth);
    m_loginResponseVO.success = textOf(auth, "success");
    m_loginResponseVO.code = textOf(auth, "code");
    m_loginResponseVO._elapsedTime = textOf(auth, "_elapsedTime");
    m_loginResponseVO.timeStamp = textOf(auth, "timeStamp");
    m_loginResponseVO.frstLognAtmpt = textOf(auth, "frstLognAtmpt");
    m_loginResponseVO.tempPswrdExpired = textOf(auth, "tempPswrdExpired");
    // A missing encrypted model counts as a failed save. The error is raised, but the sign-in
    // still goes on.
    if (!m_encryptedModel || !m_encryptedModel->saveSingleRow(m_loginResponseVO))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
    m_config->saveUserData();

    // The expiry flag matters only on a first login: Y with expired Y fails, Y with anything else
    // asks for a password change, and any other first-login value succeeds even if the expiry flag
    // is Y.
    const bool firstLogin = m_loginResponseVO.frstLognAtmpt == QLatin1String("Y");
    if (firstLogin && m_loginResponseVO.tempPswrdExpired == QLatin1String("Y"))
        raise(AppDataEvent::LOGIN_FAILURE,
              QVariantMap{{QStringLiteral("message"), TEMP_PASSWORD_EXPIRED}});
    else
        raise(firstLogin ? AppDataEvent::LOGIN_SUCCESS_CHANGE_PWD : AppDataEvent::LOGIN_SUCCESS);
}

void LoginModel::refuseSignIn(const QJsonObject& auth)
{
    const QString code = textOf(auth, "code");
    const QJsonArray errors = auth.value(QLatin1String("errors")).toArray();
    // Without an error list the answer's own msg is used, and the resulting text is also kept in
    // memory. With a list, only its first entry is shown.
    if (errors.isEmpty()) {
        m_loginResponseVO.msg = errorText(code, textOf(auth, "msg"));
        raise(AppDataEvent::LOGIN_FAILURE,
              QVariantMap{{QStringLiteral("message"), m_loginResponseVO.msg}});
        return;
    }
    const QJsonObject first = errors.first().toObject();
    QString message = errorText(code, textOf(first, "errMsg"));
    // The field's label is appended to show which entry was refused: "Invalid" becomes "Invalid :
    // " and the label. The name is compared with case.
    if (textOf(first, "fieldName") == QLatin1String("UserId") && m_language)
        message += QStringLiteral(" : ") +
                   m_language->languageResourceVO().text(QStringLiteral("rep_login_accountid"));
    raise(AppDataEvent::LOGIN_FAILURE, QVariantMap{{QStringLiteral("message"), message}});
}

void LoginModel::answerRenewal(const QJsonObject& auth)
{
    if (succeeded(auth)) {
        // The token is taken and saved before the waiting models are told, so those that resume
        // find the new one in the config.
        takeToken(auth);
        m_config->saveUserData();
        m_config->saveData();
        m_waiting.renewed();
        return;
    }
    m_waiting.failed();
    const QString code = textOf(auth, "code");
    // Only a 401 carries details, under msg and errorCode rather than the message key of the
    // interactive sign-in. For other codes the event goes out without them, so handlers must cope
    // with both.
    if (code != ErrorConstants::CODE_401) {
        raise(AppDataEvent::LOGIN_FAILURE);
        return;
    }
    raise(AppDataEvent::LOGIN_FAILURE,
          QVariantMap{{QStringLiteral("msg"), errorText(code, textOf(auth, "msg"))},
                      {QStringLiteral("errorCode"), code}});
}

void LoginModel::answerPasswordCheck(const QJsonObject& auth)
{
    if (!succeeded(auth)) {
        raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
        return;
    }
    // A successful check is a sign-in as well and brings a token, which replaces the held one. The
    // password that was checked is not stored.
    takeToken(auth);
    m_config->saveUserData();
    raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
}

void LoginModel::answerPasswordChange(const GatewayCall& call, const QJsonObject& resp)
{
    if (succeeded(resp)) {
        // Only an accepted password is used by later renewals; it is stored with the next save.
        m_config->userVO().password = call.fields.value(QStringLiteral("newPassword")).toString();
        raise(AppDataEvent::CHANGE_PASSWORD_SUCCESS);
        return;
    }
    QVariantMap texts;
    // A missing list leaves texts empty, and the failure is still raised. Entries for other fields
    // are ignored, and a later entry for the same field replaces the earlier text.
    for (const QJsonValue& entry : resp.value(QLatin1String("errors")).toArray()) {
        const QJsonObject error = entry.toObject();
        const QString field = textOf(error, "fieldName");
        if (field == QLatin1String("newPassword"))
            texts[QStringLiteral("message")] = textOf(error, "errMsg");
        else if (field == QLatin1String("passwordHint"))
            texts[QStringLiteral("messagePwdHint")] = textOf(error, "errMsg");
    }
    raise(AppDataEvent::CHANGE_PASSWORD_FAILURE, texts);
}

void LoginModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    // Releases the waiting models when the renewal gets no answer at all; the base class then
    // handles the failure as for any other call.
    if (call.action == GET_NEW_TOKEN)
        m_waiting.failed();
    GatewayModel::onCallFailed(call, failure);
}

void LoginModel::raise(const EventKey& key, const QVariant& data)
{
    bus()->dispatch(AppDataEvent(key, data));
}
