/*
 * Turns a picture from the device's camera or gallery into a single stored file and announces it
 * on the event bus. The two take methods only start a request; the answer arrives through the
 * camera's signals, in onPicture() or onCancelled(). wire() and setDeviceCamera() come first:
 * without a camera a request does nothing, and without a bus a result is not announced.
 */
#include "CameraManager.h"

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "platform/camera/DeviceCamera.h"
#include "platform/device/DeviceFeatures.h"
#include "shell/events/ViewEvent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QUuid>

void CameraManager::wire(Context& context)
{
    m_bus = &context.bus();
}

void CameraManager::setDeviceCamera(DeviceCamera* camera)
{
    // Stops a replaced camera from still delivering pictures, and keeps setting the same camera
    // twice from handling each picture twice.
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = camera;
    if (!camera)
        return;
    connect(camera, &DeviceCamera::pictureTaken, this, &CameraManager::onPicture);
    connect(camera, &DeviceCamera::cancelled, this, &CameraManager::onCancelled);
}

void CameraManager::takeCameraImage()
{
    m_isCamera = true;
    if (m_camera && m_camera->hasCamera())
        m_camera->takePicture();
}

void CameraManager::takeCameraRollImage()
{
    m_isCamera = false;
    if (m_camera)
        m_camera->pickPicture();
}

// The picture is made smaller as the device's native extension does it: on iOS into a new
// file of the app's width, elsewhere the file itself to the app's height.
void CameraManager::onPicture(const QString& path)
{
    const QString copy = copyIntoStorage(path);
    // A failed copy, or a file Qt cannot decode as an image, ends here without an event.
    if (copy.isEmpty() || QImage(copy).isNull())
        return;
    DeviceFeatures& features = ANEController::getInstance()->aneInstance();
    QString picture = copy;
    if (Utils::getDeviceType() == Utils::DEVICE_IOS) {
        const QString made =
            features.createAndResizeImage(QImage(copy), int(AppConstants::APP_WIDTH()), 90);
        if (made.isEmpty())
            return;
        picture = AppStorage::filePath(made);
    } else {
        features.resizeImage(copy, QString(), int(AppConstants::APP_HEIGHT()), 0);
    }
    m_source = QUrl::fromLocalFile(picture).toString();
    m_cancelAction = false;
    if (m_bus)
        m_bus->dispatch(ViewEvent(ViewEvent::DEVICE_IMAGE_SELECTED, m_source));
}

void CameraManager::onCancelled()
{
    m_cancelAction = true;
    if (m_bus)
        m_bus->dispatch(ViewEvent(ViewEvent::CLOSE_DEVICE_GALLERY));
}

// One picture at a time is kept: the folder is emptied first.
QString CameraManager::copyIntoStorage(const QString& path) const
{
    const QString folder = AppStorage::filePath(CAPTURE_FOLDER);
    // This check must precede the removal: QDir takes an empty path as the current directory,
    // which would then be deleted with all its contents.
    if (folder.isEmpty())
        return {};
    // The source picture must lie outside this folder, since the folder is emptied before the copy
    // is made.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A fresh name gives each picture its own address. "Photo.JPG" becomes 32 hex digits followed
    // by ".jpg".
    const QString name = QUuid::createUuid().toString(QUuid::Id128) +
                         (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
    const QString copy = folder + QLatin1Char('/') + AppStorage::safeName(name);
    return QFile::copy(path, copy) ? copy : QString();
}
