import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Profile

// The public profile editor: the market's profile form filled from the stored profile, with
// Save, Cancel, the privacy link, the address map link where the market has one, and the
// note under the form. Its presentation model holds every rule; this file lays it out.
PopOverView {
    id: editor
    objectName: "socialProfileRepEdit"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias form: profileForm
    // The stage height at creation; the soft keyboard takes its height off it.
    property real storedHeight: 0
    // The soft keyboard's height while it is open.
    property real keyboardHeight: 0
    property PopOverView repAddressOnMap: null

    function openMap(repLocation) {
        const component = Qt.createComponent(Qt.resolvedUrl("RepAddressOnMapPopOverView.qml"))
        if (component.status !== Component.Ready) {
            console.warn("SocialProfileRepEdit: no map:", component.errorString())
            LoadingManager.hideBusyLoader()
            return
        }
        repAddressOnMap = component.createObject(editor, {
                                                     "repLocation": repLocation
                                                 })
        repAddressOnMap.open("up")
    }

    screenName: "settings_edit"
    viewPageName: pm.pageName
    viewSection: pm.section
    closeKeyboardOnTap: true

    height: pm.heightWithKeyboard(storedHeight, keyboardHeight)

    function followKeyboard() {
        keyboardHeight = Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 /* qmllint disable type */ // Qt.inputMethod is a QInputMethod; Qt 6.4 types it as QObject
    }

    Component.onCompleted: {
        storedHeight = AppConstants.appHeight
        followKeyboard()
        pm.form = profileForm.engine
        pm.setUpForm()
    }

    onTouchedDown: {
        if (!pm.touchDownClosesKeyboard)
            return
        const focused = editor.Window.activeFocusItem
        if (focused && focused !== editor.Window.contentItem)
            focused.focus = false
        Qt.inputMethod.hide()
        keyboardHeight = 0
    }

    Connections {
        target: Qt.inputMethod
        function onVisibleChanged() { editor.followKeyboard() }
        function onKeyboardRectangleChanged() { editor.followKeyboard() }
    }

    SocialProfileRepEditPM {
        id: pm
        openFrom: editor.openFrom
        onCloseRequested: editor.close()
        onMapRequested: repLocation => editor.openMap(repLocation)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.settings_edit_bar_header
        onCancelButtonHandler: pm.cancel()
        onSaveButtonHandler: pm.save(true)
    }

    BexaFlickable {
        id: scroller
        objectName: "scroller"
        y: 54 * editor.scaleFactor
        width: parent.width
        height: parent.height - y
        contentHeight: content.height
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: 16 * editor.scaleFactor

            Column {
                x: 15 * editor.scaleFactor
                width: parent.width - 30 * editor.scaleFactor
                topPadding: 20 * editor.scaleFactor
                spacing: 16 * editor.scaleFactor

                BexaLabel {
                    objectName: "heading"
                    width: parent.width
                    styleName: "text18HelveticaBold"
                    textFormat: Text.PlainText
                    text: Texts.settings_edit_button_profile
                }
                BexaLabel {
                    objectName: "description"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    styleName: "text13HelveticaNormal"
                    textFormat: Text.PlainText
                    text: Texts.settings_edit_subtext
                }
                MobileForm {
                    id: profileForm
                    objectName: "profileForm"
                    width: parent.width
                    spacing: 16 * editor.scaleFactor
                }
                Row {
                    // Anchored, so that right to left Save stands at the right.
                    anchors.left: parent.left
                    spacing: 16 * editor.scaleFactor

                    StyleableButton {
                        objectName: "saveButton"
                        label: Texts.settings_edit_save
                        enabled: pm.saveEnabled
                        opacity: enabled ? 1 : 0.4
                        onClicked: pm.save(false)
                    }
                    StyleableButton {
                        objectName: "cancelButton"
                        label: Texts.global_button_cancel
                        onClicked: pm.cancel()
                    }
                }
                LinkButton {
                    objectName: "mapLink"
                    anchors.left: parent.left
                    visible: pm.showMapLink
                    themeColor: "black"
                    iconType: "arrow_icon_next"
                    label: Texts.esp_view_address_on_map
                    onClicked: pm.openMap()
                    Component.onCompleted: isRTL(true)
                }
                LinkButton {
                    objectName: "privacyLink"
                    // At the start edge of the column: the right one right to left.
                    anchors.left: parent.left
                    themeColor: "black"
                    iconType: "arrow_icon_next"
                    label: Texts.global_privacy
                    onClicked: pm.openPrivacy()
                    Component.onCompleted: isRTL(true)
                }
            }

            Rectangle {
                objectName: "separator"
                visible: pm.showNote
                width: parent.width
                height: 0.5 * editor.scaleFactor
                color: "#CCCCCC"
            }

            Rectangle {
                objectName: "noteBox"
                visible: pm.showNote
                x: 15 * editor.scaleFactor
                width: parent.width - 30 * editor.scaleFactor
                height: 120 * editor.scaleFactor
                radius: 5 * editor.scaleFactor
                border.color: "#CCCCCC"

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2 * editor.scaleFactor
                    radius: parent.radius
                    color: "transparent"
                    border.color: "#E5E5E5"
                }
                Column {
                    x: 15 * editor.scaleFactor
                    y: 10 * editor.scaleFactor
                    width: parent.width - 30 * editor.scaleFactor
                    height: parent.height - 20 * editor.scaleFactor
                    clip: true
                    spacing: 4 * editor.scaleFactor

                    BexaLabel {
                        objectName: "note"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        styleName: "text12HelveticaNormal"
                        textFormat: Text.PlainText
                        text: Texts.settings_footnote_1
                    }
                    BexaLabel {
                        objectName: "noteAddress"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        styleName: "text12HelveticaNormal"
                        textFormat: Text.PlainText
                        text: Texts.settings_edit_extra_info_url
                    }
                }
            }

            Item {
                width: 1
                height: 20 * editor.scaleFactor
            }
        }
    }
}
