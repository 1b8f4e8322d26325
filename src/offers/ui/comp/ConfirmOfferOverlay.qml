import QtQuick
import Bexa.Offers

// Asks for the order type and, unless showCustomerList is off, the customer of an offer add.
OfferOverlayPanel {
    withOrderType: true
}
