pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// One line of a representative's bag in the bag list: picture (a stored spread, or a product
// picture from the market's template) and page, number, campaign or order type, name, customer,
// prices, availability, quantity, the personal-use note and, for a refused line, its error. A
// refused line, and one whose availability must be removed, lies under a veil that leaves only
// the remove button working. Controls are made once; every record handed over (creation,
// recycling, a refresh through the list) rewrites all of them.
Item {
    id: row
    objectName: "repWishlistItemRenderer"

    required property int index
    readonly property string rowKind: "rep"
    readonly property var owner: ListView.view
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor
    readonly property string updateGroupList: "updateGroupList"

    // Presets of the list's row factory.
    property bool mustRemovePAIGrey: false
    property bool mustRemovePAIRed: false
    property int showProductImage: 0
    property string productImageUrl: ""
    property bool showPersonalUse: false
    property string personalUseText: ""
    property bool showCustomerField: true
    property bool fullOrdering: false

    // The line's fields as last handed over.
    property var record: ({})
    property string selectedCustomerName: ""
    property var customerVO: null
    property string errMessage: ""
    property bool productImageMode: false
    property bool picturePending: false
    // Switched off once for the row's life when its list shows no prices.
    property bool pricesShown: true
    // The list's currency symbol, from the market settings: prices are drawn again when a new
    // load of the settings changes it.
    readonly property string currency: owner ? owner.txtCurrency : ""
    // The note exists only when the preset asked for it at creation, with the text of then.
    property bool noteAdded: false
    property string noteText: ""
    readonly property bool failed: record.validateSuccess === 0
    readonly property bool removable: (mustRemovePAIGrey && record.avlbltyCd === "GRY")
                                      || (mustRemovePAIRed && record.avlbltyCd === "RED")
    readonly property bool disabledLine: record.productID !== undefined && (failed || removable)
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
    readonly property string pictureAddress: {
        void StyleSheet.revision
        if (productImageMode)
            return WishlistLineFormat.productImageUrl(productImageUrl, record.fSC, 240)
        const small = record.itemImagePath || ""
        const remote = record.itemImageActualPath || ""
        if (remote === "")
            return ""
        if (small === "")
            return StyleSheet.image("downloadPlaceHolder")
        return WishlistLineFormat.pictureSource(small)
    }

    width: owner ? owner.width : 0
    height: Math.max(texts.y + texts.height, pictureColumn.y + pictureColumn.height) + margin

    function showRecord() {
        if (!owner || !owner.model)
            return
        const fields = owner.model.get(index)
        if (!fields || fields.productID === undefined)
            return
        productImageMode = false
        record = fields
        picturePending = false
        if (showProductImage === 1 && WishlistLineFormat.productImageUrl(productImageUrl,
                                                                         fields.fSC, 240) !== "")
            productImageMode = true
        selectedCustomerName = fields.customerDetailsVO ? fields.customerDetailsVO.displayName : ""
        if (!owner.showPrice)
            pricesShown = false
        if (availability)
            availabilityColor = availability.color
    }

    function line() {
        return owner ? owner.lineAt(index) : null
    }

    // The line's requests go to its list, or through the list's relay when a group holds it.
    function request(key, data) {
        if (owner.requestHandler) {
            owner.requestHandler(key, data)
            return
        }
        if (key.type === WishlistEvent.EDIT_WISHLIST_ITEM.type)
            owner.editWishlistItem(data)
        else if (key.type === WishlistEvent.DELETE_WISHLIST_ITEM.type)
            owner.deleteWishlistItem(data.VO)
        else
            ComponentEvents.raise(row, key, data)
    }

    // The list hands over a customer: this line shows its customer as a label filled from the
    // record, so there is no picker field to write.
    function updateView(event) {
    }

    function searchCustomer() {
        ComponentEvents.raise(row, WishlistEvent.SHOW_CUSTOMER_LIST, { VO: line(), index: index })
    }

    function tapPicture() {
        const remote = record.itemImageActualPath || ""
        if (remote === "" && (record.largeImagePath || "") === "")
            return
        if (owner.currentIndex !== index)
            owner.currentIndex = -1
        // Without a remote small picture there is nothing to download; the stored large one opens.
        if ((record.itemImagePath || "") === "" && !productImageMode && remote !== "") {
            picturePending = true
            request(WishlistEvent.DOWNLOAD_SPREAD, {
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
        const url = productImageMode
                  ? WishlistLineFormat.productImageUrl(productImageUrl, record.fSC, 700)
                  : ((record.largeImagePath || "") !== ""
                     ? WishlistLineFormat.largePictureUrl(record.largeImagePath) : "")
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

    Component.onCompleted: {
        noteAdded = showPersonalUse
        noteText = personalUseText
        showRecord()
    }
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
        color: row.disabledLine ? "transparent"
                                : StyleSheet.color("repWishlistItemRenderer", "normalColor", "#FFFFFF")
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
                objectName: "picture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                visible: !row.picturePending
                source: row.pictureAddress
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
            // Anchored to the start edge, so that right to left it keeps clear of the buttons.
            anchors.left: parent.left
            width: parent.width - buttons.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: {
                if (!row.owner || row.record.productID === undefined)
                    return ""
                const item = row.owner.txtItem + MarketDigits.of(String(row.record.productID))
                return row.fullOrdering ? row.owner.txtCampaign
                                          + MarketDigits.of(String(row.record.campaignID)) + " " + item
                                        : item
            }
        }
        BexaLabel {
            objectName: "campaignLabel"
            // Anchored to the start edge, so that right to left it keeps clear of the buttons.
            anchors.left: parent.left
            width: parent.width - buttons.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: {
                if (!row.owner || row.record.productID === undefined)
                    return ""
                return MarketDigits.of(row.fullOrdering ? (row.record.orderTypeId || "")
                                                        : row.owner.txtCampaign + row.record.campaignID
                                                          + "-" + (row.record.brochureName || ""))
            }
        }
        BexaLabel {
            objectName: "nameLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            text: MarketDigits.of(row.record.productName || "")
        }
        BexaLabel {
            objectName: "customerLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.selectedCustomerName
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
                text: {
                    void row.currency
                    return row.record.price !== undefined ? row.record.price.text + "*" : ""
                }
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
                text: row.owner ? row.owner.txtQty + " " + MarketDigits.count(row.record.productQuantity || 0)
                                : ""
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
                text: {
                    void row.currency
                    return row.record.price !== undefined
                           ? WishlistLineFormat.lineTotal(row.record.price,
                                                          row.record.productQuantity || 0) + "*"
                           : ""
                }
            }
        }
        Row {
            objectName: "errorLine"
            visible: row.failed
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
        BexaLabel {
            objectName: "personalUseNote"
            visible: row.noteAdded && row.record.prsnlInd === "Y"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.noteText
        }
    }

    // Lies over everything but the remove button; a tap on it goes no further than the line.
    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        visible: row.disabledLine
        color: Qt.rgba(0, 0, 0, 0.2)

        MouseArea {
            objectName: "veilTouch"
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
            visible: !row.disabledLine
            width: visible ? 30 * row.scaleFactor : 0
            height: 30 * row.scaleFactor
            styleName: "iconWishlistEditButton"
            onDownChanged: {
                if (down && row.owner)
                    row.request(WishlistEvent.EDIT_WISHLIST_ITEM, { VO: row.line(), index: row.index })
            }
        }
        IconButton {
            objectName: "removeButton"
            width: 30 * row.scaleFactor
            height: 30 * row.scaleFactor
            styleName: "iconWishlistRemoveButton"
            onDownChanged: {
                if (down && row.owner)
                    row.request(WishlistEvent.DELETE_WISHLIST_ITEM, { VO: row.line(), index: row.index })
            }
        }
    }

    Rectangle {
        objectName: "bottomSeparator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: StyleSheet.color("repWishlistItemRenderer", "bottomSeparatorColor", "#DDDDDD")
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
