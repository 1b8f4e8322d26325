#pragma once

#include "core/context/Bean.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncRun.h"
#include "launch/model/vo/SyncStep.h"
#include "shell/ui/view/PopOverView.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class AddressCSVModel;
class AppConfigModel;
class AppUpgradeModel;
class CodeLookupConfigModel;
class CounterModel;
class Event;
class EventBus;
class ICustomerUpSync;
class ISyncBrochures;
class IWebOrderingRep;
class IWishlistRefresh;
class LanguageModel;
class NetworkManager;
class PhoneCSVModel;
class ServiceURLModel;
class SyncModel;

// Refreshes the device user's data by calling the app's models one after another, each result
// starting the next call, with the sync overlay and its step-of-total progress on screen:
// - the full sync (daily, at a campaign change, after an upgrade, on demand), for a
//   representative, a customer with a representative or another customer;
// - the short sync of the web ordering service's market;
// - the light sync after a campaign push message (isNotification): profile, then brochures;
// - the service-URL refresh of an outage notice (startSync(1)): service list, market settings
//   and code lookups, ending without a change of screen.
// A full or light sync ends with SyncModelEvent::START_APP_AFTER_SYNC, on which the
// application controller shows the screen that follows a sync.
//
// The chains are the steps of the launch feature and of every feature that implements
// ISyncStepProvider, in the order of SyncStepNames::ORDER. The manager keeps its own state
// (idle, running, finishing): a start while a sync runs is ignored, unless the running sync has
// failed (its alert's Retry starts it again from the first step).
//
// Kept on purpose, outside the step table:
// - the recount of the step total on every APP_CONFIG_LOADED and REP_PROFILE_LOADED, also
//   outside a sync, before the chain acts on them;
// - a light sync lives as long as isNotification marks it, whatever SyncModel.isSyncing holds;
// - the finish runs 100 ms after every BROCHURE_LOAD_COMPLETE, also outside a sync;
// - the second report after pending orders were found (the representative's pending orders
//   step).
//
// The same bean runs the customer up-sync: customers a representative added offline are sent
// on every network status while some are unsent, and one the gateway refuses is put before
// the representative in the add-customer pop-over.
class SyncManager : public Bean, public ISyncRun, public ISyncManager {
    Q_OBJECT
    Q_PROPERTY(bool isNotification READ isNotification WRITE setIsNotification NOTIFY
                   isNotificationChanged)
    Q_PROPERTY(int isRefreshServiceUrl READ isRefreshServiceUrl NOTIFY progressChanged)
    Q_PROPERTY(int totalCalls READ totalCalls NOTIFY progressChanged)
    Q_PROPERTY(int downloadCounter READ downloadCounter NOTIFY progressChanged)
public:
    static constexpr int FINISH_DELAY_MS = 100;
    static inline const QString SYNC_CUSTOMER_APPLICATION =
        QStringLiteral("SYNC_CUSTOMER_APPLICATION");
    static inline const QString ADD_CUSTOMER_POP_OVER = QStringLiteral("AddCustomerPopOverView");

    enum class State { Idle, Running, Finishing };

    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // refreshServiceUrl 1 asks for the service-URL refresh; otherwise the kind follows from
    // isNotification, the user record and the market settings.
    Q_INVOKABLE void startSync(int refreshServiceUrl = 0) override;
    // The brochure step; also called for a signed-out representative whose data is reloaded.
    Q_INVOKABLE void loadBrochure() override;
    // Ends a sync that stopped on a failure (the close icon of the upgrade's failure alert).
    Q_INVOKABLE void abandonSync() override;
    // One customer up-sync attempt: online, not every customer sent, set-up done.
    Q_INVOKABLE void doCustomerSync();

    bool isNotification() const override { return m_isNotification; }
    // Set by the push handler before it starts a light sync; clearing it ends a light sync.
    void setIsNotification(bool notification) override;
    int isRefreshServiceUrl() const { return m_isRefreshServiceUrl; }
    int totalCalls() const { return m_totalCalls; }
    int downloadCounter() const { return m_downloadCounter; }
    State state() const { return m_state; }
    // The steps that took their place in the chains, in order.
    QStringList stepNames() const;
    // The add-customer pop-over opened last for a refused customer.
    PopOverView* customerPopOver() const { return m_customerPopOver; }

    // ---- ISyncRun -------------------------------------------------------------------------
    SyncStep::Kind kind() const override;
    SyncStep::User user() const override;
    const AppConfigVO* settings() const override;
    UserVO& userRecord() override;
    const UserVO& userRecord() const override;
    void report() override;
    bool isRunning() const override { return m_state == State::Running; }
    void setMark(const QString& mark) override { m_marks.insert(mark); }
    void clearMark(const QString& mark) override { m_marks.remove(mark); }
    bool hasMark(const QString& mark) const override { return m_marks.contains(mark); }

Q_SIGNALS:
    void isNotificationChanged();
    void progressChanged();

private:
    QList<SyncStep> ownSteps();
    void addSteps(const QList<SyncStep>& steps);

    void goOn();
    const SyncStep* nextStep();
    bool applies(const SyncStep& step) const;
    void onChainEvent(const Event& event);
    void endOfChain();
    void recount();
    int countCalls() const;
    bool isWebOrderingMarket() const;
    void raiseProgress();
    void clearOffersFlags();

    void onBrochureLoadComplete();
    void finish();
    void endServiceUrlRefresh();
    void onSyncingChanged();
    void onLoginFailure();
    void onFailureReported();
    void endAsFailed(bool showAlert);
    void endSyncFlags();
    void stopRunning();

    void onCustomerSyncEnded();
    void openCustomerPopOver();

    QString text(const QString& key) const;

    EventBus* m_bus = nullptr;
    SyncModel* m_sync = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    ServiceURLModel* m_serviceURL = nullptr;
    LanguageModel* m_language = nullptr;
    CodeLookupConfigModel* m_codeLookup = nullptr;
    AddressCSVModel* m_addressCSV = nullptr;
    PhoneCSVModel* m_phoneCSV = nullptr;
    CounterModel* m_counter = nullptr;
    NetworkManager* m_network = nullptr;
    AppUpgradeModel* m_upgrade = nullptr;
    ISyncBrochures* m_brochures = nullptr;
    IWishlistRefresh* m_wishlist = nullptr;
    IWebOrderingRep* m_webOrderingRep = nullptr;
    ICustomerUpSync* m_customers = nullptr;

    QList<SyncStep> m_steps;
    State m_state = State::Idle;
    bool m_lightRun = false;
    bool m_failed = false;
    qsizetype m_position = 0;
    const SyncStep* m_awaited = nullptr;
    quint64 m_stepSerial = 0;
    QSet<QString> m_marks;

    bool m_isNotification = false;
    int m_isRefreshServiceUrl = 0;
    int m_totalCalls = 0;
    int m_downloadCounter = 0;
    QPointer<PopOverView> m_customerPopOver;
};
