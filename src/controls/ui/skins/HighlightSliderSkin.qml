import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// The skin of the highlight track slider, below its thumb: the track and, over it from the
// track's start, the highlight, both 3 in from the skin's sides and 18 from its top. The
// slider's own rule sizes the highlight: as wide as from the skin's start edge to the thumb's
// centre, 5 high. Disabled, the skin is drawn at half opacity.
Item {
    id: skin

    property T.Slider slider: null
    property real thumbWidth: 40 * scaleFactor
    readonly property alias track: track
    readonly property alias trackHighLight: trackHighLight
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real trackInset: 3 * scaleFactor
    readonly property real trackTop: 18 * scaleFactor
    readonly property real highlightWidth: {
        if (!slider)
            return 0
        return SkinMetrics.highlightWidth(trackInset, track.width, thumbWidth, slider.from,
                                          slider.to, slider.pendingValue) /* qmllint disable type */ // a HighlightTrackSlider's own property; the skin cannot name that type (the slider makes the skin: a cyclic type reference)
    }

    implicitWidth: Math.max(track.implicitWidth, thumbWidth) + 2 * trackInset
    implicitHeight: 11
    opacity: !slider || slider.enabled ? 1 : 0.5

    HighlightSliderDefaultTrackSkin {
        id: track
        objectName: "track"
        x: skin.trackInset
        y: skin.trackTop
        width: skin.width - 2 * skin.trackInset
        enabled: !skin.slider || skin.slider.enabled
    }

    HighlightSliderTrackSkin {
        id: trackHighLight
        objectName: "trackHighLight"
        visible: !skin.slider || skin.slider.showTrackHighlight /* qmllint disable type */ // a HighlightTrackSlider's own property; the skin cannot name that type (the slider makes the skin: a cyclic type reference)
        themeColor: skin.slider ? skin.slider.accentColor : "#000000" /* qmllint disable type */ // a HighlightTrackSlider's own property; the skin cannot name that type (the slider makes the skin: a cyclic type reference)
        width: skin.highlightWidth
        height: 5 * skin.scaleFactor
        x: skin.slider && skin.slider.mirrored ? skin.width - skin.trackInset - width : skin.trackInset
        y: skin.trackTop
    }
}
