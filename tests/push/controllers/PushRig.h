/*
 * Sets up a push controller with its neighbours and lets a test drive it through the event bus.
 * The constructor adds the beans, starts the context, sets the global flags to a started app with
 * a logged-in representative and then initialises the controller. A test sends a message with
 * openOnAndroid() or a raw invoke(), and reads the result from the recording classes, from the
 * navigator's active view or from the log requests that reached the gateway. The global flags are
 * static, so the destructor sets several of them back.
 */
#pragma once

#include "brochure/catalogue/model/IGlimraItems.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/model/IMyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/model/LogModel.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "push/controllers/PushController.h"
#include "push/model/GetRepProfileModel.h"
#include "push/model/PushServiceModel.h"
#include "push/PushHarness.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakePushExtension.h"

#include <QJsonArray>

// Keeps the link names of "trackClick" calls and drops other actions, so links lists the clicks in
// the order they were tracked.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString&, const QString&, const QString& action,
               const QVariantMap& data) override
    {
        if (action == QLatin1String("trackClick"))
            links.append(data.value("linkName").toString());
    }
    QStringList links;
};

// Counts clearLastUpdated() and ignores the rest, which is enough to see whether a message made
// the in-box stale.
class CountingInbox : public Bean, public IMyMessagesModel {
public:
    void getData() override {}
    void resetModel() override {}
    void clearLastUpdated() override { ++cleared; }
    void getMessageList() override {}
    void updateUnreadMessages() override {}
    int cleared = 0;
};

// One object stands behind both sync interfaces, so a flag set through the model and a start asked
// of the manager are seen together.
class RecordingSync : public Bean, public ISyncManager, public ISyncModel {
public:
    void startSync(int) override { ++started; }
    void loadBrochure() override {}
    void abandonSync() override {}
    bool isNotification() const override { return fromNotification; }
    void setIsNotification(bool flag) override { fromNotification = flag; }
    void setIsSyncing(int value) override { syncing = value; }
    bool isStartSync() const override { return false; }
    void setIsStartSync(bool) override {}
    int zantSync() const override { return 0; }
    void setAllCustomerSync(bool) override {}
    int started = 0;
    int syncing = 0;
    bool fromNotification = false;
};

// Notes which of the two entry points was called, as "cust" or "rep", along with the products
// passed to it.
class RecordingGlimraItems : public Bean, public IGlimraItems {
public:
    void addGlimraItemstoWishlistForCust(const QJsonArray& items) override
    {
        calls.append({QStringLiteral("cust"), items});
    }
    void addGlimraItemstoWishlistForRep(const QJsonArray& items) override
    {
        calls.append({QStringLiteral("rep"), items});
    }
    QList<QPair<QString, QJsonArray>> calls;
};

// The push controller with the real preferences service, profile fetch, counters and remote
// log on a loopback gateway, a screen stack without a display, and recording stand-ins for the
// sync, the in-box, the catalogue and the analytics.
class PushRig {
public:
    // osText: the platform's OS text while the controller starts, which picks its opened-message
    // path; empty keeps the default.
    explicit PushRig(const QString& osText = {})
    {
        // Has to come before h.start(), because the controller picks its path for opened messages
        // while it starts.
        if (!osText.isEmpty())
            Settings::setOverride(QStringLiteral("osText"), osText);
        h.add<CounterModel>("counterModel");
        log = h.add<LogModel>("logModel");
        service = h.add<PushServiceModel>("pushServiceModel");
        h.add<GetRepProfileModel>("getRepProfileModel");
        views = h.add<GlobalViewManager>("globalViewManager");
        tracker = h.add<RecordingTracker>("omnitureTracker");
        inbox = h.add<CountingInbox>("myMessagesModel");
        sync = h.add<RecordingSync>("syncManager");
        items = h.add<RecordingGlimraItems>("brochureModel");
        push = h.add<PushController>("pushController");
        // Served before the start, so that a log record sent at any later point finds an answer.
        h.gateway->serve("/save", FakeGateway::Response::json(R"({"logMsgResp":{}})"));
        h.start();
        h.context->get<LocalDataModel>()->connect();
        views->setViewNavigator(&navigator);
        AppConstants::isAppStarted = true;
        AppConstants::isRepLogout = false;
        AppConstants::supportFullRepOrd = true;
        AppConstants::setCURRENT_SCREEN_NAME(QStringLiteral(""));
        // Settings and flags are in place before push->init() runs; a test that needs others
        // changes them afterwards.
        setOrdering(1);
        push->init();
    }
    ~PushRig()
    {
        AppConstants::isAppStarted = false;
        AppConstants::supportFullRepOrd = false;
        // An alert or busy loader left open by one test would still count as open in the next.
        AlertManager::closeAlert();
        LoadingManager::hideBusyLoader();
        Settings::setOverride(QStringLiteral("osText"), QVariant());
    }

    void setOrdering(int allowInbox)
    {
        // Works on a copy of the current settings and replaces the ordering block alone, so the
        // other settings survive. The display time is in milliseconds: 3000 keeps a banner up for
        // 3 s.
        AppConfigVO settings = *h.config->settings();
        FullRepOrderingVO block;
        block.allowInbox = allowInbox;
        block.pn_inapp_notfn_display_time = 3000;
        settings.fullRepOrdering = QVariant::fromValue(block);
        h.config->setSettings(settings);
    }

    // An Android invoke as the platform hands an opened message over.
    void invoke(const QVariantList& arguments)
    {
        h.bus.dispatch(ApplicationEvent(ApplicationEvent::INVOKE, arguments));
    }
    void openOnAndroid(const QVariantMap& payload)
    {
        // Wraps the payload the way the platform does: {"msgType":"x"} is sent as
        // notification={"extra":{"msgType":"x"}}.
        const QJsonObject extra{{"extra", QJsonObject::fromVariantMap(payload)}};
        invoke({QStringLiteral("notification=") +
                QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact))});
    }

    QString pushedView() const { return navigator.activeViewClass(); }
    QVariantMap pushedData() const { return navigator.activeViewData().toMap(); }

    // The remote log records sent so far, by their description.
    QStringList logged()
    {
        QStringList found;
        for (const FakeGateway::Request& request : h.gateway->requests()) {
            // Requests without a logMsg object give an empty record here and are passed over, so
            // calls to other services do not show up in the list.
            const QJsonObject record = request.json().object().value("logMsg").toObject();
            if (!record.isEmpty())
                found << record.value("logDesc").toString() + "|" +
                             record.value("objNm").toString() + "|" +
                             record.value("errCd").toString();
        }
        return found;
    }

    // Declared first and so destroyed last. The raw pointers below are beans of its context and
    // are good for as long as the rig lives.
    PushHarness h;
    FakePushExtension extension;
    ViewNavigator navigator;
    LogModel* log = nullptr;
    PushServiceModel* service = nullptr;
    GlobalViewManager* views = nullptr;
    RecordingTracker* tracker = nullptr;
    CountingInbox* inbox = nullptr;
    RecordingSync* sync = nullptr;
    RecordingGlimraItems* items = nullptr;
    PushController* push = nullptr;
};
