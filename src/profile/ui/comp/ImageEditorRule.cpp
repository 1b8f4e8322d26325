/*
 * Keeps one transform that the gestures multiply onto and that both the view and the output bitmap
 * use. Set the window size before the first setImage, since centring reads it and a later change
 * does not move the photo.
 */
#include "ImageEditorRule.h"

#include "core/utils/Utils.h"
#include "forms/model/ICameraManager.h"

#include <QPainter>
#include <QUrl>

#include <cmath>

void ImageEditorRule::wire(Context& context)
{
    m_camera = context.get<ICameraManager>();
}

void ImageEditorRule::setWindowSize(double size)
{
    if (m_windowSize == size)
        return;
    m_windowSize = size;
    Q_EMIT windowSizeChanged();
}

double ImageEditorRule::angle() const
{
    // For a transform of rotation and even scaling, m11 is s*cos and m12 is s*sin: a quarter turn
    // gives atan2(1, 0), 90 degrees.
    return qRadiansToDegrees(std::atan2(m_transform.m12(), m_transform.m11()));
}

double ImageEditorRule::scale() const
{
    return std::hypot(m_transform.m11(), m_transform.m12());
}

void ImageEditorRule::setTransform(const QTransform& transform)
{
    m_transform = transform;
    Q_EMIT transformChanged();
}

void ImageEditorRule::setImage(const QString& source)
{
    const QUrl url(source);
    // A plain path has no file scheme, so it is used as it stands.
    m_image = QImage(url.isLocalFile() ? url.toLocalFile() : source);
    Q_EMIT photoChanged();
    if (m_image.isNull())
        return;
    if (!m_placed) {
        // Set only after a readable photo, so a failed first pick still leaves the next one to be
        // centred. Window 300 and photo 500 x 400 give the corner (-100, -50).
        m_placed = true;
        setTransform(QTransform::fromTranslate((m_windowSize - m_image.width()) / 2,
                                               (m_windowSize - m_image.height()) / 2));
    } else {
        const double factor = scale();
        if (factor > 0)
            setTransform(QTransform(m_transform.m11() / factor, m_transform.m12() / factor,
                                    m_transform.m21() / factor, m_transform.m22() / factor,
                                    m_transform.dx(), m_transform.dy()));
    }
    turnCameraPhoto();
}

void ImageEditorRule::turnCameraPhoto()
{
    if (!m_camera || !m_camera->isCamera() || Utils::getDeviceType() != Utils::DEVICE_ANDROID)
        return;
    // The difference makes the end angle absolute: at 30 degrees it turns by -120 and arrives at
    // -90.
    setTransform(Utils::rotateImage(m_image.size(), m_transform, CAMERA_TURN - angle()));
}

void ImageEditorRule::pan(double dx, double dy)
{
    setTransform(m_transform * QTransform::fromTranslate(dx, dy));
}

void ImageEditorRule::zoom(double factor, double centreX, double centreY)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    // Keeps the centre fixed: factor 2 about (100, 100) moves (150, 100) to (200, 100).
    const QTransform about = QTransform::fromTranslate(-centreX, -centreY) *
                             QTransform::fromScale(factor, factor) *
                             QTransform::fromTranslate(centreX, centreY);
    setTransform(m_transform * about);
}

void ImageEditorRule::turn(double degrees, double centreX, double centreY)
{
    if (!std::isfinite(degrees))
        return;
    QTransform rotation;
    rotation.rotate(degrees);
    setTransform(m_transform * QTransform::fromTranslate(-centreX, -centreY) * rotation *
                 QTransform::fromTranslate(centreX, centreY));
}

void ImageEditorRule::rotateQuarter()
{
    setTransform(Utils::rotateImage(m_image.size(), m_transform, QUARTER_TURN));
}

QImage ImageEditorRule::makeBitmap() const
{
    const int side = int(std::lround(m_windowSize));
    if (m_image.isNull() || side <= 0)
        return {};
    QImage bitmap(side, side, QImage::Format_ARGB32);
    // A new QImage holds uninitialized pixels, and the photo may not cover the window.
    bitmap.fill(QColor(Qt::white));
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setTransform(m_transform);
    painter.drawImage(QPointF(0, 0), m_image);
    return bitmap;
}

QVariant ImageEditorRule::useCrop() const
{
    const QImage bitmap = makeBitmap();
    return bitmap.isNull() ? QVariant() : QVariant::fromValue(bitmap);
}
