import QtQuick
import Bexa.Offers

// Asks only for the customer the items are added for.
OfferOverlayPanel {
    withOrderType: false
}
