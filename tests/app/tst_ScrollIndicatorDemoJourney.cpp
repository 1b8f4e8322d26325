/*
 * Runs the whole app on temporary storage and checks the scroll bar of one long list by its
 * geometry and opacity. Each data row picks a market, signs in and reaches the customer list
 * through the menu. The test then holds a drag to measure the thumb, lets go, and waits for the
 * bar to fade. The thumb's place, measured during the drag, is used again at the end to aim a
 * click at a row.
 */
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Looks only at the list's direct children, by object name, and gives null when none matches.
QQuickItem* scrollBarOf(const QQuickItem* list)
{
    const QList<QQuickItem*> children = list->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("verticalScrollBar"))
            return child;
    }
    return nullptr;
}

// A customer row wholly inside the list's window (a letter heading opens nothing).
QQuickItem* tappableRow(const QQuickItem* list)
{
    const QRectF window = sceneRect(list);
    const auto* content = list->property("contentItem").value<QQuickItem*>();
    const QList<QQuickItem*> rows = content->childItems();
    for (QQuickItem* row : rows) {
        const QRectF at = sceneRect(row);
        // Hidden, empty or partly scrolled-out items are passed over, so the centre of the
        // returned row lies inside the list and can be clicked.
        if (!row->isVisible() || at.height() <= 0 || !window.contains(at))
            continue;
        if (!row->property("heading").toBool())
            return row;
    }
    return nullptr;
}

} // namespace

// The app's lists wear its scroll indicator, met as the demonstration representative meets the
// customer list: a drag shows the thin grey thumb beside the rows, where the list has got to,
// and it is gone once the list rests; a tap on a row right under the thumb opens that row.
class tst_ScrollIndicatorDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void thumbShowsWhileTheListMovesAndTakesNoTap_data();
    void thumbShowsWhileTheListMovesAndTakesNoTap();

private:
    // Declared before the app so that it is destroyed after it; cleanup() keeps the same order.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_ScrollIndicatorDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    // init() runs before each data row, while the touch device is created once and reused.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    // The storage is replaced first and the persisted model dropped next, so the app built below
    // does not start with a model loaded for an earlier row.
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_ScrollIndicatorDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

void tst_ScrollIndicatorDemoJourney::thumbShowsWhileTheListMovesAndTakesNoTap_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("left to right") << "FR" << false << false;
    // The whole layout runs from the right: the thumb runs along the left edge.
    QTest::newRow("right to left, first login") << "AE" << true << true;
}

// The customer list of the demonstration book, longer than its window; its headings open nothing.
void tst_ScrollIndicatorDemoJourney::thumbShowsWhileTheListMovesAndTakesNoTap()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(bool, rightToLeft);
    chooseDemoMarket(*m_app, market);
    // A failed check inside a helper returns only from that helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, QStringLiteral("CustomerListView")) >= 0, 10000);
    menu->pick(menuRowOf(menu, QStringLiteral("CustomerListView")));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("CustomerListView"), 10000);
    QQuickItem* list = nullptr;
    // The list is looked up afresh on each try, and must have over 100 pixels more content than
    // height, so that the drag has something to scroll.
    QTRY_VERIFY_WITH_TIMEOUT((list = demo_sign_in::part(*m_app, "filteredList")) &&
                                 list->isVisible() &&
                                 list->property("contentHeight").toDouble() > list->height() + 100,
                             10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QQuickItem* bar = scrollBarOf(list);
    QVERIFY2(bar, "the list wears the app's scroll bar");
    auto* thumb = bar->property("contentItem").value<QQuickItem*>();
    QVERIFY(thumb);
    QCOMPARE(bar->opacity(), 0.0);

    // A finger drags the rows up and holds them there.
    const QRectF window = sceneRect(list);
    QPoint at = window.center().toPoint();
    QTest::mousePress(m_app->window, Qt::LeftButton, {}, at);
    // Ten moves of 20 pixels carry the pointer 200 pixels up. The button stays down, so the list
    // is still held during the checks below.
    for (int step = 0; step < 10; ++step) {
        at.ry() -= 20;
        QTest::mouseMove(m_app->window, at, 20);
    }
    QTRY_COMPARE(bar->opacity(), 1.0);
    QVERIFY(thumb->isVisible());
    const QRectF drawn = sceneRect(thumb);
    const double minimumWidth = bar->property("minimumWidth").toDouble();
    // The edge is the right end of the strip the thumb may fill. With a list from 0 to 400 and a
    // minimum width of 6, that strip is 394 to 400, or 0 to 6 when mirrored, give or take half a
    // pixel.
    const double edge = rightToLeft ? window.left() + minimumWidth : window.right();
    QVERIFY2(drawn.right() <= edge + 0.5 && drawn.left() >= edge - minimumWidth - 0.5,
             "the thumb runs along the inside of the list's trailing edge");
    // A top strictly below the list's own shows that the thumb has left its starting place.
    QVERIFY(drawn.top() > window.top() && drawn.bottom() <= window.bottom() + 0.5);
    QVERIFY(drawn.height() >= bar->property("thumbMinimumHeight").toDouble());
    QVERIFY(drawn.height() < window.height());
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath("ScrollIndicator_CustomerListView_demo_" + market + ".png")));
    QTest::mouseRelease(m_app->window, Qt::LeftButton, {}, at, 20);

    QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 10000);
    QTRY_COMPARE(bar->opacity(), 0.0);
    QVERIFY(waitUntilSettled(m_app->window));
    QQuickItem* row = tappableRow(list);
    QVERIFY(row);
    // The x comes from the thumb as measured during the drag, the y from a row chosen after the
    // list came to rest.
    const QPoint underThumb(qRound(drawn.center().x()), qRound(sceneRect(row).center().y()));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, underThumb);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("CustomerDetailsView"), 10000);
}

QTEST_MAIN(tst_ScrollIndicatorDemoJourney)
#include "tst_ScrollIndicatorDemoJourney.moc"
