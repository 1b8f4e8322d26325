import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Contracts
import Bexa.Push

// The push toggles of the settings screens: a heading, one titled toggle per kind of message
// (the generic one only where the market enables it) and a separating line. Every change asks
// for a settings update with the new values; the hosting screen sets the toggles again when
// the answer is announced. Texts and enableGenericPushNotification are set by the host before
// the group is created.
Column {
    id: group
    objectName: "pushNotificationGroup"

    property string pushNotificationText: ""
    property string pushMessageText: ""
    property string newCampaignText: ""
    property string campaignMessageText: ""
    property string campaignOrderText: ""
    property string campaignOrderMessageText: ""
    property string genericPushText: ""
    property string genericPushMessageText: ""
    property int enableGenericPushNotification: 0
    property bool selectCampaignOffers: false
    property bool selectCampaignOrders: false
    property bool selectGenericPush: false

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool genericShown: enableGenericPushNotification !== 0
    readonly property Item campaignOffersToggle: offersRow.toggle
    readonly property Item campaignOrdersToggle: ordersRow.toggle
    readonly property Item genericPushToggle: genericRow.toggle

    function raiseUpdate() {
        Bus.raise(PushEvent.PUSH_SETTINGS_UPDATE,
                  rule.preferencesFor(offersRow.toggle.selected, ordersRow.toggle.selected,
                                      genericRow.toggle.selected, genericShown))
    }

    onSelectCampaignOffersChanged: offersRow.toggle.selected = selectCampaignOffers
    onSelectCampaignOrdersChanged: ordersRow.toggle.selected = selectCampaignOrders
    onSelectGenericPushChanged: genericRow.toggle.selected = selectGenericPush
    Component.onCompleted: {
        offersRow.toggle.selected = selectCampaignOffers
        ordersRow.toggle.selected = selectCampaignOrders
        genericRow.toggle.selected = selectGenericPush
    }

    PushNotificationGroupRule {
        id: rule
    }

    width: parent ? parent.width : implicitWidth
    spacing: 8 * scaleFactor
    topPadding: 12 * scaleFactor
    leftPadding: 15 * scaleFactor
    rightPadding: 15 * scaleFactor

    // These are made only in this group, so they see its ids; qmllint cannot tell.
    // qmllint disable unqualified
    component Heading: BexaLabel {
        width: group.width - group.leftPadding - group.rightPadding
        wrapMode: Text.WordWrap
    }

    component ToggleRow: Item {
        id: row
        property string title
        property string description
        readonly property alias toggle: toggle
        signal toggled()

        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(texts.height, toggle.height)

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 10 * group.scaleFactor
            spacing: 2 * group.scaleFactor
            BexaLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaBold"
                text: row.title
            }
            BexaLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: row.description
            }
        }

        MobileToggleButton {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onSelectionChange: row.toggled()
        }
    }
    // qmllint enable unqualified

    Heading {
        objectName: "pushNotificationHeading"
        styleName: "text12HelveticaBold"
        text: group.pushNotificationText
    }
    Heading {
        objectName: "pushMessage"
        text: group.pushMessageText
    }
    ToggleRow {
        id: offersRow
        objectName: "campaignOffersGroup"
        title: group.newCampaignText
        description: group.campaignMessageText
        onToggled: {
            group.selectCampaignOffers = toggle.selected
            group.raiseUpdate()
        }
    }
    ToggleRow {
        id: ordersRow
        objectName: "campaignOrdersGroup"
        title: group.campaignOrderText
        description: group.campaignOrderMessageText
        onToggled: {
            group.selectCampaignOrders = toggle.selected
            group.raiseUpdate()
        }
    }
    ToggleRow {
        id: genericRow
        objectName: "genericPushGroup"
        visible: group.genericShown
        title: group.genericPushText
        description: group.genericPushMessageText
        onToggled: {
            group.selectGenericPush = toggle.selected
            group.raiseUpdate()
        }
    }
    Rectangle {
        objectName: "separator"
        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(1, group.scaleFactor)
        color: "#D0D0D0"
    }
}
