#pragma once

#include "core/context/Bean.h"
#include "core/events/EventKey.h"
#include "core/records/RecordType.h"
#include "core/time/Scheduler.h"
#include "launch/model/IUpdateManager.h"
#include "TableRebuildPlan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class AppUpgradeModel;
class EncryptedLocalDataModel;
class EventBus;
class LocalDataModel;
class NativeLocalDataModel;
class SqlConnection;

// The migration of the local databases after an app upgrade, run once before any model reads
// local data. Kept tables keep their rows and are rebuilt when their columns no longer match
// their record types; every other table of the plain and the encrypted database, and every
// table of the native database, is dropped (the models make them again and the sync that
// follows refills them). It ends with one of AppEvent::APP_LOCAL_DATA_UPDATE_COMPLETE (tables
// rebuilt), APP_LOCAL_DATA_NO_CHANGE or APP_LOCAL_DATA_UPDATE_FAIL; on failure, when the
// market wants it, the report with the databases as they were is sent first.
//
// Features whose stored records must survive an upgrade extend the kept list in their wire():
//
//     context.require<UpdateManager>().keepTable(RecordType::of<BrochureVO>());
//     // rows not yet sent to the server are kept, the others come back with the next sync
//     context.require<UpdateManager>().keepRowsWhere(RecordType::of<CustomerVO>(), "inSync", 0);
class UpdateManager : public Bean, public IUpdateManager {
    Q_OBJECT
public:
    // The tables kept by name; their record types are found by class name unless a feature
    // declared them with keepTable.
    static inline const QStringList KEPT_TABLES{
        QStringLiteral("UserVO_Tbl"),         QStringLiteral("BrochureVO_Tbl"),
        QStringLiteral("WishlistItemVO_Tbl"), QStringLiteral("ServiceVO_Tbl"),
        QStringLiteral("AppConfigVO_Tbl"),    QStringLiteral("MediaVO_Tbl")};
    static constexpr int WATCHDOG_BASE_MS = 60 * 1000;
    static constexpr int REBUILT_DELAY_MS = 100;

    // Stage texts written into the upgrade model (sent verbatim in the failure report).
    static inline const QString STAGE_TIMER = QStringLiteral("Adding timer for app upgrade fail");
    static inline const QString STAGE_DUMP = QStringLiteral("Copping database dump");
    static inline const QString STAGE_SCHEMA = QStringLiteral("Loading database schema\u2019s");
    static inline const QString STAGE_MAP_ENCRYPTED =
        QStringLiteral("Mapping encrypted database tables");
    static inline const QString STAGE_MAP_PLAIN =
        QStringLiteral("Mapping bexaLocal database tables");
    static inline const QString STAGE_DELETE_NATIVE = QStringLiteral("Delete native tables");
    static inline const QString STAGE_DELETE_NATIVE_ERROR =
        QStringLiteral("Error in deleting native tables");
    static inline const QString STAGE_CREATE = QStringLiteral("Create tables");
    static inline const QString STAGE_MAP_FAIL = QStringLiteral("Map database table fail");
    static inline const QString STAGE_CREATE_FAIL = QStringLiteral("Create table fail");
    static inline const QString STAGE_RUN_FAIL = QStringLiteral("Load database schema's fail");
    static inline const QString STAGE_COMPLETE = QStringLiteral("Local data update complete");
    static inline const QString STAGE_NO_CHANGE = QStringLiteral("Local data no change");
    static inline const QString STAGE_FAIL = QStringLiteral("Local data update fail");

    explicit UpdateManager(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Keeps the type's table with all its rows, compared with this type.
    void keepTable(const RecordType& type);
    // Keeps only the rows whose field holds value; a table without such a row (or without
    // the field) is dropped like any table that is not kept.
    void keepRowsWhere(const RecordType& type, const QString& field, const QVariant& value);

    // Runs the migration; the watchdog is one minute divided by the scale factor.
    Q_INVOKABLE void loadDataBaseSchema(double scaleFactor = 1) override;
    // Ends the migration as failed: the report when wanted, then APP_LOCAL_DATA_UPDATE_FAIL.
    void appLocalDataUpdateFail() override;
    // Deletes the report's dump folder; errors are ignored.
    Q_INVOKABLE void deleteDB() override;

    // The migration has ended in one of its outcomes.
    bool isLocalDbUpdatedCorrectly() const { return m_ended; }
    bool isDumpTaken() const { return m_dumpTaken; }
    static int watchdogMs(double scaleFactor);

private:
    struct KeptTable {
        QString table;
        // nullptr: the record type named by the table's name up to its first "_".
        const RecordType* type = nullptr;
        // Empty: every row is kept.
        QString rowColumn;
        QVariant rowValue;
    };

    void run(double scaleFactor);
    void startWatchdog(double scaleFactor);
    void stopTimers();
    void onWatchdog();
    void takeDump();
    QString dumpName() const;
    bool compareDatabase(SqlConnection& db, const QStringList& tables);
    bool compareTable(SqlConnection& db, const QString& table, const KeptTable& kept,
                      QString* error);
    bool keepsRows(SqlConnection& db, const QString& table, const KeptTable& kept, QString* error);
    void dropNativeTables();
    void rebuildTables();
    void endWith(const QString& stage, const EventKey& event);
    void finishFailure();
    void onReportAnswered();

    KeptTable* keptEntry(const QString& table);
    const RecordType* recordTypeOf(const KeptTable& kept) const;
    void setStage(const QString& stage);
    void setDescription(const QString& description);
    void failStep(const QString& stage, const QString& description);

    EventBus* m_bus = nullptr;
    AppUpgradeModel* m_upgrade = nullptr;
    LocalDataModel* m_plain = nullptr;
    EncryptedLocalDataModel* m_encrypted = nullptr;
    NativeLocalDataModel* m_native = nullptr;

    QList<KeptTable> m_keptTables;
    QList<TableRebuildPlan> m_plans;
    bool m_error = false;
    bool m_ended = false;
    bool m_dumpTaken = false;
    Scheduler::Handle m_watchdog = 0;
    Scheduler::Handle m_rebuiltDelay = 0;
};
