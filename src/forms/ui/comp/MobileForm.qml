import QtQuick
import Bexa.Shell
import Bexa.Forms

// A configurable form: its engine builds one item per field of the list, and each item is
// shown by its own look, top to bottom. The fill object and the read-back object are
// formData (Item's own "data" holds the children). Screens wait for formCreationComplete
// before they change items, and call the engine's operations through the functions below.
Column {
    id: form

    property alias dataProvider: engine.dataProvider
    property alias formData: engine.data
    property alias showGroupSeperator: engine.showGroupSeperator
    property alias groupSeperatorLbl: engine.groupSeperatorLbl
    property alias splitCombineSocialPhoneField: engine.splitCombineSocialPhoneField
    property alias sendOnlyUpdatedData: engine.sendOnlyUpdatedData
    property alias addrFilterData: engine.addrFilterData
    readonly property alias engine: engine
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // "formCreationComplete"
    signal formCreationComplete()
    // "check_item_click" of a check or toggle item.
    signal checkItemClick(string itemName, bool selected)

    function validateAll() {
        return engine.validateAll()
    }

    function isFormEdited() {
        return engine.isFormEdited()
    }

    function showErrorByName(name, message) {
        engine.showErrorByName(name, message)
    }

    function validateChangePasswordValue(mismatchMessage) {
        return engine.validateChangePasswordValue(mismatchMessage)
    }

    function itemByName(name) {
        return engine.itemByName(name)
    }

    width: parent ? parent.width : 0
    spacing: 10 * scaleFactor

    MobileFormEngine {
        id: engine
        onFormCreationComplete: form.formCreationComplete()
        onCheckItemClicked: (itemName, selected) => form.checkItemClick(itemName, selected)
    }

    Repeater {
        model: engine.items /* qmllint disable type */ // a list of QObjects; Qt 6.4's tools can't name QList<QObject*>

        Loader {
            required property var modelData
            objectName: "formItem_" + modelData.name
            width: form.width /* qmllint disable unqualified */ // the form's id; ComponentBehavior: Bound here leaves the loaded items without their rule in Qt 6.4
            Component.onCompleted: setSource(modelData.viewUrl, {rule: modelData})
        }
    }
}
