#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// A product drawn as simple shapes of its kind (lipstick, bottle, jar, tube, palette, nail
// polish, gift box, bag, brochure pack, order forms) in colours of its own, so a product looks
// the same on its page and in its pictures.
class ProductArt {
public:
    enum class Kind { Lipstick, Bottle, Jar, Tube, Palette, NailPolish, Box, Bag, Brochure, Forms };

    // The kind follows the product's English name, else its product type (category); the
    // colours its number. A product of neither a known name nor type is refused, so that no
    // product is ever drawn as another kind.
    ProductArt(const QString& number, const QString& englishName, const QString& category = {});

    // The kind's name as the inputs file records it ("lipstick", "forms").
    static QString kindName(Kind kind);

    Kind kind() const { return m_kind; }
    QColor body() const { return m_body; }
    QColor cap() const { return m_cap; }
    void draw(QPainter& painter, const QRectF& box) const;
    // The product's own picture: the product on white, width pixels square.
    QImage picture(int width) const;

private:
    void drawLipstick(QPainter& painter, const QRectF& r) const;
    void drawBottle(QPainter& painter, const QRectF& r) const;
    void drawJar(QPainter& painter, const QRectF& r) const;
    void drawTube(QPainter& painter, const QRectF& r) const;
    void drawPalette(QPainter& painter, const QRectF& r) const;
    void drawNailPolish(QPainter& painter, const QRectF& r) const;
    void drawBox(QPainter& painter, const QRectF& r) const;
    void drawBag(QPainter& painter, const QRectF& r) const;
    void drawBrochure(QPainter& painter, const QRectF& r) const;
    void drawForms(QPainter& painter, const QRectF& r) const;

    Kind m_kind;
    QColor m_body;
    QColor m_cap;
};
