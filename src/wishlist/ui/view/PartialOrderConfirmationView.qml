import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Wishlist

// Pushed when only some of a representative's customer orders were placed: the result of each
// order sent (its number or "Failed"), and Retry back to the bag, which by then holds only the
// lines not placed. Nothing is sent from here.
MobileView {
    id: view
    objectName: "partialOrderConfirmationView"
    screenName: "partial_order"
    viewSection: "Orders"
    viewPageName: ""
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    // The order-number text, or a record holding it as orderID.
    readonly property string orderNumbers: navData === undefined || navData === null ? ""
                                           : navData.orderID !== undefined ? String(navData.orderID)
                                           : String(navData)

    OrderOutcomePM {
        id: pm
    }

    OrderOutcomePage {
        anchors.fill: parent
        title: Texts.orders_partial_ord_submit_hdr
        panel.partialSubmitText: Texts.orders_partial_ord_submit_txt
        panel.retryText: Texts.orders_partial_ord_submit_btn
        panel.orderID: view.orderNumbers
        onBack: pm.back()
    }
}
