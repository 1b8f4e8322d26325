#pragma once

// The busy overlay that blocks touches while the app waits. Overlays show it from their open
// until their slide-in starts. The bean that shows it (the loading manager) implements this;
// without one, nothing is shown.
class IBusyOverlay {
public:
    virtual ~IBusyOverlay() = default;
    virtual void showBusyLoader() = 0;
    virtual void hideBusyLoader() = 0;
};
