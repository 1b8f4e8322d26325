#pragma once

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "DemoMarket.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "shell/events/AppEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace demo_sign_in {
inline QQuickItem* part(RunningApp& running, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(running.navigator()->activeView(), name));
}

inline void tap(RunningApp& running, const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = part(running, name)) && item->isVisible() && item->width() > 0,
                             10000);
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(item));
}

inline void type(RunningApp& running, QQuickItem* input, const QString& text)
{
    QVERIFY(input);
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    for (const QChar c : text)
        QTest::keyClick(running.window, c.toLatin1());
}

inline bool isOptIn(const PopOverView* overlay)
{
    return overlay &&
           (overlay->viewClassName() == QLatin1String("RepOptInView") ||
            QString(overlay->metaObject()->className()).startsWith(QLatin1String("RepOptInView")));
}

inline PopOverView* optInIn(QQuickItem* item)
{
    auto* overlay = qobject_cast<PopOverView*>(item);
    if (isOptIn(overlay))
        return overlay;
    for (QQuickItem* child : item->childItems()) {
        if (PopOverView* found = optInIn(child))
            return found;
    }
    return nullptr;
}
} // namespace demo_sign_in

// Where the demonstration representative works after the sign-in: the order dashboard where the
// market's representatives order in full, else the brochure shelf.
inline QString demoRepresentativeScreen()
{
    return AppConstants::supportFullRepOrd ? QStringLiteral("OrderDashboardView")
                                           : QStringLiteral("BrochureListView");
}

// The PIN typed by finger on the keys of the pad inside pad, one touch a digit.
inline void tapPinKeys(QQuickWindow* window, QPointingDevice* touch, const QQuickItem* pad,
                       const QString& pin)
{
    for (const QChar key : pin) {
        const QQuickItem* button = findItemNamed(pad, QStringLiteral("lockKey_") + key);
        QVERIFY(button);
        const QPoint at = sceneCentre(button);
        QTest::touchEvent(window, touch).press(0, at, window);
        QTest::touchEvent(window, touch).release(0, at, window);
    }
}

// The find-a-representative opt-in the sign-in offers, placeholder or built screen.
inline PopOverView* demoOptInOverlay(QQuickWindow* window)
{
    return demo_sign_in::optInIn(window->contentItem());
}

// The demonstration representative signs in from the user-type screen on the packaged answers:
// the password change first where the market's sign-in is a first login, the PIN 2580 set up
// twice, the order dashboard (a web ordering market: its ordering page) reached and the opt-in the
// market offers declined, so it covers nothing below. entry is the user-type screen's control that
// leads to the sign-in screen (the become-a-representative landing has its own). onEachScreen,
// where given, looks at each screen of the way once it has settled: the sign-in, the password
// change, the PIN and the dashboard.
inline void signInDemoRepresentative(RunningApp& running, QPointingDevice* touch, bool firstLogin,
                                     const QString& entry = QStringLiteral("footerButton"),
                                     const std::function<void()>& onEachScreen = {})
{
    const auto lookAt = [&onEachScreen] {
        if (onEachScreen)
            onEachScreen();
        return !QTest::currentTestFailed();
    };
    using namespace demo_sign_in;
    ViewNavigator* navigator = running.navigator();
    // Markets without customers land on the sign-in screen itself, once the launch screen is gone.
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() != "launchView", 10000);
    const bool onSignIn =
        navigator->activeView() && navigator->activeView()->objectName() == "repLoginView";
    const bool selfAppointmentLanding =
        navigator->activeView() &&
        navigator->activeView()->objectName() == QLatin1String("userTypeSelfApptView");
    if (!onSignIn)
        tap(running, selfAppointmentLanding ? QStringLiteral("repLoginCircle") : entry);
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLoginView", 10000);
    QVERIFY(waitUntilSettled(running.window));
    if (!lookAt())
        return;
    type(running, part(running, "accountField"), "demo");
    type(running, part(running, "passwordField"), "secret");
    tap(running, "loginButton");
    if (firstLogin) {
        QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                     navigator->activeView()->objectName() == "changePasswordView",
                                 20000);
        QTRY_VERIFY(part(running, "formItem_passwordHint"));
        QVERIFY(waitUntilSettled(running.window));
        if (!lookAt())
            return;
        for (const QString name : {"newPassword", "reEnterNewPassword"})
            type(running,
                 const_cast<QQuickItem*>(findItemNamed(part(running, "formItem_" + name), "txt")),
                 "fresh-42");
        tap(running, "chngPwdButton");
        tap(running, "continueButton");
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLockView", 30000);
    for (int round = 0; round < 2; ++round) {
        QTRY_VERIFY(part(running, "lockKey_2"));
        QTRY_VERIFY(part(running, "pinBox0")->property("text").toString().isEmpty());
        QVERIFY(waitUntilSettled(running.window));
        if (!lookAt())
            return;
        tapPinKeys(running.window, touch, running.navigator()->activeView(),
                   QStringLiteral("2580"));
    }
    const AppConfigVO* settings = running.context->get<AppConfigModel>()->settings();
    // A web ordering market opens its ordering page only once the opt-in is answered.
    const bool webOrdering = settings && settings->isWebOrderingMarket();
    if (!webOrdering)
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), demoRepresentativeScreen(), 20000);
    if (!settings || settings->allowRepOptIn != QLatin1String("0")) {
        QTRY_VERIFY_WITH_TIMEOUT(demoOptInOverlay(running.window), 10000);
        if (webOrdering) {
            // Declined by its link, which leads on to the ordering page.
            QQuickItem* decline = nullptr;
            QTRY_VERIFY((decline = const_cast<QQuickItem*>(findItemNamed(
                             demoOptInOverlay(running.window), QStringLiteral("declineLink")))) &&
                        decline->isVisible());
            QVERIFY(waitUntilSettled(running.window));
            QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(decline));
        } else {
            running.bus.raise(AppEvent::CLOSE_OPTIN_APP);
        }
        QTRY_VERIFY(!demoOptInOverlay(running.window) ||
                    !demoOptInOverlay(running.window)->isVisible());
    }
    if (webOrdering)
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("ZantInAppView"),
                                  20000);
    if (!onEachScreen)
        return;
    QVERIFY(waitUntilSettled(running.window));
    lookAt();
}

// From the first start to the order dashboard in market: the market picked, then the sign-in
// above.
inline void signInDemoRepresentativeIn(RunningApp& running, QPointingDevice* touch,
                                       const QString& market, bool firstLogin)
{
    chooseDemoMarket(running, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(running, touch, firstLogin);
}
