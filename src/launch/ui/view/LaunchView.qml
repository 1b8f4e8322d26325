import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Launch

// The market and language screen of a first run: the country, then the language, then Continue,
// which starts the start-up load chain. The screen itself is always laid out left to right,
// whatever direction the chosen language gives the app. Taps beside the controls are counted
// for the developer button (only with the developer setting).
MobileView {
    id: launchView
    objectName: "launchView"
    screenName: "launch"
    viewPageName: "Launch:SelectMarketAndLanguageHome"
    viewSection: "Launch"
    actionBarVisible: false

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    property bool opened: false
    property bool shown: false

    onEntered: {
        shown = true
        if (opened)
            pm.activate()
    }
    Component.onCompleted: {
        pm.open(navData)
        opened = true
        if (shown)
            pm.activate()
    }

    LaunchPresentationModel {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_USER_TYPE
        onReceived: pm.openUserTypeScreen()
    }
    BusListener {
        event: ViewEvent.SHOW_REP_LOGIN
        onReceived: pm.openRepLogin()
    }
    BusListener {
        event: ViewEvent.SHOW_SPLASH_SCREEN
        onReceived: pm.openLandingSplash()
    }
    BusListener {
        event: AppEvent.BEXA_GLIMRA_RESET_MARKET
        onReceived: pm.restartLaunchView()
    }
    BusListener {
        event: OutageModelEvent.OUTAGE_FAIL
        onReceived: pm.proceed()
    }
    BusListener {
        event: OutageModelEvent.CONTINUE_BROWSE
        onReceived: pm.proceed()
    }

    // Whether a point of the screen lies on a drop-down or on Continue, enabled or not.
    function isOnControl(x: real, y: real): bool {
        for (const control of [countryDropdown, languageDropdown, btnContinue]) {
            if (control.visible && control.contains(control.mapFromItem(launchView, x, y)))
                return true
        }
        return false
    }

    Image {
        id: logo
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90 * launchView.scaleFactor
        width: StyleSheet.number("launchSplash", "logoWidth", 152) * launchView.scaleFactor
        height: StyleSheet.number("launchSplash", "logoHeight", 28) * launchView.scaleFactor
        fillMode: Image.PreserveAspectFit
        source: StyleSheet.image("launchSplash", "source")
    }

    Column {
        id: controls
        anchors.top: logo.bottom
        anchors.topMargin: 60 * launchView.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50 * launchView.scaleFactor
        spacing: 15 * launchView.scaleFactor
        visible: pm.controlsShown

        MobileDropdown {
            id: countryDropdown
            objectName: "countryDropdown"
            width: parent.width
            openFrom: "launch_view"
            isRightAlign: false
            labelField: "marketDisplayName"
            prompt: Texts.select_country_english
            dataProvider: pm.dataProvider
            selectedIndex: pm.shownCountryIndex
            onItemSelected: (index) => pm.chooseCountry(index)
        }

        MobileDropdown {
            id: languageDropdown
            objectName: "languageDropdown"
            width: parent.width
            openFrom: "launch_view"
            isRightAlign: false
            labelField: "languageDisplayName"
            prompt: Texts.select_language_english
            dataProvider: pm.languages
            selectedIndex: pm.shownLanguageIndex
            enabled: pm.languageEnabled
            opacity: enabled ? 1 : 0.5
            onItemSelected: (index) => pm.chooseLanguage(index)
        }

        Item {
            width: parent.width
            height: btnContinue.height + 10 * launchView.scaleFactor

            CircleButton {
                id: btnContinue
                objectName: "btnContinue"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "launchContinueButton"
                showIcon: true
                enabled: pm.continueEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: pm.continuePressed()
                }

            Binding {
                target: btnContinue.icon
                property: "mirror"
                value: pm.continueIconRtl
            }
        }

        StyleableButton {
            id: dbCopyBtn
            objectName: "dbCopyBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Copy local database"
            visible: pm.developerButtonShown
            onClicked: pm.copyLocalDb()
        }
    }

    // Every tap on the screen passes through here, then on to the control beneath it.
    MouseArea {
        objectName: "tapArea"
        anchors.fill: parent
        z: 1
        onPressed: (mouse) => {
            if (launchView.isOnControl(mouse.x, mouse.y))
                pm.tapControl()
            else
                pm.tapBeside()
            mouse.accepted = false
        }
    }
}
