#pragma once

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "offers/model/IRepItemLookup.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/RepOrderModel.h"
#include "wishlist/model/WishlistModel.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// What the bag reads of its neighbours: service addresses on the fake gateway (or the packaged
// answers), the representative's campaign, brochure and catalogue data, and the page loads it
// records.
class WishlistNeighbours : public Bean,
                           public IServiceDirectory,
                           public IRepProfileModel,
                           public IBrochureProductLookup,
                           public IRepItemLookup,
                           public IPageLoadTracker {
public:
    // Kept without a trailing slash, because getServiceURL() puts one before the id. Filled in by
    // start().
    QString baseUrl;
    bool packaged = false;
    // Differs from the public version, so a request shows which of the two it was built with.
    QString privateVersion = "2.0";
    QString publicVersion = "1.0";

    // The loaded representative profile.
    RepProfileVO profile;

    // Brochure products by "brochure/spread/product" and by "line/campaign"; brochures by id.
    QHash<QString, ProductVO> products;
    // The campaign is written as a plain number: campaign 7 is found under "line/7", not
    // "line/07".
    QHash<QString, ProductVO> productsByLine;
    // An empty table means no brochures are loaded, which is answered differently from an unknown
    // id.
    QHash<QString, BrochureVO> brochures;
    // Keyed "line/campaign/year" with both numbers unpadded.
    QHash<QString, QVariantMap> repItems;

    struct Track {
        QString section, view, action;
        QVariantMap data;
    };
    // In the order of the calls; nothing here clears it between the steps of a test.
    QList<Track> tracks;

    QString getServiceURL(const QString& id) const override
    {
        return packaged ? "assets/json/" + id + ".json" : baseUrl + "/" + id;
    }
    // The key carries the service id, so a test can tell whose key a request used.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return privateVersion; }
    QString getAPIPublicVersion(const QString&) const override { return publicVersion; }
    bool checkAPI(const QString&) const override { return true; }

    const RepProfileVO& repProfile() const override { return profile; }
    // Loading, saving and resetting do nothing, so the profile stays as the test or
    // setRepProfile() last wrote it.
    void loadRepProfile() override {}
    void setRepProfile(const RepProfileVO& replaced) override { profile = replaced; }
    void saveData() override {}
    void getData() override {}
    void resetModel() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

    std::optional<ProductVO> getProductByBrochureAndSpreadID(const QString& b, const QString& s,
                                                             const QString& p) const override
    {
        const QString key = b + "/" + s + "/" + p;
        return products.contains(key) ? std::optional(products.value(key)) : std::nullopt;
    }
    std::optional<ProductVO> getProductByLineNrAndCampaignNo(const QString& line,
                                                             int campaign) const override
    {
        const QString key = line + "/" + QString::number(campaign);
        return productsByLine.contains(key) ? std::optional(productsByLine.value(key))
                                            : std::nullopt;
    }
    std::optional<BrochureVO> getBrochureByBrochureID(const QString& id) const override
    {
        // Three answers are possible: nothing when no brochure is loaded at all, the brochure when
        // the id is known, and a default BrochureVO when others are loaded but not this one.
        // Callers have to cope with the last as well as with nullopt.
        if (brochures.isEmpty())
            return std::nullopt;
        return brochures.value(id);
    }
    std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                          const QString& id) const override
    {
        // Same pattern as for brochures: no pages gives nullopt, pages without a match give an
        // empty SpreadVO.
        if (brochure.pagesCollection.isEmpty())
            return std::nullopt;
        for (const SpreadVO& spread : brochure.pagesCollection) {
            if (spread.spreadID == id)
                return spread;
        }
        return SpreadVO();
    }
    std::optional<QVariantMap> getItemDataByProductId(const QString& line, int campaign,
                                                      int year) const override
    {
        const QString key = QString("%1/%2/%3").arg(line).arg(campaign).arg(year);
        return repItems.contains(key) ? std::optional(repItems.value(key)) : std::nullopt;
    }

    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracks.append({section, view, action, data});
    }
};

inline QByteArray jsonOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// One test's bag model on a real plain database in a temporary app storage, with a fake
// clock, the fake gateway and a token renewal the test drives.
struct WishlistHarness {
    // Members are built in this order and destroyed in reverse. The storage comes first so that
    // the app's root is already the temporary folder when the others are made, and the bus
    // precedes the recorder and the context that take a reference to it.
    std::unique_ptr<TempAppStorage> storage = std::make_unique<TempAppStorage>();
    std::unique_ptr<FakeTime> time = std::make_unique<FakeTime>();
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::unique_ptr<BusRecorder> recorder = std::make_unique<BusRecorder>(*bus);
    std::unique_ptr<Context> context = std::make_unique<Context>(*bus);
    // This and the other bean pointers stay null until start() has added the beans; the harness
    // itself never deletes them.
    WishlistNeighbours* neighbours = nullptr;
    LocalDataModel* localData = nullptr;
    EncryptedLocalDataModel* encrypted = nullptr;
    AppConfigModel* appConfig = nullptr;
    CodeLookupConfigModel* codeLookup = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    WishlistModel* model = nullptr;
    RepOrderModel* repOrder = nullptr;

    // More beans of a test, added before the context starts.
    std::function<void(Context&)> addBeans;

    // The members are built before this body runs, so unload() is called with the temporary root
    // already set.
    WishlistHarness() { PersistenceModel::unload(); }
    ~WishlistHarness()
    {
        // The context goes while the bus, gateway, clock and storage still exist. unload()
        // follows, still ahead of the removal of the storage folder, since members are destroyed
        // only after this body.
        context.reset();
        PersistenceModel::unload();
    }

    bool start()
    {
        // When the gateway cannot start, no bean is added and the pointers remain null.
        if (!gateway->start())
            return false;
        neighbours = context->add<WishlistNeighbours>("neighbours");
        localData = context->add<LocalDataModel>("localModel");
        encrypted = context->add<EncryptedLocalDataModel>("encryptLocalModel");
        appConfig = context->add<AppConfigModel>("appConfigModel");
        codeLookup = context->add<CodeLookupConfigModel>("codeLookupConfigModel");
        renewer = context->add<FakeTokenRenewer>("loginModel");
        model = context->add<WishlistModel>("wishlistModel");
        repOrder = context->add<RepOrderModel>("repOrderModel");
        // Called once, after the harness's own beans are added; a function set after start() is
        // not run.
        if (addBeans)
            addBeans(*context);
        context->start();
        // Set only after context->start(), so a getServiceURL() call during the start would still
        // see an empty base. The trailing slash is dropped, as "base/" joined with "/orders" would
        // give "base//orders".
        neighbours->baseUrl = gateway->url("").toString();
        if (neighbours->baseUrl.endsWith('/'))
            neighbours->baseUrl.chop(1);
        appConfig->setSettings(AppConfigVO());
        // A reference, so the three fields are written into the model's own user.
        UserVO& user = appConfig->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.devKey = "DEV";
        // The encrypted database is not tried when the plain one fails to connect.
        return localData->connect() && encrypted->connect();
    }

    // The representative statuses that pass the check.
    void allowStatuses(const QStringList& allowed)
    {
        // Needs a successful start(). The rule is stored first and getData() called afterwards, so
        // that the lookup reads a database that already holds it.
        CodeLookupConfigVO rule;
        rule.repStatusAttr = "repStusCd";
        rule.repStatusMap = allowed;
        localData->saveSingleRow(rule);
        codeLookup->getData();
    }

    void setDefaultCampaign(const QString& year, const QString& number)
    {
        // Both values are stored as texts, under the names campaign_year and campaign_num.
        appConfig->setSetting(&AppConfigVO::defaultCampaign,
                              QVariantMap{{"campaign_year", year}, {"campaign_num", number}});
    }

    // Waits until the gateway has n requests in all and every answer has been read.
    bool settle(int requests)
    {
        // The count is a total, not an increment: after settle(2), one more request is awaited
        // with settle(3). A request having arrived does not mean its answer was handled, so the
        // second wait, of at most five seconds, runs until no service is connecting.
        return gateway->waitForRequests(requests) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    // Reads the object under the envelope name from the body of one request to the service. The
    // result is empty both when no request was made and when the envelope is absent.
    QJsonObject sent(const QString& service, const QString& envelope, int index = -1) const
    {
        const QList<FakeGateway::Request> all = gateway->requestsTo("/" + service);
        if (all.isEmpty())
            return {};
        // A negative index picks the latest request; otherwise it counts from 0 among this
        // service's requests and must be below their number.
        const FakeGateway::Request& request = index < 0 ? all.last() : all.at(index);
        return request.json().object().value(envelope).toObject();
    }

    // Read from the local database rather than from the bag model, so it shows what was really
    // saved.
    QList<WishlistItemVO> stored() const { return localData->getAllItems<WishlistItemVO>(); }
};

// A bag line for campaign "07" of year "15", both texts and the campaign zero-padded. line("123",
// 2) gives two of product 123 with a null customer id and name. Each call makes a new item, so
// changing one does not touch another.
inline WishlistItemPtr line(const QString& product, int quantity = 1, const QString& customer = {},
                            const QString& name = {})
{
    auto item = std::make_shared<WishlistItemVO>();
    item->productID = product;
    item->productQuantity = quantity;
    item->campaignID = "07";
    item->campaignYear = "15";
    item->customerDetailsVO.customerId = customer;
    item->customerDetailsVO.displayName = name;
    return item;
}
