import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Offers

// The confirmation overlay of an offer detail pop-over, made once per pop-over, laid on top of
// the application and parked just below its bottom edge. It slides up in 0.3 s when the add
// sequence asks for it, away again on closeModal, and comes back at once on showModal; its
// confirm goes to the add sequence.
Item {
    id: host

    // The add sequence: showCustomerList, addEnabled and overlayConfirmed().
    property QtObject flow: null
    readonly property alias overlay: overlay
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property Item stage: Window.window ? Window.window.contentItem : null
    readonly property real hiddenY: overlay && overlay.parent ? overlay.parent.height : 0
    readonly property real shownY: overlay ? hiddenY - overlay.height - 20 * scaleFactor : 0
    readonly property bool sliding: slide.running

    function slideUp() {
        overlay.visibilty = true
        overlay.showCustomerList = flow ? flow.showCustomerList : true /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        slideTo(shownY)
    }
    function slideDown() {
        slideTo(hiddenY)
    }
    function showAtOnce() {
        slide.stop()
        overlay.y = shownY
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

    ConfirmOfferOverlay {
        id: overlay
        objectName: "confirmOfferOverlay"
        parent: host.stage ? host.stage : host
        z: 1000
        y: host.hiddenY
        showCustomerList: host.flow ? host.flow.showCustomerList : true /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        confirm.label: Texts.chk_offr_btn_confirm_add
        confirm.enabled: host.flow ? host.flow.addEnabled : false /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        cancel.label: Texts.global_button_cancel
        onCloseModal: host.slideDown()
        onShowModal: host.showAtOnce()
        onAddToOrder: {
            if (host.flow)
                host.flow.overlayConfirmed() /* qmllint disable type */ // flow is one of the two offer flows (add or variations), which share these members without a common base
        }
    }

    Tween {
        id: slide
        target: overlay
        property: "y"
        duration: 300
    }
}
