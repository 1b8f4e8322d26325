// The brochure list and brochure data answers ("getBrochureList", "getBrochureData"), as the
// brochure model reads them, product table included. The first byte picks the service.
#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "fuzz/FuzzModelStage.h"

namespace {
// Opens the two answer hooks and the request type, so that an answer can be delivered without a
// request having been sent.
struct BrochureProbe : BrochureModel {
    using BrochureModel::DataRequest;
    using BrochureModel::onDataAnswer;
    using BrochureModel::onListAnswer;
};

// Sets the model up once per run; the databases and settings stay, while the harness resets the
// model itself before each input.
BrochureProbe* stage()
{
    static FuzzModelStage stage;
    // The databases are opened after the context has started, and a failure to open aborts the run
    // at once, so that no input is blamed for a broken set-up. Market and language are set last,
    // on the user record of the configuration model.
    static BrochureProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* native = stage.context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* probe = stage.context->add<BrochureProbe>(QStringLiteral("brochureModel"));
        stage.context->start();
        FuzzSupport::require(local->connect(), "the scratch database opens");
        FuzzSupport::require(native->connect(), "the scratch native database opens");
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
    // The first byte is the selector, so an empty input has nothing to read, and size - 1 would
    // wrap around to a huge length.
    if (size == 0)
        return 0;
    BrochureProbe* model = stage();
    const QByteArray body = FuzzSupport::bytes(data + 1, size - 1);
    model->resetModel();
    // Even bytes choose the list and odd ones the data: "0" is 48 and goes to the list, "1" is 49
    // and goes to the data answer.
    if (data[0] % 2 == 0) {
        FuzzModelStage::deliver([&] { model->onListAnswer(body); });
        model->brochureList();
        return 0;
    }
    BrochureProbe::DataRequest request;
    request.brochure = BrochureModel::Brochure::create();
    request.brochure->brochureID = QStringLiteral("fuzz");
    request.brochure->campaignNumber = 3;
    request.individual = true;
    // The requested brochure is also the only one the model holds, so the answer meets a brochure
    // known to both sides.
    model->brochuresCollection = {request.brochure};
    FuzzModelStage::deliver([&] { model->onDataAnswer(request, body); });
    // Asks under campaign 3, the number given to the brochure above, and runs even when the hook
    // threw.
    model->getProductInfo(QStringLiteral("100"), 3);
    return 0;
}
