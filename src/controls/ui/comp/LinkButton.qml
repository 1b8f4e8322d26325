import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A text link with an optional arrow: themeColor "white", "black" or "bexaPink" picks the label
// colours released and pressed; iconType "arrow_icon_next" puts the arrow after the label,
// "arrow_icon_prev" before it. The arrow pictures are image styles of styleName's class (by
// default "linkButton"). horizontalAlign places the row in a wider button ("left", "center",
// "right"; mirrored in right-to-left layouts). Callers listen for clicked.
Item {
    id: button

    property string styleName: ""
    property string themeColor: "white"
    property string iconType: ""
    property string label: ""
    property string labelStyleName: "text16HelveticaNormal"
    property real labelWidth: 0
    property bool isRollOver: true
    property string horizontalAlign: "left"
    readonly property string styleClass: styleName === "" ? "linkButton" : styleName.replace(/^\./, "")
    readonly property alias labelField: labelField
    readonly property Image icon: look.arrowStyle === "" ? null : (look.arrowFirst ? arrowBefore : arrowAfter)
    readonly property bool down: touch.down
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property bool rtlRequested: false

    signal clicked()

    // True turns the arrow the other way while the app runs right to left; false always shows
    // the source picture.
    function isRTL(flag) {
        rtlRequested = flag
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    LinkButtonLook {
        id: look
        themeColor: button.themeColor
        iconType: button.iconType
        styleName: button.styleClass
        pressed: button.isRollOver && button.down
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: button.horizontalAlign === "left" ? parent.left : undefined
        anchors.right: button.horizontalAlign === "right" ? parent.right : undefined
        anchors.horizontalCenter: button.horizontalAlign === "center" ? parent.horizontalCenter : undefined
        spacing: 5 * button.scaleFactor

        LinkArrow {
            id: arrowBefore
            objectName: "arrowBefore"
            styleClass: button.styleClass
            arrowStyle: look.arrowStyle
            rtlRequested: button.rtlRequested
            visible: look.arrowStyle !== "" && look.arrowFirst
        }

        BexaLabel {
            id: labelField
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            readonly property real maxWidth: AppConstants.appWidth > 0
                ? AppConstants.appWidth - 40 * button.scaleFactor : implicitWidth
            width: button.labelWidth > 0 ? button.labelWidth : Math.min(implicitWidth, maxWidth)
            styleName: button.labelStyleName
            color: look.labelColor
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: button.label
        }

        LinkArrow {
            id: arrowAfter
            objectName: "arrowAfter"
            styleClass: button.styleClass
            arrowStyle: look.arrowStyle
            rtlRequested: button.rtlRequested
            visible: look.arrowStyle !== "" && !look.arrowFirst
        }
    }

    MouseArea {
        id: touch
        objectName: "touchArea"

        property bool down: false

        anchors.fill: parent
        enabled: button.enabled
        onPressed: down = true
        onReleased: down = false
        onCanceled: down = false
        onContainsMouseChanged: {
            if (!containsMouse)
                down = false
        }
        onClicked: button.clicked()
    }

    // An inline component does not see this file's ids: the arrow is handed what it draws.
    component LinkArrow: Image {
        required property string styleClass
        required property string arrowStyle
        required property bool rtlRequested

        anchors.verticalCenter: parent.verticalCenter
        source: {
            void StyleSheet.revision
            return arrowStyle === "" ? "" : StyleSheet.image(styleClass, arrowStyle)
        }
        mirror: rtlRequested && AppConstants.isRtl
    }
}
