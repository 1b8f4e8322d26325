#pragma once

#include "core/context/PresentationModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <limits>

class AppConfigModel;
class CounterModel;
class CustPendingOrderModel;
class Event;
class IOrderTotalModel;
class IRepPendingOrderTotals;
class LanguageModel;
class NetworkManager;

// The customers' pending order list screen's model, one per screen: loads the list and updates
// the order badge when it arrives, and after an acceptance reloads the representative's own
// pending orders and their totals, one order at a time.
//
// A totals run starts only on the pending orders answer that follows this model's own request,
// and takes only the answers of its own run, so totals a sync asks for are never stored into
// another order; the run ends once its position reaches the list's current length.
class CustPendingOrderViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* custPendingOrderModel READ custPendingOrderModelObject NOTIFY wired)
    Q_PROPERTY(QObject* appConfigModel READ appConfigModelObject NOTIFY wired)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void loadPendingOrderList();
    Q_INVOKABLE void loadRepPendingOrderList();

    // Position of the order whose total is awaited; 0 outside a run.
    int repOrderCallCounter = 0;
    // The representative's pending orders, read again after every answer.
    int totalRepOrders = 0;

Q_SIGNALS:
    void wired();

private:
    QObject* custPendingOrderModelObject() const;
    QObject* appConfigModelObject() const;
    QString text(const QString& key) const;
    bool refusedOffline();
    void onCustPendingOrderLoaded();
    void onCustPendingOrderNotFound(const Event& event);
    void onRepPendingOrderLoaded();
    void onRepPendingOrderNotFound();
    void onRepPendingOrderTotalLoaded(const Event& event);
    void onRepPendingOrderTotalFailed(const Event& event);
    void requestNextTotal();
    bool isAwaited(const QVariant& ordId) const;
    void endRun();

    CustPendingOrderModel* m_model = nullptr;
    IRepPendingOrderTotals* m_repOrders = nullptr;
    IOrderTotalModel* m_orderTotalModal = nullptr;
    CounterModel* m_counterModel = nullptr;
    NetworkManager* m_network = nullptr;
    LanguageModel* m_language = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    // This model asked for the representative's orders and waits for them.
    bool m_awaitingRepOrders = false;
    bool m_inRun = false;
    // The order whose total is awaited.
    double m_awaitedOrdId = std::numeric_limits<double>::quiet_NaN();
};
