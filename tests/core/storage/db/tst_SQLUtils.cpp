/*
 * Checks the SQL texts SQLUtils builds from a record type's Q_PROPERTY list, and the column type
 * it picks for each C++ type. The create, insert and update texts are first compared letter by
 * letter, then run in that order on a temporary SQLite database, where one row is inserted,
 * updated and read back. SampleCatalogueItemVO feeds these checks, so a changed property must also
 * be changed in the expected strings and in the bound row map.
 */
#include "core/records/StoredRecord.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"
#include "support/TempAppStorage.h"

#include <QDateTime>
#include <QTest>

// The order of the Q_PROPERTY lines is the column order in the expected texts. The id column has
// no property here; the create text adds it by itself.
struct SampleCatalogueItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString productID MEMBER productID)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)
    Q_PROPERTY(uint ordCmpgnStatus MEMBER ordCmpgnStatus)
    Q_PROPERTY(QDateTime dlvryFromDt MEMBER dlvryFromDt)
    Q_PROPERTY(QVariantList shades MEMBER shades)
    Q_PROPERTY(int currQty MEMBER currQty)
public:
    double cmpgnYrNr = 0;
    double campaignNumber = 0;
    QString productID;
    bool isSupportFullRepOrd = false;
    // The unsigned type has no SQL counterpart in the conversion table, so this property covers a
    // column declared without a type.
    uint ordCmpgnStatus = 0;
    QDateTime dlvryFromDt;
    QVariantList shades;
    int currQty = 0;

    // A defaulted comparison covers the StoredRecord base as well as the members declared here.
    bool operator==(const SampleCatalogueItemVO&) const = default;
};

// A gadget that does not derive from StoredRecord. It serves the type conversion rows alone and as
// a list element; both must become text.
struct SampleShadeVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
    bool operator==(const SampleShadeVO&) const = default;
};

class tst_SQLUtils : public QObject {
    Q_OBJECT
private slots:
    void typeConversion_data();
    void typeConversion();
    void createTableText();
    void insertText();
    void updateText();
    void textsRunOnSqlite();
};

// Supplies typeConversion() with one C++ type and its expected SQL type per row. Structured values
// such as maps, lists and gadgets share the type text with plain strings.
void tst_SQLUtils::typeConversion_data()
{
    QTest::addColumn<QMetaType>("type");
    QTest::addColumn<QString>("sqlType");
    QTest::newRow("text") << QMetaType::fromType<QString>() << QStringLiteral("text");
    QTest::newRow("plain object") << QMetaType::fromType<QVariantMap>() << QStringLiteral("text");
    QTest::newRow("array") << QMetaType::fromType<QVariantList>() << QStringLiteral("text");
    QTest::newRow("date") << QMetaType::fromType<QDateTime>() << QStringLiteral("date");
    QTest::newRow("int") << QMetaType::fromType<int>() << QStringLiteral("integer");
    QTest::newRow("real") << QMetaType::fromType<double>() << QStringLiteral("real");
    QTest::newRow("flag") << QMetaType::fromType<bool>() << QStringLiteral("boolean");
    QTest::newRow("list collection")
        << QMetaType::fromType<QList<SampleShadeVO>>() << QStringLiteral("text");
    QTest::newRow("dictionary") << QMetaType::fromType<QVariantHash>() << QStringLiteral("text");
    QTest::newRow("record") << QMetaType::fromType<SampleShadeVO>() << QStringLiteral("text");
    // A null QString stands for "no SQL type". QString comparison treats null and empty as equal,
    // so the conversion may return either.
    QTest::newRow("uint has no type") << QMetaType::fromType<uint>() << QString();
    QTest::newRow("other type has no type") << QMetaType::fromType<QByteArray>() << QString();
}

void tst_SQLUtils::typeConversion()
{
    QFETCH(QMetaType, type);
    QFETCH(QString, sqlType);
    QCOMPARE(SQLUtils::datatypeConversionToSQL(type), sqlType);
}

// Each column is written as name, space, type, with no space after the comma. With an empty type
// the space stays, which gives "ordCmpgnStatus ," for the uint property.
void tst_SQLUtils::createTableText()
{
    QCOMPARE(SQLUtils::getCreateTableQuery<SampleCatalogueItemVO>(),
             QStringLiteral(
                 "CREATE TABLE IF NOT EXISTS SampleCatalogueItemVO_Tbl (id integer PRIMARY KEY "
                 "AUTOINCREMENT,"
                 "cmpgnYrNr real,campaignNumber real,productID text,isSupportFullRepOrd boolean,"
                 "ordCmpgnStatus ,dlvryFromDt date,shades text,currQty integer);"));
}

// The id column is left out so that SQLite assigns it. Each parameter is the property name behind
// "@", so a map keyed by property name can fill the statement.
void tst_SQLUtils::insertText()
{
    QCOMPARE(
        SQLUtils::getParameteriesInsertQuery<SampleCatalogueItemVO>(),
        QStringLiteral(
            "INSERT INTO SampleCatalogueItemVO_Tbl (cmpgnYrNr,campaignNumber,productID,"
            "isSupportFullRepOrd,ordCmpgnStatus,dlvryFromDt,shades,currQty) VALUES (@cmpgnYrNr,"
            "@campaignNumber,@productID,@isSupportFullRepOrd,@ordCmpgnStatus,@dlvryFromDt,@shades,"
            "@currQty);"));
}

// The row is found by productID and campaignNumber, which also stand in the SET list. A repeated
// named parameter has one value in SQLite, so the update writes those two back unchanged and
// cannot move a row to another key.
void tst_SQLUtils::updateText()
{
    QCOMPARE(
        SQLUtils::getParameteriesUpdateQuery<SampleCatalogueItemVO>(),
        QStringLiteral(
            "UPDATE SampleCatalogueItemVO_Tbl SET cmpgnYrNr = @cmpgnYrNr,campaignNumber = "
            "@campaignNumber,productID = @productID,isSupportFullRepOrd = @isSupportFullRepOrd,"
            "ordCmpgnStatus = @ordCmpgnStatus,dlvryFromDt = @dlvryFromDt,shades = @shades,currQty "
            "= "
            "@currQty WHERE productID = @productID AND campaignNumber = @campaignNumber;"));
}

void tst_SQLUtils::textsRunOnSqlite()
{
    // Declared before the connection and so destroyed after it, because the database file lies
    // under this storage's path.
    TempAppStorage storage;
    SqlConnection db;
    QVERIFY(db.open(storage.filePath(QStringLiteral("native.db"))));
    QVERIFY2(db.execute(SQLUtils::getCreateTableQuery<SampleCatalogueItemVO>()),
             qPrintable(db.lastError()));
    // One map serves both statements, with keys given without the "@" marker. The list property is
    // passed as JSON text, not as a QVariantList.
    QVariantMap row{{QStringLiteral("cmpgnYrNr"), 2026.0},
                    {QStringLiteral("campaignNumber"), 3.0},
                    {QStringLiteral("productID"), QStringLiteral("10042")},
                    {QStringLiteral("isSupportFullRepOrd"), true},
                    {QStringLiteral("ordCmpgnStatus"), 7u},
                    {QStringLiteral("dlvryFromDt"), QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)},
                    {QStringLiteral("shades"), QStringLiteral("[]")},
                    {QStringLiteral("currQty"), 0}};
    QVERIFY2(db.execute(SQLUtils::getParameteriesInsertQuery<SampleCatalogueItemVO>(), row),
             qPrintable(db.lastError()));
    // The two key values stay as inserted, so the WHERE clause finds the row and changes its
    // quantity from 0 to 5.
    row[QStringLiteral("currQty")] = 5;
    QVERIFY2(db.execute(SQLUtils::getParameteriesUpdateQuery<SampleCatalogueItemVO>(), row),
             qPrintable(db.lastError()));
    const SqlResult read = db.query(QStringLiteral("SELECT * FROM SampleCatalogueItemVO_Tbl;"));
    // One row with id 1 and quantity 5 shows that the update changed the inserted row and added
    // none.
    QCOMPARE(read.data.size(), 1);
    const QVariantMap stored = read.data.first().toMap();
    QCOMPARE(stored.value(QStringLiteral("id")), QVariant(1LL));
    QCOMPARE(stored.value(QStringLiteral("currQty")), QVariant(5LL));
    // SQLite has no boolean or date storage class, yet these two columns must come back as bool
    // and as a UTC QDateTime. Integers come back as 64-bit values, hence 1LL and 5LL above.
    QCOMPARE(stored.value(QStringLiteral("isSupportFullRepOrd")), QVariant(true));
    QCOMPARE(stored.value(QStringLiteral("dlvryFromDt")),
             QVariant(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)));
}

// The classes using Q_OBJECT and Q_GADGET are declared in a .cpp, so the moc output has to be
// included after them.
QTEST_GUILESS_MAIN(tst_SQLUtils)
#include "tst_SQLUtils.moc"
