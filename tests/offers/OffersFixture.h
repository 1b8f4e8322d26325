/*
 * Builds a running offers model with its databases, settings and user, and gives tests the means
 * to feed it answers and inspect the results. Service ids become paths on the loopback gateway, so
 * a body registered for an id is what the model receives when it calls that service. Events flow
 * through one bus into a recorder, and stored offers are read straight from the local database. In
 * packaged mode neither the gateway nor the service directory is set up, and answers arrive by
 * moving virtual time. The free functions at the end build offers as stored records or as service
 * JSON.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/IServiceDirectory.h"
#include "offers/model/OffersModel.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "profile/model/IOffersProfile.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// The offers model on a loopback gateway, real plain and native database files in temporary
// app storage, virtual time, and fakes for the profile and the token renewal.
class OffersSources : public Bean, public IServiceDirectory {
public:
    QString baseUrl;

    // The id becomes the last part of the path, which is why serve() and lastEnvelope() put a
    // slash before the service name.
    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // The key is derived from the id and differs from the user's devKey set below, so a test can
    // tell which of the two was sent.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
};

class FakeOffersProfile : public Bean, public IOffersProfile {
public:
    QString accountType = "REP";
    // Year text 17 with number 1 lines up with the 2017 and 1 that offerJson() puts in each offer
    // by default.
    QVariantList campaigns{QVariantMap{{"campaignYear", "17"}, {"campaignNum", 1}}};
    QVariantList itemCampaigns{QVariantMap{{"campaignYear", "16"}, {"campaignNum", 5}},
                               QVariantMap{{"campaignYear", "16"}, {"campaignNum", 6}}};
    QStringList segmentLines;
    QString facility;

    QString acctTyp() const override { return accountType; }
    QVariantList oppurCampaignArr() const override { return campaigns; }
    QVariantList itemCampaignArr() const override { return itemCampaigns; }
    QStringList sgmntdLineNrArray() const override { return segmentLines; }
    QString shpngFcltyCd() const override { return facility; }
};

class FakeSyncState : public Bean, public ISyncState {
public:
    // Tests change this through the fixture's syncState pointer, and the next isSyncing() call
    // sees the new value.
    bool syncing = false;
    bool isSyncing() const override { return syncing; }
};

struct OffersFixture {
    // Members are destroyed in reverse order, so the context goes before the recorder, bus,
    // gateway and clock, and the temporary storage goes last. Keep that order when adding members.
    TempAppStorage storage;
    // 6 March 2026 lies inside the 1 to 21 March period that offerRecord() and offerJson() use, so
    // their offers are current by default.
    FakeTime time{QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC)};
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder{bus};
    Context context{bus};
    // These pointers are borrowed from the context and end with it. sources stays null in packaged
    // mode, so check the mode before using it.
    OffersSources* sources = nullptr;
    LocalDataModel* local = nullptr;
    NativeLocalDataModel* native = nullptr;
    EncryptedLocalDataModel* encrypted = nullptr;
    AppConfigModel* config = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    FakeOffersProfile* profile = nullptr;
    RepPendingOrderModel* orders = nullptr;
    PricingDetailModel* pricing = nullptr;
    FakeSyncState* syncState = nullptr;
    OffersModel* model = nullptr;

    // beforeStart adds the beans a test needs beside these before the container starts.
    explicit OffersFixture(bool packaged = false,
                           const std::function<void(OffersFixture&)>& beforeStart = {})
    {
        // Persistence state is static, so whatever an earlier fixture left is dropped here, and
        // the destructor drops this fixture's own.
        PersistenceModel::unload();
        if (!packaged) {
            // The gateway has to be running before its address is read for baseUrl.
            gateway.start();
            sources = context.add<OffersSources>("sources");
            sources->baseUrl = gateway.url("").toString();
        }
        local = context.add<LocalDataModel>("localModel");
        native = context.add<NativeLocalDataModel>("nativeLocalModel");
        encrypted = context.add<EncryptedLocalDataModel>("encryptLocalModel");
        config = context.add<AppConfigModel>("appConfigModel");
        renewer = context.add<FakeTokenRenewer>("loginModel");
        profile = context.add<FakeOffersProfile>("repProfileModel");
        orders = context.add<RepPendingOrderModel>("repPendingOrderModel");
        pricing = context.add<PricingDetailModel>("pricingDetailModel");
        syncState = context.add<FakeSyncState>("syncManager");
        model = context.add<OffersModel>("offersModel");
        // At this point the bean pointers are set, but the container is not started, the databases
        // are not connected and the user is still blank. Work that needs those belongs after
        // construction.
        if (beforeStart)
            beforeStart(*this);
        context.start();
        local->connect();
        native->connect();
        encrypted->connect();
        // Also makes sure that settings exist, so later code may dereference config->settings().
        setBlock({});
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "U1";
        user.acctNr = "A77";
        user.token = "T0";
        user.devKey = "user-dev-key";
    }
    ~OffersFixture() { PersistenceModel::unload(); }

    void setBlock(const FullRepOrderingVO& block)
    {
        // Starts from a copy of the present settings, so only the ordering block changes and
        // values such as orderTypeList survive. Defaults are used when there are none yet.
        AppConfigVO settings = config->settings() ? *config->settings() : AppConfigVO();
        settings.fullRepOrdering = QVariant::fromValue(block);
        config->setSettings(settings);
    }

    void serve(const QString& service, const QByteArray& body)
    {
        gateway.serve("/" + service, FakeGateway::Response::json(body));
    }

    // Waits for n more requests and for every answer to have been read.
    bool settle(int before, int more)
    {
        // before is the number of requests already counted: after two requests, settle(2, 1) waits
        // for a total of three. The request wait comes first because no service may be connecting
        // until the request goes out, and the second wait would then end too early. A timeout in
        // either gives false.
        return gateway.waitForRequests(before + more) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    // Packaged answers come on the scheduler's next turn; virtual time is moved on to them.
    bool answered(const EventKey& key)
    {
        time.advance(0);
        // Matches an event recorded at any time since the recorder was last cleared, so clear it
        // before expecting a second event with the same key.
        return recorder.contains(key);
    }

    // Reads only the latest request to the service. No request, a body that is not a JSON object,
    // or a missing root all give an empty object, so a test for absence should count requests
    // instead.
    QJsonObject lastEnvelope(const QString& service, const QString& root) const
    {
        const QList<FakeGateway::Request> sent = gateway.requestsTo("/" + service);
        if (sent.isEmpty())
            return {};
        return QJsonDocument::fromJson(sent.last().body).object().value(root).toObject();
    }

    // Keeps the order of the bus and leaves out events of other classes, so a test can compare the
    // whole sequence.
    QStringList offerEvents() const
    {
        QStringList names;
        for (const Event& event : recorder.events()) {
            if (event.key().eventClass == OffersModelEvent::CLASS)
                names.append(event.key().type);
        }
        return names;
    }

    // Reads the database rather than the model's memory, and so shows what was really saved.
    QStringList storedIds()
    {
        QStringList ids;
        for (const OfferVO& offer : local->getAllItems<OfferVO>())
            ids.append(offer.offrId);
        return ids;
    }

    // Stores the offers and loads them as at start-up.
    void seed(QList<OfferVO> offers)
    {
        local->saveAllItems(offers);
        model->getData();
    }
};

inline OfferVO offerRecord(const QString& id, const QString& section, const QString& cls = "")
{
    OfferVO offer;
    offer.offrId = id;
    offer.offrSctnId = section;
    offer.offrClsfctnTyp = cls;
    // Dates are local time, and the period ends as 21 March begins, whereas offerJson() runs to
    // 23:59:59 that day.
    offer.offrFromDt = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    offer.offrToDt = QDateTime(QDate(2026, 3, 21), QTime(0, 0));
    return offer;
}

// One offer of a promotions or TEVAR answer; a null in extra removes that member.
inline QJsonObject offerJson(const QString& id, const QString& section, const QString& cls = "",
                             const QJsonObject& extra = {})
{
    // Title and line number are derived from the id: offer 7 gets "Title 7" and line "L7".
    QJsonObject offer{{"offrId", id},
                      {"offrSctnId", section},
                      {"offrClsfctnTyp", cls},
                      {"tsActTyp", "REP"},
                      {"offrActvInd", 0},
                      {"cmpgnYrNr", 2017},
                      {"cmpgnNr", 1},
                      {"offrFromDt", "2026-03-01T00:00:00"},
                      {"offrToDt", "2026-03-21T23:59:59"},
                      {"offerLanguage", QJsonArray{QJsonObject{{"offrTitlTxt", "Title " + id}}}},
                      {"offerItem", QJsonArray{QJsonObject{{"lineNr", "L" + id}}}}};
    // Entries in extra win over the defaults: an offrActvInd of 1 replaces the 0, an unknown name
    // is added, and a null takes the member out so that a missing field can be tested.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isNull())
            offer.remove(it.key());
        else
            offer.insert(it.key(), it.value());
    }
    return offer;
}

// Wraps the offers beside a success flag under the root name. Pass another root for services whose
// answer is named differently.
inline QByteArray offersAnswer(const QJsonArray& offers, const QString& root = "getOffersResp")
{
    return QJsonDocument(QJsonObject{{root, QJsonObject{{"success", true}, {"offers", offers}}}})
        .toJson(QJsonDocument::Compact);
}

inline QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
