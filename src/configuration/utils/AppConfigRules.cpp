/*
 * Stateless rules over settings and address data that may arrive as generic maps or as typed
 * records. Named fields are fetched through Utils::fieldOf and converted by JsConv, so its
 * conversion decides what reads as text or as a number. Two of the functions change an argument:
 * the address text sorts the caller's list, and the refresh check stamps the caller's settings.
 * The others only compute a result from what they are given.
 */
#include "AppConfigRules.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/records/JsConv.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QString textOf(const QVariant& value)
{
    return JsConv::toText(QJsonValue::fromVariant(value));
}

// Entries without a numeric sequence sort last.
double sequenceOf(const QVariant& entry)
{
    const double sequence = JsConv::toNumber(
        QJsonValue::fromVariant(Utils::fieldOf(entry, QStringLiteral("sequence"))));
    // NaN compares false with everything and would break the strict ordering std::stable_sort
    // relies on. Infinity equals itself, so unnumbered entries keep their order.
    return std::isnan(sequence) ? std::numeric_limits<double>::infinity() : sequence;
}
} // namespace

QString AppConfigRules::getDlvryAddrsString(QVariantList& fieldList, const QVariant& address)
{
    std::stable_sort(fieldList.begin(), fieldList.end(), [](const QVariant& a, const QVariant& b) {
        return sequenceOf(a) < sequenceOf(b);
    });
    QString text;
    for (const QVariant& field : fieldList) {
        const QVariant value =
            Utils::fieldOf(address, textOf(Utils::fieldOf(field, QStringLiteral("name"))));
        // An absent, null or empty value adds no line at all. With street at sequence 1, an empty
        // district at 2 and city at 3, the text is the street line followed by the city line.
        if (!value.isValid() || value.isNull() || textOf(value).isEmpty())
            continue;
        text += textOf(value) + QLatin1Char('\n');
    }
    return text;
}

QString AppConfigRules::getGlimraInfo(const QString& marketCode, const QString& langCode,
                                      const QString& acctNr)
{
    QJsonObject info{{QStringLiteral("mrktCd"), marketCode},
                     {QStringLiteral("mrktLanCd"), langCode}};
    if (!acctNr.isEmpty())
        info[QStringLiteral("acctNr")] = acctNr;
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
}

QString AppConfigRules::getPAICode(const QString& code, const FullRepOrderingVO* fullRepOrdering)
{
    // Stands in for a null block, so the record's declared codes answer then. It must live as long
    // as the reference below.
    const FullRepOrderingVO defaults;
    const FullRepOrderingVO& block = fullRepOrdering ? *fullRepOrdering : defaults;
    const QString upper = code.toUpper();
    if (upper == QLatin1String("GRN"))
        return block.paiCdGrn.toUpper();
    if (upper == QLatin1String("RED"))
        return block.paiCdRed.toUpper();
    if (upper == QLatin1String("GREY") || upper == QLatin1String("S") ||
        upper == QLatin1String("GRY"))
        return block.paiCdGre.toUpper();
    if (upper == QLatin1String("YLW"))
        return block.paiCdYel.toUpper();
    // Returns the argument, not the upper-cased copy: "blu" stays "blu".
    return code;
}

QString AppConfigRules::getAttributeName(const QVariantList& fields, const QString& name)
{
    for (const QVariant& field : fields) {
        if (textOf(Utils::fieldOf(field, QStringLiteral("name"))) == name)
            return textOf(Utils::fieldOf(field, QStringLiteral("attribute_name")));
    }
    return QStringLiteral("");
}

bool AppConfigRules::checkForOptIn(int isRep, const QString& allowRepOptIn,
                                   const QString& findRepOptIn)
{
    if (isRep != 1 || allowRepOptIn != QLatin1String("1") || findRepOptIn.isNull())
        return false;
    return JsConv::toNumber(findRepOptIn) == 0;
}

bool AppConfigRules::checkRefreshDelay(AppConfigVO& settings)
{
    const QDateTime now = Clock::current().now();
    if (settings.lastRefreshDelay.isValid()) {
        // Rounded to whole seconds before the comparison. With a refreshDelay of 5 the limit is
        // 300: 299.5 seconds round up and pass, 299.4 do not.
        const double seconds = std::round(double(settings.lastRefreshDelay.msecsTo(now)) / 1000.0);
        if (seconds < double(settings.refreshDelay) * 60)
            return false;
    }
    // Stamped only when the check passes, so refused calls in between do not prolong the wait.
    settings.lastRefreshDelay = now;
    return true;
}
