// The system status answer ("getSystemStatus"), as the outage model reads it.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "launch/model/OutageModel.h"

namespace {
// Gives the outage model a fuzz input as its system status answer, then calls the two queries that
// follow from it. The probe lets the harness call onText, and stage() prepares the database,
// settings, market and language a single time. The model is shared by all inputs, so a status left
// by one is there for the next.
struct OutageProbe : OutageModel {
    using OutageModel::onText;
};

OutageProbe* stage()
{
    static FuzzModelStage stage;
    static OutageProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* probe = stage.context->add<OutageProbe>(QStringLiteral("outageModel"));
        stage.context->start();
        // The models stay in place for the whole run, so a database that fails to open stops it
        // before any answer is read.
        FuzzSupport::require(local->connect(), "the scratch database opens");
        AppConfigVO settings;
        settings.serviceMode = QStringLiteral("LIVE");
        config->setSettings(settings);
        config->userVO().marketCode = QStringLiteral("UK");
        config->userVO().langCode = QStringLiteral("en");
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutageProbe* model = stage();
    const ServiceResult result = FuzzModelStage::answer(FuzzSupport::bytes(data, size));
    FuzzModelStage::deliver([&] {
        model->onText(GatewayCall(OutageModel::CHECK_SYSTEM_STATUS, QString(), QString()), result);
    });
    // Both queries run after every delivery, even when the input was no valid status.
    model->outageVOValue();
    model->isAPICallRequired();
    return 0;
}
