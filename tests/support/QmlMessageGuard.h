#pragma once

// A binding that throws, a property that does not exist, a binding loop or a wrong assignment
// is only printed by the QML engine, and the screen goes on half drawn. Every test that drives
// Qt Quick fails when the engine printed anything: messages of the "qml" and "js" categories
// warnings naming a .qml file and the engine's own "QQml..." warnings are recorded, and the test
// function that printed them fails at its end (or at its next settle) with the list.
class QmlMessageGuard {
public:
    // Records from the first event of a test function on; called at load by the object linked
    // into every test program, so each test is watched without doing anything.
    static bool arm();
    // Fails the running test function with what was recorded since the last check.
    static void check();
};
