// The order history answers ("getOrders", "getOrderDetail") and the payment answers
// ("makePayment", "quickPay"), as their models read them: each input is read as each of them, as a
// success and as a refusal, in a US and a UK market, with every address and deadline rule on.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/model/LocalDataModel.h"
#include "core/service/GatewayAnswer.h"
#include "fuzz/FuzzModelStage.h"
#include "history/model/OrderHistoryModel.h"
#include "history/model/PaymentModel.h"
#include "history/model/QuickPayModel.h"

#include <QJsonDocument>

namespace {
// Reads one JSON body as an order list, an order detail, a payment and a quick payment, and hands
// each to its model as both an answer and a refusal. The probes make those handlers callable,
// build() creates the configured models, and stage() keeps them for the whole run. answerOf()
// turns the body into the GatewayAnswer the handlers take. Since the models outlive an input, each
// delivery works on what the former ones left.
struct HistoryProbe : OrderHistoryModel {
    using OrderHistoryModel::onAnswer;
    using OrderHistoryModel::onRefused;
};

struct PaymentProbe : PaymentModel {
    using PaymentModel::onAnswer;
    using PaymentModel::onRefused;
};

struct QuickPayProbe : QuickPayModel {
    using QuickPayModel::onAnswer;
    using QuickPayModel::onRefused;
};

// The pointers stay null until build() fills them with the models it adds to this stage's context,
// so the member stage has to live as long as they are used.
struct Stage {
    FuzzModelStage stage;
    AppConfigModel* config = nullptr;
    HistoryProbe* history = nullptr;
    PaymentProbe* payment = nullptr;
    QuickPayProbe* quickPay = nullptr;
};

Stage* build()
{
    auto* made = new Stage;
    made->stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
    made->config = made->stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    made->stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
    made->history = made->stage.context->add<HistoryProbe>(QStringLiteral("orderHistoryModel"));
    made->payment = made->stage.context->add<PaymentProbe>(QStringLiteral("paymentModel"));
    made->quickPay = made->stage.context->add<QuickPayProbe>(QStringLiteral("quickPayModel"));
    made->stage.context->start();
    made->stage.context->get<LocalDataModel>()->connect();
    AppConfigVO settings;
    // An envelope whose "code" is "A510" gives answer.code the same text as the first entry; with
    // no entries here, no answer could match the list.
    settings.outageErrorCode = {QStringLiteral("A510"), QStringLiteral("A10102"),
                                QStringLiteral("A10513")};
    // One sequence is a text that is no number and the other is the number 1, so address handling
    // meets both kinds.
    settings.dlvryAddressFieldList = {
        QVariantMap{{QStringLiteral("name"), QStringLiteral("addrCityNm")},
                    {QStringLiteral("sequence"), QStringLiteral("x")}},
        QVariantMap{{QStringLiteral("name"), QStringLiteral("addrZipCd")},
                    {QStringLiteral("sequence"), 1}}};
    OrderTypeVO regular;
    regular.ordTyp = QStringLiteral("REG");
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2026;
    settings.orderTypeList = {regular};
    FullRepOrderingVO ordering;
    ordering.editClosedOrders = 1;
    ordering.enableOrdTrkgNrForOrdHistory = 1;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    made->config->setSettings(settings);
    return made;
}

// Made once per run and kept to the end, as the fuzzer calls the input hook many times.
Stage& stage()
{
    static Stage* s = build();
    return *s;
}

// Picks the envelope and derives the flags from it. A "QVSFault" object wins over the named
// envelope and rules out success; otherwise success needs a JSON true, as the text "true" counts
// as false. For {"payment":{"success":true}}, the name "payment" gives success, while
// "ordertracking" gives an empty envelope, no success and an empty code.
GatewayAnswer answerOf(const QJsonObject& body, const QString& action, const QString& name)
{
    GatewayAnswer answer;
    answer.call = GatewayCall(action, QString(), QString());
    answer.body = body;
    answer.isFault = body.value(QStringLiteral("QVSFault")).isObject();
    answer.envelope = body.value(answer.isFault ? QStringLiteral("QVSFault") : name).toObject();
    answer.success = !answer.isFault && answer.envelope.value(QStringLiteral("success")).toBool();
    answer.code = answer.envelope.value(QStringLiteral("code")).toString();
    answer.errors = answer.envelope.value(QStringLiteral("errors")).toArray();
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    // Input that is not a JSON object becomes an empty body, so the handlers still run, with empty
    // envelopes.
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    // Each market gets ten deliveries, twenty per input, and the UK pass starts from the state the
    // US pass left. The market is set before the first delivery of its pass.
    for (const QString& market : {QStringLiteral("US"), QStringLiteral("UK")}) {
        s.config->userVO().marketCode = market;
        const GatewayAnswer list = answerOf(body, OrderHistoryModel::GET_ORDERS_HISTORY_LIST,
                                            QStringLiteral("ordertracking"));
        const GatewayAnswer detail = answerOf(body, OrderHistoryModel::GET_ORDERS_HISTORY_DETAILS,
                                              QStringLiteral("ordertrackingdetail"));
        const GatewayAnswer payment =
            answerOf(body, PaymentModel::MAKE_PAYMENT_CALL, QStringLiteral("payment"));
        // The same answer goes to both handlers whatever its success flag says, so a refusal
        // handler also meets successful answers and the other way round.
        FuzzModelStage::deliver([&] { s.history->onAnswer(list); });
        FuzzModelStage::deliver([&] { s.history->onRefused(list); });
        FuzzModelStage::deliver([&] { s.history->onAnswer(detail); });
        FuzzModelStage::deliver([&] { s.history->onRefused(detail); });
        FuzzModelStage::deliver([&] { s.history->checkOutage(); });
        FuzzModelStage::deliver([&] { s.payment->onAnswer(payment); });
        FuzzModelStage::deliver([&] { s.payment->onRefused(payment); });
        const GatewayAnswer quickPay =
            answerOf(body, QuickPayModel::QUICK_PAY_CALL, QStringLiteral("quickPayResp"));
        FuzzModelStage::deliver([&] { s.quickPay->onAnswer(quickPay); });
        FuzzModelStage::deliver([&] { s.quickPay->onRefused(quickPay); });
        FuzzModelStage::deliver([&] { s.quickPay->checkOutage(); });
    }
    return 0;
}
