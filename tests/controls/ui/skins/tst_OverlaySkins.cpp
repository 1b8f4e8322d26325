/*
 * Draws alerts, busy overlays and the password popup in an OverlayStage window and operates them
 * by mouse and keyboard. A test shows the stage, asks AlertManager or LoadingManager for an
 * overlay, and gets the matching view from the presenter, which makes it during that call. Closing
 * takes effect in the manager at once, but the view is removed later, so tests settle the stage
 * before they count the host's children. The managers are static, and the stage resets them when
 * it is made and destroyed, so each test needs its own.
 */
#include "core/managers/BusyLoader.h"
#include "core/managers/PasswordReentryPopup.h"
#include "launch/events/LoaderProgressEvent.h"
#include "OverlayStage.h"
#include "shell/utils/StyleSheet.h"

#include <QQuickItem>
#include <QTest>

namespace {
// An item that wasn't found gives a marker instead of an empty string, because several checks
// expect empty text and would otherwise pass without the item.
QString text(const QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}
} // namespace

// The alerts and busy overlays as they are drawn over the app, offscreen, in both directions.
class tst_OverlaySkins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standardAlertWithOnlyMessage_data();
    void standardAlertWithOnlyMessage();
    void mainButtonRunsItsListenerAndCloses();
    void overlayCountsProgress_data();
    void overlayCountsProgress();
    void overlayShownOverAlertCoversIt();
    void passwordPopupSitsAtTheTop();
    void builtAlertWithoutInputIsCentred();
    void presenterFindsTheWindowsHost();
};

void tst_OverlaySkins::standardAlertWithOnlyMessage_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_OverlaySkins::standardAlertWithOnlyMessage()
{
    QFETCH(bool, rtl);
    OverlayStage stage;
    // Set before the scene is built, so that it is laid out in this direction from the start. The
    // stage's destructor turns it off again.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show());
    int calls = 0;
    AlertManager::showAlert(QStringLiteral("We could not reach the server. Please try again."), {},
                            AlertManager::DEFAULT_BUTTON_LABEL, [&calls] { ++calls; });
    // The view is there as soon as showAlert returns; no round of the event loop is needed.
    QQuickItem* view = stage.presenter().viewOf(AlertManager::alertPopup());
    QVERIFY(view);

    auto* title = stage.find("title", view);
    QCOMPARE(text(title), QString());
    QVERIFY2(title->height() > 0, "an empty title keeps its line");
    auto* button = stage.find("mainButton", view);
    // Checks the value handed to the button and then the text it draws, which are separate items
    // in the view.
    QCOMPARE(button->property("label").toString(), QStringLiteral("Ok"));
    QCOMPARE(text(stage.find("label", button)), QStringLiteral("Ok"));
    QVERIFY(!stage.find("auxButton", view)->isVisible());
    auto* close = stage.find("closeButton", view);
    QVERIFY(close->isVisible());
    // The drawn message begins with a line break that the text passed to showAlert doesn't have.
    QVERIFY(text(stage.find("message", view)).startsWith(QLatin1Char('\n')));

    // The close icon sits at the card's top corner on the end side.
    auto* card = stage.find("card", view);
    QVERIFY(waitUntilSettled(stage.view()));
    const double closeX = close->mapToItem(card, QPointF(close->width() / 2, 0)).x();
    // One comparison covers both directions: left to right the icon must be in the right half,
    // right to left it must not.
    QCOMPARE(closeX > card->width() / 2, !rtl);
    stage.screenshot(rtl ? QStringLiteral("alert_rtl.png") : QStringLiteral("alert.png"));

    // A tap on the dimmed area closes it and calls nothing.
    stage.tapAt(QPoint(180, 600));
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(calls, 0);
    // The manager is closed already, but the view waits for its deferred deletion. Settling
    // carries that out, and only then is the host empty.
    OverlayStage::settle();
    QVERIFY(!stage.presenter().viewOf(AlertManager::alertPopup()));
    QCOMPARE(stage.host()->childItems().size(), 0);
}

void tst_OverlaySkins::mainButtonRunsItsListenerAndCloses()
{
    OverlayStage stage;
    QVERIFY(stage.show());
    QStringList calls;
    // Each listener adds its own word to the list, so the list shows which of them ran. Tapping
    // the button labelled Stay must add just "stay" and close the alert; the other two listeners
    // stay silent.
    AlertManager::showAlert(
        "Leave the order?", "Order", "Leave", [&calls] { calls << "leave"; }, true,
        [&calls] { calls << "close"; }, true, "Stay", [&calls] { calls << "stay"; });
    QQuickItem* view = stage.presenter().viewOf(AlertManager::alertPopup());
    QVERIFY(stage.find("auxButton", view)->isVisible());
    stage.screenshot(QStringLiteral("alert_two_buttons.png"));

    // The point is local to the card, 30 in from its top left corner, where a tap must neither
    // close the alert nor call a listener.
    stage.tap(stage.find("card", view), {30, 30});
    QVERIFY2(AlertManager::isOpen(), "a tap inside the card does nothing");
    stage.tap(stage.find("auxButton", view));
    QCOMPARE(calls, QStringList{"stay"});
    QVERIFY(!AlertManager::isOpen());
}

void tst_OverlaySkins::overlayCountsProgress_data()
{
    QTest::addColumn<bool>("isSync");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("screenshot");
    // The line column is the object name of the text that shows the count. The two overlays use
    // different names and write the same progress differently, as "3 of 12" and "3 - 12".
    QTest::newRow("sync overlay") << true << "count"
                                  << "3 of 12"
                                  << "sync.png";
    QTest::newRow("start-up form") << false << "progress"
                                   << "3 - 12"
                                   << "busy_progress.png";
}

void tst_OverlaySkins::overlayCountsProgress()
{
    QFETCH(bool, isSync);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QFETCH(QString, screenshot);
    OverlayStage stage;
    QVERIFY(stage.show());
    LoadingManager::showBusyLoader(isSync, !isSync);
    QQuickItem* view = stage.presenter().viewOf(LoadingManager::loaderObject());
    QVERIFY(view);
    auto* count = stage.find(line, view);
    // Before the first progress event the line exists but is empty, so the text checked later can
    // only come from the event.
    QCOMPARE(text(count), QString());
    if (isSync) {
        QCOMPARE(text(stage.find("header", view)), QStringLiteral("Please wait."));
        QCOMPARE(text(stage.find("subText", view)), QStringLiteral("Loading content."));
    }

    // The counts travel as strings in the event's data. The dispatch reaches the overlay directly,
    // so the line can be read on the next statement.
    stage.bus().dispatch(LoaderProgressEvent(LoaderProgressEvent::PROGRESS,
                                             QVariantMap{{"downloaded", "3"}, {"total", "12"}}));
    QCOMPARE(text(count), expected);
    stage.screenshot(screenshot);
}

void tst_OverlaySkins::overlayShownOverAlertCoversIt()
{
    OverlayStage stage;
    QVERIFY(stage.show());
    int calls = 0;
    AlertManager::showAlert("Saved.", "Order", "Ok", [&calls] { ++calls; });
    QQuickItem* alertView = stage.presenter().viewOf(AlertManager::alertPopup());
    auto* button = stage.find("mainButton", alertView);
    QVERIFY(waitUntilSettled(stage.view()));
    // Noted while nothing covers the button, so that both later taps hit exactly the same point.
    const QPoint onButton = sceneCentre(button);

    LoadingManager::showBusyLoader();
    QQuickItem* busyView = stage.presenter().viewOf(LoadingManager::loaderObject());
    // Among siblings with equal z the last child is drawn on top and is offered the mouse first,
    // so its place in the list matters.
    QCOMPARE(stage.host()->childItems().constLast(), busyView);
    stage.screenshot(QStringLiteral("busy_over_alert.png"));
    // The busy overlay swallows this tap: the button below isn't pressed and the alert stays open.
    stage.tapAt(onButton);
    QCOMPARE(calls, 0);
    QVERIFY(AlertManager::isOpen());

    LoadingManager::hideBusyLoader();
    // Lets the busy view be deleted, after which the alert's view is the host's only child and the
    // same tap gets through.
    OverlayStage::settle();
    QCOMPARE(stage.host()->childItems(), QList<QQuickItem*>{alertView});
    stage.tapAt(onButton);
    QCOMPARE(calls, 1);
}

void tst_OverlaySkins::passwordPopupSitsAtTheTop()
{
    OverlayStage stage;
    QVERIFY(stage.show());
    QStringList checked;
    PasswordReentryPopup::show({"Verify it's you", "For your security, enter your password again.",
                                "Password", "Password", "Go", "Forgot your password?",
                                "Please enter your password.", "The password is not correct."},
                               [&checked](const QString& password) { checked << password; }, {});
    AlertPopupNew* alert = AlertManager::alertPopupNew();
    QQuickItem* view = stage.presenter().viewOf(alert);
    QVERIFY(view);
    auto* card = stage.find("card", view);
    // The card's sizes are given in unscaled units, so the expected values are multiplied by the
    // style sheet's factor.
    const double scale = StyleSheet::instance()->scaleFactor();
    QCOMPARE(card->y(), 10 * scale);
    QCOMPARE(card->width(), 275 * scale);

    auto* field = stage.find("field", view);
    stage.tap(field);
    // Keys go to the item with focus, so typing before the field has it would lose characters.
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : QByteArray("s3cret"))
        QTest::keyClick(stage.view(), key);
    QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password
    stage.tap(stage.find("actionButton", view));
    QCOMPARE(checked, QStringList{"s3cret"});
    // Reports the entered password as wrong. The popup stays open and shows its error line.
    PasswordReentryPopup::checkFailed();
    QVERIFY(stage.find("errorMessage", view)->isVisible());
    stage.screenshot(QStringLiteral("password_popup.png"));

    // Picks the input box out of the alert's elements by kind; the check after the loop fails if
    // there is none.
    AlertElement* input = nullptr;
    for (AlertElement* element : alert->elements())
        input = element->kind() == AlertElement::Kind::InputBox ? element : input;
    QVERIFY(input);
    // The field is deleted soon after the close, so its last text is taken as it changes.
    QString lastText = input->text();
    QCOMPARE(lastText, QStringLiteral("s3cret"));
    // The input itself is the context object, so the connection ends when the element is deleted
    // and the lambda can't be called with a dangling pointer.
    QObject::connect(input, &AlertElement::changed, input,
                     [&lastText, input] { lastText = input->text(); });
    stage.tap(stage.find("closeButton", view));
    QVERIFY(!AlertManager::isOpen());
    // Empty now, where it was "s3cret" before the close: closing wipes the typed password from the
    // element.
    QCOMPARE(lastText, QString());
}

void tst_OverlaySkins::builtAlertWithoutInputIsCentred()
{
    OverlayStage stage;
    QVERIFY(stage.show());
    AlertManager::showAlertNew(200, 100);
    AlertManager::createTitle("Notice");
    AlertManager::createMessage("A message of the built alert.");
    QQuickItem* view = stage.presenter().viewOf(AlertManager::alertPopupNew());
    auto* card = stage.find("card", view);
    const double scale = StyleSheet::instance()->scaleFactor();
    // The card is 100 units high before scaling. With a scale of 1 it would start at (640 - 100) /
    // 2 = 270, and after the turn to 360 high at 130.
    QCOMPARE(card->y(), (640 - 100 * scale) / 2);

    // The standard alert closes on a tap in the dimmed area; this kind has to stay open.
    stage.tapAt(QPoint(10, 10));
    QVERIFY2(AlertManager::isOpen(), "taps outside a built alert do nothing");

    // An orientation change refills the screen and keeps the card's size.
    stage.view()->resize(640, 360);
    // Retried because the window's new size reaches the view through the event loop.
    QTRY_COMPARE(view->width(), 640.0);
    QCOMPARE(card->width(), 200 * scale);
    QCOMPARE(card->y(), (360 - 100 * scale) / 2);
}

void tst_OverlaySkins::presenterFindsTheWindowsHost()
{
    OverlayStage stage;
    // The last argument keeps the stage from handing over its host, so the presenter has to look
    // for it in the window. The view's parent proves that it found the same one.
    QVERIFY(stage.show({}, {}, {360, 640}, false));
    LoadingManager::showBusyLoader();
    QQuickItem* view = stage.presenter().viewOf(LoadingManager::loaderObject());
    QVERIFY(view);
    QCOMPARE(view->parentItem(), stage.host());

    // As the shell's busy overlay it shows and hides the same plain overlay.
    IBusyOverlay& busy = stage.presenter();
    busy.hideBusyLoader();
    QVERIFY(!LoadingManager::isOpen());
    busy.showBusyLoader();
    // The cast gives null for any other type, so this requires the plain loader and not just some
    // open overlay.
    QVERIFY(qobject_cast<BusyLoader*>(LoadingManager::loaderObject()));
}

QTEST_MAIN(tst_OverlaySkins)
#include "tst_OverlaySkins.moc"
