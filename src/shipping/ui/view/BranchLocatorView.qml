import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Shipping

// The branch search: a city or postal code in the market's form, or the device position. Built
// anew on every entry, so a return starts with an empty form.
MobileView {
    id: view
    objectName: "branchLocatorView"
    screenName: "branch_locator"
    isMenuShow: true
    isBackActive: false
    closeKeyboardOnTap: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias mobileForm: mobileForm

    function search() {
        view.forceActiveFocus()
        if (!mobileForm.validateAll())
            return
        const group = mobileForm.formData.addr || {} /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        pm.getGeolocationInfo(group.addrCityNm ? String(group.addrCityNm) : "",
                              group.addrZipCd ? String(group.addrZipCd) : "")
    }

    onEntered: mobileForm.dataProvider = pm.fieldList()

    BranchLocatorViewPM {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_BRANCH_SEARCH_RESULTS
        onReceived: pm.showResults()
    }
    BusListener {
        event: ViewEvent.NO_BRANCH_FOUND
        onReceived: pm.showNoResult()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "header"
        anchors.top: parent.top
        lblViewTitle.text: Texts.branch_locator_title_txt
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: menuButton.parent = navBar

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 40 * view.scaleFactor
        clip: true

        Column {
            id: content
            x: 20 * view.scaleFactor
            y: 20 * view.scaleFactor
            width: parent.width - 40 * view.scaleFactor
            spacing: 14 * view.scaleFactor

            BexaLabel {
                objectName: "bodyLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: Texts.branch_locator_body_txt
            }

            MobileForm {
                id: mobileForm
                objectName: "mobileForm"
                width: parent.width
            }

            StyleableButton {
                objectName: "searchButton"
                width: parent.width
                label: Texts.branch_locator_btn1_txt
                onClicked: view.search()
            }

            BexaLabel {
                objectName: "separatorLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: Texts.find_rep_sub_header2
            }

            StyleableButton {
                objectName: "currentLocationButton"
                width: parent.width
                label: Texts.find_rep_no_results_find_near
                onClicked: pm.getDeviceGeolocationInfo()
            }
        }
    }
}
