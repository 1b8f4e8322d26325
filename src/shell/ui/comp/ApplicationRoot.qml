import QtQuick
import Bexa.Core
import Bexa.Shell

// What the app shows, bottom to top: the application (landing splash, page), the overlays, and
// the launch splash until the app is up. The application object builds into "application".
Item {
    id: root
    objectName: "applicationRoot"

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Item {
        objectName: "application"
        anchors.fill: parent
    }

    OverlayHost {
        objectName: "overlayHost"
        anchors.fill: parent
    }

    MultiDPISplashScreen {
        anchors.fill: parent
    }
}
