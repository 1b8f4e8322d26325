/*
 * Presses keys on a NumberKeyPadLogic by name and checks the entry text, the signals it raises and
 * the open flag kept in AppConstants. That flag is shared state outside the pad: the pad answers
 * when it is cleared elsewhere, so a test can close the pad without touching it. Each test builds
 * its own pad, which counts as open from construction, on top of the fresh TempAppStorage that
 * init() makes. Where a test needs keys typed beforehand, most spies are attached after them, so
 * that their counts cover only the step under test.
 */
#include "controls/utils/NumberKeyPadLogic.h"
#include "core/constants/AppConstants.h"
#include "support/TempAppStorage.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Counts the key presses that reach it, to see whether the pad swallowed them.
class KeyReceiver : public QObject {
public:
    int presses = 0;

protected:
    bool event(QEvent* event) override
    {
        // QCoreApplication::sendEvent() offers an event to the event filters before it calls
        // event(), so a press that a filter takes is not counted here.
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return QObject::event(event);
    }
};

void pressKeys(NumberKeyPadLogic& pad, const QStringList& keys)
{
    // Goes through press() with key names, the way a touched pad key does; device keys arrive as
    // QKeyEvents instead and follow another path.
    for (const QString& key : keys)
        pad.press(key);
}
} // namespace

// The number pad's rules: what each key does to the entry, and every way the pad closes.
class tst_NumberKeyPadLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init() and cleanup() around every data row as well, so no row starts with storage
    // that another row has used.
    void init() { m_storage = std::make_unique<TempAppStorage>(); }
    void cleanup() { m_storage.reset(); }
    void keysChangeTheEntry_data();
    void keysChangeTheEntry();
    void doneCommitsAndCloses();
    void aDeviceKeyClosesThePadAndIsSwallowed();
    void clearingTheFlagElsewhereClosesThePad();
    void turningKeepsTheEntry();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_NumberKeyPadLogic::keysChangeTheEntry_data()
{
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("updates");

    // Three digits fill the entry, and the refused fourth raises no update either, so the count is
    // 3 and not 4.
    QTest::newRow("a fourth digit is ignored at three")
        << 3 << QStringList{"1", "2", "3", "4"} << "123" << 3;
    // An update follows the key, not a change of text: the entry is empty before and after, yet
    // one update is raised.
    QTest::newRow("delete on empty still updates") << 10 << QStringList{"delete"} << "" << 1;
    // The entry goes "1", "12", "1", with one update for each key.
    QTest::newRow("delete takes the last digit")
        << 10 << QStringList{"1", "2", "delete"} << "1" << 3;
    QTest::newRow("leading zeros stay") << 10 << QStringList{"0", "0"} << "00" << 2;
    QTest::newRow("names ignore case") << 10 << QStringList{"7", "DELETE", "8"} << "8" << 3;
    // "12" is one key name of two characters. It must not be read as the digits 1 and 2.
    QTest::newRow("blank and unknown keys do nothing")
        << 10 << QStringList{"blank", "x", "12"} << "" << 0;
    // A key of the Arabic-Indic or the Persian digits types the same number as the Latin one.
    QTest::newRow("other digits are kept as Latin ones")
        << 10 << QStringList{QStringLiteral("\u0661"), QStringLiteral("\u06F2"), "3"} << "123" << 3;
    // Eleven keys are pressed: the 0 is the tenth character and fills the entry, and the last 1 is
    // dropped without an update.
    QTest::newRow("default limit is ten")
        << NumberKeyPadLogic::DEFAULT_MAX_CHARS
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"} << "1234567890" << 10;
}

void tst_NumberKeyPadLogic::keysChangeTheEntry()
{
    QFETCH(int, maxChars);
    QFETCH(QStringList, keys);
    NumberKeyPadLogic pad;
    pad.setMaxChars(maxChars);
    QSignalSpy updates(&pad, &NumberKeyPadLogic::updateInput);
    QSignalSpy commits(&pad, &NumberKeyPadLogic::valueCommit);
    pressKeys(pad, keys);
    QTEST(pad.displayText(), "entry");
    QTEST(int(updates.count()), "updates");
    // Digits, delete and unknown keys neither commit the value nor close the pad, even when the
    // entry is full.
    QCOMPARE(commits.count(), 0);
    QVERIFY(pad.isOpen());
    QVERIFY(AppConstants::isNumKeyPadOpen());
}

void tst_NumberKeyPadLogic::doneCommitsAndCloses()
{
    NumberKeyPadLogic pad;
    pressKeys(pad, {"4", "2"});
    QSignalSpy commits(&pad, &NumberKeyPadLogic::valueCommit);
    QSignalSpy closes(&pad, &NumberKeyPadLogic::keypadClose);
    // Written with a capital on purpose: keys() lists this key as "done", and press() has to match
    // it without regard to case.
    pad.press(QStringLiteral("Done"));
    QCOMPARE(commits.count(), 1);
    // Done ends in valueCommit alone. An owner that listens only to keypadClose would miss this
    // way of closing.
    QCOMPARE(closes.count(), 0);
    QCOMPARE(pad.displayText(), QStringLiteral("42"));
    QVERIFY(!AppConstants::isNumKeyPadOpen());
    // A key touched while the owner takes the pad away changes nothing.
    pad.press(QStringLiteral("5"));
    QCOMPARE(pad.displayText(), QStringLiteral("42"));
}

void tst_NumberKeyPadLogic::aDeviceKeyClosesThePadAndIsSwallowed()
{
    KeyReceiver screen;
    NumberKeyPadLogic pad;
    QSignalSpy closes(&pad, &NumberKeyPadLogic::keypadClose);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the event can live on the stack and the results
    // can be checked at once.
    QCoreApplication::sendEvent(&screen, &back);
    QCOMPARE(closes.count(), 1);
    QCOMPARE(screen.presses, 0);
    QVERIFY(!AppConstants::isNumKeyPadOpen());

    // Closed, it hears device keys no more: the next back key reaches the screen.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen, &again);
    QCOMPARE(closes.count(), 1);
    QCOMPARE(screen.presses, 1);
}

void tst_NumberKeyPadLogic::clearingTheFlagElsewhereClosesThePad()
{
    NumberKeyPadLogic pad;
    QSignalSpy closes(&pad, &NumberKeyPadLogic::keypadClose);
    AppConstants::setIsNumKeyPadOpen(false);
    // The pad reacts inside the setter call, without an event loop having to run, and reports the
    // close once.
    QCOMPARE(closes.count(), 1);
    QVERIFY(!pad.isOpen());
}

void tst_NumberKeyPadLogic::turningKeepsTheEntry()
{
    NumberKeyPadLogic pad;
    pressKeys(pad, {"3", "1"});
    QSignalSpy rebuilt(&pad, &NumberKeyPadLogic::orientationChanged);
    pad.setOrientation(1);
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(pad.columns(), 6);
    // In orientation 1 the twelve keys form two rows of six, so index 6 starts the second row,
    // with delete moved to its front.
    QCOMPARE(pad.keys().mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(pad.keys().mid(6), (QStringList{"delete", "7", "8", "9", "0", "done"}));
    QCOMPARE(pad.displayText(), QStringLiteral("31"));
    pad.setOrientation(0);
    QCOMPARE(pad.columns(), 3);
    // With three columns the same twelve keys make four rows, and index 9 is the start of the last
    // one.
    QCOMPARE(pad.keys().mid(9), (QStringList{"delete", "0", "done"}));
    QCOMPARE(pad.displayText(), QStringLiteral("31"));
}

QTEST_GUILESS_MAIN(tst_NumberKeyPadLogic)
#include "tst_NumberKeyPadLogic.moc"
