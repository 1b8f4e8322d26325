/*
 * Drives the menu, the back key and the menu search through one running application that
 * initTestCase() builds and every test shares. Input arrives as mouse and key events on a
 * QQuickView, as bus events or as direct calls, and results are read from the view manager, the
 * navigator, the panel, the bus recorder and the tracker. Slides and fades move on with
 * m_time->advance(), so a test can stop one millisecond before a slide ends, while view loading is
 * awaited with the QTRY_ macros. Since the application outlives each test, init() and cleanup()
 * put shared state back, and each test sets its own first screen.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "launch/model/SyncModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace {
struct PageLoad {
    QString section;
    QString view;
    QVariantMap data;
};

// Added to the context under the name "omnitureTracker", so page loads reported by the shell end
// up in a list the tests can read.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Other actions are dropped, which lets the tests read the size of pageLoads as the number
        // of page loads.
        if (action == QLatin1String("pageLoad"))
            pageLoads.append({section, view, data});
    }
    QList<PageLoad> pageLoads;
};

// Builds a local file address, so "MenuScreen" becomes MenuScreen.qml in the test data directory.
// BEXA_TEST_DATA_DIR has to be a string literal, because it is joined to the rest at compile time.
QUrl screenUrl(const char* name)
{
    return QUrl::fromLocalFile(
        QStringLiteral(BEXA_TEST_DATA_DIR "/%1.qml").arg(QLatin1String(name)));
}

// The condition that holds when the back key arrives, one value for each row of backKey_data().
// Screen and Nothing set no flag and open nothing; they differ only in the screen that backKey()
// pushes.
enum class BackState { DropDown, KeyPad, PopOver, Busy, ModalAlert, PlainAlert, Screen, Nothing };
} // namespace

// Needed for BackState to be a test data column. It stands outside the unnamed namespace because
// the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(BackState)

// The slide-out menu in the real frame on an offscreen window: the menu button slides the page,
// a row opens its screen after the slide, the back key is answered in one place, a search from
// the menu opens the search overlay, and each activation asks for the sync check and records
// its page load. Screenshots of the open menu go to the build folder.
class tst_MenuNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void activationAsksForSyncAndRecordsThePage();
    void menuButtonSlidesThePageAndARowOpensItsScreen();
    void backKey_data();
    void backKey();
    void deviceKeysReachTheManager();
    void searchFromTheMenu();
    void turningTheStageClosesTheMenu();
    void profileRows();
    void screenshotOfTheOpenMenu_data();
    void screenshotOfTheOpenMenu();

private:
    QQuickItem* find(const QString& name, QQuickItem* under = nullptr) const;
    QQuickItem* rowLabelled(const QString& label) const;
    void click(QQuickItem* item, QPointF at = {});
    void type(const char* text);
    void openMenu();
    void showFirstScreen(const QString& screen);
    QString text(const QString& key) const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Borrowed pointers to beans in m_context; nothing in this class deletes them.
    AppConfigModel* m_config = nullptr;
    GlobalViewManager* m_manager = nullptr;
    BexaMobileApp* m_app = nullptr;
    SyncModel* m_sync = nullptr;
    RecordingTracker* m_tracker = nullptr;
    FakeSocialProfileRepModel* m_profile = nullptr;
    // The animation factor found at the start, put back by cleanupTestCase().
    double m_speed = 1;
};

void tst_MenuNavigation::initTestCase()
{
    // Both names must be registered before startApp() and the tests ask the navigator for them.
    ScreenRegistry::instance().add(QStringLiteral("MenuScreen"), screenUrl("MenuScreen"));
    ScreenRegistry::instance().add(QStringLiteral("QuietScreen"), screenUrl("QuietScreen"));
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_speed = AnimationSpeed::factor();
    // With the factor at 1, the durations passed to advance() match the nominal ones, such as
    // SLIDE_MS for a menu slide.
    AnimationSpeed::setFactor(1);
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_sync = m_context->add<SyncModel>("syncModel");
    m_tracker = m_context->add<RecordingTracker>("omnitureTracker");
    // The cast is unchecked, so the bean name and the type of the fake have to agree.
    m_profile = static_cast<FakeSocialProfileRepModel*>(
        addFeatureFake(*m_context, QStringLiteral("socialProfileRepModel"), nullptr));
    m_manager = m_context->add<GlobalViewManager>("globalViewManager");
    m_app = m_context->add<BexaMobileApp>("bexaMobileApp");
    m_context->start();
    AppConfigVO settings;
    // Search is switched on here because searchFromTheMenu() expects the panel to show its search
    // bar.
    settings.allowSearch = QStringLiteral("1");
    m_config->setSettings(settings);

    m_view = std::make_unique<QQuickView>();
    // The import path and the context go to the engine before setSource(), which loads the root
    // and resolves its imports and types.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    // Later expectations rest on this size: an open menu is 360 - 47 = 313 wide.
    m_view->resize(360, 640);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/comp/ApplicationRoot.qml")));
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    m_app->attachDisplay(m_view->rootObject());
    m_app->initApp();
    m_app->startApp(QStringLiteral("MenuScreen"));
    // The splash slides (1 s at scale 1) and fades (1 s) before the frame shows.
    m_time->advance(2100);
    QVERIFY(!m_app->landingSplashScreen());
    QVERIFY(m_app->menuPanel());
    QCOMPARE(m_manager->menuPanel(), m_app->menuPanel());
    QCOMPARE(m_manager->mobilePage(), m_app->mobilePage());
    QCOMPARE(m_app->menuPanel()->opacity(), 1.0);
    QTRY_VERIFY(m_app->viewNavigator()->activeView());
}

void tst_MenuNavigation::init()
{
    m_recorder->clear();
    m_tracker->pageLoads.clear();
    // The entries depend on the user, so the menu is rebuilt after the change; otherwise rows from
    // an earlier profile or screenshot test would remain.
    m_config->userVO().isRep = 0;
    m_manager->updateMenuDataProvider();
}

// Also runs after a failed test, so it can't assume that the menu, an alert or a flag was left as
// the test intended.
void tst_MenuNavigation::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::setIsDropDownOpen(false);
    AppConstants::setIsNumKeyPadOpen(false);
    AppConstants::setIS_POP_OVER_VIEW_OPEN(false);
    // A test may stop in the middle of a slide, when isMenuOpen() alone might not tell. Closing
    // takes a whole slide, hence the advance.
    if (m_manager->isMenuOpen() || m_manager->isSlideRunning()) {
        m_manager->closeMenu();
        m_time->advance(GlobalViewManager::SLIDE_MS);
    }
    // Gives other animations, such as an overlay closing, time to run out before the next test.
    m_time->advance(1000);
}

// The order matters: the view goes first because its engine is attached to the context, and the
// recorder and the context go before the bus they were built on. The fake time and the storage
// stay until their users are gone.
void tst_MenuNavigation::cleanupTestCase()
{
    m_view.reset();
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    AnimationSpeed::setFactor(m_speed);
    m_time.reset();
    m_storage.reset();
}

// Tests the root itself first, since findChild() looks only at descendants. The search follows
// QObject parentage through all levels and gives null when no item has the name; passing an item
// as the second argument limits it to that subtree.
QQuickItem* tst_MenuNavigation::find(const QString& name, QQuickItem* under) const
{
    QQuickItem* root = under ? under : m_view->rootObject();
    return root->objectName() == name ? root : root->findChild<QQuickItem*>(name);
}

// The list's rows are items of its content, not its children.
QQuickItem* tst_MenuNavigation::rowLabelled(const QString& label) const
{
    // Walks the visual tree breadth first, so the match nearest to the list wins. An item without
    // a labelText property reads as an empty string, so the label asked for must not be empty.
    QList<QQuickItem*> items{find("menuList")};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (item->property("labelText").toString() == label)
            return item;
        items += item->childItems();
    }
    return nullptr;
}

// Presses and releases at a point in the item's own coordinates. Without a point it takes the
// centre, (20, 10) for an item of 40 by 20; since a null point means "centre", the corner (0, 0)
// can't be asked for.
void tst_MenuNavigation::click(QQuickItem* item, QPointF at)
{
    // A failed check returns from click() only; the calling test carries on with its next line.
    QVERIFY(item);
    // Rows and groups place their children at the next polish.
    QVERIFY(QQuickTest::qWaitForPolish(m_view.get()));
    const QPointF local = at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at;
    // Mouse events are sent to the window, so the point is mapped from the item to the scene and
    // rounded to whole pixels.
    const QPoint scene = item->mapToScene(local).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, scene);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, scene);
}

// Sends one key click per character to the window, which passes it to the item with focus. The
// field must therefore be clicked first.
void tst_MenuNavigation::type(const char* text)
{
    for (const char* key = text; *key; ++key)
        QTest::keyClick(m_view.get(), *key);
}

// Needs an active view that has a menu button, so showFirstScreen("MenuScreen") comes first. On
// success the slide is complete when this returns.
void tst_MenuNavigation::openMenu()
{
    click(find("menuButton", m_app->viewNavigator()->activeView()));
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(m_manager->isMenuOpen());
}

void tst_MenuNavigation::showFirstScreen(const QString& screen)
{
    m_app->viewNavigator()->setFirstView(screen);
    // The view may load after setFirstView() returns, and activeView() is null until then.
    QTRY_COMPARE(m_app->viewNavigator()->activeView() != nullptr, true);
}

// Expected labels come from the language model, so the tests hold whatever the wording of the
// resource is.
QString tst_MenuNavigation::text(const QString& key) const
{
    return m_context->get<LanguageModel>()->languageResourceVO().text(key);
}

void tst_MenuNavigation::activationAsksForSyncAndRecordsThePage()
{
    m_sync->setIsStartSync(true);
    showFirstScreen("MenuScreen");
    // init() emptied the recorder and the tracker, so the single event and the single page load
    // belong to this activation.
    QCOMPARE(m_recorder->count(AppEvent::START_SYNC), 1);
    QCOMPARE(m_tracker->pageLoads.size(), 1);
    const PageLoad load = m_tracker->pageLoads.first();
    QCOMPARE(load.section, QStringLiteral("Test"));
    QCOMPARE(load.view, QStringLiteral("MenuScreen"));
    QCOMPARE(load.data, (QVariantMap{{"viewPageName", "MenuScreenPage"}}));

    // Once the controller has made the check, activations stop asking; a screen without a page
    // name records nothing, though its data still gets the empty name.
    m_sync->setIsStartSync(false);
    // Any index other than -1 would do: the check at the end shows that activating the second
    // screen cleared the selection.
    m_app->menuPanel()->setSelectedIndex(2);
    m_app->viewNavigator()->pushView("QuietScreen", {}, ViewNavigator::Immediate);
    QTRY_VERIFY(m_app->viewNavigator()->activeView());
    auto* quiet = qobject_cast<MobileView*>(m_app->viewNavigator()->activeView());
    QCOMPARE(quiet->screenName(), QStringLiteral("quiet_screen"));
    // Both counts are still those of the first screen, so the second activation added nothing.
    QCOMPARE(m_recorder->count(AppEvent::START_SYNC), 1);
    QCOMPARE(m_tracker->pageLoads.size(), 1);
    QCOMPARE(quiet->viewData().toMap(), (QVariantMap{{"viewPageName", ""}}));
    QCOMPARE(m_app->menuPanel()->selectedIndex(), -1);
}

void tst_MenuNavigation::menuButtonSlidesThePageAndARowOpensItsScreen()
{
    showFirstScreen("MenuScreen");
    QQuickItem* page = m_app->mobilePage();
    MenuPanel* panel = m_app->menuPanel();
    QCOMPARE(panel->panelWidth(), 360.0 - 47);
    QVERIFY(!m_app->leftDragPanel()->isVisible());

    click(find("menuButton", m_app->viewNavigator()->activeView()));
    // One millisecond short of the end the page must still be on its way; the last one puts it
    // exactly at 313.
    m_time->advance(GlobalViewManager::SLIDE_MS - 1);
    QVERIFY(page->x() < panel->panelWidth());
    m_time->advance(1);
    QCOMPARE(page->x(), panel->panelWidth());
    QVERIFY(m_app->leftDragPanel()->isVisible());
    QCOMPARE(m_app->leftDragPanel()->y(), 50.0);

    // Releasing on the drag panel closes the menu; the button opens it again.
    click(m_app->leftDragPanel(), QPointF(10, 100));
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QCOMPARE(page->x(), 0.0);
    QVERIFY(!m_app->leftDragPanel()->isVisible());
    openMenu();

    QSignalSpy shown(m_app->viewNavigator(), &ViewNavigator::displayRequested);
    QQuickItem* brochures = rowLabelled(text("global_button_brochures"));
    QVERIFY(brochures);
    click(brochures);
    // The row doesn't switch screens at the click. Until the last millisecond of the closing slide
    // the old screen stays active and no display is requested.
    m_time->advance(GlobalViewManager::SLIDE_MS - 1);
    QCOMPARE(m_app->viewNavigator()->activeViewClass(), QStringLiteral("MenuScreen"));
    QCOMPARE(shown.count(), 0);
    m_time->advance(1);
    QCOMPARE(page->x(), 0.0);
    QCOMPARE(m_app->viewNavigator()->activeViewClass(), QStringLiteral("BrochureListView"));
    QCOMPARE(shown.count(), 1);
    // The third argument of displayRequested carries the transition.
    QCOMPARE(shown.first().at(2).toInt(), int(ViewNavigator::CrossFade));
    QCOMPARE(find("viewStackHost")->property("fadeMs").toInt(), 100);
    QCOMPARE(panel->selectedIndex(), 1);
    // The class name is already the new one while the view itself may still be loading.
    QTRY_VERIFY(m_app->viewNavigator()->activeView());
}

void tst_MenuNavigation::backKey_data()
{
    // "consumed" is the expected result of handleBackKey(), and "popped" tells whether the
    // navigator drops from two screens to one.
    QTest::addColumn<BackState>("state");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<bool>("popped");

    QTest::newRow("drop-down open") << BackState::DropDown << true << false;
    QTest::newRow("key pad open") << BackState::KeyPad << true << false;
    QTest::newRow("overlay open") << BackState::PopOver << true << false;
    // The odd one out: the key is reported as not consumed, and yet the screen below isn't popped.
    QTest::newRow("busy overlay") << BackState::Busy << false << false;
    QTest::newRow("modal alert") << BackState::ModalAlert << true << false;
    QTest::newRow("plain alert") << BackState::PlainAlert << true << false;
    QTest::newRow("screen with back active") << BackState::Screen << true << true;
    QTest::newRow("nothing") << BackState::Nothing << false << false;
}

void tst_MenuNavigation::backKey()
{
    QFETCH(BackState, state);
    QFETCH(bool, consumed);
    QFETCH(bool, popped);
    ViewNavigator* navigator = m_app->viewNavigator();
    showFirstScreen("QuietScreen");
    // MenuScreen allows going back and QuietScreen doesn't. All states but Nothing have MenuScreen
    // on top, so where no pop follows, it is the state that held the key back.
    navigator->pushView(state == BackState::Nothing ? "QuietScreen" : "MenuScreen", {},
                        ViewNavigator::Immediate);
    QTRY_VERIFY(navigator->activeView());

    switch (state) {
    case BackState::DropDown:
        AppConstants::setIsDropDownOpen(true);
        break;
    case BackState::KeyPad:
        AppConstants::setIsNumKeyPadOpen(true);
        break;
    case BackState::PopOver:
        AppConstants::setIS_POP_OVER_VIEW_OPEN(true);
        break;
    case BackState::Busy:
        LoadingManager::showBusyLoader();
        break;
    case BackState::ModalAlert:
        AlertManager::showAlert("Signed out", {}, "Ok", {}, false, {}, false, "Cancel", {}, true);
        break;
    case BackState::PlainAlert:
        AlertManager::showAlert("Saved");
        break;
    case BackState::Screen:
    case BackState::Nothing:
        break;
    }

    QCOMPARE(m_manager->handleBackKey(), consumed);
    QCOMPARE(navigator->length(), popped ? 1 : 2);
    // The key pad's flag is cleared by the key itself.
    if (state == BackState::KeyPad)
        QVERIFY(!AppConstants::isNumKeyPadOpen());
    // Both alerts consume the key, but the modal one stays up while the plain one closes.
    if (state == BackState::ModalAlert)
        QVERIFY(AlertManager::isOpen());
    if (state == BackState::PlainAlert)
        QVERIFY(!AlertManager::isOpen());
}

// The platform's back key, and Escape on the desktop, pop a screen that allows it; other keys
// are left alone.
void tst_MenuNavigation::deviceKeysReachTheManager()
{
    ViewNavigator* navigator = m_app->viewNavigator();
    showFirstScreen("QuietScreen");
    // Each round pushes one screen and pops it again, so the second key also starts from a single
    // screen.
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) {
        navigator->pushView("MenuScreen", {}, ViewNavigator::Immediate);
        QTRY_VERIFY(navigator->activeView());
        QCOMPARE(navigator->length(), 2);
        // Space comes first to show that the pop is caused by the key under test and not by just
        // any key.
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QCOMPARE(navigator->length(), 2);
        QTest::keyClick(m_view.get(), key);
        QCOMPARE(navigator->length(), 1);
        QTRY_VERIFY(navigator->activeView());
    }
}

void tst_MenuNavigation::searchFromTheMenu()
{
    showFirstScreen("MenuScreen");
    MenuPanel* panel = m_app->menuPanel();
    QVERIFY(panel->showSearchBar());
    openMenu();
    QQuickItem* field = find("searchField");
    QVERIFY(field);
    // The field wraps the real text input in its txt property; clicks and typed text go to that
    // inner item.
    QQuickItem* input = field->property("txt").value<QQuickItem*>();
    QVERIFY(input);
    QCOMPARE(input->property("returnKeyType").toInt(), int(Qt::EnterKeySearch));

    // New entries come with an empty field.
    click(input);
    type("lip");
    QCOMPARE(input->property("text").toString(), QStringLiteral("lip"));
    // Rebuilding the entries must drop the "lip" typed so far.
    m_manager->updateMenuDataProvider();
    QCOMPARE(input->property("text").toString(), QString());

    // Blanks search for nothing: the menu stays open with an empty field.
    click(input);
    type("   ");
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QVERIFY(!m_recorder->contains(GlobalEvents::OPEN_SEARCH_FROM_MENU));
    QCOMPARE(input->property("text").toString(), QString());
    // Lets a whole slide pass, so a menu that had wrongly begun to close would be closed by now.
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(m_manager->isMenuOpen());

    click(input);
    // Blanks at the ends are dropped and the inner run shrinks to one, so the event carries "a b".
    type("  a   b  ");
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(m_recorder->count(GlobalEvents::OPEN_SEARCH_FROM_MENU), 1);
    QCOMPARE(m_recorder->last(GlobalEvents::OPEN_SEARCH_FROM_MENU).data().toString(),
             QStringLiteral("a b"));
    QCOMPARE(input->property("text").toString(), QString());
    QVERIFY(m_config->isSearchFromMenu);

    // The search overlay opens from the right only once the menu has closed.
    PopOverView* search = m_manager->searchPopOver();
    // The overlay object exists as soon as the search is sent, but stays closed until the menu's
    // slide is over.
    QVERIFY(search);
    QCOMPARE(search->viewType(), QStringLiteral("SearchView"));
    QCOMPARE(search->viewClassName(), QStringLiteral("SearchView"));
    QVERIFY(!search->isOpen());
    m_time->advance(GlobalViewManager::SLIDE_MS);
    QVERIFY(!m_manager->isMenuOpen());
    QVERIFY(search->isOpen());
    QCOMPARE(search->direction(), QStringLiteral("right"));
    // The text reaches the search box of the overlay once its slide-in has ended.
    auto* box = search->property("searchInputBox").value<QQuickItem*>();
    QVERIFY(box);
    QObject* boxText =
        box->property("formItem").value<QObject*>()->property("txt").value<QObject*>();
    m_time->advance(1000);
    QTRY_COMPARE(boxText->property("text").toString(), QStringLiteral("a b"));

    // The flag was set by the search, and the application is shared, so it is cleared for later
    // tests.
    m_config->isSearchFromMenu = false;
    m_bus->raise(GlobalEvents::REMOVE_SEARCH);
    QVERIFY(!m_manager->searchPopOver());
    // The manager lets go of the overlay at once, while the object lives on until its closing
    // ends. The QPointer turns null when it is destroyed, which makes that moment visible.
    QPointer<PopOverView> closing = search;
    m_time->advance(1000);
    QTRY_VERIFY(!closing);
}

void tst_MenuNavigation::turningTheStageClosesTheMenu()
{
    showFirstScreen("MenuScreen");
    openMenu();
    QVERIFY(m_app->leftDragPanel()->isVisible());
    m_view->resize(640, 360);
    // The resize arrives through the event loop, so the new width is awaited before anything else
    // is read.
    QTRY_COMPARE(AppConstants::APP_WIDTH(), 640.0);
    // No time is advanced after the turn, so the menu has to close at once and not by a slide.
    QVERIFY(!m_manager->isMenuOpen());
    QCOMPARE(m_app->mobilePage()->x(), 0.0);
    QCOMPARE(m_app->mobilePage()->width(), 640.0);
    QVERIFY(!m_app->leftDragPanel()->isVisible());
    QCOMPARE(m_app->menuPanel()->panelWidth(), 640.0 - 47);
    // Back to the size the other tests count on; the menu must then open to 313 again and not to
    // the 593 of the wide stage.
    m_view->resize(360, 640);
    QTRY_COMPARE(AppConstants::APP_WIDTH(), 360.0);
    openMenu();
    QCOMPARE(m_app->mobilePage()->x(), 360.0 - 47);
}

// The profile row of a representative and of a customer's representative, with and without a
// photo.
void tst_MenuNavigation::profileRows()
{
    showFirstScreen("MenuScreen");
    m_config->userVO().isRep = 1;
    // A representative's own name comes from the profile model, while a customer's representative
    // comes from the user's selectedRepProfile.
    m_profile->socialProfileRepVO =
        QVariantMap{{"frstNm", "Ana"}, {"lastNm", "Pop"}, {"photoUrl", ""}};
    m_manager->updateMenuDataProvider();
    QQuickItem* own = rowLabelled("Ana Pop");
    QVERIFY(own);
    // With an empty photoUrl the photo is hidden and the labels move to 15; in the customer's row
    // below, the photo is visible and they start at 70.
    QVERIFY(!find("photo", own)->isVisible());
    QCOMPARE(find("labels", own)->x(), 15.0);
    QVERIFY(!find("shoppingWith", own)->isVisible());

    m_config->userVO().isRep = 0;
    m_config->userVO().hasRep = 1;
    m_config->userVO().selectedRepProfile = QVariantMap{{"frstNm", "Mia"}, {"lastNm", "Rus"}};
    m_manager->updateMenuDataProvider();
    QQuickItem* theirs = rowLabelled("Mia Rus");
    QVERIFY(theirs);
    QVERIFY(find("photo", theirs)->isVisible());
    QCOMPARE(find("labels", theirs)->x(), 70.0);
    QQuickItem* shoppingWith = find("shoppingWith", theirs);
    QVERIFY(shoppingWith->isVisible());
    QCOMPARE(shoppingWith->property("text").toString(), text("cp_rep_bar_header"));
    // Once a customer has a representative, the row for finding one must be gone.
    QVERIFY(!rowLabelled(text("find_rep_bar_header")));
    // init() resets isRep but not hasRep, so the test does it here.
    m_config->userVO().hasRep = 0;
}

void tst_MenuNavigation::screenshotOfTheOpenMenu_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("representative") << 1 << false;
    QTest::newRow("customer") << 0 << false;
    QTest::newRow("customer, right to left") << 0 << true;
}

void tst_MenuNavigation::screenshotOfTheOpenMenu()
{
    QFETCH(int, isRep);
    QFETCH(bool, rtl);
    // Set before the first screen is shown, so that screen is created with the direction already
    // in place.
    AppConstants::setIS_RTL(rtl);
    showFirstScreen("MenuScreen");
    m_config->userVO().isRep = isRep;
    AppConstants::supportFullRepOrd = isRep == 1;
    FullRepOrderingVO block;
    block.allowInbox = 1;
    block.allowDealsCentral = 1;
    m_config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // The last row is a customer, so the search setting ends as "1", the value initTestCase() gave
    // it.
    m_config->setSetting(&AppConfigVO::allowSearch,
                         isRep == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    m_profile->socialProfileRepVO = QVariantMap{{"frstNm", "Ana"}, {"lastNm", "Popescu"}};
    AppConstants::setMESSAGE_COUNTER(3);
    AppConstants::setORDER_COUNTER(1200);
    m_manager->updateMenuDataProvider();
    // Selects a row after the rebuild: index 3 for the representative, 1 for the customer.
    m_bus->raise(GlobalEvents::UPDATE_MENU_INDEX, isRep == 1 ? 3 : 1);
    openMenu();
    QVERIFY(find("loginLink")->isVisible() == (isRep == 0));

    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    // Each data row gets its own file: menu_representative.png, menu_customer.png and
    // menu_customer_rtl.png.
    const QString path =
        screenshotPath(QStringLiteral("menu_%1%2.png")
                           .arg(isRep == 1 ? "representative" : "customer", rtl ? "_rtl" : ""));
    QVERIFY(shot.save(path));
    // The open menu shows its grey panel where the page was: at the leading edge.
    QCOMPARE(QColor(shot.pixel(rtl ? shot.width() - 5 : 5, 5)), QColor("#DBDBDB"));
    QCOMPARE(m_app->mobilePage()->x(), rtl ? -(360.0 - 47) : 360.0 - 47);
    // These values are static and cleanup() doesn't touch them, so they are set back here.
    AppConstants::setIS_RTL(false);
    AppConstants::supportFullRepOrd = false;
    AppConstants::setMESSAGE_COUNTER(QVariant());
    AppConstants::setORDER_COUNTER(QVariant());
}

// The GUI variant of the main function, as the tests need a window. The moc file is included
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_MenuNavigation)
#include "tst_MenuNavigation.moc"
