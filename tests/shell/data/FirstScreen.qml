import QtQuick
import Bexa.Shell
import BexaTest

MobileView {
    screenName: "first_screen"
    property alias model: pm
    RecordingPM { id: pm }
}
