#include "PageDrawer.h"

#include "Market.h"
#include "ProductArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include <array>

namespace {
const QString FACE = QStringLiteral("DejaVu Sans");
const std::array<QColor, 8> TINTS{QColor(0xFC, 0xE4, 0xEC), QColor(0xE3, 0xF2, 0xFD),
                                  QColor(0xE8, 0xF5, 0xE9), QColor(0xFF, 0xF3, 0xE0),
                                  QColor(0xF3, 0xE5, 0xF5), QColor(0xE0, 0xF7, 0xFA),
                                  QColor(0xFB, 0xE9, 0xE7), QColor(0xF1, 0xF8, 0xE9)};
const std::array<QColor, 8> INKS{QColor(0xAD, 0x14, 0x57), QColor(0x15, 0x65, 0xC0),
                                 QColor(0x2E, 0x7D, 0x32), QColor(0xEF, 0x6C, 0x00),
                                 QColor(0x6A, 0x1B, 0x9A), QColor(0x00, 0x83, 0x8F),
                                 QColor(0xD8, 0x43, 0x15), QColor(0x55, 0x8B, 0x2F)};

QString unescaped(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QFont face(int pixels, bool bold)
{
    QFont font(FACE);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest size from pixels down at which the text, wrapped, fits the box; else the smallest.
int fittingPixels(const QString& text, const QRectF& box, int pixels, int smallest)
{
    for (; pixels > smallest; --pixels) {
        const QFontMetricsF metrics(face(pixels, false));
        if (metrics.boundingRect(box, Qt::TextWordWrap, text).height() <= box.height())
            return pixels;
    }
    return smallest;
}

QImage canvas(int width, const QColor& fill)
{
    QImage image(width, PageDrawer::HEIGHT, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}
} // namespace

PageDrawer::PageDrawer(const Market& market, const QHash<QString, QString>& englishNames)
    : m_market(market)
    , m_englishNames(englishNames)
{}

bool PageDrawer::rightToLeft() const
{
    return m_market.language() == u"ar";
}

QString PageDrawer::headline(int page) const
{
    static const QHash<QString, QStringList> lines{
        {"en",
         {"New this season", "Colour that lasts", "Care for every day", "Gifts she will love"}},
        {"fr",
         {"Nouveautés de la saison", "Une couleur qui dure", "Le soin au quotidien",
          "Des cadeaux qu'elle aimera"}},
        {"ar", {"جديد هذا الموسم", "ألوان تدوم", "عناية كل يوم", "هدايا ستحبها"}},
        {"ru",
         {"Новинки сезона", "Стойкий цвет", "Уход каждый день", "Подарки, которые она полюбит"}},
        {"pt",
         {"Novidades da estação", "Cor que dura", "Cuidado todos os dias",
          "Presentes que ela vai amar"}},
    };
    // A language without headlines of its own reads the English ones.
    const QStringList& texts = lines.contains(m_market.language()) ? lines[m_market.language()]
                                                                   : lines[QStringLiteral("en")];
    return m_market.digits(texts.at((page - 1) % texts.size()));
}

QString PageDrawer::pageNumber(int page) const
{
    return m_market.digits(QString::number(page));
}

QString PageDrawer::nameOf(const QJsonObject& product) const
{
    return m_market.digits(unescaped(product[u"name"].toString()));
}

QString PageDrawer::priceOf(const QJsonObject& product) const
{
    return m_market.price(product[u"price"].toString().toDouble());
}

QString PageDrawer::titleOf(const QJsonObject& brochure) const
{
    return m_market.digits(unescaped(brochure[u"brochureName"].toString()));
}

QString PageDrawer::headingOf(const QJsonObject& brochure) const
{
    return m_market.digits(unescaped(brochure[u"brochureMarketingText"].toString()));
}

void PageDrawer::drawText(QPainter& painter, const QRectF& box, const QString& text, int pixels,
                          bool bold, const QColor& colour, Qt::Alignment align) const
{
    // Qt's text layout shapes Arabic and orders mixed directions; the alignment is mirrored
    // for a right-to-left market.
    painter.setFont(face(pixels, bold));
    painter.setPen(colour);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(box, text, option);
}

void PageDrawer::drawProduct(QPainter& painter, const QJsonObject& product) const
{
    drawProductIn(painter, product,
                  QRectF(product[u"productXLoc"].toDouble(), product[u"productYLoc"].toDouble(),
                         product[u"width"].toDouble(), product[u"height"].toDouble()),
                  0.58);
}

void PageDrawer::drawProductIn(QPainter& painter, const QJsonObject& product, const QRectF& spot,
                               qreal artShare) const
{
    const QString number = product[u"productId"].toString();
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(spot.adjusted(1, 1, -1, -1), 14, 14);
    const QRectF art(spot.left() + 10, spot.top() + 10, spot.width() - 20,
                     spot.height() * artShare);
    ProductArt(number, m_englishNames.value(number)).draw(painter, art);
    // The text option's direction mirrors a leading alignment for a right-to-left market.
    const Qt::Alignment side = Qt::AlignLeft;
    const QRectF words(spot.left() + 14, art.bottom() + 6, spot.width() - 28,
                       spot.bottom() - art.bottom() - 12);
    constexpr int pricePixels = 24;
    // The price keeps the last line: a name too long for the room above it is drawn smaller
    // rather than over the price.
    const QString name = nameOf(product);
    const QRectF nameRoom =
        words.adjusted(0, 0, 0, -QFontMetricsF(face(pricePixels, true)).height());
    drawText(painter, words, name, fittingPixels(name, nameRoom, 20, 14), false,
             QColor(0x21, 0x21, 0x21), side | Qt::AlignTop);
    drawText(painter, words, priceOf(product), pricePixels, true, QColor(0xAD, 0x14, 0x57),
             side | Qt::AlignBottom);
}

QImage PageDrawer::spread(const QJsonObject& spread, int index) const
{
    const QColor tint = TINTS[index % TINTS.size()];
    const QColor ink = INKS[index % INKS.size()];
    QImage image = canvas(WIDTH, tint);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(WIDTH / 2, 0, WIDTH / 2, HEIGHT), tint.lighter(103));
    painter.fillRect(QRectF(WIDTH / 2 - 1, 0, 2, HEIGHT), tint.darker(112));
    // A brochure is printed in its reading direction: the spread's first page is its left half,
    // or its right half in a right-to-left language, where the viewer's strip meets it first.
    for (int half = 0; half < 2; ++half) {
        const int page = index * 2 - 1 + (rightToLeft() ? 1 - half : half);
        const QRectF top(half * WIDTH / 2 + 40, 40, WIDTH / 2 - 80, 120);
        drawText(painter, top, headline(page), 46, true, ink, Qt::AlignLeft | Qt::AlignTop);
        const QRectF foot(half * WIDTH / 2 + 30, HEIGHT - 60, WIDTH / 2 - 60, 40);
        drawText(painter, foot, pageNumber(page), 26, true, ink,
                 (half == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute |
                     Qt::AlignVCenter);
    }
    for (const auto& product : spread[u"products"].toArray())
        drawProduct(painter, product.toObject());
    return image;
}

QImage PageDrawer::cover(const QJsonObject& brochure, int colour) const
{
    const QColor ink = INKS[colour % INKS.size()];
    QImage image = canvas(WIDTH / 2, ink);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF panel(40, 40, WIDTH / 2 - 80, HEIGHT - 80);
    // The lower corners stay bare: the viewer puts its legal notice icon there.
    painter.fillRect(QRectF(panel.left() + 120, 178, panel.width() - 240, 3), Qt::white);
    drawText(painter, panel.adjusted(30, 40, -30, 0), QStringLiteral("bexa"), 64, true, Qt::white,
             Qt::AlignHCenter | Qt::AlignTop);
    drawText(painter, panel.adjusted(30, 160, -30, 0), titleOf(brochure), 58, true, Qt::white,
             Qt::AlignHCenter | Qt::AlignTop);
    drawText(painter, panel.adjusted(30, 330, -30, 0), campaignLine(brochure), 34, false, Qt::white,
             Qt::AlignHCenter | Qt::AlignTop);
    // The first products of the brochure stand on its cover, drawn as on their pages.
    const QJsonArray products = coverProducts();
    for (int slot = 0; slot < products.size(); ++slot) {
        const QString number = products[slot][u"productId"].toString();
        ProductArt(number, m_englishNames.value(number))
            .draw(painter, QRectF(90 + slot * 180, HEIGHT - 380, 160, 260));
    }
    return image;
}

QString PageDrawer::campaignLine(const QJsonObject& brochure) const
{
    return m_market.digits(m_market.campaignWord() + " " +
                           QString::number(brochure[u"campaignNum"].toInt()) + "/" +
                           QString::number(2000 + brochure[u"campaignYear"].toInt()));
}

QJsonArray PageDrawer::coverProducts() const
{
    QJsonArray chosen;
    for (const auto& spread : m_market.spreads()) {
        for (const auto& product : spread[u"products"].toArray()) {
            if (chosen.size() == 3)
                return chosen;
            chosen.append(product);
        }
    }
    return chosen;
}

QImage PageDrawer::back(const QJsonObject& brochure, int colour) const
{
    const QColor ink = INKS[colour % INKS.size()];
    QImage image = canvas(WIDTH / 2, TINTS[colour % TINTS.size()]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, HEIGHT - 200, WIDTH / 2, 200), ink);
    drawText(painter, QRectF(60, 60, WIDTH / 2 - 120, 130), headingOf(brochure), 42, true, ink,
             Qt::AlignHCenter | Qt::AlignVCenter);
    // The picks the heading names, two by two, first at the reading side's top.
    const QJsonArray chosen = picks();
    constexpr qreal cardWidth = 270;
    constexpr qreal cardHeight = 255;
    for (int i = 0; i < chosen.size(); ++i) {
        const int column = rightToLeft() ? 1 - i % 2 : i % 2;
        const QRectF spot(70 + column * (cardWidth + 20), 210 + (i / 2) * (cardHeight + 20),
                          cardWidth, cardHeight);
        // A smaller drawing than on the pages leaves room for a name of three lines.
        drawProductIn(painter, chosen[i].toObject(), spot, 0.45);
    }
    drawText(painter, QRectF(60, HEIGHT - 170, WIDTH / 2 - 120, 140), QStringLiteral("bexa"), 60,
             true, Qt::white, Qt::AlignCenter);
    return image;
}

QJsonArray PageDrawer::picks() const
{
    QJsonArray inner;
    for (const auto& spread : m_market.spreads()) {
        const QJsonArray products = spread[u"products"].toArray();
        if (spread[u"type"].toString() == u"inner" && !products.isEmpty())
            inner.append(products.first());
    }
    QJsonArray chosen;
    for (qsizetype i = qMax<qsizetype>(0, inner.size() - PICKS); i < inner.size(); ++i)
        chosen.append(inner[i]);
    return chosen;
}

QJsonObject PageDrawer::productInputs(const QJsonObject& product) const
{
    const QString number = product[u"productId"].toString();
    return {{"number", number},
            {"englishName", m_englishNames.value(number)},
            {"name", nameOf(product)},
            {"price", priceOf(product)},
            {"spot", QJsonArray{product[u"productXLoc"], product[u"productYLoc"], product[u"width"],
                                product[u"height"]}}};
}

QJsonArray PageDrawer::artInputs(const QJsonArray& products) const
{
    QJsonArray art;
    for (const auto& product : products) {
        const QString number = product[u"productId"].toString();
        art.append(QJsonArray{number, m_englishNames.value(number)});
    }
    return art;
}

QJsonObject PageDrawer::spreadInputs(const QJsonObject& spread, int index) const
{
    QJsonArray products;
    for (const auto& product : spread[u"products"].toArray())
        products.append(productInputs(product.toObject()));
    return {{"drawing", "spread"},
            {"index", index},
            {"rightToLeft", rightToLeft()},
            {"headlines", QJsonArray{headline(index * 2 - 1), headline(index * 2)}},
            {"pages", QJsonArray{pageNumber(index * 2 - 1), pageNumber(index * 2)}},
            {"products", products}};
}

QJsonObject PageDrawer::coverInputs(const QJsonObject& brochure, int colour) const
{
    return {{"drawing", "cover"},
            {"colour", colour % int(INKS.size())},
            {"rightToLeft", rightToLeft()},
            {"title", titleOf(brochure)},
            {"campaign", campaignLine(brochure)},
            {"art", artInputs(coverProducts())}};
}

QJsonObject PageDrawer::backInputs(const QJsonObject& brochure, int colour) const
{
    QJsonArray chosen;
    for (const auto& product : picks())
        chosen.append(productInputs(product.toObject()));
    return {{"drawing", "back"},
            {"colour", colour % int(INKS.size())},
            {"rightToLeft", rightToLeft()},
            {"heading", headingOf(brochure)},
            {"picks", chosen}};
}
