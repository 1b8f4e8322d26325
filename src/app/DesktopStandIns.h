#pragma once

class DeviceCamera;
class QObject;

// The desktop's stand-ins for what a phone gives the app, chosen here where the app is put
// together: core and the features name only the interfaces, so a phone build hands in its own
// in this one place.
class DesktopStandIns {
public:
    // What the device gives the app, each made on first use: the native extensions
    // (ANEController), links, mail, photos, platform facts, web views and their local store.
    static void install();
    // The camera and photo gallery of the app's photo flows, owned by parent.
    static DeviceCamera* camera(QObject* parent);
};
