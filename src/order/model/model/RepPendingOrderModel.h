#pragma once

#include "core/service/GatewayModel.h"
#include "core/utils/Money.h"
#include "IBrochurePackBooking.h"
#include "ICheckoutOrder.h"
#include "IDemoItemCount.h"
#include "IOrderReopening.h"
#include "IOrderSubmission.h"
#include "IPendingOrderMergeState.h"
#include "IPendingOrderTypes.h"
#include "IRepPendingOrderModel.h"
#include "IRepPendingOrderTotals.h"
#include "ISavedOrderDetail.h"
#include "ISavedOrders.h"
#include "ISelectedOrderShipping.h"
#include "launch/model/ISyncStepProvider.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "order/model/model/vo/RepSubmitOrderResponseVO.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class AppConfigModel;
struct FullRepOrderingVO;
class CodeLookupConfigModel;
class IBrochureProductLookup;
class IOffersProfile;
class IPageLoadTracker;
class IPricingDetailModel;
class ISyncState;
class LanguageModel;
class LocalDataModel;

// The representative's own pending orders: the list ("getRepPendingOrders"), the detail of the
// selected order and of a multiple selection ("getRepPendingOrdDetl"), their storage as rows of
// "RepPendingOrderVO_Tbl" (detail, lines and address inside each row), the edits screens make
// to the lines in memory and the application of order totals; and the changes sent to the
// gateway: line merges and the reopening of a closed order ("mergeRepOrder"), deletions
// ("deleteRepOrder"), the validation of the lines ("validateItems") and the submission of the
// selected order or of a multiple selection ("submitRepOrder").
//
// A merge or a submission is never sent while one of its kind is out (a token renewal and its
// re-send included), so a double tap sends one request.
//
// The list's orders are shared records: the selected order is the very record of its list
// entry, so a detail load, an edit or a total shows in both; an order selected from outside
// the list (a push message) is a record of its own, stored as an extra row.
//
// Every answer is read under its own call; the answer of a list or detail load that a newer
// load of the same kind superseded is dropped, so an older list never replaces a newer one,
// and a detail answer fills the order its call was sent for.
class RepPendingOrderModel : public GatewayModel,
                             public ISyncStepProvider,
                             public IRepPendingOrderModel,
                             public IRepPendingOrderTotals,
                             public IPendingOrderMergeState,
                             public IOrderReopening,
                             public ISelectedOrderShipping,
                             public IPendingOrderTypes,
                             public IDemoItemCount,
                             public ISavedOrders,
                             public ISavedOrderDetail,
                             public ICheckoutOrder,
                             public IBrochurePackBooking,
                             public IOrderSubmission {
    Q_OBJECT
    Q_PROPERTY(QVariant selectedRepPendingOrderVO READ selectedValue NOTIFY
                   selectedRepPendingOrderVOChanged)
public:
    static inline const QString GET_REP_PENDING_ORDERS_LIST =
        QStringLiteral("get_rep_pending_orders_list");
    static inline const QString GET_REP_PENDING_ORDERS_DETAILS_LIST =
        QStringLiteral("get_rep_pending_orders_details_list");
    static inline const QString LOAD_ORDER_DETAILS_FOR_SELECTED_ORDERS =
        QStringLiteral("load_pending_order_details_for_selected_orders");
    static inline const QString MERGE_REP_ORDER = QStringLiteral("merge_rep_order");
    static inline const QString UPDATE_ORDER_STATUS = QStringLiteral("update_order_status");
    static inline const QString DELETE_REP_ORDER = QStringLiteral("delete_rep_order");
    static inline const QString VALIDATE_ITEMS = QStringLiteral("validate_items");
    static inline const QString SUBMIT_REP_ORDER = QStringLiteral("submit_rep_order");
    static inline const QString YEAR_PREFIX = QStringLiteral("20");
    static inline const QString CLASS_NAME = QStringLiteral("RepPendingOrderModel");

    using Order = ISavedOrders::Order;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // Whether the list must be fetched again.
    Q_INVOKABLE bool isAPICallReq() const override;
    Q_INVOKABLE void loadRepPendingOrdList() override;
    Q_INVOKABLE void loadRepPendingOrdDetail() override;
    Q_INVOKABLE void loadOrdDetail() override;

    // data: a REP_ORDER_TOTAL_LOADED answer {order: ...} or REP_ORDER_TOTAL_NOT_FOUND's
    // {code, message}.
    void updateRepInfo(const QVariantMap& data) override;
    void updateRepPendingOrder(const QVariantMap& data, int index) override;
    void setDataLoaded(bool loaded) override { isDataLoaded = loaded; }
    int repPendingOrderCount() const override { return int(m_list.size()); }
    std::optional<RepPendingOrderVO> repPendingOrderAt(int index) const override;
    // edit: {ordDetlId, qty, [prsnlInd], [custId]}.
    void editMyOrderItem(const QVariantMap& edit, bool isDelete) override;
    void updateRepPODetailVO(const OrderItemVO& line) override;
    // data: MERGE_REP_ORDER_SUCCESS's {evt: the merge answer's text}.
    void removeItemFromList(const QVariantMap& data);
    void updateMyOrderItem();

    bool isOrderTypeExist(double cmpgnNr, double cmpgnYear, const QString& orderTyp) override;
    Order getRepOrderId(double ordId, double cmpgnNr, const QString& cmpgnYear,
                        const QString& orderTyp) const;
    bool isBrochurePacksExis(const QString& lineNr) const override;
    void setBrochurePackItem(const QString& lineNr, int quantity) override;

    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    void saveData();

    QList<SyncStep> syncSteps() override;
    // After the outage check found no outage: reads the answer that waited for it.
    void checkOutage() override;

    const QList<Order>& repPendingOrderList() const override { return m_list; }
    Order selectedOrder() const { return m_selected; }
    // An entry of the list, or an order of its own (kept as an extra row).
    void setSelectedRepPendingOrderVO(const Order& order) override;
    void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) override;
    // On the selected order's own record, so its list entry shows it too.
    void setSelectedShippingAddressVO(const ShippingAddressVO& shipping) override;
    // The current detail record: the selected order's after a single-order detail load, or
    // the one a multiple selection set; nullptr for none.
    RepPendingOrderDetailVO* repPODetailVO() override;
    void addDemoItems(double quantity) override;
    double demoItmCount() override;
    void setRepPODetailVO(const RepPendingOrderDetailVO& detail) override;

    QList<Order> selectedOrderIdArray;
    QList<Order> selectedSepOrderArray;
    bool isCustomerOrder = false;
    QString defaulPrsnlInd = QStringLiteral("N");
    double lastUpdated = qQNaN();
    bool isDataLoaded = false;

    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override;
    bool isMultipleOrderSelected() const override { return m_multipleOrderSelected; }
    void setMultipleOrderSelected(bool selected) override { m_multipleOrderSelected = selected; }
    void setSelectedOrders(const QList<Order>& orders) override { selectedOrderIdArray = orders; }
    double heighestCmgnYear() const override { return m_highestCampaignYear; }
    double heighestCmgnNo() const override { return m_highestCampaignNo; }
    void setHighestCampaign(double year, double number) override;
    int repOrderId() const override { return m_repOrderId; }
    void setRepOrderId(int id) override { m_repOrderId = id; }
    bool isDirty() const override { return m_dirty; }
    void setDirty(bool dirty) override { m_dirty = dirty; }

    // Merges one line of the selected order: a change, a deletion, or a move to the customer
    // the line now names (the deletion flag is then ignored).
    void submitOrderForRep(const OrderItemVO& line, bool isDelete = false,
                           bool isCustomerChange = false) override;
    void updateCloseOrdStsToNew() override;
    // ordIdList goes out as given ({orderId, rowNr} from the saved-orders list).
    void deleteRepOrder(const QVariant& ordIdList) override;
    Q_INVOKABLE void verifyItems();
    Q_INVOKABLE void doPlaceOrder() override;
    bool submissionOut() const override { return hasCallOut(SUBMIT_REP_ORDER); }
    QString prsnlInd() const override { return defaulPrsnlInd; }
    void setPrsnlInd(const QString& indicator) override { defaulPrsnlInd = indicator; }
    QList<double> submittedOrderIds() const override;
    QList<double> pendingOrderIds() const override;
    std::optional<RepSubmitOrderResponseVO> submitOrderResponse() const override
    {
        return repSubmitOrderResponseVO;
    }
    QList<RepPendingOrderVO> refusedOrders() const override;
    // The multiple selection as the submission and the pricing send it: one entry per
    // selected order {orderCampaignYear, orderCampaignNr, ordId, rowNr, [ordTyp]}, then the
    // representative's order when it is not among them.
    QVariantList selectedOrderEntries(bool withOrderType) const;

    // The last successful submission's result; a new record for each one.
    std::optional<RepSubmitOrderResponseVO> repSubmitOrderResponseVO;
    QString orderConfirmationId = QStringLiteral("");
    Money estimatedDueAmt;

Q_SIGNALS:
    void selectedRepPendingOrderVOChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void beforeResend(const GatewayCall& call, QVariantMap* fields) override;

private:
    QVariant selectedValue() const;
    GatewayCall detailCall(const QString& action, const QVariantMap& fields) const;
    quint64 send(const GatewayCall& call);
    bool superseded(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void readAnswer(const GatewayAnswer& answer);

    void parseRepPendingOrderList(const GatewayAnswer& answer);
    bool acceptDetailAnswer(const GatewayAnswer& answer, const QString& action);
    void parseRepPendingOrderDetail(const GatewayAnswer& answer);
    void parseOrderDetailForSelectedOrders(const GatewayAnswer& answer);
    bool raiseFirstError(const QJsonArray& errors, const EventKey& notFound);
    void raiseParseFailure(const QString& functionName, const QString& message,
                           const QString& code);
    Order orderFromEntry(const QJsonObject& entry) const;
    void fillDetail(RepPendingOrderVO& order, const QJsonObject& object);
    OrderItemVO lineFromEntry(const QJsonObject& entry, const RepPendingOrderVO& order,
                              const RepPendingOrderDetailVO& detail, const QJsonObject& object);
    void countLine(const QString& prodTyp, int qty);
    void applyTotal(RepPendingOrderVO& order, const QJsonObject& total);
    void storeOrder(RepPendingOrderVO& order);
    bool inList(const Order& order) const;
    bool listHolds(const Order& order) const;
    QString text(const QString& code, const QString& message) const;
    bool disablesCustomerOrders() const;
    const FullRepOrderingVO* ordering() const;

    GatewayCall changeCall(const QString& action, const QString& serviceId,
                           const QString& envelopeName, const QString& answerName) const;
    QVariantMap lineObject(const OrderItemVO& line) const;
    QString deliveryDueDate(bool enabled) const;
    QVariantList selectionEntries(bool withOrderType) const;
    void addDeliveryAnswers(QVariantMap* fields) const;
    void storeToken(const GatewayAnswer& answer);
    bool routeChangeAnswer(const GatewayAnswer& answer);
    void submitOrderResultForRep(const GatewayAnswer& answer);
    void parseUdateOrderStatusToNew(const GatewayAnswer& answer);
    void handleItemValidateError(const GatewayAnswer& answer);
    void validateItemsResult(const GatewayAnswer& answer);
    void validateSubmitResult(const GatewayAnswer& answer);
    bool awaitsSubmitOutageCheck(const GatewayAnswer& answer);
    void parseDeleteOrderResult(const ServiceResult& result);
    void applySubmission(const QJsonObject& order);
    void raiseMergeFailure(const QJsonObject& error);
    QVariantMap errorObject(const QJsonObject& error) const;

    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    LocalDataModel* m_local = nullptr;
    ISyncState* m_sync = nullptr;
    IBrochureProductLookup* m_products = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    IOffersProfile* m_profile = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    QList<Order> m_list;
    Order m_selected;
    // The detail a multiple selection set; unused while the selected order's is current.
    std::optional<RepPendingOrderDetailVO> m_ownDetail;
    bool m_detailIsSelected = false;
    bool m_multipleOrderSelected = false;
    double m_highestCampaignYear = qQNaN();
    double m_highestCampaignNo = qQNaN();
    int m_repOrderId = -1;
    bool m_dirty = false;

    // The action of the call answered last, for the storage rule and the outage re-read.
    QString m_answeredAction;
    std::optional<GatewayAnswer> m_awaitingOutage;
    // Calls out per kind, and those a newer call of their kind superseded.
    QHash<QString, QList<quint64>> m_callsOut;
    QSet<quint64> m_superseded;
    // The order each single-order detail call was sent for.
    QHash<quint64, Order> m_detailTargets;
    Order m_renewedDetailTarget;
    double m_brochurePacks = 0;
    double m_demoItems = 0;
    double m_salesTools = 0;
};
