import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// One branch ({selectedBranch}): its name, town and address, and directions from the device
// to it in the device's map app, after a confirmation that the user leaves the app.
MobileView {
    id: view
    objectName: "branchDetailView"
    screenName: "branch_detail"
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property var branch: navData && navData.selectedBranch ? navData.selectedBranch
                                                                    : null


    BranchDetailViewPM {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_DIRECTION_ON_MAP
        onReceived: {
            if (view.branch)
                pm.showDirections(view.branch)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "header"
        anchors.top: parent.top
        lblViewTitle.text: Texts.branch_details_title_txt
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: backButton.parent = navBar

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()
        }
    }

    Column {
        anchors.top: header.bottom
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        topPadding: 20 * view.scaleFactor
        spacing: 10 * view.scaleFactor

        BexaLabel {
            objectName: "branchName"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            text: view.branch ? view.branch.branchNm || "" : ""
        }
        BexaLabel {
            objectName: "locationLine"
            width: parent.width
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: view.branch ? view.branch.addrCityNm || "" : ""
        }
        BexaLabel {
            objectName: "addressBlock"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: pm.wired && view.branch ? pm.addressBlock(view.branch) : ""
        }
        StyleableButton {
            objectName: "directionsButton"
            width: parent.width
            label: Texts.branch_details_btn1_txt
            onClicked: pm.confirmDirections()
        }
    }
}
