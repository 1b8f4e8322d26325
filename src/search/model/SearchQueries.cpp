#include "SearchQueries.h"

#include "NativeLocalDataModel.h"
#include "RepItemVO.h"
#include "SqlConnection.h"
#include "SqlStatement.h"

#include <QDebug>

namespace {
const QString PRODUCT_KEYWORD = QStringLiteral(
    "(productID LIKE @pattern OR searchName LIKE @pattern OR productName LIKE @pattern)");
const QString ITEM_KEYWORD = QStringLiteral("(lineNrNm LIKE @pattern OR lineNr LIKE @pattern)");
// The cheap test first: the indicator in either case, as an upper-cased comparison would take it.
const QString FOR_SALE = QStringLiteral("forSaleInd IN (@forSale, @forSaleLower)");
const QString FOR_SALE_INDICATOR = QStringLiteral("Y");
const QString FOR_SALE_LOWER = QStringLiteral("y");
} // namespace

QString SearchQueries::patternOf(const QString& keyword)
{
    return QLatin1Char('%') + keyword + QLatin1Char('%');
}

QString SearchQueries::productCountSql(bool oneBrochure) const
{
    if (oneBrochure)
        return QStringLiteral("SELECT campaignNumber, brochureID, COUNT(*) AS campaignTotalRecords "
                              "FROM ProductVO_Tbl WHERE campaignNumber = @campaign AND "
                              "brochureID = @brochureId AND ") +
               PRODUCT_KEYWORD + QLatin1Char(';');
    return QStringLiteral("SELECT campaignNumber, COUNT(*) AS campaignTotalRecords FROM "
                          "ProductVO_Tbl WHERE ") +
           PRODUCT_KEYWORD + QStringLiteral(" GROUP BY +campaignNumber ORDER BY +campaignNumber;");
}

QString SearchQueries::productPageSql(bool oneBrochure) const
{
    return QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaign AND ") +
           (oneBrochure ? QStringLiteral("brochureID = @brochureId AND ") : QString()) +
           PRODUCT_KEYWORD + QStringLiteral(" LIMIT @limit OFFSET @offset;");
}

QString SearchQueries::exclusion() const
{
    if (!m_excluding)
        return {};
    return QStringLiteral(" AND lineNr NOT IN (SELECT lineNr FROM temp.%1)")
        .arg(EXCLUDED_LINES_TABLE);
}

QString SearchQueries::itemCountSql(bool oneCampaign) const
{
    const QString condition = FOR_SALE + QStringLiteral(" AND ") + ITEM_KEYWORD + exclusion();
    if (oneCampaign)
        return QStringLiteral("SELECT campaignNumber, COUNT(*) AS campaignTotalRecords FROM "
                              "RepItemVO_Tbl WHERE campaignNumber = @campaign AND ") +
               condition + QLatin1Char(';');
    return QStringLiteral("SELECT campaignNumber, COUNT(*) AS campaignTotalRecords FROM "
                          "RepItemVO_Tbl WHERE ") +
           condition + QStringLiteral(" GROUP BY +campaignNumber ORDER BY +campaignNumber;");
}

QString SearchQueries::itemPageSql() const
{
    return QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE campaignNumber = @campaign AND ") +
           FOR_SALE + QStringLiteral(" AND ") + ITEM_KEYWORD + exclusion() +
           QStringLiteral(" LIMIT @limit OFFSET @offset;");
}

std::optional<QVariantList> SearchQueries::rows(const QString& sql, const QVariantMap& values) const
{
    if (!m_native)
        return std::nullopt;
    const SqlResult result = m_native->getItemsByQuery(sql, values);
    if (!result)
        return std::nullopt;
    return result.data;
}

std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::counts(const QString& sql, const QVariantMap& values) const
{
    const std::optional<QVariantList> found = rows(sql, values);
    if (!found)
        return std::nullopt;
    QList<CampaignCount> out;
    for (const QVariant& row : *found) {
        const QVariantMap columns = row.toMap();
        // The one-brochure and one-campaign counts give a row of nulls when nothing matches.
        if (columns.value(QStringLiteral("campaignNumber")).isNull())
            continue;
        out.append({columns.value(QStringLiteral("campaignNumber")).toDouble(),
                    columns.value(QStringLiteral("campaignTotalRecords")).toInt()});
    }
    return out;
}

std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::productCounts(const QString& pattern, double campaign,
                             const QString& brochureId) const
{
    if (brochureId.isEmpty())
        return counts(productCountSql(false), {{QStringLiteral("@pattern"), pattern}});
    return counts(productCountSql(true), {{QStringLiteral("@pattern"), pattern},
                                          {QStringLiteral("@campaign"), campaign},
                                          {QStringLiteral("@brochureId"), brochureId}});
}

std::optional<QVariantList> SearchQueries::productPage(double campaign, const QString& brochureId,
                                                       const QString& pattern, int limit,
                                                       int offset) const
{
    QVariantMap values{{QStringLiteral("@pattern"), pattern},
                       {QStringLiteral("@campaign"), campaign},
                       {QStringLiteral("@limit"), limit},
                       {QStringLiteral("@offset"), offset}};
    if (!brochureId.isEmpty())
        values.insert(QStringLiteral("@brochureId"), brochureId);
    return rows(productPageSql(!brochureId.isEmpty()), values);
}

bool SearchQueries::setExcludedLines(const QStringList& lineNumbers)
{
    m_excluding = false;
    m_exclusionFailed = false;
    if (lineNumbers.isEmpty())
        return true;
    // The table already holds exactly these lines: a later search of the same list.
    if (lineNumbers == m_filledLines) {
        m_excluding = true;
        return true;
    }
    m_filledLines.clear();
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    const QString table = QStringLiteral("temp.") + EXCLUDED_LINES_TABLE;
    const bool ready =
        db &&
        db->execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (lineNr TEXT PRIMARY KEY);")
                        .arg(EXCLUDED_LINES_TABLE)) &&
        db->execute(QStringLiteral("DELETE FROM %1;").arg(table));
    // Inside the caller's transaction the rows go with it; else in one of their own.
    const bool own = db && !db->inTransaction();
    if (!ready || (own && !db->begin())) {
        m_exclusionFailed = true;
        return false;
    }
    SqlStatement insert =
        db->prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (lineNr) VALUES (?);").arg(table));
    bool written = insert.isValid();
    for (qsizetype i = 0; written && i < lineNumbers.size(); ++i) {
        written = insert.bindText(1, lineNumbers.at(i)) && insert.exec();
        insert.reset();
        insert.clearBindings();
    }
    if (written && (!own || db->commit())) {
        m_excluding = true;
        m_filledLines = lineNumbers;
        return true;
    }
    if (own)
        db->rollback();
    m_exclusionFailed = true;
    return false;
}

std::optional<QList<SearchQueries::CampaignCount>> SearchQueries::itemCounts(const QString& pattern,
                                                                             double campaign) const
{
    if (m_exclusionFailed)
        return std::nullopt;
    QVariantMap values{{QStringLiteral("@pattern"), pattern},
                       {QStringLiteral("@forSale"), FOR_SALE_INDICATOR},
                       {QStringLiteral("@forSaleLower"), FOR_SALE_LOWER}};
    if (campaign == -1)
        return counts(itemCountSql(false), values);
    values.insert(QStringLiteral("@campaign"), campaign);
    return counts(itemCountSql(true), values);
}

std::optional<QVariantList> SearchQueries::itemPage(double campaign, const QString& pattern,
                                                    int limit, int offset) const
{
    if (m_exclusionFailed)
        return std::nullopt;
    return rows(itemPageSql(), {{QStringLiteral("@pattern"), pattern},
                                {QStringLiteral("@forSale"), FOR_SALE_INDICATOR},
                                {QStringLiteral("@forSaleLower"), FOR_SALE_LOWER},
                                {QStringLiteral("@campaign"), campaign},
                                {QStringLiteral("@limit"), limit},
                                {QStringLiteral("@offset"), offset}});
}

bool SearchQueries::beginRead() const
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    return db && !db->inTransaction() && db->begin();
}

void SearchQueries::endRead() const
{
    if (SqlConnection* db = m_native ? m_native->sqlc() : nullptr)
        db->commit();
}

void SearchQueries::ensureItemIndex() const
{
    if (!m_native || !m_native->isTableExist(RepItemVO::TABLE))
        return;
    if (!m_native->getItemsByQuery(RepItemVO::CREATE_INDEX))
        qWarning().noquote() << "SearchQueries: no campaign index on" << RepItemVO::TABLE;
}
