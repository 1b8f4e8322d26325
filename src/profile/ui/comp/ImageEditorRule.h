#pragma once

#include "core/context/PresentationModel.h"

#include <QImage>
#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <QTransform>
#include <QVariant>

class ICameraManager;

// The crop editor's photo under its square window: the photo's transform, from the photo's own
// pixels to the window's coordinates (origin at the window's top-left corner), changed by the
// gestures and the rotate button without limits, and the output made from the source image
// with that same transform, so what is kept is exactly what the window shows.
//
// setImage loads a new photo: its scale goes back to 1, its position (where its top-left
// corner lies) and its rotation stay. The first photo of an editor starts centred in the
// window. A camera photo on Android turns to -90 degrees, as the device delivers it on its
// side. The output is W x W (W the window's side), ARGB32 filled opaque white, drawn without
// smoothing; there is none until a photo is shown, so an unreadable pick cannot be used as a
// white square.
class ImageEditorRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    Q_PROPERTY(QSize photoSize READ photoSize NOTIFY photoChanged)
    Q_PROPERTY(double angle READ angle NOTIFY transformChanged)
    Q_PROPERTY(double scale READ scale NOTIFY transformChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY transformChanged)
public:
    static constexpr double QUARTER_TURN = 90;
    static constexpr double CAMERA_TURN = -90;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void setCameraManager(ICameraManager* camera) { m_camera = camera; }

    double windowSize() const { return m_windowSize; }
    void setWindowSize(double size);
    bool hasPhoto() const { return !m_image.isNull(); }
    QSize photoSize() const { return m_image.size(); }
    QImage image() const { return m_image; }
    QTransform transform() const { return m_transform; }
    // Degrees, clockwise on the screen, in (-180, 180].
    double angle() const;
    double scale() const;
    QPointF position() const { return {m_transform.dx(), m_transform.dy()}; }

    // source: the photo's file address (a local file URL or path).
    Q_INVOKABLE void setImage(const QString& source);
    // The moves of the gestures, in window coordinates.
    Q_INVOKABLE void pan(double dx, double dy);
    Q_INVOKABLE void zoom(double factor, double centreX, double centreY);
    Q_INVOKABLE void turn(double degrees, double centreX, double centreY);
    // The rotate button: a quarter turn clockwise about the source picture's centre, before
    // the current transform.
    Q_INVOKABLE void rotateQuarter();
    // The window's content; null while no photo is shown.
    QImage makeBitmap() const;
    // The same for QML: the bitmap, or nothing.
    Q_INVOKABLE QVariant useCrop() const;

Q_SIGNALS:
    void windowSizeChanged();
    void photoChanged();
    void transformChanged();

private:
    void setTransform(const QTransform& transform);
    void turnCameraPhoto();

    ICameraManager* m_camera = nullptr;
    QImage m_image;
    QTransform m_transform;
    double m_windowSize = 0;
    bool m_placed = false;
};
