/*
 * Runs the customer's settings screen through one shared fixture that supplies the app, its
 * configuration, the recorded events and a controllable clock. Each test first arranges the
 * configuration and stored values, then opens the screen, then taps and checks, because the
 * expectations are about what the screen shows for values present when it opens. Delays are
 * stepped through by advancing the clock, which makes it possible to check the exact millisecond
 * of an action. Tests without a network swap the fixture for an offline one before they set
 * anything up.
 */
#include "account/SettingsScreenFixture.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "shell/events/AppEvent.h"
#include "shell/events/PushEvent.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"

// The customer's settings screen in the app's real frame on virtual time, driven by clicks:
// the push block's rule, the representative row, the representative sign-in and the reset with
// the network up and down, the send-report rules and the look in both directions.
class tst_CustomerSettingsViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pushBlock_data();
    void pushBlock();
    void refusedUpdateReturnsTheSwitch();
    void representativeRow_data();
    void representativeRow();
    void login_data();
    void login();
    void reset_data();
    void reset();
    void sendReport_data();
    void sendReport();
    void screenshots_data();
    void screenshots();

private:
    void pushMarket(int enabled);
    MobileView* openSettings();
    bool toggleOn(const char* toggle) const;
    void chooseRepresentative();
    void startOffline();

    // The helpers and tests all reach the app through this pointer. startOffline() replaces it, so
    // pointers taken from the earlier fixture are not to be kept across that call.
    std::unique_ptr<SettingsScreenFixture> m_f;
};

void tst_CustomerSettingsViewQml::init()
{
    m_f = std::make_unique<SettingsScreenFixture>();
    QVERIFY(m_f->started);
    // Starts each test as a customer without a chosen representative; tests that want the row call
    // chooseRepresentative() before opening the screen.
    m_f->config->userVO().isRep = 0;
    m_f->config->userVO().selectedRepProfile = QVariant();
}

void tst_CustomerSettingsViewQml::startOffline()
{
    // Released first on purpose: assigning directly would build the second fixture while the first
    // was still alive. Whatever was configured on the old fixture is gone, so call this at the
    // start of a test.
    m_f.reset();
    m_f = std::make_unique<SettingsScreenFixture>(false);
    QVERIFY(m_f->started);
    m_f->config->userVO().isRep = 0;
}

void tst_CustomerSettingsViewQml::cleanup()
{
    // The fixture goes before the static direction is put back, so the running screen is not there
    // to see the change.
    m_f.reset();
    AppConstants::setIS_RTL(false);
}

// Works on a copy of the current block so that its other fields keep their values. It has to run
// before openSettings() for the screen to open with the new rule.
void tst_CustomerSettingsViewQml::pushMarket(int enabled)
{
    FullRepOrderingVO block;
    if (const FullRepOrderingVO* current = m_f->config->settings()->fullRepOrderingBlock())
        block = *current;
    block.enablePushNotification = enabled;
    // Switched on whatever the argument is. pushBlock() can therefore show that the generic group
    // stays hidden for customers even where the market offers it.
    block.enableGenericPushNotification = 1;
    m_f->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
}

MobileView* tst_CustomerSettingsViewQml::openSettings()
{
    return m_f->open("CustomerSettingsView", "customerSettingsView");
}

// The group exposes its switches as properties, and the argument is the property's name. A missing
// group or switch reads as off, so a result of false alone does not prove that the switch exists.
bool tst_CustomerSettingsViewQml::toggleOn(const char* toggle) const
{
    auto* group = m_f->part("pushNotificationGroup");
    auto* item = group ? group->property(toggle).value<QQuickItem*>() : nullptr;
    return item && item->property("selected").toBool();
}

void tst_CustomerSettingsViewQml::chooseRepresentative()
{
    // The last name carries markup to test that it is shown literally, and the photo address is a
    // local one that is not meant to deliver a picture, so the row has to fall back to its default
    // photo.
    m_f->config->userVO().selectedRepProfile =
        QVariantMap{{"frstNm", "Lena"},
                    {"lastNm", "<i>Berg</i>"},
                    {"acctNr", "A9"},
                    {"photoUrl", "http://127.0.0.1:1/photo.png"}};
}

void tst_CustomerSettingsViewQml::pushBlock_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("offersOn");
    QTest::addColumn<bool>("ordersOn");
    // Lower case counts: "y" turns the offers on, and "N" leaves the orders off while the block is
    // still shown.
    QTest::newRow("stored values") << 1 << true << "y"
                                   << "N" << true << true << false;
    // One stored value is enough to show the block; the empty one reads as off.
    QTest::newRow("one value empty") << 1 << true << ""
                                     << "Y" << true << false << true;
    // The market rule hides the block but does not change the switches, which still follow the
    // stored "Y" values.
    QTest::newRow("market without push") << 0 << true << "Y"
                                         << "Y" << false << true << true;
    QTest::newRow("nothing stored") << 1 << false << ""
                                    << "" << false << false << false;
    // Two empty values have the same result as nothing stored: no block and both switches off.
    QTest::newRow("both values empty") << 1 << true << ""
                                       << "" << false << false << false;
}

// Only two switches; the block and its line go together.
void tst_CustomerSettingsViewQml::pushBlock()
{
    QFETCH(int, enabled);
    QFETCH(bool, stored);
    QFETCH(QString, offer);
    QFETCH(QString, order);
    QFETCH(bool, shown);
    QFETCH(bool, offersOn);
    QFETCH(bool, ordersOn);
    pushMarket(enabled);
    m_f->storePush(stored, offer, order, "Y");
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("pushNotificationGroup"), shown);
    QCOMPARE(m_f->shown("separator"), shown);
    QVERIFY(!m_f->shown("genericPushGroup"));
    // Compared in hidden rows too, since the switches exist and hold a state whether or not the
    // block is visible.
    QCOMPARE(toggleOn("campaignOffersToggle"), offersOn);
    QCOMPARE(toggleOn("campaignOrdersToggle"), ordersOn);
    if (shown)
        QCOMPARE(m_f->textOf("pushNotificationHeading"), QStringLiteral("[Push Notifications]"));
}

void tst_CustomerSettingsViewQml::refusedUpdateReturnsTheSwitch()
{
    pushMarket(1);
    m_f->storePush(true, "N", "Y");
    // The answer is well-formed JSON with an empty response object, and the app is expected to
    // treat that as a failed update. It is set before the tap that sends the request.
    m_f->pushServiceAnswers(FakeGateway::Response::json(R"({"mergeUserPrfrncResp":{}})"));
    QVERIFY(openSettings());
    m_f->tap(
        m_f->part("pushNotificationGroup")->property("campaignOffersToggle").value<QQuickItem*>());
    QVERIFY(m_f->runUntil(
        [&] { return m_f->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_FAILED); }));
    // Reads the request as it went out: the tap turned the stored "N" into "Y" for the offers, and
    // the generic value was sent empty.
    const QVariantMap sent = m_f->recorder->last(PushEvent::PUSH_SETTINGS_UPDATE).dataMap();
    QCOMPARE(sent.value("subscribeCampaignOfferNotification"), QVariant("Y"));
    QCOMPARE(sent.value("subscribeGenericNotifications"), QVariant(""));
    // The switch goes back to off after the failure, possibly a little later than the event, hence
    // the wait. The orders switch was not touched and must still show its stored "Y".
    QTRY_VERIFY(!toggleOn("campaignOffersToggle"));
    QVERIFY(toggleOn("campaignOrdersToggle"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(m_f->shown("pushNotificationGroup"));
}

void tst_CustomerSettingsViewQml::representativeRow_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("none chosen") << false;
    QTest::newRow("own representative") << true;
}

void tst_CustomerSettingsViewQml::representativeRow()
{
    QFETCH(bool, chosen);
    if (chosen)
        chooseRepresentative();
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("repRow"), chosen);
    // Without a representative the row is hidden and there is nothing further to look at.
    if (!chosen)
        return;
    QCOMPARE(m_f->textOf("profileHeader"), QStringLiteral("[Shopping with]"));
    QCOMPARE(m_f->textOf("profileName"), QStringLiteral("Lena <i>Berg</i>"));
    // The text format is checked besides the text, because the text property would read the same
    // even if the label rendered the tags.
    QCOMPARE(m_f->part("profileName")->property("textFormat").toInt(), int(Qt::PlainText));
    // The default photo appears only once the loading of the real one has failed, so its
    // visibility is awaited.
    QTRY_VERIFY(m_f->shown("defaultPhoto"));
    // Set to true beforehand so that the later check proves that the tap clears it, not that it
    // was false all along.
    m_f->config->isRepViewFromMenu = true;
    m_f->tap("profileHitArea");
    QVERIFY(m_f->reached("RepProfileView"));
    // The profile view gets the chosen representative along with the navigation, recognised here
    // by the account number from chooseRepresentative().
    QCOMPARE(m_f->screen()->navData().toMap().value("selectedRep").toMap().value("acctNr"),
             QVariant("A9"));
    QCOMPARE(m_f->config->isRepViewFromMenu, false);
    QVERIFY(m_f->clicks().isEmpty());
}

void tst_CustomerSettingsViewQml::login_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("offline") << false;
    QTest::newRow("online") << true;
}

void tst_CustomerSettingsViewQml::login()
{
    QFETCH(bool, online);
    // Has to come before openSettings(), because it throws away the running app.
    if (!online)
        startOffline();
    QVERIFY(openSettings());
    m_f->tap("loginSectionButton");
    if (!online) {
        QVERIFY(m_f->alert());
        QCOMPARE(m_f->alert()->title(), QStringLiteral("Error"));
        QVERIFY(m_f->clicks().isEmpty());
        // Gives a delayed navigation a full second to happen before the test concludes that the
        // screen stayed.
        m_f->time->advance(1000);
        QCOMPARE(m_f->app->navigator()->activeViewClass(), QStringLiteral("CustomerSettingsView"));
        return;
    }
    QVERIFY(!m_f->alert());
    QCOMPARE(m_f->clicks(), QStringList{"Settings:CustomerLanding:LoginButton"});
    QVERIFY(m_f->reached("RepLoginView"));
}

void tst_CustomerSettingsViewQml::reset_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("clicks");
    // The lists hold the tracked clicks in the expected order. The close icon is tracked like the
    // cancel button, while a tap outside adds nothing after the first click.
    const QString reset = "Settings:CustomerLanding:ResetButton";
    QTest::newRow("offline") << false << "" << QStringList{reset};
    QTest::newRow("second button")
        << true << "aux" << QStringList{reset, "Settings:CustomerResetAppModal:CancelButton"};
    QTest::newRow("close icon") << true << "close"
                                << QStringList{reset,
                                               "Settings:CustomerResetAppModal:CancelButton"};
    QTest::newRow("tap outside") << true << "outside" << QStringList{reset};
    QTest::newRow("main button") << true << "main"
                                 << QStringList{reset, "Settings:CustomerResetAppModal:OKButton"};
}

void tst_CustomerSettingsViewQml::reset()
{
    QFETCH(bool, online);
    if (!online)
        startOffline();
    QFETCH(QString, answer);
    QFETCH(QStringList, clicks);
    QVERIFY(openSettings());
    m_f->tap("countrySectionButton");
    QVERIFY(m_f->alert());
    if (!online) {
        // Unlike the offline sign-in, the tap is tracked here even though only the network message
        // appears, and the confirmation's page load is not reported.
        QVERIFY(m_f->alert()->message().contains(QStringLiteral("[You cannot submit your order")));
        QVERIFY(m_f->pageLoads("CustomerResetAppModal").isEmpty());
        QCOMPARE(m_f->clicks(), clicks);
        return;
    }
    AlertPopup* confirmation = m_f->alert();
    QCOMPARE(confirmation->title(), QStringLiteral("[Reset App?]"));
    QCOMPARE(m_f->pageLoads("CustomerResetAppModal"),
             QStringList{"Settings:CustomerResetAppModal"});
    if (answer == "aux")
        confirmation->pressAuxButton();
    else if (answer == "close")
        confirmation->pressCloseButton();
    else if (answer == "outside")
        confirmation->tapOutside();
    else
        confirmation->pressButton();
    QCOMPARE(m_f->clicks(), clicks);
    if (answer != "main") {
        // Every answer but the main button must leave the data alone, and the wait is twice the
        // 500 ms after which a confirmed reset is raised.
        m_f->time->advance(1000);
        QVERIFY(!m_f->recorder->contains(AppEvent::RESET_APP_DATA));
        return;
    }
    QVERIFY(LoadingManager::isOpen());
    // Pins the delay exactly: nothing after 499 ms, one event at 500 ms. The loading indicator is
    // already open while the delay runs.
    m_f->time->advance(499);
    QVERIFY(!m_f->recorder->contains(AppEvent::RESET_APP_DATA));
    m_f->time->advance(1);
    QCOMPARE(m_f->recorder->count(AppEvent::RESET_APP_DATA), 1);
}

void tst_CustomerSettingsViewQml::sendReport_data()
{
    QTest::addColumn<int>("enableLogging");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("users");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("afterTenTaps");
    // For this customer, logging off wins over everything. VISIBLE with ALL shows the button from
    // the start, VISIBLE with REP or HIDDEN with ALL brings it after ten taps, and HIDDEN with REP
    // leaves it hidden.
    QTest::newRow("VISIBLE for REP counts") << 1 << "VISIBLE"
                                            << "REP" << false << true;
    QTest::newRow("HIDDEN for ALL counts") << 1 << "HIDDEN"
                                           << "ALL" << false << true;
    QTest::newRow("HIDDEN for REP nothing") << 1 << "HIDDEN"
                                            << "REP" << false << false;
    QTest::newRow("VISIBLE for ALL shows") << 1 << "VISIBLE"
                                           << "ALL" << true << true;
    QTest::newRow("logging off") << 0 << "VISIBLE"
                                 << "ALL" << false << false;
}

// The login label counts only where the log settings ask for it; the version bar's count is
// its own.
void tst_CustomerSettingsViewQml::sendReport()
{
    QFETCH(int, enableLogging);
    QFETCH(QString, mode);
    QFETCH(QString, users);
    QFETCH(bool, atStart);
    QFETCH(bool, afterTenTaps);
    SettingsEdit settings(*m_f->config);
    settings->enableLogging = enableLogging;
    settings->logButtonMode = mode;
    settings->logUserType = users;
    // The edits are applied before the screen opens, so the button's first state already follows
    // them.
    settings.apply();
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("sendReportButton"), atStart);
    QCOMPARE(m_f->part("sendReportButton")->property("label").toString(),
             QStringLiteral("Send Crash Report"));
    // Nine taps must change nothing; the single tap below is the tenth and decides.
    m_f->tapTimes("loginSectionLabel", 9);
    QCOMPARE(m_f->shown("sendReportButton"), atStart);
    m_f->tap("loginSectionLabel");
    QCOMPARE(m_f->shown("sendReportButton"), afterTenTaps);
    // Ten taps on the label must not have counted for the version bar, which needs ten of its own
    // to bring up its button.
    QVERIFY(!m_f->shown("forceSyncButton"));
    m_f->tapTimes("versionBar", 10);
    QVERIFY(m_f->shown("forceSyncButton"));
}

void tst_CustomerSettingsViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("name");
    QTest::newRow("left to right") << false << "CustomerSettingsView_ltr.png";
    QTest::newRow("right to left") << true << "CustomerSettingsView_rtl.png";
}

void tst_CustomerSettingsViewQml::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(QString, name);
    // Direction, representative and push values all have to be in place before the screen opens.
    // The two visibility checks make sure that the picture contains both optional blocks.
    AppConstants::setIS_RTL(rtl);
    chooseRepresentative();
    pushMarket(1);
    m_f->storePush(true, "Y", "N");
    QVERIFY(openSettings());
    QVERIFY(m_f->shown("pushNotificationGroup"));
    QVERIFY(m_f->shown("repRow"));
    QVERIFY(m_f->app->window->grabWindow().save(screenshotPath(name)));
}

QTEST_MAIN(tst_CustomerSettingsViewQml)
#include "tst_CustomerSettingsViewQml.moc"
