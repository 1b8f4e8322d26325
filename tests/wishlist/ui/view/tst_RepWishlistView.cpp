/*
 * Drives the representative's bag screen in an offscreen window and checks what it shows, stores,
 * sends and tracks. Before a test, init() starts a fixture with a loopback gateway, fills in
 * settings and user, and shows an empty window. A test then adds its lines, calls open() to create
 * the screen and build() to carry it through its delayed set-up, sort and validation. After that
 * it presses items or raises bus events, and reads the result from the items, the gateway's
 * request counts, the recorded tracks and the navigator. Timers run on virtual time, so waits are
 * stepped with advance(), while gateway answers are awaited in real time.
 */
#include "account/model/ILoginModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertElement.h"
#include "core/managers/AlertPopupNew.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/utils/Utils.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IOrderingBlock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/presentation/RepWishlistViewRule.h"
#include "wishlist/WishlistViewFixture.h"

#include <QJsonArray>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// Both paths serve twice: to tell the gateway what to answer, and to count how often the screen
// asked.
const QString ORDER = "/SubmitCustomerOrder";
const QString VALIDATE = "/validateItems";

// The checks of the representative's sending: password checks are kept for the test to answer,
// the ordering block and the product-type limit are the test's.
class RepChecks : public Bean,
                  public ILoginModel,
                  public IOrderingBlock,
                  public IProdTypeLimitModel {
public:
    // Names the screen that asked for the running password check. The screen sets it before
    // asking, and passwordCheck() overwrites it to play an answer that belongs to another screen.
    QString mark;
    // One entry per password check, written as user and password with a slash between, such as
    // "rep7/wrong". An empty list proves that no check was asked for.
    QStringList checks;
    bool blocked = false;

    void getData() override {}
    void resetModel() override {}
    void validatePassword(const QString& userId, const QString& password) override
    {
        // Nothing is answered here. The test raises the success or failure event itself, so it can
        // look at the pop-up between the question and the answer.
        checks.append(userId + "/" + password);
    }
    void validateRepUser(const QString&, const QString&) override {}
    void chngPwd(const QString&, const QString&, const QString&) override {}
    QString callFrom() const override { return mark; }
    void setCallFrom(const QString& caller) override { mark = caller; }
    bool isOrderingBlocked() const override { return blocked; }
    void loadProdTypeLimit() override {}
    ProdTypeLimitVO getProdTypeLimitVO(const QString& prodType) override
    {
        ProdTypeLimitVO limit;
        limit.prodType = prodType;
        // The same limit of 6 is given for whatever product type is asked, so lines of quantity 1
        // or 3 stay below it.
        limit.prodLimit = 6;
        return limit;
    }
};

QByteArray validated(const QStringList& refused = {})
{
    QJsonArray items;
    for (const QString& line : {"111", "112", "222", "333"}) {
        const bool ok = !refused.contains(line);
        // The availability code equals the paiCdGrn value that init() puts into the settings. It
        // is the same for refused lines, so a refusal is carried by success and errors alone.
        QJsonObject item{{"lineNr", line}, {"success", ok}, {"avlbltyCd", "GRN"}};
        item.insert("errors", ok ? QJsonArray()
                                 : QJsonArray{QJsonObject{{"errCd", "10501"},
                                                          {"errMsg", "No longer available."}}});
        items.append(item);
    }
    return jsonOf(
        {{"itemvalidation", QJsonObject{{"success", true}, {"code", "00"}, {"items", items}}}});
}

QByteArray customerOrder(bool success, const QString& orderId, const QString& custId)
{
    // An empty orderId leaves the key out of the answer instead of sending an empty text. The
    // refused order in partialSubmissionAndBack() is built that way.
    QJsonObject response{{"success", success}, {"custId", custId}, {"items", QJsonArray()}};
    if (!orderId.isEmpty())
        response.insert("orderId", orderId);
    return jsonOf({{"custOrderResponse", response}});
}

// Finds the first element of the given kind in the open pop-up. The result is null both when no
// pop-up is open and when it has no such element, so callers check it before use.
AlertElement* elementOf(AlertElement::Kind kind)
{
    AlertPopupNew* popup = AlertManager::alertPopupNew();
    if (!popup)
        return nullptr;
    for (AlertElement* element : popup->elements()) {
        if (element->kind() == kind)
            return element;
    }
    return nullptr;
}
} // namespace

// The representative bag screen offscreen over the real bag model, its presentation model, a
// loopback gateway and virtual time, created as the view stack creates it.
class tst_RepWishlistView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, and again for each row of
    // a _data function, so no row sees the bag or the screen of the one before.
    void init();
    void cleanup();

    void emptyAtEntry();
    void buildsSortsAndValidatesOnce();
    void sorts_data();
    void sorts();
    void priceSwitchFollowsTheSettings_data();
    void priceSwitchFollowsTheSettings();
    void removingTheLastLine();
    void fullOrderingInvalidLineKeepsSubmitOff();
    void personalUseNote_data();
    void personalUseNote();
    void withoutTotals();
    void editAndPickACustomer();
    void quickAddFromTheEmptyBag();
    void submitBoxAndNoValidLine();
    void blockedOrderingOnlyTheNotice();
    void passwordCheck();
    void pinCheck();
    void confirmation_data();
    void confirmation();
    void partialSubmissionAndBack();
    void myOrdersAfterTheMerge();
    void screenshots_data();
    void screenshots();

private:
    MobileView* open();
    bool build();
    void close();
    void addLine(const QString& product, const QString& customer, const QString& name,
                 const QString& dateAdded = "2026/11/1 10:00:00", int success = 1);
    QQuickItem* part(const QString& name) const;
    QQuickItem* row(int index) const;
    QStringList shownProducts() const;
    void press(const QQuickItem* item);
    void openSubmitBox();
    void pressFooterSubmit();
    // Reads the presentation model from the screen itself, because the screen creates its own. It
    // needs a screen, so call it only after open() has succeeded.
    RepWishlistViewRule* rule() const
    {
        return m_screen->property("rule").value<RepWishlistViewRule*>();
    }

    // Has to outlive the view and the screen, which work with its context and models; cleanup()
    // therefore releases it last.
    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
    // A plain member, so the same navigator lives through all tests. open() puts its stack back to
    // a known state before creating a screen.
    ViewNavigator m_navigator;
    // Becomes null by itself when the screen is deleted, which is how close() and build() can tell
    // that there is no screen.
    QPointer<MobileView> m_screen;
    // Set by the moreBeans hook while the fixture starts, and renewed by each init(), so it must
    // not be kept from one test to the next.
    RepChecks* m_checks = nullptr;
};

void tst_RepWishlistView::init()
{
    // A process-wide format that the expected amounts rely on: 3.5 becomes "£3.50". cleanup()
    // clears it again.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<WishlistViewFixture>();
    // The hook is installed before start(), which is when the context gets its beans. The lookup
    // of GlobalViewManager and the use of m_checks further down depend on that.
    f->moreBeans = [this](Context& c) {
        c.add<GlobalViewManager>("globalViewManager");
        m_checks = c.add<RepChecks>("repChecks");
    };
    QVERIFY(f->start());
    // The screen makes its own presentation model; a second one would answer the bus too.
    delete f->pm;
    f->pm = nullptr;
    f->h.allowStatuses({"A"});
    f->h.context->get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    f->h.gateway->serve(VALIDATE, FakeGateway::Response::json(validated()));
    // The profile answer reports status A, the one status allowed just above, so the
    // representative's status does not stand in the way of sending an order.
    f->h.gateway->serve(
        "/getRepInfo", FakeGateway::Response::json(jsonOf(
                           {{"profile", QJsonObject{{"success", true},
                                                    {"data", QJsonObject{{"repStusCd", "A"}}}}}})));
    // These are the defaults the tests start from: prices and totals shown, PIN check switched on.
    // A test that needs another value changes it before open(), as withoutTotals() and
    // passwordCheck() do.
    SettingsEdit settings(*f->h.appConfig);
    settings->showPrice = "1";
    settings->showTotals = "1";
    settings->enableDisablePin = 1;
    FullRepOrderingVO codes;
    codes.paiCdGrn = "GRN";
    codes.paiCdRed = "RED";
    codes.paiCdGre = "GRY";
    settings->fullRepOrdering = QVariant::fromValue(codes);
    settings.apply();
    UserVO& user = f->h.appConfig->userVO();
    user.isRep = 1;
    // The tests send PINs as text against this number: "1234" has to be accepted and "9999"
    // refused. The user id below returns in the recorded password checks as "rep7/...".
    user.pin = 1234;
    user.userId = "rep7";
    user.acctNr = "A77";
    user.token = "T1";
    // The same 360 by 640 is used for the application size, the window and the screen in open().
    // Keep the three equal, since openSubmitBox() compares the box's position with the window
    // height.
    AppConstants::setAppSize(360, 640);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine must know the context before open() creates the screen from it.
    f->h.context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    // A Qt Quick window renders only once it is exposed, and build() waits for its frames to
    // settle.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Runs after a failed test too, so the static values changed by a test are put back here and not
// at the end of that test. The order matters: first the screen, then the window with its engine,
// then objects waiting for deferred deletion, and the fixture they may still refer to at the end.
void tst_RepWishlistView::cleanup()
{
    AppConstants::supportFullRepOrd = false;
    close();
    m_view.reset();
    // Objects released with deleteLater() would otherwise wait for the next event loop and be
    // destroyed after the fixture is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
}

// Creates the screen and announces it to the navigator. An earlier screen is closed first, so a
// test may call this twice to come back to the bag on a new screen. Returns null if the registry
// has only a placeholder for the name or the QML does not load; callers wrap it in QVERIFY to stop
// there.
MobileView* tst_RepWishlistView::open()
{
    close();
    // Leaves two entries on the stack, with the bag on top of the brochure. The checks of
    // popView() and of the stack length count from here.
    m_navigator.setFirstView("BrochureView");
    m_navigator.pushView("RepWishlistView");
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("RepWishlistView");
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two so that parent and size are set before completeCreate() runs the
    // completion handlers. With a single create() those handlers would see an item without a
    // parent or the final size.
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    m_navigator.shown(m_screen);
    m_navigator.activated(m_screen);
    return m_screen;
}

// The half-second set-up, the first sort on the next frame and the first validation after the
// next redraw.
bool tst_RepWishlistView::build()
{
    // Activation is awaited in real time; the virtual clock moves only afterwards, so the half
    // second is counted from an active screen.
    if (!m_screen || !QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }))
        return false;
    f->h.time->advance(500);
    // Each round lets the window settle and then advances the clock by nothing, which gives work
    // queued by that redraw its turn. One round is not enough, because the sort and the validation
    // follow one another over several frames.
    for (int frame = 0; frame < 3; ++frame) {
        if (!waitUntilSettled(m_view.get()))
            return false;
        f->h.time->advance(0);
    }
    // The loopback gateway answers in real time, hence the limit of 5 seconds. The last settling
    // lets the answer reach the items before a test reads them.
    return QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000) &&
           waitUntilSettled(m_view.get());
}

// Tears the screen down before deleting it. Calling it without a screen does nothing, so open()
// and cleanup() can both call it freely.
void tst_RepWishlistView::close()
{
    if (!m_screen)
        return;
    m_screen->tearDownView();
    delete m_screen;
}

// Adds one line of quantity 1 at 3.50 to the bag and the store. Passing 0 for success gives a line
// that counts as invalid until a validation answer says otherwise. The newest line is shown first,
// and of two lines with the same date the one added later.
void tst_RepWishlistView::addLine(const QString& product, const QString& customer,
                                  const QString& name, const QString& dateAdded, int success)
{
    WishlistItemPtr item = line(product, 1, customer, name);
    item->productName = "Product " + product;
    item->price = Money::fromNumber(3.5);
    item->validateSuccess = success;
    item->customerDetailsVO.emailAddrTxt = customer.toLower() + "@x.org";
    f->h.model->addItem(item);
    // The date is written after addItem() and then stored, so the test's date is the one that
    // counts for the order of the lines.
    item->dateAdded = dateAdded;
    f->h.model->updateItemToDB(item);
}

// Looks through the whole window by object name. While an item does not exist the result is null,
// which the tests use to wait for the confirmation panel.
QQuickItem* tst_RepWishlistView::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

// Asks the list for the item it has created for that index. A list view creates items only near
// its visible part, so item stays null for a row far outside it or past the end.
QQuickItem* tst_RepWishlistView::row(int index) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part("userWishlist"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
}

QStringList tst_RepWishlistView::shownProducts() const
{
    QStringList products;
    const int count = part("userWishlist")->property("count").toInt();
    // The label ends in the product number, and the tests use three-digit numbers, so its last
    // three characters identify the line. This holds in sorts() too, where the product names are
    // replaced.
    for (int i = 0; i < count; ++i)
        products << findItemNamed(row(i), "itemLabel")->property("text").toString().right(3);
    return products;
}

// Pressed and released at one point: what a press does may move the item away.
void tst_RepWishlistView::press(const QQuickItem* item)
{
    const QPoint at = sceneCentre(item);
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, at);
}

void tst_RepWishlistView::openSubmitBox()
{
    press(part("submitButton"));
    QVERIFY(waitUntilSettled(m_view.get()));
    QQuickItem* box = part("submitBox");
    QVERIFY(box->isVisible());
    // The lower edge has to lie inside the window, which shows that the box has finished sliding
    // in and its button can be pressed.
    QVERIFY(box->y() + box->height() <= m_view->height());
}

// Sends from the open submit box, so openSubmitBox() has to come first. The search starts at the
// footer because the bag itself has a "submitButton" as well, the one that opens the box.
void tst_RepWishlistView::pressFooterSubmit()
{
    QQuickItem* footer = part("repWishlistFooter");
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(footer, "termsCheckBox"));
    // The terms are ticked only where the footer shows them; a press on a hidden box would land on
    // whatever lies at that point.
    if (box->isVisible())
        press(box);
    press(findItemNamed(footer, "submitButton"));
}

// ---- The bag ---------------------------------------------------------------------------------

void tst_RepWishlistView::emptyAtEntry()
{
    QVERIFY(open());
    QCOMPARE(m_screen->viewPageName(), QString("Orders:ItemsListEmpty"));
    QCOMPARE(m_screen->viewSection(), QString("Orders"));
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }));
    // One millisecond short of the half-second set-up, the content must still be hidden. build()
    // then advances a further 500, which carries it past the limit.
    f->h.time->advance(499);
    QVERIFY(!part("contentGroup")->isVisible());

    QVERIFY(build());

    QVERIFY(part("emptyWishlistContainer")->isVisible());
    QVERIFY(part("quickAddBox")->isVisible());
    QCOMPARE(findItemNamed(part("quickAddBox"), "quickAddTitle")->property("text"),
             QVariant(f->text("rso_header")));
    QVERIFY(!part("groupByDropDown")->isVisible());
    QVERIFY(!part("userWishlist")->isVisible());
    QVERIFY(!part("submitButton")->isVisible());
    QCOMPARE(part("titleLabel")->property("text"), QVariant(QString("[Orders]")));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), 0);
}

void tst_RepWishlistView::buildsSortsAndValidatesOnce()
{
    addLine("111", "C1", "Ann", "2026/10/3 9:00:00");
    addLine("222", "C2", "Bob", "2026/10/3 10:00:00", 0);
    QVERIFY(open());
    QCOMPARE(m_screen->viewPageName(), QString("Shopping Bag:View Shopping Bag"));
    QVERIFY(m_screen->viewData().toMap().value("productData").toString().contains(";111"));
    QVERIFY(build());

    QCOMPARE(f->h.gateway->requestCount(VALIDATE), 1);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QCOMPARE(shownProducts(), (QStringList{"222", "111"}));
    QObject* dropDown = part("groupByDropDown");
    QCOMPARE(dropDown->property("selectedIndex").toInt(), 0);
    // Four choices: the opening order at index 0 and the three that sorts_data() picks, 1 to 3.
    QCOMPARE(dropDown->property("dataProvider").toList().size(), 4);
    QCOMPARE(part("submitButton")->property("label"), QVariant(f->text("orders_submit")));
    QVERIFY(!part("quickAddBox")->isVisible());
    QTRY_VERIFY2(!findItemNamed(row(0), "veil")->isVisible(), "the answer counts the line again");
    QCOMPARE(part("estimateAmount")->property("text"), QVariant("£7.00*"));
    QVERIFY(f->h.stored().first().validateSuccess == 1 &&
            f->h.stored().last().validateSuccess == 1);

    // Another second of virtual time must not bring a second request by itself; only the event
    // raised next does, taking the count from 1 to 2.
    f->h.time->advance(1000);
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), 1);
    f->h.bus->raise(WishlistEvent::VALIDATE_WISHLIST);
    QVERIFY(f->h.settle(f->h.gateway->requests().size()));
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), 2);
}

void tst_RepWishlistView::priceSwitchFollowsTheSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("shownBy");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("opened");
    QTest::addColumn<QVariant>("changed");
    QTest::newRow("showPrice: the list's price flag")
        << "showPrice"
        << "userWishlist" << QByteArray("showPrice") << QVariant(true) << QVariant(false);
    QTest::newRow("showTotals: the estimated total")
        << "showTotals"
        << "estimateRow" << QByteArray("visible") << QVariant(true) << QVariant(false);
    // The footer's price block is decided once, when the bag opens.
    QTest::newRow("showTotals: the footer keeps the price block of the opening")
        << "showTotals"
        << "repWishlistFooter" << QByteArray("showPrice") << QVariant(true) << QVariant(true);
    QTest::newRow("currencySymbol: a line's price")
        << "currencySymbol"
        << "priceLabel" << QByteArray("text") << QVariant("£3.50*") << QVariant("€3.50*");
}

// A sync that reloads the market settings while the bag stays open reaches its switches and its
// currency, and a second load back restores what the opening showed.
void tst_RepWishlistView::priceSwitchFollowsTheSettings()
{
    QFETCH(QString, setting);
    QFETCH(QString, shownBy);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, opened);
    QFETCH(QVariant, changed);
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    // The item is looked up once and read again after both loads, so it has to survive them. A
    // price label is searched in the first row, the other items in the whole window.
    const QQuickItem* shown =
        shownBy == "priceLabel" ? findItemNamed(row(0), shownBy) : part(shownBy);
    QVERIFY(shown);
    QCOMPARE(shown->property(property), opened);

    // A copy of the values, not a pointer, so the second load can restore what the opening used
    // after the first has replaced it.
    const AppConfigVO atOpening = *f->h.appConfig->settings();
    const auto load = [&](bool other) {
        AppConfigVO next = atOpening;
        if (setting == "currencySymbol") {
            // A load pushes the market's formatting before it announces the new settings.
            Utils::currencyFormat = other ? QStringLiteral("€%.2f") : QStringLiteral("£%.2f");
            next.currencySymbol = other ? QStringLiteral("€") : atOpening.currencySymbol;
        } else {
            // Selects the field through a pointer to member, so both switches share the assignment
            // below. Only that field differs from the opening; a change in the item therefore
            // comes from it alone.
            QString AppConfigVO::*field =
                setting == "showPrice" ? &AppConfigVO::showPrice : &AppConfigVO::showTotals;
            next.*field = other ? QStringLiteral("0") : atOpening.*field;
        }
        f->h.appConfig->setSettings(next);
    };
    load(true);
    QCOMPARE(shown->property(property), changed);
    load(false);
    QCOMPARE(shown->property(property), opened);
}

void tst_RepWishlistView::sorts_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("link");
    QTest::newRow("campaign") << 1 << QStringList{"333", "111", "112", "222"} << "ViewBy:Campaign";
    QTest::newRow("product") << 2 << QStringList{"112", "111", "222", "333"} << "ViewBy:Product";
    // "anna" and "ANNA" are one name, whose lines keep the bag's order; "Bob" comes after both
    // whatever the letter case.
    QTest::newRow("customer") << 3 << QStringList{"222", "112", "111", "333"} << "ViewBy:Customer";
}

void tst_RepWishlistView::sorts()
{
    QFETCH(int, choice);
    QFETCH(QStringList, order);
    QFETCH(QString, link);
    addLine("111", "C1", "anna", "2026/10/3 9:00:00");
    addLine("112", "C2", "ANNA", "2026/10/3 9:01:00");
    addLine("222", "C3", "anna", "2026/10/3 9:02:00");
    addLine("333", "C4", "Bob", "2026/10/3 9:03:00");
    const QStringList campaigns{"07", "09", "10", "05"};
    const QStringList names{"Bath", "Amber", "Coral", "Dune"};
    for (int i = 0; i < 4; ++i) {
        WishlistItemPtr item = f->h.model->wishlistItems()->recordAt<WishlistItemVO>(3 - i);
        item->campaignID = campaigns.at(i);
        item->productName = names.at(i);
    }
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QCOMPARE(shownProducts(), (QStringList{"333", "222", "112", "111"}));
    const int validations = f->h.gateway->requestCount(VALIDATE);
    QObject* dropDownRule = part("groupByDropDown")->property("rule").value<QObject*>();

    QMetaObject::invokeMethod(dropDownRule, "pick", Q_ARG(int, choice),
                              Q_ARG(QVariant, QVariant()));
    QVERIFY(LoadingManager::isOpen());
    // The sort waits half a second behind the loader: at 499 the old order is still shown, and the
    // next millisecond applies the new one.
    f->h.time->advance(499);
    QCOMPARE(shownProducts(), (QStringList{"333", "222", "112", "111"}));
    f->h.time->advance(1);
    QVERIFY(waitUntilSettled(m_view.get()));

    QCOMPARE(shownProducts(), order);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), validations);
    QCOMPARE(f->h.neighbours->tracks.last().data.value("linkName").toString(), link);
    // Sorting changes what the list shows, not the bag: its first record is still 333, although
    // two of the three choices show another line on top.
    QCOMPARE(f->h.model->wishlistItems()->recordAt<WishlistItemVO>(0)->productID, QString("333"));
}

void tst_RepWishlistView::removingTheLastLine()
{
    addLine("111", "C1", "Ann");
    addLine("222", "C2", "Bob");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    press(findItemNamed(row(0), "removeButton"));
    QCOMPARE(AlertManager::alertPopup()->title(), f->text("orders_remove_item_title"));
    // Closing the alert without its button cancels the removal, so both lines must still be there.
    // The second press on the same row confirms it.
    AlertManager::closeAlert();
    QCOMPARE(f->h.model->wishlistItems()->count(), 2);
    press(findItemNamed(row(0), "removeButton"));
    AlertManager::alertPopup()->pressButton();
    QVERIFY(waitUntilSettled(m_view.get()));
    QCOMPARE(shownProducts(), QStringList{"111"});
    QCOMPARE(part("estimateAmount")->property("text"), QVariant("£3.50*"));
    // Read before the next removal, which adds tracks of its own and would no longer leave this
    // one last.
    const auto& removal = f->h.neighbours->tracks.last();
    QCOMPARE(removal.section + "/" + removal.view, QString("Orders/RepWishlistView"));
    QCOMPARE(removal.data.value("eventType").toString(), QString("Remove"));
    QCOMPARE(removal.data.value("productID").toString(), QString("222"));

    press(findItemNamed(row(0), "removeButton"));
    AlertManager::alertPopup()->pressButton();
    QVERIFY(waitUntilSettled(m_view.get()));

    QVERIFY(part("emptyWishlistContainer")->isVisible());
    QVERIFY(part("quickAddBox")->isVisible());
    QVERIFY(!part("groupByDropDown")->isVisible());
    QVERIFY(f->h.stored().isEmpty());
    const auto& empty = f->h.neighbours->tracks.last();
    QCOMPARE(empty.section + "/" + empty.view + "/" + empty.action,
             QString("Orders/ItemsListEmpty/pageLoad"));
    QCOMPARE(empty.data.value("viewPageName").toString(), QString("Orders:ItemsListEmpty"));
}

// With full ordering one invalid line keeps the submit button off, even when ENABLE_SUBMIT is
// raised. Removing that line, shown first because it is an hour newer, switches the button on.
void tst_RepWishlistView::fullOrderingInvalidLineKeepsSubmitOff()
{
    AppConstants::supportFullRepOrd = true;
    QVERIFY(f->setOnline(false));
    addLine("111", "C1", "Ann");
    addLine("222", "C2", "Bob", "2026/11/1 11:00:00", 0);
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(part("titleLabel")->property("text"), QVariant(f->text("sbr_page_title")));
    QCOMPARE(part("submitButton")->property("label"),
             QVariant(f->text("sbr_btn_add_all_to_orders")));

    f->h.bus->raise(WishlistModelEvent::ENABLE_SUBMIT);
    QVERIFY(!part("submitButton")->isEnabled());
    QVERIFY(findItemNamed(row(0), "veil")->isVisible());

    press(findItemNamed(row(0), "removeButton"));
    AlertManager::alertPopup()->pressButton();
    QVERIFY(waitUntilSettled(m_view.get()));

    QVERIFY(part("submitButton")->isEnabled());
    QCOMPARE(shownProducts(), QStringList{"111"});
}

void tst_RepWishlistView::personalUseNote_data()
{
    QTest::addColumn<int>("agreement");
    QTest::addColumn<bool>("noted");
    QTest::newRow("not asked") << 0 << false;
    QTest::newRow("asked") << 1 << true;
    // Any value but 0 asks, as the line's edit pop-over and the merge read it.
    QTest::newRow("asked with another value") << 2 << true;
}

// With full ordering a line for personal use carries the note whenever the market asks for the
// agreement.
void tst_RepWishlistView::personalUseNote()
{
    QFETCH(int, agreement);
    QFETCH(bool, noted);
    AppConstants::supportFullRepOrd = true;
    f->h.appConfig->setFullRepOrderingSetting(&FullRepOrderingVO::enableAgrmntIndOnSubmit,
                                              agreement);
    QVERIFY(f->setOnline(false));
    addLine("111", "C1", "Ann");
    f->h.model->wishlistItems()->records<WishlistItemVO>().first()->prsnlInd = "Y";
    QVERIFY(open());
    QVERIFY(build());

    const QQuickItem* note = findItemNamed(row(0), "personalUseNote");
    QVERIFY(note);
    QCOMPARE(note->isVisible(), noted);
    if (noted)
        QCOMPARE(note->property("text").toString(), f->text("prsnl_ind_lbl"));
}

void tst_RepWishlistView::withoutTotals()
{
    // Changed before open(), because the footer takes its price block from the setting at the
    // opening. Turning totals off hides the estimate and the footer's price, but not the price in
    // each line.
    f->h.appConfig->setSetting(&AppConfigVO::showTotals, "0");
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    QVERIFY(!part("estimateRow")->isVisible());
    QVERIFY(findItemNamed(row(0), "priceLabel")->isVisible());
    openSubmitBox();
    QVERIFY(part("submitBox")->isVisible());
    QVERIFY(!findItemNamed(part("repWishlistFooter"), "priceGroup")->isVisible());
}

void tst_RepWishlistView::editAndPickACustomer()
{
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The event carries no customer, so the pick is placed in selected before the event is raised.
    // Here no edit pop-over is open and nothing may happen.
    f->flows->selected = QVariant::fromValue(CustomerDetailsVO());
    f->h.bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_WISHLIST);
    QVERIFY2(!m_screen->property("wishlistEditItemPopup").value<QObject*>(),
             "a pick without an edit pop-over changes nothing");

    press(findItemNamed(row(0), "editButton"));
    QObject* popup = m_screen->property("wishlistEditItemPopup").value<QObject*>();
    QVERIFY(popup);
    QTRY_VERIFY([&] {
        // The pop-over becomes active on virtual time, so every try moves the clock by 100 ms;
        // waiting alone would not get there.
        f->h.time->advance(100);
        return popup->property("activated").toBool();
    }());
    QCOMPARE(popup->property("repHeaderIndex").toInt(), 0);
    QVERIFY(std::any_of(f->h.neighbours->tracks.cbegin(), f->h.neighbours->tracks.cend(),
                        [](const auto& track) {
                            return track.view == "RepWishlistView" &&
                                   track.data.value("linkName") == "OrderList:EditItem";
                        }));
    auto* editor = qobject_cast<QQuickItem*>(popup);
    CustomerDetailsVO picked;
    picked.customerId = "C9";
    picked.displayName = "Bea Lee";
    f->flows->selected = QVariant::fromValue(picked);
    f->h.bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_WISHLIST);
    // The pick shows in the pop-over at once, while the stored line keeps customer C1 until Save
    // is pressed.
    QCOMPARE(findItemNamed(editor, "customerBox")->property("displayText").toString(),
             QString("Bea Lee"));
    QVERIFY2(f->h.stored().first().customerDetailsVO.customerId == "C1",
             "nothing is stored before Save");
    QQuickItem* quantity = const_cast<QQuickItem*>(findItemNamed(editor, "quantityField"));
    quantity->setProperty("displayText", "3");
    QQuickItem* save = const_cast<QQuickItem*>(findItemNamed(editor, "saveItemButton"));
    QTRY_VERIFY(save->isEnabled());
    QVERIFY(waitUntilSettled(m_view.get()));
    press(save);

    QCOMPARE(findItemNamed(row(0), "quantityLabel")->property("text").toString(),
             f->text("orders_details_qauntity") + " 3");
    // Three pieces at 3.50 make £10.50. Row, total and store are all checked, since Save has to
    // reach each of them.
    QCOMPARE(part("estimateAmount")->property("text"), QVariant("£10.50*"));
    QCOMPARE(f->h.stored().first().productQuantity, 3);
    QCOMPARE(f->h.stored().first().customerDetailsVO.customerId, QString("C9"));
    QCOMPARE(findItemNamed(row(0), "customerLabel")->property("text").toString(),
             QString("Bea Lee"));
    const auto& saved = f->h.neighbours->tracks.last();
    QCOMPARE(saved.view, QString("RepWishlistView"));
    QCOMPARE(saved.data.value("eventType").toString(), QString("EditedItemAdded"));
    QCOMPARE(saved.data.value("productID").toString(), QString("111"));
}

void tst_RepWishlistView::quickAddFromTheEmptyBag()
{
    QVERIFY(open());
    QVERIFY(build());

    press(part("quickAddBox"));

    QCOMPARE(m_navigator.activeViewClass(), QString("QuickAddView"));
    QCOMPARE(m_navigator.activeViewData().toMap().value("openFrom").toString(),
             QString("wish_list_view"));
    // open() left two entries on the stack. The length is still 2 with the quick-add screen
    // active, so it took the bag's place and was not stacked on top.
    QCOMPARE(m_navigator.length(), 2);
}

// ---- The sending -----------------------------------------------------------------------------

void tst_RepWishlistView::submitBoxAndNoValidLine()
{
    // Offline, the line keeps its stored 0. Without full ordering an invalid line does not lock
    // the button, so the box opens and sending ends in the message, before any password or PIN is
    // asked.
    QVERIFY(f->setOnline(false));
    addLine("111", "C1", "Ann", "2026/11/1 10:00:00", 0);
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(!part("submitBox")->isVisible());

    openSubmitBox();
    QVERIFY(part("submitBox")->isVisible());
    QVERIFY(part("modalBackground")->isVisible());
    QVERIFY(m_screen->property("submitFlag").toBool());
    QVERIFY(part("submitBox")->y() < m_view->height());
    pressFooterSubmit();
    QVERIFY(waitUntilSettled(m_view.get()));

    QVERIFY(!m_screen->property("submitFlag").toBool());
    QVERIFY(!part("modalBackground")->isVisible());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(f->alertMessage(), f->text("orders_no_valid_items_msg"));
    QCOMPARE(AlertManager::alertPopup()->title(), QString("[Error]"));
    QVERIFY(m_checks->checks.isEmpty());
    QVERIFY(!rule()->pinPopOverShown());
}

// Uses the same invalid line as the test before. The notice appears and the message about invalid
// lines does not, which shows that the ordering block is looked at first. The line stays in the
// bag.
void tst_RepWishlistView::blockedOrderingOnlyTheNotice()
{
    QVERIFY(f->setOnline(false));
    m_checks->blocked = true;
    addLine("111", "C1", "Ann", "2026/11/1 10:00:00", 0);
    QVERIFY(open());
    QVERIFY(build());
    openSubmitBox();

    pressFooterSubmit();

    QCOMPARE(f->h.recorder->count(AppEvent::SHOW_NOORD_NOTICE), 1);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!rule()->pinPopOverShown());
    QCOMPARE(f->h.model->wishlistItems()->count(), 1);
}

// PIN switched off: the representative's password, asked in the pop-up; answers meant for
// another screen, and a lost connection, leave the pop-up for another try.
void tst_RepWishlistView::passwordCheck()
{
    f->h.appConfig->setSetting(&AppConfigVO::enableDisablePin, 0);
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    openSubmitBox();
    pressFooterSubmit();
    QVERIFY(PasswordReentryPopup::isShown());
    // The three elements are fetched once and used through all tries, which works because the
    // pop-up stays the same one until a password is accepted.
    AlertElement* input = elementOf(AlertElement::Kind::InputBox);
    AlertElement* error = elementOf(AlertElement::Kind::ErrorMessage);
    AlertElement* go = elementOf(AlertElement::Kind::ActionButton);
    QVERIFY(input && error && go);

    // An empty password is answered in the pop-up itself and never reaches the check.
    go->tap();
    QCOMPARE(error->text(), f->text("rep_login_blank_password"));
    QVERIFY(m_checks->checks.isEmpty());

    input->setText("wrong");
    go->tap();
    QCOMPARE(m_checks->checks, QStringList{"rep7/wrong"});
    QCOMPARE(m_checks->mark, QString("rep_wishlist_view"));
    f->h.bus->raise(AppErrorEvent::NETWORK_FAILURE);
    QCOMPARE(m_checks->mark, QString());
    QVERIFY(PasswordReentryPopup::isShown());
    // The loader is closed by hand after the lost connection, so that the later check of it
    // depends on the next try and its answer alone.
    LoadingManager::hideBusyLoader();

    go->tap();
    f->h.bus->raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
    QCOMPARE(error->text(), f->text("error_wrong_password"));
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!LoadingManager::isOpen());

    go->tap();
    // The screen acts on an answer only if the mark names it. With another caller's name even a
    // success leaves the pop-up open and sends no order.
    m_checks->mark = "coustomer_details_view";
    f->h.bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->h.gateway->requestCount(ORDER), 0);

    f->h.gateway->serve(ORDER, FakeGateway::Response::json(customerOrder(true, "9001", "C1")));
    input->setText("right");
    go->tap();
    f->h.bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(!PasswordReentryPopup::isShown());
    QCOMPARE(m_checks->mark, QString());
    QTRY_VERIFY(part("orderSubmissionConfirmation"));
    QCOMPARE(f->h.gateway->requestCount(ORDER), 1);
    QCOMPARE(f->h.recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 0);
    QVERIFY2(!std::any_of(
                 f->h.neighbours->tracks.cbegin(), f->h.neighbours->tracks.cend(),
                 [](const auto& track) { return track.data.value("eventType") == "SubmitOrder"; }),
             "the password branch records no submit click");
}

// Follows the PIN way: a PIN without this screen's pop-over is ignored, a wrong one raises the
// error and sends nothing, the right one sends a single order and empties the bag.
void tst_RepWishlistView::pinCheck()
{
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    f->h.bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));
    QVERIFY2(!BaseService::isServiceConnecting(), "no PIN pop-over of this screen: nothing sent");
    QCOMPARE(f->h.gateway->requestCount(ORDER), 0);

    openSubmitBox();
    pressFooterSubmit();
    QVERIFY(rule()->pinPopOverShown());
    // A guarded pointer, so the test can see the first pop-over being deleted once a second one
    // replaces it.
    QPointer<QObject> first = m_screen->property("pinPopOver").value<QObject*>();
    QVERIFY(first);
    // The submit click is recorded with a delay of no time, so the clock has to be stepped once
    // before the track can be read.
    f->h.time->advance(0);
    const auto& click = f->h.neighbours->tracks.last();
    QCOMPARE(click.view + "/" + click.data.value("eventType").toString(),
             QString("RepWishlistView/SubmitOrder"));
    QVERIFY(click.data.value("productID").toString().contains(";111"));

    // While the PIN pop-over is open a request to validate the bag is dropped: the count stays as
    // it was and no loader appears.
    const int validations = f->h.gateway->requestCount(VALIDATE);
    f->h.bus->raise(WishlistEvent::VALIDATE_WISHLIST);
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), validations);
    QVERIFY(!LoadingManager::isOpen());

    QMetaObject::invokeMethod(m_screen, "submitWishlist");
    // Deferred deletions are delivered at once here; otherwise the first pop-over might still
    // exist when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!first, "the earlier PIN pop-over is disposed of first");
    QVERIFY(rule()->pinPopOverShown());

    f->h.bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "9999"));
    QCOMPARE(f->h.recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 1);
    QCOMPARE(f->h.gateway->requestCount(ORDER), 0);

    f->h.gateway->serve(ORDER, FakeGateway::Response::json(customerOrder(true, "9001", "C1")));
    f->h.bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));
    QTRY_COMPARE(f->h.gateway->requestCount(ORDER), 1);
    QTRY_VERIFY(part("orderSubmissionConfirmation"));
    QVERIFY(f->h.model->wishlistItems()->count() == 0);
}

// Order numbers arrive as one text with a line break after each. In debug mode the panel shows it
// unchanged, otherwise the text is empty.
void tst_RepWishlistView::confirmation_data()
{
    QTest::addColumn<QString>("debugMode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("debug") << "1"
                           << "9001\n9002\n";
    QTest::newRow("not debug") << "0"
                               << "";
}

// Raises the confirmation event directly, without sending an order. The panel replaces the
// content, and going back is closed off: no back button, back inactive, and the menu index set to
// -1 while the menu button stays.
void tst_RepWishlistView::confirmation()
{
    QFETCH(QString, debugMode);
    QFETCH(QString, shown);
    f->h.appConfig->setSetting(&AppConfigVO::debugMode, debugMode);
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    f->h.bus->raise(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN,
                    QVariantMap{{"orderID", "9001\n9002\n"}});
    QVERIFY(waitUntilSettled(m_view.get()));

    QQuickItem* panel = part("orderSubmissionConfirmation");
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->property("orderID").toString(), shown);
    QCOMPARE(panel->property("submitSuccessMessage"), QVariant(f->text("orders_confirm_header")));
    QVERIFY(panel->property("isRep").toBool());
    QVERIFY(!part("contentGroup")->isVisible());
    QVERIFY(!part("backButton")->isVisible());
    QVERIFY(part("menuButton")->isVisible());
    QVERIFY(!m_screen->isBackActive());
    QCOMPARE(f->h.recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), -1);
}

// Two customers, one placed and one refused: the partial screen with both answers, and the
// bag keeps only the refused customer's lines; back on a new bag screen, which sorts and
// validates again.
void tst_RepWishlistView::partialSubmissionAndBack()
{
    addLine("111", "C1", "Ann", "2026/11/1 10:00:00");
    addLine("112", "C1", "Ann", "2026/11/1 10:01:00");
    addLine("222", "C2", "Bob", "2026/11/1 10:02:00");
    int answered = 0;
    // The first request is answered as placed for C1, any later one as refused for C2; the request
    // itself is not read. Three lines make two orders, because both lines of Ann belong to C1.
    f->h.gateway->handle(ORDER, [&answered](const FakeGateway::Request&) {
        return FakeGateway::Response::json(answered++ == 0 ? customerOrder(true, "9001", "C1")
                                                           : customerOrder(false, "", "C2"));
    });
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    openSubmitBox();
    pressFooterSubmit();
    f->h.bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));

    QTRY_COMPARE(m_navigator.activeViewClass(), QString("PartialOrderConfirmationView"));
    // One entry per order, each closed by a line break: the number of the placed order, and
    // "Failed" for the one that came back without a number.
    QCOMPARE(m_navigator.activeViewData().toString(), QString("9001\nFailed\n"));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->h.model->wishlistItems()->count(), 1);
    QCOMPARE(f->h.model->wishlistItems()->recordAt<WishlistItemVO>(0)->customerDetailsVO.customerId,
             QString("C2"));

    m_navigator.popView();
    QCOMPARE(m_navigator.activeViewClass(), QString("RepWishlistView"));
    // Counted after the return and before the new screen opens, so the difference of 1 is the new
    // screen's own validation.
    const int validations = f->h.gateway->requestCount(VALIDATE);
    QVERIFY(open());
    QVERIFY(build());
    QCOMPARE(shownProducts(), QStringList{"222"});
    QCOMPARE(part("groupByDropDown")->property("selectedIndex").toInt(), 0);
    QCOMPARE(f->h.gateway->requestCount(VALIDATE), validations + 1);
}

// The event is raised directly, so this checks the step to the order list and not the merge that
// leads to it.
void tst_RepWishlistView::myOrdersAfterTheMerge()
{
    addLine("111", "C1", "Ann");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    f->h.bus->raise(ViewEvent::SHOW_MY_ORDER_LIST);

    QCOMPARE(m_navigator.activeViewClass(), QString("MyOrdersView"));
}

void tst_RepWishlistView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// Saves four pictures per market: empty bag, filled bag, open submit box and confirmation. The
// direction is set before open(), so the screen is created with it; cleanup() sets it back.
void tst_RepWishlistView::screenshots()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("RepWishlistEmpty_" + market + ".png")));

    f->h.gateway->serve(VALIDATE, FakeGateway::Response::json(validated({"222"})));
    addLine("111", "C1", "Ann Smith", "2026/11/1 10:00:00");
    addLine("222", "C2", "Bob Jones", "2026/11/1 10:01:00");
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("RepWishlistView_" + market + ".png")));

    openSubmitBox();
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("RepWishlistSubmit_" + market + ".png")));
    // A press on the darkened background closes the submit box without sending, which frees the
    // screen for the last picture.
    press(part("modalBackground"));
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(!part("submitBox")->isVisible());

    f->h.bus->raise(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN, QVariantMap{{"orderID", "9001"}});
    QVERIFY(
        grabSettled(m_view.get()).save(screenshotPath("RepWishlistConfirmed_" + market + ".png")));
}

// Since the Q_OBJECT class is defined in a .cpp, its generated .moc has to be included after it;
// without that the meta-object code would be missing at link time.
QTEST_MAIN(tst_RepWishlistView)
#include "tst_RepWishlistView.moc"
