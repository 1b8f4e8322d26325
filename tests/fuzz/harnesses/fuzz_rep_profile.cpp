// The representative profile answer ("getRepInfo"), as the profile model reads it: each input is
// read as the answer to the private and to the public request, and its data as a profile that
// another feature hands over.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "profile/model/RepProfileModel.h"

#include <QJsonDocument>

namespace {
struct ProfileProbe : RepProfileModel {
    using RepProfileModel::onAnswer;
    using RepProfileModel::onRefused;
};

ProfileProbe* stage()
{
    static FuzzModelStage stage;
    static ProfileProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* encrypted =
            stage.context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* probe = stage.context->add<ProfileProbe>(QStringLiteral("repProfileModel"));
        stage.context->start();
        // Fuzzed records are stored and read back as the app does.
        local->connect();
        encrypted->connect();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A10102")};
        settings.pupOrdertypeSort = {QStringLiteral("REG"), QStringLiteral("PUP")};
        FullRepOrderingVO ordering;
        ordering.disableDeliveryDates = 0;
        ordering.deliveryDateFormat = QStringLiteral("DD MMM YYYY");
        settings.fullRepOrdering = QVariant::fromValue(ordering);
        config->setSettings(settings);
        return probe;
    }();
    return model;
}

// A top-level gateway fault stands in place of the profile, and is never a success.
GatewayAnswer answerOf(const QJsonObject& body, const QString& action)
{
    const bool fault = body.value(QStringLiteral("QVSFault")).isObject();
    GatewayAnswer answer = FuzzModelStage::envelopeAnswer(
        body, action, fault ? QStringLiteral("QVSFault") : QStringLiteral("profile"));
    answer.isFault = fault;
    answer.success = answer.success && !fault;
    return answer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProfileProbe* model = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    for (const QString& action : {RepProfileModel::LOAD_PRIVATE, RepProfileModel::LOAD_PUBLIC})
        FuzzModelStage::deliverAnswer(model, answerOf(body, action));
    const QJsonObject profile = body.value(QStringLiteral("profile")).toObject();
    FuzzModelStage::deliver(
        [&] { model->parseRepProfile(profile.value(QStringLiteral("data")).toObject()); });
    model->filterOrderTypByCmpgNr(QStringLiteral("2016_5"));
    model->getSelectedOrdrTypIndex(model->filterOrderTypByCmpgNr(QStringLiteral("2016_6")));
    model->checkOutage();
    model->getData();
    return 0;
}
