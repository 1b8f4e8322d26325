import QtQuick
import Bexa.Shell
import Bexa.Appointments

// The page before the first step of the self appointment form.
MobileView {
    id: view
    objectName: "selfApptContentView"
    screenName: "self_appt"
    viewSection: "Become a Rep"
    viewPageName: "Become a Rep"
    actionBarVisible: false
    isBackActive: true
    closeKeyboardOnTap: true
    viewAutoOrient: false

    readonly property alias presentationModel: pm

    onEntered: pm.refresh()

    SelfAppContentViewPM {
        id: pm
    }

    AppointmentIntroPage {
        anchors.fill: parent
        presentationModel: pm
    }
}
