import QtQuick
import Bexa.Shell

// The launch splash: the logo of the density class, unscaled, on the app's background colour.
// The application object removes it once the landing splash is up and the launch splash has
// been shown long enough.
Rectangle {
    id: launchSplash
    objectName: "launchSplash"
    color: StyleSheet.color("launchSplash", "backgroundColor", "#F4F4F4")

    Image {
        objectName: "launchSplashLogo"
        width: StyleSheet.number("launchSplash", "logoWidth", 152)
        height: StyleSheet.number("launchSplash", "logoHeight", 28)
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        anchors.centerIn: parent
        source: StyleSheet.image("launchSplash")
    }

    // Touches wait until the app is there.
    MouseArea {
        anchors.fill: parent
    }
}
