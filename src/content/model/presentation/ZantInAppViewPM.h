#pragma once

#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/context/PresentationModel.h"
#include "platform/web/NativeWebView.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class Event;
class GlobalViewManager;
class IBusyOverlay;
class IPageLoadTracker;
class ISyncModel;
class ISyncState;
class ZantModel;

// The web ordering view's behaviour: when its one web view is made, which page it opens first
// (the representative's posted sign-in form or the customer's page), the renewal of an aged
// sign-in token, what the pages' "openAppView" commands do, and when the web view is shown.
//
// Pages are heard only from the origins of the two configured service addresses; the sign-in
// document, the token and the digest are never written to any log.
class ZantInAppViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool webViewShown READ webViewShown NOTIFY webViewShownChanged)
public:
    static inline const QString SECTION = QStringLiteral("Zant");
    static constexpr int RESET_DELAY_MS = 500;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The screen is complete: starts without a page and, unless a web ordering sync runs,
    // asks for the web view's store; webViewWanted() follows once it is ready.
    Q_INVOKABLE void start();
    // The web view made on webViewWanted(), now on the screen: its page function, then its
    // first page.
    Q_INVOKABLE void attachPage(NativeWebView* view);
    // Other screens cover or uncover this one: the web view goes and comes back, page kept.
    Q_INVOKABLE void cover();
    Q_INVOKABLE void uncover();
    Q_INVOKABLE void release();

    // The page's command (the one argument of "openAppView").
    void openAppView(const QString& command);
    bool webViewShown() const { return m_shown; }
    bool hasWebView() const { return m_view != nullptr; }
    ScriptBridge* bridge() const { return m_bridge; }

Q_SIGNALS:
    void webViewWanted();
    void webViewShownChanged();

protected:
    void tearDown() override;

private:
    void prepareWebView();
    void showFirstPage(bool forced);
    void postSignInForm();
    void openCustomerPage();
    void onLocationChange();
    void onDailySyncFinished();
    void onTokenUpdated();
    void onRenewalFailed(const Event& event);
    void setShown(bool shown);
    void pushView(const QString& viewClass, const QVariant& data = {});
    void share();
    void resetApp();
    bool isRep() const;
    // The user's language, handed to a packaged page.
    QString language() const;
    static void logLine(const QString& line);

    AppConfigModel* m_config = nullptr;
    ZantModel* m_zant = nullptr;
    ISyncState* m_syncState = nullptr;
    ISyncModel* m_sync = nullptr;
    IBusyOverlay* m_busy = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    QPointer<WebLocalStore> m_store;
    QPointer<ScriptBridge> m_bridge;
    QPointer<NativeWebView> m_view;
    bool m_storeAsked = false;
    bool m_shown = true;
    bool m_awaitingToken = false;
};
