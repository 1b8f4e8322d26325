import QtQuick
import Bexa.Shell
import Bexa.Appointments

// One step of the self appointment form.
MobileView {
    id: view
    objectName: "selfAppointmentView"
    screenName: "self_appt"
    viewSection: "Become a Rep"
    viewPageName: "Become a Rep"
    actionBarVisible: false
    isBackActive: true
    closeKeyboardOnTap: true
    viewAutoOrient: false

    readonly property alias presentationModel: pm

    onEntered: {
        pm.initData(view.navData)
        view.viewData = {stepNm: pm.stepName}
    }

    SelfAppointmentPresentationModel {
        id: pm
    }

    AppointmentStepPage {
        anchors.fill: parent
        presentationModel: pm
    }
}
