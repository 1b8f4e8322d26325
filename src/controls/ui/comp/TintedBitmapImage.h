#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// A picture whose opaque pixels can be tinted: each colour channel is multiplied by the tint's,
// so white shows the picture as it is. Without a tint the picture keeps its own colours.
// Drawn with the painter, so it looks the same on every scene graph backend.
class TintedBitmapImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint RESET resetTint NOTIFY tintChanged)
public:
    explicit TintedBitmapImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    void resetTint();

    void paint(QPainter* painter) override;

    // The picture with every opaque pixel multiplied by tint, its transparency kept.
    static QImage tinted(const QImage& picture, const QColor& tint);

Q_SIGNALS:
    void sourceChanged();
    void tintChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage read(const QSize& size) const;

    QUrl m_source;
    QColor m_tint;
    QImage m_picture;
};
