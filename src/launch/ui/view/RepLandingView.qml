import QtQuick
import Bexa.Shell
import Bexa.Launch

// The market's landing splash, shown before its representatives sign in; it moves on by itself
// after the market's splash time.
MobileView {
    id: repLandingView
    objectName: "repLandingView"
    screenName: "user"
    viewPageName: "Launch:SelectUserType"
    viewSection: "Launch"
    actionBarVisible: false
    isBackActive: true

    readonly property alias presentationModel: pm

    onEntered: pm.activate()

    RepLandingPresentationModel {
        id: pm
    }

    Image {
        id: repImage
        objectName: "repImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: pm.imageSource
    }
}
