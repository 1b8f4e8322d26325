import QtQuick
import Bexa.Shell
import Bexa.Appointments

// The end of the field appointment: the confirmation, or the system error an answer brought.
MobileView {
    id: view
    objectName: "fieldAppointmentInfoView"
    screenName: "field_appt"
    viewSection: "Become a Rep"
    actionBarVisible: false
    isBackActive: true
    closeKeyboardOnTap: true
    viewAutoOrient: false

    readonly property alias presentationModel: pm

    // The page name before the shell records the page load.
    Component.onCompleted: viewPageName = pm.pageNameOf(view.navData || {})
    onEntered: pm.show(view.navData || {})

    ErrorInfoPresentationModel {
        id: pm
        fieldAppointment: true
    }

    AppointmentResultPage {
        anchors.fill: parent
        presentationModel: pm
    }
}
