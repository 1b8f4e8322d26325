/*
 * Drives the demo app through its payment screens by signing in, picking menu entries and tapping
 * parts found by object name. A payment runs through signIn(), pick(), quickPayWithPin() and
 * agreeToPay(), in that order, since each step relies on the screen the one before it leaves. The
 * Qt Test macros leave only the helper they stand in, so a caller has to look at
 * currentTestFailed() or a null result before going on.
 */
#pragma once

#include "core/managers/LoadingManager.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/AssetsCopy.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QDate>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The reference the packaged payment answer gives a payment made on day.
inline QString demoPaymentReference(const QDate& day)
{
    return QStringLiteral("DEMO-TX-") + day.toString(Qt::ISODate) + QStringLiteral("-0001");
}

// The demonstration representative signed in on the packaged answers, picking the payment
// screens from the menu.
class PaymentDemo {
public:
    // The touch device is borrowed and must outlive this object.
    explicit PaymentDemo(QPointingDevice* touch)
        : m_touch(touch)
    {}

    // Dereferences the running app without a check, so a test verifies started() before using it.
    RunningApp& app() { return *m_run.running; }
    ViewNavigator* navigator() { return m_run.running->navigator(); }
    bool started() const { return m_run.started(); }

    void signIn(const QString& market, bool firstLogin)
    {
        chooseDemoMarket(app(), market);
        // A failed market choice returns here as if nothing had happened; without this test,
        // sign-in would go on from the wrong screen.
        if (QTest::currentTestFailed())
            return;
        signInDemoRepresentative(app(), m_touch, firstLogin);
    }

    void pick(const QString& view)
    {
        app().bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
        MenuPanel* menu = app().app->menuPanel();
        QVERIFY(menu);
        // The rows may arrive some time after the event that asks for them, and menuRowOf() is
        // negative until the wanted one is there.
        QTRY_VERIFY(menuRowOf(menu, view) >= 0);
        menu->pick(menuRowOf(menu, view));
    }

    // Searches the active view alone. Things that lie elsewhere in the window, such as the outage
    // notice, have to be looked up from the window's content item.
    QQuickItem* part(const QString& name)
    {
        return const_cast<QQuickItem*>(findItemNamed(navigator()->activeView(), name));
    }

    void tap(const QString& name)
    {
        QQuickItem* item = nullptr;
        // The part is looked up again on each try, so a view replaced during the wait leaves no
        // stale pointer behind.
        QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible(), 10000);
        tapItem(item);
    }

    void tapItem(QQuickItem* item)
    {
        // The click goes to a point in the window, not to the item, so an item still moving could
        // be missed.
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(item));
    }

    // Quick pay is refused with an outage code while the status service announces an outage.
    static bool writeQuickPayOutage(AssetsCopy& assets)
    {
        // True means that both files were written; a failed first write skips the second. The wide
        // span between startDate and endDate keeps the outage in force when the test runs.
        return assets.write(QStringLiteral("json/quickPay.json"),
                            R"({"quickPayResp":{"success":false,"code":"",)"
                            R"("errors":[{"errCd":"10513","errMsg":"Paused"}]}})") &&
               assets.write(
                   QStringLiteral("json/getSystemStatus.json"),
                   R"({"getSystemStatusResp":{"systemStatus":{"outageType":"partial",)"
                   R"("isThereAnOutage":1,"notificationTitle":"Payments are resting",)"
                   R"("outageMessage":"<p>Back soon.</p>","startDate":"2020-01-01T00:00:00",)"
                   R"("endDate":"2099-01-01T00:00:00"},)"
                   R"("Translations":{"retry":"Retry","close":"Close","continue":"Continue"}}})");
    }

    // The quick pay screen once its options are shown, with the PIN typed in.
    QObject* quickPayWithPin()
    {
        QObject* pm = nullptr;
        // The QTRY and QVERIFY macros expand to a bare return, which a function returning a
        // pointer cannot contain, so they run inside a void lambda.
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(navigator()->activeViewClass(),
                                      QStringLiteral("QuickPayView"), 10000);
            // The navigator can name the class before the view exists, hence a second wait for the
            // view itself.
            QTRY_VERIFY_WITH_TIMEOUT(navigator()->activeView(), 10000);
            pm = navigator()->activeView()->property("presentationModel").value<QObject*>();
            QVERIFY(pm);
            QTRY_VERIFY_WITH_TIMEOUT(pm->property("optionsVisible").toBool(), 10000);
            // The PIN is handed straight to the presentation model, without key events.
            QMetaObject::invokeMethod(pm, "keepPin", Q_ARG(QString, "2580"));
        }();
        // pm may already be set when the wait for the options fails, so the test's state decides,
        // not the pointer.
        return QTest::currentTestFailed() ? nullptr : pm;
    }

    void agreeToPay(QObject* pm)
    {
        tap(QStringLiteral("submitButton"));
        QTRY_VERIFY(pm->property("sheetVisible").toBool());
        const QQuickItem* sheet = findItemNamed(navigator()->activeView(), "quickPaySheet");
        QVERIFY(sheet);
        const QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
        // The card rises from the bottom: in a sheet 800 high, y of 800 is still out of sight and
        // y of 500 is in view. Waiting for this keeps the next tap from coming before the card.
        QTRY_VERIFY(card && card->isVisible() && card->y() < sheet->height());
        tap(QStringLiteral("agreeButton"));
    }

    // The outage notice slides in from the right: tapped once it is in place.
    void closeOutageNotice()
    {
        QQuickItem* root = app().window->contentItem();
        QQuickItem* close = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (close = const_cast<QQuickItem*>(findItemNamed(root, "continueBtn"))) &&
                close->isVisible(),
            10000);
        const QRect window(QPoint(), app().window->size());
        // The button counts as visible while the notice is still outside the right edge, so its
        // centre must also lie within the window.
        QTRY_VERIFY_WITH_TIMEOUT(window.contains(sceneCentre(close)), 10000);
        tapItem(close);
        QTRY_VERIFY(!findItemNamed(root, "continueBtn"));
        QTRY_VERIFY(!LoadingManager::isOpen());
    }

    // On the quick pay screen: the first agreement meets the outage notice; once it is closed
    // and the packaged payment answer is back, the next agreement pays.
    void payAfterTheOutageNotice(AssetsCopy& assets)
    {
        QObject* pm = quickPayWithPin();
        QVERIFY(pm);
        agreeToPay(pm);
        if (QTest::currentTestFailed())
            return;
        closeOutageNotice();
        if (QTest::currentTestFailed())
            return;
        // Must come before the second agreement, which would otherwise meet the outage answer
        // again.
        QVERIFY(assets.restore(QStringLiteral("json/quickPay.json")));
        // Reuses the same pm, so the quick pay screen must have stayed up behind the notice.
        agreeToPay(pm);
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->activeViewClass(),
                                  QStringLiteral("QuickPaymentConfirmation"), 10000);
    }

    void shoot(const QString& name, const QString& market)
    {
        QVERIFY(waitUntilSettled(app().window));
        // Name "pay" and market "UK" give demo_pay_UK.png.
        QVERIFY(app().window->grabWindow().save(
            screenshotPath(QStringLiteral("demo_%1_%2.png").arg(name, market))));
    }

    // Every text of the settled root is drawn whole inside the window.
    void verifyTextsWhole(const QQuickItem* root)
    {
        QVERIFY(waitUntilSettled(app().window));
        const QStringList cut = textsCutOrOutside(root);
        // The offending texts become the failure message, one to a line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

private:
    DemoAppRun m_run;
    QPointingDevice* m_touch;
};
