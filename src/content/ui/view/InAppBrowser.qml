import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// A web page, a stored picture or an HTML text over the whole app, opened by the application
// controller for each request. HTML texts show with their scripts off; addresses load only
// when the presentation model allows them. Laid out left to right when its creator says "ltr".
PopOverView {
    id: browser
    objectName: "inAppBrowser"
    viewClassName: "InAppBrowser"
    screenName: "InAppBrowser"
    viewPageName: "Launch:InAppBrowser"
    viewSection: "Launch"

    property string title: ""
    property string url: ""
    property string txt: ""
    property bool hasFooter: false
    property string footerText: ""
    property bool showDashboard: false
    property string layoutDirection: ""
    readonly property alias page: page
    property bool created: false
    property bool closing: false

    LayoutMirroring.enabled: layoutDirection === "ltr" ? false : AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    function closeBrowser() {
        if (closing)
            return
        closing = true
        if (showDashboard)
            Bus.raise(InAppBrowserEvent.SHOW_ORDER_DASHBOARD)
        close()
    }

    // The text wins over an address; an empty address leaves the page as it is.
    function showPage() {
        if (!created)
            return
        if (txt !== "") {
            page.webView.javaScriptEnabled = false
            page.webView.text = txt
            return
        }
        const address = pm.loadableAddress(url)
        // A stored picture needs no scripts, and with them off it reaches no other file.
        page.webView.javaScriptEnabled = !pm.isStoredFile(address)
        if (address !== "")
            page.webView.url = address
    }

    onUrlChanged: showPage()
    onTxtChanged: showPage()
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
        hasFooter: browser.hasFooter
        footerText: browser.footerText
        onCloseRequested: browser.closeBrowser()
    }
}
