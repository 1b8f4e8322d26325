#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "forms/model/vo/AddressFilterVO.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The rules of the delivery-choice pop-over that need no screen: its tabs, the saved addresses
// a market lists, the temporary address form's fields, how a pick-up point or a beauty centre
// becomes a delivery address, the pick-up rows' texts and states, and the search radius.
class ShippingEditRules {
public:
    // The tab names a tab text is recognised as.
    static inline const QString DELIVERY_TAB = QStringLiteral("delivery");
    static inline const QString PICKUP_TAB = QStringLiteral("pickUp");
    static inline const QString BEAUTY_TAB = QStringLiteral("beauty");
    static inline const QString ALL_TYPES = QStringLiteral("all");
    static inline const QString LINE_NRS = QStringLiteral("{lineNrs}");
    static constexpr int DEFAULT_RADIUS_MAX = 50;

    struct TabTexts {
        QString delivery;
        QString pickUp;
        QString beauty;
    };
    // In the order beauty centre, delivery address, pick-up, each when its flag is set.
    static QStringList tabList(bool beauty, bool delivery, bool pickUp, const TabTexts& texts);
    // The first of delivery, pick-up, beauty whose text equals the selected one; "" for none.
    static QString tabFor(const QString& selected, const TabTexts& texts);

    // The saved addresses the delivery tab lists, each with sourceIndex, its place in the
    // model's list: in PL only those of the chosen order type; elsewhere each delivery id once.
    static QVariantList savedAddresses(const QVariant& delivAddr, const QString& market,
                                       const QString& chosenOrderTyp);
    static bool offersTemporaryAddress(const QString& market, const QString& orderTyp);
    // The temporary address form's fields: in RO without those the order type excludes.
    static QList<FieldItemVO> temporaryAddressFields(const QList<FieldItemVO>& fields,
                                                     const QString& market,
                                                     const QString& orderTyp);
    static std::optional<AddressFilterVO> temporaryAddressFilter(const QString& market,
                                                                 const QString& orderTyp);
    // Every value of the form's addr object whose name is a field of the record.
    static DeliveryAddressVO deliveryFromForm(const QVariantMap& addr);

    static DeliveryAddressVO deliveryFromPickUp(const PickupAddressVO& point);
    // dlvryId is the code as a number (NaN when it is none); ordCmntTxt the instruction.
    static DeliveryAddressVO deliveryFromBeautyCenter(const BeautyCenterAddressVO& centre,
                                                      const std::optional<QString>& instruction);
    // The point the drop-down search names: the addr values by name, "@" in line 1 as ",".
    static PickupAddressVO pickUpFromForm(const QVariantMap& addr);

    // The row text: name, lines, then place, province, country, zip and hours on lines of
    // their own, tidied.
    static QString pickUpRowText(const PickupAddressVO& point);
    struct RowState {
        bool previousLabel = false;
        bool selectEnabled = true;
        QString message;
        bool mapLink = false;
    };
    static RowState pickUpRowState(const PickupAddressVO& point, int isCodRep,
                                   int enablePUPByGeoCode, const QString& codErrorText,
                                   const QString& itemErrorTemplate);
    static QString withLineNrs(const QString& templateText, const QString& lineNrs);
    // Points of the type code ("all" or "" keeps every point).
    static QVariantList filterByType(const QVariantList& points, const QString& pupCode);

    // Lines 1 to 8, city, province, zip: line 1 always starts the text.
    static QString beautyCenterAddressText(const BeautyCenterAddressVO& centre);
    // The blanks-tidied instruction; none when the field is hidden or empty.
    static std::optional<QString> beautyInstruction(bool shown, const QString& text);

    // Markets whose postal code travels inside the address text of a geocoding.
    static bool postalCodeInAddress(const QString& market);
    // The device search and an address search without a radius above 0 take radiusMax.
    static double searchRadius(bool device, double distanceRange, double radiusMax);
};
