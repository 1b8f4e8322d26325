#pragma once

#include "BexaMobileApp.h"
#include "DemoAppRun.h"
#include "DemoMarket.h"
#include "DemoSignIn.h"
#include "GlobalEvents.h"
#include "MenuEntry.h"
#include "MenuPanel.h"
#include "QuickSettle.h"
#include "Screenshots.h"
#include "ViewNavigator.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The demonstration representative signed in on the packaged answers, picking the payment
// screens from the menu.
class PaymentDemo {
public:
    explicit PaymentDemo(QPointingDevice* touch)
        : m_touch(touch)
    {}

    RunningApp& app() { return *m_run.running; }
    ViewNavigator* navigator() { return m_run.running->navigator(); }
    bool started() const { return m_run.started(); }

    void signIn(const QString& market, bool firstLogin)
    {
        chooseDemoMarket(app(), market);
        if (QTest::currentTestFailed())
            return;
        signInDemoRepresentative(app(), m_touch, firstLogin);
    }

    void pick(const QString& view)
    {
        app().bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
        MenuPanel* menu = app().app->menuPanel();
        QVERIFY(menu);
        QTRY_VERIFY(menuRowOf(menu, view) >= 0);
        menu->pick(menuRowOf(menu, view));
    }

    QQuickItem* part(const QString& name)
    {
        return const_cast<QQuickItem*>(findItemNamed(navigator()->activeView(), name));
    }

    void tap(const QString& name)
    {
        QQuickItem* item = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible(), 10000);
        tapItem(item);
    }

    void tapItem(QQuickItem* item)
    {
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(item));
    }

    void shoot(const QString& name, const QString& market)
    {
        QVERIFY(waitUntilSettled(app().window));
        QVERIFY(app().window->grabWindow().save(
            screenshotPath(QStringLiteral("demo_%1_%2.png").arg(name, market))));
    }

private:
    static int menuRowOf(const MenuPanel* menu, const QString& view)
    {
        const QVariantList rows = menu->property("dataProvider").toList();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].toMap().value(MenuEntry::VIEW).toString() == view)
                return i;
        }
        return -1;
    }

    DemoAppRun m_run;
    QPointingDevice* m_touch;
};
