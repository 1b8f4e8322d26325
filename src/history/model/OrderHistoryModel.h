#pragma once

#include "core/service/GatewayModel.h"
#include "history/model/vo/OrderHistoryDetailVO.h"
#include "history/model/vo/OrderHistoryVO.h"
#include "IOrderHistoryList.h"
#include "IOrderHistoryModel.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

class AppConfigModel;
class LocalDataModel;
struct AppConfigVO;
struct FullRepOrderingVO;

// The representative's past orders ("getOrders") and the detail of one of them
// ("getOrderDetail"). The list is held by value here and read and sorted in place by the
// history screen through orderHistoryList(); the chosen order and its detail stay for the
// detail screen. Each answer is read under the call it was sent for.
class OrderHistoryModel : public GatewayModel, public IOrderHistoryModel, public IOrderHistoryList {
    Q_OBJECT
public:
    static inline const QString GET_ORDERS_HISTORY_LIST = QStringLiteral("get_orders_history_list");
    static inline const QString GET_ORDERS_HISTORY_DETAILS =
        QStringLiteral("get_orders_history_details");
    static inline const QString LIST_STEP = QStringLiteral("parseOrderHistoryList");
    static inline const QString DETAIL_STEP = QStringLiteral("parseOrderHistoryDetail");
    static inline const QString LIST_ERROR_CODE = QStringLiteral("035");
    static inline const QString DETAIL_ERROR_CODE = QStringLiteral("036");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadOrderHistoryList();
    // Asks for the detail of selectedOrderObj().ordNr.
    Q_INVOKABLE void loadOrderHistoryDetails();
    Q_INVOKABLE void getData() override {}
    Q_INVOKABLE void resetModel() override;
    // No outage is in force: the answer kept for the check is read on.
    void checkOutage() override;

    bool hasOrderHistoryList() const { return m_list.has_value(); }
    // The kept list (empty while there is none); callers may sort it in place.
    QList<OrderHistoryVO>& orderHistoryList();
    void setOrderHistoryList(const std::optional<QList<OrderHistoryVO>>& list) { m_list = list; }
    void clearOrderHistoryList() override { m_list = QList<OrderHistoryVO>(); }

    QDateTime lastUpdated() const { return m_lastUpdated; }
    void setLastUpdated(const QDateTime& time) { m_lastUpdated = time; }

    const OrderHistoryVO& selectedOrderObj() const { return m_selected; }
    void setSelectedOrderObj(const OrderHistoryVO& order) { m_selected = order; }
    const OrderHistoryDetailVO& orderHistoryDetailVO() const { return m_detail; }
    double totalUnits() const { return m_totalUnits; }

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    bool isList(const GatewayAnswer& answer) const;
    void readAnswer(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const GatewayAnswer& answer, const QJsonObject& block);
    void readList(const GatewayAnswer& answer);
    void readDetail(const GatewayAnswer& answer);
    void reportFault(const GatewayAnswer& answer);
    void keepToken(const QJsonObject& block);
    QList<OrderHistoryVO> ordersOf(const QJsonObject& bean) const;
    OrderHistoryVO orderOf(const QJsonObject& bean) const;
    QString deadlineOf(const OrderHistoryVO& order) const;
    void fillDetail(const QJsonObject& block, const QJsonObject& entry);
    QString addressText(QJsonObject address) const;
    QStringList addressOrder() const;
    void fillLines(const QJsonObject& entry);
    OrderHistoryProductItemVO lineOf(const QJsonObject& item) const;
    bool tracksOrders() const;
    const AppConfigVO* settings() const;
    const FullRepOrderingVO* ordering() const;

    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localModel = nullptr;
    std::optional<QList<OrderHistoryVO>> m_list;
    QDateTime m_lastUpdated;
    OrderHistoryVO m_selected;
    OrderHistoryDetailVO m_detail;
    double m_totalUnits = 0;
    // The answer that waits for the outage check's verdict.
    std::optional<GatewayAnswer> m_heldForOutage;
    // The deadline texts of one list, by the index of their order type entry: hundreds of
    // orders share a few campaigns, and a local date-time text is dear to make.
    mutable QHash<qsizetype, QString> m_deadlineTexts;
};
