#include "ProductArt.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>

namespace {
ProductArt::Kind kindOf(const QString& name)
{
    using K = ProductArt::Kind;
    static const std::array<std::pair<const char*, K>, 14> words{{
        {"Lip", K::Lipstick},
        {"Parfum", K::Bottle},
        {"Cologne", K::Bottle},
        {"Mist", K::Bottle},
        {"Lotion", K::Bottle},
        {"Deodorant", K::Bottle},
        {"Enamel", K::Bottle},
        {"Fluid", K::Bottle},
        {"Cream", K::Jar},
        {"Balm", K::Tube},
        {"Mascara", K::Tube},
        {"Gel", K::Tube},
        {"Palette", K::Palette},
        {"Shadow", K::Palette},
    }};
    for (const auto& [word, kind] : words) {
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return kind;
    }
    return K::Palette;
}

// Colours chosen by a stable hash of the number, never by chance, so every run draws the same.
quint32 hashOf(const QString& number)
{
    const QByteArray digest = QCryptographicHash::hash(number.toUtf8(), QCryptographicHash::Md5);
    return quint32(quint8(digest[0])) << 8 | quint8(digest[1]);
}
} // namespace

ProductArt::ProductArt(const QString& number, const QString& englishName)
    : m_kind(kindOf(englishName))
{
    static const std::array<QColor, 10> bodies{QColor(0xC2, 0x18, 0x5B), QColor(0xE5, 0x73, 0x73),
                                               QColor(0x8E, 0x24, 0xAA), QColor(0x3F, 0x51, 0xB5),
                                               QColor(0x00, 0x89, 0x7B), QColor(0xF4, 0xA2, 0x61),
                                               QColor(0xAD, 0x14, 0x57), QColor(0x6D, 0x4C, 0x41),
                                               QColor(0x26, 0x83, 0x9A), QColor(0xD8, 0x1B, 0x60)};
    static const std::array<QColor, 4> caps{QColor(0xD4, 0xAF, 0x37), QColor(0x42, 0x42, 0x42),
                                            QColor(0xC0, 0xC0, 0xC0), QColor(0xF5, 0xF5, 0xF5)};
    const quint32 hash = hashOf(number);
    m_body = bodies[hash % bodies.size()];
    m_cap = caps[(hash / bodies.size()) % caps.size()];
}

void ProductArt::draw(QPainter& painter, const QRectF& box) const
{
    // Each drawing fills a tall box of proportions 2:3 in the middle of the one given.
    const qreal height = qMin(box.height(), box.width() * 1.5);
    const QRectF r(box.center().x() - height / 3, box.center().y() - height / 2, height / 1.5,
                   height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_body.darker(140), qMax(1.0, height / 120)));
    switch (m_kind) {
    case Kind::Lipstick:
        drawLipstick(painter, r);
        break;
    case Kind::Bottle:
        drawBottle(painter, r);
        break;
    case Kind::Jar:
        drawJar(painter, r);
        break;
    case Kind::Tube:
        drawTube(painter, r);
        break;
    case Kind::Palette:
        drawPalette(painter, r);
        break;
    }
    painter.restore();
}

void ProductArt::drawLipstick(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width() * 0.42;
    const qreal x = r.center().x() - w / 2;
    QPainterPath bullet;
    bullet.moveTo(x + w * 0.12, r.top() + r.height() * 0.45);
    bullet.lineTo(x + w * 0.12, r.top() + r.height() * 0.16);
    bullet.lineTo(x + w * 0.88, r.top() + r.height() * 0.04);
    bullet.lineTo(x + w * 0.88, r.top() + r.height() * 0.45);
    bullet.closeSubpath();
    painter.setBrush(m_body);
    painter.drawPath(bullet);
    painter.setBrush(m_cap);
    painter.drawRect(QRectF(x, r.top() + r.height() * 0.45, w, r.height() * 0.14));
    painter.setBrush(m_body.darker(160));
    painter.drawRoundedRect(
        QRectF(x - w * 0.06, r.top() + r.height() * 0.59, w * 1.12, r.height() * 0.41), w * 0.08,
        w * 0.08);
}

void ProductArt::drawBottle(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width() * 0.8;
    const qreal x = r.center().x() - w / 2;
    painter.setBrush(m_cap);
    painter.drawRoundedRect(QRectF(r.center().x() - w * 0.18, r.top(), w * 0.36, r.height() * 0.2),
                            w * 0.05, w * 0.05);
    painter.setBrush(m_cap.darker(120));
    painter.drawRect(
        QRectF(r.center().x() - w * 0.12, r.top() + r.height() * 0.2, w * 0.24, r.height() * 0.08));
    painter.setBrush(m_body);
    painter.drawRoundedRect(QRectF(x, r.top() + r.height() * 0.28, w, r.height() * 0.72), w * 0.16,
                            w * 0.16);
    painter.setBrush(m_body.lighter(150));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(
        QRectF(x + w * 0.18, r.top() + r.height() * 0.5, w * 0.64, r.height() * 0.26), w * 0.04,
        w * 0.04);
}

void ProductArt::drawJar(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width();
    const QRectF lid(r.left(), r.top() + r.height() * 0.3, w, r.height() * 0.2);
    const QRectF pot(r.left() + w * 0.04, lid.bottom(), w * 0.92, r.height() * 0.42);
    painter.setBrush(m_body);
    painter.drawRoundedRect(pot, w * 0.12, w * 0.12);
    painter.setBrush(m_cap);
    painter.drawRoundedRect(lid, w * 0.06, w * 0.06);
    painter.setBrush(m_body.lighter(150));
    painter.setPen(Qt::NoPen);
    painter.drawRect(
        QRectF(pot.left(), pot.top() + pot.height() * 0.3, pot.width(), pot.height() * 0.3));
}

void ProductArt::drawTube(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width() * 0.6;
    const qreal x = r.center().x() - w / 2;
    QPainterPath tube;
    tube.moveTo(x, r.top() + r.height() * 0.04);
    tube.lineTo(x + w, r.top() + r.height() * 0.04);
    tube.lineTo(x + w * 0.8, r.top() + r.height() * 0.8);
    tube.lineTo(x + w * 0.2, r.top() + r.height() * 0.8);
    tube.closeSubpath();
    painter.setBrush(m_body);
    painter.drawPath(tube);
    painter.setBrush(m_cap);
    painter.drawRoundedRect(
        QRectF(x + w * 0.2, r.top() + r.height() * 0.8, w * 0.6, r.height() * 0.2), w * 0.06,
        w * 0.06);
    painter.setBrush(m_body.lighter(150));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(x + w * 0.25, r.top() + r.height() * 0.25, w * 0.5, r.height() * 0.2));
}

void ProductArt::drawPalette(QPainter& painter, const QRectF& r) const
{
    const QRectF box(r.left() - r.width() * 0.2, r.top() + r.height() * 0.3, r.width() * 1.4,
                     r.height() * 0.4);
    painter.setBrush(m_cap.darker(110));
    painter.drawRoundedRect(box, box.height() * 0.1, box.height() * 0.1);
    const qreal cell = box.width() / 3;
    for (int i = 0; i < 6; ++i) {
        const QRectF pan(box.left() + (i % 3) * cell + cell * 0.12,
                         box.top() + (i / 3) * box.height() / 2 + box.height() * 0.08, cell * 0.76,
                         box.height() / 2 - box.height() * 0.16);
        painter.setBrush(i % 2 ? m_body.lighter(100 + i * 12) : m_body.darker(100 + i * 10));
        painter.drawEllipse(pan);
    }
}
