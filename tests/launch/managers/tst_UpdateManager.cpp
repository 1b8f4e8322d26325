/*
 * Drives the local database migration end to end: old tables go in, a manager run follows, and the
 * checks look at the resulting tables, the stored version number and the outcome event. Most tests
 * write the databases through one App, let it go out of scope, and open a second App on the same
 * storage, since the data passes between them only through the files. The record structs stand for
 * the layouts before and after an upgrade, and their initial values double as the column defaults
 * the tests look for. Delays run on a fake clock where a test creates one; the report test waits
 * in the real event loop for a fake gateway. PersistenceModel and the log switch are static and
 * outlive a test, so they are reset around each one.
 */
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/SqlConnection.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerVO.h"
#include "launch/events/AppUpgradeEvents.h"
#include "launch/managers/UpdateManager.h"
#include "launch/model/AppUpgradeModel.h"
#include "shell/events/AppEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Record layouts of the previous version (V1) and of the running one (V2), stored by the
// project's own mapper in the tables the migration keeps.
struct UpgradeUserV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "UserVO_Tbl")
    Q_PROPERTY(QString marketCode MEMBER marketCode)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(int isRep MEMBER isRep)
    Q_PROPERTY(int isSetupDone MEMBER isSetupDone)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(uint visits MEMBER visits)
public:
    QString marketCode;
    QString langCode;
    int isRep = 0;
    int isSetupDone = 0;
    QString acctNr;
    // The mapper stores a uint in a text column: the hand-written table in
    // declaredTypesMatchWhateverTheirCase gives visits the text type and must count as unchanged
    // against this layout.
    uint visits = 0;
    // A defaulted comparison includes the StoredRecord base, so the inherited part has to compare
    // equal as well as the fields listed here.
    bool operator==(const UpgradeUserV1&) const = default;
};

// Deriving from V1 keeps the old columns and leaves only the added ones to declare. The table name
// is inherited too, because Qt looks up class info through the base meta objects.
struct UpgradeUserV2 : UpgradeUserV1 {
    Q_GADGET
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(bool optIn MEMBER optIn)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(QVariantMap extras MEMBER extras)
public:
    // The apostrophe is deliberate test data: written unescaped into a DEFAULT clause it would end
    // the SQL string early.
    QString nickName = QStringLiteral("it's new");
    bool optIn = false;
    // The fraction shows whether a real number survives the trip through the column default; a
    // rounded or integer default would fail the comparison.
    double ratio = 1.465;
    // A map has no column type of its own, so this default has to be written as a value the mapper
    // can read back as a map, again with an apostrophe inside.
    QVariantMap extras{{QStringLiteral("note"), QStringLiteral("it's kept")}};
    bool operator==(const UpgradeUserV2&) const = default;
};

struct UpgradeBrochureV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "BrochureVO_Tbl")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int pages MEMBER pages)
    Q_PROPERTY(QString legacyCode MEMBER legacyCode)
public:
    QString title;
    int pages = 0;
    // Present only in this layout, so a rebuild to V2 has to drop its column and still carry title
    // and pages.
    QString legacyCode;
    bool operator==(const UpgradeBrochureV1&) const = default;
};

// Repeats the fields instead of deriving from V1, because a derived gadget would still expose the
// inherited legacyCode property and the column would not count as removed.
struct UpgradeBrochureV2 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "BrochureVO_Tbl")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int pages MEMBER pages)
public:
    QString title;
    int pages = 0;
    bool operator==(const UpgradeBrochureV2&) const = default;
};

struct UpgradeWishlistV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "WishlistItemVO_Tbl")
    Q_CLASSINFO("Column:personal", "enablePrsnlInd")
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(int qty MEMBER qty)
    Q_PROPERTY(bool personal MEMBER personal)
public:
    QString itemName;
    int qty = 0;
    // Stored in the column enablePrsnlInd through the class info above. Matching old and new
    // columns by the field name would lose these values.
    bool personal = false;
    bool operator==(const UpgradeWishlistV1&) const = default;
};

// Cannot derive from V1 either: qty keeps its name but changes its type from int to QString.
struct UpgradeWishlistV2 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "WishlistItemVO_Tbl")
    Q_CLASSINFO("Column:personal", "enablePrsnlInd")
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(QString qty MEMBER qty)
    Q_PROPERTY(bool personal MEMBER personal)
public:
    QString itemName;
    // Differs from the quantities 3 and 5 that writePreviousVersion stores, so a "1" after the
    // migration can only be the default and not a carried value.
    QString qty = QStringLiteral("1");
    bool personal = false;
    bool operator==(const UpgradeWishlistV2&) const = default;
};

struct UpgradeMediaV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "MediaVO_Tbl")
    Q_PROPERTY(QString url MEMBER url)
public:
    QString url;
    bool operator==(const UpgradeMediaV1&) const = default;
};

struct UpgradeMediaV2 : UpgradeMediaV1 {
    Q_GADGET
    Q_PROPERTY(QString caption MEMBER caption)
public:
    QString caption = QStringLiteral("Bexa's pick");
    bool operator==(const UpgradeMediaV2&) const = default;
};

// The layout is the same before and after the upgrade, so one struct serves both the writing and
// the registered side, and its row has to come through untouched.
struct UpgradeServiceVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "ServiceVO_Tbl")
    Q_PROPERTY(QString save MEMBER save)
    Q_PROPERTY(QString getAppConfig MEMBER getAppConfig)
    Q_PROPERTY(QVariantMap serviveInfoList MEMBER serviveInfoList)
public:
    QString save;
    QString getAppConfig;
    QVariantMap serviveInfoList;
    bool operator==(const UpgradeServiceVO&) const = default;
};

// Tables the migration does not keep.
struct UpgradeProfileVO : StoredRecord {
    // Written to the encrypted database, while UpgradeLastUpdateVO goes to the plain one, so the
    // dropping of tables that are not kept is checked in both.
    Q_GADGET
    Q_CLASSINFO("Table", "RepProfileVO_Tbl")
    Q_PROPERTY(QString acctTyp MEMBER acctTyp)
public:
    QString acctTyp;
    bool operator==(const UpgradeProfileVO&) const = default;
};

struct UpgradeLastUpdateVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "LastUpdateVO_Tbl")
    Q_PROPERTY(QString stamp MEMBER stamp)
public:
    QString stamp;
    bool operator==(const UpgradeLastUpdateVO&) const = default;
};

// A record of a later feature that keeps only the rows not yet sent to the server.
struct UpgradeOfflineV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "OfflineCustomerVO_Tbl")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int inSync MEMBER inSync)
public:
    QString name;
    // 0 marks a row the server has not received, 1 a row already sent. The initial value therefore
    // makes a new record an unsent one.
    int inSync = 0;
    bool operator==(const UpgradeOfflineV1&) const = default;
};

struct UpgradeOfflineV2 : UpgradeOfflineV1 {
    Q_GADGET
    Q_PROPERTY(QString phone MEMBER phone)
public:
    QString phone = QStringLiteral("");
    bool operator==(const UpgradeOfflineV2&) const = default;
};

namespace {
// Stored before each test. A migration that completes or finds no change replaces it with 2.1.0,
// and a failed one must leave it as it is.
const QString OLD_VERSION = QStringLiteral("2.0.5");

// The three databases and the upgrade beans as the container wires them at an app start.
struct App {
    // The order of the members matters: the context and the recorder both take the bus, so it is
    // built first and destroyed last.
    EventBus bus;
    Context context{bus};
    // These are raw pointers handed out by the context and are not deleted here. They stay usable
    // only as long as this App does.
    LocalDataModel* plain = context.add<LocalDataModel>(QStringLiteral("localModel"));
    EncryptedLocalDataModel* encrypted =
        context.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
    NativeLocalDataModel* native =
        context.add<NativeLocalDataModel>(QStringLiteral("nativeLocalDataModel"));
    AppUpgradeModel* upgrade = context.add<AppUpgradeModel>(QStringLiteral("appUpgradeModel"));
    UpdateManager* manager = context.add<UpdateManager>(QStringLiteral("updateManager"));
    // Built before the constructor body runs, so it is already listening when the context starts.
    BusRecorder recorder{bus};

    App()
    {
        // The context starts only after all beans were added by the member initialisers above, and
        // the databases are connected after that. A test can therefore use every database as soon
        // as it has an App.
        context.start();
        plain->connect();
        encrypted->connect();
        native->connect();
        upgrade->setIsAppUpgrading(true);
    }

    // The record layouts of the running version.
    void keepRunningLayouts(bool withMedia = true)
    {
        // Registration has to come before loadDataBaseSchema, which compares the stored tables
        // with these layouts.
        manager->keepTable(RecordType::of<UpgradeUserV2>());
        manager->keepTable(RecordType::of<UpgradeBrochureV2>());
        manager->keepTable(RecordType::of<UpgradeWishlistV2>());
        manager->keepTable(RecordType::of<UpgradeServiceVO>());
        // Without this layout an existing MediaVO_Tbl is still a table to keep but has nothing to
        // be compared with, which is the failure keptTableWithoutRecordTypeFails provokes.
        if (withMedia)
            manager->keepTable(RecordType::of<UpgradeMediaV2>());
    }

    // Adds up the three ways a migration can end. 0 means it is still running, 1 that it ended
    // exactly once, and 2 or more that a late timer or a second path reported again.
    int outcomes() const
    {
        return recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE) +
               recorder.count(AppEvent::APP_LOCAL_DATA_NO_CHANGE) +
               recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL);
    }
};

template <class T>
void save(RecordDataModel* db, T record)
{
    // The check returns from this helper only; the calling test records the failure but runs on.
    // The record is a copy, so the id that saveItem assigns is not seen by the caller, and a test
    // that needs the id calls saveItem directly.
    QVERIFY2(db->saveItem(record), qPrintable(db->lastError()));
}

QStringList tables(SqlConnection* db)
{
    QStringList names = db->tableNames();
    // AUTOINCREMENT makes SQLite create sqlite_sequence, which cannot be dropped and would
    // otherwise show up in every list of remaining tables.
    names.removeIf([](const QString& name) { return name.startsWith(QLatin1String("sqlite_")); });
    return names;
}

QString createSql(SqlConnection* db, const QString& table)
{
    // Reads the declaration text SQLite keeps for the table, which shows type names, defaults and
    // quoting as they were written. An unknown table gives an empty string rather than an error,
    // since each step from the missing row on falls back to an empty value.
    return db
        ->query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = @name;"),
                {{QStringLiteral("name"), table}})
        .data.value(0)
        .toMap()
        .value(QStringLiteral("sql"))
        .toString();
}

void touch(const QString& path)
{
    // Opening for writing creates the file empty, or empties one that exists. It does not create
    // folders, so the parent has to be there already.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList columnNames(SqlConnection* db, const QString& table)
{
    QStringList names;
    for (const SqlColumn& column : db->columns(table))
        names.append(column.name);
    return names;
}

// The databases as the previous version left them: a user row per market, brochures with a
// field since removed, wishlist lines whose quantity became a text, an empty media table,
// the service list, tables that are not kept, and native tables.
void writePreviousVersion(bool withRunningLayout = false)
{
    // Lives until the function returns, so the test opens its own App only after this one is gone.
    App app;
    UpgradeUserV1 rep;
    rep.marketCode = QStringLiteral("US");
    rep.langCode = QStringLiteral("en");
    rep.isRep = 1;
    rep.isSetupDone = 1;
    rep.acctNr = QStringLiteral("1001");
    // Leaves isRep at 0 and acctNr unset, so the two user rows differ in more than their market
    // and a mix-up between them would show.
    UpgradeUserV1 customer;
    customer.marketCode = QStringLiteral("CA");
    customer.langCode = QStringLiteral("fr");
    customer.isSetupDone = 1;
    UpgradeServiceVO service;
    service.save = QStringLiteral("https://gateway.example.com/save");
    if (withRunningLayout) {
        // Aggregate initialisation: rep fills the V1 base and the added fields take their initial
        // values, giving the same contents a rebuilt row would have.
        save(app.encrypted, UpgradeUserV2{rep});
        save(app.encrypted, UpgradeUserV2{customer});
        save(app.plain, UpgradeBrochureV2{{}, QStringLiteral("Spring"), 24});
        save(app.plain,
             UpgradeWishlistV2{{}, QStringLiteral("Lipstick"), QStringLiteral("3"), true});
        // No media row is saved. This call is what leaves an empty MediaVO_Tbl behind, already in
        // the running layout here and in the old one in the branch below.
        QVERIFY(app.plain->deleteAllItems<UpgradeMediaV2>());
    } else {
        save(app.encrypted, rep);
        save(app.encrypted, customer);
        // The leading empty braces initialise the StoredRecord base, which comes before the fields
        // in aggregate initialisation.
        save(app.plain, UpgradeBrochureV1{{}, QStringLiteral("Spring"), 24, QStringLiteral("L1")});
        save(app.plain, UpgradeBrochureV1{{}, QStringLiteral("Summer"), 32, QStringLiteral("L2")});
        save(app.plain, UpgradeWishlistV1{{}, QStringLiteral("Lipstick"), 3, true});
        save(app.plain, UpgradeWishlistV1{{}, QStringLiteral("Mascara"), 5});
        QVERIFY(app.plain->deleteAllItems<UpgradeMediaV1>());
    }
    save(app.plain, service);
    save(app.encrypted, UpgradeProfileVO{{}, QStringLiteral("REP")});
    save(app.plain, UpgradeLastUpdateVO{{}, QStringLiteral("yesterday")});
    SqlConnection* native = app.native->sqlc();
    QVERIFY(native->execute(QStringLiteral(
        "CREATE TABLE ProductVO_Tbl (id integer PRIMARY KEY AUTOINCREMENT,lineNr text);")));
    // Shares its name with a kept table of the encrypted database. Native tables are dropped
    // whatever they are called, so this one must go while its namesake stays.
    QVERIFY(native->execute(QStringLiteral(
        "CREATE TABLE UserVO_Tbl (id integer PRIMARY KEY AUTOINCREMENT,marketCode text);")));
}
} // namespace

class tst_UpdateManager : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function, and around every row of a test
    // that has a _data function, so rows do not see each other's databases.
    void init();
    void cleanup();
    void rebuildsChangedTablesKeepingTheirRows();
    void unchangedLayoutEndsAtOnceWithNoChange();
    void declaredTypesMatchWhateverTheirCase_data();
    void declaredTypesMatchWhateverTheirCase();
    void tableWithoutBookkeepingColumnsKeepsItsRowsVisible();
    void failedStatementLeavesTheTableAndSendsTheReport();
    void keptTableWithoutRecordTypeFails_data();
    void keptTableWithoutRecordTypeFails();
    void keptRowsRuleKeepsOnlyUnsentRows_data();
    void keptRowsRuleKeepsOnlyUnsentRows();
    void customersAddedOfflineOutliveTheUpgrade_data();
    void customersAddedOfflineOutliveTheUpgrade();
    void watchdogTime_data();
    void watchdogTime();
    void watchdogEndsOnlyAnUnfinishedMigration();

private:
    // Declared before the platform fake and released after it, in cleanup as well as on
    // destruction.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakePlatformInfo> m_platform;
};

void tst_UpdateManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_platform = std::make_unique<FakePlatformInfo>();
    // Runs after the new storage exists and before the version is set, so values held from the
    // previous test do not mix with this one's.
    PersistenceModel::unload();
    PersistenceModel::setValue(QStringLiteral("versionNumber"), OLD_VERSION);
    Utils::enableLog = false;
}

void tst_UpdateManager::cleanup()
{
    // Needed because the report test switches logging on. Cleanup also runs when a check ends a
    // test early, so the switch does not leak into the next test.
    Utils::enableLog = false;
    PersistenceModel::unload();
    m_platform.reset();
    m_storage.reset();
}

void tst_UpdateManager::rebuildsChangedTablesKeepingTheirRows()
{
    writePreviousVersion();
    FakeTime time;
    App app;
    app.keepRunningLayouts();
    // Read through the V1 layout, because the added columns do not exist until the migration has
    // run. With two users saved into a new table the last id is 2.
    const int lastUserId = app.encrypted->getAllItems<UpgradeUserV1>().last().id;

    app.manager->loadDataBaseSchema(1);
    // The rebuilt outcome is held back by REBUILT_DELAY_MS, so nothing may be reported when the
    // call returns. The fake clock then moves by exactly that delay.
    QCOMPARE(app.outcomes(), 0);
    time.advance(UpdateManager::REBUILT_DELAY_MS);

    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE), 1);
    QCOMPARE(app.outcomes(), 1);
    QCOMPARE(app.upgrade->errorStage(), UpdateManager::STAGE_COMPLETE);
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(),
             QStringLiteral("2.1.0"));

    SqlConnection* encrypted = app.encrypted->sqlConnection();
    SqlConnection* plain = app.plain->sqlConnection();
    // An added field: every row keeps its values and the new columns hold the defaults.
    const QList<UpgradeUserV2> users = app.encrypted->getAllItems<UpgradeUserV2>();
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(0).acctNr, QStringLiteral("1001"));
    QCOMPARE(users.at(0).isRep, 1);
    QCOMPARE(users.at(1).marketCode, QStringLiteral("CA"));
    // Both rows were written before these columns existed, so the values can only come from the
    // initial values of UpgradeUserV2.
    for (const UpgradeUserV2& user : users) {
        QCOMPARE(user.nickName, QStringLiteral("it's new"));
        QCOMPARE(user.optIn, false);
        QCOMPARE(user.ratio, 1.465);
        QCOMPARE(user.extras.value(QStringLiteral("note")).toString(), QStringLiteral("it's kept"));
    }
    // The key is still the autoincrement primary key: a new row follows the old ones.
    QVERIFY(createSql(encrypted, QStringLiteral("UserVO_Tbl"))
                .contains(QLatin1String("\"id\" integer primary key autoincrement")));
    UpgradeUserV2 added;
    QVERIFY(app.encrypted->saveItem(added));
    // With last id 2 the new row gets 3. A rebuild that lost the primary key or renumbered the
    // rows would not continue the sequence.
    QCOMPARE(added.id, lastUserId + 1);

    // A removed field: its column is gone, the rows stay.
    QVERIFY(!columnNames(plain, QStringLiteral("BrochureVO_Tbl"))
                 .contains(QStringLiteral("legacyCode")));
    const QList<UpgradeBrochureV2> brochures = app.plain->getAllItems<UpgradeBrochureV2>();
    // Both rows have to survive the loss of a column; the second is checked by value to show that
    // title and pages did not shift into each other's place.
    QCOMPARE(brochures.size(), 2);
    QCOMPARE(brochures.at(1).title, QStringLiteral("Summer"));
    QCOMPARE(brochures.at(1).pages, 32);

    // A field whose type changed: the old values are not carried, the initial value is.
    const QList<UpgradeWishlistV2> lines = app.plain->getAllItems<UpgradeWishlistV2>();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).itemName, QStringLiteral("Lipstick"));
    QCOMPARE(lines.at(0).qty, QStringLiteral("1"));
    QCOMPARE(lines.at(1).qty, QStringLiteral("1"));
    // A column named unlike its field is matched by its declared name and keeps its values.
    QCOMPARE(lines.at(0).personal, true);
    QCOMPARE(lines.at(1).personal, false);

    // The empty table is made once, with its defaults, quotes doubled.
    QVERIFY(createSql(plain, QStringLiteral("MediaVO_Tbl"))
                .contains(QLatin1String("\"caption\" text DEFAULT 'Bexa''s pick'")));
    // Saving a record of the running layout shows that the remade table accepts it, not only that
    // its declaration looks right.
    UpgradeMediaV2 media;
    media.url = QStringLiteral("https://img.example.com/a.jpg");
    QVERIFY(app.plain->saveItem(media));

    // Tables that are not kept are gone; so is every native table; SQLite's own stay.
    QCOMPARE(tables(encrypted), QStringList{QStringLiteral("UserVO_Tbl")});
    QStringList plainTables = tables(plain);
    // The list is sorted so that the comparison does not depend on the order in which the tables
    // were rebuilt.
    plainTables.sort();
    QCOMPARE(plainTables,
             (QStringList{QStringLiteral("BrochureVO_Tbl"), QStringLiteral("MediaVO_Tbl"),
                          QStringLiteral("ServiceVO_Tbl"), QStringLiteral("WishlistItemVO_Tbl")}));
    QVERIFY(tables(app.native->sqlc()).isEmpty());
    // Asked for by name because the tables helper filters it out.
    QVERIFY(plain->hasTable(QStringLiteral("sqlite_sequence")));
    QCOMPARE(app.plain->getAllItems<UpgradeServiceVO>().value(0).save,
             QStringLiteral("https://gateway.example.com/save"));
}

void tst_UpdateManager::unchangedLayoutEndsAtOnceWithNoChange()
{
    writePreviousVersion(true);
    FakeTime time;
    App app;
    app.keepRunningLayouts();
    // Taken before the migration and compared afterwards: an equal text shows the declaration was
    // left alone.
    const QString userSql = createSql(app.encrypted->sqlConnection(), QStringLiteral("UserVO_Tbl"));

    app.manager->loadDataBaseSchema(1);

    // The clock has not moved yet, so with nothing to rebuild the outcome must arrive within the
    // call itself, without the rebuilt delay.
    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_NO_CHANGE), 1);
    QCOMPARE(app.outcomes(), 1);
    QVERIFY(app.manager->isLocalDbUpdatedCorrectly());
    QCOMPARE(app.upgrade->errorStage(), UpdateManager::STAGE_NO_CHANGE);
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(),
             QStringLiteral("2.1.0"));
    QCOMPARE(createSql(app.encrypted->sqlConnection(), QStringLiteral("UserVO_Tbl")), userSql);
    // Tables that are not kept are dropped even though the outcome is no change; that outcome
    // speaks only of the kept tables.
    QVERIFY(!app.plain->sqlConnection()->hasTable(QStringLiteral("LastUpdateVO_Tbl")));
    QVERIFY(!app.encrypted->sqlConnection()->hasTable(QStringLiteral("RepProfileVO_Tbl")));
    QVERIFY(tables(app.native->sqlc()).isEmpty());
    // Moves on by the full base time to show that a watchdog started by the call does not report a
    // second outcome after the end.
    time.advance(UpdateManager::WATCHDOG_BASE_MS);
    QCOMPARE(app.outcomes(), 1);
}

void tst_UpdateManager::declaredTypesMatchWhateverTheirCase_data()
{
    // The four rows cross the case of the type names with an added field: two expect no change,
    // and two expect a rebuild that carries the values over.
    QTest::addColumn<QString>("integerType");
    QTest::addColumn<QString>("textType");
    QTest::addColumn<bool>("fieldAdded");
    QTest::newRow("lower case, unchanged") << "integer"
                                           << "text" << false;
    QTest::newRow("upper case, unchanged") << "INTEGER"
                                           << "TEXT" << false;
    QTest::newRow("lower case, field added") << "integer"
                                             << "text" << true;
    QTest::newRow("upper case, field added") << "INTEGER"
                                             << "TEXT" << true;
}

void tst_UpdateManager::declaredTypesMatchWhateverTheirCase()
{
    QFETCH(QString, integerType);
    QFETCH(QString, textType);
    QFETCH(bool, fieldAdded);
    {
        App writer;
        SqlConnection* db = writer.encrypted->sqlConnection();
        // Written by hand because the mapper would choose the case itself. %1 stands for the
        // integer type and %2 for the text type wherever they occur; the date and boolean columns
        // stay in lower case in every row.
        QVERIFY(db->execute(
            QStringLiteral("CREATE TABLE \"UserVO_Tbl\" (\"id\" %1 PRIMARY KEY AUTOINCREMENT,"
                           "\"marketCode\" %2,\"langCode\" %2,\"isRep\" %1,\"isSetupDone\" %1,"
                           "\"acctNr\" %2,\"visits\" %2,\"created_at\" date,\"updated_at\" date,"
                           "\"marked_for_deletion\" boolean);")
                .arg(integerType, textType)));
        for (const QString& market : {QStringLiteral("US"), QStringLiteral("MX")})
            QVERIFY(db->execute(QStringLiteral("INSERT INTO \"UserVO_Tbl\" (\"marketCode\","
                                               "\"isRep\",\"acctNr\",\"marked_for_deletion\") "
                                               "VALUES (@market, 1, '77', 0);"),
                                {{QStringLiteral("market"), market}}));
    }
    FakeTime time;
    App app;
    // Against V1 the table differs at most in the case of its types, so it must count as
    // unchanged. Against V2 it lacks four columns and has to be rebuilt.
    app.manager->keepTable(fieldAdded ? RecordType::of<UpgradeUserV2>()
                                      : RecordType::of<UpgradeUserV1>());

    app.manager->loadDataBaseSchema(1);
    time.advance(UpdateManager::REBUILT_DELAY_MS);

    QCOMPARE(app.recorder.count(fieldAdded ? AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE
                                           : AppEvent::APP_LOCAL_DATA_NO_CHANGE),
             1);
    // V1 can read the table in both cases, because V2 only adds columns to it.
    const QList<UpgradeUserV1> users = app.encrypted->getAllItems<UpgradeUserV1>();
    QCOMPARE(users.size(), 2);
    // The rows were inserted without an id and numbered from 1, so a rebuild has to copy the key
    // along with the other values.
    QCOMPARE(users.at(0).id, 1);
    QCOMPARE(users.at(1).marketCode, QStringLiteral("MX"));
    QCOMPARE(users.at(1).acctNr, QStringLiteral("77"));
    QCOMPARE(users.at(1).isRep, 1);
    const QString sql = createSql(app.encrypted->sqlConnection(), QStringLiteral("UserVO_Tbl"));
    // Case is ignored because an unchanged upper-case table keeps its INTEGER PRIMARY KEY
    // AUTOINCREMENT, while a rebuilt one is declared anew.
    QVERIFY2(sql.contains(QRegularExpression(QStringLiteral("\"id\" integer primary key "
                                                            "autoincrement"),
                                             QRegularExpression::CaseInsensitiveOption)),
             qPrintable(sql));
}

// A table an older writer made without the mapper's bookkeeping columns: they are added,
// and the rows are not taken for deleted ones.
void tst_UpdateManager::tableWithoutBookkeepingColumnsKeepsItsRowsVisible()
{
    {
        App writer;
        SqlConnection* db = writer.encrypted->sqlConnection();
        // Has updated_at but neither created_at nor marked_for_deletion, and no visits column
        // either. The migration has to add part of the bookkeeping, not all or nothing.
        QVERIFY(db->execute(QStringLiteral(
            "CREATE TABLE \"UserVO_Tbl\" (\"id\" integer primary key autoincrement,"
            "\"marketCode\" text,\"langCode\" text,\"isRep\" integer,\"isSetupDone\" integer,"
            "\"acctNr\" text,\"updated_at\" date);")));
        QVERIFY(db->execute(QStringLiteral(
            "INSERT INTO \"UserVO_Tbl\" (\"marketCode\",\"acctNr\") VALUES ('US','1001'),"
            "('MX','1002');")));
    }
    FakeTime time;
    App app;
    app.manager->keepTable(RecordType::of<UpgradeUserV2>());

    app.manager->loadDataBaseSchema(1);
    time.advance(UpdateManager::REBUILT_DELAY_MS);

    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE), 1);
    const QList<UpgradeUserV2> users = app.encrypted->getAllItems<UpgradeUserV2>();
    // If the added deletion mark were left without a usable value in the old rows, they could be
    // filtered out here and the list would come back shorter.
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(1).acctNr, QStringLiteral("1002"));
    QCOMPARE(users.at(1).nickName, QStringLiteral("it's new"));
}

// The device runs out of space while the rows are copied into the temporary table: the
// transaction leaves everything as it was, and the report carries the databases as they were
// before the migration.
void tst_UpdateManager::failedStatementLeavesTheTableAndSendsTheReport()
{
    qputenv("BEXA_ASSETS_DIR", QByteArrayLiteral(BEXA_TEST_DATA_DIR "/assets"));
    FakeGateway gateway;
    QVERIFY(gateway.start());
    // This answer switches the upgrade report on; the test checks it through isReportWanted before
    // it starts the migration.
    gateway.serve(
        QStringLiteral("/getAppConfig"),
        FakeGateway::Response::json(R"({"getAppConfigResp":{"appConfig":{"fullRepOrdering":)"
                                    R"({"enableAppUpgradeLogData":1}}}})"));
    gateway.serve(QStringLiteral("/save"),
                  FakeGateway::Response::json(R"({"logMsgResp":{"success":true}})"));
    {
        App writer;
        // Enough data to overflow the page limit set below: each acctNr has 4 + 1500 = 1504
        // characters, so 30 rows hold 45,120. With SQLite's default page of 4096 bytes that is
        // more than eleven pages, against two spare ones.
        for (int i = 0; i < 30; ++i) {
            UpgradeUserV1 user;
            // Only the first row carries this market, and the report is expected to take it from
            // there. The slash is sent as it is in mrktCd but has to be replaced in the archive's
            // file name.
            user.marketCode = i == 0 ? QStringLiteral("U/S") : QStringLiteral("CA");
            user.langCode = QStringLiteral("en");
            user.isRep = 1;
            user.isSetupDone = 1;
            user.acctNr = QString::number(1001 + i) + QString(1500, QLatin1Char('x'));
            save(writer.encrypted, user);
        }
        UpgradeServiceVO service;
        // The app reads its service addresses from this stored record, so pointing them at the
        // fake gateway brings both requests there.
        service.save = gateway.url(QStringLiteral("/save")).toString();
        service.getAppConfig = gateway.url(QStringLiteral("/getAppConfig")).toString();
        // The privateVersion given for the save service is what the report must send back as its
        // version, 3.1.
        service.serviveInfoList = {
            {QStringLiteral("save"), QVariantMap{{QStringLiteral("serviceGroup"), "BWS"},
                                                 {QStringLiteral("privateVersion"), "3.1"}}}};
        save(writer.plain, service);
    }
    QDir storage(m_storage->root());
    // Creates the folder for both files below, which are there only to be left out of the archive.
    QVERIFY(storage.mkpath(QStringLiteral("localDb/images")));
    touch(m_storage->filePath(QStringLiteral("localDb/images/cover.png")));
    touch(m_storage->filePath(QStringLiteral("localDb/.DS_Store")));
    // Switched on so that log.txt is written and can be searched at the end for the archive's
    // contents.
    Utils::enableLog = true;

    App app;
    app.keepRunningLayouts();
    SqlConnection* encrypted = app.encrypted->sqlConnection();
    const QString userSql = createSql(encrypted, QStringLiteral("UserVO_Tbl"));
    const int pages = encrypted->query(QStringLiteral("PRAGMA page_count;"))
                          .data.value(0)
                          .toMap()
                          .value(QStringLiteral("page_count"))
                          .toInt();
    // SQLite keeps max_page_count per connection and not in the file, so it has to be set on this
    // App's own connection, after the writer is gone. Two pages above the present size let the
    // migration begin but not finish the copy.
    QVERIFY(encrypted->execute(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages + 2)));
    app.upgrade->loadAppConfigrationXML();
    // The configuration arrives through the event loop, so the test waits for it; whether a report
    // is wanted must be known before the migration starts.
    QTRY_COMPARE(app.recorder.count(AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED), 1);
    QVERIFY(app.upgrade->isReportWanted());

    app.manager->loadDataBaseSchema(1);
    QVERIFY(app.manager->isDumpTaken());
    // The failure is announced only after the report has been sent, which is why the send event
    // can be checked at once on the next line without waiting.
    QTRY_COMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL), 1);
    QCOMPARE(app.recorder.count(AppUpgradeEvents::DATA_SEND_SUCCESSFULL), 1);
    QCOMPARE(app.outcomes(), 1);

    // The old table is intact and no temporary table is left behind.
    QCOMPARE(createSql(encrypted, QStringLiteral("UserVO_Tbl")), userSql);
    // Read through V1, the layout the rolled-back table still has.
    QCOMPARE(app.encrypted->getAllItems<UpgradeUserV1>().size(), 30);
    QCOMPARE(tables(encrypted), QStringList{QStringLiteral("UserVO_Tbl")});
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(), OLD_VERSION);

    // The report: stage and description of the failure, and the archive of the copy.
    QCOMPARE(gateway.requestCount(QStringLiteral("/save")), 1);
    const QJsonObject report = gateway.requestsTo(QStringLiteral("/save"))
                                   .first()
                                   .json()
                                   .object()
                                   .value("logMsg")
                                   .toObject();
    QCOMPARE(report.value("errorStage").toString(), UpdateManager::STAGE_FAIL);
    // SQLite words this error as "database or disk is full", so the description must carry the
    // database's own message.
    QVERIFY2(report.value("logDesc").toString().contains(QLatin1String("full")),
             qPrintable(report.value("logDesc").toString()));
    QCOMPARE(report.value("fnctnNm").toString(), AppUpgradeModel::FUNCTION_NAME);
    QCOMPARE(report.value("mrktCd").toString(), QStringLiteral("U/S"));
    QCOMPARE(report.value("devKey").toString(), QStringLiteral("gateway-test-key"));
    QCOMPARE(report.value("version").toString(), QStringLiteral("3.1"));
    const QString fileName = report.value("fileNm").toString();
    // The name is made of the version, market, language and time. U/S becomes U_S and the time
    // uses hyphens instead of colons, so the name holds no character that would split a path.
    QVERIFY2(QRegularExpression(
                 QStringLiteral(R"(^log_2\.1\.0_U_S_en_\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.zip$)"))
                 .match(fileName)
                 .hasMatch(),
             qPrintable(fileName));
    const QByteArray archive =
        QByteArray::fromBase64(report.value("logFile").toString().toLatin1());
    QTemporaryDir unpacked;
    QFile zip(unpacked.filePath(fileName));
    QVERIFY(zip.open(QIODevice::WriteOnly));
    zip.write(archive);
    // Closed before unzip starts, so that everything buffered has reached the file.
    zip.close();
    QProcess unzip;
    // Only lists the archive. The unzip program has to be installed on the machine that runs the
    // test.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), zip.fileName()});
    QVERIFY(unzip.waitForFinished());
    QCOMPARE(unzip.exitCode(), 0);
    const QString listing = QString::fromUtf8(unzip.readAllStandardOutput());
    // The search is case-sensitive, so nativeBexaLocal.db with its capital B does not satisfy the
    // search for bexaLocal.db; each database has to be present itself.
    for (const char* name : {"bexaLocal.db", "nativeBexaLocal.db"})
        QVERIFY2(listing.contains(QLatin1String(name)), qPrintable(listing));
    // The encrypted database stays out of the report, although it is the one whose migration
    // failed.
    QVERIFY2(!listing.contains(QLatin1String("encryptbexalocal.db")), qPrintable(listing));
    QVERIFY(!listing.contains(QLatin1String("cover.png")));
    QVERIFY(!listing.contains(QLatin1String(".DS_Store")));

    // The copy is gone, and the debug log holds the archive's length, never the archive.
    QVERIFY(!QFileInfo::exists(AppUpgradeModel::dumpFolder()));
    QFile log(m_storage->filePath(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    // The length is that of the base64 text as sent, not of the decoded archive.
    QVERIFY(logText.contains("\"logFile\":\"(" +
                             QByteArray::number(report.value("logFile").toString().size()) +
                             " characters)\""));
    // The first 200 characters are enough to recognise the archive, even if the log held only a
    // part of it.
    QVERIFY(!logText.contains(report.value("logFile").toString().left(200).toLatin1()));
    qunsetenv("BEXA_ASSETS_DIR");
}

void tst_UpdateManager::keptTableWithoutRecordTypeFails_data()
{
    QTest::addColumn<bool>("inEncrypted");
    // The two rows place the unmatched table in a different database each, which shows how far the
    // migration had come when it stopped.
    QTest::newRow("encrypted: the plain database is not compared") << true;
    QTest::newRow("plain: the native tables are dropped first") << false;
}

// No record class describes the kept media table (its feature declared none).
void tst_UpdateManager::keptTableWithoutRecordTypeFails()
{
    QFETCH(bool, inEncrypted);
    writePreviousVersion();
    if (inEncrypted) {
        App writer;
        // The encrypted database is compared first, so a media table here stops the migration
        // before it reaches the one in the plain database.
        QVERIFY(writer.encrypted->sqlConnection()->execute(
            QStringLiteral("CREATE TABLE \"MediaVO_Tbl\" (\"id\" integer primary key);")));
    }
    App app;
    app.keepRunningLayouts(false);

    app.manager->loadDataBaseSchema(1);

    // No fake clock is needed: a failure of this kind is reported within the call.
    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL), 1);
    QCOMPARE(app.outcomes(), 1);
    QCOMPARE(app.upgrade->errorStage(), UpdateManager::STAGE_FAIL);
    QVERIFY2(app.upgrade->errorDesc().contains(QLatin1String("MediaVO_Tbl")),
             qPrintable(app.upgrade->errorDesc()));
    if (inEncrypted)
        QVERIFY(app.plain->sqlConnection()->hasTable(QStringLiteral("LastUpdateVO_Tbl")));
    // Together with the check above this fixes the order: encrypted, then native, then plain. A
    // failure in the encrypted database leaves the native tables in place; a failure in the plain
    // one comes after they were dropped, so the list is empty exactly when inEncrypted is false.
    QCOMPARE(tables(app.native->sqlc()).isEmpty(), !inEncrypted);
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(), OLD_VERSION);
}

void tst_UpdateManager::keptRowsRuleKeepsOnlyUnsentRows_data()
{
    QTest::addColumn<bool>("withUnsent");
    QTest::newRow("unsent rows are kept, sent ones refilled by the sync") << true;
    QTest::newRow("no unsent row: dropped like any table") << false;
}

void tst_UpdateManager::keptRowsRuleKeepsOnlyUnsentRows()
{
    QFETCH(bool, withUnsent);
    {
        App writer;
        // With unsent rows the marks of Ana, Bo and Cy are 0, 1 and 0; otherwise all three are 1.
        // The sent row lies between the others, so the kept ids are not consecutive.
        save(writer.encrypted, UpgradeOfflineV1{{}, QStringLiteral("Ana"), withUnsent ? 0 : 1});
        save(writer.encrypted, UpgradeOfflineV1{{}, QStringLiteral("Bo"), 1});
        save(writer.encrypted, UpgradeOfflineV1{{}, QStringLiteral("Cy"), withUnsent ? 0 : 1});
    }
    FakeTime time;
    App app;
    // Keeps only rows whose inSync equals 0, unlike keepTable, which carries all rows over.
    app.manager->keepRowsWhere(RecordType::of<UpgradeOfflineV2>(), QStringLiteral("inSync"), 0);

    app.manager->loadDataBaseSchema(1);
    time.advance(UpdateManager::REBUILT_DELAY_MS);

    // When no row matches the rule the table is simply dropped, and that counts as no change, just
    // as for a table that is not kept.
    QCOMPARE(app.recorder.count(withUnsent ? AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE
                                           : AppEvent::APP_LOCAL_DATA_NO_CHANGE),
             1);
    SqlConnection* db = app.encrypted->sqlConnection();
    QCOMPARE(db->hasTable(QStringLiteral("OfflineCustomerVO_Tbl")), withUnsent);
    if (!withUnsent)
        return;
    const QList<UpgradeOfflineV2> kept = app.encrypted->getAllItems<UpgradeOfflineV2>();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).name, QStringLiteral("Ana"));
    // Ana keeps id 1, so the kept rows are not renumbered, and Bo, who was already sent, is the
    // one missing from the list.
    QCOMPARE(kept.at(0).id, 1);
    QCOMPARE(kept.at(1).name, QStringLiteral("Cy"));
    QCOMPARE(kept.at(1).phone, QStringLiteral(""));
}

void tst_UpdateManager::customersAddedOfflineOutliveTheUpgrade_data()
{
    QTest::addColumn<bool>("withUnsent");
    QTest::newRow("one added offline: kept, the sent one refilled by the sync") << true;
    QTest::newRow("all sent: dropped like any table") << false;
}

// The migration as the app wires it: customers that never reached the server stay for the
// up-sync after the upgrade.
void tst_UpdateManager::customersAddedOfflineOutliveTheUpgrade()
{
    QFETCH(bool, withUnsent);
    {
        App writer;
        CustomerVO offline;
        offline.emailAddrTxt = QStringLiteral("ana@example.com");
        // Only this customer's mark varies between the rows of the test; the second one is always
        // sent and must never survive.
        offline.inSync = withUnsent ? 0 : 1;
        save(writer.encrypted, offline);
        CustomerVO sent;
        sent.emailAddrTxt = QStringLiteral("bo@example.com");
        sent.custId = QStringLiteral("77");
        sent.inSync = 1;
        save(writer.encrypted, sent);
    }
    FakeTime time;
    App app;

    // No layout is registered here on purpose: the rule for CustomerVO has to come from the app's
    // own wiring and not from the test.
    app.manager->loadDataBaseSchema(1);
    time.advance(UpdateManager::REBUILT_DELAY_MS);

    // Only a failure is ruled out, because the outcome differs between the rows: one keeps a
    // customer and the other drops the table.
    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL), 0);
    QCOMPARE(app.encrypted->sqlConnection()->hasTable(QStringLiteral("CustomerVO_Tbl")),
             withUnsent);
    if (!withUnsent)
        return;
    const QList<CustomerVO> kept = app.encrypted->getAllItems<CustomerVO>();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).emailAddrTxt, QStringLiteral("ana@example.com"));
    QCOMPARE(kept.at(0).inSync, 0);
}

void tst_UpdateManager::watchdogTime_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<int>("ms");
    // The time is 60000 ms divided by the scale factor, so 1.2 gives 50000 and 3 gives 20000.
    QTest::newRow("1") << 1.0 << 60000;
    QTest::newRow("1.2") << 1.2 << 50000;
    QTest::newRow("2") << 2.0 << 30000;
    QTest::newRow("3") << 3.0 << 20000;
    // A factor of 0 means the scale is not known; it cannot be divided by, so the base time is
    // used unchanged.
    QTest::newRow("unknown") << 0.0 << 60000;
}

void tst_UpdateManager::watchdogTime()
{
    QFETCH(double, scaleFactor);
    QFETCH(int, ms);
    QCOMPARE(UpdateManager::watchdogMs(scaleFactor), ms);
}

// A watchdog shorter than the wait before the rebuilt outcome: the migration fails, and the
// late end does nothing.
void tst_UpdateManager::watchdogEndsOnlyAnUnfinishedMigration()
{
    writePreviousVersion();
    FakeTime time;
    App app;
    app.keepRunningLayouts();
    // By the proportion in watchdogTime_data this gives 60000 / 1000 = 60 ms, which ends before
    // the rebuilt delay does.
    const double scaleFactor = 1000;

    app.manager->loadDataBaseSchema(scaleFactor);
    // Stops one millisecond short to show that the watchdog does not fire early; the next step
    // reaches its time exactly.
    time.advance(UpdateManager::watchdogMs(scaleFactor) - 1);
    QCOMPARE(app.outcomes(), 0);
    time.advance(1);
    QCOMPARE(app.recorder.count(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL), 1);
    // Lets the delayed end of the rebuild come due after the failure. It must neither send a
    // second outcome nor store the new version number.
    time.advance(UpdateManager::REBUILT_DELAY_MS);
    QCOMPARE(app.outcomes(), 1);
    QCOMPARE(PersistenceModel::getValue(QStringLiteral("versionNumber")).toString(), OLD_VERSION);
}

// Runs with a QCoreApplication, so there is an event loop for timers and the gateway but no
// display is needed. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(tst_UpdateManager)
#include "tst_UpdateManager.moc"
