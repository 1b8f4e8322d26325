/*
 * Tests the variations pop-over by itself in a QQuickView, with the fixture's virtual time in
 * place of a running app. init() sets the currency format and a size of 360 by 640, and cleanup()
 * undoes both, since they are global. open() creates the pop-over from a short piece of QML, opens
 * it, gives it its data and moves the time past the opening. The cases then find items by name
 * through part() and rows(), and act by taps, by setting properties or by invoking the QML's own
 * methods.
 */
#include "controls/events/NumberKeyPadEvents.h"
#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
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
// The mirroring is inherited by children, so a pop-over put on this root is laid out by
// AppConstants.isRtl without a setting of its own.
const QByteArray STAGE = R"(
import QtQuick
import Bexa.Core
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
}
)";

QVariantMap variationsOffer(const QString& image)
{
    QVariantList items = listItems(3);
    // toMap() gives a copy, so the changed record is put back into the list below. The price of
    // 4.5 with the format "£%.2f" is what the price label is later expected to show as "£4.50".
    QVariantMap first = items.first().toMap();
    first.insert("offrItemPrcAmt", 4.5);
    items[0] = first;
    return {{"offrId", "V1"},
            {"offrTitlTxt", "Lipstick in three shades"},
            {"offrDescTxt", "Pick the shades you like."},
            {"offrSmImgPathTxt", image},
            {"offrSctnId", "5"},
            {"offerItems", items}};
}
} // namespace

// The variations pop-over on a stage of its own, opened as the offers screen opens it (settings,
// open, then the data), driven by taps and its rows' boxes, on virtual time.
class tst_OfferVariationsPopOverQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void offerBlockAndFirstRow();
    void failedPictureShowsThePlaceholder_data();
    void failedPictureShowsThePlaceholder();
    void linkTurnsGreyAtTwentyRows();
    void keypadScrollsToTheRow();
    void checkoutAddClosesWithTheBand();
    void screenshots_data();
    void screenshots();

private:
    void advance(int ms);
    PopOverView* open(bool fromMenu, const QString& image = "");
    QQuickItem* part(const QString& name) const;
    QList<QQuickItem*> rows() const;
    void tap(QQuickItem* item);

    OfferAddFixture m_fixture;
    // Points into m_fixture and owns nothing: valid from the fixture's start until cleanup(),
    // which clears it before stopping the fixture.
    OffersFixture* f = nullptr;
    std::unique_ptr<QQuickView> m_view;
    QPointer<PopOverView> m_popOver;
    double m_appWidth = 0;
    double m_appHeight = 0;
};

void tst_OfferVariationsPopOverQml::init()
{
    Utils::currencyFormat = QStringLiteral("£%.2f");
    // Read before setAppSize() below overwrites them, so that cleanup() can write the earlier
    // sizes back for whatever runs next in this program.
    m_appWidth = AppConstants::APP_WIDTH();
    m_appHeight = AppConstants::APP_HEIGHT();
    QVERIFY(m_fixture.start());
    AppConstants::setAppSize(360, 640);
    f = m_fixture.f.get();
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->context.attach(m_view->engine());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 640);
    QQmlComponent stage(m_view->engine());
    stage.setData(STAGE, QUrl("qrc:/test/Stage.qml"));
    QVERIFY2(stage.isReady(), qPrintable(stage.errorString()));
    m_view->setContent(QUrl(), &stage, stage.create());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_OfferVariationsPopOverQml::cleanup()
{
    // Deleted first, while the view it stands in and the engine it was created with still exist.
    delete m_popOver;
    m_view.reset();
    f = nullptr;
    m_fixture.stop();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
    AppConstants::setAppSize(m_appWidth, m_appHeight);
}

void tst_OfferVariationsPopOverQml::advance(int ms)
{
    // Timers that fall due may post events, so the event loop runs once after the step. With 0 the
    // time stands still and only waiting events are handled.
    f->time.advance(ms);
    QCoreApplication::processEvents();
}

PopOverView* tst_OfferVariationsPopOverQml::open(bool fromMenu, const QString& image)
{
    QQmlComponent component(m_view->engine());
    component.setData("import Bexa.Offers\nOfferDetailsVariationsPopOverView {}\n",
                      QUrl("qrc:/test/Opener.qml"));
    // A mistake in the QML gives a null result and its text in the log; the cases wrap open() in
    // QVERIFY and so stop there.
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_popOver = qobject_cast<PopOverView*>(component.create(m_view->engine()->rootContext()));
    if (!m_popOver)
        return nullptr;
    // create() gives the item no visual parent, and without one it would not be drawn in the view.
    // The stage also passes its mirroring on to it.
    m_popOver->setParentItem(m_view->rootObject());
    m_popOver->setProperty("requiredQuantity", 1);
    m_popOver->setProperty("variationHeader", "[Offer Details]");
    m_popOver->open(PopOverView::DIRECTION_UP_VALUE, {}, 1, 1000);
    // From the menu the order type is empty, otherwise it is "CHK", the value the checkout case
    // later finds in the order sent.
    m_popOver->setPopData(QVariantMap{{"navigationFromMainMenu", fromMenu},
                                      {"ordType", fromMenu ? "" : "CHK"},
                                      {"prodType", "REG"},
                                      {"product", variationsOffer(image)}});
    // Two steps rather than one of 2100: the events of the first are handled before the second
    // starts, so work begun at the end of the opening gets time of its own.
    advance(1000);
    advance(1100);
    return m_popOver;
}

QQuickItem* tst_OfferVariationsPopOverQml::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

QList<QQuickItem*> tst_OfferVariationsPopOverQml::rows() const
{
    QList<QQuickItem*> found;
    QQuickItem* block = part("rowsBlock");
    if (!block)
        return found;
    // Only direct children of the block are looked at, in child order, which is what first(),
    // last() and at(1) in the cases rely on. Without a block the list is empty.
    for (QQuickItem* child : block->childItems()) {
        if (child->objectName() == "variationRow")
            found.append(child);
    }
    return found;
}

void tst_OfferVariationsPopOverQml::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_OfferVariationsPopOverQml::offerBlockAndFirstRow()
{
    QVERIFY(open(false));
    // Each part() call searches again, so the null test and the visibility test together let the
    // wait cover a button not created yet.
    QTRY_VERIFY(part("addButton") && part("addButton")->isVisible());
    QVERIFY(part("placeholderImage")->isVisible());
    QVERIFY(!part("offerImage")->isVisible());
    QCOMPARE(part("itemNumber")->property("text").toString(), QString("[Item #]P1"));
    QCOMPARE(part("priceLabel")->property("text").toString(), QString("£4.50"));
    QCOMPARE(rows().size(), 1);
    QVERIFY(!findItemNamed(rows().first(), "removeIcon")->isVisible());
    // The row's drop-down names the first variation.
    const QQuickItem* dropDown = findItemNamed(rows().first(), "variationsDropDown");
    QVERIFY(dropDown);
    const QString first = listItems(3).first().toMap().value("lineDescTxt").toString();
    // Without this check two empty texts would compare equal below and the case would pass with
    // nothing shown.
    QVERIFY(!first.isEmpty());
    QCOMPARE(findItemNamed(dropDown, "displayLabel")->property("text").toString(), first);
    // Nothing typed yet: add is off.
    QVERIFY(!part("addButton")->isEnabled());
}

void tst_OfferVariationsPopOverQml::failedPictureShowsThePlaceholder_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("web address that refuses") << "http://127.0.0.1:9/offer.jpg";
    QTest::newRow("not a web address") << "assets/images/none.jpg";
}

// The offer's picture, once it cannot be loaded, ends in the placeholder rather than a blank.
void tst_OfferVariationsPopOverQml::failedPictureShowsThePlaceholder()
{
    QFETCH(QString, address);
    QVERIFY(open(false, address));
    QTRY_VERIFY(part("addButton") && part("addButton")->isVisible());
    // Polled, because a picture first has to fail before the placeholder can take its place.
    QTRY_VERIFY(part("placeholderImage")->isVisible());
    QVERIFY(!part("offerImage")->isVisible());
}

void tst_OfferVariationsPopOverQml::linkTurnsGreyAtTwentyRows()
{
    QVERIFY(open(false));
    QTRY_VERIFY(part("addMoreLink") && part("addMoreLink")->isVisible());
    QQuickItem* link = part("addMoreLink");
    // One row is there from the start, so nineteen calls, with i from 1 to 19, make twenty.
    for (int i = 1; i < 20; ++i)
        QMetaObject::invokeMethod(m_popOver, "addMore");
    QTRY_COMPARE(rows().size(), 20);
    QCOMPARE(link->property("color").value<QColor>(), QColor("#C8C8C8"));
    QCOMPARE(link->property("text").toString(),
             QString("[Add the currently selected items before adding any more variations of "
                     "the product]"));
    // A mouse area's own enabled flag.
    QVERIFY(!part("addMoreArea")->property("enabled").toBool());
    QMetaObject::invokeMethod(m_popOver, "addMore");
    // The call just made asked for a twenty-first row. The limit sits in the method itself and not
    // only in the greyed link, so the count stays at twenty.
    QCOMPARE(rows().size(), 20);
    // The second row is taken, since the first has no visible remove icon to begin with. With
    // nineteen rows left there is room again, and the link gets back its colour and text.
    QQuickItem* second = rows().at(1);
    QQuickItem* remove = const_cast<QQuickItem*>(findItemNamed(second, "removeIcon"));
    QVERIFY(remove->isVisible());
    QMetaObject::invokeMethod(second, "removeComp");
    QTRY_COMPARE(rows().size(), 19);
    QCOMPARE(link->property("color").value<QColor>(), QColor("#ED008C"));
    QCOMPARE(link->property("text").toString(), QString("[Add More]"));
}

void tst_OfferVariationsPopOverQml::keypadScrollsToTheRow()
{
    QVERIFY(open(false));
    QTRY_VERIFY(part("addMoreLink") && part("addMoreLink")->isVisible());
    for (int i = 1; i < 15; ++i)
        QMetaObject::invokeMethod(m_popOver, "addMore");
    QTRY_COMPARE(rows().size(), 15);
    // Laid out first, so the content is tall enough to stand at 200.
    QVERIFY(waitUntilSettled(m_view.get()));
    QQuickItem* scroller = part("scroller");
    const qreal full = scroller->height();
    // The keypad is closed here, so this is the full height: 640 less 130 units, or 510 at a scale
    // of 1. The heights below are measured against it.
    QCOMPARE(full, 640 - 130 * AppConstants::APP_SCALE_FACTOR());
    scroller->setProperty("contentY", 200);
    QMetaObject::invokeMethod(m_popOver, "addMore");
    QTRY_COMPARE(rows().size(), 16);
    QQuickItem* added = rows().last();
    // A row keeps the scroll position at which it was added, here the 200 set above; the keypad
    // scroll further down starts from that value.
    QCOMPARE(added->property("scrollPos").toReal(), 200.0);
    const qreal scale = AppConstants::APP_SCALE_FACTOR();

    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(added, "quantityBox"));
    // The box is activated before the keypad event goes out on the bus, so the pop-over knows
    // which row is being typed into when it has to scroll.
    QMetaObject::invokeMethod(box, "keyboardActivate");
    f->bus.dispatch(NumberKeyPadEvents(NumberKeyPadEvents::KEYBOARD_ACTIVATE, true));
    // At a scale of 1 the scroller shrinks from 510 to 380 and the content moves from 200 to 350.
    // Both are polled, as the change need not be done when dispatch() returns.
    QTRY_COMPARE(scroller->height(), full - 130 * scale);
    QTRY_COMPARE(scroller->property("contentY").toReal(), 200 + 150 * scale);
    f->bus.dispatch(NumberKeyPadEvents(NumberKeyPadEvents::KEYBOARD_DEACTIVATE, true));
    QTRY_COMPARE(scroller->height(), full);
}

void tst_OfferVariationsPopOverQml::checkoutAddClosesWithTheBand()
{
    QVERIFY(open(false));
    QTRY_VERIFY(part("addButton") && part("addButton")->isVisible());
    QSignalSpy notified(m_popOver.data(), SIGNAL(showNotification()));
    findItemNamed(rows().first(), "quantityBox");
    const_cast<QQuickItem*>(findItemNamed(rows().first(), "quantityBox"))
        ->setProperty("displayText", "2");
    QTRY_VERIFY(part("addButton")->isEnabled());
    tap(part("addButton"));
    QVERIFY(f->settle(0, 1));
    // No time passes here; the call only lets events still waiting be handled before the
    // notification is counted.
    advance(0);
    QTRY_COMPARE(notified.count(), 1);
    QCOMPARE(m_fixture.sentOrder().value("ordTyp").toString(), QString("CHK"));
    // The pop-over closes a while after its notification, so the virtual time has to be moved on
    // for it.
    advance(1100);
    QTRY_VERIFY(!m_popOver || !m_popOver->isOpen());
}

void tst_OfferVariationsPopOverQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_OfferVariationsPopOverQml::screenshots()
{
    QFETCH(bool, rtl);
    // Set before open(), so the pop-over is built in the direction it is pictured in; cleanup()
    // sets it back to false.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(open(true));
    QTRY_VERIFY(part("addMoreLink") && part("addMoreLink")->isVisible());
    QMetaObject::invokeMethod(m_popOver, "addMore");
    QTRY_COMPARE(rows().size(), 2);
    // Only the second row gets a quantity and the first stays untouched, so the wait below also
    // shows that one filled row is enough to enable the add button.
    const_cast<QQuickItem*>(findItemNamed(rows().at(1), "quantityBox"))
        ->setProperty("displayText", "3");
    QTRY_VERIFY(part("addButton")->isEnabled());
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    QVERIFY(
        shot.save(screenshotPath(QString("OfferVariationsPopOver_%1.png").arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_OfferVariationsPopOverQml)
#include "tst_OfferVariationsPopOverQml.moc"
