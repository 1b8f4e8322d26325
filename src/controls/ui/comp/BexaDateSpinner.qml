pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Bexa.Shell
import Bexa.Controls

// The date spinner: day, month and year wheels in the locale's order, inside the spinner frame.
// DateSpinnerLogic keeps the order, the month names and the date between its bounds; a wheel
// that comes to rest hands its row to it, and every change of the date turns the wheels to it.
// The middle wheel, whichever field it shows, is painted with DateListRenderer.
BexaSpinnerListContainerSkin {
    id: spinner
    objectName: "bexaDateSpinner"

    required property DateSpinnerLogic logic
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property int visibleRows: 5
    readonly property var minimumWidths: ({ month: 130, year: 90, day: 60 })
    readonly property real spareWidth: Math.max(0, width - (130 + 90 + 60) * scaleFactor) / 3

    function rowsOf(field) {
        if (field === "month")
            return logic.monthNames
        if (field === "year")
            return Array.from({ length: logic.yearCount }, (_, i) => String(logic.firstYear + i))
        return Array.from({ length: logic.daysInMonth }, (_, i) => String(i + 1))
    }

    rowHeight: 40 * scaleFactor
    height: rowHeight * visibleRows

    Row {
        anchors.fill: parent

        Repeater {
            model: spinner.logic.wheels

            Tumbler {
                id: wheel

                required property string modelData
                required property int index
                readonly property string field: modelData

                objectName: field + "Wheel"
                width: spinner.minimumWidths[field] * spinner.scaleFactor + spinner.spareWidth
                height: spinner.height
                visibleItemCount: spinner.visibleRows
                wrap: false
                model: spinner.rowsOf(field)
                delegate: wheel.index === 1 ? middleRow : plainRow

                // Jumps to the date's row: only the user's turns animate. A late call may
                // arrive after the spinner is gone.
                function showDate() {
                    if (!spinner || !spinner.logic)
                        return
                    const row = spinner.logic.rowOf(field)
                    currentIndex = row
                    positionViewAtIndex(row, Tumbler.Center)
                }

                // The model follows the same changes: the wheel turns once it has its rows.
                Component.onCompleted: showDate()
                onCountChanged: Qt.callLater(showDate) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                onMovingChanged: {
                    if (!moving)
                        spinner.logic.turn(field, currentIndex)
                }

                Connections {
                    target: spinner.logic
                    function onSelectedDateChanged() {
                        Qt.callLater(wheel.showDate) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                    }
                }
            }
        }
    }

    Component {
        id: middleRow
        DateListRenderer {}
    }

    Component {
        id: plainRow
        Item {
            required property var modelData
            required property int index
            width: Tumbler.tumbler ? Tumbler.tumbler.width : 0
            height: Tumbler.tumbler ? Tumbler.tumbler.height / Tumbler.tumbler.visibleItemCount : 0
            BexaLabel {
                anchors.centerIn: parent
                styleName: "text18HelveticaNormal"
                text: parent.modelData
                opacity: parent.Tumbler.tumbler ? 1 - Math.abs(parent.Tumbler.displacement) / (parent.Tumbler.tumbler.visibleItemCount / 2) : 1
            }
        }
    }
}
