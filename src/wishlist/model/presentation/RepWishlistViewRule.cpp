/*
 * Carries a submit from the footer through its checks to the presentation model's
 * submitWishlist(), and serves the screen's rows, removals, tracking and navigation. A submit
 * leaves by the password pop-up or by pinWanted and returns later as a bus event, so the state
 * between the two halves lives in the sign-in model's caller mark and in m_pinPopOver. wire()
 * fetches the models and subscribe() hooks up the answers, while the presentation model arrives
 * separately through its property; submit() does nothing until it is set. tearDown() gives back
 * the mark and disposes of the pop-overs.
 */
#include "RepWishlistViewRule.h"

#include "account/model/ILoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/model/RecordListModel.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IOrderingBlock.h"
#include "RepWishlistSortProxy.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/AppEvent.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/PasswordRecheck.h"
#include "wishlist/model/WishlistModel.h"
#include "WishlistViewPresentationModel.h"

namespace {
const QString VIEW_PAGE_NAME = QStringLiteral("viewPageName");
const QString QUICK_ADD_FROM = QStringLiteral("wish_list_view");

// Null when the config model, its settings or the block itself is absent, so callers need one test
// instead of three.
const FullRepOrderingVO* fullOrderingBlock(const AppConfigModel* config)
{
    return config && config->settings() ? config->settings()->fullRepOrderingBlock() : nullptr;
}
} // namespace

// The lookups are kept as plain pointers and tested for null where they are used. The closing
// signal is the notifier of fullOrdering, debugMode and rowSettings, so bindings evaluated before
// this point are read again.
void RepWishlistViewRule::wire(Context& context)
{
    m_wishlist = context.get<WishlistModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_login = context.get<ILoginModel>();
    m_orderingBlock = context.get<IOrderingBlock>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_customers = context.get<ICustomerDetailsModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_app = context.get<BexaMobileApp>();
    m_views = context.get<GlobalViewManager>();
    emit wired();
}

// These events are not addressed to one screen. The handlers therefore first test the caller mark
// or the PIN pop-over and ignore answers that belong elsewhere.
void RepWishlistViewRule::subscribe(EventBus& bus)
{
    using Self = RepWishlistViewRule;
    bus.on(AppDataEvent::PASSWORD_VALIDATION_SUCCESS, this, &Self::onPasswordValid);
    bus.on(AppDataEvent::PASSWORD_VALIDATION_FAILURE, this, &Self::onPasswordInvalid);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &Self::onNetworkFailure);
    bus.on(RepScreenLockEvent::VALIDATE_PIN, this, &Self::onValidatePin);
}

void RepWishlistViewRule::tearDown()
{
    // The mark is shared through the sign-in model, so it is cleared only if it is still this
    // screen's; clearing another caller's mark would make that caller miss its answer.
    if (m_login && m_login->callFrom() == REP_WISHLIST_VIEW)
        m_login->setCallFrom(QString());
    if (m_pinPopOver) {
        // Disconnecting comes first so that a close during disposal cannot call back into
        // onPinPopOverClosed().
        m_pinPopOver->disconnect(this);
        m_pinPopOver->deleteLater();
    }
    m_pinPopOver.clear();
    ControllerOverlays::drop(m_picker);
}

void RepWishlistViewRule::setPresentationModel(WishlistViewPresentationModel* pm)
{
    m_pm = pm;
    // The presentationModel property shares its notifier with the wired settings, so setting it
    // also makes those bindings read again.
    emit wired();
}

bool RepWishlistViewRule::fullOrdering() const
{
    return AppConstants::supportFullRepOrd;
}

bool RepWishlistViewRule::debugMode() const
{
    return m_config && m_config->settings() && m_config->settings()->debugMode == "1";
}

QVariantMap RepWishlistViewRule::rowSettings() const
{
    const FullRepOrderingVO* block = fullOrderingBlock(m_config);
    if (!fullOrdering() || !block)
        return {};
    // The two PAI flags are on only at exactly 1, while personal use is on for any value but 0: a
    // 2 gives false for the former and true for the latter.
    return {{QStringLiteral("mustRemovePAIGrey"), block->must_remove_PAI_GREY == 1},
            {QStringLiteral("mustRemovePAIRed"), block->must_remove_PAI_RED == 1},
            {QStringLiteral("showProductImage"), block->showProductImage},
            {QStringLiteral("productImageUrl"), block->productImageUrl},
            {QStringLiteral("personalUseText"), text(QStringLiteral("prsnl_ind_lbl"))},
            {QStringLiteral("showPersonalUse"), block->enableAgrmntIndOnSubmit != 0}};
}

QString RepWishlistViewRule::sortKey(int index)
{
    static const QStringList keys{RepWishlistSortProxy::DATE_ADDED, RepWishlistSortProxy::CAMPAIGN,
                                  RepWishlistSortProxy::PRODUCT, RepWishlistSortProxy::CUSTOMER};
    // An index outside the list falls back to the date: 2 gives the product name, -1 or 4 gives
    // dateAdded.
    return keys.value(index, RepWishlistSortProxy::DATE_ADDED);
}

int RepWishlistViewRule::maxQuantity(const QVariant& line) const
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    // The -1 stands for "no limit" and is what the edit pop-over's maxQnty takes by default; a 0
    // would be a real limit there.
    if (!fullOrdering() || !m_limits || !held)
        return -1;
    return int(m_limits->getProdTypeLimitVO(held->prodTyp).prodLimit);
}

QString RepWishlistViewRule::productIds() const
{
    return m_wishlist ? m_wishlist->getProductIds() : QString();
}

void RepWishlistViewRule::track(const QString& section, const QString& view, const QString& action,
                                const QVariantMap& data) const
{
    if (m_tracker)
        m_tracker->track(section, view, action, data);
}

void RepWishlistViewRule::trackLine(const QString& eventType, const QString& linkName,
                                    const QVariant& line, const QString& viewPageName) const
{
    QVariantMap data{{VIEW_PAGE_NAME, viewPageName},
                     {QStringLiteral("eventType"), eventType},
                     {QStringLiteral("linkName"), linkName}};
    // A variant without a line still sends the click, just without a productID entry.
    if (const WishlistItemPtr held = line.value<WishlistItemPtr>())
        data.insert(QStringLiteral("productID"), held->productID);
    track(SECTION, VIEW, QStringLiteral("trackClick"), data);
}

// ---- Removal -------------------------------------------------------------------------------

void RepWishlistViewRule::confirmRemoval(const QVariant& line, const QString& viewPageName)
{
    if (!line.value<WishlistItemPtr>())
        return;
    // The answer comes after this call has returned, so the line and page name are captured by
    // value. Only the Yes listener removes anything.
    AlertManager::showAlert(
        text(QStringLiteral("orders_remove_item_message")),
        text(QStringLiteral("orders_remove_item_title")),
        text(QStringLiteral("orders_remove_item_yes")),
        AlertListener(this, [this, line, viewPageName] { removeLine(line, viewPageName); }), false,
        {}, true, text(QStringLiteral("orders_remove_item_no")));
}

void RepWishlistViewRule::removeLine(const QVariant& line, const QString& viewPageName)
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    if (!m_wishlist || !held)
        return;
    trackLine(QStringLiteral("Remove"), QStringLiteral("Remove"), line, viewPageName);
    RecordListModel* bag = m_wishlist->wishlistItems();
    // The row is looked up before the store deletes the line, while the list is still untouched by
    // this removal. It is a position in the bag's own list, not in the sorted view, and
    // lineRemoved reports it as such.
    const int row = bag->indexOf(held.get());
    m_wishlist->deleteItem(held);
    // A line the list does not hold is still tracked and deleted from the store, but no row is
    // removed and no signal follows.
    if (row < 0)
        return;
    bag->removeAt(row);
    emit lineRemoved(row);
}

void RepWishlistViewRule::saveLine(const QVariant& line) const
{
    if (const WishlistItemPtr held = line.value<WishlistItemPtr>(); held && m_wishlist)
        m_wishlist->updateItem(held);
}

// ---- Customer picker -----------------------------------------------------------------------

void RepWishlistViewRule::openCustomerPicker()
{
    // Dropping the earlier picker first keeps a single one under m_picker when the button is
    // pressed again.
    ControllerOverlays::drop(m_picker);
    m_picker = ControllerOverlays::create(m_app, QStringLiteral("CustomerListPopOverView"),
                                          parent() ? parent() : this,
                                          {{QStringLiteral("targetView"), PICKER_TARGET}});
    if (m_picker)
        m_picker->open(m_picker->directionUp(), QString(), 1, PICKER_DELAY_MS);
}

QVariant RepWishlistViewRule::selectedCustomer() const
{
    return m_customers ? m_customers->selectedCustomer() : QVariant();
}

// ---- Sending -------------------------------------------------------------------------------

void RepWishlistViewRule::submit()
{
    if (!m_pm)
        return;
    // Blocked ordering is tested before the bag's lines, so the notice appears even when no line
    // would pass validation. The return stands outside the bus test: without a bus the submit
    // still stops.
    if (m_orderingBlock && m_orderingBlock->isOrderingBlocked()) {
        if (bus())
            bus()->raise(AppEvent::SHOW_NOORD_NOTICE);
        return;
    }
    if (!m_pm->isOneItemValid())
        return;
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Only an explicit 0 selects the password. Any other value, and absent settings too, lead to
    // the PIN route.
    if (settings && settings->enableDisablePin == 0) {
        showPasswordPopup();
        return;
    }
    // The screen opens the PIN pop-over itself and must hand it to pinPopOverOpened(); until then
    // onValidatePin() ignores every entry.
    emit pinWanted();
}

void RepWishlistViewRule::showPasswordPopup()
{
    PasswordReentryPopup::Texts texts =
        PasswordRecheck::texts([this](const QString& key) { return text(key); });
    // Both handlers are bound to this object because the pop-up calls them later, when the user
    // acts.
    PasswordReentryPopup::show(
        texts,
        WeakHandler<const QString&>(this, [this](const QString& typed) { checkPassword(typed); }),
        WeakHandler<>(this, [this] { openForgotPassword(); }));
}

void RepWishlistViewRule::checkPassword(const QString& password)
{
    if (!m_login || !m_config)
        return;
    // The mark must be set before the request, since an answer arriving during the call would
    // otherwise fail checkRunning() and be dropped.
    m_login->setCallFrom(REP_WISHLIST_VIEW);
    m_login->validatePassword(m_config->userVO().userId, password);
}

bool RepWishlistViewRule::checkRunning() const
{
    return m_login && m_login->callFrom() == REP_WISHLIST_VIEW;
}

void RepWishlistViewRule::onPasswordValid()
{
    if (!checkRunning())
        return;
    // Clearing the mark before sending makes the answer count once: a second success event finds
    // no running check and cannot submit the bag again.
    m_login->setCallFrom(QString());
    PasswordReentryPopup::checkPassed();
    // The pop-up takes its busy overlay with it; the sending shows it again.
    if (!LoadingManager::isOpen())
        LoadingManager::showBusyLoader();
    if (m_pm)
        m_pm->submitWishlist();
}

void RepWishlistViewRule::onPasswordInvalid()
{
    if (!checkRunning())
        return;
    // The check ends here, but the pop-up is told of the failure rather than replaced; another try
    // sets the mark anew in checkPassword().
    m_login->setCallFrom(QString());
    LoadingManager::hideBusyLoader();
    PasswordReentryPopup::checkFailed();
}

// The sign-in service raises no answer when its request fails in transport; the controller's
// alert for it ends this check, and the pop-up stays for another try.
void RepWishlistViewRule::onNetworkFailure()
{
    if (checkRunning())
        m_login->setCallFrom(QString());
}

void RepWishlistViewRule::openForgotPassword()
{
    if (bus())
        PasswordRecheck::openForgotPassword(*bus(),
                                            [this](const QString& key) { return text(key); });
}

void RepWishlistViewRule::pinPopOverOpened(QQuickItem* popOver)
{
    // An item that is not a PopOverView becomes null, which disposes of the earlier pop-over and
    // leaves none registered, so PIN entries are ignored.
    auto* pin = qobject_cast<PopOverView*>(popOver);
    if (m_pinPopOver && m_pinPopOver != pin) {
        m_pinPopOver->disconnect(this);
        m_pinPopOver->deleteLater();
    }
    m_pinPopOver = pin;
    // The signal fires on opening as well as closing, hence the isOpen() test. Comparing with
    // m_pinPopOver keeps a replaced pop-over from clearing its successor.
    if (pin)
        connect(pin, &PopOverView::isOpenChanged, this, [this, pin] {
            if (pin == m_pinPopOver && !pin->isOpen())
                onPinPopOverClosed();
        });
    emit pinPopOverChanged();
}

void RepWishlistViewRule::onPinPopOverClosed()
{
    if (m_pinPopOver) {
        m_pinPopOver->disconnect(this);
        // This runs inside the pop-over's own signal, so deletion is deferred; deleting the sender
        // at once would pull it from under the running emission.
        m_pinPopOver->deleteLater();
    }
    m_pinPopOver.clear();
    emit pinPopOverChanged();
}

// Only this screen's PIN pop-over makes a PIN count here: one of another screen, or none, is
// not this screen's check.
void RepWishlistViewRule::onValidatePin(const Event& event)
{
    if (!m_pinPopOver || !m_pm)
        return;
    // The flag separates a failed conversion from a real 0, as toInt() returns 0 for both. The
    // comparison is numeric: an entry of 0042 equals an appPin of 42.
    bool number = false;
    const int entered = RepScreenLockEvent::passwordOf(event).toInt(&number);
    if (!number || entered != m_pm->appPin()) {
        if (bus())
            bus()->dispatch(ViewEvent(ViewEvent::SHOW_PINCODE_ERROR, true));
        return;
    }
    // Closing can run onPinPopOverClosed() before it returns and so clear m_pinPopOver; nothing
    // below may use that pointer.
    m_pinPopOver->close();
    if (!LoadingManager::isOpen())
        LoadingManager::showBusyLoader();
    m_pm->submitWishlist();
}

void RepWishlistViewRule::trackSubmitOrder() const
{
    // Unlike trackLine(), productID here carries the text for the whole bag.
    track(SECTION, VIEW, QStringLiteral("trackClick"),
          {{QStringLiteral("eventType"), QStringLiteral("SubmitOrder")},
           {QStringLiteral("linkName"), QStringLiteral("SubmitOrder")},
           {QStringLiteral("productID"), productIds()}});
}

// ---- Navigation ----------------------------------------------------------------------------

QUrl RepWishlistViewRule::screenUrl(const QString& name) const
{
    return ScreenRegistry::instance().resolve(name).url;
}

void RepWishlistViewRule::pushScreen(const QString& name, const QVariant& data) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name, data);
}

void RepWishlistViewRule::openQuickAdd() const
{
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    if (!stack)
        return;
    // The pop comes before the push so that quick add takes this screen's place in the stack; the
    // other order would pop quick add itself.
    stack->popView(ViewNavigator::Immediate);
    stack->pushView(QStringLiteral("QuickAddView"),
                    QVariantMap{{QStringLiteral("openFrom"), QUICK_ADD_FROM}});
}

// Gives an empty string while there is no language model, so callers need no test of their own.
QString RepWishlistViewRule::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
