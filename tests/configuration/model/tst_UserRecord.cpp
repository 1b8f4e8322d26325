/*
 * Checks how AppConfigModel keeps the user record: its defaults, saving, resetting, failed saves,
 * token renewal and where its credentials end up on disk. Each test gets fresh storage with both
 * databases connected. Calling startContext() again within a test imitates a restart: the models
 * are new while the storage stays, so what getUserData() then gives must come from disk. The
 * recorder on the bus counts the errors reported along the way.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {
const QString PASSWORD = "Pw-8x!secret";

// Every file below the folder whose bytes hold text.
QStringList filesHolding(const QString& folder, const QString& text)
{
    // Compares raw UTF-8 bytes, so it finds text stored in the clear in any file format, databases
    // included. An empty list means that no file that could be read holds the text.
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found << file.fileName();
    }
    return found;
}
} // namespace

class tst_UserRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void freshInstallHasTheDefaults();
    void savesKeepOneRowAndReadBack();
    void resetThenSaveGivesANewRow();
    void failedSaveKeepsTheRecordAndReports();
    void renewedTokenIsStored();
    void credentialsStayInTheEncryptedDatabase();

private:
    void startContext();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    AppConfigModel* m_config = nullptr;
    EncryptedLocalDataModel* m_encrypted = nullptr;
    LocalDataModel* m_local = nullptr;
};

void tst_UserRecord::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    startContext();
}

void tst_UserRecord::cleanup()
{
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

// Drops the old context before building the next, so two never share the bus. The model pointers
// are replaced, so a reference obtained from an earlier m_config must not be used after this call.
void tst_UserRecord::startContext()
{
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    m_encrypted = m_context->add<EncryptedLocalDataModel>("encryptLocalModel");
    m_local = m_context->add<LocalDataModel>("localModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->start();
    QVERIFY(m_encrypted->connect());
    QVERIFY(m_local->connect());
}

void tst_UserRecord::freshInstallHasTheDefaults()
{
    m_config->getUserData();
    const UserVO& user = m_config->userVO();
    QCOMPARE(user.id, 0);
    QCOMPARE(user.isSetupDone, 0);
    QCOMPARE(user.isRep, 0);
    QCOMPARE(user.pin, -1);
    QCOMPARE(user.isLocalAssociatedOnly, -1);
    QCOMPARE(user.maxSearchResults, 1);
    QVERIFY(!user.lastSync.isValid());
    // A null and an empty QString compare equal, so isNull() is needed to tell them apart: the
    // token and account number start null, while the user id starts as an empty string that is not
    // null.
    QVERIFY(user.token.isNull() && user.acctNr.isNull());
    QVERIFY(!user.userId.isNull() && user.userId.isEmpty());
    QVERIFY(!user.selectedRepProfile.isValid());
    QVERIFY(user == UserVO());
}

void tst_UserRecord::savesKeepOneRowAndReadBack()
{
    // A reference into the model, so the id given by the save can be read from user.id below.
    UserVO& user = m_config->userVO();
    user.marketCode = "AU";
    user.lastSync = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    user.defaultCustomerDetailVo = QVariantMap{{"custId", "0"}, {"frstNm", "Ann"}};
    m_config->saveUserData();
    const int id = user.id;
    QVERIFY(id > 0);
    // The second save starts with an id above 0 and must update that row: the id stays the same
    // and the table still holds one record.
    user.isSetupDone = 1;
    m_config->saveUserData();
    QCOMPARE(user.id, id);
    QCOMPARE(m_encrypted->getAllItems<UserVO>().size(), 1);

    // A copy by value, because startContext() replaces the model that user refers into.
    const UserVO saved = user;
    startContext();
    m_config->getUserData();
    QVERIFY2(
        m_config->userVO() == saved,
        qPrintable(QString::fromUtf8(QJsonDocument(Records::toJson(m_config->userVO())).toJson())));
    QCOMPARE(m_recorder->count(AppErrorEvent::SQL_DATA_SET_ERROR), 0);
}

void tst_UserRecord::resetThenSaveGivesANewRow()
{
    m_config->userVO().userId = "rep1";
    m_config->saveUserData();
    const int first = m_config->userVO().id;
    m_config->resetUserModel();
    QVERIFY(m_config->userVO() == UserVO());
    QVERIFY(m_encrypted->getAllItems<UserVO>().isEmpty());

    m_config->saveUserData();
    const QList<UserVO> rows = m_encrypted->getAllItems<UserVO>();
    QCOMPARE(rows.size(), 1);
    // The new row must not take over the id of the deleted one: if first was 1, the next id has to
    // be 2 or more. The empty userId below shows that the old data did not come back with it.
    QVERIFY(rows.first().id > first);
    QCOMPARE(rows.first().userId, QString(""));
}

void tst_UserRecord::failedSaveKeepsTheRecordAndReports()
{
    m_config->userVO().marketCode = "RU";
    // With the database closed the save must fail, with exactly one error reported. The id stays
    // 0, which marks the record as not yet stored.
    m_encrypted->tearDown();
    m_config->saveUserData();
    QCOMPARE(m_recorder->count(AppErrorEvent::SQL_DATA_SET_ERROR), 1);
    QCOMPARE(m_config->userVO().marketCode, QString("RU"));
    QCOMPARE(m_config->userVO().id, 0);

    // A failed read keeps the record in memory, too.
    m_config->getUserData();
    QCOMPARE(m_config->userVO().marketCode, QString("RU"));

    // Once connected again, the record kept in memory can be saved without being filled in anew,
    // which gives one row.
    QVERIFY(m_encrypted->connect());
    m_config->saveUserData();
    QCOMPARE(m_encrypted->getAllItems<UserVO>().size(), 1);
}

void tst_UserRecord::renewedTokenIsStored()
{
    m_config->userVO().token = "T1";
    m_config->saveUserData();
    // No saveUserData() follows, so finding T2 after the restart shows that storeToken() writes to
    // the database itself.
    m_config->storeToken("T2");
    QCOMPARE(m_config->token(), QString("T2"));

    startContext();
    m_config->getUserData();
    QCOMPARE(m_config->token(), QString("T2"));
}

void tst_UserRecord::credentialsStayInTheEncryptedDatabase()
{
    // Logging is on while the data is saved, so whatever it writes below the storage root is
    // searched too. The flag is static and is switched off before the checks, since a failing
    // check returns at once and would leave it on for later code.
    Utils::enableLog = true;
    UserVO& user = m_config->userVO();
    user.userId = "rep1";
    user.password = PASSWORD;
    user.pin = 4321;
    m_config->saveUserData();
    // The settings and a persistent value are saved as well, so the search below covers those
    // stores along with the user record.
    m_config->setSettings(AppConfigVO());
    m_config->saveData();
    PersistenceModel::setValue("isRepLogout", false);
    Utils::enableLog = false;

    // Shows that the password really was stored; without this, finding it in no file would prove
    // nothing.
    QCOMPARE(m_encrypted->getAllItems<UserVO>().first().password, PASSWORD);
    QCOMPARE(filesHolding(m_storage->root(), PASSWORD), QStringList());
    QCOMPARE(filesHolding(m_storage->root(), "rep1"), QStringList());
    // Nothing of the model shows the record to QML.
    const QMetaObject* meta = m_config->metaObject();
    // Starts at 0 rather than at propertyOffset(), so inherited properties are checked too.
    for (int i = 0; i < meta->propertyCount(); ++i)
        QVERIFY2(meta->property(i).metaType() != QMetaType::fromType<UserVO>(),
                 meta->property(i).name());
}

QTEST_GUILESS_MAIN(tst_UserRecord)
#include "tst_UserRecord.moc"
