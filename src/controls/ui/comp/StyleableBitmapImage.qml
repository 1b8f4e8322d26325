import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// An image whose picture is the "source" style of a style class. styleName reads back as the
// class selector (".shadowImage"). A name with no class leaves the picture as it was.
// In a right-to-left app the image is drawn flipped from its creation.
Image {
    id: image

    property alias styleName: selector.selector
    property url styledSource

    // Only "source" is honoured: it sets the picture directly.
    function setStyle(name, value) {
        if (name !== "source")
            return
        styledSource = value
        refresh()
    }

    function refresh() {
        if (styledSource.toString() !== "") { /* qmllint disable type */ // a url has toString(); Qt 6.4's type data lacks it
            source = styledSource
            return
        }
        if (!StyleSheet.hasClass(selector.className))
            return
        const picture = StyleSheet.image(selector.className)
        if (picture.toString() !== "")
            source = picture
    }

    Component.onCompleted: {
        mirror = AppConstants.isRtl
        refresh()
    }

    StyleSelector {
        id: selector
        onChanged: image.refresh()
    }

    Connections {
        target: StyleSheet
        function onRevisionChanged() {
            image.refresh()
        }
    }
}
