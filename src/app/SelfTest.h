#pragma once

class QQmlApplicationEngine;

// Loads the frame once and reports every QML warning; the exit code is 0 only when none came.
class SelfTest {
public:
    static int run(QQmlApplicationEngine& engine);
};
