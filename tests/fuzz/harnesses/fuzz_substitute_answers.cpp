// The out-of-stock step's answers ("getSubstituteProducts" and the substitution merge through
// "mergeRepOrder") as the availability model reads them: each input is read as an availability
// answer, then its first line is merged and the input read as that merge's answer.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "fuzz/FuzzModelStage.h"
#include "search/model/ItemAvailabilityDetailModel.h"

#include <QJsonDocument>

namespace {
struct AvailabilityProbe : ItemAvailabilityDetailModel {
    using ItemAvailabilityDetailModel::onAnswer;
    using ItemAvailabilityDetailModel::onRefused;
};

AvailabilityProbe& probe()
{
    static FuzzModelStage models;
    static AvailabilityProbe* model = [] {
        auto* config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        models.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* built =
            models.context->add<AvailabilityProbe>(QStringLiteral("itemAvailabilityDetailModel"));
        models.context->start();
        AppConfigVO settings;
        FullRepOrderingVO ordering;
        ordering.paiCdGre = QStringLiteral("gry");
        ordering.paiCdRed = QStringLiteral("red");
        settings.fullRepOrdering = QVariant::fromValue(ordering);
        config->setSettings(settings);
        return built;
    }();
    return *model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AvailabilityProbe& model = probe();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    FuzzModelStage::deliverAnswer(
        &model,
        FuzzModelStage::envelopeAnswer(body, ItemAvailabilityDetailModel::GET_SUBSTITUTE_PRODUCTS,
                                       QStringLiteral("getSubstituteProductsResp")));
    FuzzModelStage::deliverAnswer(
        &model, FuzzModelStage::envelopeAnswer(body, ItemAvailabilityDetailModel::MERGE_ORDER,
                                               QStringLiteral("order")));
    return 0;
}
