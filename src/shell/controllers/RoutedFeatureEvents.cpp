/*
 * Carries out four kinds of request that reach the controller over the event bus: showing the
 * wishlist, adding to it, sending a mail and remembering the order type. The handlers do not
 * depend on one another. Two of them change the user record in the configuration model and save it
 * at once. The screens are reached through the app's navigator, and the customer and wishlist
 * through feature models that may be absent.
 */
#include "RoutedFeatureEvents.h"

#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "platform/links/UrlOpener.h"
#include "platform/mail/MailComposer.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/WishlistEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "wishlist/model/IWishlistModel.h"

namespace {
const QString WISHLIST_VIEW = QStringLiteral("WishlistView");
const QString REP_WISHLIST_VIEW = QStringLiteral("RepWishlistView");
const QString MAIL_DRAFTS = QStringLiteral("mail");

QString fieldText(const QVariant& record, const QString& name)
{
    // A value that has no text form gives an empty string, which the callers treat as not given.
    return Utils::fieldOf(record, name).toString();
}
} // namespace

void RoutedFeatureEvents::subscribe(EventBus& bus)
{
    bus.on(WishlistEvent::SHOW_VIEW, this, &RoutedFeatureEvents::onShowWishlist);
    bus.on(WishlistEvent::ADD_WISHLIST_ITEM, this, &RoutedFeatureEvents::onAddWishlistItem);
    bus.on(AppEvent::APP_SEND_EMAIL, this, &RoutedFeatureEvents::onSendEmail);
    bus.on(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, this,
           &RoutedFeatureEvents::onUpdateOrderTypeIndex);
}

// ---- Wishlist ---------------------------------------------------------------------------------

void RoutedFeatureEvents::onShowWishlist()
{
    // Comes before the early returns, so the missing products are reported even when the wishlist
    // is already on screen.
    showMissingGlimraProducts();
    ViewNavigator* navigator = state().app ? state().app->viewNavigator() : nullptr;
    if (!navigator)
        return;
    const QString active = navigator->activeViewClass();
    // Without this test, a second request would stack another wishlist on the one being shown.
    if (active == WISHLIST_VIEW || active == REP_WISHLIST_VIEW)
        return;
    if (state().config->userVO().isRep != 1) {
        navigator->pushView(WISHLIST_VIEW);
        return;
    }
    // The active view's own data tells whether the wishlist opened it. If it did, the view is
    // replaced rather than covered, or each round trip would leave one more screen on the stack.
    const QString openFrom = fieldText(navigator->activeViewData(), QStringLiteral("openFrom"));
    if (openFrom == ViewConstants::WISH_LIST_VIEW) {
        // Back from a screen the wishlist opened: that screen goes, the wishlist comes back.
        navigator->popView(ViewNavigator::Immediate);
        // The view is pushed anew but slides backwards, so it looks like a return; the pop before
        // it is immediate, which leaves one visible movement.
        navigator->pushView(REP_WISHLIST_VIEW, {}, ViewNavigator::SlideBack);
        return;
    }
    navigator->pushView(REP_WISHLIST_VIEW);
}

// Products a sibling-app hand-off named that the catalogue lacks, by line number.
void RoutedFeatureEvents::showMissingGlimraProducts()
{
    // A value that is not a list converts to an empty one and so counts as nothing to report.
    const QVariantList lines = AppConstants::BEXA_GLIMRA_PRODUCTS_ARR.toList();
    if (lines.isEmpty())
        return;
    QStringList numbers;
    for (const QVariant& line : lines)
        numbers.append(line.toString());
    AlertManager::showAlert(state().text(QStringLiteral("bexa_glimra_product_not_avl_error_msg")) +
                                u'\n' + numbers.join(u'\n'),
                            QStringLiteral("Info"));
    // Emptied once shown, so the next opening of the wishlist does not repeat the notice.
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariantList();
}

void RoutedFeatureEvents::onAddWishlistItem(const Event& event)
{
    ControllerState& shared = state();
    AppConfigModel& config = *shared.config;
    const ICustomerDetailsModel* customers = shared.feature<ICustomerDetailsModel>();
    const QVariant customer = customers ? customers->selectedCustomer() : QVariant();
    const QString customerId = fieldText(customer, QStringLiteral("customerId"));
    // Without a chosen customer the former default stays. The id decides, since a customer record
    // without one cannot serve as default.
    if (config.userVO().isRep == 1 && !customerId.isEmpty()) {
        UserVO& user = config.userVO();
        user.defaultCustomerId = customerId;
        user.defaultCustomerName = fieldText(customer, QStringLiteral("firstName")) + u' ' +
                                   fieldText(customer, QStringLiteral("lastName"));
        user.defaultCustomerDetailVo = customer;
        config.saveUserData();
        // Sent after the record is changed and saved, so that listeners read the new default, and
        // before the item is added below.
        shared.bus->dispatch(CustomerViewEvent(CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED));
    }
    // Runs for every user, whether or not the default customer changed; without a wishlist model
    // the request ends here.
    if (IWishlistModel* wishlist = shared.feature<IWishlistModel>())
        wishlist->addItem(event.data());
}

// ---- Mail and order type ----------------------------------------------------------------------

void RoutedFeatureEvents::onSendEmail(const Event& event)
{
    // Keys missing from the event become empty fields in the message, so a sender may leave out
    // what it does not need.
    const QVariantMap data = event.dataMap();
    MailMessage message;
    message.to = data.value(QStringLiteral("to")).toString();
    message.subject = data.value(QStringLiteral("subject")).toString();
    message.body = data.value(QStringLiteral("body")).toString();
    if (Utils::getDeviceType() != Utils::DEVICE_IOS) {
        // The mail link carries only the address, subject and body.
        UrlOpener::current().openUrl(MailComposer::mailtoUrl(message));
        return;
    }
    // Filled in after the mail link branch, which has no use for them; the composer takes the
    // whole message.
    message.cc = data.value(QStringLiteral("cc")).toString();
    message.bcc = data.value(QStringLiteral("bcc")).toString();
    message.attachments = data.value(QStringLiteral("attachment")).toStringList();
    // True ends the request. On false the user sees the alert about the missing mail account, so
    // the request does not end silently.
    if (MailComposer::current().compose(message, AppStorage::filePath(MAIL_DRAFTS)))
        return;
    const ControllerState& shared = state();
    AlertManager::showAlert(shared.text(QStringLiteral("mdse_no_eml_acct_error_bdy")),
                            shared.text(QStringLiteral("mdse_no_eml_acct_error_hdr")),
                            shared.text(QStringLiteral("mdse_no_eml_acct_error_ok")));
}

void RoutedFeatureEvents::onUpdateOrderTypeIndex(const Event& event)
{
    bool ok = false;
    const double index = event.data().toDouble(&ok);
    // A value that does not convert keeps the last stored choice: "2" is stored as 2, while an
    // empty text changes nothing.
    if (!ok)
        return;
    state().config->userVO().defaultOrdTypeIndex = index;
    state().config->saveUserData();
}
