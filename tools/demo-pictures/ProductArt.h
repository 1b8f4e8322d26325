#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// A product drawn as simple shapes of its kind (lipstick, bottle, jar, tube, palette) in
// colours of its own, so a product looks the same on its page and in its pictures.
class ProductArt {
public:
    enum class Kind { Lipstick, Bottle, Jar, Tube, Palette };

    // The kind follows the product's English name, the colours its number.
    ProductArt(const QString& number, const QString& englishName);

    Kind kind() const { return m_kind; }
    QColor body() const { return m_body; }
    QColor cap() const { return m_cap; }
    void draw(QPainter& painter, const QRectF& box) const;

private:
    void drawLipstick(QPainter& painter, const QRectF& r) const;
    void drawBottle(QPainter& painter, const QRectF& r) const;
    void drawJar(QPainter& painter, const QRectF& r) const;
    void drawTube(QPainter& painter, const QRectF& r) const;
    void drawPalette(QPainter& painter, const QRectF& r) const;

    Kind m_kind;
    QColor m_body;
    QColor m_cap;
};
