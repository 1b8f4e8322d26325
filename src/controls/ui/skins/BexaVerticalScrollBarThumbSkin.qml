import QtQuick
import Bexa.Shell
import Bexa.Controls

// The scroll thumb: a grey body, fully rounded at both ends, inset from the thumb's right edge
// and from its top and bottom by the density class's paddings, with a light outline.
Item {
    id: thumb

    property int densityClass: StyleSheet.densityClass
    readonly property rect bodyRect: SkinMetrics.scrollThumbBody(width, height, densityClass)
    readonly property alias body: body

    Rectangle {
        id: body
        objectName: "thumbBody"
        x: thumb.bodyRect.x
        y: thumb.bodyRect.y
        width: Math.max(0, thumb.bodyRect.width)
        height: Math.max(0, thumb.bodyRect.height)
        radius: width / 2
        color: "#8B8B8B"
        border.width: 1
        border.color: "#CBCBCB"
    }
}
