#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/service/GatewayModel.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/vo/CustPendingOrderDetailVO.h"
#include "customers/model/vo/CustPendingOrderItemVO.h"
#include "customers/model/vo/CustPendingOrderVO.h"
#include "CustPendingOrderStore.h"
#include "ICustPendingOrderModel.h"
#include "launch/model/ISyncStepProvider.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <limits>
#include <memory>

class AppConfigModel;
class CounterModel;
class IBrochureProductInfo;
class LanguageModel;

// The orders that customers sent the representative: the list ("getCustPendingOrders"), one
// order's detail ("getCustPendingOrdDetl"), the validation of its lines ("getPAI"), the
// removal of a line, acceptance and rejection. The list is kept in memory and as the rows of
// "CustPendingOrderVO_Tbl" (CustPendingOrderStore), with the count of orders not opened yet.
//
// The list's orders are shared records: the selected order is the very record of its list
// entry, so a detail attached to it shows in both. A list answer is read into a new list that
// replaces the held one, and the rows, only once the whole answer was read.
class CustPendingOrderModel : public GatewayModel,
                              public ISyncStepProvider,
                              public ICustPendingOrderModel {
    Q_OBJECT
    Q_PROPERTY(int newPendingOrders MEMBER newPendingOrders NOTIFY changed)
    Q_PROPERTY(QVariantList custPendingOrderList READ listValue NOTIFY changed)
    Q_PROPERTY(QVariant selectedCustPendingOrderVO READ selectedValue NOTIFY changed)
public:
    static inline const QString CLASS_NAME = QStringLiteral("CustPendingOrderModel");
    static inline const QString LIST = QStringLiteral("getCustPendingOrderList");
    static inline const QString DETAIL = QStringLiteral("getCustPendingOrderDetail");
    static inline const QString ACCEPT = QStringLiteral("acceptCustPendingOrder");
    static inline const QString REJECT = QStringLiteral("rejectCustPendingOrder");
    static inline const QString VALIDATION = QStringLiteral("validateCustPendingOrderItems");
    static inline const QString REMOVAL = QStringLiteral("deleteCustPendingOrderItem");

    using Order = std::shared_ptr<CustPendingOrderVO>;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadCustPendingOrdList() override;
    Q_INVOKABLE void loadCustPendingOrdDetail(const QString& ordId);
    void acceptCustomerPendingOrder(const CustPendingOrderVO& order, const OrderTypeVO& orderType);
    void rejectCustomerPendingOrder(const CustPendingOrderVO& order, const QString& reasonCd);
    void verifyItems(const CustPendingOrderDetailVO& detail);
    void deleteCustomerPendingItem(const CustPendingOrderItemVO& item, const QString& ordId);
    // Attaches the detail to the first list entry of its order, which becomes the selected
    // order; without such an entry nothing changes.
    void updateCustPendingOrderVO(const CustPendingOrderDetailVO& detail);
    // Whether the list is due for a reload.
    Q_INVOKABLE bool isAPICallReq() const override;
    int custPendingOrderCount() const override { return int(m_list.size()); }
    void getData() override;
    void resetModel() override;

    QList<SyncStep> syncSteps() override;

    const QList<Order>& custPendingOrderList() const { return m_list; }
    Order selectedCustPendingOrderVO() const { return m_selected; }
    void setSelectedCustPendingOrderVO(const Order& order);
    const QList<OrderTypeVO>& itemOrderTypeList() const { return m_itemOrderTypeList; }
    double lastUpdated() const { return m_lastUpdated; }
    AppConfigModel* appConfig() const { return m_config; }

    int newPendingOrderCount() const override { return newPendingOrders; }
    // Set by others to force the next reload.
    bool isDirty() const override { return m_isDirty; }
    void setDirty(bool dirty) override { m_isDirty = dirty; }

    // The orders whose detail the representative has not opened yet.
    int newPendingOrders = 0;

Q_SIGNALS:
    void changed();

protected:
    void beforeAnswer(const GatewayCall& call) override;
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    QVariantList listValue() const;
    QVariant selectedValue() const;

    void sendSignedIn(const QString& action, const QString& serviceId, const QString& root,
                      const QString& errorCode, const QVariantMap& fields = {});
    void keepToken(const GatewayAnswer& answer);
    bool beginReading(const GatewayAnswer& answer, const EventKey& notFound, const QString& action);
    void parseCustPendingOrderList(const GatewayAnswer& answer);
    void parseCustPendingOrderDetail(const GatewayAnswer& answer);
    CustPendingOrderDetailVO detailFrom(const QJsonObject& entry, QStringList* campaignKeys);
    CustPendingOrderItemVO lineFrom(const QJsonObject& entry) const;
    void addBrochureData(QList<CustPendingOrderItemVO>* lines) const;
    void parseOrderType(const QStringList& campaignKeys);
    void validateItemsResult(const GatewayAnswer& answer);
    void parseCustPendingOrderAcceptResp(const GatewayAnswer& answer);
    void parseCustPendingOrderRejectResp(const GatewayAnswer& answer);
    void parseCustOrderDeleteItemResp(const GatewayAnswer& answer);
    void countNewOrders();
    void updateOrderCounter();
    QString unexpectedText() const;
    void raise(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    bool m_isDirty = false;
    CounterModel* m_counter = nullptr;
    IBrochureProductInfo* m_products = nullptr;
    LanguageModel* m_language = nullptr;
    CustPendingOrderStore m_store;
    QList<Order> m_list;
    Order m_selected;
    QList<OrderTypeVO> m_itemOrderTypeList;
    // Milliseconds since 1970 at which the last list or detail answer began to be read; NaN
    // while unset.
    double m_lastUpdated = std::numeric_limits<double>::quiet_NaN();
};
