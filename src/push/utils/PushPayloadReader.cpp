/*
 * Cuts a JSON object out of an invoke text or a hand-off URL and gives back only what passes the
 * checks. Both readers cap the length first, cut at a second marker or scheme, and parse through
 * readObject(). A bad market or language code refuses the whole hand-off, while a bad product is
 * only dropped and its reason listed.
 */
#include "PushPayloadReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
const QString MARKER = QStringLiteral("={");

std::optional<QJsonObject> readObject(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A whole number that fits a qint64; a larger one is no whole number here (converting it would
// be undefined).
bool isInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    constexpr double LIMIT = 9223372036854775808.0; // 2^63
    const double number = value.toDouble();
    // The top bound is exclusive because 2^63 itself does not fit a qint64, while -2^63 does. 5.0
    // passes, 5.5 fails the trunc comparison.
    return number >= -LIMIT && number < LIMIT && number == std::trunc(number);
}
} // namespace

std::optional<QVariantMap> PushPayloadReader::readAndroidInvoke(const QString& text)
{
    if (text.size() > MAX_TEXT)
        return std::nullopt;
    const qsizetype start = text.indexOf(MARKER);
    if (start < 0)
        return std::nullopt;
    QString rest = text.mid(start + MARKER.size());
    const qsizetype second = rest.indexOf(MARKER);
    if (second >= 0)
        rest = rest.left(second);
    // The marker took the opening brace with it, so it is put back: x={"extra":{"id":"7"}} leaves
    // "extra":{"id":"7"}} and becomes a whole object again.
    const std::optional<QJsonObject> members = readObject(("{" + rest).toUtf8());
    if (!members)
        return std::nullopt;
    const QJsonValue extra = members->value(QStringLiteral("extra"));
    if (!extra.isObject())
        return std::nullopt;
    return extra.toObject().toVariantMap();
}

QString PushPayloadReader::valueText(const QVariant& value)
{
    return value.toString().left(MAX_VALUE);
}

bool PushPayloadReader::isCode(const QJsonValue& value)
{
    const QString code = value.toString();
    if (!value.isString() || code.isEmpty() || code.size() > MAX_CODE)
        return false;
    // Letters of any script pass; digits and hyphens do not, so "en" is a code and "en-US" is not.
    return std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.isLetter(); });
}

// Empty when the product may go into the bag.
QString PushPayloadReader::productFault(const QJsonValue& product)
{
    if (!product.isObject())
        return QStringLiteral("not an object");
    const QJsonObject fields = product.toObject();
    // A missing key reads as undefined, which is no number, so absence is refused here too, as is
    // a number sent as a string.
    if (!isInteger(fields.value(QStringLiteral("cmpNum"))))
        return QStringLiteral("cmpNum is not a whole number");
    const QJsonValue line = fields.value(QStringLiteral("prodLineNum"));
    if (!line.isString() || line.toString().isEmpty() || line.toString().size() > MAX_LINE_NUMBER)
        return QStringLiteral("prodLineNum is not a line number");
    const QJsonValue quantity = fields.value(QStringLiteral("productQty"));
    if (!isInteger(quantity) || quantity.toDouble() < 1 || quantity.toDouble() > MAX_QUANTITY)
        return QStringLiteral("productQty is not from 1 to 999");
    return {};
}

std::optional<PushPayloadReader::HandOff> PushPayloadReader::readHandOff(const QString& text)
{
    if (text.size() > MAX_TEXT)
        return std::nullopt;
    // The text must contain the scheme, which isHandOff() tells; without it indexOf gives -1 and
    // the cut would start at a meaningless place.
    QString encoded = text.mid(text.indexOf(GLIMRA_SCHEME) + GLIMRA_SCHEME.size());
    const qsizetype second = encoded.indexOf(GLIMRA_SCHEME);
    if (second >= 0)
        encoded = encoded.left(second);
    // Decoded only after the cut, so a percent-encoded scheme inside a value does not count as a
    // second one.
    const QByteArray decoded = QByteArray::fromPercentEncoding(encoded.toUtf8());
    const std::optional<QJsonObject> object = readObject(decoded);
    if (!object || !isCode(object->value(QStringLiteral("mrktCd"))) ||
        !isCode(object->value(QStringLiteral("mrktLanCd"))))
        return std::nullopt;
    HandOff handOff{*object, {}};
    const QJsonValue products = object->value(QStringLiteral("products"));
    // A hand-off without products is complete as it is. A "products" that is no array reads as an
    // empty one and is replaced by an empty list below.
    if (!object->contains(QStringLiteral("products")))
        return handOff;
    QJsonArray kept;
    const QJsonArray given = products.toArray();
    // The limit goes by position, not by the number kept: of 120 products those at 100 to 119 are
    // dropped, even when earlier ones were too.
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString fault =
            i < MAX_PRODUCTS ? productFault(given.at(i)) : QStringLiteral("more than 100 products");
        if (fault.isEmpty())
            kept.append(given.at(i));
        else
            handOff.dropped.append(QStringLiteral("product %1: %2").arg(i).arg(fault));
    }
    handOff.data.insert(QStringLiteral("products"), kept);
    return handOff;
}
