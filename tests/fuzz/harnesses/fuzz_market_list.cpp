// The market list answer ("getMarketsList"), as the launch model reads and stores it.
#include "configuration/model/AppConfigModel.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "launch/model/LaunchModel.h"
#include "launch/model/SyncModel.h"

namespace {
// Runs a fuzz input through the launch model as a market list answer, then asks the model for its
// list. The probe opens onText to the harness, and stage() wires the models, opens both scratch
// databases and applies settings once. Inputs after the first reuse that stage, with whatever
// earlier ones stored.
struct LaunchProbe : LaunchModel {
    using LaunchModel::onText;
};

LaunchProbe* stage()
{
    static FuzzModelStage stage;
    static LaunchProbe* model = [] {
        auto* encrypted =
            stage.context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        stage.context->add<SyncModel>(QStringLiteral("syncModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<LaunchProbe>(QStringLiteral("launchModel"));
        stage.context->start();
        // The && opens the local database only once the encrypted one has opened; either failure
        // ends the run during setup.
        FuzzSupport::require(encrypted->connect() && local->connect(),
                             "the scratch databases open");
        AppConfigVO settings;
        settings.serviceMode = QStringLiteral("LIVE");
        config->setSettings(settings);
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LaunchProbe* model = stage();
    const ServiceResult result = FuzzModelStage::answer(FuzzSupport::bytes(data, size));
    FuzzModelStage::deliver([&] {
        model->onText(GatewayCall(LaunchModel::GET_MARKET_LIST, QString(), QString()), result);
    });
    // Called whatever the answer held, so the list is also asked for after a malformed input.
    model->marketList();
    return 0;
}
