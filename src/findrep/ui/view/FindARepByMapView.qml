import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.FindRep

// The map search: the market's map page above, and at the foot the search button and the two
// privacy links, usable once the page has loaded. The search goes around the position the
// page last reported.
MobileView {
    id: view
    objectName: "findARepByMapView"
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property real bottomHeight: pm.bottomHeight(searchButton.height, scaleFactor)
    property StageWebViewContainer webView: null

    function createWebView() {
        if (webView)
            return
        // Below the header, so that its back button, the only way out, stays reachable.
        webView = webComponent.createObject(view, {
                                                "x": 0,
                                                "y": header.height,
                                                "width": AppConstants.appWidth,
                                                "height": Math.max(0, AppConstants.appHeight - header.height - view.bottomHeight)
                                            })
        pm.attachPage(webView.stageWebView)
        bottom.y = view.height - view.bottomHeight
        bottom.visible = true
    }

    function disposeWebView() {
        if (!webView)
            return
        webView.dispose()
        webView.destroy()
        webView = null
    }

    onEntered: pm.prepareStore()
    onTearDown: {
        pm.release()
        disposeWebView()
    }

    FindARepByMapPresentationModel {
        id: pm
        onStoreReady: view.createWebView()
    }

    BusListener {
        event: ViewEvent.SHOW_REP_RESULTS
        onReceived: pm.showResults()
    }
    BusListener {
        event: ViewEvent.SHOW_NO_REP_RESULTS
        onReceived: pm.showNoResults()
    }

    Binding {
        target: view.webView
        property: "visible"
        value: pm.webViewShown
        when: view.webView !== null
    }

    Component {
        id: webComponent
        StageWebViewContainer {
            objectName: "mapWebView"
        }
    }

    HeaderNavigation {
        id: header
        objectName: "mapSearchHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: Texts.crs_map_search_header
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: backButton.parent = navBar

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            width: icon.status === Image.Ready ? icon.implicitWidth : 40 * view.scaleFactor
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()

            BexaLabel {
                anchors.centerIn: parent
                visible: backButton.icon.status !== Image.Ready
                styleName: "text16HelveticaBold"
                text: AppConstants.isRtl ? "\u203A" : "\u2039"
            }
        }
    }

    Column {
        id: bottom
        objectName: "bottomGroup"
        visible: false
        enabled: pm.pageLoaded
        width: parent.width
        height: view.bottomHeight
        topPadding: 20 * view.scaleFactor
        leftPadding: 20 * view.scaleFactor
        rightPadding: 20 * view.scaleFactor
        spacing: 6 * view.scaleFactor

        StyleableButton {
            id: searchButton
            objectName: "searchButton"
            width: bottom.width - bottom.leftPadding - bottom.rightPadding
            height: 44 * view.scaleFactor
            label: Texts.find_rep_no_results_find_rep
            onClicked: pm.search()
        }
        LinkButton {
            objectName: "privacyLink"
            width: searchButton.width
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
            width: searchButton.width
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
