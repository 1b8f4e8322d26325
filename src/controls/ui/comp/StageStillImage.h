#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// The wrapper that shows the web view container's still image at its own pixel size, from its
// top-left corner, never scaled.
class StageStillImage : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit StageStillImage(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);

    void paint(QPainter* painter) override;

private:
    QImage m_image;
};
