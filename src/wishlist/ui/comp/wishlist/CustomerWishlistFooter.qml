import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// Under the customer's bag: the estimated total, the e-mail address with its check, and the
// terms block with submit, continue shopping and the privacy link. It decides when submit may
// be pressed and turns a press into "submit" (address unchanged) or "createProfile" (a new
// address). A group taken out by hasRep or showPrice stays out for the footer's life.
Item {
    id: footer
    objectName: "customerWishlistFooter"

    property string estimateText: ""
    property string priceNoteText: ""
    property string emailAddText: ""
    property string errorMessage: ""
    property string emailNoteText: ""
    property string iAgreeToText: ""
    property string termsLinkLabelText: ""
    property string submitWishlistText: ""
    property string continueText: ""
    property string privacyText: ""
    // The stored address: what the host set last, or the text kept at a submit press.
    property string customerEmailAddress: ""
    // -1 until the host sets it: no representative known yet.
    property int hasRep: -1
    property bool showPrice: true
    property real totalPrice: 0
    // Mirrors the box; setting it ticks or unticks the box as a tap would, without the tap.
    property bool termsSelected: false
    readonly property alias submitBtn: submitButton
    readonly property alias emailField: emailField
    readonly property real scaleFactor: StyleSheet.scaleFactor

    readonly property bool withRep: hasRep !== -1 && hasRep !== 0
    property bool emailGroupRemoved: false
    property bool estimateGroupRemoved: false
    property bool errorShown: true
    property bool mirroring: false
    property bool complete: false

    signal submitOmniture()
    signal submit()
    signal createProfile()
    signal continueShopping()

    implicitHeight: groups.height

    // One standard syntax rule, the address required: the "valid e-mail address" of the HTML
    // standard (letters, digits and !#$%&'*+/=?^_`{|}~.- before the "@"; dot-separated labels
    // of letters, digits and inner hyphens after it), with at least one dot in the domain.
    function isValidAddress(text) {
        return /^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$/.test(text)
    }

    function raiseEnableSubmit() {
        ComponentEvents.raise(footer, WishlistModelEvent.ENABLE_SUBMIT)
    }

    function checkAddress() {
        const passed = isValidAddress(emailField.text)
        errorShown = !passed
        emailField.errorString = ""
        if (withRep)
            submitButton.enabled = passed && checkBox.selected
        if (submitButton.enabled && (withRep || !passed))
            raiseEnableSubmit()
    }

    function termsChanged() {
        if (withRep) {
            checkAddress()
            return
        }
        submitButton.enabled = checkBox.selected
        if (submitButton.enabled)
            raiseEnableSubmit()
    }

    function tapSubmit() {
        if (!submitButton.enabled)
            return
        submitOmniture()
        if (emailField.text === customerEmailAddress) {
            submit()
            return
        }
        customerEmailAddress = emailField.text
        createProfile()
    }

    function destroyFooter() {
        complete = false
        footer.visible = false
    }

    // An address the host puts in is checked as a typed one is: a valid stored address shows
    // no error line under it.
    onCustomerEmailAddressChanged: {
        if (emailField.text === customerEmailAddress)
            return
        emailField.text = customerEmailAddress
        if (complete)
            checkAddress()
    }
    onHasRepChanged: {
        if (hasRep === 0)
            emailGroupRemoved = true
    }
    onShowPriceChanged: {
        if (!showPrice)
            estimateGroupRemoved = true
    }
    onTermsSelectedChanged: {
        if (mirroring || checkBox.selected === termsSelected)
            return
        checkBox.selected = termsSelected
        termsChanged()
    }
    Component.onCompleted: {
        errorLabel.text = errorMessage
        privacyLink.label = privacyText
        submitButton.enabled = false
        estimateCaption.text = estimateText
        priceNote.text = priceNoteText
        emailCaption.text = emailAddText
        emailNote.text = emailNoteText
        agreeLabel.text = iAgreeToText
        termsLink.text = termsLinkLabelText
        submitButton.label = submitWishlistText
        continueButton.label = continueText
        emailField.text = customerEmailAddress
        emailField.borderVisible = true
        complete = true
        checkAddress()
    }

    Column {
        id: groups
        width: footer.width

        Column {
            objectName: "estimateGroup"
            visible: !footer.estimateGroupRemoved
            x: 15 * footer.scaleFactor
            width: parent.width - 2 * x
            topPadding: 10 * footer.scaleFactor
            bottomPadding: 10 * footer.scaleFactor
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
                    text: WishlistLineFormat.currency(footer.totalPrice) + "*"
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

        Rectangle {
            objectName: "emailGroup"
            visible: !footer.emailGroupRemoved
            width: parent.width
            height: visible ? emailColumn.height : 0
            color: "#FFFFFF"

            Column {
                id: emailColumn
                x: 15 * footer.scaleFactor
                width: parent.width - 2 * x
                topPadding: 10 * footer.scaleFactor
                bottomPadding: 10 * footer.scaleFactor
                spacing: 5 * footer.scaleFactor

                BexaLabel {
                    id: emailCaption
                    objectName: "emailCaption"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    styleName: "text14HelveticaBold"
                }
                BexaLabel {
                    id: errorLabel
                    objectName: "emailError"
                    visible: footer.errorShown
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    styleName: "text12HelveticaNormal"
                    color: "#f30129"
                }
                BexaTextInput {
                    id: emailField
                    objectName: "emailField"
                    width: parent.width
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    onChange: {
                        if (footer.complete)
                            footer.checkAddress()
                    }
                }
                BexaLabel {
                    id: emailNote
                    objectName: "emailNote"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    styleName: "text12HelveticaNormal"
                    color: "#999999"
                }
            }
        }

        Column {
            objectName: "termsGroup"
            x: 15 * footer.scaleFactor
            width: parent.width - 2 * x
            topPadding: 10 * footer.scaleFactor
            bottomPadding: 10 * footer.scaleFactor
            spacing: 10 * footer.scaleFactor

            Item {
                width: parent.width
                height: Math.max(checkBox.height, agreeColumn.height)

                MobileCheckBox {
                    id: checkBox
                    objectName: "termsCheckBox"
                    anchors.left: parent.left
                    onSelectionChange: {
                        footer.mirroring = true
                        footer.termsSelected = checkBox.selected
                        footer.mirroring = false
                        footer.termsChanged()
                    }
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
                onClicked: footer.tapSubmit()
            }
            StyleableButton {
                id: continueButton
                objectName: "continueButton"
                width: parent.width
                height: 44 * footer.scaleFactor
                styleName: "greyStylableButton"
                onClicked: footer.continueShopping()
            }
            LinkButton {
                id: privacyLink
                objectName: "privacyLink"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                themeColor: "black"
                iconType: "arrow_icon_next"
                Component.onCompleted: isRTL(true)
                onClicked: ComponentEvents.raise(footer, AppEvent.OPEN_PRIVACY_STATEMENTS)
            }
        }
    }
}
