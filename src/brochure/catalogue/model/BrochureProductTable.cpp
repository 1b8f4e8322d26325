/*
 * Writes product rows to ProductVO_Tbl and reads them back. Writing runs begin(), then write() per
 * row, then end(); the three share m_statement, whose validity is the only sign that a write is
 * open. Most look-ups run through statements cached in m_lookups and must leave them reset, while
 * productPlaces prepares its own statement and runs it inside one transaction. A row becomes a
 * ProductVO either from a map (productObjectToVo) or by column position (productOfColumns), and
 * the two routes have to keep giving the same result.
 */
#include "BrochureProductTable.h"

#include "core/model/NativeLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcProductTable, "bexa.brochure.products")

namespace {
const QString DELETE_BROCHURE_ROWS =
    QStringLiteral("DELETE FROM ProductVO_Tbl WHERE brochureID = @brochureID;");
// The look-up of one product by campaign and product id (customers' order lines, the bag) uses
// the pair index; a table made before it existed gains it on the next write.
const QStringList INDEXES{
    QStringLiteral("CREATE INDEX IF NOT EXISTS ProductVO_Tbl_campaignNumber ON ProductVO_Tbl "
                   "(campaignNumber);"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS ProductVO_Tbl_campaignNumber_productID ON "
                   "ProductVO_Tbl (campaignNumber, productID);"),
    QStringLiteral(
        "CREATE INDEX IF NOT EXISTS ProductVO_Tbl_productID ON ProductVO_Tbl (productID);")};

const QString TABLE_EXISTS =
    QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1;");
// placeOf reads these columns by position (0 brochureID, 1 spreadID, 2 productName, 3 pageNumber),
// so the order here and there changes together. With no ORDER BY, SQLite decides which of several
// matching rows is the one returned.
const QString SELECT_PLACE =
    QStringLiteral("SELECT brochureID, spreadID, productName, pageNumber FROM ProductVO_Tbl "
                   "WHERE campaignNumber = ?1 AND productID = ?2 LIMIT 1;");
// The column list comes from KeyReader itself, so the class that reads the row also decides what
// is selected and in which order.
const QString SELECT_LISTED =
    QStringLiteral("SELECT ") + SearchRowProduct::KeyReader::COLUMNS +
    QStringLiteral(" FROM ProductVO_Tbl WHERE campaignNumber = ?1 AND productID = ?2 LIMIT 1;");

// The list columns are written as JSON text; nothing reads them back as rows but the look-ups.
QVariantList listOf(const QVariant& stored)
{
    // NULL and empty text give an empty list. So does text that is not a JSON array: for {"a":1}
    // the document holds an object, and array() is then empty.
    const QString text = stored.toString();
    if (text.isEmpty())
        return {};
    return QJsonDocument::fromJson(text.toUtf8()).array().toVariantList();
}
} // namespace

// m_statement is set only as the last step, so after any failure isWriting() is false and write()
// does nothing. Each failure past db->begin() rolls back, which in SQLite also undoes a table or
// index just created.
bool BrochureProductTable::begin(bool updateMode, const QString& brochureIdToClear)
{
    // A write still open is committed first, because SQLite does not nest one BEGIN inside
    // another.
    end();
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (!db)
        return false;
    // The table and its indexes are made in the rows' own transaction: one commit, so one wait
    // for the disk, per brochure written.
    if (!db->begin()) {
        qCWarning(lcProductTable).noquote() << "cannot write product rows:" << db->lastError();
        return false;
    }
    // This comes before prepare(), since SQLite compiles a statement against tables that already
    // exist. Update mode creates nothing: with no table there is nothing to update, and the
    // prepare below fails instead.
    if (!updateMode && !createTable()) {
        db->rollback();
        return false;
    }
    SqlStatement statement =
        db->prepare(updateMode ? SQLUtils::getParameteriesUpdateQuery<ProductVO>()
                               : SQLUtils::getParameteriesInsertQuery<ProductVO>());
    // Both statements take one parameter per column, numbered in column order.
    const int columns = int(RecordType::of<ProductVO>().columns().size());
    // write() binds a whole row by position, so a statement with more or fewer parameters than the
    // record has columns would put values in the wrong place or leave some unbound.
    if (!statement.isValid() || statement.parameterCount() != columns) {
        qCWarning(lcProductTable).noquote() << "cannot write product rows:" << db->lastError();
        db->rollback();
        return false;
    }
    // The old rows go in the same transaction as the new ones, so a rollback brings them back. An
    // empty id deletes nothing, and update mode ignores the id.
    if (!updateMode && !brochureIdToClear.isEmpty())
        db->execute(DELETE_BROCHURE_ROWS, {{QStringLiteral("@brochureID"), brochureIdToClear}});
    m_statement = std::move(statement);
    return true;
}

// Expects m_database and its connection to be present, which begin() has checked, and runs inside
// the transaction begin() opened.
bool BrochureProductTable::createTable()
{
    SqlConnection* db = m_database->sqlc();
    // The index statements run even when the table is already there, which is how an older table
    // gains a new index. The first failure makes created false, and && then skips the remaining
    // indexes.
    bool created = db->hasTable(TABLE) || db->execute(SQLUtils::getCreateTableQuery<ProductVO>());
    for (const QString& index : INDEXES)
        created = created && db->execute(index);
    if (!created)
        qCWarning(lcProductTable).noquote() << "cannot create" << TABLE << db->lastError();
    return created;
}

// Call between a successful begin() and end(); at other times the row is dropped without a trace
// in the log.
void BrochureProductTable::write(const QVariantList& row)
{
    if (!m_statement.isValid())
        return;
    // A failed row leaves the transaction open, so the rows before and after it are still
    // committed by end().
    if (!m_statement.bindAll(row) || !m_statement.exec())
        qCWarning(lcProductTable).noquote()
            << "product row not written:" << m_statement.lastError();
    // SQLite takes new bindings only on a statement that has been reset. Clearing them as well
    // keeps a value of this row from turning up in the next one.
    m_statement.reset();
    m_statement.clearBindings();
}

// Does nothing when no write is open, so begin() and drop() can call it without asking first.
void BrochureProductTable::end()
{
    if (!m_statement.isValid())
        return;
    // Discarded before the connection is looked at, so isWriting() is false afterwards on every
    // path, and the statement is no longer in use when the commit runs.
    m_statement = SqlStatement();
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (!db || !db->inTransaction())
        return;
    if (!db->commit()) {
        qCWarning(lcProductTable).noquote() << "product rows not committed:" << db->lastError();
        // Without the rollback the transaction could stay open and the next begin() would fail.
        // The rows of this write are lost, and those begin() deleted are back.
        db->rollback();
    }
}

void BrochureProductTable::drop()
{
    // An open write is finished first: its statement still refers to the table, and SQLite would
    // otherwise drop the table inside that transaction.
    end();
    if (m_database && m_database->isTableExist(TABLE))
        m_database->sqlc()->execute(QStringLiteral("DROP TABLE ProductVO_Tbl;"));
}

// Asked once per catalogue row of a search: the question is prepared once.
bool BrochureProductTable::exists()
{
    // No statement, or a failed bind, is answered like a missing table.
    SqlStatement* statement =
        m_lookups.statement(m_database ? m_database->sqlc() : nullptr, TABLE_EXISTS);
    if (!statement || !statement->bindText(1, TABLE))
        return false;
    const bool found = statement->step() == SqlStatement::Step::Row;
    // The statement stays in the cache, so it has to be reset here: left standing on its row it
    // would keep a read open, and SQLite refuses to drop a table while a read is running.
    statement->reset();
    return found;
}

std::optional<ProductVO> BrochureProductTable::productPlace(double campaignNumber,
                                                            const QString& productId)
{
    // productPlaces returns one entry per request, so entry 0 is the answer to this one, empty
    // when nothing was found.
    return productPlaces({{campaignNumber, productId}}).value(0);
}

namespace {
std::optional<ProductVO> placeOf(SqlStatement& statement, double campaignNumber,
                                 const QString& productId)
{
    // The same statement serves every product of the list, and the previous call may have left it
    // on a row.
    statement.reset();
    statement.clearBindings();
    if (!statement.bindReal(1, campaignNumber) || !statement.bindText(2, productId) ||
        statement.step() != SqlStatement::Step::Row)
        return std::nullopt;
    ProductVO product;
    // The id and campaign are copied from the question, not read from the row, which is why
    // SELECT_PLACE does not select them.
    product.productID = productId;
    product.campaignNumber = campaignNumber;
    product.brochureID = statement.value(0).toString();
    product.spreadID = statement.value(1).toString();
    product.productName = statement.value(2).toString();
    product.pageNumber = statement.value(3).toInt();
    return product;
}
} // namespace

// One transaction takes the file's read lock once for all the look-ups.
QList<std::optional<ProductVO>>
BrochureProductTable::productPlaces(const QList<std::pair<double, QString>>& products)
{
    // The list has its full length from the start, so every early return still matches the request
    // by index: three products and no table give three empty entries.
    QList<std::optional<ProductVO>> places(products.size());
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (products.isEmpty() || !db || !db->hasTable(TABLE))
        return places;
    SqlStatement statement = db->prepare(SELECT_PLACE);
    if (!statement.isValid())
        return places;
    // begin() can fail, as SQLite's BEGIN does when a transaction is already open. The look-ups
    // run all the same, and the commit below is skipped so that a transaction opened elsewhere is
    // not ended here.
    const bool inTransaction = db->begin();
    for (qsizetype i = 0; i < products.size(); ++i)
        places[i] = placeOf(statement, products.at(i).first, products.at(i).second);
    // The last look-up may have stopped on a row; dropping the statement ends that read before the
    // commit.
    statement = SqlStatement();
    if (inTransaction)
        db->commit();
    return places;
}

// The statement belongs to m_lookups, so callers do not delete it but must reset it once they have
// stepped it. A statement that cannot be prepared is logged; a missing database or a failed bind
// gives nullptr silently.
SqlStatement* BrochureProductTable::boundLookup(const QString& sql, const QVariantMap& values)
{
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    SqlStatement* statement = m_lookups.statement(db, sql);
    if (db && !statement)
        qCWarning(lcProductTable).noquote() << "look-up not prepared:" << db->lastError();
    return statement && statement->bindAll(values) ? statement : nullptr;
}

std::optional<QVariantMap> BrochureProductTable::firstRow(const QString& sql,
                                                          const QVariantMap& values)
{
    SqlStatement* statement = boundLookup(sql, values);
    if (!statement)
        return std::nullopt;
    // The row is copied out before the reset, because after it the statement has no current row.
    std::optional<QVariantMap> row;
    if (statement->step() == SqlStatement::Step::Row)
        row = statement->row();
    statement->reset();
    return row;
}

// Works as firstRow does, but reads the columns by position through the matching that
// lookupColumns keeps for this SQL, so no map is built for the row.
std::optional<ProductVO> BrochureProductTable::firstProduct(const QString& sql,
                                                            const QVariantMap& values)
{
    SqlStatement* statement = boundLookup(sql, values);
    if (!statement)
        return std::nullopt;
    std::optional<ProductVO> product;
    if (statement->step() == SqlStatement::Step::Row)
        product = productOfColumns(*statement, lookupColumns(sql, *statement));
    statement->reset();
    return product;
}

// A catalogue search lists hundreds of items, of whose products a user opens a few: the rows
// keep where each is stored and read it whole when asked for.
QList<std::optional<SearchRowProduct::Key>>
BrochureProductTable::listedProducts(const QList<std::pair<double, QString>>& products)
{
    QList<std::optional<SearchRowProduct::Key>> found(products.size());
    // Bound with no values: this call only fetches the cached statement, and the loop binds each
    // pair itself.
    SqlStatement* statement = boundLookup(SELECT_LISTED, {});
    if (!statement)
        return found;
    SearchRowProduct::KeyReader keys;
    for (qsizetype i = 0; i < products.size(); ++i) {
        // Resetting at the top of the loop covers the products skipped by continue as well; the
        // reset after the loop releases the last one. A skipped product keeps its empty entry, so
        // found lines up with products.
        statement->reset();
        statement->clearBindings();
        if (!statement->bindReal(1, products.at(i).first) ||
            !statement->bindText(2, products.at(i).second) ||
            statement->step() != SqlStatement::Step::Row)
            continue;
        found[i] = keys.read(*statement);
    }
    statement->reset();
    return found;
}

// Matching columns by name is done once per SQL text and reused while the statement's address and
// column count stay the same. The stored pointer is only compared, never followed. The reference
// returned stays valid while other look-ups are added, since std::map does not move its entries,
// but not once this SQL's own entry is replaced.
const BrochureProductTable::ProductColumns&
BrochureProductTable::lookupColumns(const QString& sql, const SqlStatement& statement)
{
    auto found = m_lookupColumns.find(sql);
    if (found != m_lookupColumns.end() && found->second.statement == &statement &&
        found->second.columns.fields.columnCount() == statement.columnCount())
        return found->second.columns;
    // emplace leaves an existing key as it is, so the outdated entry has to go first.
    if (found != m_lookupColumns.end())
        m_lookupColumns.erase(found);
    return m_lookupColumns.emplace(sql, LookupColumns{&statement, productColumns(statement)})
        .first->second.columns;
}

namespace {
const QString ID = QStringLiteral("id");
const QString SUB_PRODUCTS = QStringLiteral("subProducts");
const QString CATEGORIES = QStringLiteral("categories");
const QString CUSTOMER_VO = QStringLiteral("customerVO");
} // namespace

// Each column by the record's typing rule, as Records::fromMap reads a map, without building
// the JSON object first: a search converts thousands of rows.
ProductVO BrochureProductTable::productObjectToVo(const QVariantMap& row)
{
    // These three skip the typing rule and are set after the loop: the two lists are parsed from
    // their JSON text, and customerVO is taken as stored.
    static const QStringList kept{SUB_PRODUCTS, CATEGORIES, CUSTOMER_VO};
    const RecordType& type = RecordType::of<ProductVO>();
    ProductVO product;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        // A column that is no field of the record, such as an extra one in a joined query, is
        // passed over.
        const int index = type.fieldIndex(it.key());
        if (index < 0 || kept.contains(it.key()))
            continue;
        const RecordField& field = type.fields().at(index);
        // An undefined value leaves the member as ProductVO's constructor set it.
        const QJsonValue value = Records::toJson(it.value());
        if (field.property.isWritable() && !value.isUndefined())
            field.write(&product, Records::fromJson(value, field.type));
    }
    // A key absent from the row gives an invalid QVariant, which ends as id 0 or an empty list.
    product.id = row.value(QStringLiteral("id")).toInt();
    product.subProducts = listOf(row.value(QStringLiteral("subProducts")));
    product.categories = listOf(row.value(QStringLiteral("categories")));
    product.customerVO = row.value(QStringLiteral("customerVO"));
    return product;
}

namespace {
using StraightColumn = BrochureProductTable::StraightColumn;

// The record's text and number members, filled without the meta-object.
struct Member {
    // The three makers below each set exactly one of the member pointers; readNull and readStored
    // choose their branch by which one is set.
    QLatin1String name;
    QString ProductVO::*text = nullptr;
    double ProductVO::*real = nullptr;
    int ProductVO::*whole = nullptr;
};
Member textMember(const char* name, QString ProductVO::*member)
{
    return {QLatin1String(name), member, nullptr, nullptr};
}
Member realMember(const char* name, double ProductVO::*member)
{
    return {QLatin1String(name), nullptr, member, nullptr};
}
Member wholeMember(const char* name, int ProductVO::*member)
{
    return {QLatin1String(name), nullptr, nullptr, member};
}

// A shortcut list, not the full record: a field absent from it is still read, by the record rule.
// A name must equal the column name exactly, including case.
const QList<Member>& members()
{
    static const QList<Member> all{textMember("productUniqueID", &ProductVO::productUniqueID),
                                   textMember("productID", &ProductVO::productID),
                                   textMember("spreadID", &ProductVO::spreadID),
                                   textMember("brochureID", &ProductVO::brochureID),
                                   textMember("productName", &ProductVO::productName),
                                   textMember("productDesc", &ProductVO::productDesc),
                                   realMember("price", &ProductVO::price),
                                   textMember("searchName", &ProductVO::searchName),
                                   wholeMember("productHeight", &ProductVO::productHeight),
                                   wholeMember("productWidth", &ProductVO::productWidth),
                                   realMember("productX", &ProductVO::productX),
                                   realMember("productY", &ProductVO::productY),
                                   wholeMember("pageNumber", &ProductVO::pageNumber),
                                   wholeMember("spreadNumber", &ProductVO::spreadNumber),
                                   wholeMember("isSelected", &ProductVO::isSelected),
                                   textMember("customerName", &ProductVO::customerName),
                                   textMember("customerID", &ProductVO::customerID),
                                   textMember("customerEmailID", &ProductVO::customerEmailID),
                                   realMember("campaignNumber", &ProductVO::campaignNumber),
                                   wholeMember("maxQnty", &ProductVO::maxQnty),
                                   wholeMember("fSC", &ProductVO::fSC)};
    return all;
}

// Columns declared "date" or "boolean" are converted on reading: the record rule reads them.
std::optional<StraightColumn> straightColumn(const SqlStatement& statement, int position)
{
    // Lower-cased because SQL type names may be written in any case, so "DATE" and "date" are
    // treated alike.
    const QString declared = statement.declaredType(position).toLower();
    if (declared == QLatin1String("date") || declared == QLatin1String("boolean"))
        return std::nullopt;
    const QString name = statement.columnName(position);
    const RecordType& type = RecordType::of<ProductVO>();
    const int field = type.fieldIndex(name);
    if (field < 0)
        return std::nullopt;
    // The member's value for NULL is worked out by the record rule once, while matching, so
    // readNull only has to copy it for each row.
    for (const Member& member : members()) {
        if (name == member.name)
            return StraightColumn{
                position,     field,
                member.text,  member.real,
                member.whole, Records::fromJson(QJsonValue::Null, type.fields().at(field).type)};
    }
    return std::nullopt;
}

// The result is always true, so that readStored can return it directly as "handled".
bool readNull(const StraightColumn& column, ProductVO& product)
{
    if (column.text)
        product.*column.text = column.null.toString();
    else if (column.real)
        product.*column.real = column.null.toDouble();
    else
        product.*column.whole = column.null.toInt();
    return true;
}

// False when the stored value is not of the member's kind.
bool readStored(const SqlStatement& statement, const StraightColumn& column, ProductVO& product)
{
    // SQLite stores a type per value, not per column, so each row is checked. An integer 5 fills a
    // double member as 5.0, while text in a number column or a blob gives false and goes to the
    // record rule.
    const int at = column.position;
    const SqlStatement::Stored stored = statement.storedAs(at);
    if (stored == SqlStatement::Stored::Null)
        return readNull(column, product);
    if (stored == SqlStatement::Stored::Text && column.text) {
        QString text = statement.textAt(at);
        if (text.isNull())
            return false;
        product.*column.text = std::move(text);
        return true;
    }
    if (stored != SqlStatement::Stored::Integer && stored != SqlStatement::Stored::Real)
        return false;
    // Integers pass through double, which holds them exactly up to 2^53.
    const double number = stored == SqlStatement::Stored::Integer ? double(statement.integerAt(at))
                                                                  : statement.realAt(at);
    if (column.real)
        product.*column.real = number;
    else if (column.whole)
        product.*column.whole = JsConv::toInt32(number);
    // A number stored in a text column matched neither branch above, so nothing was written and
    // the record rule has to convert it.
    return !column.text;
}
} // namespace

BrochureProductTable::ProductColumns
BrochureProductTable::productColumns(const SqlStatement& statement)
{
    // Names each column that productOfColumns fills itself: the four special ones and, added in
    // the loop, every straight one. RecordColumns gets the complete list, so the loop has to run
    // first.
    QStringList leftOut{ID, SUB_PRODUCTS, CATEGORIES, CUSTOMER_VO};
    QList<StraightColumn> straight;
    for (int c = 0; c < statement.columnCount(); ++c) {
        if (std::optional<StraightColumn> column = straightColumn(statement, c)) {
            straight.append(*column);
            leftOut.append(statement.columnName(c));
        }
    }
    // The four positions start at -1 because they are asked of fields, which exists only once this
    // object is built.
    ProductColumns columns{RecordColumns(statement, RecordType::of<ProductVO>(), leftOut),
                           -1,
                           -1,
                           -1,
                           -1,
                           std::move(straight)};
    columns.id = columns.fields.position(ID);
    columns.subProducts = columns.fields.position(SUB_PRODUCTS);
    columns.categories = columns.fields.position(CATEGORIES);
    columns.customerVO = columns.fields.position(CUSTOMER_VO);
    return columns;
}

// The columns must come from productColumns() for this same statement, as everything is read by
// position, and the statement must be standing on a row.
ProductVO BrochureProductTable::productOfColumns(const SqlStatement& statement,
                                                 const ProductColumns& columns)
{
    ProductVO product;
    columns.fields.read(statement, &product);
    for (const StraightColumn& column : columns.straight) {
        if (readStored(statement, column, product))
            continue;
        // Reached only when readStored refused the value. It takes the same toJson and fromJson
        // steps as productObjectToVo, so an oddly typed value reads the same on both routes.
        const RecordField& field = RecordType::of<ProductVO>().fields().at(column.field);
        field.write(&product, Records::fromJson(
                                  Records::toJson(columns.fields.value(statement, column.position)),
                                  field.type));
    }
    // These four mirror the end of productObjectToVo; a change to one belongs in the other.
    product.id = columns.fields.value(statement, columns.id).toInt();
    product.subProducts = listOf(columns.fields.value(statement, columns.subProducts));
    product.categories = listOf(columns.fields.value(statement, columns.categories));
    product.customerVO = columns.fields.value(statement, columns.customerVO);
    return product;
}
