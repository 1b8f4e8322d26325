/*
 * Declares the event keys for shipping results and choices, with one constructor for them all. A
 * sender picks a key and passes the data noted above it, and a listener must read the data
 * according to the same key, since it travels as an untyped QVariant and nothing here checks its
 * shape. Errors and results have separate keys, so a listener can name just the outcomes it
 * handles.
 */
#pragma once

#include "core/events/Event.h"

// The shipping model's results and the shipping screens' choices. Defined here, below the
// shipping, because the forms' pick-up levels handle two of them.
class ShippingAddressEvent : public Event {
public:
    // The keys below take this text in their own initialisation, so it must stay declared above
    // them.
    static inline const QString CLASS = QStringLiteral("ShippingAddressEvent");

    static inline const EventKey SHIPPING_DATA_ARRIVED{CLASS,
                                                       QStringLiteral("shipping_data_arrived")};
    static inline const EventKey SHIPPING_DATA_UPDATED{CLASS,
                                                       QStringLiteral("shipping_data_updated")};
    // {message, code}
    static inline const EventKey SHIPPING_DATA_ERROR{CLASS, QStringLiteral("shipping_data_error")};
    // {functionName, className, message, code, fieldName}
    static inline const EventKey SHIPPING_DATA_UPDATE_ERROR{
        CLASS, QStringLiteral("shipping_data_update_error")};
    // Declared for the screens; nothing raises it.
    static inline const EventKey SHIPPING_PICKUP_ERROR{CLASS,
                                                       QStringLiteral("shipping_pickup_error")};
    static inline const EventKey SHIPPING_ADDRESS_SELECTED{
        CLASS, QStringLiteral("shipping_address_selected")};
    // The PickupAddressVO.
    static inline const EventKey PICKUP_ADDRESS_SELECTED{CLASS,
                                                         QStringLiteral("pickup_address_selected")};
    // The typed temporary address.
    static inline const EventKey TEMP_ADDRESS_SELECTED{CLASS,
                                                       QStringLiteral("temp_address_selected")};
    // Has its own key beside GMAP_POP_UP_CLOSED, so the closing of one pop-up can be told from the
    // other's.
    static inline const EventKey POP_UP_CLOSED{CLASS, QStringLiteral("pop_up_closed")};
    static inline const EventKey GMAP_POP_UP_CLOSED{CLASS, QStringLiteral("gmap_pop_up_closed")};
    // The current record's selectedAddr.
    static inline const EventKey UPDATE_TEMP_ADDRESS_SELECTED{
        CLASS, QStringLiteral("update_temp_address_selected")};
    // The PickupAddressVO.
    static inline const EventKey VIEW_MAP_CLICKED{CLASS, QStringLiteral("view_map_clicked")};
    static inline const EventKey TIME_SLOT_UPDATE_SUCCESS{
        CLASS, QStringLiteral("time_slot_update_success")};
    // {message}
    static inline const EventKey TIME_SLOT_UPDATE_FAIL{CLASS,
                                                       QStringLiteral("time_slot_update_fail")};
    // This key and the two MOBILEFORM ones below have different texts, so a listener has to name
    // exactly the one it wants.
    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED{
        CLASS, QStringLiteral("pup_address_data_arrived")};
    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM{
        CLASS, QStringLiteral("pup_address_data_arrived_mobileform")};
    static inline const EventKey PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3{
        CLASS, QStringLiteral("pup_address_data_arrived_mobileform_level3")};
    // {message, code}
    static inline const EventKey PUP_ADDRESS_DATA_ERROR{CLASS,
                                                        QStringLiteral("pup_address_data_error")};
    // {chargeAmount, dlvryDt}
    static inline const EventKey SHIPPING_DATA_UPDATE_FORPYMT{
        CLASS, QStringLiteral("shipping_data_update_forpymt")};

    // Fixes bubbling on and cancelling off for each event here, unlike AddressCSVEvent, which
    // leaves both to the caller. Without a payload the data is an invalid QVariant.
    explicit ShippingAddressEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
