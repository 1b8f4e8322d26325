import QtQuick
import Bexa.Shell
import Bexa.Controls

// Stands in for a screen the app names but that is not built yet; shows the screen's name.
MobileView {
    id: placeholder
    objectName: "placeholderView"
    isBackActive: true

    BexaLabel {
        anchors.centerIn: parent
        styleName: "text18TimesItalic"
        color: StyleSheet.color("placeholderView", "color", "#6D6D6D")
        text: placeholder.screenName
    }
}
