import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Offers

// The add-customer overlay of a detail pop-over, made once per pop-over, laid on top of the
// application and parked just below its bottom edge. It slides up in 0.3 s to 20 above the
// bottom when raised, away on closeModal, and comes back at once 10 above the bottom on
// showModal; its confirm goes to the add sequence's customerConfirmed().
Item {
    id: host

    property QtObject flow: null
    readonly property alias overlay: overlay
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property Item stage: Window.window ? Window.window.contentItem : null
    readonly property real hiddenY: overlay && overlay.parent ? overlay.parent.height : 0
    readonly property bool sliding: slide.running

    function raisedY(gap) {
        return hiddenY - overlay.height - gap * scaleFactor
    }
    function slideUp() {
        overlay.visibilty = true
        slideTo(raisedY(20))
    }
    function slideDown() {
        slideTo(hiddenY)
    }
    // Below the screen at once, the modal background hidden.
    function putAway() {
        slide.stop()
        overlay.y = hiddenY
        overlay.visibilty = false
    }
    function showAtOnce() {
        slide.stop()
        overlay.y = raisedY(10)
        overlay.visibilty = true
    }
    function slideTo(target) {
        slide.stop()
        slide.to = target
        slide.start()
    }
    function destroyOverlay() {
        slide.stop()
        overlay.destroy()
        overlay.visible = false
    }

    AddCustomerOverlay {
        id: overlay
        objectName: "addCustomerOverlay"
        parent: host.stage ? host.stage : host
        z: 1000
        y: host.hiddenY
        confirm.label: Texts.chk_offr_btn_confirm_add
        confirm.enabled: host.flow ? host.flow.addEnabled : false /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        cancel.label: Texts.global_button_cancel
        onCloseModal: host.slideDown()
        onShowModal: host.showAtOnce()
        onAddToOrder: {
            if (host.flow)
                host.flow.customerConfirmed() /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        }
    }

    Tween {
        id: slide
        target: overlay
        property: "y"
        duration: 300
    }
}
