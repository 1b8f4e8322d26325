/*
 * Turns the settings and the user into the ordered rows of the menu, one list for customers and
 * one for representatives. Inputs::from first flattens both into plain values, and customerList
 * and repList then read only those values and a text lookup. The order in which rows are appended
 * is the order of the menu, so adding or moving one shifts the positions that indexForPosition
 * deals with. Nothing is kept between calls: a changed setting or language shows only in a list
 * built afterwards.
 */
#include "MenuContents.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/UserVO.h"
#include "shell/consts/ViewConstants.h"

namespace {
using VC = ViewConstants;

// The label is looked up here and stored as text, so a row keeps the wording that was current when
// it was built.
MenuEntry entry(const MenuContents::TextLookup& text, const QString& key, const QString& view,
                const QString& type = {}, bool notification = false)
{
    MenuEntry made;
    made.Label = text(key);
    made.view = view;
    made.Type = type;
    made.isNotification = notification;
    return made;
}

// The rows both lists share after their own, up to Settings.
void addSharedRows(QList<MenuEntry>& rows, const MenuContents::Inputs& in,
                   const MenuContents::TextLookup& text)
{
    if (in.allowBranchLocator != 0)
        rows << entry(text, QStringLiteral("rnav_branch_locator"), VC::BRANCH_LOCATOR);
    if (in.enableBexaGlimra != 0)
        rows << entry(text, QStringLiteral("rnav_bexa_glimra"), VC::BEXA_GLIMRA);
    if (in.showFavorites != 0)
        rows << entry(text, QStringLiteral("rnav_my_favorites"), VC::TYPE_MY_FAVORITES,
                      VC::TYPE_MY_FAVORITES);
    rows << entry(text, QStringLiteral("global_button_settings"), VC::SETTINGS_VIEW,
                  VC::TYPE_SETTINGS);
    // Comes after Settings, so it stands just before Help in the customer list and just before
    // Sign out in the representative list.
    if (in.supportAppShare != 0)
        rows << entry(text, QStringLiteral("rnav_share_app"), VC::TYPE_SHARE_APP,
                      VC::TYPE_SHARE_APP);
}

MenuEntry messagesRow(const MenuContents::TextLookup& text)
{
    return entry(text, QStringLiteral("rnav_my_messages"), VC::MESSAGE_VIEW, VC::MESSAGE_VIEW,
                 true);
}
} // namespace

MenuContents::Inputs MenuContents::Inputs::from(const AppConfigVO* settings, const UserVO& user,
                                                bool fullOrdering)
{
    Inputs in;
    in.fullOrdering = fullOrdering;
    in.customerUserId = user.customerUserId;
    // Without settings the ordering flag and the user id are still filled in; the other values
    // keep the defaults of Inputs.
    if (!settings)
        return in;
    in.allowBranchLocator = settings->allowBranchLocator;
    in.enableBexaGlimra = settings->enableBexaGlimra;
    in.enableSelfAppointmentCustomer = settings->enableSelfAppointmentCustomer;
    in.enableFieldApptmt = settings->enableFieldApptmt;
    // Stands in when the settings carry no such block. It has to live as long as the reference
    // below, which may be bound to it.
    const FullRepOrderingVO defaults;
    const FullRepOrderingVO* block = settings->fullRepOrderingBlock();
    const FullRepOrderingVO& full = block ? *block : defaults;
    in.allowInbox = full.allowInbox;
    in.showFavorites = full.showFavorites;
    in.supportAppShare = full.supportAppShare;
    in.allowDealsCentral = full.allowDealsCentral;
    in.disableOfferFromMenu = full.disableOfferFromMenu;
    in.paymentProcessingURL = full.paymentProcessingURL;
    in.allowQuickPay = full.allowQuickPay;
    return in;
}

QList<MenuEntry> MenuContents::customerList(const Inputs& in, const TextLookup& text)
{
    // These three rows depend on no setting, so they hold positions 0 to 2 in each customer list.
    QList<MenuEntry> rows{
        entry(text, QStringLiteral("find_rep_bar_header"), VC::FIND_A_REP_VIEW),
        entry(text, QStringLiteral("global_button_brochures"), VC::BROCHURE_VIEW),
        entry(text, QStringLiteral("global_button_quick_shop"), VC::QUICK_ADD_VIEW),
    };
    // A customer needs a user id as well as the inbox switch; repList asks for the switch alone.
    if (in.allowInbox != 0 && !in.customerUserId.isEmpty())
        rows << messagesRow(text);
    addSharedRows(rows, in, text);
    rows << entry(text, QStringLiteral("global_button_help"), VC::ABOUT_VIEW, VC::TYPE_ABOUT);
    if (in.enableSelfAppointmentCustomer != 0)
        rows << entry(text, QStringLiteral("global_button_self_appt"), VC::TYPE_SELF_APPT,
                      VC::TYPE_SELF_APPT);
    return rows;
}

QList<MenuEntry> MenuContents::repList(const Inputs& in, const TextLookup& text)
{
    QList<MenuEntry> rows;
    if (in.allowInbox != 0)
        rows << messagesRow(text);
    if (in.fullOrdering)
        rows << entry(text, QStringLiteral("rnav_order_dash"), VC::ORDER_DASHBOARD_VIEW,
                      VC::ORDER_DASHBOARD_VIEW, true);
    rows << entry(text, QStringLiteral("global_button_brochures"), VC::BROCHURE_VIEW);
    rows << entry(text, QStringLiteral("quick_add_header"), VC::QUICK_ADD_VIEW);
    if (in.fullOrdering) {
        rows << entry(text, QStringLiteral("rnav_order_history"), VC::ORDER_HISTORY_VIEW);
        // At most one of the two offer rows appears. disableOfferFromMenu counts only while Deals
        // Central is off: with both values at 1, the Deals Central row is still shown.
        if (in.allowDealsCentral != 0)
            rows << entry(text, QStringLiteral("rnav_deals_central"), VC::DEALS_CENTRAL,
                          VC::DEALS_CENTRAL, true);
        else if (in.disableOfferFromMenu == 0)
            rows << entry(text, QStringLiteral("rnav_special_offers"), VC::SPECIAL_OFFER_VIEW,
                          VC::SPECIAL_OFFER_VIEW, true);
    }
    rows << entry(text, QStringLiteral("global_button_customer_list"), VC::CUSTOMERLIST_VIEW);
    // The row depends on the payment address: an empty one leaves it out even with full ordering.
    if (in.fullOrdering && !in.paymentProcessingURL.isEmpty())
        rows << entry(text, QStringLiteral("rnav_make_paymt"), VC::MAKE_A_PAYMENT);
    if (in.fullOrdering && in.allowQuickPay != 0)
        rows << entry(text, QStringLiteral("rnav_quick_pay"), VC::QUICK_PAY);
    if (in.enableFieldApptmt != 0)
        rows << entry(text, QStringLiteral("rnav_field_appointment"), VC::FIELD_APPOINTMENT);
    addSharedRows(rows, in, text);
    rows << entry(text, QStringLiteral("rnav_sign_out"), VC::LOGOUT_VIEW, VC::TYPE_SIGN_OUT);
    rows << entry(text, QStringLiteral("global_button_help_rep"), VC::ABOUT_VIEW, VC::TYPE_ABOUT);
    return rows;
}

// Positions are counted as if the messages row were there. It leads the representative list, so
// without the inbox the later rows move up by one: with full ordering, quick add goes from 3 to 2.
// Position 0 stays 0 and never turns into -1. For customers the position is returned as it came.
int MenuContents::indexForPosition(int position, int isRep, int allowInbox)
{
    if (allowInbox == 0 && isRep == 1 && position > 0)
        return position - 1;
    return position;
}
