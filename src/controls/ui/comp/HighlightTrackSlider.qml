import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// A horizontal slider whose track is coloured from its start up to the thumb's centre, so the
// part of the range already covered stands out. accentColor colours the highlight and
// showTrackHighlight shows or hides it; value, range, stepSize and the value tip are the
// slider's own. The highlight follows the thumb while it is dragged.
T.Slider {
    id: slider

    property color accentColor: "#000000"
    property bool showTrackHighlight: true
    property bool showDataTip: true
    readonly property alias skin: skin
    readonly property alias thumb: thumb
    // The value the thumb shows, also while it is dragged.
    readonly property real pendingValue: valueAt(position)
    readonly property real scaleFactor: StyleSheet.scaleFactor

    orientation: Qt.Horizontal
    leftPadding: skin.trackInset
    rightPadding: skin.trackInset
    topPadding: 0
    bottomPadding: 0
    implicitWidth: skin.implicitWidth
    implicitHeight: Math.max(skin.implicitHeight, thumb.height)

    background: HighlightSliderSkin { /* qmllint disable deferred-property-id */ // made at once on purpose: the paddings and size read it
        id: skin
        slider: slider
        thumbWidth: thumb.width
    }

    handle: HighlightSliderThumbSkin { /* qmllint disable deferred-property-id */ // made at once on purpose: the paddings and size read it
        id: thumb
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        opacity: slider.enabled ? 1 : 0.5

        BexaLabel {
            objectName: "dataTip"
            visible: slider.showDataTip && slider.pressed
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            styleName: "text12HelveticaBold"
            text: Math.round(slider.pendingValue * 10) / 10
        }
    }
}
