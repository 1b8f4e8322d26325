/*
 * Drives a real app window from the outside: init() starts a local gateway and the app,
 * openScreen() navigates to the screen, and the tests then type, click and read QML properties.
 * Visual items are looked up by object name under the active view on each call, so a lookup
 * follows whichever view is current. Form state such as text and errors is read from the form
 * engine's own items instead. What the app does in its own time is awaited with the QTRY macros,
 * and what must already hold by then is checked directly afterwards.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "forms/model/MobileFormEngine.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The first-login password change screen in the app's real frame, with the packaged answers:
// the form it builds, what it refuses to send, the confirmed state and the service's refusals.
class tst_ChangePasswordViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void entryState();
    void unsent_data();
    void unsent();
    void emptyHintIsAllowedAndLeadsToTheConfirmation();
    void refusalShowsUnderItsField();
    void popLoginViewClosesTheScreen();
    void screenshots_data();
    void screenshots();

private:
    void openScreen();
    QQuickItem* part(const QString& name) const;
    QObject* field(const QString& name) const;
    void fill(const QString& password, const QString& again, const QString& hint);
    void tapChange();
    void verifyLayout(bool rtl) const;

    // Declared in the order init() builds them, and cleanup() releases them in reverse. The
    // recorder is built on the app's bus, so it has to go before the app.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
};

void tst_ChangePasswordViewQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // The call is static, so the model is unloaded here, between setting up the temporary storage
    // and starting the app, for each test function.
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The address is read after start() has succeeded, and the override is set before the app is
    // built, so that a probe during start-up already uses the local gateway.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    m_recorder = std::make_unique<BusRecorder>(m_app->bus);
    ViewNavigator* navigator = m_app->navigator();
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && navigator->activeView(), 20000);
    // A QPointer, because the splash item may be deleted while the next line waits. The pointer
    // then turns null, which counts as gone just like an invisible splash.
    const QPointer<QQuickItem> splash = m_app->window->findChild<QQuickItem*>("launchSplash");
    QTRY_VERIFY_WITH_TIMEOUT(!splash || !splash->isVisible(), 20000);
    auto* config = m_app->context->get<AppConfigModel>();
    // Existing settings are handed back unchanged; only when settings() is null does a default
    // AppConfigVO take their place.
    config->setSettings(config->settings() ? *config->settings() : AppConfigVO());
    config->userVO().userId = "rep42";
    config->userVO().token = "tok-1";
}

void tst_ChangePasswordViewQml::cleanup()
{
    // Reverse order of construction, with the recorder leaving the bus first and the storage
    // outliving the app that uses it.
    m_recorder.reset();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    // The direction is static and would carry over into the next test function after a
    // right-to-left screenshot row.
    AppConstants::setIS_RTL(false);
}

void tst_ChangePasswordViewQml::openScreen()
{
    ViewNavigator* navigator = m_app->navigator();
    // The login view goes underneath on purpose: popLoginViewClosesTheScreen() expects to land on
    // it. Waiting until it is active keeps the second push from starting before the first has
    // taken effect.
    navigator->setFirstView("UserTypeView");
    navigator->pushView("RepLoginView");
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("RepLoginView"));
    navigator->pushView("NewRepresentativeChangePassword");
    // activeView() is tested for null on every poll before its name is read.
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                 navigator->activeView()->objectName() == "changePasswordView",
                             10000);
    // The view can be active before its form is built. field() returns null until the engine knows
    // the item, so this polls for the last field that fill() types into. The settling after it
    // matters because clicks are aimed at scene positions.
    QTRY_VERIFY(field("passwordHint"));
    QVERIFY(waitUntilSettled(m_app->window));
}

// Searches below the active view at the moment of the call. The tests dereference many results
// without a check, so use it for names that the current view must have.
QQuickItem* tst_ChangePasswordViewQml::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

// Goes from the form's QML item to its "engine" property and asks that for the item. Null at
// either step gives null rather than a crash, which lets openScreen() poll with it.
QObject* tst_ChangePasswordViewQml::field(const QString& name) const
{
    QQuickItem* form = part("mobileForm");
    auto* engine = form ? form->property("engine").value<MobileFormEngine*>() : nullptr;
    return engine ? engine->itemByName(name) : nullptr;
}

// Types into the fields as the representative does.
void tst_ChangePasswordViewQml::fill(const QString& password, const QString& again,
                                     const QString& hint)
{
    const QList<std::pair<QString, QString>> typed{
        {"newPassword", password}, {"reEnterNewPassword", again}, {"passwordHint", hint}};
    for (const auto& [name, text] : typed) {
        // The object name is put together from the field name: "newPassword" leads to
        // "formItem_newPassword", and the input inside it is called "txt".
        QQuickItem* input = const_cast<QQuickItem*>(findItemNamed(part("formItem_" + name), "txt"));
        QVERIFY(input);
        // Key clicks are sent to the window, which passes them to the item with active focus.
        // Without the wait below, the first characters could end up in the previous field.
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // toLatin1() gives 0 for characters outside Latin-1, so test texts have to stay within
        // that set.
        for (const QChar c : text)
            QTest::keyClick(m_app->window, c.toLatin1());
        // Nothing is cleared before typing, so this holds only when the field started out empty.
        // For an empty text no key is sent and the comparison just confirms that the field is
        // empty. A failure here leaves fill() but not the calling test.
        QTRY_COMPARE(field(name)->property("text").toString(), text);
    }
}

void tst_ChangePasswordViewQml::tapChange()
{
    // The click goes through the window at the button's centre, so the button has to be on screen
    // and at rest.
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("chngPwdButton")));
}

void tst_ChangePasswordViewQml::entryState()
{
    openScreen();
    QCOMPARE(part("newRepLoginLabel")->property("text").toString(),
             QStringLiteral("[Create your new password]"));
    QVERIFY(part("cancelButton")->isVisible());
    QVERIFY(part("chngPwdButton")->isVisible());
    // The button of the confirmed state already exists at this point and is only hidden, which is
    // why the other tests can wait for its visibility instead of its creation.
    QVERIFY(!part("continueButton")->isVisible());
    QVERIFY(!qobject_cast<MobileView*>(m_app->navigator()->activeView())->isBackActive());
    QCOMPARE(field("newPassword")->property("shownPrompt").toString(),
             QStringLiteral("[Enter New Password]"));
    QCOMPARE(field("reEnterNewPassword")->property("shownPrompt").toString(),
             QStringLiteral("[Re-Enter New Password]"));
    QVERIFY(field("newPassword")->property("inputMasked").toBool());
    QVERIFY(field("reEnterNewPassword")->property("inputMasked").toBool());
    // Only the hint is readable while typing, and only the hint is checked for the optional mark;
    // both passwords are masked.
    QVERIFY(!field("passwordHint")->property("inputMasked").toBool());
    QVERIFY(field("passwordHint")->property("optionalShown").toBool());
}

// Each row names the field that must carry the error and a second field that must stay without
// one.
void tst_ChangePasswordViewQml::unsent_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("errorField");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("clearField");

    QTest::newRow("passwords differ: only the re-entry shows it") << "secret-1"
                                                                  << "secret-2"
                                                                  << "reEnterNewPassword"
                                                                  << "[Password mismatch]"
                                                                  << "newPassword";
    // The two entries differ here as well, "" against "secret-1", yet the expected error is the
    // one for the missing value and the re-entry stays clear. The row thereby fixes which check
    // wins.
    QTest::newRow("required field empty") << ""
                                          << "secret-1"
                                          << "newPassword"
                                          << "[Required field.]"
                                          << "reEnterNewPassword";
}

void tst_ChangePasswordViewQml::unsent()
{
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, errorField);
    QFETCH(QString, error);
    QFETCH(QString, clearField);

    openScreen();
    fill(password, again, "");
    tapChange();

    // Once the expected error has appeared, the check of the form is done, so the lines below can
    // read the remaining state without waiting.
    QTRY_VERIFY(field(errorField)->property("errorShown").toBool());
    QCOMPARE(field(errorField)->property("errorText").toString(), error);
    QVERIFY(!field(clearField)->property("errorShown").toBool());
    // Nothing was sent: no request is under way.
    QVERIFY(!BaseService::isServiceConnecting());
    QVERIFY(part("chngPwdButton")->isVisible());
}

void tst_ChangePasswordViewQml::emptyHintIsAllowedAndLeadsToTheConfirmation()
{
    openScreen();
    fill("secret-1", "secret-1", "");
    tapChange();

    // The longer limit covers the request and its answer. The visible button is the sign that the
    // confirmed state is in place, so the event and the hidden parts are then checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(part("continueButton")->isVisible(), 10000);
    QVERIFY(m_recorder->contains(AppDataEvent::CHANGE_PASSWORD_SUCCESS));
    QVERIFY(!part("chngPwdButton")->isVisible());
    QVERIFY(!part("mobileForm")->isVisible());
    QVERIFY(!part("cancelButton")->isVisible());
    QCOMPARE(part("newRepLoginLabel")->property("text").toString(),
             QStringLiteral("[Change password confirmation text]"));
}

void tst_ChangePasswordViewQml::refusalShowsUnderItsField()
{
    openScreen();
    fill("secret-1", "secret-1", "my dog");
    // The refusal is raised on the bus by hand, without tapping the button, so the test covers
    // only how the screen reacts. The "messagePwdHint" entry has to arrive at the field
    // "passwordHint".
    m_app->bus.raise(AppDataEvent::CHANGE_PASSWORD_FAILURE,
                     QVariantMap{{"messagePwdHint", "The hint may not hold the password"}});

    QTRY_VERIFY(field("passwordHint")->property("errorShown").toBool());
    QCOMPARE(field("passwordHint")->property("errorText").toString(),
             QStringLiteral("The hint may not hold the password"));
    QVERIFY(!field("newPassword")->property("errorShown").toBool());
    // A refusal must leave the typed values in place, so that only the field at fault needs
    // correcting.
    QCOMPARE(field("newPassword")->property("text").toString(), QStringLiteral("secret-1"));
    QVERIFY(part("chngPwdButton")->isVisible());
}

void tst_ChangePasswordViewQml::popLoginViewClosesTheScreen()
{
    openScreen();
    m_app->bus.raise(ViewEvent::POP_LOGIN_VIEW);
    QTRY_COMPARE(m_app->navigator()->activeViewClass(), QStringLiteral("RepLoginView"));
}

void tst_ChangePasswordViewQml::screenshots_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("rtl");
    // Two directions times two states give four rows: entry_ltr, confirmed_ltr, entry_rtl and
    // confirmed_rtl.
    for (const bool rtl : {false, true}) {
        QTest::newRow(rtl ? "entry_rtl" : "entry_ltr") << false << rtl;
        QTest::newRow(rtl ? "confirmed_rtl" : "confirmed_ltr") << true << rtl;
    }
}

// The label over the form starts on the reading side, and every field that shows its prompt
// shows it whole, clear of the optional mark.
void tst_ChangePasswordViewQml::verifyLayout(bool rtl) const
{
    const QQuickItem* label = part("newRepLoginLabel");
    QVERIFY(label && label->isVisible());
    // The effective alignment includes mirroring, while the plain horizontalAlignment keeps the
    // declared value and would not show the direction.
    QCOMPARE(label->property("effectiveHorizontalAlignment").toInt(),
             int(rtl ? Qt::AlignRight : Qt::AlignLeft));
    // The alignment says something about the screen edge only if the label spans its parent. A
    // label as narrow as its text could sit anywhere and still count as left aligned.
    QCOMPARE(label->width(), label->parentItem()->width());
    // In the confirmed state the form is hidden, so there are no prompts to measure and only the
    // label is checked.
    if (!part("mobileForm")->isVisible())
        return;
    for (const QString name : {"newPassword", "reEnterNewPassword", "passwordHint"}) {
        const QQuickItem* item = part("formItem_" + name);
        QVERIFY(item);
        const QQuickItem* prompt = findItemNamed(item, "promptLabel");
        QVERIFY2(prompt && prompt->isVisible(), qPrintable(name));
        // implicitWidth is the room the whole text needs; a smaller width would mean that the
        // prompt is cut off or wrapped.
        QVERIFY2(prompt->width() >= prompt->property("implicitWidth").toReal(), qPrintable(name));
        const QQuickItem* optional = findItemNamed(item, "lblOptional");
        if (!optional || !optional->isVisible())
            continue;
        // Both rectangles are mapped to the scene because the two items need not share a parent.
        // Edges that merely touch do not intersect: a prompt ending at x = 110 passes with a mark
        // starting at 110.
        const QRectF promptRect = prompt->mapRectToScene({0, 0, prompt->width(), prompt->height()});
        const QRectF optionalRect =
            optional->mapRectToScene({0, 0, optional->width(), optional->height()});
        QVERIFY2(!promptRect.intersects(optionalRect), qPrintable(name));
    }
}

void tst_ChangePasswordViewQml::screenshots()
{
    QFETCH(bool, confirmed);
    QFETCH(bool, rtl);

    // Set after init() has started the app but before the screen is pushed, so the view is created
    // in the wanted direction.
    AppConstants::setIS_RTL(rtl);
    openScreen();
    if (confirmed) {
        fill("secret-1", "secret-1", "");
        tapChange();
        QTRY_VERIFY_WITH_TIMEOUT(part("continueButton")->isVisible(), 10000);
    }
    // Needed again after openScreen(), since a confirmed row has changed the screen since then.
    QVERIFY(waitUntilSettled(m_app->window));
    // A failed check returns from verifyLayout() only, so the picture is still taken and can show
    // what went wrong. A confirmed right-to-left row saves
    // NewRepresentativeChangePassword_confirmed_rtl.png.
    verifyLayout(rtl);
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QString("NewRepresentativeChangePassword_%1_%2.png")
                           .arg(confirmed ? "confirmed" : "entry", rtl ? "rtl" : "ltr"))));
}

QTEST_MAIN(tst_ChangePasswordViewQml)
#include "tst_ChangePasswordViewQml.moc"
