#pragma once

#include <QObject>
#include <QString>

// The device's camera and photo library: one still picture per request, answered with the
// picture's local file (pictureTaken), a cancel, or a failure. A new request while one is open
// replaces it.
class DeviceCamera : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the device has a camera to take pictures with.
    virtual bool hasCamera() const = 0;
    virtual void takePicture() = 0;
    virtual void pickPicture() = 0;

Q_SIGNALS:
    // path: a local file the caller may read; it belongs to the user, not to the app.
    void pictureTaken(const QString& path);
    void cancelled();
    void failed(const QString& reason);
};
