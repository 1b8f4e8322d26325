/*
 * Drives the app's alerts without a window: a test shows an alert, calls the press, tap or back
 * key methods on it as a view would, then compares the manager's state with what the listeners
 * recorded. The open alert and the busy overlay are state shared by the whole process, so the same
 * reset runs around each test. A closed alert is destroyed only when deferred deletes are
 * processed. Several tests rely on that to keep using pointers to a closed alert, and flush those
 * events themselves where they check that something is gone.
 */
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/PasswordReentryPopup.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Which listeners ran, in order.
struct Calls {
    // An entry is the listener's name, a colon and the event type, such as
    // "a.main:alert_popup_event_button_click".
    QStringList names;

    // The lambda captures this, so a Calls object must outlive any press on an alert that holds
    // one of its listeners.
    AlertListener record(const QString& name)
    {
        return [this, name](const AlertPopupEvent& event) { names << name + ':' + event.type(); };
    }
};

// The sync lock is lifted before the overlay is hidden, because hideBusyLoader() is ignored while
// syncing runs. The null receiver makes the last call destroy the objects of all receivers waiting
// in deleteLater(), so nothing from one test is still alive in the next.
void reset()
{
    AlertManager::closeAlert();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void showWithAllListeners(Calls& calls, const QString& prefix, bool isModal = false)
{
    AlertManager::showAlert(prefix + " message", prefix + " title", "Go",
                            calls.record(prefix + ".main"), true, calls.record(prefix + ".close"),
                            true, "Back", calls.record(prefix + ".aux"), isModal);
}
} // namespace

// The rules of the app's one alert at a time: replacing, pressing, modality and the back key,
// and the built alert's elements and handlers.
class tst_AlertManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row as well, and cleanup() also runs
    // after a failed check has returned early from a test.
    void init() { reset(); }
    void cleanup() { reset(); }

    void showWithOnlyMessageTakesTheDefaults();
    void replacingNeverCallsTheFirstAlertsListeners();
    void pressRunsItsListenerOnceThenCloses_data();
    void pressRunsItsListenerOnceThenCloses();
    void listenerThatOpensAnAlertKeepsItOpen();
    void listenerOfAGoneReceiverIsNotCalled();
    void outsideTapAndBackKey_data();
    void outsideTapAndBackKey();
    void backKeyWithBusyOverlayIsLeftToThePlatform();

    void builderAddsNothingWithoutABuiltAlert();
    void builtAlertKeepsElementsInOrder();
    void closingBuiltAlertDetachesHandlersAndEmptiesInput();
    void builtAlertIgnoresOutsideTapsButNotTheBackKey();

    void passwordPopupChecksTheEntry();
    void passwordPopupModalWithoutCloseIcon();
};

void tst_AlertManager::showWithOnlyMessageTakesTheDefaults()
{
    AlertManager::showAlert("Something went wrong");
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::isBackActive());
    QCOMPARE(alert->title(), QString());
    // The message is stored with a newline in front. This does not depend on the title being
    // empty: the alerts that have a title get it too.
    QCOMPARE(alert->message(), QStringLiteral("\nSomething went wrong"));
    QCOMPARE(alert->alertButtonText(), QStringLiteral("Ok"));
    QCOMPARE(alert->alertAuxButtonText(), QStringLiteral("Cancel"));
    QVERIFY(alert->showCloseButton());
    QVERIFY(!alert->showAuxButton());
    QVERIFY(!alert->isModal());

    // Empty labels leave their buttons blank rather than taking the defaults.
    AlertManager::showAlert("m", "", "", {}, true, {}, true, "");
    // The alert is fetched again because the second show replaced the first one, and the local
    // pointer still refers to the old object.
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), QString());
    QCOMPARE(AlertManager::alertPopup()->alertAuxButtonText(), QString());
}

void tst_AlertManager::replacingNeverCallsTheFirstAlertsListeners()
{
    Calls calls;
    showWithAllListeners(calls, "first");
    // QPointer becomes null when its object is destroyed, so the deletion can be checked at the
    // end without touching freed memory.
    QPointer<AlertPopup> first = AlertManager::alertPopup();
    // The spies are created after the first show, so they count only what the replacement causes.
    QSignalSpy openChanges(AlertManager::instance(), &AlertManager::isOpenChanged);
    QSignalSpy closed(AlertManager::instance(), &AlertManager::alertClosed);

    showWithAllListeners(calls, "second");
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().value<QObject*>(), first.data());
    QVERIFY(AlertManager::isOpen());
    // One alert closed and another opened, but isOpen was true before and after, so no change is
    // announced.
    QCOMPARE(openChanges.count(), 0);

    // A press reported late by the first alert's view reaches nobody.
    first->pressButton();
    first->pressAuxButton();
    first->pressCloseButton();
    first->tapOutside();
    QVERIFY(calls.names.isEmpty());
    QCOMPARE(AlertManager::alertPopup()->message(), QStringLiteral("\nsecond message"));
    QVERIFY(AlertManager::isOpen());

    // Up to here the first alert was closed but still allocated, which is what made the late
    // presses above valid calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
}

// The expected text joins listener name and event type, so a row fails both when the wrong
// listener runs and when the right one gets the wrong event.
void tst_AlertManager::pressRunsItsListenerOnceThenCloses_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("expected");
    QTest::newRow("main") << "main"
                          << "a.main:alert_popup_event_button_click";
    QTest::newRow("second") << "aux"
                            << "a.aux:alert_popup_event_aux_button_click";
    QTest::newRow("close icon") << "close"
                                << "a.close:alert_popup_event_close_click";
}

void tst_AlertManager::pressRunsItsListenerOnceThenCloses()
{
    QFETCH(QString, press);
    QFETCH(QString, expected);
    Calls calls;
    showWithAllListeners(calls, "a");
    AlertPopup* alert = AlertManager::alertPopup();
    if (press == "main")
        alert->pressButton();
    else if (press == "aux")
        alert->pressAuxButton();
    else
        alert->pressCloseButton();
    // Comparing the whole list also proves that the other two listeners stayed silent.
    QCOMPARE(calls.names, QStringList{expected});
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!AlertManager::alertPopup());

    // The closed alert still exists until deferred deletes run, so it can be pressed again; the
    // second press must add no call.
    alert->pressButton();
    QCOMPARE(calls.names.size(), 1);
}

// The listener shows a new alert while the first one is still handling its press. The close that
// follows a press must therefore end only the pressed alert; closing whichever alert is current
// would take away the new one at once.
void tst_AlertManager::listenerThatOpensAnAlertKeepsItOpen()
{
    bool confirmed = false;
    AlertManager::showAlert("Delete the order?", "", "Delete", [&confirmed] {
        AlertManager::showAlert("Deleted", "", "Ok", [&confirmed] { confirmed = true; });
    });
    AlertManager::alertPopup()->pressButton();

    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup());
    QCOMPARE(AlertManager::alertPopup()->message(), QStringLiteral("\nDeleted"));

    AlertManager::alertPopup()->pressButton();
    QVERIFY(confirmed);
    QVERIFY(!AlertManager::isOpen());
}

// A listener built with a receiver object is tied to that object's lifetime. Once the receiver is
// deleted the press skips the call, but it still closes the alert.
void tst_AlertManager::listenerOfAGoneReceiverIsNotCalled()
{
    int calls = 0;
    auto* screen = new QObject;
    AlertManager::showAlert("m", "", "Ok", AlertListener(screen, [&calls] { ++calls; }));
    delete screen;
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(calls, 0);
    QVERIFY(!AlertManager::isOpen());
}

void tst_AlertManager::outsideTapAndBackKey_data()
{
    QTest::addColumn<bool>("isModal");
    QTest::addColumn<bool>("byBackKey");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("tap outside closes") << false << false << false;
    QTest::newRow("back key closes") << false << true << false;
    QTest::newRow("modal ignores tap outside") << true << false << true;
    QTest::newRow("modal ignores back key") << true << true << true;
}

void tst_AlertManager::outsideTapAndBackKey()
{
    QFETCH(bool, isModal);
    QFETCH(bool, byBackKey);
    QFETCH(bool, staysOpen);
    Calls calls;
    showWithAllListeners(calls, "a", isModal);
    QCOMPARE(AlertManager::isBackActive(), !isModal);

    // The key counts as handled for a modal alert too, although that alert stays open.
    if (byBackKey)
        QVERIFY2(AlertManager::handleBackKey(), "the back key is consumed while an alert is open");
    else
        AlertManager::alertPopup()->tapOutside();

    QCOMPARE(AlertManager::isOpen(), staysOpen);
    // Closing by an outside tap or the back key notifies no listener, not even the one for the
    // close icon.
    QVERIFY(calls.names.isEmpty());
    if (!staysOpen)
        return;
    AlertManager::alertPopup()->pressButton();
    QVERIFY(!AlertManager::isOpen());
    QVERIFY2(!AlertManager::isBackActive(), "kept from the modal alert until the next show");
    QVERIFY(!AlertManager::handleBackKey());
}

// While the busy overlay covers an alert, handleBackKey() returns false and leaves the alert as it
// is. The same key closes the alert once the overlay is hidden.
void tst_AlertManager::backKeyWithBusyOverlayIsLeftToThePlatform()
{
    AlertManager::showAlert("m");
    LoadingManager::showBusyLoader();
    QVERIFY(!AlertManager::handleBackKey());
    QVERIFY(AlertManager::isOpen());
    LoadingManager::hideBusyLoader();
    QVERIFY(AlertManager::handleBackKey());
    QVERIFY(!AlertManager::isOpen());
}

// The create functions return null both when the open alert is a standard one and when none is
// open, so callers have to allow for a null element.
void tst_AlertManager::builderAddsNothingWithoutABuiltAlert()
{
    int taps = 0;
    AlertManager::showAlert("a standard alert is not a built one");
    QVERIFY(!AlertManager::createTitle("t"));
    QVERIFY(!AlertManager::createErrorMessage());
    QVERIFY(!AlertManager::createInputBox(nullptr, 0, true, 10));
    QVERIFY(!AlertManager::createActionButton({{"label", "Go"}}, 0, [&taps] { ++taps; }));
    AlertManager::closeAlert();
    QVERIFY(!AlertManager::createLinkButton("l"));
    // Resizing with nothing open must not bring up an alert.
    AlertManager::updateShowAlertNew(100, 100);
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(taps, 0);
}

void tst_AlertManager::builtAlertKeepsElementsInOrder()
{
    AlertManager::showAlertNew(275, 300);
    AlertPopupNew* alert = AlertManager::alertPopupNew();
    QVERIFY(alert);
    // The two kinds of alert have separate accessors, and the one for standard alerts reads null
    // while a built alert is open.
    QVERIFY(!AlertManager::alertPopup());
    AlertManager::createCloseIcon();
    AlertManager::createTitle("Title");
    AlertManager::createTitleUnderLine();
    AlertManager::createMessage("Body");
    AlertElement* error = AlertManager::createErrorMessage();
    QVERIFY(!alert->inputBoxAdded());
    AlertManager::createInputBox(nullptr, 0, true, 100, {}, "Password");
    AlertManager::createActionButton({{"label", "Go"}}, 0, {}, "");

    using Kind = AlertElement::Kind;
    QList<Kind> kinds;
    for (AlertElement* element : alert->elements())
        kinds << element->kind();
    // The order is that of the create calls. The close icon was created first, yet it is not among
    // the six.
    QCOMPARE(kinds, (QList<Kind>{Kind::Title, Kind::TitleUnderLine, Kind::Message,
                                 Kind::ErrorMessage, Kind::InputBox, Kind::ActionButton}));
    QVERIFY2(alert->closeIcon(), "the close icon sits apart from the stack");
    QVERIFY(alert->inputBoxAdded());
    QCOMPARE(AlertManager::_errorMessage(), error);
    // The error line starts out red and hidden, so creating it early shows nothing to the user.
    QCOMPARE(error->color(), QColor::fromRgb(0xFF0000));
    QVERIFY(!error->isVisible());
    // The empty style name passed to createActionButton() is kept as given.
    QCOMPARE(alert->elements().constLast()->styleName(), QString());
    QCOMPARE(alert->elements().at(4)->maxChar(), 100);
    QVERIFY(alert->elements().at(4)->displayPassword());

    AlertManager::updateShowAlertNew(300, 200);
    QCOMPARE(alert->popupWidth(), 300.0);
    QCOMPARE(alert->popupHeight(), 200.0);

    AlertManager::closeAlert();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!AlertManager::_errorMessage(), "the error line goes with its alert");
}

void tst_AlertManager::closingBuiltAlertDetachesHandlersAndEmptiesInput()
{
    QStringList taps;
    AlertManager::showAlertNew(275, 300);
    AlertElement* input =
        AlertManager::createInputBox(nullptr, 0, true, 100, [&taps] { taps << "focusOut"; });
    AlertElement* go =
        AlertManager::createActionButton({{"label", "Go"}}, 0, [&taps] { taps << "go"; });
    AlertElement* link = AlertManager::createLinkButton("Forgot?", 0, true, "arrow_icon_next",
                                                        "black", [&taps] { taps << "link"; });
    input->setText("secret");
    // A tap on the input box records nothing; only losing the focus runs its handler, as the list
    // below shows.
    input->tap();
    input->focusOut();
    go->tap();
    link->tap();
    QCOMPARE(taps, (QStringList{"focusOut", "go", "link"}));
    QVERIFY2(AlertManager::isOpen(), "a built alert closes only when asked");

    AlertManager::closeAlert();
    // The typed text is wiped by the close itself, while the element still exists, and does not
    // wait for its deletion.
    QCOMPARE(input->text(), QString());
    go->tap();
    link->tap();
    input->focusOut();
    QCOMPARE(taps.size(), 3);
}

// The third argument makes a built alert modal. The back key is consumed in both cases but closes
// only the alert that is not modal.
void tst_AlertManager::builtAlertIgnoresOutsideTapsButNotTheBackKey()
{
    AlertManager::showAlertNew(200, 100);
    QVERIFY(AlertManager::isBackActive());
    QVERIFY(AlertManager::handleBackKey());
    QVERIFY(!AlertManager::isOpen());

    AlertManager::showAlertNew(200, 100, true);
    QVERIFY(AlertManager::handleBackKey());
    QVERIFY(AlertManager::isOpen());
}

void tst_AlertManager::passwordPopupChecksTheEntry()
{
    QStringList checked;
    int forgot = 0;
    // The last two texts are error lines: one for an empty entry, the other for a password that
    // the check refused.
    const PasswordReentryPopup::Texts texts{
        "Hello",   "Enter it again",      "Password",      "password", "Go",
        "Forgot?", "Enter your password", "Wrong password"};
    PasswordReentryPopup::show(
        texts, [&checked](const QString& password) { checked << password; },
        [&forgot] { ++forgot; });
    AlertPopupNew* alert = AlertManager::alertPopupNew();
    QVERIFY(alert);
    QCOMPARE(alert->popupWidth(), 275.0);
    QCOMPARE(alert->popupHeight(), 300.0);
    QVERIFY(alert->closeIcon());
    AlertElement* input = nullptr;
    AlertElement* go = nullptr;
    AlertElement* link = nullptr;
    // The elements are found by kind. If a kind occurred twice, the last one would be kept.
    for (AlertElement* element : alert->elements()) {
        if (element->kind() == AlertElement::Kind::InputBox)
            input = element;
        if (element->kind() == AlertElement::Kind::ActionButton)
            go = element;
        if (element->kind() == AlertElement::Kind::LinkButton)
            link = element;
    }
    QVERIFY(input && go && link);
    QVERIFY(input->displayPassword());
    QCOMPARE(input->maxChar(), 100);
    QCOMPARE(input->prompt(), QStringLiteral("password"));
    QVERIFY(link->centered());
    AlertElement* error = AlertManager::_errorMessage();

    // An empty entry stops at the popup: the error line appears, the check callback does not run
    // and no busy overlay goes up.
    go->tap();
    QVERIFY(checked.isEmpty());
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Enter your password"));
    QVERIFY(!LoadingManager::isOpen());

    // A filled entry goes to the callback and raises the busy overlay, which stays until the
    // caller reports a result. checkFailed() lowers it and keeps the popup open for another try.
    input->setText("pa55");
    go->tap();
    QCOMPARE(checked, QStringList{"pa55"});
    QVERIFY(LoadingManager::isOpen());
    PasswordReentryPopup::checkFailed();
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(error->text(), QStringLiteral("Wrong password"));
    QVERIFY(AlertManager::isOpen());

    link->tap();
    QCOMPARE(forgot, 1);

    // checkPassed() ends both the overlay and the popup, and the input is emptied by that close.
    go->tap();
    PasswordReentryPopup::checkPassed();
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(input->text(), QString());
    // A result that arrives after the popup has closed must not bring it back.
    PasswordReentryPopup::checkFailed();
    QVERIFY(!PasswordReentryPopup::isShown());
}

// The last two arguments are the modal flag and the close icon. Empty texts and callbacks are
// accepted, and the back key is swallowed without closing.
void tst_AlertManager::passwordPopupModalWithoutCloseIcon()
{
    PasswordReentryPopup::show({}, {}, {}, true, false);
    QVERIFY(!AlertManager::alertPopupNew()->closeIcon());
    QVERIFY(!AlertManager::isBackActive());
    QVERIFY(AlertManager::handleBackKey());
    QVERIFY(AlertManager::isOpen());
}

QTEST_GUILESS_MAIN(tst_AlertManager)
#include "tst_AlertManager.moc"
