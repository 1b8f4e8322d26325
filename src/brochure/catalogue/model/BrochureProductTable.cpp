#include "BrochureProductTable.h"

#include "NativeLocalDataModel.h"
#include "Records.h"
#include "SqlConnection.h"
#include "SQLUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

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

const QString SELECT_PLACE =
    QStringLiteral("SELECT brochureID, spreadID, productName, pageNumber FROM ProductVO_Tbl "
                   "WHERE campaignNumber = ?1 AND productID = ?2 LIMIT 1;");

// The list columns are written as JSON text; nothing reads them back as rows but the look-ups.
QVariantList listOf(const QVariant& stored)
{
    return QJsonDocument::fromJson(stored.toString().toUtf8()).array().toVariantList();
}
} // namespace

bool BrochureProductTable::begin(bool updateMode, const QString& brochureIdToClear)
{
    end();
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (!db)
        return false;
    if (!updateMode && !createTable())
        return false;
    SqlStatement statement =
        db->prepare(updateMode ? SQLUtils::getParameteriesUpdateQuery<ProductVO>()
                               : SQLUtils::getParameteriesInsertQuery<ProductVO>());
    // Both statements take one parameter per column, numbered in column order.
    const int columns = int(RecordType::of<ProductVO>().columns().size());
    if (!statement.isValid() || statement.parameterCount() != columns || !db->begin()) {
        qCWarning(lcProductTable).noquote() << "cannot write product rows:" << db->lastError();
        return false;
    }
    if (!updateMode && !brochureIdToClear.isEmpty())
        db->execute(DELETE_BROCHURE_ROWS, {{QStringLiteral("@brochureID"), brochureIdToClear}});
    m_statement = std::move(statement);
    return true;
}

bool BrochureProductTable::createTable()
{
    SqlConnection* db = m_database->sqlc();
    bool created = db->hasTable(TABLE) || db->execute(SQLUtils::getCreateTableQuery<ProductVO>());
    for (const QString& index : INDEXES)
        created = created && db->execute(index);
    if (!created)
        qCWarning(lcProductTable).noquote() << "cannot create" << TABLE << db->lastError();
    return created;
}

void BrochureProductTable::write(const QVariantList& row)
{
    if (!m_statement.isValid())
        return;
    if (!m_statement.bindAll(row) || !m_statement.exec())
        qCWarning(lcProductTable).noquote()
            << "product row not written:" << m_statement.lastError();
    m_statement.reset();
    m_statement.clearBindings();
}

void BrochureProductTable::end()
{
    if (!m_statement.isValid())
        return;
    m_statement = SqlStatement();
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (!db || !db->inTransaction())
        return;
    if (!db->commit()) {
        qCWarning(lcProductTable).noquote() << "product rows not committed:" << db->lastError();
        db->rollback();
    }
}

void BrochureProductTable::drop()
{
    end();
    if (m_database && m_database->isTableExist(TABLE))
        m_database->sqlc()->execute(QStringLiteral("DROP TABLE ProductVO_Tbl;"));
}

bool BrochureProductTable::exists()
{
    return m_database && m_database->isTableExist(TABLE);
}

std::optional<ProductVO> BrochureProductTable::productPlace(double campaignNumber,
                                                            const QString& productId)
{
    return productPlaces({{campaignNumber, productId}}).value(0);
}

namespace {
std::optional<ProductVO> placeOf(SqlStatement& statement, double campaignNumber,
                                 const QString& productId)
{
    statement.reset();
    statement.clearBindings();
    if (!statement.bindReal(1, campaignNumber) || !statement.bindText(2, productId) ||
        statement.step() != SqlStatement::Step::Row)
        return std::nullopt;
    ProductVO product;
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
    QList<std::optional<ProductVO>> places(products.size());
    SqlConnection* db = m_database ? m_database->sqlc() : nullptr;
    if (products.isEmpty() || !db || !db->hasTable(TABLE))
        return places;
    SqlStatement statement = db->prepare(SELECT_PLACE);
    if (!statement.isValid())
        return places;
    const bool inTransaction = db->begin();
    for (qsizetype i = 0; i < products.size(); ++i)
        places[i] = placeOf(statement, products.at(i).first, products.at(i).second);
    statement = SqlStatement();
    if (inTransaction)
        db->commit();
    return places;
}

std::optional<QVariantMap> BrochureProductTable::firstRow(const QString& sql,
                                                          const QVariantMap& values)
{
    if (!m_database)
        return std::nullopt;
    const SqlResult result = m_database->getItemsByQuery(sql, values);
    if (!result || !result.hasData())
        return std::nullopt;
    return result.data.first().toMap();
}

std::optional<ProductVO> BrochureProductTable::firstProduct(const QString& sql,
                                                            const QVariantMap& values)
{
    const std::optional<QVariantMap> row = firstRow(sql, values);
    if (!row)
        return std::nullopt;
    return productObjectToVo(*row);
}

ProductVO BrochureProductTable::productObjectToVo(const QVariantMap& row)
{
    QVariantMap fields = row;
    fields.remove(QStringLiteral("subProducts"));
    fields.remove(QStringLiteral("categories"));
    fields.remove(QStringLiteral("customerVO"));
    ProductVO product = Records::fromMap<ProductVO>(fields);
    product.id = row.value(QStringLiteral("id")).toInt();
    product.subProducts = listOf(row.value(QStringLiteral("subProducts")));
    product.categories = listOf(row.value(QStringLiteral("categories")));
    product.customerVO = row.value(QStringLiteral("customerVO"));
    return product;
}
