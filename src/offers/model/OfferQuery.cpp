/*
 * Turns the filters of an offer query into one parameterised SELECT on the stored offers, or two
 * for instant offers, and returns the rows as plain maps. run() picks the order and the extra
 * condition, select() builds and runs the statement, and plainRow() unpacks the item lines of each
 * row.
 */
#include "OfferQuery.h"

#include "core/model/LocalDataModel.h"
#include "core/records/Records.h"
#include "offers/model/vo/OfferItemVO.h"

namespace {
const QString ITEMS = QStringLiteral("offerItems");

// "@prefix0,@prefix1,…" with the values added to values.
QString placeholders(const QString& prefix, const QStringList& list, QVariantMap* values)
{
    // With prefix "section" and the list {"1", "2"} the SQL gets "@section0,@section1", while
    // values gets section0 = "1" and section1 = "2". Each list needs its own prefix, or its values
    // would overwrite another's.
    QStringList names;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString name = prefix + QString::number(i);
        names.append(u'@' + name);
        values->insert(name, list.at(i));
    }
    return names.join(u',');
}

QVariantMap plainRow(QVariantMap row)
{
    // The column holds the lines as text; they are read into typed OfferItemVO records first and
    // then flattened.
    const QVariant lines = Records::fromStoredText(row.value(ITEMS).toString(),
                                                   QMetaType::fromType<QList<OfferItemVO>>());
    row.insert(ITEMS, Records::toPlain(lines));
    return row;
}
} // namespace

QVariantList OfferQuery::run(LocalDataModel& database) const
{
    // select() only ever clears this flag, so a failure of either instant query empties the whole
    // result.
    bool ok = true;
    if (!instant)
        return select(database, {},
                      QStringLiteral("strtCmpgnYrNr DESC, strtCmpgnNr DESC, offrInetPriortyNr ASC"),
                      &ok);
    // Offers with an expiry date come first, soonest first, then those with a quantity left,
    // scarcest first. An offer that meets both conditions is returned by both queries.
    QVariantList rows = select(database, QStringLiteral("offrExpDt IS NOT NULL"),
                               QStringLiteral("offrExpDt ASC, offrInetPriortyNr ASC"), &ok);
    rows += select(database, QStringLiteral("avlblQty > 0"),
                   QStringLiteral("avlblQty ASC, offrInetPriortyNr ASC"), &ok);
    return ok ? rows : QVariantList();
}

QVariantList OfferQuery::select(LocalDataModel& database, const QString& extraCondition,
                                const QString& order, bool* ok) const
{
    QVariantMap values;
    QStringList conditions{QStringLiteral("offrSctnId IN (%1)")
                               .arg(placeholders(QStringLiteral("section"), sections, &values))};
    // An empty class list sets no condition, so offers of any class match.
    if (!classes.isEmpty())
        conditions.append(QStringLiteral("offrClsfctnTyp IN (%1)")
                              .arg(placeholders(QStringLiteral("class"), classes, &values)));
    if (onlyAvailable)
        conditions.append(QStringLiteral("isAvailable = 1"));
    if (!campaign.isEmpty()) {
        conditions.append(QStringLiteral("strtCmpgnYrNr = @year AND strtCmpgnNr = @number"));
        values.insert(QStringLiteral("year"),
                      campaign.value(QStringLiteral("selectedCmpgnYrNr")).toDouble());
        values.insert(QStringLiteral("number"),
                      campaign.value(QStringLiteral("selectedCmpgnNr")).toDouble());
    }
    if (!extraCondition.isEmpty())
        conditions.append(extraCondition);
    const QString sql = QStringLiteral("SELECT * FROM OfferVO_Tbl WHERE %1 ORDER BY %2;")
                            .arg(conditions.join(QStringLiteral(" AND ")), order);
    const SqlResult result = database.getItemsByQuery(sql, values);
    if (!result.ok) {
        *ok = false;
        return {};
    }
    QVariantList rows;
    for (const QVariant& row : result.data)
        rows.append(plainRow(row.toMap()));
    return rows;
}
