#pragma once

// Ends the app from an alert that offers nothing else: closes the alert, then exits through the
// runtime on a desktop and through the native device-features extension on a device.
class AppExit {
public:
    static void closeApp();
};
