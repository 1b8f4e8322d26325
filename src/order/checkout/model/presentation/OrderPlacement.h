#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class Event;
class EventBus;
class ICheckoutOrder;
class IOrderSubmission;

// The placing of the order from the review and the pricing details screens: one submission at
// a time, the reload of the pending orders after a success, and what a lost answer leaves.
//
// Only the answer to the reload this placement started after its own success opens the
// confirmation; a list a sync or another screen loads meanwhile does nothing. Once the order
// is placed it is captured, and a refused or failed reload still ends in the confirmation with
// it. After a submission whose answer never came, the next place() reloads the pending orders
// first and sends again only while the order is still pending.
class OrderPlacement : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Idle,
        Submitting,
        // Placed; the pending orders are being reloaded.
        Reloading,
        // The outcome of the last submission is unknown.
        Unknown,
        // The pending orders are being reloaded to learn that outcome.
        Checking,
        Placed,
    };
    Q_ENUM(Stage)

    using Online = std::function<bool()>;

    OrderPlacement(EventBus& bus, IOrderSubmission* orders, ICheckoutOrder* checkout, Online online,
                   QObject* parent = nullptr);

    Stage stage() const { return m_stage; }
    // Place Order may be tapped: nothing is out and the order is not placed.
    bool canPlace() const { return m_stage == Stage::Idle || m_stage == Stage::Unknown; }
    // Submits, or after a lost answer first checks the pending orders; does nothing while
    // canPlace() is false.
    void place();
    // The order captured when the submission succeeded.
    std::optional<RepPendingOrderVO> placedOrder() const { return m_placed; }

Q_SIGNALS:
    void stageChanged();
    // Nothing was sent: the device is offline.
    void offline();
    // data: {code, message} of a refusal other than lines out of stock.
    void refused(const QVariantMap& data);
    // data: {code "10133", message}.
    void outOfStock(const QVariantMap& data);
    // The order is placed and the reload has ended, whatever its outcome.
    void placed(const RepPendingOrderVO& order);
    // After a lost answer the order is no longer pending: it was placed then.
    void noLongerPending();

private:
    void submit();
    void setStage(Stage stage);
    void onSubmitted();
    void onRefused(const Event& event, bool outOfStockLines);
    void onListAnswer();
    void onFailure();
    void finish();

    IOrderSubmission* m_orders = nullptr;
    ICheckoutOrder* m_checkout = nullptr;
    Online m_online;
    Stage m_stage = Stage::Idle;
    QList<double> m_sentIds;
    std::optional<RepPendingOrderVO> m_sending;
    std::optional<RepPendingOrderVO> m_placed;
};
