import QtQuick
import Bexa.Core
import Bexa.Launch

// The navigation events that both user-type screens turn into the next screen while shown.
Item {
    id: navigation

    required property UserTypePresentationModel model

    visible: false

    BusListener {
        eventClass: "ViewEvent"
        type: "show_rep_login"
        onReceived: navigation.model.showRepLogin()
    }
    BusListener {
        eventClass: "ViewEvent"
        type: "show_brochure"
        onReceived: navigation.model.showBrochure()
    }
    BusListener {
        eventClass: "ViewEvent"
        type: "find_a_rep"
        onReceived: navigation.model.showFindRep("FindARepView")
    }
    BusListener {
        eventClass: "ViewEvent"
        type: "show_my_rep"
        onReceived: navigation.model.showFindRep("FindMyRepView")
    }
}
