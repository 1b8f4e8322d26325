import QtQuick
import Bexa.Shell
import Bexa.Appointments

// The page before the first step of the field appointment form.
MobileView {
    id: view
    objectName: "fieldApptContentView"
    screenName: "field_appt"
    viewSection: "Become a Rep"
    viewPageName: "Become a Rep"
    actionBarVisible: false
    isBackActive: true
    closeKeyboardOnTap: true
    viewAutoOrient: false

    readonly property alias presentationModel: pm

    onEntered: pm.refresh()

    FieldAppContentViewPM {
        id: pm
    }

    AppointmentIntroPage {
        anchors.fill: parent
        presentationModel: pm
    }
}
