/*
 * Runs one long journey through a single app session, from the dashboard menu to a quick payment.
 * oneRound prepares a writable copy of the assets, starts the demo, signs in, changes settings and
 * then calls the private steps in a fixed order. The steps share the running app and the asset
 * copy, and some start on the screen where the one before them ended, so they cannot be reordered
 * freely. The row helpers look their items up afresh at each call, because reloading a list can
 * replace its rows.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/LoadingManager.h"
#include "PaymentDemo.h"
#include "shell/consts/ViewConstants.h"
#include "shell/managers/GlobalViewManager.h"
#include "support/AssetsCopy.h"
#include "support/FingerPull.h"
#include "support/JourneyEnd.h"
#include "support/SettingsEdit.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// The same path is used to write the empty answer and later to restore the packaged one, so both
// have to name one file.
const QString SAVED_ORDERS = QStringLiteral("json/getRepPendingOrders.json");
// rowTicked compares for this exact colour, so a change of the ticker's colour in the view has to
// be made here too.
const QColor TICKED("#2E7D32");
} // namespace

// One representative's round in the running app on the packaged answers, as a user meets it:
// the menu opens by its button on the dashboard; the saved orders list, empty at first, is
// pulled down to reload and its row then opens; a tick drawn on a row follows its order; the
// in-box's ticks follow their messages across edit modes; and quick pay, first answered with
// an outage, pays once the outage notice is closed.
class tst_RepresentativeDayDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void oneRound();

private:
    void openMenuByItsButton();
    void savedOrdersAfterAnEmptyList();
    void tickedRowDrawsItsTick();
    void inboxTicksFollowTheirMessages();
    void quickPayAfterAnOutage();
    QQuickItem* orderRow(int index);
    QQuickItem* messageRow(int index);
    bool messageTicked(int index);
    bool rowTicked(int index);

    // Declared before m_demo so that it is destroyed after it. When a failed step returns early
    // from oneRound, the app still ends before the files it reads are dropped.
    std::unique_ptr<AssetsCopy> m_assets;
    std::unique_ptr<PaymentDemo> m_demo;
    QPointingDevice* m_touch = nullptr;
};

void tst_RepresentativeDayDemoJourney::oneRound()
{
    m_assets = std::make_unique<AssetsCopy>(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(m_assets->ready());
    // The two raw literals join into one JSON answer: no success and a single error saying that no
    // orders are pending. This is what makes the list start empty.
    QVERIFY(m_assets->write(SAVED_ORDERS,
                            R"({"repPendingOrders":{"success":false,"code":"","msg":"",)"
                            R"("errors":[{"errCd":"10125","errMsg":"No pending orders"}]}})"));
    // Written before the app starts, although only the last step pays, so the answer is in place
    // whenever it is first read.
    QVERIFY(PaymentDemo::writeQuickPayOutage(*m_assets));
    m_demo = std::make_unique<PaymentDemo>(m_touch);
    QVERIFY(m_demo->started());
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    // The edits take effect together at apply(). Multiple selection serves the step that ticks
    // order rows, and the outage code serves the quick pay step.
    SettingsEdit settings(*m_demo->app().context->get<AppConfigModel>());
    settings->fullRepOrderingBlock()->allowOrdersMultipleSelection = 1;
    settings->outageErrorCode = {"A10513"};
    settings.apply();

    // A list of member pointers lets one failure check serve each step. The loop stops at the
    // first failure, since a later step would start from a screen that was never reached.
    for (auto step : {&tst_RepresentativeDayDemoJourney::openMenuByItsButton,
                      &tst_RepresentativeDayDemoJourney::savedOrdersAfterAnEmptyList,
                      &tst_RepresentativeDayDemoJourney::tickedRowDrawsItsTick,
                      &tst_RepresentativeDayDemoJourney::inboxTicksFollowTheirMessages,
                      &tst_RepresentativeDayDemoJourney::quickPayAfterAnOutage}) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
    }
    // The app goes first, while the asset copy it runs on still exists.
    m_demo.reset();
    m_assets.reset();
}

void tst_RepresentativeDayDemoJourney::openMenuByItsButton()
{
    ViewNavigator* navigator = m_demo->navigator();
    // The first wait after sign-in gets a minute, where later screens get ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"),
                              60000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    auto* shell = m_demo->app().context->get<GlobalViewManager>();
    QVERIFY(shell && !shell->isMenuOpen());
    m_demo->tap("menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    // Closed again so that the next steps meet the dashboard without the menu over it.
    shell->closeMenu();
    QTRY_VERIFY(!shell->isMenuOpen());
}

void tst_RepresentativeDayDemoJourney::savedOrdersAfterAnEmptyList()
{
    ViewNavigator* navigator = m_demo->navigator();
    navigator->pushView(QStringLiteral("MyOrdersView"));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_demo->part("emptyMessage") && m_demo->part("emptyMessage")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // Waits for movement to end, so that the pull below starts from a resting view.
    QVERIFY(waitUntilSettled(m_demo->app().window));

    // The orders arrive with the pull that reloads the list; that pull is no scroll of the
    // list, so a tap on its row opens the order.
    QVERIFY(m_assets->restore(SAVED_ORDERS));
    // The pull is made on the outer scroller and not on the order list, which is not yet shown
    // while the list is empty.
    pullDown(m_demo->app().window, m_demo->part("outerScroller"));
    QTRY_VERIFY_WITH_TIMEOUT(m_demo->part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QTRY_VERIFY(orderRow(0));
    {
        // The pull indicator sits 5 units below the top of the list.
        QVERIFY(waitUntilSettled(m_demo->app().window));
        const double scale = m_demo->navigator()->activeView()->property("scaleFactor").toDouble();
        // Both positions are taken in scene coordinates, so the 5 design units have to be scaled
        // as well. At a scale of 2, a list whose top is at 100 needs the indicator at 110.
        QCOMPARE(m_demo->part("loadingGroup")->mapToScene({0, 0}).y(),
                 m_demo->part("orderList")->mapToScene({0, 0}).y() + 5 * scale);
    }
    m_demo->tapItem(orderRow(0));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrderDetailView"),
                              10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // Goes back to the list, because the next step looks for its rows there.
    navigator->popView();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_RepresentativeDayDemoJourney::tickedRowDrawsItsTick()
{
    // Two rows are needed: one to tick, and a neighbour to show that the tick stays on its own
    // row.
    QTRY_VERIFY_WITH_TIMEOUT(orderRow(1), 10000);
    QVERIFY(!rowTicked(0));
    // The tap goes to the ticker inside the row, since a tap on the row itself opens the order.
    m_demo->tapItem(const_cast<QQuickItem*>(findItemNamed(orderRow(0), "ticker")));
    QTRY_VERIFY(rowTicked(0));
    QVERIFY(!rowTicked(1));
    // The second tap takes the tick off again, so no selection is carried into the next steps.
    m_demo->tapItem(const_cast<QQuickItem*>(findItemNamed(orderRow(0), "ticker")));
    QTRY_VERIFY(!rowTicked(0));
}

// A tick drawn in the in-box's edit mode is its message's mark: leaving edit mode clears it,
// and coming back shows no tick until the row is tapped again.
void tst_RepresentativeDayDemoJourney::inboxTicksFollowTheirMessages()
{
    m_demo->pick(ViewConstants::MESSAGE_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("MyMessagesView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(messageRow(0), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The tap only toggles the mode. The argument is the state expected afterwards, so calls have
    // to alternate between true and false.
    const auto editMode = [this](bool on) {
        m_demo->tap("actionAreaTouch");
        QTRY_COMPARE(m_demo->part("deleteBar")->isVisible(), on);
    };
    editMode(true);
    m_demo->tapItem(messageRow(0));
    QTRY_VERIFY(messageTicked(0));
    editMode(false);
    editMode(true);
    // Checked at once and without retries: the delete bar is already back, and a tick left from
    // before must not show even briefly.
    QVERIFY(!messageTicked(0));
    m_demo->tapItem(messageRow(0));
    QTRY_VERIFY(messageTicked(0));
    editMode(false);
}

void tst_RepresentativeDayDemoJourney::quickPayAfterAnOutage()
{
    m_demo->pick(ViewConstants::QUICK_PAY);
    // Takes the same asset copy that oneRound wrote the outage into.
    m_demo->payAfterTheOutageNotice(*m_assets);
    if (QTest::currentTestFailed())
        return;
    shootJourneyEnd(m_demo->app().window, "RepresentativeDay", "FR");
}

// Asks the list view for the row's item by index. The result is null when the list is missing or
// has no item for that index, so callers can poll it until the row appears.
QQuickItem* tst_RepresentativeDayDemoJourney::orderRow(int index)
{
    QQuickItem* list = m_demo->part("orderList");
    QQuickItem* found = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found),
                                  Q_ARG(int, index));
    return found;
}

// Searches the list's content item, whose children may include other items and need not be in row
// order. That is why name, index and visibility are all compared. Gives null when nothing matches.
QQuickItem* tst_RepresentativeDayDemoJourney::messageRow(int index)
{
    QQuickItem* list = m_demo->part("messageList");
    if (!list)
        return nullptr;
    const auto* content = list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* item : content->childItems()) {
        if (item->objectName() == "myMessageItemRenderer" &&
            item->property("itemIndex").toInt() == index && item->isVisible())
            return item;
    }
    return nullptr;
}

// Also false when no tick item is found, so callers wait for the row to appear before they rely on
// a false answer.
bool tst_RepresentativeDayDemoJourney::messageTicked(int index)
{
    const QQuickItem* tick = findItemNamed(messageRow(index), "checkBoxTick");
    return tick && tick->isVisible();
}

bool tst_RepresentativeDayDemoJourney::rowTicked(int index)
{
    const QQuickItem* ticker = findItemNamed(orderRow(index), "ticker");
    return ticker && ticker->property("color").value<QColor>() == TICKED;
}

QTEST_MAIN(tst_RepresentativeDayDemoJourney)
#include "tst_RepresentativeDayDemoJourney.moc"
