// The deals answers ("getDeals", "submitDeals") as the deals model reads them: each input is
// read as a fetch and as a purchase, as a success and as a refusal, over a real plain database
// that keeps the deals of the previous input.
#include "addons/model/DealsModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/GatewayAnswer.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
struct DealsProbe : DealsModel {
    using DealsModel::onAnswer;
    using DealsModel::onRefused;
};

struct Stage {
    FuzzModelStage stage;
    DealsProbe* deals = nullptr;
};

Stage* build()
{
    auto* made = new Stage;
    made->stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
    made->stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    made->stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
    made->deals = made->stage.context->add<DealsProbe>(QStringLiteral("dealsModel"));
    made->stage.context->start();
    made->stage.context->get<LocalDataModel>()->connect();
    return made;
}

// Made once per run and kept to the end, as the fuzzer calls the input hook many times.
Stage& stage()
{
    static Stage* s = build();
    return *s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    const GatewayAnswer fetch =
        FuzzModelStage::envelopeAnswer(body, DealsModel::GET_DEALS, QStringLiteral("getDealsResp"));
    const GatewayAnswer purchase = FuzzModelStage::envelopeAnswer(
        body, DealsModel::SUBMIT_DEALS, QStringLiteral("submitDealsResp"));
    FuzzModelStage::deliver([&] { s.deals->onAnswer(fetch); });
    FuzzModelStage::deliver([&] { s.deals->onRefused(fetch); });
    FuzzModelStage::deliver([&] { s.deals->onAnswer(purchase); });
    FuzzModelStage::deliver([&] { s.deals->onRefused(purchase); });
    FuzzModelStage::deliver([&] { s.deals->getData(); });
    return 0;
}
