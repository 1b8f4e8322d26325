import QtQuick
import QtWebEngine

// The desktop's page for DesktopNativeWebView, which drives it and hears the signals below.
// Only the main frame's navigations count as a new location.
WebEngineView {
    id: page

    signal pageLoaded()
    signal pageFailed(string message)
    signal pageNavigating(string location)
    signal pageFocusChanged(bool focused)

    visible: false

    onLoadingChanged: info => {
        // The error text holds leftovers even on success: the status is what counts.
        if (info.status === WebEngineView.LoadSucceededStatus)
            page.pageLoaded()
        else if (info.status === WebEngineView.LoadFailedStatus)
            page.pageFailed(info.errorString)
    }
    onNavigationRequested: request => {
        if (request.isMainFrame)
            page.pageNavigating(request.url.toString())
    }
    onActiveFocusChanged: page.pageFocusChanged(activeFocus)
}
