#pragma once

#include "core/managers/LoadingManager.h"
#include "DemoSignIn.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "Screenshots.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQuickItem>
#include <QTest>

// Moving through the checkout's steps of the running app as a user does.
namespace demo_steps {

// The screen is on top, its answers are in and it has settled.
inline void waitFor(RunningApp& running, const QString& viewClass)
{
    QTRY_COMPARE_WITH_TIMEOUT(running.navigator()->activeViewClass(), viewClass, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(running.window));
}

// As the number keypad leaves it: the box's text changes and the row reports it.
inline void setQuantity(RunningApp& running, const QString& rowName, const QString& quantity)
{
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = demo_sign_in::part(running, rowName)) != nullptr, 10000);
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(row, "quantityBox"));
    QVERIFY(box);
    QVERIFY(box->setProperty("displayText", quantity));
}

// The presentation model of the screen on top, if there is one.
inline QObject* activeModel(RunningApp& running)
{
    QQuickItem* view = running.navigator()->activeView();
    return view ? view->property("presentationModel").value<QObject*>() : nullptr;
}

// The settled window saved under the screenshots folder.
inline void shoot(RunningApp& running, const QString& name)
{
    QVERIFY(waitUntilSettled(running.window));
    QVERIFY(running.window->grabWindow().save(screenshotPath(name)));
}

} // namespace demo_steps
