// The device report's answer ("deviceInfoResp"), read only for the market's outage signal.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"

namespace {
// Hands the raw input to onText of a single model, built with its context and settings on the
// first call of stage() and reused for each later input. The probe type makes onText callable from
// outside the model.
struct DeviceInfoProbe : DeviceInfoModel {
    using DeviceInfoModel::onText;
};

DeviceInfoProbe* stage()
{
    static FuzzModelStage stage;
    static DeviceInfoProbe* model = [] {
        stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<DeviceInfoProbe>(QStringLiteral("deviceInfoModel"));
        stage.context->start();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A11102")};
        config->setSettings(settings);
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DeviceInfoProbe* model = stage();
    // The bytes are wrapped in a service result without being parsed here, so text that is not
    // JSON reaches onText too.
    const ServiceResult result = FuzzModelStage::answer(FuzzSupport::bytes(data, size));
    FuzzModelStage::deliver([&] {
        model->onText(GatewayCall(DeviceInfoModel::CAPTURE_DEVICE_INFO, QString(), QString()),
                      result);
    });
    return 0;
}
