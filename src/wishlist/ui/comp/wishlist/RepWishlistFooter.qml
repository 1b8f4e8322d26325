import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The content of the representative bag's submit box: the estimated total and its note, the
// terms row (only without full ordering, where submit follows the box), submit, continue and
// the privacy link. Texts are read once, when the footer is complete; a price block taken out
// by showPrice stays out.
Item {
    id: footer
    objectName: "repWishlistFooter"


    property string estimateText: ""
    property string priceNoteText: ""
    property string submitWishlistText: ""
    property string continueText: ""
    property string iAgreeToText: ""
    property string termsLinkLabelText: ""
    property string privacyText: ""
    property bool showPrice: true
    property var totalPrice: 0
    property bool fullOrdering: false
    readonly property alias submitBtn: submitButton
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool priceRemoved: false

    signal submit()
    signal continueShopping()

    height: groups.height + 15 * scaleFactor

    function termsTapped() {
        submitButton.enabled = checkBox.selected
        ComponentEvents.raise(footer, WishlistModelEvent.ENABLE_SUBMIT)
    }

    function destroyFooter() {
        visible = false
    }

    onShowPriceChanged: {
        if (!showPrice)
            priceRemoved = true
    }
    Component.onCompleted: {
        estimateCaption.text = estimateText
        priceNote.text = priceNoteText
        agreeLabel.text = iAgreeToText
        termsLink.text = termsLinkLabelText
        submitButton.label = submitWishlistText
        continueButton.label = continueText
        privacyLink.label = privacyText
        submitButton.enabled = fullOrdering
    }

    Column {
        id: groups
        x: 15 * footer.scaleFactor
        width: footer.width - 2 * x
        topPadding: 10 * footer.scaleFactor
        spacing: 10 * footer.scaleFactor

        Column {
            objectName: "priceGroup"
            visible: !footer.priceRemoved
            width: parent.width
            spacing: 4 * footer.scaleFactor

            Item {
                width: parent.width
                height: Math.max(estimateCaption.height, totalLabel.height)
                BexaLabel {
                    id: estimateCaption
                    objectName: "estimateCaption"
                    anchors.left: parent.left
                    styleName: "text16HelveticaBold"
                }
                BexaLabel {
                    id: totalLabel
                    objectName: "totalLabel"
                    anchors.right: parent.right
                    styleName: "text16HelveticaBold"
                    text: {
                        const amount = Number(footer.totalPrice)
                        return WishlistLineFormat.currency(isNaN(amount) ? 0 : amount) + "*"
                    }
                }
            }
            BexaLabel {
                id: priceNote
                objectName: "priceNote"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaNormal"
                color: "#999999"
            }
        }

        Item {
            objectName: "termsRow"
            visible: !footer.fullOrdering
            width: parent.width
            height: visible ? Math.max(checkBox.height, agreeColumn.height) : 0

            MobileCheckBox {
                id: checkBox
                objectName: "termsCheckBox"
                anchors.left: parent.left
                onSelectionChange: footer.termsTapped()
            }
            Column {
                id: agreeColumn
                anchors.left: checkBox.right
                anchors.leftMargin: 10 * footer.scaleFactor
                anchors.right: parent.right
                spacing: 3 * footer.scaleFactor

                BexaLabel {
                    id: agreeLabel
                    objectName: "agreeLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    styleName: "text14HelveticaNormal"
                }
                BexaLabel {
                    id: termsLink
                    objectName: "termsLink"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    styleName: "text14HelveticaNormal"
                    color: "#D6006E"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: ComponentEvents.raise(footer, AppEvent.OPEN_TERMS_CONDITIONS)
                    }
                }
            }
        }
        StyleableButton {
            id: submitButton
            objectName: "submitButton"
            width: parent.width
            height: 44 * footer.scaleFactor
            onDownChanged: {
                if (down && enabled)
                    footer.submit()
            }
        }
        StyleableButton {
            id: continueButton
            objectName: "continueButton"
            width: parent.width
            height: 44 * footer.scaleFactor
            styleName: "greyStylableButton"
            onDownChanged: {
                if (down)
                    footer.continueShopping()
            }
        }
        LinkButton {
            id: privacyLink
            objectName: "privacyLink"
            // At the start edge of the column: the right one right to left.
            anchors.left: parent.left
            themeColor: "black"
            iconType: "arrow_icon_next"
            Component.onCompleted: isRTL(true)
            onClicked: ComponentEvents.raise(footer, AppEvent.OPEN_PRIVACY_STATEMENTS)
        }
    }
}
