import QtQuick
import QtQuick.Controls
import Bexa.Shell

// The landing splash: the logo where the launch splash showed it and a wait indicator below;
// closeSplash slides the logo up to its resting top.
LandingSplash {
    id: splash
    objectName: "landingSplashScreen"

    readonly property real logoWidth: StyleSheet.number("landingSplash", "logoWidth", 152)
    readonly property real logoHeight: StyleSheet.number("landingSplash", "logoHeight", 28)
    readonly property real centreTop: (height - logoHeight) / 2

    Rectangle {
        anchors.fill: parent
        color: StyleSheet.color("landingSplash", "backgroundColor", "#F4F4F4")
    }

    Image {
        id: logo
        objectName: "landingSplashLogo"
        width: splash.logoWidth
        height: splash.logoHeight
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.centreTop + (splash.restingTop - splash.centreTop) * splash.slideProgress
        source: StyleSheet.image("landingSplash")
    }

    BusyIndicator {
        objectName: "landingSplashIndicator"
        running: splash.spinning
        visible: running
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.y + logo.height + 24 * StyleSheet.scaleFactor
    }
}
