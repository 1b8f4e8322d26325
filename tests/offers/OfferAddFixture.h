/*
 * Prepares an offers fixture for tests that add offer items to orders, and supplies the items,
 * order types, limits and service answers they use. start() registers extra beans before the
 * container starts, waits for a connection, then fills in the user, settings and limits and loads
 * the pending orders. Tests then act on the model and read back what was sent through the
 * gateway's request log. Some of the state is process-wide, so each start() needs a matching
 * stop().
 */
#pragma once

#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "OffersFixture.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeNetworkChangeNotifier.h"

#include <memory>

// Records every analytics call.
class FakeTracker : public Bean, public IPageLoadTracker {
public:
    struct Call {
        QString section, view, action;
        QVariantMap data;
    };
    // Calls are kept in the order they were made. start() clears the gateway log and the bus
    // recorder but not this list.
    QList<Call> calls;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        calls.append({section, view, action, data});
    }
};

inline const QByteArray MERGED = R"({"order":{"success":true,"orderId":"1234"}})";
// A merge the service turns down. start() serves MERGED, so a test that wants a refusal has to
// serve this body itself.
inline const QByteArray REFUSED =
    R"({"order":{"success":false,"errors":[{"errCd":"E1","errMsg":"Refused"}]}})";
// Type REG, campaign 5 and year 2026 agree with orderType("REG") below. Change them together, or
// REG no longer has a matching pending order.
inline const QByteArray PENDING =
    R"({"repPendingOrders":{"success":true,"pendingOrdersList":[)"
    R"({"ordId":1,"cmpgnNr":5,"cmpgnYrNr":"2026","orderTyp":"REG","ordPrice":5}]}})";

inline QVariantMap item(const QString& id, const QString& type, const QString& lineNr)
{
    return {{"offrDetlId", id}, {"offrDetlTyp", type}, {"lineNr", lineNr},
            {"cmpgnNr", 5},     {"cmpgnYrNr", 2026},   {"lineDescTxt", "Item " + lineNr}};
}

// Two BUY items, one GET item and one of another kind, in mixed offer order.
inline QVariantList buySetItems()
{
    return {item("11", "BUY", "L1"), item("12", "GET", "L2"), item("13", "FREE", "L3"),
            item("14", "BUY", "L4")};
}

// Ids start at 21 and so stay clear of 11 to 14 in buySetItems(): a count of 2 gives 21 with line
// P1 and 22 with line P2. The type is left empty, and a count of 0 gives an empty list.
inline QVariantList listItems(int count)
{
    QVariantList items;
    for (int i = 1; i <= count; ++i)
        items.append(item(QString::number(20 + i), "", "P" + QString::number(i)));
    return items;
}

inline OrderTypeVO orderType(const QString& code, double campaign = 5)
{
    OrderTypeVO type;
    type.ordTyp = code;
    type.ordTypLbl = code;
    type.cmpgnNr = campaign;
    type.cmpgnYrNr = 2026;
    return type;
}

// A restrict of 1 marks a restricting limit and 0 one that only warns.
inline ProdTypeLimitVO limit(const QString& type, double value, int restrict)
{
    ProdTypeLimitVO row;
    row.prodType = type;
    row.prodLimit = value;
    row.restrict = restrict;
    return row;
}

// The offers fixture as the offer detail pop-overs need it: online through the reachability
// probe, the text table, the real product-type limits (REG 10 warning, HARD 10 restricting, FIVE
// 5 warning, DEFAULT 7 restricting), two order types (REG of campaign 5, SPC of 6) of which only
// REG has a pending order, a default customer, merges that succeed and a recording tracker.
struct OfferAddFixture {
    std::unique_ptr<OffersFixture> f;
    // Both pointers are borrowed from objects that live inside f. stop() destroys those without
    // resetting the pointers, so use them only between start() and stop().
    FakeTracker* tracker = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;

    // Returns false when no connection is reported or the pending orders do not arrive, so callers
    // should check the result before going on.
    bool start(const std::function<void(OffersFixture&)>& beforeStart = {})
    {
        // The loader and the alert are reached through static calls and may still be showing from
        // an earlier test.
        LoadingManager::hideBusyLoader();
        AlertManager::closeAlert();
        // False selects the gateway variant, which the probe address needs. The callback runs
        // before the container starts, so the probe is already served and configured when
        // NetworkManager starts.
        f = std::make_unique<OffersFixture>(false, [this, beforeStart](OffersFixture& fixture) {
            fixture.gateway.serve("/probe",
                                  FakeGateway::Response::text("<html/>", 200, "text/html"));
            Settings::setOverride("networkProbeUrl", fixture.gateway.url("/probe").toString());
            auto changes = std::make_unique<FakeNetworkChangeNotifier>();
            // The raw pointer has to be taken before the move below hands the notifier to
            // NetworkManager.
            notifier = changes.get();
            fixture.context.add<NetworkManager>(
                "networkManager", std::make_unique<NetworkManager>(std::move(changes)));
            fixture.context.add<LanguageModel>("languageModel");
            fixture.context.add<ProdTypeLimitModel>("prodTypeLimitModel");
            tracker = fixture.context.add<FakeTracker>("omnitureTracker");
            if (beforeStart)
                beforeStart(fixture);
        });
        // The event only says that a status was reported, so the status itself is checked as well.
        if (!QTest::qWaitFor(
                [this] { return f->recorder.contains(NetworkEvent::NETWORK_CONNECTION_STATUS); }) ||
            !f->context.get<NetworkManager>()->hasNetworkConnection())
            return false;
        AppConstants::supportFullRepOrd = true;
        UserVO& user = f->config->userVO();
        user.isRep = 1;
        user.defaultCustomerId = "C7";
        user.defaultCustomerName = "Ann";
        user.defaultOrdTypeIndex = 0;
        // The settings are copied, changed and set again as a whole. The dereference relies on the
        // OffersFixture constructor having set some already.
        AppConfigVO settings = *f->config->settings();
        settings.orderTypeList = {orderType("REG"), orderType("SPC", 6)};
        f->config->setSettings(settings);
        QList<ProdTypeLimitVO> limits{limit("REG", 10, 0), limit("HARD", 10, 1),
                                      limit("FIVE", 5, 0), limit("DEFAULT", 7, 1)};
        f->local->saveAllItems(limits);
        f->serve("mergeRepOrder", MERGED);
        f->serve("getRepPendingOrders", PENDING);
        f->orders->loadRepPendingOrdList();
        if (!f->settle(0, 1))
            return false;
        // Drops the set-up traffic, so that merges() and the recorded events start from zero in
        // the test.
        f->gateway.clearRequests();
        f->recorder.clear();
        return true;
    }

    // The static state is reset first and the fixture destroyed last. Without this, the ordering
    // flag and the probe override would carry over into the next test.
    void stop()
    {
        AlertManager::closeAlert();
        LoadingManager::hideBusyLoader();
        AppConstants::supportFullRepOrd = false;
        Settings::clearOverrides();
        f.reset();
    }

    // Switches the probe address before notifying, so that the check which follows sees the new
    // one. Offline uses a different loopback port from the gateway's. Returns false if the manager
    // has not reached the wanted state before the wait times out.
    bool setOnline(bool online)
    {
        Settings::setOverride("networkProbeUrl", online ? f->gateway.url("/probe").toString()
                                                        : QString("http://127.0.0.1:9/probe"));
        notifier->notify();
        return QTest::qWaitFor([this, online] {
            return f->context.get<NetworkManager>()->hasNetworkConnection() == online;
        });
    }

    int merges() const { return f->gateway.requestCount("/mergeRepOrder"); }
    QJsonObject sentOrder() const { return f->lastEnvelope("mergeRepOrder", "order"); }
    // Empty when no merge was sent, since sentOrder() is then an empty object.
    QJsonArray sentLines() const { return sentOrder().value("items").toArray(); }
};
