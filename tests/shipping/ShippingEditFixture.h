/*
 * Sets up the app's frame with the real shipping, order, profile and search models, whose requests
 * go to a loopback gateway, and offers helpers to prepare answers and read requests. start() has
 * to come first: it creates the harness, and each start() sets the raw pointers anew. An answer is
 * served before the model asks for it, then a helper such as load() or settled() waits for the
 * traffic to end.
 */
#pragma once

#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/controllers/SystemController.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "findrep/FakePositionSource.h"
#include "findrep/model/FindRepModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "profile/model/RepProfileModel.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shipping/model/ShippingAddressModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

// Every service at "/<id>" of the harness's loopback gateway.
class ShippingEditDirectory : public Bean, public IServiceDirectory {
public:
    QString baseUrl;
    // An id such as "getDlvryAddr" becomes the path "/getDlvryAddr", under which the helpers below
    // serve answers and count requests.
    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1"; }
    bool checkAPI(const QString&) const override { return true; }
};

// Keeps each tracking call as a list of section, view, action and data, in call order.
class ShippingEditTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append(QVariantList{section, view, action, data});
    }
    QList<QVariantList> records;
};

// The delivery-choice pop-over's world: the app's frame on virtual time, the real delivery,
// pending order, profile and representative search models behind a loopback gateway, and a
// device position the test delivers. A representative of market FR with one selected order.
struct ShippingEditFixture {
    std::unique_ptr<ControllerHarness> harness;
    ShippingEditDirectory* directory = nullptr;
    ShippingAddressModel* shipping = nullptr;
    RepPendingOrderModel* orders = nullptr;
    RepProfileModel* profile = nullptr;
    FindRepModel* findRep = nullptr;
    ShippingEditTracker* tracker = nullptr;
    FakePositionSource* position = nullptr;

    // beforeStart adds the beans a test needs beyond these.
    bool start(const std::function<void()>& beforeStart = {})
    {
        // The directory is added in this callback because it needs the gateway's URL.
        harness = std::make_unique<ControllerHarness>(
            true, [this](Context& context, FakeGateway& gateway) {
                directory = context.add<ShippingEditDirectory>("directory");
                directory->baseUrl = gateway.url("").toString();
            });
        // The controller gets a factory, not a finished source, so position stays null until the
        // controller calls it.
        harness->context->add<SystemController>(
            "systemController", std::make_unique<SystemController>([this](QObject* parent) {
                return position = new FakePositionSource(parent);
            }));
        orders = harness->add<RepPendingOrderModel>("repPendingOrderModel");
        profile = harness->add<RepProfileModel>("repProfileModel");
        shipping = harness->add<ShippingAddressModel>("shippingAddressModel");
        findRep = harness->add<FindRepModel>("findRepModel");
        tracker = harness->add<ShippingEditTracker>("omnitureTracker");
        // A test's own beans go in before the harness starts. The default is an empty function,
        // which tests as false and is skipped.
        if (beforeStart)
            beforeStart();
        harness->start();
        // A false result leaves the settings, user and order below unset, so callers must check
        // it.
        if (!harness->waitForNetworkStatus())
            return false;
        if (!harness->context->get<LocalDataModel>()->connect())
            return false;
        AppConfigVO settings;
        settings.serviceMode = "LIVE";
        // block() dereferences this block without a test, so an empty one is put in before single
        // fields are set.
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        harness->config->setSettings(settings);
        // A search that names no radius is expected to use this 50.
        setBlockField(&FullRepOrderingVO::pupSearchRadiusMax, 50);
        setBlockField(&FullRepOrderingVO::pupSearchRadiusIncrement, 10);
        UserVO& user = harness->config->userVO();
        user.marketCode = "FR";
        user.langCode = "fr";
        user.userId = "rep7";
        user.acctNr = "A77";
        user.token = "T0";
        user.isRep = 1;
        // The order type matches the "REG" that load() asks for, and the default pick-up point is
        // later read from this order.
        RepPendingOrderVO order;
        order.ordId = 77;
        order.orderTyp = "REG";
        orders->setSelectedRepPendingOrderVO(order);
        return true;
    }

    const FullRepOrderingVO& block()
    {
        return *harness->config->settings()->fullRepOrderingBlock();
    }
    // type_identity_t keeps the value out of template deduction, so T follows from the field alone
    // and a literal such as 50 converts to the field's type.
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        harness->config->setFullRepOrderingSetting(field, value);
    }
    FakeGateway& gateway() { return harness->gateway; }
    QString text(const QString& key) const
    {
        return harness->language->languageResourceVO().text(key);
    }

    // One delivery-address answer entry (ordTyp, delivAddr, pickUpAddr, ...) loaded into the
    // model, as the shipping step loads it before the pop-over opens.
    bool load(const QJsonObject& entry) { return load(QJsonArray{entry}); }
    bool load(const QJsonArray& entries)
    {
        serveDeliveryData(entries);
        // Counted before the call, since earlier loads may already have used this path.
        const int before = gateway().requestCount("/getDlvryAddr");
        shipping->loadShippingData({"REG"});
        // Both conditions are needed: the services may be idle because the request has not gone
        // out yet, and the request count rises before the answer has been handled. The result is
        // false when the wait times out.
        return QTest::qWaitFor([&] {
            return gateway().requestCount("/getDlvryAddr") > before &&
                   !BaseService::isServiceConnecting();
        });
    }
    void serveDeliveryData(const QJsonObject& entry) { serveDeliveryData(QJsonArray{entry}); }
    void serveDeliveryData(const QJsonArray& entries)
    {
        // The answer as a whole reports success; a failing load is made by putting "errors" into
        // an entry.
        QJsonObject answer{{"success", true}, {"errors", QJsonArray()}};
        answer.insert("addrDetl", entries);
        gateway().serve("/getDlvryAddr",
                        FakeGateway::Response::json(
                            QJsonDocument(QJsonObject{{"dlvryAddrResp", answer}}).toJson()));
    }
    // A refused request of that service with one error entry.
    void serveRefusal(const QString& service, const QString& root, const QString& code,
                      const QString& message, const QString& fieldName = {})
    {
        QJsonObject error{{"errCd", code}, {"errMsg", message}};
        // Without a field name the key is left out, not sent empty.
        if (!fieldName.isEmpty())
            error.insert("fieldName", fieldName);
        // The root is the answer's outer object, for example "updateDeliveryInfoResp" for the
        // service "updateDeliveryInfo".
        const QJsonObject answer{
            {root, QJsonObject{{"success", false}, {"errors", QJsonArray{error}}}}};
        gateway().serve("/" + service, FakeGateway::Response::json(QJsonDocument(answer).toJson()));
    }
    // Also used after serveRefusal(), to let the next update through again.
    void serveAccepted()
    {
        gateway().serve("/updateDeliveryInfo",
                        FakeGateway::Response::json(
                            R"({"updateDeliveryInfoResp":{"success":true,"errors":[]}})"));
    }
    // The fields of the last request to that service.
    QJsonObject lastFields(const QString& service, const QString& root)
    {
        const QList<FakeGateway::Request> sent = gateway().requestsTo("/" + service);
        // Gives an empty object when nothing was sent or the root does not match. The root's
        // spelling can differ from the service's, as in "updatedeliveryInfo".
        return sent.isEmpty() ? QJsonObject() : sent.last().json().object().value(root).toObject();
    }
    bool settled()
    {
        // True at once when nothing is running, so call it after the request has started.
        return QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); });
    }
    // Stops the gateway before the app is told to look at the network again. The recorder is
    // cleared on the way, so later counts do not include earlier events. A failed QVERIFY leaves
    // just this helper, not the test that called it.
    void goOffline()
    {
        harness->gateway.stop();
        harness->recorder->clear();
        harness->notifier->notify();
        QVERIFY(harness->waitForNetworkStatus());
        QVERIFY(!harness->network->hasNetworkConnection());
    }
};
