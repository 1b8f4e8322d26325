/*
 * Drives the user-type presentation model inside a context and checks it by what it leaves behind:
 * user record values, events on the bus, reported clicks and the navigator's stack. For each data
 * row init builds a new bus, context and beans with UserTypeView on top of the navigator, and
 * cleanup takes them down in reverse. A test plants its settings or user values first and then
 * calls create, so the model is made with them in place. Values held in AppConstants outlive the
 * context, so a test that depends on one has to set it itself.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "launch/model/presentation/UserTypePresentationModel.h"
#include "launch/model/SyncModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/SettingsEdit.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

namespace {
// Takes the tracker's place as a context bean and keeps clicks in call order, so that comparing
// the whole list also catches a missing, extra or repeated click.
class ClickRecorder : public Bean, public IPageLoadTracker {
    Q_OBJECT
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Other actions are dropped. A click in section "Launch" and view "UserTypeView" with
        // linkName "X" is kept as "Launch|UserTypeView|X"; without a linkName the last part is
        // empty.
        if (action == QLatin1String("trackClick"))
            links << section + "|" + view + "|" + data.value("linkName").toString();
    }
    QStringList links;
};
} // namespace

// The two user-type screens' model: the layout the market settings choose, the choices and what
// they write, the back rules and the screens the navigation events open.
class tst_UserTypePresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void singleBrandAppHasNoBack();
    void choicesWriteTheUserRecord_data();
    void choicesWriteTheUserRecord();
    void browsingDoesNothingWhileASyncRuns();
    void representativeChoiceAllowsFullOrderingWhereTheMarketHasIt_data();
    void representativeChoiceAllowsFullOrderingWhereTheMarketHasIt();
    void landingChoices();
    void back_data();
    void back();
    void findRepScreensOpenAsFromTheStart();

private:
    UserTypePresentationModel* create();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
    // A plain member, so one navigator serves all the tests. Its stack is set up again by init,
    // and once more by the back test, which needs other screens below.
    ViewNavigator m_navigator;
    // Borrowed from the context. They are valid from init until cleanup resets m_context and are
    // never deleted here.
    AppConfigModel* m_config = nullptr;
    SyncModel* m_sync = nullptr;
    ClickRecorder* m_clicks = nullptr;
};

// The recorder joins the bus before the context exists, so it is already listening while the beans
// start. That is why the tests filter its names for "ViewEvent." instead of expecting an otherwise
// empty list.
void tst_UserTypePresentationModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_clicks = m_context->add<ClickRecorder>("clicks");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_sync = m_context->add<SyncModel>("syncModel");
    GlobalViewManager* views = m_context->add<GlobalViewManager>("globalViewManager");
    m_context->start();
    views->setViewNavigator(&m_navigator);
    // LaunchView lies below UserTypeView, so the model starts on its own screen with one screen to
    // return to.
    m_navigator.setFirstView("LaunchView");
    m_navigator.pushView("UserTypeView");
    // Default settings are the base. A test that changes one field relies on the others keeping
    // their AppConfigVO defaults.
    m_config->setSettings(AppConfigVO());
    m_owner = std::make_unique<QObject>();
}

// The owner goes first, so models are gone before the context and beans they were created from.
// The recorder and the context both refer to the bus, so the bus outlives them.
void tst_UserTypePresentationModel::cleanup()
{
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

// The model is created through the context with m_owner as its owner, so tests use the returned
// pointer without deleting it.
UserTypePresentationModel* tst_UserTypePresentationModel::create()
{
    return m_context->create<UserTypePresentationModel>(m_owner.get());
}

// The footer follows the landing setting and appears at 0. The continue link follows
// needRepToBrowse and is hidden only by "1": both "0" and an empty value show it.
void tst_UserTypePresentationModel::layout_data()
{
    QTest::addColumn<int>("repModeSetting");
    QTest::addColumn<int>("landing");
    QTest::addColumn<QString>("needRepToBrowse");
    QTest::addColumn<bool>("repMode");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("continueLink");

    // Mode 2 gives the representative layout. Landing 1 and "1" already switch off the footer and
    // the link, so this row checks the mode alone.
    QTest::newRow("representative mode") << 2 << 1 << "1" << true << false << false;
    QTest::newRow("customers, footer, continue") << 0 << 0 << "0" << false << true << true;
    QTest::newRow("customers, footer") << 0 << 0 << "1" << false << true << false;
    QTest::newRow("customers, continue") << 0 << 1 << "" << false << false << true;
    QTest::newRow("customers only") << 0 << 1 << "1" << false << false << false;
}

void tst_UserTypePresentationModel::layout()
{
    QFETCH(int, repModeSetting);
    QFETCH(int, landing);
    QFETCH(QString, needRepToBrowse);
    QFETCH(bool, repMode);
    QFETCH(bool, footer);
    QFETCH(bool, continueLink);
    SettingsEdit settings(*m_config);
    settings->enableRepModeOnUserType = repModeSetting;
    settings->enableSelfAppointmentLanding = landing;
    settings->needRepToBrowse = needRepToBrowse;
    // All three values are applied before create, so the model never sees a half-changed set.
    settings.apply();

    UserTypePresentationModel* pm = create();
    QCOMPARE(pm->repMode(), repMode);
    QCOMPARE(pm->footerShown(), footer);
    QCOMPARE(pm->continueLinkShown(), continueLink);
    // No row touches the app type, so back stays active whatever the layout.
    QVERIFY(pm->backActive());
}

void tst_UserTypePresentationModel::singleBrandAppHasNoBack()
{
    m_config->setSetting(&AppConfigVO::appType, AppConstants::APP_VELISSE);
    QVERIFY(!create()->backActive());
}

// Only the representative choice stores isRep 1 and only browsing stores userModeSkip 1. The two
// customer choices write the same record and differ just in the event and the link name.
void tst_UserTypePresentationModel::choicesWriteTheUserRecord_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("userModeSkip");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("linkName");

    QTest::newRow("representative") << "doRepLogin" << 1 << 0 << "show_rep_login"
                                    << "SelectedUserType:BexaRep";
    QTest::newRow("browse") << "skipRepLogin" << 0 << 1 << "show_brochure"
                            << "SelectedUserType:Skip";
    QTest::newRow("existing customer") << "findMyRep" << 0 << 0 << "show_my_rep"
                                       << "SelectedUserType:IHaveARep";
    QTest::newRow("new customer") << "findARep" << 0 << 0 << "find_a_rep"
                                  << "SelectedUserType:NeedARep";
}

void tst_UserTypePresentationModel::choicesWriteTheUserRecord()
{
    QFETCH(QString, choice);
    QFETCH(int, isRep);
    QFETCH(int, userModeSkip);
    QFETCH(QString, event);
    QFETCH(QString, linkName);
    // An earlier choice the other way round.
    m_config->userVO().isRep = 1 - isRep;

    UserTypePresentationModel* pm = create();
    // The call goes by name, so each choice must stay a slot or an invokable method. A renamed or
    // unexposed one makes invokeMethod return false and fails the row.
    QVERIFY(QMetaObject::invokeMethod(pm, choice.toLatin1().constData()));
    QCOMPARE(m_config->userVO().isRep, isRep);
    QCOMPARE(m_config->userVO().userModeSkip, userModeSkip);
    // Comparing with a one-element list demands exactly one view event, not merely that the
    // expected one is among them.
    QCOMPARE(m_recorder->names().filter("ViewEvent."), QStringList{"ViewEvent." + event});
    QCOMPARE(m_clicks->links, QStringList{"Launch|UserTypeView|" + linkName});
}

// The planted isRep 1 and the default userModeSkip 0 are the reverse of what browsing writes, so
// an early return shows in both fields as well as in the missing click and event.
void tst_UserTypePresentationModel::browsingDoesNothingWhileASyncRuns()
{
    m_sync->setIsSyncing(1);
    m_config->userVO().isRep = 1;
    create()->skipRepLogin();
    QCOMPARE(m_config->userVO().isRep, 1);
    QCOMPARE(m_config->userVO().userModeSkip, 0);
    QVERIFY(m_clicks->links.isEmpty());
    QVERIFY(m_recorder->names().filter("ViewEvent.").isEmpty());
    m_sync->setIsSyncing(0);
}

// A market without the settings block counts as one with the support switched off; just the value
// 1 inside a block turns full ordering on.
void tst_UserTypePresentationModel::representativeChoiceAllowsFullOrderingWhereTheMarketHasIt_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("support");
    QTest::addColumn<bool>("fullOrdering");

    QTest::newRow("no block") << false << 0 << false;
    QTest::newRow("off") << true << 0 << false;
    QTest::newRow("on") << true << 1 << true;
}

void tst_UserTypePresentationModel::representativeChoiceAllowsFullOrderingWhereTheMarketHasIt()
{
    QFETCH(bool, block);
    QFETCH(int, support);
    QFETCH(bool, fullOrdering);
    // This flag is static and survives cleanup. Without the reset here and at the end, the "on"
    // row could leave true behind for a later test.
    AppConstants::supportFullRepOrd = false;
    if (block) {
        FullRepOrderingVO ordering;
        ordering.supportFullRepOrdering = support;
        // The block is a single setting holding a whole value object, so it is wrapped in a
        // QVariant. The "no block" row leaves the default in place.
        m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    }
    create()->doRepLogin();
    QCOMPARE(AppConstants::supportFullRepOrd, fullOrdering);
    AppConstants::supportFullRepOrd = false;
}

// The landing screen's choices open their screens on the navigator directly, which is why no view
// event may be recorded at the end.
void tst_UserTypePresentationModel::landingChoices()
{
    m_config->userVO().isRep = 0;
    UserTypePresentationModel* pm = create();

    pm->shopBrochure();
    // UserTypeView was already on top after init, so it is the data flag that proves a new
    // opening.
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("UserTypeView"));
    QCOMPARE(m_navigator.activeViewData().toMap().value("isComingFromSelfAppt").toBool(), true);

    pm->landingRepLogin();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("RepLoginView"));
    QCOMPARE(m_navigator.activeViewData().toMap().value("isFromUserTypeSelfAppView").toBool(),
             true);
    // Unlike doRepLogin, the landing's login leaves the user record alone: isRep is still the 0
    // planted above.
    QCOMPARE(m_config->userVO().isRep, 0);

    pm->becomeRep();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("SelfApptContentView"));
    // Opening this content also records the landing as the screen to go back to.
    QCOMPARE(AppConstants::SELF_APP_BACK_VIEW, QStringLiteral("UserTypeSelfApptView"));
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    QCOMPARE(m_clicks->links, (QStringList{"Launch|UserTypeView|SelectedUserType:Shop Brochure",
                                           "Launch|UserTypeView|SelectedUserType:BexaRep",
                                           "Launch|UserTypeView|Become a Rep:Homelink"}));
    QVERIFY(m_recorder->names().filter("ViewEvent.").isEmpty());
}

// Each row gives a starting stack and the full stack expected after one step back. fromLanding is
// the argument of userTypeBack; onLanding selects landingBack instead.
void tst_UserTypePresentationModel::back_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<int>("landing");
    QTest::addColumn<bool>("fromLanding");
    QTest::addColumn<bool>("onLanding");
    QTest::addColumn<QStringList>("after");

    const QStringList afresh{"ResetView", "UserTypeView"};
    const QStringList fromLaunch{"LaunchView", "UserTypeSelfApptView", "UserTypeView"};
    // With nothing but ResetView below there is no earlier screen to return to, so the top screen
    // gives way to the landing when that is on, or to LaunchView when it is off.
    QTest::newRow("afresh, landing")
        << afresh << 1 << false << false << QStringList{"ResetView", "UserTypeSelfApptView"};
    QTest::newRow("afresh") << afresh << 0 << false << false
                            << QStringList{"ResetView", "LaunchView"};
    // One screen is removed only if the landing is on and the user came from it. If either is
    // missing, as in the next two rows, both upper screens go and LaunchView remains.
    QTest::newRow("opened from the landing")
        << fromLaunch << 1 << true << false << QStringList{"LaunchView", "UserTypeSelfApptView"};
    QTest::newRow("landing off") << fromLaunch << 0 << true << false << QStringList{"LaunchView"};
    QTest::newRow("not from the landing")
        << fromLaunch << 1 << false << false << QStringList{"LaunchView"};
    QTest::newRow("landing, afresh") << QStringList{"ResetView", "UserTypeSelfApptView"} << 1
                                     << false << true << QStringList{"ResetView", "LaunchView"};
    QTest::newRow("landing") << QStringList{"LaunchView", "UserTypeSelfApptView"} << 1 << false
                             << true << QStringList{"LaunchView"};
}

void tst_UserTypePresentationModel::back()
{
    QFETCH(QStringList, stack);
    QFETCH(int, landing);
    QFETCH(bool, fromLanding);
    QFETCH(bool, onLanding);
    QFETCH(QStringList, after);
    // The whole stack is compared at the end, so the first view has to replace the screens that
    // init pushed.
    m_navigator.setFirstView(stack.first());
    for (const QString& screen : stack.mid(1))
        m_navigator.pushView(screen);
    m_config->setSetting(&AppConfigVO::enableSelfAppointmentLanding, landing);

    UserTypePresentationModel* pm = create();
    if (onLanding)
        pm->landingBack();
    else
        pm->userTypeBack(fromLanding);
    QStringList screens;
    for (const ViewNavigator::Entry& entry : m_navigator.entries())
        screens << entry.viewClass;
    QCOMPARE(screens, after);
}

// The menu flag and the origin text are planted as if an earlier visit had left them. Opening a
// find screen must clear both, or it would act as though it had been reached from there.
void tst_UserTypePresentationModel::findRepScreensOpenAsFromTheStart()
{
    m_config->isFindRepViewFromMenu = true;
    m_config->shopWithMeFrom = "wishlist_shop_with_me";
    UserTypePresentationModel* pm = create();
    pm->showFindRep("FindMyRepView");
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("FindMyRepView"));
    QVERIFY(!m_config->isFindRepViewFromMenu);
    QCOMPARE(m_config->shopWithMeFrom, QString(""));
    pm->showBrochure();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("BrochureListView"));
    pm->showRepLogin();
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("RepLoginView"));
}

// The Q_OBJECT classes are declared in this source file, so the generated .moc has to be included
// after them.
QTEST_MAIN(tst_UserTypePresentationModel)
#include "tst_UserTypePresentationModel.moc"
