/*
 * Types PINs into the pad under test key by key on virtual time and compares the events it raises
 * and the app-wide wrong-entry count with table rows. init() stores PIN 1234 and zeroes the count,
 * makePad() creates the pad, enter() types four digits and lets the delayed check run, and
 * raised() turns the recorded events into short strings. The count lives both in a static and in
 * the stored user record, so restart() wipes what is in memory and reads the record back.
 * Settings, PIN and flags that a case needs are put on the fixture's config before the pad opens.
 */
#include "account/PinFixture.h"
#include "account/utils/PinLimitRule.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/utils/PinAttemptLimit.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"

namespace {
// A market limit row that means "the market settings bring no block".
constexpr int NO_BLOCK = -1000;
// What the pad raised, in order: "type" or "type digits".
QStringList raised(const BusRecorder& recorder)
{
    QStringList found;
    // Other events on the bus are skipped, so an expected list names only lock events and these
    // three view events. A right entry of 1234 in the enter mode gives "unlock_pin 1234", a wrong
    // one just "show_pincode_error".
    for (const Event& event : recorder.events()) {
        const EventKey& key = event.key();
        if (key.eventClass == RepScreenLockEvent::CLASS)
            found.append(key.type + " " + RepScreenLockEvent::passwordOf(event));
        else if (key == ViewEvent::SHOW_PINCODE_ERROR || key == ViewEvent::MAX_PIN_ATTEMPTED ||
                 key == ViewEvent::RESET_PINVIEW)
            found.append(key.type);
    }
    return found;
}
} // namespace

// The pad that compares and counts, driven entry by entry on virtual time against a real
// encrypted user record: the limit, the count's reset and survival across a restart, the
// modes, the links and compact form, and its forgotten-PIN dialog.
class tst_PinLimitRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test runs a slot once per row of the _data slot with the same name, with init() and
    // cleanup() around each row, so rows share only statics.
    void entries_data();
    void entries();
    void startAtTheLimit_data();
    void startAtTheLimit();
    void oneCheckPerEntry_data();
    void oneCheckPerEntry();
    void setUpConfirmedAlwaysSetsThePin();
    void links_data();
    void links();
    void compactForm_data();
    void compactForm();
    void dialogSuccessClearsTheCount();
    void otherPasswordChecksChangeNothing_data();
    void otherPasswordChecksChangeNothing();

private:
    PinLimitRule* makePad(const QString& mode = PinKeypadRule::ENTER_PIN);
    void enter(const QString& digits);
    void restart();

    std::unique_ptr<PinFixture> m_fixture;
    // Passed to create() as the pad's owner and replaced on a restart; m_rule merely points at the
    // current pad and is null until makePad() runs.
    std::unique_ptr<QObject> m_owner;
    PinLimitRule* m_rule = nullptr;
};

void tst_PinLimitRule::init()
{
    m_fixture = std::make_unique<PinFixture>();
    m_owner = std::make_unique<QObject>();
    // The count is static and would otherwise carry over from the row before.
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 0;
    m_fixture->config->userVO().pin = 1234;
    // Saved as well as set, because restart() blanks the user record in memory and reads the PIN
    // back from the database.
    m_fixture->config->saveUserData();
}

void tst_PinLimitRule::cleanup()
{
    // Alerts and the busy loader are reached through static calls, so a dialog left open by one
    // case would still be there in the next.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // The owner goes before the fixture, whose context created the pad.
    m_owner.reset();
    m_fixture.reset();
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 0;
}

PinLimitRule* tst_PinLimitRule::makePad(const QString& mode)
{
    // Making a pad doesn't touch the count here, so a second pad in the same case carries on from
    // the first one's count.
    m_rule = m_fixture->context->create<PinLimitRule>(m_owner.get());
    m_rule->setLockType(mode);
    return m_rule;
}

// Four keys, the check's delay, and the host's answer to an error (boxes emptied).
void tst_PinLimitRule::enter(const QString& digits)
{
    for (const QChar digit : digits)
        m_rule->press(digit);
    // The last key only starts the delay. Without this step the entry would not be checked and no
    // event would be recorded.
    m_fixture->time.advance(PinPadRule::CHECK_DELAY_MS);
    m_rule->showInlineError();
}

// The app killed and started again: the app-wide count is gone, the user record is read back
// from the database and a new pad opens.
void tst_PinLimitRule::restart()
{
    // Read first: the old pad belongs to the owner replaced on the next line.
    const QString mode = m_rule->lockType();
    m_owner = std::make_unique<QObject>();
    AppConstants::MAX_PIN_ATTEMPT_COUNT = 0;
    // A blank record makes sure that the PIN and the count seen afterwards come from the database
    // and not from memory.
    m_fixture->config->userVO() = UserVO();
    m_fixture->config->getUserData();
    makePad(mode);
}

void tst_PinLimitRule::entries_data()
{
    // NO_BLOCK leaves the settings without a limit block; other values, 0 and negative ones
    // included, are written into one.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("storedPin");
    QTest::addColumn<QString>("mode");
    // Four digits per entry; "restart" kills and restarts the app.
    QTest::addColumn<QStringList>("steps");
    // Strings in the form raised() builds, in the order the events came. The count is what must
    // stand after the last step and again after one more restart.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("count");

    const QString wrong = "9999";
    const QString error = "show_pincode_error";
    const QString limit = "max_pin_attempted";
    // The count goes 1, 2, 3, 4 with an error each time; the fifth entry makes it 5, equal to the
    // limit, and raises the limit event instead of an error.
    QTest::newRow("limit 5: four errors, the fifth ends the pad")
        << 5 << 1234 << "enter" << QStringList(5, wrong)
        << QStringList{error, error, error, error, limit} << 5;
    QTest::newRow("no market block: the limit is 5")
        << NO_BLOCK << 1234 << "enter" << QStringList(5, wrong)
        << QStringList{error, error, error, error, limit} << 5;
    // The count runs 1, 2, 3, drops to 0 on the right PIN and ends at 1. Without the reset the
    // last entry would make it 4.
    QTest::newRow("three wrong, right, wrong: counted afresh")
        << 5 << 1234 << "enter" << QStringList{wrong, wrong, wrong, "1234", wrong}
        << QStringList{error, error, error, "unlock_pin 1234", error} << 1;
    // The restart zeroes the static, but 3 is read back from the record, so the next two entries
    // make 4 and 5.
    QTest::newRow("three wrong, restart, two wrong: the limit")
        << 5 << 1234 << "enter" << QStringList{wrong, wrong, wrong, "restart", wrong, wrong}
        << QStringList{error, error, error, error, limit} << 5;
    // A limit below 1 acts like 1: the first wrong entry makes the count 1 and ends the pad. The
    // right PIN after it gets the same event and the count stays 1.
    QTest::newRow("market limit 0: the first wrong PIN")
        << 0 << 1234 << "enter" << QStringList{wrong, "1234"} << QStringList{limit, limit} << 1;
    QTest::newRow("market limit below 0: the first wrong PIN")
        << -3 << 1234 << "validate" << QStringList{wrong, wrong} << QStringList{limit, limit} << 1;
    // The count of 1 comes back from the record, so a new pad refuses 1234 from its first entry.
    QTest::newRow("market limit 0, restart: the right PIN is refused")
        << 0 << 1234 << "enter" << QStringList{wrong, "restart", "1234"}
        << QStringList{limit, limit} << 1;
    QTest::newRow("limit 1: the first wrong PIN")
        << 1 << 1234 << "enter" << QStringList{wrong} << QStringList{limit} << 1;
    // A stored -1 stands for no PIN. No typed entry can equal it, not even "0000", which reads as
    // 0.
    QTest::newRow("no PIN set: every entry wrong")
        << 5 << -1 << "enter" << QStringList{"1234", "0000"} << QStringList{error, error} << 2;
    // The PIN is stored as a number, so "0000" has to match 0, while the event still carries the
    // four digits as typed.
    QTest::newRow("leading zeros against a stored 0")
        << 5 << 0 << "enter" << QStringList{"0000"} << QStringList{"unlock_pin 0000"} << 0;
    QTest::newRow("validate: the right PIN")
        << 5 << 1234 << "validate" << QStringList{"1234"} << QStringList{"validate_pin 1234"} << 0;
    // The first wrong entry makes 1 of 2 and gives an error, the second reaches 2 and gives the
    // limit event, just as in the enter mode.
    QTest::newRow("validate: counted like the lock")
        << 2 << 1234 << "validate" << QStringList{wrong, wrong} << QStringList{error, limit} << 2;
    // At the limit the pad takes no PIN at all, the right one included, and counts no more.
    QTest::newRow("limit reached: the right PIN is refused")
        << 2 << 1234 << "enter" << QStringList{wrong, wrong, "1234"}
        << QStringList{error, limit, limit} << 2;
    QTest::newRow("limit reached, restart: the right PIN is refused")
        << 2 << 1234 << "enter" << QStringList{wrong, wrong, "restart", "1234"}
        << QStringList{error, limit, limit} << 2;
    // The third wrong entry raises the limit event again but leaves the count at 2.
    QTest::newRow("limit reached: a wrong PIN counts no more")
        << 2 << 1234 << "validate" << QStringList{wrong, wrong, wrong}
        << QStringList{error, limit, limit} << 2;
    // With limit 1 a single counted miss would end the pad. Here neither entry matches the stored
    // 1234, yet both are handed on and the count stays 0.
    QTest::newRow("edit: any digits, never counted")
        << 1 << 1234 << "edit" << QStringList{wrong, "0000"}
        << QStringList{"edit_pin 9999", "edit_pin 0000"} << 0;
}

void tst_PinLimitRule::entries()
{
    QFETCH(int, limit);
    QFETCH(int, storedPin);
    QFETCH(QString, mode);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, count);

    // Skipping the block altogether differs from writing a limit of 0, which ends the pad on the
    // first miss.
    if (limit != NO_BLOCK) {
        FullRepOrderingVO block;
        block.maxRetriesForInvalidPIN = limit;
        m_fixture->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    }
    m_fixture->config->userVO().pin = storedPin;
    // Saved before the pad opens, so that a "restart" step reads back this row's PIN and not the
    // 1234 from init().
    m_fixture->config->saveUserData();
    makePad(mode);
    for (const QString& step : steps) {
        if (step == "restart")
            restart();
        else
            enter(step);
    }
    QCOMPARE(raised(m_fixture->recorder), expected);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, count);
    // One more restart shows that the count reached the record. For "three wrong, right, wrong" it
    // must read back 1, so the reset and the later miss were both stored.
    restart();
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, count);
}

void tst_PinLimitRule::startAtTheLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("atLimit");

    // 4 is one short of 5, so the flags stay set; the next row reaches the limit exactly.
    QTest::newRow("limit 5, four wrong") << 5 << 4 << false;
    QTest::newRow("limit 5, five wrong") << 5 << 5 << true;
    QTest::newRow("limit 1, one wrong") << 1 << 1 << true;
    QTest::newRow("limit 0, one wrong") << 0 << 1 << true;
    QTest::newRow("limit below 0, one wrong") << -2 << 1 << true;
    // With nothing counted the limit isn't reached, although 0 >= 0 holds. A plain comparison of
    // count and limit would get this row wrong.
    QTest::newRow("limit 0, none wrong") << 0 << 0 << false;
}

// A start that finds the stored count at the limit keeps asking for the password.
void tst_PinLimitRule::startAtTheLimit()
{
    QFETCH(int, limit);
    QFETCH(int, count);
    QFETCH(bool, atLimit);
    FullRepOrderingVO block;
    block.maxRetriesForInvalidPIN = limit;
    m_fixture->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // Both copies of the flag, the persisted one and the static one, start as true, so the checks
    // below can tell whether settle() cleared them or left them alone.
    PersistenceModel::setValue(PinAttemptLimit::RESETUP_PIN_KEY, true);
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
    m_fixture->config->setPinAttemptCount(count);

    // Works on the config alone, with no pad open. At the limit both copies must turn false, below
    // it both must stay true.
    PinAttemptLimit::settle(*m_fixture->config);
    QCOMPARE(AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT, !atLimit);
    QCOMPARE(PersistenceModel::getValue(PinAttemptLimit::RESETUP_PIN_KEY).toBool(), !atLimit);
}

void tst_PinLimitRule::oneCheckPerEntry_data()
{
    // "wait N" moves the clock by N ms, "save" calls the pad's handler directly, and anything else
    // is pressed as a key.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("count");

    const QStringList right{"1", "2", "3", "4"};
    const QStringList wrong{"9", "9", "9", "9"};
    // 100 ms lies within the delay, so the first check is still pending when the digit is deleted
    // and typed again. Only one check may come of the two fourth digits.
    QTest::newRow("fourth digit typed again within the delay")
        << right + QStringList{"wait 100", "delete", "4", "wait 500"}
        << QStringList{"validate_pin 1234"} << 0;
    // The delayed check has already handed the entry on by 200 ms, so neither save may raise the
    // event again.
    QTest::newRow("save after the check")
        << right + QStringList{"wait 200", "save", "save"} << QStringList{"validate_pin 1234"} << 0;
    // The save and the delayed check both meet the same entry here, and together they may raise
    // only one event.
    QTest::newRow("save before the check")
        << right + QStringList{"save", "wait 500"} << QStringList{"validate_pin 1234"} << 0;
    // Two saves and the delayed check see the same four digits. Counting each of them would give 3
    // instead of 1.
    QTest::newRow("a wrong entry saved too: counted once")
        << wrong + QStringList{"save", "wait 500", "save"} << QStringList{"show_pincode_error"}
        << 1;
    // Deleting a digit after the check makes the entry new, even though the retyped digits are
    // 1234 again, so a second event is right.
    QTest::newRow("a new entry is checked again")
        << right + QStringList{"wait 200", "delete", "4", "wait 200"}
        << QStringList{"validate_pin 1234", "validate_pin 1234"} << 0;
}

// A confirmation hands each entry on once, so the guarded step never runs twice for it.
void tst_PinLimitRule::oneCheckPerEntry()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, count);

    // The keys are pressed directly instead of through enter(), whose showInlineError() would
    // empty the boxes before a later "save".
    makePad(PinKeypadRule::VALIDATE_PIN);
    for (const QString& step : steps) {
        // Dropping the five characters of "wait " leaves the number: "wait 100" gives 100.
        if (step.startsWith("wait "))
            m_fixture->time.advance(step.mid(5).toInt());
        else if (step == "save")
            m_rule->pincodeHandler();
        else
            m_rule->press(step);
    }
    QCOMPARE(raised(m_fixture->recorder), expected);
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, count);
}

void tst_PinLimitRule::setUpConfirmedAlwaysSetsThePin()
{
    // This static is not reset in cleanup(), and rows of startAtTheLimit() that stay below the
    // limit leave it true.
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    makePad(PinKeypadRule::SETUP_PIN);
    // The entries are taken in pairs, a choice and its confirmation. 1234 and 1235 differ, so
    // nothing is set and the pad starts over; 4321 twice sets the PIN.
    for (const QString& entry : {"1234", "1235", "4321", "4321"}) {
        for (const QChar digit : QString(entry))
            m_rule->press(digit);
        m_fixture->time.advance(PinPadRule::CHECK_DELAY_MS);
    }
    QCOMPARE(raised(m_fixture->recorder), QStringList{"set_pin 4321"});
    const auto& records = m_fixture->tracker->records;
    // Only the failed confirmation is tracked; the pair that matched adds no record.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().view, QStringLiteral("RepCreatePinError"));
    QCOMPARE(records.first().data.value("errorCode"), QVariant("401"));
}

void tst_PinLimitRule::links_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<bool>("forgot");
    QTest::addColumn<bool>("skip");

    QTest::newRow("screenLock") << "screenLock" << -1 << true << false;
    QTest::newRow("validate") << "validate" << -1 << true << false;
    // The skip link needs both this name and a setting of -1. Once the setting is 0 or 1, the same
    // name shows neither link.
    QTest::newRow("skipPin, never asked") << "skipPin" << -1 << false << true;
    QTest::newRow("skipPin, PIN chosen") << "skipPin" << 0 << false << false;
    QTest::newRow("skipPin, skipped") << "skipPin" << 1 << false << false;
    QTest::newRow("any other name") << "pad" << -1 << false << false;
    QTest::newRow("no name") << "" << -1 << false << false;
}

void tst_PinLimitRule::links()
{
    QFETCH(QString, name);
    QFETCH(int, isSkipPin);
    QFETCH(bool, forgot);
    QFETCH(bool, skip);

    m_fixture->config->setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    makePad()->setInstanceName(name);
    QCOMPARE(m_rule->hasForgotPinLink(), forgot);
    QCOMPARE(m_rule->hasSkipLink(), skip);
    // Only the row that offers the link goes on to use it.
    if (!skip)
        return;
    // This pad's skip is announced for the set-up screen, not taken as the controller's skip.
    m_rule->skipPin();
    QCOMPARE(m_fixture->recorder.count(ViewEvent::SKIP_PINVIEW), 1);
    QVERIFY(!m_fixture->recorder.contains(RepScreenLockEvent::SETUP_APP_AFTER_SKIP_PIN));
}

void tst_PinLimitRule::compactForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("editPinCliked");
    QTest::addColumn<bool>("submission");
    QTest::addColumn<bool>("compact");

    // The one row without any of the three reasons for the compact form. Each row after it
    // switches on a single reason, so each must be enough by itself.
    QTest::newRow("lock") << "screenLock" << 0 << false << false;
    QTest::newRow("validate name") << "validate" << 0 << false << true;
    QTest::newRow("order submission") << "screenLock" << 0 << true << true;
    QTest::newRow("PIN change under way") << "screenLock" << 1 << false << true;
}

void tst_PinLimitRule::compactForm()
{
    QFETCH(QString, name);
    QFETCH(int, editPinCliked);
    QFETCH(bool, submission);
    QFETCH(bool, compact);

    m_fixture->config->editPinCliked = editPinCliked;
    makePad()->setInstanceName(name);
    m_rule->setCallFromRepOrderSubmission(submission);
    QCOMPARE(m_rule->compact(), compact);
}

void tst_PinLimitRule::dialogSuccessClearsTheCount()
{
    makePad();
    // Two misses leave a count of 2 to clear, below the limit of 5 that applies without a market
    // block.
    enter("9999");
    enter("9999");
    m_rule->openForgotPin();
    submitPinDialogPassword("right");
    QCOMPARE(m_fixture->login->checks, QStringList{"rep42/right"});
    // The mark names the view that asked for the password check. The pad takes an answer as its
    // own only while its mark is there.
    QCOMPARE(m_fixture->login->mark, ViewConstants::REP_SCREEN_LOCK);
    // Drops the two error events, so that the list below holds only what the answer brings.
    m_fixture->recorder.clear();

    // The answer is raised by hand, since the fixture's login only notes the check.
    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QCOMPARE(raised(m_fixture->recorder), QStringList{"reset_pinview"});
    QCOMPARE(m_fixture->login->mark, QString());
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!LoadingManager::isOpen());
    // The count must be 0 after reading the record back too; clearing the static alone would bring
    // the 2 back here.
    restart();
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 0);
}

void tst_PinLimitRule::otherPasswordChecksChangeNothing_data()
{
    QTest::addColumn<QString>("mark");
    QTest::newRow("a customer's deletion") << QStringLiteral("coustomer_details_view");
    QTest::newRow("the keypad's dialog") << ViewConstants::REP_SCREEN_LOCK_NEW;
    QTest::newRow("no mark") << QString();
}

void tst_PinLimitRule::otherPasswordChecksChangeNothing()
{
    QFETCH(QString, mark);
    makePad();
    enter("9999");
    m_rule->openForgotPin();
    // Set after the dialog opens, so the pad's own dialog is up while the answers belong to
    // somebody else.
    m_fixture->login->mark = mark;
    m_fixture->recorder.clear();

    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    m_fixture->bus.raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
    QCOMPARE(raised(m_fixture->recorder), QStringList());
    // The mark has to survive for the view that set it, and the pad's dialog stays open without an
    // error message.
    QCOMPARE(m_fixture->login->mark, mark);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(!pinDialogElement(AlertElement::Kind::ErrorMessage)->isVisible());
    QCOMPARE(AppConstants::MAX_PIN_ATTEMPT_COUNT, 1);
}

// The generated .moc is included below because the Q_OBJECT class is defined in this .cpp and not
// in a header.
QTEST_MAIN(tst_PinLimitRule)
#include "tst_PinLimitRule.moc"
