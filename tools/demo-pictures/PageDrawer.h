#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

class Market;
class QPainter;

// Draws a market's brochure pages at the size of the large pictures: a spread with each
// product at its hot-spot (its picture, name and price), a headline per page and the page
// numbers; a cover with the brochure's title and campaign; a back cover.
class PageDrawer {
public:
    // englishNames: the product names that all markets share, by product number; they choose
    // each product's drawing.
    PageDrawer(const Market& market, const QHash<QString, QString>& englishNames);

    static constexpr int WIDTH = 1400;
    static constexpr int HEIGHT = 955;

    QImage spread(const QJsonObject& spread, int index) const;
    QImage cover(const QJsonObject& brochure, int colour) const;
    QImage back(const QJsonObject& brochure, int colour) const;

private:
    void drawProduct(QPainter& painter, const QJsonObject& product) const;
    void drawText(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                  const QColor& colour, Qt::Alignment align) const;
    QString headline(int page) const;
    bool rightToLeft() const;

    const Market& m_market;
    QHash<QString, QString> m_englishNames;
};
