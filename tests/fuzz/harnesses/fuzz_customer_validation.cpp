// The representative look-up answer ("custProfileValidate"), as the validation model reads it:
// each input is read as the answer to a look-up and, when it lists representatives, taken by
// the sync step as the customer's representative.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "customers/model/ValidateCustomerModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
struct ValidationProbe : ValidateCustomerModel {
    using ValidateCustomerModel::onAnswer;
    using ValidateCustomerModel::onRefused;
};

ValidationProbe* stage()
{
    static FuzzModelStage stage;
    static ValidationProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* probe = stage.context->add<ValidationProbe>(QStringLiteral("validatecustomermodel"));
        stage.context->start();
        local->connect();
        config->setSettings(AppConfigVO());
        return probe;
    }();
    return model;
}

GatewayAnswer answerOf(const QJsonObject& body)
{
    const bool fault = body.value(QStringLiteral("QVSFault")).isObject();
    GatewayAnswer answer = FuzzModelStage::envelopeAnswer(
        body, ValidateCustomerModel::VALIDATE_CUSTOMER,
        fault ? QStringLiteral("QVSFault") : QStringLiteral("custProfile"));
    answer.isFault = fault;
    answer.code = JsConv::toText(answer.envelope.value(QStringLiteral("code")));
    answer.msg = JsConv::toText(answer.envelope.value(QStringLiteral("msg")));
    answer.success = answer.success && !fault;
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ValidationProbe* model = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    const GatewayAnswer answer = answerOf(body);
    FuzzModelStage::deliver([&] {
        if (answer.isFault)
            model->onRefused(answer);
        else
            model->onAnswer(answer);
    });
    // The records of any list are built whole, whatever the entries hold.
    (void)ValidateCustomerModel::profilesOf(body.value(QStringLiteral("custProfile")).toObject());
    return 0;
}
