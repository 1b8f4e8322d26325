/*
 * Plays the first start of the demo app to its end: sign-in, a password change where the market
 * asks for it, the PIN, the opt-in and the profile editor, which is then saved or cancelled. One
 * long test does this for each row, and the row gives the market, the button that leads to the
 * login and the ending. Progress is read from the active view, the overlays held by
 * ApplicationController and the events on the app's bus. init() and cleanup() give each row its
 * own storage and app, because a stored sign-in or PIN would change the path.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/controllers/OptInPopOver.h"
#include "shell/events/AppEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Demonstration mode from the app's start: the demo representative signs in and sets a PIN,
// the opt-in to the representative search follows, and accepting opens the profile editor,
// whose Save runs on the packaged answers; its one change is the listing switch, so Cancel asks.
class tst_ProfileOptInDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row, not once for the whole class, so each row starts as a new
    // installation would.
    void init();
    void cleanup();
    void optInAfterSetUpOpensTheEditor_data();
    void optInAfterSetUpOpensTheEditor();

private:
    QQuickItem* overlay(const QString& name) const;
    void tapIn(QQuickItem* root, const QString& name);
    void type(QQuickItem* input, const QString& text);
    void touchKeys(const QString& keys);
    void cancelEditor(QQuickItem* editor);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_ProfileOptInDemoJourney::init()
{
    // Set before the app is made, so that the version is there during its start.
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    // Stands between the new storage and the new app, so that the app does not start with settings
    // still in memory from the previous row.
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_ProfileOptInDemoJourney::cleanup()
{
    // The app goes before the storage it works on; the static state is reset after that, when no
    // running app can fill it again.
    m_app.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

// Gives the open opt-in for "repOptInView" and the profile editor for any other name, or null when
// there is none. Because it asks the controller each time, a null result also serves as proof that
// an overlay has closed.
QQuickItem* tst_ProfileOptInDemoJourney::overlay(const QString& name) const
{
    auto* controller = m_app->context->get<ApplicationController>();
    if (!controller)
        return nullptr;
    if (name == QLatin1String("repOptInView"))
        return controller->part<OptInPopOver>().overlay();
    return controller->part<GlobalPopups>().profileEditor();
}

void tst_ProfileOptInDemoJourney::tapIn(QQuickItem* root, const QString& name)
{
    QQuickItem* item = nullptr;
    // The assignment is part of the polled condition, so item ends up as the one found in the
    // last, successful try.
    QTRY_VERIFY((item = const_cast<QQuickItem*>(findItemNamed(root, name))) && item->isVisible());
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

// The keys go to the window, which passes them to the item with focus; that is why the focus is
// waited for first. toLatin1() limits the text to Latin-1 characters.
void tst_ProfileOptInDemoJourney::type(QQuickItem* input, const QString& text)
{
    QVERIFY(input);
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    for (const QChar c : text)
        QTest::keyClick(m_app->window, c.toLatin1());
}

// Taps the lock keys by touch, one finger down and up for each digit. The key is searched for in
// the active view each time and its absence ends the entry with the digit as message.
void tst_ProfileOptInDemoJourney::touchKeys(const QString& keys)
{
    for (const QChar key : keys) {
        const QQuickItem* item =
            findItemNamed(m_app->navigator()->activeView(), "lockKey_" + QString(key));
        QVERIFY2(item, qPrintable(QString(key)));
        const QPoint at = sceneCentre(item);
        QTest::touchEvent(m_app->window, m_touch).press(0, at, m_app->window);
        QTest::touchEvent(m_app->window, m_touch).release(0, at, m_app->window);
    }
}

void tst_ProfileOptInDemoJourney::optInAfterSetUpOpensTheEditor_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("signIn");
    // "save", or "cancel" with nothing typed.
    QTest::addColumn<QString>("ending");
    // The second value is the name of the button on the start view that leads to the login; it
    // differs between the markets.
    QTest::newRow("FR") << "FR"
                        << "footerButton"
                        << "save";
    QTest::newRow("UK") << "UK"
                        << "repLoginCircle"
                        << "save";
    QTest::newRow("AE, right to left") << "AE"
                                       << "footerButton"
                                       << "save";
    QTest::newRow("UK, cancelled") << "UK"
                                   << "repLoginCircle"
                                   << "cancel";
    QTest::newRow("AE, cancelled") << "AE"
                                   << "footerButton"
                                   << "cancel";
}

void tst_ProfileOptInDemoJourney::optInAfterSetUpOpensTheEditor()
{
    QFETCH(QString, market);
    QFETCH(QString, signIn);
    QFETCH(QString, ending);
    // A local on purpose: it is destroyed when the test returns, before cleanup() destroys the app
    // and its bus.
    BusRecorder recorder(m_app->bus);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    tapIn(navigator->activeView(), signIn);
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLoginView", 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    type(const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "accountField")), "demo");
    type(const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "passwordField")),
         "secret");
    tapIn(navigator->activeView(), "loginButton");
    // This market's packaged sign-in is a first one: the password is changed first.
    if (market == u"AE") {
        QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                     navigator->activeView()->objectName() == "changePasswordView",
                                 20000);
        // The view is active before its form is built, so a form item is waited for before typing.
        QTRY_VERIFY(demo_sign_in::part(*m_app, "formItem_passwordHint"));
        QVERIFY(waitUntilSettled(m_app->window));
        // Both fields get the same password, as the second one repeats the first. The input itself
        // is the item named txt inside each form item.
        for (const QString name : {"newPassword", "reEnterNewPassword"})
            demo_sign_in::type(*m_app,
                               const_cast<QQuickItem*>(findItemNamed(
                                   demo_sign_in::part(*m_app, "formItem_" + name), "txt")),
                               "fresh-42");
        demo_sign_in::tap(*m_app, "chngPwdButton");
        demo_sign_in::tap(*m_app, "continueButton");
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLockView", 30000);
    QTRY_VERIFY(findItemNamed(navigator->activeView(), "lockKey_2"));
    QVERIFY(waitUntilSettled(m_app->window));
    touchKeys("2580");
    // The first four digits choose the PIN and the boxes then empty for the repeat. Without this
    // wait the second entry could fall into the first one.
    QTRY_VERIFY(
        findItemNamed(navigator->activeView(), "pinBox0")->property("text").toString().isEmpty());
    touchKeys("2580");

    // The event comes first and the overlay opens after it, so they are waited for separately and
    // a failure tells which of the two is missing.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(AppEvent::OPTIN_APP), 30000);
    QQuickItem* optIn = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (optIn = overlay("repOptInView")) && qobject_cast<PopOverView*>(optIn)->isOpen(), 10000);
    // Waits for the items below the overlay to come to rest, as the picture and the position
    // checks need final places.
    QVERIFY(waitUntilSettledBelow(optIn));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo-opt-in.png")));
    const QStringList cutOptIn = textsCutOrOutside(optIn);
    QVERIFY2(cutOptIn.isEmpty(), qPrintable(cutOptIn.join(u'\n')));
    verifyMirrored(market, "repOptInView", optIn);
    // The link has to start at the same side as the intro text: left in FR and UK, right in AE.
    verifyAtTheReadingEdge(findItemNamed(optIn, "privacyLink"), findItemNamed(optIn, "intro"));
    tapIn(optIn, "acceptButton");

    QQuickItem* editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((editor = overlay("socialProfileRepEdit")) &&
                                 qobject_cast<PopOverView*>(editor)->isOpen(),
                             10000);
    QVERIFY(waitUntilSettledBelow(editor));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo-profile-editor.png")));
    const QStringList cutEditor = textsCutOrOutside(editor);
    QVERIFY2(cutEditor.isEmpty(), qPrintable(cutEditor.join(u'\n')));
    verifyMirrored(market, "socialProfileRepEdit", editor);
    {
        // Its end: Save first from the reading edge, where the form starts.
        QQuickItem* scroller = const_cast<QQuickItem*>(findItemNamed(editor, "scroller"));
        QVERIFY(scroller);
        // Scrolls to the end of the form. Content of 900 in a height of 600 gives 300; content
        // that fits would give a negative value, so 0 is used instead.
        scroller->setProperty("contentY", qMax(0.0, scroller->property("contentHeight").toReal() -
                                                        scroller->height()));
        QVERIFY(waitUntilSettledBelow(editor));
        verifyMirrored(market, "socialProfileRepEdit, its end", editor);
        verifyAtTheReadingEdge(findItemNamed(scroller, "saveButton"),
                               findItemNamed(scroller, "profileForm"));
        // Back to the top, so that the endings below start from the position in which the editor
        // opened.
        scroller->setProperty("contentY", 0.0);
    }
    if (ending != u"save")
        return cancelEditor(editor);
    // Through the opt-in the listing is on, so Save sends the profile on the packaged answers.
    recorder.clear();
    QVERIFY(QMetaObject::invokeMethod(const_cast<QQuickItem*>(findItemNamed(editor, "header")),
                                      "saveButtonHandler"));
    QTRY_VERIFY2_WITH_TIMEOUT(
        recorder.contains(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS),
        qPrintable(recorder.names().join(", ")), 20000);
    // Saving has to close the editor and the opt-in beneath it.
    QTRY_VERIFY_WITH_TIMEOUT(!overlay("socialProfileRepEdit") && !overlay("repOptInView"), 10000);
    // With the opt-in accepted and saved, the app no longer has a reason to ask for it.
    QCOMPARE(m_app->context->get<AppConfigModel>()->checkForOptIn(), false);
}

// Through the opt-in the listing switch is on over a stored "off": that, and nothing the form
// filled in itself (a digit, a direction mark, a trimmed value), is the one change, so Cancel asks.
void tst_ProfileOptInDemoJourney::cancelEditor(QQuickItem* editor)
{
    const auto* form =
        qvariant_cast<MobileFormEngine*>(findItemNamed(editor, "profileForm")->property("engine"));
    QVERIFY(form);
    // Lists the items whose text differs from their earlier value, with name and both values, so
    // that a failure shows what changed. Labels and items without a definition are passed over.
    QStringList edited;
    for (const MobileFormItemBase* item : form->items())
        if (item->getItem() && item->getItem()->input_type.toLower() != u"label" &&
            item->getText() != item->getPreVal())
            edited << item->getName() + ": '" + item->getText() + "' was '" + item->getPreVal() +
                          "'";
    // Compares the whole list, so a missing change fails as much as an extra one.
    QCOMPARE(edited, QStringList{"findRepOptIn: '1' was '0'"});
    tapIn(editor, "cancelButton");
    QTRY_VERIFY(AlertManager::isOpen());
    // The editor must still be there while the alert waits for an answer.
    QVERIFY(overlay("socialProfileRepEdit"));
}

QTEST_MAIN(tst_ProfileOptInDemoJourney)
#include "tst_ProfileOptInDemoJourney.moc"
