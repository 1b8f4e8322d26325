#pragma once

class BexaMobileApp;
class QQmlApplicationEngine;

// Loads the frame, reveals it, then creates every registered screen once, and reports every QML
// warning, every event name in the app's QML files that is no constant, and every screen whose
// header breaks what the shell relies on (a menu without the button it wires, a back key without
// a back control, a back key handing back other than the screen's own Back or Previous); the
// exit code is 0 only when none came.
class SelfTest {
public:
    static int run(QQmlApplicationEngine& engine, BexaMobileApp& application);
};
