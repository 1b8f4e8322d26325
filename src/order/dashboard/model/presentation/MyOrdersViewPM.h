#pragma once

#include "core/context/PresentationModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class AppConfigModel;
class GlobalViewManager;
class Event;
class IOrderingBlock;
class IItemAvailabilityDetailModel;
class IPricingDetailModel;
class ISavedOrders;
class LanguageModel;
class MyOrdersListState;
struct FullRepOrderingVO;
struct RepPendingOrderVO;

// The saved orders screen's model, one per screen: loads and deletes orders, and holds the
// shown list (the model's own records, so a tick is the model's), the ticks, select all and
// the carrying of ticked orders into the checkout as one order.
class MyOrdersViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool multipleSelection READ multipleSelection NOTIFY wired)
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)
    Q_PROPERTY(QVariantMap rowConfig READ rowConfig NOTIFY wired)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void loadMyOrders();
    // request: {orderId, rowNr}.
    Q_INVOKABLE void deleteRepOrder(const QVariantMap& request);
    // The delete request of the shown order at index.
    Q_INVOKABLE QVariantMap deleteRequest(int index) const;
    Q_INVOKABLE void clearMultipleSelection();
    // The confirmation alert; its main button deletes the shown order at index.
    Q_INVOKABLE void confirmDelete(int index);
    // data: DELETE_ORDER_ERROR's {errorCode, errorMsg}.
    Q_INVOKABLE void showDeleteError(const QVariant& data) const;
    // The header back icon: to the dashboard, sliding right, when opened from the
    // customers' pending orders, else a pop.
    Q_INVOKABLE void back(const QVariant& navData) const;
    // Takes the model's list in: "list", "empty", or "dashboard" when back from a detail
    // that emptied its order.
    Q_INVOKABLE QString showList(bool backFromDetail);
    // The screen to push for a row tap; empty when the tap is ignored or refused.
    Q_INVOKABLE QString openOrder(int index);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void tick(int index);
    // A tap on the select mark of an order that cannot be ticked: the alert says why.
    Q_INVOKABLE void explainLocked(int index) const;
    // True when the checkout is to be pushed.
    Q_INVOKABLE bool addToMyOrder();
    Q_INVOKABLE QString text(const QString& key) const;
    // slideBack: the transition of a pop.
    Q_INVOKABLE void pushScreen(const QString& name, const QVariant& data = {},
                                bool slideBack = false) const;
    Q_INVOKABLE void popScreen() const;
    Q_INVOKABLE bool selectable(int index) const;

    bool multipleSelection() const;
    QVariantList orders() const;
    QVariantMap rowConfig() const;

Q_SIGNALS:
    void wired();
    void ordersChanged();

private:
    using Order = std::shared_ptr<RepPendingOrderVO>;

    void onListAnswered();
    void onOrderDeleted();
    void onOrderDeleteFailed(const Event& event);
    const FullRepOrderingVO* ordering() const;
    bool disableFutureCamp() const;
    void recount();

    ISavedOrders* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    IItemAvailabilityDetailModel* m_availability = nullptr;
    IOrderingBlock* m_orderingBlock = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
    QList<Order> m_shown;
};
