import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The deal's picture, 71 by 50: from the web through the image cache, a packaged one in
// demonstration mode, else the placeholder.
Item {
    id: picture

    property string webImage: ""
    property string packagedImage: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: 71 * scaleFactor
    height: 50 * scaleFactor

    CachedImage {
        anchors.fill: parent
        visible: picture.webImage !== ""
        source: picture.webImage
    }
    Image {
        anchors.fill: parent
        visible: picture.webImage === "" && picture.packagedImage !== ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
        source: picture.webImage === "" ? picture.packagedImage : ""
    }
    GraphicBitmapImage {
        anchors.fill: parent
        visible: picture.webImage === "" && picture.packagedImage === ""
        style: "downloadPlaceHolderSmall"
    }
}
