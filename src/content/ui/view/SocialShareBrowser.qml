import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// A social network's share page over the whole app. When it goes, a web ordering page hidden
// for the share shows again.
PopOverView {
    id: browser
    objectName: "socialShareBrowser"
    viewClassName: "SocialShareBrowser"
    screenName: "SocialShareBrowser"
    viewPageName: "Launch:SocialShare"
    viewSection: "Launch"

    property string share_url: ""
    property string title: ""
    property string layoutDirection: ""
    readonly property alias page: page
    property bool created: false
    // Closed by its own header, not by the controller for the screen lock: a page shown again
    // then would be drawn over the lock.
    property bool closedByHeader: false

    LayoutMirroring.enabled: layoutDirection === "ltr" ? false : AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    function showPage() {
        if (!created)
            return
        const address = pm.loadableAddress(share_url)
        if (address !== "")
            page.webView.url = address
    }

    onShare_urlChanged: showPage()
    Component.onCompleted: {
        created = true
        showPage()
    }

    InAppBrowserPresentationModel {
        id: pm
    }

    BrowserPage {
        id: page
        title: browser.title
        onCloseRequested: {
            browser.closedByHeader = true
            browser.close()
        }
        onWebViewRemoved: {
            if (browser.closedByHeader)
                Bus.raise(ZantEvents.SHOW_STAGE_WEB_VIEW)
        }
    }
}
