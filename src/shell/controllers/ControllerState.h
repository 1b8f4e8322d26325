#pragma once

#include "core/context/Context.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class AppConfigModel;
class BexaMobileApp;
class EventBus;
class ISyncState;
class LanguageModel;
class NetworkManager;

// What the parts of the application controller share: the lifecycle fields that several of
// them read and write, the beans they all use, and the hooks through which one part asks for
// the work of another that may not be there. All fields live as long as the process.
struct ControllerState {
    // ---- Lifecycle ----------------------------------------------------------------------
    // The application complete signal has arrived.
    bool isApplicationComplete = false;
    // A network status report has arrived.
    bool isNetworkStatusComplete = false;
    // The three local databases are open.
    bool isDbConnected = false;
    // The next first-screen choice is a restart after a reset.
    bool isAppRestart = false;
    // This run began with an upgrade from another app version.
    bool isAppVersionChanged = false;
    // The PIN lock was put up as the first screen.
    bool isLockAddedOnLaunch = false;
    // Activation and unlock state.
    bool isWaitingForSync = false;
    bool isPinUnlocked = false;
    // The opt-in was offered at set-up.
    bool isOptIn = false;
    // When a representative with a PIN left the app; none until then.
    std::optional<qint64> timeOnDormant;
    // Outage notices shown (also kept in the key/value store).
    int nOutageCallCount = 0;

    // ---- Beans every part uses ------------------------------------------------------------
    QPointer<BexaMobileApp> app;
    EventBus* bus = nullptr;
    AppConfigModel* config = nullptr;
    LanguageModel* language = nullptr;
    NetworkManager* network = nullptr;
    ISyncState* sync = nullptr;
    const Context* context = nullptr;

    // A bean of a feature above the shell, by the interface it offers; null while that feature
    // is not in the bean list, and the step that needs it is then skipped.
    template <class T>
    T* feature() const
    {
        return context ? context->get<T>() : nullptr;
    }

    bool isOnline() const;
    bool isSyncing() const;
    // A web ordering market (or user): the market settings enableZantMarket and
    // isZantRolloutComplete both set, or a representative profile whose isZantREP is "Y".
    bool isWebOrdering();
    // The text of the current table for a named key.
    QString text(const QString& key) const;

    // ---- Hooks filled by the parts that own the work ---------------------------------------
    // The screen-lock listeners (activation and lock timing); nothing until that part fills it.
    std::function<void()> addLockListeners;
    // The set-up sequence stopped on an error: the error alerts show the set-up error alert,
    // with Retry running retry when one is given.
    std::function<void(const QString& reason, const std::function<void()>& retry)> setupFailed;
};
