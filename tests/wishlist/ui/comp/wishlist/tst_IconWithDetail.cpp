/*
 * Loads the bag icon's QML into a small window and checks its badge, wobble and tap from outside,
 * through item names, properties and recorded events. init() builds a new harness, engine and
 * window; a test then fills the model, calls makeIcon() and moves the harness's clock by hand, so
 * angles can be compared at exact milliseconds. Lines added before makeIcon() show what a new icon
 * picks up, lines added after it raise the events that start a wobble. cleanup() takes things down
 * in the opposite order of building.
 */
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/StyleSheet.h"
#include "support/QuickSettle.h"
#include "wishlist/WishlistHarness.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// The bag icon of the action bars, made by its file name as the screens of other features make
// it, over a real bag model on a plain database and the fake clock: the badge shows the
// validated total (never the count the event carries), hidden at 0, in four widths; a count
// change wobbles the picture and shows the new number 450 ms on; a tap asks for the bag.
class tst_IconWithDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so a row
    // starts with its own harness, window and icon.
    void init();
    void cleanup();

    void badge_data();
    void badge();
    void wobbleThenNumber();
    void countEventsInARowWobbleOnce();
    void eventDuringAWobbleRestartsFromItsAngle();
    void eventCountIsNotShown();
    void pressLookAndTap();

private:
    QQuickItem* makeIcon();
    // Searches under m_icon, so makeIcon() has to come first.
    const QQuickItem* part(const char* name) const { return findItemNamed(m_icon.get(), name); }
    double rotation() const { return part("bagIcon")->rotation(); }
    // The icon's own number, not the label's text; it lags behind the model until the wobble
    // reaches the point where the number changes.
    int shown() const { return m_icon->property("count").toInt(); }
    void advance(int ms) { h->time->advance(ms); }

    // Members are destroyed in reverse order, so the icon goes before the view whose engine made
    // it, and the view before the harness whose context its engine uses. cleanup() keeps the same
    // order.
    std::unique_ptr<WishlistHarness> h;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_icon;
};

void tst_IconWithDetail::init()
{
    // The 150, 300 and 450 ms steps in the tests hold for factor 1; cleanup() leaves the factor at
    // 0.
    AnimationSpeed::setFactor(1);
    h = std::make_unique<WishlistHarness>();
    QVERIFY(h->start());
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Attached before makeIcon() creates the icon, which takes its total from the harness's model.
    h->context->attach(m_view->engine());
    m_view->resize(200, 100);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_IconWithDetail::cleanup()
{
    // setParentItem() made the view's content item the visual parent only, so m_icon still owns
    // the icon and deletes it here while the engine is alive.
    m_icon.reset();
    m_view.reset();
    h.reset();
    AnimationSpeed::setFactor(0);
}

QQuickItem* tst_IconWithDetail::makeIcon()
{
    // The component may go out of scope after create(); the icon lives on. A load error, or a root
    // that is not an item, leaves m_icon empty, and the caller's QVERIFY fails after the printed
    // error.
    QQmlComponent component(m_view->engine(),
                            QUrl("qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"));
    m_icon.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!m_icon) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_icon->setParentItem(m_view->contentItem());
    return m_icon.get();
}

// quantities and valid run in parallel, one entry per bag line. widthStep counts the badge widths
// from 1, and 0 means a hidden badge. With quantities 2, 2, 2 and valid 1, 0, 1 the badge says 2 +
// 2 = 4.
void tst_IconWithDetail::badge_data()
{
    QTest::addColumn<QList<int>>("quantities");
    QTest::addColumn<QList<int>>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthStep");

    QTest::newRow("empty bag") << QList<int>{} << QList<int>{} << "" << 0;
    QTest::newRow("every line refused") << QList<int>{2, 3} << QList<int>{0, 0} << "" << 0;
    QTest::newRow("2, 2, 2 with one refused")
        << QList<int>{2, 2, 2} << QList<int>{1, 0, 1} << "4" << 1;
    QTest::newRow("two digits") << QList<int>{12} << QList<int>{1} << "12" << 2;
    QTest::newRow("three digits") << QList<int>{100, 23} << QList<int>{1, 1} << "123" << 3;
    QTest::newRow("four digits") << QList<int>{1234} << QList<int>{1} << "1234" << 4;
    // Five digits share step 4, the last width, with four digits, and the text is not shortened.
    QTest::newRow("five digits, no cap") << QList<int>{99999} << QList<int>{1} << "99999" << 4;
}

// What a bag stored by an earlier run shows on a new icon.
void tst_IconWithDetail::badge()
{
    QFETCH(QList<int>, quantities);
    QFETCH(QList<int>, valid);
    QFETCH(QString, text);
    QFETCH(int, widthStep);
    for (int i = 0; i < quantities.size(); ++i) {
        // Numbers from 100 up give each line its own product, so no two of them merge.
        WishlistItemVO stored = *line(QString::number(100 + i), quantities.at(i));
        stored.validateSuccess = valid.at(i);
        QVERIFY(h->localData->saveItem(stored));
    }
    // The lines went straight to storage, so the model has to load them before the icon is made.
    // No clock step follows: a new icon shows its number without a wobble.
    h->model->getData();
    QVERIFY(makeIcon());

    const QQuickItem* badge = part("bagCount");
    QCOMPARE(badge->isVisible(), widthStep > 0);
    // A hidden badge has no width to check, and widthStep - 1 would be -1 as an index.
    if (widthStep == 0)
        return;
    QCOMPARE(part("bagCountLabel")->property("text").toString(), text);
    // labelWidths holds unscaled widths, hence the factor below.
    const QVariantList widths = m_icon->property("labelWidths").toList();
    QCOMPARE(badge->width(),
             widths.at(widthStep - 1).toDouble() * StyleSheet::instance()->scaleFactor());
}

// Walks through one wobble: 20 degrees at 150 ms, -20 at 450 ms, back to 0 at 600 ms. The number,
// the badge and the collapse event come together at 450 ms.
void tst_IconWithDetail::wobbleThenNumber()
{
    QVERIFY(makeIcon());
    QVERIFY(!part("bagCount")->isVisible());

    h->model->addItem(line("123", 3));
    advance(150);
    QCOMPARE(rotation(), 20.0);
    // Now at 449 ms, one millisecond before the turn. An even swing would stand at 20 - 40 * 299 /
    // 300, about -19.9, and the number must still be the old 0.
    advance(299);
    QVERIFY(rotation() < -19 && rotation() > -20);
    QCOMPARE(shown(), 0);
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 0);
    advance(1);
    QCOMPARE(rotation(), -20.0);
    QCOMPARE(shown(), 3);
    QVERIFY(part("bagCount")->isVisible());
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 1);
    advance(149);
    QVERIFY(rotation() < 0);
    advance(1);
    QCOMPARE(rotation(), 0.0);
    // A further second shows that the wobble neither repeats nor sends its event again.
    advance(1000);
    QCOMPARE(rotation(), 0.0);
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 1);
}

// A customer's second add of a product merges the lines and raises the count twice.
void tst_IconWithDetail::countEventsInARowWobbleOnce()
{
    // Added before the icon exists, so 2 shows at once. The recorder is cleared so that only the
    // second add is counted below.
    h->model->addItem(line("123", 2));
    QVERIFY(makeIcon());
    QCOMPARE(shown(), 2);
    h->recorder->clear();

    // Both events arrive without a clock step between them, so the second restart begins at angle
    // 0 as well and the marks stay at 150, 450 and 600 ms. The merged line holds 2 + 3 = 5.
    h->model->addItem(line("123", 3));
    QCOMPARE(h->recorder->count(WishlistEvent::REFRESH_COUNT), 2);
    advance(150);
    QCOMPARE(rotation(), 20.0);
    advance(300);
    QCOMPARE(shown(), 5);
    advance(150);
    QCOMPARE(rotation(), 0.0);
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 1);
}

// The first wobble starts at 0 ms, the second at 300 ms, so the marks move to 450, 750 and 900 ms.
void tst_IconWithDetail::eventDuringAWobbleRestartsFromItsAngle()
{
    QVERIFY(makeIcon());
    h->model->addItem(line("123", 1));
    advance(300); // half-way through the swing to the other side
    const double angle = rotation();
    QVERIFY(angle < 20 && angle > -20);

    h->model->addItem(line("456", 1));
    // The restart begins where the picture stands; a jump back to 0 would be seen.
    QCOMPARE(rotation(), angle);
    advance(150); // the first wobble's number would have shown now
    QCOMPARE(rotation(), 20.0);
    QCOMPARE(shown(), 0);
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 0);
    advance(300);
    // Two lines of one each. There is one collapse event, as the first wobble never got to its
    // number.
    QCOMPARE(shown(), 2);
    QCOMPARE(h->recorder->count(ViewEvent::COLLAPSE_PRODUCT_LIST), 1);
    advance(150);
    QCOMPARE(rotation(), 0.0);
}

void tst_IconWithDetail::eventCountIsNotShown()
{
    h->model->addItem(line("123", 3));
    QVERIFY(makeIcon());
    // Raised by hand with a count that disagrees with the model; 600 ms lets the whole wobble
    // pass, and the model's 3 stays.
    h->bus->raise(WishlistEvent::REFRESH_COUNT, QVariantMap{{"count", 99}});
    advance(600);
    QCOMPARE(shown(), 3);
    QCOMPARE(part("bagCountLabel")->property("text").toString(), QString("3"));
}

void tst_IconWithDetail::pressLookAndTap()
{
    QVERIFY(makeIcon());
    // The layout has to be still before the centre is taken, or the press could miss the icon.
    QVERIFY(waitUntilSettled(m_view.get()));
    const auto picture = [this] { return part("bagIcon")->property("source").toString(); };
    QVERIFY(picture().endsWith("bag_up.svg"));

    const QPoint centre = sceneCentre(m_icon.get());
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, centre);
    QVERIFY(picture().endsWith("bag_down.svg"));
    // Dragging off the icon with the button held brings the normal picture back, and the release
    // out there asks for nothing.
    QTest::mouseMove(m_view.get(), centre + QPoint(100, 0));
    QVERIFY(picture().endsWith("bag_up.svg"));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, centre + QPoint(100, 0));
    QCOMPARE(h->recorder->count(WishlistEvent::SHOW_VIEW), 0);

    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre);
    QVERIFY(picture().endsWith("bag_up.svg"));
    QCOMPARE(h->recorder->count(WishlistEvent::SHOW_VIEW), 1);
}

// The class with Q_OBJECT is defined in a source file, so the code that moc makes for it is
// included at the end.
QTEST_MAIN(tst_IconWithDetail)
#include "tst_IconWithDetail.moc"
