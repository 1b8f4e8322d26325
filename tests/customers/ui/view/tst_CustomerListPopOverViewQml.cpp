/*
 * Tests the customer picker popover by creating its QML view through the screen registry and
 * driving it with taps and virtual time. Each test gets a fresh fixture and stage, fills the
 * customer store where it needs rows, then calls openPicker, which the other helpers depend on
 * because they reach the list through m_picker. Results are read from the list's rule object, the
 * customers model and the recorded events, not from pixels. Settings in AppConstants are static,
 * so they outlive a single test and have to be in place before the picker opens.
 */
#include "core/constants/AppConstants.h"
#include "customers/constants/StringConstants.h"
#include "customers/CustomerRows.h"
#include "customers/CustomerStage.h"
#include "customers/ui/comp/CustomerListRule.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/utils/AnimationSpeed.h"

#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The id is what the tap test compares after a selection. The names make up the row text, and the
// first name decides the heading, so Adam Ray is listed under [A].
CustomerVO customer(const QString& first, const QString& last, const QString& custId)
{
    CustomerVO record;
    record.frstNm = first;
    record.lastNm = last;
    record.custId = custId;
    record.custTyp = QStringLiteral("AN");
    record.inSync = 1;
    return record;
}

// The representative's own entry, shown in the list as "Rep Own". It has no heading above it.
CustomerDetailsVO ownEntry()
{
    return customerRow(QStringLiteral("Rep Own||0"));
}
} // namespace

// The customer picker in a window over the real customer models, on virtual time, opened by
// its name as a feature opens it: its rows and the representative's own entry, the search,
// selecting and cancelling, and how it opens and closes.
class tst_CustomerListPopOverViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensAfterItsDelayWithItsSlide();
    void rows_data();
    void rows();
    void reloadWhileOpenKeepsTheOwnEntry();
    void search_data();
    void search();
    void customerTapSelectsAndRaisesTheKeysEvent_data();
    void customerTapSelectsAndRaisesTheKeysEvent();
    void headingTapDoesNothing();
    void cancelKeepsTheEarlierSelection();
    void screenshots_data();
    void screenshots();

private:
    // Returns null when the screen can't be made or doesn't settle, so callers wrap it in QVERIFY.
    // With settle false no virtual time passes, and the caller steps through the delay and slide
    // itself.
    PopOverView* openPicker(const QString& key, bool settle = true);
    QStringList shownRows() const;
    QQuickItem* rowNamed(const QString& name) const;
    CustomerListRule* rule() const;
    void storeBook();

    // Declared before the stage, which is built on it, so that the stage is also destroyed first
    // if cleanup hasn't already reset both.
    std::unique_ptr<CustomerFixture> m_f;
    std::unique_ptr<CustomerStage> m_stage;
    // Clears itself when the picker is deleted, which is how the tests see that a closed picker
    // has really gone.
    QPointer<PopOverView> m_picker;
};

void tst_CustomerListPopOverViewQml::init()
{
    m_f = std::make_unique<CustomerFixture>();
    QVERIFY(m_f->ready());
    m_stage = std::make_unique<CustomerStage>(*m_f);
    QVERIFY(m_stage->show());
    AppConstants::setAppSize(360, 640);
    // Turns the own entry on for every test; rows() overrides it before opening the picker.
    AppConstants::supportFullRepOrd = true;
    m_f->config->userVO().repDummyCustomer = QVariant::fromValue(ownEntry());
}

void tst_CustomerListPopOverViewQml::cleanup()
{
    // Null when the test already closed the picker, and deleting null does nothing. The picker
    // goes first, then the stage showing it, then the fixture under both.
    delete m_picker;
    AppConstants::supportFullRepOrd = false;
    m_stage.reset();
    m_f.reset();
}

// Stores three customers with different initials, so each gets its own heading. Call it before
// openPicker when the rows should be there from the start. A failed save returns from this helper
// only: the test is marked failed, but its body runs on.
void tst_CustomerListPopOverViewQml::storeBook()
{
    for (CustomerVO record : {customer("Adam", "Ray", "C1"), customer("Bob", "Lund", "C2"),
                              customer("Cleo", "Gray", "C3")})
        QVERIFY(m_f->customers->saveCustomer(record));
}

// Made by name, as the features open it, with the delay and slide they pass.
PopOverView* tst_CustomerListPopOverViewQml::openPicker(const QString& key, bool settle)
{
    const ScreenRegistry::Screen screen =
        ScreenRegistry::instance().resolve(QStringLiteral("CustomerListPopOverView"));
    // A placeholder stands for a name without a real screen, so opening it would test nothing.
    if (screen.placeholder)
        return nullptr;
    m_picker = qobject_cast<PopOverView*>(m_stage->create(screen.url, {{"targetView", key}}));
    if (!m_picker)
        return nullptr;
    // The popover stays hidden for 500 ms and then slides for one second.
    m_picker->open(QString(), QString(), 1, 500);
    if (settle) {
        // 500 ms of delay plus 1000 ms of slide, so the picker is fully open afterwards.
        m_f->time().advance(1500);
        if (!waitUntilSettled(m_stage->view()))
            return nullptr;
    }
    return m_picker;
}

// Goes through the picker without a null check, so it's valid only after a successful openPicker
// and before the picker is deleted.
CustomerListRule* tst_CustomerListPopOverViewQml::rule() const
{
    auto* list = m_picker->property("customerList").value<QQuickItem*>();
    return list->property("rule").value<CustomerListRule*>();
}

QStringList tst_CustomerListPopOverViewQml::shownRows() const
{
    return shownRowNames(*rule());
}

// Uses the name's position in shownRows as the view's index, which relies on both having the same
// order. A name that isn't shown gives index -1.
QQuickItem* tst_CustomerListPopOverViewQml::rowNamed(const QString& name) const
{
    auto* list = m_picker->property("customerList").value<QQuickItem*>();
    auto* view = list->property("filteredList").value<QQuickItem*>();
    const QStringList names = shownRows();
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, int(names.indexOf(name))));
    return row;
}

void tst_CustomerListPopOverViewQml::opensAfterItsDelayWithItsSlide()
{
    // The test run switches animations off; this one watches the slide itself.
    const double speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    // Runs on every way out, including the early return of a failed QVERIFY, so later tests keep
    // the run's own speed.
    const auto restore = qScopeGuard([speed] { AnimationSpeed::setFactor(speed); });
    QVERIFY(openPicker(StringConstants::QUICK_ADD_LABEL, false));
    // One millisecond short of the delay: hidden at 499, visible at 500.
    m_f->time().advance(499);
    QVERIFY(!m_picker->isVisible());
    m_f->time().advance(1);
    QVERIFY(m_picker->isVisible());
    m_f->time().advance(500);
    // Halfway through the slide the picker is still below its resting place, and the activated
    // event must wait until it arrives.
    QVERIFY(m_picker->y() > 0);
    QVERIFY(!m_f->recorder->contains(PopOverViewEvent::POP_OVERVIEW_ACTIVATED));
    m_f->time().advance(500);
    QCOMPARE(m_picker->y(), 0.0);
    QVERIFY(m_f->recorder->contains(PopOverViewEvent::POP_OVERVIEW_ACTIVATED));
    const QVariantMap hit = m_f->sources->hits.value(0);
    QCOMPARE(hit.value("view").toString(), QStringLiteral("CustomerListPopOverView"));
    QCOMPARE(hit.value("viewPageName").toString(), QStringLiteral("Orders:Rep:Customer List"));
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("customer_list"));
}

// Names in brackets are headings. The own entry depends on full ordering alone, so it appears even
// when no customers are stored.
void tst_CustomerListPopOverViewQml::rows_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("withCustomers");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("full ordering, no customers") << true << false << QStringList{"Rep Own"};
    QTest::newRow("full ordering, a heading first")
        << true << true
        << QStringList{"Rep Own", "[A]", "Adam Ray", "[B]", "Bob Lund", "[C]", "Cleo Gray"};
    QTest::newRow("no full ordering")
        << false << true << QStringList{"[A]", "Adam Ray", "[B]", "Bob Lund", "[C]", "Cleo Gray"};
    QTest::newRow("no full ordering, no customers") << false << false << QStringList{};
}

void tst_CustomerListPopOverViewQml::rows()
{
    QFETCH(bool, fullOrdering);
    QFETCH(bool, withCustomers);
    AppConstants::supportFullRepOrd = fullOrdering;
    if (withCustomers)
        storeBook();
    QVERIFY(openPicker(StringConstants::BROCHURE_VIEW_LABEL));
    QTEST(shownRows(), "shown");
    // No pull gesture in the picker: a pull over the rows shows nothing and starts nothing.
    rule()->press();
    QVERIFY(!rule()->pulling());
}

void tst_CustomerListPopOverViewQml::reloadWhileOpenKeepsTheOwnEntry()
{
    storeBook();
    QVERIFY(openPicker(StringConstants::BROCHURE_VIEW_LABEL));
    // Ava joins the existing [A] group after Adam, without a second heading, and the own entry
    // must still come first.
    m_f->customers->updateCustomerList(customer("Ava", "Hart", "C4"));
    QCOMPARE(shownRows(), (QStringList{"Rep Own", "[A]", "Adam Ray", "Ava Hart", "[B]", "Bob Lund",
                                       "[C]", "Cleo Gray"}));
}

// Matching ignores case and looks anywhere in the name: "ray" finds Adam Ray and also Cleo Gray,
// through the end of "Gray". Headings drop out while a filter is active. Empty text and the prompt
// word "Search" both count as no filter and bring back the full list.
void tst_CustomerListPopOverViewQml::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    const QStringList all{"Rep Own", "[A]", "Adam Ray", "[B]", "Bob Lund", "[C]", "Cleo Gray"};

    QTest::newRow("end of both names") << "ray" << QStringList{"Adam Ray", "Cleo Gray"};
    QTest::newRow("upper case") << "RAY" << QStringList{"Adam Ray", "Cleo Gray"};
    QTest::newRow("mixed case, inside") << "rA" << QStringList{"Adam Ray", "Cleo Gray"};
    QTest::newRow("the own entry like a customer") << "own" << QStringList{"Rep Own"};
    QTest::newRow("a heading's letter finds no heading") << "b" << QStringList{"Bob Lund"};
    QTest::newRow("nothing") << "xyz" << QStringList{};
    QTest::newRow("cleared") << "" << all;
    QTest::newRow("the prompt word") << "Search" << all;
}

void tst_CustomerListPopOverViewQml::search()
{
    storeBook();
    QVERIFY(openPicker(StringConstants::SEARCH_VIEW_LABEL));
    auto* list = m_picker->property("customerList").value<QQuickItem*>();
    auto* box = list->property("searchBox").value<QQuickItem*>();
    QObject* field = box->property("formItem").value<QObject*>()->property("txt").value<QObject*>();
    QFETCH(QString, text);
    // A filter first, so that clearing it is seen.
    field->setProperty("text", "zz");
    field->setProperty("text", text);
    QTEST(shownRows(), "shown");
}

// The key given at opening chooses the event. An empty or unknown key raises none, yet the tapped
// customer is still selected.
void tst_CustomerListPopOverViewQml::customerTapSelectsAndRaisesTheKeysEvent_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("raised");
    QTest::newRow("search") << StringConstants::SEARCH_VIEW_LABEL
                            << QStringList{"selected_item_for_search"};
    QTest::newRow("brochure") << StringConstants::BROCHURE_VIEW_LABEL
                              << QStringList{"selected_item_for_brochure"};
    QTest::newRow("wishlist") << StringConstants::WISHLIST_VIEW_LABEL
                              << QStringList{"selected_item_for_wishlist"};
    QTest::newRow("quick add") << StringConstants::QUICK_ADD_LABEL
                               << QStringList{"selected_item_for_quick_add"};
    QTest::newRow("order detail") << StringConstants::ORDER_DETAIL_VIEW_LABEL
                                  << QStringList{"selected_item_for_my_order"};
    QTest::newRow("empty key") << QString() << QStringList{};
    QTest::newRow("unknown key") << "elsewhere" << QStringList{};
}

void tst_CustomerListPopOverViewQml::customerTapSelectsAndRaisesTheKeysEvent()
{
    QFETCH(QString, key);
    storeBook();
    QVERIFY(openPicker(key));
    m_stage->tap(rowNamed("Bob Lund"));

    // At once, while the picker slides out.
    QCOMPARE(m_f->customers->selectedCustomer().value<CustomerDetailsVO>().customerId,
             QStringLiteral("C2"));
    QStringList types;
    for (const Event& event : m_f->recorder->events()) {
        // Opening and closing the popover records events too, so only those of the customer class
        // are collected.
        if (event.key().eventClass != CustomerViewEvent::CLASS)
            continue;
        types << event.type();
        // The event carries no customer; the selection is read from the customers model, which is
        // why it must be set by now.
        QVERIFY(!event.data().isValid());
    }
    QTEST(types, "raised");
    QVERIFY(m_picker);
    QVERIFY(!m_f->recorder->contains(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED));
    m_f->time().advance(1000);
    QVERIFY(m_f->recorder->contains(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED));
    // Deletion needs the real event loop, which virtual time doesn't replace, so this polls.
    QTRY_VERIFY(!m_picker);
}

void tst_CustomerListPopOverViewQml::headingTapDoesNothing()
{
    storeBook();
    QVERIFY(openPicker(StringConstants::QUICK_ADD_LABEL));
    m_stage->tap(rowNamed("[B]"));
    // Twice the one-second closing slide, so a close started by the tap would have finished and
    // been noticed.
    m_f->time().advance(2000);
    QVERIFY(m_picker && m_picker->isOpen());
    QVERIFY(!m_f->customers->selectedCustomer().isValid());
    QCOMPARE(m_f->recorder->count(CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD), 0);
}

void tst_CustomerListPopOverViewQml::cancelKeepsTheEarlierSelection()
{
    storeBook();
    const CustomerDetailsVO earlier = m_f->customers->customerGroupList().at(1);
    m_f->customers->setSelectedCustomer(QVariant::fromValue(earlier));
    QVERIFY(openPicker(StringConstants::QUICK_ADD_LABEL));
    // The picker's own copy of the rows is emptied when its closing slide ends.
    QSignalSpy emptied(rule()->rows(), &RecordListModel::countChanged);
    auto* header = m_picker->property("headerTitle").value<QQuickItem*>();
    m_stage->tap(header->property("cancelButton").value<QQuickItem*>());
    m_f->time().advance(1000);
    QCOMPARE(emptied.count(), 1);
    // Checked before waiting for the deletion, because rule() is reached through the picker.
    QCOMPARE(rule()->rows(), nullptr);
    QTRY_VERIFY(!m_picker);
    QCOMPARE(m_f->customers->selectedCustomer().value<CustomerDetailsVO>(), earlier);
    for (const Event& event : m_f->recorder->events())
        QVERIFY(event.key().eventClass != CustomerViewEvent::CLASS);
}

void tst_CustomerListPopOverViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// Saves one picture per direction and compares it with nothing, so it fails only if the picker
// doesn't open or the file can't be written.
void tst_CustomerListPopOverViewQml::screenshots()
{
    QFETCH(bool, rtl);
    // Set before the picker is created, so the view is built in the right direction from the
    // start.
    AppConstants::setIS_RTL(rtl);
    storeBook();
    QVERIFY(openPicker(StringConstants::BROCHURE_VIEW_LABEL));
    const QImage shot = grabSettled(m_stage->view());
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("CustomerListPopOverView_%1.png").arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_CustomerListPopOverViewQml)
#include "tst_CustomerListPopOverViewQml.moc"
