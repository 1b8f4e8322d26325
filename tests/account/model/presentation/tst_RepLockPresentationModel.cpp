/*
 * Drives the PIN set-up screen's model through the fixture's event bus and checks what it shows,
 * stores and opens next. Each test first puts its starting state into the configuration, the stub
 * profile or the static constants, then opens the screen, clears the recorder where events are
 * checked, and raises one event or calls one method. Results are read back from the model, the
 * configuration, both databases and the recorded events. The order matters: activation uses up the
 * request for the current PIN, so state set after opening comes too late for it. Checks follow
 * straight after the event without waiting.
 */
#include "account/model/presentation/RepLockPresentationModel.h"
#include "account/PinFixture.h"
#include "account/utils/PinKeypadRule.h"
#include "configuration/model/vo/UserVO.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/SettingsEdit.h"
#include "support/SettingsWatch.h"

namespace {
// The screens the set-up screen asked for, in order: the navigation events by type, the pushed
// view of a CHANGE_VIEW by its name.
QStringList navigation(const BusRecorder& recorder)
{
    // Events outside this list are dropped, but kept ones keep their order and their repeats, so
    // comparing with an exact list also proves that no second screen was asked for.
    QStringList found;
    for (const Event& event : recorder.events()) {
        const EventKey key = event.key();
        // This event alone carries its target in its data: web ordering shows up as
        // "ZantInAppView", while a return to settings shows up as the event type
        // "show_rep_settings".
        if (key == PageNavigationEvents::CHANGE_VIEW)
            found.append(event.data().toMap().value("view").toString());
        else if (key == ViewEvent::SHOW_REP_SETTINGS || key == ViewEvent::SHOW_ORDER_DASHBOARD ||
                 key == ViewEvent::SHOW_BROCHURE_LIST || key == ViewEvent::SHOW_REP_LOCK ||
                 key == ViewEvent::SHOW_PINCODE_ERROR || key == ViewEvent::RESET_FORGOT_PINVIEW)
            found.append(key.type);
    }
    return found;
}
} // namespace

// The PIN set-up screen's model with the app's real controller parts: what each way in shows,
// what a confirmed PIN stores and where it leads, the current PIN before a change, and the skip.
class tst_RepLockPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, so every row starts with a new context,
    // new storage and no PIN state from the row before.
    void init();
    void cleanup();

    void waysIn_data();
    void waysIn();
    void confirmedPin_data();
    void confirmedPin();
    // Qt Test pairs a data function with its test by the _data suffix, so the two need not stand
    // next to each other.
    void onlyFourDigitsBecomeThePin_data();
    void newPinAnnouncesEachChangedSetting_data();
    void newPinAnnouncesEachChangedSetting();
    void onlyFourDigitsBecomeThePin();
    void currentPin_data();
    void currentPin();
    void skipLinkEndsWithTheControllersSkip();
    void savedPublicProfileIsReadAgain();
    void backLeavesTheEditFlow();
    void forgotPinInThePopOverOpensANewScreen();

private:
    // The default is an invalid QVariant, which stands for a screen opened without any navigation
    // data.
    RepLockPresentationModel* openScreen(const QVariant& navData = {});

    std::unique_ptr<PinFixture> m_fixture;
    // Declared after the fixture, so it is also destroyed before it if cleanup has not run.
    std::unique_ptr<QObject> m_owner;
};

void tst_RepLockPresentationModel::init()
{
    m_fixture = std::make_unique<PinFixture>();
    m_owner = std::make_unique<QObject>();
}

// The owner goes first: the models created for it work with the fixture's configuration and bus,
// which must outlive them.
void tst_RepLockPresentationModel::cleanup()
{
    m_owner.reset();
    m_fixture.reset();
}

// Opens a screen in the order configure, then activate. The configuration must be ready before the
// call. The owner object keeps the model until cleanup, so a test that works only through the bus
// can ignore the returned pointer.
RepLockPresentationModel* tst_RepLockPresentationModel::openScreen(const QVariant& navData)
{
    auto* model = m_fixture->context->create<RepLockPresentationModel>(m_owner.get());
    model->configure(navData);
    model->activate();
    return model;
}

// The first four columns are the input, the rest is what the model must show for it. Two flags
// decide the texts: editPin asks for the current PIN, and editPinCliked alone marks the edit flow
// with its new-PIN texts.
void tst_RepLockPresentationModel::waysIn_data()
{
    QTest::addColumn<QVariant>("navData");
    QTest::addColumn<int>("editPin");
    QTest::addColumn<int>("editPinCliked");
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("skipLink");
    QTest::addColumn<bool>("skipLinkShown");
    QTest::addColumn<QString>("forgotLink");
    QTest::addColumn<bool>("backKey");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariantMap>("pageData");
    QTest::addColumn<QString>("pinError");

    const QString create = "[Create Your Pin]";
    const QString newPin = "[Enter new PIN:]";
    const QString choose =
        "[Select a 4-digit Personal Identification Number (PIN) to secure your app.]";
    const QString skip = "[Skip Pin]";
    const QString launchPage = "Launch:RepCreatePin";
    // The error text goes with the flow: rows with editPinCliked 1 expect the wrong-PIN text, the
    // others the text about PINs that don't match.
    const QString match = "[PINs don't match]";
    const QString valid = "[Wrong PIN. Please Try Again.]";
    const QVariant fromSettings = QVariantMap{{"openFrom", "SettingsView"}};

    // The stored skip choice changes none of the model's texts, so the three values share one set
    // of expectations.
    for (const int isSkipPin : {-1, 0, 1})
        QTest::newRow(qPrintable(QString("end of the sign-in, isSkipPin %1").arg(isSkipPin)))
            << QVariant() << 0 << 0 << isSkipPin << "setup" << create << choose << skip << true
            << "" << false << launchPage << "Launch" << QVariantMap() << match;
    // Differs from the sign-in row with isSkipPin 1 only in the caller tag, which takes the skip
    // link away.
    QTest::newRow("settings: create PIN or switch it on")
        << fromSettings << 0 << 0 << 1 << "setup" << create << choose << "" << false << "" << false
        << launchPage << "Launch" << QVariantMap() << match;
    // Both flags are set and editPin wins: this is the one row with the "edit" keypad mode, a
    // forgot-PIN link and an active back key.
    QTest::newRow("settings: edit link, current PIN first")
        << QVariant() << 1 << 1 << 0 << "edit"
        << "[Enter current PIN]"
        << "[Enter Your 4-Digit PIN:]"
        << "" << false << "[Forgot PIN?]" << true << "Settings:RepEditPin:EnterCurrentPin"
        << "Settings" << QVariantMap{{"editPin", true}} << valid;
    // No caller tag here, yet the skip link is gone: editPinCliked is enough to hide it.
    QTest::newRow("after a correct current PIN: the edit flow")
        << QVariant() << 0 << 1 << 0 << "setup" << newPin << choose << "" << false << "" << false
        << "Settings:RepEditPin:EnterNewPin"
        << "Settings" << QVariantMap{{"newPin", true}} << valid;
    QTest::newRow("keypad's forgot-PIN path from the validation pop-over")
        << fromSettings << 0 << 0 << 0 << "setup" << create << choose << "" << false << "" << false
        << launchPage << "Launch" << QVariantMap() << match;
    // An empty caller tag counts as no caller, so the skip link is back.
    QTest::newRow("keypad's forgot-PIN path without a caller tag")
        << QVariant(QVariantMap{{"openFrom", ""}}) << 0 << 0 << 0 << "setup" << create << choose
        << skip << true << "" << false << launchPage << "Launch" << QVariantMap() << match;
    QTest::newRow("forgot PIN in a lock pop-over, or the re-check after the limit")
        << QVariant() << 0 << 0 << 0 << "setup" << create << choose << skip << true << "" << false
        << launchPage << "Launch" << QVariantMap() << match;
    // A completed change leaves editPinCliked at 1, so switching the PIN on later from settings
    // shows the new-PIN texts and not those of a first set-up.
    QTest::newRow("switched on again after a completed change")
        << fromSettings << 0 << 1 << 1 << "setup" << newPin << choose << "" << false << "" << false
        << "Settings:RepEditPin:EnterNewPin"
        << "Settings" << QVariantMap{{"newPin", true}} << valid;
}

void tst_RepLockPresentationModel::waysIn()
{
    QFETCH(QVariant, navData);
    QFETCH(int, editPin);
    QFETCH(int, editPinCliked);
    QFETCH(int, isSkipPin);

    m_fixture->config->editPin = editPin;
    m_fixture->config->editPinCliked = editPinCliked;
    m_fixture->config->setSetting(&AppConfigVO::isSkipPin, isSkipPin);
    RepLockPresentationModel* model = openScreen(navData);
    auto* keypad = m_fixture->context->create<PinKeypadRule>(m_owner.get());

    QTEST(model->keypadMode(), "mode");
    QTEST(model->headerText(), "header");
    QTEST(model->messageText(), "message");
    QTEST(model->skipPinText(), "skipLink");
    // The keypad shows the skip link with a label, or from the start while never asked.
    QFETCH(bool, skipLinkShown);
    // In the settings rows isSkipPin is 0 or 1 and the label is empty, so the right side is false
    // and the keypad must not offer the link at its start either.
    QCOMPARE(keypad->skipLinkAtStart() || !model->skipPinText().isEmpty(),
             skipLinkShown || isSkipPin == -1);
    QTEST(model->forgotPinText(), "forgotLink");
    QTEST(model->backKeyActive(), "backKey");
    QTEST(model->pageName(), "pageName");
    QTEST(model->section(), "section");
    QTEST(model->pageData(), "pageData");
    QTEST(model->pinErrorText(), "pinError");
    QCOMPARE(model->confirmationText(), QStringLiteral("[Re-enter new PIN:]"));
    // The edit flow follows editPinCliked, also while the current PIN is still being asked for.
    QCOMPARE(model->editFlow(), editPinCliked == 1);
    // The current-PIN request lasts one activation.
    QCOMPARE(m_fixture->config->editPin, 0);
}

// The columns up to findRepOptIn are input. webOrdering names where web ordering is switched on:
// "settings" sets the two market flags, "profile" marks the representative's profile, and empty
// leaves it off. fullOrdering also decides whether the opt-in offer is raised.
void tst_RepLockPresentationModel::confirmedPin_data()
{
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<int>("editPinCliked");
    QTest::addColumn<QString>("allowRepOptIn");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<QString>("webOrdering");
    QTest::addColumn<QString>("findRepOptIn");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<bool>("outagePending");
    QTest::addColumn<QVariant>("optInKey");

    const QStringList brochures{"show_brochure_list"};
    const QStringList dashboard{"show_order_dashboard"};
    const QStringList webView{"ZantInAppView"};
    const QStringList settings{"show_rep_settings"};
    // An invalid QVariant stands for a key that was never stored.
    const QVariant noKey;
    const QVariant keySet(true);

    QTest::newRow("first set-up, no opt-in market, brochure list")
        << "" << 0 << "0" << false << ""
        << "0" << brochures << false << noKey;
    QTest::newRow("first set-up, no opt-in market, full ordering")
        << "" << 0 << "0" << true << ""
        << "0" << dashboard << false << noKey;
    // Full ordering is on as well, but web ordering comes before the order dashboard.
    QTest::newRow("first set-up, no opt-in market, web ordering with the offer raised")
        << "" << 0 << "0" << true << "settings"
        << "0" << webView << false << noKey;
    QTest::newRow("opt-in market, brochure list") << "" << 0 << "1" << false << ""
                                                  << "0" << brochures << false << keySet;
    QTest::newRow("opt-in market, full ordering") << "" << 0 << "1" << true << ""
                                                  << "0" << dashboard << false << keySet;
    // The only row that opens nothing: the market allows the opt-in, the offer is raised and
    // findRepOptIn is still "0", so the next screen is held back and isOutagePending is set. The
    // PIN and the switches are stored all the same.
    QTest::newRow("opt-in market, web ordering, the offer raised and open: waits")
        << "" << 0 << "1" << true << "profile"
        << "0" << QStringList() << true << keySet;
    QTest::newRow("opt-in market, web ordering, no offer raised")
        << "" << 0 << "1" << false << "settings"
        << "0" << webView << false << keySet;
    // Differs from the waiting case in findRepOptIn "1": nothing is left to offer, so the web view
    // opens at once.
    QTest::newRow("opt-in market, web ordering, the offer raised but already opted in")
        << "" << 0 << "1" << true << "settings"
        << "1" << webView << false << keySet;
    // The market allows the opt-in and the offer is raised, but a PIN set from settings leads back
    // there and leaves the opt-in key alone.
    QTest::newRow("from settings") << "SettingsView" << 0 << "1" << true << "settings"
                                   << "0" << settings << false << noKey;
    // The edit flow returns to settings even without a caller tag.
    QTest::newRow("edit flow") << "" << 1 << "1" << false << ""
                               << "0" << settings << false << noKey;
}

// SET_PIN against the app's real set-up completion: the stored values, who saves the user
// record, the opt-in key, and the screen that follows.
void tst_RepLockPresentationModel::confirmedPin()
{
    QFETCH(QString, openFrom);
    QFETCH(int, editPinCliked);
    QFETCH(QString, allowRepOptIn);
    QFETCH(bool, fullOrdering);
    QFETCH(QString, webOrdering);
    QFETCH(QString, findRepOptIn);
    QFETCH(QStringList, screens);
    QFETCH(bool, outagePending);
    QFETCH(QVariant, optInKey);

    SettingsEdit settings(*m_fixture->config);
    settings->allowRepOptIn = allowRepOptIn;
    settings->enableZantMarket = webOrdering == "settings" ? 1 : 0;
    settings->isZantRolloutComplete = webOrdering == "settings" ? 1 : 0;
    settings.apply();
    if (webOrdering == "profile") {
        RepProfileVO profile;
        profile.isZantREP = "Y";
        m_fixture->context->require<IRepProfileModel>().setRepProfile(profile);
    }
    // A static value that outlives the test object; the fixture's destructor sets it back to false
    // for the next row.
    AppConstants::supportFullRepOrd = fullOrdering;
    m_fixture->publicProfile->optIn = findRepOptIn;
    m_fixture->config->editPinCliked = editPinCliked;
    RepLockPresentationModel* model = openScreen(QVariantMap{{"openFrom", openFrom}});
    // Cleared after opening, so only what the confirmed PIN causes is compared.
    m_fixture->recorder.clear();

    m_fixture->bus.dispatch(RepScreenLockEvent(RepScreenLockEvent::SET_PIN, "0123"));

    QCOMPARE(navigation(m_fixture->recorder), screens);
    QCOMPARE(m_fixture->config->isOutagePending, outagePending);
    QCOMPARE(PersistenceModel::getValue(RepLockPresentationModel::REP_REPOPTIN_KEY), optInKey);
    // The PIN is kept as a number, so "0123" is stored as 123 and the leading zero is lost.
    QCOMPARE(m_fixture->config->userVO().pin, 123);
    QCOMPARE(m_fixture->config->settings()->isSkipPin, 0);
    QCOMPARE(m_fixture->config->settings()->enableDisablePin, 1);
    // Read back from the database, because the values in memory would look right even if nothing
    // had been saved.
    const auto storedSettings =
        m_fixture->context->require<LocalDataModel>().getAllItems<AppConfigVO>();
    QCOMPARE(storedSettings.size(), 1);
    QCOMPARE(storedSettings.first().isSkipPin, 0);
    QCOMPARE(storedSettings.first().enableDisablePin, 1);
    // The user record is saved here from settings, by the set-up completion otherwise.
    const auto storedUsers =
        m_fixture->context->require<EncryptedLocalDataModel>().getAllItems<UserVO>();
    QCOMPARE(storedUsers.size(), 1);
    QCOMPARE(storedUsers.first().pin, 123);
    // Taken from the expected screens and not from openFrom, so it covers the edit-flow row too,
    // whose caller tag is empty.
    const bool fromSettings = screens == QStringList{"show_rep_settings"};
    QCOMPARE(m_fixture->recorder.contains(AppEvent::SETUP_COMPLETE_FOR_REP), !fromSettings);
    if (fromSettings) {
        // A completed change leaves the edit flow set.
        QCOMPARE(m_fixture->config->editPinCliked, editPinCliked);
        return;
    }
    // The opt-in travels as a number: "1" becomes 1 and "0" becomes 0.
    QCOMPARE(m_fixture->recorder.last(AppEvent::SETUP_COMPLETE_FOR_REP).data().toMap(),
             (QVariantMap{{"optValue", findRepOptIn.toInt()}}));
    QCOMPARE(m_fixture->config->userVO().isSetupDone, 1);
    Q_UNUSED(model);
}

// Each inner list is one announcement. Two changed switches come as two announcements, isSkipPin
// first, and not as one with both names.
void tst_RepLockPresentationModel::newPinAnnouncesEachChangedSetting_data()
{
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<int>("enableDisablePin");
    QTest::addColumn<QList<QStringList>>("announced");
    QTest::newRow("skipped before: both change")
        << 1 << 0 << QList<QStringList>{{"isSkipPin"}, {"enableDisablePin"}};
    QTest::newRow("switched off before") << 0 << 0 << QList<QStringList>{{"enableDisablePin"}};
    // The new PIN sets isSkipPin to 0 and enableDisablePin to 1; both already have these values
    // here, so nothing is announced.
    QTest::newRow("already in use: nothing") << 0 << 1 << QList<QStringList>();
}

// Screens bound to the PIN switches hear of each one that the new PIN turns, and only those.
void tst_RepLockPresentationModel::newPinAnnouncesEachChangedSetting()
{
    QFETCH(int, isSkipPin);
    QFETCH(int, enableDisablePin);
    QFETCH(QList<QStringList>, announced);
    SettingsEdit start(*m_fixture->config);
    start->isSkipPin = isSkipPin;
    start->enableDisablePin = enableDisablePin;
    start.apply();
    openScreen(QVariantMap{{"openFrom", ViewConstants::SETTINGS_VIEW}});
    // Made after the starting settings are applied and the screen is open, so neither counts as a
    // change.
    const SettingsWatch watch(*m_fixture->config);
    m_fixture->bus.dispatch(RepScreenLockEvent(RepScreenLockEvent::SET_PIN, "0123"));
    // Shows that the PIN was really taken; otherwise the row that expects no announcement would
    // also pass for an ignored event.
    QCOMPARE(m_fixture->config->userVO().pin, 123);
    QCOMPARE(watch.changesOf({"isSkipPin", "enableDisablePin"}), announced);
}

void tst_RepLockPresentationModel::onlyFourDigitsBecomeThePin_data()
{
    QTest::addColumn<QString>("digits");
    QTest::newRow("empty") << "";
    QTest::newRow("three digits") << "123";
    QTest::newRow("not digits") << "12a4";
    // Four characters that parse as the number -1, so checking only length and conversion would
    // let it through.
    QTest::newRow("signed") << "-001";
    // The Arabic-Indic digits one to four, which QChar::isDigit accepts; only 0 to 9 may form a
    // PIN.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662\u0663\u0664");
}

void tst_RepLockPresentationModel::onlyFourDigitsBecomeThePin()
{
    QFETCH(QString, digits);
    // An earlier PIN that no row could produce, so any overwrite shows.
    m_fixture->config->userVO().pin = 77;
    openScreen();
    m_fixture->recorder.clear();
    m_fixture->bus.dispatch(RepScreenLockEvent(RepScreenLockEvent::SET_PIN, digits));
    QCOMPARE(m_fixture->config->userVO().pin, 77);
    // The one recorded event is the SET_PIN sent above: a refused entry leads to no screen, no
    // completion and no error event.
    QVERIFY(m_fixture->recorder.names().size() == 1);
}

void tst_RepLockPresentationModel::currentPin_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<int>("editPinCliked");

    // The entry is compared as a number: "0123" gives 123 and matches.
    QTest::newRow("right, zero first") << 123 << "0123" << QStringList{"show_rep_lock"} << 1;
    QTest::newRow("wrong") << 123 << "1234" << QStringList{"show_pincode_error"} << 0;
    // -1 means that no PIN is stored. "0000" gives 0, which must not pass for it.
    QTest::newRow("no PIN stored") << -1 << "0000" << QStringList{"show_pincode_error"} << 0;
}

void tst_RepLockPresentationModel::currentPin()
{
    QFETCH(int, stored);
    QFETCH(QString, entered);
    QFETCH(int, editPinCliked);

    m_fixture->config->userVO().pin = stored;
    m_fixture->config->editPin = 1;
    openScreen();
    m_fixture->recorder.clear();
    m_fixture->bus.dispatch(RepScreenLockEvent(RepScreenLockEvent::EDIT_PIN, entered));
    QTEST(navigation(m_fixture->recorder), "screens");
    // Only a correct PIN starts the edit flow; the screen opened next reads this flag and asks for
    // the new PIN.
    QCOMPARE(m_fixture->config->editPinCliked, editPinCliked);
    // Checking the current PIN never changes it, whether the entry was right or wrong.
    QCOMPARE(m_fixture->config->userVO().pin, stored);
}

void tst_RepLockPresentationModel::skipLinkEndsWithTheControllersSkip()
{
    openScreen();
    auto* keypad = m_fixture->context->create<PinKeypadRule>(m_owner.get());
    m_fixture->recorder.clear();
    keypad->skipPin();
    // The opposite of a confirmed PIN, which leaves isSkipPin at 0 and enableDisablePin at 1.
    QCOMPARE(m_fixture->config->settings()->isSkipPin, 1);
    QCOMPARE(m_fixture->config->settings()->enableDisablePin, 0);
    // For an empty table value(0) gives a default record, where first() would not be allowed.
    QCOMPARE(
        m_fixture->context->require<LocalDataModel>().getAllItems<AppConfigVO>().value(0).isSkipPin,
        1);
    QVERIFY(m_fixture->recorder.contains(AppEvent::SETUP_COMPLETE_FOR_REP));
    // The fixture switches full ordering off and the test sets up no web ordering, so the brochure
    // list follows.
    QCOMPARE(navigation(m_fixture->recorder), QStringList{"show_brochure_list"});
}

// A public profile edit saved while the PIN screen lives: the profile is read again at once.
void tst_RepLockPresentationModel::savedPublicProfileIsReadAgain()
{
    openScreen();
    m_fixture->bus.raise(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS);
    // The count is not reset after opening, so a total of 1 also shows that opening the screen
    // reads no profile.
    QCOMPARE(m_fixture->publicProfile->loads, 1);
}

void tst_RepLockPresentationModel::backLeavesTheEditFlow()
{
    m_fixture->config->editPinCliked = 1;
    RepLockPresentationModel* model = openScreen();
    QVERIFY(model->editFlow());
    model->back();
    // Going back ends the edit flow, unlike a completed change, which leaves the flag set.
    QCOMPARE(m_fixture->config->editPinCliked, 0);
    QVERIFY(!model->editFlow());
}

void tst_RepLockPresentationModel::forgotPinInThePopOverOpensANewScreen()
{
    // The lock can lie over a set-up screen (a PIN change under way): only the lock's model
    // relays, so one new screen opens.
    openScreen();
    // Never configured or activated: the relay has to work from creation on, with the property
    // alone.
    auto* lockModel = m_fixture->context->create<RepLockPresentationModel>(m_owner.get());
    lockModel->setProperty("relaysForgotPin", true);
    m_fixture->recorder.clear();
    m_fixture->bus.raise(ViewEvent::NEW_PINVIEW);
    // Both models live on the same bus, so a relay by the first one too would make this list two
    // entries long.
    QCOMPARE(navigation(m_fixture->recorder), QStringList{"reset_forgot_pinview"});
}

// The test class has Q_OBJECT inside a .cpp, so its moc output must be included below; without it
// the program does not link.
QTEST_MAIN(tst_RepLockPresentationModel)
#include "tst_RepLockPresentationModel.moc"
