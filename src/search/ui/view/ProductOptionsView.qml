import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Search

// The options for one out-of-stock line: replace it by its substitute in a quantity up to the
// line's, keep it until it is restocked, or delete it; the update button sends the choice.
MobileView {
    id: view
    objectName: "productOptionsView"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias choice: choice
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor
    property var shown: ({})
    property var substituteShown: ({})

    function styleImage(name) {
        void StyleSheet.revision
        return name !== "" && StyleSheet.hasClass(name) ? StyleSheet.image(name) : ""
    }
    function tick(method) {
        return styleImage(choice.selectionMethod === method ? "selectedIndicatorIcon"
                                                            : "lightGreyIndicatorIcon")
    }

    Component.onCompleted: {
        const data = view.navData || {}
        choice.item = data.itemDetails
        shown = SubstituteLineRule.rowOf(choice.item, pm.rowProperties())
        quantityField.displayText = "0"
    }

    ProductOptionsViewPM {
        id: pm
    }
    SubstituteChoice {
        id: choice
        onQuantityReset: quantityField.displayText = "0"
    }
    BusListener {
        event: ViewEvent.ITEM_AVAILABILITY_DETAILS_LOADED
        onReceived: pm.back()
    }
    BusListener {
        event: ViewEvent.ALL_AVAILABLE_ITEMS_FOUND
        onReceived: pm.moveOn()
    }
    BusListener {
        event: ViewEvent.ORDER_DELETED_ON_MERGE_SUCCESS
        onReceived: (data) => pm.showOrderEmptied(data.errorMsg)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }
    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        IconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back()
        }
        Text {
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
            text: Texts.sbstn_prd_optns_title
        }
    }
    BexaFlickable {
        id: scroller
        objectName: "optionsScroller"
        y: header.height
        width: view.width
        height: updateButton.y - y - view.margin
        contentHeight: content.height + 2 * view.margin
        clip: true

        Column {
            id: content
            x: view.margin
            y: view.margin
            width: view.width - 2 * view.margin
            spacing: view.margin

            Item {
                id: lineBox
                objectName: "outOfStockLine"
                width: parent.width
                height: Math.max(linePicture.height, lineTexts.height)

                Image {
                    id: linePicture
                    objectName: "lineImage"
                    anchors.left: parent.left
                    width: 50 * view.scaleFactor
                    height: width
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    source: view.shown.imageSource || ""
                }
                Column {
                    id: lineTexts
                    anchors.left: linePicture.right
                    anchors.leftMargin: view.margin
                    anchors.right: parent.right
                    spacing: 2 * view.scaleFactor

                    Text {
                        objectName: "lineNumber"
                        anchors.left: parent.left
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 14 * view.scaleFactor
                        text: Texts.line_item_number + MarketDigits.of(choice.fields.lineNr || "") /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                    }
                    Text {
                        objectName: "lineCampaign"
                        anchors.left: parent.left
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * view.scaleFactor
                        text: view.shown.campaignText || ""
                    }
                    Text {
                        objectName: "lineDescription"
                        width: parent.width
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * view.scaleFactor
                        text: choice.fields.lineNrDesc /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: view.margin
                        Text {
                            objectName: "unitPrice"
                            textFormat: Text.PlainText
                            font.pixelSize: 12 * view.scaleFactor
                            text: choice.unitPriceText
                        }
                        Text {
                            objectName: "lineTotal"
                            textFormat: Text.PlainText
                            font.pixelSize: 12 * view.scaleFactor
                            font.bold: true
                            text: choice.totalText
                        }
                    }
                    Text {
                        objectName: "lineQuantity"
                        anchors.left: parent.left
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * view.scaleFactor
                        text: Texts.brochure_product_list_quantity + " " + MarketDigits.of(String(choice.maxQnty))
                    }
                    Row {
                        objectName: "lineStatus"
                        anchors.left: parent.left
                        visible: (view.shown.indicator || "") !== ""
                        spacing: 4 * view.scaleFactor
                        Image {
                            width: 12 * view.scaleFactor
                            height: width
                            source: view.styleImage(view.shown.indicator || "")
                        }
                        Text {
                            objectName: "lineStatusText"
                            textFormat: Text.PlainText
                            font.pixelSize: 12 * view.scaleFactor
                            color: view.shown.statusColor || "#000000"
                            text: view.shown.statusText || ""
                        }
                    }
                }
            }

            Item {
                id: substituteOption
                objectName: "substituteOption"
                visible: choice.substituteShown
                width: parent.width
                height: visible ? substituteColumn.height : 0

                MouseArea {
                    objectName: "substituteTap"
                    anchors.fill: parent
                    onClicked: choice.choose("replaceProduct")
                }
                Column {
                    id: substituteColumn
                    width: parent.width
                    spacing: 4 * view.scaleFactor

                    Text {
                        objectName: "optionsHeading"
                        width: parent.width
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        font.pixelSize: 13 * view.scaleFactor
                        text: Texts.sbstn_prd_optns_body
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: 6 * view.scaleFactor
                        Image {
                            objectName: "substituteTick"
                            width: 18 * view.scaleFactor
                            height: width
                            source: view.tick("replaceProduct")
                        }
                        Text {
                            objectName: "substituteLabel"
                            textFormat: Text.PlainText
                            font.pixelSize: 13 * view.scaleFactor
                            text: Texts.sbstn_prd_slct_altnt_prd
                        }
                    }
                    Item {
                        width: parent.width
                        height: Math.max(substitutePicture.height, substituteTexts.height)

                        Image {
                            id: substitutePicture
                            objectName: "substituteImage"
                            anchors.left: parent.left
                            width: 50 * view.scaleFactor
                            height: width
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            source: SubstituteLineRule.safeSource(choice.fields.substituteImagePath) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                        }
                        Column {
                            id: substituteTexts
                            anchors.left: substitutePicture.right
                            anchors.leftMargin: view.margin
                            anchors.right: parent.right
                            spacing: 2 * view.scaleFactor

                            Text {
                                objectName: "substituteNumber"
                                anchors.left: parent.left
                                textFormat: Text.PlainText
                                font.bold: true
                                font.pixelSize: 14 * view.scaleFactor
                                text: Texts.line_item_number + MarketDigits.of(choice.fields.substituteLineNr || "") /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                            }
                            Text {
                                objectName: "substituteCampaign"
                                anchors.left: parent.left
                                textFormat: Text.PlainText
                                font.pixelSize: 12 * view.scaleFactor
                                text: view.shown.campaignText || ""
                            }
                            Text {
                                objectName: "substituteDescription"
                                width: parent.width
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                                font.pixelSize: 12 * view.scaleFactor
                                text: choice.fields.substituteLineNrDesc /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                            }
                            Row {
                                anchors.left: parent.left
                                spacing: view.margin
                                Text {
                                    objectName: "substitutePrice"
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12 * view.scaleFactor
                                    text: choice.substitutePriceText
                                }
                                Text {
                                    objectName: "substituteTotal"
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12 * view.scaleFactor
                                    font.bold: true
                                    text: choice.substituteTotalText
                                }
                            }
                        }
                    }
                    LabelledTextInput {
                        id: quantityField
                        objectName: "quantityField"
                        anchors.left: parent.left
                        width: parent.width * 0.5
                        height: (errorShown ? 60 : 34) * view.scaleFactor
                        labelPlacement: "left"
                        enabled: choice.quantityEnabled
                        displayLabel: Texts.brochure_product_list_quantity
                        maxQnty: choice.maxQnty
                        maxQntyErrorText: Texts.chk_offr_max_qty
                        onTextChange: choice.setQuantity(displayText)
                    }
                }
            }

            Rectangle {
                objectName: "keepSeparator"
                visible: choice.keepShown && choice.substituteShown
                width: parent.width
                height: visible ? 1 : 0
                color: "#CCCCCC"
            }
            Item {
                objectName: "keepOption"
                visible: choice.keepShown
                width: parent.width
                height: visible ? keepRow.height : 0

                Row {
                    id: keepRow
                    width: parent.width
                    spacing: 6 * view.scaleFactor
                    Image {
                        objectName: "keepTick"
                        width: 18 * view.scaleFactor
                        height: width
                        source: view.tick("keepProduct")
                    }
                    Text {
                        objectName: "keepLabel"
                        width: parent.width - 30 * view.scaleFactor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        font.pixelSize: 13 * view.scaleFactor
                        text: Texts.sbstn_prd_keep_orgnl_itm
                    }
                }
                MouseArea {
                    objectName: "keepTap"
                    anchors.fill: parent
                    onClicked: choice.choose("keepProduct")
                }
            }
            Rectangle {
                objectName: "deleteSeparator"
                visible: choice.keepShown || choice.substituteShown
                width: parent.width
                height: visible ? 1 : 0
                color: "#CCCCCC"
            }
            Item {
                objectName: "deleteOption"
                width: parent.width
                height: deleteRow.height

                Row {
                    id: deleteRow
                    width: parent.width
                    spacing: 6 * view.scaleFactor
                    Image {
                        objectName: "deleteTick"
                        width: 18 * view.scaleFactor
                        height: width
                        source: view.tick("deleteProduct")
                    }
                    Text {
                        objectName: "deleteLabel"
                        width: parent.width - 30 * view.scaleFactor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        font.pixelSize: 13 * view.scaleFactor
                        text: Texts.sbstn_prd_del_orgnl_itm
                    }
                }
                MouseArea {
                    objectName: "deleteTap"
                    anchors.fill: parent
                    onClicked: choice.choose("deleteProduct")
                }
            }
        }
    }
    StyleableButton {
        id: updateButton
        objectName: "updateButton"
        x: view.margin
        y: view.height - height - view.margin
        width: view.width - 2 * view.margin
        height: 40 * view.scaleFactor
        enabled: choice.updateEnabled
        opacity: enabled ? 1 : 0.5
        label: Texts.sbstn_prd_btn_txt
        onClicked: pm.mergeOrderForSubstitution(choice.choice())
    }
}
