/*
 * Sets up the pending order model with its real configuration and database beans, while the
 * services, the product lookup and the token renewal are replaced by test doubles. A test declares
 * the fixture, may set beforeStart, calls start() and checks its result, then serves answers,
 * triggers the model and calls settle(). After that, outcome() gives the events seen on the bus
 * and sent() the body of the last request. Some state is static and outlives the fixture, namely
 * the settings overrides and the API error code.
 */
#pragma once

#include "brochure/catalogue/model/IBrochureProductInfo.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "customers/model/CustPendingOrderModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QHash>
#include <QTest>

#include <functional>

// The services at "/<id>" of a loopback gateway, and brochure products by "lineNr/campaign".
class CustOrderNeighbours : public Bean, public IServiceDirectory, public IBrochureProductInfo {
public:
    QString baseUrl;
    QHash<QString, QVariantMap> products;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2"; }
    QString getAPIPublicVersion(const QString&) const override { return "1"; }
    bool checkAPI(const QString&) const override { return true; }
    QList<QVariantMap>
    getProductInfoList(const QList<std::pair<QString, double>>& lines) const override
    {
        // Gives one entry per line in the order asked; an unknown product yields an empty map, not
        // a gap. The key is made with default number formatting, so campaign 202603 reads
        // "202603", but a value above six digits would turn into exponent form.
        QList<QVariantMap> found;
        for (const auto& [lineNr, campaign] : lines)
            found.append(products.value(lineNr + "/" + QString::number(campaign)));
        return found;
    }
};

// A plain database, a signed-in representative of market UK, a gateway on loopback and
// virtual time around the real customers' pending order model (or a subclass of it).
template <class Model = CustPendingOrderModel>
struct CustPendingOrdersFixture {
    // Members are destroyed in reverse order, so the context and its beans go first, then the
    // recorder, the bus and the gateway, and the storage last. Keep this order when adding
    // members.
    TempAppStorage storage;
    FakeTime time{QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC)};
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder{bus};
    Context context{bus};
    // These pointers stay null until start() has added the beans to the context.
    CustOrderNeighbours* neighbours = nullptr;
    LocalDataModel* local = nullptr;
    AppConfigModel* config = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    Model* model = nullptr;
    // Adds the test's own beans before the context starts.
    std::function<void(Context&)> beforeStart;

    bool start()
    {
        // A test may have started the gateway itself already; it is then left running as it is.
        if (!gateway.isListening() && !gateway.start())
            return false;
        // The base address is read only now, once the gateway is listening.
        neighbours = context.add<CustOrderNeighbours>("neighbours");
        neighbours->baseUrl = gateway.url("").toString();
        local = context.add<LocalDataModel>("localModel");
        auto* encrypted = context.add<EncryptedLocalDataModel>("encryptLocalModel");
        config = context.add<AppConfigModel>("appConfigModel");
        context.add<LanguageModel>("languageModel");
        renewer = context.add<FakeTokenRenewer>("loginModel");
        model = context.add<Model>("custPendingOrderModel");
        if (beforeStart)
            beforeStart(context);
        // All beans must be added before this call, those of beforeStart included. The databases
        // are connected and the settings and user filled in only afterwards.
        context.start();
        if (!local->connect() || !encrypted->connect())
            return false;
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        settings.refreshDelay = 10;
        config->setSettings(settings);
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "rep7";
        user.acctNr = "A77";
        user.token = "T0";
        user.isRep = 1;
        AppConstants::API_ERROR_CODE = "001";
        return true;
    }

    // serveHang() shortens a static setting; overwriting it here keeps the 200 ms from reaching
    // the next test.
    ~CustPendingOrdersFixture() { Settings::setOverride("httpIdleTimeoutMs", QVariant()); }

    const AppConfigVO& settings() { return *config->settings(); }
    // type_identity_t keeps the value out of type deduction, so T comes from the field alone and a
    // literal such as "x" converts to a QString field.
    template <typename T>
    void setSetting(T AppConfigVO::*field, const std::type_identity_t<T>& value)
    {
        config->setSetting(field, value);
    }
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        config->setFullRepOrderingSetting(field, value);
    }

    void serve(const QString& service, const QByteArray& body, int status = 200)
    {
        gateway.serve("/" + service, FakeGateway::Response::json(body, status));
    }

    // An answer that never comes; the idle time-out ends the call.
    void serveHang(const QString& service)
    {
        Settings::setOverride("httpIdleTimeoutMs", 200);
        FakeGateway::Response hang = FakeGateway::Response::json("");
        hang.hang = true;
        gateway.serve("/" + service, hang);
    }

    // Waits for n requests in all and for their answers to be read, virtual time running on
    // so that a hanging call times out.
    bool settle(int requests)
    {
        // The requests must arrive first: before a call has begun, no service is connecting
        // either, and the wait would end too early. Each poll then moves virtual time on by 50 ms,
        // so four polls cover the 200 ms of serveHang().
        return gateway.waitForRequests(requests) &&
               QTest::qWaitFor(
                   [this] {
                       time.advance(50);
                       return !BaseService::isServiceConnecting();
                   },
                   5000);
    }

    // Event types in the order they were recorded, repeats included, so a test can compare the
    // whole sequence.
    QStringList outcome() const
    {
        QStringList names;
        for (const Event& event : recorder.events())
            names << event.type();
        return names;
    }

    // Looks only at the latest request. A missing root, or a body that is no JSON object, gives an
    // empty object and not an error.
    QJsonObject sent(const char* root) const
    {
        return gateway.lastRequest().json().object().value(QLatin1String(root)).toObject();
    }
};
