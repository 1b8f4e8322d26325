/*
 * Checks LocalDataModel, which stores property-based records in an SQLite file and reads them
 * back. The sample records cover plain, nested, list and variant fields, a table with a name of
 * its own and an older layout of that same table. Each test starts with an open model on an empty
 * directory and a fake clock. It saves through the model, then looks at the result through typed
 * reads, raw SQL, the connection's schema or another program. Triggers that refuse an insert or a
 * delete provoke failures in the middle of a save, to show which calls undo everything and which
 * carry on.
 */
#include "core/constants/AppConstants.h"
#include "core/model/LocalDataModel.h"
#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>

struct SampleAddressVO {
    Q_GADGET
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QStringList lines MEMBER lines)
public:
    QString city;
    QStringList lines;
    bool operator==(const SampleAddressVO&) const = default;
};

// The initializer runs before the tests start and declares the members by property name; the bool
// is only there to hold the call's result. Such a declaration is not a must: SampleUserVO in the
// encrypted model's tests has none and is still stored.
inline const bool SAMPLE_ADDRESS_MEMBERS = RecordMembers::declare<SampleAddressVO>({
    {"city", &SampleAddressVO::city},
    {"lines", &SampleAddressVO::lines},
});

// Nests one level deeper: an order holds lines, and each line holds a list of addresses.
struct SampleLineVO {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(int qty MEMBER qty)
    Q_PROPERTY(QList<SampleAddressVO> shipTo MEMBER shipTo)
public:
    QString lineNr;
    int qty = 1;
    QList<SampleAddressVO> shipTo;
    bool operator==(const SampleLineVO&) const = default;
};

inline const bool SAMPLE_LINE_MEMBERS = RecordMembers::declare<SampleLineVO>({
    {"lineNr", &SampleLineVO::lineNr},
    {"qty", &SampleLineVO::qty},
    {"shipTo", &SampleLineVO::shipTo},
});

// Table replaces the name that would otherwise come from the type, SampleOrderVO_Tbl. The Column
// entry stores disablePrsnlInd in a column called enablePrsnlInd, so raw SQL has to use that name.
struct SampleOrderVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "SampleOrd_Tbl")
    Q_CLASSINFO("Column:disablePrsnlInd", "enablePrsnlInd")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(uint ordCmpgnStatus MEMBER ordCmpgnStatus)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(bool disablePrsnlInd MEMBER disablePrsnlInd)
    Q_PROPERTY(QDateTime ordDate MEMBER ordDate)
    Q_PROPERTY(SampleAddressVO address MEMBER address)
    Q_PROPERTY(QList<SampleLineVO> lines MEMBER lines)
    Q_PROPERTY(QVariantList history MEMBER history)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
public:
    QString name;
    // This default and the -1 below differ from what an empty column reads as, so
    // olderTableLayoutGainsTheNewColumns can tell whether a read keeps the default or overwrites
    // it.
    QString note = QStringLiteral("none");
    int count = -1;
    uint ordCmpgnStatus = 0;
    double total = 0;
    bool disablePrsnlInd = false;
    QDateTime ordDate;
    SampleAddressVO address;
    QList<SampleLineVO> lines;
    QVariantList history;
    QVariantMap extra;
    bool operator==(const SampleOrderVO&) const = default;
};

// Lists id as well, a member inherited from StoredRecord, next to the fields declared in the
// struct itself.
inline const bool SAMPLE_ORDER_MEMBERS = RecordMembers::declare<SampleOrderVO>({
    {"id", &SampleOrderVO::id},
    {"name", &SampleOrderVO::name},
    {"note", &SampleOrderVO::note},
    {"count", &SampleOrderVO::count},
    {"ordCmpgnStatus", &SampleOrderVO::ordCmpgnStatus},
    {"total", &SampleOrderVO::total},
    {"disablePrsnlInd", &SampleOrderVO::disablePrsnlInd},
    {"ordDate", &SampleOrderVO::ordDate},
    {"address", &SampleOrderVO::address},
    {"lines", &SampleOrderVO::lines},
    {"history", &SampleOrderVO::history},
    {"extra", &SampleOrderVO::extra},
});

// The same table as an earlier release wrote it: fewer fields.
struct SampleOldLayoutVO : StoredRecord {
    // Shares SampleOrd_Tbl with SampleOrderVO: saving one of these first leaves a table that lacks
    // most of the order's columns.
    Q_GADGET
    Q_CLASSINFO("Table", "SampleOrd_Tbl")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString retired MEMBER retired)
public:
    QString name;
    QString retired;
    bool operator==(const SampleOldLayoutVO&) const = default;
};

inline const bool SAMPLE_OLD_LAYOUT_MEMBERS = RecordMembers::declare<SampleOldLayoutVO>({
    {"id", &SampleOldLayoutVO::id},
    {"name", &SampleOldLayoutVO::name},
    {"retired", &SampleOldLayoutVO::retired},
});

// Has no Table entry, so its table is named after the type: SampleSettingsVO_Tbl.
struct SampleSettingsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString market MEMBER market)
public:
    QString market;
    bool operator==(const SampleSettingsVO&) const = default;
};

inline const bool SAMPLE_SETTINGS_MEMBERS = RecordMembers::declare<SampleSettingsVO>({
    {"id", &SampleSettingsVO::id},
    {"market", &SampleSettingsVO::market},
});

// Lacks the StoredRecord base and therefore an id, which makes it a record the model has to
// refuse.
struct SampleNoIdVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
    bool operator==(const SampleNoIdVO&) const = default;
};

inline const bool SAMPLE_NO_ID_MEMBERS = RecordMembers::declare<SampleNoIdVO>({
    {"name", &SampleNoIdVO::name},
});

namespace {
// Fills the fields with values that a careless conversion would change. Its id stays 0, so each
// call gives a record that is saved as a new row.
SampleOrderVO sampleOrder()
{
    SampleOrderVO order;
    // Empty but not null, while note is null: the two must stay distinct in storage.
    order.name = QStringLiteral("");
    order.note = QString();
    order.count = 3;
    // Above 2147483647, the largest signed 32-bit value, so a detour through int would turn it
    // negative.
    order.ordCmpgnStatus = 4000000000u;
    order.total = 19.95;
    order.disablePrsnlInd = true;
    // The 120 milliseconds would be lost if dates were stored to the second.
    order.ordDate = QDateTime(QDate(2026, 1, 10), QTime(9, 30, 0, 120), Qt::UTC);
    order.address = {QStringLiteral("Lyon"), {QStringLiteral("1 rue A"), QStringLiteral("")}};
    // The inner address has no lines at all, whereas the order's own address has a second line
    // that is an empty text.
    SampleLineVO line{QStringLiteral("10042"), 2, {{QStringLiteral("Paris"), {}}}};
    order.lines = {line, SampleLineVO{QStringLiteral("10043"), 5, {}}};
    // A list of mixed kinds: a map holding a date, then a plain text. The date has to come back as
    // a date though no property declares its type.
    order.history = {
        QVariantMap{{QStringLiteral("at"), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)}},
        QStringLiteral("text")};
    order.extra = {{QStringLiteral("nested"), QVariantMap{{QStringLiteral("a"), 1}}}};
    return order;
}

// Reads a row as the database holds it, without turning it into a record. Gives an empty map both
// when no row has the id and when the query fails.
QVariantMap rawRow(LocalDataModel& model, const QString& table, int id)
{
    // A table name cannot be a bound parameter, so it is quoted into the text, while the id is
    // bound. The parameter is named here without its @; boundValuesAreStoredLiterally passes it
    // with the @, and both work.
    const SqlResult result =
        model.getItemsByQuery(QStringLiteral("SELECT * FROM \"%1\" WHERE id = @id;").arg(table),
                              {{QStringLiteral("id"), id}});
    return result.hasData() ? result.data.first().toMap() : QVariantMap();
}
} // namespace

class tst_LocalDataModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createsTheFileAndTablesOnFirstUse();
    void savesAndReadsBackFieldByField();
    void updateChangesUpdatedAtNotCreatedAt();
    void idsAreNeverReused();
    void updateOfAVanishedRowInsertsUnderANewId();
    void olderTableLayoutGainsTheNewColumns();
    void getAllSkipsRowsMarkedOrUnmarkedForDeletion();
    void boundValuesAreStoredLiterally();
    void oneRowTableUpdatesItsRow();
    void databaseErrorsAreReportedAndRolledBack();
    void batchSaveIsAllOrNothing();
    void replacingAllRowsIsOneTransaction();
    void aLongListIsReplacedWholeInOrder();
    void batchSavedAloneLeavesOnlyItsRecords();
    void closedDatabaseAndFaultyRecordsReachTheCaller();
    void rawQueriesTellFailureFromEmpty();
    void plainFileOpensWithTheSqliteShell();
    void compactedFileAloneHoldsEveryCommit();
    void unsyncedSaveLeavesLaterCommitsSynced();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    // The model's timestamps follow this clock, so a test can compare them exactly and move time
    // on by hand.
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<LocalDataModel> m_model;
};

void tst_LocalDataModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_model = std::make_unique<LocalDataModel>();
    // Connected here for every test, so a test that needs a closed database has to call tearDown()
    // itself.
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
}

void tst_LocalDataModel::cleanup()
{
    // The model goes before the clock and the directory it works with.
    m_model.reset();
    m_time.reset();
    m_storage.reset();
}

void tst_LocalDataModel::createsTheFileAndTablesOnFirstUse()
{
    const QString file = m_storage->filePath(QStringLiteral("localDb/bexaLocal.db"));
    QCOMPARE(m_model->dbNativePath(), file);
    QVERIFY(QFile::exists(file));
    // Connecting creates the file but no tables; each table is made when its record type is first
    // used.
    QVERIFY(m_model->sqlConnection()->tableNames().isEmpty());

    bool ok = false;
    // A mere read is enough to create the table, so reading before any save gives an empty list
    // and not an error.
    QVERIFY(m_model->getAllItems<SampleOrderVO>(&ok).isEmpty());
    QVERIFY(ok);
    QVERIFY(m_model->sqlConnection()->hasTable(QStringLiteral("SampleOrd_Tbl")));
    QStringList columns;
    for (const SqlColumn& column :
         m_model->sqlConnection()->columns(QStringLiteral("SampleOrd_Tbl")))
        columns.append(column.name + QLatin1Char(' ') + column.type);
    QVERIFY(columns.contains(QStringLiteral("id integer")));
    // The column carries the mapped name; the next check makes sure that the property's name did
    // not get a column too.
    QVERIFY(columns.contains(QStringLiteral("enablePrsnlInd boolean")));
    QVERIFY(!columns.contains(QStringLiteral("disablePrsnlInd boolean")));
    // An unsigned int is given a text column, as is the list of lines; dates are declared as date.
    QVERIFY(columns.contains(QStringLiteral("ordCmpgnStatus text")));
    QVERIFY(columns.contains(QStringLiteral("ordDate date")));
    QVERIFY(columns.contains(QStringLiteral("lines text")));
    QVERIFY(columns.contains(QStringLiteral("created_at date")));
    QVERIFY(columns.contains(QStringLiteral("updated_at date")));
    QVERIFY(columns.contains(QStringLiteral("marked_for_deletion boolean")));
    // Names and types are joined into one text, so uid must not occur in any part of it.
    QVERIFY(!columns.join(QLatin1Char(' ')).contains(QStringLiteral("uid")));

    // Deleting from a type not used before also creates its table, so it succeeds with nothing to
    // delete.
    QVERIFY(m_model->deleteAllItems<SampleSettingsVO>());
    QVERIFY(m_model->sqlConnection()->hasTable(QStringLiteral("SampleSettingsVO_Tbl")));
    // An address occurs only inside orders and lines, so it gets no table.
    QVERIFY(!m_model->sqlConnection()->hasTable(QStringLiteral("SampleAddressVO_Tbl")));
}

void tst_LocalDataModel::savesAndReadsBackFieldByField()
{
    SampleOrderVO order = sampleOrder();
    QVERIFY(m_model->saveItem(order));
    // The save writes the new row's id back into the record passed in.
    QVERIFY(order.id > 0);

    const std::optional<SampleOrderVO> read = m_model->getItem<SampleOrderVO>(order.id);
    QVERIFY(read);
    // Comparing maps sets the two records against each other property by property.
    QCOMPARE(Records::toMap(*read), Records::toMap(order));
    QCOMPARE(read->lines.size(), 2);
    QCOMPARE(read->lines.at(0).shipTo.at(0).city, QStringLiteral("Paris"));
    QCOMPARE(read->address.lines.at(1), QStringLiteral(""));
    // QString treats null and empty as equal, so the comparison above cannot tell them apart;
    // these two checks can.
    QVERIFY(!read->name.isNull());
    QVERIFY(read->note.isNull());
    QCOMPARE(read->ordCmpgnStatus, 4000000000u);
    QCOMPARE(read->ordDate, order.ordDate);
    QCOMPARE(read->history.at(0).toMap().value(QStringLiteral("at")).toDateTime(),
             QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));

    const QList<SampleOrderVO> all = m_model->getAllItems<SampleOrderVO>();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first(), *read);
    // An id without a row gives no record, rather than one with default values.
    QVERIFY(!m_model->getItem<SampleOrderVO>(order.id + 1));
}

void tst_LocalDataModel::updateChangesUpdatedAtNotCreatedAt()
{
    SampleOrderVO order = sampleOrder();
    QVERIFY(m_model->saveItem(order));
    const int id = order.id;
    // created_at and updated_at are not properties of the order, so they are read from the raw
    // row.
    const QVariantMap inserted = rawRow(*m_model, QStringLiteral("SampleOrd_Tbl"), id);
    QCOMPARE(inserted.value(QStringLiteral("created_at")).toDateTime(), m_time->now());
    QCOMPARE(inserted.value(QStringLiteral("updated_at")).toDateTime(), m_time->now());
    QCOMPARE(inserted.value(QStringLiteral("marked_for_deletion")), QVariant(false));

    // Noted before the clock moves, since m_time->now() gives the later time from then on.
    const QDateTime insertedAt = m_time->now();
    m_time->advance(60000);
    order.count = 9;
    QVERIFY(m_model->saveItem(order));
    // The record already has an id, so the second save updates that row and adds none.
    QCOMPARE(order.id, id);
    const QVariantMap updated = rawRow(*m_model, QStringLiteral("SampleOrd_Tbl"), id);
    QCOMPARE(updated.value(QStringLiteral("created_at")).toDateTime(), insertedAt);
    QCOMPARE(updated.value(QStringLiteral("updated_at")).toDateTime(), m_time->now());
    QCOMPARE(m_model->getAllItems<SampleOrderVO>().size(), 1);
    QCOMPARE(m_model->getItem<SampleOrderVO>(id)->count, 9);

    // Dates order chronologically in raw queries.
    SampleOrderVO later = sampleOrder();
    // A later date, saved as a second row, so that MAX has two values to choose between.
    later.ordDate = order.ordDate.addDays(40);
    QVERIFY(m_model->saveItem(later));
    const SqlResult max = m_model->getItemsByQuery(
        QStringLiteral("SELECT MAX(ordDate) AS latest FROM SampleOrd_Tbl;"));
    // The column holds milliseconds since the epoch, so MAX and ORDER BY compare numbers and need
    // no date parsing.
    QCOMPARE(max.data.first().toMap().value(QStringLiteral("latest")).toLongLong(),
             later.ordDate.toMSecsSinceEpoch());
}

void tst_LocalDataModel::idsAreNeverReused()
{
    QList<SampleOrderVO> orders{sampleOrder(), sampleOrder(), sampleOrder()};
    QVERIFY(m_model->saveAllItems(orders));
    // In a fresh database the three rows get the ids 1, 2 and 3.
    QCOMPARE(orders.at(2).id, 3);
    QVERIFY(m_model->deleteItem(orders.at(2)));
    // deleteItem removes the row but leaves the id in the caller's record.
    QCOMPARE(orders.at(2).id, 3);
    QVERIFY(m_model->deleteAllItems<SampleOrderVO>());
    QVERIFY(m_model->getAllItems<SampleOrderVO>().isEmpty());

    // Reopening shows that the highest id handed out is remembered in the file and not just by the
    // running model.
    m_model->tearDown();
    QVERIFY(m_model->connect());
    SampleOrderVO fresh = sampleOrder();
    QVERIFY(m_model->saveItem(fresh));
    // 4 although the table is empty. A plain SQLite integer key would begin at 1 again, and an old
    // record still carrying id 1 would then point at a stranger's row.
    QCOMPARE(fresh.id, 4);
}

void tst_LocalDataModel::updateOfAVanishedRowInsertsUnderANewId()
{
    SampleOrderVO order = sampleOrder();
    QVERIFY(m_model->saveItem(order));
    const int oldId = order.id;
    // Deletes behind the record's back: order still carries the id of a row that is gone.
    QVERIFY(m_model->deleteItemsByQuery(QStringLiteral("DELETE FROM SampleOrd_Tbl;")));

    order.count = 42;
    // An update by id would match no row and lose the data without an error, so the save has to
    // notice this and insert instead.
    QVERIFY(m_model->saveItem(order));
    QVERIFY(order.id > oldId);
    const QList<SampleOrderVO> all = m_model->getAllItems<SampleOrderVO>();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().count, 42);
}

void tst_LocalDataModel::olderTableLayoutGainsTheNewColumns()
{
    SampleOldLayoutVO old;
    old.name = QStringLiteral("from last release");
    old.retired = QStringLiteral("kept");
    QVERIFY(m_model->saveItem(old));
    // Closing and connecting again stands for the start of the newer release on the older file.
    m_model->tearDown();
    QVERIFY(m_model->connect());

    // The first use of SampleOrderVO finds its table present but short of columns and adds them;
    // the existing row stays.
    const QList<SampleOrderVO> read = m_model->getAllItems<SampleOrderVO>();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().name, QStringLiteral("from last release"));
    // The added columns are NULL in the old row and are read as such: count becomes 0, not its
    // default -1, and note becomes null, not "none".
    QCOMPARE(read.first().count, 0);
    QVERIFY(read.first().note.isNull());
    QVERIFY(read.first().lines.isEmpty());

    QStringList columns;
    for (const SqlColumn& column :
         m_model->sqlConnection()->columns(QStringLiteral("SampleOrd_Tbl")))
        columns.append(column.name);
    QVERIFY(columns.contains(QStringLiteral("enablePrsnlInd")));
    QVERIFY(columns.contains(QStringLiteral("lines")));
    // A column the newer type does not know is left in place along with its data.
    QVERIFY(columns.contains(QStringLiteral("retired")));

    SampleOrderVO order = sampleOrder();
    QVERIFY(m_model->saveItem(order));
    // A full order also fits the extended table and comes back unchanged.
    QCOMPARE(*m_model->getItem<SampleOrderVO>(order.id), order);
}

void tst_LocalDataModel::getAllSkipsRowsMarkedOrUnmarkedForDeletion()
{
    SampleOrderVO kept = sampleOrder();
    QVERIFY(m_model->saveItem(kept));
    // This insert names no marked_for_deletion, so the column is NULL, neither false nor true.
    QVERIFY(
        m_model->executeQuery(QStringLiteral("INSERT INTO SampleOrd_Tbl (name) VALUES ('raw');")));
    QVERIFY(m_model->executeQuery(QStringLiteral(
        "INSERT INTO SampleOrd_Tbl (name, marked_for_deletion) VALUES ('gone', 1);")));

    const QList<SampleOrderVO> all = m_model->getAllItems<SampleOrderVO>();
    // Only the row explicitly marked false is listed: NULL and 1 are both left out.
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().id, kept.id);
    // The raw row took the next id. A lookup by id does not apply the deletion filter, so it finds
    // the row getAllItems skips.
    const std::optional<SampleOrderVO> raw = m_model->getItem<SampleOrderVO>(kept.id + 1);
    QVERIFY(raw);
    QCOMPARE(raw->name, QStringLiteral("raw"));
}

void tst_LocalDataModel::boundValuesAreStoredLiterally()
{
    // A table for the hostile text to aim at: if the name were pasted into the statement, this
    // table would be gone.
    QVERIFY(m_model->executeQuery(QStringLiteral("CREATE TABLE UserVO_Tbl (id integer);")));
    SampleOrderVO order = sampleOrder();
    order.name = QStringLiteral("x'); DROP TABLE UserVO_Tbl;--");
    // Quotes in both a key and a value of the map, which is itself stored as text.
    order.extra = {{QStringLiteral("q\"uote"), QStringLiteral("'); DELETE FROM SampleOrd_Tbl;--")}};
    QVERIFY(m_model->saveItem(order));
    // The first save inserts and the second updates, so both statements are tried with the same
    // values.
    QVERIFY(m_model->saveItem(order));

    const std::optional<SampleOrderVO> read = m_model->getItem<SampleOrderVO>(order.id);
    QCOMPARE(read->name, order.name);
    QCOMPARE(read->extra, order.extra);
    QVERIFY(m_model->sqlConnection()->hasTable(QStringLiteral("UserVO_Tbl")));
    const SqlResult found =
        m_model->getItemsByQuery(QStringLiteral("SELECT id FROM SampleOrd_Tbl WHERE name = @name;"),
                                 {{QStringLiteral("@name"), order.name}});
    // Found by its exact text, so the stored name is neither escaped nor cut.
    QCOMPARE(found.data.size(), 1);
}

void tst_LocalDataModel::oneRowTableUpdatesItsRow()
{
    SampleSettingsVO first;
    first.market = QStringLiteral("FR");
    QVERIFY(m_model->saveSingleRow(first));
    SampleSettingsVO second;
    second.market = QStringLiteral("DE");
    // second has no id of its own, yet saveSingleRow updates the row that exists and hands over
    // its id instead of adding another.
    QVERIFY(m_model->saveSingleRow(second));
    QCOMPARE(second.id, first.id);

    const QList<SampleSettingsVO> all = m_model->getAllItems<SampleSettingsVO>();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().market, QStringLiteral("DE"));
}

void tst_LocalDataModel::databaseErrorsAreReportedAndRolledBack()
{
    // Creates the table, without which the trigger could not be attached to it.
    QVERIFY(m_model->getAllItems<SampleOrderVO>().isEmpty());
    // RAISE(ABORT) makes the insert fail with the given text, a real database error for one chosen
    // record while the others still go in.
    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SampleOrd_Tbl WHEN NEW.name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));

    SampleOrderVO bad = sampleOrder();
    bad.name = QStringLiteral("bad");
    QVERIFY(!m_model->saveItem(bad));
    // No row was stored, so the record must not look saved.
    QCOMPARE(bad.id, 0);
    QVERIFY(m_model->lastError().contains(QStringLiteral("refused")));
    // A transaction left open here would swallow the saves that follow.
    QVERIFY(!m_model->sqlConnection()->inTransaction());

    // A database error moves on to the next record; the result tells that one failed.
    QList<SampleOrderVO> orders{sampleOrder(), bad, sampleOrder()};
    // Rows 1 and 3 are stored and keep their ids though the call returns false; the caller finds
    // the failed record by its id of 0. saveBatch is the call for all or nothing.
    QVERIFY(!m_model->saveAllItems(orders));
    QVERIFY(orders.at(0).id > 0);
    QCOMPARE(orders.at(1).id, 0);
    QVERIFY(orders.at(2).id > 0);
    QCOMPARE(m_model->getAllItems<SampleOrderVO>().size(), 2);
}

void tst_LocalDataModel::batchSaveIsAllOrNothing()
{
    QList<SampleOrderVO> stored{sampleOrder(), sampleOrder()};
    QVERIFY(m_model->saveBatch(stored));
    QCOMPARE(stored.at(0).id, 1);
    QCOMPARE(stored.at(1).id, 2);
    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SampleOrd_Tbl WHEN NEW.name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));

    // Updates, then an insert that fails: nothing of the batch stays, no new record has an id.
    QList<SampleOrderVO> batch = stored;
    batch[0].count = 41;
    batch[1].count = 42;
    SampleOrderVO fresh = sampleOrder();
    SampleOrderVO bad = sampleOrder();
    bad.name = QStringLiteral("bad");
    batch << fresh << bad;
    QVERIFY(!m_model->saveBatch(batch));
    QVERIFY(m_model->lastError().contains(QStringLiteral("refused")));
    QVERIFY(!m_model->sqlConnection()->inTransaction());
    // The insert of fresh had gone through before bad was refused. Its row is undone, so the id
    // has to be taken back as well.
    QCOMPARE(batch.at(2).id, 0);
    QCOMPARE(batch.at(3).id, 0);
    // The counts 41 and 42 were undone too: the table equals stored, while the caller's batch
    // keeps its changed values.
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), stored);

    // Nested values that change from row to row, and back, are each stored as they are.
    batch.removeLast();
    batch[1].address.city = QStringLiteral("Nantes");
    batch[1].lines.removeLast();
    batch[2].extra.clear();
    QVERIFY(m_model->saveBatch(batch));
    // 3 and not 4: the rollback also undid the counting of ids, so the failed attempt used none
    // up.
    QCOMPARE(batch.at(2).id, 3);
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), batch);
}

void tst_LocalDataModel::replacingAllRowsIsOneTransaction()
{
    QList<SampleOrderVO> first{sampleOrder(), sampleOrder()};
    first[1].name = QStringLiteral("second");
    QVERIFY(m_model->replaceAllItems(first));
    QVERIFY(first.at(0).id > 0 && first.at(1).id > first.at(0).id);
    // These copies already have ids, which replaceAllItems does not take as a request to update:
    // the old rows go and the records get new ids.
    QList<SampleOrderVO> again = first;
    QVERIFY(m_model->replaceAllItems(again));
    QList<SampleOrderVO> stored = m_model->getAllItems<SampleOrderVO>();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(1).name, QStringLiteral("second"));
    // The new id must be in the caller's list too, or a later save of that record would miss its
    // row.
    QCOMPARE(stored.at(0).id, again.at(0).id);

    // A refused row keeps every previous row and gives the new records no ids.
    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SampleOrd_Tbl WHEN NEW.name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    QList<SampleOrderVO> failing{sampleOrder(), sampleOrder()};
    failing[1].name = QStringLiteral("bad");
    QVERIFY(!m_model->replaceAllItems(failing));
    // This record was accepted and only the one after it refused, yet it gets no id, because its
    // row was undone.
    QCOMPARE(failing.at(0).id, 0);
    QVERIFY(!m_model->sqlConnection()->inTransaction());
    // The old rows had to make way for the new ones, so finding them again shows that the delete
    // belongs to the same transaction.
    stored = m_model->getAllItems<SampleOrderVO>();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).id, again.at(0).id);

    QList<SampleOrderVO> none;
    // An empty list is a valid replacement and clears the table.
    QVERIFY(m_model->replaceAllItems(none));
    QVERIFY(m_model->getAllItems<SampleOrderVO>().isEmpty());
}

// A list long enough to go in by groups of rows and a rest: every record is stored in order
// under the id it is given, ids are never reused, and a refused row in a later group keeps
// every previous row and gives no record an id.
void tst_LocalDataModel::aLongListIsReplacedWholeInOrder()
{
    constexpr int COUNT = 157; // a prime: some rows are left after the whole groups
    QList<SampleOrderVO> list;
    for (int i = 0; i < COUNT; ++i) {
        SampleOrderVO order = sampleOrder();
        order.name = QStringLiteral("order %1").arg(i);
        // The nested address changes at every third record, so a value carried over from the row
        // before would be noticed.
        order.address.city = i % 3 ? QStringLiteral("Lyon") : QStringLiteral("Nantes");
        list.append(order);
    }
    QVERIFY(m_model->replaceAllItems(list));
    // Ids rise by one in list order, so a group of rows must not mix up which record gets which
    // id.
    for (int i = 1; i < COUNT; ++i)
        QCOMPARE(list.at(i).id, list.at(i - 1).id + 1);
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), list);

    QList<SampleOrderVO> again = list;
    QVERIFY(m_model->replaceAllItems(again));
    // In a fresh database the first list takes the ids 1 to 157, so the second begins at 158,
    // although the first rows are gone by then.
    QCOMPARE(again.first().id, list.last().id + 1);
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), again);

    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SampleOrd_Tbl WHEN NEW.name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    // Refuses a row well inside the list, then the very last one, index 156, when all the others
    // have already gone in.
    for (const int refused : {100, COUNT - 1}) {
        QList<SampleOrderVO> failing = list;
        for (SampleOrderVO& order : failing)
            order.id = 0;
        failing[refused].name = QStringLiteral("bad");
        QVERIFY(!m_model->replaceAllItems(failing));
        QVERIFY(!m_model->sqlConnection()->inTransaction());
        QVERIFY(std::all_of(failing.begin(), failing.end(),
                            [](const SampleOrderVO& order) { return order.id == 0; }));
        // The rows of the last successful replacement, ids included, are all back.
        QCOMPARE(m_model->getAllItems<SampleOrderVO>(), again);
    }
}

void tst_LocalDataModel::batchSavedAloneLeavesOnlyItsRecords()
{
    QList<SampleOrderVO> stored{sampleOrder(), sampleOrder(), sampleOrder()};
    QVERIFY(m_model->saveBatch(stored));

    // The first changed, the second dropped, the third as it was, one new: ids stay.
    QList<SampleOrderVO> kept{stored.at(0), stored.at(2), sampleOrder()};
    kept[0].count = 41;
    QVERIFY(m_model->saveBatchAlone(kept));
    QCOMPARE(kept.at(0).id, stored.at(0).id);
    QCOMPARE(kept.at(1).id, stored.at(2).id);
    QVERIFY(kept.at(2).id > stored.at(2).id);
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), kept);

    // A refused insert, and a refused delete, each leave every row as it was.
    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SampleOrd_Tbl WHEN NEW.name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    QList<SampleOrderVO> failing{kept.at(0), sampleOrder()};
    // A change to an existing row ahead of the refused insert, to show that the update is undone
    // with it.
    failing[0].count = 7;
    failing[1].name = QStringLiteral("bad");
    QVERIFY(!m_model->saveBatchAlone(failing));
    QCOMPARE(failing.at(1).id, 0);
    QVERIFY(!m_model->sqlConnection()->inTransaction());
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), kept);
    // Now the delete is refused: saving the shorter list has to remove the two rows that are not
    // in it, and the trigger stops that.
    QVERIFY(
        m_model->executeQuery(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON SampleOrd_Tbl "
                                             "BEGIN SELECT RAISE(ABORT, 'kept'); END;")));
    QList<SampleOrderVO> shorter{kept.at(0)};
    shorter[0].count = 8;
    QVERIFY(!m_model->saveBatchAlone(shorter));
    QVERIFY(m_model->lastError().contains(QStringLiteral("kept")));
    QVERIFY(!m_model->sqlConnection()->inTransaction());
    // The change of count to 8 must not remain either: updating and deleting stand or fall
    // together.
    QCOMPARE(m_model->getAllItems<SampleOrderVO>(), kept);

    // With the trigger still there, clearing the table below would be refused. The insert trigger
    // can stay, as an empty list inserts nothing.
    QVERIFY(m_model->executeQuery(QStringLiteral("DROP TRIGGER keep;")));
    QList<SampleOrderVO> none;
    QVERIFY(m_model->saveBatchAlone(none));
    QVERIFY(m_model->getAllItems<SampleOrderVO>().isEmpty());
}

void tst_LocalDataModel::closedDatabaseAndFaultyRecordsReachTheCaller()
{
    SampleNoIdVO noId;
    QVERIFY(!m_model->saveItem(noId));
    QVERIFY(m_model->lastError().contains(QStringLiteral("id")));
    // Starts as true, so the check below passes only if the call itself sets it to false.
    bool ok = true;
    m_model->getAllItems<SampleNoIdVO>(&ok);
    QVERIFY(!ok);

    m_model->tearDown();
    QVERIFY(!m_model->sqlConnection());
    // With the database closed, each call has to report failure to its caller rather than use the
    // missing connection.
    SampleOrderVO order = sampleOrder();
    QVERIFY(!m_model->saveItem(order));
    QList<SampleOrderVO> orders{sampleOrder(), sampleOrder()};
    QVERIFY(!m_model->saveAllItems(orders));
    QVERIFY(!m_model->saveBatch(orders));
    ok = true;
    QVERIFY(!m_model->getItem<SampleOrderVO>(1, &ok));
    // No record comes back in either case; ok tells a closed database from an id that has no row.
    QVERIFY(!ok);
    QVERIFY(!m_model->deleteItem(order));
    QVERIFY(!m_model->deleteAllItems<SampleOrderVO>());
    QVERIFY(!m_model->getItemsByQuery(QStringLiteral("SELECT 1;")));
    // Returns nothing to check: the point is that it can be called on a closed database.
    m_model->vacuumDb();
}

void tst_LocalDataModel::rawQueriesTellFailureFromEmpty()
{
    QVERIFY(m_model->getAllItems<SampleOrderVO>().isEmpty());
    const SqlResult empty =
        m_model->getItemsByQuery(QStringLiteral("SELECT * FROM SampleOrd_Tbl;"));
    // ok says that the statement ran, hasData() that it gave rows. A caller looking only at the
    // rows would take an error for an empty table.
    QVERIFY(empty.ok);
    QVERIFY(!empty.hasData());

    const SqlResult failed = m_model->getItemsByQuery(QStringLiteral("SELECT * FROM NoSuch_Tbl;"));
    QVERIFY(!failed.ok);
    QVERIFY(!m_model->deleteItemsByQuery(QStringLiteral("DELETE FROM NoSuch_Tbl;")));
    // A failed statement does not close the database, and the connection is still usable after the
    // vacuum below.
    QVERIFY(m_model->isOpen());
    m_model->vacuumDb();
    QVERIFY(m_model->executeQuery(QStringLiteral("SELECT 1 AS one;")).hasData());
}

void tst_LocalDataModel::plainFileOpensWithTheSqliteShell()
{
    const QString shell = QStringLiteral("/usr/bin/sqlite3");
    if (!QFile::exists(shell))
        QSKIP("no sqlite3 shell");
    SampleOrderVO order = sampleOrder();
    QVERIFY(m_model->saveItem(order));
    // Closes the model's connection, so the shell reads a finished file that nobody else has open.
    m_model->tearDown();

    QProcess process;
    process.start(shell, {m_storage->filePath(QStringLiteral("localDb/bexaLocal.db")),
                          QStringLiteral("SELECT count(*) FROM SampleOrd_Tbl;")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // The saved order is counted by a program that knows nothing of the model, so the file is an
    // ordinary SQLite database.
    QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("1"));
}

// The upgrade's failure report compacts the file and copies it while it is open: the file
// itself, without any log beside it, must be small and hold every committed change.
void tst_LocalDataModel::compactedFileAloneHoldsEveryCommit()
{
    QList<SampleOrderVO> orders(300, sampleOrder());
    // 300 notes of 2000 characters make at least 600000 bytes, far above the size allowed below.
    for (SampleOrderVO& order : orders)
        order.note = QStringLiteral("n").repeated(2000);
    QVERIFY(m_model->saveBatch(orders));
    // Leaves one row. Deleting only marks pages as free, so the file would stay large without the
    // vacuum.
    QVERIFY(m_model->deleteItemsByQuery(QStringLiteral("DELETE FROM SampleOrd_Tbl WHERE id > @id;"),
                                        {{QStringLiteral("id"), orders.first().id}}));
    // With a write-ahead log, the result of a vacuum goes to the log first, so vacuumDb also has
    // to bring it into the main file while the model stays open.
    m_model->vacuumDb();

    const QString copy = m_storage->filePath(QStringLiteral("copy.db"));
    // Copies the main file only. A commit still waiting in the log would be missing from the copy.
    QVERIFY(QFile::copy(m_model->dbNativePath(), copy));
    QVERIFY(QFileInfo(copy).size() < 100000);
    SqlConnection db;
    QVERIFY2(db.open(copy), qPrintable(db.lastError()));
    const SqlResult rows = db.query(QStringLiteral("SELECT count(*) AS n FROM SampleOrd_Tbl;"));
    QVERIFY2(rows.hasData(), qPrintable(rows.error));
    QCOMPARE(rows.data.first().toMap().value(QStringLiteral("n")).toInt(), 1);
}

// Only the one save skips the wait for the disk; every later commit is synced again.
void tst_LocalDataModel::unsyncedSaveLeavesLaterCommitsSynced()
{
    SqlConnection& db = *m_model->sqlConnection();
    // The test rests on the write-ahead log: there, skipping the sync may lose the last commit in
    // a power cut but does not damage the file.
    QVERIFY(db.hasWriteAheadLog());
    const auto syncLevel = [&db] {
        const SqlResult level = db.query(QStringLiteral("PRAGMA synchronous;"));
        return level.hasData() ? level.data.first().toMap().value(QStringLiteral("synchronous"))
                               : QVariant();
    };
    // 2 is SQLite's FULL level, at which each commit waits for the disk.
    QCOMPARE(syncLevel().toInt(), 2);

    SampleOrderVO order = sampleOrder();
    // Lowers the level for this save alone and then puts it back, which the check below confirms
    // for an insert; the second save does the same for an update.
    QVERIFY(m_model->saveItemUnsynced(order));
    QVERIFY(order.id > 0);
    QCOMPARE(syncLevel().toInt(), 2);
    order.count = 9;
    QVERIFY(m_model->saveItemUnsynced(order));
    QCOMPARE(m_model->getItem<SampleOrderVO>(order.id)->count, 9);
    QCOMPARE(syncLevel().toInt(), 2);

    // Reopened, the row is there and commits are synced from the start.
    m_model->tearDown();
    QVERIFY(m_model->connect());
    QCOMPARE(m_model->getItem<SampleOrderVO>(order.id)->count, 9);
    QCOMPARE(syncLevel().toInt(), 2);
}

// Needs no display, and the generated moc code follows because the sample records and the test
// class are declared in this .cpp.
QTEST_GUILESS_MAIN(tst_LocalDataModel)
#include "tst_LocalDataModel.moc"
