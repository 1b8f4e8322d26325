import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Order.Dashboard

// The dashboard panel: overdue band, account summary, and the two order tiles. The summary, the
// band's text and the texts are taken once, when the panel's model is wired; a redraw changes
// only the band's visibility and the tiles. Its four taps are plain signals that only its
// screen hears.
Column {
    id: panel
    objectName: "ordersDashboard"

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var summary: pm.summary
    property var figures: ({})
    // Once near, the deadline keeps its colour for the panel's life.
    property bool warned: false

    signal showOverdue()
    signal showNewOrders()
    signal showPendingOrders()
    signal showMyOrders()

    function updateView() {
        figures = pm.figures()
        warned = warned || figures.warning === true
    }

    function applyStartRule() {
        if (pm.applyStartRule())
            updateView()
    }

    // The activation that made the panel has returned by the time the rule runs.
    Component.onCompleted: Qt.callLater(applyStartRule) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value

    OrderDashboardPresentationModel {
        id: pm
    }

    Rectangle {
        objectName: "overdueBand"
        width: panel.width
        height: visible ? 44 * panel.scaleFactor : 0
        visible: panel.figures.overdueShown === true
        color: "#FF0000"

        // The text on the leading side, the arrow on the trailing one; the arrow keeps its
        // picture in both directions.
        Text {
            objectName: "overdueText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10 * panel.scaleFactor
            width: parent.width - 40 * panel.scaleFactor
            horizontalAlignment: Text.AlignLeft
            color: "#FFFFFF"
            textFormat: Text.PlainText
            text: panel.summary.overdueText
            elide: Text.ElideRight
        }
        Text {
            objectName: "overdueArrow"
            anchors.right: parent.right
            anchors.rightMargin: 10 * panel.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            color: "#FFFFFF"
            // Points on towards the reading end: leftwards in a mirrored band.
            text: LayoutMirroring.enabled ? "\u2039" : "\u203A"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: panel.showOverdue()
        }
    }

    Rectangle {
        objectName: "startNewOrder"
        width: panel.width
        height: 50 * panel.scaleFactor
        color: "#F2F2F2"
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10 * panel.scaleFactor
            textFormat: Text.PlainText
            text: pm.texts.odb_rso_header /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        }
        MouseArea {
            anchors.fill: parent
            onClicked: panel.showNewOrders()
        }
    }

    Column {
        objectName: "accountSummary"
        width: panel.width
        padding: 10 * panel.scaleFactor
        spacing: 4 * panel.scaleFactor

        Text {
            objectName: "summaryHeader"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            font.bold: true
            text: pm.texts.odb_acct_summary_header /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        }
        Text {
            objectName: "campaignLine"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: panel.summary.campaignLine
        }
        DashboardFigureRow {
            id: summaryFigures
            width: parent.width - 2 * parent.padding
            DashboardFigure {
                objectName: "creditLimit"
                width: summaryFigures.cellWidth
                visible: panel.summary.creditShown === true
                value: panel.summary.creditText
                caption: pm.texts.odb_credit_limit /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            }
            DashboardFigure {
                objectName: "currentBalance"
                width: summaryFigures.cellWidth
                value: panel.summary.balanceText
                caption: pm.texts.odb_current_bal /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                note: panel.summary.penaltyNote
            }
            DashboardFigure {
                objectName: "penalty"
                width: summaryFigures.cellWidth
                visible: panel.summary.penaltyShown === true
                value: panel.summary.penaltyText
                caption: pm.texts.odb_penalty /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            }
        }
    }

    Loader {
        objectName: "customerTileHolder"
        active: pm.customerOrdersOn
        width: panel.width
        sourceComponent: CustomerPendingOrdersInfo {
            width: panel.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            pcoTxt: pm.texts.odb_cust_pending_orders /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            ordersTxt: pm.texts.odb_num_of_cpo /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            newCustTxt: pm.texts.odb_new_customers /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            recentTxt: pm.texts.odb_most_recent /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            totalOrders: panel.figures.customerTotal || 0 /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            newCustomers: panel.figures.newCustomers || 0 /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            mostRecent: panel.figures.mostRecent || "" /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            onClicked: panel.showPendingOrders() /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
        }
    }

    RepPendingOrdersInfo {
        width: panel.width
        myOrderTxt: pm.texts.odb_rep_pending_orders /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        orderTxt: pm.texts.odb_num_of_rpo /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        totalTxt: pm.texts.odb_total_order_amount /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
        totalOrders: panel.figures.repTotal || 0
        totalAmount: panel.figures.totalAmount || ""
        campaignEndShown: panel.figures.campaignEndShown === true
        campaignEndDate: panel.figures.campaignEndDate || ""
        campaignEndTime: panel.figures.campaignEndTime || ""
        caption: panel.figures.campaignCaption || ""
        warning: panel.warned
        onClicked: panel.showMyOrders()
    }
}
