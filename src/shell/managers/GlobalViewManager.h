#pragma once

#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/time/Scheduler.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QPointer>
#include <QVariant>

class AppConfigModel;
class EventBus;
class IPageLoadTracker;
class LanguageModel;
class QQuickItem;
class Tween;

// The navigation manager: it ties the shell's screen furniture together. The application object
// hands it the view stack, the drag panel, the menu panel and the page when it builds the frame.
// From then on it fills the menu for the user (updateMenuDataProvider), slides the page aside to
// uncover the menu and back (0.5 s, exponential ease-out; to the left in right-to-left markets),
// carries out a menu pick once the menu has closed, answers the device back key (Escape on the
// desktop), opens and closes the search and PIN overlays, moves the menu's highlight when
// screens ask, and on every screen activation hooks the menu button, asks for the start sync
// check and records the page load.
class GlobalViewManager : public Bean {
    Q_OBJECT
    Q_PROPERTY(bool showGoogleMapinRepResult MEMBER showGoogleMapinRepResult)
public:
    static constexpr int SLIDE_MS = 500;
    static constexpr int LOCK_DELAY_MS = 1000;
    // The transition of menu picks, also used by the controller when it replaces screens: the
    // 100 ms cross-fade.
    static constexpr ViewNavigator::Transition globalPushTransition = ViewNavigator::CrossFade;

    explicit GlobalViewManager(QObject* parent = nullptr);
    ~GlobalViewManager() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- The frame, given once per build, in this order ------------------------------------
    void setViewNavigator(ViewNavigator* navigator);
    void setLeftDragPanel(QQuickItem* dragPanel);
    // Hooks the panel's picks and closes, hides the drag panel, hooks its touches and listens
    // for the back key on the panel's window.
    void setMenuPanel(MenuPanel* panel);
    void setMobilePage(QQuickItem* page);
    ViewNavigator* viewNavigator() const { return m_navigator; }
    MenuPanel* menuPanel() const { return m_menuPanel; }
    QQuickItem* leftDragPanel() const { return m_dragPanel; }
    QQuickItem* mobilePage() const { return m_page; }
    QQuickItem* headerNavigation() const { return m_headerNavigation; }
    void setHeaderNavigation(QQuickItem* header) { m_headerNavigation = header; }

    // Sets the open state without moving anything (the application object puts the page back
    // itself when the stage turns).
    void setIsMenuPanelOpen(bool open);
    bool isMenuOpen() const { return m_menuOpen; }
    bool isSlideRunning() const { return m_slideRunning; }

    // Set and read by the representative result screen of find-a-representative.
    bool showGoogleMapinRepResult = false;

    // Builds both menu lists anew and gives the panel the one of the user.
    void updateMenuDataProvider();

    // A press on the menu button or the drag panel: the page follows the finger from now on.
    void beginSlide(QQuickItem* control = nullptr);
    // The finger moved to sceneX.
    void dragTo(double sceneX);
    // A release or a leave on the control that was pressed: the menu turns to its other state.
    void endSlide(QQuickItem* control = nullptr);
    // Closes the open menu (also while it is still opening).
    void closeMenu();

    // The device back key; true when it was consumed.
    bool handleBackKey();

    // The held overlays (null when none).
    PopOverView* searchPopOver() const { return m_search; }
    PopOverView* validatePinPopOver() const { return m_validatePin; }

    // The control of a screen that the shell makes the menu button: its child named
    // "menuButton" when that takes touches; null otherwise.
    static QQuickItem* menuButtonOf(const QQuickItem* view);
    // Where the menu's Quick pay row leads: the quick-pay screen only for an enrolled
    // representative who may pay by check ("N" in any case says no) and has a payment PIN.
    static QString quickPayScreen(bool enrolled, const QString& payByChkStusCd, bool pinAvailable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // Touches of the menu button and the drag panel.
    void onTouchPressed();
    void onTouchMoved();
    void onTouchEnded();

private:
    QQuickItem* controlOfTouch(QObject* area) const;
    void animatePage(bool open);
    void onSlideFinished(bool open);
    double pageTarget(bool open) const;
    double slideDistance() const;
    void hookTouches(QQuickItem* control);
    void unhookTouches(QQuickItem* control);
    void showDragPanel(bool shown);

    void onItemChanged(const QVariantMap& entry, bool loginLink);
    void carryOutPick(const QString& view);
    void push(const QString& screen, const QVariant& data = {});
    void clearSelection();
    void showSignOutNotice();
    void openGlimra();
    void openPayment();
    void pickQuickPay();

    void onUpdateMenuIndex(const QVariant& data);
    // The menu row that opens the screen on top, as the menu's contents lay it out; -1 if none.
    int rowOfActiveScreen() const;
    void onResetMenuPanel();
    void onOpenSearchFromMenu(const QVariant& data);
    void onOpenSearchFromQuickOrder();
    void onShowSearch(const QVariant& data);
    void onOpenAnimationFinished(const QVariant& data);
    void onRemoveSearch();
    void onOpenValidatePin(const QVariant& data);
    void onCloseValidatePin();
    void onChangeView(const QVariant& data);
    void onPopOverDeactivated();
    void onSyncStart();

    PopOverView* createPopOver(const QString& viewClass, const QString& viewType);
    void openSearch(PopOverView* search);

    void onViewActivated();
    void releaseMenuButton();
    void recordPageLoad(QQuickItem* view);
    QString text(const QString& key) const;
    int userIsRep() const;

    Context* m_context = nullptr;
    // A feature's bean by the interface it offers; null while the feature is not built.
    template <class T>
    T* feature() const
    {
        return m_context ? m_context->get<T>() : nullptr;
    }
    QPointer<EventBus> m_bus;
    QPointer<AppConfigModel> m_appConfig;
    QPointer<LanguageModel> m_language;
    IPageLoadTracker* m_tracker = nullptr;
    // The sync, brochure, profile and appointment models of the features above the shell.

    QPointer<ViewNavigator> m_navigator;
    QPointer<QQuickItem> m_dragPanel;
    QPointer<MenuPanel> m_menuPanel;
    QPointer<QQuickItem> m_page;
    QPointer<QQuickItem> m_headerNavigation;
    QPointer<QObject> m_keyWindow;

    bool m_menuOpen = false;
    bool m_slideRunning = false;
    bool m_dragging = false;
    double m_dragStartSceneX = 0;
    double m_dragStartPageX = 0;
    QPointer<QQuickItem> m_pressedControl;
    Tween* m_slide = nullptr;

    bool m_pickPending = false;
    bool m_pickFromLoginLink = false;
    QString m_pendingView;

    QPointer<QQuickItem> m_menuButton;
    QPointer<PopOverView> m_search;
    QPointer<PopOverView> m_validatePin;
    Scheduler::Handle m_lockDelay = 0;
};
