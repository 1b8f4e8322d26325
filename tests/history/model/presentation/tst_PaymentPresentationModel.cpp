/*
 * Drives the make-a-payment screen from choosing an amount through the confirmation sheet to the
 * sent payment and its outcome. open() fills the stub profile, creates the model and raises the
 * loaded event by hand. From there submit() fixes the amount and shows the sheet, and agree()
 * sends it to the payment stub, whose list of sent payments the tests count. Service answers and
 * failures are played by raising events on the shared bus, and what the screen announces is read
 * back from the recorder.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "history/events/PaymentEvent.h"
#include "history/model/presentation/PaymentPresentationModel.h"
#include "history/PaymentStubs.h"
#include "shell/events/InAppBrowserEvent.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The make-a-payment screen's rules against stubs of the profile and the payment service.
class tst_PaymentPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void choices_data();
    void choices();
    void submit_data();
    void submit();
    void agreedAmountIsSentOnce();
    void cancelSendsNothing();
    void choosingTheBalanceAgainRestoresIt();
    void transportFailureReloadsBeforeTheNextPayment();
    void failedTokenRenewalLetsTheNextAgreeSend();
    void successOpensThePaymentPage();

private:
    PaymentPresentationModel* open(const Money& balance);

    // Declared in the order they are built, so that destruction in reverse removes the users of
    // the bus before the bus itself.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
    ProfileStub* m_profile = nullptr;
    PaymentStub* m_payment = nullptr;
    AppConfigModel* m_config = nullptr;
};

void tst_PaymentPresentationModel::init()
{
    PersistenceModel::unload();
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    // The recorder is attached before the context exists, so events raised while the models start
    // can be recorded too.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_profile = m_context->add<ProfileStub>("repProfileModel");
    m_payment = m_context->add<PaymentStub>("paymentModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_owner = std::make_unique<QObject>();
}

void tst_PaymentPresentationModel::cleanup()
{
    // Alerts are reached through static calls and would outlive the test; submit() checks that
    // none is open, so a leftover would fail a later row.
    AlertManager::closeAlert();
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

PaymentPresentationModel* tst_PaymentPresentationModel::open(const Money& balance)
{
    // The profile is filled before the load, because the event that ends the load carries no data
    // and the model has to take the values from the stub.
    m_profile->profile.currBalAmt = balance;
    m_profile->profile.currentDtTime = QDateTime(QDate(2027, 3, 5), QTime(12, 30));
    auto* model = m_context->create<PaymentPresentationModel>(m_owner.get());
    model->loadRepProfile();
    // Plays the profile service's answer; the tests use the screen only after this point.
    m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    return model;
}

void tst_PaymentPresentationModel::choices_data()
{
    QTest::addColumn<Money>("balance");
    QTest::addColumn<bool>("balanceEnabled");
    QTest::newRow("balance 120.50") << Money::fromDecimalText(u"120.50") << true;
    QTest::newRow("balance 0") << Money() << false;
    // Text that is not a number yields an amount that is treated like zero here: the balance
    // cannot be chosen and the other amount is preselected.
    QTest::newRow("no balance") << Money::fromDecimalText(u"x") << false;
}

void tst_PaymentPresentationModel::choices()
{
    QFETCH(Money, balance);
    QFETCH(bool, balanceEnabled);
    PaymentPresentationModel* model = open(balance);
    QVERIFY(model->choicesVisible());
    QCOMPARE(model->balanceEnabled(), balanceEnabled);
    QCOMPARE(model->otherSelected(), !balanceEnabled);
    QCOMPARE(model->balanceText(), Utils::getLocaleCurrency(balance));
    QVERIFY(model->balanceNote().contains("Mar 5"));
    // The profile time is 12:30 and the hour is shown modulo 12, so noon reads 00:30.
    QVERIFY(model->balanceNote().contains("00:30"));
    // With a usable balance this changes nothing, as it is already selected; with a disabled one
    // the call has to be ignored.
    model->chooseBalance();
    QCOMPARE(model->otherSelected(), !balanceEnabled);
}

void tst_PaymentPresentationModel::submit_data()
{
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("typed");
    // An invalid QVariant means that the input is refused: no sheet appears and nothing is sent.
    QTest::addColumn<QVariant>("sent");
    QTest::newRow("the balance") << false << "" << QVariant(120.5);
    QTest::newRow("other chosen, nothing typed") << true << "" << QVariant();
    QTest::newRow("trailing point") << true << "5." << QVariant(5.0);
    QTest::newRow("two points") << true << "1.2.3" << QVariant();
    // Surplus decimals are rounded and not refused: 12.555 is sent as 12.56, and 10.00499 in the
    // next row as 10.
    QTest::newRow("more decimals than shown, rounded up") << true << "12.555" << QVariant(12.56);
    QTest::newRow("more decimals than shown, rounded down") << true << "10.00499" << QVariant(10.0);
    // The test for zero has to follow the rounding: 0.004 is above zero as typed but becomes 0.00.
    QTest::newRow("rounded to nothing") << true << "0.004" << QVariant();
    QTest::newRow("zero") << true << "0" << QVariant();
}

void tst_PaymentPresentationModel::submit()
{
    QFETCH(bool, other);
    QFETCH(QString, typed);
    QFETCH(QVariant, sent);
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"120.50"));
    if (other)
        model->chooseOther();
    model->submit(typed);
    QCOMPARE(model->sheetVisible(), sent.isValid());
    QVERIFY(!AlertManager::isOpen());
    // The sheet shows the amount that agreeing sends.
    if (sent.isValid())
        QVERIFY2(model->sheetText().contains(
                     Utils::getLocaleCurrency(Money::fromNumber(sent.toDouble()))),
                 qPrintable(model->sheetText()));
    // Called for refused input as well, where no sheet is open and agreeing must send nothing.
    model->agree();
    QCOMPARE(m_payment->sent.size(), sent.isValid() ? 1 : 0);
    if (sent.isValid())
        QCOMPARE(m_payment->sent.first().value("paymentAmt").toDouble(), sent.toDouble());
}

void tst_PaymentPresentationModel::agreedAmountIsSentOnce()
{
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"120.50"));
    // The typed text is empty because the balance is selected, so the amount comes from the
    // profile.
    model->submit(QString());
    QVERIFY(model->sheetText().contains(Utils::getLocaleCurrency(model->amountToPay())));
    model->agree();
    // The first agree() used up the sheet, so this one has nothing to send. The submit() and
    // agree() that follow are held back too, since the first payment is still unanswered.
    model->agree();
    model->submit(QString());
    model->agree();
    QCOMPARE(m_payment->sent.size(), 1);
}

void tst_PaymentPresentationModel::cancelSendsNothing()
{
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"20"));
    model->submit(QString());
    model->cancelSheet();
    // Cancelling has to withdraw the amount and not just hide the sheet, otherwise this would
    // still send 20.
    model->agree();
    QVERIFY(m_payment->sent.isEmpty());
}

void tst_PaymentPresentationModel::choosingTheBalanceAgainRestoresIt()
{
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"20"));
    model->chooseOther();
    model->submit("30");
    // submit() has already replaced the amount, so going back to the balance must restore 20 from
    // the profile and not keep the 30.
    QCOMPARE(model->amountToPay(), Money::fromDecimalText(u"30"));
    model->cancelSheet();
    model->chooseBalance();
    QCOMPARE(model->amountToPay(), Money::fromDecimalText(u"20"));
}

void tst_PaymentPresentationModel::transportFailureReloadsBeforeTheNextPayment()
{
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"20"));
    model->submit(QString());
    model->agree();
    // After this failure submit() and agree() send nothing until the profile has been loaded
    // again.
    m_bus->raise(AppErrorEvent::NETWORK_FAILURE);
    model->submit(QString());
    model->agree();
    QCOMPARE(m_payment->sent.size(), 1);
    // One load comes from open() and the second from the failed payment.
    QCOMPARE(m_profile->loads, 2);
    m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    model->submit(QString());
    model->agree();
    QCOMPARE(m_payment->sent.size(), 2);
}

// The payment that waited for the renewal was dropped, so the screen is not left waiting for it.
void tst_PaymentPresentationModel::failedTokenRenewalLetsTheNextAgreeSend()
{
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"20"));
    model->submit(QString());
    model->agree();
    m_bus->raise(AppDataEvent::LOGIN_FAILURE);
    model->submit(QString());
    model->agree();
    QCOMPARE(m_payment->sent.size(), 2);
    // Unlike a transport failure, a failed renewal causes no reload, so only the load from open()
    // is counted and the next payment goes out at once.
    QCOMPARE(m_profile->loads, 1);
}

void tst_PaymentPresentationModel::successOpensThePaymentPage()
{
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    FullRepOrderingVO ordering;
    ordering.paymentProcessingURL = "https://pay.example.com/uk/";
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    // The service mode, payment page and account number are all set before the model is created
    // and the payment is made.
    m_config->setSettings(settings);
    m_config->userVO().acctNr = "A77";
    PaymentPresentationModel* model = open(Money::fromDecimalText(u"20"));
    model->submit(QString());
    model->agree();
    // The transaction number contains an ampersand, which would split the query if it were copied
    // raw; the page address must carry it as T%261.
    m_bus->raise(PaymentEvent::PAYMENT_SUCCESS,
                 QVariantMap{{"transAmt", 20}, {"bexaTransId", "T&1"}, {"isArcc", "N"}});
    QVERIFY(m_recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    const QString page =
        m_recorder->last(InAppBrowserEvent::OPEN_BROWSER).field(InAppBrowserEvent::URL).toString();
    QVERIFY2(page.startsWith("https://pay.example.com/uk/?acctNr=A77"), qPrintable(page));
    QVERIFY2(page.contains("bexaTransId=T%261"), qPrintable(page));
}

QTEST_MAIN(tst_PaymentPresentationModel)
#include "tst_PaymentPresentationModel.moc"
