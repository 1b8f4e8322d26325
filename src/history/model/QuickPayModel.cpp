/*
 * Sends a quick payment and reports it as succeeded, failed or of unknown outcome. Answers the
 * gateway accepts and those it refuses both pass through readOutcome, which may first park the
 * answer in m_jsonData and ask for an outage check. When no outage is in force, checkOutage takes
 * the parked answer up again and raises the event that was held back. A call that fails or cannot
 * be read ends as unknown, since the payment may still have been taken.
 */
#include "QuickPayModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "history/events/QuickPayEvent.h"
#include "launch/events/OutageModelEvent.h"

#include <QJsonArray>

namespace {
const QString REQUEST = QStringLiteral("quickPayReq");
const QString ANSWER = QStringLiteral("quickPayResp");
const QString PIN = QStringLiteral("quickPayPin");
constexpr int REPRESENTATIVE = 1;
const QStringList OUTAGE_CODES{QStringLiteral("10513"), QStringLiteral("10524")};

// A missing or non-array member gives an empty array, so callers need only test for emptiness.
QJsonArray errorsOf(const QJsonObject& block)
{
    return block.value(QStringLiteral("errors")).toArray();
}

// Read as the gateway convention reads every answer's success, so an answer it hands on as a
// success is never reported as a refused payment.
bool paid(const GatewayAnswer& answer)
{
    return GatewayModel::isSuccess(
        answer.body.value(ANSWER).toObject().value(QStringLiteral("success")));
}
} // namespace

void QuickPayModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
}

bool QuickPayModel::doQuickPayment(const Money& paymentAmt, const QString& quickPayPin)
{
    // The validity test comes first, so that only a valid amount is compared with zero. An amount
    // of 0 is refused just like a negative one, and no event follows a refusal.
    if (!paymentAmt.isValid() || paymentAmt <= Money() || quickPayPin.isEmpty()) {
        Utils::log(QStringLiteral("A quick payment needs an amount above zero and a PIN"));
        return false;
    }
    if (hasCallsOut()) {
        Utils::log(QStringLiteral("A quick payment is still out; the next one is not sent"));
        return false;
    }
    // An answer still held for an outage check that found an outage, or failed, is replaced.
    m_jsonData.reset();
    const QVariantMap fields{{QStringLiteral("totAmt"), paymentAmt.toJson().toVariant()},
                             {PIN, quickPayPin}};
    const GatewayCall quickPay = GatewayCall(QUICK_PAY_CALL, AppConstants::QUICK_PAY, REQUEST)
                                     .answeredAs(ANSWER)
                                     .asSignedIn()
                                     .withFields(fields);
    // Stored before the call goes out, so that the PIN is already there when beforeAnswer comes to
    // remove it; storing it afterwards could put it back once the answer was read.
    m_currentParamObj = envelope(quickPay).value(REQUEST).toMap();
    call(quickPay);
    return true;
}

// The re-send after a token renewal is GatewayModel's own copy; this one is for reading.
void QuickPayModel::beforeAnswer(const GatewayCall& call)
{
    Q_UNUSED(call);
    m_currentParamObj.remove(PIN);
}

// Accepted and refused answers share one path because the outage test has to come before the
// success test in both cases.
void QuickPayModel::onAnswer(const GatewayAnswer& answer)
{
    readOutcome(answer);
}

void QuickPayModel::onRefused(const GatewayAnswer& answer)
{
    readOutcome(answer);
}

// The outage test reads the answer object first, so a fault alone cannot be read.
void QuickPayModel::readOutcome(const GatewayAnswer& answer)
{
    if (!answer.body.value(ANSWER).isObject()) {
        reportParseFailure(QStringLiteral("onResult"),
                           QStringLiteral("The answer has no \"%1\"").arg(ANSWER),
                           QStringLiteral("0"));
        return;
    }
    // Once the answer is parked, no outcome may be raised here, or the listener would hear of the
    // same payment twice.
    if (awaitsOutageCheck(answer))
        return;
    if (paid(answer)) {
        bus()->raise(QuickPayEvent::QUICK_PAYMENT_SUCCESS);
        return;
    }
    raiseFailure(answer);
}

// Returns true when it has taken the answer over, and the caller must then stop. Without settings
// or without errors there is nothing to compare, and the outcome is raised directly.
bool QuickPayModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    const QJsonArray errors = errorsOf(answer.body.value(ANSWER).toObject());
    const AppConfigVO* market = m_appConfig ? m_appConfig->settings() : nullptr;
    if (!market || errors.isEmpty())
        return false;
    const QString code = JsConv::toText(errors.first().toObject().value(QStringLiteral("errCd")));
    if (!OUTAGE_CODES.contains(code))
        return false;
    // Either code marked in the settings is enough: with "A10524" in outageErrorCode, an answer
    // carrying 10513 is held as well.
    const bool marked =
        std::any_of(OUTAGE_CODES.cbegin(), OUTAGE_CODES.cend(), [market](const QString& outage) {
            return market->outageErrorCode.contains("A" + outage);
        });
    if (!marked)
        return false;
    // Kept before the event is raised, because a listener may call checkOutage while handling it
    // and must find the answer there.
    m_jsonData = answer;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void QuickPayModel::checkOutage()
{
    if (!m_jsonData)
        return;
    // Copied out and cleared before any event, so a second call does nothing and the same outcome
    // is not raised twice. The outage test is not repeated here, as it would park the answer
    // again.
    const GatewayAnswer held = *m_jsonData;
    m_jsonData.reset();
    if (paid(held)) {
        bus()->raise(QuickPayEvent::QUICK_PAYMENT_SUCCESS);
        return;
    }
    raiseFailure(held);
}

// A fault's word wins over the error list; without either the unexpected-error text is shown.
void QuickPayModel::raiseFailure(const GatewayAnswer& answer)
{
    QString code;
    QString message =
        m_language ? m_language->languageResourceVO().text(QStringLiteral("error_unexpected"))
                   : QString();
    const QJsonObject fault = answer.body.value(QStringLiteral("QVSFault")).toObject();
    const QJsonArray errors = errorsOf(answer.body.value(ANSWER).toObject());
    // The fault is looked up beside the answer object, not inside it. With fault code "7" and a
    // first error "8", the event carries "7" and the fault's own text.
    if (answer.body.value(QStringLiteral("QVSFault")).isObject()) {
        code = JsConv::toText(fault.value(QStringLiteral("code")));
        message =
            errorText(code, JsConv::toText(fault.value(QStringLiteral("msg"))), REPRESENTATIVE);
    } else if (!errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        code = JsConv::toText(first.value(QStringLiteral("errCd")));
        message =
            errorText(code, JsConv::toText(first.value(QStringLiteral("errMsg"))), REPRESENTATIVE);
    }
    bus()->raise(
        QuickPayEvent::QUICK_PAYMENT_FAILURE,
        QVariantMap{{QStringLiteral("errorCode"), code}, {QStringLiteral("errorMsg"), message}});
}

void QuickPayModel::onUnreadableAnswer(const GatewayCall& call)
{
    Q_UNUSED(call);
    bus()->raise(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN);
}

// The request may have reached the gateway before the failure, so the outcome is given as unknown
// and not as a failed payment. Removing the PIN does nothing if it has already gone.
void QuickPayModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    m_currentParamObj.remove(PIN);
    GatewayModel::onCallFailed(call, failure);
    bus()->raise(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN);
}
