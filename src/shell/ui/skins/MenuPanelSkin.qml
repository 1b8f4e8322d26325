import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The look of the slide-out menu beneath the page: from top to bottom the logo bar, the product
// search bar (where the market allows search), the rows, and the representative login link for
// users who are not representatives. The panel's rules are MenuPanel's; the rows are drawn by
// the three menu renderers. The content lies at the leading edge, panelWidth wide.
MenuPanel {
    id: panel
    objectName: "menuPanel"

    readonly property real s: panel.scaleFactor
    readonly property alias list: list
    readonly property alias searchField: searchField
    readonly property alias loginLink: loginLink

    onSearchFieldCleared: searchField.txt.text = ""
    onFocusOutRequested: logoBar.forceActiveFocus()
    onScrollToTopRequested: list.positionViewAtBeginning()

    Item {
        id: content
        objectName: "menuContent"
        anchors.left: parent.left
        width: panel.panelWidth
        height: parent.height
        visible: panel.structureBuilt

        Rectangle {
            objectName: "menuBackground"
            anchors.fill: parent
            color: "#DBDBDB"
        }

        // Added before the rows' holder, so the rows are drawn above it.
        Item {
            id: bottomHolder
            objectName: "bottomHolder"
            width: parent.width
            height: 60 * panel.s
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * panel.s

            LinkButtonRepLogin {
                id: loginLink
                objectName: "loginLink"
                width: parent.width
                visible: panel.showLoginLink
                themeColor: "black"
                iconType: "arrow_icon_next"
                labelStyleName: "text13HelveticaNormal"
                label: Texts.global_button_login
                Component.onCompleted: isRTL(true)
                onClicked: panel.loginLinkTapped()
            }
        }

        Column {
            width: parent.width

            Item {
                id: logoBar
                objectName: "logoBar"
                width: parent.width
                height: 50 * panel.s

                Image {
                    anchors.centerIn: parent
                    height: 28 * panel.s
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: height
                    source: {
                        void StyleSheet.revision
                        return StyleSheet.image("menuPanel", "logoIcon")
                    }
                }
            }

            Column {
                id: topHolder
                objectName: "topHolder"
                width: parent.width
                spacing: 0
                visible: panel.showSearchBar

                LineComp {
                    xTo: Math.max(0, topHolder.width - 1)
                    color: "#BDBDBD"
                    colorWeight: 1
                }

                Item {
                    id: searchBar
                    objectName: "searchBar"
                    width: parent.width
                    height: 61 * panel.s

                    Rectangle {
                        id: searchBox
                        objectName: "searchBox"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 15 * panel.s
                        anchors.rightMargin: 15 * panel.s
                        anchors.verticalCenter: parent.verticalCenter
                        height: 30 * panel.s
                        radius: 18 * panel.s
                        color: "#FFFFFF"
                        opacity: 0.9
                    }

                    MobileFormItem {
                        id: searchField
                        objectName: "searchField"
                        anchors.fill: searchBox
                        isTransparentBackground: true
                        prompt: Texts.brochure_search_bar
                        Component.onCompleted: {
                            txt.contentBackgroundAlpha = 0
                            txt.focusAlpha = 0
                            txt.borderVisible = false
                            txt.fontSize = 14 * panel.s
                            txt.returnKeyType = Qt.EnterKeySearch
                            // Bound, not read once: on a first run the direction is chosen
                            // after the menu is built. The icon's side keeps room for it.
                            const left = StyleSheet.number("bexaTextInput", "paddingLeft", 8)
                            const right = StyleSheet.number("bexaTextInput", "paddingRight", 8)
                            txt.leftPadding = Qt.binding(() => (AppConstants.isRtl ? left : 25) * panel.s)
                            txt.rightPadding = Qt.binding(() => (AppConstants.isRtl ? 35 : right) * panel.s)
                            txt.horizontalAlignment = Qt.binding(
                                () => AppConstants.isRtl ? Text.AlignRight : Text.AlignLeft)
                            setPromptColor("#000000")
                            // The regular Helvetica face, by the font registry's name for it.
                            setPromptFontFamily("Helvetica")
                        }
                        Connections {
                            target: searchField.txt
                            function onEnter() {
                                panel.search(searchField.txt.text)
                            }
                        }
                        // On a first run the field is made before the market's direction is
                        // known: typed words then take that direction's layout and upright
                        // face, as in a field made after it.
                        Connections {
                            target: AppConstants
                            function onLayoutDirectionChanged() {
                                searchField.txt.forceLeftToRight = AppConstants.isRtl
                                searchField.txt.fontStyle = AppConstants.isRtl ? "normal" : "italic"
                            }
                        }
                    }

                    Image {
                        objectName: "searchIcon"
                        anchors.left: searchBox.left
                        anchors.leftMargin: 7 * panel.s
                        anchors.verticalCenter: parent.verticalCenter
                        source: {
                            void StyleSheet.revision
                            return StyleSheet.image("menuPanel", "searchIcon")
                        }

                        MouseArea {
                            objectName: "searchIconTouch"
                            anchors.fill: parent
                            anchors.margins: -8 * panel.s
                            onClicked: panel.search(searchField.txt.text)
                        }
                    }
                }

                LineComp {
                    xTo: Math.max(0, topHolder.width - 1)
                    color: "#BDBDBD"
                    colorWeight: 1
                }
            }

            BexaListView {
                id: list
                objectName: "menuList"
                width: parent.width
                height: panel.listHeight
                clip: true
                // A list shorter than its room lets touches through to the login link.
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: panel.dataProvider
                currentIndex: panel.highlightIndex
                highlightFollowsCurrentItem: false

                delegate: Loader {
                    id: rowLoader

                    required property var modelData
                    required property int index

                    width: ListView.view ? ListView.view.width : 0
                    height: item ? item.height : 0 /* qmllint disable type */ // a Loader's item is the loaded row; Qt 6.4 types it as QObject
                    sourceComponent: {
                        const kind = panel.getItemRenderer(modelData)
                        return kind === "profile" ? profileRow : kind === "icon" ? iconRow : labelRow
                    }
                    onLoaded: {
                        item.panel = panel /* qmllint disable unqualified */ // the panel's id; Bound would fix it, but Qt 6.4's Loader refuses bound components
                        item.rowIndex = Qt.binding(() => rowLoader.index)
                        item.highlighted = Qt.binding(() => rowLoader.index === panel.highlightIndex)
                        if (item.isRep !== undefined) {
                            item.isRep = panel.isRep
                            item.txtShoppingWith = Texts.cp_rep_bar_header
                        }
                        item.entry = modelData
                    }
                    onModelDataChanged: {
                        if (item)
                            item.entry = modelData
                    }
                }
            }
        }
    }

    Component {
        id: labelRow
        MenuPanelLabelRenderer {}
    }
    Component {
        id: iconRow
        MenuPanelIconRenderer {}
    }
    Component {
        id: profileRow
        MenuPanelRepIconRenderer {}
    }
}
