#include "SearchQueries.h"

#include "CampaignTally.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlStatement.h"
#include "KeywordPattern.h"
#include "offers/model/vo/RepItemVO.h"
#include "search/model/vo/SearchRowProduct.h"

#include <QDateTime>
#include <QDebug>

#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// As "(productID LIKE @pattern OR searchName LIKE @pattern OR productName LIKE @pattern)", and
// the same of the item's name and number: one call per row rather than one per column.
const QString PRODUCT_KEYWORD = SearchQueries::KEYWORD_FUNCTION +
                                QStringLiteral("(@pattern, productID, searchName, productName)");
const QString ITEM_KEYWORD =
    SearchQueries::KEYWORD_FUNCTION + QStringLiteral("(@pattern, lineNrNm, lineNr)");
// The indicator in either case, as an upper-cased comparison would take it. The counting scan
// leaves the test to the tally, after the keyword: nearly every line is for sale, the keyword
// rules most rows out, and the database would probe the list as a temporary index per row.
const QString FOR_SALE = QStringLiteral("forSaleInd IN (@forSale, @forSaleLower)");
const QString FOR_SALE_INDICATOR = QStringLiteral("Y");
const QString FOR_SALE_LOWER = QStringLiteral("y");
} // namespace

namespace {
// What the scan running on this thread tallies: the matches per campaign, and which campaign
// the row let through last belongs to (the tally is the condition's last test, so a row it lets
// through is the next one the scan gives).
struct Tally {
    int limit = 0;
    CampaignTally matches;
    double lastTaken = 0;
    // The line numbers left out, tested here rather than by the table once per match.
    const LineNumberSet* excluded = nullptr;
};
thread_local Tally* runningTally = nullptr;

// As "lineNr NOT IN (the lines)" takes a line: a null one is never in, a blob never equal.
bool isExcluded(const LineNumberSet& lines, sqlite3_value* line)
{
    const int type = sqlite3_value_type(line);
    if (type == SQLITE_NULL)
        return true;
    if (type == SQLITE_BLOB)
        return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(line));
    return lines.contains(std::string_view(text, size_t(sqlite3_value_bytes(line))));
}

// The call's pattern, read once per statement run: the database keeps it beside the call
// while the argument stays bound. Null, with the call failed as LIKE fails it, for a pattern
// longer than the connection allows.
const KeywordPattern* compiledPattern(sqlite3_context* context, sqlite3_value* pattern)
{
    if (auto* known = static_cast<KeywordPattern*>(sqlite3_get_auxdata(context, 0)))
        return known;
    const int limit =
        sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    if (sqlite3_value_bytes(pattern) > limit) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return nullptr;
    }
    sqlite3_set_auxdata(
        context, 0, new KeywordPattern(reinterpret_cast<const char*>(sqlite3_value_text(pattern))),
        [](void* held) { delete static_cast<KeywordPattern*>(held); });
    // Without memory to keep it the database has freed it already.
    auto* kept = static_cast<KeywordPattern*>(sqlite3_get_auxdata(context, 0));
    if (!kept)
        sqlite3_result_error_nomem(context);
    return kept;
}

// (pattern, text…): 1 when a text matches the pattern, 0 when none does, as "text1 LIKE pattern
// OR text2 LIKE pattern …" takes a row in a condition (NULL texts and a NULL pattern never match).
void keywordMatch(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (count < 1 || sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const KeywordPattern* pattern = compiledPattern(context, values[0]);
    if (!pattern)
        return;
    for (int i = 1; i < count; ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[i]));
        if (pattern->matches(text, sqlite3_value_bytes(values[i]))) {
            sqlite3_result_int(context, 1);
            return;
        }
    }
    sqlite3_result_int(context, 0);
}

// As FOR_SALE takes an indicator: exactly one of the two one-letter texts.
bool isForSale(sqlite3_value* indicator)
{
    if (sqlite3_value_type(indicator) != SQLITE_TEXT || sqlite3_value_bytes(indicator) != 1)
        return false;
    const char letter = *reinterpret_cast<const char*>(sqlite3_value_text(indicator));
    return letter == FOR_SALE_INDICATOR.front() || letter == FOR_SALE_LOWER.front();
}

// A catalogue row's further arguments: its line number, which the excluded lines keep out of
// the tally, and its for-sale indicator.
bool isLeftOut(const Tally& tally, int count, sqlite3_value** values)
{
    if (count < 3)
        return false;
    return !isForSale(values[2]) || (tally.excluded && isExcluded(*tally.excluded, values[1]));
}

// One more match of its campaign: true while the campaign has fewer than `limit` before it.
void tallyMatch(sqlite3_context* context, int count, sqlite3_value** values)
{
    Tally* tally = runningTally;
    if (!tally || isLeftOut(*tally, count, values)) {
        sqlite3_result_int(context, 0);
        return;
    }
    const double campaign = sqlite3_value_double(values[0]);
    const bool taken = tally->matches.add(campaign) <= tally->limit;
    if (taken)
        tally->lastTaken = campaign;
    sqlite3_result_int(context, taken ? 1 : 0);
}

// The tally of one scan, set for as long as its statement steps.
class TallyScope {
public:
    explicit TallyScope(Tally& tally) { runningTally = &tally; }
    ~TallyScope() { runningTally = nullptr; }
    TallyScope(const TallyScope&) = delete;
    TallyScope& operator=(const TallyScope&) = delete;
};
} // namespace

SearchQueries::SearchQueries(NativeLocalDataModel* native)
    : m_native(native)
{
    declareFunctions();
}

namespace {
// Preparing a call tells whether the connection knows the functions; declaring one again would
// expire every statement prepared on the connection.
bool knows(sqlite3* db, const QByteArray& calls)
{
    sqlite3_stmt* probe = nullptr;
    const QByteArray probing = "SELECT " + calls + ";";
    const bool known =
        sqlite3_prepare_v2(db, probing.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return known;
}

bool declare(sqlite3* db, const QString& function,
             void (*call)(sqlite3_context*, int, sqlite3_value**))
{
    const QByteArray name = function.toUtf8();
    return knows(db, name + "(0)") ||
           sqlite3_create_function(db, name.constData(), -1, SQLITE_UTF8, nullptr, call, nullptr,
                                   nullptr) == SQLITE_OK;
}
} // namespace

bool SearchQueries::declareFunctions() const
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    if (!db || !db->isOpen())
        return false;
    // Every statement of a search asks: one probe for both while the connection knows them.
    static const QByteArray BOTH =
        KEYWORD_FUNCTION.toUtf8() + "(0), " + TALLY_FUNCTION.toUtf8() + "(0)";
    return knows(db->handle(), BOTH) || (declare(db->handle(), KEYWORD_FUNCTION, keywordMatch) &&
                                         declare(db->handle(), TALLY_FUNCTION, tallyMatch));
}

QString SearchQueries::patternOf(const QString& keyword)
{
    return QLatin1Char('%') + keyword + QLatin1Char('%');
}

QString SearchQueries::tally() const
{
    return QStringLiteral(" AND %1(campaignNumber)").arg(TALLY_FUNCTION);
}

QString SearchQueries::itemTally() const
{
    return QStringLiteral(" AND %1(campaignNumber, lineNr, forSaleInd)").arg(TALLY_FUNCTION);
}

QString SearchQueries::productCountSql(bool oneBrochure) const
{
    return QStringLiteral("SELECT ") + SearchRowProduct::KeyReader::COLUMNS +
           QStringLiteral(" FROM ProductVO_Tbl WHERE ") +
           (oneBrochure
                ? QStringLiteral("campaignNumber = @campaign AND brochureID = @brochureId AND ")
                : QString()) +
           PRODUCT_KEYWORD + tally() + QLatin1Char(';');
}

// In table order, as the scan gives the first page.
QString SearchQueries::productPageSql(bool oneBrochure) const
{
    return QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaign AND ") +
           (oneBrochure ? QStringLiteral("brochureID = @brochureId AND ") : QString()) +
           PRODUCT_KEYWORD + QStringLiteral(" ORDER BY rowid LIMIT @limit OFFSET @offset;");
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
    return QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE ") +
           (oneCampaign ? QStringLiteral("campaignNumber = @campaign AND ") : QString()) +
           ITEM_KEYWORD + itemTally() + QLatin1Char(';');
}

QString SearchQueries::itemPageSql() const
{
    return QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE campaignNumber = @campaign AND ") +
           FOR_SALE + QStringLiteral(" AND ") + ITEM_KEYWORD + exclusion() +
           QStringLiteral(" ORDER BY rowid LIMIT @limit OFFSET @offset;");
}

namespace {
// The rows as SqlStatement::row() gives them, with the column names and declared types read
// once per statement rather than once per row, and each map filled in key order.
class RowMaps {
public:
    explicit RowMaps(const SqlStatement& statement)
    {
        for (int c = 0; c < statement.columnCount(); ++c)
            m_columns.append({c, statement.columnName(c), statement.declaredType(c).toLower()});
        std::stable_sort(m_columns.begin(), m_columns.end(),
                         [](const Column& a, const Column& b) { return a.name < b.name; });
    }

    QVariantMap current(const SqlStatement& statement) const
    {
        QVariantMap row;
        for (const Column& column : m_columns) {
            QVariant cell = statement.value(column.index);
            const bool whole = cell.metaType().id() == QMetaType::LongLong;
            if (whole && column.declared == QLatin1String("date"))
                cell = QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
            else if (whole && column.declared == QLatin1String("boolean"))
                cell = cell.toLongLong() != 0;
            row.insert(row.cend(), column.name, cell);
        }
        return row;
    }

private:
    struct Column {
        int index = 0;
        QString name;
        QString declared;
    };
    QList<Column> m_columns;
};

std::optional<QVariantList> rowsOf(SqlStatement& statement)
{
    const RowMaps maps(statement);
    QVariantList out;
    SqlStatement::Step step = statement.step();
    for (; step == SqlStatement::Step::Row; step = statement.step())
        out.append(maps.current(statement));
    if (step == SqlStatement::Step::Error)
        return std::nullopt;
    return out;
}
} // namespace

std::optional<QVariantList> SearchQueries::rows(const QString& sql, const QVariantMap& values) const
{
    // The page's keyword test is a function of ours, declared on each new connection.
    if (!declareFunctions())
        return std::nullopt;
    SqlStatement* page = m_pages.statement(m_native ? m_native->sqlc() : nullptr, sql);
    if (!page || !page->bindAll(values))
        return std::nullopt;
    std::optional<QVariantList> out = rowsOf(*page);
    page->reset();
    return out;
}

std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::firstPages(const QString& sql, const QVariantMap& values, int limit,
                          const RowVisitor& visit, const LineNumberSet* excluded) const
{
    if (!declareFunctions())
        return std::nullopt;
    SqlStatement* scan = m_pages.statement(m_native->sqlc(), sql);
    if (!scan || !scan->bindAll(values))
        return std::nullopt;
    Tally tally;
    tally.limit = limit;
    tally.excluded = excluded;
    SqlStatement::Step step = SqlStatement::Step::Error;
    {
        const TallyScope running(tally);
        for (step = scan->step(); step == SqlStatement::Step::Row; step = scan->step())
            visit(tally.lastTaken, *scan);
        scan->reset();
    }
    if (step == SqlStatement::Step::Error)
        return std::nullopt;
    const std::vector<std::pair<double, int>> counts = tally.matches.counts();
    QList<CampaignCount> out;
    out.reserve(qsizetype(counts.size()));
    for (const auto& [campaign, total] : counts)
        out.append({campaign, total});
    return out;
}

std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::productFirstPages(const QString& pattern, int limit, const RowVisitor& visit,
                                 double campaign, const QString& brochureId) const
{
    if (brochureId.isEmpty())
        return firstPages(productCountSql(false), {{QStringLiteral("@pattern"), pattern}}, limit,
                          visit);
    return firstPages(productCountSql(true),
                      {{QStringLiteral("@pattern"), pattern},
                       {QStringLiteral("@campaign"), campaign},
                       {QStringLiteral("@brochureId"), brochureId}},
                      limit, visit);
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
        m_excludedSet.assign(lineNumbers);
        return true;
    }
    if (own)
        db->rollback();
    m_exclusionFailed = true;
    return false;
}

std::optional<QList<SearchQueries::CampaignCount>>
SearchQueries::itemFirstPages(const QString& pattern, int limit, const RowVisitor& visit,
                              double campaign) const
{
    if (m_exclusionFailed)
        return std::nullopt;
    QVariantMap values{{QStringLiteral("@pattern"), pattern}};
    const LineNumberSet* excluded = m_excluding ? &m_excludedSet : nullptr;
    if (campaign == -1)
        return firstPages(itemCountSql(false), values, limit, visit, excluded);
    values.insert(QStringLiteral("@campaign"), campaign);
    return firstPages(itemCountSql(true), values, limit, visit, excluded);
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
