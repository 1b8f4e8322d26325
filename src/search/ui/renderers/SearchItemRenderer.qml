import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Search

// One found product of the search: collapsed, its image, number, name, price and page; while it
// is the list's selection, the order form below (personal-use check, order type, quantity,
// customer, Add). Picker mode: a tap picks the product and the row never expands. The row is
// filled from its record each time the record changes (fill()), so a re-used row shows its new
// record whole; what it asks goes to the presentation model, which raises the events.
Item {
    id: row
    objectName: "searchItemRenderer"

    property int index: -1
    property SearchPresentationModel pm: null
    // The pop-over's properties.
    property string txtAdd: ""
    property string txtQty: ""
    property string txtPage: ""
    property string maxQtyErrorText: ""
    property string prsnlIndLabel: ""
    property int isRep: 0
    property bool fromQuickOrder: false
    property real defaultOrdTypeIndex: 0
    property bool isEnablePrsnlIndicator: false
    property bool showPrice: false
    // A full ordering market and a representative: the order-type drop-down.
    property bool fullOrdering: false
    property bool selected: false
    property string itemType: ""

    // Image state: "iconPlaceholder", "smallImagePathLocal" or "thumbDownloadBg".
    property string iconField: "iconPlaceholder"
    property bool downloadAsked: false
    property int previousOrderTypeIndex: -1
    property var shown: ({})
    property bool extraHeight: false

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool expanded: selected && !fromQuickOrder
    readonly property alias numberLabel: numberLabel
    readonly property alias nameLabel: nameLabel
    readonly property alias priceLabel: priceLabel
    readonly property alias pageLabel: pageLabel
    readonly property alias productImage: productImage
    readonly property alias imageTouch: imageTouch
    readonly property alias loader: loader
    readonly property alias personalUse: personalUse
    readonly property alias brochureInput: brochureInput
    readonly property alias qtyBox: qtyBox
    readonly property alias customerNameObj: customerNameObj
    readonly property alias addButton: addButton
    readonly property alias rowTouch: rowTouch

    // A tap on the collapsed row, or on the background, a label or Add of the expanded one.
    signal tapped(int index)

    function fill() {
        if (!pm || index < 0)
            return
        shown = pm.rowView(index)
        iconField = shown.smallImage === "" ? "iconPlaceholder" : "smallImagePathLocal"
        downloadAsked = false
        if (isRep === 1 && shown.maxQnty !== -1)
            qtyBox.maxQnty = shown.maxQnty
        qtyBox.displayText = String(shown.productQuantity)
        if (fullOrdering) {
            const types = pm.orderTypesOf(index)
            const kept = brochureInput.selectedIndex
            brochureInput.dataProvider = types
            if (kept >= types.length)
                brochureInput.selectedIndex = types.length > 0 ? 0 : -1
            else if (kept >= 0)
                brochureInput.selectedIndex = kept
            else if (defaultOrdTypeIndex < types.length)
                brochureInput.selectedIndex = defaultOrdTypeIndex
            previousOrderTypeIndex = brochureInput.selectedIndex
        }
        personalUse.rule.boxTapped(shown.checkboxTicked === "Y")
        personalUse.enabled = shown.greyedOut !== "Y"
    }

    function setIconField(field) {
        iconField = field
    }

    function removeIconLoading() {
        if (iconField === "thumbDownloadBg")
            iconField = shown.smallImage === "" ? "iconPlaceholder" : "smallImagePathLocal"
    }

    function tapImage() {
        if (shown.isItem && !shown.hasProduct)
            return
        if (iconField === "iconPlaceholder" && shown.smallImage !== "") {
            iconField = "smallImagePathLocal"
            return
        }
        if (iconField === "iconPlaceholder" && !downloadAsked) {
            iconField = "thumbDownloadBg"
            downloadAsked = true
            pm.downloadImage(index)
            return
        }
        pm.openImage(index)
    }

    function add() {
        pm.addFromRow(index, qtyBox.displayText, fullOrdering ? brochureInput.selectedIndex : -1)
        row.tapped(index)
    }

    width: ListView.view ? ListView.view.width : 0
    // Grows past its usual height only when a long name and the brochure line need it.
    readonly property real collapsedHeight: Math.max(90 * scaleFactor,
                                                     texts.y + texts.height + 8 * scaleFactor)
    height: (expanded ? details.y + details.height + 8 * scaleFactor : collapsedHeight)

    onIndexChanged: fill()
    onPmChanged: fill()

    // The order-type question and its answers, from any row or the spread product list.
    BusListener {
        event: ViewEvent.CHECK_ORDER_TYPE
        enabled: row.fullOrdering
        onReceived: data => {
            if (!data || data.selectedIndex === undefined)
                return
            brochureInput.selectedIndex = data.selectedIndex
            row.previousOrderTypeIndex = data.selectedIndex
        }
    }

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: rowTouch.pressed || row.expanded ? "#F2F2F2" : "#FFFFFF"
    }

    MouseArea {
        id: rowTouch
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: {
            // Picker mode: the product goes to the asking screen; the row never expands.
            if (row.fromQuickOrder) {
                row.pm.pickRow(row.index)
                return
            }
            row.tapped(row.index)
        }
    }

    // The first row under a campaign header: a small triangle in the header colour.
    Canvas {
        objectName: "firstItemMark"
        visible: row.itemType === "firstItem"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 14 * row.scaleFactor
        height: 7 * row.scaleFactor
        onPaint: {
            const ctx = getContext("2d")
            ctx.fillStyle = "#7F7F7F"
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fill()
        }
    }

    Item {
        id: imageBox
        // Anchored, so that right to left the row is laid out from the right edge.
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        y: 10 * row.scaleFactor
        width: 60 * row.scaleFactor
        height: 56 * row.scaleFactor

        Image {
            id: productImage
            objectName: "productImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            visible: !(row.shown.isItem && !row.shown.hasProduct)
            source: {
                void StyleSheet.revision
                if (row.iconField === "smallImagePathLocal")
                    return row.pm ? row.pm.localImageUrl(row.shown.smallImage || "") : ""
                return StyleSheet.image(row.iconField === "thumbDownloadBg" ? "thumbDownloadBg"
                                                                            : "downloadPlaceHolder")
            }
        }

        BexaLoader {
            id: loader
            objectName: "imageLoader"
            anchors.centerIn: parent
            scale: 0.75
            visible: row.iconField === "thumbDownloadBg"
        }

        // Takes the touch: an image tap neither selects nor collapses the row.
        MouseArea {
            id: imageTouch
            objectName: "imageTouch"
            anchors.fill: parent
            onClicked: row.tapImage()
        }
    }

    BexaLabel {
        id: pageLabel
        objectName: "pageLabel"
        anchors.top: imageBox.bottom
        anchors.horizontalCenter: imageBox.horizontalCenter
        visible: row.shown.pageShown === true
        styleName: "text12HelveticaNormal"
        textFormat: Text.PlainText
        text: row.shown.pageShown ? MarketDigits.of(row.shown.page) : ""
    }

    Column {
        id: texts
        anchors.left: imageBox.right
        anchors.leftMargin: 10 * row.scaleFactor
        y: 10 * row.scaleFactor
        spacing: 2 * row.scaleFactor

        BexaLabel {
            id: numberLabel
            objectName: "numberLabel"
            anchors.left: parent.left
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: MarketDigits.of(row.shown.number || "")
        }
        BexaLabel {
            id: nameLabel
            objectName: "nameLabel"
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            width: row.width * 0.55
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            text: MarketDigits.of(row.shown.name || "")
        }
        BexaLabel {
            id: priceLabel
            objectName: "priceLabel"
            anchors.left: parent.left
            visible: row.showPrice
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: row.shown.price || ""
        }
        // One line is printed in several brochures of a campaign: the brochure tells the rows apart.
        BexaLabel {
            id: brochureLabel
            objectName: "brochureLabel"
            anchors.left: parent.left
            width: row.width * 0.55
            visible: text !== ""
            elide: Text.ElideRight
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: MarketDigits.of(row.shown.brochure || "")
        }
    }

    Image {
        objectName: "plusIcon"
        visible: !row.expanded
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12 * row.scaleFactor
        width: 22 * row.scaleFactor
        height: width
        fillMode: Image.PreserveAspectFit
        source: {
            void StyleSheet.revision
            return StyleSheet.image("iconPlusCircle")
        }
    }

    Column {
        id: details
        objectName: "details"
        visible: row.expanded
        x: 10 * row.scaleFactor
        y: row.collapsedHeight
        width: row.width - 20 * row.scaleFactor
        spacing: 8 * row.scaleFactor

        MobileFormCheckItem {
            id: personalUse
            objectName: "personalUse"
            visible: row.isEnablePrsnlIndicator
            width: parent.width
            rule.prompt: row.prsnlIndLabel
            Connections {
                target: personalUse.rule
                function onDisplayChanged() {
                    if (row.pm)
                        row.pm.setPersonalUse(row.index, personalUse.rule.boxTicked)
                }
            }
        }

        Item {
            width: parent.width
            height: qtyBox.height + (row.extraHeight ? 17 * row.scaleFactor : 0)

            MobileDropdown {
                id: brochureInput
                objectName: "brochureInput"
                visible: row.fullOrdering
                width: parent.width * 0.55
                height: 34 * row.scaleFactor
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                labelField: "ordTypLbl"
                selectedIndex: -1
                onItemSelected: (selectedIndex, selectedItem) => {
                    row.pm.checkOrderType(row.index, selectedIndex, row.previousOrderTypeIndex)
                }
            }

            LabelledTextInput {
                id: qtyBox
                objectName: "qtyBox"
                anchors.bottom: parent.bottom
                anchors.left: row.fullOrdering ? brochureInput.right : parent.left
                anchors.leftMargin: row.fullOrdering ? 10 * row.scaleFactor : 0
                width: row.fullOrdering ? parent.width - brochureInput.width - 10 * row.scaleFactor
                                        : parent.width * 0.5
                height: 34 * row.scaleFactor
                labelPlacement: "left"
                displayLabel: row.txtQty
                labelPrompt: "1"
                maxQntyErrorText: row.maxQtyErrorText
                onTextChange: {
                    if (row.fullOrdering)
                        row.extraHeight = parseInt(displayText || "0") > row.shown.maxQnty
                }
            }
        }

        LabelIcon {
            id: customerNameObj
            objectName: "customerNameObj"
            visible: row.isRep === 1
            width: parent.width
            height: 30 * row.scaleFactor
            iconPlacement: "right"
            styleName: "quickAddCustomer"
            displayText: row.shown.customerName || ""
            onClicked: row.pm.openCustomerList()
        }

        StyleableButton {
            id: addButton
            objectName: "addButton"
            width: parent.width
            height: 36 * row.scaleFactor
            label: row.txtAdd
            onClicked: row.add()
        }
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, row.scaleFactor)
        color: "#E1E1E1"
    }
}
