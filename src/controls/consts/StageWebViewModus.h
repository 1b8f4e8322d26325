#pragma once

#include <QString>

// How the web view container hides a page while the next one loads.
class StageWebViewModus {
public:
    // Never: the loading page stays in sight.
    static inline const QString HIDE_OFF = QStringLiteral("hideOff");
    // A snapshot of the current page stands in until the next one has loaded.
    static inline const QString HIDE_AUTO = QStringLiteral("hideAuto");
    // The preset still image stands in (a snapshot when there is none).
    static inline const QString HIDE_PRESET = QStringLiteral("hidePreset");

    static bool isValid(const QString& mode)
    {
        return mode == HIDE_OFF || mode == HIDE_AUTO || mode == HIDE_PRESET;
    }
};
