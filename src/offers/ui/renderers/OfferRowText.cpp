/*
 * Reads loosely typed record values into dates, amounts and whole numbers, and builds row texts
 * from them. Each reader looks at the stored type first and falls back to a numeric conversion, so
 * bad input gives an invalid value or the fallback.
 */
#include "OfferRowText.h"

#include "core/utils/BidiText.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"

#include <cmath>

QString OfferRowText::heading(const QString& campaignLabel, const QVariant& campaign,
                              const QString& text)
{
    const qint64 number = whole(campaign, 0);
    // The text is isolated so that its writing direction cannot reorder the brackets and number
    // before it.
    return QStringLiteral("(") + campaignLabel + MarketDigits::count(number) +
           QStringLiteral(") - ") + BidiText::isolated(text);
}

QString OfferRowText::fillOnce(const QString& text, const QString& name, const QString& value)
{
    const QString placeholder = QLatin1Char('{') + name + QLatin1Char('}');
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0)
        return text;
    QString filled = text;
    // Replaces by position, so in "{n} of {n}" with 3 only the first is filled: "3 of {n}".
    return filled.replace(at, placeholder.size(), value);
}

QDateTime OfferRowText::dateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    bool ok = false;
    const qint64 ms = value.toLongLong(&ok);
    return ok ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime();
}

Money OfferRowText::money(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return Money::fromDecimalText(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? Money::fromNumber(number) : Money::fromDecimalText(QString());
}

qint64 OfferRowText::whole(const QVariant& value, qint64 fallback)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Casting NaN or infinity to an integer is undefined, so both take the fallback.
    if (!ok || !std::isfinite(number))
        return fallback;
    // Cuts towards zero: 3.9 becomes 3.
    return qint64(number);
}
