// What the upgrade failure report reads from outside, in the order an upgrade start reads it:
// "<settings file XML>\n<market settings answer>\n<report answer>", each handed over as the
// answer to the model's own request.
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "launch/model/AppUpgradeModel.h"

namespace {
struct UpgradeProbe : AppUpgradeModel {
    using AppUpgradeModel::onResult;
};

UpgradeProbe* stage()
{
    static FuzzModelStage stage;
    static UpgradeProbe* model = [] {
        auto* encrypted =
            stage.context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* probe = stage.context->add<UpgradeProbe>(QStringLiteral("appUpgradeModel"));
        stage.context->start();
        // The encrypted database is opened first, and && skips the plain one if that fails. This
        // runs inside the static initializer, so the check is made once per process and not per
        // input.
        FuzzSupport::require(encrypted->connect() && local->connect(),
                             "the scratch databases open");
        return probe;
    }();
    return model;
}

// FuzzModelStage::answer() takes only the body, so the action is written into the result's request
// afterwards. It is what marks the three otherwise alike results as answers to different requests.
ServiceResult answerTo(const char* action, const QByteArray& body)
{
    ServiceResult result = FuzzModelStage::answer(body);
    result.request.action = QString::fromLatin1(action);
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpgradeProbe* model = stage();
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 3);
    // The three answers go to the same model in turn, so each is read on top of what the one
    // before left there.
    FuzzModelStage::deliver([&] { model->onResult(answerTo("upgrade_settings_file", input[0])); });
    FuzzModelStage::deliver(
        [&] { model->onResult(answerTo("upgrade_market_settings", input[1])); });
    FuzzModelStage::deliver([&] { model->onResult(answerTo("upgrade_report", input[2])); });
    // Fails only when a report is wanted and its request object is empty; with no report wanted,
    // an empty object is fine.
    FuzzSupport::require(!model->isReportWanted() || !model->requestObj().isEmpty(),
                         "a wanted report has its record");
    return 0;
}
