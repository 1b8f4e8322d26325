#include "UpdateManager.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/ServiceVO.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/records/RecordRegistry.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/utils/FolderCopy.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerVO.h"
#include "launch/events/AppUpgradeEvents.h"
#include "launch/model/AppUpgradeModel.h"
#include "shell/events/AppEvent.h"

#include <QDir>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");

QString q(const QString& identifier)
{
    return SqlConnection::quote(identifier);
}

// The database's own tables, without SQLite's internal ones (which cannot be dropped).
bool userTables(SqlConnection& db, QStringList* tables)
{
    tables->clear();
    const SqlResult result =
        db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table';"));
    for (const QVariant& row : result.data) {
        const QString name = row.toMap().value(QStringLiteral("name")).toString();
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            tables->append(name);
    }
    return result.ok;
}

// A name part taken from stored data: safe for a file name, an empty part stays empty.
QString namePart(const QString& text)
{
    return text.isEmpty() ? text : AppStorage::safeName(text);
}
} // namespace

UpdateManager::UpdateManager(QObject* parent)
    : Bean(parent)
{
    for (const QString& table : KEPT_TABLES)
        m_keptTables.append({table, nullptr, {}, {}});
}

void UpdateManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_upgrade = context.get<AppUpgradeModel>();
    m_plain = context.get<LocalDataModel>();
    m_encrypted = context.get<EncryptedLocalDataModel>();
    m_native = context.get<NativeLocalDataModel>();
    keepTable(RecordType::of<UserVO>());
    keepTable(RecordType::of<ServiceVO>());
    keepTable(RecordType::of<AppConfigVO>());
    // Customers added offline are on no server yet: the sync after the upgrade cannot bring
    // them back, so they are kept and the up-sync sends them.
    keepRowsWhere(RecordType::of<CustomerVO>(), QStringLiteral("inSync"), 0);
}

void UpdateManager::subscribe(EventBus& bus)
{
    bus.on(AppUpgradeEvents::DATA_SEND_SUCCESSFULL, this, &UpdateManager::onReportAnswered);
    bus.on(AppUpgradeEvents::DATA_SEND_FAIL, this, &UpdateManager::onReportAnswered);
}

UpdateManager::KeptTable* UpdateManager::keptEntry(const QString& table)
{
    for (KeptTable& kept : m_keptTables) {
        if (kept.table.compare(table, Qt::CaseInsensitive) == 0)
            return &kept;
    }
    return nullptr;
}

void UpdateManager::keepTable(const RecordType& type)
{
    keepRowsWhere(type, {}, {});
}

void UpdateManager::keepRowsWhere(const RecordType& type, const QString& field,
                                  const QVariant& value)
{
    const RecordField* described = field.isEmpty() ? nullptr : type.field(field);
    const QString column = described ? described->column : field;
    if (KeptTable* kept = keptEntry(type.tableName())) {
        *kept = {kept->table, &type, column, value};
        return;
    }
    m_keptTables.append({type.tableName(), &type, column, value});
}

const RecordType* UpdateManager::recordTypeOf(const KeptTable& kept) const
{
    return kept.type ? kept.type : RecordRegistry::find(kept.table.section(QLatin1Char('_'), 0, 0));
}

void UpdateManager::setStage(const QString& stage)
{
    if (m_upgrade)
        m_upgrade->setErrorStage(stage);
}

void UpdateManager::setDescription(const QString& description)
{
    if (m_upgrade)
        m_upgrade->setErrorDesc(description);
}

void UpdateManager::failStep(const QString& stage, const QString& description)
{
    setStage(stage);
    setDescription(description);
    m_error = true;
}

int UpdateManager::watchdogMs(double scaleFactor)
{
    const double factor = std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1;
    return int(std::lround(WATCHDOG_BASE_MS / factor));
}

void UpdateManager::loadDataBaseSchema(double scaleFactor)
{
    m_ended = false;
    m_error = false;
    m_plans.clear();
    try {
        run(scaleFactor);
    } catch (const std::exception& error) {
        setStage(STAGE_RUN_FAIL);
        setDescription(QString::fromUtf8(error.what()));
        appLocalDataUpdateFail();
    }
}

void UpdateManager::run(double scaleFactor)
{
    setStage(STAGE_TIMER);
    startWatchdog(scaleFactor);
    setStage(STAGE_DUMP);
    if (m_upgrade && m_upgrade->isReportWanted())
        takeDump();
    setStage(STAGE_SCHEMA);
    SqlConnection* encrypted = m_encrypted ? m_encrypted->sqlConnection() : nullptr;
    SqlConnection* plain = m_plain ? m_plain->sqlConnection() : nullptr;
    QStringList tables;
    if (!encrypted || !plain || !userTables(*encrypted, &tables))
        throw std::runtime_error("the local databases are not open or cannot be read");
    if (!tables.isEmpty()) {
        setStage(STAGE_MAP_ENCRYPTED);
        compareDatabase(*encrypted, tables);
    }
    if (m_error) {
        appLocalDataUpdateFail();
        return;
    }
    if (!userTables(*plain, &tables))
        throw std::runtime_error(plain->lastError().toStdString());
    if (!tables.isEmpty()) {
        setStage(STAGE_MAP_PLAIN);
        compareDatabase(*plain, tables);
    }
    setStage(STAGE_DELETE_NATIVE);
    dropNativeTables();
    if (m_error) {
        appLocalDataUpdateFail();
        return;
    }
    setStage(STAGE_CREATE);
    rebuildTables();
}

void UpdateManager::startWatchdog(double scaleFactor)
{
    stopTimers();
    const int ms = watchdogMs(scaleFactor);
    if (ms != 0)
        m_watchdog = Scheduler::current().after(ms, this, [this] { onWatchdog(); });
}

void UpdateManager::stopTimers()
{
    Scheduler::current().cancel(std::exchange(m_watchdog, 0));
    Scheduler::current().cancel(std::exchange(m_rebuiltDelay, 0));
}

void UpdateManager::onWatchdog()
{
    m_watchdog = 0;
    if (!m_ended && m_upgrade && m_upgrade->isAppUpgrading())
        appLocalDataUpdateFail();
}

bool UpdateManager::compareDatabase(SqlConnection& db, const QStringList& tables)
{
    for (const QString& table : tables) {
        const KeptTable* kept = keptEntry(table);
        QString error;
        if (kept && compareTable(db, table, *kept, &error))
            continue;
        if (!error.isEmpty()) {
            failStep(STAGE_MAP_FAIL, error);
            return false;
        }
        db.execute(QStringLiteral("DROP TABLE IF EXISTS %1;").arg(q(table)));
    }
    return true;
}

// True when the table stays (its plan recorded when it needs one); false with an error when it
// cannot be compared, false without one when it is to be dropped after all.
bool UpdateManager::compareTable(SqlConnection& db, const QString& table, const KeptTable& kept,
                                 QString* error)
{
    const RecordType* type = recordTypeOf(kept);
    if (!type) {
        *error = QStringLiteral("no record type for the table %1").arg(table);
        return false;
    }
    if (!kept.rowColumn.isEmpty() && !keepsRows(db, table, kept, error))
        return false;
    if (const auto plan = TableRebuildPlan::compare(db, table, *type, error)) {
        m_plans.append(*plan);
        return true;
    }
    return error->isEmpty();
}

// Leaves only the rows the kept entry asks for; false when there are none (or no such column).
bool UpdateManager::keepsRows(SqlConnection& db, const QString& table, const KeptTable& kept,
                              QString* error)
{
    const QVariantMap value{{QStringLiteral("value"), kept.rowValue}};
    const SqlResult any = db.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS @value LIMIT 1;")
                                       .arg(q(table), q(kept.rowColumn)),
                                   value);
    if (!any.hasData())
        return false;
    const QString remove =
        QStringLiteral("DELETE FROM %1 WHERE NOT (%2 IS @value);").arg(q(table), q(kept.rowColumn));
    if (db.execute(remove, value))
        return true;
    *error = remove + QStringLiteral(" failed: ") + db.lastError();
    return false;
}

void UpdateManager::dropNativeTables()
{
    SqlConnection* native = m_native ? m_native->sqlc() : nullptr;
    QStringList tables;
    if (!native || !userTables(*native, &tables)) {
        setStage(STAGE_DELETE_NATIVE_ERROR);
        return;
    }
    for (const QString& table : tables)
        native->execute(QStringLiteral("DROP TABLE IF EXISTS %1;").arg(q(table)));
}

void UpdateManager::rebuildTables()
{
    const QList<TableRebuildPlan> plans = std::exchange(m_plans, {});
    for (const TableRebuildPlan& plan : plans) {
        QString error;
        if (!plan.run(&error)) {
            failStep(STAGE_CREATE_FAIL, error);
            appLocalDataUpdateFail();
            return;
        }
    }
    if (plans.isEmpty()) {
        endWith(STAGE_NO_CHANGE, AppEvent::APP_LOCAL_DATA_NO_CHANGE);
        return;
    }
    m_rebuiltDelay = Scheduler::current().after(REBUILT_DELAY_MS, this, [this] {
        m_rebuiltDelay = 0;
        if (!m_ended)
            endWith(STAGE_COMPLETE, AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE);
    });
}

void UpdateManager::endWith(const QString& stage, const EventKey& event)
{
    m_ended = true;
    stopTimers();
    setStage(stage);
    m_error = false;
    Utils::updateAppVersion();
    if (m_bus)
        m_bus->dispatch(AppEvent(event));
}

void UpdateManager::appLocalDataUpdateFail()
{
    m_ended = true;
    stopTimers();
    if (m_error)
        setStage(STAGE_FAIL);
    if (m_upgrade && m_upgrade->isReportWanted()) {
        if (!m_dumpTaken)
            takeDump();
        m_error = false;
        if (m_dumpTaken) {
            m_upgrade->sendAppUpgradeErrorLog();
            return;
        }
    }
    finishFailure();
}

void UpdateManager::onReportAnswered()
{
    finishFailure();
}

void UpdateManager::finishFailure()
{
    deleteDB();
    if (m_bus)
        m_bus->dispatch(AppEvent(AppEvent::APP_LOCAL_DATA_UPDATE_FAIL));
}

void UpdateManager::deleteDB()
{
    const QString folder = AppUpgradeModel::dumpFolder();
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    m_dumpTaken = false;
}

void UpdateManager::takeDump()
{
    deleteDB();
    if (m_native)
        m_native->vacuumDb();
    if (m_plain)
        m_plain->vacuumDb();
    if (m_encrypted)
        m_encrypted->vacuumDb();
    const QString folder = AppUpgradeModel::dumpFolder();
    const QString copy = folder + QLatin1Char('/') + AppConstants::LOCAL_DB_FOLDER_NAME;
    const QString name = dumpName();
    // The credentials never leave the device: the encrypted database (with its journal) stays
    // out of the copy that is sent.
    m_dumpTaken = FolderCopy::copyFolder(AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME),
                                         copy, {AppConstants::ENCRYPT_DB_NAME});
    if (m_dumpTaken)
        QDir(copy + QLatin1Char('/') + IMAGES_FOLDER).removeRecursively();
    m_upgrade->setLogFileName(name + QStringLiteral(".zip"));
    m_dumpTaken =
        m_dumpTaken && m_upgrade->createZipFile(copy, folder + QLatin1Char('/') + name + ".zip");
    if (m_dumpTaken)
        Utils::writeObjectInFile(folder + QLatin1Char('/') + name + ".txt",
                                 m_upgrade->requestObj());
}

// "log_<version>_<market>_<language>_<UTC time with "-" for ":">", market and language from
// the stored user row (the one in memory is not loaded during an upgrade start).
QString UpdateManager::dumpName() const
{
    const QString time = Utils::getGMTDateTime().replace(QLatin1Char(':'), QLatin1Char('-'));
    return QStringLiteral("log_") + namePart(Utils::getAppVersion()) + QLatin1Char('_') +
           namePart(m_upgrade->storedMarketCode()) + QLatin1Char('_') +
           namePart(m_upgrade->storedLangCode()) + QLatin1Char('_') + time;
}
