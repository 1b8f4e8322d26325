import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The fonts, colours and availability pictures of the priced line rows, worked out once by one
// label of each style (with its per-language rule) and shared by every row of the list, so that
// hundreds of rows do not each run the style rules for every label and picture.
Item {
    visible: false

    readonly property font smallFont: small.font
    readonly property color smallColor: small.color
    readonly property font smallBoldFont: smallBold.font
    readonly property color smallBoldColor: smallBold.color
    readonly property font bodyBoldFont: bodyBold.font
    readonly property color bodyBoldColor: bodyBold.color
    // Styled pictures are drawn flipped in a right-to-left app.
    readonly property bool picturesMirrored: AppConstants.isRtl
    readonly property var indicators: {
        void StyleSheet.revision
        const pictures = {}
        for (const name of ["greenIndicatorIcon", "yellowIndicatorIcon", "redIndicatorIcon",
                            "greyIndicatorIcon"])
            pictures[name] = StyleSheet.hasClass(name) ? StyleSheet.image(name) : ""
        return pictures
    }

    // The picture of an availability icon's style name; the grey one for none.
    function indicator(name) {
        return indicators[name || "greyIndicatorIcon"] || ""
    }

    BexaLabel {
        id: small
        styleName: "text12HelveticaNormal"
    }
    BexaLabel {
        id: smallBold
        styleName: "text12HelveticaBold"
    }
    BexaLabel {
        id: bodyBold
        styleName: "text14HelveticaBold"
    }
}
