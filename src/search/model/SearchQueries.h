#pragma once

#include "core/storage/db/SqlStatement.h"
#include "core/storage/db/StatementCache.h"
#include "LineNumberSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class NativeLocalDataModel;

// The statements of the product search on the native database: per-campaign counts and pages
// of the brochure products (ProductVO_Tbl) and of the representative's item catalogue
// (RepItemVO_Tbl). Every value is a bound parameter; a statement that fails gives nothing.
//
// The counts per campaign and the first page of every campaign come from one sequential scan of
// the table: a function in the condition tallies each match by campaign and lets through only
// the first rows of each, so only those are read out. A GROUP BY would either walk the campaign
// index (every row fetched through it, about four times the scan) or sort every match first, and
// a page query per campaign would fetch its rows through the index once more. The next pages do
// use the index (campaignNumber = ?), in table order like the scan.
//
// The representative's segmented line numbers are excluded through a temporary table filled
// with one prepared insert each, since the database refuses more than 999 values in one
// statement. The counting scan tests them in its tally instead, from the same lines held in
// memory: a look-up in the table for every match would cost more than the scan.
class SearchQueries {
public:
    struct CampaignCount {
        double campaignNumber = 0;
        int total = 0;
    };

    // Called for each row of a campaign's first page, in table order, with the row current.
    using RowVisitor = std::function<void(double campaign, const SqlStatement& row)>;
    static inline const QString EXCLUDED_LINES_TABLE = QStringLiteral("SearchExcludedLineNr");
    // The keyword test, matched on the connection by KeywordPattern: LIKE's meaning, with a plain
    // keyword looked for faster than the database's own LIKE does.
    static inline const QString KEYWORD_FUNCTION = QStringLiteral("searchKeyword");
    // The tally of the scan, a function of the campaign number (and in the item scan of the line
    // number and for-sale indicator: it leaves out a line not for sale or one of the excluded
    // lines).
    static inline const QString TALLY_FUNCTION = QStringLiteral("searchFirstRowsTally");

    explicit SearchQueries(NativeLocalDataModel* native = nullptr);

    // LIKE pattern of a keyword: "%" before and after it; "%" and "_" inside keep their meaning.
    static QString patternOf(const QString& keyword);

    // Counts per campaign, in ascending campaign number, with the first `limit` rows of each;
    // brochureId "" counts all brochures, else only that brochure of that campaign. The rows
    // give what SearchRowProduct::KeyReader reads of them, not the whole product.
    std::optional<QList<CampaignCount>> productFirstPages(const QString& pattern, int limit,
                                                          const RowVisitor& visit,
                                                          double campaign = -1,
                                                          const QString& brochureId = {}) const;
    // One page of a campaign's products in table order (all columns).
    std::optional<QVariantList> productPage(double campaign, const QString& brochureId,
                                            const QString& pattern, int limit, int offset) const;

    // The line numbers left out of the item queries from now on; an empty list leaves none out.
    // False when the temporary table cannot be filled (the item queries then fail).
    bool setExcludedLines(const QStringList& lineNumbers);
    // For-sale catalogue items per campaign, with the first `limit` of each; campaign -1 counts
    // all campaigns.
    std::optional<QList<CampaignCount>> itemFirstPages(const QString& pattern, int limit,
                                                       const RowVisitor& visit,
                                                       double campaign = -1) const;
    std::optional<QVariantList> itemPage(double campaign, const QString& pattern, int limit,
                                         int offset) const;

    // One read transaction around a search's statements, so the file is locked once; false
    // while the database is closed or already in a transaction (nothing to end then).
    bool beginRead() const;
    void endRead() const;

    // The campaign index of the item catalogue, which the native loader writes without it.
    void ensureItemIndex() const;

    // The statements, for the plan checks.
    QString productCountSql(bool oneBrochure) const;
    QString productPageSql(bool oneBrochure) const;
    QString itemCountSql(bool oneCampaign) const;
    QString itemPageSql() const;

private:
    std::optional<QVariantList> rows(const QString& sql, const QVariantMap& values) const;
    std::optional<QList<CampaignCount>> firstPages(const QString& sql, const QVariantMap& values,
                                                   int limit, const RowVisitor& visit,
                                                   const LineNumberSet* excluded = nullptr) const;
    // The keyword and tally functions on the current connection, declared once per connection.
    bool declareFunctions() const;
    QString exclusion() const;
    QString tally() const;
    QString itemTally() const;

    NativeLocalDataModel* m_native = nullptr;
    // A search runs the same page statement once per campaign: it is prepared once.
    mutable StatementCache m_pages;
    bool m_excluding = false;
    // What the temporary table holds, filled by this instance, and the same lines as the scan's
    // tally tests them.
    QStringList m_filledLines;
    LineNumberSet m_excludedSet;
    bool m_exclusionFailed = false;
};
