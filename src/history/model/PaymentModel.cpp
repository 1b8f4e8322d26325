/*
 * Sends one payment registration to the gateway and turns its outcome into an event. makePayment
 * puts the call out and returns at once; the result comes back later through onAnswer or
 * onRefused, which raise PAYMENT_SUCCESS or PAYMENT_FAILURE on the bus. An answer without a
 * payment object is reported as a parse failure instead.
 */
#include "PaymentModel.h"

#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "history/events/PaymentEvent.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString ENVELOPE = QStringLiteral("payment");
constexpr int REPRESENTATIVE = 1;
} // namespace

void PaymentModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_language = context.get<LanguageModel>();
}

bool PaymentModel::makePayment(const QVariantMap& request)
{
    // Must come before the call, as it is what keeps a second payment from going out. The refusal
    // raises no event, so the caller learns of it only from the returned false.
    if (hasCallsOut()) {
        Utils::log(QStringLiteral("A payment is still out; the next one is not sent"));
        return false;
    }
    call(GatewayCall(MAKE_PAYMENT_CALL, AppConstants::MAKE_PAYMENT, ENVELOPE)
             .answeredAs(ENVELOPE)
             .asSignedIn()
             .withFields(
                 {{QStringLiteral("transAmt"), request.value(QStringLiteral("paymentAmt"))}}));
    return true;
}

void PaymentModel::onAnswer(const GatewayAnswer& answer)
{
    // Only members present in the envelope are copied, so a listener can tell a missing one from
    // an empty one.
    QVariantMap data;
    for (const QString& member :
         {QStringLiteral("transAmt"), QStringLiteral("bexaTransId"), QStringLiteral("isArcc")}) {
        if (answer.envelope.contains(member))
            data.insert(member, answer.envelope.value(member).toVariant());
    }
    bus()->raise(PaymentEvent::PAYMENT_SUCCESS, data);
}

// A fault's word wins over the error list; without either the unexpected-error text is shown.
void PaymentModel::onRefused(const GatewayAnswer& answer)
{
    if (!answer.body.value(ENVELOPE).isObject()) {
        reportParseFailure(QStringLiteral("onResult"),
                           QStringLiteral("The answer has no \"payment\""), QStringLiteral("0"));
        return;
    }
    QString code;
    QString message =
        m_language ? m_language->languageResourceVO().text(QStringLiteral("error_unexpected"))
                   : QString();
    // A missing or non-array member reads as an empty array, which leaves the default text with an
    // empty code. Of several errors only the first is shown: codes "1" and "2" give errorCode "1".
    const QJsonArray errors = answer.envelope.value(QStringLiteral("errors")).toArray();
    if (answer.isFault) {
        code = answer.code;
        message = errorText(code, answer.msg, REPRESENTATIVE);
    } else if (answer.envelope.contains(QStringLiteral("errors")) && !errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        code = JsConv::toText(first.value(QStringLiteral("errCd")));
        message =
            errorText(code, JsConv::toText(first.value(QStringLiteral("errMsg"))), REPRESENTATIVE);
    }
    bus()->raise(PaymentEvent::PAYMENT_FAILURE, QVariantMap{{QStringLiteral("errorCode"), code},
                                                            {QStringLiteral("errorMsg"), message}});
}
