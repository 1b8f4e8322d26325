/*
 * Checks how EncryptedLocalDataModel guards its SQLCipher file with a key held in the device's key
 * store. Each test gets a fresh temporary directory, a fake key store and a model that is not yet
 * connected, so it can first plant a file or a key. The model then connects, and the outcome is
 * examined from three sides: the model's own answers, the key and calls recorded by the fake, and
 * a separate SqlConnection or command-line shell opening the same file. The two write helpers
 * leave the file closed, so the next opener starts from what is on disk.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/SqlConnection.h"
#include "support/FakeDeviceFeatures.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Has no StoredRecord base and no row of its own: it travels inside the selectedRepProfile column
// of SampleUserVO.
struct SampleRepProfileVO {
    Q_GADGET
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
public:
    QString acctNr;
    QString frstNm;
    bool operator==(const SampleRepProfileVO&) const = default;
};

// Names no table, so its rows go to SampleUserVO_Tbl, which the raw SQL in these tests has to
// spell out.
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
// Has the form of a generated key, 16 upper-case hex digits, so a connect with it gets past the
// check of the form and depends on whether it opens the file.
const QString OTHER_KEY = QStringLiteral("0123456789ABCDEF");

// Gives the first 16 bytes, or nothing if the file cannot be opened. A plain SQLite file starts
// with a fixed text there; SQLCipher keeps the file's random salt in that place, so an unchanged
// header shows the file was not created anew.
QByteArray header(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

// The defaults are the values the model's files are written with. cipherSettingsArePinned passes a
// page size of 4096 or 4000 rounds instead, and either one alone keeps the file from opening.
SqlOpenOptions cipher(const QByteArray& key, int pageSize = 1024, int kdf = 64000)
{
    SqlOpenOptions options;
    options.key = key;
    options.cipherPageSize = pageSize;
    options.kdfIterations = kdf;
    return options;
}

QByteArray settingsKey()
{
    return AppConstants::ENCRYPT_DB_KEY().toUtf8();
}

// A key store that takes every write and keeps none.
class ForgetfulDeviceFeatures : public FakeDeviceFeatures {
public:
    void insert(const QString&, const QString&) override {}
};
} // namespace

class tst_EncryptedLocalDataModel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and around every row of a
    // data-driven one. A slot whose name ends in _data only supplies rows to the slot of the same
    // name.
    void init();
    void cleanup();
    void freshInstallCreatesAnEncryptedFile();
    void freshInstallHasItsOwnKey();
    void nestedRecordReadsBackTyped();
    void wrongKeyFailsAtConnect();
    void settingsKeyFileIsRekeyedInPlace();
    void rekeyCutShortIsFinished();
    void fileWithoutItsKeyIsLost_data();
    void fileWithoutItsKeyIsLost();
    void keyStoreThatKeepsNothingOpensNothing();
    void keyIsTheStoredBytesAsPassphrase();
    void cipherSettingsArePinned();
    void opensUnderOtherLibraryDefaults_data();
    void opensUnderOtherLibraryDefaults();
    void storedKeyOfAnotherFormIsReplaced_data();
    void storedKeyOfAnotherFormIsReplaced();
    void sqliteShellCannotReadIt();

private:
    QString file() const
    {
        return m_storage->filePath(QStringLiteral("localDb/encryptbexalocal.db"));
    }
    // Reads past the model, straight from the fake's map. With no key stored, value() yields an
    // empty string and adds no entry.
    QString storedKey() const
    {
        return m_features->keyStore.value(QString()).value(EncryptedLocalDataModel::KEY_STORE_NAME);
    }
    // Writes into the map without going through insert(), so the insert counts checked below cover
    // only what the model itself stored.
    void setStoredKey(const QString& key)
    {
        m_features->keyStore[QString()][EncryptedLocalDataModel::KEY_STORE_NAME] = key;
    }
    void writeOneUser();
    void writeOneUserUnder(const QByteArray& key);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeDeviceFeatures> m_features;
    std::unique_ptr<EncryptedLocalDataModel> m_model;
};

void tst_EncryptedLocalDataModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_features = std::make_unique<FakeDeviceFeatures>();
    m_model = std::make_unique<EncryptedLocalDataModel>();
}

void tst_EncryptedLocalDataModel::cleanup()
{
    // Torn down in reverse order of creation: the model goes first because it works on both the
    // key store and the directory.
    m_model.reset();
    m_features.reset();
    m_storage.reset();
}

// Writes through the model, so on first use this also draws the install's key and stores it. Tests
// that need that key read it with storedKey() afterwards.
void tst_EncryptedLocalDataModel::writeOneUser()
{
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    SampleUserVO user;
    user.userId = QStringLiteral("rep1");
    user.password = QStringLiteral("s3cret");
    QVERIFY(m_model->saveItem(user));
    // Closes the file, so that a later connect has to find the key and open the file again.
    m_model->tearDown();
}

// A file as an install from before wrote it, straight through SQLCipher.
void tst_EncryptedLocalDataModel::writeOneUserUnder(const QByteArray& key)
{
    // SQLite creates a missing file but not a missing directory, and here no model has run yet to
    // make localDb.
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    SqlConnection direct;
    QVERIFY2(direct.open(file(), cipher(key)), qPrintable(direct.lastError()));
    QVERIFY(direct.execute(QStringLiteral(
        "CREATE TABLE SampleUserVO_Tbl (id INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT, "
        "password TEXT, selectedRepProfile TEXT, created_at TEXT, updated_at TEXT, uid TEXT, "
        "marked_for_deletion INTEGER);")));
    // The 0 matters: getAllItems leaves out rows whose marked_for_deletion is NULL, as the
    // LocalDataModel tests show, and the user would seem lost.
    QVERIFY(direct.execute(QStringLiteral("INSERT INTO SampleUserVO_Tbl (userId, password, "
                                          "marked_for_deletion) VALUES ('rep1', 's3cret', 0);")));
}

void tst_EncryptedLocalDataModel::freshInstallCreatesAnEncryptedFile()
{
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    bool ok = false;
    // An empty list alone could also mean a failed read; ok tells the two apart.
    QVERIFY(m_model->getAllItems<SampleUserVO>(&ok).isEmpty());
    QVERIFY(ok);
    m_model->tearDown();
    writeOneUser();

    QVERIFY(QFile::exists(file()));
    QVERIFY(!header(file()).startsWith("SQLite format 3"));
    const qint64 size = QFileInfo(file()).size();
    QVERIFY(size > 0);
    // The file consists of whole pages, so its size is a multiple of the 1024 byte page.
    QCOMPARE(size % 1024, 0);
    QFile raw(file());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The password was saved as text, so it would be found here if pages went to disk unencrypted.
    QVERIFY(!raw.readAll().contains("s3cret"));

    // The install's key opens it; the key every copy of the app carries does not.
    SqlConnection direct;
    QVERIFY(!direct.open(file(), cipher(settingsKey())));
    QVERIFY2(direct.open(file(), cipher(storedKey().toLatin1())), qPrintable(direct.lastError()));
}

void tst_EncryptedLocalDataModel::freshInstallHasItsOwnKey()
{
    QVERIFY(m_model->connect());
    const QString first = storedKey();
    // 16 digits of 4 bits each make a 64-bit key, kept as text.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(first).hasMatch(),
             qPrintable(first));
    QVERIFY(first != AppConstants::ENCRYPT_DB_KEY());
    m_model->tearDown();
    QVERIFY(m_model->connect());
    QCOMPARE(storedKey(), first);
    // Two connects, one write: the second start found the key and used it as it was.
    QCOMPARE(m_features->count(QStringLiteral("insert")), 1);

    // Another install draws another key.
    m_model->tearDown();
    m_storage = std::make_unique<TempAppStorage>();
    // A new directory alone would still meet the first install's key; clearing the store as well
    // is what makes this another install.
    m_features->keyStore.clear();
    QVERIFY(m_model->connect());
    QVERIFY(storedKey() != first);
}

void tst_EncryptedLocalDataModel::nestedRecordReadsBackTyped()
{
    QVERIFY(m_model->connect());
    SampleUserVO user;
    user.userId = QStringLiteral("rep1");
    // The account number is digits only, which shows that a nested text does not come back as a
    // number.
    user.selectedRepProfile = {QStringLiteral("4711"), QStringLiteral("Ana")};
    QVERIFY(m_model->saveSingleRow(user));
    m_model->tearDown();

    QVERIFY(m_model->connect());
    const QList<SampleUserVO> users = m_model->getAllItems<SampleUserVO>();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().selectedRepProfile.acctNr, QStringLiteral("4711"));
    // The defaulted equality takes in the StoredRecord base too, not just the three fields
    // declared here.
    QCOMPARE(users.first(), user);
    const SqlResult byColumn =
        m_model->executeQuery(QStringLiteral("SELECT userId FROM SampleUserVO_Tbl;"));
    QCOMPARE(byColumn.data.first().toMap().value(QStringLiteral("userId")),
             QVariant(QStringLiteral("rep1")));
}

void tst_EncryptedLocalDataModel::wrongKeyFailsAtConnect()
{
    writeOneUser();
    const QString own = storedKey();
    // The file exists, and neither the stored key nor the settings key opens it. That is a failure
    // but not a lost key, since the store did answer with a key of the right form.
    setStoredKey(OTHER_KEY);
    QVERIFY(!m_model->connect());
    QVERIFY(!m_model->isOpen());
    QVERIFY(!m_model->sqlConnection());
    QVERIFY(!m_model->keyLost());
    QVERIFY(m_model->lastError().contains(QStringLiteral("key")));
    // Error texts may end up in logs, so the message may speak of a key but must not contain it.
    QVERIFY(!m_model->lastError().contains(OTHER_KEY));
    QCOMPARE(storedKey(), OTHER_KEY);

    // With the right key back the user is still there: the failed connect neither re-keyed nor
    // replaced the file.
    setStoredKey(own);
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    QCOMPARE(m_model->getAllItems<SampleUserVO>().size(), 1);
}

// The store is empty here and the file opens with the settings key, so the model draws a key,
// stores it and re-keys the file. Were the file under some other key, the same empty store would
// mean keyLost(), as in fileWithoutItsKeyIsLost.
void tst_EncryptedLocalDataModel::settingsKeyFileIsRekeyedInPlace()
{
    writeOneUserUnder(settingsKey());

    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    const QList<SampleUserVO> users = m_model->getAllItems<SampleUserVO>();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().password, QStringLiteral("s3cret"));
    m_model->tearDown();

    SqlConnection direct;
    QVERIFY(!direct.open(file(), cipher(settingsKey())));
    QVERIFY2(direct.open(file(), cipher(storedKey().toLatin1())), qPrintable(direct.lastError()));
    direct.close();
    QVERIFY(m_model->connect());
    QCOMPARE(m_model->getAllItems<SampleUserVO>().size(), 1);
    // One insert over both connects: once re-keyed, the file opens with the stored key and no
    // further key is drawn.
    QCOMPARE(m_features->count(QStringLiteral("insert")), 1);
}

// The key was kept and the start ended before the file was re-keyed.
void tst_EncryptedLocalDataModel::rekeyCutShortIsFinished()
{
    // This state can arise because the new key is stored before the file is re-keyed. The reverse
    // order could leave a file whose key nobody holds.
    writeOneUserUnder(settingsKey());
    setStoredKey(OTHER_KEY);

    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    QCOMPARE(m_model->getAllItems<SampleUserVO>().size(), 1);
    m_model->tearDown();
    SqlConnection direct;
    QVERIFY(direct.open(file(), cipher(OTHER_KEY.toLatin1())));
    // The re-key is finished with the key already stored; drawing another would have shown up as
    // an insert.
    QCOMPARE(m_features->count(QStringLiteral("insert")), 0);
}

// Only a store that answers it holds no key makes the file lost; one that does not answer, or
// answers with what is no key of ours, may still hold the key: nothing is written over.
void tst_EncryptedLocalDataModel::fileWithoutItsKeyIsLost_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("lost");
    QTest::newRow("no key stored") << QString() << 0 << true;
    QTest::newRow("a stored key of another form") << QStringLiteral("not-a-key") << 0 << false;
    QTest::newRow("the store does not answer") << QString() << 1 << false;
    QTest::newRow("the store does not answer, key stored")
        << QStringLiteral("0123456789ABCDEF") << 1 << false;
}

void tst_EncryptedLocalDataModel::fileWithoutItsKeyIsLost()
{
    QFETCH(QString, stored);
    QFETCH(int, failures);
    QFETCH(bool, lost);
    writeOneUser();
    const QByteArray before = header(file());
    // The text in the last row only marks that a key is present. With failures 1 and a non-empty
    // text, the real key from writeOneUser is kept, as the closing connect needs it. The second
    // row has failures 0, so "not-a-key" itself goes into the store.
    const QString kept = failures > 0 && !stored.isEmpty() ? storedKey() : stored;
    setStoredKey(kept);
    m_features->keyStoreFailures = failures;
    // writeOneUser has already caused one insert; clearing the calls lets the count below start at
    // 0.
    m_features->calls.clear();

    QVERIFY(!m_model->connect());
    QCOMPARE(m_model->keyLost(), lost);
    // Both flags are checked in each row because exactly one must be set: either the key is gone
    // for good, or the store gave no usable answer and a later try may succeed.
    QCOMPARE(m_model->keyStoreFailed(), !lost);
    QVERIFY(!m_model->isOpen());
    QCOMPARE(header(file()), before);
    QCOMPARE(storedKey(), kept);
    QCOMPARE(m_features->count(QStringLiteral("insert")), 0);
    // The next answer of the store opens the file with its key.
    if (failures > 0 && !stored.isEmpty())
        QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
}

void tst_EncryptedLocalDataModel::keyStoreThatKeepsNothingOpensNothing()
{
    // The old fake is destroyed before the new one is built. A plain assignment would build first
    // and destroy afterwards, so both would exist for a moment.
    m_features.reset();
    m_features = std::make_unique<ForgetfulDeviceFeatures>();
    QVERIFY(!m_model->connect());
    QVERIFY(!m_model->keyLost());
    QVERIFY(m_model->keyStoreFailed());
    QVERIFY(m_model->lastError().contains(QStringLiteral("secure key store")));
    // The key has to be known to be kept before a file is created under it; otherwise the next
    // start could not open that file.
    QVERIFY(!QFile::exists(file()));
}

void tst_EncryptedLocalDataModel::keyIsTheStoredBytesAsPassphrase()
{
    writeOneUser();
    // The stored text is used byte for byte as the passphrase, from which SQLCipher derives the
    // actual key; its hex digits are not decoded first.
    const QByteArray key = storedKey().toLatin1();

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
    // The checks above have already run; the skip drops only the cross-check by an independent
    // program.
    if (!QFile::exists(cli))
        QSKIP("no sqlcipher shell to read the file independently");
    QProcess process;
    process.start(cli, {file()});
    // The key consists of hex digits only, so it needs no quoting. Page size and rounds have to
    // follow the key and come before the first read, which is when SQLCipher decrypts the first
    // page.
    process.write("PRAGMA key = '" + key +
                  "';\nPRAGMA cipher_page_size = 1024;\nPRAGMA kdf_iter = 64000;\n"
                  "SELECT userId FROM SampleUserVO_Tbl;\n");
    // End of input makes the shell exit; without it the wait below would run into its limit.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(process.readAllStandardOutput().contains("rep1"),
             process.readAllStandardError().constData());
}

void tst_EncryptedLocalDataModel::cipherSettingsArePinned()
{
    writeOneUser();
    const QByteArray key = storedKey().toLatin1();
    SqlConnection direct;
    QVERIFY(!direct.open(file(), cipher(key, 4096)));
    QVERIFY(!direct.open(file(), cipher(key, 1024, 4000)));
    QVERIFY(direct.open(file(), cipher(key)));
    const SqlResult pageSize = direct.query(QStringLiteral("PRAGMA cipher_page_size;"));
    QCOMPARE(pageSize.data.first().toMap().first().toInt(), 1024);
}

void tst_EncryptedLocalDataModel::opensUnderOtherLibraryDefaults_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("otherDefault");
    QTest::addColumn<QString>("usualDefault");
    // What a later SQLCipher would take by default, set as this library's process-wide default.
    QTest::newRow("page size") << "cipher_default_page_size"
                               << "4096"
                               << "1024";
    QTest::newRow("key derivation rounds") << "cipher_default_kdf_iter"
                                           << "256000"
                                           << "64000";
    QTest::newRow("page HMAC") << "cipher_default_use_hmac"
                               << "OFF"
                               << "ON";
}

// Every cipher setting the file was written with is given on each open, so a library whose
// defaults changed still reads the file as it is.
void tst_EncryptedLocalDataModel::opensUnderOtherLibraryDefaults()
{
    QFETCH(QString, setting);
    QFETCH(QString, otherDefault);
    QFETCH(QString, usualDefault);
    writeOneUser();
    SqlConnection library;
    // The defaults belong to the whole process, not to a connection, so any open connection can
    // set them; an in-memory one touches no file.
    QVERIFY(library.open(":memory:", SqlOpenOptions()));
    const auto setDefault = [&](const QString& value) {
        return library.execute(QStringLiteral("PRAGMA %1 = %2;").arg(setting, value));
    };
    QVERIFY(setDefault(otherDefault));
    // The result is only noted here. A failing check returns at once, and returning before the
    // usual default is restored would carry the changed one into later tests.
    const bool opened = m_model->connect();
    const QList<SampleUserVO> users = m_model->getAllItems<SampleUserVO>();
    m_model->tearDown();
    QVERIFY(setDefault(usualDefault));
    QVERIFY2(opened, qPrintable(m_model->lastError()));
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().userId, QStringLiteral("rep1"));
}

void tst_EncryptedLocalDataModel::storedKeyOfAnotherFormIsReplaced_data()
{
    QTest::addColumn<QString>("key");
    // Each row breaks one rule of the form. The last has 16 characters, so a count of characters
    // passes it, yet one is no hex digit and takes two bytes in UTF-8.
    QTest::newRow("15 characters") << QStringLiteral("0123456789ABCDE");
    QTest::newRow("17 characters") << QStringLiteral("0123456789ABCDEF0");
    QTest::newRow("lower-case digits") << QStringLiteral("0123456789abcdef");
    QTest::newRow("multi-byte character") << QStringLiteral("0123456789ABCDÉ0");
}

// Before any file exists, nothing depends on the stored text: a new key takes its place.
void tst_EncryptedLocalDataModel::storedKeyOfAnotherFormIsReplaced()
{
    QFETCH(QString, key);
    setStoredKey(key);
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    // With a file present the outcome is the opposite: fileWithoutItsKeyIsLost expects the odd
    // text to stay, since the file may depend on it.
    QVERIFY(storedKey() != key);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(storedKey()).hasMatch());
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
    // Counting the schema's rows forces the shell to read the first page, which without the key is
    // not a valid database header.
    QVERIFY(process.exitCode() != 0);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT and Q_GADGET types are declared in this .cpp.
QTEST_GUILESS_MAIN(tst_EncryptedLocalDataModel)
#include "tst_EncryptedLocalDataModel.moc"
