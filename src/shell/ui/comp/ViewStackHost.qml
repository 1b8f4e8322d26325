import QtQuick
import QtQuick.Controls
import Bexa.Shell

// Displays the navigator's active screen. Every move replaces the shown screen, so a covered
// screen is destroyed rather than kept alive beneath; only a screen that the navigator keeps
// alive stays below the shown one until the navigator reveals it or lets it go.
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

    function settle(item) {
        navigator.shown(item)
        if (!stack.busy)
            navigator.activated(item)
    }

    function display(url, properties, transition, backward) {
        const operation = operationFor(transition, backward)
        // A screen kept beneath that the navigator let go goes with the shown one.
        const item = stack.depth > 1 && !navigator.hasKeptView()
                ? stack.replace(null, url, properties, operation)
                : stack.replace(url, properties, operation)
        settle(item)
    }

    function cover(url, properties, transition) {
        settle(stack.push(url, properties, operationFor(transition, false)))
    }

    function reveal(item, transition) {
        stack.pop(item, operationFor(transition, true))
        settle(item)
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
        function onCoverRequested(url, properties, transition) {
            stack.cover(url, properties, transition)
        }
        function onRevealRequested(item, transition) {
            stack.reveal(item, transition)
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
