/*
 * Holds string constants and no behaviour: code that handles menu rows and screens compares these
 * values to tell which row, row kind or caller it is dealing with. The members are static inline,
 * so each constant is one object however many source files include the header, and QStringLiteral
 * lays out its characters at compile time. QString's == is case-sensitive, so a tag has to be
 * passed on unchanged. The values follow no single spelling pattern, so a value can't be worked
 * out from its constant's name.
 */
#pragma once

#include <QString>

// The identifiers that name menu rows and their kinds, and the caller tags that shared screens
// pass to each other and compare: the view a menu row opens, the Type that picks its look, and
// where a screen was opened from. The values are matched exactly, so they never change.
class ViewConstants {
public:
    // ---- Views of the menu rows (and the Type of the badge rows) ----------------------------
    static inline const QString MESSAGE_VIEW = QStringLiteral("MessageView");
    static inline const QString ORDER_DASHBOARD_VIEW = QStringLiteral("OrderDashBoardView");
    static inline const QString ORDER_HISTORY_VIEW = QStringLiteral("OrderHistoryView");
    static inline const QString SPECIAL_OFFER_VIEW = QStringLiteral("SpecialOfferView");
    static inline const QString BROCHURE_VIEW = QStringLiteral("BrochureView");
    static inline const QString SETTINGS_VIEW = QStringLiteral("SettingsView");
    static inline const QString ADDCUSTOMER_VIEW = QStringLiteral("AddCustomerView");
    static inline const QString CUSTOMERLIST_VIEW = QStringLiteral("CustomerListView");
    static inline const QString REPRESENTATIVE_LOCK_VIEW = QStringLiteral("RepLockView");
    static inline const QString QUICK_ADD_VIEW = QStringLiteral("QuickAddView");
    static inline const QString ABOUT_VIEW = QStringLiteral("AboutView");
    // Reads like a title, with spaces and an ampersand, but it is compared as a key. Putting a
    // translated or reworded text here would break the match.
    static inline const QString TERMS_CONDITIONS = QStringLiteral("Terms & Conditions");
    static inline const QString SYNC_MANAGER = QStringLiteral("sync_manager");
    static inline const QString LOGOUT_VIEW = QStringLiteral("logout_view");
    static inline const QString MAKE_A_PAYMENT = QStringLiteral("MakeAPayment");
    static inline const QString DEALS_CENTRAL = QStringLiteral("deals_central");
    static inline const QString QUICK_PAY = QStringLiteral("quick_pay");
    static inline const QString FIELD_APPOINTMENT = QStringLiteral("field_appointment");
    static inline const QString APPLICATION_CONTROLER = QStringLiteral("application_controler");
    static inline const QString REPRESENTATIVE_LOGIN_VIEW = QStringLiteral("RepLoginView");
    static inline const QString BRANCH_LOCATOR = QStringLiteral("BranchLocator");

    // ---- Row types ---------------------------------------------------------------------------
    static inline const QString TYPE_BROCHURE = QStringLiteral("brochure");
    static inline const QString TYPE_ORDER = QStringLiteral("order");
    static inline const QString TYPE_CUSTOMER_LIST = QStringLiteral("customer_list");
    static inline const QString TYPE_SETTINGS = QStringLiteral("settings");
    static inline const QString TYPE_ABOUT = QStringLiteral("about");
    // Differs from TERMS_CONDITIONS, whose value is Terms & Conditions: the two are separate keys
    // and can't stand in for each other.
    static inline const QString TYPE_TERMS_CONDITIONS = QStringLiteral("Terms_Conditions");
    static inline const QString TYPE_LOCKAPP = QStringLiteral("lockapp");
    static inline const QString TYPE_MY_FAVORITES = QStringLiteral("my_favorites");
    static inline const QString TYPE_SHARE_APP = QStringLiteral("share_app");
    static inline const QString TYPE_SIGN_OUT = QStringLiteral("sign_out");
    static inline const QString TYPE_SELF_APPT = QStringLiteral("self_appt");

    // ---- Profile rows, search and caller tags ------------------------------------------------
    static inline const QString SOCIAL_VIEW_REP = QStringLiteral("RepView");
    static inline const QString FIND_A_REP_VIEW = QStringLiteral("find_a_rep_view");
    // Three similar tags are distinct values: rep_profile_view here, SocialProfileRepView in
    // SOCIAL_PROFILE_REP_VIEW and RepProfile in TYPE_REP_PROFILE. Each has to be compared through
    // its own constant.
    static inline const QString REP_PROFILE_VIEW = QStringLiteral("rep_profile_view");
    static inline const QString SEARCH_VIEW = QStringLiteral("SearchView");
    static inline const QString POPOVERLAY_SHOP_WITH_ME = QStringLiteral("popoverlay_shop_with_me");
    static inline const QString WISHLIST_SHOP_WITH_ME = QStringLiteral("wishlist_shop_with_me");
    static inline const QString SOCIAL_PROFILE_REP_VIEW = QStringLiteral("SocialProfileRepView");
    // The value starts with coustomer, unlike the constant's name. Use the constant instead of
    // typing the text, because the comparison is letter by letter.
    static inline const QString CUSTOMER_DETAILS_VIEW = QStringLiteral("coustomer_details_view");
    static inline const QString CUSTOMER_PENDING_ORDER_VIEW =
        QStringLiteral("customer_pending_order_view");
    static inline const QString FIND_MY_REP_VIEW = QStringLiteral("find_my_rep_view");
    static inline const QString WISH_LIST_VIEW = QStringLiteral("wish_list_view");
    static inline const QString USER_TYPE_VIEW = QStringLiteral("user_type_view");
    static inline const QString LAUNCH_VIEW = QStringLiteral("launch_view");
    // This value is also the beginning of REP_SCREEN_LOCK_NEW. Whole-string comparison keeps the
    // two apart, while a startsWith test for rep_screen_lock would accept both.
    static inline const QString REP_SCREEN_LOCK = QStringLiteral("rep_screen_lock");
    // The PIN keypad's own forgotten-PIN password check.
    static inline const QString REP_SCREEN_LOCK_NEW = QStringLiteral("rep_screen_lock_new");
    // Here wishlist is one word, while WISH_LIST_VIEW splits it, so neither value can be derived
    // from the other by adding or dropping the rep_ prefix.
    static inline const QString REP_WISHLIST_VIEW = QStringLiteral("rep_wishlist_view");
    static inline const QString VALIDATE_PASSWORD_FROM_MAX_PIN_ATTEMPT =
        QStringLiteral("validate_password_from_max_pin_attempt");
    static inline const QString BEXA_GLIMRA = QStringLiteral("bexa_glimra");

    // The Type of the profile row the menu panel puts on top.
    static inline const QString TYPE_REP_PROFILE = QStringLiteral("RepProfile");
};
