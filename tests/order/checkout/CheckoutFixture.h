/*
 * Sets up the checkout on top of the pending-orders fixture. start() registers the profile,
 * product look-up, tracker, view manager and pricing model, lets the inner fixture add the order
 * model and start the context, then opens a stack of two screens. Tests drive the models through
 * the public pointers and read the outcome from tracked and stack().
 */
#pragma once

#include "order/FakeBrochureProducts.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IBrochureProfile.h"
#include "profile/model/IOffersProfile.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// The checkout's screens against the real pending order and pricing models, a gateway on
// loopback, a headless view stack and a recording tracker.
class CheckoutProfile : public Bean, public IBrochureProfile, public IOffersProfile {
public:
    // The current campaign is 5 of 2027, given as text, while the campaign and order type lists
    // stay empty.
    QString currSlsCmpgnNr() const override { return "5"; }
    QString currSlsYrNr() const override { return "2027"; }
    QList<CampaignsVO> campaigns() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString&) const override { return {}; }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>&) const override { return 0; }
    QString acctTyp() const override { return "REP"; }
    QVariantList oppurCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return {}; }
    QString shpngFcltyCd() const override { return {}; }
};

class CheckoutTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantList> tracked;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // One entry per call, in the order section, view, action, data, so a test finds the data
        // map at index 3.
        tracked.append({section, view, action, data});
    }
};

struct CheckoutFixture {
    std::unique_ptr<PendingOrdersFixture> f = std::make_unique<PendingOrdersFixture>();
    RepPendingOrderModel* orders = nullptr;
    PricingDetailModel* pricing = nullptr;
    CheckoutTracker* tracker = nullptr;
    ViewNavigator* navigator = nullptr;
    // Parent of the navigator. It is declared after f and therefore destroyed first, which removes
    // the navigator before the context holding the view manager goes.
    QObject owner;

    bool start()
    {
        // These beans have to be added before f->start(), since that call starts the context.
        f->context.add<CheckoutProfile>("repProfileModel");
        f->context.add<FakeBrochureProducts>("brochureProductLookup");
        tracker = f->context.add<CheckoutTracker>("omnitureTracker");
        auto* views = f->context.add<GlobalViewManager>("globalViewManager");
        pricing = f->context.add<PricingDetailModel>("pricingDetailModel");
        orders = f->start<RepPendingOrderModel>("repPendingOrderModel");
        // Null when the gateway did not start or a database did not connect; navigator then stays
        // null, so stack() must not be called.
        if (!orders)
            return false;
        navigator = new ViewNavigator(&owner);
        views->setViewNavigator(navigator);
        navigator->setFirstView("MyOrdersView");
        // The summary lies over a first view, which leaves a screen to go back to.
        navigator->pushView("OrderSummaryView");
        return true;
    }

    const FullRepOrderingVO& block() { return f->block(); }
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        f->setBlockField(field, value);
    }

    QStringList stack() const
    {
        QStringList names;
        for (const ViewNavigator::Entry& entry : navigator->entries())
            names << entry.viewClass;
        return names;
    }

    // An answer of "calcOrder" holding the order object.
    static QByteArray priced(const QJsonObject& order)
    {
        // Works on a copy and overwrites a "success" given by the caller: {"ordId": 5} becomes
        // {"order": {"ordId": 5, "success": true}}.
        QJsonObject inner = order;
        inner.insert("success", true);
        return QJsonDocument(QJsonObject{{"order", inner}}).toJson();
    }
};
