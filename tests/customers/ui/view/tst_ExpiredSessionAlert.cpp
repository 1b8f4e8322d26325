/*
 * Drives a customer list load whose token is refused twice and checks the alert the user ends up
 * with. init() builds a harness with a fake gateway and a fake token renewer, puts the app's frame
 * in a real window and leaves raw pointers to the renewer and the list model for the test. The
 * test then steps through load, renewal and second refusal, waiting for each stage before it
 * causes the next. What is drawn is read by walking the item tree with alertPart(), and the retry
 * button is pressed with a mouse click at its place in the window.
 */
#include "configuration/model/vo/LanguageResourceVO.h"
#include "controls/managers/OverlayPresenter.h"
#include "core/constants/AppConstants.h"
#include "customers/CustomerFixture.h"
#include "customers/model/CustomerDetailsModel.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/ErrorAlerts.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeTokenRenewer.h"
#include "support/QuickSettle.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
const QString LIST = QStringLiteral("/GetCustomerDetails");
const QByteArray EXPIRED = R"({"custProfile":{"success":false,"code":"600"}})";

// The visible item of that name inside the drawn alert's card.
QQuickItem* alertPart(QQuickItem* root, const QString& name)
{
    // An invisible item ends the walk for its whole subtree, so an alert that exists but is hidden
    // yields null just as a missing one does.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == QLatin1String("card")) {
        // The name is looked up only below a card, so an item of the same name elsewhere in the
        // frame is not mistaken for the alert's. A hidden or absent part gives null, and the
        // caller's loop then goes on with the card's siblings.
        auto* part = const_cast<QQuickItem*>(findItemNamed(root, name));
        return part && part->isVisible() ? part : nullptr;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = alertPart(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

// The sign-in screen over the app's frame while the customer list loads after a sign-in, its
// token expiring again right after the renewal: what the user then sees.
class tst_ExpiredSessionAlert : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void expiredAgainShowsTheUnexpectedErrorWithRetry();

private:
    // Declared before the view, so that if cleanup() has not run, the view is still destroyed
    // first, members being destroyed in reverse order.
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // Set anew by init() and never deleted here. Not to be used once cleanup() has dropped the
    // harness.
    FakeTokenRenewer* m_renewer = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
};

void tst_ExpiredSessionAlert::init()
{
    m_harness =
        std::make_unique<ControllerHarness>(true, [this](Context& context, FakeGateway& gateway) {
            // The sources point at the fake gateway, which is how the list request comes to be
            // counted and answered under LIST.
            auto* sources = context.add<FakeCustomerSources>(QStringLiteral("sources"));
            sources->baseUrl = gateway.url(QString()).toString();
            m_renewer = context.add<FakeTokenRenewer>(QStringLiteral("loginModel"));
        });
    m_customers = m_harness->add<CustomerDetailsModel>(QStringLiteral("customerDetailsModel"));
    // The alerts drawn over the frame, as the app draws them.
    m_harness->add<OverlayPresenter>(QStringLiteral("overlayPresenter"));
    m_harness->start();
    // A failed check returns from init() at once, and Qt Test then skips the test function. The
    // members may be only partly set at that point.
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    m_harness->config->setSettings(AppConfigVO());
    UserVO& user = m_harness->config->userVO();
    user.isRep = 1;
    user.userId = QStringLiteral("rep7");
    user.acctNr = QStringLiteral("A77");
    user.token = QStringLiteral("T0");
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ExpiredSessionAlert::cleanup()
{
    // The view goes before the harness that made it. Both resets do nothing on an empty pointer,
    // so this also works after an init() that stopped early.
    m_view.reset();
    m_harness.reset();
}

void tst_ExpiredSessionAlert::expiredAgainShowsTheUnexpectedErrorWithRetry()
{
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    navigator->pushView(QStringLiteral("RepLoginView"));
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("RepLoginView"));
    QVERIFY(waitUntilSettled(m_view.get()));
    // The answer stays in place for both the first request and the repeat after the renewal, which
    // is what makes the fresh token look expired too.
    m_harness->gateway.serve(LIST, FakeGateway::Response::json(EXPIRED));
    LoadingManager::showBusyLoader();

    m_customers->loadCustomerList();
    // The first refusal must ask for exactly one renewal. Supplying "T5" sends the list request
    // again, bringing its count to 2, and that answer carries code 600 once more.
    QTRY_COMPARE(m_renewer->requests(), 1);
    m_renewer->supply(QStringLiteral("T5"));
    QTRY_COMPARE(m_harness->gateway.requestCount(LIST), 2);
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    // Moves the harness's clock past the alert's delay instead of waiting for it. This comes after
    // the service has finished, so that the second refusal is already in when the time passes.
    m_harness->time.advance(ErrorAlerts::ERROR_DELAY_MS);

    QTRY_VERIFY(alertPart(m_view->rootObject(), QStringLiteral("message")));
    QVERIFY(!LoadingManager::isOpen());
    // Still 1 after two refusals: the second one leads to the alert and not to another renewal.
    QCOMPARE(m_renewer->requests(), 1);
    QCOMPARE(alertPart(m_view->rootObject(), QStringLiteral("message"))
                 ->property("text")
                 .toString()
                 .trimmed(),
             LanguageResourceVO::defaultText(QStringLiteral("error_unexpected")) +
                 QStringLiteral("{A008}"));
    QQuickItem* retry = alertPart(m_view->rootObject(), QStringLiteral("mainButton"));
    QVERIFY(retry);
    QCOMPARE(retry->property("label").toString(),
             LanguageResourceVO::defaultText(QStringLiteral("global_button_retry")));
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("RepLoginView"));

    // Retry loads the list again.
    m_harness->gateway.serve(LIST, FakeGateway::Response::json(
                                       R"({"custProfile":{"success":true,"custProfileList":[]}})"));
    // The successful answer is served before the click, since the retry would otherwise meet code
    // 600 again. The two earlier requests plus this one make 3.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(retry));
    QTRY_COMPARE(m_harness->gateway.requestCount(LIST), 3);
}

QTEST_MAIN(tst_ExpiredSessionAlert)
#include "tst_ExpiredSessionAlert.moc"
