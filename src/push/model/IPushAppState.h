#pragma once

#include <QString>

// The push handler's view of the app's state, which the application object sets as the app
// goes to the background and comes back.
class IPushAppState {
public:
    static inline const QString APP_STATE_ACTIVE = QStringLiteral("Active");
    static inline const QString APP_STATE_BACKGROUND = QStringLiteral("Background");

    virtual ~IPushAppState() = default;
    virtual void setAppState(const QString& state) = 0;
};
