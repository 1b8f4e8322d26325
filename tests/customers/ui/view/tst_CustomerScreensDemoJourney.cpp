#include "brochure/DemoViewer.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "customers/ConnectedApp.h"
#include "customers/CustomerRows.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "customers/ui/comp/CustomerListRule.h"
#include "customers/ui/view/CustomersPendingOrderViewRule.h"
#include "platform/push/LocalPushService.h"
#include "platform/system/AppInvocations.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// The customer row's name label that reads text, below root.
QQuickItem* labelOf(QQuickItem* root, const QString& text)
{
    if (!root)
        return nullptr;
    if (root->objectName() == QLatin1String("labelName") && root->property("text") == text)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = labelOf(child, text))
            return found;
    }
    return nullptr;
}
} // namespace

// The whole app in demonstration mode without a network, the demo representative of a
// full-ordering market signed in on the packaged answers: the menu opens the customer list, and
// the push message about waiting customer orders opens the customers' pending orders.
class tst_CustomerScreensDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuOpensTheCustomerList();
    void customerListTextsWhole_data();
    void customerListTextsWhole();
    void pushMessageOpensTheCustomersOrders();
    void screensMirrorRightToLeft_data();
    void screensMirrorRightToLeft();
    void orderLineMessageInTheLanguage_data();
    void orderLineMessageInTheLanguage();
    void orderLinesShowTheirPagesOnceTheBrochureIsOpened_data();
    void orderLinesShowTheirPagesOnceTheBrochureIsOpened();
    void menuOpensAtTheTopOnTheScreensRow_data();
    void menuOpensAtTheTopOnTheScreensRow();
    void menuOpensAtTheTopAfterAPickAtItsEnd();
    void menuScrollsItsLastRowIntoTheWindow_data();
    void menuScrollsItsLastRowIntoTheWindow();
    void dashboardBadgeCountsTheOrdersNotYetViewed();

private:
    // fullOrdering: the market orders for the representative's customers, with a large book.
    void signIn(const QString& market, bool firstLogin, bool fullOrdering = true);
    QQuickItem* activeScreen(const QString& objectName) const;
    // Waits for the screen on top, settled, and compares its drawing with UK's.
    void lookAt(const QString& market, const QString& objectName);
    void tap(QQuickItem* item);
    // The dashboard's tile of the customers' orders, once it is drawn.
    void tapCustomersOrdersTile();
    // From the dashboard: the first of the customers' orders opened, its lines read in.
    void openFirstCustomerOrder();
    // Opens the menu from the screen on top and checks it shows its first row and highlights
    // the screen's own row.
    void verifyMenuOpensOnTheScreen();
    // In a phone's window, shorter than the representative's menu: signed in, the menu open and
    // still.
    void openTheMenuOnAPhone(const QString& market, bool firstLogin);
    // The mirror check leaves form fields to their own layout, so the search prompt is asked
    // itself: its words start at the reading edge of the search box.
    void verifySearchPromptAtReadingEdge(bool rightToLeft);
    // The app closed and started again on its storage, unlocked with the demonstration PIN, on
    // the order dashboard.
    void restartAndUnlock();

    std::unique_ptr<ConnectedApp> m_running;
    RunningApp* m_app = nullptr;
    std::unique_ptr<AppInvocations> m_invocations;
    QPointingDevice* m_touch = nullptr;
};

void tst_CustomerScreensDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_running = std::make_unique<ConnectedApp>();
    m_app = m_running->app.get();
    QVERIFY(m_app);
    m_invocations = std::make_unique<AppInvocations>(QStringLiteral("tst_CustomerScreensDemo"));
    m_app->app->attachInvocations(m_invocations.get());
}

void tst_CustomerScreensDemoJourney::cleanup()
{
    m_app = nullptr;
    m_running.reset();
    m_invocations.reset();
    AppConstants::resetState();
}

// Through the sign-in screens to the order dashboard; the market's packaged customer book is
// loaded on the way.
void tst_CustomerScreensDemoJourney::signIn(const QString& market, bool firstLogin,
                                            bool fullOrdering)
{
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // The order dashboard announces the start once it shows, so push messages are routed.
    QTRY_VERIFY(AppConstants::isAppStarted);
    QCOMPARE(AppConstants::supportFullRepOrd, fullOrdering);
    auto* customers = m_app->context->get<CustomerDetailsModel>();
    QTRY_VERIFY_WITH_TIMEOUT(customers->customerGroupList().size() > (fullOrdering ? 10 : 0),
                             10000);
}

QQuickItem* tst_CustomerScreensDemoJourney::activeScreen(const QString& objectName) const
{
    QQuickItem* screen = m_app->navigator()->activeView();
    return screen && screen->objectName() == objectName ? screen : nullptr;
}

void tst_CustomerScreensDemoJourney::menuOpensTheCustomerList()
{
    signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    int row = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = menu->dataProvider();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows[i].toMap().value("view").toString() == "CustomerListView")
                    row = i;
            }
            return row >= 0;
        }(),
        10000);
    menu->pick(row);

    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen("customerListView")), 10000);
    auto* list = screen->findChild<QQuickItem*>("customerList");
    QVERIFY(list);
    const QStringList shown = shownRowNames(*list->property("rule").value<CustomerListRule*>());
    QVERIFY2(shown.mid(shown.indexOf("[A]"), 3) == (QStringList{"[A]", "Adam Ray", "anna Berg"}),
             qPrintable(shown.join(", ")));
    QVERIFY(!shown.contains("Rep Own"));
    QVERIFY(grabSettled(m_app->window)
                .save(screenshotPath(QStringLiteral("CustomerListView_demo_UK.png"))));
    {
        const QStringList cut = textsCutOrOutside(screen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

void tst_CustomerScreensDemoJourney::customerListTextsWhole_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<bool>("fullOrdering");
    QTest::newRow("RU") << "RU" << false << false;
    QTest::newRow("FR") << "FR" << false << true;
    QTest::newRow("AE") << "AE" << true << true;
}

// The add button's label and the search prompt read whole in a phone's window, in markets
// whose words are longer than English ones.
void tst_CustomerScreensDemoJourney::customerListTextsWhole()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(bool, fullOrdering);
    m_app->window->resize(360, 640);
    signIn(market, firstLogin, fullOrdering);
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, "CustomerListView") >= 0, 10000);
    menu->pick(menuRowOf(menu, "CustomerListView"));
    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen("customerListView")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// In the right-to-left market, whose demonstration sign-in is a first login.
void tst_CustomerScreensDemoJourney::pushMessageOpensTheCustomersOrders()
{
    signIn("AE", true);
    if (QTest::currentTestFailed())
        return;
    LocalPushService push(nullptr, m_invocations.get(), [] { return false; });
    push.deliver({{"msgType", "repCampOverSoonPendOrd"}}, "Campaign ending soon");

    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen("customersPendingOrderView")), 10000);
    QCOMPARE(m_app->navigator()->activeViewData().toMap().value("isNotification").toBool(), true);
    auto* rule = screen->property("rule").value<CustomersPendingOrderViewRule*>();
    QVERIFY(rule);
    QTRY_VERIFY_WITH_TIMEOUT(rule->listVisible(), 10000);
    QCOMPARE(rule->orders()->count(),
             m_app->context->get<CustPendingOrderModel>()->custPendingOrderList().size());
    QVERIFY(rule->orders()->count() >= 3);
    QVERIFY(grabSettled(m_app->window)
                .save(screenshotPath(QStringLiteral("CustomersPendingOrderView_demo_AE.png"))));
    {
        const QStringList cut = textsCutOrOutside(screen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

void tst_CustomerScreensDemoJourney::lookAt(const QString& market, const QString& objectName)
{
    QQuickItem* screen = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screen = activeScreen(objectName)), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(market, objectName, screen);
}

void tst_CustomerScreensDemoJourney::tap(QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_CustomerScreensDemoJourney::verifySearchPromptAtReadingEdge(bool rightToLeft)
{
    const QQuickItem* box = findItemNamed(activeScreen("customerListView"), "searchBox");
    const QQuickItem* prompt = box ? findItemNamed(box, "promptLabel") : nullptr;
    QVERIFY(prompt && prompt->isVisible());
    const QRectF words = mirrored_screens::inkOf(prompt);
    const QRectF field = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    QVERIFY2(rightToLeft ? words.center().x() > field.center().x()
                         : words.center().x() < field.center().x(),
             qPrintable(QStringLiteral("prompt at %1-%2 of the box %3-%4")
                            .arg(words.left())
                            .arg(words.right())
                            .arg(field.left())
                            .arg(field.right())));
}

// UK first: each AE screen is compared with its UK drawing.
void tst_CustomerScreensDemoJourney::screensMirrorRightToLeft_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The first customer's street, city and mobile number as the market's customer book has them.
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("mobile");
    QTest::newRow("UK") << "UK" << false << "1 High Street"
                        << "Leeds"
                        << "700900000";
    QTest::newRow("AE") << "AE" << true << "1 شارع الشيخ زايد"
                        << "دبي"
                        << "1900000";
}

void tst_CustomerScreensDemoJourney::tapCustomersOrdersTile()
{
    QQuickItem* tile = nullptr;
    QTRY_VERIFY((tile = const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(),
                                                              "customerPendingOrdersInfo"))));
    tap(tile);
}

// The customers' orders, one order, the customer list and a customer's details, drawn right to
// left as the mirror of left to right.
void tst_CustomerScreensDemoJourney::screensMirrorRightToLeft()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    tapCustomersOrdersTile();
    if (QTest::currentTestFailed())
        return;
    lookAt(market, "customersPendingOrderView");
    if (QTest::currentTestFailed())
        return;
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = const_cast<QQuickItem*>(
                     findItemNamed(activeScreen("customersPendingOrderView"), "orderRow0"))));
    tap(row);
    lookAt(market, "customersPendingOrderDetailView");
    if (QTest::currentTestFailed())
        return;

    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, "CustomerListView") >= 0, 10000);
    menu->pick(menuRowOf(menu, "CustomerListView"));
    lookAt(market, "customerListView");
    if (QTest::currentTestFailed())
        return;
    verifySearchPromptAtReadingEdge(market == "AE");
    if (QTest::currentTestFailed())
        return;
    QQuickItem* name = nullptr;
    QTRY_VERIFY((name = labelOf(activeScreen("customerListView"), "Adam Ray")));
    tap(name);
    lookAt(market, "customerDetailsView");
    if (QTest::currentTestFailed())
        return;
    // She lives in the market and has its phone number.
    QFETCH(QString, street);
    QFETCH(QString, city);
    QFETCH(QString, mobile);
    const auto shown = [this](const char* label) {
        const QQuickItem* item = findItemNamed(activeScreen("customerDetailsView"), label);
        return item ? item->property("text").toString() : QString();
    };
    QVERIFY2(shown("lblAddress").contains(street), qPrintable(shown("lblAddress")));
    QVERIFY2(shown("lblCity").contains(city), qPrintable(shown("lblCity")));
    QVERIFY2(shown("lblMobile").contains(mobile), qPrintable(shown("lblMobile")));
}

void tst_CustomerScreensDemoJourney::orderLineMessageInTheLanguage_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("message");
    QTest::newRow("UK") << "UK" << false << "This product is no longer available.";
    QTest::newRow("FR") << "FR" << false << "Ce produit n’est plus disponible.";
    QTest::newRow("AE") << "AE" << true << "هذا المنتج لم يعد متوفرًا.";
}

// A customer's order shows the line of a product no longer sold with the answer's message, in
// the market's language.
void tst_CustomerScreensDemoJourney::orderLineMessageInTheLanguage()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, message);
    signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    openFirstCustomerOrder();
    if (QTest::currentTestFailed())
        return;
    QQuickItem* screen = activeScreen("customersPendingOrderDetailView");
    QStringList shown;
    QList<const QQuickItem*> texts;
    texts_in_window::collect(screen, texts);
    for (const QQuickItem* text : std::as_const(texts)) {
        if (text->objectName() == QLatin1String("messageLabel"))
            shown << text->property("text").toString();
    }
    QVERIFY2(shown.contains(message), qPrintable(shown.join(u'\n')));
}

void tst_CustomerScreensDemoJourney::openFirstCustomerOrder()
{
    tapCustomersOrdersTile();
    if (QTest::currentTestFailed())
        return;
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = const_cast<QQuickItem*>(findItemNamed(
                                  activeScreen("customersPendingOrderView"), "orderRow0"))),
                             10000);
    tap(row);
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("customersPendingOrderDetailView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
}

void tst_CustomerScreensDemoJourney::orderLinesShowTheirPagesOnceTheBrochureIsOpened_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("AE") << "AE" << true;
}

// Where the representative orders in full, a brochure's products come with the brochure: right
// after the sign-in her customer's order lines have no page to show. One tap on her campaign's
// cover on the shelf brings that brochure's products, and every line of the order, all of that
// campaign, then shows its page's picture and number.
void tst_CustomerScreensDemoJourney::orderLinesShowTheirPagesOnceTheBrochureIsOpened()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // Each line's picture and page number, or what is missing of them.
    const auto linesShown = [this] {
        QStringList shown;
        const QQuickItem* screen = activeScreen("customersPendingOrderDetailView");
        for (int i = 0;
             const QQuickItem* line = findItemNamed(screen, "lineRow" + QString::number(i)); ++i) {
            const QQuickItem* picture = findItemNamed(line, "productImage");
            const QQuickItem* page = findItemNamed(line, "pageLabel");
            const bool drawn = picture && picture->isVisible() &&
                               picture->property("status").toInt() == 1; // Image.Ready
            const bool numbered =
                page && page->isVisible() && !page->property("text").toString().isEmpty();
            shown << QString::number(i) + (drawn ? " drawn" : " bare") +
                         (numbered ? " page " + page->property("text").toString() : " unnumbered");
        }
        return shown;
    };
    openFirstCustomerOrder();
    if (QTest::currentTestFailed())
        return;
    const QStringList before = linesShown();
    QVERIFY(!before.isEmpty());
    QVERIFY2(before.filter(QStringLiteral(" drawn")).isEmpty() &&
                 before.filter(QStringLiteral(" page ")).isEmpty(),
             qPrintable("pages before any brochure's products:\n" + before.join(u'\n')));

    // The tap on the cover asks for the brochure's products; the sheet it opens is left as it is.
    QVERIFY(DemoViewer::openDownloadSheet(*m_app));
    MenuPanel* menu = m_app->app->menuPanel();
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, "OrderDashBoardView") >= 0, 10000);
    menu->pick(menuRowOf(menu, "OrderDashBoardView"));
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("orderDashboardView"), 10000);
    openFirstCustomerOrder();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY2_WITH_TIMEOUT(linesShown().filter(QStringLiteral(" bare")).isEmpty() &&
                                  linesShown().filter(QStringLiteral(" unnumbered")).isEmpty(),
                              qPrintable(linesShown().join(u'\n')), 10000);
    QVERIFY(grabSettled(m_app->window)
                .save(screenshotPath("CustomerOrderLinePages_" + market + ".png")));
}

void tst_CustomerScreensDemoJourney::verifyMenuOpensOnTheScreen()
{
    auto* shell = m_app->context->get<GlobalViewManager>();
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(shell && menu);
    const QString shown = m_app->navigator()->activeViewClass();
    demo_sign_in::tap(*m_app, QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QQuickItem* list = findItemNamed(menu, QStringLiteral("menuList"));
    QVERIFY(list);
    QCOMPARE(list->property("contentY").toDouble(), list->property("originY").toDouble());
    // The menu names some screens with its own spelling of the class.
    QCOMPARE(menu->entryAt(menu->highlightIndex()).value(MenuEntry::VIEW).toString().toLower(),
             shown.toLower());
}

void tst_CustomerScreensDemoJourney::menuOpensAtTheTopOnTheScreensRow_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("FR") << "FR" << false;
    QTest::newRow("AE") << "AE" << true;
}

// The representative's menu opens showing its first row, on the first screen after the
// sign-in and again from the customer list, and highlights the row of the screen below it.
void tst_CustomerScreensDemoJourney::menuOpensAtTheTopOnTheScreensRow()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    // A phone's window, shorter than the representative's menu.
    m_app->window->resize(360, 640);
    signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    verifyMenuOpensOnTheScreen();
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, "CustomerListView") >= 0, 10000);
    menu->pick(menuRowOf(menu, "CustomerListView"));
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("customerListView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->context->get<GlobalViewManager>()->isMenuOpen(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    verifyMenuOpensOnTheScreen();
}

void tst_CustomerScreensDemoJourney::openTheMenuOnAPhone(const QString& market, bool firstLogin)
{
    m_app->window->resize(360, 640);
    signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    auto* shell = m_app->context->get<GlobalViewManager>();
    MenuPanel* menu = m_app->app->menuPanel();
    demo_sign_in::tap(*m_app, QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QQuickItem* list = findItemNamed(menu, QStringLiteral("menuList"));
    QVERIFY(list);
    QVERIFY2(list->property("contentHeight").toReal() > list->height(), "the menu fits the window");
}

// Scrolled to its end, the menu's last working row tapped (the payment screen): the menu
// opens again at its first row, the payment row lit.
void tst_CustomerScreensDemoJourney::menuOpensAtTheTopAfterAPickAtItsEnd()
{
    openTheMenuOnAPhone("UK", false);
    if (QTest::currentTestFailed())
        return;
    auto* shell = m_app->context->get<GlobalViewManager>();
    MenuPanel* menu = m_app->app->menuPanel();
    auto* list = const_cast<QQuickItem*>(findItemNamed(menu, QStringLiteral("menuList")));
    const int payment = menuRowOf(menu, QStringLiteral("MakeAPayment"));
    QVERIFY(payment >= 0);
    // Where a user's scroll down to the payment row leaves it: that row at the list's bottom.
    QVERIFY(
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, payment), Q_ARG(int, 2)));
    QVERIFY(list->property("contentY").toReal() > list->property("originY").toReal());
    QQuickItem* row = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                          Q_ARG(int, payment)) &&
                row);
    tap(row);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("PaymentView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("paymentView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!shell->isMenuOpen(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    demo_sign_in::tap(*m_app, QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QCOMPARE(list->property("contentY").toDouble(), list->property("originY").toDouble());
    QCOMPARE(menu->highlightIndex(), payment);
}

void tst_CustomerScreensDemoJourney::menuScrollsItsLastRowIntoTheWindow_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("AE") << "AE" << true;
}

// Scrolled to its end, the representative's menu shows its last row whole: the list ends at the
// window's bottom edge, not below it.
void tst_CustomerScreensDemoJourney::menuScrollsItsLastRowIntoTheWindow()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openTheMenuOnAPhone(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    auto* list = const_cast<QQuickItem*>(findItemNamed(menu, QStringLiteral("menuList")));
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    QVERIFY(waitUntilSettled(m_app->window));
    const int last = list->property("count").toInt() - 1;
    QQuickItem* row = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                          Q_ARG(int, last)) &&
                row && row->height() > 0);
    const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    const QRectF room = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QString where = QStringLiteral("%1 at %2-%3, the list %4-%5, the window 0-%6")
                              .arg(menu->entryAt(last).value(MenuEntry::LABEL).toString())
                              .arg(shown.top())
                              .arg(shown.bottom())
                              .arg(room.top())
                              .arg(room.bottom())
                              .arg(m_app->window->height());
    QVERIFY2(shown.top() >= room.top() && shown.bottom() <= room.bottom(), qPrintable(where));
    QVERIFY2(shown.bottom() <= m_app->window->height(), qPrintable(where));
}

void tst_CustomerScreensDemoJourney::restartAndUnlock()
{
    m_running->app.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_running->app = std::make_unique<RunningApp>();
    m_app = m_running->app.get();
    QVERIFY(m_app->window);
    m_app->app->attachInvocations(m_invocations.get());
    QPointer<PopOverView> lock;
    ScreenLock& screenLock = m_app->context->get<ApplicationController>()->part<ScreenLock>();
    QTRY_VERIFY_WITH_TIMEOUT((lock = screenLock.lockOverlay()) && lock->isOpen(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(m_app->window));
    tapPinKeys(m_app->window, m_touch, lock, QStringLiteral("2580"));
    QTRY_VERIFY_WITH_TIMEOUT(!lock, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("orderDashboardView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
}

// The order dashboard row's badge counts the customers' orders not yet opened, the same after
// the app starts again; one order opened takes it down at once.
void tst_CustomerScreensDemoJourney::dashboardBadgeCountsTheOrdersNotYetViewed()
{
    signIn("UK", false);
    if (QTest::currentTestFailed())
        return;
    auto* orders = m_app->context->get<CustPendingOrderModel>();
    MenuPanel* menu = m_app->app->menuPanel();
    auto* shell = m_app->context->get<GlobalViewManager>();
    const auto badgeShown = [&]() -> QString {
        const QQuickItem* list = findItemNamed(menu, QStringLiteral("menuList"));
        QQuickItem* holder = nullptr;
        QMetaObject::invokeMethod(
            const_cast<QQuickItem*>(list), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
            Q_ARG(int, menuRowOf(menu, QStringLiteral("OrderDashBoardView"))));
        const QQuickItem* badge = holder ? findItemNamed(holder, QStringLiteral("badge")) : nullptr;
        return badge && badge->isVisible() ? badge->property("label").toString() : QString();
    };
    const auto verifyBadge = [&] {
        demo_sign_in::tap(*m_app, QStringLiteral("menuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
        QVERIFY(waitUntilSettled(m_app->window));
        const int notViewed = orders->newPendingOrders;
        QTRY_COMPARE(badgeShown(), notViewed > 0 ? QString::number(notViewed) : QString());
        shell->closeMenu();
        QTRY_VERIFY_WITH_TIMEOUT(!shell->isMenuOpen(), 10000);
    };
    QTRY_VERIFY_WITH_TIMEOUT(orders->newPendingOrders > 0, 10000);
    const int before = orders->newPendingOrders;
    verifyBadge();
    if (QTest::currentTestFailed())
        return;
    restartAndUnlock();
    if (QTest::currentTestFailed())
        return;
    orders = m_app->context->get<CustPendingOrderModel>();
    menu = m_app->app->menuPanel();
    shell = m_app->context->get<GlobalViewManager>();
    QTRY_COMPARE_WITH_TIMEOUT(orders->newPendingOrders, before, 10000);
    verifyBadge();
    if (QTest::currentTestFailed())
        return;
    tapCustomersOrdersTile();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("customersPendingOrderView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = const_cast<QQuickItem*>(
                     findItemNamed(activeScreen("customersPendingOrderView"), "orderRow0"))));
    tap(row);
    QTRY_VERIFY_WITH_TIMEOUT(activeScreen("customersPendingOrderDetailView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(orders->newPendingOrders < before, 10000);
    // Back to a screen with the menu button.
    for (int i = 0; i < 3 && !findItemNamed(m_app->navigator()->activeView(), "menuButton"); ++i) {
        demo_sign_in::tap(*m_app, QStringLiteral("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!activeScreen("customersPendingOrderDetailView"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
        QVERIFY(waitUntilSettled(m_app->window));
    }
    verifyBadge();
}

QTEST_MAIN(tst_CustomerScreensDemoJourney)
#include "tst_CustomerScreensDemoJourney.moc"
