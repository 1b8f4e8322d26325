/*
 * Drives the demonstration app by touch from sign-in to the payment page and follows one amount on
 * the way. Each data row gives it in three spellings: as typed, as the sheet shows it in pounds,
 * and as the `transAmt` query value of the opened page. The recorder listens on the app's bus
 * before the taps start, because the page address is read back from it at the end.
 */
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "PaymentDemo.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/InAppBrowserEvent.h"
#include "support/BusRecorder.h"
#include "support/DemoSignIn.h"
#include "support/FakeWebViewFactory.h"

#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The demo representative pays an other amount from the menu's make-a-payment screen on the
// packaged answers: the sheet, the registered payment and the payment page all name the
// amount the representative confirmed.
class tst_MakePaymentDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Made once for the run; each row's PaymentDemo taps with this same device.
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void otherAmountIsThePaidAmount_data();
    void otherAmountIsThePaidAmount();

private:
    QPointingDevice* m_touch = nullptr;
    FakeWebViewFactory m_webViews;
};

void tst_MakePaymentDemoJourney::otherAmountIsThePaidAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("paid");
    // The sheet keeps both decimals, while the address drops the trailing zero: 12.50 goes out as
    // 12.5.
    QTest::newRow("as the currency shows it") << "12.50"
                                              << "£12.50"
                                              << "12.5";
    // The third decimal tells rounding from cutting: 12.555 has to become 12.56, where cutting
    // would give 12.55.
    QTest::newRow("more decimals than the currency shows") << "12.555"
                                                           << "£12.56"
                                                           << "12.56";
}

void tst_MakePaymentDemoJourney::otherAmountIsThePaidAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, paid);
    PaymentDemo demo(m_touch);
    QVERIFY(demo.started());
    BusRecorder recorder(demo.app().bus);
    demo.signIn("UK", false);
    // A failed check returns only from the function it stands in, so a failure inside signIn() has
    // to end the row here.
    if (QTest::currentTestFailed())
        return;
    demo.pick(ViewConstants::MAKE_A_PAYMENT);
    QTRY_COMPARE_WITH_TIMEOUT(demo.navigator()->activeViewClass(), QStringLiteral("PaymentView"),
                              10000);
    // The class name alone does not promise a view item, and the next line dereferences it.
    QTRY_VERIFY_WITH_TIMEOUT(demo.navigator()->activeView(), 10000);
    QObject* pm = demo.navigator()->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("choicesVisible").toBool(), 10000);

    demo.tap(QStringLiteral("otherRow"));
    QTRY_VERIFY(pm->property("otherSelected").toBool());
    QQuickItem* field = demo.part(QStringLiteral("otherAmt"));
    QTRY_VERIFY(field && field->isEnabled());
    demo_sign_in::type(demo.app(), field, typed);
    // The whole text has to be in the field before the submit tap, or a partial amount could be
    // confirmed.
    QTRY_COMPARE(field->property("text").toString(), typed);
    demo.tap(QStringLiteral("submitButton"));
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    const QString sheet = pm->property("sheetText").toString();
    QVERIFY2(sheet.contains(shown), qPrintable(sheet));

    demo.tap(QStringLiteral("agreeButton"));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(!AlertManager::isOpen());
    const QUrl page(
        recorder.last(InAppBrowserEvent::OPEN_BROWSER).field(InAppBrowserEvent::URL).toString());
    // Compared as text, so 12.50 would fail where 12.5 is expected.
    QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("transAmt")), paid);
}

QTEST_MAIN(tst_MakePaymentDemoJourney)
#include "tst_MakePaymentDemoJourney.moc"
