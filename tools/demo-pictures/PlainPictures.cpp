#include "PlainPictures.h"

#include "ProductArt.h"

#include <QFont>
#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace {
const QSize FLAG(90, 60);
const std::array<const char*, 4> BANNER_PRODUCTS{"1007", "1014", "1021", "1042"};
// A deal's preview at four times the 71 by 50 the screens show it, and its large picture.
const QSize DEAL_PREVIEW(284, 200);
const QSize DEAL_LARGE(710, 500);
constexpr int DEAL_SHOWN = 3;
// A substitute's picture, at the width the product options screen asks for.
constexpr int SUBSTITUTE_WIDTH = 240;
const QLatin1String SUBSTITUTE_PICTURE("substituteImagePath");

QSize dealSize(const QString& field)
{
    if (field == u"PreviewImage")
        return DEAL_PREVIEW;
    return field == u"Image" ? DEAL_LARGE : QSize();
}

void stripes(QPainter& painter, const QList<QColor>& colours, bool vertical)
{
    const qreal step = (vertical ? FLAG.width() : FLAG.height()) / qreal(colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        const QRectF band = vertical ? QRectF(i * step, 0, step, FLAG.height())
                                     : QRectF(0, i * step, FLAG.width(), step);
        painter.fillRect(band, colours[i]);
    }
}

void unitedKingdom(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(), FLAG), QColor(0x01, 0x21, 0x69));
    const QLineF down(0, 0, FLAG.width(), FLAG.height());
    const QLineF up(0, FLAG.height(), FLAG.width(), 0);
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::white), 12.0}, std::pair{QColor(0xC8, 0x10, 0x2E), 4.0}}) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(down);
        painter.drawLine(up);
    }
    painter.fillRect(QRectF(FLAG.width() / 2 - 9, 0, 18, FLAG.height()), Qt::white);
    painter.fillRect(QRectF(0, FLAG.height() / 2 - 9, FLAG.width(), 18), Qt::white);
    painter.fillRect(QRectF(FLAG.width() / 2 - 5, 0, 10, FLAG.height()), QColor(0xC8, 0x10, 0x2E));
    painter.fillRect(QRectF(0, FLAG.height() / 2 - 5, FLAG.width(), 10), QColor(0xC8, 0x10, 0x2E));
}

void brazil(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(), FLAG), QColor(0x00, 0x9B, 0x3A));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFE, 0xDF, 0x00));
    painter.drawPolygon(
        QPolygonF({QPointF(45, 6), QPointF(84, 30), QPointF(45, 54), QPointF(6, 30)}));
    painter.setBrush(QColor(0x00, 0x27, 0x76));
    painter.drawEllipse(QPointF(45, 30), 14, 14);
}
} // namespace

PlainPictures::PlainPictures(const QHash<QString, QString>& englishNames,
                             const QHash<QString, QString>& dealNames)
    : m_englishNames(englishNames)
    , m_dealNames(dealNames)
{}

QImage PlainPictures::forField(const QString& field, const QJsonObject& record) const
{
    if (field == u"langImage")
        return flag(record[u"mrktCd"].toString());
    if (field == u"offrSmImgPathTxt" || field == u"offrLgImgPathTxt")
        return offer(record);
    if (field == SUBSTITUTE_PICTURE)
        return substituteArt(record).picture(SUBSTITUTE_WIDTH);
    if (record.contains(u"DealId") && dealSize(field).isValid())
        return deal(record, dealSize(field));
    if (!inputsForField(field, record).isEmpty())
        return banner();
    return {};
}

QImage PlainPictures::flag(const QString& market) const
{
    QImage image(FLAG, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(0xCE, 0x11, 0x26);
    if (market == u"FR")
        stripes(painter, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)}, true);
    else if (market == u"RU")
        stripes(painter, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
    else if (market == u"EG")
        stripes(painter, {red, Qt::white, Qt::black}, false);
    else if (market == u"AE") {
        stripes(painter, {QColor(0x00, 0x73, 0x2F), Qt::white, Qt::black}, false);
        painter.fillRect(QRectF(0, 0, FLAG.width() / 4, FLAG.height()), red);
    } else if (market == u"BR")
        brazil(painter);
    else
        unitedKingdom(painter);
    return image;
}

QImage PlainPictures::offer(const QJsonObject& record) const
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(QColor(0xFC, 0xE4, 0xEC));
    QPainter painter(&image);
    const QList<std::pair<QString, QString>> art = offerArt(record);
    const qreal shown = qreal(art.size());
    for (int i = 0; i < art.size(); ++i)
        ProductArt(art[i].first, art[i].second)
            .draw(painter, QRectF(20 + i * 200.0 / shown, 30, 200.0 / shown, 180));
    return image;
}

QList<std::pair<QString, QString>> PlainPictures::offerArt(const QJsonObject& record) const
{
    const QJsonArray items = record[u"offerItem"].toArray();
    const int shown = qBound(1, int(items.size()), 2);
    QList<std::pair<QString, QString>> art;
    for (int i = 0; i < shown; ++i) {
        const QJsonValue item = items.isEmpty() ? QJsonValue() : items[i];
        const QString number = item[u"lineNr"].toString(record[u"offrId"].toString());
        art.append({number, m_englishNames.value(
                                number, record[u"offerLanguage"][0][u"offrTitlTxt"].toString())});
    }
    return art;
}

QImage PlainPictures::deal(const QJsonObject& record, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xFC, 0xE4, 0xEC));
    QPainter painter(&image);
    const QList<std::pair<QString, QString>> art = dealArt(record);
    const qreal width = size.width() * 0.84 / qreal(art.size());
    for (int i = 0; i < art.size(); ++i)
        ProductArt(art[i].first, art[i].second)
            .draw(painter, QRectF(size.width() * 0.08 + i * width, size.height() * 0.08, width,
                                  size.height() * 0.84));
    return image;
}

QList<std::pair<QString, QString>> PlainPictures::dealArt(const QJsonObject& record) const
{
    const QJsonArray variants = record[u"Variants"].toArray();
    QList<std::pair<QString, QString>> art;
    for (int i = 0; i < variants.size() && i < DEAL_SHOWN; ++i) {
        const QString number = variants[i][u"LineNumber"].toString();
        art.append({number, m_englishNames.value(number)});
    }
    if (art.isEmpty()) {
        const QString id = QString::number(record[u"DealId"].toInteger());
        art.append({id, m_dealNames.value(id)});
    }
    return art;
}

QJsonObject PlainPictures::inputsForField(const QString& field, const QJsonObject& record) const
{
    if (record.contains(u"DealId") && dealSize(field).isValid()) {
        QJsonArray art;
        QJsonArray kinds;
        for (const auto& [number, name] : dealArt(record)) {
            art.append(QJsonArray{number, name});
            kinds.append(ProductArt::kindName(ProductArt(number, name).kind()));
        }
        const QSize size = dealSize(field);
        return {{"drawing", "deal"},
                {"size", QJsonArray{size.width(), size.height()}},
                {"art", art},
                {"kinds", kinds}};
    }
    if (field == u"langImage")
        return {{"drawing", "flag"}, {"market", record[u"mrktCd"].toString()}};
    if (field == SUBSTITUTE_PICTURE) {
        const ProductArt art = substituteArt(record);
        const QString number = record[u"substituteLineNr"].toString();
        return {{"drawing", "product"},
                {"width", SUBSTITUTE_WIDTH},
                {"art", QJsonArray{number, m_englishNames.value(number)}},
                {"kind", ProductArt::kindName(art.kind())}};
    }
    if (field == u"offrSmImgPathTxt" || field == u"offrLgImgPathTxt") {
        QJsonArray art;
        for (const auto& [number, name] : offerArt(record))
            art.append(QJsonArray{number, name});
        return {{"drawing", "offer"}, {"art", art}};
    }
    if (field != u"backgroundImageUrl" && field != u"selfAppointmentContentImage" &&
        field != u"fieldAppointmentContentImage")
        return {};
    QJsonArray art;
    for (const char* number : BANNER_PRODUCTS)
        art.append(QJsonArray{QString::fromLatin1(number), m_englishNames.value(number)});
    return {{"drawing", "banner"}, {"art", art}};
}

ProductArt PlainPictures::substituteArt(const QJsonObject& record) const
{
    const QString number = record[u"substituteLineNr"].toString();
    return ProductArt(number, m_englishNames.value(number));
}

QImage PlainPictures::banner() const
{
    QImage image(720, 360, QImage::Format_RGB32);
    image.fill(QColor(0xAD, 0x14, 0x57));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(72);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(40, 30, 640, 100), Qt::AlignCenter, QStringLiteral("bexa"));
    int slot = 0;
    for (const char* number : BANNER_PRODUCTS) {
        ProductArt(QString::fromLatin1(number), m_englishNames.value(number))
            .draw(painter, QRectF(70 + slot * 150, 150, 130, 190));
        ++slot;
    }
    return image;
}
