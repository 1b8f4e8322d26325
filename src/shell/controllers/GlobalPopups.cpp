/*
 * Turns bus events into overlays: the in-app browser, the share browser, the account notice, the
 * profile editor and the busy overlay. Legal notice and terms carry their own text and go through
 * openTextBrowser(), while the privacy page is sent back onto the bus as a browser request and
 * arrives in onOpenBrowser(). Both ways meet in openBrowser(), which keeps the browser in
 * m_inAppBrowser so that the close and dashboard events can find it later. wire() supplies the
 * page tracker, which may be absent.
 */
#include "GlobalPopups.h"

#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerOverlays.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
const QString IN_APP_BROWSER = QStringLiteral("InAppBrowser");
const QString SHARE_BROWSER = QStringLiteral("SocialShareBrowser");
const QString ACCOUNT_NOTICE = QStringLiteral("AccountNoticePopOverView");
const QString PROFILE_EDITOR = QStringLiteral("SocialProfileRepEdit");
const QString PARAGRAPH = QStringLiteral("<p>");
const QString RIGHT_PARAGRAPH = QStringLiteral("<p align='right'>");
const QString LEFT_TO_RIGHT = QStringLiteral("ltr");
constexpr int NO_MENU_ROW = -1;
} // namespace

void GlobalPopups::wire(Context& context)
{
    m_tracker = context.get<IPageLoadTracker>();
}

void GlobalPopups::subscribe(EventBus& bus)
{
    bus.on(AppEvent::OPEN_LEGAL_NOTICE, this, &GlobalPopups::onOpenLegalNotice);
    bus.on(AppEvent::OPEN_TERMS_CONDITIONS, this, &GlobalPopups::onOpenTerms);
    bus.on(AppEvent::OPEN_PRIVACY_STATEMENTS, this, &GlobalPopups::onOpenPrivacy);
    bus.on(InAppBrowserEvent::OPEN_BROWSER, this, &GlobalPopups::onOpenBrowser);
    bus.on(InAppBrowserEvent::CLOSE_BROWSER, this, &GlobalPopups::onCloseBrowser);
    bus.on(InAppBrowserEvent::SHOW_ORDER_DASHBOARD, this, &GlobalPopups::onBrowserDashboard);
    bus.on(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER, this, &GlobalPopups::onOpenSocialShareBrowser);
    // Both notices are the same view; the flag alone tells it which one to show.
    bus.on(AppEvent::SHOW_ACCOUNT_NOTICE, this, [this] { openAccountNotice(false); });
    bus.on(AppEvent::SHOW_NOORD_NOTICE, this, [this] { openAccountNotice(true); });
    bus.on(AppEvent::OPEN_EDIT_VIEW, this, &GlobalPopups::onOpenEditView);
    bus.on(AppEvent::SHOW_BUSY_LOADER, this, &GlobalPopups::onShowBusyLoader);
    bus.on(AppEvent::HIDE_BUSY_LOADER, this, &GlobalPopups::onHideBusyLoader);
    bus.on(AppEvent::ADD_TEXT_IN_TEST_POPUP_VIEW, this, &GlobalPopups::onAddTextInTestPopup);
    bus.on(AppEvent::REMOVE_TEXT_IN_TEST_POPUP_VIEW, this,
           [] { LoadingManager::removeTestPopup(); });
}

// Only the first plain paragraph tag is changed: "<p>a</p><p>b</p>" becomes "<p
// align='right'>a</p><p>b</p>". Text without such a tag, such as "a", is wrapped whole and becomes
// "<p align='right'>a</p>".
QString GlobalPopups::rightAlignedHtml(const QString& html)
{
    const qsizetype first = html.indexOf(PARAGRAPH);
    if (first < 0)
        return RIGHT_PARAGRAPH + html + QStringLiteral("</p>");
    QString aligned = html;
    return aligned.replace(first, PARAGRAPH.size(), RIGHT_PARAGRAPH);
}

// ---- The in-app browser -----------------------------------------------------------------------

void GlobalPopups::onOpenLegalNotice(const Event& event)
{
    openTextBrowser(QStringLiteral("Brochures:Legal Notice for Brochure"),
                    QStringLiteral("Brochures"),
                    state().text(QStringLiteral("legal_notice_header")),
                    event.dataMap().value(QStringLiteral("message")).toString());
}

void GlobalPopups::onOpenTerms()
{
    openTextBrowser(pageFor(QStringLiteral("Help:Rep:Terms of Use"),
                            QStringLiteral("Help:Customer:Privacy Info")),
                    QStringLiteral("Help"), state().text(QStringLiteral("global_terms")),
                    state().text(QStringLiteral("global_terms_text")));
    // The menu's data is refreshed before its index is set, so the index is applied last and is
    // not followed by another refresh from here.
    state().bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    state().bus->raise(GlobalEvents::UPDATE_MENU_INDEX, NO_MENU_ROW);
}

void GlobalPopups::onOpenPrivacy()
{
    const ControllerState& shared = state();
    // This page is opened from a link and so needs a connection; the legal notice and the terms
    // bring their text with them and open offline too.
    if (!shared.isOnline()) {
        AlertManager::showAlert(shared.text(QStringLiteral("orders_no_connection_subtext")),
                                shared.text(QStringLiteral("global_title_error")));
        return;
    }
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              shared.text(QStringLiteral("global_privacy")),
                              shared.text(QStringLiteral("global_privacy_link")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     pageFor(QStringLiteral("Help:Rep:Privacy Statement"),
                             QStringLiteral("Help:Customer:Privacy Statement")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Help"));
    // Dispatched rather than opened directly, so the request takes the same path as one from any
    // other sender, including the footer and title handling of onOpenBrowser().
    shared.bus->dispatch(request);
}

void GlobalPopups::openTextBrowser(const QString& pageName, const QString& section,
                                   const QString& title, const QString& html)
{
    QVariantMap properties = directionProperties();
    properties.insert(QStringLiteral("viewPageName"), pageName);
    properties.insert(QStringLiteral("viewSection"), section);
    properties.insert(QStringLiteral("title"), title);
    // The layout direction set above concerns the browser around the text, so right-to-left text
    // has to carry its own alignment.
    properties.insert(QStringLiteral("txt"),
                      AppConstants::IS_RTL() ? rightAlignedHtml(html) : html);
    openBrowser(properties);
}

void GlobalPopups::onOpenBrowser(const Event& event)
{
    const ControllerState& shared = state();
    const QString title = event.field(InAppBrowserEvent::TITLE).toString();
    // The footer text in the event serves only as a switch: its content is not shown, but its
    // presence selects which translated footer is used.
    const bool withFooterText = !event.field(InAppBrowserEvent::FOOTER_TEXT).toString().isEmpty();
    QVariantMap properties = directionProperties();
    properties.insert(QStringLiteral("viewPageName"),
                      event.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString());
    properties.insert(QStringLiteral("viewSection"),
                      event.field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString());
    properties.insert(QStringLiteral("url"), event.field(InAppBrowserEvent::URL).toString());
    properties.insert(QStringLiteral("hasFooter"),
                      event.field(InAppBrowserEvent::HAS_FOOTER).toBool());
    properties.insert(QStringLiteral("showDashboard"),
                      event.field(InAppBrowserEvent::SHOW_DASHBOARD).toBool());
    properties.insert(QStringLiteral("title"), title);
    // The branch locator sends a footer text of its own; the representative map sends none.
    properties.insert(QStringLiteral("footerText"),
                      shared.text(withFooterText ? QStringLiteral("branch_locator_map_footer_txt")
                                                 : QStringLiteral("find_rep_map_footer_text")));
    openBrowser(properties);
    // An invoice is recognised by its title alone, so its sender must use this same translated
    // text. The check for an empty title keeps an untitled page from counting as an invoice when
    // the translation is empty as well.
    const QString invoiceTitle = shared.text(QStringLiteral("rohd_view_invoice"));
    if (m_tracker && !title.isEmpty() && title == invoiceTitle)
        m_tracker->track(
            QStringLiteral("Orders"), QStringLiteral("OrderHistoryDetailView"),
            QStringLiteral("pageLoad"),
            {{QStringLiteral("pageName"), QStringLiteral("OrderHistoryDetailView")},
             {QStringLiteral("viewPageName"), QStringLiteral("Orders:OrderHistory:ViewInvoice")}});
}

void GlobalPopups::openBrowser(const QVariantMap& properties)
{
    // The previous browser is let go before the member is overwritten, as only one is held at a
    // time. If create() gives null, nothing opens and the member stays null, which also makes the
    // dashboard event do nothing.
    ControllerOverlays::forget(m_inAppBrowser);
    m_inAppBrowser = ControllerOverlays::create(state().app, IN_APP_BROWSER, this, properties);
    if (m_inAppBrowser)
        m_inAppBrowser->open();
}

void GlobalPopups::onCloseBrowser()
{
    // One close event serves both browsers, since it does not say which of them it is meant for.
    ControllerOverlays::drop(m_inAppBrowser);
    ControllerOverlays::drop(m_socialBrowser);
}

// Only a browser the controller holds leads to the dashboard; the view event of the same
// name is another class and never reaches here.
void GlobalPopups::onBrowserDashboard()
{
    if (!m_inAppBrowser)
        return;
    // The browser goes first, so that it does not stay on top of the dashboard pushed next.
    ControllerOverlays::drop(m_inAppBrowser);
    if (state().app)
        state().app->viewNavigator()->pushView(QStringLiteral("OrderDashboardView"));
}

// Gives the starting properties for both browsers. Outside right-to-left languages the map is
// empty, so the component's own direction stands.
QVariantMap GlobalPopups::directionProperties() const
{
    // The page lays itself out; the browser around it stays left to right.
    if (!AppConstants::IS_RTL())
        return {};
    return {{QStringLiteral("layoutDirection"), LEFT_TO_RIGHT}};
}

QString GlobalPopups::pageFor(const QString& rep, const QString& customer) const
{
    // Only the value 1 marks a representative; any other value gets the customer's page name.
    return state().config->userVO().isRep == 1 ? rep : customer;
}

// ---- Other overlays ---------------------------------------------------------------------------

void GlobalPopups::onOpenSocialShareBrowser(const Event& event)
{
    QVariantMap properties = directionProperties();
    properties.insert(QStringLiteral("share_url"),
                      event.dataMap().value(QStringLiteral("shareURL")).toString());
    ControllerOverlays::forget(m_socialBrowser);
    m_socialBrowser = ControllerOverlays::create(state().app, SHARE_BROWSER, this, properties);
    if (m_socialBrowser)
        m_socialBrowser->open();
}

void GlobalPopups::openAccountNotice(bool orderingBlocked)
{
    // Not held: the notice closes itself with its own buttons.
    PopOverView* notice = ControllerOverlays::create(
        state().app, ACCOUNT_NOTICE, this, {{QStringLiteral("showNoOrdNotice"), orderingBlocked}});
    if (notice)
        notice->open();
}

void GlobalPopups::onOpenEditView()
{
    // The editor is asked to clear its elements while it still exists, before the drop below. The
    // lookup needs the full signature with parentheses, whereas invokeMethod() takes the bare
    // name; checking first avoids Qt's warning when the view has no such method.
    if (m_profileEditor && m_profileEditor->metaObject()->indexOfMethod("removeAllElements()") >= 0)
        QMetaObject::invokeMethod(m_profileEditor, "removeAllElements");
    ControllerOverlays::drop(m_profileEditor);
    m_profileEditor = ControllerOverlays::create(state().app, PROFILE_EDITOR, this);
    if (m_profileEditor)
        m_profileEditor->open();
}

// While a sync runs, show and hide events are both ignored, so that an unrelated request cannot
// cover or remove the overlay the sync may be using. An ignored event is not kept for later.
void GlobalPopups::onShowBusyLoader()
{
    if (!LoadingManager::isSyncingRunning())
        LoadingManager::showBusyLoader();
}

void GlobalPopups::onHideBusyLoader()
{
    if (!LoadingManager::isSyncingRunning())
        LoadingManager::hideBusyLoader();
}

void GlobalPopups::onAddTextInTestPopup(const Event& event)
{
    // An event raised without data adds nothing, rather than an empty text.
    if (event.data().isValid() && !event.data().isNull())
        LoadingManager::addTextInTestPopup(event.data().toString());
}
