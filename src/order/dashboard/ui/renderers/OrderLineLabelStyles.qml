import QtQuick
import Bexa.Shell
import Bexa.Controls

// The fonts, colours and pictures of the line rows, worked out once by one label of each style
// (with its per-language rule) and shared by every row of a list, so that hundreds of rows do
// not each run the style rules for every label and picture.
Item {
    visible: false

    readonly property font smallFont: small.font
    readonly property color smallColor: small.color
    readonly property font smallBoldFont: smallBold.font
    readonly property color smallBoldColor: smallBold.color
    readonly property font bodyFont: body.font
    readonly property color bodyColor: body.color
    readonly property font bodyBoldFont: bodyBold.font
    readonly property color bodyBoldColor: bodyBold.color
    readonly property url invalidIcon: StyleSheet.revision, StyleSheet.hasClass("invalidIcon")
                                       ? StyleSheet.image("invalidIcon") : ""
    readonly property url editUp: StyleSheet.revision, StyleSheet.image("iconWishlistEditButton", "iconUp")
    readonly property url editDown: StyleSheet.revision, StyleSheet.image("iconWishlistEditButton", "iconDown")
    readonly property url removeUp: StyleSheet.revision, StyleSheet.image("iconWishlistRemoveButton", "iconUp")
    readonly property url removeDown: StyleSheet.revision, StyleSheet.image("iconWishlistRemoveButton", "iconDown")

    BexaLabel {
        id: small
        styleName: "text12HelveticaNormal"
    }
    BexaLabel {
        id: smallBold
        styleName: "text12HelveticaBold"
    }
    BexaLabel {
        id: body
        styleName: "text14HelveticaNormal"
    }
    BexaLabel {
        id: bodyBold
        styleName: "text14HelveticaBold"
    }
}
