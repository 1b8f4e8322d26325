/*
 * Stands in for the shell's feature beans in tests: calls land as text in one log shared by the
 * fakes, and getters answer from public fields or fixed values. FeatureFake does the logging,
 * StoredFake adds the two calls common to row-holding models, and the concrete classes fill in one
 * interface each, or two for the wishlist. addFeatureFake picks the class by bean id and hands the
 * new object to the Context. No fake does real work or reacts to a call by announcing a result, so
 * a test sets fields or sends events itself. Plain setters and getters leave no log entry; their
 * effect shows in the field.
 */
#pragma once

#include "account/model/ILoginModel.h"
#include "addons/model/IDealsModel.h"
#include "appointments/model/IFieldAppointmentModel.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "content/model/IMyMessagesModel.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "customers/model/ICustomerModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "history/model/IOrderHistoryModel.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ILaunchModel.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "launch/model/IUpdateManager.h"
#include "launch/model/IWishlistRefresh.h"
#include "offers/model/IOffersModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "push/model/IPushController.h"
#include "shipping/model/IShippingAddressModel.h"
#include "support/CustomerDetailsStub.h"
#include "wishlist/model/IWishlistModel.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// Recording fakes of the interfaces through which the shell reaches the features above it.
// Each writes every operation asked of it to a shared log as "beanId.operation" (no log: none
// is written) and keeps, under the features' own names, the fields the shell reads and writes.
class FeatureFake : public Bean {
public:
    // Subclasses inherit this constructor through their using lines, which is why the factories
    // below can build each of them from the same two arguments. There is no default constructor,
    // so a fake cannot exist without an id.
    FeatureFake(QString id, QStringList* log)
        : m_id(std::move(id))
        , m_log(log)
    {}

protected:
    // Const, so that const methods may log as well: constness covers the pointer, not the list it
    // points to. On a bean with the id "loginModel", record("getData") appends
    // "loginModel.getData".
    void record(const QString& operation) const
    {
        // A test that only looks at fields may pass a null log; counters and fields in the
        // subclasses still work then.
        if (m_log)
            m_log->append(m_id + u'.' + operation);
    }

private:
    // Prefix of every entry, which keeps the calls of several fakes apart in the one list.
    QString m_id;
    // Borrowed, not owned: the list must outlive the last call made to the fake. Because all fakes
    // can append to the same list, its order is the order of calls across beans.
    QStringList* m_log;
};

// A model whose rows the controller loads and empties.
template <class Interface>
class StoredFake : public FeatureFake, public Interface {
public:
    using FeatureFake::FeatureFake;

    // Only the request is noted. No rows appear and no event follows, so a test waiting for the
    // end of a load has to provide that end itself.
    void getData() override { record(QStringLiteral("getData")); }
    // Logs without touching the fields of the subclass: whatever a test has stored there is still
    // present after a reset.
    void resetModel() override { record(QStringLiteral("resetModel")); }
};

// Every operation here ends in the log alone; there is no state to preset, so tests check it by
// entries such as "myMessagesModel.getMessageList".
class FakeMyMessagesModel : public StoredFake<IMyMessagesModel> {
public:
    using StoredFake::StoredFake;

    void clearLastUpdated() override { record(QStringLiteral("clearLastUpdated")); }
    void getMessageList() override { record(QStringLiteral("getMessageList")); }
    void updateUnreadMessages() override { record(QStringLiteral("updateUnreadMessages")); }
};

// Submitting succeeds at once and leaves nothing behind, so the answers of this fake are the same
// before and after any call.
class FakeDealsModel : public StoredFake<IDealsModel> {
public:
    using StoredFake::StoredFake;

    void getDeals() override { record(QStringLiteral("getDeals")); }
    // Returns true for any list, an empty one included. The list is not kept: the log shows that a
    // submission took place, not what it held.
    bool submitDeals(const QVariantList&) override
    {
        record(QStringLiteral("submitDeals"));
        return true;
    }
    // Stays false even right after submitDeals, as the fake has no submission in progress.
    bool isSubmitting() const override { return false; }
    void save() override { record(QStringLiteral("save")); }
    // Hands out a reference, so the optional has to be a member; a temporary made here would be
    // gone by the time the caller reads it.
    const std::optional<QList<DealsVO>>& dealsCollection() const override { return m_deals; }
    int newDealsCount() const override { return 0; }

private:
    // Nothing assigns it, so callers get an optional without a value, which is different from one
    // holding an empty list. Code under test must check has_value() before it reads the deals.
    std::optional<QList<DealsVO>> m_deals;
};

class FakeMyFavoritesModel : public StoredFake<IMyFavoritesModel> {
public:
    using StoredFake::StoredFake;

    void addItem(const Media&) override { record(QStringLiteral("addItem")); }
    void removeItem(const Media&) override { record(QStringLiteral("removeItem")); }
    // No collection exists, even after addItem; a caller has to check for null before using the
    // result.
    RecordListModel* myFavoritesCollection() const override { return nullptr; }
};

// Keeps no address at all. Arguments are dropped, so two calls with different addresses leave
// identical entries and a test can check only which operations ran and in what order.
class FakeShippingAddressModel : public StoredFake<IShippingAddressModel> {
public:
    using StoredFake::StoredFake;

    // Null before and after loadShippingData alike, as is shipDetlVO below; only code that copes
    // with absent data can run against this fake.
    const ShippingAddressVO* shipAddrVO() const override { return nullptr; }
    const ShippingDetailsVO* shipDetlVO() const override { return nullptr; }
    void loadShippingData(const QStringList&, const QVariantMap&) override
    {
        record(QStringLiteral("loadShippingData"));
    }
    void selectShippingAddress(const DeliveryAddressVO&, const QString&, int) override
    {
        record(QStringLiteral("selectShippingAddress"));
    }
    void updateTimeSlot(const QString&) override { record(QStringLiteral("updateTimeSlot")); }
    void getPUPAddr(const QVariantMap&) override { record(QStringLiteral("getPUPAddr")); }
    void loadShippingDetailsData() override { record(QStringLiteral("loadShippingDetailsData")); }
    void mergeRepForPayment() override { record(QStringLiteral("mergeRepForPayment")); }
    void saveData() override { record(QStringLiteral("saveData")); }
    void updateAddress(const DeliveryAddressVO&) override
    {
        record(QStringLiteral("updateAddress"));
    }
    void setSelectedAddr(const DeliveryAddressVO&) override
    {
        record(QStringLiteral("setSelectedAddr"));
    }
    void clearPupAddrArray() override { record(QStringLiteral("clearPupAddrArray")); }
    void setDeliveryAddressType(int, const QString&) override
    {
        record(QStringLiteral("setDeliveryAddressType"));
    }
};

class FakeLaunchModel : public StoredFake<ILaunchModel> {
public:
    using StoredFake::StoredFake;

    // Counts and logs the request but leaves markets as it is. The test fills markets beforehand,
    // and the counter works even without a log.
    void loadCountryList() override
    {
        ++marketLists;
        record(QStringLiteral("loadCountryList"));
    }
    // Refers to the public field itself, so a change the test makes to markets is visible through
    // a reference obtained earlier.
    const QList<MarketVO>& marketList() const override { return markets; }
    // Not logged; read deviceCountry to see the last value passed.
    void setDeviceCountry(const QString& country) override { deviceCountry = country; }

    QList<MarketVO> markets;
    int marketLists = 0;
    QString deviceCountry;
};

class FakeLoginModel : public StoredFake<ILoginModel> {
public:
    using StoredFake::StoredFake;

    // Keeps the user id of the latest call for the test and drops the password. No verdict
    // follows: success or failure of the login has to be played by the test.
    void validatePassword(const QString& userId, const QString&) override
    {
        record(QStringLiteral("validatePassword"));
        lastUserId = userId;
    }
    void validateRepUser(const QString&, const QString&) override
    {
        record(QStringLiteral("validateRepUser"));
    }
    void chngPwd(const QString&, const QString&, const QString&) override
    {
        record(QStringLiteral("chngPwd"));
    }
    // Gives back what setCallFrom stored last, and a null QString until then. Neither of the two
    // calls is logged.
    QString callFrom() const override { return CALL_FROM; }
    void setCallFrom(const QString& caller) override { CALL_FROM = caller; }

    QString CALL_FROM;
    QString lastUserId;
};

// Has two interface bases, so the single bean registered for the wishlist can be cast to either of
// them and both views share the same state.
class FakeWishlistModel : public StoredFake<IWishlistModel>, public IWishlistRefresh {
public:
    using StoredFake::StoredFake;

    // Duplicates are kept: adding the same item twice makes totalItemsLength() and lineCount()
    // both 2. The item is stored before the entry is written, so whoever sees the entry also finds
    // the item.
    void addItem(const QVariant& item) override
    {
        added.append(item);
        record(QStringLiteral("addItem"));
    }
    void syncWishlist() override { record(QStringLiteral("syncWishlist")); }
    // The cast narrows the container's size type to the int of the interface; the same number
    // serves as the line count below, so items are not grouped into lines.
    int totalItemsLength() const override { return int(added.size()); }
    int lineCount() const override { return int(added.size()); }
    // Independent of added: the list holds just what the test put into held, and addItem does not
    // extend it.
    QStringList heldPictures() const override { return held; }

    QVariantList added;
    QStringList held;
};

class FakeBrochureModel : public StoredFake<IBrochureModel> {
public:
    using StoredFake::StoredFake;

    void resumeBrochuresDownloading() override
    {
        record(QStringLiteral("resumeBrochuresDownloading"));
    }
    // Counts the reset but leaves the three flags alone, so a test can still see what the
    // controller set on them.
    void resetForSync() override
    {
        ++resets;
        record(QStringLiteral("resetForSync"));
    }
    // Set by the test only. beginDownload does not raise it, nor does anything lower it when a
    // download would be over.
    bool downloadingPages() const override { return isDownloadingPages; }
    void beginDownload() override { record(QStringLiteral("beginDownload")); }
    bool repAssociationChange() const override { return isRepAssociationChange; }
    void setRepAssociationChange(bool changed) override { isRepAssociationChange = changed; }
    bool forceSyncOn() const override { return isForceSyncOn; }
    void setForceSyncOn(bool on) override { isForceSyncOn = on; }

    // The first two flags are written by the code under test through their setters as well as by
    // the test; the page flag has no setter in this class.
    bool isRepAssociationChange = false;
    bool isForceSyncOn = false;
    bool isDownloadingPages = false;
    int resets = 0;
};

// Both load states are plain storage: getItemData logs the request without moving them, so the
// test decides when the items count as loaded or failed.
class FakeOffersModel : public StoredFake<IOffersModel> {
public:
    using StoredFake::StoredFake;

    void getItemData() override { record(QStringLiteral("getItemData")); }
    int itemDataLoaded() const override { return isRepItemDataLoadAndParsed; }
    void setItemDataLoaded(int loaded) override { isRepItemDataLoadAndParsed = loaded; }
    int itemLoadFailed() const override { return isRepItemLoadAndParseFail; }
    void setItemLoadFailed(int failed) override { isRepItemLoadAndParseFail = failed; }
    bool isRepItemRetryPopupOpened() const override { return retryOpen; }
    void setRepItemRetryPopupOpened(bool opened) override { retryOpen = opened; }

    // An int despite its name, and -1 at the start. Since -1 converts to true, code must compare
    // the number rather than use it as a condition; the same goes for the failure state below.
    int isRepItemDataLoadAndParsed = -1;
    int isRepItemLoadAndParseFail = -1;
    bool retryOpen = false;
};

class FakeRepProfileModel : public StoredFake<IRepProfileModel> {
public:
    using StoredFake::StoredFake;

    // Returns a reference to the stored profile, so after setRepProfile a reference taken before
    // it shows the new content.
    const RepProfileVO& repProfile() const override { return repProfileVO; }
    // The profile is not changed by a load; set repProfileVO first to have the code under test
    // find one.
    void loadRepProfile() override { record(QStringLiteral("loadRepProfile")); }
    void setRepProfile(const RepProfileVO& profile) override { repProfileVO = profile; }
    void saveData() override { record(QStringLiteral("saveData")); }
    bool repQPEnrlmntStatus() const override { return qpEnrolled; }
    QString payByChkStusCd() const override { return payByCheque; }
    bool pymtPinStusCdAvlblty() const override { return paymentPin; }

    RepProfileVO repProfileVO;
    bool qpEnrolled = false;
    QString payByCheque;
    bool paymentPin = false;
};

// The map and the time are separate: neither loading nor filling the map moves updatedAt, which
// stays 0 until setLastUpdated or the test changes it.
class FakeSocialProfileRepModel : public StoredFake<ISocialProfileRepModel> {
public:
    using StoredFake::StoredFake;

    QVariantMap socialProfileRep() const override { return socialProfileRepVO; }
    void loadSocialProfileRep() override { record(QStringLiteral("loadSocialProfileRep")); }
    double lastUpdated() const override { return updatedAt; }
    void setLastUpdated(double time) override { updatedAt = time; }

    QVariantMap socialProfileRepVO;
    double updatedAt = 0;
};

// Builds on a stub class in place of a bare interface, so just the operations that matter to the
// log are overridden here; the rest keep the behaviour of the stub.
class FakeCustomerDetailsModel : public StoredFake<CustomerDetailsStub> {
public:
    using StoredFake::StoredFake;

    void loadCustomerList() override { record(QStringLiteral("loadCustomerList")); }
    void updateRepDummyCustomer() override { record(QStringLiteral("updateRepDummyCustomer")); }
    void updateDefaultCustByDummyRep() override
    {
        record(QStringLiteral("updateDefaultCustByDummyRep"));
    }
};

class FakeCustomerModel : public StoredFake<ICustomerModel> {
public:
    using StoredFake::StoredFake;

    void addRepAsCustomer(const CustomerVO&) override
    {
        record(QStringLiteral("addRepAsCustomer"));
    }
    // A default-constructed customer each time. addRepAsCustomer does not keep its argument, so
    // the two calls are unrelated.
    CustomerVO savedCustomerVO() const override { return {}; }
};

// The counts are fixed at 0 and an API call is always reported as required; only the dirty mark
// can vary between tests.
class FakeCustPendingOrderModel : public StoredFake<ICustPendingOrderModel> {
public:
    using StoredFake::StoredFake;

    void loadCustPendingOrdList() override { record(QStringLiteral("loadCustPendingOrdList")); }
    int newPendingOrderCount() const override { return 0; }
    // Changes through setDirty or the field alone. Loading the list does not clear it, so a test
    // can tell whether the code under test did.
    bool isDirty() const override { return dirty; }
    void setDirty(bool marked) override { dirty = marked; }
    bool isAPICallReq() const override { return true; }
    int custPendingOrderCount() const override { return 0; }

    bool dirty = false;
};

class FakeRepPendingOrderModel : public StoredFake<IRepPendingOrderModel> {
public:
    using StoredFake::StoredFake;

    void loadRepPendingOrdList() override { record(QStringLiteral("loadRepPendingOrdList")); }
};

// Derives from FeatureFake directly and so has no getData or resetModel. None of its calls is
// logged; tests read the fields.
class FakeSyncModel : public FeatureFake, public ISyncModel {
public:
    using FeatureFake::FeatureFake;

    // This class has no getter for the value, so the public field is the way to check what was
    // set.
    void setIsSyncing(int syncing) override { isSyncing = syncing; }
    bool isStartSync() const override { return startSyncPending; }
    void setIsStartSync(bool pending) override { startSyncPending = pending; }
    int zantSync() const override { return isZantSync; }
    void setAllCustomerSync(bool allSynced) override { isAllCustomerSync = allSynced; }

    // A new fake starts with 1 here and with a sync start pending. A test of the opposite
    // situation must change both before the context starts.
    int isSyncing = 1;
    bool startSyncPending = true;
    // No setter exists in this class; the test writes the field to choose the answer of
    // zantSync().
    int isZantSync = 0;
    bool isAllCustomerSync = false;
};

class FakeSyncManager : public FeatureFake, public ISyncManager {
public:
    using FeatureFake::FeatureFake;

    // The argument goes into the entry only when it is not 0: startSync() leaves
    // "syncManager.startSync", startSync(2) leaves "syncManager.startSync:2". Both raise syncs by
    // one, so the counter covers the two forms while a search for the exact entry finds one of
    // them.
    void startSync(int refreshServiceUrl = 0) override
    {
        ++syncs;
        record(refreshServiceUrl == 0 ? QStringLiteral("startSync")
                                      : QStringLiteral("startSync:%1").arg(refreshServiceUrl));
    }
    void loadBrochure() override { record(QStringLiteral("loadBrochure")); }
    // Counted apart from syncs, which does not go down: one start followed by one abandon leaves
    // both counters at 1.
    void abandonSync() override
    {
        ++abandoned;
        record(QStringLiteral("abandonSync"));
    }
    bool isNotification() const override { return notification; }
    void setIsNotification(bool fromNotification) override { notification = fromNotification; }

    bool notification = false;
    int syncs = 0;
    int abandoned = 0;
};

// Writes nothing to the log, so a search there for upgrade calls finds none; the fields and
// counters hold the whole record.
class FakeUpgradeModel : public FeatureFake, public IAppUpgradeModel {
public:
    using FeatureFake::FeatureFake;

    bool isAppUpgrading() const override { return upgrading; }
    void setIsAppUpgrading(bool isUpgrading) override { upgrading = isUpgrading; }
    // Appended, so the list shows every stage reported and in which order, while errorDesc keeps
    // just the latest description.
    void setErrorStage(const QString& stage) override { stages.append(stage); }
    void setErrorDesc(const QString& description) override { errorDesc = description; }
    void setIsErrorLogRequestCreated(bool created) override { errorLogRequestCreated = created; }
    bool isRepDataNotDoneAfterAppUpgrade() const override { return repDataNotDone; }
    void setIsRepDataNotDoneAfterAppUpgrade(bool notDone) override { repDataNotDone = notDone; }
    // The answer comes from setupDone, 1 unless the test changes it, and does not depend on how
    // often it is asked; setupChecks tells how often that was.
    int checkSetupDone() override
    {
        ++setupChecks;
        return setupDone;
    }
    void loadAppConfigrationXML() override { ++configurationLoads; }

    bool upgrading = false;
    QStringList stages;
    QString errorDesc;
    bool errorLogRequestCreated = false;
    bool repDataNotDone = false;
    int setupDone = 1;
    int setupChecks = 0;
    int configurationLoads = 0;
};

class FakeUpdateManager : public FeatureFake, public IUpdateManager {
public:
    using FeatureFake::FeatureFake;

    // One element per call, so the size of scales is the number of schema loads and its content
    // shows the factor of each. Calls are not logged.
    void loadDataBaseSchema(double scaleFactor = 1) override { scales.append(scaleFactor); }
    // No database is touched. The counter gives the number of deletions, the log their place among
    // the calls to other beans.
    void deleteDB() override
    {
        ++deletes;
        record(QStringLiteral("deleteDB"));
    }
    void appLocalDataUpdateFail() override { ++failures; }

    QList<double> scales;
    int deletes = 0;
    int failures = 0;
};

class FakePushController : public FeatureFake, public IPushController {
public:
    using FeatureFake::FeatureFake;

    void init() override { record(QStringLiteral("init")); }
    void checkAppRegistration() override { record(QStringLiteral("checkAppRegistration")); }
    // There is no setter for this state: the test pauses the flow through the field, and
    // resumePushFlow does not end the pause.
    bool notificationPaused() const override { return isNotificationPaused; }
    void resumePushFlow() override { record(QStringLiteral("resumePushFlow")); }
    bool bexaGlimraPaused() const override { return isBexaGlimraPaused; }
    // Not logged, unlike resumeBexaGlimraFlow, which in turn leaves the flag as it is; a test can
    // therefore check the two steps separately.
    void setBexaGlimraPaused(bool paused) override { isBexaGlimraPaused = paused; }
    void resumeBexaGlimraFlow() override { record(QStringLiteral("resumeBexaGlimraFlow")); }
    QString glimraAppMrkt() const override { return glimraMarket; }
    QString glimraAppLang() const override { return glimraLanguage; }
    void handleNotificationByEmail(const QVariantMap&) override
    {
        record(QStringLiteral("handleNotificationByEmail"));
    }

    bool isNotificationPaused = false;
    bool isBexaGlimraPaused = false;
    QString glimraMarket;
    QString glimraLanguage;
};

class FakeFieldAppointmentModel : public FeatureFake, public IFieldAppointmentModel {
public:
    using FeatureFake::FeatureFake;

    void setShouldClearData(bool clear) override { shouldClearData = clear; }
    // Does nothing and leaves no trace, as does setIsBackStack below, so neither call can be
    // checked through this fake.
    void clearSavedData() override {}
    void setIsBackStack(bool back) override { Q_UNUSED(back); }

    bool shouldClearData = false;
};

// The fake of the feature bean registered under id in the app's bean list, added to context;
// null for an id the shell does not reach.
inline Bean* addFeatureFake(Context& context, const QString& id, QStringList* log)
{
    using Factory = std::function<std::unique_ptr<Bean>(const QString&, QStringList*)>;
    // Built once, on the first call, and shared by all later ones. For that reason the lambdas
    // capture nothing and take the log as an argument; a captured log would remain that of the
    // first caller. Each returns a pointer to its concrete fake, which converts to the
    // unique_ptr<Bean> of Factory. A new fake needs an entry here under the id its users look up.
    static const QHash<QString, Factory> factories{
        {QStringLiteral("launchModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeLaunchModel>(name, to);
         }},
        {QStringLiteral("loginModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeLoginModel>(name, to);
         }},
        {QStringLiteral("wishlistModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeWishlistModel>(name, to);
         }},
        {QStringLiteral("brochureModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeBrochureModel>(name, to);
         }},
        {QStringLiteral("offersModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeOffersModel>(name, to);
         }},
        {QStringLiteral("repProfileModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeRepProfileModel>(name, to);
         }},
        {QStringLiteral("socialProfileRepModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeSocialProfileRepModel>(name, to);
         }},
        {QStringLiteral("customerDetailsModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeCustomerDetailsModel>(name, to);
         }},
        {QStringLiteral("customerModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeCustomerModel>(name, to);
         }},
        {QStringLiteral("custPendingOrderModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeCustPendingOrderModel>(name, to);
         }},
        {QStringLiteral("repPendingOrderModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeRepPendingOrderModel>(name, to);
         }},
        {QStringLiteral("myMessagesModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeMyMessagesModel>(name, to);
         }},
        {QStringLiteral("dealsModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeDealsModel>(name, to);
         }},
        {QStringLiteral("myFavoritesModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeMyFavoritesModel>(name, to);
         }},
        {QStringLiteral("shippingAddressModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeShippingAddressModel>(name, to);
         }},
        {QStringLiteral("orderHistoryModel"),
         [](const QString& name, QStringList* to) {
             // Needs no class of its own: getData and resetModel from the template are enough to
             // make this interface complete.
             return std::make_unique<StoredFake<IOrderHistoryModel>>(name, to);
         }},
        {QStringLiteral("syncModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeSyncModel>(name, to);
         }},
        {QStringLiteral("syncManager"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeSyncManager>(name, to);
         }},
        {QStringLiteral("appUpgradeModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeUpgradeModel>(name, to);
         }},
        {QStringLiteral("updateManager"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeUpdateManager>(name, to);
         }},
        {QStringLiteral("pushController"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakePushController>(name, to);
         }},
        {QStringLiteral("fieldAppointmentModel"),
         [](const QString& name, QStringList* to) {
             return std::make_unique<FakeFieldAppointmentModel>(name, to);
         }},
    };
    // Looks up without inserting. The const operator[] would return an empty std::function for an
    // unknown id, and calling that throws.
    const auto factory = factories.constFind(id);
    if (factory == factories.cend())
        return nullptr;
    // The id serves twice, as the name in the context and as the prefix in the log, so the two
    // agree. Ownership passes to the context; the result is a plain Bean pointer, and a test that
    // wants the fields casts it to the concrete fake.
    return context.add<Bean>(id, (*factory)(id, log));
}
