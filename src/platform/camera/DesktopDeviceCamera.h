#pragma once

#include "DeviceCamera.h"

#include <QPointer>

// The desktop's stand-in: no camera device is used; both a picture "from the camera" and one
// from the library are picture files the user chooses in a file dialog, shown in the window
// the app runs in. Without such a window the request fails.
class DesktopDeviceCamera : public DeviceCamera {
    Q_OBJECT
public:
    using DeviceCamera::DeviceCamera;

    bool hasCamera() const override { return true; }
    void takePicture() override;
    void pickPicture() override;

private Q_SLOTS:
    void onChosen(const QString& address);
    void onRejected();

private:
    void openPicker(const QString& title);

    QPointer<QObject> m_picker;
};
