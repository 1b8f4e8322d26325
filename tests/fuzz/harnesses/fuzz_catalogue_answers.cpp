// The brochure packs and item catalogue answers as the offers model reads them: the packs into
// the plain database, the catalogue lines into RepItemVO_Tbl of the native database, then the
// look-ups over whatever was written.

#include "configuration/model/AppConfigModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "offers/model/OffersModel.h"

#include <QJsonDocument>

namespace {
// Makes the answer hook public, so answers can be handed over directly.
struct CatalogueProbe : OffersModel {
    using OffersModel::onAnswer;
};

// One model and one pair of databases serve the whole run; the work below happens on the first
// call only.
CatalogueProbe* stage()
{
    static FuzzModelStage stage;
    // The context is started before the databases are connected, and the settings come last, with
    // one outage code in the list.
    static CatalogueProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* native = stage.context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<CatalogueProbe>(QStringLiteral("offersModel"));
        stage.context->start();
        local->connect();
        native->connect();
        AppConfigVO settings;
        settings.outageErrorCode = {QStringLiteral("A10102")};
        config->setSettings(settings);
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CatalogueProbe* model = stage();
    // One body serves both services: an input may carry both named objects, and a missing one
    // gives an empty envelope with success false.
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    const GatewayAnswer packs = FuzzModelStage::envelopeAnswer(
        body, OffersModel::GET_BROCHURE_PACKS, QStringLiteral("getBrochurePacksResp"));
    // The hook is called directly and not through deliverAnswer, so an answer without success
    // reaches it too.
    FuzzModelStage::deliver([&] { model->onAnswer(packs); });
    const GatewayAnswer items = FuzzModelStage::envelopeAnswer(body, OffersModel::GET_ITEM_DATA,
                                                               QStringLiteral("lclLineNrResp"));
    // The outage check follows the item answer in the same guarded step and is skipped when that
    // answer throws.
    FuzzModelStage::deliver([&] {
        model->onAnswer(items);
        model->checkOutage();
    });
    // The look-ups run after both answers, so they see the rows just written. They use fixed keys,
    // such as line "0123" in campaign 5 of 2016, so an input must carry matching values to be
    // found. They stand outside the guard, so an error thrown by one of them ends the run.
    model->getPacksData();
    model->getBrochurePackOrDemoItemByLineAndCampaignNo(QStringLiteral("0123"), 5, 2016);
    model->getRepItemConvertedLineNo(QStringLiteral("123"), 5, 2016);
    model->getItemDataByProductId(QStringLiteral("1007"), 1, 2027);
    return 0;
}
