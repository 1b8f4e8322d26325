import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Wishlist

// Pushed when the customer's order was not accepted: says so and leads back to the bag, whose
// lines are all still there. Nothing is sent from here.
MobileView {
    id: view
    objectName: "submitOrderFailedView"
    screenName: "order_fail"
    viewSection: "Orders"
    viewPageName: ""
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    OrderOutcomePM {
        id: pm
    }

    OrderOutcomePage {
        anchors.fill: parent
        title: Texts.orders_failed_ord_submit_hdr
        panel.partialSubmitText: Texts.orders_failed_ord_submit_txt
        panel.retryText: Texts.orders_partial_ord_submit_btn
        onBack: pm.back()
    }
}
