// The offer answers ("getPromotions", "getTevarOffers", "getSgmntOffers", "getInstantOffers",
// "getClearanceOffers", "mergeRepOrder"), as the offers model reads them: each input is read
// under every action in turn, so later answers work on the offers the first ones held, and the
// stored offers are then listed.
#include "configuration/model/AppConfigModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "offers/model/OffersModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "profile/model/IOffersProfile.h"

#include <QJsonDocument>

namespace {
struct OffersProbe : OffersModel {
    using OffersModel::onAnswer;
};

class StageProfile : public Bean, public IOffersProfile {
public:
    QString acctTyp() const override { return QStringLiteral("REP"); }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return {QStringLiteral("10101")}; }
    QString shpngFcltyCd() const override { return QStringLiteral("F1"); }
};

OffersProbe* stage()
{
    static FuzzModelStage stage;
    static OffersProbe* model = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<StageProfile>(QStringLiteral("repProfileModel"));
        auto* orders =
            stage.context->add<RepPendingOrderModel>(QStringLiteral("repPendingOrderModel"));
        auto* probe = stage.context->add<OffersProbe>(QStringLiteral("offersModel"));
        stage.context->start();
        local->connect();
        AppConfigVO settings;
        FullRepOrderingVO block;
        block.enableSegmentedOrd = 1;
        // The chain would send the TEVAR request; every answer comes from the input here.
        block.disableTevar = 1;
        settings.fullRepOrdering = QVariant::fromValue(block);
        config->setSettings(settings);
        orders->setSelectedRepPendingOrderVO(RepPendingOrderVO());
        return probe;
    }();
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OffersProbe* model = stage();
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    for (const QString& action :
         {OffersModel::GET_PROMOTIONS, OffersModel::GET_TEVAR_OFFERS,
          OffersModel::GET_SEGMENTED_OFFERS, OffersModel::GET_INSTANT_OFFERS,
          OffersModel::GET_CLEARANCE_OFFERS, OffersModel::MERGE_REP_ORDER}) {
        const GatewayAnswer answer = FuzzModelStage::envelopeAnswer(body, action);
        FuzzModelStage::deliver([&] { model->onAnswer(answer); });
    }
    model->getOfferData({QStringLiteral("1"), QStringLiteral("2")}, {}, true, {}, true);
    model->getOfferData(
        {QStringLiteral("0"), QStringLiteral("5")}, {QStringLiteral("WEXCL")}, false,
        {{QStringLiteral("selectedCmpgnYrNr"), 2026}, {QStringLiteral("selectedCmpgnNr"), 3}});
    return 0;
}
