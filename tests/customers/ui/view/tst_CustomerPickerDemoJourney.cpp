/*
 * Signs in the demo representative for the French market, opens the customer picker as an overlay
 * and follows one choice through to its end. The test reads the grouped rows from the list's rule,
 * narrows them to one by a search, clicks that row and checks the event on the bus, the selected
 * customer and the picker's disappearance. Each step builds on the state the one before it left,
 * so their order matters.
 */
#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/model/PersistenceModel.h"
#include "customers/constants/StringConstants.h"
#include "customers/CustomerDemo.h"
#include "customers/CustomerRows.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/ui/comp/CustomerListRule.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

// Demonstration mode without a network: the demo representative signs in with the packaged
// answer, the packaged customer book loads, and the customer picker opened by name, as the
// brochure viewer opens it, shows the customers under their letters and searches them.
class tst_CustomerPickerDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signedInRepPicksAPackagedCustomer();
};

void tst_CustomerPickerDemoJourney::signedInRepPicksAPackagedCustomer()
{
    // The setup can record a failure without ending this function, so the test asks for one before
    // it uses the demo's app and model.
    CustomerDemo demo(QStringLiteral("FR"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(demo.ready());
    RunningApp* running = demo.running.get();
    CustomerDetailsModel* customers = demo.customers;

    // Listens before the picker exists, so the event raised by the later click is counted.
    BusRecorder recorder(running->context->bus());
    QObject opener;
    // Guarded because the picker goes away after a choice; the last check waits for this pointer
    // to become null. The target view passed here goes with the brochure event expected below.
    QPointer<PopOverView> picker =
        ControllerOverlays::create(running->app, "CustomerListPopOverView", &opener,
                                   {{"targetView", StringConstants::BROCHURE_VIEW_LABEL}});
    QVERIFY(picker);
    QCOMPARE(picker->objectName(), QStringLiteral("customerListPopOverView"));
    picker->open(QString(), QString(), 1, 500);
    QTRY_VERIFY_WITH_TIMEOUT(picker->isOpen() && picker->y() == 0, 10000);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("CustomerListPopOverView_demo_FR.png"))));

    auto* list = picker->property("customerList").value<QQuickItem*>();
    auto* rule = list->property("rule").value<CustomerListRule*>();
    // Grouped: the first packaged customers sit under "A", headed by their letter.
    const QStringList shown = shownRowNames(*rule);
    // Takes the heading and the two rows after it, so the packaged book may hold more customers.
    // The lower-case "anna Berg" stands under the capital A, so grouping ignores case.
    QVERIFY2(shown.mid(shown.indexOf("[A]"), 3) == (QStringList{"[A]", "Adam Ray", "anna Berg"}),
             qPrintable(shown.join(", ")));
    QVERIFY(shown.contains("[B]"));

    auto* box = list->property("searchBox").value<QQuickItem*>();
    QObject* field = box->property("formItem").value<QObject*>()->property("txt").value<QObject*>();
    field->setProperty("text", "BERG");
    // Capitals find "anna Berg", and exactly one row is left. No heading remains above it, so
    // index 0 is the customer herself, both in the rule and in the view below.
    QCOMPARE(rule->shownRows()->rowCount(), 1);
    QCOMPARE(rule->recordAt(0).value<CustomerDetailsVO>().displayName, QStringLiteral("anna Berg"));

    auto* view = list->property("filteredList").value<QQuickItem*>();
    // The view needs time to lay out the filtered rows before it can return the item at index 0
    // and a click can be aimed at it.
    QVERIFY(waitUntilSettled(running->window));
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
    QVERIFY(row);
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(row));
    // Exactly one event is expected, already raised when the click returns.
    QCOMPARE(recorder.count(CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE), 1);
    QCOMPARE(customers->selectedCustomer().value<CustomerDetailsVO>().customerId,
             QStringLiteral("DEMO-C-1002"));
    QTRY_VERIFY_WITH_TIMEOUT(!picker, 10000);
}

QTEST_MAIN(tst_CustomerPickerDemoJourney)
#include "tst_CustomerPickerDemoJourney.moc"
