/*
 * Opens the buy-set and the product-list detail pop-overs on an empty stage and drives them by
 * clicks, typed quantities and keypad events. init() starts the fixture and the stage, open()
 * creates a pop-over and moves virtual time past its slide, and the tests then reach it through
 * part(), row(), type() and tap(). Animations and delays follow the fixture's clock, so a test has
 * to call advance() before it expects them to be over. The results are read from the items, from
 * the recorded bus events and from the order the fixture saw being sent.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "controls/events/NumberKeyPadEvents.h"
#include "core/context/BeanEvent.h"
#include "core/events/EventBus.h"
#include "core/utils/Utils.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/presentation/OfferAddFlow.h"
#include "offers/OfferAddFixture.h"
#include "shell/ui/view/PopOverView.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {
// Holds nothing of its own. It supplies the mirroring that child items inherit and the size the
// pop-overs are placed against.
const QByteArray STAGE = R"(
import QtQuick
import Bexa.Core
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
}
)";

// Accepts a null owner, so within(row(i), name) gives null when the row does not exist and the
// caller's check reports it.
QQuickItem* within(const QQuickItem* owner, const QString& name)
{
    return owner ? const_cast<QQuickItem*>(findItemNamed(owner, name)) : nullptr;
}

// The markup in the title is deliberate input: the pop-over must show the tags as plain
// characters.
QVariantMap buySetOffer(const QVariantList& items)
{
    return {{"offrId", "B1"},
            {"offrTitlTxt", "Buy two, get one <b>free</b>"},
            {"offrSctnId", "1"},
            {"offerItems", items}};
}

// Enough buy rows to scroll.
QVariantList manyBuys()
{
    // Eight buy rows with line numbers 31 to 38, and one get row so that the offer still has both
    // sides.
    QVariantList items;
    for (int i = 1; i <= 8; ++i)
        items.append(item(QString::number(30 + i), "BUY", "B" + QString::number(i)));
    items.append(item("40", "GET", "G1"));
    return items;
}
} // namespace

// Both offer detail pop-overs on a stage of their own, opened as the offers screen opens them,
// driven by taps and the quantity boxes, on virtual time.
class tst_OfferDetailPopOversQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buySetSwitchKeepsQuantities();
    void addThroughEitherMode_data();
    void addThroughEitherMode();
    void productListWaitsForItsSlide();
    void keypadMakesRoom_data();
    void keypadMakesRoom();
    void headerCancelClosesAndTearsDown();
    void screenshots_data();
    void screenshots();

private:
    // The items are used for the product list only; a buy set takes its rows from m_buySetItems.
    PopOverView* open(bool buySet, bool fromMenu, const QVariantList& items = listItems(3));
    void advance(int ms);
    QQuickItem* part(const QString& name) const;
    QQuickItem* row(int index) const;
    void type(int rowIndex, const QString& text);
    void tap(QQuickItem* item);

    // Owns the running fixture. The raw pointer below is only a shortcut into it, valid between
    // init() and cleanup().
    OfferAddFixture m_fixture;
    OffersFixture* f = nullptr;
    std::unique_ptr<QQuickView> m_view;
    // Turns null by itself when the pop-over is deleted, which the closing checks depend on.
    QPointer<PopOverView> m_popOver;
    // The items of the buy-set offer opened next.
    QVariantList m_buySetItems = buySetItems();
};

void tst_OfferDetailPopOversQml::init()
{
    Utils::currencyFormat = QStringLiteral("£%.2f");
    // A failure in init() makes Qt Test skip the test function, so the tests can rely on the
    // fixture and the stage.
    QVERIFY(m_fixture.start());
    f = m_fixture.f.get();
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->context.attach(m_view->engine());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 640);
    QQmlComponent stage(m_view->engine());
    stage.setData(STAGE, QUrl("qrc:/test/Stage.qml"));
    // Reports the QML error text and stops before an object is created from a broken component.
    QVERIFY2(stage.isReady(), qPrintable(stage.errorString()));
    m_view->setContent(QUrl(), &stage, stage.create());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_OfferDetailPopOversQml::cleanup()
{
    // Pop-over, view and fixture go in this order, each before the thing it uses. Deleting is
    // harmless when the test opened none or it is already gone.
    delete m_popOver;
    m_view.reset();
    f = nullptr;
    m_fixture.stop();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
}

void tst_OfferDetailPopOversQml::advance(int ms)
{
    // Moving the clock may only queue work, so the event loop runs once afterwards to deliver it.
    // advance(0) serves to flush what is already due.
    f->time.advance(ms);
    QCoreApplication::processEvents();
}

// As the offers screen opens them: data, then the items, then up in 1 s after 1000 ms.
PopOverView* tst_OfferDetailPopOversQml::open(bool buySet, bool fromMenu, const QVariantList& items)
{
    const QString type = buySet ? "OfferDetailsBuySetPopOverView" : "OfferDetailsProductListView";
    // A one-line document that instantiates the requested type, which spares a separate QML file
    // for each pop-over.
    QQmlComponent component(m_view->engine());
    component.setData("import Bexa.Offers\n" + type.toUtf8() + " {}\n",
                      QUrl("qrc:/test/Opener.qml"));
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // From the menu there is no order type yet; in the checkout the order's own type CHK is passed
    // in.
    QVariantMap data{{"navigationFromMainMenu", fromMenu},
                     {"ordType", fromMenu ? "" : "CHK"},
                     {"prodType", "REG"}};
    if (buySet) {
        data.insert("product", buySetOffer(m_buySetItems));
    } else {
        data.insert("offerTitle", "Three <i>lipsticks</i>");
        data.insert("sectionId", "1");
    }
    // Creation is split in two, so that the parent and the data are in place before completion
    // handlers run.
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    m_popOver = qobject_cast<PopOverView*>(made);
    // Null when creation failed as well as when the type is not a PopOverView.
    if (!m_popOver)
        return nullptr;
    m_popOver->setParentItem(m_view->rootObject());
    m_popOver->setPopData(data);
    component.completeCreate();
    // The product list receives its rows after creation, as a separate step; a buy set already has
    // them in the product record.
    if (!buySet)
        m_popOver->setProperty("dataProvider", items);
    m_popOver->open(PopOverView::DIRECTION_UP_VALUE, {}, 1, 1000);
    // The first step uses up the 1000 ms delay, the second the 1 s slide with 100 ms to spare.
    advance(1000);
    advance(1100);
    return m_popOver;
}

QQuickItem* tst_OfferDetailPopOversQml::part(const QString& name) const
{
    // Searches the whole window, not one pop-over, so only one should be present at a time.
    const QQuickItem* found = findItemNamed(m_view->contentItem(), name);
    return const_cast<QQuickItem*>(found);
}

// The row that shows the index'th entry of the list now shown.
QQuickItem* tst_OfferDetailPopOversQml::row(int index) const
{
    auto* list = part("itemList");
    if (!list)
        return nullptr;
    QQuickItem* found = nullptr;
    // A list view creates delegates only for entries in or near its visible part, so this can be
    // null for an entry that exists. Tests therefore wait for the row first.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found),
                              Q_ARG(int, index));
    return found;
}

void tst_OfferDetailPopOversQml::type(int rowIndex, const QString& text)
{
    QQuickItem* box = within(row(rowIndex), "quantityBox");
    QVERIFY(box);
    // Replaces the whole text at once, without key events. type(0, "12") is one change, not two.
    box->setProperty("displayText", text);
}

void tst_OfferDetailPopOversQml::tap(QQuickItem* item)
{
    // A failed check returns from this helper alone; the calling test continues with its next
    // line.
    QVERIFY(item);
    // The click position is taken from the item's present place, so nothing may still be moving.
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_OfferDetailPopOversQml::buySetSwitchKeepsQuantities()
{
    QVERIFY(open(true, false));
    QTRY_VERIFY(part("content")->isVisible());
    QCOMPARE(part("offerTitle")->property("text").toString(),
             QString("Buy two, get one <b>free</b>"));
    // With plain text the tags in the title appear literally and are not interpreted as bold.
    QCOMPARE(part("offerTitle")->property("textFormat").toInt(), int(Qt::PlainText));
    QQuickItem* list = part("itemList");
    QTRY_COMPARE(list->property("count").toInt(), 2);
    // Nothing has been entered yet, and adding requires a quantity above zero.
    QVERIFY(!part("addButton")->isEnabled());
    QCOMPARE(within(row(0), "priceLabel")->property("text").toString(), QString("£0.00"));

    type(1, "4");
    QTRY_VERIFY(part("addButton")->isEnabled());
    QQuickItem* toggle = part("buySetSwitch");
    // Switches to the get set, so the same list now shows one row in place of the two buy rows.
    tap(within(toggle, "noTapArea"));
    QTRY_COMPARE(list->property("count").toInt(), 1);
    type(0, "2");
    // The selected side tapped again: neither side, the get set stays.
    tap(within(toggle, "noTapArea"));
    QTRY_VERIFY(!toggle->property("isNoSelected").toBool());
    QCOMPARE(list->property("count").toInt(), 1);
    tap(within(toggle, "yesTapArea"));
    QTRY_COMPARE(list->property("count").toInt(), 2);
    // The list was filled with other rows in between, so the 4 must have been kept outside the row
    // items.
    QTRY_COMPARE(within(row(1), "quantityBox")->property("displayText").toString(), QString("4"));
    // Both sets count, including the one not shown: 4 from the buy side and 2 from the get side.
    QCOMPARE(m_popOver->property("flow").value<OfferAddFlow*>()->totalQuantity(), 6);
    QCOMPARE(f->recorder.last(DemoItemsViewEvents::QUANTITY_CHANGE).data().toInt(), 6);
}

void tst_OfferDetailPopOversQml::addThroughEitherMode_data()
{
    // Every pairing of pop-over type and starting place, because the starting place decides
    // whether a customer is asked for.
    QTest::addColumn<bool>("buySet");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("buy set from the menu") << true << true;
    QTest::newRow("buy set in the checkout") << true << false;
    QTest::newRow("product list from the menu") << false << true;
    QTest::newRow("product list in the checkout") << false << false;
}

void tst_OfferDetailPopOversQml::addThroughEitherMode()
{
    QFETCH(bool, buySet);
    QFETCH(bool, fromMenu);
    QVERIFY(open(buySet, fromMenu));
    QSignalSpy notified(m_popOver.data(), SIGNAL(showNotification()));
    QTRY_VERIFY(row(0));
    type(0, "2");
    QTRY_VERIFY(part("addButton")->isEnabled());
    QQuickItem* overlay = part("confirmOfferOverlay");
    QVERIFY(overlay);
    const qreal parked = overlay->y();
    // Parked exactly at the stage's lower edge, so it is out of sight until needed.
    QCOMPARE(parked, m_view->rootObject()->height());

    tap(part("addButton"));
    if (fromMenu) {
        // From the menu the add button only brings up the overlay; nothing may be sent before the
        // customer is confirmed.
        QCOMPARE(m_fixture.merges(), 0);
        advance(300);
        // Raised, the overlay rests 20 pixels above the bottom edge: on the 640 pixel stage its y
        // is 620 minus its own height.
        QTRY_COMPARE(overlay->y(), m_view->rootObject()->height() - overlay->height() - 20);
        tap(within(overlay, "confirmButton"));
        advance(300);
        QTRY_COMPARE(overlay->y(), parked);
    } else {
        // In the checkout the overlay is skipped and the tap adds at once.
        QCOMPARE(overlay->y(), parked);
    }
    QVERIFY(f->settle(0, fromMenu ? 2 : 1));
    advance(0);
    // The checkout's CHK reaches the sent order unchanged. The menu passed an empty type, and its
    // order goes out as REG for the default customer C7.
    QCOMPARE(m_fixture.sentOrder()["ordTyp"].toString(), fromMenu ? QString("REG") : "CHK");
    QCOMPARE(m_fixture.sentLines().first()["custId"].toString(), fromMenu ? QString("C7") : "");
    // Pending orders are looked up only on the way from the menu.
    QCOMPARE(f->gateway.requestCount("/getRepPendingOrders"), fromMenu ? 1 : 0);
    QTRY_COMPARE(notified.count(), 1);
    advance(1100);
    // The pop-over may have deleted itself after closing, so null is tested before it is asked.
    QTRY_VERIFY(!m_popOver || !m_popOver->isOpen());
}

void tst_OfferDetailPopOversQml::productListWaitsForItsSlide()
{
    QVERIFY(open(false, true, {}));
    // The slide is over, yet without items the content has to stay hidden.
    QVERIFY(!part("content")->isVisible());
    // The first pop-over must be gone before the second opens, or part() could find its items
    // instead.
    delete m_popOver;

    m_popOver = nullptr;
    QVERIFY(open(false, true, listItems(2)));
    QTRY_VERIFY(part("content")->isVisible());
    QCOMPARE(part("offerTitle")->property("text").toString(), QString("Three <i>lipsticks</i>"));
    QTRY_COMPARE(part("itemList")->property("count").toInt(), 2);
    // A plain-text row raises the offers' own quantity event with its text.
    f->recorder.clear();
    type(1, "3");
    QCOMPARE(f->recorder.last(OfferEvents::QUANTITY_CHANGE).data(), QVariant("3"));
    // This event carries the total as a number, while the offers' event above carries the row's
    // text. They agree because just one row is filled.
    QCOMPARE(f->recorder.last(DemoItemsViewEvents::QUANTITY_CHANGE).data().toInt(), 3);
    QMetaObject::invokeMethod(within(row(1), "quantityBox"), "keyboardDeactivate");
    QCOMPARE(within(row(1), "quantityBox")->property("displayText").toString(), QString("3"));
    // An emptied box turns into 0 when the keypad leaves it, and with a total of zero the add
    // button is disabled again. The 3 before it was left as it was.
    type(1, "");
    QMetaObject::invokeMethod(within(row(1), "quantityBox"), "keyboardDeactivate");
    QTRY_COMPARE(within(row(1), "quantityBox")->property("displayText").toString(), QString("0"));
    QVERIFY(!part("addButton")->isEnabled());
}

// Pixel amounts: shrink is what the list loses in height, scroll is how far its content moves on.
// The lower-third row expects a list 150 lower and content 140 further up.
void tst_OfferDetailPopOversQml::keypadMakesRoom_data()
{
    QTest::addColumn<bool>("buySet");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<int>("shrink");
    QTest::addColumn<int>("scroll");
    QTest::newRow("buy set, first row") << true << 0 << 150 << 20;
    QTest::newRow("buy set, upper third") << true << 1 << 150 << 0;
    QTest::newRow("buy set, middle third") << true << 2 << 150 << 60;
    QTest::newRow("buy set, lower third") << true << 5 << 150 << 140;
    QTest::newRow("product list, first row") << false << 0 << 140 << 0;
    QTest::newRow("product list, another row") << false << 1 << 140 << 120;
}

void tst_OfferDetailPopOversQml::keypadMakesRoom()
{
    QFETCH(bool, buySet);
    QFETCH(int, rowIndex);
    QFETCH(int, shrink);
    QFETCH(int, scroll);
    // Has to be set before open(), which builds the offer from this member.
    m_buySetItems = manyBuys();
    QVERIFY(open(buySet, true, listItems(8)));
    QTRY_VERIFY(row(rowIndex));
    QQuickItem* list = part("itemList");
    // The expectations are differences, so the list's height and position are measured before the
    // keypad appears.
    const qreal full = list->height();
    const qreal before = list->property("contentY").toReal();

    // Two steps stand in for the keypad: the row's box is activated, then the bus announces that
    // the keypad is up.
    QMetaObject::invokeMethod(within(row(rowIndex), "quantityBox"), "keyboardActivate");
    NumberKeyPadEvents activate(NumberKeyPadEvents::KEYBOARD_ACTIVATE, true);
    f->bus.dispatch(activate);

    QTRY_COMPARE(list->height(), full - shrink);
    QTRY_COMPARE(list->property("contentY").toReal(), before + scroll);
    f->bus.dispatch(NumberKeyPadEvents(NumberKeyPadEvents::KEYBOARD_DEACTIVATE, true));
    // Closing the keypad must return the full height; the scroll position is not compared.
    QTRY_COMPARE(list->height(), full);
}

void tst_OfferDetailPopOversQml::headerCancelClosesAndTearsDown()
{
    QVERIFY(open(true, true));
    QTRY_VERIFY(part("content")->isVisible());
    // Fetched while the pop-over is certainly alive, to be examined after it closes.
    auto* flow = m_popOver->property("flow").value<OfferAddFlow*>();
    QSignalSpy notified(m_popOver.data(), SIGNAL(showNotification()));
    // Only the tear-downs caused by cancelling should be counted.
    f->recorder.clear();

    tap(within(part("header"), "cancelButton"));
    advance(1100);

    QTRY_VERIFY(!m_popOver || !m_popOver->isOpen());
    // The flow is read only while the pop-over still exists, since it may be gone together with
    // it.
    QTRY_VERIFY(!m_popOver || flow->isDestroyed());
    // Cancelling closes silently: the notification belongs to a completed add, and no order was
    // merged either.
    QCOMPARE(notified.count(), 0);
    // The add sequence, its presentation model and the overlay's choice.
    QCOMPARE(f->recorder.count(BeanEvent::TEAR_DOWN_BEAN), 3);
    QCOMPARE(m_fixture.merges(), 0);
}

void tst_OfferDetailPopOversQml::screenshots_data()
{
    QTest::addColumn<bool>("buySet");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("buy set UK") << true << false;
    QTest::newRow("buy set AE") << true << true;
    QTest::newRow("product list UK") << false << false;
    QTest::newRow("product list AE") << false << true;
}

void tst_OfferDetailPopOversQml::screenshots()
{
    QFETCH(bool, buySet);
    QFETCH(bool, rtl);
    // Set before opening, so the pop-over is built in the direction the picture is meant to show.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(open(buySet, true));
    QTRY_VERIFY(row(0));
    type(0, "12");
    // Above the warning limit of 10: the box says so, and add stays possible.
    QTRY_VERIFY(within(row(0), "quantityBox")->property("errorShown").toBool());
    QCOMPARE(within(row(0), "errorLimit")->property("text").toString(), QString("10"));
    // The limit is a warning only, unlike an empty quantity, which does disable the button.
    QVERIFY(part("addButton")->isEnabled());
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    // One file for each pairing, for example OfferBuySetPopOver_AE.png, so the four rows do not
    // overwrite each other.
    const QString name = QString("%1_%2.png")
                             .arg(buySet ? "OfferBuySetPopOver" : "OfferProductListPopOver")
                             .arg(rtl ? "AE" : "UK");
    QVERIFY(shot.save(screenshotPath(name)));
}

QTEST_MAIN(tst_OfferDetailPopOversQml)
#include "tst_OfferDetailPopOversQml.moc"
