/*
 * Drives the customer list partly with real pointer events and partly by calling its rule object,
 * then checks visibility, geometry and the number of requests that reached the fake gateway.
 * showList creates the component, hands it a row model, positions it and waits for the window to
 * settle; rowAt and rule then reach inside it. Refresh tests make a pull, advance the fixture's
 * virtual time and let settle wait for the expected request count. Those counts add up within one
 * test, so a second refresh is awaited as 2.
 */
#include "customers/CustomerRows.h"
#include "customers/CustomerStage.h"
#include "customers/ui/comp/CustomerListRule.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/utils/ComponentEvents.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const QString LIST = QStringLiteral("/GetCustomerDetails");
// Text form read by rowModel and customerRow: a heading in brackets, or name, type and id parted
// by bars. Tests address rows by position, with the heading at 0, "AN" at 1, "AE" at 2 and the own
// entry at 3, so the order must stay.
const QStringList ROWS{"[A]", "Adam Ray|AN|C1", "Amy Lee|AE|C2", "Rep Own||0"};

QByteArray emptyListAnswer()
{
    return R"({"custProfile": {"success": true, "custProfileList": []}})";
}
} // namespace

// The customer list component with its real list and rows, in a window over the customer
// models on virtual time: the rows' look, the edit icon, both pull gestures and the refresh
// they send, the two layouts of the top bar and the tear-down.
class tst_CustomerListQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void rowHeightsByKind();
    void editIconByOwnerMarketAndKind_data();
    void editIconByOwnerMarketAndKind();
    void editIconPressRaisesTheRowAndSelectsNothing();
    void pullOverRows_data();
    void pullOverRows();
    void dragOverTheRowsRefreshes();
    void pullOverTheEmptyList();
    void newRowsEndTheRefreshAndArmAgain();
    void failedRefreshLetsTheEmptyListBePulledAgain_data();
    void failedRefreshLetsTheEmptyListBePulledAgain();
    void refreshAskedBeforeDestroyIsStillSent();
    void topBarLayouts_data();
    void topBarLayouts();
    void destroyEmptiesTheGivenCollection();
    void letterTapRaisesItsEntry();
    void screenshots_data();
    void screenshots();

private:
    // Returns null when the component cannot be created or the window does not settle, so callers
    // wrap it in QVERIFY.
    QQuickItem* showList(const QStringList& rows, bool isEdit = false, int allow = 0);
    QQuickItem* rowAt(int index) const;
    CustomerListRule* rule() const;
    int refreshes() const { return m_f->gateway->requestCount(LIST); }

    std::unique_ptr<CustomerFixture> m_f;
    std::unique_ptr<CustomerStage> m_stage;
    // Turns null when the item is deleted, so cleanup can delete it again after a test has already
    // done so.
    QPointer<QQuickItem> m_list;
    std::unique_ptr<QObject> m_owner;
};

void tst_CustomerListQml::init()
{
    m_f = std::make_unique<CustomerFixture>();
    QVERIFY(m_f->ready());
    // The default answer for a refresh; a test that needs another one serves the same path again.
    m_f->gateway->serve(LIST, FakeGateway::Response::json(emptyListAnswer()));
    m_stage = std::make_unique<CustomerStage>(*m_f);
    QVERIFY(m_stage->show());
    // Global size that the top bar test later reads back through APP_WIDTH.
    AppConstants::setAppSize(360, 640);
    m_owner = std::make_unique<QObject>();
}

void tst_CustomerListQml::cleanup()
{
    // Torn down in the reverse order of use: the list before m_owner, which was handed to
    // rowModel, and the stage before the fixture it was built from.
    delete m_list;
    m_owner.reset();
    m_stage.reset();
    m_f.reset();
}

QQuickItem* tst_CustomerListQml::showList(const QStringList& rows, bool isEdit, int allow)
{
    m_list = m_stage->create(QStringLiteral("ui/comp/CustomerList.qml"),
                             {{"isEdit", isEdit}, {"allowCustInfoUpdate", allow}});
    if (!m_list)
        return nullptr;
    m_list->setProperty("dataProvider",
                        QVariant::fromValue<QObject*>(rowModel(rows, m_owner.get())));
    // The top bar stays hidden until this call, as topBarLayouts shows.
    QMetaObject::invokeMethod(m_list, "setComponentPosition");
    if (!waitUntilSettled(m_stage->view()))
        return nullptr;
    return m_list;
}

// Gives null if the view has not created an item for that index, and callers use the result
// unchecked. Ask for rows that are in view, after showList has settled.
QQuickItem* tst_CustomerListQml::rowAt(int index) const
{
    auto* list = m_list->property("filteredList").value<QQuickItem*>();
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, index));
    return row;
}

CustomerListRule* tst_CustomerListQml::rule() const
{
    return m_list->property("rule").value<CustomerListRule*>();
}

void tst_CustomerListQml::rowHeightsByKind()
{
    QVERIFY(showList(ROWS));
    // Sizes are design units times scaleFactor: at a factor of 2 a heading would be 50 high and a
    // customer row 129. QCOMPARE allows for rounding in doubles.
    const double scale = m_list->property("scaleFactor").toDouble();
    QCOMPARE(rowAt(0)->height(), 25 * scale);
    for (int i = 1; i < ROWS.size(); ++i)
        QCOMPARE(rowAt(i)->height(), 64.5 * scale);
    // Headings are white on grey, customers black on white.
    QCOMPARE(m_stage->find("labelName", rowAt(0))->property("color").value<QColor>(),
             QColor("#FFFFFF"));
    QCOMPARE(m_stage->find("labelName", rowAt(1))->property("color").value<QColor>(),
             QColor("#000000"));
}

void tst_CustomerListQml::editIconByOwnerMarketAndKind_data()
{
    QTest::addColumn<bool>("isEdit");
    QTest::addColumn<int>("allow");
    // Heading, "AN", "AE", own entry.
    QTest::addColumn<QList<bool>>("shown");

    // The icon needs three things at once: isEdit, a non-zero allowance and a row of type "AN".
    // The rows below take away one or two of them.
    QTest::newRow("list screen, updates allowed") << true << 1 << QList<bool>{0, 1, 0, 0};
    QTest::newRow("list screen, any non-zero value") << true << 2 << QList<bool>{0, 1, 0, 0};
    QTest::newRow("list screen, updates not allowed") << true << 0 << QList<bool>{0, 0, 0, 0};
    QTest::newRow("picker, updates allowed") << false << 1 << QList<bool>{0, 0, 0, 0};
    QTest::newRow("picker, updates not allowed") << false << 0 << QList<bool>{0, 0, 0, 0};
}

void tst_CustomerListQml::editIconByOwnerMarketAndKind()
{
    QFETCH(bool, isEdit);
    QFETCH(int, allow);
    QFETCH(QList<bool>, shown);
    QVERIFY(showList(ROWS, isEdit, allow));
    for (int i = 0; i < ROWS.size(); ++i)
        QVERIFY2(m_stage->find("editIcon", rowAt(i))->isVisible() == shown[i], qPrintable(ROWS[i]));
}

void tst_CustomerListQml::editIconPressRaisesTheRowAndSelectsNothing()
{
    QVERIFY(showList(ROWS, true, 1));
    QList<QVariant> raised;
    // Listening on the list rather than on the row shows that the event travels up from the icon.
    ComponentEvents::listen(m_list, CustomerViewEvent::EDIT_CUSTOMER_FORM, m_owner.get(),
                            [&](const Event& event) { raised << event.data(); });
    // The string form is needed because QQuickItem has no such C++ signal to point to; the
    // component adds it.
    QSignalSpy selections(m_list, SIGNAL(selectionChange(int, int, QVariant)));
    QQuickItem* icon = m_stage->find("editIcon", rowAt(1));
    // Press and release are sent apart so that the background can be checked while the button is
    // still down, when a pressed row could change colour.
    QTest::mousePress(m_stage->view(), Qt::LeftButton, {}, sceneCentre(icon));
    QQuickItem* background = m_stage->find("rowBackground", rowAt(1));
    QCOMPARE(background->property("color").value<QColor>(), QColor("#FFFFFF"));
    QTest::mouseRelease(m_stage->view(), Qt::LeftButton, {}, sceneCentre(icon));

    QCOMPARE(raised.size(), 1);
    const CustomerDetailsVO item = raised.first().toMap().value("item").value<CustomerDetailsVO>();
    QCOMPARE(item, customerRow(ROWS[1]));
    QCOMPARE(selections.count(), 0);
    // -1 is the view's value for no current row, so the press did not select anything there
    // either.
    QCOMPARE(m_list->property("filteredList").value<QQuickItem*>()->property("currentIndex"), -1);
    QCOMPARE(background->property("color").value<QColor>(), QColor("#FFFFFF"));
    // The event also reached the bus, as every bubbling event does.
    QVERIFY(m_f->recorder->contains(CustomerViewEvent::EDIT_CUSTOMER_FORM));
}

void tst_CustomerListQml::pullOverRows_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<double>("progress");
    QTest::addColumn<bool>("refreshed");

    QTest::newRow("100 shows two thirds") << QList<double>{-40, -100} << 100 * 100 / 150.0 << false;
    QTest::newRow("past 150") << QList<double>{-90, -151} << 151 * 100 / 150.0 << true;
    QTest::newRow("past 150 and back to 100")
        << QList<double>{-170, -100} << 100 * 100 / 150.0 << false;
}

void tst_CustomerListQml::pullOverRows()
{
    QFETCH(QList<double>, moves);
    QVERIFY(showList(ROWS));
    CustomerListRule* r = rule();
    QQuickItem* indicator = m_list->property("loadingGroup").value<QQuickItem*>();
    QQuickItem* busy = m_list->property("topGroup").value<QQuickItem*>();

    r->press();
    QVERIFY(indicator->isVisible());
    for (double v : moves)
        r->move(v);
    // Compares with the "progress" column of the current data row, without a separate QFETCH.
    QTEST(r->progress(), "progress");
    r->release();
    QVERIFY(!indicator->isVisible());

    QFETCH(bool, refreshed);
    // The busy mark shows at once on release, while the request itself waits for the delay checked
    // next.
    QCOMPARE(busy->isVisible(), refreshed);
    // Pins the delay at 1000: nothing is sent at 999, and one more step sends the request. The
    // later 5000 shows that it does not repeat.
    m_f->time().advance(999);
    QCOMPARE(refreshes(), 0);
    m_f->time().advance(1);
    QVERIFY(m_f->settle(LIST, refreshed ? 1 : 0));
    QCOMPARE(refreshes(), refreshed ? 1 : 0);
    m_f->time().advance(5000);
    QCOMPARE(refreshes(), refreshed ? 1 : 0);
}

// The same pull with the pointer: the list's own drag feeds the gesture.
void tst_CustomerListQml::dragOverTheRowsRefreshes()
{
    // Starts 20 below the top of the list and moves down 40 steps of 10, 400 in all, well past the
    // 150 needed even if the view uses up some of it before the drag begins.
    QVERIFY(showList(ROWS));
    auto* list = m_list->property("filteredList").value<QQuickItem*>();
    QQuickWindow* window = m_stage->view();
    QPoint at = list->mapToScene(QPointF(list->width() / 2, 20)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    bool sawIndicator = false;
    for (int step = 0; step < 40; ++step) {
        at.ry() += 10;
        QTest::mouseMove(window, at, 16);
        // Remembered across the steps, since the indicator need not be visible from the first one.
        sawIndicator =
            sawIndicator || m_list->property("loadingGroup").value<QQuickItem*>()->isVisible();
    }
    QVERIFY(sawIndicator);
    // Read before the release, while the pull is still being held.
    QVERIFY(rule()->willPullRefreshTriggred());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 16);
    QVERIFY(m_list->property("topGroup").value<QQuickItem*>()->isVisible());
    m_f->time().advance(1000);
    QVERIFY(m_f->settle(LIST, 1));
}

void tst_CustomerListQml::pullOverTheEmptyList()
{
    QVERIFY(showList({}));
    CustomerListRule* r = rule();
    QQuickItem* busy = m_list->property("topGroup").value<QQuickItem*>();
    // A press over no rows shows no pull indicator.
    r->press();
    QVERIFY(!m_list->property("loadingGroup").value<QQuickItem*>()->isVisible());

    // A scroll to -20 does nothing and one to -30 starts the refresh, so the limit lies between
    // them.
    r->outerScrolled(-20);
    QVERIFY(!busy->isVisible());
    r->outerScrolled(-30);
    QVERIFY(busy->isVisible());
    // Still pulling: the refresh goes during the pull, and only once.
    m_f->time().advance(1000);
    QVERIFY(m_f->settle(LIST, 1));
    // No new rows have been set since the first refresh, so pulling further, by either route, must
    // not send another.
    r->outerScrolled(-60);
    r->outerContentChanged(-60);
    m_f->time().advance(5000);
    QCOMPARE(refreshes(), 1);
}

void tst_CustomerListQml::newRowsEndTheRefreshAndArmAgain()
{
    QVERIFY(showList({}));
    CustomerListRule* r = rule();
    QQuickItem* busy = m_list->property("topGroup").value<QQuickItem*>();
    // Any other change of the empty content refreshes at once.
    r->outerContentChanged(-26);
    QVERIFY(busy->isVisible());
    // Time is not advanced here, unlike after a pull on rows: the request goes out without the
    // delay of 1000.
    QVERIFY(m_f->settle(LIST, 1));

    // Setting dataProvider is what ends the refresh; the busy mark and loadingFlag are cleared by
    // the time the assignment returns.
    m_list->setProperty("dataProvider",
                        QVariant::fromValue<QObject*>(rowModel(ROWS, m_owner.get())));
    QVERIFY(!busy->isVisible());
    QVERIFY(!r->loadingFlag());
    r->press();
    r->move(-160);
    r->release();
    QVERIFY(busy->isVisible());
    m_f->time().advance(1000);
    QVERIFY(m_f->settle(LIST, 2));
    // Rows again, and the empty-list watch is off while they show.
    m_list->setProperty("dataProvider",
                        QVariant::fromValue<QObject*>(rowModel(ROWS, m_owner.get())));
    // On an empty list -100 would be far enough to refresh, as -30 was in the test above. With
    // rows showing, the count must stay at 2.
    r->outerScrolled(-100);
    m_f->time().advance(2000);
    QCOMPARE(refreshes(), 2);
}

// Three ways to fail: a readable answer that says no, a body that is not JSON, and a valid body
// whose connection closes halfway.
void tst_CustomerListQml::failedRefreshLetsTheEmptyListBePulledAgain_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("broken");

    QTest::newRow("refused") << QByteArray(R"({"custProfile": {"success": false, "code": "1"}})")
                             << false;
    QTest::newRow("unreadable") << QByteArray("<html>busy</html>") << false;
    QTest::newRow("transfer broke") << emptyListAnswer() << true;
}

// The alert of the failure is the controller's; the list drops its busy mark, and the next pull
// refreshes again.
void tst_CustomerListQml::failedRefreshLetsTheEmptyListBePulledAgain()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, broken);
    // Sent with status 200 and a JSON type, so the failure has to be found in the body or the
    // broken transfer, not in the status.
    FakeGateway::Response failing = FakeGateway::Response::text(body, 200, "application/json");
    failing.closeMidBody = broken;
    m_f->gateway->serve(LIST, failing);
    QVERIFY(showList({}));
    CustomerListRule* r = rule();
    QQuickItem* busy = m_list->property("topGroup").value<QQuickItem*>();
    r->outerContentChanged(-26);
    QVERIFY(busy->isVisible());
    QVERIFY(m_f->settle(LIST, 1));
    // Retried because settle waits for the request, while the failure may be handled later in the
    // event loop.
    QTRY_VERIFY(!busy->isVisible());

    // Replaces the failing answer before the second pull; the request count carries on, hence 2
    // below.
    m_f->gateway->serve(LIST, FakeGateway::Response::json(emptyListAnswer()));
    r->outerContentChanged(-26);

    QVERIFY(busy->isVisible());
    QVERIFY(m_f->settle(LIST, 2));
}

// The release starts the delay of 1000, and the list is gone before it runs out. The pending
// request therefore must not depend on the component being alive.
void tst_CustomerListQml::refreshAskedBeforeDestroyIsStillSent()
{
    QVERIFY(showList(ROWS));
    rule()->press();
    rule()->move(-200);
    rule()->release();
    QMetaObject::invokeMethod(m_list, "destroyList");
    delete m_list;
    m_f->time().advance(1000);
    QVERIFY(m_f->settle(LIST, 1));
}

void tst_CustomerListQml::topBarLayouts_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("list screen") << false;
    QTest::newRow("picker") << true;
}

void tst_CustomerListQml::topBarLayouts()
{
    QFETCH(bool, popup);
    // Created directly instead of through showList, because the hidden state of the top bar has to
    // be seen before setComponentPosition runs.
    m_list = m_stage->create(QStringLiteral("ui/comp/CustomerList.qml"), {{"isPopupView", popup}});
    QVERIFY(m_list);
    QQuickItem* topBar = m_list->property("topBar").value<QQuickItem*>();
    QQuickItem* add = m_list->property("addButton").value<QQuickItem*>();
    QQuickItem* search = m_list->property("searchBox").value<QQuickItem*>();
    QVERIFY(!topBar->isVisible());
    QMetaObject::invokeMethod(m_list, "setComponentPosition");
    QVERIFY(topBar->isVisible());
    const double scale = m_list->property("scaleFactor").toDouble();
    QCOMPARE(search->height(), 30 * scale);
    if (popup) {
        QVERIFY(!add->isVisible());
        // Nine tenths of the width with a twentieth free on either side: a list 360 wide gets a
        // box of 324 starting at 18.
        QCOMPARE(search->width(), m_list->width() * 0.9);
        QCOMPARE(search->x(), m_list->width() * 0.05);
    } else {
        QVERIFY(add->isVisible());
        // Without this, an add button that was not laid out would still satisfy the two sums below
        // with a width of zero.
        QVERIFY(add->width() > 0);
        QCOMPARE(search->x(), 25 * scale + add->width());
        // Together with the x above, the box ends 15 scaled units before the right edge: 40 taken
        // off the width, 25 of them on the left.
        QCOMPARE(search->width(), AppConstants::APP_WIDTH() - (40 * scale + add->width()));
    }
}

void tst_CustomerListQml::destroyEmptiesTheGivenCollection()
{
    QVERIFY(showList({}));
    // Kept in a variable so that the same model can be looked at after destroyList.
    RecordListModel* given = rowModel(ROWS, m_owner.get());
    m_list->setProperty("dataProvider", QVariant::fromValue<QObject*>(given));
    QCOMPARE(given->count(), ROWS.size());
    QMetaObject::invokeMethod(m_list, "destroyList");
    // The caller's own model is emptied, not a copy, so whoever passes one in must not count on
    // its rows afterwards.
    QCOMPARE(given->count(), 0);
    QVERIFY(!rule()->rows());
    // Gone: presses and empty-list pulls start nothing.
    rule()->press();
    // Both values are beyond what would otherwise refresh: the scroll is past the limit, and the
    // time is past the delay.
    rule()->outerScrolled(-100);
    m_f->time().advance(2000);
    QCOMPARE(refreshes(), 0);
}

// The letter strip stays inactive, but its letters work on their own.
void tst_CustomerListQml::letterTapRaisesItsEntry()
{
    QPointer<QQuickItem> letter =
        m_stage->create(QStringLiteral("ui/renderers/AlphabetRenderer.qml"),
                        {{"entry", QVariantMap{{"label", "B"}, {"itemIndex", 3}}}});
    QVERIFY(letter);
    // The renderer stands alone here with no strip to size it, so it is given an area for the tap
    // to hit.
    letter->setSize({40, 40});
    QList<QVariantMap> raised;
    // Attached to the stage's content, so the event has to leave the letter and reach the item
    // around it.
    ComponentEvents::listen(m_stage->content(), CustomerViewEvent::SELECTED_ALPHABET, m_owner.get(),
                            [&](const Event& event) { raised << event.data().toMap(); });
    QVERIFY(waitUntilSettled(m_stage->view()));
    m_stage->tap(letter);
    QCOMPARE(raised.size(), 1);
    QCOMPARE(raised.first().value("label").toString(), QStringLiteral("B"));
    QCOMPARE(raised.first().value("itemIndex").toInt(), 3);
    // Deleted here because cleanup deletes m_list and does not know about this item.
    delete letter;
}

void tst_CustomerListQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_CustomerListQml::screenshots()
{
    QFETCH(bool, rtl);
    // Set before showList, so that the component is created with the direction already in place.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(showList({"[A]", "Adam Ray|AN|C1", "Amy Lee|AE|C2", "[B]", "Bob Lund|AN|C3"}, true, 1));
    m_list->property("addButton")
        .value<QQuickItem*>()
        ->property("addLabel")
        .value<QObject*>()
        ->setProperty("text", "[Add]");
    // The label text was changed after showList had settled, so the layout has to come to rest
    // again before the picture is taken.
    QVERIFY(waitUntilSettled(m_stage->view()));
    const QImage shot = grabSettled(m_stage->view());
    // The data row picks the file name, CustomerList_UK.png or CustomerList_AE.png, so the two do
    // not overwrite each other. save returns false when it cannot write, which fails the test.
    QVERIFY(
        shot.save(screenshotPath(QStringLiteral("CustomerList_%1.png").arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_CustomerListQml)
#include "tst_CustomerListQml.moc"
