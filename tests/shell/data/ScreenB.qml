import QtQuick
import Bexa.Shell
import BexaTest

MobileView {
    screenName: "screen_b"
    property alias model: pm
    RecordingPM { id: pm }
}
