/*
 * Defines the keys by which app-wide requests and outcomes travel on the event bus. Each key pairs
 * the class name with a text, so equal texts in different event classes still make different keys.
 * A sender names a key, adds optional data and dispatches the event; a receiver subscribes with
 * the same constant, as WorkingScreenHandOver does for APP_STARTED.
 */
#pragma once

#include "core/events/Event.h"

// Lifecycle, set-up, resets and global pop-ups. A copy always bubbles and is never cancelable.
class AppEvent : public Event {
public:
    // Must stay above the keys: they are built from it, and static members are initialised in the
    // order they are declared.
    static inline const QString CLASS = QStringLiteral("AppEvent");

    // Not a type: a class-level flag.
    static constexpr bool appStarted = false;

    // Dispatched by WorkingScreenHandOver once the brochure list is in, and handled there too. The
    // run-time flag set in answer is AppConstants::isAppStarted, not the constant above, which
    // stays false.
    static inline const EventKey APP_STARTED{CLASS, QStringLiteral("APP_STARTED")};
    static inline const EventKey START_APP{CLASS, QStringLiteral("start_app")};
    static inline const EventKey RESET_APP_DATA{CLASS, QStringLiteral("reset_app_data")};
    static inline const EventKey RESET_APP_DATA_FOR_LOGIN{
        CLASS, QStringLiteral("reset_app_data_for_login")};
    static inline const EventKey LOCK_APP{CLASS, QStringLiteral("lock_app")};
    // Raised just before APP_STARTED, and only where AppConstants::supportFullRepOrd is off.
    static inline const EventKey OPTIN_APP{CLASS, QStringLiteral("optin_app")};
    static inline const EventKey CLOSE_OPTIN_APP{CLASS, QStringLiteral("close_optin_app")};
    static inline const EventKey SHOW_OUTAGE{CLASS, QStringLiteral("show_outage")};
    static inline const EventKey OPEN_EDIT_VIEW{CLASS, QStringLiteral("open_edit_view")};
    static inline const EventKey OPEN_SHARE_APP{CLASS, QStringLiteral("open_share_app")};
    // The text has no "for_rep" ending, unlike its two siblings, so use the constant rather than
    // deriving the text from the name.
    static inline const EventKey SETUP_COMPLETE_FOR_REP{CLASS, QStringLiteral("setup_complete")};
    static inline const EventKey SETUP_COMPLETE_FOR_CUSTOMER{
        CLASS, QStringLiteral("setup_complete_for_customer")};
    static inline const EventKey SETUP_COMPLETE_FOR_FINDAREP{
        CLASS, QStringLiteral("setup_complete_for_findarep")};
    static inline const EventKey OPEN_TERMS_CONDITIONS{CLASS, QStringLiteral("terms_conditions")};
    static inline const EventKey OPEN_PRIVACY_STATEMENTS{CLASS,
                                                         QStringLiteral("privacy_statements")};
    static inline const EventKey OPEN_LEGAL_NOTICE{CLASS, QStringLiteral("open_legal_notice")};
    static inline const EventKey SHOW_ACCOUNT_NOTICE{CLASS, QStringLiteral("show_account_notice")};
    static inline const EventKey SHOW_NOORD_NOTICE{CLASS, QStringLiteral("show_noord_notice")};
    static inline const EventKey LAUNCH_FINISH{CLASS, QStringLiteral("launch_finish")};
    static inline const EventKey APPLY_LOCK{CLASS, QStringLiteral("apply_lock")};
    static inline const EventKey START_SYNC{CLASS, QStringLiteral("start_sync")};
    static inline const EventKey LAUNCH_CUST_BROCHURE{CLASS,
                                                      QStringLiteral("launch_cust_brochure")};
    // The text lacks the "app_" with which the fail and no-change outcomes begin.
    static inline const EventKey APP_LOCAL_DATA_UPDATE_COMPLETE{
        CLASS, QStringLiteral("local_data_update_complete")};
    static inline const EventKey APP_LOCAL_DATA_UPDATE_FAIL{
        CLASS, QStringLiteral("app_local_data_update_fail")};
    static inline const EventKey APP_LOCAL_DATA_NO_CHANGE{
        CLASS, QStringLiteral("app_local_data_no_change")};
    static inline const EventKey APP_SEND_EMAIL{CLASS, QStringLiteral("app_send_email")};
    static inline const EventKey SHOW_BUSY_LOADER{CLASS, QStringLiteral("show_busy_loader")};
    static inline const EventKey HIDE_BUSY_LOADER{CLASS, QStringLiteral("hide_busy_loader")};
    static inline const EventKey ADD_TEXT_IN_TEST_POPUP_VIEW{
        CLASS, QStringLiteral("add_text_in_test_popup_view")};
    static inline const EventKey REMOVE_TEXT_IN_TEST_POPUP_VIEW{
        CLASS, QStringLiteral("remove_text_in_test_popup_view")};
    static inline const EventKey BEXA_GLIMRA_APP_DIFF_MARKET{
        CLASS, QStringLiteral("bexa_glimra_app_diff_market")};
    static inline const EventKey BEXA_GLIMRA_RESET_MARKET{
        CLASS, QStringLiteral("bexa_glimra_reset_market")};
    static inline const EventKey TOKEN_UPDATED{CLASS, QStringLiteral("token_updated")};

    // The flags given here hold for this event itself, not for its copies.
    explicit AppEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                      bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {
        // An event built with bubbles false and cancelable true is therefore copied as bubbling
        // and not cancelable.
        setCopyFlags(CopyFlags::Reset);
    }
};
