/*
 * Dispatches the opt-in event on the app's bus and checks the pop-over that the controller then
 * shows or withholds. showOptIn sets the profile's answer, runs the controller's delay and the
 * slide-in on simulated time, and clears the logs, so a test sees only what its own taps cause.
 * Taps invoke the controls by name, and the results are read from the recorded events, the
 * tracker's records, the gateway's requests and the alert and loading managers. init builds a new
 * harness for each data row, with the tracker and profile added before it starts.
 */
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/controllers/OptInPopOver.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQuickItem>
#include <QTest>

namespace {
// Stands in for the app's tracker and keeps each call as a list of section, view, action and data,
// in that order. clicks() depends on the action being at index 2.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append(QVariantList{section, view, action, data});
    }
    // Returns the click records only, so page views and other actions do not disturb a test's
    // count.
    QList<QVariantList> clicks() const
    {
        QList<QVariantList> found;
        for (const QVariantList& record : records)
            if (record.value(2) == QStringLiteral("trackClick"))
                found.append(record);
        return found;
    }
    QList<QVariantList> records;
};
} // namespace

// The opt-in to the representative search over the app's frame, as the application
// controller shows it: when it is offered, what accepting, declining and cancelling do, and
// its privacy link.
class tst_RepOptInView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void offered_data();
    void offered();
    void offeredTwiceWithinTheDelay();
    void acceptOpensTheEditorAbove();
    void declineSendsNothingAndComesBack();
    void leavingShowsTheWaitingView_data();
    void leavingShowsTheWaitingView();
    void privacyLink_data();
    void privacyLink();
    void screenshots_data();
    void screenshots();

private:
    // The default of "0" is an answer for which the opt-in is offered, so tests that are not about
    // the offer need no argument.
    PopOverView* showOptIn(const QVariant& findRepOptIn = QString("0"));
    // Asks the controller each time instead of keeping a pointer, so it follows a replaced
    // pop-over and gives null when there is none.
    PopOverView* optIn() const { return m_harness->controller->part<OptInPopOver>().overlay(); }
    QQuickItem* part(const char* name) const;
    void tap(const char* name);
    void goOffline();

    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // This pointer and the next are borrowed from the harness: init sets them anew, cleanup
    // deletes neither, and they must not be used once the harness is reset.
    RecordingTracker* m_tracker = nullptr;
    FakeSocialProfileRepModel* m_profile = nullptr;
};

void tst_RepOptInView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    // The tracker and the profile model are added under their bean names before start(), so they
    // are in place when the app starts up.
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_profile = m_harness->context->add<FakeSocialProfileRepModel>(
        QStringLiteral("socialProfileRepModel"),
        std::make_unique<FakeSocialProfileRepModel>(QStringLiteral("socialProfileRepModel"),
                                                    nullptr));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    AppConfigVO settings;
    // Together with isRep below this meets two of the conditions for the offer; the third, the
    // profile's answer, is set by showOptIn.
    settings.allowRepOptIn = "1";
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().isRep = 1;
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_RepOptInView::cleanup()
{
    // The direction is static and would carry over into the next test. The frame is then released
    // before the harness that made it.
    AppConstants::setIS_RTL(false);
    m_view.reset();
    m_harness.reset();
    m_views.reset();
}

// Returns the open, settled pop-over, or null if none was offered or it did not come to rest. A
// null result alone therefore does not tell a withheld offer from a failed opening.
PopOverView* tst_RepOptInView::showOptIn(const QVariant& findRepOptIn)
{
    m_profile->socialProfileRepVO = QVariantMap{{QStringLiteral("findRepOptIn"), findRepOptIn}};
    m_harness->bus->dispatch(AppEvent(AppEvent::OPTIN_APP));
    // The controller creates the pop-over 1000 ms after the event; the 1100 ms further down carry
    // it through its slide-in.
    m_harness->time.advance(1000);
    PopOverView* shown = optIn();
    if (!shown)
        return nullptr;
    m_harness->time.advance(1100);
    if (!QTest::qWaitFor([shown] { return shown->isOpen(); }) || !waitUntilSettledBelow(shown))
        return nullptr;
    // Forgets the offer's own events and tracking, so a later count of 1 means one from the test's
    // action.
    m_harness->recorder->clear();
    m_tracker->records.clear();
    return shown;
}

QQuickItem* tst_RepOptInView::part(const char* name) const
{
    return optIn() ? const_cast<QQuickItem*>(findItemNamed(optIn(), QString::fromLatin1(name)))
                   : nullptr;
}

// The named control must exist, and its name is printed if it does not. The click signal is
// invoked directly, so neither position nor pointer handling is tested.
void tst_RepOptInView::tap(const char* name)
{
    QQuickItem* control = part(name);
    QVERIFY2(control, name);
    QVERIFY(QMetaObject::invokeMethod(control, "clicked"));
}

void tst_RepOptInView::goOffline()
{
    // The gateway has to be down before the notification, so that the new check comes back without
    // a connection.
    m_harness->gateway.stop();
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

// The offer needs all three: a representative, a market setting of exactly "1", and a profile
// answer other than "1". Each refused row breaks one condition and keeps the other two, for
// example isRep 0 with "1" and "0".
void tst_RepOptInView::offered_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("allowRepOptIn");
    QTest::addColumn<QVariant>("findRepOptIn");
    QTest::addColumn<bool>("shown");
    QTest::newRow("customer") << 0 << "1" << QVariant(QString("0")) << false;
    QTest::newRow("market without opt-in") << 1 << "0" << QVariant(QString("0")) << false;
    QTest::newRow("market setting empty") << 1 << "" << QVariant(QString("0")) << false;
    // The variant holds a null string, as opposed to the empty string of the next row. Both count
    // as not listed.
    QTest::newRow("never set (null)") << 1 << "1" << QVariant(QString()) << true;
    QTest::newRow("empty") << 1 << "1" << QVariant(QString("")) << true;
    QTest::newRow("not listed") << 1 << "1" << QVariant(QString("0")) << true;
    QTest::newRow("listed") << 1 << "1" << QVariant(QString("1")) << false;
}

void tst_RepOptInView::offered()
{
    QFETCH(int, isRep);
    QFETCH(QString, allowRepOptIn);
    QFETCH(QVariant, findRepOptIn);
    QFETCH(bool, shown);
    m_harness->config->userVO().isRep = isRep;
    // Overrides the setting made in init; this has to happen before showOptIn dispatches the
    // event.
    m_harness->config->setSetting(&AppConfigVO::allowRepOptIn, allowRepOptIn);
    PopOverView* opened = showOptIn(findRepOptIn);
    QCOMPARE(opened != nullptr, shown);
    if (!opened)
        return;
    QCOMPARE(opened->screenName(), "opt_in");
    QCOMPARE(opened->viewPageName(), "Launch:RepLaunchOptInLanding");
    QCOMPARE(opened->viewSection(), "Launch");
    const LanguageResourceVO& texts = m_harness->language->languageResourceVO();
    QCOMPARE(part("header")->property("headerText").toString(), texts.text("opt_in_header"));
    QCOMPARE(part("intro")->property("text").toString(), texts.text("opt_in_intro"));
    QCOMPARE(part("acceptButton")->property("label").toString(), texts.text("opt_in_button"));
    QCOMPARE(part("declineLink")->property("label").toString(), texts.text("opt_in_link"));
    QCOMPARE(part("privacyLink")->property("label").toString(), texts.text("opt_in_privacy"));
}

// A second offer within the first one's delay: the first opens on time, the second replaces it.
void tst_RepOptInView::offeredTwiceWithinTheDelay()
{
    // The offers come at 0 and 500 ms. At 1000 the first pop-over exists, at 1500 the second has
    // taken its place, and by 2600 the second is open and the first has been freed.
    m_profile->socialProfileRepVO = QVariantMap{{QStringLiteral("findRepOptIn"), "0"}};
    m_harness->bus->dispatch(AppEvent(AppEvent::OPTIN_APP));
    m_harness->time.advance(500);
    m_harness->bus->dispatch(AppEvent(AppEvent::OPTIN_APP));
    m_harness->time.advance(500);
    // A QPointer turns null when the pop-over is deleted, which the last check uses to prove that
    // the replaced one does not linger.
    QPointer<PopOverView> first = optIn();
    QVERIFY(first);
    m_harness->time.advance(500);
    QVERIFY(optIn());
    QVERIFY(optIn() != first.data());
    m_harness->time.advance(1100);
    QTRY_VERIFY(optIn()->isOpen());
    QTRY_VERIFY(!first);
}

void tst_RepOptInView::acceptOpensTheEditorAbove()
{
    QVERIFY(showOptIn());
    tap("acceptButton");
    // Accepting is tracked as a single click whose data carry optIn 1; declining, tested below,
    // leaves no click at all.
    QCOMPARE(m_tracker->clicks().size(), 1);
    QCOMPARE(m_tracker->clicks().first(),
             (QVariantList{"Launch", "RepOptInView", "trackClick",
                           QVariantMap{{"linkName", "RepOptInButtonClicked"}, {"optIn", 1}}}));
    QCOMPARE(m_harness->recorder->count(AppEvent::OPEN_EDIT_VIEW), 1);
    PopOverView* editor = m_harness->controller->part<GlobalPopups>().profileEditor();
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), "socialProfileRepEdit");
    QCOMPARE(editor->openFrom(), QString());
    // The editor's creation took the busy overlay away; the opt-in waits beneath it.
    QVERIFY(!LoadingManager::isOpen() ||
            (m_harness->time.advance(1100), !LoadingManager::isOpen()));
    QVERIFY(optIn());
    // With equal z values Qt Quick draws later siblings on top, so the order among the children
    // decides. That order means something only if both have the same parent, hence the check
    // between.
    QVERIFY(editor->z() >= optIn()->z());
    QVERIFY(editor->parentItem() == optIn()->parentItem());
    const QList<QQuickItem*> layer = editor->parentItem()->childItems();
    QVERIFY(layer.indexOf(editor) > layer.indexOf(optIn()));
}

void tst_RepOptInView::declineSendsNothingAndComesBack()
{
    // The second round is the proof that declining is not remembered: the same offer has to appear
    // again.
    for (int start = 0; start < 2; ++start) {
        QVERIFY(showOptIn());
        // Cleared after the pop-over is shown, so requests made on the way there do not count
        // against the decline.
        m_harness->gateway.clearRequests();
        tap("declineLink");
        QCOMPARE(m_harness->recorder->count(AppEvent::CLOSE_OPTIN_APP), 1);
        QVERIFY(!optIn());
        QVERIFY(!LoadingManager::isOpen());
        QVERIFY(m_tracker->clicks().isEmpty());
        // No outage is pending in this test, so closing must not announce one;
        // leavingShowsTheWaitingView covers the other case.
        QCOMPARE(m_harness->recorder->count(AppEvent::SHOW_OUTAGE), 0);
        QCOMPARE(m_harness->gateway.requests().size(), 0);
    }
}

void tst_RepOptInView::leavingShowsTheWaitingView_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("decline") << "declineLink";
    QTest::newRow("header cancel") << "header";
}

void tst_RepOptInView::leavingShowsTheWaitingView()
{
    QFETCH(QString, control);
    QVERIFY(showOptIn());
    // Set while the pop-over is already open, as if the outage had come up behind it.
    m_harness->config->isOutagePending = true;
    // The header has no click of its own here; its cancel is reached through the handler by name,
    // while the link goes through tap.
    if (control == "header")
        QVERIFY(QMetaObject::invokeMethod(part("header"), "cancelButtonHandler"));
    else
        tap("declineLink");
    QCOMPARE(m_harness->recorder->count(AppEvent::SHOW_OUTAGE), 1);
    // The flag is used up by the event, so the waiting view is announced once and not again on a
    // later close.
    QVERIFY(!m_harness->config->isOutagePending);
    m_harness->time.advance(1100);
    // The closed pop-over is freed, not kept until the next offer.
    QTRY_VERIFY(!optIn());
}

void tst_RepOptInView::privacyLink_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void tst_RepOptInView::privacyLink()
{
    QFETCH(bool, online);
    // Going offline first does not stop the offer: the pop-over still has to appear, and only its
    // link is refused.
    if (!online)
        goOffline();
    QVERIFY(showOptIn());
    // Opening the frame may already have made web views, so the offline case compares with this
    // count instead of zero.
    const int viewsBefore = int(m_views->made().size());
    tap("privacyLink");
    const QList<Event> browsers = m_harness->recorder->events(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(browsers.size(), online ? 1 : 0);
    QCOMPARE(AlertManager::isOpen(), !online);
    const LanguageResourceVO& texts = m_harness->language->languageResourceVO();
    if (!online) {
        QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith(
            texts.text("orders_no_connection_subtext")));
        QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
                 texts.text("global_title_error"));
        // Gives anything started late the time to show itself before the web views are counted
        // again.
        m_harness->time.advance(1100);
        QCOMPARE(int(m_views->made().size()), viewsBefore);
        return;
    }
    QCOMPARE(browsers.first().field(InAppBrowserEvent::TITLE).toString(),
             texts.text("global_button_help"));
    QCOMPARE(browsers.first().field(InAppBrowserEvent::URL).toString(),
             texts.text("global_privacy_link"));
}

void tst_RepOptInView::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_RepOptInView::screenshots()
{
    QFETCH(bool, rightToLeft);
    // The direction has to be set before the pop-over is created. showOptIn returns only after it
    // has settled, so the picture needs no further wait.
    AppConstants::setIS_RTL(rightToLeft);
    QVERIFY(showOptIn());
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(
        shot.save(screenshotPath(QStringLiteral("opt-in-%1.png").arg(rightToLeft ? "AE" : "UK"))));
}

QTEST_MAIN(tst_RepOptInView)
#include "tst_RepOptInView.moc"
