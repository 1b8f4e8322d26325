import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// The pick-up points of the current search on the map page. With a chosen point (selectedAddr,
// set by the opener before open) the header area names it and offers its selection; a tap on
// a marker names that point instead. Without one only the header and the map show.
PopOverView {
    id: view
    objectName: "shippingCenterMapPopOverView"
    screenName: "orders_shipping_center"
    viewSection: "Orders"
    viewPageName: "Orders:Summary:shipping:PickupDetail:MapView"

    property var selectedAddr: null
    // The pick-up group's type choice; points of another type are not matched.
    property string pupTypFilter: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property real headerAreaBottom: pm.hasRecord
                                             ? addressLabel.y + addressLabel.height
                                               + 60 * scaleFactor
                                             : header.height
    property StageWebViewContainer webView: null

    function createWebView() {
        if (webView)
            return
        webView = webComponent.createObject(view, {
                                                "x": 0,
                                                "y": headerAreaBottom,
                                                "width": AppConstants.appWidth,
                                                "height": Math.max(0, AppConstants.appHeight
                                                                   - headerAreaBottom)
                                            })
        pm.attachPage(webView.stageWebView)
    }

    function disposeWebView() {
        if (!webView)
            return
        webView.dispose()
        webView.destroy()
        webView = null
    }

    function selectAddress() {
        pm.select()
        disposeWebView()
        close()
    }

    function cancelMap() {
        pm.cancel()
        disposeWebView()
        close()
    }

    Component.onCompleted: {
        pm.pupTypFilter = pupTypFilter
        pm.selectedAddr = selectedAddr
        pm.prepareMap()
    }
    onTearDown: {
        pm.release()
        disposeWebView()
    }

    ShippingCenterMapOverViewPM {
        id: pm
        onWebViewReady: view.createWebView()
    }

    Component {
        id: webComponent

        StageWebViewContainer {
            objectName: "mapWebView"
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.chk_pup_page_title
        showActionButton: false
        onCancelButtonHandler: view.cancelMap()
    }

    BexaLabel {
        id: locationLabel
        objectName: "locationLabel"
        visible: pm.hasRecord
        x: 12 * view.scaleFactor
        y: header.height + 12 * view.scaleFactor
        width: selectButton.x - x - 12 * view.scaleFactor
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        text: pm.locationText
    }

    BexaLabel {
        id: addressLabel
        objectName: "addressLabel"
        visible: pm.hasRecord
        x: locationLabel.x
        y: locationLabel.y + locationLabel.height + 6 * view.scaleFactor
        width: locationLabel.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text13HelveticaNormal"
        text: pm.addressText
    }

    StyleableButton {
        id: selectButton
        objectName: "selectButton"
        visible: pm.hasRecord
        width: 110 * view.scaleFactor
        height: 36 * view.scaleFactor
        x: view.width - width - 12 * view.scaleFactor
        y: header.height + 12 * view.scaleFactor
        label: Texts.chk_btn_select_address
        onClicked: view.selectAddress()
    }
}
