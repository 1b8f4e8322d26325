#pragma once

class BexaMobileApp;
class QQmlApplicationEngine;

// Loads the frame, reveals it, then creates every registered screen once, and reports every QML
// warning and every event name in the app's QML files that is no constant; the exit code is 0
// only when none came.
class SelfTest {
public:
    static int run(QQmlApplicationEngine& engine, BexaMobileApp& application);
};
