// Local data survives the app being killed at any moment: a child process of this executable
// writes in a loop (or rebuilds a table as the upgrade does) and is killed with SIGKILL at
// random points; after each kill every write it reported as committed must be there, each
// database must pass its integrity check and the key/value store must hold a whole value.
// Steps that write two stores (the PIN attempt count with its flag; a brochure list's rows with
// the mark that it loaded and the marks of the checkout's lists) must leave, at the next start,
// the state before or after the step in both, never one of each.
#include "BrochureKillWorld.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/utils/PinAttemptLimit.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/RecordType.h"
#include "core/records/StoredRecord.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/time/Scheduler.h"
#include "launch/managers/TableRebuildPlan.h"
#include "shell/events/BrochureModelEvents.h"
#include "support/TempAppStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

// The record the writer saves; serial is the loop's count, payload big enough to span pages.
struct KillRowVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "KillRow_Tbl")
    Q_PROPERTY(int serial MEMBER serial)
    Q_PROPERTY(QString payload MEMBER payload)
public:
    int serial = 0;
    QString payload;

    bool operator==(const KillRowVO&) const = default;
};

// The same row saved without waiting for the disk: a kill must not lose it either.
struct KillUnsyncedRowVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "KillUnsynced_Tbl")
    Q_PROPERTY(int serial MEMBER serial)
    Q_PROPERTY(QString payload MEMBER payload)
public:
    int serial = 0;
    QString payload;

    bool operator==(const KillUnsyncedRowVO&) const = default;
};

// The rebuilt table's layouts: the old one has a column the new one dropped, the new one a
// field the old one lacks.
struct KillRowV1 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "Rebuilt_Tbl")
    Q_PROPERTY(int serial MEMBER serial)
    Q_PROPERTY(QString payload MEMBER payload)
    Q_PROPERTY(QString legacy MEMBER legacy)
public:
    int serial = 0;
    QString payload;
    QString legacy;

    bool operator==(const KillRowV1&) const = default;
};

struct KillRowV2 : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "Rebuilt_Tbl")
    Q_PROPERTY(int serial MEMBER serial)
    Q_PROPERTY(QString payload MEMBER payload)
    Q_PROPERTY(QString note MEMBER note)
public:
    int serial = 0;
    QString payload;
    QString note = QStringLiteral("fresh");

    bool operator==(const KillRowV2&) const = default;
};

namespace {
const char* const MODE = "BEXA_KILL_CHILD";
const char* const ROOT = "BEXA_KILL_ROOT";
const char* const PROGRESS = "BEXA_KILL_PROGRESS";
const char* const FROM = "BEXA_KILL_FROM";
const QString STATE_KEY = QStringLiteral("killState");
const QString NATIVE_TABLE = QStringLiteral("KillNative_Tbl");
const QString REBUILT = QStringLiteral("Rebuilt_Tbl");
constexpr int KILLS = 50;
constexpr int PIN_KILLS = 20;
constexpr int BROCHURE_KILLS = 16;
constexpr int REBUILT_ROWS = 20000;
constexpr int WAIT_MS = 60000;

QString payload(int serial)
{
    return QStringLiteral("row %1 ").arg(serial).repeated(120);
}

// ---- The child ---------------------------------------------------------------------------

// One line per finished step, written straight to the file (no buffer to lose).
class Progress {
public:
    Progress()
        : m_file(qEnvironmentVariable(PROGRESS))
    {}
    bool open() { return m_file.open(QIODevice::Append | QIODevice::Unbuffered); }
    void report(const QByteArray& line) { m_file.write(line + '\n'); }

private:
    QFile m_file;
};

int fail(const char* what, const QString& error)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(error));
    return 3;
}

int runWriter(Progress& progress)
{
    LocalDataModel plain;
    EncryptedLocalDataModel encrypted;
    NativeLocalDataModel native;
    if (!plain.connect() || !encrypted.connect() || !native.connect())
        return fail("connect", plain.lastError() + encrypted.lastError() + native.lastError());
    SqlConnection& db = *native.sqlc();
    if (!db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (serial INTEGER PRIMARY KEY, "
                                   "payload TEXT);")
                        .arg(NATIVE_TABLE)))
        return fail("native table", db.lastError());
    for (int serial = qEnvironmentVariableIntValue(FROM);; ++serial) {
        KillRowVO row;
        row.serial = serial;
        row.payload = payload(serial);
        KillRowVO secret = row;
        KillUnsyncedRowVO unsynced;
        unsynced.serial = serial;
        unsynced.payload = row.payload;
        if (!plain.saveItem(row) || !encrypted.saveItem(secret) ||
            !plain.saveItemUnsynced(unsynced))
            return fail("save", plain.lastError() + encrypted.lastError());
        const QVariantMap values{{QStringLiteral("serial"), serial},
                                 {QStringLiteral("payload"), row.payload}};
        if (!db.begin() ||
            !db.execute(QStringLiteral("INSERT INTO %1 (serial, payload) VALUES (@serial, "
                                       "@payload);")
                            .arg(NATIVE_TABLE),
                        values) ||
            !db.commit())
            return fail("native save", db.lastError());
        PersistenceModel::setValue(STATE_KEY, values);
        progress.report(QByteArray::number(serial));
    }
}

// The app's models over the stored user record, as a start reads them.
struct PinModels {
    PinModels()
        : context(bus)
    {
        encrypted = context.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        context.add<LocalDataModel>(QStringLiteral("localModel"));
        config = context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context.start();
        connected = encrypted->connect();
        config->getUserData();
    }

    EventBus bus;
    Context context;
    EncryptedLocalDataModel* encrypted = nullptr;
    AppConfigModel* config = nullptr;
    bool connected = false;
};

QByteArray pinState(int count, bool resetupPin)
{
    return QByteArray::number(count) + (resetupPin ? ",pin" : ",password");
}

bool storedResetupPin()
{
    const QVariant stored = PersistenceModel::getValue(PinAttemptLimit::RESETUP_PIN_KEY);
    return !stored.isValid() || stored.toBool();
}

// The PIN pad's wrong tries up to the limit (the count with the user record, then the flag
// that the password is asked), the password re-check and a new PIN, round and round, going on
// from the stored state. Each finished step reports the state of both; "limit" marks the moment
// between the two writes.
int runPinWriter(Progress& progress)
{
    PinModels models;
    if (!models.connected)
        return fail("connect", models.encrypted->lastError());
    AppConfigModel& config = *models.config;
    const int limit = PinAttemptLimit::limit(config);
    for (;;) {
        const int count = config.userVO().pinAttemptCount;
        const bool pin = storedResetupPin();
        if (pin && count < limit) {
            config.setPinAttemptCount(count + 1);
            if (count + 1 == limit) {
                progress.report("limit");
                PersistenceModel::setValue(PinAttemptLimit::RESETUP_PIN_KEY, false);
            }
        } else if (count > 0) {
            config.setPinAttemptCount(0);
        } else {
            config.userVO().pin = 1000 + (config.userVO().pin + 1) % 9000;
            if (!config.saveUserData())
                return fail("save", QStringLiteral("user record"));
            PersistenceModel::setValue(PinAttemptLimit::RESETUP_PIN_KEY, true);
        }
        progress.report(pinState(config.userVO().pinAttemptCount, storedResetupPin()));
    }
}

const QString FIRST_LOAD = QStringLiteral("first");
const QString SYNC = QStringLiteral("sync");
const QString STAMP = QStringLiteral("2016-01-02T10:00:00");
const QString NEW_STAMP = QStringLiteral("2016-02-03T10:00:00");

// The first load's list, and the sync's, which drops C, changes B and adds D.
QJsonArray brochureList(bool synced)
{
    if (!synced)
        return {brochureEntry("A", "1", STAMP), brochureEntry("B", "2", STAMP),
                brochureEntry("C", "3", STAMP)};
    return {brochureEntry("A", "1", STAMP), brochureEntry("B", "2", NEW_STAMP),
            brochureEntry("D", "4", STAMP)};
}

// The service's answers; the service list the sync asks for first never comes, so the sync's
// chain waits there while its brochure step runs.
bool serveBrochures(FakeGateway& gateway, bool sync)
{
    if (!gateway.start())
        return false;
    gateway.serve("/probe", FakeGateway::Response::text("ok"));
    gateway.serve("/getBrochureList",
                  FakeGateway::Response::json(brochureListAnswer(brochureList(sync))));
    gateway.serve("/getBrochureData", FakeGateway::Response::json(brochureDataAnswer()));
    FakeGateway::Response never;
    never.hang = true;
    gateway.setFallback(never);
    Settings::setOverride(QStringLiteral("networkProbeUrl"), gateway.url("/probe").toString());
    return true;
}

// The brochure list's first load as the shelf asks for it on a set-up device, or a sync of the
// held list (the sync's start, then its brochure step), until the list has loaded and its
// delayed save is past.
int runBrochures(Progress& progress)
{
    const bool sync = qEnvironmentVariable(FROM) == SYNC;
    FakeGateway gateway;
    if (!serveBrochures(gateway, sync))
        return fail("gateway", QStringLiteral("cannot listen"));
    BrochureKillWorld world;
    world.neighbours->baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(gateway.port());
    world.startUp();
    if (!world.config->settings())
        return fail("start", QStringLiteral("no market settings"));
    world.config->setSetting(&AppConfigVO::serviceURL, gateway.url("/services").toString());
    QObject listener;
    bool complete = false;
    world.bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, &listener,
                 [&complete] { complete = true; });
    if (!QTest::qWaitFor([&world] { return world.network->hasNetworkConnection(); }, WAIT_MS))
        return fail("network", QStringLiteral("never online"));
    progress.report("started");
    if (sync) {
        world.syncManager->startSync();
        progress.report("cleared");
        world.syncManager->loadBrochure();
    } else {
        world.brochures->loadBrochureList();
    }
    if (!QTest::qWaitFor([&complete] { return complete; }, WAIT_MS))
        return fail("load", QStringLiteral("the list never loaded"));
    progress.report("complete");
    // A first load saves the list again once its delay is over; a sync schedules no such save.
    const auto saved = [&world] {
        return !Scheduler::current().isPending(world.brochures->timeID);
    };
    if (!QTest::qWaitFor(saved, WAIT_MS))
        return fail("save", QStringLiteral("the delayed save never ran"));
    progress.report("saved");
    return 0;
}

int runRebuild(Progress& progress)
{
    LocalDataModel plain;
    if (!plain.connect())
        return fail("connect", plain.lastError());
    QString error;
    const auto plan = TableRebuildPlan::compare(*plain.sqlConnection(), REBUILT,
                                                RecordType::of<KillRowV2>(), &error);
    if (!plan)
        return fail("plan", error);
    progress.report("start");
    if (!plan->run(&error))
        return fail("rebuild", error);
    progress.report("done");
    return 0;
}

int runChild()
{
    AppStorage::setRoot(qEnvironmentVariable(ROOT));
    Progress progress;
    if (!progress.open())
        return fail("progress", QStringLiteral("cannot open"));
    const QString mode = qEnvironmentVariable(MODE);
    if (mode == QLatin1String("pin"))
        return runPinWriter(progress);
    if (mode == QLatin1String("brochures"))
        return runBrochures(progress);
    return mode == QLatin1String("writer") ? runWriter(progress) : runRebuild(progress);
}

// ---- The parent's view ----------------------------------------------------------------------

// The complete lines of the progress file; a line cut by the kill does not count.
QList<QByteArray> reported(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeLast();
    return lines;
}

// Whether seen is the state the PIN writer reaches in the step after the one that left from.
bool isNextPinState(const QByteArray& from, const QByteArray& seen)
{
    const int limit = PinAttemptLimit::DEFAULT_LIMIT;
    const QList<QByteArray> parts = from.split(',');
    const int count = parts.first().toInt();
    const bool pin = parts.last() == "pin";
    if (pin && count < limit)
        return seen == pinState(count + 1, count + 1 < limit);
    if (count == limit)
        return seen == pinState(0, false);
    return seen == pinState(0, true);
}

QString integrity(SqlConnection& db)
{
    const SqlResult result = db.query(QStringLiteral("PRAGMA integrity_check;"));
    if (!result || !result.hasData())
        return QStringLiteral("no answer: ") + result.error;
    return result.data.first().toMap().value(QStringLiteral("integrity_check")).toString();
}

QSet<int> serials(SqlConnection& db, const QString& table)
{
    QSet<int> found;
    const SqlResult result = db.query(QStringLiteral("SELECT serial, payload FROM %1;").arg(table));
    for (const QVariant& row : result.data) {
        const QVariantMap map = row.toMap();
        const int serial = map.value(QStringLiteral("serial")).toInt();
        if (map.value(QStringLiteral("payload")).toString() == payload(serial))
            found.insert(serial);
    }
    return found;
}
} // namespace

class tst_KillSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void committedWritesSurviveKills();
    void tableRebuildIsWholeOrNotAtAll();
    void pinCountAndItsFlagAreOldOrNew();
    void brochureRowsAndTheirMarksAreOldOrNew();

private:
    // Starts a child in mode; false when it cannot start.
    bool startChild(QProcess& child, const QString& mode, int from = 0);
    bool startChild(QProcess& child, const QString& mode, const QString& from);
    // Waits until the progress file holds at least lines complete lines; false when the child
    // ended first or the bounded wait ran out.
    bool waitForLines(QProcess& child, int lines);
    // Waits until the progress file's last complete line is line.
    bool waitForLine(QProcess& child, const QByteArray& line);
    void kill(QProcess& child);
    // Checks one database file after a kill: integrity, and every reported serial in table.
    void checkDatabase(SqlConnection& db, const QString& table, const QList<int>& committed);
    void makeOldTable();
    QString progressPath() const { return m_storage->filePath(QStringLiteral("progress.txt")); }
    // The app's files, copied to copy, and back.
    bool keepStorage(const QString& copy) const;
    bool restoreStorage(const QString& copy) const;

    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_KillSafety::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
}

void tst_KillSafety::cleanup()
{
    PersistenceModel::unload();
    m_storage.reset();
}

bool tst_KillSafety::startChild(QProcess& child, const QString& mode, int from)
{
    return startChild(child, mode, QString::number(from));
}

bool tst_KillSafety::startChild(QProcess& child, const QString& mode, const QString& from)
{
    QFile::remove(progressPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(MODE, mode);
    env.insert(ROOT, m_storage->root());
    env.insert(PROGRESS, progressPath());
    env.insert(FROM, from);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    return child.waitForStarted(WAIT_MS);
}

bool tst_KillSafety::waitForLines(QProcess& child, int lines)
{
    QDeadlineTimer deadline(WAIT_MS);
    while (reported(progressPath()).size() < lines) {
        if (child.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        child.waitForFinished(1);
    }
    return true;
}

bool tst_KillSafety::waitForLine(QProcess& child, const QByteArray& line)
{
    QDeadlineTimer deadline(WAIT_MS);
    for (;;) {
        const QList<QByteArray> lines = reported(progressPath());
        if (!lines.isEmpty() && lines.last() == line)
            return true;
        if (child.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        QThread::usleep(50);
    }
}

void tst_KillSafety::kill(QProcess& child)
{
    child.kill();
    QVERIFY(child.waitForFinished(WAIT_MS));
}

void tst_KillSafety::checkDatabase(SqlConnection& db, const QString& table,
                                   const QList<int>& committed)
{
    QCOMPARE(integrity(db), QStringLiteral("ok"));
    const QSet<int> present = serials(db, table);
    for (int serial : committed)
        QVERIFY2(present.contains(serial),
                 qPrintable(QStringLiteral("%1 lost row %2").arg(db.path()).arg(serial)));
}

void tst_KillSafety::committedWritesSurviveKills()
{
    QList<int> committed;
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (int round = 0; round < KILLS; ++round) {
        const int from = committed.isEmpty() ? 1 : committed.last() + 2;
        QProcess child;
        QVERIFY(startChild(child, QStringLiteral("writer"), from));
        QVERIFY2(waitForLines(child, 1 + random.bounded(8)), "the writer stopped reporting");
        // A random extra moment, so the kill lands anywhere inside a write, not just after one.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(4000)));
        kill(child);

        QList<int> now;
        for (const QByteArray& line : reported(progressPath()))
            now << line.toInt();
        QVERIFY(!now.isEmpty());
        committed << now;
        const int last = committed.last();

        LocalDataModel plain;
        EncryptedLocalDataModel encrypted;
        NativeLocalDataModel native;
        QVERIFY2(plain.connect(), qPrintable(plain.lastError()));
        QVERIFY2(encrypted.connect(), qPrintable(encrypted.lastError()));
        QVERIFY2(native.connect(), qPrintable(native.lastError()));
        checkDatabase(*plain.sqlConnection(), QStringLiteral("KillRow_Tbl"), committed);
        checkDatabase(*plain.sqlConnection(), QStringLiteral("KillUnsynced_Tbl"), committed);
        checkDatabase(*encrypted.sqlConnection(), QStringLiteral("KillRow_Tbl"), committed);
        checkDatabase(*native.sqlc(), NATIVE_TABLE, committed);
        if (QTest::currentTestFailed())
            return;

        // The value written last, or the one after it whose report the kill cut off.
        PersistenceModel::unload();
        const QVariantMap state = PersistenceModel::getValue(STATE_KEY).toMap();
        const int serial = state.value(QStringLiteral("serial")).toInt();
        QVERIFY2(serial == last || serial == last + 1,
                 qPrintable(QStringLiteral("store holds %1 after %2").arg(serial).arg(last)));
        QCOMPARE(state.value(QStringLiteral("payload")).toString(), payload(serial));
        PersistenceModel::unload();
    }
}

void tst_KillSafety::makeOldTable()
{
    LocalDataModel plain;
    QVERIFY2(plain.connect(), qPrintable(plain.lastError()));
    KillRowV1 first;
    QVERIFY(plain.saveItem(first));
    SqlConnection& db = *plain.sqlConnection();
    QVERIFY(db.execute(QStringLiteral("DELETE FROM %1;").arg(REBUILT)));
    QVERIFY2(db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < %1) INSERT INTO %2 (serial, payload, "
                                       "legacy) SELECT i, 'row ' || i || ' ', 'old' FROM n;")
                            .arg(REBUILT_ROWS)
                            .arg(REBUILT)),
             qPrintable(db.lastError()));
}

void tst_KillSafety::tableRebuildIsWholeOrNotAtAll()
{
    makeOldTable();
    const QString file = m_storage->filePath(QStringLiteral("localDb/bexaLocal.db"));
    const QString pristine = m_storage->filePath(QStringLiteral("old.db"));
    QVERIFY(QFile::copy(file, pristine));

    // How long one rebuild takes here, only to spread the kills over it.
    QElapsedTimer clock;
    QProcess probe;
    QVERIFY(startChild(probe, QStringLiteral("rebuild")));
    QVERIFY(waitForLines(probe, 1));
    clock.start();
    QVERIFY(probe.waitForFinished(WAIT_MS));
    QCOMPARE(probe.exitCode(), 0);
    const int spreadUs = int(qMax<qint64>(clock.nsecsElapsed() / 1000, 1000) * 3 / 2);

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int cutShort = 0;
    for (int round = 0; round < KILLS; ++round) {
        QFile::remove(file);
        for (const char* leftover : {"-journal", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(leftover));
        QVERIFY(QFile::copy(pristine, file));
        QProcess child;
        QVERIFY(startChild(child, QStringLiteral("rebuild")));
        QVERIFY2(waitForLines(child, 1), "the rebuild did not start");
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(spreadUs)));
        kill(child);
        if (reported(progressPath()).size() < 2)
            ++cutShort;

        SqlConnection db;
        QVERIFY2(db.open(file), qPrintable(db.lastError()));
        QCOMPARE(integrity(db), QStringLiteral("ok"));
        QVERIFY(!db.hasTable(REBUILT + TableRebuildPlan::TEMP_SUFFIX));
        QStringList columns;
        for (const SqlColumn& column : db.columns(REBUILT))
            columns << column.name;
        const bool rebuilt = columns.contains(QStringLiteral("note"));
        QCOMPARE(columns.contains(QStringLiteral("legacy")), !rebuilt);
        const SqlResult rows = db.query(
            QStringLiteral("SELECT COUNT(*) AS n, SUM(serial) AS s, SUM(payload = 'row ' || "
                           "serial || ' ') AS p FROM %1;")
                .arg(REBUILT));
        QVERIFY(rows.hasData());
        const QVariantMap counts = rows.data.first().toMap();
        QCOMPARE(counts.value(QStringLiteral("n")).toInt(), REBUILT_ROWS);
        QCOMPARE(counts.value(QStringLiteral("s")).toLongLong(),
                 qlonglong(REBUILT_ROWS) * (REBUILT_ROWS + 1) / 2);
        QCOMPARE(counts.value(QStringLiteral("p")).toInt(), REBUILT_ROWS);
    }
    qInfo("%d of %d kills landed before the rebuild ended", cutShort, KILLS);
}

// The state the next start sees: the count and the flag as the set-up reads and settles them.
QByteArray startedPinState()
{
    PersistenceModel::unload();
    PinModels models;
    if (!models.connected)
        return "not connected: " + models.encrypted->lastError().toUtf8();
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = storedResetupPin();
    PinAttemptLimit::settle(*models.config);
    return pinState(models.config->userVO().pinAttemptCount,
                    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT);
}

// Half the kills wait for the moment between the count and the flag, the others land anywhere.
void tst_KillSafety::pinCountAndItsFlagAreOldOrNew()
{
    {
        EncryptedLocalDataModel encrypted;
        QVERIFY2(encrypted.connect(), qPrintable(encrypted.lastError()));
    }
    QRandomGenerator random(QRandomGenerator::global()->generate());
    QByteArray last = startedPinState();
    for (int round = 0; round < PIN_KILLS; ++round) {
        QProcess child;
        QVERIFY(startChild(child, QStringLiteral("pin")));
        const bool atTheLimit = round % 2 == 0;
        QVERIFY2(atTheLimit ? waitForLine(child, "limit")
                            : waitForLines(child, 1 + random.bounded(8)),
                 "the PIN writer stopped reporting");
        if (!atTheLimit)
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(4000)));
        kill(child);

        QList<QByteArray> states = reported(progressPath());
        states.removeAll("limit");
        // The state reported last, or the one after it whose report the kill cut off.
        QList<QByteArray> expected{states.isEmpty() ? last : states.last()};
        const QByteArray seen = startedPinState();
        const bool old = seen == expected.first();
        QVERIFY2(
            old || isNextPinState(expected.first(), seen),
            qPrintable(QStringLiteral("round %1: after %2 the start sees %3")
                           .arg(round)
                           .arg(QString::fromLatin1(expected.first()), QString::fromLatin1(seen))));
        last = seen;
        PersistenceModel::unload();
    }
}

namespace {
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// The states a start may see: before the step and after it. The marks of the checkout's lists
// may be cleared over the old rows (they only make the checkout ask again), never left over the
// new ones.
const QString FIRST_OLD = QStringLiteral("loaded=0 rows= offers=0 packs=0");
const QString FIRST_NEW =
    QStringLiteral("loaded=1 rows=A@%1,B@%1,C@%1 offers=0 packs=0").arg(STAMP);
const QStringList SYNC_OLD{
    QStringLiteral("loaded=1 rows=A@%1,B@%1,C@%1 offers=1 packs=1").arg(STAMP),
    QStringLiteral("loaded=1 rows=A@%1,B@%1,C@%1 offers=0 packs=1").arg(STAMP),
    QStringLiteral("loaded=1 rows=A@%1,B@%1,C@%1 offers=0 packs=0").arg(STAMP)};
const QString SYNC_NEW =
    QStringLiteral("loaded=1 rows=A@%1,B@%2,D@%1 offers=0 packs=0").arg(STAMP, NEW_STAMP);

bool storeListLoaded(int loaded)
{
    EncryptedLocalDataModel encrypted;
    if (!encrypted.connect())
        return false;
    QList<UserVO> users = encrypted.getAllItems<UserVO>();
    if (users.isEmpty())
        return false;
    users[0].isBrochureListLoaded = loaded;
    return encrypted.saveSingleRow(users[0]);
}

QString startedBrochureState()
{
    PersistenceModel::unload();
    Settings::setOverride(QStringLiteral("networkProbeUrl"), QStringLiteral("http://127.0.0.1:1/"));
    BrochureKillWorld world;
    const QString state = world.startedState();
    PersistenceModel::unload();
    return state;
}
} // namespace

bool tst_KillSafety::keepStorage(const QString& copy) const
{
    return copyTree(m_storage->root(), copy);
}

bool tst_KillSafety::restoreStorage(const QString& copy) const
{
    QDir root(m_storage->root());
    for (const QString& entry :
         root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = root.filePath(entry);
        if (!(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path)))
            return false;
    }
    return copyTree(copy, m_storage->root());
}

// The first load of the list (the mark goes from "not loaded" to "loaded") and a sync of it
// (the rows change under the mark; the checkout's marks are cleared at the sync's start), each
// killed at a random moment: on the next start the mark, the rows and the marks are all of
// before the step or all of after it. The kills follow one of the writer's reports, the moment
// it reached, by a random time.
void tst_KillSafety::brochureRowsAndTheirMarksAreOldOrNew()
{
    QVERIFY(BrochureKillWorld::storeSetUpUser());
    QTemporaryDir copies;
    const QString fresh = copies.filePath(QStringLiteral("fresh"));
    const QString loaded = copies.filePath(QStringLiteral("loaded"));
    QVERIFY(keepStorage(fresh));
    QProcess load;
    QVERIFY(startChild(load, QStringLiteral("brochures"), FIRST_LOAD));
    QVERIFY(load.waitForFinished(WAIT_MS));
    QCOMPARE(load.exitCode(), 0);
    QCOMPARE(startedBrochureState(), FIRST_NEW);
    PersistenceModel::setValue(QStringLiteral("isOffersLoaded"), true);
    PersistenceModel::setValue(QStringLiteral("isBrochurePacksLoaded"), true);
    PersistenceModel::unload();
    QFile::remove(progressPath());
    QVERIFY(keepStorage(loaded));
    QCOMPARE(startedBrochureState(), SYNC_OLD.first());
    // The moment between a first load's rows and its mark, made exactly: a start does not take
    // rows the list was never marked over.
    QVERIFY(storeListLoaded(0));
    QCOMPARE(startedBrochureState(), QStringLiteral("loaded=0 rows= offers=1 packs=1"));

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int before = 0;
    for (int round = 0; round < BROCHURE_KILLS; ++round) {
        const bool sync = round % 2 == 1;
        QVERIFY(restoreStorage(sync ? loaded : fresh));
        // started, (cleared,) complete, saved: the kill follows one of them.
        const int reports = sync ? 4 : 3;
        const int after = 1 + random.bounded(reports);
        QProcess child;
        QVERIFY(startChild(child, QStringLiteral("brochures"), sync ? SYNC : FIRST_LOAD));
        QVERIFY2(waitForLines(child, after), "the brochure writer stopped reporting");
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(60000)));
        // After its last report the writer may have ended by itself.
        if (child.state() != QProcess::NotRunning)
            kill(child);

        const QString seen = startedBrochureState();
        const bool old = sync ? SYNC_OLD.contains(seen) : seen == FIRST_OLD;
        const bool isNew = seen == (sync ? SYNC_NEW : FIRST_NEW);
        QVERIFY2(old || isNew,
                 qPrintable(QStringLiteral("round %1 (%2, killed after report %3 of %4): the start "
                                           "sees %5")
                                .arg(round)
                                .arg(sync ? SYNC : FIRST_LOAD)
                                .arg(after)
                                .arg(reported(progressPath()).size())
                                .arg(seen)));
        before += old ? 1 : 0;
    }
    qInfo("%d of %d kills left the state before the step", before, BROCHURE_KILLS);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(MODE))
        return runChild();
    tst_KillSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KillSafety.moc"
