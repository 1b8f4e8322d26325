/*
 * Drives the running app through a representative's bag, from sign-in to the sent order, and
 * checks the screens, the text layout and the bus events on the way. Both tests begin with
 * openBag, which builds the storage, the app and the recorder into members that the later steps
 * share; cleanup takes them down again after each test or data row. The steps run in a fixed
 * order, because items are looked up in whichever view is active at that moment. A failed check
 * returns only from the function it stands in, so the tests ask QTest::currentTestFailed() after
 * openBag before they go on.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/WishlistEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/DoubleTap.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistModel.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Every text of the settled root is drawn whole inside the window.
void verifyTextsWhole(QQuickWindow* window, const QQuickItem* root)
{
    // Positions are measured only once the window is still, since an item caught in mid-movement
    // could be reported as cut or outside. A failure here ends this helper alone; the calling test
    // carries on, though it is marked as failed.
    QVERIFY(waitUntilSettled(window));
    const QStringList cut = textsCutOrOutside(root);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}
} // namespace

// The demonstration representative from the app's first start, on the packaged answers only:
// signs in, fills the bag for two customers, opens it, sorts it by customer, changes a line's
// quantity, and sends it with the PIN, which merges it into the pending orders and ends on My
// orders with the bag emptied.
class tst_RepWishlistDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One touch device serves the whole run; sign-in and the PIN keys both use it.
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void signInSortEditAndSend_data();
    void signInSortEditAndSend();
    void submitTappedTwice();
    void cleanup();

private:
    void openBag(const QString& market, bool firstLogin);
    // Null until the active view has opened its PIN pad. The property is read from the active
    // view, so the answer is only meaningful while the bag is still on top.
    QObject* pinPopOver() const
    {
        return m_running->navigator()->activeView()->property("pinPopOver").value<QObject*>();
    }
    // Searches the active view only, so the same name can give another item after a navigation.
    QQuickItem* find(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(m_running->navigator()->activeView(), name));
    }
    QQuickItem* findIn(QQuickItem* inside, const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(inside, name));
    }
    void press(QQuickItem* item)
    {
        QVERIFY(item && item->isVisible());
        QVERIFY(waitUntilSettled(m_running->window));
        // The point is taken after the window has settled; taken earlier, it could miss an item
        // that was still moving. Press and release share it, so the pair counts as one click.
        const QPoint at = sceneCentre(item);
        QTest::mousePress(m_running->window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(m_running->window, Qt::LeftButton, {}, at);
    }
    WishlistItemVO demoLine(const QString& product, const QString& customerId,
                            const QString& customer) const;

    // Declared in the order they are built. Members are destroyed in reverse, so recorder, app and
    // storage go in the same sequence that cleanup() uses.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    std::unique_ptr<BusRecorder> m_recorder;
    QPointingDevice* m_touch = nullptr;
};

void tst_RepWishlistDemoJourney::cleanup()
{
    // The recorder was built on the app's bus, so it goes before the app. The storage was there
    // before the app started and is released last, after the app is gone and PersistenceModel is
    // unloaded.
    m_recorder.reset();
    m_running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_storage.reset();
}

WishlistItemVO tst_RepWishlistDemoJourney::demoLine(const QString& product,
                                                    const QString& customerId,
                                                    const QString& customer) const
{
    // Reads the settings of the running app, so it can be called only after m_running is set and
    // its market configured.
    const AppConfigVO* settings = m_running->context->get<AppConfigModel>()->settings();
    WishlistItemVO line;
    line.productID = product;
    line.productName = "Demo product " + product;
    line.productQuantity = 1;
    line.price = Money::fromNumber(4.5);
    line.customerDetailsVO.customerId = customerId;
    line.customerDetailsVO.displayName = customer;
    // With no order types configured, the order and campaign fields keep their defaults. Otherwise
    // every line takes the first type, so all demo lines share one order type.
    if (!settings->orderTypeList.isEmpty()) {
        const OrderTypeVO& type = settings->orderTypeList.first();
        line.orderTypeId = type.ordTypLbl;
        line.orderType = type.ordTyp;
        line.orderCampaignYear = QString::number(int(type.cmpgnYrNr));
        line.orderCampaignNumber = QString::number(int(type.cmpgnNr));
        // An entry has the form year, underscore, campaign: "2030_07" would give campaignYear
        // "2030" and campaignID "07". An empty list, or an entry without an underscore, leaves
        // campaignID empty instead of failing, because value() returns a default when out of
        // range.
        const QStringList campaign = type.itemCampaignList.value(0).split('_');
        line.campaignYear = campaign.value(0);
        line.campaignID = campaign.value(1);
    }
    return line;
}

void tst_RepWishlistDemoJourney::signInSortEditAndSend_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("FR") << "FR" << false;
    QTest::newRow("UK") << "UK" << false;
    // The market's packaged sign-in is a first login.
    QTest::newRow("AE, right to left") << "AE" << true;
}

// Signs in, fills the bag for two customers and opens it, validated, with Submit enabled.
void tst_RepWishlistDemoJourney::openBag(const QString& market, bool firstLogin)
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(AppConstants::supportFullRepOrd);
    ViewNavigator* navigator = m_running->navigator();
    // Created after sign-in, so events raised during sign-in are not in it and cannot satisfy the
    // waits below.
    m_recorder = std::make_unique<BusRecorder>(m_running->bus);
    const BusRecorder& recorder = *m_recorder;
    WishlistModel* bag = m_running->context->get<WishlistModel>();
    for (const WishlistItemVO& line :
         {demoLine("12345", "C2", "bea Martin"), demoLine("23456", "C1", "Anne Roux")})
        m_running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    QTRY_COMPARE(bag->wishlistItems()->count(), 2);
    // A bag opened under the sync overlay, or while another screen's loads are still answered,
    // finds its busy overlay gone and makes no first validation. It is opened from the
    // brochures, as a representative collecting products does.
    navigator->pushView("BrochureListView");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE), 30000);
    // The three conditions stand in one expression because they must hold at the same moment;
    // waited for one by one, an earlier one could have turned false again.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isSyncingRunning() && !LoadingManager::isOpen() &&
                                 !BaseService::isServiceConnecting(),
                             15000);
    QVERIFY(waitUntilSettled(m_running->window));

    m_running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("RepWishlistView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("repWishlistItemRenderer"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(WishlistModelEvent::VALIDATE_ITEM_SUCCESS), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(find("submitButton")->isEnabled());
}

void tst_RepWishlistDemoJourney::signInSortEditAndSend()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openBag(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();
    WishlistModel* bag = m_running->context->get<WishlistModel>();
    QObject* dropDownRule = find("groupByDropDown")->property("rule").value<QObject*>();
    // The choice is made on the drop-down's rule object, without opening the list; the first row,
    // checked below, shows its effect.
    QMetaObject::invokeMethod(dropDownRule, "pick", Q_ARG(int, 3), Q_ARG(QVariant, QVariant()));
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 5000);
    QQuickItem* list = find("userWishlist");
    // Looked up at each use: a saved edit gives the list new lines, and with them new rows.
    const auto first = [list] {
        QQuickItem* row = nullptr;
        // The row stays null while the list has no item at that index, so callers test it before
        // use.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, 0));
        return row;
    };
    // Anne Roux was added second, so her name on row 0 shows that the lines were reordered. The
    // null test comes first, and the whole expression is tried again until the row exists.
    QTRY_VERIFY(first() && findIn(first(), "customerLabel")->property("text") == "Anne Roux");
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_RepWishlistView_" + market + ".png")));
    verifyTextsWhole(m_running->window, navigator->activeView());
    verifyMirrored(market, "repWishlistView", navigator->activeView());

    press(findIn(first(), "editButton"));
    auto* popup = qobject_cast<PopOverView*>(
        m_running->navigator()->activeView()->property("wishlistEditItemPopup").value<QObject*>());
    QVERIFY(popup);
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("activated").toBool(), 5000);
    // The popup has to reach the top of its parent before its texts are measured against the
    // window.
    QTRY_COMPARE(popup->y(), 0.0);
    verifyTextsWhole(m_running->window, popup);
    verifyMirrored(market, "wishlistEditItemPopup", popup);
    // The new quantity is set on the field directly, not typed; Save becoming enabled is the sign
    // that the form has taken it.
    findIn(popup, "quantityField")->setProperty("displayText", "2");
    QTRY_VERIFY(findIn(popup, "saveItemButton")->isEnabled());
    press(findIn(popup, "saveItemButton"));
    const auto firstQuantity = [&] {
        // Only the last character of the label is compared, which is enough for a one-digit
        // quantity such as 2. While the list is being rebuilt the row may be null; the empty
        // string then fails to match and the comparison is tried again.
        QQuickItem* row = first();
        return row ? findIn(row, "quantityLabel")->property("text").toString().right(1) : QString();
    };
    QTRY_COMPARE(firstQuantity(), QString("2"));

    press(find("submitButton"));
    QTRY_VERIFY(find("submitBox")->isVisible());
    QQuickItem* footer = find("repWishlistFooter");
    // Waits until the bottom edge of the box is inside the window: with a window 800 high and a
    // box 300 high, y must come down to 500 or less.
    QTRY_VERIFY(find("submitBox")->y() + find("submitBox")->height() <=
                m_running->window->height());
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_RepWishlistSubmit_" + market + ".png")));
    verifyTextsWhole(m_running->window, footer);
    verifyMirrored(market, "repWishlistFooter", footer);
    // Looked up inside the footer, since the first Submit, pressed above, answers to the same
    // name.
    press(findIn(footer, "submitButton"));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_running->navigator()->activeView()->property("pinPopOver").value<QObject*>(), 5000);
    auto* pin = qobject_cast<PopOverView*>(
        m_running->navigator()->activeView()->property("pinPopOver").value<QObject*>());
    // The keys are tapped at their place on screen, so the pad must have stopped moving first.
    QTRY_COMPARE_WITH_TIMEOUT(pin->y(), 0.0, 5000);
    QVERIFY(waitUntilSettled(m_running->window));
    tapPinKeys(m_running->window, m_touch, pin, QStringLiteral("2580"));

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 15000);
    // Compared once, without waiting: the bag must already be empty when the orders view becomes
    // active.
    QCOMPARE(bag->wishlistItems()->count(), 0);
    shootJourneyEnd(m_running->window, "RepBagSubmitted", market);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    verifyMirrored(market, "myOrdersView", navigator->activeView());
    QVERIFY(m_recorder->contains(WishlistModelEvent::MERGE_REP_ORDER_SUCCESS));
}

// Both Submits tapped twice quickly: the choice box stays up, one PIN pad opens, and the bag is
// sent once and ends on My orders as after single taps.
void tst_RepWishlistDemoJourney::submitTappedTwice()
{
    openBag("UK", false);
    if (QTest::currentTestFailed())
        return;
    QQuickWindow* window = m_running->window;
    doubleTapItem(window, find("submitButton"), [this] { return find("submitBox")->isVisible(); });
    QVERIFY(waitUntilSettled(window));
    // Checked again after settling, so that a second tap that closed the box would show.
    QVERIFY(find("submitBox")->isVisible());
    doubleTapItem(window, findIn(find("repWishlistFooter"), "submitButton"),
                  [this] { return pinPopOver() != nullptr; });
    auto* pin = qobject_cast<PopOverView*>(pinPopOver());
    QVERIFY(pin);
    QTRY_COMPARE_WITH_TIMEOUT(pin->y(), 0.0, 5000);
    QVERIFY(waitUntilSettled(window));
    // The same object must still be there after settling; a second pad put in its place would have
    // another address.
    QCOMPARE(pinPopOver(), pin);
    // Cleared just before the PIN, so the count below covers only the requests made by sending.
    m_recorder->clear();
    tapPinKeys(window, m_touch, pin, QStringLiteral("2580"));
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("MyOrdersView"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(window));
    // The view is compared again once everything is still, to catch a late second navigation away
    // from the orders.
    QCOMPARE(m_running->navigator()->activeViewClass(), QStringLiteral("MyOrdersView"));
    // One merge per group of the bag: a customer's lines, or an order type's (one here).
    const bool byCustomer = m_running->context->get<AppConfigModel>()
                                ->settings()
                                ->fullRepOrderingBlock()
                                ->showCustNameForMyOrder != 0;
    // openBag adds one line each for customers C1 and C2, both with the same order type, hence 2
    // requests by customer or 1 by type. A bag sent twice would give 4 or 2.
    QCOMPARE(requestsTo(*m_recorder, "mergeRepOrder"), byCustomer ? 2 : 1);
    QCOMPARE(m_running->context->get<WishlistModel>()->wishlistItems()->count(), 0);
    QVERIFY(!AlertManager::isOpen());
}

QTEST_MAIN(tst_RepWishlistDemoJourney)
#include "tst_RepWishlistDemoJourney.moc"
