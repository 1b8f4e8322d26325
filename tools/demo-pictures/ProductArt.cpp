/*
 * Turns a product's number, English name and type into a drawing kind and two colours, then paints
 * that kind as simple shapes. The constructor settles kind and colours once, from its arguments
 * alone, so equal arguments give equal pictures; drawing changes none of them. A picture goes from
 * picture() through draw(), which fits an upright rectangle into the given box, sets the outline
 * pen and hands both to the method for the kind. Those methods place their parts as fractions of
 * that rectangle, so one drawing serves every size. They change pen and brush freely and count on
 * draw() to put the painter back.
 */
#include "ProductArt.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {
using Kind = ProductArt::Kind;

// The first word a name has (at a word's start, in any case) chooses its kind, so the more
// telling words come first: "Hand & Nail Balm" is a tube, "Lipstick testers" lipsticks.
std::optional<Kind> kindOfName(const QString& name)
{
    // The count must equal the number of rows. A count too high leaves rows with a null word,
    // whose pattern is a bare word boundary that matches nearly any name and yields the enum's
    // first kind.
    static const std::array<std::pair<const char*, Kind>, 28> words{{
        {"Brochure", Kind::Brochure}, {"Form", Kind::Forms},        {"Lip", Kind::Lipstick},
        {"Polish", Kind::NailPolish}, {"Enamel", Kind::NailPolish}, {"Balm", Kind::Tube},
        {"Mascara", Kind::Tube},      {"Gel", Kind::Tube},          {"Parfum", Kind::Bottle},
        {"Perfume", Kind::Bottle},    {"Fragrance", Kind::Bottle},  {"Cologne", Kind::Bottle},
        {"Mist", Kind::Bottle},       {"Lotion", Kind::Bottle},     {"Deodorant", Kind::Bottle},
        {"Fluid", Kind::Bottle},      {"Cream", Kind::Jar},         {"Mask", Kind::Jar},
        {"Palette", Kind::Palette},   {"Shadow", Kind::Palette},    {"Bag", Kind::Bag},
        {"Tote", Kind::Bag},          {"Set", Kind::Box},           {"Gift", Kind::Box},
        {"Box", Kind::Box},           {"Kit", Kind::Box},           {"Sample", Kind::Box},
        {"Tester", Kind::Box},
    }};
    // The table's order decides, not the order of words in the name: "Gift Set with Lipstick" is a
    // lipstick because "Lip" stands before "Set" and "Gift".
    for (const auto& [word, kind] : words) {
        // The boundary is asked for at the front alone, so "Bag" finds "Bags" but not "Handbag".
        // The word goes into the pattern unescaped, so a new row must hold no characters special
        // to regular expressions.
        const QRegularExpression atWordStart(QStringLiteral("\\b") + QLatin1String(word),
                                             QRegularExpression::CaseInsensitiveOption);
        if (atWordStart.match(name).hasMatch())
            return kind;
    }
    return std::nullopt;
}

// Product types whose names may say nothing of what they are: brochures and stationery.
std::optional<Kind> kindOfCategory(const QString& category)
{
    // Types are compared exactly, case included; any other type gives no kind and leaves the
    // decision to the caller.
    if (category == u"BRCH")
        return Kind::Brochure;
    if (category == u"SAAID" || category == u"STNRY")
        return Kind::Forms;
    return std::nullopt;
}

// The name outranks the type: "Velvet Lip Colour" of type BRCH is still a lipstick. The type is
// consulted when no table word occurs in the name, which includes an empty name.
Kind kindOf(const QString& number, const QString& name, const QString& category)
{
    if (const auto kind = kindOfName(name))
        return *kind;
    if (const auto kind = kindOfCategory(category))
        return *kind;
    // Thrown from the constructor's initialiser, so no object without a kind can exist. In this
    // tool main() catches it, prints the message and ends with 1, which is why the text carries
    // number, name and type.
    throw std::runtime_error("no drawing for product " + number.toStdString() + " \"" +
                             name.toStdString() + "\" of type \"" + category.toStdString() + "\"");
}

// A name ending in its shade ("Velvet Lip Colour, Coral") is drawn in that shade, so a
// coral lipstick is never drawn blue.
std::optional<QColor> shadeOf(const QString& name)
{
    // The whole shade text is compared, not its beginning, so "Rose" cannot claim "Rose Gold" and
    // the order of rows does not matter.
    static const std::array<std::pair<const char*, QColor>, 10> shades{{
        {"Ruby", QColor(0x9B, 0x11, 0x1E)},
        {"Coral", QColor(0xF8, 0x83, 0x79)},
        {"Rose", QColor(0xE0, 0x8E, 0xA3)},
        {"Plum", QColor(0x8E, 0x45, 0x85)},
        {"Black", QColor(0x21, 0x21, 0x21)},
        {"Brown", QColor(0x6D, 0x4C, 0x41)},
        {"Bronze", QColor(0xCD, 0x7F, 0x32)},
        {"Gold", QColor(0xD4, 0xAF, 0x37)},
        {"Pearl", QColor(0xEA, 0xE0, 0xC8)},
        {"Rose Gold", QColor(0xB7, 0x6E, 0x79)},
    }};
    // The last comma counts, and it must be followed by a space: "Lipstick, Matte, Plum" gives
    // "Plum", while "Lipstick,Plum" gives no shade.
    const qsizetype comma = name.lastIndexOf(QLatin1String(", "));
    if (comma < 0)
        return std::nullopt;
    // Skips the comma and its space: in "Velvet Lip Colour, Coral" the comma is at 17, so the
    // shade starts at 19.
    const QString shade = name.mid(comma + 2).trimmed();
    for (const auto& [word, colour] : shades) {
        if (shade.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return colour;
    }
    return std::nullopt;
}

// Colours chosen by a stable hash of the number, never by chance, so every run draws the same.
quint32 hashOf(const QString& number)
{
    const QByteArray digest = QCryptographicHash::hash(number.toUtf8(), QCryptographicHash::Md5);
    // The first two digest bytes make a number from 0 to 65535, high byte first. The casts to
    // quint8 matter where char is signed: a byte of 0x80 or more would otherwise be sign-extended
    // and spoil the upper bits.
    return quint32(quint8(digest[0])) << 8 | quint8(digest[1]);
}
} // namespace

ProductArt::ProductArt(const QString& number, const QString& englishName, const QString& category)
    : m_kind(kindOf(number, englishName, category))
{
    // The position in these lists is what the hash selects. Adding, removing or moving a colour
    // therefore recolours existing products, a change that calls for a higher DRAWING_REVISION in
    // main.cpp.
    static const std::array<QColor, 10> bodies{QColor(0xC2, 0x18, 0x5B), QColor(0xE5, 0x73, 0x73),
                                               QColor(0x8E, 0x24, 0xAA), QColor(0x3F, 0x51, 0xB5),
                                               QColor(0x00, 0x89, 0x7B), QColor(0xF4, 0xA2, 0x61),
                                               QColor(0xAD, 0x14, 0x57), QColor(0x6D, 0x4C, 0x41),
                                               QColor(0x26, 0x83, 0x9A), QColor(0xD8, 0x1B, 0x60)};
    static const std::array<QColor, 4> caps{QColor(0xD4, 0xAF, 0x37), QColor(0x42, 0x42, 0x42),
                                            QColor(0xC0, 0xC0, 0xC0), QColor(0xF5, 0xF5, 0xF5)};
    const quint32 hash = hashOf(number);
    // With a hash of 43981 the body is entry 1 (43981 % 10) and the cap entry 2 (4398 % 4).
    m_body = bodies[hash % bodies.size()];
    // Dividing by the number of bodies first makes the cap independent of the body. Taking hash %
    // 4 directly would tie the two, since 10 and 4 are both even: an odd body entry would meet odd
    // cap entries alone, leaving 20 of the 40 pairs.
    m_cap = caps[(hash / bodies.size()) % caps.size()];
    // A named shade replaces the body colour but not the cap, so two coral products may still
    // differ in their caps.
    if (const auto shade = shadeOf(englishName))
        m_body = *shade;
}

// These words end up in the inputs file, so rewording one changes that file even where the picture
// stays the same.
QString ProductArt::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Lipstick:
        return QStringLiteral("lipstick");
    case Kind::Bottle:
        return QStringLiteral("bottle");
    case Kind::Jar:
        return QStringLiteral("jar");
    case Kind::Tube:
        return QStringLiteral("tube");
    case Kind::Palette:
        return QStringLiteral("palette");
    case Kind::NailPolish:
        return QStringLiteral("nail polish");
    case Kind::Box:
        return QStringLiteral("box");
    case Kind::Bag:
        return QStringLiteral("bag");
    case Kind::Brochure:
        return QStringLiteral("brochure");
    case Kind::Forms:
        return QStringLiteral("forms");
    }
    // Reached for a value outside the enum, or for a new kind that has no case above.
    return {};
}

QImage ProductArt::picture(int width) const
{
    QImage image(width, width, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Leaves margins of a tenth at the sides and 8% above and below. For a width of 240 the box is
    // 192 by 201.6, in which draw() uses 134.4 by 201.6.
    draw(painter, QRectF(width * 0.1, width * 0.08, width * 0.8, width * 0.84));
    return image;
}

void ProductArt::draw(QPainter& painter, const QRectF& box) const
{
    // Each drawing fills a tall box of proportions 2:3 in the middle of the one given.
    const qreal height = qMin(box.height(), box.width() * 1.5);
    // The width is height / 1.5, so half of it is height / 3. A box of 300 by 300 gives 200 by
    // 300; one of 100 by 300 is limited by its width and gives 100 by 150.
    const QRectF r(box.center().x() - height / 3, box.center().y() - height / 2, height / 1.5,
                   height);
    // Pairs with restore() below, so the caller's pen, brush and hints survive. The cases must
    // leave by break, not return, or the saved state would stay on the painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline grows with the drawing but never falls below 1: about 1.7 in a 240 pixel picture
    // and 4.9 in one of 700.
    painter.setPen(QPen(m_body.darker(140), qMax(1.0, height / 120)));
    // A new kind needs a case here as well as in kindName(); without one nothing is drawn and no
    // error is raised.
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
    case Kind::NailPolish:
        drawNailPolish(painter, r);
        break;
    case Kind::Box:
        drawBox(painter, r);
        break;
    case Kind::Bag:
        drawBag(painter, r);
        break;
    case Kind::Brochure:
        drawBrochure(painter, r);
        break;
    case Kind::Forms:
        drawForms(painter, r);
        break;
    }
    painter.restore();
}

void ProductArt::drawLipstick(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width() * 0.42;
    const qreal x = r.center().x() - w / 2;
    QPainterPath bullet;
    // The bullet's foot is at 0.45 of the height, where the collar starts; the collar ends at
    // 0.59, where the base starts. Moving one of these fractions means moving its neighbour too.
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
    // The label has no outline. The pen stays off until draw() restores the painter, so outlined
    // parts have to come before this line.
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(
        QRectF(x + w * 0.18, r.top() + r.height() * 0.5, w * 0.64, r.height() * 0.26), w * 0.04,
        w * 0.04);
}

void ProductArt::drawJar(QPainter& painter, const QRectF& r) const
{
    const qreal w = r.width();
    const QRectF lid(r.left(), r.top() + r.height() * 0.3, w, r.height() * 0.2);
    // QRectF::bottom() is exactly top plus height, unlike QRect's, so the pot begins where the lid
    // ends, at half the height, and reaches down to 0.92.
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
    // The sides taper to the middle 60% of the width, which is exactly the cap's width and
    // position below.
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
    // Reaches a fifth of r's width beyond it on both sides, as a palette lies flat. In a 240 pixel
    // picture that is 188.16 of the 192 available.
    const QRectF box(r.left() - r.width() * 0.2, r.top() + r.height() * 0.3, r.width() * 1.4,
                     r.height() * 0.4);
    painter.setBrush(m_cap.darker(110));
    painter.drawRoundedRect(box, box.height() * 0.1, box.height() * 0.1);
    const qreal cell = box.width() / 3;
    for (int i = 0; i < 6; ++i) {
        // Integer division gives the row and the remainder the column: i = 4 is the second row's
        // middle pan.
        const QRectF pan(box.left() + (i % 3) * cell + cell * 0.12,
                         box.top() + (i / 3) * box.height() / 2 + box.height() * 0.08, cell * 0.76,
                         box.height() / 2 - box.height() * 0.16);
        // Even pans darken and odd ones lighten, more with each step: factors 100, 112, 120, 136,
        // 140 and 160. The factor 100 leaves the first pan in the body colour itself.
        painter.setBrush(i % 2 ? m_body.lighter(100 + i * 12) : m_body.darker(100 + i * 10));
        painter.drawEllipse(pan);
    }
}

void ProductArt::drawNailPolish(QPainter& painter, const QRectF& r) const
{
    // A tall brush cap on a small square bottle.
    const qreal w = r.width() * 0.6;
    const qreal x = r.center().x() - w / 2;
    painter.setBrush(m_cap.darker(130));
    painter.drawRoundedRect(
        QRectF(r.center().x() - w * 0.17, r.top() + r.height() * 0.1, w * 0.34, r.height() * 0.42),
        w * 0.06, w * 0.06);
    painter.setBrush(m_body);
    painter.drawRoundedRect(QRectF(x, r.top() + r.height() * 0.52, w, r.height() * 0.44), w * 0.18,
                            w * 0.18);
    painter.setBrush(m_body.lighter(160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QRectF(x + w * 0.14, r.top() + r.height() * 0.58, w * 0.16, r.height() * 0.22));
}

void ProductArt::drawBox(QPainter& painter, const QRectF& r) const
{
    // A gift box: lid, box and a ribbon across both, with its bow.
    const qreal w = r.width() * 1.2;
    const qreal x = r.center().x() - w / 2;
    const QRectF box(x + w * 0.04, r.top() + r.height() * 0.46, w * 0.92, r.height() * 0.44);
    // The lid ends at 0.48 and the box starts at 0.46, so the lid, drawn later, hides the box's
    // upper edge.
    const QRectF lid(x, r.top() + r.height() * 0.36, w, r.height() * 0.12);
    painter.setBrush(m_body);
    painter.drawRect(box);
    painter.setBrush(m_body.lighter(115));
    painter.drawRect(lid);
    painter.setBrush(m_cap);
    painter.drawRect(
        QRectF(r.center().x() - w * 0.07, lid.top(), w * 0.14, box.bottom() - lid.top()));
    // The two loops mirror each other about the centre with a small gap, and end at 0.37, just
    // below the lid's top edge, so the bow rests on the lid.
    painter.drawEllipse(
        QRectF(r.center().x() - w * 0.3, r.top() + r.height() * 0.24, w * 0.28, r.height() * 0.13));
    painter.drawEllipse(QRectF(r.center().x() + w * 0.02, r.top() + r.height() * 0.24, w * 0.28,
                               r.height() * 0.13));
}

void ProductArt::drawBag(QPainter& painter, const QRectF& r) const
{
    // A tote: two handles over a wide bag.
    const qreal w = r.width() * 1.1;
    const qreal x = r.center().x() - w / 2;
    const QRectF bag(x, r.top() + r.height() * 0.4, w, r.height() * 0.52);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_cap.darker(130), qMax(2.0, r.height() / 40)));
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. Its middle
    // height is 0.22 + 0.18 = 0.4, the bag's top edge, where the handle's ends meet it.
    painter.drawArc(QRectF(x + w * 0.2, r.top() + r.height() * 0.22, w * 0.6, r.height() * 0.36), 0,
                    180 * 16);
    // Puts back the outline that draw() had set, as the handle needed a thicker pen of another
    // colour. The two formulas have to stay alike for the bag's outline to match other kinds.
    painter.setPen(QPen(m_body.darker(140), qMax(1.0, r.height() / 120)));
    painter.setBrush(m_body);
    painter.drawRect(bag);
    painter.setBrush(m_body.lighter(150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QRectF(bag.center().x() - w * 0.14, bag.center().y() - w * 0.14, w * 0.28, w * 0.28));
}

void ProductArt::drawBrochure(QPainter& painter, const QRectF& r) const
{
    // A pack of brochures: two covers fanned behind the front one, each with its photo band
    // and title lines.
    const qreal w = r.width() * 0.9;
    const qreal h = r.height() * 0.8;
    // Counts down so that the front cover, i = 0, is painted last over the others; each one behind
    // sits further right and lower.
    for (int i = 2; i >= 0; --i) {
        const QRectF cover(r.center().x() - w / 2 + i * w * 0.06,
                           r.top() + r.height() * 0.06 + i * h * 0.04, w, h);
        painter.setBrush(i == 0 ? QColor(Qt::white) : QColor(0xEE, 0xEE, 0xEE));
        painter.drawRect(cover);
        if (i != 0)
            continue;
        // fillRect() uses neither pen nor brush of the painter, so these bands get no outline.
        painter.fillRect(
            QRectF(cover.left() + w * 0.08, cover.top() + h * 0.22, w * 0.84, h * 0.46), m_body);
        painter.fillRect(QRectF(cover.left() + w * 0.08, cover.top() + h * 0.06, w * 0.6, h * 0.08),
                         m_body.darker(150));
        painter.fillRect(QRectF(cover.left() + w * 0.08, cover.top() + h * 0.76, w * 0.5, h * 0.05),
                         m_cap.darker(130));
    }
}

void ProductArt::drawForms(QPainter& painter, const QRectF& r) const
{
    // A stack of order forms: sheets with a heading and the lines to fill in.
    const qreal w = r.width() * 0.9;
    const qreal h = r.height() * 0.78;
    for (int i = 2; i >= 0; --i) {
        // The sheets behind shift to the left and down. All are white, so the outline alone tells
        // them apart.
        const QRectF sheet(r.center().x() - w / 2 - i * w * 0.04,
                           r.top() + r.height() * 0.08 + i * h * 0.03, w, h);
        painter.setBrush(QColor(Qt::white));
        painter.drawRect(sheet);
        if (i != 0)
            continue;
        painter.fillRect(QRectF(sheet.left() + w * 0.1, sheet.top() + h * 0.07, w * 0.8, h * 0.08),
                         m_body);
        // Seven lines from 0.24 to 0.84 of the sheet's height. Their thickness is held at 1 or
        // more, which takes effect on sheets less than about 83 high.
        for (int line = 0; line < 7; ++line)
            painter.fillRect(QRectF(sheet.left() + w * 0.1, sheet.top() + h * (0.24 + line * 0.1),
                                    w * 0.8, qMax(1.0, h * 0.012)),
                             m_body.darker(140));
    }
}
