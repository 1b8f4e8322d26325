// The bag's service answers ("validateItems", "getRepInfo", "custProfileValidate",
// "SubmitCustomerOrder"), read under each call the bag model sends, and the answer text a
// representative's submission hands back to the model.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/records/JsConv.h"
#include "fuzz/FuzzModelStage.h"
#include "wishlist/model/WishlistModel.h"

#include <QJsonDocument>

namespace {
struct WishlistProbe : WishlistModel {
    using WishlistModel::onAnswer;
    using WishlistModel::onRefused;
};

// One way of reading the input: the call's action, the step name given to parsedBy, and the key of
// the block that holds the answer.
struct Reading {
    QString action;
    QString step;
    QString block;
};

WishlistProbe* stage()
{
    static FuzzModelStage stage;
    static WishlistProbe* model = [] {
        stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        auto* probe = stage.context->add<WishlistProbe>(QStringLiteral("wishlistModel"));
        stage.context->start();
        return probe;
    }();
    return model;
}

// The answer as the gateway layer hands it over: the call's block, or the gateway fault with
// its code and message.
GatewayAnswer answerOf(const ServiceResult& result, const QJsonObject& body, const Reading& r)
{
    // Only an object counts as a fault. With {"QVSFault": "x"} the flag stays false and the call's
    // own block is read instead.
    const bool fault = body.value(QStringLiteral("QVSFault")).isObject();
    GatewayAnswer answer = FuzzModelStage::envelopeAnswer(
        body, r.action, fault ? QStringLiteral("QVSFault") : r.block);
    // The step tells apart calls that share an action: VALIDATE_ITEMS is read once as
    // "validateItemsResult" and once as "onResult".
    answer.call.parsedBy(r.step);
    answer.result = result;
    answer.isFault = fault;
    // A fault is never a success, whatever envelopeAnswer made of its block.
    answer.success = answer.success && !fault;
    // Goes through JsConv::toText because QJsonValue::toString() would turn a code or message that
    // is not a string into an empty text.
    answer.code = JsConv::toText(answer.envelope.value(QStringLiteral("code")));
    answer.msg = JsConv::toText(answer.envelope.value(QStringLiteral("msg")));
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WishlistProbe* model = stage();
    // Kept in a variable because the same bytes are used three ways: as the raw service result, as
    // parsed JSON, and as plain text for the submission handler.
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const ServiceResult result = FuzzModelStage::answer(bytes);
    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    const QList<Reading> readings{
        {WishlistModel::VALIDATE_ITEMS, QStringLiteral("validateItemsResult"),
         QStringLiteral("itemvalidation")},
        {WishlistModel::VALIDATE_ITEMS, QStringLiteral("onResult"),
         QStringLiteral("itemvalidation")},
        {WishlistModel::GET_REP_INFO, QStringLiteral("getRepInfoResult"),
         QStringLiteral("profile")},
        {WishlistModel::VALIDATE_CUSTOMER, QStringLiteral("onResult"),
         QStringLiteral("custProfile")},
        {WishlistModel::SUBMIT_FOR_CUSTOMER, QStringLiteral("resultHandlerForSubmit"),
         QStringLiteral("custOrderResponse")},
        {WishlistModel::SUBMIT_FOR_REP, QStringLiteral("submitOrderResultForRep"),
         QStringLiteral("custOrderResponse")}};
    // The readings share one model, so each meets the state the earlier ones left, such as a
    // submission answer arriving after the validations.
    for (const Reading& reading : readings)
        FuzzModelStage::deliverAnswer(model, answerOf(result, body, reading));
    // This path takes the text itself, so input that is not JSON reaches the handler too, with
    // invalid UTF-8 replaced during the conversion.
    FuzzModelStage::deliver([&] { model->resultHandlerForSubmit(QString::fromUtf8(bytes)); });
    return 0;
}
