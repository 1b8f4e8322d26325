#pragma once

// What the process must do before its QGuiApplication exists so that web pages can be shown.
// The web engine starts only when a web view is first made: its graphics contexts are shared
// and its scene graph uses OpenGL (where the software renderer is not chosen), and its sandbox,
// which cannot start for the root user, is switched off for root only.
class WebEngineSetup {
public:
    static void prepareProcess();
    static bool runsAsRoot();
};
