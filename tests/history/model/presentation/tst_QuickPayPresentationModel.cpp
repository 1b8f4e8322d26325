/*
 * Drives the quick pay screen: preselecting an amount, formatting the notes, checking PIN and
 * amount, sending, and handling every kind of outcome. open() loads a stub profile into a new
 * model, payOnce() enters a PIN and pays the selected amount, and refuse() plays a refusal from
 * the service. Payments end up in the quick pay stub, screen events in the recorder and messages
 * in the static alert manager. Sign-out state, alerts, market codes and the decimal point are
 * shared by the whole process, so the tests reset or restore them.
 */
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "history/events/QuickPayEvent.h"
#include "history/model/IQuickPayModel.h"
#include "history/model/presentation/QuickPayPresentationModel.h"
#include "history/PaymentStubs.h"
#include "history/utils/BalanceStampText.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QJsonValue>
#include <QTest>

#include <memory>

namespace {
// Text that is not a number, such as "x", is passed on purpose to get an amount without a usable
// value.
Money money(const char* text)
{
    return Money::fromDecimalText(QString::fromLatin1(text));
}

// Only the time varies; the fixed day is what lets tests look for "Mar 5" in the notes.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2027, 3, 5), QTime(hour, minute), Qt::LocalTime);
}
} // namespace

// The quick pay screen's rules against stubs of the profile and the payment service.
class tst_QuickPayPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void options_data();
    void options();
    void timeText_data();
    void timeText();
    void notesInTheMarketsDigits();
    void submitChecks_data();
    void submitChecks();
    void confirmedAmountIsSent();
    void cancelledSheetSendsNothing();
    void successEndsInConfirmationWhateverTheReload_data();
    void successEndsInConfirmationWhateverTheReload();
    void unknownOutcomeDropsThePinAndReloads();
    void thirdWrongPinSignsOut_data();
    void thirdWrongPinSignsOut();
    void otherCodesAreNotCounted();
    void sharedTypeStringsDoNotCross();

private:
    // Creates a model whose profile has finished loading, which counts as the first load in
    // ProfileStub::loads.
    QuickPayPresentationModel* open(const Money& balance, const Money& due);
    void payOnce(QuickPayPresentationModel* model);
    void refuse(const QString& code);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
    ProfileStub* m_profile = nullptr;
    QuickPayStub* m_quickPay = nullptr;
    LanguageModel* m_language = nullptr;
};

void tst_QuickPayPresentationModel::init()
{
    // init() and cleanup() both unload the stored values, since a sign-out in one test writes
    // isRepLogout there and the next test must not see it.
    PersistenceModel::unload();
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_profile = m_context->add<ProfileStub>("repProfileModel");
    m_quickPay = m_context->add<QuickPayStub>("quickPayModel");
    m_language = m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_owner = std::make_unique<QObject>();
    // A static flag that the third wrong PIN sets; it is cleared here and in cleanup(), so neither
    // an earlier test nor a later one is affected.
    AppConstants::isRepLogout = false;
}

void tst_QuickPayPresentationModel::cleanup()
{
    AlertManager::closeAlert();
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
    PersistenceModel::unload();
    AppConstants::isRepLogout = false;
}

QuickPayPresentationModel* tst_QuickPayPresentationModel::open(const Money& balance,
                                                               const Money& due)
{
    // The values go in before loadRepProfile(), because the loaded event raised below brings no
    // data of its own.
    m_profile->profile.balAmt = balance;
    m_profile->profile.amtDueAmt = due;
    m_profile->profile.amtDueCmp = "7";
    m_profile->profile.currentDtTime = at(12, 30);
    auto* model = m_context->create<QuickPayPresentationModel>(m_owner.get());
    model->loadRepProfile();
    m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    return model;
}

// The PIN as the pop-over's pad announces it.
void tst_QuickPayPresentationModel::payOnce(QuickPayPresentationModel* model)
{
    // The PIN arrives over the bus and not through keepPin(), so the model has to exist before
    // this event is dispatched.
    m_bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::EDIT_PIN, "4321"));
    // No amount is typed, so the preselected option is paid; callers need a profile with a balance
    // or an amount due above zero.
    model->submit(QString());
    model->agree();
}

void tst_QuickPayPresentationModel::refuse(const QString& code)
{
    // The message is built from the code, so a test can tell which refusal an alert shows: code
    // 10512 gives "No 10512".
    m_bus->raise(QuickPayEvent::QUICK_PAYMENT_FAILURE,
                 QVariantMap{{"errorCode", code}, {"errorMsg", "No " + code}});
}

void tst_QuickPayPresentationModel::options_data()
{
    QTest::addColumn<Money>("balance");
    QTest::addColumn<Money>("due");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("balanceEnabled");
    QTest::addColumn<bool>("dueEnabled");
    const Money none = money("x");
    // Zero, negative and non-numeric amounts are all unusable: both rows are disabled and the
    // other option is preselected.
    QTest::newRow("both zero") << Money() << Money() << "other option" << false << false;
    QTest::newRow("both negative")
        << money("-4") << money("-1") << "other option" << false << false;
    QTest::newRow("both not a number") << none << none << "other option" << false << false;
    // When both amounts are usable, the amount due is preselected ahead of the larger balance.
    QTest::newRow("due with a larger balance")
        << money("120.5") << money("42.5") << "amount due" << true << true;
    QTest::newRow("balance only") << money("120.5") << Money() << "balance" << true << false;
}

void tst_QuickPayPresentationModel::options()
{
    QFETCH(Money, balance);
    QFETCH(Money, due);
    QFETCH(QString, selected);
    QFETCH(bool, balanceEnabled);
    QFETCH(bool, dueEnabled);
    QuickPayPresentationModel* model = open(balance, due);
    QVERIFY(model->optionsVisible());
    QCOMPARE(model->selected(), selected);
    QCOMPARE(model->balanceEnabled(), balanceEnabled);
    QCOMPARE(model->amountDueEnabled(), dueEnabled);
    QCOMPARE(model->balanceText(), Utils::getLocaleCurrency(balance));
    QCOMPARE(model->amountDueText(), Utils::getLocaleCurrency(due));
    QVERIFY(model->balanceNote().contains("Mar 5"));
    QVERIFY(model->amountDueNote().contains("7"));
    // A disabled row cannot be chosen.
    model->choose("balance");
    // Where the balance is enabled it must now be selected, even if the amount due was before;
    // where it is disabled the selection must not have moved to it.
    QCOMPARE(model->selected() == "balance", balanceEnabled || selected == "balance");
}

void tst_QuickPayPresentationModel::timeText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("shown");
    // The clock runs from 00 to 11 in each half of the day, so 12:05 is 00:05PM and 0:05 is
    // 00:05AM, while 23:59 becomes 11:59PM.
    QTest::newRow("five past noon") << 12 << 5 << "00:05PM";
    QTest::newRow("half past noon") << 12 << 30 << "00:30PM";
    QTest::newRow("five past midnight") << 0 << 5 << "00:05AM";
    QTest::newRow("morning") << 9 << 7 << "09:07AM";
    QTest::newRow("evening") << 23 << 59 << "11:59PM";
}

void tst_QuickPayPresentationModel::timeText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, shown);
    QCOMPARE(BalanceStampText::timeText(at(hour, minute), "AM", "PM"), shown);
    QCOMPARE(BalanceStampText::dateText(at(hour, minute)), QString("Mar 5"));
}

// The balance's date and time and the campaign of the amount due read in the market's digits;
// the month is named in the language of the note around it.
void tst_QuickPayPresentationModel::notesInTheMarketsDigits()
{
    // These are static values for the whole process. They are copied here and put back before the
    // first check, because a failing check leaves the function at once and would otherwise leave
    // later tests with Arabic settings.
    const QString kept = Utils::decPoint;
    const QString keptMarket = AppConstants::selectedCountCode();
    const QString keptLanguage = AppConstants::selectedLanguageCode();
    // U+066B is the Arabic decimal separator; it is set together with the market and language so
    // that all three agree.
    Utils::decPoint = QString(QChar(0x066B));
    AppConstants::setSelectedCodes(QStringLiteral("EG"), QStringLiteral("ar"));
    QuickPayPresentationModel* model = open(money("10"), money("5"));
    const QString balance = model->balanceNote();
    const QString due = model->amountDueNote();
    Utils::decPoint = kept;
    AppConstants::setSelectedCodes(keptMarket, keptLanguage);
    const QString march = QLocale(QLocale::Arabic).monthName(3, QLocale::ShortFormat);
    // The first half makes sure that the locale really supplies an Arabic month name, without
    // which the test would prove nothing. U+0665 is the Arabic-Indic digit five, the day of the
    // month.
    QVERIFY2(!march.contains(QStringLiteral("Mar")) && balance.contains(march + " \u0665"),
             qPrintable(balance));
    // These are the Arabic-Indic digits of 00:30, from the profile time 12:30.
    QVERIFY2(balance.contains(QString("\u0660\u0660:\u0663\u0660")), qPrintable(balance));
    // U+0667 is the digit seven, the campaign set by open(); the Latin 7 must not appear beside
    // it.
    QVERIFY2(due.contains(QChar(0x0667)) && !due.contains(u'7'), qPrintable(due));
}

void tst_QuickPayPresentationModel::submitChecks_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QString>("alertKey");
    // The PIN is checked before the amount: with and without a usable amount the alert is the one
    // about the PIN.
    QTest::newRow("no PIN, good amount") << ""
                                         << "25" << false << "qp_header_pin";
    QTest::newRow("no PIN, no amount") << ""
                                       << "" << false << "qp_header_pin";
    QTest::newRow("empty") << "4321"
                           << "" << false << "10526";
    QTest::newRow("zero") << "4321"
                          << "0" << false << "10526";
    QTest::newRow("lone point") << "4321"
                                << "." << false << "10526";
    QTest::newRow("two points") << "4321"
                                << "1.2.3" << false << "10526";
    // Here surplus decimals are refused, whereas the make-a-payment screen rounds them.
    QTest::newRow("more decimals than shown") << "4321"
                                              << "10.005" << false << "10526";
    // Thirteen digits before the point and three after it make sixteen.
    QTest::newRow("sixteen digits") << "4321"
                                    << "1234567890123.456" << false << "10526";
    QTest::newRow("good amount") << "4321"
                                 << "120.50" << true << "";
}

void tst_QuickPayPresentationModel::submitChecks()
{
    QFETCH(QString, pin);
    QFETCH(QString, typed);
    QFETCH(bool, sheet);
    QFETCH(QString, alertKey);
    // With balance and amount due both zero the other option is preselected, so submit() has to
    // use the typed text.
    QuickPayPresentationModel* model = open(Money(), Money());
    model->keepPin(pin);
    model->submit(typed);
    QCOMPARE(model->sheetVisible(), sheet);
    QCOMPARE(AlertManager::isOpen(), !alertKey.isEmpty());
    if (alertKey == "qp_header_pin")
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
                 m_language->languageResourceVO().text("qp_header_pin"));
    // The expected text comes from the same language table, so the test follows the code and not
    // the wording.
    if (alertKey == "10526")
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
                 m_language->getErrorMsgByCode("10526", "Error", 1));
    // Even a good amount only opens the sheet; sending is left to agree().
    QVERIFY(m_quickPay->sent.isEmpty());
}

void tst_QuickPayPresentationModel::confirmedAmountIsSent()
{
    QuickPayPresentationModel* model = open(Money(), Money());
    model->keepPin("4321");
    model->submit("120.50");
    QVERIFY(model->sheetText().contains(Utils::getLocaleCurrency(money("120.5"))));
    model->agree();
    // The first call closed the deal, so the repeated one must not send a second payment.
    model->agree();
    QCOMPARE(m_quickPay->sent.size(), 1);
    QCOMPARE(m_quickPay->sent.first().first, money("120.5"));
    // The amount goes into JSON as the number 120.5 and not as the typed text "120.50".
    QCOMPARE(m_quickPay->sent.first().first.toJson(), QJsonValue(120.5));
    QCOMPARE(m_quickPay->sent.first().second, QString("4321"));
    QCOMPARE(model->quickPayMethod(), QString("other option"));
}

void tst_QuickPayPresentationModel::cancelledSheetSendsNothing()
{
    QuickPayPresentationModel* model = open(money("10"), Money());
    model->keepPin("4321");
    model->submit(QString());
    QVERIFY(model->sheetVisible());
    model->cancelSheet();
    QVERIFY(!model->sheetVisible());
    // With the sheet withdrawn there is nothing left to agree to.
    model->agree();
    QVERIFY(m_quickPay->sent.isEmpty());
    // Cancelling the PIN pop-over sends nothing either, so the earlier PIN stays.
    QVERIFY(model->hasPin());
}

void tst_QuickPayPresentationModel::successEndsInConfirmationWhateverTheReload_data()
{
    // Says how the reload after the payment ends: 0 loaded, 1 refused by the service, 2 failed in
    // transport.
    QTest::addColumn<int>("reloadEnd");
    QTest::addColumn<QString>("screenEvent");
    QTest::newRow("loaded") << 0 << "quick_payment_success";
    QTest::newRow("refused") << 1 << "rep_profile_load_failure";
    QTest::newRow("transport failure") << 2 << "rep_profile_load_failure";
}

void tst_QuickPayPresentationModel::successEndsInConfirmationWhateverTheReload()
{
    QFETCH(int, reloadEnd);
    QFETCH(QString, screenEvent);
    QuickPayPresentationModel* model = open(money("120.5"), Money());
    payOnce(model);
    m_bus->raise(QuickPayEvent::QUICK_PAYMENT_SUCCESS);
    // A successful payment uses up the PIN, so the next one needs it entered again.
    QVERIFY(!model->hasPin());
    // One load from open() and one started by the success; the confirmation is checked only after
    // that second load has ended.
    QCOMPARE(m_profile->loads, 2);
    if (reloadEnd == 0)
        m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    else if (reloadEnd == 1)
        m_bus->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
    else
        m_bus->raise(AppErrorEvent::NETWORK_FAILURE, QVariantMap{{"isRetry", true}});
    // The payment itself went through, so a failed reload only changes which screen event is
    // announced. It must be announced exactly once and still carry the payment.
    const QList<Event> shown = m_recorder->events(
        reloadEnd == 0 ? ViewEvent::QUICK_PAYMENT_SUCCESS : ViewEvent::REP_PROFILE_LOAD_FAILURE);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().type(), screenEvent);
    // Amount and method are those of the payment, kept across the reload.
    QCOMPARE(shown.first().dataMap().value("totalAmt").toDouble(), 120.5);
    QCOMPARE(shown.first().dataMap().value("quickPayMethod").toString(), QString("balance"));
}

void tst_QuickPayPresentationModel::unknownOutcomeDropsThePinAndReloads()
{
    QuickPayPresentationModel* model = open(money("120.5"), Money());
    payOnce(model);
    m_bus->raise(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN);
    // Since it is not known whether the payment went through, the PIN is dropped to keep it from
    // being repeated without a new entry.
    QVERIFY(!model->hasPin());
    QCOMPARE(m_profile->loads, 2);
    m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    // One event belongs to the load in open(), the other to the reload after the unknown outcome.
    QCOMPARE(m_recorder->count(ViewEvent::REP_PROFILE_LOADED_FOR_QUICK_PAY), 2);
    // Without a new PIN nothing more is sent.
    model->submit(QString());
    model->agree();
    QCOMPARE(m_quickPay->sent.size(), 1);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             m_language->languageResourceVO().text("qp_header_pin"));
}

void tst_QuickPayPresentationModel::thirdWrongPinSignsOut_data()
{
    // Selects how the third alert is closed: 0 button, 1 close icon, 2 tap outside, 3 back key.
    // Each has to end in the sign-out.
    QTest::addColumn<int>("way");
    QTest::newRow("button") << 0;
    QTest::newRow("close icon") << 1;
    QTest::newRow("tap beside") << 2;
    QTest::newRow("back key") << 3;
}

void tst_QuickPayPresentationModel::thirdWrongPinSignsOut()
{
    QFETCH(int, way);
    QuickPayPresentationModel* model = open(money("120.5"), Money());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        payOnce(model);
        refuse("10512");
        // The refusal is counted as soon as it arrives, before the alert is closed.
        QCOMPARE(model->validationFailCount(), attempt);
        AlertPopup* alert = AlertManager::alertPopup();
        QVERIFY(alert);
        QCOMPARE(alert->message().trimmed(), QString("No 10512"));
        if (attempt < 3) {
            // The first two alerts are closed before the next attempt. A wrong PIN stays held,
            // unlike after a success or an unknown outcome.
            AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
            QVERIFY(!AppConstants::isRepLogout);
            QVERIFY(model->hasPin());
            continue;
        }
        if (way == 0)
            AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
        else if (way == 1)
            AlertManager::press(alert, AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
        else if (way == 2)
            alert->tapOutside();
        else
            QVERIFY(AlertManager::handleBackKey());
    }
    // The sign-out is checked only after the alert has been closed, both in the static flag and in
    // the stored value.
    QVERIFY(AppConstants::isRepLogout);
    QCOMPARE(PersistenceModel::getValue("isRepLogout").toBool(), true);
}

void tst_QuickPayPresentationModel::otherCodesAreNotCounted()
{
    QuickPayPresentationModel* model = open(money("120.5"), Money());
    // Two wrong PINs and then another refusal: the third code leaves the count at 2, so no
    // sign-out follows although three payments failed.
    for (const char* code : {"10512", "10512", "91"}) {
        payOnce(model);
        refuse(code);
        AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    }
    QCOMPARE(model->validationFailCount(), 2);
    QVERIFY(!AppConstants::isRepLogout);
    // A new opening counts from zero.
    QuickPayPresentationModel* again = open(money("120.5"), Money());
    // The first model still lives under m_owner with its count of 2, so the count belongs to one
    // opening and is not shared.
    QCOMPARE(again->validationFailCount(), 0);
}

void tst_QuickPayPresentationModel::sharedTypeStringsDoNotCross()
{
    // The returned pointer is not needed; the model only has to be there to react to the events
    // below.
    open(money("120.5"), Money());
    int screenHandled = 0;
    QObject screen;
    // The screen's events can share their type string with service or profile events. Listening is
    // by the whole EventKey, so the events raised below must not reach these handlers.
    for (const EventKey& key : {ViewEvent::QUICK_PAYMENT_SUCCESS, ViewEvent::QUICK_PAYMENT_FAILURE,
                                ViewEvent::REP_PROFILE_LOAD_FAILURE})
        m_bus->on(key, &screen, [&screenHandled] { ++screenHandled; });
    // Nothing was paid, so none of the service's or profile's events is for the screen.
    m_bus->raise(QuickPayEvent::QUICK_PAYMENT_SUCCESS);
    m_bus->raise(QuickPayEvent::QUICK_PAYMENT_FAILURE, QVariantMap{{"errorCode", "1"}});
    m_bus->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
    // A count above zero means either that the bus mixed up equal type strings or that the model
    // announced a result without a payment.
    QCOMPARE(screenHandled, 0);
}

QTEST_MAIN(tst_QuickPayPresentationModel)
#include "tst_QuickPayPresentationModel.moc"
