#pragma once

// What the process must do before its QGuiApplication exists so that web pages can be shown:
// the web engine shares its graphics contexts, and its sandbox, which cannot start for the
// root user, is switched off for root only.
class WebEngineSetup {
public:
    static void prepareProcess();
    static bool runsAsRoot();
};
