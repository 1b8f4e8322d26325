// What quick add finds for a typed line number: "<typed text>\n<item catalogue answer>". The
// catalogue lines are loaded as the offers model loads them, then both quick add look-ups run
// for the campaign of the answer's first line; whatever they find is of that campaign, and the
// exact look-up finds only the typed text itself.
#include "configuration/model/AppConfigModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "offers/model/OffersModel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
struct QuickAddProbe : OffersModel {
    using OffersModel::onAnswer;
};

QuickAddProbe* stage()
{
    static FuzzModelStage stage;
    static QuickAddProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* native = stage.context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        auto* probe = stage.context->add<QuickAddProbe>(QStringLiteral("offersModel"));
        stage.context->start();
        FuzzSupport::require(local->connect() && native->connect(), "the scratch databases open");
        return probe;
    }();
    return model;
}

void requireCampaign(const std::optional<RepItemVO>& item, double number, double year)
{
    FuzzSupport::require(!item || (item->campaignNumber == number && item->cmpgnYrNr == year),
                         "a found item is of the asked campaign");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuickAddProbe* model = stage();
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 2);
    const QString typed = QString::fromUtf8(input[0]);
    const QJsonObject body = QJsonDocument::fromJson(input[1]).object();
    const GatewayAnswer items = FuzzModelStage::envelopeAnswer(body, OffersModel::GET_ITEM_DATA,
                                                               QStringLiteral("lclLineNrResp"));
    FuzzModelStage::deliver([&] { model->onAnswer(items); });
    const QJsonObject first = items.envelope.value(QStringLiteral("lclLineNr"))[0].toObject();
    const double number = first.value(QStringLiteral("cmpgnNr")).toDouble();
    const double year = first.value(QStringLiteral("cmpgnYrNr")).toDouble();
    const std::optional<RepItemVO> exact =
        model->getBrochurePackOrDemoItemByLineAndCampaignNo(typed, number, year);
    requireCampaign(exact, number, year);
    FuzzSupport::require(!exact || exact->lineNr == typed, "the exact look-up finds the text");
    requireCampaign(model->getRepItemConvertedLineNo(typed, number, year), number, year);
    return 0;
}
