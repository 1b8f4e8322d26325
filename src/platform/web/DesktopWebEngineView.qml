import QtQuick
import QtWebEngine

// The desktop's page for DesktopNativeWebView, which drives it and hears the signals below.
// Only the main frame's navigations count as a new location. Addresses of the app's own
// schemes are page calls for the script bridge: they are handed on and never loaded; a frame
// inside the page (another site's, perhaps) is not the page, so its calls are dropped. Qt
// WebEngine shows some of them only as a load that starts (and then fails), so both places
// catch them.
WebEngineView {
    id: page

    signal pageLoaded()
    signal pageFailed(string message)
    signal pageNavigating(string location)
    signal pageFocusChanged(bool focused)
    signal pageCall(string address)

    function isPageCall(address) {
        return address.startsWith("tuoba:") || address.startsWith("about:%5BSWVData%5D")
                || address.startsWith("about:[SWVData]")
    }

    function runScript(script) {
        page.runJavaScript(script)
    }

    visible: false

    onLoadingChanged: info => {
        const address = info.url.toString()
        if (page.isPageCall(address)) {
            if (info.status === WebEngineView.LoadStartedStatus) {
                page.stop()
                page.pageCall(address)
            }
            return
        }
        // The error text holds leftovers even on success: the status is what counts.
        if (info.status === WebEngineView.LoadSucceededStatus)
            page.pageLoaded()
        else if (info.status === WebEngineView.LoadFailedStatus)
            page.pageFailed(info.errorString)
    }
    onNavigationRequested: request => {
        const address = request.url.toString()
        if (page.isPageCall(address)) {
            request.action = WebEngineNavigationRequest.IgnoreRequest
            if (request.isMainFrame)
                page.pageCall(address)
            return
        }
        if (request.isMainFrame)
            page.pageNavigating(address)
    }
    onActiveFocusChanged: page.pageFocusChanged(activeFocus)
}
