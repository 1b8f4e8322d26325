#pragma once

#include "brochure/catalogue/model/vo/ProductVO.h"
#include "core/storage/db/RecordColumns.h"
#include "core/storage/db/SqlStatement.h"
#include "core/storage/db/StatementCache.h"
#include "search/model/vo/SearchRowProduct.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <optional>
#include <utility>

class NativeLocalDataModel;

// "ProductVO_Tbl" of the native database: one row per product on a spread, indexed on
// campaignNumber and productID. The rows of one brochure are written in one transaction
// through one prepared statement (an insert, or an update by line number and campaign);
// every brochure's writing ends its own transaction, so rows of one brochure never land in
// the commit of another.
class BrochureProductTable {
public:
    static inline const QString TABLE = QStringLiteral("ProductVO_Tbl");

    void setDatabase(NativeLocalDataModel* database) { m_database = database; }

    // Insert mode creates the table (with its indexes) when missing and deletes the rows of
    // brochureIdToClear first, so a brochure read again holds one set of rows. False when the
    // database cannot take the rows; nothing is then written.
    bool begin(bool updateMode, const QString& brochureIdToClear = {});
    bool isWriting() const { return m_statement.isValid(); }
    // One product's row values in column order (the record's fields but the id), bound anew by
    // position; a row that fails is only traced.
    void write(const QVariantList& row);
    // Commits what was written (rolled back when the commit fails) and discards the statement.
    void end();
    void drop();

    // The first row of the statement, as a product; nothing when there is none or it fails.
    std::optional<ProductVO> firstProduct(const QString& sql, const QVariantMap& values);
    std::optional<QVariantMap> firstRow(const QString& sql, const QVariantMap& values);
    // Where the first product with each (campaign number, product id) is stored and what a
    // listing shows of it, in order, through one prepared statement; none where there is none.
    QList<std::optional<SearchRowProduct::Key>>
    listedProducts(const QList<std::pair<double, QString>>& products);
    bool exists();
    // The brochure, spread, page and name of the first product with that campaign and product
    // id (the other fields stay empty), read straight through the pair index; none when there
    // is none or the table is missing.
    std::optional<ProductVO> productPlace(double campaignNumber, const QString& productId);
    // productPlace for each (campaign number, product id), in order, in one read transaction
    // through one prepared statement.
    QList<std::optional<ProductVO>>
    productPlaces(const QList<std::pair<double, QString>>& products);

    static ProductVO productObjectToVo(const QVariantMap& row);
    // A text or number column that fills its member straight from the stored value when the
    // value is of the member's kind (the common case), by the record rule otherwise.
    struct StraightColumn {
        int position = -1;
        int field = -1;
        QString ProductVO::*text = nullptr;
        double ProductVO::*real = nullptr;
        int ProductVO::*whole = nullptr;
        // What the rule makes of NULL for the member.
        QVariant null;
    };
    // The columns of a statement's product rows, matched once per statement.
    struct ProductColumns {
        RecordColumns fields;
        int id = -1;
        int subProducts = -1;
        int categories = -1;
        int customerVO = -1;
        QList<StraightColumn> straight;
    };
    static ProductColumns productColumns(const SqlStatement& statement);
    // The statement's current row read by column position as productObjectToVo reads its map.
    static ProductVO productOfColumns(const SqlStatement& statement, const ProductColumns& columns);

private:
    bool createTable();
    // The cached look-up statement with the values bound; nullptr when it fails.
    SqlStatement* boundLookup(const QString& sql, const QVariantMap& values);
    const ProductColumns& lookupColumns(const QString& sql, const SqlStatement& statement);

    NativeLocalDataModel* m_database = nullptr;
    SqlStatement m_statement;
    // The look-ups run once per typed number or per search row: each is prepared once per
    // connection.
    StatementCache m_lookups;
    // The columns of each look-up statement, matched once per prepared statement.
    struct LookupColumns {
        const SqlStatement* statement = nullptr;
        ProductColumns columns;
    };
    std::map<QString, LookupColumns> m_lookupColumns;
};
