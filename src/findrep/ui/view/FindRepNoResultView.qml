import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.FindRep

// A search by place found nobody: the notice, and the company's phone number (a tap dials it)
// and web site (a tap opens it in the device's browser).
MobileView {
    id: view
    objectName: "findRepNoResultView"
    screenName: "find_rep_no_results"
    viewPageName: "FindARep:Search:No Reps Found"
    viewSection: "Find a Representative"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm

    Component.onCompleted: view.viewData = pm.pageLoadData(view.navData)

    FindRepNoResultPM {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "noResultHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.find_rep_no_results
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

    BexaFlickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: content.height + 40 * view.scaleFactor

        Column {
            id: content
            x: 20 * view.scaleFactor
            y: 30 * view.scaleFactor
            width: parent.width - 40 * view.scaleFactor
            spacing: 16 * view.scaleFactor

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 70 * view.scaleFactor
                height: width
                radius: width / 2
                color: "#F4F4F4"
                border.color: "#D5D5D5"

                BexaLabel {
                    anchors.centerIn: parent
                    styleName: "text16HelveticaBold"
                    color: "#8C8C8C"
                    text: "?"
                }
            }
            BexaLabel {
                objectName: "heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                text: Texts.find_rep_no_reps_found
            }
            BexaLabel {
                objectName: "message"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                styleName: "text14HelveticaNormal"
                textFormat: Text.PlainText
                text: Texts.find_rep_no_results_subtext2
            }

            Rectangle {
                objectName: "contactBox"
                width: parent.width
                height: contacts.height + 20 * view.scaleFactor
                radius: 9 * view.scaleFactor
                color: "#FFFFFF"
                border.color: "#D5D5D5"

                Column {
                    id: contacts
                    x: 15 * view.scaleFactor
                    y: 10 * view.scaleFactor
                    width: parent.width - 30 * view.scaleFactor
                    spacing: 12 * view.scaleFactor

                    Row {
                        objectName: "phoneRow"
                        spacing: 10 * view.scaleFactor
                        BexaLabel {
                            styleName: "text16HelveticaBold"
                            color: "#ED008C"
                            text: "\u260E"
                        }
                        BexaLabel {
                            objectName: "phoneText"
                            styleName: "text14HelveticaNormal"
                            textFormat: Text.PlainText
                            text: Texts.find_rep_no_results_phone_field
                        }
                    }
                    Row {
                        objectName: "linkRow"
                        spacing: 10 * view.scaleFactor
                        BexaLabel {
                            styleName: "text16HelveticaBold"
                            color: "#ED008C"
                            text: "\u2197"
                        }
                        BexaLabel {
                            objectName: "linkText"
                            styleName: "text14HelveticaNormal"
                            color: "#ED008C"
                            textFormat: Text.PlainText
                            text: Texts.find_rep_no_results_url_field
                        }
                    }
                }
                HitArea {
                    objectName: "phoneHitArea"
                    x: 0
                    y: contacts.y
                    width: parent.width
                    height: contacts.children[0].height
                    onClicked: pm.callCompany()
                }
                HitArea {
                    objectName: "linkHitArea"
                    x: 0
                    y: contacts.y + contacts.children[1].y
                    width: parent.width
                    height: contacts.children[1].height
                    onClicked: pm.openWebSite()
                }
            }
        }
    }
}
