pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// The web ordering service in one web view over the whole screen, signed in. The screen has
// neither menu nor back key; it stays alive while other screens cover it, so coming back
// finds the same page. Its web view is made once the web view's store is ready (or after a
// web ordering sync) and comes and goes as the presentation model says.
MobileView {
    id: view
    objectName: "zantInAppView"
    screenName: "Zant"
    viewPageName: "Zant:Zant"
    viewSection: "Zant"
    actionBarVisible: false
    isMenuShow: false
    isBackActive: false
    keepAliveWhenCovered: true

    readonly property alias presentationModel: pm
    property StageWebViewContainer webView: null

    function createWebView() {
        if (webView)
            return
        webView = webComponent.createObject(view, {
                                                "x": 0,
                                                "y": 0,
                                                "width": AppConstants.appWidth,
                                                "height": AppConstants.appHeight
                                            })
        pm.attachPage(webView.stageWebView)
    }

    Component.onCompleted: pm.start()
    onIsCoveredChanged: isCovered ? pm.cover() : pm.uncover()
    onTearDown: {
        pm.release()
        if (webView) {
            webView.visible = false
            webView.dispose()
            webView.destroy()
            webView = null
        }
    }

    ZantInAppViewPM {
        id: pm
        onWebViewWanted: view.createWebView()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Component {
        id: webComponent

        StageWebViewContainer {
            objectName: "zantWebView"
            visible: pm.webViewShown
        }
    }
}
