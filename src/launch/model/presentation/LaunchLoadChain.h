#pragma once

#include "core/events/EventKey.h"
#include "launch/utils/ChainProgress.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <memory>
#include <optional>

class AddressCSVModel;
class AppConfigModel;
class CodeLookupConfigModel;
class Context;
class Event;
class EventBus;
class ImageStoreEvent;
class ImageStoreLocally;
class IPageLoadTracker;
class LanguageModel;
class PhoneCSVModel;
class ServiceURLModel;
class SyncModel;

// The start-up load chain of a first run, once the user has confirmed a market and a language:
// service URLs of the market, translations, code lookups, market settings, then the phone and
// the address reference data where the market uses them, each step started by the result event
// of the one before, with a step count on the busy overlay. At its end it asks for the next
// screen: the landing splash (its image downloaded and kept), the representative login
// (appMode "REP") or the user-type screen, as ViewEvent::SHOW_SPLASH_SCREEN, SHOW_REP_LOGIN
// and SHOW_USER_TYPE.
//
// Each step handler acts on every event of its type once a chain was started, whatever step
// came last: a failed call stops the chain where it is (its alert is the controller's), and
// the result of a Retry goes on from there. Only the first two steps wait while a sync runs.
// The reference-data failures and the single-brand app's start-up failure have alerts of their
// own here, with a retry.
//
// The chain lives as long as its owner (the launch screen's presentation model): handlers and
// delays are bound to the owner, and release() drops the splash download.
class LaunchLoadChain {
public:
    static constexpr int TOTAL_CALLS = 4;
    static constexpr int VELISSE_RETRY_DELAY_MS = 3000;

    enum class Step {
        ServiceUrls,
        Translations,
        CodeLookups,
        MarketSettings,
        PhoneData,
        AddressData
    };

    explicit LaunchLoadChain(QObject& owner);
    ~LaunchLoadChain();

    void wire(Context& context);
    void subscribe(EventBus& bus);
    void release();

    // Keeps the selection, resets the texts, writes the user record and calls the first step.
    void start(const QVariantMap& selection);
    // The representative choice: analytics click, isRep 1, SHOW_REP_LOGIN.
    void doRepLogin();

    const ChainProgress& progress() const { return m_progress; }
    const QVariantMap& selection() const { return m_selection; }
    bool isStarted() const { return m_started; }
    // The step whose result came last; none before the first.
    std::optional<Step> lastStep() const { return m_lastStep; }

private:
    // One row of the chain: the result event that ends a step, whether it waits while a sync
    // runs, whether it counts on the overlay, and what comes next.
    struct Row {
        EventKey event;
        Step step;
        bool waitsForSync;
        bool counts;
        void (LaunchLoadChain::*next)();
    };
    static const QList<Row>& table();

    void onStepDone(const Row& row);
    void loadTranslations();
    void loadCodeLookups();
    void loadMarketSettings();
    void loadReferenceData();
    void loadAddressDataOrFinish();
    void finish();

    void showSplashOrGoOn();
    void goOnWithoutSplash();
    void downloadSplash();
    void onSplashStored(const ImageStoreEvent& event);

    void onPhoneDataFailed();
    void onAddressDataFailed();
    void showReferenceDataAlert(void (LaunchLoadChain::*reload)());
    void reloadPhoneData();
    void reloadAddressData();
    void onVelisseLaunchAPIFailed();
    void retryVelisseLaunch();

    bool usesPhoneData() const;
    bool usesAddressData() const;
    bool isVelisseApp() const;
    bool isSyncing() const;
    QString text(const QString& key) const;

    QObject& m_owner;
    EventBus* m_bus = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    ServiceURLModel* m_serviceURL = nullptr;
    LanguageModel* m_language = nullptr;
    CodeLookupConfigModel* m_codeLookup = nullptr;
    SyncModel* m_sync = nullptr;
    PhoneCSVModel* m_phoneCSV = nullptr;
    AddressCSVModel* m_addressCSV = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    ChainProgress m_progress;
    QVariantMap m_selection;
    bool m_started = false;
    std::optional<Step> m_lastStep;
    std::unique_ptr<ImageStoreLocally> m_splashLoader;
};
