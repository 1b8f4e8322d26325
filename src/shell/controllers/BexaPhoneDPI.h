#pragma once

#include <QString>

// The app's density provider: maps the screen to a density class (160, 240, 320 or 480), from
// which the style sheet takes the scale factor. The screen's density and width are the settings
// "screenDpi" and "screenWidthPx": a desktop monitor's real density says nothing about the
// phone screen the app is laid out for.
class BexaPhoneDPI {
public:
    static int classify(const QString& osText, double dpi, int screenWidthPx);
    // The density class of this run's screen.
    static int runtimeDPI();

private:
    static bool isDesktop(const QString& osText);
};
