import QtQuick
import Bexa.Shell
import BexaTest

MobileView {
    screenName: "screen_a"
    property alias model: pm
    RecordingPM { id: pm }
}
