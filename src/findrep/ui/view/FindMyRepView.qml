import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.FindRep

// Finding one's own representative again: by e-mail, phone, vanity name, or first name, last
// name and city together (or the market's configurable form), the search button, the banner to
// the find-a-representative screen and the privacy link.
MobileView {
    id: view
    objectName: "findMyRepView"
    screenName: "find_rep"
    viewPageName: "Find a Representative:Find My Representative"
    viewSection: "Find a Representative"
    isMenuShow: pm.fromMenu
    isBackActive: !pm.fromMenu
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property string backView: navData && navData.backView ? String(navData.backView) : ""
    // The height the screen entered the display with; the soft keyboard takes its height off it.
    property real storedHeight: 0
    property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject

    function valueOf(field) {
        return field.visible ? field.txt.text : ""
    }

    function find() {
        Qt.inputMethod.hide() /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
        if (pm.formShown) {
            pm.findByFormTapped(form.validateAll(), form.formData)
            return
        }
        pm.findTapped({
            firstName: valueOf(firstNameField),
            lastName: valueOf(lastNameField),
            city: valueOf(cityField),
            nickName: valueOf(nicknameField),
            phoneNumber: valueOf(phoneField),
            repEmail: valueOf(emailField)
        })
    }

    onEntered: {
        storedHeight = height
        height = Qt.binding(() => pm.heightWithKeyboard(storedHeight, keyboardHeight))
    }

    FindMyRepPresentationModel {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_REP_RESULTS
        onReceived: pm.showResults()
    }
    BusListener {
        event: ViewEvent.FIND_A_REP
        onReceived: pm.showNoResult(view.backView)
    }
    BusListener {
        event: ViewEvent.FIELD_VALIDATION_ERROR
        onReceived: pm.showFieldError()
    }

    HeaderNavigation {
        id: header
        objectName: "findMyRepHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: Texts.find_rep_bar_header_fmr
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: pm.fromMenu
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            visible: !pm.fromMenu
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
        id: scroller
        objectName: "scroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: content.height + 40 * view.scaleFactor

        Column {
            id: content
            objectName: "content"
            x: 20 * view.scaleFactor
            y: 20 * view.scaleFactor
            width: scroller.width - 40 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            BexaLabel {
                objectName: "infoHeader"
                width: parent.width
                styleName: "text14HelveticaBold"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.find_rep_rep_info_header
            }
            BexaLabel {
                objectName: "instruction"
                width: parent.width
                styleName: "text14HelveticaNormal"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.find_rep_search_fields
            }

            MobileForm {
                id: form
                objectName: "findMyRepForm"
                width: parent.width
                visible: pm.formShown
                showGroupSeperator: true
                groupSeperatorLbl: Texts.find_rep_or_header
                dataProvider: pm.formShown ? pm.formFields : []
            }

            Column {
                id: fixedGroup
                objectName: "fixedFields"
                width: parent.width
                spacing: 10 * view.scaleFactor
                visible: !pm.formShown

                MobileFormItem {
                    id: emailField
                    objectName: "emailField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.emailShown
                    prompt: Texts.find_rep_field_email
                }
                FindMyRepOrLabel {
                    objectName: "emailSeparator"
                    visible: pm.emailSeparatorShown
                }
                MobileFormItem {
                    id: phoneField
                    objectName: "phoneField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.phoneShown
                    prompt: Texts.find_rep_field_phone
                }
                FindMyRepOrLabel {
                    objectName: "phoneSeparator"
                    visible: pm.phoneSeparatorShown
                }
                MobileFormItem {
                    id: nicknameField
                    objectName: "nicknameField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.nicknameShown
                    prompt: Texts.find_rep_field_nickname
                }
                FindMyRepOrLabel {
                    objectName: "nicknameSeparator"
                    visible: pm.nicknameSeparatorShown
                }
                MobileFormItem {
                    id: firstNameField
                    objectName: "firstNameField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.nameAddrShown
                    prompt: Texts.find_rep_field_first_name
                }
                MobileFormItem {
                    id: lastNameField
                    objectName: "lastNameField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.nameAddrShown
                    prompt: Texts.find_rep_field_last_name
                }
                MobileFormItem {
                    id: cityField
                    objectName: "cityField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.nameAddrShown
                    prompt: Texts.find_rep_no_results_city
                }
            }

            BexaLabel {
                objectName: "errorText"
                width: parent.width
                visible: pm.errorText !== ""
                styleName: "text14HelveticaNormal"
                color: "#F30129"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: pm.errorText
            }
            StyleableButton {
                objectName: "findButton"
                width: parent.width
                height: 44 * view.scaleFactor
                label: Texts.find_rep_button
                onClicked: view.find()
            }

            FindRepFooter {
                objectName: "newToBexaBanner"
                width: parent.width
                label: Texts.find_rep_new
                onClicked: pm.footerTapped(view.backView)
            }

            LinkButton {
                objectName: "privacyLink"
                width: 160 * view.scaleFactor
                // At the start edge of the column: the right one right to left.
                anchors.left: parent.left
                height: 30 * view.scaleFactor
                themeColor: "black"
                iconType: "arrow_icon_next"
                labelStyleName: "text12HelveticaNormal"
                label: Texts.global_privacy
                onClicked: pm.openPrivacyStatement()
                Component.onCompleted: isRTL(true)
            }
        }
    }
}
