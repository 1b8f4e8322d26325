#pragma once

#include "core/context/Bean.h"
#include "forms/model/ICameraManager.h"

#include <QPointer>
#include <QString>

class DeviceCamera;
class EventBus;

// The device's camera and photo gallery for the app's photo flows: one picture per call,
// copied into app storage (the user's own file is never changed) and made smaller there,
// announced as ViewEvent DEVICE_IMAGE_SELECTED with its file address; a cancel sets
// cancelAction and raises CLOSE_DEVICE_GALLERY; a picture that cannot be read raises nothing.
class CameraManager : public Bean, public ICameraManager {
    Q_OBJECT
public:
    static inline const QString CAPTURE_FOLDER = QStringLiteral("capturedPhotos");

    using Bean::Bean;

    void wire(Context& context) override;

    void takeCameraImage() override;
    void takeCameraRollImage() override;
    bool isCamera() const override { return m_isCamera; }
    bool cancelAction() const override { return m_cancelAction; }
    QString source() const override { return m_source; }

    // The device's camera, which the app hands in (not owned); without one a request does
    // nothing.
    void setDeviceCamera(DeviceCamera* camera);

private:
    void onPicture(const QString& path);
    void onCancelled();
    QString copyIntoStorage(const QString& path) const;

    EventBus* m_bus = nullptr;
    QPointer<DeviceCamera> m_camera;
    bool m_isCamera = false;
    bool m_cancelAction = false;
    QString m_source;
};
