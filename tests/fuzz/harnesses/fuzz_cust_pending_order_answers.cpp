// The customers' pending order answers ("getCustPendingOrders", "getCustPendingOrdDetl",
// "getPAI", "acceptCustOrder", "rejectCustOrder", "deleteCustOrderItem") as the customers'
// pending order model reads them: each input is read under every action in turn, and the
// detail read last goes through the validation request.
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
// Feeds six answers, made from the same parsed JSON object, to one model that lives as long as the
// process. The probe type makes onAnswer callable from outside the model. probe() builds the model
// and its context on the first call and returns the same model later, so what one answer leaves
// behind is still there for the next action, the closing step and the next input.
struct CustOrdersProbe : CustPendingOrderModel {
    using CustPendingOrderModel::onAnswer;
};

CustOrdersProbe& probe()
{
    static FuzzModelStage models;
    static CustOrdersProbe* model = [] {
        auto* local = models.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        models.context->add<LanguageModel>(QStringLiteral("languageModel"));
        auto* built = models.context->add<CustOrdersProbe>(QStringLiteral("custPendingOrderModel"));
        models.context->start();
        local->connect();
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        OrderTypeVO regular;
        regular.ordTyp = QStringLiteral("REG");
        regular.itemCampaignList = {QStringLiteral("2027_1")};
        settings.orderTypeList = {regular};
        config->setSettings(settings);
        return built;
    }();
    return *model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CustOrdersProbe& model = probe();
    // Text that is not JSON, or whose top level is not an object, gives an empty object, and the
    // six actions still run on it.
    const QJsonObject body = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object();
    for (const QString& action : {CustPendingOrderModel::LIST, CustPendingOrderModel::DETAIL,
                                  CustPendingOrderModel::VALIDATION, CustPendingOrderModel::ACCEPT,
                                  CustPendingOrderModel::REJECT, CustPendingOrderModel::REMOVAL}) {
        const GatewayAnswer answer = FuzzModelStage::envelopeAnswer(body, action);
        FuzzModelStage::deliver([&] { model.onAnswer(answer); });
    }
    // Comes after the loop because it works on the order the answers left selected; with none
    // selected it does nothing. An orderDetail that cannot be read as a CustPendingOrderDetailVO
    // gives a default-built one.
    FuzzModelStage::deliver([&] {
        if (const CustPendingOrderModel::Order selected = model.selectedCustPendingOrderVO())
            model.updateCustPendingOrderVO(selected->orderDetail.value<CustPendingOrderDetailVO>());
    });
    return 0;
}
