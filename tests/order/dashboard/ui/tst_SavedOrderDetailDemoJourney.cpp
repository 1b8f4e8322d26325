/*
 * Drives the running app with test clicks from sign-in through its saved-order and new-order
 * screens, and judges it by the active view's class, the properties of named items and the drawn
 * frames. Each test calls signIn first, since that creates the storage and the app which the other
 * helpers reach through m_running; cleanup closes the app again. Steps that depend on loading or
 * animation are polled with a time limit or wait until the window settles, so items are not
 * clicked while still moving. A QVERIFY that fails inside a helper leaves just that helper, which
 * is why signIn also asks QTest whether the test has failed.
 */
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "order/dashboard/events/MyOrdersEvents.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/utils/ComponentEvents.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
// Where a label's words begin and end on the screen, by its alignment inside its box.
std::pair<qreal, qreal> drawnSpan(const QQuickItem* text)
{
    // Scene coordinates make labels with different parents comparable.
    const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const qreal words = text->property("contentWidth").toReal();
    // The effective alignment already includes mirroring, which the plain horizontalAlignment
    // property does not. For a box from 100 to 300 and words 80 wide, right alignment gives 220 to
    // 300, centring gives 160 to 240, and any other value counts as left, 100 to 180.
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal left = box.left();
    if (align == Qt::AlignRight)
        left = box.right() - words;
    else if (align == Qt::AlignHCenter)
        left = box.left() + (box.width() - words) / 2;
    return {left, left + words};
}

// What a drawn frame of the saved order detail shows wrongly: a detail drawn without all its
// lines, or with the continue button anywhere but below the last one.
QString detailFrameFault(const QQuickItem* view)
{
    // A detail that is absent or still hidden is no fault: the frame then shows nothing of it, and
    // the empty string means the frame is fine.
    const QQuickItem* content = view ? findItemNamed(view, "content") : nullptr;
    if (!content || !content->isVisible())
        return {};
    const QQuickItem* column = findItemNamed(view, "linesColumn");
    if (!column)
        return QStringLiteral("the detail has no lines column");
    // The model's line count is what the drawn rows are measured against; without a model, zero
    // rows are expected.
    const QObject* model = view->property("presentationModel").value<QObject*>();
    const qsizetype lines = model ? model->property("lines").toList().size() : 0;
    qreal lastBottom = 0;
    qsizetype made = 0;
    // The column can hold children that are not lines, so a child counts as a row only if its
    // lineData holds an OrderItemVO. The lowest bottom edge is kept, whatever order the children
    // come in.
    for (const QQuickItem* row : column->childItems()) {
        if (!row->property("lineData").canConvert<OrderItemVO>())
            continue;
        ++made;
        lastBottom = qMax(lastBottom, row->mapToScene(QPointF(0, row->height())).y());
    }
    const QQuickItem* button = findItemNamed(view, "continueButton");
    if (made != lines)
        return QStringLiteral("%1 of %2 lines drawn").arg(made).arg(lines);
    // Touching is allowed: with the last line ending at 420, a button starting at 420 passes and
    // one starting at 419 is a fault.
    if (!button || button->mapToScene(QPointF(0, 0)).y() < lastBottom)
        return QStringLiteral("the continue button is not below the last line");
    return {};
}
} // namespace

// Demonstration mode without a network, from the app's start: the demo representative opens a
// saved order from the dashboard, edits one of its lines and goes back; and starts a new order,
// which opens the brochure list at the chosen campaign.
class tst_SavedOrderDetailDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    // The storage stays until the next signIn replaces it, so the app is gone before the storage
    // it ran on.
    void cleanup() { m_running.reset(); }
    void savedOrderDetail_data();
    void savedOrderDetail();
    void savedLineEditShowsTheNewQuantity();
    void leavingWhileTheDetailLoads_data();
    void leavingWhileTheDetailLoads();
    void startAnOrder_data();
    void startAnOrder();

private:
    bool signIn(const QString& market, bool firstLogin);
    void openFirstSavedOrder();
    // The detail's line row showing the line of that id, or the first with a shown edit
    // control for an empty id.
    QQuickItem* lineRow(const QString& ordDetlId = {}) const;
    // Searches the active view unless a root is given, and gives null when nothing has that name.
    // A null root also means the active view. It needs a running app.
    QQuickItem* find(const QString& name, const QQuickItem* root = nullptr) const
    {
        const QQuickItem* from = root ? root : m_running->navigator()->activeView();
        return const_cast<QQuickItem*>(findItemNamed(from, name));
    }
    // The centre is worked out after the window has settled, because an item still sliding in
    // would be clicked where it no longer is.
    void tapItem(QQuickItem* item)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(item));
    }
    // Looks the item up again on every poll and once more for the click, so a view replaced in the
    // meantime leaves no stale pointer.
    void tap(const QString& name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(find(name) && find(name)->isVisible(), 10000);
        tapItem(find(name));
    }
    // Searches from the window's content rather than the active view. A hidden editor counts as
    // none, so waiting for null means waiting until it has closed.
    QQuickItem* openEditor() const
    {
        auto* editor = const_cast<QQuickItem*>(
            findItemNamed(m_running->window->contentItem(), "orderItemEditPopOverView"));
        return editor && editor->isVisible() ? editor : nullptr;
    }
    void shoot(const QString& name)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(m_running->window->grabWindow().save(screenshotPath(name)));
    }

    // Declared before m_running so that it is destroyed after it.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

// Starts a new app on new storage and signs in, returning true only if no check failed on the way
// and the dashboard is the active view. The storage is replaced and the persistence model unloaded
// before the app is created, so that its start does not build on the previous row's state.
bool tst_SavedOrderDetailDemoJourney::signIn(const QString& market, bool firstLogin)
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    if (!m_running->window)
        return false;
    chooseDemoMarket(*m_running, market);
    // The helper returns nothing, so its failed checks are visible only through QTest; going on
    // would sign in on the wrong screen.
    if (QTest::currentTestFailed())
        return false;
    // A market that starts on the self-appointment user type signs in through the login choice.
    const bool selfAppointmentStart =
        demoUserTypeScreen(market) == QLatin1String("UserTypeSelfApptView");
    signInDemoRepresentative(*m_running, m_touch, firstLogin,
                             selfAppointmentStart ? QStringLiteral("repLoginCircle")
                                                  : QStringLiteral("footerButton"));
    return !QTest::currentTestFailed() &&
           m_running->navigator()->activeViewClass() == QLatin1String("OrderDashboardView");
}

void tst_SavedOrderDetailDemoJourney::savedOrderDetail_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    // Draws the screens the right-to-left row is compared with.
    QTest::newRow("UK") << "UK" << false;
    // Rows run in the order they are added, so the UK screens are there by the time this row is
    // compared with them.
    QTest::newRow("right to left") << "AE" << true;
}

void tst_SavedOrderDetailDemoJourney::savedOrderDetail()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QVERIFY(signIn(market, firstLogin));
    ViewNavigator* navigator = m_running->navigator();
    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
    // The first saved order's row reports its tap as its swipe rule does.
    QTRY_VERIFY_WITH_TIMEOUT(find("myOrdersListItemRenderer"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    // Every frame drawn from the tap on shows the detail whole or not at all: each is looked at
    // as the scene graph has just taken it in, before it is drawn.
    QStringList frameFaults;
    // Gone before frameFaults, whatever way this test ends.
    QObject watch;
    // Connected before the order is opened, so the detail's first frame is looked at too. The
    // direct connection runs the check inside the synchronising step, on whichever thread emits
    // the signal; a queued one would run later, when the items may already differ from what was
    // drawn.
    const QMetaObject::Connection watching = connect(
        m_running->window, &QQuickWindow::afterSynchronizing, &watch,
        [&] {
            const QString fault = detailFrameFault(
                findItemNamed(m_running->window->contentItem(), "myOrderDetailView"));
            if (!fault.isEmpty())
                frameFaults.append(fault);
        },
        Qt::DirectConnection);
    ComponentEvents::raise(
        find("myOrdersListItemRenderer"),
        Event(MyOrdersEvents::ITEM_CLICK, find("myOrdersListItemRenderer")->property("index")));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrderDetailView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("linesColumn") && find("linesColumn")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("linesColumn")->childItems().size() >= 7, 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    // Stops the checks before frameFaults is read, since a frame drawn later could still append to
    // it.
    disconnect(watching);
    QVERIFY2(frameFaults.isEmpty(), qPrintable(frameFaults.join(u'\n')));
    // The settled detail is judged once more directly, by the same rule as the frames.
    QCOMPARE(detailFrameFault(navigator->activeView()), QString());
    QVERIFY(!find("continueButton")->isEnabled());
    // Each line shows its own product's picture, by the picture number the saved order gives it.
    int lines = 0;
    for (QQuickItem* row : find("linesColumn")->childItems()) {
        const QVariant line = row->property("lineData");
        if (!line.canConvert<OrderItemVO>())
            continue;
        // Picture number 12345, for example, must give a source ending in
        // assets/images/products/12345_240.png.
        const qint64 number = qint64(line.value<OrderItemVO>().itemFscNumber);
        const QQuickItem* picture = findItemNamed(row, "productImage");
        QVERIFY(picture);
        const QString source = picture->property("source").toUrl().toString();
        QVERIFY2(source.endsWith(QStringLiteral("assets/images/products/%1_240.png").arg(number)),
                 qPrintable(line.value<OrderItemVO>().lineNr + ": " + source));
        // Status 1 is Image.Ready, so the file was really found and decoded; a right-looking
        // source alone would not prove that.
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
        ++lines;
    }
    // Without this the loop would pass even if it had skipped every child.
    QVERIFY(lines > 0);
    shoot("demo_MyOrderDetailView_" + market + ".png");
    verifyMirrored(market, QStringLiteral("myOrderDetailView"), navigator->activeView());
    {
        const QStringList cut = textsCutOrOutside(navigator->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Restricted to the lines column, so that an edit button elsewhere in the view cannot be
    // picked.
    QQuickItem* edit = find("editButton", find("linesColumn"));
    QVERIFY(edit);
    tapItem(edit);
    // Being visible is not enough: the footer and the labels are looked up next, so the editor
    // must also report that it is built.
    QTRY_VERIFY_WITH_TIMEOUT(openEditor() && openEditor()->property("built").toBool(), 10000);
    QQuickItem* editor = openEditor();
    QTRY_VERIFY(findItemNamed(editor, "footerCancel"));
    // Nothing has been changed yet, so there is nothing to save.
    QVERIFY(!findItemNamed(editor, "footerSave")->isEnabled());
    shoot("demo_OrderItemEditPopOverView_" + market + ".png");
    verifyMirrored(market, QStringLiteral("orderItemEditPopOverView"), editor);
    // The line's texts line up at the leading edge: the right one, right to left.
    {
        QStringList edges;
        for (const char* name : {"itemNumber", "productName", "orderTypeLabel", "priceLabel"}) {
            const QQuickItem* label = findItemNamed(editor, name);
            QVERIFY2(label, name);
            const auto [left, right] = drawnSpan(label);
            // Rounded to whole pixels, so that 16.2 and 16.4 both count as 16 and fractions from
            // text layout do not fail the comparison.
            edges.append(QString::number(qRound(AppConstants::IS_RTL() ? right : left)));
        }
        // All the edges are equal exactly when the first one occurs as often as there are entries.
        QVERIFY2(edges.count(edges.first()) == edges.size(), qPrintable(edges.join(u' ')));
    }
    {
        const QStringList cut = textsCutOrOutside(editor);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    tapItem(const_cast<QQuickItem*>(findItemNamed(editor, "footerCancel")));
    QTRY_VERIFY_WITH_TIMEOUT(!openEditor(), 10000);

    tap("backButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
}

// Returns as soon as the row's click event has been raised, without waiting for the detail.
// Callers that need the loaded detail must wait themselves, while leavingWhileTheDetailLoads
// relies on the request still being out.
void tst_SavedOrderDetailDemoJourney::openFirstSavedOrder()
{
    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("myOrdersListItemRenderer"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    ComponentEvents::raise(
        find("myOrdersListItemRenderer"),
        Event(MyOrdersEvents::ITEM_CLICK, find("myOrdersListItemRenderer")->property("index")));
}

// Gives null while the column or a matching row is missing, so it can be polled while the detail
// loads.
QQuickItem* tst_SavedOrderDetailDemoJourney::lineRow(const QString& ordDetlId) const
{
    const QQuickItem* column = find("linesColumn");
    if (!column)
        return nullptr;
    for (QQuickItem* row : column->childItems()) {
        const QVariant line = row->property("lineData");
        if (!line.canConvert<OrderItemVO>())
            continue;
        const QQuickItem* edit = findItemNamed(row, "editButton");
        // With an id, the id alone decides and the edit button may be hidden; without one, the
        // first row whose edit button is visible is taken.
        if (ordDetlId.isEmpty() ? edit && edit->isVisible()
                                : line.value<OrderItemVO>().ordDetlId == ordDetlId)
            return row;
    }
    return nullptr;
}

// The saved edit goes out on the packaged answers and the row then shows the new quantity.
void tst_SavedOrderDetailDemoJourney::savedLineEditShowsTheNewQuantity()
{
    QVERIFY(signIn("FR", false));
    openFirstSavedOrder();
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("MyOrderDetailView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(lineRow(), 10000);
    // Copied out of the row, because the id and quantity are still needed after the save, when the
    // row may have been rebuilt. For the same reason the row is looked up by id each time below.
    const OrderItemVO line = lineRow()->property("lineData").value<OrderItemVO>();
    const QString quantity = QString::number(line.qty + 1);
    // Makes sure the later check can fail. The leading space matters: for a new quantity of 3, a
    // text ending in 13 ends with "3" but not with " 3".
    QVERIFY(!findItemNamed(lineRow(line.ordDetlId), "quantityText")
                 ->property("text")
                 .toString()
                 .endsWith(" " + quantity));

    tapItem(const_cast<QQuickItem*>(findItemNamed(lineRow(line.ordDetlId), "editButton")));
    QTRY_VERIFY_WITH_TIMEOUT(openEditor() && openEditor()->property("built").toBool(), 10000);
    QQuickItem* editor = openEditor();
    auto* box = const_cast<QQuickItem*>(findItemNamed(editor, "qtyBox"));
    QVERIFY(box);
    // Sets the field's text directly instead of typing it on the keypad; the rule must still
    // notice the change and enable saving.
    box->setProperty("displayText", quantity);
    const QQuickItem* save = findItemNamed(editor, "footerSave");
    QTRY_VERIFY(save->isEnabled());
    tapItem(const_cast<QQuickItem*>(save));
    QTRY_VERIFY_WITH_TIMEOUT(!openEditor(), 10000);

    // The editor closes before the order has necessarily been answered, so both the service call
    // and the loading indicator must be finished before the row is judged.
    QTRY_VERIFY_WITH_TIMEOUT(!BaseService::isServiceConnecting() && !LoadingManager::isOpen(),
                             10000);
    QCOMPARE(m_running->navigator()->activeViewClass(), QStringLiteral("MyOrderDetailView"));
    QTRY_VERIFY_WITH_TIMEOUT(lineRow(line.ordDetlId), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(findItemNamed(lineRow(line.ordDetlId), "quantityText")
                                 ->property("text")
                                 .toString()
                                 .endsWith(" " + quantity),
                             10000);
}

// The detail request is still out when the screen goes, or the whole app closes.
void tst_SavedOrderDetailDemoJourney::leavingWhileTheDetailLoads_data()
{
    QTest::addColumn<bool>("closeApp");
    QTest::newRow("screen left") << false;
    QTest::newRow("app closed") << true;
}

void tst_SavedOrderDetailDemoJourney::leavingWhileTheDetailLoads()
{
    QFETCH(bool, closeApp);
    QVERIFY(signIn("FR", false));
    openFirstSavedOrder();
    ViewNavigator* navigator = m_running->navigator();
    // Compared at once, without polling: the detail must become active as the click event is
    // handled, not when its data arrives.
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("MyOrderDetailView"));
    // Guards the purpose of the test; with the request already answered, nothing would be left to
    // interrupt.
    QVERIFY(BaseService::isServiceConnecting());
    if (closeApp) {
        // Destroys the navigator along with the app, so this branch must return without touching
        // it. The request must still come to an end.
        m_running.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!BaseService::isServiceConnecting(), 10000);
        return;
    }
    navigator->popView();
    QTRY_VERIFY_WITH_TIMEOUT(!BaseService::isServiceConnecting(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    // Asked again after settling, since an answer arriving late must not bring the detail back or
    // move on to another screen.
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("MyOrdersView"));
}

void tst_SavedOrderDetailDemoJourney::startAnOrder_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

void tst_SavedOrderDetailDemoJourney::startAnOrder()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QVERIFY(signIn(market, firstLogin));
    ViewNavigator* navigator = m_running->navigator();
    tap("startNewOrder");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("StartAOrderView"),
                              10000);
    // The test chooses nothing on this screen, so continuing must be possible with what it starts
    // with.
    QTRY_VERIFY_WITH_TIMEOUT(find("continueButton") && find("continueButton")->isEnabled(), 10000);
    shoot("demo_StartAOrderView_" + market + ".png");
    {
        const QStringList cut = textsCutOrOutside(navigator->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    tap("continueButton");
    // Either screen may follow. The campaign is compared only when the brochure list has opened.
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeViewClass() == QStringLiteral("BrochureListView") ||
                                 navigator->activeViewClass() ==
                                     QStringLiteral("MyOrderDetailView"),
                             10000);
    const QVariantMap info = navigator->activeViewData().toMap().value("campaignInfo").toMap();
    if (navigator->activeViewClass() == QStringLiteral("BrochureListView"))
        QCOMPARE(info.value("campaignYear").toInt(), 27);
}

// The class is declared in this source file, so its generated meta-object code has to be included
// here as well.
QTEST_MAIN(tst_SavedOrderDetailDemoJourney)
#include "tst_SavedOrderDetailDemoJourney.moc"
