/*
 * Runs the sliding side menu, the search and PIN overlays, the back key and the work due when a
 * screen becomes active. A press on the menu button or drag panel, or a call of closeMenu, leads
 * to a slide of the page, and onSlideFinished settles the state afterwards. A picked menu row is
 * only stored at first; it is carried out once the closing slide has ended. The slide flags, the
 * pressed control and the pending pick are shared by these paths, so a change to one of them
 * touches the others. The context has to be wired and the drag panel set before the menu panel is
 * handed in.
 */
#include "GlobalViewManager.h"

#include "appointments/model/IFieldAppointmentModel.h"
#include "BackKeyRule.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/AppUtils.h"
#include "IPageLoadTracker.h"
#include "launch/model/ISyncModel.h"
#include "MenuContents.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/links/UrlOpener.h"
#include "platform/web/NativeWebView.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/utils/Tween.h"

#include <QDebug>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
using VC = ViewConstants;

// Event types of features above the shell, named by their (class, type) keys.
const EventKey syncStart{QStringLiteral("SyncModelEvent"), QStringLiteral("sync_start")};
const EventKey shareBrochure{QStringLiteral("ShareEvent"), QStringLiteral("share_brochure")};
const EventKey openBrowser{QStringLiteral("InAppBrowserEvent"), QStringLiteral("open_browser")};

const QString touchAreaName = QStringLiteral("touchArea");
const QString menuButtonName = QStringLiteral("menuButton");
const QUrl placeholderPopOverUrl(
    QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/view/PlaceholderPopOverView.qml"));

// Recognises a touch area by its signal, with the exact signature that hookTouches connects to,
// since Qt keeps the C++ class of a QML MouseArea private. Null gives false.
bool takesTouches(const QObject* item)
{
    return item && item->metaObject()->indexOfSignal("pressed(QQuickMouseEvent*)") >= 0;
}

// The touch area of a control: its "touchArea" child, or the control itself when it is one.
QObject* touchAreaOf(QQuickItem* control)
{
    if (!control)
        return nullptr;
    // findChild goes through the whole tree below the control by objectName. A child of that name
    // without the touch signal is passed over, and the control itself is tried.
    QObject* area = control->findChild<QObject*>(touchAreaName);
    if (takesTouches(area))
        return area;
    return takesTouches(control) ? control : nullptr;
}

QVariantList toVariantList(const QList<MenuEntry>& entries)
{
    QVariantList rows;
    for (const MenuEntry& entry : entries)
        rows.append(entry.toMap());
    return rows;
}

// Lets go of a held overlay; one that was never opened is not on the display and goes too.
void letGo(QPointer<PopOverView>& overlay)
{
    // An overlay that is open, or closed but still in the item tree, is only forgotten here.
    // deleteLater waits for the event loop, so an overlay whose own handler led here is not
    // destroyed while that handler runs.
    if (overlay && !overlay->isOpen() && !overlay->parentItem())
        overlay->deleteLater();
    overlay = nullptr;
}
} // namespace

GlobalViewManager::GlobalViewManager(QObject* parent)
    : Bean(parent)
    , m_slide(new Tween(this))
{
    // One tween serves both directions. Its target arrives later through setMobilePage, and its
    // end value is set anew by animatePage for each slide.
    m_slide->setPropertyName(QStringLiteral("x"));
    m_slide->setDuration(SLIDE_MS);
    m_slide->setEasing(Tween::OutExpo);
}

GlobalViewManager::~GlobalViewManager() = default;

QString GlobalViewManager::quickPayScreen(bool enrolled, const QString& payByChkStusCd,
                                          bool pinAvailable)
{
    // Only "N", in either case, rules the check payment out; an empty code does not. So (true, "",
    // true) gives QuickPayView, while (true, "n", true) gives NoZuvaRivView.
    const bool payByCheck = payByChkStusCd.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
    return enrolled && payByCheck && pinAvailable ? QStringLiteral("QuickPayView")
                                                  : QStringLiteral("NoZuvaRivView");
}

void GlobalViewManager::wire(Context& context)
{
    // Has to run before setMenuPanel, which passes the context on to the panel only if it is known
    // at that moment.
    m_context = &context;
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_tracker = context.get<IPageLoadTracker>();
}

void GlobalViewManager::subscribe(EventBus& bus)
{
    // The handlers test the panel, navigator and overlays for null, so an event that comes before
    // the frame is put together does no harm to them.
    bus.on(GlobalEvents::UPDATE_MENU_INDEX, this,
           [this](const Event& event) { onUpdateMenuIndex(event.data()); });
    bus.on(GlobalEvents::UPDATE_PREV_MENU_INDEX, this, [this] {
        if (m_menuPanel)
            m_menuPanel->setOldSelectedIndex();
    });
    bus.on(GlobalEvents::UPDATE_MENU_DATA_PROVIDER, this,
           &GlobalViewManager::updateMenuDataProvider);
    bus.on(GlobalEvents::RESET_MENU_PANEL, this, &GlobalViewManager::onResetMenuPanel);
    bus.on(GlobalEvents::CLOSE_MENU, this, &GlobalViewManager::closeMenu);
    bus.on(GlobalEvents::OPEN_SEARCH_FROM_MENU, this,
           [this](const Event& event) { onOpenSearchFromMenu(event.data()); });
    bus.on(GlobalEvents::OPEN_SEARCH_FROM_QUICK_ORDER, this,
           &GlobalViewManager::onOpenSearchFromQuickOrder);
    bus.on(GlobalEvents::SHOW_SEARCH, this,
           [this](const Event& event) { onShowSearch(event.data()); });
    bus.on(GlobalEvents::OPEN_ANIMATION_FINISH_TWEEN, this,
           [this](const Event& event) { onOpenAnimationFinished(event.data()); });
    bus.on(GlobalEvents::REMOVE_SEARCH, this, &GlobalViewManager::onRemoveSearch);
    bus.on(GlobalEvents::OPEN_VALIDATE_PIN_SCREEN, this,
           [this](const Event& event) { onOpenValidatePin(event.data()); });
    bus.on(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN, this, &GlobalViewManager::onCloseValidatePin);
    bus.on(PageNavigationEvents::CHANGE_VIEW, this,
           [this](const Event& event) { onChangeView(event.data()); });
    bus.on(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED, this,
           &GlobalViewManager::onPopOverDeactivated);
    bus.on(syncStart, this, &GlobalViewManager::onSyncStart);
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           [] { LoadingManager::hideBusyLoader(); });
}

// ---- The frame -----------------------------------------------------------------------------

void GlobalViewManager::setViewNavigator(ViewNavigator* navigator)
{
    // A replaced navigator must no longer report its screens here. Connecting does not treat a
    // screen that is already active; the work in onViewActivated waits for the next signal.
    if (m_navigator)
        disconnect(m_navigator, nullptr, this, nullptr);
    m_navigator = navigator;
    if (m_navigator)
        connect(m_navigator, &ViewNavigator::viewActivated, this,
                &GlobalViewManager::onViewActivated);
}

void GlobalViewManager::setLeftDragPanel(QQuickItem* dragPanel)
{
    // Only stored here. Its touches are hooked in setMenuPanel, so a drag panel set after the menu
    // panel would get no touch handling.
    m_dragPanel = dragPanel;
}

void GlobalViewManager::setMenuPanel(MenuPanel* panel)
{
    if (m_menuPanel)
        disconnect(m_menuPanel, nullptr, this, nullptr);
    m_menuPanel = panel;
    if (!m_menuPanel)
        return;
    if (m_context)
        m_menuPanel->wire(*m_context);
    connect(m_menuPanel, &MenuPanel::itemChanged, this, &GlobalViewManager::onItemChanged);
    connect(m_menuPanel, &MenuPanel::closeMenuRequested, this, &GlobalViewManager::closeMenu);
    // The drag panel belongs to the open menu: it starts hidden, and onSlideFinished shows or
    // hides it with the menu.
    showDragPanel(false);
    hookTouches(m_dragPanel);
    // The back key reaches the window the panel is shown in.
    auto listenForKeys = [this](QQuickWindow* window) {
        // The filter moves with the panel, so just one window is watched. The window is null when
        // the panel leaves a scene, and then nothing is watched.
        if (m_keyWindow)
            m_keyWindow->removeEventFilter(this);
        m_keyWindow = window;
        if (window)
            window->installEventFilter(this);
    };
    connect(m_menuPanel, &QQuickItem::windowChanged, this, listenForKeys);
    // windowChanged reports later changes only; a panel that is already in a window needs this
    // direct call.
    listenForKeys(m_menuPanel->window());
}

void GlobalViewManager::setMobilePage(QQuickItem* page)
{
    m_page = page;
    m_slide->setTarget(page);
}

void GlobalViewManager::setIsMenuPanelOpen(bool open)
{
    // Sets the state without a slide: the page is not moved and the drag panel not switched. A
    // slide under way is dropped along with its finished handler and the pending pick, so nothing
    // from before can turn the state back later.
    m_slide->stop();
    disconnect(m_slide, &Tween::finished, this, nullptr);
    m_slideRunning = false;
    m_dragging = false;
    m_pickPending = false;
    m_menuOpen = open;
}

// ---- Menu contents and selection ---------------------------------------------------------

QString GlobalViewManager::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key)
                      : LanguageResourceVO::defaultText(key);
}

int GlobalViewManager::userIsRep() const
{
    // Without a configuration the user counts as a customer, 0.
    return m_appConfig ? m_appConfig->userVO().isRep : 0;
}

void GlobalViewManager::updateMenuDataProvider()
{
    if (!m_appConfig)
        return;
    const MenuContents::Inputs inputs = MenuContents::Inputs::from(
        m_appConfig->settings(), m_appConfig->userVO(), AppConstants::supportFullRepOrd);
    const auto lookup = [this](const QString& key) { return text(key); };
    const QVariantList customerRows = toVariantList(MenuContents::customerList(inputs, lookup));
    const QVariantList repRows = toVariantList(MenuContents::repList(inputs, lookup));
    if (!m_menuPanel)
        return;
    // A value other than 0 and 1 leaves the rows of the panel as they are.
    if (userIsRep() == 0)
        m_menuPanel->setDataProvider(customerRows);
    else if (userIsRep() == 1)
        m_menuPanel->setDataProvider(repRows);
}

void GlobalViewManager::onUpdateMenuIndex(const QVariant& data)
{
    // Data that does not convert to a number is ignored, and the selection stays.
    bool isNumber = false;
    const int position = data.toInt(&isNumber);
    if (!isNumber || !m_menuPanel)
        return;
    // A screen's fixed position misses its row when the market's settings add or leave out
    // rows above it: the row that opens the screen on top wins.
    const int own = position >= 0 ? rowOfActiveScreen() : -1;
    // A negative position never gets here with a row, because the search for the active screen is
    // skipped for it; it goes on to indexForPosition.
    if (own >= 0) {
        m_menuPanel->setSelectedIndex(own);
        return;
    }
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Without settings the default of a freshly made FullRepOrderingVO applies.
    const int allowInbox = block ? block->allowInbox : FullRepOrderingVO().allowInbox;
    m_menuPanel->setSelectedIndex(
        MenuContents::indexForPosition(position, userIsRep(), allowInbox));
}

int GlobalViewManager::rowOfActiveScreen() const
{
    // The row is found by comparing its VIEW text with the class name of the active screen. A row
    // whose text differs from that class name by more than case is not found, and the caller falls
    // back to the fixed position.
    const QString shown = m_navigator ? m_navigator->activeViewClass() : QString();
    if (shown.isEmpty() || !m_menuPanel)
        return -1;
    const QVariantList rows = m_menuPanel->dataProvider();
    for (int i = 0; i < rows.size(); ++i) {
        // The menu spells some classes its own way ("OrderDashBoardView").
        const QString view = rows.at(i).toMap().value(MenuEntry::VIEW).toString();
        if (view.compare(shown, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GlobalViewManager::onResetMenuPanel()
{
    if (!m_menuPanel)
        return;
    // The same panel object is used on after this, so its connections and the pointer stay as they
    // are; the rebuild must follow the clearing.
    m_menuPanel->destroy();
    m_menuPanel->createMenuStructure();
}

void GlobalViewManager::clearSelection()
{
    // Has a side effect on picks: with no row selected, onSlideFinished drops a pending pick
    // unless it came from the sign-in link.
    if (m_menuPanel)
        m_menuPanel->setSelectedIndex(-1);
}

// ---- The slide -----------------------------------------------------------------------------

double GlobalViewManager::slideDistance() const
{
    // Zero without a panel, so open and closed are then the same place and the page stays put.
    return m_menuPanel ? m_menuPanel->panelWidth() : 0;
}

double GlobalViewManager::pageTarget(bool open) const
{
    if (!open)
        return 0;
    // Right-to-left markets keep the menu on the right and move the page to the left.
    return AppConstants::IS_RTL() ? -slideDistance() : slideDistance();
}

void GlobalViewManager::beginSlide(QQuickItem* control)
{
    // A press may catch the page in mid-slide. The running slide is stopped and its handler
    // removed, so the page follows the finger from where it is at that moment.
    m_slide->stop();
    disconnect(m_slide, &Tween::finished, this, nullptr);
    // Set at the press, before anything moves: endSlide needs it to go on, and closeMenu takes it
    // as a sign that a slide has to be finished.
    m_slideRunning = true;
    m_dragging = true;
    m_pressedControl = control;
    m_dragStartPageX = m_page ? m_page->x() : 0;
    m_dragStartSceneX = 0;
    // The slots receive no event object, so the position is read from the area's mouseX and
    // mouseY. It is turned into scene coordinates because an area that travels with the page would
    // otherwise measure against a moving origin.
    if (QObject* area = touchAreaOf(control); area && control) {
        const QPointF local(area->property("mouseX").toDouble(),
                            area->property("mouseY").toDouble());
        auto* areaItem = qobject_cast<QQuickItem*>(area);
        m_dragStartSceneX = areaItem ? areaItem->mapToScene(local).x() : local.x();
    }
}

void GlobalViewManager::dragTo(double sceneX)
{
    if (!m_dragging || !m_page)
        return;
    // With a panel 300 wide, a page at 0 and a press at 20, a move to 140 puts the page at 120,
    // and a move to 400 would give 380 and is held at 300. Right to left, the open target is -300
    // and the range runs from -300 to 0, which is why qMin and qMax set the bounds.
    const double open = pageTarget(true);
    const double x = m_dragStartPageX + (sceneX - m_dragStartSceneX);
    m_page->setX(qBound(qMin(0.0, open), x, qMax(0.0, open)));
}

void GlobalViewManager::endSlide(QQuickItem* control)
{
    // One touch can end in several signals, such as released followed by exited. The first clears
    // the pressed control, so the next one stops here and does not turn the menu a second time.
    if (control != m_pressedControl)
        return;
    m_pressedControl = nullptr;
    if (m_menuPanel)
        m_menuPanel->focusOut();
    // False when setIsMenuPanelOpen fixed the state while the finger was down; the release then
    // changes nothing.
    if (!m_slideRunning)
        return;
    // However far the page was dragged, the menu turns to its other state.
    m_dragging = false;
    animatePage(!m_menuOpen);
}

void GlobalViewManager::closeMenu()
{
    if (m_menuPanel)
        m_menuPanel->focusOut();
    if (!m_menuOpen && !m_slideRunning) {
        // Already closed: what waits for the closing slide happens now.
        onSlideFinished(false);
        return;
    }
    // From here a drag in progress is overruled.
    m_slideRunning = true;
    m_dragging = false;
    // Forgetting the control makes the later release of a finger still on it count for nothing;
    // otherwise endSlide would turn the menu once more.
    m_pressedControl = nullptr;
    animatePage(false);
}

void GlobalViewManager::animatePage(bool open)
{
    m_slide->stop();
    // The handler of an earlier slide carries its own value of open. Removing it first makes sure
    // that the end of this slide is settled once, with the direction asked for last.
    disconnect(m_slide, &Tween::finished, this, nullptr);
    m_slide->setTo(pageTarget(open));
    connect(m_slide, &Tween::finished, this, [this, open] { onSlideFinished(open); });
    m_slide->start();
}

void GlobalViewManager::onSlideFinished(bool open)
{
    disconnect(m_slide, &Tween::finished, this, nullptr);
    m_slideRunning = false;
    // m_menuOpen changes here, at the end, so during a slide it still tells the old state.
    m_menuOpen = open;
    showDragPanel(open);
    if (!open) {
        // Out of sight under the page: the next opening shows the first rows.
        if (m_menuPanel)
            m_menuPanel->scrollToTop();
        m_dragging = false;
        // The pick is copied and its flags are cleared before it is carried out. Opening a screen
        // can send further events, and a closeMenu among them would otherwise run the same pick
        // again.
        const bool pending = m_pickPending;
        // The sign-in link is no row: it opens its screen also after a pick that cleared the
        // selection (terms, share, payment), where the row gate would drop it.
        const bool selected = (m_menuPanel && m_menuPanel->hasSelectedRow()) || m_pickFromLoginLink;
        m_pickPending = false;
        m_pickFromLoginLink = false;
        if (pending && selected)
            carryOutPick(m_pendingView);
    }
    // Done after a slide in either direction.
    if (m_menuPanel)
        m_menuPanel->removeSoftKeyboard();
    // A search asked for from the menu is only created by onOpenSearchFromMenu and appears here,
    // when the page has come to rest. openSearch leaves an overlay that is already open alone, so
    // a further slide does not open it twice.
    if (m_appConfig && m_appConfig->isSearchFromMenu && m_search)
        openSearch(m_search);
}

void GlobalViewManager::showDragPanel(bool shown)
{
    if (m_dragPanel)
        m_dragPanel->setVisible(shown);
}

void GlobalViewManager::hookTouches(QQuickItem* control)
{
    QObject* area = touchAreaOf(control);
    if (!area)
        return;
    // Clears earlier connections first; hooking the same control twice would otherwise run the
    // handlers twice for one touch.
    unhookTouches(control);
    // Connected by name because the mouse event type in the signature belongs to Qt's private
    // headers. The slots take no argument and ask the area for the position.
    connect(area, SIGNAL(pressed(QQuickMouseEvent*)), this, SLOT(onTouchPressed()));
    connect(area, SIGNAL(positionChanged(QQuickMouseEvent*)), this, SLOT(onTouchMoved()));
    connect(area, SIGNAL(released(QQuickMouseEvent*)), this, SLOT(onTouchEnded()));
    // A touch can also end by being taken over by another item or by leaving the area. Without
    // these two connections the page could stay where the finger left it, half open.
    connect(area, SIGNAL(canceled()), this, SLOT(onTouchEnded()));
    connect(area, SIGNAL(exited()), this, SLOT(onTouchEnded()));
}

void GlobalViewManager::unhookTouches(QQuickItem* control)
{
    // Cuts all connections from the area to this object, not just the ones made by hookTouches.
    if (QObject* area = touchAreaOf(control))
        disconnect(area, nullptr, this, nullptr);
}

QQuickItem* GlobalViewManager::controlOfTouch(QObject* area) const
{
    for (QQuickItem* control : {m_menuButton.data(), m_dragPanel.data()}) {
        if (control && touchAreaOf(control) == area)
            return control;
    }
    return nullptr;
}

void GlobalViewManager::onTouchPressed()
{
    // Depends on sender(), so this and the two slots below work only when called through a signal.
    if (QQuickItem* control = controlOfTouch(sender()))
        beginSlide(control);
}

void GlobalViewManager::onTouchMoved()
{
    auto* area = qobject_cast<QQuickItem*>(sender());
    // An area with hover enabled reports moves without a press. An area that is no longer known
    // gives null and would then equal the empty m_pressedControl, so that has to be tested on its
    // own.
    if (!area || controlOfTouch(area) != m_pressedControl || !m_pressedControl)
        return;
    const QPointF local(area->property("mouseX").toDouble(), area->property("mouseY").toDouble());
    dragTo(area->mapToScene(local).x());
}

void GlobalViewManager::onTouchEnded()
{
    QQuickItem* control = controlOfTouch(sender());
    if (control && control == m_pressedControl)
        endSlide(control);
}

// ---- Menu picks ----------------------------------------------------------------------------

void GlobalViewManager::onItemChanged(const QVariantMap& entry, bool loginLink)
{
    // Only remembers the pick; the screen opens when the menu has closed. A second pick before
    // that replaces the first.
    m_pickPending = true;
    m_pickFromLoginLink = loginLink;
    m_pendingView = entry.value(MenuEntry::VIEW).toString();
    closeMenu();
}

void GlobalViewManager::push(const QString& screen, const QVariant& data)
{
    if (m_navigator)
        m_navigator->pushView(screen, data, globalPushTransition);
}

void GlobalViewManager::carryOutPick(const QString& view)
{
    if (!m_appConfig)
        return;
    AppConfigModel& config = *m_appConfig;
    // Reset for each pick, so that afterwards the two are true only if the branch taken below set
    // them.
    config.isRepLoginFromMenu = false;
    config.isFindRepViewFromMenu = false;
    const bool customer = config.userVO().isRep == 0;

    if (view == VC::MESSAGE_VIEW)
        return push(QStringLiteral("MyMessagesView"));
    if (view == VC::SPECIAL_OFFER_VIEW)
        return push(QStringLiteral("OffersView"),
                    QVariantMap{{QStringLiteral("showSteps"), false},
                                {QStringLiteral("navigationFromMenu"), true}});
    if (view == VC::ORDER_DASHBOARD_VIEW)
        return push(QStringLiteral("OrderDashboardView"));
    if (view == VC::ORDER_HISTORY_VIEW)
        return push(QStringLiteral("OrderHistoryView"));
    if (view == VC::BROCHURE_VIEW)
        return push(QStringLiteral("BrochureListView"));
    if (view == VC::TYPE_MY_FAVORITES)
        return push(QStringLiteral("MyFavoritesView"));
    if (view == VC::SETTINGS_VIEW) {
        // Any value of isRep other than 0 leads to the representative's settings.
        if (!customer)
            return push(QStringLiteral("RepSettingsView"));
        config.isRepLoginFromMenu = true;
        return push(QStringLiteral("CustomerSettingsView"));
    }
    if (view == VC::CUSTOMERLIST_VIEW)
        return push(QStringLiteral("CustomerListView"));
    if (view == VC::REPRESENTATIVE_LOGIN_VIEW) {
        config.isRepLoginFromMenu = true;
        return push(QStringLiteral("RepLoginView"));
    }
    if (view == VC::TYPE_TERMS_CONDITIONS) {
        if (m_bus)
            m_bus->dispatch(AppEvent(AppEvent::OPEN_TERMS_CONDITIONS));
        // This row opens no screen through the navigator, so no row stays lit for it.
        return clearSelection();
    }
    if (view == VC::TYPE_LOCKAPP) {
        if (QQuickWindow* stage = m_menuPanel ? m_menuPanel->window() : nullptr)
            stage->reportContentOrientationChange(Qt::PrimaryOrientation);
        // A second pick within the delay restarts it, so LOCK_APP is sent once.
        Scheduler::current().cancel(m_lockDelay);
        m_lockDelay = Scheduler::current().after(LOCK_DELAY_MS, this, [this] {
            if (m_bus)
                m_bus->dispatch(AppEvent(AppEvent::LOCK_APP));
        });
        return;
    }
    if (view == VC::SOCIAL_VIEW_REP) {
        config.isRepViewFromMenu = true;
        return push(QStringLiteral("SocialProfileRepView"));
    }
    if (view == VC::REP_PROFILE_VIEW) {
        config.isRepViewFromMenu = true;
        return push(
            QStringLiteral("RepProfileView"),
            QVariantMap{{QStringLiteral("type"), QStringLiteral("CustomerView")},
                        {QStringLiteral("selectedRep"), config.userVO().selectedRepProfile}});
    }
    if (view == VC::FIND_A_REP_VIEW) {
        config.isFindRepViewFromMenu = true;
        config.shopWithMeFrom = QStringLiteral("");
        return push(QStringLiteral("FindARepView"));
    }
    if (view == VC::QUICK_ADD_VIEW)
        return push(
            customer ? QStringLiteral("CustomerQuickAddView") : QStringLiteral("QuickAddView"), 1);
    if (view == VC::ABOUT_VIEW)
        return push(QStringLiteral("HelpAndPrivacyView"));
    if (view == VC::LOGOUT_VIEW)
        return showSignOutNotice();
    if (view == VC::TYPE_SELF_APPT) {
        // Read before the push, because afterwards the active screen is the new one and the way
        // back would lead to itself.
        AppConstants::SELF_APP_BACK_VIEW = m_navigator ? m_navigator->activeViewClass() : QString();
        push(QStringLiteral("SelfApptContentView"));
        return clearSelection();
    }
    if (view == VC::TYPE_SHARE_APP) {
        // Without settings or their ordering block the share request goes out with an empty url.
        const AppConfigVO* settings = config.settings();
        const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
        if (m_bus)
            m_bus->dispatch(Event(
                shareBrochure,
                QVariantMap{{QStringLiteral("url"), block ? block->urlAppDownload : QString()}}));
        return clearSelection();
    }
    if (view == VC::MAKE_A_PAYMENT)
        return openPayment();
    if (view == VC::QUICK_PAY)
        return pickQuickPay();
    if (view == VC::DEALS_CENTRAL)
        return push(QStringLiteral("DealsView"));
    if (view == VC::FIELD_APPOINTMENT) {
        // As above, the screen to return to has to be noted before the push. The request to clear
        // old data also comes first, so the model already holds it when the screen is made.
        AppConstants::FIELD_APP_BACK_VIEW =
            m_navigator ? m_navigator->activeViewClass() : QString();
        if (IFieldAppointmentModel* appointments = feature<IFieldAppointmentModel>())
            appointments->setShouldClearData(true);
        return push(QStringLiteral("FieldApptContentView"));
    }
    if (view == VC::BRANCH_LOCATOR)
        return push(QStringLiteral("BranchLocatorView"));
    if (view == VC::BEXA_GLIMRA) {
        // Cleared first because openGlimra can return at several points.
        clearSelection();
        return openGlimra();
    }
    // Whatever matched no branch ends here, including a row without a VIEW text.
    push(QStringLiteral("DefaultView"));
}

void GlobalViewManager::pickQuickPay()
{
    const IRepProfileModel* profile = feature<IRepProfileModel>();
    // Without a profile model the user counts as not enrolled, which gives NoZuvaRivView.
    const QString screen =
        profile ? quickPayScreen(profile->repQPEnrlmntStatus(), profile->payByChkStusCd(),
                                 profile->pymtPinStusCdAvlblty())
                : quickPayScreen(false, QString(), false);
    push(screen, QVariantMap{{QStringLiteral("navigationFromMenu"), true}});
}

void GlobalViewManager::openPayment()
{
    // m_appConfig is used unchecked here and in openGlimra; carryOutPick, which calls both, has
    // tested it.
    const AppConfigVO* settings = m_appConfig->settings();
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    if (block && block->enablePaymentGateway != 0) {
        // The app's own payment screen keeps its row lit, as every other screen of the menu.
        push(QStringLiteral("PaymentView"));
        return;
    }
    // Payment on a web page: the browser is asked for by an event whose fields are set by name.
    // Without a settings block the url is an empty text.
    if (m_bus) {
        Event browser(openBrowser);
        browser.setField(QStringLiteral("title"), text(QStringLiteral("pg_view_page_title")));
        browser.setField(QStringLiteral("url"), block ? block->paymentProcessingURL : QString());
        browser.setField(QStringLiteral("viewPageName"), QString());
        browser.setField(QStringLiteral("viewPageSection"), QString());
        browser.setField(QStringLiteral("hasFooter"), false);
        browser.setField(QStringLiteral("showDashboard"), true);
        browser.setField(QStringLiteral("footerText"), QString());
        m_bus->dispatch(browser);
    }
    // The web page is not a screen of the menu, so its row does not stay lit.
    clearSelection();
}

void GlobalViewManager::showSignOutNotice()
{
    // Nothing changes when the notice appears; the steps of signing out run when the alert reports
    // back.
    const AlertListener signOut(this, [this](const AlertPopupEvent&) {
        if (m_menuPanel)
            m_menuPanel->setOldSelectedIndex();
        // Written to the stored settings and to the running app's constant, so both are in place
        // before the sign-in screen is pushed.
        PersistenceModel::setValue(QStringLiteral("isRepLogout"), true);
        AppConstants::isRepLogout = true;
        // A web page still signed in would otherwise serve the next one to sign in.
        NativeWebView::clearCookies();
        if (m_navigator)
            m_navigator->pushView(QStringLiteral("RepLoginView"));
    });
    AlertManager::showAlert(text(QStringLiteral("mdso_body")), text(QStringLiteral("mdso_header")),
                            text(QStringLiteral("mdso_btn_ok")), signOut, false, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

void GlobalViewManager::openGlimra()
{
    const AppConfigVO* settings = m_appConfig->settings();
    if (!settings)
        return;
    const bool android = AppUtils::getDeviceType() == AppUtils::DEVICE_ANDROID;
    const QString scheme = settings->glimraAppSchema;
    const QString appId = android ? settings->glimraAppId : scheme + QStringLiteral("://");
    const QString store = android ? settings->glimraAndroidAppURL : settings->glimraIosAppURL;
    DeviceFeatures& device = ANEController::getInstance()->aneInstance();
    // An empty scheme leads to the store even if the app is installed, since no address could be
    // built to open it.
    if (scheme.isEmpty() || !device.checkAppById(appId)) {
        device.openAppInStore(store);
        return;
    }
    // The sibling app's own scheme, from the shipped settings file, is the one address of that
    // scheme the app opens.
    UrlOpener& opener = UrlOpener::current();
    opener.allowScheme(scheme);
    const QString info = m_appConfig->getGlimraInfo();
    // The text is first tried directly after "://", where a URL has its host.
    QUrl address(scheme + QStringLiteral("://") + info);
    if (!address.isValid()) {
        // A JSON text cannot stand where a URL's host is; it travels as the path instead, which
        // the receiver reads back decoded.
        address = QUrl();
        address.setScheme(scheme);
        // setPath takes the text as decoded, so a percent sign in it is kept as a character and
        // encoded in the address. With no host set, the address has the form scheme:path.
        address.setPath(info);
    }
    opener.openUrl(address);
}

// ---- Search and PIN overlays ---------------------------------------------------------------

PopOverView* GlobalViewManager::createPopOver(const QString& viewClass, const QString& viewType)
{
    // The overlay needs the QML engine of the menu panel. Without a panel there is none and the
    // result is null, which the callers have to expect.
    QQmlEngine* engine = m_menuPanel ? qmlEngine(m_menuPanel) : nullptr;
    if (!engine)
        return nullptr;
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    QQmlComponent component(engine, screen.placeholder ? placeholderPopOverUrl : screen.url);
    // Creation is split in two so that the view type and names are set before completeCreate runs
    // the Component.onCompleted handlers, which can then read them.
    QObject* created = component.beginCreate(qmlContext(m_menuPanel));
    auto* overlay = qobject_cast<PopOverView*>(created);
    if (!overlay) {
        qWarning().noquote() << "GlobalViewManager: cannot make" << viewClass
                             << component.errorString();
        // Covers a component of another type as well as one that could not be made; deleting null
        // does nothing.
        delete created;
        return nullptr;
    }
    // Keeps the QML garbage collector away from the overlay. It belongs to the manager through
    // setParent, until letGo or the overlay's own closing ends it.
    QQmlEngine::setObjectOwnership(overlay, QQmlEngine::CppOwnership);
    overlay->setParent(this);
    if (screen.placeholder) {
        // One placeholder component stands in for different classes and cannot know which, so the
        // name is given from outside.
        overlay->setViewClassName(viewClass);
        overlay->setScreenName(viewClass);
    }
    overlay->setViewType(viewType);
    component.completeCreate();
    return overlay;
}

void GlobalViewManager::openSearch(PopOverView* search)
{
    if (search && !search->isOpen())
        search->open(PopOverView::DIRECTION_RIGHT_VALUE);
}

void GlobalViewManager::onOpenSearchFromMenu(const QVariant& data)
{
    if (m_appConfig)
        m_appConfig->isSearchFromMenu = true;
    // An earlier search that never got onto the display would otherwise stay behind as a child of
    // the manager.
    letGo(m_search);
    m_search = createPopOver(VC::SEARCH_VIEW, VC::SEARCH_VIEW);
    // The search starts before the overlay is open. startSearch is called by name and takes a
    // QVariant, as functions written in QML do.
    if (m_search)
        QMetaObject::invokeMethod(m_search, "startSearch", Q_ARG(QVariant, data.toString()));
    // Leads to the opening of the overlay: after the slide if the menu is open, at once if it is
    // closed already.
    closeMenu();
}

void GlobalViewManager::onOpenSearchFromQuickOrder()
{
    if (m_appConfig)
        m_appConfig->isSearchFromQuikOrder = true;
    letGo(m_search);
    m_search = createPopOver(VC::SEARCH_VIEW, VC::SEARCH_VIEW);
    // No menu has to slide away first, so the overlay opens directly.
    openSearch(m_search);
}

void GlobalViewManager::onShowSearch(const QVariant& data)
{
    letGo(m_search);
    m_search = createPopOver(VC::SEARCH_VIEW, VC::SEARCH_VIEW);
    openSearch(m_search);
    // Here the overlay is opened first, and a search starts only if a text came along.
    if (m_search && data.isValid() && !data.isNull())
        QMetaObject::invokeMethod(m_search, "startSearch", Q_ARG(QVariant, data.toString()));
}

void GlobalViewManager::onOpenAnimationFinished(const QVariant& data)
{
    // Opening animations of other overlays report under the same event; their viewType is
    // different and they are passed over.
    if (m_search && data.toMap().value(QStringLiteral("viewType")).toString() == VC::SEARCH_VIEW)
        QMetaObject::invokeMethod(m_search, "showView");
}

void GlobalViewManager::onRemoveSearch()
{
    if (m_search)
        m_search->close();
    // Has to be forgotten as well as closed, or onSlideFinished could open the search again after
    // the next slide.
    m_search = nullptr;
}

void GlobalViewManager::onOpenValidatePin(const QVariant& data)
{
    if (m_validatePin) {
        QMetaObject::invokeMethod(m_validatePin, "removeAllElements");
        // An emptied overlay left on the display would block the app.
        if (m_validatePin->isOpen())
            m_validatePin->close();
    }
    letGo(m_validatePin);
    m_validatePin =
        createPopOver(QStringLiteral("ValidatePinPopOverView"), QStringLiteral("validate"));
    if (!m_validatePin)
        return;
    // Set before open, so the overlay has its data when it appears.
    if (data.isValid() && !data.isNull())
        m_validatePin->setPopData(data);
    m_validatePin->open();
}

void GlobalViewManager::onCloseValidatePin()
{
    if (m_validatePin)
        m_validatePin->close();
    m_validatePin = nullptr;
}

// ---- Other requests ------------------------------------------------------------------------

void GlobalViewManager::onChangeView(const QVariant& data)
{
    const QString view = data.toMap().value(MenuEntry::VIEW).toString();
    if (view.isEmpty() || !m_navigator)
        return;
    // The whole map goes to the screen, not just the name. The navigator's own default transition
    // is used, unlike in push.
    m_navigator->pushView(view, data);
}

void GlobalViewManager::onPopOverDeactivated()
{
    try {
        // With an overlay gone, the active screen is the current one again. A screen that is no
        // MobileView has no name to give, and the old one stays.
        if (auto* view =
                qobject_cast<MobileView*>(m_navigator ? m_navigator->activeView() : nullptr))
            AppConstants::setCURRENT_SCREEN_NAME(view->screenName());
    } catch (...) {
        // The name stays as it was; nothing depends on it but error texts.
    }
}

void GlobalViewManager::onSyncStart()
{
    if (IBrochureModel* brochures = feature<IBrochureModel>())
        brochures->resetForSync();
}

// ---- Screen activation ---------------------------------------------------------------------

void GlobalViewManager::onViewActivated()
{
    // Done before the type check, so the button of the previous screen is let go even if the new
    // one is no MobileView.
    releaseMenuButton();
    auto* view = qobject_cast<MobileView*>(m_navigator ? m_navigator->activeView() : nullptr);
    if (!view)
        return;
    if (view->isMenuReset())
        clearSelection();
    if (view->isMenuShow()) {
        m_menuButton = menuButtonOf(view);
        hookTouches(m_menuButton);
        // The same screen can become active more than once while it lives. UniqueConnection keeps
        // that from adding connections, and works because the target is a member function and not
        // a lambda.
        connect(view, &MobileView::tearDown, this, &GlobalViewManager::releaseMenuButton,
                Qt::UniqueConnection);
    }
    // The sync model starts with the check pending; without one it counts as pending.
    const ISyncModel* syncModel = feature<ISyncModel>();
    if (!syncModel || syncModel->isStartSync()) {
        // Sent at each activation for as long as the sync model reports the check as pending.
        if (m_bus)
            m_bus->dispatch(AppEvent(AppEvent::START_SYNC));
    }
    recordPageLoad(view);
}

QQuickItem* GlobalViewManager::menuButtonOf(const QQuickItem* view)
{
    QQuickItem* control = view ? view->findChild<QQuickItem*>(menuButtonName) : nullptr;
    // A button without a touch area counts as none, so m_menuButton never holds a control that
    // cannot be hooked.
    return touchAreaOf(control) ? control : nullptr;
}

void GlobalViewManager::releaseMenuButton()
{
    if (m_menuButton)
        unhookTouches(m_menuButton);
    m_menuButton = nullptr;
}

void GlobalViewManager::recordPageLoad(QQuickItem* item)
{
    auto* view = qobject_cast<MobileView*>(item);
    // The view is not tested, because onViewActivated passes in a MobileView it has already
    // checked; the navigator was needed to find it.
    QVariantMap data = view->viewData().toMap();
    data.insert(QStringLiteral("viewPageName"), view->viewPageName());
    // The page name is put into the screen's data even if no page load is recorded below.
    view->setViewData(data);
    if (view->viewPageName().isEmpty() || !m_tracker)
        return;
    m_tracker->track(view->viewSection(), m_navigator->activeViewClass(),
                     QStringLiteral("pageLoad"), data);
}

// ---- The back key --------------------------------------------------------------------------

bool GlobalViewManager::handleBackKey()
{
    auto* view = qobject_cast<MobileView*>(m_navigator ? m_navigator->activeView() : nullptr);
    // The whole state is collected before anything is changed, so closing one thing cannot make
    // the same press act on the next.
    BackKeyRule::State state;
    state.dropDownOpen = AppConstants::isDropDownOpen();
    state.numKeyPadOpen = AppConstants::isNumKeyPadOpen();
    state.popOverOpen = AppConstants::IS_POP_OVER_VIEW_OPEN();
    state.busyOverlayOpen = LoadingManager::isOpen();
    state.alertOpen = AlertManager::isOpen();
    // False without a navigator or a MobileView. PopScreen is therefore chosen only when there is
    // an active screen, and the navigator can be used there without a test.
    state.screenBackActive = view && view->isBackActive();
    const BackKeyRule::Action action = BackKeyRule::decide(state);
    switch (action) {
    case BackKeyRule::Action::CloseKeyPad:
        AppConstants::setIsNumKeyPadOpen(false);
        break;
    case BackKeyRule::Action::AskAlert:
        // The result does not matter here: the press counts as used whether or not the alert
        // closes.
        AlertManager::handleBackKey();
        break;
    case BackKeyRule::Action::PopScreen:
        // A screen may name what the screen below gets back (its QML "popReturnObject").
        m_navigator->popView(ViewNavigator::Default,
                             view ? view->property("popReturnObject") : QVariant());
        break;
    case BackKeyRule::Action::Consume:
    case BackKeyRule::Action::LeaveToPlatform:
        break;
    }
    // False only when the press is left to the platform; eventFilter then lets it travel on.
    return BackKeyRule::consumes(action);
}

bool GlobalViewManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keyWindow && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is compared first, so other keys never reach handleBackKey. Escape takes the
        // part of the back key on a keyboard.
        if ((key == Qt::Key_Back || key == Qt::Key_Escape) && handleBackKey()) {
            event->accept();
            // Stops the press here; without it the window would handle the key as well.
            return true;
        }
    }
    return Bean::eventFilter(watched, event);
}
