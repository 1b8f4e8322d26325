// The translations answer ("getMarketTranslations"), as the language model reads it: a table
// that cannot be read keeps the texts in place.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"

namespace {
struct LanguageProbe : LanguageModel {
    using LanguageModel::onText;
};

// The model is built once and kept, so texts taken from one input are in place when the next
// arrives.
LanguageProbe* stage()
{
    static FuzzModelStage stage;
    static LanguageProbe* model = [] {
        stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<LanguageProbe>(QStringLiteral("languageModel"));
        stage.context->start();
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LanguageProbe* model = stage();
    // The bytes go in unparsed, so input that is not JSON at all also reaches onText.
    const ServiceResult result = FuzzModelStage::answer(FuzzSupport::bytes(data, size));
    FuzzModelStage::deliver([&] {
        model->onText(GatewayCall(LanguageModel::GET_TRANSLATIONS, QString(), QString()), result);
    });
    // The lookups run after each input, whether or not its table could be read. Their results are
    // dropped: they only have to get through whatever table is now in place.
    model->getTrnsltnByKey(QStringLiteral("retry"));
    model->getErrorMsgByCode(QStringLiteral("001"), QStringLiteral("fallback"), 1);
    return 0;
}
