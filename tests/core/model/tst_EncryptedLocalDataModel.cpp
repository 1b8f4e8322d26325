#include "AppConstants.h"
#include "EncryptedLocalDataModel.h"
#include "Settings.h"
#include "SqlConnection.h"
#include "StoredRecord.h"
#include "TempAppStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

struct SampleRepProfileVO {
    Q_GADGET
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
public:
    QString acctNr;
    QString frstNm;
    bool operator==(const SampleRepProfileVO&) const = default;
};

struct SampleUserVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(SampleRepProfileVO selectedRepProfile MEMBER selectedRepProfile)
public:
    QString userId;
    QString password;
    SampleRepProfileVO selectedRepProfile;
    bool operator==(const SampleUserVO&) const = default;
};

namespace {
const QString OTHER_KEY = QStringLiteral("0123456789ABCDEF");

QByteArray header(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

SqlOpenOptions cipher(const QByteArray& key, int pageSize = 1024, int kdf = 64000)
{
    SqlOpenOptions options;
    options.key = key;
    options.cipherPageSize = pageSize;
    options.kdfIterations = kdf;
    return options;
}
} // namespace

class tst_EncryptedLocalDataModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshInstallCreatesAnEncryptedFile();
    void nestedRecordReadsBackTyped();
    void wrongKeyFailsAtConnect();
    void keyIsTheSettingsBytesAsPassphrase();
    void cipherSettingsArePinned();
    void keySettingMustBeSixteenSingleByteCharacters_data();
    void keySettingMustBeSixteenSingleByteCharacters();
    void sqliteShellCannotReadIt();

private:
    QString file() const
    {
        return m_storage->filePath(QStringLiteral("localDb/encryptbexalocal.db"));
    }
    void writeOneUser();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EncryptedLocalDataModel> m_model;
};

void tst_EncryptedLocalDataModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_model = std::make_unique<EncryptedLocalDataModel>();
}

void tst_EncryptedLocalDataModel::cleanup()
{
    m_model.reset();
    m_storage.reset();
}

void tst_EncryptedLocalDataModel::writeOneUser()
{
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    SampleUserVO user;
    user.userId = QStringLiteral("rep1");
    user.password = QStringLiteral("s3cret");
    QVERIFY(m_model->saveItem(user));
    m_model->tearDown();
}

void tst_EncryptedLocalDataModel::freshInstallCreatesAnEncryptedFile()
{
    QCOMPARE(AppConstants::ENCRYPT_DB_KEY().size(), 16);
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    bool ok = false;
    QVERIFY(m_model->getAllItems<SampleUserVO>(&ok).isEmpty());
    QVERIFY(ok);
    m_model->tearDown();
    writeOneUser();

    QVERIFY(QFile::exists(file()));
    QVERIFY(!header(file()).startsWith("SQLite format 3"));
    const qint64 size = QFileInfo(file()).size();
    QVERIFY(size > 0);
    QCOMPARE(size % 1024, 0);
    QFile raw(file());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("s3cret"));
}

void tst_EncryptedLocalDataModel::nestedRecordReadsBackTyped()
{
    QVERIFY(m_model->connect());
    SampleUserVO user;
    user.userId = QStringLiteral("rep1");
    user.selectedRepProfile = {QStringLiteral("4711"), QStringLiteral("Ana")};
    QVERIFY(m_model->saveSingleRow(user));
    m_model->tearDown();

    QVERIFY(m_model->connect());
    const QList<SampleUserVO> users = m_model->getAllItems<SampleUserVO>();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().selectedRepProfile.acctNr, QStringLiteral("4711"));
    QCOMPARE(users.first(), user);
    const SqlResult byColumn =
        m_model->executeQuery(QStringLiteral("SELECT userId FROM SampleUserVO_Tbl;"));
    QCOMPARE(byColumn.data.first().toMap().value(QStringLiteral("userId")),
             QVariant(QStringLiteral("rep1")));
}

void tst_EncryptedLocalDataModel::wrongKeyFailsAtConnect()
{
    writeOneUser();
    Settings::setOverride(QStringLiteral("encryptDbKey"), OTHER_KEY);
    QVERIFY(!m_model->connect());
    QVERIFY(!m_model->isOpen());
    QVERIFY(!m_model->sqlConnection());
    QVERIFY(m_model->lastError().contains(QStringLiteral("key")));
    QVERIFY(!m_model->lastError().contains(OTHER_KEY));

    Settings::clearOverrides();
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    QCOMPARE(m_model->getAllItems<SampleUserVO>().size(), 1);
}

void tst_EncryptedLocalDataModel::keyIsTheSettingsBytesAsPassphrase()
{
    writeOneUser();
    const QByteArray key = AppConstants::ENCRYPT_DB_KEY().toUtf8();

    SqlConnection direct;
    QVERIFY2(direct.open(file(), cipher(key)), qPrintable(direct.lastError()));
    QVERIFY(direct.query(QStringLiteral("SELECT * FROM SampleUserVO_Tbl;")).hasData());
    direct.close();

    // Not the same 16 bytes read as a hex blob: SQLCipher takes "x'<32 hex>'" as a passphrase.
    const QByteArray hexForm = "x'" + key.toHex() + "'";
    QVERIFY(!direct.open(file(), cipher(hexForm)));
    // Nor the key's hex digits as 8 raw bytes.
    QVERIFY(!direct.open(file(), cipher("x'" + key + "'")));

    const QString cli = QStringLiteral("/usr/bin/sqlcipher");
    if (!QFile::exists(cli))
        QSKIP("no sqlcipher shell to read the file independently");
    QProcess process;
    process.start(cli, {file()});
    process.write("PRAGMA key = '" + key +
                  "';\nPRAGMA cipher_page_size = 1024;\nPRAGMA kdf_iter = 64000;\n"
                  "SELECT userId FROM SampleUserVO_Tbl;\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(process.readAllStandardOutput().contains("rep1"),
             process.readAllStandardError().constData());
}

void tst_EncryptedLocalDataModel::cipherSettingsArePinned()
{
    writeOneUser();
    const QByteArray key = AppConstants::ENCRYPT_DB_KEY().toUtf8();
    SqlConnection direct;
    QVERIFY(!direct.open(file(), cipher(key, 4096)));
    QVERIFY(!direct.open(file(), cipher(key, 1024, 4000)));
    QVERIFY(direct.open(file(), cipher(key)));
    const SqlResult pageSize = direct.query(QStringLiteral("PRAGMA cipher_page_size;"));
    QCOMPARE(pageSize.data.first().toMap().first().toInt(), 1024);
}

void tst_EncryptedLocalDataModel::keySettingMustBeSixteenSingleByteCharacters_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << QString();
    QTest::newRow("15 characters") << QStringLiteral("0123456789ABCDE");
    QTest::newRow("17 characters") << QStringLiteral("0123456789ABCDEF0");
    QTest::newRow("multi-byte character") << QStringLiteral("0123456789ABCDÉ0");
}

void tst_EncryptedLocalDataModel::keySettingMustBeSixteenSingleByteCharacters()
{
    QFETCH(QString, key);
    Settings::setOverride(QStringLiteral("encryptDbKey"), key);
    QVERIFY(!m_model->connect());
    QVERIFY(m_model->lastError().contains(QStringLiteral("16")));
    QVERIFY(!QFile::exists(file()));
}

void tst_EncryptedLocalDataModel::sqliteShellCannotReadIt()
{
    const QString shell = QStringLiteral("/usr/bin/sqlite3");
    if (!QFile::exists(shell))
        QSKIP("no sqlite3 shell");
    writeOneUser();
    QProcess process;
    process.start(shell, {file(), QStringLiteral("SELECT count(*) FROM sqlite_master;")});
    QVERIFY(process.waitForFinished(10000));
    QVERIFY(process.exitCode() != 0);
}

QTEST_GUILESS_MAIN(tst_EncryptedLocalDataModel)
#include "tst_EncryptedLocalDataModel.moc"
