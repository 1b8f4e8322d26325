// The pending order answers ("getRepPendingOrders", "getRepPendingOrdDetl" for one order and for
// a selection, the merge, reopen, validation, submission and deletion answers, "calcOrder" for an
// order total, a pricing and the offers, "getProductTypeLimits"), as the pending order, order
// totals, pricing and limits models read them: each input is read under every action in turn,
// then applied as a total to the selected order and to the first list entry, and as a merge
// answer to the selected order.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/model/LocalDataModel.h"
#include "fuzz/FuzzModelStage.h"
#include "order/model/model/OrderTotalModel.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "order/model/model/RepPendingOrderModel.h"

#include <QJsonDocument>

namespace {
struct PendingOrdersProbe : RepPendingOrderModel {
    using RepPendingOrderModel::onAnswer;
    using RepPendingOrderModel::onText;
};

struct PricingProbe : PricingDetailModel {
    using PricingDetailModel::onAnswer;
};

struct LimitsProbe : ProdTypeLimitModel {
    using ProdTypeLimitModel::onText;
};

struct TotalsProbe : OrderTotalModel {
    using OrderTotalModel::onAnswer;
};

struct Stage {
    PendingOrdersProbe* orders = nullptr;
    TotalsProbe* totals = nullptr;
    PricingProbe* pricing = nullptr;
    LimitsProbe* limits = nullptr;
};

Stage& stage()
{
    static FuzzModelStage models;
    static Stage stage = [] {
        Stage built;
        auto* local = models.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        models.context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        built.orders =
            models.context->add<PendingOrdersProbe>(QStringLiteral("repPendingOrderModel"));
        built.totals = models.context->add<TotalsProbe>(QStringLiteral("orderTotalModel"));
        built.pricing = models.context->add<PricingProbe>(QStringLiteral("pricingDetailModel"));
        built.limits = models.context->add<LimitsProbe>(QStringLiteral("prodTypeLimitModel"));
        models.context->start();
        local->connect();
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        config->setSettings(settings);
        // The order single-order detail answers fill; its id is the packaged detail's, so a
        // selection's detail answer reaches the top order's address too.
        RepPendingOrderVO selected;
        selected.ordId = 880001;
        built.orders->setSelectedRepPendingOrderVO(selected);
        built.orders->loadRepPendingOrdDetail();
        return built;
    }();
    return stage;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& models = stage();
    const QByteArray raw = FuzzSupport::bytes(data, size);
    const QJsonObject body = QJsonDocument::fromJson(raw).object();
    for (const QString& action :
         {RepPendingOrderModel::GET_REP_PENDING_ORDERS_LIST,
          RepPendingOrderModel::GET_REP_PENDING_ORDERS_DETAILS_LIST,
          RepPendingOrderModel::LOAD_ORDER_DETAILS_FOR_SELECTED_ORDERS,
          RepPendingOrderModel::MERGE_REP_ORDER, RepPendingOrderModel::UPDATE_ORDER_STATUS,
          RepPendingOrderModel::VALIDATE_ITEMS, RepPendingOrderModel::SUBMIT_REP_ORDER}) {
        const GatewayAnswer answer = FuzzModelStage::envelopeAnswer(body, action);
        FuzzModelStage::deliver([&] { models.orders->onAnswer(answer); });
    }
    const ServiceResult result = FuzzModelStage::answer(raw);
    FuzzModelStage::deliver([&] {
        models.orders->onText(
            GatewayCall(RepPendingOrderModel::DELETE_REP_ORDER, QString(), QString()), result);
        models.limits->onText(
            GatewayCall(ProdTypeLimitModel::LOAD_PROD_TYPE_LIMIT, QString(), QString()), result);
    });
    for (const QString& action :
         {PricingDetailModel::CALC_ORDER, PricingDetailModel::CALC_OFFERS}) {
        const GatewayAnswer priced = FuzzModelStage::envelopeAnswer(body, action);
        FuzzModelStage::deliver([&] { models.pricing->onAnswer(priced); });
    }
    const GatewayAnswer total = FuzzModelStage::envelopeAnswer(body, OrderTotalModel::CALC_ORDER);
    FuzzModelStage::deliver([&] { models.totals->onAnswer(total); });
    FuzzModelStage::deliver([&] {
        models.orders->updateRepInfo(body.toVariantMap());
        models.orders->updateRepPendingOrder(body.toVariantMap(), 0);
        models.orders->removeItemFromList({{QStringLiteral("evt"), QString::fromUtf8(raw)}});
        models.orders->updateMyOrderItem();
    });
    return 0;
}
