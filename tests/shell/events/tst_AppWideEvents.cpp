/*
 * Pins the app-wide event constants to the exact class and type strings they carry, and checks how
 * events copy themselves and print. An EventKey is a pair of class and type, and two constants are
 * the same event exactly when both parts match, whatever the constants are called. The large table
 * feeds one comparison per constant; the tests after it cover pairs that coincide, the flags and
 * fields that survive clone(), and the text form used in logs. Nothing is dispatched and no bus is
 * created, so the tests share no state and can run in any order.
 */
#include "shell/consts/OmnitureConstants.h"
#include "shell/controllers/FeatureEventKeys.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/MenuChangeEvents.h"
#include "shell/events/OmnitureEvent.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/ViewEvent.h"

#include <QSet>
#include <QTest>

// Makes EventKey known to Qt's metatype system, which is what lets a test table hold it in a
// column and QFETCH take it out again. The macro belongs at global scope, outside the test class.
Q_DECLARE_METATYPE(EventKey)

// Every app-wide event constant against the class and string the app and its peers rely on.
class tst_AppWideEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its table by name: the function ending in _data runs first, then
    // the slot of the same name runs once for each row. Renaming one without the other leaves the
    // slot without its data.
    void constantHasItsString_data();
    void constantHasItsString();
    void sameStringPairsAreOneType();
    void appEventCopyAlwaysBubbles();
    void omnitureEventCopyKeepsItsFields();
    void textFormForLogs_data();
    void textFormForLogs();
};

// Each row holds a constant, the class string and the type string expected in it. The expected
// strings are written out instead of being derived from the constant's name, because several of
// them do not follow it. The row name is the text Qt Test prints on a failure, so it spells out
// the constant in full.
void tst_AppWideEvents::constantHasItsString_data()
{
    // Values are streamed into a row in the order the columns are added here: key, class, type.
    // The names given here are the ones QFETCH looks up, so they have to match the variable names
    // in constantHasItsString().
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    // This type is in upper case, unlike the other AppEvent strings in the table. The comparison
    // is case-sensitive, and sameStringPairsAreOneType() checks separately that a lower-case
    // "app_started" is a different event.
    QTest::newRow("AppEvent.APP_STARTED")
        << AppEvent::APP_STARTED << QStringLiteral("AppEvent") << QStringLiteral("APP_STARTED");
    // A different event from APP_STARTED above, with the words the other way round and in lower
    // case: "start_app" against "APP_STARTED".
    QTest::newRow("AppEvent.START_APP")
        << AppEvent::START_APP << QStringLiteral("AppEvent") << QStringLiteral("start_app");
    QTest::newRow("AppEvent.RESET_APP_DATA")
        << AppEvent::RESET_APP_DATA << QStringLiteral("AppEvent")
        << QStringLiteral("reset_app_data");
    // Its string begins with the whole of "reset_app_data" from the row above. Keys are compared
    // in full, so a listener for one does not match the other.
    QTest::newRow("AppEvent.RESET_APP_DATA_FOR_LOGIN")
        << AppEvent::RESET_APP_DATA_FOR_LOGIN << QStringLiteral("AppEvent")
        << QStringLiteral("reset_app_data_for_login");
    QTest::newRow("AppEvent.LOCK_APP")
        << AppEvent::LOCK_APP << QStringLiteral("AppEvent") << QStringLiteral("lock_app");
    QTest::newRow("AppEvent.OPTIN_APP")
        << AppEvent::OPTIN_APP << QStringLiteral("AppEvent") << QStringLiteral("optin_app");
    QTest::newRow("AppEvent.CLOSE_OPTIN_APP")
        << AppEvent::CLOSE_OPTIN_APP << QStringLiteral("AppEvent")
        << QStringLiteral("close_optin_app");
    QTest::newRow("AppEvent.SHOW_OUTAGE")
        << AppEvent::SHOW_OUTAGE << QStringLiteral("AppEvent") << QStringLiteral("show_outage");
    QTest::newRow("AppEvent.OPEN_EDIT_VIEW")
        << AppEvent::OPEN_EDIT_VIEW << QStringLiteral("AppEvent")
        << QStringLiteral("open_edit_view");
    QTest::newRow("AppEvent.OPEN_SHARE_APP")
        << AppEvent::OPEN_SHARE_APP << QStringLiteral("AppEvent")
        << QStringLiteral("open_share_app");
    // The string stops at "setup_complete" and does not mention the representative, while the two
    // rows below carry their suffixes, "_for_customer" and "_for_findarep". Code that builds the
    // string from the constant's name would get "setup_complete_for_rep", which matches nothing
    // here.
    QTest::newRow("AppEvent.SETUP_COMPLETE_FOR_REP")
        << AppEvent::SETUP_COMPLETE_FOR_REP << QStringLiteral("AppEvent")
        << QStringLiteral("setup_complete");
    QTest::newRow("AppEvent.SETUP_COMPLETE_FOR_CUSTOMER")
        << AppEvent::SETUP_COMPLETE_FOR_CUSTOMER << QStringLiteral("AppEvent")
        << QStringLiteral("setup_complete_for_customer");
    QTest::newRow("AppEvent.SETUP_COMPLETE_FOR_FINDAREP")
        << AppEvent::SETUP_COMPLETE_FOR_FINDAREP << QStringLiteral("AppEvent")
        << QStringLiteral("setup_complete_for_findarep");
    // This string and the next one leave out the "open_" of their constants: "terms_conditions"
    // and "privacy_statements". OPEN_LEGAL_NOTICE, two rows down, keeps it, so the prefix cannot
    // be assumed either way.
    QTest::newRow("AppEvent.OPEN_TERMS_CONDITIONS")
        << AppEvent::OPEN_TERMS_CONDITIONS << QStringLiteral("AppEvent")
        << QStringLiteral("terms_conditions");
    QTest::newRow("AppEvent.OPEN_PRIVACY_STATEMENTS")
        << AppEvent::OPEN_PRIVACY_STATEMENTS << QStringLiteral("AppEvent")
        << QStringLiteral("privacy_statements");
    QTest::newRow("AppEvent.OPEN_LEGAL_NOTICE")
        << AppEvent::OPEN_LEGAL_NOTICE << QStringLiteral("AppEvent")
        << QStringLiteral("open_legal_notice");
    QTest::newRow("AppEvent.SHOW_ACCOUNT_NOTICE")
        << AppEvent::SHOW_ACCOUNT_NOTICE << QStringLiteral("AppEvent")
        << QStringLiteral("show_account_notice");
    QTest::newRow("AppEvent.SHOW_NOORD_NOTICE")
        << AppEvent::SHOW_NOORD_NOTICE << QStringLiteral("AppEvent")
        << QStringLiteral("show_noord_notice");
    QTest::newRow("AppEvent.LAUNCH_FINISH")
        << AppEvent::LAUNCH_FINISH << QStringLiteral("AppEvent") << QStringLiteral("launch_finish");
    // Close in wording to LOCK_APP but a separate event: "apply_lock" here, "lock_app" there.
    QTest::newRow("AppEvent.APPLY_LOCK")
        << AppEvent::APPLY_LOCK << QStringLiteral("AppEvent") << QStringLiteral("apply_lock");
    QTest::newRow("AppEvent.START_SYNC")
        << AppEvent::START_SYNC << QStringLiteral("AppEvent") << QStringLiteral("start_sync");
    QTest::newRow("AppEvent.LAUNCH_CUST_BROCHURE")
        << AppEvent::LAUNCH_CUST_BROCHURE << QStringLiteral("AppEvent")
        << QStringLiteral("launch_cust_brochure");
    // The three outcomes of a local data update do not share a prefix. Completion is
    // "local_data_update_complete", without "app_", while failure and no change are
    // "app_local_data_update_fail" and "app_local_data_no_change".
    QTest::newRow("AppEvent.APP_LOCAL_DATA_UPDATE_COMPLETE")
        << AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE << QStringLiteral("AppEvent")
        << QStringLiteral("local_data_update_complete");
    QTest::newRow("AppEvent.APP_LOCAL_DATA_UPDATE_FAIL")
        << AppEvent::APP_LOCAL_DATA_UPDATE_FAIL << QStringLiteral("AppEvent")
        << QStringLiteral("app_local_data_update_fail");
    QTest::newRow("AppEvent.APP_LOCAL_DATA_NO_CHANGE")
        << AppEvent::APP_LOCAL_DATA_NO_CHANGE << QStringLiteral("AppEvent")
        << QStringLiteral("app_local_data_no_change");
    QTest::newRow("AppEvent.APP_SEND_EMAIL")
        << AppEvent::APP_SEND_EMAIL << QStringLiteral("AppEvent")
        << QStringLiteral("app_send_email");
    // Showing and hiding the loader are two separate types, not one type with a flag in its data,
    // so code that handles both has to listen for both keys.
    QTest::newRow("AppEvent.SHOW_BUSY_LOADER")
        << AppEvent::SHOW_BUSY_LOADER << QStringLiteral("AppEvent")
        << QStringLiteral("show_busy_loader");
    QTest::newRow("AppEvent.HIDE_BUSY_LOADER")
        << AppEvent::HIDE_BUSY_LOADER << QStringLiteral("AppEvent")
        << QStringLiteral("hide_busy_loader");
    QTest::newRow("AppEvent.ADD_TEXT_IN_TEST_POPUP_VIEW")
        << AppEvent::ADD_TEXT_IN_TEST_POPUP_VIEW << QStringLiteral("AppEvent")
        << QStringLiteral("add_text_in_test_popup_view");
    QTest::newRow("AppEvent.REMOVE_TEXT_IN_TEST_POPUP_VIEW")
        << AppEvent::REMOVE_TEXT_IN_TEST_POPUP_VIEW << QStringLiteral("AppEvent")
        << QStringLiteral("remove_text_in_test_popup_view");
    QTest::newRow("AppEvent.BEXA_GLIMRA_APP_DIFF_MARKET")
        << AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET << QStringLiteral("AppEvent")
        << QStringLiteral("bexa_glimra_app_diff_market");
    QTest::newRow("AppEvent.BEXA_GLIMRA_RESET_MARKET")
        << AppEvent::BEXA_GLIMRA_RESET_MARKET << QStringLiteral("AppEvent")
        << QStringLiteral("bexa_glimra_reset_market");
    QTest::newRow("AppEvent.TOKEN_UPDATED")
        << AppEvent::TOKEN_UPDATED << QStringLiteral("AppEvent") << QStringLiteral("token_updated");
    // From here the class string is "ViewEvent". It is the singular form that identifies the
    // event; the log text checked in textFormForLogs() prints "ViewEvents" instead, so the two
    // must not be swapped.
    QTest::newRow("ViewEvent.REGEX_INVALID")
        << ViewEvent::REGEX_INVALID << QStringLiteral("ViewEvent")
        << QStringLiteral("regex_invalid");
    QTest::newRow("ViewEvent.REGEX_VALID")
        << ViewEvent::REGEX_VALID << QStringLiteral("ViewEvent") << QStringLiteral("regex_valid");
    QTest::newRow("ViewEvent.IMAGE_UPLOADED")
        << ViewEvent::IMAGE_UPLOADED << QStringLiteral("ViewEvent")
        << QStringLiteral("image_uploaded");
    QTest::newRow("ViewEvent.CROPPED_IMAGE_SELECTED")
        << ViewEvent::CROPPED_IMAGE_SELECTED << QStringLiteral("ViewEvent")
        << QStringLiteral("cropped_image_selected");
    QTest::newRow("ViewEvent.IMAGE_CROPPED")
        << ViewEvent::IMAGE_CROPPED << QStringLiteral("ViewEvent")
        << QStringLiteral("image_cropped");
    QTest::newRow("ViewEvent.DEVICE_IMAGE_SELECTED")
        << ViewEvent::DEVICE_IMAGE_SELECTED << QStringLiteral("ViewEvent")
        << QStringLiteral("device_image_selected");
    QTest::newRow("ViewEvent.CLOSE_DEVICE_GALLERY")
        << ViewEvent::CLOSE_DEVICE_GALLERY << QStringLiteral("ViewEvent")
        << QStringLiteral("close_device_gallery");
    QTest::newRow("ViewEvent.OPEN_DEVICE_GALLERY")
        << ViewEvent::OPEN_DEVICE_GALLERY << QStringLiteral("ViewEvent")
        << QStringLiteral("open_device_gallery");
    QTest::newRow("ViewEvent.OPEN_DEVICE_CAMERA")
        << ViewEvent::OPEN_DEVICE_CAMERA << QStringLiteral("ViewEvent")
        << QStringLiteral("open_device_camera");
    QTest::newRow("ViewEvent.RETAKE_CAMERA")
        << ViewEvent::RETAKE_CAMERA << QStringLiteral("ViewEvent")
        << QStringLiteral("retake_camera");
    QTest::newRow("ViewEvent.SOCIAL_PROFILE_DATA_LOADED")
        << ViewEvent::SOCIAL_PROFILE_DATA_LOADED << QStringLiteral("ViewEvent")
        << QStringLiteral("social_profile_data_loaded");
    QTest::newRow("ViewEvent.SHOW_CUSTOMER_DETAILS")
        << ViewEvent::SHOW_CUSTOMER_DETAILS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_customer_details");
    QTest::newRow("ViewEvent.UPDATE_CUSTOMER_DATA_PROVIDER")
        << ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER << QStringLiteral("ViewEvent")
        << QStringLiteral("update_customer_data_provider");
    QTest::newRow("ViewEvent.SHOW_CAMERA_REP_PROFILE_PHOTO")
        << ViewEvent::SHOW_CAMERA_REP_PROFILE_PHOTO << QStringLiteral("ViewEvent")
        << QStringLiteral("show_camera_rep_profile_photo");
    QTest::newRow("ViewEvent.SHOW_GALLERY_REP_PROFILE_PHOTO")
        << ViewEvent::SHOW_GALLERY_REP_PROFILE_PHOTO << QStringLiteral("ViewEvent")
        << QStringLiteral("show_gallery_rep_profile_photo");
    QTest::newRow("ViewEvent.SHOW_IMAGE_CROPPER")
        << ViewEvent::SHOW_IMAGE_CROPPER << QStringLiteral("ViewEvent")
        << QStringLiteral("show_image_cropper");
    QTest::newRow("ViewEvent.SAVE_IMAGE_TO_CAMERA_ROLL")
        << ViewEvent::SAVE_IMAGE_TO_CAMERA_ROLL << QStringLiteral("ViewEvent")
        << QStringLiteral("save_image_to_camera_roll");
    QTest::newRow("ViewEvent.SHOW_POP_OVER_VIEW_FOR_GALLERY")
        << ViewEvent::SHOW_POP_OVER_VIEW_FOR_GALLERY << QStringLiteral("ViewEvent")
        << QStringLiteral("show_pop_over_view_for_gallery");
    QTest::newRow("ViewEvent.SHOW_ADD_CUSTOMER_POPUP")
        << ViewEvent::SHOW_ADD_CUSTOMER_POPUP << QStringLiteral("ViewEvent")
        << QStringLiteral("show_add_customer_popup");
    QTest::newRow("ViewEvent.SHOW_USER_TYPE")
        << ViewEvent::SHOW_USER_TYPE << QStringLiteral("ViewEvent")
        << QStringLiteral("show_user_type");
    QTest::newRow("ViewEvent.SHOW_SPLASH_SCREEN")
        << ViewEvent::SHOW_SPLASH_SCREEN << QStringLiteral("ViewEvent")
        << QStringLiteral("show_splash_screen");
    QTest::newRow("ViewEvent.SHOW_REP_LOCK")
        << ViewEvent::SHOW_REP_LOCK << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_lock");
    // The words divide as "pop_overview_close" here, whereas SHOW_POP_OVER_VIEW_FOR_GALLERY above
    // has "pop_over_view". The place of the underscore is part of the string.
    QTest::newRow("ViewEvent.POP_OVERVIEW_CLOSE")
        << ViewEvent::POP_OVERVIEW_CLOSE << QStringLiteral("ViewEvent")
        << QStringLiteral("pop_overview_close");
    QTest::newRow("ViewEvent.SHOW_REP_LOGIN")
        << ViewEvent::SHOW_REP_LOGIN << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_login");
    QTest::newRow("ViewEvent.SHOW_REP_SKIP")
        << ViewEvent::SHOW_REP_SKIP << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_skip");
    QTest::newRow("ViewEvent.SHOW_REP_SETTINGS")
        << ViewEvent::SHOW_REP_SETTINGS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_settings");
    QTest::newRow("ViewEvent.SHOW_REP_OPTIN")
        << ViewEvent::SHOW_REP_OPTIN << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_optin");
    QTest::newRow("ViewEvent.SHOW_MY_REP")
        << ViewEvent::SHOW_MY_REP << QStringLiteral("ViewEvent") << QStringLiteral("show_my_rep");
    QTest::newRow("ViewEvent.SHOW_MY_REP_NO_DATA")
        << ViewEvent::SHOW_MY_REP_NO_DATA << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_rep_no_data");
    QTest::newRow("ViewEvent.FIND_A_REP")
        << ViewEvent::FIND_A_REP << QStringLiteral("ViewEvent") << QStringLiteral("find_a_rep");
    QTest::newRow("ViewEvent.SHOW_REP_RESULTS")
        << ViewEvent::SHOW_REP_RESULTS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_results");
    // Extends "show_rep_results" from the row above. The origin of the results is thus carried in
    // the type itself, and the two keys stay distinct because the whole string is compared.
    QTest::newRow("ViewEvent.SHOW_REP_RESULTS_FROM_WISHLIST")
        << ViewEvent::SHOW_REP_RESULTS_FROM_WISHLIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_rep_results_from_wishlist");
    QTest::newRow("ViewEvent.SHOW_NO_REP_RESULTS")
        << ViewEvent::SHOW_NO_REP_RESULTS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_no_rep_results");
    QTest::newRow("ViewEvent.FIELD_VALIDATION_ERROR")
        << ViewEvent::FIELD_VALIDATION_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("field_validation_error");
    // The string ends in the singular "result" although the constant ends in RESULTS.
    QTest::newRow("ViewEvent.SHOW_BRANCH_SEARCH_RESULTS")
        << ViewEvent::SHOW_BRANCH_SEARCH_RESULTS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_branch_search_result");
    QTest::newRow("ViewEvent.NO_BRANCH_FOUND")
        << ViewEvent::NO_BRANCH_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("no_branch_found");
    QTest::newRow("ViewEvent.SHOW_DIRECTION_ON_MAP")
        << ViewEvent::SHOW_DIRECTION_ON_MAP << QStringLiteral("ViewEvent")
        << QStringLiteral("show_direction_on_map");
    QTest::newRow("ViewEvent.SOCIAL_PROFILE_EDIT_SUCCESS")
        << ViewEvent::SOCIAL_PROFILE_EDIT_SUCCESS << QStringLiteral("ViewEvent")
        << QStringLiteral("social_profile_edit_success");
    QTest::newRow("ViewEvent.SHOW_BROCHURE")
        << ViewEvent::SHOW_BROCHURE << QStringLiteral("ViewEvent")
        << QStringLiteral("show_brochure");
    QTest::newRow("ViewEvent.SHOW_BROCHURE_LIST")
        << ViewEvent::SHOW_BROCHURE_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_brochure_list");
    QTest::newRow("ViewEvent.COLLAPSE_PRODUCT_LIST")
        << ViewEvent::COLLAPSE_PRODUCT_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("collapse_product_list");
    QTest::newRow("ViewEvent.REFRESH_BROCHURE_LIST")
        << ViewEvent::REFRESH_BROCHURE_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("refresh_brochure_list");
    // This row and the next expect the same class and the same string, so CHECK_ORDER_TYPE and
    // SET_ORDER_TYPE are one event under two names. A listener on either constant receives what is
    // raised with the other, and the type alone cannot tell them apart.
    QTest::newRow("ViewEvent.CHECK_ORDER_TYPE")
        << ViewEvent::CHECK_ORDER_TYPE << QStringLiteral("ViewEvent")
        << QStringLiteral("check_order_type");
    QTest::newRow("ViewEvent.SET_ORDER_TYPE")
        << ViewEvent::SET_ORDER_TYPE << QStringLiteral("ViewEvent")
        << QStringLiteral("check_order_type");
    QTest::newRow("ViewEvent.SHOW_QUICK_ADD")
        << ViewEvent::SHOW_QUICK_ADD << QStringLiteral("ViewEvent")
        << QStringLiteral("show_quick_add");
    QTest::newRow("ViewEvent.UPDATE_QUICK_ADD_PRODUCT")
        << ViewEvent::UPDATE_QUICK_ADD_PRODUCT << QStringLiteral("ViewEvent")
        << QStringLiteral("update_quick_add_product");
    QTest::newRow("ViewEvent.UPDATE_QUICK_ADD_QUANTITY")
        << ViewEvent::UPDATE_QUICK_ADD_QUANTITY << QStringLiteral("ViewEvent")
        << QStringLiteral("update_quick_add_quantity");
    QTest::newRow("ViewEvent.UPDATE_QUICK_ADD_CUSTOMER")
        << ViewEvent::UPDATE_QUICK_ADD_CUSTOMER << QStringLiteral("ViewEvent")
        << QStringLiteral("update_quick_add_customer");
    QTest::newRow("ViewEvent.UPDATE_QUICK_ADD_DEFAULT_CUST")
        << ViewEvent::UPDATE_QUICK_ADD_DEFAULT_CUST << QStringLiteral("ViewEvent")
        << QStringLiteral("update_quick_add_default_cust");
    QTest::newRow("ViewEvent.UPDATE_QUICK_ADD_DESCRIPTION")
        << ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION << QStringLiteral("ViewEvent")
        << QStringLiteral("update_quick_add_description");
    QTest::newRow("ViewEvent.NO_PRODUCT_EXIST")
        << ViewEvent::NO_PRODUCT_EXIST << QStringLiteral("ViewEvent")
        << QStringLiteral("no_product_exist");
    // Constant and string agree on the spelling "erroor". A peer that matches on the text needs
    // exactly these letters.
    QTest::newRow("ViewEvent.PRODUCT_ID_ERROOR")
        << ViewEvent::PRODUCT_ID_ERROOR << QStringLiteral("ViewEvent")
        << QStringLiteral("product_id_erroor");
    QTest::newRow("ViewEvent.CUSTOMER_ERROR")
        << ViewEvent::CUSTOMER_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("customer_error");
    QTest::newRow("ViewEvent.QUANTITY_ERROR")
        << ViewEvent::QUANTITY_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("quantity_error");
    QTest::newRow("ViewEvent.SEGMENTED_ORDER_ERROR")
        << ViewEvent::SEGMENTED_ORDER_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("segmented_order_error");
    QTest::newRow("ViewEvent.RESET_VIEW")
        << ViewEvent::RESET_VIEW << QStringLiteral("ViewEvent") << QStringLiteral("reset_view");
    QTest::newRow("ViewEvent.SHOW_VALIDATION_ERROR")
        << ViewEvent::SHOW_VALIDATION_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("show_validation_error");
    QTest::newRow("ViewEvent.POP_LOGIN_VIEW")
        << ViewEvent::POP_LOGIN_VIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("pop_login_view");
    QTest::newRow("ViewEvent.SHOW_PINCODE_ERROR")
        << ViewEvent::SHOW_PINCODE_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("show_pincode_error");
    // Not the same event as UPDATE_DATA_TO_BROCHURE below: this one has "customer_" inside the
    // string, and both rows are needed to keep the two from merging.
    QTest::newRow("ViewEvent.UPDATE_CUSTOMER_DATA_TO_BROCHURE")
        << ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE << QStringLiteral("ViewEvent")
        << QStringLiteral("update_customer_data_to_brochure");
    QTest::newRow("ViewEvent.UPDATE_DATA_TO_BROCHURE")
        << ViewEvent::UPDATE_DATA_TO_BROCHURE << QStringLiteral("ViewEvent")
        << QStringLiteral("update_data_to_brochure");
    QTest::newRow("ViewEvent.SHOW_WISHLIST")
        << ViewEvent::SHOW_WISHLIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_wishlist");
    QTest::newRow("ViewEvent.SHOW_PINVIEW")
        << ViewEvent::SHOW_PINVIEW << QStringLiteral("ViewEvent") << QStringLiteral("show_pinview");
    // Resetting the PIN view and resetting it after a forgotten PIN are separate types,
    // "reset_pinview" and "reset_forgot_pinview". Neither string is a prefix of the other.
    QTest::newRow("ViewEvent.RESET_PINVIEW")
        << ViewEvent::RESET_PINVIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("reset_pinview");
    QTest::newRow("ViewEvent.NEW_PINVIEW")
        << ViewEvent::NEW_PINVIEW << QStringLiteral("ViewEvent") << QStringLiteral("new_pinview");
    QTest::newRow("ViewEvent.RESET_FORGOT_PINVIEW")
        << ViewEvent::RESET_FORGOT_PINVIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("reset_forgot_pinview");
    // Here the string splits the word, "skip_pin_view", while the neighbouring PIN events write
    // "pinview" in one piece, as in "show_pinview" and "new_pinview".
    QTest::newRow("ViewEvent.SKIP_PINVIEW")
        << ViewEvent::SKIP_PINVIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("skip_pin_view");
    // Spelled "pendign" in both the constant and the string, while the next two rows spell it
    // "pending". The two spellings belong to different events, so bringing one into line with the
    // other changes which key is meant.
    QTest::newRow("ViewEvent.SHOW_CUST_PENDIGN_ORDERS")
        << ViewEvent::SHOW_CUST_PENDIGN_ORDERS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_cust_pendign_orders");
    QTest::newRow("ViewEvent.SHOW_CUST_PENDING_ORDERS_VIEW")
        << ViewEvent::SHOW_CUST_PENDING_ORDERS_VIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("show_cust_pending_orders_view");
    QTest::newRow("ViewEvent.SHOW_CUST_PENDING_ORDER_DETAIL")
        << ViewEvent::SHOW_CUST_PENDING_ORDER_DETAIL << QStringLiteral("ViewEvent")
        << QStringLiteral("show_cust_pending_order_detail");
    QTest::newRow("ViewEvent.SHOW_ORDER_DASHBOARD")
        << ViewEvent::SHOW_ORDER_DASHBOARD << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_dashboard");
    QTest::newRow("ViewEvent.CUST_PENDING_ORDER_DETAIL_NOT_FOUND")
        << ViewEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("cust_pending_order_detail_not_found");
    // The order history events use "hisotry" in the constant and in the string alike, here and in
    // the two rows below. Changing the letters on one side only would break the match with
    // whatever compares the text.
    QTest::newRow("ViewEvent.SHOW_ORDER_HISOTRY")
        << ViewEvent::SHOW_ORDER_HISOTRY << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_hisotry");
    QTest::newRow("ViewEvent.ORDER_HISOTRY_NOT_FOUND")
        << ViewEvent::ORDER_HISOTRY_NOT_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("order_hisotry_not_found");
    QTest::newRow("ViewEvent.SHOW_ORDER_HISOTRY_DETAIL")
        << ViewEvent::SHOW_ORDER_HISOTRY_DETAIL << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_hisotry_detail");
    QTest::newRow("ViewEvent.SHOW_MY_ORDERS")
        << ViewEvent::SHOW_MY_ORDERS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_orders");
    // Singular "order" for the detail view against the plural "show_my_orders" in the row above;
    // further down, "show_my_order_list" and "show_my_order_view" are events of their own as well.
    QTest::newRow("ViewEvent.SHOW_MY_ORDER_DETAIL")
        << ViewEvent::SHOW_MY_ORDER_DETAIL << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_order_detail");
    QTest::newRow("ViewEvent.MY_ORDER_DETAIL_NOT_FOUND")
        << ViewEvent::MY_ORDER_DETAIL_NOT_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("my_order_detail_not_found");
    QTest::newRow("ViewEvent.MY_ORDER_COUNT_UPDATED")
        << ViewEvent::MY_ORDER_COUNT_UPDATED << QStringLiteral("ViewEvent")
        << QStringLiteral("my_order_count_updated");
    QTest::newRow("ViewEvent.SUBMIT_ORDER_SUCCESS")
        << ViewEvent::SUBMIT_ORDER_SUCCESS << QStringLiteral("ViewEvent")
        << QStringLiteral("submit_order_success");
    QTest::newRow("ViewEvent.SHOW_ORDER_SUBMIT_ERROR")
        << ViewEvent::SHOW_ORDER_SUBMIT_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_submit_error");
    QTest::newRow("ViewEvent.ORDER_RETURN_ERROR")
        << ViewEvent::ORDER_RETURN_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("order_return_error");
    QTest::newRow("ViewEvent.DELETE_ORDER_ERROR")
        << ViewEvent::DELETE_ORDER_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("delete_order_error");
    QTest::newRow("ViewEvent.SHOW_ORDER_SUMMARY")
        << ViewEvent::SHOW_ORDER_SUMMARY << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_summary");
    QTest::newRow("ViewEvent.SHOW_ORDER_REVIEW")
        << ViewEvent::SHOW_ORDER_REVIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("show_order_review");
    QTest::newRow("ViewEvent.SHOW_SHIPPING_ADDRESS")
        << ViewEvent::SHOW_SHIPPING_ADDRESS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_shipping_address");
    // The string is "show_shipping_arrived": it starts with "show_" and drops "address", so it
    // shares neither its first nor its middle word with the constant. The nearest neighbours,
    // "show_shipping_address" and "shipping_address_updated", are different events.
    QTest::newRow("ViewEvent.SHIPPING_ADDRESS_ARRIVED")
        << ViewEvent::SHIPPING_ADDRESS_ARRIVED << QStringLiteral("ViewEvent")
        << QStringLiteral("show_shipping_arrived");
    QTest::newRow("ViewEvent.UPDATE_SHIPPING_ADDRESS")
        << ViewEvent::UPDATE_SHIPPING_ADDRESS << QStringLiteral("ViewEvent")
        << QStringLiteral("update_shipping_address");
    // The word order tells these apart: "update_shipping_address" in the row above,
    // "shipping_address_updated" here.
    QTest::newRow("ViewEvent.SHIPPING_ADDRESS_UPDATED")
        << ViewEvent::SHIPPING_ADDRESS_UPDATED << QStringLiteral("ViewEvent")
        << QStringLiteral("shipping_address_updated");
    QTest::newRow("ViewEvent.UPDATE_SHIPPING_ADDRESS_ERROR")
        << ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("update_shipping_address_error");
    QTest::newRow("ViewEvent.NO_PICKUP_ADDRESS_FOUND")
        << ViewEvent::NO_PICKUP_ADDRESS_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("no_pickup_address_found");
    QTest::newRow("ViewEvent.PUP_ADDRESS_DATA_ARRIVED")
        << ViewEvent::PUP_ADDRESS_DATA_ARRIVED << QStringLiteral("ViewEvent")
        << QStringLiteral("pup_address_data_arrived");
    QTest::newRow("ViewEvent.SHARE_MULTIMEDIA")
        << ViewEvent::SHARE_MULTIMEDIA << QStringLiteral("ViewEvent")
        << QStringLiteral("share_multimedia");
    QTest::newRow("ViewEvent.UPDATE_ACCESS_CODE")
        << ViewEvent::UPDATE_ACCESS_CODE << QStringLiteral("ViewEvent")
        << QStringLiteral("update_access_code");
    QTest::newRow("ViewEvent.UPDATE_ACCESS_TOKEN")
        << ViewEvent::UPDATE_ACCESS_TOKEN << QStringLiteral("ViewEvent")
        << QStringLiteral("update_access_token");
    QTest::newRow("ViewEvent.SEND_MESSAGE")
        << ViewEvent::SEND_MESSAGE << QStringLiteral("ViewEvent") << QStringLiteral("send_message");
    QTest::newRow("ViewEvent.SET_FAVORITE")
        << ViewEvent::SET_FAVORITE << QStringLiteral("ViewEvent") << QStringLiteral("set_favorite");
    QTest::newRow("ViewEvent.CLOSE_OPEN_ITEM")
        << ViewEvent::CLOSE_OPEN_ITEM << QStringLiteral("ViewEvent")
        << QStringLiteral("close_open_item");
    QTest::newRow("ViewEvent.SHOW_MY_MESSAGE_LIST")
        << ViewEvent::SHOW_MY_MESSAGE_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_message_list");
    QTest::newRow("ViewEvent.NO_MESSAGE_FOUND")
        << ViewEvent::NO_MESSAGE_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("no_message_found");
    QTest::newRow("ViewEvent.UPDATE_MESSAGE_STATUS")
        << ViewEvent::UPDATE_MESSAGE_STATUS << QStringLiteral("ViewEvent")
        << QStringLiteral("update_message_status");
    // The string is just "delete_message", with no "success" in it, although the constant names
    // the outcome. Seen in a log, this type therefore stands for DELETE_MESSAGE_SUCCESS.
    QTest::newRow("ViewEvent.DELETE_MESSAGE_SUCCESS")
        << ViewEvent::DELETE_MESSAGE_SUCCESS << QStringLiteral("ViewEvent")
        << QStringLiteral("delete_message");
    QTest::newRow("ViewEvent.SHOW_SPECIAL_OFFERS")
        << ViewEvent::SHOW_SPECIAL_OFFERS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_special_offers");
    QTest::newRow("ViewEvent.SHOW_IN_ORDER_OFFERS")
        << ViewEvent::SHOW_IN_ORDER_OFFERS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_in_order_offers");
    QTest::newRow("ViewEvent.SHOW_MY_ORDER_LIST")
        << ViewEvent::SHOW_MY_ORDER_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_order_list");
    QTest::newRow("ViewEvent.SHOW_DEMO_ITEMS_LIST")
        << ViewEvent::SHOW_DEMO_ITEMS_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_demo_items_list");
    // The ending differs between similar lists: "failure" here, but "fail" for the brochure packs
    // two rows below.
    QTest::newRow("ViewEvent.DEMO_ITEMS_LIST_FAILURE")
        << ViewEvent::DEMO_ITEMS_LIST_FAILURE << QStringLiteral("ViewEvent")
        << QStringLiteral("demo_items_list_failure");
    QTest::newRow("ViewEvent.SHOW_BROCHURE_PACKS_LIST")
        << ViewEvent::SHOW_BROCHURE_PACKS_LIST << QStringLiteral("ViewEvent")
        << QStringLiteral("show_brochure_packs_list");
    QTest::newRow("ViewEvent.BROCHURE_PACKS_LIST_FAIL")
        << ViewEvent::BROCHURE_PACKS_LIST_FAIL << QStringLiteral("ViewEvent")
        << QStringLiteral("brochure_packs_list_fail");
    // "pickup" is one word in the string and two in the constant, PICK_UP. Lower-casing the name
    // would give "pick_up_geo_location_failure", which is not the event's type.
    QTest::newRow("ViewEvent.PICK_UP_GEO_LOCATION_FAILURE")
        << ViewEvent::PICK_UP_GEO_LOCATION_FAILURE << QStringLiteral("ViewEvent")
        << QStringLiteral("pickup_geo_location_failure");
    QTest::newRow("ViewEvent.ON_MOBILE_FORM_ITEM_ERROR")
        << ViewEvent::ON_MOBILE_FORM_ITEM_ERROR << QStringLiteral("ViewEvent")
        << QStringLiteral("on_mobile_form_item_error");
    QTest::newRow("ViewEvent.CLOSE_POPUP")
        << ViewEvent::CLOSE_POPUP << QStringLiteral("ViewEvent") << QStringLiteral("close_popup");
    // The string reads "detials" where the constant reads DETAILS. The type is compared letter by
    // letter, so the expected value has to follow the string and not the name.
    QTest::newRow("ViewEvent.SHOW_PRICE_DETAILS")
        << ViewEvent::SHOW_PRICE_DETAILS << QStringLiteral("ViewEvent")
        << QStringLiteral("show_price_detials");
    QTest::newRow("ViewEvent.SHOW_PRICE_NOT_FOUND")
        << ViewEvent::SHOW_PRICE_NOT_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("show_price_not_found");
    QTest::newRow("ViewEvent.SHOW_MY_ORDER_VIEW")
        << ViewEvent::SHOW_MY_ORDER_VIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("show_my_order_view");
    QTest::newRow("ViewEvent.SHOW_VALIDATE_PASSWORD_POPUP")
        << ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP << QStringLiteral("ViewEvent")
        << QStringLiteral("show_validate_password_popup");
    QTest::newRow("ViewEvent.MAX_PIN_ATTEMPTED")
        << ViewEvent::MAX_PIN_ATTEMPTED << QStringLiteral("ViewEvent")
        << QStringLiteral("max_pin_attempted");
    QTest::newRow("ViewEvent.PROFILE_PHOTO_LEGAL_NOTICE_AGREE")
        << ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE << QStringLiteral("ViewEvent")
        << QStringLiteral("profile_photo_legal_notice_agree");
    QTest::newRow("ViewEvent.QUICK_PAYMENT_SUCCESS")
        << ViewEvent::QUICK_PAYMENT_SUCCESS << QStringLiteral("ViewEvent")
        << QStringLiteral("quick_payment_success");
    QTest::newRow("ViewEvent.QUICK_PAYMENT_FAILURE")
        << ViewEvent::QUICK_PAYMENT_FAILURE << QStringLiteral("ViewEvent")
        << QStringLiteral("quick_payment_failure");
    // The profile load events come in variants told apart by suffix: none here, then
    // "_for_quick_pay" and "_for_payment", each of those with a loaded and a failure type. The
    // shared beginning "rep_profile_load" is not enough to identify one of them.
    QTest::newRow("ViewEvent.REP_PROFILE_LOAD_FAILURE")
        << ViewEvent::REP_PROFILE_LOAD_FAILURE << QStringLiteral("ViewEvent")
        << QStringLiteral("rep_profile_load_failure");
    QTest::newRow("ViewEvent.REP_PROFILE_LOADED_FOR_QUICK_PAY")
        << ViewEvent::REP_PROFILE_LOADED_FOR_QUICK_PAY << QStringLiteral("ViewEvent")
        << QStringLiteral("rep_profile_loaded_for_quick_pay");
    QTest::newRow("ViewEvent.REP_PROFILE_LOAD_FAILURE_FOR_QUICK_PAY")
        << ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_QUICK_PAY << QStringLiteral("ViewEvent")
        << QStringLiteral("rep_profile_load_failure_for_quick_pay");
    QTest::newRow("ViewEvent.REP_PROFILE_LOADED_FOR_PAYMENT")
        << ViewEvent::REP_PROFILE_LOADED_FOR_PAYMENT << QStringLiteral("ViewEvent")
        << QStringLiteral("rep_profile_loaded_for_payment");
    QTest::newRow("ViewEvent.REP_PROFILE_LOAD_FAILURE_FOR_PAYMENT")
        << ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_PAYMENT << QStringLiteral("ViewEvent")
        << QStringLiteral("rep_profile_load_failure_for_payment");
    QTest::newRow("ViewEvent.BEAUTY_CENTER_SELECTED")
        << ViewEvent::BEAUTY_CENTER_SELECTED << QStringLiteral("ViewEvent")
        << QStringLiteral("beauty_center_selected");
    QTest::newRow("ViewEvent.DEL_ADDRS_SELECTED")
        << ViewEvent::DEL_ADDRS_SELECTED << QStringLiteral("ViewEvent")
        << QStringLiteral("del_addrs_selected");
    QTest::newRow("ViewEvent.SEARCH_PICKUP_ADDRESS")
        << ViewEvent::SEARCH_PICKUP_ADDRESS << QStringLiteral("ViewEvent")
        << QStringLiteral("search_pickup_address");
    QTest::newRow("ViewEvent.UPDATE_DASHBOARD_DATA")
        << ViewEvent::UPDATE_DASHBOARD_DATA << QStringLiteral("ViewEvent")
        << QStringLiteral("update_dashboard_data");
    // The string has the singular "detail" where the constant has DETAILS, and the next row does
    // the same.
    QTest::newRow("ViewEvent.PRICING_DETAILS_LOADED")
        << ViewEvent::PRICING_DETAILS_LOADED << QStringLiteral("ViewEvent")
        << QStringLiteral("pricing_detail_loaded");
    // The type "pricing_detail_not_loaded" turns up again two rows down under
    // NO_OUT_OF_STOCK_ITEMS_FOUND, which makes those two constants one event.
    QTest::newRow("ViewEvent.PRICING_DETAILS_NOT_LOADED")
        << ViewEvent::PRICING_DETAILS_NOT_LOADED << QStringLiteral("ViewEvent")
        << QStringLiteral("pricing_detail_not_loaded");
    // The string has "stcok" where the constant has STOCK. As with the other rows whose string
    // departs from the name, only the written-out value matches.
    QTest::newRow("ViewEvent.SHOW_OUT_OF_STOCK_ITEM_VIEW")
        << ViewEvent::SHOW_OUT_OF_STOCK_ITEM_VIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("show_out_of_stcok_item_view");
    // Expects the string of PRICING_DETAILS_NOT_LOADED, not one built from its own name. A handler
    // registered under this constant also runs when missing pricing details are reported, so it
    // cannot take the event alone as proof that no item is out of stock.
    QTest::newRow("ViewEvent.NO_OUT_OF_STOCK_ITEMS_FOUND")
        << ViewEvent::NO_OUT_OF_STOCK_ITEMS_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("pricing_detail_not_loaded");
    QTest::newRow("ViewEvent.ITEM_AVAILABILITY_DETAILS_LOADED")
        << ViewEvent::ITEM_AVAILABILITY_DETAILS_LOADED << QStringLiteral("ViewEvent")
        << QStringLiteral("item_availability_details_loaded");
    QTest::newRow("ViewEvent.ALL_AVAILABLE_ITEMS_FOUND")
        << ViewEvent::ALL_AVAILABLE_ITEMS_FOUND << QStringLiteral("ViewEvent")
        << QStringLiteral("all_available_items_found");
    // The string ends in three s's, "successs", against two in the constant.
    QTest::newRow("ViewEvent.ORDER_DELETED_ON_MERGE_SUCCESS")
        << ViewEvent::ORDER_DELETED_ON_MERGE_SUCCESS << QStringLiteral("ViewEvent")
        << QStringLiteral("order_deleted_on_merge_successs");
    QTest::newRow("ViewEvent.SHOW_ZANT_VIEW")
        << ViewEvent::SHOW_ZANT_VIEW << QStringLiteral("ViewEvent")
        << QStringLiteral("show_zant_view");
    // From here the class string is "GlobalEvents", which matters because a type string may be
    // repeated in another class without the events becoming one.
    QTest::newRow("GlobalEvents.UPDATE_ORDER_TYPE_INDEX")
        << GlobalEvents::UPDATE_ORDER_TYPE_INDEX << QStringLiteral("GlobalEvents")
        << QStringLiteral("update_order_type_index");
    QTest::newRow("GlobalEvents.UPDATE_MENU_DATA_PROVIDER")
        << GlobalEvents::UPDATE_MENU_DATA_PROVIDER << QStringLiteral("GlobalEvents")
        << QStringLiteral("update_menu_data_provider");
    QTest::newRow("GlobalEvents.RESET_MENU_PANEL")
        << GlobalEvents::RESET_MENU_PANEL << QStringLiteral("GlobalEvents")
        << QStringLiteral("reset_menu_panel");
    QTest::newRow("GlobalEvents.UPDATE_MENU_ICON")
        << GlobalEvents::UPDATE_MENU_ICON << QStringLiteral("GlobalEvents")
        << QStringLiteral("update_menu_icon");
    // MenuChangeEvents.CLOSE_MENU, in the last row of the table, has the same type "close_menu".
    // The class string is all that separates the two, so a comparison by type alone would mix them
    // up.
    QTest::newRow("GlobalEvents.CLOSE_MENU")
        << GlobalEvents::CLOSE_MENU << QStringLiteral("GlobalEvents")
        << QStringLiteral("close_menu");
    QTest::newRow("GlobalEvents.OPEN_SEARCH_FROM_MENU")
        << GlobalEvents::OPEN_SEARCH_FROM_MENU << QStringLiteral("GlobalEvents")
        << QStringLiteral("open_search_from_menu");
    QTest::newRow("GlobalEvents.OPEN_SEARCH_FROM_QUICK_ORDER")
        << GlobalEvents::OPEN_SEARCH_FROM_QUICK_ORDER << QStringLiteral("GlobalEvents")
        << QStringLiteral("open_search_from_quick_order");
    QTest::newRow("GlobalEvents.SHOW_SEARCH")
        << GlobalEvents::SHOW_SEARCH << QStringLiteral("GlobalEvents")
        << QStringLiteral("show_search");
    QTest::newRow("GlobalEvents.REMOVE_SEARCH")
        << GlobalEvents::REMOVE_SEARCH << QStringLiteral("GlobalEvents")
        << QStringLiteral("remove_search");
    QTest::newRow("GlobalEvents.UPDATE_MENU_INDEX")
        << GlobalEvents::UPDATE_MENU_INDEX << QStringLiteral("GlobalEvents")
        << QStringLiteral("update_menu_index");
    QTest::newRow("GlobalEvents.UPDATE_PREV_MENU_INDEX")
        << GlobalEvents::UPDATE_PREV_MENU_INDEX << QStringLiteral("GlobalEvents")
        << QStringLiteral("update_prev_menu_index");
    // The opening and the closing animation report their ends through separate types, so finishing
    // one cannot be taken for finishing the other.
    QTest::newRow("GlobalEvents.OPEN_ANIMATION_FINISH_TWEEN")
        << GlobalEvents::OPEN_ANIMATION_FINISH_TWEEN << QStringLiteral("GlobalEvents")
        << QStringLiteral("open_animation_finish_tween");
    QTest::newRow("GlobalEvents.CLOSE_ANIMATION_FINISH_TWEEN")
        << GlobalEvents::CLOSE_ANIMATION_FINISH_TWEEN << QStringLiteral("GlobalEvents")
        << QStringLiteral("close_animation_finish_tween");
    QTest::newRow("GlobalEvents.ENABLED_EDIT")
        << GlobalEvents::ENABLED_EDIT << QStringLiteral("GlobalEvents")
        << QStringLiteral("enabled_edit");
    QTest::newRow("GlobalEvents.OPEN_VALIDATE_PIN_SCREEN")
        << GlobalEvents::OPEN_VALIDATE_PIN_SCREEN << QStringLiteral("GlobalEvents")
        << QStringLiteral("open_validate_pin_screen");
    // Cancelling and closing the PIN check are separate events, "cancel_" here and "close_" in the
    // next row, which lets a listener tell giving up from an ordinary close.
    QTest::newRow("GlobalEvents.CANCEL_VALIDATE_PIN_SCREEN")
        << GlobalEvents::CANCEL_VALIDATE_PIN_SCREEN << QStringLiteral("GlobalEvents")
        << QStringLiteral("cancel_validate_pin_screen");
    QTest::newRow("GlobalEvents.CLOSE_VALIDATE_PIN_SCREEN")
        << GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN << QStringLiteral("GlobalEvents")
        << QStringLiteral("close_validate_pin_screen");
    QTest::newRow("PageNavigationEvents.CHANGE_VIEW")
        << PageNavigationEvents::CHANGE_VIEW << QStringLiteral("PageNavigationEvents")
        << QStringLiteral("change_view");
    QTest::newRow("PageNavigationEvents.LOAD_BROCHURE")
        << PageNavigationEvents::LOAD_BROCHURE << QStringLiteral("PageNavigationEvents")
        << QStringLiteral("load_brochure");
    QTest::newRow("MenuChangeEvents.OPEN_MENU")
        << MenuChangeEvents::OPEN_MENU << QStringLiteral("MenuChangeEvents")
        << QStringLiteral("open_menu");
    QTest::newRow("MenuChangeEvents.ITEM_CHANGED")
        << MenuChangeEvents::ITEM_CHANGED << QStringLiteral("MenuChangeEvents")
        << QStringLiteral("item_changed");
    QTest::newRow("MenuChangeEvents.ITEM_SELECTED")
        << MenuChangeEvents::ITEM_SELECTED << QStringLiteral("MenuChangeEvents")
        << QStringLiteral("item_selected");
    // The tracking types are in camel case and unrelated to the names of their constants:
    // "pageLoad", "trackClick", "trackGlobalNavClick" and "trackError". The plain literals work in
    // these rows because QTest turns a streamed const char* into a QString, which is the type of
    // the column.
    QTest::newRow("OmnitureEvent.OMNITURE_VIEW_TRACKING")
        << OmnitureEvent::OMNITURE_VIEW_TRACKING << "OmnitureEvent"
        << "pageLoad";
    QTest::newRow("OmnitureEvent.OMNITURE_CLICK_TRACKING")
        << OmnitureEvent::OMNITURE_CLICK_TRACKING << "OmnitureEvent"
        << "trackClick";
    QTest::newRow("OmnitureEvent.OMNITURE_GLOBAL_NAV_CLICK_TRACKING")
        << OmnitureEvent::OMNITURE_GLOBAL_NAV_CLICK_TRACKING << "OmnitureEvent"
        << "trackGlobalNavClick";
    QTest::newRow("OmnitureEvent.OMNITURE_MESSAGE_ERROR")
        << OmnitureEvent::OMNITURE_MESSAGE_ERROR << "OmnitureEvent"
        << "trackError";
    // A constant declared in FeatureEventKeys but carrying the class "OmnitureEvent" and the type
    // "trackError", the same pair as OMNITURE_MESSAGE_ERROR in the row above. Whoever raises the
    // one reaches listeners of the other, and this row fails if the two drift apart.
    QTest::newRow("FeatureEventKeys.TRACK_ERROR")
        << FeatureEventKeys::TRACK_ERROR << "OmnitureEvent"
        << "trackError";
    // The counterpart of GlobalEvents.CLOSE_MENU: equal type, different class.
    QTest::newRow("MenuChangeEvents.CLOSE_MENU")
        << MenuChangeEvents::CLOSE_MENU << QStringLiteral("MenuChangeEvents")
        << QStringLiteral("close_menu");
}

// Compares the two halves of the key one after the other instead of comparing whole keys, so a
// failure says whether the class or the type is off and prints both strings.
void tst_AppWideEvents::constantHasItsString()
{
    QFETCH(EventKey, key);
    QFETCH(QString, eventClass);
    QFETCH(QString, type);
    QCOMPARE(key.eventClass, eventClass);
    QCOMPARE(key.type, type);
}

// Checks key equality itself, where the table above checks the strings. Two constants with equal
// class and type must compare equal, and a difference in either half must keep them apart. The set
// at the end then shows that no further ViewEvent constants in the list coincide.
void tst_AppWideEvents::sameStringPairsAreOneType()
{
    QCOMPARE(ViewEvent::CHECK_ORDER_TYPE, ViewEvent::SET_ORDER_TYPE);
    QCOMPARE(ViewEvent::PRICING_DETAILS_NOT_LOADED, ViewEvent::NO_OUT_OF_STOCK_ITEMS_FOUND);
    // Both have the type "close_menu", so this holds only if equality takes the class into account
    // as well.
    QVERIFY(!(GlobalEvents::CLOSE_MENU == MenuChangeEvents::CLOSE_MENU));
    // Same class and same letters, different case: "APP_STARTED" against "app_started". Equality
    // that ignored case would fail here.
    QVERIFY(!(AppEvent::APP_STARTED == EventKey{AppEvent::CLASS, QStringLiteral("app_started")}));
    // A set keeps one copy of each string, so its size is the number of distinct types among the
    // constants inserted below. The class can be left out since all of them are ViewEvent. A new
    // ViewEvent constant needs a line here, a row in the table and a new total.
    QSet<QString> viewTypes;
    viewTypes << ViewEvent::REGEX_INVALID.type;
    viewTypes << ViewEvent::REGEX_VALID.type;
    viewTypes << ViewEvent::IMAGE_UPLOADED.type;
    viewTypes << ViewEvent::CROPPED_IMAGE_SELECTED.type;
    viewTypes << ViewEvent::IMAGE_CROPPED.type;
    viewTypes << ViewEvent::DEVICE_IMAGE_SELECTED.type;
    viewTypes << ViewEvent::CLOSE_DEVICE_GALLERY.type;
    viewTypes << ViewEvent::OPEN_DEVICE_GALLERY.type;
    viewTypes << ViewEvent::OPEN_DEVICE_CAMERA.type;
    viewTypes << ViewEvent::RETAKE_CAMERA.type;
    viewTypes << ViewEvent::SOCIAL_PROFILE_DATA_LOADED.type;
    viewTypes << ViewEvent::SHOW_CUSTOMER_DETAILS.type;
    viewTypes << ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER.type;
    viewTypes << ViewEvent::SHOW_CAMERA_REP_PROFILE_PHOTO.type;
    viewTypes << ViewEvent::SHOW_GALLERY_REP_PROFILE_PHOTO.type;
    viewTypes << ViewEvent::SHOW_IMAGE_CROPPER.type;
    viewTypes << ViewEvent::SAVE_IMAGE_TO_CAMERA_ROLL.type;
    viewTypes << ViewEvent::SHOW_POP_OVER_VIEW_FOR_GALLERY.type;
    viewTypes << ViewEvent::SHOW_ADD_CUSTOMER_POPUP.type;
    viewTypes << ViewEvent::SHOW_USER_TYPE.type;
    viewTypes << ViewEvent::SHOW_SPLASH_SCREEN.type;
    viewTypes << ViewEvent::SHOW_REP_LOCK.type;
    viewTypes << ViewEvent::POP_OVERVIEW_CLOSE.type;
    viewTypes << ViewEvent::SHOW_REP_LOGIN.type;
    viewTypes << ViewEvent::SHOW_REP_SKIP.type;
    viewTypes << ViewEvent::SHOW_REP_SETTINGS.type;
    viewTypes << ViewEvent::SHOW_REP_OPTIN.type;
    viewTypes << ViewEvent::SHOW_MY_REP.type;
    viewTypes << ViewEvent::SHOW_MY_REP_NO_DATA.type;
    viewTypes << ViewEvent::FIND_A_REP.type;
    viewTypes << ViewEvent::SHOW_REP_RESULTS.type;
    viewTypes << ViewEvent::SHOW_REP_RESULTS_FROM_WISHLIST.type;
    viewTypes << ViewEvent::SHOW_NO_REP_RESULTS.type;
    viewTypes << ViewEvent::FIELD_VALIDATION_ERROR.type;
    viewTypes << ViewEvent::SHOW_BRANCH_SEARCH_RESULTS.type;
    viewTypes << ViewEvent::NO_BRANCH_FOUND.type;
    viewTypes << ViewEvent::SHOW_DIRECTION_ON_MAP.type;
    viewTypes << ViewEvent::SOCIAL_PROFILE_EDIT_SUCCESS.type;
    viewTypes << ViewEvent::SHOW_BROCHURE.type;
    viewTypes << ViewEvent::SHOW_BROCHURE_LIST.type;
    viewTypes << ViewEvent::COLLAPSE_PRODUCT_LIST.type;
    viewTypes << ViewEvent::REFRESH_BROCHURE_LIST.type;
    viewTypes << ViewEvent::CHECK_ORDER_TYPE.type;
    // Adds nothing to the set, because "check_order_type" went in on the line before.
    viewTypes << ViewEvent::SET_ORDER_TYPE.type;
    viewTypes << ViewEvent::SHOW_QUICK_ADD.type;
    viewTypes << ViewEvent::UPDATE_QUICK_ADD_PRODUCT.type;
    viewTypes << ViewEvent::UPDATE_QUICK_ADD_QUANTITY.type;
    viewTypes << ViewEvent::UPDATE_QUICK_ADD_CUSTOMER.type;
    viewTypes << ViewEvent::UPDATE_QUICK_ADD_DEFAULT_CUST.type;
    viewTypes << ViewEvent::UPDATE_QUICK_ADD_DESCRIPTION.type;
    viewTypes << ViewEvent::NO_PRODUCT_EXIST.type;
    viewTypes << ViewEvent::PRODUCT_ID_ERROOR.type;
    viewTypes << ViewEvent::CUSTOMER_ERROR.type;
    viewTypes << ViewEvent::QUANTITY_ERROR.type;
    viewTypes << ViewEvent::SEGMENTED_ORDER_ERROR.type;
    viewTypes << ViewEvent::RESET_VIEW.type;
    viewTypes << ViewEvent::SHOW_VALIDATION_ERROR.type;
    viewTypes << ViewEvent::POP_LOGIN_VIEW.type;
    viewTypes << ViewEvent::SHOW_PINCODE_ERROR.type;
    viewTypes << ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE.type;
    viewTypes << ViewEvent::UPDATE_DATA_TO_BROCHURE.type;
    viewTypes << ViewEvent::SHOW_WISHLIST.type;
    viewTypes << ViewEvent::SHOW_PINVIEW.type;
    viewTypes << ViewEvent::RESET_PINVIEW.type;
    viewTypes << ViewEvent::NEW_PINVIEW.type;
    viewTypes << ViewEvent::RESET_FORGOT_PINVIEW.type;
    viewTypes << ViewEvent::SKIP_PINVIEW.type;
    viewTypes << ViewEvent::SHOW_CUST_PENDIGN_ORDERS.type;
    viewTypes << ViewEvent::SHOW_CUST_PENDING_ORDERS_VIEW.type;
    viewTypes << ViewEvent::SHOW_CUST_PENDING_ORDER_DETAIL.type;
    viewTypes << ViewEvent::SHOW_ORDER_DASHBOARD.type;
    viewTypes << ViewEvent::CUST_PENDING_ORDER_DETAIL_NOT_FOUND.type;
    viewTypes << ViewEvent::SHOW_ORDER_HISOTRY.type;
    viewTypes << ViewEvent::ORDER_HISOTRY_NOT_FOUND.type;
    viewTypes << ViewEvent::SHOW_ORDER_HISOTRY_DETAIL.type;
    viewTypes << ViewEvent::SHOW_MY_ORDERS.type;
    viewTypes << ViewEvent::SHOW_MY_ORDER_DETAIL.type;
    viewTypes << ViewEvent::MY_ORDER_DETAIL_NOT_FOUND.type;
    viewTypes << ViewEvent::MY_ORDER_COUNT_UPDATED.type;
    viewTypes << ViewEvent::SUBMIT_ORDER_SUCCESS.type;
    viewTypes << ViewEvent::SHOW_ORDER_SUBMIT_ERROR.type;
    viewTypes << ViewEvent::ORDER_RETURN_ERROR.type;
    viewTypes << ViewEvent::DELETE_ORDER_ERROR.type;
    viewTypes << ViewEvent::SHOW_ORDER_SUMMARY.type;
    viewTypes << ViewEvent::SHOW_ORDER_REVIEW.type;
    viewTypes << ViewEvent::SHOW_SHIPPING_ADDRESS.type;
    viewTypes << ViewEvent::SHIPPING_ADDRESS_ARRIVED.type;
    viewTypes << ViewEvent::UPDATE_SHIPPING_ADDRESS.type;
    viewTypes << ViewEvent::SHIPPING_ADDRESS_UPDATED.type;
    viewTypes << ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR.type;
    viewTypes << ViewEvent::NO_PICKUP_ADDRESS_FOUND.type;
    viewTypes << ViewEvent::PUP_ADDRESS_DATA_ARRIVED.type;
    viewTypes << ViewEvent::SHARE_MULTIMEDIA.type;
    viewTypes << ViewEvent::UPDATE_ACCESS_CODE.type;
    viewTypes << ViewEvent::UPDATE_ACCESS_TOKEN.type;
    viewTypes << ViewEvent::SEND_MESSAGE.type;
    viewTypes << ViewEvent::SET_FAVORITE.type;
    viewTypes << ViewEvent::CLOSE_OPEN_ITEM.type;
    viewTypes << ViewEvent::SHOW_MY_MESSAGE_LIST.type;
    viewTypes << ViewEvent::NO_MESSAGE_FOUND.type;
    viewTypes << ViewEvent::UPDATE_MESSAGE_STATUS.type;
    viewTypes << ViewEvent::DELETE_MESSAGE_SUCCESS.type;
    viewTypes << ViewEvent::SHOW_SPECIAL_OFFERS.type;
    viewTypes << ViewEvent::SHOW_IN_ORDER_OFFERS.type;
    viewTypes << ViewEvent::SHOW_MY_ORDER_LIST.type;
    viewTypes << ViewEvent::SHOW_DEMO_ITEMS_LIST.type;
    viewTypes << ViewEvent::DEMO_ITEMS_LIST_FAILURE.type;
    viewTypes << ViewEvent::SHOW_BROCHURE_PACKS_LIST.type;
    viewTypes << ViewEvent::BROCHURE_PACKS_LIST_FAIL.type;
    viewTypes << ViewEvent::PICK_UP_GEO_LOCATION_FAILURE.type;
    viewTypes << ViewEvent::ON_MOBILE_FORM_ITEM_ERROR.type;
    viewTypes << ViewEvent::CLOSE_POPUP.type;
    viewTypes << ViewEvent::SHOW_PRICE_DETAILS.type;
    viewTypes << ViewEvent::SHOW_PRICE_NOT_FOUND.type;
    viewTypes << ViewEvent::SHOW_MY_ORDER_VIEW.type;
    viewTypes << ViewEvent::SHOW_VALIDATE_PASSWORD_POPUP.type;
    viewTypes << ViewEvent::MAX_PIN_ATTEMPTED.type;
    viewTypes << ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE.type;
    viewTypes << ViewEvent::QUICK_PAYMENT_SUCCESS.type;
    viewTypes << ViewEvent::QUICK_PAYMENT_FAILURE.type;
    viewTypes << ViewEvent::REP_PROFILE_LOAD_FAILURE.type;
    viewTypes << ViewEvent::REP_PROFILE_LOADED_FOR_QUICK_PAY.type;
    viewTypes << ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_QUICK_PAY.type;
    viewTypes << ViewEvent::REP_PROFILE_LOADED_FOR_PAYMENT.type;
    viewTypes << ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_PAYMENT.type;
    viewTypes << ViewEvent::BEAUTY_CENTER_SELECTED.type;
    viewTypes << ViewEvent::DEL_ADDRS_SELECTED.type;
    viewTypes << ViewEvent::SEARCH_PICKUP_ADDRESS.type;
    viewTypes << ViewEvent::UPDATE_DASHBOARD_DATA.type;
    viewTypes << ViewEvent::PRICING_DETAILS_LOADED.type;
    viewTypes << ViewEvent::PRICING_DETAILS_NOT_LOADED.type;
    viewTypes << ViewEvent::SHOW_OUT_OF_STOCK_ITEM_VIEW.type;
    // The second insertion that leaves the size unchanged: "pricing_detail_not_loaded" is already
    // there from PRICING_DETAILS_NOT_LOADED.
    viewTypes << ViewEvent::NO_OUT_OF_STOCK_ITEMS_FOUND.type;
    viewTypes << ViewEvent::ITEM_AVAILABILITY_DETAILS_LOADED.type;
    viewTypes << ViewEvent::ALL_AVAILABLE_ITEMS_FOUND.type;
    viewTypes << ViewEvent::ORDER_DELETED_ON_MERGE_SUCCESS.type;
    viewTypes << ViewEvent::SHOW_ZANT_VIEW.type;
    // 137 strings are inserted and the two shared pairs account for one repeat each, so 137 - 2 =
    // 135 remain. A smaller number means that two more constants have come to share a string; a
    // larger one means that a shared pair has been split or a line has been added.
    QCOMPARE(viewTypes.size(), 135);
    // A static flag, separate from the APP_STARTED constant. It must still be false here, since
    // nothing in these tests starts the app.
    QCOMPARE(AppEvent::appStarted, false);
}

// Contrasts two ways of copying. The AppEvent copy comes out bubbling and not cancelable whatever
// its source had, while the ViewEvent copy keeps both flags. Code that passes on a clone of an
// AppEvent therefore cannot rely on the flags it set on the first one.
void tst_AppWideEvents::appEventCopyAlwaysBubbles()
{
    // The last two arguments are bubbles and cancelable. Both are set to the opposite of what the
    // copy should have, false and true against true and false, so a clone that merely carried the
    // flags over would fail.
    const AppEvent quiet(AppEvent::LOCK_APP, {}, false, true);
    QCOMPARE(quiet.clone().bubbles(), true);
    QCOMPARE(quiet.clone().cancelable(), false);
    // Uses the same flags as the AppEvent above, so the different result comes from the class and
    // not from the input.
    const ViewEvent view(ViewEvent::RESET_VIEW, {}, false, true);
    QCOMPARE(view.clone().bubbles(), false);
    QCOMPARE(view.clone().cancelable(), true);
}

// An OmnitureEvent is built from a tracking name, a section, a view and a map of extra data. The
// test shows that all of these can still be read once the event has been copied into a plain
// Event.
void tst_AppWideEvents::omnitureEventCopyKeepsItsFields()
{
    // The event is built from a name in OmnitureConstants, not from an EventKey; the key check
    // below shows that TRACK_CLICK leads to OMNITURE_CLICK_TRACKING.
    const OmnitureEvent hit(OmnitureConstants::TRACK_CLICK, QStringLiteral("Orders"),
                            QStringLiteral("StartOrder"), QVariantMap{{"linkName", "Continue"}});
    // The copy is held by value as the base type Event, so nothing kept solely in the derived
    // class could be reached through it. The static sectionOf() and viewOf() take such a base
    // event, which is how a listener that is handed an Event gets at the two fields.
    const Event copy = hit.clone();
    QCOMPARE(copy.key(), OmnitureEvent::OMNITURE_CLICK_TRACKING);
    QCOMPARE(OmnitureEvent::sectionOf(copy), QStringLiteral("Orders"));
    QCOMPARE(OmnitureEvent::viewOf(copy), QStringLiteral("StartOrder"));
    // The caller's own entry has to come through under its own key, next to the section and the
    // view.
    QCOMPARE(copy.dataMap().value("linkName").toString(), QStringLiteral("Continue"));
    // Neither flag was passed to the constructor, so these two lines also fix the defaults: a
    // tracking event bubbles and cannot be cancelled.
    QVERIFY(copy.bubbles());
    QVERIFY(!copy.cancelable());
    // With no data map given, the data of the copy stays an invalid QVariant instead of turning
    // into an empty map, so a reader can tell "no data" from "data without entries".
    QVERIFY(!OmnitureEvent(OmnitureConstants::TRACK_PAGE_LOAD, {}, {}).clone().data().isValid());
}

// The navigation classes name themselves and show their data first; the lifecycle class keeps
// the default text.
void tst_AppWideEvents::textFormForLogs_data()
{
    // Holds a key and the opening characters of the expected text. Only the opening is fixed,
    // since the rest depends on how the data map is printed.
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("start");
    // The printed name is "ViewEvents", with an s, although the class string in the key is
    // "ViewEvent". Searching a log for these events needs the longer form.
    QTest::newRow("ViewEvent") << ViewEvent::SHOW_WISHLIST << "[ViewEvents data=";
    QTest::newRow("GlobalEvents") << GlobalEvents::CLOSE_MENU << "[GlobalEvents data=";
    QTest::newRow("PageNavigationEvents")
        << PageNavigationEvents::CHANGE_VIEW << "[PageNavigationEvents data=";
    QTest::newRow("MenuChangeEvents") << MenuChangeEvents::CLOSE_MENU << "[MenuChangeEvents data=";
    // Starts with "type=" straight after the name, where the four rows above start with "data=".
    // The class string "AppEvent" is printed unchanged.
    QTest::newRow("AppEvent") << AppEvent::LOCK_APP << "[AppEvent type=";
}

void tst_AppWideEvents::textFormForLogs()
{
    QFETCH(EventKey, key);
    QFETCH(QString, start);
    // Built as a plain Event from the key alone, without the derived class, so the form of the
    // text must be chosen from the key's class string. Bubbles is true and cancelable false, which
    // gives the two flags different values to look for in the text.
    const QString text = Event(key, QVariantMap{{"view", "RepLoginView"}}, true, false).toString();
    // Passes the whole text as the failure message, because a bare startsWith() would report no
    // more than false.
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY(text.contains("RepLoginView"));
    // The type has to appear in double quotes in both forms of the text; for the GlobalEvents row
    // this looks for type="close_menu".
    QVERIFY(text.contains(QStringLiteral("type=\"%1\"").arg(key.type)));
    // The order of the flags is part of the format: bubbles is printed before cancelable.
    QVERIFY(text.indexOf("bubbles=true") < text.indexOf("cancelable=false"));
}

// Events and keys need no window, so a QCoreApplication is enough and the test can run on a
// machine without a display. The .moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_AppWideEvents)
#include "tst_AppWideEvents.moc"
