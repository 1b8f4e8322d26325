#pragma once

#include <QList>
#include <QString>

// What the operating system and the app's package say about themselves.
class PlatformInfo {
public:
    struct NetworkInterface {
        QString name;
        bool active = false;
    };

    virtual ~PlatformInfo() = default;

    // The one-line description of the operating system, as in "Linux 6.1.0-18-amd64".
    virtual QString osText() const = 0;
    // The device's network interfaces in the order the system lists them.
    virtual QList<NetworkInterface> networkInterfaces() const = 0;

    // The app's identity as its package declares it.
    virtual QString appId() const = 0;
    virtual QString appVersion() const = 0;
    virtual QString appVersionLabel() const = 0;
    virtual QString appName() const = 0;

    // The installed one, else the app's.
    static PlatformInfo& current();
    // Hands in the app's own, given by app (made on first use), for the whole process.
    static void provide(PlatformInfo& (*app)());
    // Installs info for the whole process in place of the app's (nullptr restores it); not owned.
    static void install(PlatformInfo* info);
};
