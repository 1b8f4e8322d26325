/*
 * Brings up a bag screen's presentation model in a running context and lets a test play both the
 * network and the model's collaborators. A test may fill `moreBeans`, then calls `start()`, which
 * registers the beans, waits until the probe has answered and creates `pm`. From then on the
 * fields of `flows` decide what the collaborators answer, and `calls` and `jobs` show what was
 * asked of them. The pointers other than `pm` are set while the context is being built, so they
 * are null until `start()` has run.
 */
#pragma once

#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "findrep/model/IFindMyRepProfileModel.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/ICustomerUpSync.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IOrderTotalModel.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IRepPendingOrderTotals.h"
#include "support/CustomerDetailsStub.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "wishlist/model/presentation/WishlistViewPresentationModel.h"
#include "WishlistHarness.h"

// The bag screen's neighbours that the flows call, as one recording bean: every call is written
// to `calls`; the customer upload and the pending-order loads answer at once with the event the
// test chose.
class FlowNeighbours : public Bean,
                       public ICustomerUpSync,
                       public ISyncState,
                       public IFindMyRepProfileModel,
                       public IRepPendingOrderTotals,
                       public IPendingOrderMergeState,
                       public IOrderTotalModel,
                       public ISpreadDownloadManager,
                       public CustomerDetailsStub {
public:
    // Set by wire(); the methods below that answer with an event dereference it, so the bean has
    // to be wired before they are called.
    EventBus* bus = nullptr;
    QStringList calls;
    // Sent together as the answer to addInSyncCustomers(); a test changes either one before the
    // flow runs.
    EventKey uploadOutcome = SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC;
    QString uploadKey = WishlistViewPresentationModel::CUSTOMER_UPLOAD_KEY;
    EventKey listOutcome = RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED;
    QList<RepPendingOrderVO> pendingOrders;
    QList<SpreadDMVO> jobs;
    bool syncing = false;
    bool dirty = false;

    void wire(Context& context) override { bus = &context.bus(); }

    void addInSyncCustomers(const QString& callFrom) override
    {
        // Logged before the event goes out, so whatever a listener calls in response stands after
        // this entry in `calls`.
        calls << "addInSyncCustomers:" + callFrom;
        bus->dispatch(SyncModelEvent(uploadOutcome, uploadKey));
    }
    QVariantMap rejectedCustomerForm() const override { return {}; }
    bool hasRejectedCustomer() const override { return false; }
    bool isSyncing() const override { return syncing; }
    void filterRepList(const QList<RepProfileVO>& reps) override
    {
        calls << "filterRepList:" + QString::number(reps.size());
    }

    void loadRepPendingOrdList() override
    {
        calls << "loadRepPendingOrdList";
        bus->raise(listOutcome);
    }
    void setDataLoaded(bool) override {}
    int repPendingOrderCount() const override { return int(pendingOrders.size()); }
    std::optional<RepPendingOrderVO> repPendingOrderAt(int index) const override
    {
        // An index at or past the end gives an empty result: with two pending orders, 1 gives the
        // second and 2 gives nothing.
        return index < pendingOrders.size() ? std::optional(pendingOrders.at(index)) : std::nullopt;
    }
    void updateRepPendingOrder(const QVariantMap&, int index) override
    {
        // Keeps the index alone; the map of new values is dropped, so a test cannot read it back
        // from `calls`.
        calls << "updateRepPendingOrder:" + QString::number(index);
    }
    void loadOrderTotal(const RepPendingOrderVO&) override
    {
        calls << "loadOrderTotal";
        // The total arrives as an empty map, so a listener has to cope with its keys being absent.
        bus->raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, QVariantMap{});
    }

    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override { return {}; }
    bool isMultipleOrderSelected() const override { return false; }
    double heighestCmgnYear() const override { return 0; }
    double heighestCmgnNo() const override { return 0; }
    int repOrderId() const override { return -1; }
    void setRepOrderId(int) override {}
    bool isDirty() const override { return dirty; }
    void setDirty(bool value) override { dirty = value; }

    // A variant of some other type is recorded as a default SpreadDMVO, so `jobs` grows by one
    // with every call.
    void setSpreadDMVO(const QVariant& job) override { jobs << job.value<SpreadDMVO>(); }
    void startDownload() override { calls << "startDownload"; }
};

// A bag screen's presentation model on the real bag model, the fake gateway and the recording
// neighbours, online unless the test says otherwise.
struct WishlistViewFixture {
    WishlistHarness h;
    FlowNeighbours* flows = nullptr;
    NetworkManager* network = nullptr;
    LanguageModel* language = nullptr;
    WishlistViewPresentationModel* pm = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    // Declared after `h` and therefore destroyed before it: children of this object go while the
    // harness still exists.
    QObject owner;
    // Beans of a test beside the neighbours, added before the context starts.
    std::function<void(Context&)> moreBeans;

    bool start()
    {
        // Has to be assigned before h.start(), since the pointers it fills are used straight
        // after. `moreBeans` runs last and can already use `flows`, `network` and `language`.
        h.addBeans = [this](Context& c) {
            flows = c.add<FlowNeighbours>("flowNeighbours");
            auto changes = std::make_unique<FakeNetworkChangeNotifier>();
            // Taken before the move below, which leaves `changes` empty; the network manager then
            // owns the notifier.
            notifier = changes.get();
            network = c.add<NetworkManager>("networkManager",
                                            std::make_unique<NetworkManager>(std::move(changes)));
            language = c.add<LanguageModel>("languageModel");
            if (moreBeans)
                moreBeans(c);
        };
        h.gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride("networkProbeUrl", h.gateway->url("/probe").toString());
        // The order of the two conditions matters: setOnline() dereferences `notifier` and
        // `network`, which are set only once the harness has built its beans.
        if (!h.start() || !setOnline(true))
            return false;
        pm = h.context->create<WishlistViewPresentationModel>(&owner);
        return pm != nullptr;
    }

    // The network probe answers, or meets a closed port.
    bool setOnline(bool online)
    {
        Settings::setOverride("networkProbeUrl", online ? h.gateway->url("/probe").toString()
                                                        : QString("http://127.0.0.1:1/probe"));
        // The address is switched first, so that a probe set off by this notification already
        // meets the new one.
        notifier->notify();
        // Keeps the event loop running while it waits, which lets the probe's reply arrive. Gives
        // true as soon as the state matches and false after five seconds.
        return QTest::qWaitFor([this, online] { return network->hasNetworkConnection() == online; },
                               5000);
    }

    ~WishlistViewFixture()
    {
        // The alert, the busy loader and the overrides are reached through static calls and
        // outlive the fixture, so they would leak into the next test.
        AlertManager::closeAlert();
        LoadingManager::hideBusyLoader();
        Settings::clearOverrides();
    }

    QString text(const QString& key) const { return language->languageResourceVO().text(key); }
    QString alertMessage() const
    {
        // The popup is asked for only while an alert is open; an empty string therefore also means
        // that there is none.
        return AlertManager::isOpen() ? AlertManager::alertPopup()->message().trimmed() : QString();
    }
};
