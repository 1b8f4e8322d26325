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

private:
    static QQuickItem* find(QQuickItem* under, const QString& name);
};

QQuickItem* tst_CustomerDetailsDemoJourney::find(QQuickItem* under, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(under, name));
}

void tst_CustomerDetailsDemoJourney::editsAPackagedCustomerFromItsDetails()
{
    CustomerDemo demo(QStringLiteral("FR"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(demo.ready());
    RunningApp* running = demo.running.get();
    CustomerDetailsModel* customers = demo.customers;

    // The customer list screen is not built on this branch: its row tap, as it will make it.
    ViewNavigator* navigator = running->navigator();
    navigator->pushView("CustomerListView");
    const CustomerDetailsVO chosen = customers->customerDetailList().first();
    QObject owner;
    auto* listPm = running->context->create<CustomerListPresentationModel>(&owner);
    listPm->updateSelectedCustomer(QVariant::fromValue(chosen));
    navigator->pushView("CustomerDetailsView");
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                 navigator->activeView()->objectName() == "customerDetailsView",
                             10000);
    QQuickItem* details = navigator->activeView();
    QVERIFY(waitUntilSettled(running->window));
    QCOMPARE(find(details, "lblName")->property("text").toString(), chosen.displayName);
    QVERIFY(running->window->grabWindow().save(
        screenshotPath(QStringLiteral("CustomerDetailsView_demo_FR.png"))));
    {
        const QStringList cut = textsCutOrOutside(details);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    QQuickItem* edit = find(details, "editIcon");
    QVERIFY(edit && edit->isVisible());
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(edit));
    QPointer<PopOverView> form;
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = details->property("addCustomerPopOverView").value<PopOverView*>()) &&
            form->isOpen() && form->y() == 0,
        10000);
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

QTEST_MAIN(tst_CustomerDetailsDemoJourney)
#include "tst_CustomerDetailsDemoJourney.moc"
