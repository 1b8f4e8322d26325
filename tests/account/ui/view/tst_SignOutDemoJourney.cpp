/*
 * Signs a representative in by touch, picks the sign-out row of the menu, confirms the alert and
 * waits for RepLoginView. The account field there must show the number typed at the first sign-in
 * and be locked. The steps build on each other, so the test stops if the sign-in helper has
 * failed.
 */
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/JourneyEnd.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

// Demonstration mode without a network: a representative signs in with her own account, signs
// out from the menu, and the sign-in that follows holds her account, not another one.
class tst_SignOutDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInAfterSignOutHoldsTheAccountTyped_data();
    void signInAfterSignOutHoldsTheAccountTyped();

private:
    // Created on first use and kept for the later data rows; it outlives the app run, which is new
    // for each row.
    QPointingDevice* m_touch = nullptr;
};

void tst_SignOutDemoJourney::signInAfterSignOutHoldsTheAccountTyped_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK, the shared sign-in answer") << "UK" << false;
    QTest::newRow("AE, the market's own answer, right to left") << "AE" << true;
}

void tst_SignOutDemoJourney::signInAfterSignOutHoldsTheAccountTyped()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    DemoAppRun demo;
    QVERIFY(demo.started());
    RunningApp& running = *demo.running;
    signInDemoRepresentativeIn(running, m_touch, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // The sign-in helper types this account number.
    const QString typed = QStringLiteral("demo");

    MenuPanel* menu = running.app->menuPanel();
    QVERIFY(menu);
    // The row is looked up by view name and awaited, since the menu may gain it some time after
    // the sign-in; a negative index means it is not there yet.
    QTRY_VERIFY(menuRowOf(menu, ViewConstants::LOGOUT_VIEW) >= 0);
    menu->pick(menuRowOf(menu, ViewConstants::LOGOUT_VIEW));
    QTRY_VERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QTRY_COMPARE_WITH_TIMEOUT(running.navigator()->activeViewClass(),
                              QStringLiteral("RepLoginView"), 10000);

    const QQuickItem* account = demo_sign_in::part(running, "accountField");
    QVERIFY(account);
    QTRY_COMPARE(account->property("text").toString(), typed);
    // Shown but not editable: the next sign-in is bound to this account.
    QVERIFY(!account->isEnabled());
    shootJourneyEnd(running.window, "SignOut", market);
}

QTEST_MAIN(tst_SignOutDemoJourney)
#include "tst_SignOutDemoJourney.moc"
