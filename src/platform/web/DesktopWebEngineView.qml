import QtQuick
import QtWebEngine

// The desktop's page for DesktopNativeWebView, which drives it and hears the signals below.
// Only the main frame's navigations count as a new location. Addresses of the app's own
// schemes are page calls for the script bridge: they are never loaded, and only the main
// frame's own calls are handed on. A frame inside the page (another site's, perhaps) can make
// its call look like the main frame's navigation (a link with target "_top"), so calls are
// not taken from navigations at all: a script in the main frame's own world, which the page's
// scripts cannot reach, hears the main document's navigations, cancels the calls among them and
// passes them on as console messages that start with callKey, a secret of this page that only
// that world knows. The engine tells a document only of the navigations that it, or a document
// of its own origin, starts: another origin's frame never reaches that script. What still
// arrives as a navigation or load of such an address is stopped and dropped.
WebEngineView {
    id: page

    // Set once, before the page is complete.
    property string callKey
    // The send rule for the server redirects of the page's navigations (PageRequestGuard).
    property QtObject requestGuard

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

    function callListener() {
        return "(function () {"
                + "var key = " + JSON.stringify(page.callKey) + ";"
                + "if (!window.navigation) return;"
                + "window.navigation.addEventListener('navigate', function (event) {"
                + "var address = event.destination.url;"
                + "if (!(address.indexOf('tuoba:') === 0 || address.indexOf('about:[SWVData]') === 0"
                + " || address.indexOf('about:%5BSWVData%5D') === 0)) return;"
                + "event.preventDefault();"
                + "console.log(key + ' ' + address);"
                + "});"
                + "})();"
    }

    visible: false

    Component.onCompleted: {
        if (page.callKey.length === 0)
            return
        const scripts = [{
            name: "bexaPageCalls",
            worldId: WebEngineScript.ApplicationWorld,
            injectionPoint: WebEngineScript.DocumentCreation,
            runsOnSubFrames: false,
            sourceCode: page.callListener()
        }]
        page.userScripts.collection = scripts /* qmllint disable type */ // Qt 6.4's type data lacks the script collection's type
    }

    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
        const prefix = page.callKey + " "
        if (page.callKey.length > 0 && message.startsWith(prefix))
            page.pageCall(message.substring(prefix.length))
    }
    onLoadingChanged: info => {
        const address = info.url.toString()
        if (page.isPageCall(address)) {
            if (info.status === WebEngineView.LoadStartedStatus)
                page.stop()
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
        if (request.navigationType === WebEngineNavigationRequest.RedirectNavigation
                && (!page.requestGuard || !page.requestGuard.allowsRedirect(page.url, request.url))) {
            request.action = WebEngineNavigationRequest.IgnoreRequest
            page.pageFailed(page.requestGuard ? page.requestGuard.refusal : "")
            return
        }
        if (page.isPageCall(address)) {
            request.action = WebEngineNavigationRequest.IgnoreRequest
            return
        }
        if (request.isMainFrame)
            page.pageNavigating(address)
    }
    onActiveFocusChanged: page.pageFocusChanged(activeFocus)
}
