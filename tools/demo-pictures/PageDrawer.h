#pragma once

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class Market;
class QPainter;

// Draws a market's brochure pages at the size of the large pictures: a spread with each
// product at its hot-spot (its picture, name and price), a headline per page and the page
// numbers; a cover with the brochure's title and campaign; a back cover with the picks its
// heading names.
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

    // What each picture is drawn from, every text as it is drawn: equal inputs draw equal
    // pictures with the same fonts and the same drawing code.
    QJsonObject spreadInputs(const QJsonObject& spread, int index) const;
    QJsonObject coverInputs(const QJsonObject& brochure, int colour) const;
    QJsonObject backInputs(const QJsonObject& brochure, int colour) const;

    // The products the back cover shows under its heading: the first product of each of the
    // brochure's last PICKS inner spreads, in their order.
    QJsonArray picks() const;
    static constexpr int PICKS = 4;

private:
    void drawProduct(QPainter& painter, const QJsonObject& product) const;
    // artShare: the part of the spot's height the product's drawing takes.
    void drawProductIn(QPainter& painter, const QJsonObject& product, const QRectF& spot,
                       qreal artShare) const;
    void drawText(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                  const QColor& colour, Qt::Alignment align) const;
    QJsonObject productInputs(const QJsonObject& product) const;
    QJsonArray artInputs(const QJsonArray& products) const;
    QJsonArray coverProducts() const;
    QString campaignLine(const QJsonObject& brochure) const;
    // The texts as drawn, their digits in the market's numbering system.
    QString headline(int page) const;
    QString pageNumber(int page) const;
    QString nameOf(const QJsonObject& product) const;
    QString priceOf(const QJsonObject& product) const;
    QString titleOf(const QJsonObject& brochure) const;
    QString headingOf(const QJsonObject& brochure) const;
    bool rightToLeft() const;

    const Market& m_market;
    QHash<QString, QString> m_englishNames;
};
