import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The address list item: the error line, then the row that shows the choice (or the prompt)
// in a white frame, red while its error shows; in market IN also the "other" city inputs (city
// item) and the "other" postal code input with the delivery message (hidden postal item). A tap
// on an enabled row asks the form for the pick list.
Column {
    id: item

    property MobileFormListItemRule rule: MobileFormListItemRule {}
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property color errorColor: "#F30129"
    readonly property color frameColor: "#D5D5D5"

    width: parent ? parent.width : 300
    spacing: 4 * scaleFactor

    // These rows are made only here, so they see this file's ids; qmllint cannot tell.
    // qmllint disable unqualified
    component ValueRow: Rectangle {
        id: row
        property string marker: ""
        width: item.width
        height: 40 * item.scaleFactor
        radius: 9 * item.scaleFactor
        color: "#FFFFFF"
        border.width: 1.2 * item.scaleFactor
        border.color: item.rule.errorShown ? item.errorColor : item.frameColor
        opacity: item.rule.itemEnabled ? 1 : 0.5

        BexaLabel {
            objectName: "txt"
            anchors.left: parent.left
            anchors.leftMargin: 15 * item.scaleFactor
            anchors.right: required.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text15TimesItalic"
            color: item.rule.showsPrompt ? "#8C8C8C" : "#000000"
            textFormat: Text.PlainText
            // Mirrored right to left with the form, whatever the script of the choice.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            text: item.rule.shownLabel
        }
        BexaLabel {
            id: required
            objectName: "txtRequired"
            anchors.right: arrow.left
            anchors.rightMargin: 6 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text15TimesItalic"
            color: item.errorColor
            text: item.rule.requiredMark ? "*" : ""
        }
        BexaLabel {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 12 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text15HelveticaNormal"
            color: "#8C8C8C"
            // The chevron points on in reading order.
            text: AppConstants.isRtl ? "\u2039" : "\u203A"
        }
        MouseArea {
            objectName: "rowTouch"
            anchors.fill: parent
            onClicked: item.rule.rowTapped()
        }
    }

    component OtherInput: Rectangle {
        id: frame
        property string errorText: ""
        property string placeholder: ""
        property string value: ""
        signal entered(string text)
        width: item.width
        height: 40 * item.scaleFactor
        radius: 9 * item.scaleFactor
        color: "#FFFFFF"
        border.width: 1.2 * item.scaleFactor
        border.color: errorText !== "" ? item.errorColor : item.frameColor
        BexaTextInput {
            id: field
            anchors.fill: parent
            anchors.margins: 2 * item.scaleFactor
            styleName: "text15TimesItalic"
            contentBackgroundAlpha: 0
            placeholderText: frame.placeholder
            text: frame.value
            onFocusOut: frame.entered(text)
        }
    }

    component ErrorLine: BexaLabel {
        width: item.width
        visible: text !== ""
        styleName: "text12HelveticaNormal"
        color: item.errorColor
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
    // qmllint enable unqualified

    // Above the rows, where every other form item shows its message.
    ErrorLine {
        objectName: "lblError"
        visible: item.rule.errorShown
        text: item.rule.errorText
    }

    ValueRow {
        objectName: "itemHolder"
        visible: item.rule.mainRowShown
    }
    ValueRow {
        objectName: "itemHolderCity"
        visible: item.rule.cityRowShown
    }
    ValueRow {
        objectName: "itemHolderZipcode"
        visible: item.rule.postalRowShown
    }

    Column {
        objectName: "otherCityBlock"
        width: item.width
        spacing: 4 * item.scaleFactor
        visible: item.rule.otherCityShown

        BexaLabel {
            objectName: "labelCity"
            width: item.width
            styleName: "text12HelveticaNormal"
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: item.rule.otherCityTitle
        }
        OtherInput {
            objectName: "txtInputCity"
            errorText: item.rule.cityErrorText
            placeholder: item.rule.otherCityPlaceholder
            value: item.rule.otherCityValue
            onEntered: text => item.rule.otherCityEntered(text)
        }
        ErrorLine {
            objectName: "ErrorlabelCity"
            text: item.rule.cityErrorText
        }
        OtherInput {
            objectName: "txtInputZipcode"
            errorText: item.rule.cityZipErrorText
            placeholder: item.rule.otherZipPlaceholder
            value: item.rule.otherCityZipValue
            onEntered: text => item.rule.otherCityZipEntered(text)
        }
        ErrorLine {
            objectName: "ErrorlabelZipCode"
            text: item.rule.cityZipErrorText
        }
    }

    BexaLabel {
        objectName: "labelZipCode"
        width: item.width
        visible: item.rule.deliveryMessageShown
        styleName: "text12HelveticaNormal"
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.rule.deliveryMessage
    }
    OtherInput {
        objectName: "txtInputZipcodeOther"
        visible: item.rule.otherPostalShown
        errorText: item.rule.otherPostalErrorText
        placeholder: item.rule.otherZipPlaceholder
        value: item.rule.otherPostalValue
        onEntered: text => item.rule.otherPostalEntered(text)
    }
    ErrorLine {
        objectName: "ErrorlabelZipCodeOther"
        text: item.rule.otherPostalErrorText
    }
}
