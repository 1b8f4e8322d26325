#include "AddCustomerPresentationModel.h"
#include "AppConstants.h"
#include "CustomerDemo.h"
#include "CustomerListPresentationModel.h"
#include "CustomerModel.h"
#include "MobileFormEngine.h"
#include "MobileFormItemBase.h"
#include "PopOverView.h"
#include "QuickSettle.h"
#include "Screenshots.h"
#include "TextsInWindow.h"
#include "ViewNavigator.h"

#include <memory>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

// Demonstration mode without a network: the demo representative signs in on the packaged
// answer, picks a packaged customer of the book as the customer list does (the customer
// selected, then the details screen pushed), opens the edit form from the details screen and
// saves it on the packaged answer; the book shows the change and the details screen closes.
class tst_CustomerDetailsDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editsAPackagedCustomerFromItsDetails();
    void addedCustomersKeepTheirOwnRecords();

private:
    static QQuickItem* find(QQuickItem* under, const QString& name);
    // The customer list screen is not built on this branch: its row tap, as it will make it,
    // with the list's presentation model living as long as owner. Null when it did not open.
    static QQuickItem* openDetails(RunningApp* running, const CustomerDetailsVO& chosen,
                                   QObject* owner);
    // The pencil's form, open; null when it did not open.
    static PopOverView* openEditForm(RunningApp* running, QQuickItem* details);
};

QQuickItem* tst_CustomerDetailsDemoJourney::find(QQuickItem* under, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(under, name));
}

QQuickItem* tst_CustomerDetailsDemoJourney::openDetails(RunningApp* running,
                                                        const CustomerDetailsVO& chosen,
                                                        QObject* owner)
{
    ViewNavigator* navigator = running->navigator();
    navigator->pushView("CustomerListView");
    auto* listPm = running->context->create<CustomerListPresentationModel>(owner);
    listPm->updateSelectedCustomer(QVariant::fromValue(chosen));
    navigator->pushView("CustomerDetailsView");
    const bool shown = QTest::qWaitFor(
        [navigator] {
            return navigator->activeView() &&
                   navigator->activeView()->objectName() == "customerDetailsView";
        },
        10000);
    return shown && waitUntilSettled(running->window) ? navigator->activeView() : nullptr;
}

PopOverView* tst_CustomerDetailsDemoJourney::openEditForm(RunningApp* running, QQuickItem* details)
{
    QQuickItem* edit = find(details, "editIcon");
    if (!edit || !edit->isVisible())
        return nullptr;
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(edit));
    PopOverView* form = nullptr;
    const bool open = QTest::qWaitFor(
        [&] {
            form = details->property("addCustomerPopOverView").value<PopOverView*>();
            return form && form->isOpen() && form->y() == 0;
        },
        10000);
    return open ? form : nullptr;
}

void tst_CustomerDetailsDemoJourney::editsAPackagedCustomerFromItsDetails()
{
    CustomerDemo demo(QStringLiteral("FR"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(demo.ready());
    RunningApp* running = demo.running.get();
    CustomerDetailsModel* customers = demo.customers;

    ViewNavigator* navigator = running->navigator();
    const CustomerDetailsVO chosen = customers->customerDetailList().first();
    QObject owner;
    QQuickItem* details = openDetails(running, chosen, &owner);
    QVERIFY(details);
    QCOMPARE(find(details, "lblName")->property("text").toString(), chosen.displayName);
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("CustomerDetailsView_demo_FR.png"))));
    {
        const QStringList cut = textsCutOrOutside(details);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    const QPointer<PopOverView> form = openEditForm(running, details);
    QVERIFY(form);
    QQuickItem* firstName = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((firstName = find(form, "formItem_frstNm")), 10000);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("AddCustomerPopOverView_demo_edit_FR.png"))));
    {
        const QStringList cut = textsCutOrOutside(form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    auto* rule = firstName->property("item").value<QObject*>()->property("rule").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(rule, "typed", Q_ARG(QString, QStringLiteral("Demi"))));
    // The packaged book has no county, which the market requires: given as a pick gives it.
    auto* engine = find(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine && engine->item("cntyCd"));
    engine->item("cntyCd")->setText(QStringLiteral("Île-de-France"));
    // The form is longer than the screen: scrolled to its end, where the button is.
    QQuickItem* flick = find(form, "flick");
    flick->setProperty("contentY",
                       qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
    QQuickItem* save = find(form, "addButton");
    QVERIFY(save && save->isEnabled());
    QVERIFY(waitUntilSettled(running->window));
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(save));
    QVERIFY2(!find(form, "lblGlobalError")->isVisible(),
             qPrintable(find(form, "lblGlobalErrorText")->property("text").toString()));

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("CustomerListView"),
                              10000);
    const CustomerVO saved = running->context->get<CustomerModel>()->saveCustomerVO;
    QCOMPARE(saved.frstNm, QStringLiteral("Demi"));
    const QList<CustomerVO>& book = customers->customerList();
    QVERIFY(std::any_of(book.cbegin(), book.cend(), [&](const CustomerVO& c) {
        return c.id == chosen.recordId && c.frstNm == "Demi";
    }));
    QCOMPARE(book.size(), customers->customerDetailList().size());
    // The form went with the details screen it was opened on: the app no longer counts an
    // overlay open, so the back key works again.
    QTRY_VERIFY_WITH_TIMEOUT(!form, 10000);
    QVERIFY(!AppConstants::IS_POP_OVER_VIEW_OPEN());
}

// Two customers added on the packaged save answer get keys of their own, held by no packaged
// customer; the second one's details and pencil show her, and deleting her leaves Adam Ray.
void tst_CustomerDetailsDemoJourney::addedCustomersKeepTheirOwnRecords()
{
    CustomerDemo demo(QStringLiteral("UK"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(demo.ready());
    RunningApp* running = demo.running.get();
    CustomerDetailsModel* customers = demo.customers;
    const QList<CustomerVO> packaged = customers->customerList();
    QSet<QString> packagedKeys;
    for (const CustomerVO& customer : packaged)
        packagedKeys.insert(customer.custId);

    QObject owner;
    auto* add = running->context->create<AddCustomerPresentationModel>(&owner);
    for (const QString& first : {QStringLiteral("Nora"), QStringLiteral("Zelda")}) {
        const qsizetype before = customers->customerList().size();
        add->addDataPresentationModel({{"frstNm", first},
                                       {"lastNm", "Quinn"},
                                       {"emailAddrTxt", first.toLower() + "@example.com"},
                                       {"addr", QVariantMap{{"cityNm", "Leeds"}}}});
        QTRY_COMPARE_WITH_TIMEOUT(customers->customerList().size(), before + 1, 10000);
    }
    QSet<QString> keys;
    CustomerDetailsVO zelda;
    for (const CustomerDetailsVO& entry : customers->customerDetailList()) {
        QVERIFY2(!keys.contains(entry.customerId), qPrintable(entry.customerId));
        keys.insert(entry.customerId);
        if (entry.firstName == "Zelda")
            zelda = entry;
    }
    QVERIFY(!packagedKeys.contains(zelda.customerId) && !zelda.customerId.isEmpty());

    QQuickItem* details = openDetails(running, zelda, &owner);
    QVERIFY(details);
    QCOMPARE(find(details, "lblName")->property("text").toString(), QStringLiteral("Zelda Quinn"));
    const QPointer<PopOverView> form = openEditForm(running, details);
    QVERIFY(form);
    auto* engine = find(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QTRY_VERIFY_WITH_TIMEOUT(engine && engine->item("frstNm"), 10000);
    QCOMPARE(engine->item("frstNm")->text(), QStringLiteral("Zelda"));
    QVERIFY(engine->item("lastNm"));
    QCOMPARE(engine->item("lastNm")->text(), QStringLiteral("Quinn"));
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(!form || !form->isOpen(), 10000);

    running->context->get<CustomerModel>()->deleteCustomer(zelda);
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(customers->customerList().cbegin(),
                                          customers->customerList().cend(),
                                          [](const CustomerVO& c) { return c.frstNm == "Zelda"; }),
                             10000);
    const QList<CustomerVO>& book = customers->customerList();
    QCOMPARE(book.size(), packaged.size() + 1);
    for (const CustomerVO& customer : packaged)
        QVERIFY2(std::any_of(book.cbegin(), book.cend(),
                             [&](const CustomerVO& held) {
                                 return held.custId == customer.custId &&
                                        held.frstNm == customer.frstNm;
                             }),
                 qPrintable(customer.frstNm));
}

QTEST_MAIN(tst_CustomerDetailsDemoJourney)
#include "tst_CustomerDetailsDemoJourney.moc"
