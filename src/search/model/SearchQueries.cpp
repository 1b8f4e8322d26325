#include "SearchQueries.h"

#include "NativeLocalDataModel.h"
#include "RepItemVO.h"
#include "SqlConnection.h"
#include "SqlStatement.h"

#include <algorithm>
#include <QDateTime>
#include <QDebug>
#include <QMap>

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
    return QStringLiteral("SELECT campaignNumber FROM ProductVO_Tbl WHERE ") +
           (oneBrochure
                ? QStringLiteral("campaignNumber = @campaign AND brochureID = @brochureId AND ")
                : QString()) +
           PRODUCT_KEYWORD + QLatin1Char(';');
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
    return QStringLiteral("SELECT campaignNumber FROM RepItemVO_Tbl WHERE ") +
           (oneCampaign ? QStringLiteral("campaignNumber = @campaign AND ") : QString()) +
           FOR_SALE + QStringLiteral(" AND ") + ITEM_KEYWORD + exclusion() + QLatin1Char(';');
}

QString SearchQueries::itemPageSql() const
{
    return QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE campaignNumber = @campaign AND ") +
           FOR_SALE + QStringLiteral(" AND ") + ITEM_KEYWORD + exclusion() +
           QStringLiteral(" LIMIT @limit OFFSET @offset;");
}

namespace {
// The rows as SqlStatement::row() gives them, with the column names and declared types read
// once per page rather than once per row, and each map filled in key order.
std::optional<QVariantList> rowsOf(SqlStatement& statement)
{
    struct Column {
        int index = 0;
        QString name;
        QString declared;
    };
    QList<Column> columns;
    for (int c = 0; c < statement.columnCount(); ++c)
        columns.append({c, statement.columnName(c), statement.declaredType(c).toLower()});
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column& a, const Column& b) { return a.name < b.name; });
    QVariantList out;
    SqlStatement::Step step = statement.step();
    for (; step == SqlStatement::Step::Row; step = statement.step()) {
        QVariantMap row;
        for (const Column& column : columns) {
            QVariant cell = statement.value(column.index);
            const bool whole = cell.metaType().id() == QMetaType::LongLong;
            if (whole && column.declared == QLatin1String("date"))
                cell = QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
            else if (whole && column.declared == QLatin1String("boolean"))
                cell = cell.toLongLong() != 0;
            row.insert(row.cend(), column.name, cell);
        }
        out.append(row);
    }
    if (step == SqlStatement::Step::Error)
        return std::nullopt;
    return out;
}
} // namespace

std::optional<QVariantList> SearchQueries::rows(const QString& sql, const QVariantMap& values) const
{
    SqlStatement* page = m_pages.statement(m_native ? m_native->sqlc() : nullptr, sql);
    if (!page || !page->bindAll(values))
        return std::nullopt;
    std::optional<QVariantList> out = rowsOf(*page);
    page->reset();
    return out;
}

// The matches per campaign, counted while the one scan steps through them: grouping in the
// statement would sort every match first, or walk the campaign index.
std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::counts(const QString& sql, const QVariantMap& values) const
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    if (!db)
        return std::nullopt;
    SqlStatement scan = db->prepare(sql);
    if (!scan.isValid() || !scan.bindAll(values))
        return std::nullopt;
    QMap<double, int> perCampaign;
    SqlStatement::Step step = scan.step();
    for (; step == SqlStatement::Step::Row; step = scan.step())
        ++perCampaign[scan.value(0).toDouble()];
    if (step == SqlStatement::Step::Error)
        return std::nullopt;
    QList<CampaignCount> out;
    for (auto it = perCampaign.cbegin(); it != perCampaign.cend(); ++it)
        out.append({it.key(), it.value()});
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
