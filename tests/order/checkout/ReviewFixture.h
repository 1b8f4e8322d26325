/*
 * Extends the checkout fixture with recording beans for the neighbours of the review and pricing
 * screens, and with a real network manager that a test can switch on and off. start() places its
 * beans through the inner fixture's addBeans hook, then serves the probe page and waits until the
 * network is up. The recording beans note the calls a test cares about and return what the test
 * stored in them.
 */
#pragma once

#include "CheckoutFixture.h"
#include "core/config/Settings.h"
#include "core/managers/NetworkManager.h"
#include "history/model/IOrderHistoryList.h"
#include "order/model/model/IOrderTotalModel.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shipping/model/IShippingAddressModel.h"
#include "shipping/model/ShippingAddressLines.h"
#include "support/FakeNetworkChangeNotifier.h"

// The out-of-stock step as the review and pricing screens reach it: records the checks asked
// and holds the answer a test gives.
class RecordingAvailability : public Bean, public IItemAvailabilityDetailModel {
public:
    QList<double> checked;
    std::optional<SubstituteProductDetailsVO> details;
    QString from;

    void getSubstituteProducts(const RepPendingOrderVO& order) override
    {
        // Notes the order id and nothing more; the answer has to be put in place separately with
        // answer().
        checked.append(order.ordId);
    }
    bool mergeOrderForSubstitution(const SubstituteItemVO&, const QString&, const QString&) override
    {
        return false;
    }
    std::optional<SubstituteProductDetailsVO> substituteProductDetailsVO() const override
    {
        return details;
    }
    QStringList removedItmAvlOrdDelIdArray() const override { return {}; }
    QStringList keepItmOrdDelIdArray() const override { return {}; }
    void clearDecidedIds() override {}
    QString openFrom() const override { return from; }
    void setOpenFrom(const QString& value) override { from = value; }

    // Lines of the answer; kept: how many of them the representative chose to keep.
    void answer(int lines, int kept)
    {
        // Ids count from "1" and the first kept lines are marked: answer(3, 1) gives "1" kept, "2"
        // and "3" not kept.
        SubstituteProductDetailsVO found;
        for (int i = 0; i < lines; ++i) {
            SubstituteItemVO item;
            item.ordDetlId = QString::number(i + 1);
            item.isKeepProduct = i < kept;
            found.items.append(item);
        }
        // Replaces an earlier answer instead of adding to it. answer(0, 0) leaves an answer with
        // no lines, which differs from the unset optional meaning no answer.
        details = found;
    }
};

// The delivery data the checkout's screens read, as a test sets it; records the calls.
class HeldShipping : public Bean, public IShippingAddressModel {
public:
    std::optional<ShippingDetailsVO> details;
    // Filled by loadShippingDetailsData() and mergeRepForPayment(); the other methods leave no
    // trace here.
    QStringList calls;

    void getData() override {}
    void resetModel() override {}
    const ShippingAddressVO* shipAddrVO() const override { return nullptr; }
    // Points into details, so the pointer holds until the test resets that optional; null stands
    // for no delivery data.
    const ShippingDetailsVO* shipDetlVO() const override { return details ? &*details : nullptr; }
    void loadShippingData(const QStringList&, const QVariantMap&) override {}
    void selectShippingAddress(const DeliveryAddressVO&, const QString&, int) override {}
    void updateTimeSlot(const QString&) override {}
    void getPUPAddr(const QVariantMap&) override {}
    void loadShippingDetailsData() override { calls << QStringLiteral("loadShippingDetailsData"); }
    void mergeRepForPayment() override { calls << QStringLiteral("mergeRepForPayment"); }
    void saveData() override {}
    void updateAddress(const DeliveryAddressVO&) override {}
    void setSelectedAddr(const DeliveryAddressVO&) override {}
    void clearPupAddrArray() override {}
    void setDeliveryAddressType(int, const QString&) override {}
};

class RecordingHistory : public Bean, public IOrderHistoryList {
public:
    int cleared = 0;
    void clearOrderHistoryList() override { ++cleared; }
};

class RecordingTotals : public Bean, public IOrderTotalModel {
public:
    QList<double> asked;
    void loadOrderTotal(const RepPendingOrderVO& order) override { asked.append(order.ordId); }
};

// The checkout fixture with the out-of-stock step, the totals and a network that is up: its
// probe answers on the fixture's gateway.
struct ReviewFixture {
    std::unique_ptr<CheckoutFixture> c = std::make_unique<CheckoutFixture>();
    RecordingAvailability* availability = nullptr;
    RecordingTotals* totals = nullptr;
    HeldShipping* shipping = nullptr;
    RecordingHistory* history = nullptr;
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;

    bool start()
    {
        // Must be set before c->start(): the inner fixture runs the hook once, just before it
        // starts the context.
        c->f->addBeans = [this](Context& context) {
            availability = context.add<RecordingAvailability>("itemAvailabilityDetailModel");
            totals = context.add<RecordingTotals>("orderTotalModel");
            shipping = context.add<HeldShipping>("shippingAddressModel");
            context.add<ShippingAddressLines>("shippingAddressLines");
            history = context.add<RecordingHistory>("orderHistoryModel");
            auto change = std::make_unique<FakeNetworkChangeNotifier>();
            // The raw pointer is taken before the move gives the notifier to the network manager,
            // so it is usable for as long as that manager lives.
            notifier = change.get();
            network = context.add<NetworkManager>(
                "networkManager", std::make_unique<NetworkManager>(std::move(change)));
        };
        // The gateway's address is not known until c->start() has run, so the probe first points
        // at the address setOnline(false) uses.
        Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
        if (!c->start())
            return false;
        // Has to be served before setOnline(true), which waits for the probe to get through.
        c->f->gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        return setOnline(true);
    }

    bool setOnline(bool online)
    {
        // The address is changed before the notification goes out, so that a probe started by it
        // already uses the new one.
        Settings::setOverride("networkProbeUrl", online ? c->f->gateway.url("/probe").toString()
                                                        : QString("http://127.0.0.1:9/probe"));
        notifier->notify();
        // Runs the event loop until the manager reports the wanted state; false means it did not
        // do so within 5 seconds.
        return QTest::qWaitFor([this, online] { return network->hasNetworkConnection() == online; },
                               5000);
    }

    // Requests to the service, the network probe left out.
    int requestsTo(const QString& service) const
    {
        int count = 0;
        // The slash is part of the match: "calcOrder" counts a path ending in "/calcOrder" but not
        // one ending in "/recalcOrder".
        for (const FakeGateway::Request& request : c->f->gateway.requests())
            count += request.path.endsWith(u'/' + service) ? 1 : 0;
        return count;
    }

    // Overrides are static and outlive the fixture, so the probe address is replaced by an empty
    // value before the gateway it names is destroyed.
    ~ReviewFixture() { Settings::setOverride("networkProbeUrl", QVariant()); }
};
