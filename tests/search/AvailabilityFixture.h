/*
 * Runs the availability model inside a started context, with its requests answered by a gateway on
 * the loopback address and its events kept by a recorder on the bus. The fixture's constructor
 * does the whole set-up, so a test first checks ready() and then chooses a service's answer before
 * it calls the model. settle() waits until the expected requests have arrived and been dealt with;
 * outcome(), sent() and listedIds() then show the events, the last request and the listed lines.
 * The stub beans hold plain fields that a test sets beforehand or reads afterwards.
 */
#pragma once

#include "brochure/catalogue/model/IBrochureProductInfo.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "search/model/ItemAvailabilityDetailModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

// What the availability model reads beside the configuration: the gateway's addresses, the
// pending order under review and the brochure pictures of lines.
class AvailabilityNeighbours : public Bean,
                               public IServiceDirectory,
                               public IPendingOrderMergeState,
                               public IBrochureProductInfo {
public:
    QString baseUrl;
    std::optional<RepPendingOrderVO> selected;
    bool ordersDirty = false;
    // Line number → brochure picture.
    QHash<QString, QString> pictures;

    // Gives the same path that serve() registers: the id mergeRepOrder becomes baseUrl +
    // "/mergeRepOrder".
    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // The key names its service, so a test can tell it from the user's own devKey, "device-7".
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // Differs from the public version, so a request that carries the wrong one of the two shows
    // up.
    QString getAPIPrivateVersion(const QString&) const override { return QStringLiteral("2.1"); }
    QString getAPIPublicVersion(const QString&) const override { return QStringLiteral("1.3"); }
    bool checkAPI(const QString&) const override { return true; }

    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override { return selected; }
    bool isMultipleOrderSelected() const override { return false; }
    double heighestCmgnYear() const override { return 0; }
    double heighestCmgnNo() const override { return 0; }
    int repOrderId() const override { return -1; }
    void setRepOrderId(int) override {}
    bool isDirty() const override { return ordersDirty; }
    void setDirty(bool dirty) override { ordersDirty = dirty; }

    // Answers with one map per asked line, in the same order, and an empty map where no picture is
    // known, so results can be matched by position. With a picture for L1 alone, asking for L1 and
    // L2 gives a map with imagePath and then an empty one. The campaign plays no part.
    QList<QVariantMap>
    getProductInfoList(const QList<std::pair<QString, double>>& lines) const override
    {
        QList<QVariantMap> found;
        for (const auto& [lineNr, campaign] : lines) {
            Q_UNUSED(campaign);
            found.append(pictures.contains(lineNr)
                             ? QVariantMap{{"imagePath", pictures.value(lineNr)}}
                             : QVariantMap());
        }
        return found;
    }
};

// The pricing's stale mark, apart from the pending orders' one.
class PricingMark : public Bean, public IPricingDetailModel {
public:
    // Starts clear and is not reset by the fixture, so a true after a merge was set during that
    // test.
    bool dirty = false;
    bool isDirty() const override { return dirty; }
    void setDirty(bool value) override { dirty = value; }
    bool isPartQflOffersLoaded() const override { return true; }
    void setPartQflOffersLoaded(bool) override {}
    void loadPricingDetails(const RepPendingOrderVO&, bool) override {}
};

// The availability model against a loopback gateway, for a signed-in representative of a
// market whose grey and red codes are "GRY" and "RED".
class AvailabilityFixture {
public:
    // An early return leaves m_ready false; if the gateway did not start, the bean pointers are
    // still null as well.
    AvailabilityFixture()
    {
        if (!gateway.start())
            return;
        // The probe page and its address are in place before the context starts, because the wait
        // at the end needs a connection to be reported.
        gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
        // Created before the beans, so events sent while they start are recorded too.
        recorder = std::make_unique<BusRecorder>(bus);
        Context& c = context;
        neighbours = c.add<AvailabilityNeighbours>("neighbours");
        neighbours->baseUrl = gateway.url(QString()).toString();
        pricing = c.add<PricingMark>("pricingDetailModel");
        auto* local = c.add<LocalDataModel>("localModel");
        auto* encrypted = c.add<EncryptedLocalDataModel>("encryptLocalModel");
        c.add<NetworkManager>("networkManager", std::make_unique<NetworkManager>(
                                                    std::make_unique<FakeNetworkChangeNotifier>()));
        config = c.add<AppConfigModel>("appConfigModel");
        c.add<LanguageModel>("languageModel");
        renewer = c.add<FakeTokenRenewer>("loginModel");
        model = c.add<ItemAvailabilityDetailModel>("itemAvailabilityDetailModel");
        c.start();
        if (!local->connect() || !encrypted->connect())
            return;
        AppConfigVO settings;
        FullRepOrderingVO ordering;
        // The codes are in lower case here while most test answers write them in upper case, so
        // the tests also cover matching without regard to case.
        ordering.paiCdGrn = "grn";
        ordering.paiCdYel = "ylw";
        ordering.paiCdGre = "gry";
        ordering.paiCdRed = "red";
        settings.fullRepOrdering = QVariant::fromValue(ordering);
        config->setSettings(settings);
        UserVO& user = config->userVO();
        user.isRep = 1;
        user.acctNr = "A77";
        user.userId = "rep7";
        user.token = "T0";
        user.devKey = "device-7";
        user.marketCode = "FR";
        user.langCode = "fr";
        RepPendingOrderVO order;
        order.ordId = 880001;
        order.cmpgnNr = 5;
        order.cmpgnYrNr = "2027";
        order.orderTyp = "REG";
        neighbours->selected = order;
        // On a timeout this stays false, and a test that checks ready() stops there.
        m_ready = QTest::qWaitFor(
            [this] { return context.get<NetworkManager>()->hasNetworkConnection(); });
    }
    // The overrides are kept by Settings, outside the fixture, and would otherwise reach the next
    // test.
    ~AvailabilityFixture() { Settings::clearOverrides(); }

    bool ready() const { return m_ready; }

    void serve(const QString& service, const QByteArray& body)
    {
        gateway.serve("/" + service, FakeGateway::Response::json(body));
    }
    // Accepts the request but sends no answer, so the request ends by the idle timeout of 200 ms.
    // The override stays for the rest of the test, also for services that do answer.
    void serveHang(const QString& service)
    {
        Settings::setOverride("httpIdleTimeoutMs", 200);
        FakeGateway::Response hang = FakeGateway::Response::json("");
        hang.hang = true;
        gateway.serve("/" + service, hang);
    }
    // Waits for n requests in all and for their answers to be read.
    bool settle(int requests)
    {
        // Probes reach the same gateway and are taken out of the count. The count runs from the
        // fixture's start: after one check and one merge a test asks for 2. A request is counted
        // on arrival, hence the second wait for its answer.
        return QTest::qWaitFor([&] { return gateway.requestCount() - probes() >= requests; },
                               5000) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }
    int probes() const { return gateway.requestCount("/probe"); }
    // An envelope the last request does not have gives an empty object, which then fails the
    // comparison in the test.
    QJsonObject sent(const QString& envelope) const
    {
        return gateway.lastRequest().json().object().value(envelope).toObject();
    }
    // The types of the model's own events and the app-wide failures, in order.
    QStringList outcome() const
    {
        QStringList types;
        for (const Event& event : recorder->events()) {
            const QString eventClass = event.key().eventClass;
            if (eventClass == "ItemAvailabilityDetailsEvent" || eventClass == "AppErrorEvent")
                types << event.type();
        }
        return types;
    }
    QStringList listedIds() const
    {
        QStringList ids;
        // No record and a record without lines both give an empty list; a test that must tell them
        // apart looks at the record itself.
        const auto details = model->substituteProductDetailsVO();
        for (const SubstituteItemVO& item : details ? details->items : QList<SubstituteItemVO>())
            ids << item.ordDetlId;
        return ids;
    }

    // Members are destroyed in reverse order, so the context and its beans go before the recorder,
    // the bus, the gateway and the storage they use.
    TempAppStorage storage;
    FakeGateway gateway;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    Context context{bus};
    // Borrowed from the context, which the fixture outlives only during its own destruction; they
    // are not deleted here.
    AvailabilityNeighbours* neighbours = nullptr;
    PricingMark* pricing = nullptr;
    AppConfigModel* config = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    ItemAvailabilityDetailModel* model = nullptr;

private:
    bool m_ready = false;
};
