import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// Where the public profile's address lies: the market's map page in a web view, centred on
// repLocation (set by the opener before open), and under it a short text with the privacy
// links. The web view comes once the overlay has slid in and the view's store is ready; the
// panel once the page has loaded. Nothing is saved here.
PopOverView {
    id: view
    objectName: "repAddressOnMapPopOverView"

    property string repLocation: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property real panelHeight: pm.panelHeight(body.height, 25 * scaleFactor, scaleFactor)
    property StageWebViewContainer webView: null

    function createWebView() {
        if (webView)
            return
        const place = pm.webViewRect(AppConstants.appWidth, AppConstants.appHeight, panelHeight,
                                     scaleFactor)
        webView = webComponent.createObject(view, {
                                                "x": place.x,
                                                "y": place.y,
                                                "width": place.width,
                                                "height": place.height
                                            })
        pm.attachPage(webView.stageWebView, pm.mapAddress(repLocation))
    }

    function disposeWebView() {
        if (!webView)
            return
        webView.dispose()
        webView.destroy()
        webView = null
    }

    function closeMap() {
        disposeWebView()
        close()
    }

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            pm.prepareStore()
    }
    // The presentation model goes with the overlay.
    onTearDown: {
        pm.release()
        disposeWebView()
    }

    RepAddressOnMapPresentationModel {
        id: pm
        onStoreReady: view.createWebView()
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
        headerText: Texts.esp_map_view_page_title
        showActionButton: false
        onCancelButtonHandler: view.closeMap()
    }

    Column {
        id: panel
        objectName: "mapPanel"
        visible: pm.pageLoaded
        y: pm.panelY(AppConstants.appHeight, view.panelHeight, view.scaleFactor)
        width: parent.width
        leftPadding: 12 * view.scaleFactor
        rightPadding: 12 * view.scaleFactor
        topPadding: 25 * view.scaleFactor
        bottomPadding: 15 * view.scaleFactor
        spacing: 6 * view.scaleFactor

        BexaLabel {
            id: body
            objectName: "mapBody"
            width: panel.width - panel.leftPadding - panel.rightPadding
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: Texts.esp_map_view_page_body
        }
        LinkButton {
            objectName: "privacyLink"
            width: body.width
            height: 25 * view.scaleFactor
            themeColor: "black"
            iconType: "arrow_icon_next"
            labelStyleName: "text13HelveticaNormal"
            label: Texts.global_privacy
            onClicked: pm.openPrivacyStatement()
            Component.onCompleted: isRTL(true)
        }
        LinkButton {
            objectName: "googlePrivacyLink"
            width: body.width
            height: 25 * view.scaleFactor
            themeColor: "black"
            iconType: "arrow_icon_next"
            labelStyleName: "text13HelveticaNormal"
            label: Texts.global_google_privacy_txt
            onClicked: pm.openGooglePrivacyStatement()
            Component.onCompleted: isRTL(true)
        }
    }
}
