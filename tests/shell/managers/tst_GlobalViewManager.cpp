/*
 * Runs GlobalViewManager inside a real context, with fake feature models, a fake clock and a bare
 * item as the page, and checks what it does to the navigator, the panel, the config and the bus.
 * init() builds a fresh set of objects and cleanup() takes it down, while settings kept in statics
 * such as AppConstants and AnimationSpeed outlive the objects. A typical test fills the panel's
 * rows, opens the menu, releases a row and advances the clock by SLIDE_MS, because a pick takes
 * effect when the closing slide ends. The outcome is then read from the active view, the selected
 * index or the recorded events.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakeTime.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/SettingsEdit.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QTest>

namespace {
// Builds a menu row as the map the panel takes. Label simply repeats the view name, and the Type
// key is left out altogether when no type is given, so row("HomeView") holds just Label and view.
QVariantMap row(const QString& view, const QString& type = {})
{
    QVariantMap entry{{"Label", view}, {"view", view}};
    if (!type.isEmpty())
        entry.insert("Type", type);
    return entry;
}
} // namespace

// The navigation manager without a display: the page slide, picks carried out after the closing
// slide, the sign-out notice, the selection by position and the requests it serves on the bus.
class tst_GlobalViewManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pressAndReleaseTurnTheMenu();
    void rightToLeftMovesThePageTheOtherWay();
    void pickOpensItsScreenOnlyAfterTheSlide();
    void pickTable_data();
    void pickTable();
    void picksThatLeaveNoRowSelected();
    void paymentGatewayOpensThePaymentScreen();
    void glimraOpensTheStoreOrTheApp();
    void lockRowLocksOneSecondLater();
    void loginLinkWorksWithoutASelectedRow();
    void pickWithoutASelectedRowIsDropped();
    void quickPayScreen_data();
    void quickPayScreen();
    void signOutOnlyAfterTheNotice();
    void menuIndexByPosition_data();
    void menuIndexByPosition();
    void menuListTable_data();
    void menuListTable();
    void menuContentsFollowTheUser();
    void menuRequestsFromTheBus();
    void changeViewPushesTheNamedScreen();
    void syncStartAndBrochureLoad();

private:
    // Turns a closed menu into an open one and waits for the slide to end. Press and release
    // toggle the menu, so calling this with the menu open would close it and fail the check.
    void openMenu();
    // Opens the menu, picks the row with view and lets the closing slide end.
    void pickThroughMenu(const QString& view, const QString& type = {});
    // Gives the payload of the last recorded event with this key as a map. A payload that is not a
    // map comes back as an empty one, because QVariant::toMap() converts it that way.
    QVariantMap lastEvent(const EventKey& key) const;

    // The fixture owns these objects. cleanup() resets them by hand in an order of its own, so a
    // new member needs a place there as well as here.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeDeviceFeatures> m_device;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<ViewNavigator> m_navigator;
    std::unique_ptr<MenuPanel> m_panel;
    std::unique_ptr<QQuickItem> m_page;
    std::unique_ptr<QQuickItem> m_dragPanel;
    // The pointers from here to m_brochures are borrowed from m_context: nothing in this class
    // deletes them, and init() sets them again for the next test.
    AppConfigModel* m_config = nullptr;
    GlobalViewManager* m_manager = nullptr;
    FakeRepProfileModel* m_repProfile = nullptr;
    FakeFieldAppointmentModel* m_fieldAppointment = nullptr;
    FakeBrochureModel* m_brochures = nullptr;
    // The process-wide animation factor found by init(), kept so that cleanup() can put it back.
    double m_speed = 1;
};

// Qt Test calls this before each test function and again before each row of a data table, so rows
// don't inherit models, selection or open screens from one another.
void tst_GlobalViewManager::init()
{
    // Storage, clock, device and URL opener come before the context and are released after it, so
    // the models and the manager live entirely within the fakes.
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_device = std::make_unique<FakeDeviceFeatures>();
    m_opener = std::make_unique<FakeUrlOpener>();
    m_speed = AnimationSpeed::factor();
    // Tests step the clock to the very millisecond around SLIDE_MS, so the factor is pinned to 1
    // before anything is animated.
    AnimationSpeed::setFactor(1);
    m_bus = std::make_unique<EventBus>();
    // Listens on the bus through a reference, so cleanup() has to drop the recorder before the
    // bus.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    // The casts of the fakes are unchecked: the bean name must be the one for which
    // addFeatureFake() makes exactly this type. A name changed on one side alone would still
    // compile and then give undefined behaviour.
    m_repProfile = static_cast<FakeRepProfileModel*>(
        addFeatureFake(*m_context, QStringLiteral("repProfileModel"), nullptr));
    m_fieldAppointment = static_cast<FakeFieldAppointmentModel*>(
        addFeatureFake(*m_context, QStringLiteral("fieldAppointmentModel"), nullptr));
    m_brochures = static_cast<FakeBrochureModel*>(
        addFeatureFake(*m_context, QStringLiteral("brochureModel"), nullptr));
    // Added while the context is still being filled, next to the models, so that start() finds the
    // manager and its models together. The visual parts are handed over further down.
    m_manager = m_context->add<GlobalViewManager>("globalViewManager");
    m_context->start();
    // Gives the tests plain default settings to start from. Those that need more replace one block
    // with setSetting() or change several fields through SettingsEdit.
    m_config->setSettings(AppConfigVO());

    // The size is set before the panel is made. A stage 360 wide gives a panel of 360 - 47 = 313,
    // which is the page offset that the slide tests expect for an open menu.
    AppConstants::APP_STAGE_WIDTH = 360;
    AppConstants::setAppSize(360, 640);
    m_navigator = std::make_unique<ViewNavigator>();
    // The navigator starts with one screen, so a length() of 1 means that nothing was pushed and 2
    // means that one screen was.
    m_navigator->setFirstView("HomeView");
    m_panel = std::make_unique<MenuPanel>();
    m_panel->createMenuStructure();
    m_page = std::make_unique<QQuickItem>();
    m_dragPanel = std::make_unique<QQuickItem>();
    // The manager gets plain pointers while the fixture keeps ownership. That is why cleanup()
    // ends the context, and with it the manager, before the panel, the navigator and the two
    // items.
    m_manager->setViewNavigator(m_navigator.get());
    m_manager->setLeftDragPanel(m_dragPanel.get());
    m_manager->setMenuPanel(m_panel.get());
    m_manager->setMobilePage(m_page.get());
}

// Qt Test also calls this after a failed test, so it can't assume that the test reached its last
// line. Users go before the things they use: recorder and context first, then the visual items,
// then the bus, and the fakes at the end.
void tst_GlobalViewManager::cleanup()
{
    // The alert and the busy loader are reached through static calls and don't belong to the
    // fixture. A test that stops halfway could otherwise leave one open for the next test.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    m_manager = nullptr;
    m_recorder.reset();
    m_context.reset();
    m_panel.reset();
    m_navigator.reset();
    m_page.reset();
    m_dragPanel.reset();
    m_bus.reset();
    // Put back once the context and the panel are gone, so nothing built for the test runs at the
    // restored speed.
    AnimationSpeed::setFactor(m_speed);
    m_opener.reset();
    m_device.reset();
    m_time.reset();
    m_storage.reset();
}

// A press and a release with no drag between them, followed by the full slide time. If the check
// fails, QVERIFY returns from this helper alone and the calling test carries on with the failure
// recorded.
void tst_GlobalViewManager::openMenu()
{
    m_manager->beginSlide();
    m_manager->endSlide();
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(m_manager->isMenuOpen());
}

// Puts the wanted row behind a HomeView row, so it differs from the selected one. By the time it
// returns the closing slide has ended and the pick has been carried out, and the caller can check
// the result straight away.
void tst_GlobalViewManager::pickThroughMenu(const QString& view, const QString& type)
{
    m_panel->setDataProvider({row("HomeView"), row(view, type)});
    // The last row is the wanted one: with the two rows set above, 2 - 1 gives index 1.
    const int index = int(m_panel->dataProvider().size()) - 1;
    // Fixes the starting selection at 0. A selection of -1 or 1 afterwards therefore comes from
    // the pick itself, and the lock row can be seen to return to 0.
    m_panel->setSelectedIndex(0);
    openMenu();
    m_panel->releaseRow(index);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
}

QVariantMap tst_GlobalViewManager::lastEvent(const EventKey& key) const
{
    return m_recorder->last(key).data().toMap();
}

void tst_GlobalViewManager::pressAndReleaseTurnTheMenu()
{
    // 360 - 47 = 313, the distance the page travels between closed and open.
    const double width = 360 - 47;
    QCOMPARE(m_panel->panelWidth(), width);
    QVERIFY(!m_dragPanel->isVisible());

    // Dragging a little and letting go still opens the menu all the way.
    m_manager->beginSlide();
    m_manager->dragTo(12);
    QCOMPARE(m_page->x(), 12.0);
    // The page stays between 0 and the panel width however far the finger goes: -30 gives 0 and
    // 900 gives 313.
    m_manager->dragTo(-30);
    QCOMPARE(m_page->x(), 0.0);
    m_manager->dragTo(900);
    QCOMPARE(m_page->x(), width);
    // Goes back to a short offset before the release, so the slide has a distance left to cover.
    // Released at 313, the page could not be found short of its end one millisecond early.
    m_manager->dragTo(12);
    m_manager->endSlide();
    QVERIFY(m_manager->isSlideRunning());
    // The open state changes with the last millisecond of the slide, not with the release: at
    // SLIDE_MS - 1 the page is still on its way and the menu counts as closed.
    m_time->advance(GlobalViewManager::SLIDE_MS - 1);
    QVERIFY(!m_manager->isMenuOpen());
    QVERIFY(m_page->x() < width);
    m_time->advance(1);
    QCOMPARE(m_page->x(), width);
    QVERIFY(m_manager->isMenuOpen());
    QVERIFY(m_dragPanel->isVisible());

    // The same press and release now close the menu, since it was open at the press. The drag
    // panel is visible just while the menu is open.
    m_manager->beginSlide();
    m_manager->endSlide();
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QCOMPARE(m_page->x(), 0.0);
    QVERIFY(!m_manager->isMenuOpen());
    QVERIFY(!m_dragPanel->isVisible());

    // A release without a press moves nothing.
    m_manager->endSlide();
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
}

void tst_GlobalViewManager::rightToLeftMovesThePageTheOtherWay()
{
    AppConstants::setIS_RTL(true);
    openMenu();
    // Mirrored, the open page stands at -313 instead of 313. The closed position is 0 in both
    // directions.
    QCOMPARE(m_page->x(), -(360.0 - 47));
    // Closing by the bus event takes the same slide as closing by hand, so the clock has to move
    // by SLIDE_MS here too.
    m_bus->raise(GlobalEvents::CLOSE_MENU);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QCOMPARE(m_page->x(), 0.0);
}

void tst_GlobalViewManager::pickOpensItsScreenOnlyAfterTheSlide()
{
    m_panel->setDataProvider({row("HomeView"), row(ViewConstants::BROCHURE_VIEW)});
    openMenu();
    m_panel->releaseRow(1);
    // One millisecond before the end the old screen is still in front. The push belongs to the end
    // of the slide, not to the release of the row.
    m_time->advance(GlobalViewManager::SLIDE_MS - 1);
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("HomeView"));
    m_time->advance(1);
    // A row's view name is not the screen's class name: the brochure row leads to
    // BrochureListView. pickTable_data() lists more of these pairs.
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("BrochureListView"));
    QCOMPARE(m_navigator->length(), 2);
    QVERIFY(!m_dragPanel->isVisible());

    // The row of the screen in front only closes the menu.
    openMenu();
    m_panel->releaseRow(1);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
    // A second push of the same screen would have made the length 3.
    QCOMPARE(m_navigator->length(), 2);
}

// Each row names the menu view, the kind of user, and the screen and data that must result. The
// user matters as much as the view: SettingsView opens CustomerSettingsView with isRep 0 and
// RepSettingsView with isRep 1.
void tst_GlobalViewManager::pickTable_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariant>("data");

    // An invalid QVariant stands for a screen pushed without data, which is not the same as one
    // pushed with an empty map.
    const QVariant none;
    const QVariant fromMenu = QVariantMap{{"navigationFromMenu", true}};
    QTest::newRow("messages") << "MessageView" << 1 << "MyMessagesView" << none;
    // Qt Test wants streamed values to have the column's own type, so a map has to be wrapped in a
    // QVariant before it goes into the data column.
    QTest::newRow("special offers")
        << "SpecialOfferView" << 1 << "OffersView"
        << QVariant(QVariantMap{{"showSteps", false}, {"navigationFromMenu", true}});
    QTest::newRow("dashboard") << "OrderDashBoardView" << 1 << "OrderDashboardView" << none;
    QTest::newRow("history") << "OrderHistoryView" << 1 << "OrderHistoryView" << none;
    QTest::newRow("brochures") << "BrochureView" << 0 << "BrochureListView" << none;
    QTest::newRow("favourites") << "my_favorites" << 0 << "MyFavoritesView" << none;
    QTest::newRow("customer settings") << "SettingsView" << 0 << "CustomerSettingsView" << none;
    QTest::newRow("representative settings") << "SettingsView" << 1 << "RepSettingsView" << none;
    QTest::newRow("customer list") << "CustomerListView" << 1 << "CustomerListView" << none;
    QTest::newRow("own profile") << "RepView" << 1 << "SocialProfileRepView" << none;
    // The selectedRep part must equal the selectedRepProfile that pickTable() gives the user, so
    // the two have to be changed together.
    QTest::newRow("customer's representative")
        << "rep_profile_view" << 0 << "RepProfileView"
        << QVariant(QVariantMap{{"type", "CustomerView"},
                                {"selectedRep", QVariantMap{{"frstNm", "Mia"}}}});
    QTest::newRow("find a representative") << "find_a_rep_view" << 0 << "FindARepView" << none;
    QTest::newRow("customer quick order")
        << "QuickAddView" << 0 << "CustomerQuickAddView" << QVariant(1);
    QTest::newRow("quick order") << "QuickAddView" << 1 << "QuickAddView" << QVariant(1);
    QTest::newRow("help") << "AboutView" << 0 << "HelpAndPrivacyView" << none;
    QTest::newRow("deals") << "deals_central" << 1 << "DealsView" << none;
    QTest::newRow("branch locator") << "BranchLocator" << 0 << "BranchLocatorView" << none;
    // Relies on the profile fake as init() leaves it. quickPayScreen() goes through the
    // combinations that decide between the two screens.
    QTest::newRow("quick pay, not enrolled") << "quick_pay" << 1 << "NoZuvaRivView" << fromMenu;
    QTest::newRow("field appointment")
        << "field_appointment" << 1 << "FieldApptContentView" << none;
    // A view name the manager doesn't know still pushes a screen, DefaultView, so the length check
    // in pickTable() holds for this row as well.
    QTest::newRow("unknown view") << "nowhere" << 0 << "DefaultView" << none;
}

void tst_GlobalViewManager::pickTable()
{
    QFETCH(QString, view);
    QFETCH(int, isRep);
    QFETCH(QString, screen);
    QFETCH(QVariant, data);
    m_config->userVO().isRep = isRep;
    m_config->userVO().selectedRepProfile = QVariantMap{{"frstNm", "Mia"}};
    // Both flags are raised beforehand so that the checks below can tell a pick that clears them
    // from one that leaves them alone. With the flags at false, a missing reset would go
    // unnoticed.
    m_config->isRepLoginFromMenu = true;
    m_config->isFindRepViewFromMenu = true;
    pickThroughMenu(view);
    QCOMPARE(m_navigator->length(), 2);
    QCOMPARE(m_navigator->activeViewClass(), screen);
    QCOMPARE(m_navigator->activeViewData(), data);
    // Every pick starts from cleared flags; only the screens that read them set them again.
    QCOMPARE(m_config->isRepLoginFromMenu, screen == "CustomerSettingsView");
    QCOMPARE(m_config->isFindRepViewFromMenu, screen == "FindARepView");
    // Two screens share this flag, the representative's own profile and the profile a customer
    // sees.
    QCOMPARE(m_config->isRepViewFromMenu,
             screen == "SocialProfileRepView" || screen == "RepProfileView");
    // This pick has two further effects: the appointment model is told to drop its old data, and
    // the screen in front at the time of the pick, HomeView, is noted as the one to go back to.
    if (screen == "FieldApptContentView") {
        QVERIFY(m_fieldAppointment->shouldClearData);
        QCOMPARE(AppConstants::FIELD_APP_BACK_VIEW, QStringLiteral("HomeView"));
    }
}

// Four picks run one after another in the same fixture. pickThroughMenu() sets the selection back
// to 0 each time, so every -1 found here was caused by the pick just made and not left over from
// the one before.
void tst_GlobalViewManager::picksThatLeaveNoRowSelected()
{
    pickThroughMenu(ViewConstants::TYPE_TERMS_CONDITIONS, ViewConstants::TYPE_TERMS_CONDITIONS);
    QCOMPARE(m_recorder->count(AppEvent::OPEN_TERMS_CONDITIONS), 1);
    QCOMPARE(m_panel->selectedIndex(), -1);

    // One block serves the next two picks: sharing reads the download address and the payment
    // reads the processing address.
    FullRepOrderingVO block;
    block.urlAppDownload = QStringLiteral("https://get.example/app");
    block.paymentProcessingURL = QStringLiteral("https://pay.example/");
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    pickThroughMenu(ViewConstants::TYPE_SHARE_APP, ViewConstants::TYPE_SHARE_APP);
    const EventKey share{"ShareEvent", "share_brochure"};
    QCOMPARE(lastEvent(share), (QVariantMap{{"url", "https://get.example/app"}}));
    QCOMPARE(m_panel->selectedIndex(), -1);

    // enablePaymentGateway keeps its default in this block, and the pick asks for the in-app
    // browser. With the value 1 the same row opens PaymentView, as the next test shows.
    pickThroughMenu(ViewConstants::MAKE_A_PAYMENT);
    const Event browser = m_recorder->last(EventKey{"InAppBrowserEvent", "open_browser"});
    QCOMPARE(browser.field("url").toString(), QStringLiteral("https://pay.example/"));
    QCOMPARE(browser.field("title").toString(),
             m_context->get<LanguageModel>()->languageResourceVO().text("pg_view_page_title"));
    QCOMPARE(browser.field("showDashboard").toBool(), true);
    QCOMPARE(browser.field("hasFooter").toBool(), false);
    QCOMPARE(browser.field("viewPageName").toString(), QString());
    QCOMPARE(m_panel->selectedIndex(), -1);

    pickThroughMenu(ViewConstants::TYPE_SELF_APPT, ViewConstants::TYPE_SELF_APPT);
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("SelfApptContentView"));
    QCOMPARE(AppConstants::SELF_APP_BACK_VIEW, QStringLiteral("HomeView"));
    QCOMPARE(m_panel->selectedIndex(), -1);
    // Just the appointment screen was pushed. The terms, share and payment picks raised events and
    // left the navigator alone, which is also why HomeView is the screen to go back to.
    QCOMPARE(m_navigator->length(), 2);
}

void tst_GlobalViewManager::paymentGatewayOpensThePaymentScreen()
{
    FullRepOrderingVO block;
    // This one value decides where the payment row leads: to the app's own screen and not to the
    // browser event.
    block.enablePaymentGateway = 1;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    pickThroughMenu(ViewConstants::MAKE_A_PAYMENT);
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("PaymentView"));
    QVERIFY(!m_recorder->contains(EventKey{"InAppBrowserEvent", "open_browser"}));
    // The app's own screen keeps its row lit; the payment web page clears it (above).
    QCOMPARE(m_panel->entryAt(m_panel->selectedIndex()).value(MenuEntry::VIEW).toString(),
             ViewConstants::MAKE_A_PAYMENT);
}

// Goes through three cases in turn: the app is absent and its store page opens, the app is
// installed and opens by its URL scheme, and the system text names an iPhone and the other store
// address is used.
void tst_GlobalViewManager::glimraOpensTheStoreOrTheApp()
{
    SettingsEdit settings(*m_config);
    settings->glimraAppSchema = QStringLiteral("glimra");
    settings->glimraAppId = QStringLiteral("com.example.glimra");
    settings->glimraAndroidAppURL = QStringLiteral("https://store.example/glimra");
    settings->glimraIosAppURL = QStringLiteral("https://apps.example/glimra");
    settings.apply();
    m_config->userVO().marketCode = QStringLiteral("RO");
    m_config->userVO().langCode = QStringLiteral("ro");
    // The system text selects the store address: this one leads to glimraAndroidAppURL, and the
    // iPhone text further down leads to glimraIosAppURL.
    Settings::setOverride("osText", "Linux 5.10");

    pickThroughMenu(ViewConstants::BEXA_GLIMRA);
    QCOMPARE(m_device->calls.constLast(),
             QStringLiteral("openAppInStore(https://store.example/glimra)"));
    QCOMPARE(m_panel->selectedIndex(), -1);
    // Store pages go through the device features and not through the URL opener, so the opener is
    // still unused here.
    QVERIFY(m_opener->opened().isEmpty());

    m_device->installedApps.insert(QStringLiteral("com.example.glimra"));
    pickThroughMenu(ViewConstants::BEXA_GLIMRA);
    QCOMPARE(m_opener->opened().size(), 1);
    const QUrl opened = m_opener->last();
    QCOMPARE(opened.scheme(), QStringLiteral("glimra"));
    // Compared fully decoded, because QUrl may hold the characters of the info percent-encoded in
    // the path.
    QCOMPARE(opened.path(QUrl::FullyDecoded), m_config->getGlimraInfo());

    // The app id is still among the installed apps at this point, yet the pick goes to the store
    // address for this system.
    Settings::setOverride("osText", "iPhone OS 9.3");
    pickThroughMenu(ViewConstants::BEXA_GLIMRA);
    QCOMPARE(m_device->calls.constLast(),
             QStringLiteral("openAppInStore(https://apps.example/glimra)"));
}

void tst_GlobalViewManager::lockRowLocksOneSecondLater()
{
    pickThroughMenu(ViewConstants::TYPE_LOCKAPP, ViewConstants::TYPE_LOCKAPP);
    // The selection is back on the row selected before the pick, index 0, since locking doesn't
    // lead to a screen of its own.
    QCOMPARE(m_panel->selectedIndex(), 0);
    // The delay starts at the end of the closing slide, which pickThroughMenu() has already used
    // up, so the full LOCK_DELAY_MS is still ahead here.
    m_time->advance(GlobalViewManager::LOCK_DELAY_MS - 1);
    QVERIFY(!m_recorder->contains(AppEvent::LOCK_APP));
    m_time->advance(1);
    QCOMPARE(m_recorder->count(AppEvent::LOCK_APP), 1);
    QCOMPARE(m_navigator->length(), 1);
}

void tst_GlobalViewManager::loginLinkWorksWithoutASelectedRow()
{
    m_panel->setDataProvider({row("HomeView")});
    m_panel->setSelectedIndex(-1);
    openMenu();
    // The link counts as a pick of its own. It closes the menu and opens its screen after the
    // slide even with the selection at -1, whereas a released row is dropped in that state, as the
    // next test shows.
    m_panel->loginLinkTapped();
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("RepLoginView"));
    QVERIFY(m_config->isRepLoginFromMenu);
}

void tst_GlobalViewManager::pickWithoutASelectedRowIsDropped()
{
    m_panel->setDataProvider({row("HomeView"), row(ViewConstants::BROCHURE_VIEW)});
    openMenu();
    m_panel->releaseRow(1);
    // Clears the selection after the release but before the slide ends. The pick is settled at the
    // end of the slide, finds no row selected and is dropped, while the menu still closes.
    m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX, -1);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
    QCOMPARE(m_navigator->length(), 1);
}

// QuickPayView needs three things together: enrolment, a pay-by-check code other than n in either
// case, and the payment PIN. Each refusing row breaks just one of them, so a failure points at the
// condition concerned.
void tst_GlobalViewManager::quickPayScreen_data()
{
    QTest::addColumn<bool>("enrolled");
    QTest::addColumn<QString>("payByCheck");
    QTest::addColumn<bool>("pin");
    QTest::addColumn<QString>("screen");

    QTest::newRow("not enrolled") << false << "Y" << true << "NoZuvaRivView";
    QTest::newRow("no pay by check") << true << "n" << true << "NoZuvaRivView";
    QTest::newRow("no pay by check, upper case") << true << "N" << true << "NoZuvaRivView";
    QTest::newRow("enrolled with the PIN") << true << "Y" << true << "QuickPayView";
    QTest::newRow("any other code") << true << "" << true << "QuickPayView";
    QTest::newRow("no payment PIN") << true << "Y" << false << "NoZuvaRivView";
}

void tst_GlobalViewManager::quickPayScreen()
{
    QFETCH(bool, enrolled);
    QFETCH(QString, payByCheck);
    QFETCH(bool, pin);
    QFETCH(QString, screen);
    // The rule is checked first as a static function with plain values, then once more through the
    // menu with the same values in the profile fake, which also covers how the manager reads the
    // model.
    QCOMPARE(GlobalViewManager::quickPayScreen(enrolled, payByCheck, pin), screen);

    m_repProfile->qpEnrolled = enrolled;
    m_repProfile->payByCheque = payByCheck;
    m_repProfile->paymentPin = pin;
    pickThroughMenu(ViewConstants::QUICK_PAY);
    QCOMPARE(m_navigator->activeViewClass(), screen);
    // The data is the same for both screens, so the choice between them changes the class alone.
    QCOMPARE(m_navigator->activeViewData(), QVariant(QVariantMap{{"navigationFromMenu", true}}));
}

void tst_GlobalViewManager::signOutOnlyAfterTheNotice()
{
    // Has to live until the last check, as it counts how often the web views' cookies are cleared.
    const FakeWebViewFactory webViews;
    m_config->userVO().isRep = 1;
    m_panel->setDataProvider({row("HomeView"), row(ViewConstants::LOGOUT_VIEW, "sign_out")});
    m_panel->setSelectedIndex(1);
    openMenu();
    m_panel->releaseRow(2);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(!AlertManager::isBackActive());
    AlertPopup* notice = AlertManager::alertPopup();
    QVERIFY(notice);
    QVERIFY(!notice->property("showCloseButton").toBool());
    QCOMPARE(m_navigator->length(), 1);

    // The back key is reported as handled, but it neither closes the notice nor signs out. The
    // flag, the cookies and the navigator must all be as they were before.
    QVERIFY(m_manager->handleBackKey());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(m_navigator->length(), 1);
    QVERIFY(!AppConstants::isRepLogout);
    QCOMPARE(webViews.cookieClears(), 0);

    // Pressing the notice's button is what carries out the sign-out: until then nothing has been
    // pushed, flagged or cleared.
    AlertManager::press(notice, AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("RepLoginView"));
    QVERIFY(AppConstants::isRepLogout);
    // The web pages' session ends with the representative's.
    QCOMPARE(webViews.cookieClears(), 1);
    // The sign-out is also written through PersistenceModel, besides the flag in AppConstants.
    QCOMPARE(PersistenceModel::getValue("isRepLogout"), QVariant(true));
    QCOMPARE(m_panel->selectedIndex(), 1);
}

// Positions count the in-box row as present. A representative without it therefore gets position 3
// turned into row 2, while a customer keeps 3. The column is a QVariant so that a payload that
// isn't a number can be sent too.
void tst_GlobalViewManager::menuIndexByPosition_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("allowInbox");
    QTest::addColumn<QVariant>("position");
    QTest::addColumn<int>("selected");

    QTest::newRow("representative without in-box") << 1 << 0 << QVariant(3) << 2;
    QTest::newRow("representative with in-box") << 1 << 1 << QVariant(3) << 3;
    QTest::newRow("customer") << 0 << 0 << QVariant(3) << 3;
    QTest::newRow("profile row") << 1 << 0 << QVariant(0) << 0;
    QTest::newRow("no row") << 1 << 0 << QVariant(-1) << -1;
    QTest::newRow("not a number") << 1 << 0 << QVariant("three") << 5;
}

void tst_GlobalViewManager::menuIndexByPosition()
{
    QFETCH(int, isRep);
    QFETCH(int, allowInbox);
    QFETCH(QVariant, position);
    QFETCH(int, selected);
    m_config->userVO().isRep = isRep;
    FullRepOrderingVO block;
    block.allowInbox = allowInbox;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // Starts from 5, which no row with a valid position expects, so an ignored request can be told
    // from one that was carried out.
    m_panel->setSelectedIndex(5);
    m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX, position);
    QCOMPARE(m_panel->selectedIndex(), selected);
}

void tst_GlobalViewManager::menuListTable_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<int>("allowInbox");
    QTest::addColumn<int>("allowDealsCentral");
    QTest::addColumn<QString>("customerUserId");
    QTest::addColumn<QStringList>("views");

    const QStringList customerTail{"BranchLocator", "my_favorites", "SettingsView", "AboutView"};
    const QStringList repTail{"CustomerListView", "BranchLocator", "my_favorites",
                              "SettingsView",     "logout_view",   "AboutView"};
    const QStringList ordering{"OrderDashBoardView", "BrochureView", "QuickAddView",
                               "OrderHistoryView"};
    QTest::newRow("customer, defaults")
        << 0 << 0 << false << 0 << 0 << ""
        << QStringList{"find_a_rep_view", "BrochureView", "QuickAddView"} + customerTail;
    // A customer needs both the setting and a customer id to get the message row. The
    // representative's in-box row further down has no id and still gets it.
    QTest::newRow("customer, in-box without customer id")
        << 0 << 0 << false << 1 << 0 << ""
        << QStringList{"find_a_rep_view", "BrochureView", "QuickAddView"} + customerTail;
    QTest::newRow("customer, in-box")
        << 0 << 0 << false << 1 << 0 << "C-7"
        << QStringList{"find_a_rep_view", "BrochureView", "QuickAddView", "MessageView"} +
               customerTail;
    // With a representative assigned, the first row shows the profile in place of the search for
    // one. The rest of the list stays the same.
    QTest::newRow("customer with a representative")
        << 0 << 1 << false << 0 << 0 << ""
        << QStringList{"rep_profile_view", "BrochureView", "QuickAddView"} + customerTail;
    QTest::newRow("representative, defaults")
        << 1 << 0 << false << 0 << 0 << ""
        << QStringList{"RepView", "BrochureView", "QuickAddView"} + repTail;
    QTest::newRow("representative, in-box")
        << 1 << 0 << false << 1 << 0 << ""
        << QStringList{"RepView", "MessageView", "BrochureView", "QuickAddView"} + repTail;
    QTest::newRow("full ordering, offers off from the menu")
        << 1 << 0 << true << 0 << 0 << "" << QStringList{"RepView"} + ordering + repTail;
    QTest::newRow("full ordering with deals central")
        << 1 << 0 << true << 0 << 1 << ""
        << QStringList{"RepView"} + ordering + QStringList{"deals_central"} + repTail;
    QTest::newRow("full ordering with deals central and the in-box")
        << 1 << 0 << true << 1 << 1 << ""
        << QStringList{"RepView", "MessageView"} + ordering + QStringList{"deals_central"} +
               repTail;
}

// The rows as the panel shows them, profile row included, for the kinds of user and market.
void tst_GlobalViewManager::menuListTable()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(bool, fullOrdering);
    QFETCH(int, allowInbox);
    QFETCH(int, allowDealsCentral);
    QFETCH(QString, customerUserId);
    QFETCH(QStringList, views);
    m_config->userVO().isRep = isRep;
    m_config->userVO().hasRep = hasRep;
    m_config->userVO().customerUserId = customerUserId;
    m_config->userVO().selectedRepProfile = QVariantMap{{"frstNm", "Mia"}, {"lastNm", "Rus"}};
    // A static that cleanup() doesn't touch, so the test has to restore it itself.
    AppConstants::supportFullRepOrd = fullOrdering;
    FullRepOrderingVO block;
    block.allowInbox = allowInbox;
    block.allowDealsCentral = allowDealsCentral;
    // Deals central wins over special offers even where the menu may show offers.
    block.disableOfferFromMenu = allowDealsCentral != 0 ? 0 : 1;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));

    m_manager->updateMenuDataProvider();
    // Restored before the first comparison, because a failing QCOMPARE leaves the function at once
    // and would carry the full ordering over into later tests.
    AppConstants::supportFullRepOrd = false;
    QStringList shown;
    for (const QVariant& entry : m_panel->dataProvider())
        shown << entry.toMap().value("view").toString();
    QCOMPARE(shown, views);
    QVERIFY(!shown.contains(ViewConstants::SPECIAL_OFFER_VIEW));
    QCOMPARE(m_panel->showLoginLink(), isRep == 0);
    const QVariantMap first = m_panel->dataProvider().first().toMap();
    QCOMPARE(first.value("Type").toString() == "RepProfile", isRep == 1 || hasRep == 1);
    // The label joins frstNm and lastNm from the selected profile, here "Mia" and "Rus".
    if (hasRep == 1)
        QCOMPARE(first.value("Label").toString(), QStringLiteral("Mia Rus"));
}

void tst_GlobalViewManager::menuContentsFollowTheUser()
{
    m_manager->updateMenuDataProvider();
    const QVariantList customer = m_panel->dataProvider();
    QCOMPARE(customer.first().toMap().value("view").toString(), ViewConstants::FIND_A_REP_VIEW);

    m_config->userVO().isRep = 1;
    // The bus event leads to the same rebuild as the direct call above, this time for the changed
    // user.
    m_bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    QCOMPARE(m_panel->dataProvider().first().toMap().value("Type").toString(),
             QStringLiteral("RepProfile"));
    QCOMPARE(m_panel->dataProvider().last().toMap().value("view").toString(),
             ViewConstants::ABOUT_VIEW);

    // A user that is neither keeps the rows shown.
    const QVariantList shown = m_panel->dataProvider();
    // 2 is neither a customer (0) nor a representative (1), so the rebuild leaves the panel's rows
    // untouched.
    m_config->userVO().isRep = 2;
    m_manager->updateMenuDataProvider();
    QCOMPARE(m_panel->dataProvider(), shown);
}

void tst_GlobalViewManager::menuRequestsFromTheBus()
{
    m_panel->setDataProvider({row("a"), row("b"), row("c"), row("d")});
    // Selecting 3 and then 1 makes 3 the previous selection, which is what the event below brings
    // back.
    m_panel->setSelectedIndex(3);
    m_panel->setSelectedIndex(1);
    m_bus->raise(GlobalEvents::UPDATE_PREV_MENU_INDEX);
    QCOMPARE(m_panel->selectedIndex(), 3);

    // A reset empties the rows yet leaves a built panel, with the selection at 0 and no previous
    // one (-1).
    m_bus->raise(GlobalEvents::RESET_MENU_PANEL);
    QVERIFY(m_panel->dataProvider().isEmpty());
    QVERIFY(m_panel->structureBuilt());
    QCOMPARE(m_panel->selectedIndex(), 0);
    QCOMPARE(m_panel->oldSelectedIndex(), -1);

    // A close request for a closed menu leaves it closed.
    m_bus->raise(GlobalEvents::CLOSE_MENU);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
    QCOMPARE(m_page->x(), 0.0);

    // A search from the menu closes it first.
    openMenu();
    m_bus->raise(GlobalEvents::OPEN_SEARCH_FROM_MENU, "a b");
    // The flag is set as soon as the event is raised, while the menu needs the whole slide to
    // close.
    QVERIFY(m_config->isSearchFromMenu);
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
}

void tst_GlobalViewManager::changeViewPushesTheNamedScreen()
{
    const QVariantMap data{{"view", "CustomerListView"}, {"customerId", "C-9"}};
    // The whole payload, its view key included, becomes the data of the pushed screen.
    m_bus->raise(PageNavigationEvents::CHANGE_VIEW, data);
    QCOMPARE(m_navigator->activeViewClass(), QStringLiteral("CustomerListView"));
    QCOMPARE(m_navigator->activeViewData(), QVariant(data));
    // Without a view key there is no screen to name, so the request is ignored and the length
    // stays at 2.
    m_bus->raise(PageNavigationEvents::CHANGE_VIEW, QVariantMap{{"customerId", "C-9"}});
    QCOMPARE(m_navigator->length(), 2);
}

void tst_GlobalViewManager::syncStartAndBrochureLoad()
{
    // The start of a sync makes the manager reset the brochure model, and the fake counts those
    // calls.
    m_bus->raise(EventKey{"SyncModelEvent", "sync_start"});
    QCOMPARE(m_brochures->resets, 1);
    // Opened by hand, so that the event has a loader to close.
    LoadingManager::showBusyLoader();
    QVERIFY(LoadingManager::isOpen());
    m_bus->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
    QVERIFY(!LoadingManager::isOpen());
}

// Creates a GUI application object, since the fixture works with QQuickItem. The .moc include
// below is needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_GlobalViewManager)
#include "tst_GlobalViewManager.moc"
