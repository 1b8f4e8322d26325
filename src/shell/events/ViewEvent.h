/*
 * Names the events of one class, ViewEvent, as ready-made keys and wraps a key with its data for
 * dispatch. A sender builds a ViewEvent from one of the keys, and a receiver registers for the
 * same key; nothing else in the class links the two. The keys hold no state and say nothing about
 * the data that travels with them, so both ends have to agree on its shape. The constructor passes
 * its arguments to Event unchanged.
 */
#pragma once

#include "core/events/Event.h"

// Results that presentation models hand to their screens, and screen-to-screen requests.
class ViewEvent : public Event {
public:
    // The first half of the keys below. It has to stay above them: static inline members are set
    // up in the order they are written, and a key built earlier would copy a text that is not
    // constructed yet. Being inline, the constants need no definition in a source file, and the
    // program holds one copy however many files include the header.
    static inline const QString CLASS = QStringLiteral("ViewEvent");

    // The outcome is in the key and not in a flag, so a receiver that reacts to both a valid and
    // an invalid check registers twice, here and for REGEX_VALID. The class name and the type text
    // are what a key is built from, so a new key needs a text of its own to be told apart.
    static inline const EventKey REGEX_INVALID{CLASS, QStringLiteral("regex_invalid")};
    static inline const EventKey REGEX_VALID{CLASS, QStringLiteral("regex_valid")};
    static inline const EventKey IMAGE_UPLOADED{CLASS, QStringLiteral("image_uploaded")};
    // The cropping steps have separate keys: this one, IMAGE_CROPPED and SHOW_IMAGE_CROPPER carry
    // different texts, and a receiver registered for one hears nothing of the other two.
    static inline const EventKey CROPPED_IMAGE_SELECTED{CLASS,
                                                        QStringLiteral("cropped_image_selected")};
    static inline const EventKey IMAGE_CROPPED{CLASS, QStringLiteral("image_cropped")};
    static inline const EventKey DEVICE_IMAGE_SELECTED{CLASS,
                                                       QStringLiteral("device_image_selected")};
    static inline const EventKey CLOSE_DEVICE_GALLERY{CLASS,
                                                      QStringLiteral("close_device_gallery")};
    static inline const EventKey OPEN_DEVICE_GALLERY{CLASS, QStringLiteral("open_device_gallery")};
    static inline const EventKey OPEN_DEVICE_CAMERA{CLASS, QStringLiteral("open_device_camera")};
    static inline const EventKey RETAKE_CAMERA{CLASS, QStringLiteral("retake_camera")};
    static inline const EventKey SOCIAL_PROFILE_DATA_LOADED{
        CLASS, QStringLiteral("social_profile_data_loaded")};
    static inline const EventKey SHOW_CUSTOMER_DETAILS{CLASS,
                                                       QStringLiteral("show_customer_details")};
    static inline const EventKey UPDATE_CUSTOMER_DATA_PROVIDER{
        CLASS, QStringLiteral("update_customer_data_provider")};
    // The camera and gallery requests for this photo have keys apart from the general
    // OPEN_DEVICE_CAMERA and OPEN_DEVICE_GALLERY; sending one of them does not reach receivers of
    // the general pair.
    static inline const EventKey SHOW_CAMERA_REP_PROFILE_PHOTO{
        CLASS, QStringLiteral("show_camera_rep_profile_photo")};
    static inline const EventKey SHOW_GALLERY_REP_PROFILE_PHOTO{
        CLASS, QStringLiteral("show_gallery_rep_profile_photo")};
    static inline const EventKey SHOW_IMAGE_CROPPER{CLASS, QStringLiteral("show_image_cropper")};
    static inline const EventKey SAVE_IMAGE_TO_CAMERA_ROLL{
        CLASS, QStringLiteral("save_image_to_camera_roll")};
    static inline const EventKey SHOW_POP_OVER_VIEW_FOR_GALLERY{
        CLASS, QStringLiteral("show_pop_over_view_for_gallery")};
    static inline const EventKey SHOW_ADD_CUSTOMER_POPUP{CLASS,
                                                         QStringLiteral("show_add_customer_popup")};
    static inline const EventKey SHOW_USER_TYPE{CLASS, QStringLiteral("show_user_type")};
    static inline const EventKey SHOW_SPLASH_SCREEN{CLASS, QStringLiteral("show_splash_screen")};
    static inline const EventKey SHOW_REP_LOCK{CLASS, QStringLiteral("show_rep_lock")};
    // Not the key by which GlobalViewManager learns that an overlay went away: that one is
    // POP_OVERVIEW_DEACTIVATED of PopOverViewEvent, a different class and a different text.
    static inline const EventKey POP_OVERVIEW_CLOSE{CLASS, QStringLiteral("pop_overview_close")};
    static inline const EventKey SHOW_REP_LOGIN{CLASS, QStringLiteral("show_rep_login")};
    static inline const EventKey SHOW_REP_SKIP{CLASS, QStringLiteral("show_rep_skip")};
    static inline const EventKey SHOW_REP_SETTINGS{CLASS, QStringLiteral("show_rep_settings")};
    static inline const EventKey SHOW_REP_OPTIN{CLASS, QStringLiteral("show_rep_optin")};
    // Having no data is a separate key, SHOW_MY_REP_NO_DATA, so a receiver of this key alone is
    // not told about that case.
    static inline const EventKey SHOW_MY_REP{CLASS, QStringLiteral("show_my_rep")};
    static inline const EventKey SHOW_MY_REP_NO_DATA{CLASS, QStringLiteral("show_my_rep_no_data")};
    static inline const EventKey FIND_A_REP{CLASS, QStringLiteral("find_a_rep")};
    // This text is the beginning of the next key's text, show_rep_results_from_wishlist. Code that
    // handles the texts must compare them whole, as a test on the beginning would take one for the
    // other.
    static inline const EventKey SHOW_REP_RESULTS{CLASS, QStringLiteral("show_rep_results")};
    static inline const EventKey SHOW_REP_RESULTS_FROM_WISHLIST{
        CLASS, QStringLiteral("show_rep_results_from_wishlist")};
    static inline const EventKey SHOW_NO_REP_RESULTS{CLASS, QStringLiteral("show_no_rep_results")};
    static inline const EventKey FIELD_VALIDATION_ERROR{CLASS,
                                                        QStringLiteral("field_validation_error")};
    // The text ends in the singular "result" while the constant ends in RESULTS. Code that names
    // the key by its texts, as GlobalViewManager does for a few foreign events, needs the spelling
    // of the text.
    static inline const EventKey SHOW_BRANCH_SEARCH_RESULTS{
        CLASS, QStringLiteral("show_branch_search_result")};
    static inline const EventKey NO_BRANCH_FOUND{CLASS, QStringLiteral("no_branch_found")};
    static inline const EventKey SHOW_DIRECTION_ON_MAP{CLASS,
                                                       QStringLiteral("show_direction_on_map")};
    static inline const EventKey SOCIAL_PROFILE_EDIT_SUCCESS{
        CLASS, QStringLiteral("social_profile_edit_success")};
    static inline const EventKey SHOW_BROCHURE{CLASS, QStringLiteral("show_brochure")};
    static inline const EventKey SHOW_BROCHURE_LIST{CLASS, QStringLiteral("show_brochure_list")};
    static inline const EventKey COLLAPSE_PRODUCT_LIST{CLASS,
                                                       QStringLiteral("collapse_product_list")};
    static inline const EventKey REFRESH_BROCHURE_LIST{CLASS,
                                                       QStringLiteral("refresh_brochure_list")};
    static inline const EventKey CHECK_ORDER_TYPE{CLASS, QStringLiteral("check_order_type")};
    static inline const EventKey SET_ORDER_TYPE{CLASS, QStringLiteral("check_order_type")};
    static inline const EventKey SHOW_QUICK_ADD{CLASS, QStringLiteral("show_quick_add")};
    // This and the four keys after it name the changed part in the key itself, so a receiver
    // registers for the parts it shows.
    static inline const EventKey UPDATE_QUICK_ADD_PRODUCT{
        CLASS, QStringLiteral("update_quick_add_product")};
    static inline const EventKey UPDATE_QUICK_ADD_QUANTITY{
        CLASS, QStringLiteral("update_quick_add_quantity")};
    static inline const EventKey UPDATE_QUICK_ADD_CUSTOMER{
        CLASS, QStringLiteral("update_quick_add_customer")};
    static inline const EventKey UPDATE_QUICK_ADD_DEFAULT_CUST{
        CLASS, QStringLiteral("update_quick_add_default_cust")};
    static inline const EventKey UPDATE_QUICK_ADD_DESCRIPTION{
        CLASS, QStringLiteral("update_quick_add_description")};
    static inline const EventKey NO_PRODUCT_EXIST{CLASS, QStringLiteral("no_product_exist")};
    // The unusual ending is the same in the constant and in the text. Renaming the constant is
    // checked by the compiler; changing the text is not, and has to be done together with whatever
    // code spells it out.
    static inline const EventKey PRODUCT_ID_ERROOR{CLASS, QStringLiteral("product_id_erroor")};
    static inline const EventKey CUSTOMER_ERROR{CLASS, QStringLiteral("customer_error")};
    static inline const EventKey QUANTITY_ERROR{CLASS, QStringLiteral("quantity_error")};
    static inline const EventKey SEGMENTED_ORDER_ERROR{CLASS,
                                                       QStringLiteral("segmented_order_error")};
    static inline const EventKey RESET_VIEW{CLASS, QStringLiteral("reset_view")};
    static inline const EventKey SHOW_VALIDATION_ERROR{CLASS,
                                                       QStringLiteral("show_validation_error")};
    static inline const EventKey POP_LOGIN_VIEW{CLASS, QStringLiteral("pop_login_view")};
    static inline const EventKey SHOW_PINCODE_ERROR{CLASS, QStringLiteral("show_pincode_error")};
    // Differs from UPDATE_DATA_TO_BROCHURE just below by the word "customer"; the two texts are
    // different, so a receiver of one does not get the other.
    static inline const EventKey UPDATE_CUSTOMER_DATA_TO_BROCHURE{
        CLASS, QStringLiteral("update_customer_data_to_brochure")};
    static inline const EventKey UPDATE_DATA_TO_BROCHURE{CLASS,
                                                         QStringLiteral("update_data_to_brochure")};
    // Not the same as WishlistEvent::SHOW_VIEW, which has another class name and another text; a
    // receiver of one is not reached by the other.
    static inline const EventKey SHOW_WISHLIST{CLASS, QStringLiteral("show_wishlist")};
    static inline const EventKey SHOW_PINVIEW{CLASS, QStringLiteral("show_pinview")};
    static inline const EventKey RESET_PINVIEW{CLASS, QStringLiteral("reset_pinview")};
    static inline const EventKey NEW_PINVIEW{CLASS, QStringLiteral("new_pinview")};
    static inline const EventKey RESET_FORGOT_PINVIEW{CLASS,
                                                      QStringLiteral("reset_forgot_pinview")};
    // Written "pin_view" in the text, where the neighbouring keys have "pinview". A text put
    // together from the pattern of the neighbours would not match this key.
    static inline const EventKey SKIP_PINVIEW{CLASS, QStringLiteral("skip_pin_view")};
    // The spelling PENDIGN is part of the text as well, which keeps this key distinct from the two
    // that follow with "pending".
    static inline const EventKey SHOW_CUST_PENDIGN_ORDERS{
        CLASS, QStringLiteral("show_cust_pendign_orders")};
    static inline const EventKey SHOW_CUST_PENDING_ORDERS_VIEW{
        CLASS, QStringLiteral("show_cust_pending_orders_view")};
    static inline const EventKey SHOW_CUST_PENDING_ORDER_DETAIL{
        CLASS, QStringLiteral("show_cust_pending_order_detail")};
    static inline const EventKey SHOW_ORDER_DASHBOARD{CLASS,
                                                      QStringLiteral("show_order_dashboard")};
    static inline const EventKey CUST_PENDING_ORDER_DETAIL_NOT_FOUND{
        CLASS, QStringLiteral("cust_pending_order_detail_not_found")};
    // The spelling HISOTRY runs through the three history keys, in constant and text alike, so a
    // search for the usual spelling finds none of them.
    static inline const EventKey SHOW_ORDER_HISOTRY{CLASS, QStringLiteral("show_order_hisotry")};
    static inline const EventKey ORDER_HISOTRY_NOT_FOUND{CLASS,
                                                         QStringLiteral("order_hisotry_not_found")};
    static inline const EventKey SHOW_ORDER_HISOTRY_DETAIL{
        CLASS, QStringLiteral("show_order_hisotry_detail")};
    // Three close names stand for three different keys: show_my_orders here, and
    // show_my_order_list and show_my_order_view further down. Pick by the whole name when
    // registering.
    static inline const EventKey SHOW_MY_ORDERS{CLASS, QStringLiteral("show_my_orders")};
    static inline const EventKey SHOW_MY_ORDER_DETAIL{CLASS,
                                                      QStringLiteral("show_my_order_detail")};
    static inline const EventKey MY_ORDER_DETAIL_NOT_FOUND{
        CLASS, QStringLiteral("my_order_detail_not_found")};
    static inline const EventKey MY_ORDER_COUNT_UPDATED{CLASS,
                                                        QStringLiteral("my_order_count_updated")};
    // The failing counterpart is SHOW_ORDER_SUBMIT_ERROR, whose words stand in a different order,
    // so neither text can be derived from the other.
    static inline const EventKey SUBMIT_ORDER_SUCCESS{CLASS,
                                                      QStringLiteral("submit_order_success")};
    static inline const EventKey SHOW_ORDER_SUBMIT_ERROR{CLASS,
                                                         QStringLiteral("show_order_submit_error")};
    static inline const EventKey ORDER_RETURN_ERROR{CLASS, QStringLiteral("order_return_error")};
    static inline const EventKey DELETE_ORDER_ERROR{CLASS, QStringLiteral("delete_order_error")};
    static inline const EventKey SHOW_ORDER_SUMMARY{CLASS, QStringLiteral("show_order_summary")};
    static inline const EventKey SHOW_ORDER_REVIEW{CLASS, QStringLiteral("show_order_review")};
    static inline const EventKey SHOW_SHIPPING_ADDRESS{CLASS,
                                                       QStringLiteral("show_shipping_address")};
    // The text is show_shipping_arrived, without the word "address" and with a "show" that the
    // constant does not have.
    static inline const EventKey SHIPPING_ADDRESS_ARRIVED{CLASS,
                                                          QStringLiteral("show_shipping_arrived")};
    // Three near-identical texts follow one another: update_shipping_address,
    // shipping_address_updated and update_shipping_address_error. The first is also the beginning
    // of the third, so they too must be compared whole.
    static inline const EventKey UPDATE_SHIPPING_ADDRESS{CLASS,
                                                         QStringLiteral("update_shipping_address")};
    static inline const EventKey SHIPPING_ADDRESS_UPDATED{
        CLASS, QStringLiteral("shipping_address_updated")};
    static inline const EventKey UPDATE_SHIPPING_ADDRESS_ERROR{
        CLASS, QStringLiteral("update_shipping_address_error")};
    static inline const EventKey NO_PICKUP_ADDRESS_FOUND{CLASS,
                                                         QStringLiteral("no_pickup_address_found")};
    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED{
        CLASS, QStringLiteral("pup_address_data_arrived")};
    static inline const EventKey SHARE_MULTIMEDIA{CLASS, QStringLiteral("share_multimedia")};
    static inline const EventKey UPDATE_ACCESS_CODE{CLASS, QStringLiteral("update_access_code")};
    static inline const EventKey UPDATE_ACCESS_TOKEN{CLASS, QStringLiteral("update_access_token")};
    static inline const EventKey SEND_MESSAGE{CLASS, QStringLiteral("send_message")};
    static inline const EventKey SET_FAVORITE{CLASS, QStringLiteral("set_favorite")};
    static inline const EventKey CLOSE_OPEN_ITEM{CLASS, QStringLiteral("close_open_item")};
    static inline const EventKey SHOW_MY_MESSAGE_LIST{CLASS,
                                                      QStringLiteral("show_my_message_list")};
    static inline const EventKey NO_MESSAGE_FOUND{CLASS, QStringLiteral("no_message_found")};
    static inline const EventKey UPDATE_MESSAGE_STATUS{CLASS,
                                                       QStringLiteral("update_message_status")};
    // The text is just delete_message, without the "success" of the constant; a log that prints
    // the text shows what looks like a request.
    static inline const EventKey DELETE_MESSAGE_SUCCESS{CLASS, QStringLiteral("delete_message")};
    static inline const EventKey SHOW_SPECIAL_OFFERS{CLASS, QStringLiteral("show_special_offers")};
    static inline const EventKey SHOW_IN_ORDER_OFFERS{CLASS,
                                                      QStringLiteral("show_in_order_offers")};
    static inline const EventKey SHOW_MY_ORDER_LIST{CLASS, QStringLiteral("show_my_order_list")};
    static inline const EventKey SHOW_DEMO_ITEMS_LIST{CLASS,
                                                      QStringLiteral("show_demo_items_list")};
    static inline const EventKey DEMO_ITEMS_LIST_FAILURE{CLASS,
                                                         QStringLiteral("demo_items_list_failure")};
    static inline const EventKey SHOW_BROCHURE_PACKS_LIST{
        CLASS, QStringLiteral("show_brochure_packs_list")};
    static inline const EventKey BROCHURE_PACKS_LIST_FAIL{
        CLASS, QStringLiteral("brochure_packs_list_fail")};
    // The text has "pickup" as one word, the constant PICK_UP as two.
    static inline const EventKey PICK_UP_GEO_LOCATION_FAILURE{
        CLASS, QStringLiteral("pickup_geo_location_failure")};
    static inline const EventKey ON_MOBILE_FORM_ITEM_ERROR{
        CLASS, QStringLiteral("on_mobile_form_item_error")};
    static inline const EventKey CLOSE_POPUP{CLASS, QStringLiteral("close_popup")};
    // The text reads show_price_detials, letter for letter; the constant hides the difference as
    // long as both ends use it.
    static inline const EventKey SHOW_PRICE_DETAILS{CLASS, QStringLiteral("show_price_detials")};
    static inline const EventKey SHOW_PRICE_NOT_FOUND{CLASS,
                                                      QStringLiteral("show_price_not_found")};
    static inline const EventKey SHOW_MY_ORDER_VIEW{CLASS, QStringLiteral("show_my_order_view")};
    static inline const EventKey SHOW_VALIDATE_PASSWORD_POPUP{
        CLASS, QStringLiteral("show_validate_password_popup")};
    static inline const EventKey MAX_PIN_ATTEMPTED{CLASS, QStringLiteral("max_pin_attempted")};
    static inline const EventKey PROFILE_PHOTO_LEGAL_NOTICE_AGREE{
        CLASS, QStringLiteral("profile_photo_legal_notice_agree")};
    // Success and failure are separate keys. A receiver that waits for the end of a payment, for
    // example to take down a busy display, needs both.
    static inline const EventKey QUICK_PAYMENT_SUCCESS{CLASS,
                                                       QStringLiteral("quick_payment_success")};
    static inline const EventKey QUICK_PAYMENT_FAILURE{CLASS,
                                                       QStringLiteral("quick_payment_failure")};
    // The loads for quick pay and for payment have their own loaded and failure keys below. The
    // purpose is thus in the key, and the receiver of one flow is not woken by the other flow's
    // answer.
    static inline const EventKey REP_PROFILE_LOAD_FAILURE{
        CLASS, QStringLiteral("rep_profile_load_failure")};
    static inline const EventKey REP_PROFILE_LOADED_FOR_QUICK_PAY{
        CLASS, QStringLiteral("rep_profile_loaded_for_quick_pay")};
    static inline const EventKey REP_PROFILE_LOAD_FAILURE_FOR_QUICK_PAY{
        CLASS, QStringLiteral("rep_profile_load_failure_for_quick_pay")};
    static inline const EventKey REP_PROFILE_LOADED_FOR_PAYMENT{
        CLASS, QStringLiteral("rep_profile_loaded_for_payment")};
    static inline const EventKey REP_PROFILE_LOAD_FAILURE_FOR_PAYMENT{
        CLASS, QStringLiteral("rep_profile_load_failure_for_payment")};
    static inline const EventKey BEAUTY_CENTER_SELECTED{CLASS,
                                                        QStringLiteral("beauty_center_selected")};
    static inline const EventKey DEL_ADDRS_SELECTED{CLASS, QStringLiteral("del_addrs_selected")};
    static inline const EventKey SEARCH_PICKUP_ADDRESS{CLASS,
                                                       QStringLiteral("search_pickup_address")};
    static inline const EventKey UPDATE_DASHBOARD_DATA{CLASS,
                                                       QStringLiteral("update_dashboard_data")};
    // Written with the singular "detail" in the text and the plural in the constant.
    static inline const EventKey PRICING_DETAILS_LOADED{CLASS,
                                                        QStringLiteral("pricing_detail_loaded")};
    static inline const EventKey PRICING_DETAILS_NOT_LOADED{
        CLASS, QStringLiteral("pricing_detail_not_loaded")};
    // The text spells the word as "stcok", so it matches only code that uses the constant or the
    // same letters.
    static inline const EventKey SHOW_OUT_OF_STOCK_ITEM_VIEW{
        CLASS, QStringLiteral("show_out_of_stcok_item_view")};
    static inline const EventKey NO_OUT_OF_STOCK_ITEMS_FOUND{
        CLASS, QStringLiteral("pricing_detail_not_loaded")};
    static inline const EventKey ITEM_AVAILABILITY_DETAILS_LOADED{
        CLASS, QStringLiteral("item_availability_details_loaded")};
    static inline const EventKey ALL_AVAILABLE_ITEMS_FOUND{
        CLASS, QStringLiteral("all_available_items_found")};
    // The text ends in a triple s, which code that writes it out has to repeat.
    static inline const EventKey ORDER_DELETED_ON_MERGE_SUCCESS{
        CLASS, QStringLiteral("order_deleted_on_merge_successs")};
    static inline const EventKey SHOW_ZANT_VIEW{CLASS, QStringLiteral("show_zant_view")};

    // The key is not checked against CLASS, so a key of another class is accepted too and decides
    // who receives the event. Without data the receiver gets an invalid QVariant, which toMap()
    // turns into an empty map. Unlike the other event classes of this folder, this one lets the
    // sender set bubbles and cancelable; to change either, data has to be given first.
    explicit ViewEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                       bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
