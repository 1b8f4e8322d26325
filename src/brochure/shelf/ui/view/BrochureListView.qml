import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The brochure list. Stands in until the shelf is built: the held brochures, each with its
// cover and campaign title; an empty list asks for the brochures when they have not loaded.
MobileView {
    id: brochureListView
    objectName: "brochureListView"
    screenName: "brochures"
    viewPageName: "Brochures:Landing"
    viewSection: "Brochures"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm

    BrochureListViewPM {
        id: pm
    }

    Component.onCompleted: pm.activate()

    ListView {
        id: list
        objectName: "brochureList"
        anchors.fill: parent
        anchors.margins: 10 * brochureListView.scaleFactor
        spacing: 10 * brochureListView.scaleFactor
        clip: true
        model: pm.brochures

        delegate: Item {
            id: row
            objectName: "brochureRow_" + index
            required property var modelData
            required property int index
            width: ListView.view.width
            height: 100 * brochureListView.scaleFactor

            // Cover first, then the title; mirrored in right-to-left markets.
            Row {
                anchors.fill: parent
                spacing: 10 * brochureListView.scaleFactor

                Rectangle {
                    id: coverFrame
                    width: 70 * brochureListView.scaleFactor
                    height: parent.height
                    color: "#E6E6E6"

                    Image {
                        objectName: "cover"
                        anchors.fill: parent
                        source: row.modelData.coverSource
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        cache: false
                    }
                }

                BexaLabel {
                    objectName: "titleCampaign"
                    width: parent.width - coverFrame.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    styleName: "text16HelveticaNormal"
                    wrapMode: Text.WordWrap
                    text: row.modelData.titleCampaign
                }
            }
        }
    }
}
