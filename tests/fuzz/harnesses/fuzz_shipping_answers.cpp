// The shipping model's answers ("getDlvryAddr", "updateDeliveryInfo", "getPUPAddr",
// "getShippingDetails", "mergeRepOrderPymtOptn"): each input is read under every action in
// turn, in a market with its own rules and one without, then the record is saved and read back.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "shipping/model/ShippingAddressModel.h"

#include <QJsonDocument>

namespace {
// The using-declaration makes onAnswer callable from the harness, so an answer can be handed over
// without sending a request.
struct ShippingProbe : ShippingAddressModel {
    using ShippingAddressModel::onAnswer;
};

struct Stage {
    ShippingProbe* shipping = nullptr;
    AppConfigModel* config = nullptr;
};

// Builds the models once, on the first input. They live for the whole process, so what one input
// leaves in them is still there when the next is read.
Stage& stage()
{
    static FuzzModelStage models;
    static Stage stage = [] {
        Stage built;
        auto* local = models.context->add<LocalDataModel>(QStringLiteral("localModel"));
        built.config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        models.context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        models.context->add<LanguageModel>(QStringLiteral("languageModel"));
        built.shipping = models.context->add<ShippingProbe>(QStringLiteral("shippingAddressModel"));
        // Starting comes after every model is added and before the database is connected and the
        // settings are stored.
        models.context->start();
        local->connect();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A100")};
        built.config->setSettings(settings);
        return built;
    }();
    return stage;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& models = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    // Seven actions under two markets make fourteen answers per input. The UK round starts with
    // whatever the ES round left in the model.
    for (const QString market : {QStringLiteral("ES"), QStringLiteral("UK")}) {
        models.config->userVO().marketCode = market;
        for (const QString& action :
             {ShippingAddressModel::LOAD_SHIPPING_DATA, ShippingAddressModel::UPDATE_SHIPPING_DATA,
              ShippingAddressModel::UPDATE_TIME_SLOT, ShippingAddressModel::LOAD_PUP_ADDRESS,
              ShippingAddressModel::LOAD_PUP_ADDRESS_LEVEL1_2,
              ShippingAddressModel::GET_SHIPPING_DETAILS_DATA,
              ShippingAddressModel::GET_MERGEREP_PYMT_DATA}) {
            GatewayAnswer answer = FuzzModelStage::envelopeAnswer(body, action);
            // toString() gives an empty text for a code that is not a JSON string: "A100" matches
            // the outage code set in stage(), while a numeric 100 arrives as empty.
            answer.code = answer.envelope.value(QStringLiteral("code")).toString();
            FuzzModelStage::deliver([&] { models.shipping->onAnswer(answer); });
        }
        // Runs once per market, after all seven answers, so it works on the state they built up
        // together.
        FuzzModelStage::deliver([&] {
            models.shipping->checkOutage();
            models.shipping->getData();
            models.shipping->pupAddrList();
        });
    }
    return 0;
}
