/*
 * Presses keys on a PinKeypadRule with no screen attached and reads the outcome from its state,
 * from the fixture's bus recorder and from its tracker. Time is the fixture's own and moves only
 * through "wait N" steps, so the delay before a full entry is checked can be tested to the
 * millisecond. The dialog tests submit a password, then raise the answer on the bus themselves.
 * The rule tells its own answer from another caller's by the mark it leaves on the login model.
 */
#include "account/PinFixture.h"
#include "account/utils/PinKeypadRule.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/RepScreenLockEvent.h"

#include <QPointer>

namespace {
// The host's header must differ from the confirmation prompt, so that a header put back after a
// mismatch can be told from one never changed.
const QString HOST_HEADER = QStringLiteral("Create");
const QString CONFIRM_HEADER = QStringLiteral("Again");

// Every announcement of the pads, as "type digits".
QStringList announcements(const BusRecorder& recorder)
{
    // Other events on the bus are passed over, so tests may compare the whole list. An event
    // without digits leaves a trailing space, which is trimmed: just the type remains.
    QStringList found;
    for (const Event& event : recorder.events()) {
        if (event.key().eventClass == RepScreenLockEvent::CLASS)
            found.append(
                (event.key().type + " " + RepScreenLockEvent::passwordOf(event)).trimmed());
    }
    return found;
}
} // namespace

// The keypad's rule driven key by key on virtual time: the leading run of digits, the one
// delayed check, the four modes and the set-up's two entries, and the forgotten-PIN dialog.
class tst_PinKeypadRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void errorLookLastsUntilTheNextEntry();
    void hostCheckNeedsFourDigits();
    void confirmationHeader_data();
    void confirmationHeader();
    void skipLinkAtStart_data();
    void skipLinkAtStart();

    void dialogWithEmptyBoxSendsNothing();
    void dialogWrongPassword();
    void dialogSuccess();
    void dialogIgnoresOtherChecks_data();
    void dialogIgnoresOtherChecks();

private:
    void play(const QStringList& steps);
    AlertElement* dialogElement(AlertElement::Kind kind) const;
    void submitPassword(const QString& password);

    std::unique_ptr<PinFixture> m_fixture;
    std::unique_ptr<QObject> m_owner;
    // Borrowed, not owned: the rule is created under m_owner and must not be used once that is
    // reset.
    PinKeypadRule* m_rule = nullptr;
};

void tst_PinKeypadRule::init()
{
    m_fixture = std::make_unique<PinFixture>();
    m_owner = std::make_unique<QObject>();
    m_rule = m_fixture->context->create<PinKeypadRule>(m_owner.get());
    m_rule->setHeadertext(HOST_HEADER);
    // Set by property name, as a host view would bind it.
    m_rule->setProperty("txt_pin_confirmation", CONFIRM_HEADER);
}

void tst_PinKeypadRule::cleanup()
{
    // Alert and busy overlay are reached through static calls and would stay open into the next
    // test. The owner goes before the fixture, so the rule is gone while the context and bus it
    // was created with still exist.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    m_owner.reset();
    m_fixture.reset();
}

// Each step is a key name, or "wait N" to let N ms of virtual time pass.
void tst_PinKeypadRule::play(const QStringList& steps)
{
    // "wait 200" is cut after its first five characters and advances the clock by 200. Anything
    // else goes to press() unchanged, upper case and "blank" included.
    for (const QString& step : steps) {
        if (step.startsWith("wait "))
            m_fixture->time.advance(step.mid(5).toInt());
        else
            m_rule->press(step);
    }
}

void tst_PinKeypadRule::keys_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<int>("filled");

    // The fourth digit starts a delay of 200 ms, after which the entry is checked. The rows give
    // the mode, the steps, the announcements expected in order and the boxes left filled.
    const QStringList four{"1", "2", "3", "4"};
    QTest::newRow("delete within the delay: no check")
        << "enter" << four + QStringList{"wait 100", "delete", "wait 500"} << QStringList() << 3;
    // By the end 250 ms have passed since the first fourth digit but 150 since the second. No
    // announcement means that the delete dropped the first check and the 5 began a new delay.
    QTest::newRow("fourth digit again within the delay: one check")
        << "enter" << four + QStringList{"wait 100", "delete", "5", "wait 150"} << QStringList()
        << 4;
    QTest::newRow("fourth, delete, fourth: announced once")
        << "enter" << four + QStringList{"wait 100", "delete", "5", "wait 500"}
        << QStringList{"unlock_pin 1235"} << 4;
    QTest::newRow("a fifth digit is ignored")
        << "enter" << four + QStringList{"5", "wait 200"} << QStringList{"unlock_pin 1234"} << 4;
    QTest::newRow("delete on empty boxes")
        << "enter" << QStringList{"delete"} + four + QStringList{"wait 200"}
        << QStringList{"unlock_pin 1234"} << 4;
    QTest::newRow("blank never does anything")
        << "enter" << QStringList{"1", "blank", "2", "BLANK", "3", "4", "wait 200"}
        << QStringList{"unlock_pin 1234"} << 4;
    // DELETE takes back the 2, leaving 1, and 3, 4, 5 complete the entry as 1345.
    QTest::newRow("key names in any case")
        << "enter" << QStringList{"1", "2", "DELETE", "3", "4", "5", "wait 200"}
        << QStringList{"unlock_pin 1345"} << 4;
    // One millisecond short of the delay; with the rows that wait 200 it fixes the limit exactly.
    QTest::newRow("nothing before the delay")
        << "enter" << four + QStringList{"wait 199"} << QStringList() << 4;
    QTest::newRow("edit: unchecked, boxes kept")
        << "edit" << four + QStringList{"wait 200"} << QStringList{"edit_pin 1234"} << 4;
    QTest::newRow("validate: unchecked, boxes kept")
        << "validate" << four + QStringList{"wait 200"} << QStringList{"validate_pin 1234"} << 4;
    QTest::newRow("unknown mode unlocks")
        << "other" << four + QStringList{"wait 200"} << QStringList{"unlock_pin 1234"} << 4;
    QTest::newRow("set-up: the first entry is kept, boxes emptied")
        << "setup" << four + QStringList{"wait 200"} << QStringList() << 0;
    // The digits must be handled as text: as a number, 0123 would be announced as 123.
    QTest::newRow("set-up match keeps the leading zero")
        << "setup" << QStringList{"0", "1", "2", "3", "wait 200", "0", "1", "2", "3", "wait 200"}
        << QStringList{"set_pin 0123"} << 4;
    // 1234 is followed by 1235, which does not match, and then by 1234 again. If the rule still
    // held the first 1234, this third entry would match and raise set_pin; instead it counts as a
    // new first entry and the boxes are emptied.
    QTest::newRow("set-up mismatch forgets the first entry")
        << "setup"
        << four + QStringList{"wait 200", "1", "2", "3", "5", "wait 200"} + four +
               QStringList{"wait 200"}
        << QStringList() << 0;
}

void tst_PinKeypadRule::keys()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, raised);
    QFETCH(int, filled);

    // The mode is set before any key, since it decides what the delayed check does with the
    // digits.
    m_rule->setLockType(mode);
    play(steps);
    QCOMPARE(announcements(m_fixture->recorder), raised);
    QCOMPARE(m_rule->filledCount(), filled);
}

void tst_PinKeypadRule::errorLookLastsUntilTheNextEntry()
{
    play({"1", "2"});
    m_rule->showInlineError("Wrong");
    // Showing an error also empties the boxes, so the next digit starts a new entry.
    QCOMPARE(m_rule->filledCount(), 0);
    QVERIFY(m_rule->showBorder());
    QVERIFY(m_rule->errorVisible());
    QCOMPARE(m_rule->errorText(), QStringLiteral("Wrong"));

    // Neither key adds a digit, so the error stays for the user to read.
    play({"delete", "blank"});
    QVERIFY(m_rule->showBorder());
    QVERIFY(m_rule->errorVisible());

    play({"7"});
    QVERIFY(!m_rule->showBorder());
    QVERIFY(!m_rule->errorVisible());
    QCOMPARE(m_rule->errorText(), QString());
    QCOMPARE(m_rule->filledCount(), 1);

    // The second digit of an entry leaves a fresh error alone.
    m_rule->showInlineError("Again wrong");
    // The error has emptied the boxes, so the 8 is a first digit again and clears the look.
    // Deleting it does not bring the error back.
    play({"8", "delete"});
    QVERIFY(!m_rule->errorVisible());
}

void tst_PinKeypadRule::hostCheckNeedsFourDigits()
{
    m_rule->setLockType("edit");
    play({"1", "2", "3"});
    // Called directly, as a host's own button could do, so the number of digits has to be checked
    // here too and not just before the delayed check.
    m_rule->pincodeHandler();
    QVERIFY(announcements(m_fixture->recorder).isEmpty());
    play({"4"});
    // The clock has not moved since the 4, so this one announcement comes from the direct call and
    // not from the delay.
    m_rule->pincodeHandler();
    QCOMPARE(announcements(m_fixture->recorder), QStringList{"edit_pin 1234"});
}

void tst_PinKeypadRule::confirmationHeader_data()
{
    QTest::addColumn<int>("editPinCliked");
    QTest::addColumn<bool>("resetupDone");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("headerAfterFirst");
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("error");

    // The entry made first is 4321; "same" repeats it and "other" differs in the last digit alone.
    const QStringList same{"4", "3", "2", "1", "wait 200"};
    const QStringList other{"4", "3", "2", "2", "wait 200"};
    QTest::newRow("first set-up, match")
        << 0 << true << same << CONFIRM_HEADER << QStringList{"set_pin 4321"} << 1 << "";
    QTest::newRow("edit flow, match")
        << 1 << true << same << "[Re-enter new PIN:]" << QStringList{"set_pin 4321"} << 1 << "";
    QTest::newRow("re-setup state, match: only the controller's event, no click")
        << 0 << false << same << CONFIRM_HEADER
        << QStringList{"setup_app_after_max_pin_attempted 4321"} << 0 << "";
    QTest::newRow("mismatch") << 0 << true << other << CONFIRM_HEADER << QStringList() << 0
                              << "[PINs don't match]";
}

// The set-up's second entry: the prompt it is asked with, what a match raises and records, and
// what a mismatch shows.
void tst_PinKeypadRule::confirmationHeader()
{
    QFETCH(int, editPinCliked);
    QFETCH(bool, resetupDone);
    QFETCH(QStringList, second);
    QFETCH(QString, headerAfterFirst);
    QFETCH(QStringList, raised);
    QFETCH(int, clicks);
    QFETCH(QString, error);

    // Both flags are set before the first key: the confirmation prompt depends on editPinCliked,
    // and the event raised by a match depends on the static flag.
    m_fixture->config->editPinCliked = editPinCliked;
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = resetupDone;
    m_rule->setLockType("setup");
    // The wait is part of the entry: the first four digits are taken, and the prompt changes, when
    // the delay has run out.
    play({"4", "3", "2", "1", "wait 200"});
    QCOMPARE(m_rule->headerText(), headerAfterFirst);
    play(second);

    QCOMPARE(announcements(m_fixture->recorder), raised);
    // Clicks are counted apart from other records, and the details are compared for clicks alone,
    // so the same loop serves the rows that expect none.
    const auto& records = m_fixture->tracker->records;
    int clickCount = 0;
    for (const auto& record : records) {
        if (record.action == "trackClick") {
            ++clickCount;
            QCOMPARE(record.section, QStringLiteral("Launch"));
            QCOMPARE(record.view, QStringLiteral("Setup PIN"));
            QCOMPARE(record.data.value("linkName"), QVariant("Launch:Setup PIN"));
        }
    }
    QCOMPARE(clickCount, clicks);
    QCOMPARE(m_rule->errorText(), error);
    // An expected error text marks the mismatch row; a match ends here, with its four boxes still
    // filled.
    if (error.isEmpty()) {
        QCOMPARE(m_rule->filledCount(), 4);
        return;
    }
    // Mismatch: the host's header back, the error look, the error record, boxes emptied.
    QCOMPARE(m_rule->headerText(), HOST_HEADER);
    QVERIFY(m_rule->showBorder());
    QCOMPARE(m_rule->filledCount(), 0);
    // The mismatch leaves one record in all, the error, and so no click next to it.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().section, QStringLiteral("Launch"));
    QCOMPARE(records.first().view, QStringLiteral("RepCreatePinError"));
    QCOMPARE(records.first().action, QStringLiteral("trackError"));
    QCOMPARE(records.first().data,
             (QVariantMap{{"errorCode", "DE2"},
                          {"errorURL", "languageModel.languageResourceVO.pin_error_match"}}));
}

void tst_PinKeypadRule::skipLinkAtStart_data()
{
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<bool>("shown");
    // -1 stands for a question not answered yet. Once an answer is stored, 0 or 1, the link is no
    // longer offered.
    QTest::newRow("never asked") << -1 << true;
    QTest::newRow("PIN chosen") << 0 << false;
    QTest::newRow("skipped") << 1 << false;
}

void tst_PinKeypadRule::skipLinkAtStart()
{
    QFETCH(int, isSkipPin);
    QFETCH(bool, shown);
    // Stored before a second rule is created, because the value at the start is what counts; the
    // rule from init() was made before the setting changed.
    m_fixture->config->setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    auto* rule = m_fixture->context->create<PinKeypadRule>(m_owner.get());
    QCOMPARE(rule->skipLinkAtStart(), shown);

    rule->skipPin();
    QCOMPARE(m_fixture->recorder.count(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN), 1);
}

// ---- The forgotten-PIN dialog ------------------------------------------------------------------

AlertElement* tst_PinKeypadRule::dialogElement(AlertElement::Kind kind) const
{
    return pinDialogElement(kind);
}

void tst_PinKeypadRule::submitPassword(const QString& password)
{
    submitPinDialogPassword(password);
}

void tst_PinKeypadRule::dialogWithEmptyBoxSendsNothing()
{
    m_rule->openForgotPin();
    QVERIFY(AlertManager::isOpen());
    submitPassword("");
    // The empty password is stopped in the dialog: no check is sent, and so no busy overlay is
    // shown that would wait for an answer.
    QVERIFY(m_fixture->login->checks.isEmpty());
    AlertElement* error = dialogElement(AlertElement::Kind::ErrorMessage);
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("[Please enter password.]"));
    QVERIFY(!LoadingManager::isOpen());

    // Not modal, and its close icon closes it.
    QVERIFY(AlertManager::isBackActive());
    AlertElement* close = AlertManager::alertPopupNew()->closeIcon();
    QVERIFY(close);
    close->tap();
    QVERIFY(!AlertManager::isOpen());
}

void tst_PinKeypadRule::dialogWrongPassword()
{
    m_rule->openForgotPin();
    submitPassword("guess");
    // Recorded as account and password: the dialog asks for the password alone, and the account
    // number rep42 is supplied without the user typing it.
    QCOMPARE(m_fixture->login->checks, QStringList{"rep42/guess"});
    // The mark names who asked. It is set with the request, and the answer is taken only while it
    // still matches.
    QCOMPARE(m_fixture->login->mark, ViewConstants::REP_SCREEN_LOCK_NEW);
    QVERIFY(LoadingManager::isOpen());

    // Raised by hand in place of the answer. A failure takes away the busy overlay but leaves the
    // dialog open for another try, and the mark is cleared.
    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(dialogElement(AlertElement::Kind::ErrorMessage)->text(),
             QStringLiteral("[Incorrect account number and/or password. Please try again.]"));
    QCOMPARE(m_fixture->login->mark, QString());
}

void tst_PinKeypadRule::dialogSuccess()
{
    m_rule->setProperty("openFrom", ViewConstants::SETTINGS_VIEW);
    m_rule->openForgotPin();
    submitPassword("right");
    // Cleared after the submit, so the positions compared below belong to events that the answer
    // sets off.
    m_fixture->recorder.clear();
    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);

    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(m_fixture->login->mark, QString());
    const int closed = m_fixture->recorder.indexOf(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN);
    const int opened = m_fixture->recorder.indexOf(PageNavigationEvents::CHANGE_VIEW);
    // indexOf gives a negative number for an event not found, so the first must be proved present
    // before the order means anything. The PIN screen has to close before the next view opens.
    QVERIFY(closed >= 0);
    QVERIFY(opened > closed);
    // openFrom is passed on to the new view, so it knows where the user came from.
    QCOMPARE(m_fixture->recorder.last(PageNavigationEvents::CHANGE_VIEW).data(),
             QVariant(QVariantMap{{"view", "RepLockView"}, {"openFrom", "SettingsView"}}));

    // A later answer finds no dialog of the pad's and changes nothing.
    m_fixture->recorder.clear();
    // The mark is put back to the pad's own, so a missing dialog is the one reason left for
    // ignoring the answer.
    m_fixture->login->mark = ViewConstants::REP_SCREEN_LOCK_NEW;
    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(!m_fixture->recorder.contains(PageNavigationEvents::CHANGE_VIEW));
}

void tst_PinKeypadRule::dialogIgnoresOtherChecks_data()
{
    QTest::addColumn<bool>("success");
    QTest::newRow("success") << true;
    QTest::newRow("failure") << false;
}

// Another caller's answer while the dialog is open: the dialog, the busy overlay and the mark
// stay as they are.
void tst_PinKeypadRule::dialogIgnoresOtherChecks()
{
    QFETCH(bool, success);
    m_rule->openForgotPin();
    submitPassword("right");
    // The pad's mark is overwritten as another view's check would do, while the dialog still
    // waits. The answer that follows therefore belongs to that view.
    m_fixture->login->mark = ViewConstants::CUSTOMER_DETAILS_VIEW;
    m_fixture->recorder.clear();
    m_fixture->bus.raise(success ? AppDataEvent::PASSWORD_VALIDATION_SUCCESS
                                 : AppDataEvent::PASSWORD_VALIDATION_FAILURE);

    QVERIFY(AlertManager::isOpen());
    QVERIFY(!dialogElement(AlertElement::Kind::ErrorMessage)->isVisible());
    // The pad's own request is still unanswered, so its busy overlay has to stay.
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(m_fixture->login->mark, ViewConstants::CUSTOMER_DETAILS_VIEW);
    QVERIFY(!m_fixture->recorder.contains(PageNavigationEvents::CHANGE_VIEW));
    QVERIFY(!m_fixture->recorder.contains(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN));
}

QTEST_MAIN(tst_PinKeypadRule)
#include "tst_PinKeypadRule.moc"
