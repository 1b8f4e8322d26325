import QtQuick
import QtQuick.Controls
import Bexa.Shell

// Displays the navigator's active screen. Every move replaces the shown screen, so a covered
// screen is destroyed rather than kept alive beneath.
StackView {
    id: stack
    objectName: "viewStackHost"

    property ViewNavigator navigator
    readonly property int slideMs: Math.round(300 * AnimationSpeed.factor)
    readonly property int fadeMs: Math.round(100 * AnimationSpeed.factor)
    // Right-to-left markets slide the other way.
    readonly property real edge: LayoutMirroring.enabled ? -width : width

    function operationFor(transition, backward) {
        if (transition === ViewNavigator.Immediate)
            return StackView.Immediate
        if (transition === ViewNavigator.CrossFade)
            return StackView.ReplaceTransition
        if (transition === ViewNavigator.SlideBack || backward)
            return StackView.PopTransition
        return StackView.PushTransition
    }

    function display(url, properties, transition, backward) {
        const item = stack.replace(url, properties, operationFor(transition, backward))
        navigator.shown(item)
        if (!stack.busy)
            navigator.activated(item)
    }

    onBusyChanged: {
        if (!busy && currentItem)
            navigator.activated(currentItem)
    }

    Connections {
        target: stack.navigator
        function onDisplayRequested(url, properties, transition, backward) {
            stack.display(url, properties, transition, backward)
        }
    }

    pushEnter: Transition {
        NumberAnimation { property: "x"; from: stack.edge; to: 0; duration: stack.slideMs; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: -stack.edge; duration: stack.slideMs; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        NumberAnimation { property: "x"; from: -stack.edge; to: 0; duration: stack.slideMs; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.edge; duration: stack.slideMs; easing.type: Easing.OutCubic }
    }
    replaceEnter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.fadeMs }
    }
    replaceExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.fadeMs }
    }
}
