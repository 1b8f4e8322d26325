// The branch locator's answers: the branch search ("branchLocatorRes") and the geocoding result,
// as BranchLocatorModel reads them.
#include "configuration/model/AppConfigModel.h"
#include "fuzz/FuzzModelStage.h"
#include "shipping/model/BranchLocatorModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct BranchProbe : BranchLocatorModel {
    using BranchLocatorModel::onAnswer;
    using BranchLocatorModel::onText;
    using GatewayModel::onRefused;
};

BranchProbe* stage()
{
    static FuzzModelStage stage;
    static BranchProbe* model = [] {
        stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<BranchProbe>(QStringLiteral("branchLocatorModel"));
        stage.context->start();
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BranchProbe* model = stage();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const ServiceResult result = FuzzModelStage::answer(bytes);
    GatewayAnswer answer =
        FuzzModelStage::envelopeAnswer(QJsonDocument::fromJson(bytes).object(),
                                       BranchLocatorModel::FIND_BRANCH, "branchLocatorRes");
    answer.result = result;
    FuzzModelStage::deliverAnswer(model, answer);
    // The gateway's geocoding step is left out: a safe address in its answer would be fetched.
    FuzzModelStage::deliver([&] {
        model->onText(GatewayCall(BranchLocatorModel::GEO_CODE_FETCH, QString(), QString()),
                      result);
    });
    return 0;
}
