// The push preferences answers ("mergeMobileUserPrfrncs") and the profile fetch answers
// ("getRepInfo") as their models read them: each input goes to both.
#include "configuration/model/AppConfigModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "push/model/GetRepProfileModel.h"
#include "push/model/PushServiceModel.h"

#include <QJsonDocument>

namespace {
// Sends each fuzz input to two models in turn: as raw answer bytes to the push model, then parsed
// as a JSON envelope to the profile model. The probes open the handlers, and stage() builds both
// models once and returns them as a pair. Later inputs find the state earlier ones left.
struct PushProbe : PushServiceModel {
    using PushServiceModel::onText;
};

struct ProfileProbe : GetRepProfileModel {
    using GetRepProfileModel::onAnswer;
    using GetRepProfileModel::onRefused;
};

struct Probes {
    PushProbe* push = nullptr;
    ProfileProbe* profile = nullptr;
};

Probes stage()
{
    static FuzzModelStage stage;
    static Probes probes = [] {
        stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        // Braced initialisers run left to right, so the push model is added first; the order must
        // match the members of Probes.
        Probes made{stage.context->add<PushProbe>(QStringLiteral("pushServiceModel")),
                    stage.context->add<ProfileProbe>(QStringLiteral("getRepProfileModel"))};
        stage.context->start();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A11102")};
        config->setSettings(settings);
        return made;
    }();
    // The copy holds just the two pointers, so every input reaches the same models.
    return probes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Probes probes = stage();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const GatewayCall call(PushServiceModel::SERVICE_ID, PushServiceModel::SERVICE_ID,
                           QStringLiteral("mergeUserPrfrncReq"));
    FuzzModelStage::deliver([&] { probes.push->onText(call, FuzzModelStage::answer(bytes)); });
    // Bytes that are no JSON object give an empty body here, while the push model has already had
    // them unparsed.
    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    FuzzModelStage::deliverAnswer(
        probes.profile, FuzzModelStage::envelopeAnswer(body, GetRepProfileModel::FETCH_CALL,
                                                       QStringLiteral("profile")));
    return 0;
}
