pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// Nothing found: an apology and the maker's phone and web site, both opened outside the app.
MobileView {
    id: view
    objectName: "branchSearchNoResultView"
    screenName: "branch_search_no_results"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm


    // An icon and its text, one tap target.
    component ContactLink: Item {
        id: link
        property string icon: ""
        property string label: ""
        signal clicked()
        width: linkRow.width
        height: linkRow.height

        Row {
            id: linkRow
            spacing: 10 * view.scaleFactor
            BexaLabel {
                styleName: "text16HelveticaNormal"
                text: link.icon
            }
            BexaLabel {
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: link.label
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: link.clicked()
        }
    }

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
        lblViewTitle.text: Texts.find_rep_no_results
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
        topPadding: 25 * view.scaleFactor
        spacing: 14 * view.scaleFactor

        // The picture: a map pin.
        Rectangle {
            objectName: "picture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44 * view.scaleFactor
            height: width
            radius: width / 2
            color: "#D0103A"

            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 3
                height: width
                radius: width / 2
                color: "#FFFFFF"
            }
        }
        BexaLabel {
            objectName: "headline"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            text: Texts.branch_search_result_no_branch_body_text
        }
        BexaLabel {
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: Texts.branch_search_result_no_branch_body_txt1
        }
        Rectangle {
            objectName: "contactBox"
            width: parent.width
            height: contacts.height
            border.color: "#DDDDDD"
            color: "#FAFAFA"

            Column {
                id: contacts
                width: parent.width
                padding: 12 * view.scaleFactor
                spacing: 10 * view.scaleFactor

                ContactLink {
                    objectName: "phoneLink"
                    icon: "\u260E"
                    label: Texts.find_rep_no_results_phone_field
                    onClicked: pm.callPhone(Texts.find_rep_no_results_phone_field)
                }
                ContactLink {
                    objectName: "webLink"
                    icon: "\u2302"
                    label: Texts.find_rep_no_results_url_field
                    onClicked: pm.openWebSite()
                }
            }
        }
    }
}
