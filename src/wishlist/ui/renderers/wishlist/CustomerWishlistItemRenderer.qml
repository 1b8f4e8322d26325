pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// One line of a customer's bag in the bag list: picture and page, number, campaign and
// brochure, name, description, prices, availability and quantity. A line refused by the last
// validation shows its error under a veil that leaves only the remove button working. The row
// changes no data: it reports edit and remove presses to its list, asks for a missing picture
// and opens a stored one. Its controls are made once and refilled with every record it is
// handed (creation, recycling, a refresh through the list).
Item {
    id: row
    objectName: "customerWishlistItemRenderer"

    required property int index
    readonly property string rowKind: "customer"
    readonly property var owner: ListView.view
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // The line's fields as last handed over.
    property var record: ({})
    readonly property bool invalid: record.validateSuccess === 0
    readonly property bool hasPicture: (record.itemImagePath || "") !== ""
    property bool picturePending: false
    // Switched off once for the row's life when its list shows no prices.
    property bool pricesShown: true
    readonly property var availability: {
        if (!owner)
            return null
        switch (record.avlbltyCd) {
        case "GRN": return { text: owner.globalGreenText, color: "#5cb801", icon: "greenIndicatorIcon" }
        case "YLW": return { text: owner.globalYellowText, color: "#f5c815", icon: "yellowIndicatorIcon" }
        case "RED": return { text: owner.globalRedText, color: "#f30129", icon: "redIndicatorIcon" }
        case "GRY": return { text: owner.globalGreyText, color: "#666666", icon: "greyIndicatorIcon" }
        default: return null
        }
    }
    property color availabilityColor: "#666666"
    readonly property real margin: 10 * scaleFactor

    width: owner ? owner.width : 0
    height: Math.max(texts.y + texts.height, pictureColumn.y + pictureColumn.height) + margin

    function showRecord() {
        if (!owner || !owner.model)
            return
        const fields = owner.model.get(index)
        if (!fields || fields.productID === undefined)
            return
        record = fields
        picturePending = false
        if (!owner.showPrice)
            pricesShown = false
        if (availability)
            availabilityColor = availability.color
    }

    function line() {
        return owner ? owner.lineAt(index) : null
    }

    function tapPicture() {
        if (!hasPicture) {
            picturePending = true
            ComponentEvents.raise(row, WishlistEvent.DOWNLOAD_SPREAD, {
                vo: line(),
                spread: {
                    brochureID: record.brochureID,
                    spreadID: record.spreadID,
                    mediumImagePath: record.itemImageActualPath
                },
                spreadIndex: index
            })
            return
        }
        const url = WishlistLineFormat.largePictureUrl(record.largeImagePath || "")
        if (url === "")
            return
        ComponentEvents.raise(row, InAppBrowserEvent.OPEN_BROWSER, undefined, {
            title: record.productName,
            url: url,
            viewPageName: "Brochures:BrochureView",
            viewPageSection: "Brochures",
            hasFooter: false,
            showDashboard: false
        })
    }

    Component.onCompleted: showRecord()
    onIndexChanged: showRecord()
    ListView.onReused: showRecord()

    Connections {
        target: row.owner ? row.owner.model : null
        ignoreUnknownSignals: true
        function onDataChanged(topLeft, bottomRight) {
            if (row.index >= topLeft.row && row.index <= bottomRight.row)
                row.showRecord()
        }
    }

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: row.invalid ? "transparent" : StyleSheet.color("customerWishlistItemRenderer",
                                                              "normalColor", "#FFFFFF")
    }

    Column {
        id: pictureColumn
        anchors.left: parent.left
        anchors.leftMargin: row.margin
        y: row.margin
        width: row.width / 5
        spacing: 4 * row.scaleFactor

        Item {
            width: parent.width
            height: parent.width

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                visible: !row.picturePending
                source: {
                    void StyleSheet.revision
                    return row.hasPicture ? WishlistLineFormat.pictureSource(row.record.itemImagePath)
                                          : StyleSheet.image("downloadPlaceHolder")
                }
            }
            BexaLoader {
                objectName: "pictureSpinner"
                visible: row.picturePending
                width: 24 * row.scaleFactor
                height: 24 * row.scaleFactor
            }
            MouseArea {
                objectName: "pictureTouch"
                anchors.fill: parent
                onClicked: row.tapPicture()
            }
        }
        BexaLabel {
            objectName: "pageLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text12HelveticaNormal"
            text: row.owner ? WishlistLineFormat.pageLabel(row.owner.txtPage, row.record.pageNumber) : ""
        }
    }

    Column {
        id: texts
        anchors.left: pictureColumn.right
        anchors.leftMargin: row.margin
        y: row.margin
        width: row.width - pictureColumn.width - 3 * row.margin
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "itemLabel"
            width: parent.width - buttons.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.owner ? row.owner.txtItem + (row.record.productID || "") : ""
        }
        BexaLabel {
            objectName: "campaignLabel"
            width: parent.width - buttons.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.owner ? row.owner.txtCampaign + (row.record.campaignID || "") + "-"
                              + (row.record.brochureName || "") : ""
        }
        BexaLabel {
            objectName: "nameLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            text: row.record.productName || ""
        }
        BexaLabel {
            objectName: "descriptionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.record.productDesc || ""
        }
        Item {
            objectName: "priceLine"
            visible: row.pricesShown
            width: parent.width
            height: visible ? priceLabel.height : 0

            BexaLabel {
                id: priceLabel
                objectName: "priceLabel"
                anchors.left: parent.left
                styleName: "text14HelveticaBold"
                text: row.record.price !== undefined ? row.record.price.text + "*" : ""
            }
            Availability {
                place: "price"
                anchors.left: priceLabel.right
                anchors.leftMargin: row.margin
                anchors.verticalCenter: priceLabel.verticalCenter
                visible: row.pricesShown
            }
        }
        Item {
            objectName: "quantityLine"
            width: parent.width
            height: quantityLabel.height

            BexaLabel {
                id: quantityLabel
                objectName: "quantityLabel"
                anchors.left: parent.left
                styleName: "text12HelveticaNormal"
                text: row.owner ? row.owner.txtQty + " " + (row.record.productQuantity || 0) : ""
            }
            Availability {
                place: "quantity"
                anchors.left: quantityLabel.right
                anchors.leftMargin: row.margin
                anchors.verticalCenter: quantityLabel.verticalCenter
                visible: !row.pricesShown
            }
            BexaLabel {
                objectName: "totalLabel"
                anchors.right: parent.right
                visible: row.pricesShown
                styleName: "text14HelveticaBold"
                text: row.record.price !== undefined
                      ? WishlistLineFormat.lineTotal(row.record.price,
                                                     row.record.productQuantity || 0) + "*"
                      : ""
            }
        }
        Row {
            objectName: "errorLine"
            visible: row.invalid
            width: parent.width
            height: visible ? implicitHeight : 0
            spacing: 5 * row.scaleFactor

            StyleableBitmapImage {
                objectName: "warningIcon"
                width: 14 * row.scaleFactor
                height: 14 * row.scaleFactor
                styleName: "redWarningIcon"
            }
            BexaLabel {
                objectName: "errorLabel"
                width: texts.width - 20 * row.scaleFactor
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaNormal"
                textFormat: Text.PlainText
                color: "#f30129"
                text: row.record.validationError || ""
            }
        }
    }

    // Lies over everything but the remove button; a tap on it reaches nothing below.
    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        visible: row.invalid
        color: Qt.rgba(0, 0, 0, 0.2)

        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => mouse.accepted = true
        }
    }

    Row {
        id: buttons
        objectName: "rowButtons"
        anchors.right: parent.right
        anchors.rightMargin: row.margin
        y: row.margin
        spacing: 5 * row.scaleFactor

        IconButton {
            objectName: "editButton"
            visible: !row.invalid
            width: visible ? 30 * row.scaleFactor : 0
            height: 30 * row.scaleFactor
            styleName: "iconWishlistEditButton"
            onDownChanged: {
                if (down && row.owner)
                    row.owner.editWishlistItem({ VO: row.line(), index: row.index, list: row.owner })
            }
        }
        IconButton {
            objectName: "removeButton"
            width: 30 * row.scaleFactor
            height: 30 * row.scaleFactor
            styleName: "iconWishlistRemoveButton"
            onDownChanged: {
                if (down && row.owner)
                    row.owner.deleteWishlistItem(row.line())
            }
        }
    }

    Rectangle {
        objectName: "bottomSeparator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: StyleSheet.color("customerWishlistItemRenderer", "bottomSeparatorColor", "#DDDDDD")
    }

    component Availability: Row {
        property string place: ""
        spacing: 4 * row.scaleFactor
        StyleableBitmapImage {
            objectName: parent.place + "AvailabilityIcon"
            visible: row.availability !== null
            width: 12 * row.scaleFactor
            height: 12 * row.scaleFactor
            styleName: row.availability ? row.availability.icon : ""
        }
        BexaLabel {
            objectName: parent.place + "AvailabilityLabel"
            visible: row.availability !== null
            styleName: "text12HelveticaNormal"
            color: row.availabilityColor
            text: row.availability ? row.availability.text : ""
        }
    }
}
