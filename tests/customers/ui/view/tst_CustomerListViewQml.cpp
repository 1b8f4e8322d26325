/*
 * Checks the customer list screen by starting a whole app for every test and data row, filling the
 * customer model, pushing the screen and then reading or tapping what it shows. The init slot
 * prepares settings, user and bus recorder. A test then changes what it needs, stores customers
 * and calls openScreen, and only after that may it use the helpers that look up parts, since they
 * search below the active view. Expected rows are compared as plain names read from the list's
 * rule, while taps go through real mouse clicks on the window. The flags in AppConstants outlive
 * each app, so cleanup puts them back.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "customers/ConnectedApp.h"
#include "customers/CustomerRows.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/vo/CustomerVO.h"
#include "customers/ui/comp/CustomerListRule.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
CustomerVO customer(const QString& first, const QString& last, const QString& custId,
                    const QString& type = QStringLiteral("AN"))
{
    // Type "AN" is the default; the book's one exception is Dana Cole with "AE", whose row is
    // expected to offer no edit icon.
    CustomerVO record;
    record.frstNm = first;
    record.lastNm = last;
    record.custId = custId;
    record.custTyp = type;
    record.inSync = 1;
    return record;
}

CustomerDetailsVO ownEntry()
{
    // The init slot gives this entry to the user as the own customer. It is expected as "Rep Own"
    // only when full ordering is on and the book is empty.
    return customerRow(QStringLiteral("Rep Own||0"));
}

// The rows expected for the four customers of storeBook, headings in brackets. The letter comes
// from the first name, so Anna Berg stands under A, and headings count as rows: "Bob Lund" has
// index 4.
const QStringList ALL{"[A]", "Adam Ray", "Anna Berg", "[B]", "Bob Lund", "[D]", "Dana Cole"};
} // namespace

// The customer list screen in the app's real frame on an offscreen window, over the real
// customer models: its rows and title, the search, the one add or edit pop-over at a time, a
// row's tap and the menu position it announces, and its look in both directions.
class tst_CustomerListViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void lastCustomerDeletedLeavesNoRowsAndTheTitle();
    void search_data();
    void search();
    void listUpdateEmptiesTheSearch();
    void secondAddTapOpensNothing();
    void editIconOpensThePopOverWithTheRecord();
    void headingTapChangesNothing();
    void customerTapSelectsAndOpensTheDetails();
    void menuIndex_data();
    void menuIndex();
    void screenshots_data();
    void screenshots();

private:
    void storeBook();
    void openScreen();
    QQuickItem* part(const QString& name) const;
    CustomerListRule* listRule() const;
    QStringList shownRows() const;
    QQuickItem* rowNamed(const QString& name) const;
    QObject* searchField() const;
    QList<PopOverView*> addPopOvers() const;
    void tap(const QQuickItem* item) const;

    std::unique_ptr<ConnectedApp> m_running;
    // Borrowed from m_running, like the two model pointers below, so it is valid only between init
    // and cleanup.
    RunningApp* m_app = nullptr;
    // Attached to the app's bus, so it must be destroyed before the app.
    std::unique_ptr<BusRecorder> m_recorder;
    AppConfigModel* m_config = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
};

void tst_CustomerListViewQml::init()
{
    m_running = std::make_unique<ConnectedApp>();
    m_app = m_running->app.get();
    QVERIFY(m_app);
    ViewNavigator* navigator = m_app->navigator();
    // The first view has to be active and the splash gone before a test pushes its own screen or
    // clicks, or the click could land on the splash. The QPointer below also covers a splash that
    // is deleted while the wait runs.
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && navigator->activeView(), 20000);
    const QPointer<QQuickItem> splash = m_app->window->findChild<QQuickItem*>("launchSplash");
    QTRY_VERIFY_WITH_TIMEOUT(!splash || !splash->isVisible(), 20000);

    m_config = m_app->context->get<AppConfigModel>();
    m_customers = m_app->context->get<CustomerDetailsModel>();
    // Works on a copy of the loaded settings, or on default ones when there are none, and hands
    // the whole copy back through setSettings.
    AppConfigVO settings = m_config->settings() ? *m_config->settings() : AppConfigVO();
    FullRepOrderingVO block;
    block.allowCustInfoUpdate = 1;
    settings.fullRepOrdering = QVariant::fromValue(block);
    settings.allowBranchLocator = 1;
    m_config->setSettings(settings);
    m_config->userVO().isRep = 1;
    m_config->userVO().userId = "rep7";
    m_config->userVO().repDummyCustomer = QVariant::fromValue(ownEntry());
    // Full ordering is the starting point; tests for another market switch it off before they open
    // the screen.
    AppConstants::supportFullRepOrd = true;
    // Created last, so the recorder is not yet on the bus while the app starts.
    m_recorder = std::make_unique<BusRecorder>(m_app->context->bus());
}

void tst_CustomerListViewQml::cleanup()
{
    // The recorder goes first because it was built on the bus of the app that m_running destroys
    // two lines further down.
    m_recorder.reset();
    m_app = nullptr;
    m_running.reset();
    AppConstants::setIS_RTL(false);
    AppConstants::supportFullRepOrd = false;
}

void tst_CustomerListViewQml::storeBook()
{
    // Saved in an order that differs from the expected one: Anna comes last here but third in ALL,
    // so the tests also see the list sort its rows. A failed check leaves only this helper, and
    // the calling test runs on.
    for (CustomerVO record : {customer("Adam", "Ray", "C1"), customer("Bob", "Lund", "C2"),
                              customer("Dana", "Cole", "C3", "AE"), customer("Anna", "Berg", "C4")})
        QVERIFY(m_customers->saveCustomer(record));
}

void tst_CustomerListViewQml::openScreen()
{
    ViewNavigator* navigator = m_app->navigator();
    navigator->pushView("CustomerListView");
    // The view pushed may not be active at once, so its object name is polled for up to ten
    // seconds. Settling afterwards lets positions come to rest before a tap is aimed at them.
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                 navigator->activeView()->objectName() == "customerListView",
                             10000);
    QVERIFY(waitUntilSettled(m_app->window));
}

QQuickItem* tst_CustomerListViewQml::part(const QString& name) const
{
    // Searches only below the active view, so overlays are not found this way; addPopOvers looks
    // for those. The result is null when no item has the name.
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

CustomerListRule* tst_CustomerListViewQml::listRule() const
{
    return part("customerList")->property("rule").value<CustomerListRule*>();
}

QStringList tst_CustomerListViewQml::shownRows() const
{
    return shownRowNames(*listRule());
}

QQuickItem* tst_CustomerListViewQml::rowNamed(const QString& name) const
{
    QQuickItem* list = part("filteredList");
    QQuickItem* row = nullptr;
    // The position in shownRows serves as the index in the view, which works because both count
    // headings as rows. For an unknown name indexOf gives -1 and the row stays null, which the
    // check in tap then reports.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, int(shownRows().indexOf(name))));
    return row;
}

QObject* tst_CustomerListViewQml::searchField() const
{
    // Goes from the search box through its form item to the text object inside. Setting "text" on
    // that object is how the tests type a search.
    return part("searchBox")
        ->property("formItem")
        .value<QObject*>()
        ->property("txt")
        .value<QObject*>();
}

QList<PopOverView*> tst_CustomerListViewQml::addPopOvers() const
{
    // Overlays sit in the overlay host, not under their opener.
    QList<PopOverView*> found;
    // Walks the window's whole item tree breadth first: each item taken from the front adds its
    // children at the back. A pop-over that is closing still counts until it leaves the tree.
    QList<QQuickItem*> items{m_app->window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (auto* popOver = qobject_cast<PopOverView*>(item);
            popOver && popOver->objectName() == "addCustomerPopOverView")
            found << popOver;
        items << item->childItems();
    }
    return found;
}

void tst_CustomerListViewQml::tap(const QQuickItem* item) const
{
    QVERIFY(item);
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_CustomerListViewQml::rows_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("withCustomers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("title");

    // The own entry fills in only for an empty book under full ordering. With no letter heading
    // above it, the title is the entry's name; otherwise it is the first heading's letter without
    // brackets.
    QTest::newRow("full ordering, no customers: the own entry")
        << true << false << QStringList{"Rep Own"} << "Rep Own";
    QTest::newRow("full ordering with customers: no own entry") << true << true << ALL << "A";
    QTest::newRow("another market") << false << true << ALL << "A";
    QTest::newRow("another market, no customers") << false << false << QStringList{} << "";
}

void tst_CustomerListViewQml::rows()
{
    QFETCH(bool, fullOrdering);
    QFETCH(bool, withCustomers);
    AppConstants::supportFullRepOrd = fullOrdering;
    if (withCustomers)
        storeBook();
    openScreen();
    QTEST(shownRows(), "shown");
    QTEST(part("customerList")->property("currentTitle").toString(), "title");
    if (shownRows().isEmpty())
        return;
    // Checked only when rows are shown. The value 1 below is the one init put into the full
    // ordering block.
    QCOMPARE(part("customerList")->property("isEdit").toBool(), true);
    QCOMPARE(part("customerList")->property("allowCustInfoUpdate").toInt(), 1);
}

void tst_CustomerListViewQml::lastCustomerDeletedLeavesNoRowsAndTheTitle()
{
    // With full ordering on, the own entry would appear once the book is empty, and the list would
    // not be without rows.
    AppConstants::supportFullRepOrd = false;
    CustomerVO only = customer("Bob", "Lund", "C2");
    QVERIFY(m_customers->saveCustomer(only));
    openScreen();
    QCOMPARE(shownRows(), (QStringList{"[B]", "Bob Lund"}));

    m_customers->deleteAndUdateCustomerList(m_customers->customerList().constFirst());

    QCOMPARE(shownRows(), QStringList{});
    // The title keeps the letter of the deleted customer, whereas a list that is empty from the
    // start has an empty title.
    QCOMPARE(part("customerList")->property("currentTitle").toString(), QStringLiteral("B"));
}

void tst_CustomerListViewQml::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // The text is matched anywhere in the name and without regard to case: "an" is found in "Anna"
    // and inside "Dana", but not in "Adam Ray" or "Bob Lund". Headings drop out of the result.
    QTest::newRow("an") << "an" << QStringList{"Anna Berg", "Dana Cole"};
    QTest::newRow("AN") << "AN" << QStringList{"Anna Berg", "Dana Cole"};
    // The prompt's own word counts as no search, so all rows and headings come back.
    QTest::newRow("the prompt word") << "Search" << ALL;
    QTest::newRow("empty") << "" << ALL;
}

void tst_CustomerListViewQml::search()
{
    QFETCH(QString, text);
    storeBook();
    openScreen();
    // A filter first, so that clearing it is seen.
    searchField()->setProperty("text", "zz");
    QCOMPARE(shownRows(), QStringList{});
    searchField()->setProperty("text", text);
    QTEST(shownRows(), "shown");
    // Expected for every data row, so the letter strip and the title panel stay hidden even when
    // the full list is back.
    QCOMPARE(part("alphabetObj")->isVisible(), false);
    QCOMPARE(part("titlePanel")->isVisible(), false);
}

void tst_CustomerListViewQml::listUpdateEmptiesTheSearch()
{
    storeBook();
    openScreen();
    searchField()->setProperty("text", "an");
    QCOMPARE(shownRows().size(), 2);

    // Cleo Gray does not contain "an", so with the search still in force she would be missing. Her
    // arrival also brings a new heading, [C].
    m_customers->updateCustomerList(customer("Cleo", "Gray", "C5"));

    QCOMPARE(searchField()->property("text").toString(), QString());
    QCOMPARE(shownRows(), (QStringList{"[A]", "Adam Ray", "Anna Berg", "[B]", "Bob Lund", "[C]",
                                       "Cleo Gray", "[D]", "Dana Cole"}));
}

void tst_CustomerListViewQml::secondAddTapOpensNothing()
{
    storeBook();
    openScreen();
    // A search is left in the field so that the tap on the button can be seen to empty it.
    searchField()->setProperty("text", "an");
    QQuickItem* add = part("addTouch");
    tap(add);
    QTRY_COMPARE(addPopOvers().size(), 1);
    tap(add);
    // Gives the event loop a turn, so that a second pop-over created with a delay would be counted
    // too.
    QTest::qWait(0);
    QCOMPARE(addPopOvers().size(), 1);
    PopOverView* popOver = addPopOvers().constFirst();
    // Opened from the list: the representative's layout with the add texts.
    QTRY_VERIFY(popOver->isOpen() && popOver->y() == 0);
    QCOMPARE(popOver->property("contactLayout").toBool(), false);
    QCOMPARE(popOver->property("editTexts").toBool(), false);
    QCOMPARE(popOver->openFrom(), QString());
    // The search was emptied before it opened.
    QCOMPARE(searchField()->property("text").toString(), QString());
    QCOMPARE(shownRows(), ALL);

    // Once it has closed, the button opens one again.
    QPointer<PopOverView> first = popOver;
    first->close();
    QTRY_VERIFY(m_recorder->contains(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED));
    QTRY_VERIFY(!first);
    QVERIFY(waitUntilSettled(m_app->window));
    tap(part("addTouch"));
    QTRY_COMPARE(addPopOvers().size(), 1);
}

void tst_CustomerListViewQml::editIconOpensThePopOverWithTheRecord()
{
    storeBook();
    openScreen();
    QQuickItem* row = rowNamed("Anna Berg");
    QVERIFY(row);
    QQuickItem* edit = const_cast<QQuickItem*>(findItemNamed(row, "editTouch"));
    QVERIFY(edit && edit->isVisible());
    // A customer who registered herself has no edit icon.
    const QQuickItem* selfRegistered = findItemNamed(rowNamed("Dana Cole"), "editTouch");
    // Either form passes: the row has no such item, or it has one that is hidden.
    QVERIFY(!selfRegistered || !selfRegistered->isVisible());

    tap(edit);
    QTRY_COMPARE(addPopOvers().size(), 1);
    PopOverView* popOver = addPopOvers().constFirst();
    // The representative's layout with the edit texts, saving through the list's edit path.
    QTRY_VERIFY(popOver->isOpen() && popOver->y() == 0);
    QCOMPARE(popOver->property("contactLayout").toBool(), false);
    QCOMPARE(popOver->property("editTexts").toBool(), true);
    // The opener's name tells an edit from an add, where it is an empty string.
    QCOMPARE(popOver->openFrom(), QStringLiteral("CustomerListView"));
    // The pop-over carries the tapped row's own record: C4 is Anna Berg, who was stored last but
    // stands second among the customers.
    const CustomerVO record = popOver->popData().value<CustomerVO>();
    QCOMPARE(record.custId, QStringLiteral("C4"));
    QCOMPARE(record.frstNm, QStringLiteral("Anna"));
    // The edit icon selects nothing.
    QVERIFY(!m_customers->selectedCustomer().isValid());
    QCOMPARE(m_app->navigator()->activeViewClass(), QStringLiteral("CustomerListView"));
}

void tst_CustomerListViewQml::headingTapChangesNothing()
{
    storeBook();
    openScreen();
    tap(rowNamed("[B]"));
    // Lets events that are still queued run, so a late selection or view change would be noticed.
    QTest::qWait(0);
    QVERIFY(!m_customers->selectedCustomer().isValid());
    QCOMPARE(m_app->navigator()->activeViewClass(), QStringLiteral("CustomerListView"));
}

void tst_CustomerListViewQml::customerTapSelectsAndOpensTheDetails()
{
    storeBook();
    openScreen();
    tap(rowNamed("Bob Lund"));
    // Read straight after the click without polling, so selection and view change must both be
    // done by the time the click returns.
    QCOMPARE(m_customers->selectedCustomer().value<CustomerDetailsVO>().customerId,
             QStringLiteral("C2"));
    QCOMPARE(m_app->navigator()->activeViewClass(), QStringLiteral("CustomerDetailsView"));
}

void tst_CustomerListViewQml::menuIndex_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<int>("branchLocator");
    QTest::addColumn<int>("index");
    // The locator setting shifts the announced position by one under full ordering: 6 with it, 7
    // without.
    QTest::newRow("full ordering with the branch locator") << true << 1 << 6;
    QTest::newRow("full ordering without it") << true << 0 << 7;
    QTest::newRow("another market") << false << 1 << 4;
}

void tst_CustomerListViewQml::menuIndex()
{
    QFETCH(bool, fullOrdering);
    QFETCH(int, branchLocator);
    AppConstants::supportFullRepOrd = fullOrdering;
    m_config->setSetting(&AppConfigVO::allowBranchLocator, branchLocator);
    // Drops what was recorded so far, so only events raised while the screen opens are counted.
    m_recorder->clear();
    openScreen();
    QList<int> raised;
    for (const Event& event : m_recorder->events()) {
        if (event.key() == GlobalEvents::UPDATE_MENU_INDEX)
            raised << event.data().toInt();
    }
    QFETCH(int, index);
    // Comparing whole lists also checks the number of events: announcing 6 twice would give {6, 6}
    // and fail.
    QCOMPARE(raised, QList<int>{index});
}

void tst_CustomerListViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_CustomerListViewQml::screenshots()
{
    QFETCH(bool, rtl);
    // Set before the screen is built, so it is laid out in that direction from the start. The
    // names UK and AE choose only the direction and the picture's file name here.
    AppConstants::setIS_RTL(rtl);
    storeBook();
    openScreen();
    // The wishlist's bag icon, made by name.
    QVERIFY(part("iconWithDetail"));
    const QImage shot = grabSettled(m_app->window);
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("CustomerListView_%1.png").arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_CustomerListViewQml)
#include "tst_CustomerListViewQml.moc"
