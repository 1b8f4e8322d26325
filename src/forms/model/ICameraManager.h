#pragma once

#include <QString>

// The device's camera and photo gallery as the profile's camera manager offers them: one
// still picture per call, answered on the bus with ViewEvent DEVICE_IMAGE_SELECTED (the
// picture's file address) or CLOSE_DEVICE_GALLERY (cancelled). Implemented by the profile's
// CameraManager, which sits above the forms.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;

    virtual void takeCameraImage() = 0;
    virtual void takeCameraRollImage() = 0;
    // Whether the last picture was asked of the camera (else of the gallery).
    virtual bool isCamera() const = 0;
    // Whether the last capture was cancelled.
    virtual bool cancelAction() const = 0;
    // The file address of the last picture.
    virtual QString source() const = 0;
};
