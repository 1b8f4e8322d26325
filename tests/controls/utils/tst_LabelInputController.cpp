/*
 * Drives a label that is filled in through a number key pad, pressing the pad's keys in code. A
 * tap empties the label and opens the pad, each key press changes the pad's entry and the label
 * with it, and closing keeps the entry or brings the prompt back. The label reports through its
 * own signals, logged here with the text at that moment, and announces the pad's opening and
 * closing on an event bus, where a recorder collects them. An open pad also raises a process-wide
 * flag in AppConstants, which must drop on every way of closing.
 */
#include "controls/events/LabelInputEvents.h"
#include "controls/events/NumberKeyPadEvents.h"
#include "controls/utils/LabelInputController.h"
#include "controls/utils/NumberKeyPadLogic.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

// QVariant must know this type before it can be a column of test data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(EventKey)

// The key-pad label's rules, with the pad driven directly (no display).
class tst_LabelInputController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void eventsHaveTheirStrings_data();
    void eventsHaveTheirStrings();
    void typingReportsEveryChange();
    void openingEmptiesTheLabelAndAnnouncesThePad();
    void closingRestoresThePromptOrKeepsTheEntry_data();
    void closingRestoresThePromptOrKeepsTheEntry();
    void doneWithNothingTypedRestoresThePromptWithoutUpdate();
    void aValueTheOwnerWritesBackBecomesTheEntry();
    void tapWhileOpenAndHideWithoutPadDoNothing();
    void limitAndTurningReachTheOpenPad();
    void aLabelThatGoesTakesItsPad();

private:
    // Records the label's own signals, each with the label's text at that moment.
    void record();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<LabelInputController> m_label;
    QStringList m_log;
};

void tst_LabelInputController::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_label = std::make_unique<LabelInputController>();
    m_label->setBus(m_bus.get());
    // A stage of 360 by 640 is taller than wide, which gives orientation 0 until a test turns it.
    m_label->setStageWidth(360);
    m_label->setStageHeight(640);
    // One test object serves all tests, so lines logged by the test before must go. Recording
    // starts after the setup, whose own changes are therefore not logged.
    m_log.clear();
    record();
}

void tst_LabelInputController::cleanup()
{
    // Teardown runs against the order of init(): the label holds a plain pointer to the bus and
    // the recorder a reference to it, so the bus must outlast both.
    m_label.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_LabelInputController::record()
{
    LabelInputController* label = m_label.get();
    // Builds one slot for each signal. The text is read when the signal fires, not when it is
    // connected, so a line such as update:12 shows what a listener would find at that moment.
    auto log = [this, label](const char* name) {
        return [this, label, name] { m_log << QStringLiteral("%1:%2").arg(name, label->text()); };
    };
    connect(label, &LabelInputController::updateInput, this, log("update"));
    connect(label, &LabelInputController::commitInput, this, log("commit"));
    connect(label, &LabelInputController::keyboardActivate, this, log("activate"));
    connect(label, &LabelInputController::keyboardDeactivate, this, log("deactivate"));
}

void tst_LabelInputController::eventsHaveTheirStrings_data()
{
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    const QString label = QStringLiteral("LabelInputEvents");
    const QString pad = QStringLiteral("NumberKeyPadEvents");
    QTest::newRow("UPDATE_INPUT") << LabelInputEvents::UPDATE_INPUT << label << "updateInput";
    QTest::newRow("COMMIT_INPUT") << LabelInputEvents::COMMIT_INPUT << label << "commitInput";
    QTest::newRow("KEYPAD_CLOSE") << NumberKeyPadEvents::KEYPAD_CLOSE << pad << "keypadClose";
    QTest::newRow("pad UPDATE_INPUT") << NumberKeyPadEvents::UPDATE_INPUT << pad << "updateInput";
    QTest::newRow("VALUE_COMMIT") << NumberKeyPadEvents::VALUE_COMMIT << pad << "valueCommit";
    QTest::newRow("KEYBOARD_ACTIVATE")
        << NumberKeyPadEvents::KEYBOARD_ACTIVATE << pad << "keyboardActivate";
    QTest::newRow("KEYBOARD_DEACTIVATE")
        << NumberKeyPadEvents::KEYBOARD_DEACTIVATE << pad << "keyboardDeactivate";
}

// The label's and the pad's update share a string but are two types: their classes differ.
void tst_LabelInputController::eventsHaveTheirStrings()
{
    QFETCH(EventKey, key);
    QTEST(key.eventClass, "eventClass");
    QTEST(key.type, "type");
    // Comparing the type strings alone would mix the two up; the class is part of the key, so a
    // listener for one does not match the other.
    QVERIFY(!(LabelInputEvents::UPDATE_INPUT == NumberKeyPadEvents::UPDATE_INPUT));
    QVERIFY(!NumberKeyPadEvents(NumberKeyPadEvents::KEYPAD_CLOSE).bubbles());
}

void tst_LabelInputController::typingReportsEveryChange()
{
    m_label->tap();
    NumberKeyPadLogic* pad = m_label->keyPad();
    QVERIFY(pad);
    pad->press(QStringLiteral("1"));
    pad->press(QStringLiteral("2"));
    pad->press(QStringLiteral("delete"));
    // Opening logs activate with an empty text and no update. Then 1, 12 and, after delete, 1
    // again are each reported once, with the label already changed.
    QCOMPARE(m_log, (QStringList{"activate:", "update:1", "update:12", "update:1"}));
    QCOMPARE(m_label->displayText(), QStringLiteral("1"));
}

void tst_LabelInputController::openingEmptiesTheLabelAndAnnouncesThePad()
{
    m_label->setDisplayText(QStringLiteral("7"));
    QCOMPARE(m_label->text(), QStringLiteral("7"));
    m_label->tap();
    QVERIFY(m_label->isKeyPadOpen());
    // The 7 is cleared from label and pad alike, so the first key starts a new entry and is not
    // appended to the old value.
    QCOMPARE(m_label->text(), QString());
    QCOMPARE(m_label->keyPad()->displayText(), QString());
    QCOMPARE(m_label->keyPad()->maxChars(), LabelInputController::DEFAULT_MAX_CHARS);
    QVERIFY(AppConstants::isNumKeyPadOpen());
    QCOMPARE(m_recorder->count(NumberKeyPadEvents::KEYBOARD_ACTIVATE), 1);
    const Event activate = m_recorder->last(NumberKeyPadEvents::KEYBOARD_ACTIVATE);
    QVERIFY(activate.bubbles());
    // The event carries the label that opened the pad as its target, so a listener on a shared bus
    // can tell labels apart.
    QCOMPARE(NumberKeyPadEvents::target(activate), m_label.get());
}

void tst_LabelInputController::closingRestoresThePromptOrKeepsTheEntry_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("promptAfter");

    QTest::newRow("nothing typed") << "1" << QStringList{} << "1"
                                   << "1";
    QTest::newRow("nothing typed, no prompt") << "" << QStringList{} << ""
                                              << "";
    // What counts is the entry at closing: 4 followed by delete is empty again, so the prompt 3
    // returns as if no key had been pressed.
    QTest::newRow("typed then deleted") << "3" << QStringList{"4", "delete"} << "3"
                                        << "3";
    // An entry replaces the prompt, so the next opening that ends with nothing typed would show 25
    // and not 1.
    QTest::newRow("entry becomes the prompt") << "1" << QStringList{"2", "5"} << "25"
                                              << "25";
}

void tst_LabelInputController::closingRestoresThePromptOrKeepsTheEntry()
{
    QFETCH(QString, prompt);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    m_label->setPromptText(prompt);
    m_label->tap();
    for (const QString& key : keys)
        m_label->keyPad()->press(key);
    // Drops the lines of opening and typing, so that the two expected below come from closing
    // alone.
    m_log.clear();
    m_label->keyPad()->close();
    QVERIFY(!m_label->isKeyPadOpen());
    QVERIFY(!AppConstants::isNumKeyPadOpen());
    QCOMPARE(m_log.size(), 2);
    QVERIFY(m_log.first().startsWith(QStringLiteral("deactivate:")));
    // The update comes last and already carries the restored prompt or the kept entry, so a
    // listener reads the final value from it.
    QCOMPARE(m_log.last(), "update:" + shown);
    QCOMPARE(m_label->text(), shown);
    QCOMPARE(m_label->displayText(), shown);
    QTEST(m_label->promptText(), "promptAfter");
    QCOMPARE(m_recorder->count(NumberKeyPadEvents::KEYBOARD_DEACTIVATE), 1);
}

void tst_LabelInputController::doneWithNothingTypedRestoresThePromptWithoutUpdate()
{
    m_label->setPromptText(QStringLiteral("1"));
    m_label->tap();
    m_log.clear();
    m_label->keyPad()->press(QStringLiteral("done"));
    // Both signals fire while the text is still empty, and the prompt returns after them without
    // an update. Closing the pad without done does send that update, so a listener must not count
    // on one here.
    QCOMPARE(m_log, (QStringList{"commit:", "deactivate:"}));
    QCOMPARE(m_label->text(), QStringLiteral("1"));
    QVERIFY(!m_label->isKeyPadOpen());
    QVERIFY(!AppConstants::isNumKeyPadOpen());
    // The filter keeps only names of the pad's class: the bus saw the opening and the closing, and
    // no pad event for the done key.
    QCOMPARE(m_recorder->names().filter(NumberKeyPadEvents::CLASS),
             (QStringList{"NumberKeyPadEvents.keyboardActivate",
                          "NumberKeyPadEvents.keyboardDeactivate"}));
}

void tst_LabelInputController::aValueTheOwnerWritesBackBecomesTheEntry()
{
    // The quantity box writes "0" back for an emptied entry; the next digit is appended to it.
    connect(m_label.get(), &LabelInputController::updateInput, this, [this] {
        // Writing only when the text is empty also keeps this handler from answering its own
        // change.
        if (m_label->text().isEmpty())
            m_label->setDisplayText(QStringLiteral("0"));
    });
    m_label->tap();
    m_label->keyPad()->press(QStringLiteral("4"));
    m_label->keyPad()->press(QStringLiteral("delete"));
    // The value written back during the update has reached the pad as its entry. The next key is
    // therefore added to 0, which makes 05 and not 5.
    QCOMPARE(m_label->keyPad()->displayText(), QStringLiteral("0"));
    m_label->keyPad()->press(QStringLiteral("5"));
    QCOMPARE(m_label->text(), QStringLiteral("05"));
}

void tst_LabelInputController::tapWhileOpenAndHideWithoutPadDoNothing()
{
    // With no pad open there is nothing to close, so not even a deactivate may be sent.
    m_label->hideKeyboard();
    QVERIFY(m_log.isEmpty());
    m_label->tap();
    NumberKeyPadLogic* pad = m_label->keyPad();
    pad->press(QStringLiteral("9"));
    // A second tap must not run the opening steps again, as they would empty the 9 and replace the
    // pad.
    m_label->tap();
    QCOMPARE(m_label->keyPad(), pad);
    QCOMPARE(m_label->text(), QStringLiteral("9"));
    // Hiding from the label's side ends like closing the pad: the 9 is reported in an update and
    // becomes the prompt.
    m_label->hideKeyboard();
    QVERIFY(!m_label->isKeyPadOpen());
    QCOMPARE(m_log.last(), QStringLiteral("update:9"));
    QCOMPARE(m_label->promptText(), QStringLiteral("9"));
}

void tst_LabelInputController::limitAndTurningReachTheOpenPad()
{
    m_label->setMaxChars(3);
    m_label->tap();
    QCOMPARE(m_label->keyPad()->orientation(), 0);
    // The limit taken over at opening is not final; a later change is passed on to the pad that is
    // already open.
    m_label->setMaxChars(2);
    QCOMPARE(m_label->keyPad()->maxChars(), 2);
    m_label->keyPad()->press(QStringLiteral("8"));
    // The two sides change one after the other, so the stage is 640 by 640 in between. Once it is
    // wider than high, label and pad both turn to 1 and the typed 8 survives.
    m_label->setStageWidth(640);
    m_label->setStageHeight(360);
    QCOMPARE(m_label->keyPad()->orientation(), 1);
    QCOMPARE(m_label->orientation(), 1);
    QCOMPARE(m_label->keyPad()->displayText(), QStringLiteral("8"));
    QCOMPARE(m_label->text(), QStringLiteral("8"));
}

void tst_LabelInputController::aLabelThatGoesTakesItsPad()
{
    m_label->tap();
    QVERIFY(AppConstants::isNumKeyPadOpen());
    // The label is destroyed with its pad still open, and the flag must drop with it. The reset in
    // cleanup() then finds an empty pointer and does nothing.
    m_label.reset();
    QVERIFY(!AppConstants::isNumKeyPadOpen());
}

QTEST_GUILESS_MAIN(tst_LabelInputController)
#include "tst_LabelInputController.moc"
