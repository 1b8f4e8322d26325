import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The developer controls of the settings screens, each hidden until its reveal.
Column {
    id: controls

    property bool forceSyncShown: false
    property bool copyDbShown: false
    property bool sendReportShown: false
    property bool workOfflineShown: false
    property bool workOffline: false
    property string sendReportText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal forceSync()
    signal copyDatabases()
    signal sendReport()
    signal switchWorkOffline()

    width: parent ? parent.width : 0
    spacing: 8 * scaleFactor
    leftPadding: 15 * scaleFactor

    StyleableButton {
        objectName: "sendReportButton"
        visible: controls.sendReportShown
        label: controls.sendReportText
        onClicked: controls.sendReport()
    }
    StyleableButton {
        objectName: "forceSyncButton"
        visible: controls.forceSyncShown
        label: "Force sync"
        onClicked: controls.forceSync()
    }
    StyleableButton {
        objectName: "workOfflineButton"
        visible: controls.workOfflineShown
        label: controls.workOffline ? "Work online" : "Work offline"
        onClicked: controls.switchWorkOffline()
    }
    StyleableButton {
        objectName: "copyDbButton"
        visible: controls.copyDbShown
        label: "Copy local database"
        onClicked: controls.copyDatabases()
    }
}
