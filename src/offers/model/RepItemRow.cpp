/*
 * Maps one catalogue line, received as JSON, to the values of a stored item row. columns() fixes
 * the names and values() the matching values, tied together by position alone; columnValues()
 * joins them into a map by name. nativeLoader() hands that function, with the record type of
 * RepItemVO, to a SqlNativeDbLoader, so lines loaded that way get the same defaults.
 */
#include "RepItemRow.h"

#include "core/records/JsConv.h"
#include "core/records/RecordType.h"
#include "core/storage/db/SqlNativeDbLoader.h"
#include "offers/model/vo/RepItemVO.h"
#include "offers/utils/OfferValues.h"

#include <QJsonArray>

namespace {
const QString NO = QStringLiteral("N");

// The first language entry's text, "" when the line has none or it is empty.
QString languageText(const QJsonObject& line, const QString& key)
{
    // toArray() gives an empty array for a missing key or a value that is no array, so these end
    // in "" too. Entries after the first are ignored.
    const QJsonArray languages = line.value(QLatin1String("lclLineNrLang")).toArray();
    if (languages.isEmpty())
        return QStringLiteral("");
    return OfferValues::asSent(languages.first().toObject(), key);
}

// A missing key and an explicit JSON null both count as absent; an empty string counts as present.
bool has(const QJsonObject& line, const QString& key)
{
    const QJsonValue value = line.value(key);
    return !value.isUndefined() && !value.isNull();
}

// The fallback replaces an absent value, not an empty one: with "N" as fallback, a null greyedOut
// becomes "N", while "" is still read by asSent(). The fallback is a QVariant so that it can be a
// number as well as a text.
QVariant textOr(const QJsonObject& line, const QString& key, const QVariant& absent)
{
    return has(line, key) ? QVariant(OfferValues::asSent(line, key)) : absent;
}

QVariant number(const QJsonObject& line, const QString& key)
{
    return OfferValues::number(line, key);
}

QVariant text(const QJsonObject& line, const QString& key)
{
    return OfferValues::asSent(line, key);
}
} // namespace

// The order is a contract with values(): a column added, removed or moved here needs the same
// change at the same place there. The record's id is not among the names, so no row built here
// carries one.
const QStringList& RepItemRow::columns()
{
    static const QStringList names{QStringLiteral("cmpgnYrNr"),
                                   QStringLiteral("campaignNumber"),
                                   QStringLiteral("lineNr"),
                                   QStringLiteral("brchrPrcAmt"),
                                   QStringLiteral("ccaInd"),
                                   QStringLiteral("coordtrInd"),
                                   QStringLiteral("dscntndItemInd"),
                                   QStringLiteral("empleInd"),
                                   QStringLiteral("forSaleInd"),
                                   QStringLiteral("tevarBrchrPgNr"),
                                   QStringLiteral("maxQty"),
                                   QStringLiteral("currQty"),
                                   QStringLiteral("mgrInd"),
                                   QStringLiteral("prodTyp"),
                                   QStringLiteral("repInd"),
                                   QStringLiteral("itemFscNr"),
                                   QStringLiteral("lineNrShrtDescTxt"),
                                   QStringLiteral("lineNrNm"),
                                   QStringLiteral("isSupportFullRepOrd"),
                                   QStringLiteral("busId"),
                                   QStringLiteral("greyedOut"),
                                   QStringLiteral("checkboxTicked")};
    return names;
}

// One entry per name in columns(), in that order. Two names differ or have no source:
// campaignNumber is filled from the line's cmpgnNr, and the constants 0 and 1 stand for currQty
// and isSupportFullRepOrd, whatever the line holds.
QVariantList RepItemRow::values(const QJsonObject& line)
{
    return {number(line, QStringLiteral("cmpgnYrNr")), number(line, QStringLiteral("cmpgnNr")),
            text(line, QStringLiteral("lineNr")), number(line, QStringLiteral("brchrPrcAmt")),
            // A text column that receives the indicator as a number.
            number(line, QStringLiteral("ccaInd")), text(line, QStringLiteral("coordtrInd")),
            text(line, QStringLiteral("dscntndItemInd")), text(line, QStringLiteral("empleInd")),
            // 1 is never "Y": a line without the indicator is never looked up.
            textOr(line, QStringLiteral("forSaleInd"), 1),
            number(line, QStringLiteral("tevarBrchrPgNr")), number(line, QStringLiteral("maxQty")),
            0, text(line, QStringLiteral("mgrInd")), text(line, QStringLiteral("prodTyp")),
            text(line, QStringLiteral("repInd")), number(line, QStringLiteral("itemFscNr")),
            languageText(line, QStringLiteral("lineNrShrtDescTxt")),
            languageText(line, QStringLiteral("lineNrNm")), 1,
            number(line, QStringLiteral("busId")), textOr(line, QStringLiteral("greyedOut"), NO),
            textOr(line, QStringLiteral("checkboxTicked"), NO)};
}

QVariantMap RepItemRow::columnValues(const QJsonObject& line)
{
    const QVariantList row = values(line);
    QVariantMap named;
    // Index 1, for example, pairs campaignNumber with the number read from cmpgnNr. A value
    // without a name at its index would make at() run out of range, while a surplus name would go
    // unnoticed and be missing from the map.
    for (qsizetype i = 0; i < row.size(); ++i)
        named.insert(columns().at(i), row.at(i));
    return named;
}

// The caller owns the loader. It receives columnValues() as a plain function without state, so
// each line is converted independently of the others.
std::unique_ptr<SqlNativeDbLoader> RepItemRow::nativeLoader()
{
    return std::make_unique<SqlNativeDbLoader>(RecordType::of<RepItemVO>(),
                                               &RepItemRow::columnValues);
}
