pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// The branches found, in answer order, with the map of their positions and the two privacy
// links. Rebuilt from its push data ({list, byDevice}) when it is uncovered.
MobileView {
    id: view
    objectName: "branchSearchResultView"
    screenName: "branch_search_results"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property var branches: navData && navData.list ? navData.list : []
    readonly property bool byDevice: !!navData && navData.byDevice === true
    readonly property int count: pm.count
    readonly property string titleText: pm.title(Texts.find_rep_results_header, count)
    readonly property string rowDistanceText: Texts.find_rep_results_other_headers + " "
                                              + Texts.branch_search_result_distance_txt


    BranchSearchResultViewPM {
        id: pm
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "header"
        anchors.top: parent.top
        lblViewTitle.text: view.titleText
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
        id: top
        anchors.top: header.bottom
        width: parent.width
        topPadding: 10 * view.scaleFactor
        spacing: 8 * view.scaleFactor

        BexaLabel {
            objectName: "searchLabel"
            x: 15 * view.scaleFactor
            width: parent.width - 30 * view.scaleFactor
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: view.byDevice ? "" : pm.searchAddress
        }
        LinkButton {
            objectName: "mapLink"
            x: 15 * view.scaleFactor
            width: parent.width - 30 * view.scaleFactor
            height: 25 * view.scaleFactor
            themeColor: "black"
            iconType: "arrow_icon_next"
            labelStyleName: "text13HelveticaNormal"
            label: Texts.crsr_map_link_txt
            onClicked: pm.openMap(view.titleText)
            Component.onCompleted: isRTL(true)
        }
        Rectangle {
            width: parent.width
            height: 30 * view.scaleFactor
            color: "#EEEEEE"

            BexaLabel {
                objectName: "listHeader"
                x: 15 * view.scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                styleName: "text13HelveticaBold"
                text: pm.listHeader(pm.radius, Texts.find_rep_results_other_headers, view.count)
            }
        }
    }

    BexaListView {
        id: list
        objectName: "branchList"
        anchors.top: top.bottom
        anchors.bottom: links.top
        width: parent.width
        clip: true
        model: view.branches

        delegate: BranchResultItemRenderer {
            required property var modelData
            width: ListView.view.width
            branch: modelData
            distanceLine: pm.distanceLine(Number(modelData.distance), view.rowDistanceText)
            cityLine: pm.cityLine(modelData.addrCityNm || "", modelData.addrPrvncNm || "")
            onItemClick: selected => pm.showDetail(selected)
        }
    }

    Column {
        id: links
        anchors.bottom: parent.bottom
        width: parent.width
        padding: 15 * view.scaleFactor
        spacing: 6 * view.scaleFactor

        LinkButton {
            objectName: "privacyLink"
            width: parent.width - 30 * view.scaleFactor
            height: 25 * view.scaleFactor
            themeColor: "black"
            iconType: "arrow_icon_next"
            labelStyleName: "text13HelveticaNormal"
            label: Texts.global_privacy
            onClicked: pm.openPrivacyStatement()
            Component.onCompleted: isRTL(true)
        }
        LinkButton {
            objectName: "googlePrivacyLink"
            width: parent.width - 30 * view.scaleFactor
            height: 25 * view.scaleFactor
            themeColor: "black"
            iconType: "arrow_icon_next"
            labelStyleName: "text13HelveticaNormal"
            label: Texts.global_google_privacy_txt
            onClicked: pm.openGooglePrivacyStatement()
            Component.onCompleted: isRTL(true)
        }
    }
}
