import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.FindRep

// The representatives a search found, as the search delivered them: ring header rows and
// representative rows, the recommended one first. A search by location also offers the map of
// the results and the two privacy links. A row opens the representative's public profile.
MobileView {
    id: view
    objectName: "repResultView"
    screenName: "find_rep_results"
    viewPageName: "FindARep:Search:Reps Found"
    viewSection: "Find a Representative"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias list: list
    readonly property var openingList: navData && navData.list ? navData.list : []
    readonly property string type: navData && navData.type ? String(navData.type) : ""
    readonly property bool isFindARepResult: !!navData && navData.isFindARepResult === true
    readonly property string repSearchMode: navData && navData.repSearchMode ? String(navData.repSearchMode) : ""
    readonly property string searchKeyword: navData && navData.searchKeyword ? String(navData.searchKeyword) : ""
    readonly property int count: pm.representativeCount(openingList)
    readonly property string titleText: Texts.find_rep_results_header + " (" + count + ")"
    property bool mapMode: false

    Component.onCompleted: {
        view.mapMode = pm.setMapMode(view.type)
        list.model = pm.rowMaps(view.openingList)
        view.viewData = pm.resultPageLoadData(view.repSearchMode, view.searchKeyword, view.count)
    }

    FindARepPresentationModel {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "repResultHeaderBar"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: view.titleText
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: backButton.parent = navBar

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            width: icon.status === Image.Ready ? icon.implicitWidth : 40 * view.scaleFactor
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()

            BexaLabel {
                anchors.centerIn: parent
                visible: backButton.icon.status !== Image.Ready
                styleName: "text16HelveticaBold"
                text: AppConstants.isRtl ? "\u203A" : "\u2039"
            }
        }
    }

    Column {
        id: top
        anchors.top: header.bottom
        width: parent.width
        spacing: 4 * view.scaleFactor
        topPadding: 8 * view.scaleFactor
        bottomPadding: 8 * view.scaleFactor

        BexaLabel {
            objectName: "searchLine"
            x: 15 * view.scaleFactor
            width: parent.width - 30 * view.scaleFactor
            styleName: "text14HelveticaNormal"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: pm.searchAddress
        }
        LinkButton {
            objectName: "mapLink"
            x: 15 * view.scaleFactor
            width: parent.width - 30 * view.scaleFactor
            height: visible ? 30 * view.scaleFactor : 0
            visible: view.mapMode
            themeColor: "bexaPink"
            labelStyleName: "text14HelveticaNormal"
            label: Texts.crsr_map_link_txt
            onClicked: pm.launchMap(view.titleText, view.scaleFactor, pm.mapRangeIndex())
        }
    }

    BexaListView {
        id: list
        objectName: "resultList"
        anchors.top: top.bottom
        anchors.bottom: privacyStrip.visible ? privacyStrip.top : parent.bottom
        width: parent.width
        clip: true
        reuseItems: true

        // The rows load this file's components and reach its ids across them. ComponentBehavior:
        // Bound would say so, but Qt 6.4's Loader refuses bound components.
        // qmllint disable unqualified
        delegate: Loader {
            id: rowLoader
            required property var modelData
            required property int index
            width: ListView.view.width
            sourceComponent: modelData.isHeader === 1 ? headerRow : itemRow

            Component {
                id: headerRow
                RepResultHeaderRenderer {
                    showGoogleMapinRepResult: view.mapMode
                    googleMapHeaderText: view.titleText
                    row: rowLoader.modelData
                }
            }
            Component {
                id: itemRow
                RepResultItemRenderer {
                    recommendedRepText: Texts.find_rep_recommended_reps_txt
                    showRecommendedReps: pm.showRecommendedReps
                    row: rowLoader.modelData
                    itemIndex: rowLoader.index
                    onItemClick: item => pm.openProfile(view.openingList, item.itemIndex, view.type,
                                                        view.isFindARepResult)
                }
            }
        }
        // qmllint enable unqualified
    }

    Rectangle {
        id: privacyStrip
        objectName: "privacyStrip"
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? 44 * view.scaleFactor : 0
        visible: view.mapMode
        color: "#F4F4F4"

        Row {
            anchors.centerIn: parent
            spacing: 20 * view.scaleFactor
            LinkButton {
                objectName: "privacyLink"
                width: 140 * view.scaleFactor
                height: 30 * view.scaleFactor
                themeColor: "black"
                iconType: "arrow_icon_next"
                labelStyleName: "text12HelveticaNormal"
                label: Texts.global_privacy
                Component.onCompleted: isRTL(true)
                onClicked: pm.openPrivacyStatement()
            }
            LinkButton {
                objectName: "googlePrivacyLink"
                width: 160 * view.scaleFactor
                height: 30 * view.scaleFactor
                // A long translation takes a second line beside its arrow rather than running
                // off the window.
                labelWidth: width - (icon ? icon.width + 5 * view.scaleFactor : 0)
                labelField.wrapMode: Text.WordWrap
                labelField.maximumLineCount: 2
                themeColor: "black"
                iconType: "arrow_icon_next"
                labelStyleName: "text12HelveticaNormal"
                label: Texts.global_google_privacy_txt
                Component.onCompleted: isRTL(true)
                onClicked: pm.openGooglePrivacyStatement()
            }
        }
    }
}
