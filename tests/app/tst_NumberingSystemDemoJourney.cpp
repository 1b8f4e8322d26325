#include "brochure/DemoViewer.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/MarketDigits.h"
#include "offers/model/OffersModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/MixedNumbers.h"
#include "support/QuickSettle.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

// Egypt in Arabic writes its amounts in Arabic-Indic digits, so every number a screen of the
// running demonstration shows reads in them too: counts and codes built into texts, typed
// quantities and line numbers, and the keys they are typed on. Each screen is reached by taps as
// a representative reaches it, and looked at whole.
class tst_NumberingSystemDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void signInScreensReadInOneSystem();
    void lockAfterRestartReadsInOneSystem();
    void screensReadInOneSystem_data();
    void screensReadInOneSystem();

private:
    RunningApp& app() { return *m_run->running; }
    QQuickItem* part(const QString& name)
    {
        return const_cast<QQuickItem*>(findItemNamed(app().navigator()->activeView(), name));
    }
    QQuickItem* inWindow(const QString& name)
    {
        return const_cast<QQuickItem*>(findItemNamed(app().window->contentItem(), name));
    }
    void tap(QQuickItem* item)
    {
        QTRY_VERIFY_WITH_TIMEOUT(item && item->isVisible() && item->width() > 0, 10000);
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(item));
    }
    void startSignedIn();
    void openFromMenu(const QString& view, const QString& screen);
    void typeOnPad(QQuickItem* numberField, const QString& digits);
    void verifyOneSystem(const QQuickItem* root, const QString& where);
    void offersList();
    void instantOffers();
    void offerDetails();
    void quickOrderLine();
    void offerOfShades();
    void offerConfirmation();
    QQuickItem* offerPopOver();
    void bag();
    void ordersOfTile(const QString& tile, const QString& screen);
    void orderHistory();
    void orderSummary();
    void searchResults();
    void shelfAndViewer();
    void downloadSheet();
    void menuScreen(const QString& view, const QString& screen, const QString& shown);
    void fieldAppointmentStep();
    void customerOrderDetail();

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_NumberingSystemDemoJourney::startSignedIn()
{
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    // Egypt's demonstration is for representatives only: its start opens the sign-in.
    chooseDemoMarket(app(), "EG", QStringLiteral("RepLoginView"), QStringLiteral("ar"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(MarketDigits::arabicIndic());
    signInDemoRepresentative(app(), m_touch, false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    // The dashboard is tapped on once its slide in has ended.
    QTRY_VERIFY_WITH_TIMEOUT(app().navigator()->activeView(), 10000);
}

// The screen below root shows digits of one system, Arabic-Indic as the market's amounts.
void tst_NumberingSystemDemoJourney::verifyOneSystem(const QQuickItem* root, const QString& where)
{
    QStringList faults;
    if (!root || !waitUntilSettled(app().window))
        faults.append(QStringLiteral("not shown or still moving"));
    faults += screenMixingNumberingSystems(root);
    const QStringList latin = shownWithDigitsOf(root, false);
    if (faults.isEmpty() && !latin.isEmpty())
        faults.append(QStringLiteral("Latin digits: ") + latin.join(QStringLiteral(" | ")));
    QVERIFY2(faults.isEmpty(), qPrintable(where + u'\n' + faults.join(u'\n')));
}

void tst_NumberingSystemDemoJourney::openFromMenu(const QString& view, const QString& screen)
{
    MenuPanel* menu = app().app->menuPanel();
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, view) >= 0, 10000);
    tap(part(QStringLiteral("menuButton")));
    QTRY_VERIFY_WITH_TIMEOUT(app().context->get<GlobalViewManager>()->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(app().window));
    // The release of a row that is not highlighted picks it, as a tap on the row does.
    menu->releaseRow(menuRowOf(menu, view));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(), screen, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app().navigator()->activeView(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
}

// The digits typed on the app's number pad of numberField, then its done key.
void tst_NumberingSystemDemoJourney::typeOnPad(QQuickItem* numberField, const QString& digits)
{
    tap(numberField);
    QObject* controller = numberField->property("controller").value<QObject*>();
    QVERIFY(controller);
    QQuickItem* pad = nullptr;
    QTRY_VERIFY((pad = controller->property("keyPadView").value<QQuickItem*>()));
    QVERIFY(waitUntilSettled(app().window));
    verifyOneSystem(pad, QStringLiteral("number pad"));
    if (QTest::currentTestFailed())
        return;
    for (const QChar digit : digits)
        tap(const_cast<QQuickItem*>(findItemNamed(pad, QStringLiteral("key_") + digit)));
    // Its keys act at touch-down: the done key by touch, as a finger does it.
    const QPoint done = sceneCentre(findItemNamed(pad, QStringLiteral("key_done")));
    QTest::touchEvent(app().window, m_touch).press(0, done, app().window);
    QTest::touchEvent(app().window, m_touch).release(0, done, app().window);
    QTRY_VERIFY(!controller->property("keyPadOpen").toBool());
}

void tst_NumberingSystemDemoJourney::offersList()
{
    openFromMenu(ViewConstants::SPECIAL_OFFER_VIEW, QStringLiteral("OffersView"));
    QTRY_VERIFY_WITH_TIMEOUT(part("offerRow0") && part("offerRow0")->isVisible(), 10000);
}

// The offers' tab of timed and quantity-limited offers, with their time and pieces left.
void tst_NumberingSystemDemoJourney::instantOffers()
{
    offersList();
    if (QTest::currentTestFailed())
        return;
    QQuickItem* tabs = part("offersTabBar");
    const QVariantList shown = tabs->property("dataProvider").toList();
    const auto instant = std::find_if(shown.cbegin(), shown.cend(), [](const QVariant& tab) {
        return tab.toMap().value("key").toString() == QLatin1String("instant_offers");
    });
    QVERIFY(instant != shown.cend());
    tabs->setProperty("selectedIndex", int(instant - shown.cbegin()));
    // Its rows are in once one shows a time or a count of pieces left.
    const auto noticeShown = [this] {
        for (int i = 0; const QQuickItem* row = part("offerRow" + QString::number(i)); ++i) {
            const QQuickItem* notice = findItemNamed(row, "noticeDetailLabel");
            if (notice && notice->isVisible())
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(noticeShown(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_NumberingSystemDemoJourney::offerDetails()
{
    offersList();
    if (QTest::currentTestFailed())
        return;
    verifyOneSystem(app().navigator()->activeView(), QStringLiteral("offers"));
    if (QTest::currentTestFailed())
        return;
    tap(part("offerRow0"));
    QQuickItem* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = inWindow("quantityBox")) && box->isVisible(), 10000);
    QVERIFY(waitUntilSettled(app().window));
    QTRY_VERIFY(!LoadingManager::isOpen());
    typeOnPad(const_cast<QQuickItem*>(findItemNamed(box, "numberField")), QStringLiteral("2"));
    // The add sequence counts the quantity typed.
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("2"));
    QTRY_VERIFY(inWindow("addButton") && inWindow("addButton")->isEnabled());
}

// The add of a typed quantity, up to its confirmation with the order type to add it to.
void tst_NumberingSystemDemoJourney::offerConfirmation()
{
    offerDetails();
    if (QTest::currentTestFailed())
        return;
    tap(inWindow("addButton"));
    QQuickItem* overlay = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((overlay = inWindow("confirmOfferOverlay")) && overlay->isVisible() &&
                                 overlay->y() + overlay->height() < app().window->height(),
                             10000);
    const QQuickItem* types = findItemNamed(overlay, "orderTypeDropDown");
    QVERIFY(types && types->isVisible());
}

// The details of the offers list's second offer, a list of shades to choose.
void tst_NumberingSystemDemoJourney::offerOfShades()
{
    offersList();
    if (QTest::currentTestFailed())
        return;
    tap(part("offerRow1"));
    QTRY_VERIFY_WITH_TIMEOUT(offerPopOver(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(offerPopOver()->y(), 0.0, 10000);
}

// The offer details pop-over open over the offers, of whichever kind.
QQuickItem* tst_NumberingSystemDemoJourney::offerPopOver()
{
    for (const char* kind : {"offerDetailsBuySetPopOverView", "offerDetailsProductListView",
                             "offerDetailsVariationsPopOverView"}) {
        if (QQuickItem* found = inWindow(kind))
            return found;
    }
    return nullptr;
}

void tst_NumberingSystemDemoJourney::quickOrderLine()
{
    // The line is looked up in the representative's catalogue once it is in.
    QTRY_COMPARE_WITH_TIMEOUT(app().context->get<OffersModel>()->isRepItemDataLoadAndParsed, 1,
                              15000);
    openFromMenu(ViewConstants::QUICK_ADD_VIEW, QStringLiteral("QuickAddView"));
    if (QTest::currentTestFailed())
        return;
    QQuickItem* line = part("searchProductInput");
    QVERIFY(line);
    typeOnPad(const_cast<QQuickItem*>(findItemNamed(line, "numberField")), QStringLiteral("1007"));
    if (QTest::currentTestFailed())
        return;
    // The number reaches the screen's look-up in Latin digits, as the catalogue holds it.
    QCOMPARE(line->property("displayText").toString(), QStringLiteral("1007"));
    QTRY_VERIFY_WITH_TIMEOUT(part("productDescription")->isVisible(), 10000);
    QQuickItem* quantity = part("quantityInput");
    typeOnPad(const_cast<QQuickItem*>(findItemNamed(quantity, "numberField")), QStringLiteral("3"));
    QCOMPARE(quantity->property("displayText").toString(), QStringLiteral("3"));
}

void tst_NumberingSystemDemoJourney::bag()
{
    quickOrderLine();
    if (QTest::currentTestFailed())
        return;
    tap(part("addButton"));
    // The header's bag counts the three pieces typed.
    QTRY_COMPARE_WITH_TIMEOUT(
        findItemNamed(part("bagIconHolder"), "iconWithDetail")->property("count").toInt(), 3,
        10000);
    // ... in the market's digits, as the menu's badge beside it.
    verifyOneSystem(part("bagIconHolder"), QStringLiteral("the header's bag"));
    if (QTest::currentTestFailed())
        return;
    tap(part("bagIconHolder"));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(),
                              QStringLiteral("RepWishlistView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("repWishlistItemRenderer"), 10000);
}

// The dashboard's tile of the representative's own orders, or of her customers'.
void tst_NumberingSystemDemoJourney::ordersOfTile(const QString& tile, const QString& screen)
{
    tap(part(tile));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(), screen, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app().navigator()->activeView(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
}

// The saved orders all chosen and taken on to the checkout's first step.
void tst_NumberingSystemDemoJourney::orderSummary()
{
    ordersOfTile(QStringLiteral("repPendingOrdersInfo"), QStringLiteral("MyOrdersView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    tap(part("selectAllTicker"));
    tap(part("addToOrder"));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(),
                              QStringLiteral("OrderSummaryView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("continueButton") && part("continueButton")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
}

void tst_NumberingSystemDemoJourney::orderHistory()
{
    openFromMenu(ViewConstants::ORDER_HISTORY_VIEW, QStringLiteral("OrderHistoryView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part("orderRow0"), 10000);
}

// A word typed in the menu's search field and searched: the results over the screen.
void tst_NumberingSystemDemoJourney::searchResults()
{
    auto* views = app().context->get<GlobalViewManager>();
    MenuPanel* menu = app().app->menuPanel();
    QTRY_VERIFY_WITH_TIMEOUT(menu->property("showSearchBar").toBool(), 10000);
    tap(part(QStringLiteral("menuButton")));
    QTRY_VERIFY_WITH_TIMEOUT(views->isMenuOpen(), 10000);
    const QQuickItem* field = findItemNamed(menu, QStringLiteral("searchField"));
    auto* input = field ? field->property("txt").value<QQuickItem*>() : nullptr;
    tap(input);
    QTRY_VERIFY(input->hasActiveFocus());
    // The market's products are named in Arabic: the word is typed as its users type it.
    const QString word = QStringLiteral("شفاه");
    for (const QChar letter : word)
        QTest::sendKeyEvent(QTest::Click, app().window, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    QTRY_COMPARE(input->property("text").toString(), word);
    QTest::keyClick(app().window, Qt::Key_Return);
    QQuickItem* search = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((search = views->searchPopOver()) && search->isVisible(), 10000);
    const QQuickItem* list = findItemNamed(search, QStringLiteral("resultList"));
    QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible() && list->property("count").toInt() > 1,
                             20000);
}

void tst_NumberingSystemDemoJourney::shelfAndViewer()
{
    QQuickItem* viewer = DemoViewer::open(
        app(), [this] { verifyOneSystem(app().navigator()->activeView(), "shelf"); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(viewer);
}

// The sheet a tap on the shelf's cover slides up: its rows with their download sizes, the
// all-brochures row with its count and their total size, each size's unit in the market's words.
void tst_NumberingSystemDemoJourney::downloadSheet()
{
    const QQuickItem* sheet = DemoViewer::openDownloadSheet(app());
    QVERIFY(sheet);
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const char* row : {"fullDownloadGroup", "miniDownloadGroup", "downloadAllBrochureGroup"}) {
        const QQuickItem* group = findItemNamed(sheet, row);
        const QQuickItem* size = group ? findItemNamed(group, "rowSize") : nullptr;
        QVERIFY2(size && group->isVisible() && !size->property("text").toString().isEmpty(), row);
        const QString shown = size->property("text").toString();
        QVERIFY2(!shown.contains(latin), qPrintable(QString::fromLatin1(row) + u' ' + shown));
    }
}

// A screen of the menu, once the part named shown is in (a list once it has rows).
void tst_NumberingSystemDemoJourney::menuScreen(const QString& view, const QString& screen,
                                                const QString& shown)
{
    openFromMenu(view, screen);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(shown) && part(shown)->isVisible(), 10000);
    const QQuickItem* list = part(shown);
    if (list->property("count").isValid())
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() > 0, 10000);
}

// The field appointment's first step, with its step counter.
void tst_NumberingSystemDemoJourney::fieldAppointmentStep()
{
    menuScreen(ViewConstants::FIELD_APPOINTMENT, QStringLiteral("FieldApptContentView"),
               QStringLiteral("richText"));
    if (QTest::currentTestFailed())
        return;
    verifyOneSystem(app().navigator()->activeView(), QStringLiteral("field appointment"));
    if (QTest::currentTestFailed())
        return;
    tap(part("continueButton"));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(),
                              QStringLiteral("FieldAppointmentView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("stepCounter") && part("stepCounter")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// A customer's order opened from the dashboard's tile of her customers' orders, with its lines.
void tst_NumberingSystemDemoJourney::customerOrderDetail()
{
    ordersOfTile(QStringLiteral("customerPendingOrdersInfo"),
                 QStringLiteral("CustomersPendingOrderView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part("orderRow0") && part("orderRow0")->isVisible(), 10000);
    tap(part("orderRow0"));
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(),
                              QStringLiteral("CustomersPendingOrderDetailView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app().navigator()->activeView(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("lineRow0") && part("lineRow0")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// The sign-in, the two rounds of the new PIN on its pad, and the dashboard.
void tst_NumberingSystemDemoJourney::signInScreensReadInOneSystem()
{
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    chooseDemoMarket(app(), "EG", QStringLiteral("RepLoginView"), QStringLiteral("ar"));
    if (QTest::currentTestFailed())
        return;
    QStringList seen;
    signInDemoRepresentative(app(), m_touch, false, QStringLiteral("footerButton"), [&] {
        seen.append(app().navigator()->activeViewClass());
        verifyOneSystem(app().navigator()->activeView(), seen.last());
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(seen.contains(QStringLiteral("RepLockView")), qPrintable(seen.join(u' ')));
    QCOMPARE(seen.last(), QStringLiteral("OrderDashboardView"));
}

// The app started again after the PIN was set: its lock over the launch, keys and prompt.
void tst_NumberingSystemDemoJourney::lockAfterRestartReadsInOneSystem()
{
    startSignedIn();
    if (QTest::currentTestFailed())
        return;
    m_run->running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_run->running = std::make_unique<RunningApp>();
    QVERIFY(m_run->started());
    ScreenLock& screenLock = app().context->get<ApplicationController>()->part<ScreenLock>();
    QPointer<PopOverView> lock;
    QTRY_VERIFY_WITH_TIMEOUT((lock = screenLock.lockOverlay()) && lock->isOpen(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app().window->findChild<QQuickItem*>("launchSplash"), 20000);
    QTRY_VERIFY(findItemNamed(lock, QStringLiteral("lockKey_2")));
    verifyOneSystem(lock, QStringLiteral("lock"));
}

void tst_NumberingSystemDemoJourney::screensReadInOneSystem_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("offers list") << "offers";
    QTest::newRow("instant offers") << "instant offers";
    QTest::newRow("offer details, a quantity typed") << "offer details";
    QTest::newRow("offer details, the add confirmation") << "offer confirmation";
    QTest::newRow("offer details, shades to choose") << "shades";
    QTest::newRow("quick order, a line typed") << "quick order";
    QTest::newRow("bag with a line") << "bag";
    QTest::newRow("my orders") << "my orders";
    QTest::newRow("customer orders") << "customer orders";
    QTest::newRow("a customer's order") << "customer order";
    QTest::newRow("order history") << "order history";
    QTest::newRow("checkout, order summary") << "order summary";
    QTest::newRow("search results") << "search";
    QTest::newRow("shelf and viewer") << "viewer";
    QTest::newRow("download sheet") << "download sheet";
    QTest::newRow("profile") << "profile";
    QTest::newRow("messages") << "messages";
    QTest::newRow("make a payment") << "make a payment";
    QTest::newRow("quick pay") << "quick pay";
    QTest::newRow("field appointment, first step") << "field appointment";
    QTest::newRow("settings") << "settings";
    QTest::newRow("customer list") << "customer list";
    QTest::newRow("find a branch") << "find a branch";
    QTest::newRow("my favourites") << "my favourites";
    QTest::newRow("help and privacy") << "help and privacy";
}

void tst_NumberingSystemDemoJourney::screensReadInOneSystem()
{
    QFETCH(QString, screen);
    startSignedIn();
    if (QTest::currentTestFailed())
        return;
    if (screen == QLatin1String("offers"))
        offersList();
    else if (screen == QLatin1String("instant offers"))
        instantOffers();
    else if (screen == QLatin1String("offer details"))
        offerDetails();
    else if (screen == QLatin1String("offer confirmation"))
        offerConfirmation();
    else if (screen == QLatin1String("shades"))
        offerOfShades();
    else if (screen == QLatin1String("quick order"))
        quickOrderLine();
    else if (screen == QLatin1String("bag"))
        bag();
    else if (screen == QLatin1String("my orders"))
        ordersOfTile(QStringLiteral("repPendingOrdersInfo"), QStringLiteral("MyOrdersView"));
    else if (screen == QLatin1String("customer orders"))
        ordersOfTile(QStringLiteral("customerPendingOrdersInfo"),
                     QStringLiteral("CustomersPendingOrderView"));
    else if (screen == QLatin1String("customer order"))
        customerOrderDetail();
    else if (screen == QLatin1String("order history"))
        orderHistory();
    else if (screen == QLatin1String("order summary"))
        orderSummary();
    else if (screen == QLatin1String("search"))
        searchResults();
    else if (screen == QLatin1String("download sheet"))
        downloadSheet();
    else if (screen == QLatin1String("profile"))
        menuScreen(ViewConstants::SOCIAL_VIEW_REP, QStringLiteral("SocialProfileRepView"),
                   QStringLiteral("phoneLabel"));
    else if (screen == QLatin1String("messages"))
        menuScreen(ViewConstants::MESSAGE_VIEW, QStringLiteral("MyMessagesView"),
                   QStringLiteral("messageList"));
    else if (screen == QLatin1String("make a payment"))
        menuScreen(ViewConstants::MAKE_A_PAYMENT, QStringLiteral("PaymentView"),
                   QStringLiteral("balanceRow"));
    else if (screen == QLatin1String("quick pay"))
        menuScreen(ViewConstants::QUICK_PAY, QStringLiteral("QuickPayView"),
                   QStringLiteral("amountDueRow"));
    else if (screen == QLatin1String("field appointment"))
        fieldAppointmentStep();
    else if (screen == QLatin1String("settings"))
        menuScreen(ViewConstants::SETTINGS_VIEW, QStringLiteral("RepSettingsView"),
                   QStringLiteral("settingsContent"));
    else if (screen == QLatin1String("customer list"))
        menuScreen(ViewConstants::CUSTOMERLIST_VIEW, QStringLiteral("CustomerListView"),
                   QStringLiteral("customerListHeader"));
    else if (screen == QLatin1String("find a branch"))
        menuScreen(ViewConstants::BRANCH_LOCATOR, QStringLiteral("BranchLocatorView"),
                   QStringLiteral("bodyLabel"));
    else if (screen == QLatin1String("my favourites"))
        menuScreen(ViewConstants::TYPE_MY_FAVORITES, QStringLiteral("MyFavoritesView"),
                   QStringLiteral("myFavoritesBody"));
    else if (screen == QLatin1String("help and privacy"))
        menuScreen(ViewConstants::ABOUT_VIEW, QStringLiteral("HelpAndPrivacyView"),
                   QStringLiteral("helpContent"));
    else
        shelfAndViewer();
    if (QTest::currentTestFailed())
        return;
    // A pop-over over the screen is what is read: the offer's details, the search results.
    const QQuickItem* root = app().navigator()->activeView();
    if (screen == QLatin1String("offer details") || screen == QLatin1String("shades")) {
        root = offerPopOver();
    } else if (screen == QLatin1String("offer confirmation")) {
        root = inWindow("confirmOfferOverlay");
    } else if (screen == QLatin1String("search")) {
        root = app().context->get<GlobalViewManager>()->searchPopOver();
    } else if (screen == QLatin1String("download sheet")) {
        root = inWindow("downloadOptions");
    } else if (screen == QLatin1String("messages")) {
        // A message's own words are its sender's: the screen's count and the messages' ages
        // are what it writes.
        verifyOneSystem(part("ageText"), QStringLiteral("a message's age"));
        root = part("myMessagesHeader");
    } else if (screen == QLatin1String("make a payment") || screen == QLatin1String("quick pay")) {
        // The balance's date names its month in the language of the sentence around it.
        const QString note = part("balanceRow")->property("note").toString();
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        QVERIFY2(!note.isEmpty() && !note.contains(latin), qPrintable(note));
    }
    verifyOneSystem(root, screen);
}

QTEST_MAIN(tst_NumberingSystemDemoJourney)
#include "tst_NumberingSystemDemoJourney.moc"
