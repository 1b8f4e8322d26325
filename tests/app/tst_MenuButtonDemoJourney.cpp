#include "configuration/model/LanguageModel.h"
#include "core/managers/LoadingManager.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

// The slide-out menu opens by the header's menu button on the screen each kind of user lands
// on, in the running app: the brochure shelf for a customer, the order dashboard for a
// representative; the representative's menu draws the count of unread messages in every market.
class tst_MenuButtonDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void landingMenuOpensByItsButton_data();
    void landingMenuOpensByItsButton();
    void messagesRowCountsTheUnreadMessages_data();
    void messagesRowCountsTheUnreadMessages();

private:
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_MenuButtonDemoJourney::landingMenuOpensByItsButton_data()
{
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("landing");
    QTest::newRow("customer") << false << "BrochureListView";
    QTest::newRow("representative") << true << "OrderDashboardView";
}

void tst_MenuButtonDemoJourney::landingMenuOpensByItsButton()
{
    QFETCH(bool, representative);
    QFETCH(QString, landing);
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    if (representative)
        signInDemoRepresentative(app, m_touch, false);
    else
        demo_sign_in::tap(app, "continueLink");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), landing, 60000);
    auto* shell = app.context->get<GlobalViewManager>();
    QVERIFY(shell);
    QVERIFY(!shell->isMenuOpen());

    // The first brochure sync covers the screen with its busy overlay until it ends.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    demo_sign_in::tap(app, "menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
}

void tst_MenuButtonDemoJourney::messagesRowCountsTheUnreadMessages_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("FR") << "FR" << false;
    QTest::newRow("AE") << "AE" << true;
}

namespace {
// The drawn menu row whose label reads text.
const QQuickItem* menuRowLabelled(const QQuickItem* root, const QString& text)
{
    for (const QQuickItem* child : root->childItems()) {
        const QQuickItem* label = findItemNamed(child, QStringLiteral("label"));
        if (label && label->parentItem() == child && label->property("text").toString() == text &&
            findItemNamed(child, QStringLiteral("badge")))
            return child;
        if (const QQuickItem* found = menuRowLabelled(child, text))
            return found;
    }
    return nullptr;
}
} // namespace

// The packaged in-box holds unread messages: the messages row of the menu shows their count
// once the representative has signed in, in each market's own menu.
void tst_MenuButtonDemoJourney::messagesRowCountsTheUnreadMessages()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    RunningApp& app = *m_run->running;
    signInDemoRepresentativeIn(app, m_touch, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    auto* shell = app.context->get<GlobalViewManager>();
    demo_sign_in::tap(app, "menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    const QString label =
        app.context->get<LanguageModel>()->languageResourceVO().text("rnav_my_messages");
    const QQuickItem* row = nullptr;
    QTRY_VERIFY((row = menuRowLabelled(app.app->menuPanel(), label)));
    const QQuickItem* badge = findItemNamed(row, QStringLiteral("badge"));
    QTRY_VERIFY(badge->isVisible());
    QVERIFY(badge->property("label").toString().toInt() > 0);
}

QTEST_MAIN(tst_MenuButtonDemoJourney)
#include "tst_MenuButtonDemoJourney.moc"
