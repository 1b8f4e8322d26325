import QtQuick
import Bexa.Shell
import Bexa.Brochure.Viewer

// The spread's picture in a page, able to show one half of a spread only. source "0" shows
// the placeholder of the mode, "" nothing, any other text the app-storage file it names. The
// picture is decoded off the main thread at the page box size and kept out of the image cache.
Item {
    id: masked

    property string mode: "portrait"
    property string spreadType: ""
    property string source: ""
    property size boxSize
    property real maskWidth: 0
    property real maskHeight: 0
    // "right" shows the left half, "left" the right half, "" the whole picture.
    property string mask: ""
    readonly property alias image: picture

    function setMaskRight() {
        if (mask !== "")
            return
        mask = "right"
        width = maskWidth / 2
    }

    function setMaskLeft() {
        if (mask !== "")
            return
        mask = "left"
        width = maskWidth
    }

    function clearMask() {
        mask = ""
        width = maskWidth
        x = 0
    }

    Item {
        id: window
        x: masked.mask === "left" ? masked.maskWidth / 2 : 0
        width: masked.mask === "" ? masked.width : masked.maskWidth / 2
        height: masked.mask === "" ? masked.height : masked.maskHeight
        clip: masked.mask !== ""

        Image {
            id: picture
            objectName: "spreadPicture"
            x: -window.x
            width: masked.mask === "" ? masked.width : masked.maskWidth
            height: masked.height
            asynchronous: true
            cache: false
            smooth: true
            sourceSize: masked.boxSize /* qmllint disable type */ // the engine converts the size (a QSizeF) to sourceSize's QSize
            fillMode: masked.mode === "landscape" ? Image.PreserveAspectFit : Image.Stretch
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignTop
            source: {
                void StyleSheet.revision
                if (masked.source === "0")
                    return StyleSheet.image(masked.mode === "landscape" ? "brokenImageLandscape"
                                                                        : "brokenImagePortrait")
                return masked.source === "" ? "" : ViewerImageUrl.of(masked.source)
            }
        }
    }
}
