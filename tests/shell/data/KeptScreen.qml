import QtQuick
import Bexa.Shell
import BexaTest

MobileView {
    screenName: "kept_screen"
    keepAliveWhenCovered: true
    property alias model: pm
    RecordingPM { id: pm }
}
