import QtQuick
import Bexa.Shell
import Bexa.Appointments

// One step of the field appointment form.
MobileView {
    id: view
    objectName: "fieldAppointmentView"
    screenName: "field_appt"
    viewSection: "Become a Rep"
    viewPageName: "Become a Rep"
    actionBarVisible: false
    isBackActive: true
    closeKeyboardOnTap: true
    viewAutoOrient: false

    readonly property alias presentationModel: pm

    onEntered: {
        pm.initData(view.navData)
    }

    FieldAppointmentPresentationModel {
        id: pm
    }

    AppointmentStepPage {
        anchors.fill: parent
        presentationModel: pm
    }
}
