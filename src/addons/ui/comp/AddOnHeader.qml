import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The action bar of an add-on step: the back icon, the title with the step line under it in
// the flow (the title alone, centred, outside it) and, where the step has one, the bag icon.
HeaderNavigation {
    id: header

    property string title: ""
    property string stepLine: ""
    property bool showSteps: false
    property bool showBag: true
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    signal backTapped()

    anchors.top: parent.top
    lblViewTitle.text: header.title
    lblViewTitle.textFormat: Text.PlainText
    lblViewTitle.visible: !header.showSteps

    Component.onCompleted: {
        backButton.parent = navBar
        bag.parent = actionBar
        titles.parent = titleBar
    }

    IconButton {
        id: backButton
        objectName: "backButton"
        styleName: "iconBackButtonSettings"
        Component.onCompleted: isRTL(true)
        // Acted on once the press has been taken in, not while the button is still updating.
        onDownChanged: {
            if (down)
                Qt.callLater(header.backTapped) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        }
    }
    Loader {
        id: bag
        objectName: "bagIconHolder"
        active: header.showBag
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        source: header.bagIconUrl
    }
    Column {
        id: titles
        visible: header.showSteps
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        BexaLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "text16HelveticaBold"
            color: header.lblViewTitle.color
            textFormat: Text.PlainText
            text: header.title
        }
        BexaLabel {
            objectName: "stepCounter"
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "text12HelveticaNormal"
            color: header.lblViewTitle.color
            textFormat: Text.PlainText
            text: header.stepLine
        }
    }
}
