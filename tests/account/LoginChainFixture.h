/*
 * Lets tests run the sign-in chain step by step and look at what it called. A call into
 * ChainNeighbours is noted by name and its configured event is scheduled; once settle() moves
 * virtual time, the event goes out on the shared bus and its listeners can make the next calls.
 * RecordingCustOrders and RecordingDeviceInfo write to the same list, so one sequence covers all
 * three. A test adjusts answers, flags and records before the step that reads them, then checks
 * calls, tracks and the recorder.
 */
#pragma once

#include "account/model/ILoginModel.h"
#include "app/Beans.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/ISyncState.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/IMyMessagesModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Scheduler.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/ICustomerModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "launch/model/ISyncManager.h"
#include "offers/model/IOffersModel.h"
#include "order/model/events/ProdTypeLimitModelEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QHash>
#include <QStringList>
#include <QTest>
#include <QtNumeric>

#include <functional>
#include <memory>

// Every model the sign-in chain calls, as one recording neighbour: each call is written to
// `calls` in order, and each load answers after a turn with the event of `answers` for its
// name (none when the entry is an empty key), as the real models answer.
class ChainNeighbours : public Bean,
                        public ILoginModel,
                        public IRepProfileModel,
                        public IRepProfileSource,
                        public ISocialProfileRepModel,
                        public IRepPendingOrderModel,
                        public IPendingOrderMergeState,
                        public IProdTypeLimitModel,
                        public ICustomerDetailsModel,
                        public ICustomerModel,
                        public IOffersModel,
                        public IMyMessagesModel,
                        public ISyncManager,
                        public ISyncState,
                        public IPageLoadTracker {
public:
    // One analytics report as it was received. These go to tracks and not to calls, so reporting
    // does not disturb an expected call order.
    struct Track {
        QString section, view, action;
        QVariantMap data;
    };

    // Not owned, and used without a null check: it must be set before the first call that raises
    // an event. The fixture does so right after adding the bean.
    EventBus* bus = nullptr;
    // What customerList() hands out. It is separate from customers, which the e-mail lookup
    // searches, so a test that needs both must fill both.
    QList<CustomerVO> customerRecords;
    QStringList calls;
    QList<Track> tracks;
    // The defaults let each listed step succeed. The entry is read when the call is made, so a
    // test can replace it up to that moment to steer the chain into a failure.
    QHash<QString, EventKey> answers{
        {"validateRepUser", AppDataEvent::LOGIN_SUCCESS},
        {"chngPwd", AppDataEvent::CHANGE_PASSWORD_SUCCESS},
        {"loadRepProfile", AppDataEvent::REP_PROFILE_LOADED},
        {"loadCustomerList", AppDataEvent::CUSTOMER_LIST_LOADED},
        {"addRepAsCustomer", CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP},
        {"loadSocialProfileRep", SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED},
        {"loadProdTypeLimit", ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS},
        {"loadRepPendingOrdList", RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED},
        {"loadCustPendingOrdList", CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED},
        {"getMessageList", MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS},
        {"getItemData", OffersModelEvent::GET_ITEM_DATA_SUCCESS},
    };

    // A test fills this before sign-in: loadRepProfile() only announces that loading is done and
    // changes nothing here. The campaign end date and current campaign number are read from it
    // too.
    RepProfileVO profile;
    // Kept apart from the profile, so the noted campaign can differ from the profile's current
    // one.
    QString notedCampaign;
    QList<CustomerDetailsVO> customers;
    CustomerVO savedCustomer;
    CustomerVO sentOwnCustomer;
    // Empty until updateDefaultCustomerDetails() is called, which tells "never updated" from
    // "updated with a blank record".
    std::optional<CustomerDetailsVO> defaultCustomer;
    // Changed by tests only; startSync() is recorded but does not switch it on.
    bool syncing = false;
    bool repOrdersDirty = false;
    // Loading the social profile leaves this as it is; within this class only setLastUpdated()
    // replaces it, so a changed value shows that the setter was used.
    double socialLastUpdated = 1000;
    // Called with each call's name once it is recorded.
    std::function<void(const QString&)> onCall;

    // The name is stored before the hook runs, so onCall already finds the call in the list. The
    // hook also runs before the answer is looked up, so it can still change the entry in answers
    // for the very call it is told about.
    void record(const QString& call)
    {
        calls.append(call);
        if (onCall)
            onCall(call);
    }
    void answer(const QString& call, const QVariant& data = {})
    {
        record(call);
        const EventKey key = answers.value(call);
        if (key.type.isEmpty())
            return;
        // Raised from the scheduler and not from inside the call, so the caller finishes its own
        // step before the event arrives. Key and data are captured as copies; later changes to
        // answers do not affect an event already scheduled.
        Scheduler::current().after(0, this, [this, key, data] { bus->raise(key, data); });
    }

    // ---- Sign-in ---------------------------------------------------------------------------
    void validatePassword(const QString&, const QString&) override {}
    QString callFrom() const override { return {}; }
    void setCallFrom(const QString&) override {}
    // Does the work of answer() itself because the data depends on the key: with LOGIN_FAILURE the
    // event carries a map with a message, with another key it carries no data. The user name and
    // password are neither checked nor recorded, so the outcome depends on answers alone.
    void validateRepUser(const QString& userId, const QString& password) override
    {
        record("validateRepUser");
        const EventKey key = answers.value("validateRepUser");
        const QVariant data = key == AppDataEvent::LOGIN_FAILURE
                                  ? QVariant(QVariantMap{{"message", "No such account"}})
                                  : QVariant();
        Q_UNUSED(userId);
        Q_UNUSED(password);
        Scheduler::current().after(0, this, [this, key, data] { bus->raise(key, data); });
    }
    void chngPwd(const QString&, const QString&, const QString&) override { answer("chngPwd"); }

    // ---- Profiles --------------------------------------------------------------------------
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override { answer("loadRepProfile"); }
    void setRepProfile(const RepProfileVO& replaced) override { profile = replaced; }
    void saveData() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }
    QString acctTyp() const override { return {}; }
    QDateTime campaignEndDt() const override { return profile.campaignEndDt; }
    QString currSlsCmpgnNr() const override { return profile.currSlsCmpgnNr; }
    QString notedCurrSlsCmpgnNr() const override { return notedCampaign; }

    QVariantMap socialProfileRep() const override { return {}; }
    void loadSocialProfileRep() override { answer("loadSocialProfileRep"); }
    double lastUpdated() const override { return socialLastUpdated; }
    void setLastUpdated(double time) override { socialLastUpdated = time; }

    // ---- Orders ----------------------------------------------------------------------------
    void loadRepPendingOrdList() override { answer("loadRepPendingOrdList"); }
    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override { return {}; }
    bool isMultipleOrderSelected() const override { return false; }
    double heighestCmgnYear() const override { return 0; }
    double heighestCmgnNo() const override { return 0; }
    // Stays at -1, since setRepOrderId() drops the value it is given.
    int repOrderId() const override { return -1; }
    void setRepOrderId(int) override {}
    bool isDirty() const override { return repOrdersDirty; }
    void setDirty(bool dirty) override { repOrdersDirty = dirty; }
    void loadProdTypeLimit() override { answer("loadProdTypeLimit"); }
    ProdTypeLimitVO getProdTypeLimitVO(const QString&) override { return {}; }

    // ---- Customers -------------------------------------------------------------------------
    QVariant selectedCustomer() const override { return {}; }
    void loadCustomerList() override { answer("loadCustomerList"); }
    void updateRepDummyCustomer() override { record("updateRepDummyCustomer"); }
    void updateDefaultCustByDummyRep() override { record("updateDefaultCustByDummyRep"); }
    // Returns the first customer whose e-mail matches without regard to case. An empty e-mail
    // finds nobody; without that test it would match a customer who has no e-mail.
    std::optional<CustomerDetailsVO>
    validateRepEmailInCustomerList(const QString& email) const override
    {
        for (const CustomerDetailsVO& entry : customers) {
            if (!email.isEmpty() && entry.emailAddrTxt.compare(email, Qt::CaseInsensitive) == 0)
                return entry;
        }
        return std::nullopt;
    }
    void updateDefaultCustomerDetails(const CustomerDetailsVO& entry) override
    {
        record("updateDefaultCustomerDetails");
        defaultCustomer = entry;
    }
    void updateCustomerCollection(CustomerVO added) override
    {
        // The id becomes part of the entry, for example "updateCustomerCollection:C-own", so a
        // test sees which customer was passed. The hook gets the same full text. customerRecords
        // is not extended.
        record("updateCustomerCollection:" + added.custId);
    }
    const QList<CustomerVO>& customerList() const override { return customerRecords; }
    // Carries over the id and the e-mail only; the other fields keep their defaults, so a test
    // should not expect a name here.
    CustomerDetailsVO ConvertCustDetailVoCustVo(const CustomerVO& from) const override
    {
        CustomerDetailsVO entry;
        entry.customerId = from.custId;
        entry.emailAddrTxt = from.emailAddrTxt;
        return entry;
    }
    void addRepAsCustomer(const CustomerVO& sent) override
    {
        // Two copies are kept: sentOwnCustomer exactly as the chain passed it, and savedCustomer
        // with the id a save would assign. savedCustomerVO() returns the second, so the id is in
        // place before the success event goes out.
        sentOwnCustomer = sent;
        savedCustomer = sent;
        savedCustomer.custId = "C-own";
        answer("addRepAsCustomer");
    }
    CustomerVO savedCustomerVO() const override { return savedCustomer; }

    // ---- Offers and messages ---------------------------------------------------------------
    // Announces its start at once, as the catalogue download does, and ends after a turn.
    void getItemData() override
    {
        record("getItemData");
        // This event belongs between the record and the scheduled end, a place answer() does not
        // offer. It is raised directly, without waiting for virtual time to move.
        bus->raise(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL);
        const EventKey key = answers.value("getItemData");
        Scheduler::current().after(0, this, [this, key] { bus->raise(key); });
    }
    // The load marks are fixed at -1 and their setters do nothing, so an earlier item load never
    // shows through these getters.
    int itemDataLoaded() const override { return -1; }
    void setItemDataLoaded(int) override {}
    int itemLoadFailed() const override { return -1; }
    void setItemLoadFailed(int) override {}
    bool isRepItemRetryPopupOpened() const override { return false; }
    void setRepItemRetryPopupOpened(bool) override {}
    void clearLastUpdated() override {}
    void getMessageList() override { answer("getMessageList"); }
    void updateUnreadMessages() override { record("updateUnreadMessages"); }

    // ---- Sync and analytics ----------------------------------------------------------------
    void startSync(int) override { record("startSync"); }
    void loadBrochure() override { record("loadBrochure"); }
    void abandonSync() override {}
    bool isNotification() const override { return false; }
    void setIsNotification(bool) override {}
    bool isSyncing() const override { return syncing; }

    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracks.append({section, view, action, data});
    }

    // Neither method is recorded, and a reset leaves the records, flags and answers a test has set
    // untouched.
    void getData() override {}
    void resetModel() override {}
};

// The customers' pending orders, apart from the representative's: both have a dirty mark.
class RecordingCustOrders : public Bean, public ICustPendingOrderModel {
public:
    // Not owned, and must be set before the first load: both the recording and the answer go
    // through it, using the "loadCustPendingOrdList" entry of its table.
    ChainNeighbours* log = nullptr;
    // A class that implemented both order interfaces would have a single isDirty() for the two, so
    // the customers' mark could not differ from the representative's.
    bool dirty = false;
    int newOrders = 0;

    void loadCustPendingOrdList() override { log->answer("loadCustPendingOrdList"); }
    int newPendingOrderCount() const override { return newOrders; }
    bool isDirty() const override { return dirty; }
    void setDirty(bool marked) override { dirty = marked; }
    // True whatever the dirty mark says, so this getter never holds back a load.
    bool isAPICallReq() const override { return true; }
    int custPendingOrderCount() const override { return 0; }
    void getData() override {}
    void resetModel() override {}
};

// The device information report, recorded in the neighbours' call order instead of sent.
class RecordingDeviceInfo : public DeviceInfoModel {
public:
    ChainNeighbours* log = nullptr;
    // The other methods of DeviceInfoModel stay as they are. No event follows this call.
    void captureDeviceInfo() override { log->record("captureDeviceInfo"); }
};

// The app's beans as its composition root makes them, with the recording neighbours and device
// report found ahead of the real ones, both local databases in a temporary app storage, the
// reachability probe answered on loopback (online) and virtual time. The user is a
// representative of a market without full ordering.
class LoginChainFixture {
public:
    // The steps build on each other: storage and probe first, then the beans, then the databases
    // and the user. A failed QVERIFY by default marks the test as failed and returns from the
    // constructor, so the steps after it have not run and pointers may still be null.
    LoginChainFixture()
        : recorder(bus)
    {
        PersistenceModel::unload();
        QVERIFY(gateway.start());
        gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        // The gateway must already run, as its address goes into the setting, and the setting must
        // be in place before the beans that may read it are made and started.
        Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
        context = std::make_unique<Context>(bus);
        // The three recorders are added before Beans::populate(), since their place ahead of the
        // real beans decides which one a lookup finds. Their bus and log pointers are set before
        // start(), when beans may begin to call each other.
        neighbours = context->add<ChainNeighbours>("chainNeighbours");
        neighbours->bus = &bus;
        context->add<RecordingDeviceInfo>("recordingDeviceInfo")->log = neighbours;
        custOrders = context->add<RecordingCustOrders>("recordingCustOrders");
        custOrders->log = neighbours;
        Beans::populate(*context);
        context->start();
        QVERIFY(context->require<LocalDataModel>().connect());
        QVERIFY(context->require<EncryptedLocalDataModel>().connect());
        // The probe's reply comes over a real socket, so this waits in real time, up to 10
        // seconds, and not in virtual time.
        QTRY_VERIFY_WITH_TIMEOUT(context->get<NetworkManager>()->hasNetworkConnection(), 10000);
        config = context->get<AppConfigModel>();
        config->setSettings(AppConfigVO());
        // userVO() gives access to the user held by the model, so these assignments change it in
        // place.
        config->userVO().isRep = 1;
        config->userVO().userId = "rep42";
        // Comes last, so counters or flags changed while the beans started do not reach the test.
        reset();
    }

    // The context is destroyed by hand before the statics are put back; in the other order, a bean
    // that changes one while being destroyed would leave it to the next test. The dispatcher is
    // static as well and is cleared so that it does not outlast this fixture.
    ~LoginChainFixture()
    {
        LoadingManager::hideBusyLoader();
        context.reset();
        LogModel::dispatcher = nullptr;
        reset();
        PersistenceModel::unload();
    }

    // The context and the recorder are built on this object's own bus, so a copy could not stand
    // on its own.
    LoginChainFixture(const LoginChainFixture&) = delete;
    LoginChainFixture& operator=(const LoginChainFixture&) = delete;

    // These values are shared by the whole process, so they are put back at both ends of a
    // fixture's life. A test that needs full ordering must switch it on after construction.
    static void reset()
    {
        AppConstants::supportFullRepOrd = false;
        AppConstants::isRepLogout = false;
        AppConstants::REP_USER_ID_ENTERED.clear();
        AppConstants::setORDER_COUNTER(0);
        AppConstants::setMESSAGE_COUNTER(0);
    }

    // Runs every answer due, and those they start, until nothing is left.
    void settle()
    {
        // The limit of 50 turns stops a timer that keeps starting itself again from holding the
        // test for ever. Time moves by 1 each turn, so a timer set further ahead than 50 is still
        // pending afterwards.
        for (int turn = 0; turn < 50 && time.pendingCount() > 0; ++turn)
            time.advance(1);
    }

    // The order of these members matters. They are destroyed from the last to the first, so
    // storage, time, gateway and bus are made before the context and outlive it.
    TempAppStorage storage;
    FakeTime time;
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder;
    std::unique_ptr<Context> context;
    // These three point to beans of the context and must not be used once it is gone. They stay
    // null until the constructor reaches them.
    ChainNeighbours* neighbours = nullptr;
    RecordingCustOrders* custOrders = nullptr;
    AppConfigModel* config = nullptr;
};
