pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.FindRep

// Looking for a representative near a place: the current-location button, then the market's
// way of giving a place (typed fields, a configurable form, cascading address pick-lists, or in
// map markets a button to the map search), the find button, the banner to the
// find-my-representative screen and the two privacy links.
MobileView {
    id: view
    objectName: "findARepView"
    screenName: "find_a_rep"
    viewPageName: "FindARep:LandingPage"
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

    function fixedFields() {
        return {
            city: cityField.visible ? cityField.txt.text : "",
            state: stateField.visible ? stateField.txt.text : "",
            county: countyField.visible ? countyField.txt.text : "",
            zip: postalField.visible ? postalField.txt.text : ""
        }
    }

    function find() {
        Qt.inputMethod.hide() /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
        if (pm.formShown)
            pm.findByFormTapped(form.validateAll(), form.formData)
        else
            pm.findTapped(fixedFields())
    }

    Component.onCompleted: pm.buildScreen()
    onEntered: {
        storedHeight = height
        height = Qt.binding(() => pm.heightWithKeyboard(storedHeight, keyboardHeight))
    }

    FindARepPresentationModel {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_REP_RESULTS
        onReceived: pm.showResults()
    }
    BusListener {
        event: ViewEvent.SHOW_NO_REP_RESULTS
        onReceived: pm.showNoResults(postalField.txt.text)
    }
    BusListener {
        event: ViewEvent.FIELD_VALIDATION_ERROR
        onReceived: pm.showFieldError()
    }
    BusListener {
        event: FindRepModelEvent.GEO_LOCATION_FAILURE_UPDATED
        onReceived: pm.showWrongFields()
    }
    BusListener {
        event: FindRepModelEvent.GEO_LOCATION_ZIP_CODE_FAILURE
        onReceived: pm.showWrongFields()
    }

    HeaderNavigation {
        id: header
        objectName: "findARepHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: pm.noResultVariant ? Texts.find_rep_no_results : Texts.find_rep_bar_header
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
                objectName: "noResultMessage"
                width: parent.width
                visible: pm.noResultVariant
                styleName: "text14HelveticaBold"
                color: "#F30129"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.find_rep_no_results_subtext
            }
            BexaLabel {
                objectName: "subHeader"
                width: parent.width
                styleName: "text14HelveticaNormal"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: pm.mapMarket ? Texts.crs_far_map_search_body : Texts.find_rep_subtext_search
            }
            StyleableButton {
                id: nearMeButton
                objectName: "currentLocationButton"
                width: parent.width
                height: 44 * view.scaleFactor
                label: Texts.find_rep_no_results_find_near
                onClicked: {
                    Qt.inputMethod.hide() /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
                    pm.currentLocationTapped()
                }
            }
            BexaLabel {
                objectName: "orSeparator"
                width: parent.width
                visible: !pm.mapMarket
                styleName: "text14HelveticaBold"
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.find_rep_sub_header2
            }

            MobileForm {
                id: form
                objectName: "findARepForm"
                width: parent.width
                visible: pm.formShown
                showGroupSeperator: true
                dataProvider: pm.formShown ? pm.formFields : []
            }

            Column {
                id: fixedGroup
                objectName: "fixedFields"
                width: parent.width
                spacing: 10 * view.scaleFactor
                visible: !pm.formShown && !pm.mapMarket

                MobileFormItem {
                    id: cityField
                    objectName: "cityField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.cityShown
                    prompt: Texts.find_rep_no_results_city
                }
                MobileFormItem {
                    id: stateField
                    objectName: "stateField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.stateShown
                    prompt: Texts.find_rep_no_results_state
                }
                MobileFormItem {
                    id: countyField
                    objectName: "countyField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.countyShown
                    prompt: Texts.find_rep_no_results_county
                }
                MobileFormItem {
                    id: postalField
                    objectName: "postalField"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: pm.postalShown
                    prompt: Texts.find_rep_no_results_postal
                }
                Repeater {
                    model: pm.levels /* qmllint disable type */ // Qt 6.4's qmllint has no type for a C++ list of objects; QML reads it as a list
                    delegate: MobileFormListItem {
                        required property var modelData
                        required property int index
                        objectName: "dropDownItem_" + index
                        width: fixedGroup.width
                        rule: modelData
                    }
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
                visible: pm.findButtonShown
                label: Texts.find_rep_no_results_find_rep
                onClicked: view.find()
            }

            FindRepFooter {
                objectName: "haveARepBanner"
                width: parent.width
                label: Texts.find_rep_have_a_rep
                onClicked: pm.bannerTapped(view.backView)
            }

            Row {
                objectName: "privacyLinks"
                spacing: 20 * view.scaleFactor
                LinkButton {
                    objectName: "privacyLink"
                    width: 140 * view.scaleFactor
                    height: 30 * view.scaleFactor
                    themeColor: "black"
                    labelStyleName: "text12HelveticaNormal"
                    label: Texts.global_privacy
                    onClicked: pm.openPrivacyStatement()
                }
                LinkButton {
                    objectName: "googlePrivacyLink"
                    width: 160 * view.scaleFactor
                    height: 30 * view.scaleFactor
                    // A long translation takes a second line rather than running off the window.
                    labelWidth: width
                    labelField.wrapMode: Text.WordWrap
                    labelField.maximumLineCount: 2
                    themeColor: "black"
                    labelStyleName: "text12HelveticaNormal"
                    label: Texts.global_google_privacy_txt
                    onClicked: pm.openGooglePrivacyStatement()
                }
            }
        }
    }
}
