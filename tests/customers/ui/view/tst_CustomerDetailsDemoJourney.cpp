#include "core/constants/AppConstants.h"
#include "customers/CustomerDemo.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/presentation/AddCustomerPresentationModel.h"
#include "customers/model/presentation/CustomerListPresentationModel.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "forms/model/MobileFormItemRule.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <memory>

// Demonstration mode without a network: the demo representative signs in on the packaged
// answer, picks a packaged customer of the book as the customer list does (the customer
// selected, then the details screen pushed), opens the edit form from the details screen and
// saves it on the packaged answer; the book shows the change and the details screen closes. An
// e-mail address the market's field refuses keeps the form open with the field's error, and
// nothing is saved.
class tst_CustomerDetailsDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editsAPackagedCustomerFromItsDetails();
    void refusesAnEmailTheFieldDoesNotTake();
    void addedCustomersKeepTheirOwnRecords();

private:
    static QQuickItem* find(QQuickItem* under, const QString& name);
    // The edit form of *chosen, or of the book's first customer when chosen is empty, opened
    // from its details screen.
    PopOverView* openEditForm(CustomerDemo& demo, CustomerDetailsVO* chosen);
    // Gives the required county the packaged book lacks, scrolls to the save button, taps it.
    void save(RunningApp& running, PopOverView* form);
};

QQuickItem* tst_CustomerDetailsDemoJourney::find(QQuickItem* under, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(under, name));
}

PopOverView* tst_CustomerDetailsDemoJourney::openEditForm(CustomerDemo& demo,
                                                          CustomerDetailsVO* chosen)
{
    RunningApp* running = demo.running.get();
    CustomerDetailsModel* customers = demo.customers;
    // The customer list screen is not built on this branch: its row tap, as it will make it.
    ViewNavigator* navigator = running->navigator();
    navigator->pushView("CustomerListView");
    if (chosen->displayName.isEmpty())
        *chosen = customers->customerDetailList().first();
    auto* listPm = running->context->create<CustomerListPresentationModel>(running->window);
    listPm->updateSelectedCustomer(QVariant::fromValue(*chosen));
    navigator->pushView("CustomerDetailsView");
    if (!QTest::qWaitFor(
            [navigator] {
                return navigator->activeView() &&
                       navigator->activeView()->objectName() == "customerDetailsView";
            },
            10000))
        return nullptr;
    QQuickItem* details = navigator->activeView();
    if (!waitUntilSettled(running->window))
        return nullptr;
    QQuickItem* edit = find(details, "editIcon");
    if (!edit || !edit->isVisible())
        return nullptr;
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(edit));
    PopOverView* form = nullptr;
    const bool open = QTest::qWaitFor(
        [&] {
            form = details->property("addCustomerPopOverView").value<PopOverView*>();
            return form && form->isOpen() && form->y() == 0 && find(form, "formItem_frstNm");
        },
        10000);
    return open && waitUntilSettled(running->window) ? form : nullptr;
}

void tst_CustomerDetailsDemoJourney::save(RunningApp& running, PopOverView* form)
{
    // The packaged book has no county, which the market requires: given as a pick gives it.
    auto* engine = find(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine && engine->item("cntyCd"));
    engine->item("cntyCd")->setText(QStringLiteral("Île-de-France"));
    // The form is longer than the screen: scrolled to its end, where the button is.
    QQuickItem* flick = find(form, "flick");
    flick->setProperty("contentY",
                       qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
    QQuickItem* button = find(form, "addButton");
    QVERIFY(button && button->isEnabled());
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(button));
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
    CustomerDetailsVO chosen;
    QPointer<PopOverView> form = openEditForm(demo, &chosen);
    QVERIFY(form);
    QQuickItem* details = navigator->activeView();
    QCOMPARE(find(details, "lblName")->property("text").toString(), chosen.displayName);
    {
        const QStringList cut = textsCutOrOutside(details);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("AddCustomerPopOverView_demo_edit_FR.png"))));
    {
        const QStringList cut = textsCutOrOutside(form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    QQuickItem* firstName = find(form, "formItem_frstNm");
    auto* rule = firstName->property("item").value<QObject*>()->property("rule").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(rule, "typed", Q_ARG(QString, QStringLiteral("Demi"))));
    save(*running, form);
    if (QTest::currentTestFailed())
        return;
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

void tst_CustomerDetailsDemoJourney::refusesAnEmailTheFieldDoesNotTake()
{
    CustomerDemo demo(QStringLiteral("UK"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(demo.ready());
    RunningApp* running = demo.running.get();
    CustomerDetailsVO chosen;
    QPointer<PopOverView> form = openEditForm(demo, &chosen);
    QVERIFY(form);
    const QList<CustomerVO> before = demo.customers->customerList();
    auto* engine = find(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine);
    auto* email = qobject_cast<MobileFormItemRule*>(engine->item("emailAddrTxt"));
    QVERIFY(email && !email->getItem()->mbl_regex_error.isEmpty());
    email->typed(QStringLiteral("abc"));
    save(*running, form);
    if (QTest::currentTestFailed())
        return;

    // The field's own error is drawn under it, the form stays, and the book is as it was.
    QQuickItem* emailItem = find(form, "formItem_emailAddrTxt");
    QVERIFY(emailItem);
    const QQuickItem* errorLine = nullptr;
    QTRY_VERIFY((errorLine = find(emailItem, "lblError")) && errorLine->isVisible());
    QCOMPARE(errorLine->property("text").toString(), email->getItem()->mbl_regex_error);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(form && form->isOpen());
    QCOMPARE(running->navigator()->activeViewClass(), QStringLiteral("CustomerDetailsView"));
    QVERIFY(running->context->get<CustomerModel>()->saveCustomerVO.emailAddrTxt.isEmpty());
    const QList<CustomerVO>& after = demo.customers->customerList();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i).emailAddrTxt, before.at(i).emailAddrTxt);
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

    QPointer<PopOverView> form = openEditForm(demo, &zelda);
    QVERIFY(form);
    QQuickItem* details = running->navigator()->activeView();
    QCOMPARE(find(details, "lblName")->property("text").toString(), QStringLiteral("Zelda Quinn"));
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
