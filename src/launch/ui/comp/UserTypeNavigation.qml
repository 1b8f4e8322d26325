import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Launch

// The navigation events that both user-type screens turn into the next screen while shown.
Item {
    id: navigation

    required property UserTypePresentationModel model

    visible: false

    BusListener {
        event: ViewEvent.SHOW_REP_LOGIN
        onReceived: navigation.model.showRepLogin()
    }
    BusListener {
        event: ViewEvent.SHOW_BROCHURE
        onReceived: navigation.model.showBrochure()
    }
    BusListener {
        event: ViewEvent.FIND_A_REP
        onReceived: navigation.model.showFindRep("FindARepView")
    }
    BusListener {
        event: ViewEvent.SHOW_MY_REP
        onReceived: navigation.model.showFindRep("FindMyRepView")
    }
}
