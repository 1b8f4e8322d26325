#pragma once

#include "PlatformInfo.h"

// The desktop's answers: the kernel for the OS text, the application object for the identity.
class DesktopPlatformInfo : public PlatformInfo {
public:
    // "Linux" and the kernel version on Linux, else the system's product name.
    QString osText() const override;
    QList<NetworkInterface> networkInterfaces() const override;

    // The desktop file name when the app sets one, else the application name.
    QString appId() const override;
    QString appVersion() const override;
    // A desktop build has no separate label: the version number serves.
    QString appVersionLabel() const override;
    QString appName() const override;
};
