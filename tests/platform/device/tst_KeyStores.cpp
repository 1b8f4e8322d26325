/*
 * Tests the key stores at three levels: the plain file and the secret service answers on their
 * own, then the choice between them as seen through DesktopDeviceFeatures. An answer is Found,
 * Absent or Failed, and the tests hold that a store which cannot be read gives Failed, since a
 * caller told Absent might make a new key. The choice lives in a marker file in the storage
 * folder; features() builds a new object each time, which plays the part of an app restart. The
 * fake secret service keeps its entries between those objects, and its mode sets how it behaves at
 * each start.
 */
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/device/KeychainKeyStore.h"
#include "platform/device/KeyStoreChoice.h"
#include "platform/device/PlainFileKeyStore.h"
#include "support/FakeSecretService.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// QTest keeps table cells as QVariant values, so types used in addColumn() and QFETCH have to be
// known to the metatype system.
Q_DECLARE_METATYPE(KeyStoreAnswer::Kind)
Q_DECLARE_METATYPE(QKeychain::Error)
Q_DECLARE_METATYPE(FakeSecretService::Mode)

namespace {
// The JSON texts in fileStoreAnswers_data() repeat this key and value literally, so a change here
// has to be made there too.
const QString KEY = QStringLiteral("encryptDbKey");
const QString VALUE = QStringLiteral("0123456789ABCDEF");

// A missing file and an empty one both give an empty array. Tests that need to tell them apart ask
// QFile::exists() as well.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper alone: the test is marked as failed, but the caller goes on
    // with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// The key stores tell "nothing stored" apart from a store that could not answer, and the store
// that keeps an install's secrets is chosen once, recorded and kept.
class tst_KeyStores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void fileStoreAnswers_data();
    void fileStoreAnswers();
    void damagedFileIsNeverWrittenOver();
    void secretServiceAnswers_data();
    void secretServiceAnswers();
    void unreachableSecretServiceIsNoAbsentKey();

    void firstValueRecordsTheStore_data();
    void firstValueRecordsTheStore();
    void recordedStoreIsKeptWhateverTheOtherAnswers_data();
    void recordedStoreIsKeptWhateverTheOtherAnswers();
    void installWithoutMarkerFindsItsStore_data();
    void installWithoutMarkerFindsItsStore();
    void movedStorageFolderKeepsItsEntries();
    void unreadableMarkerFailsEveryCall();

private:
    DesktopDeviceFeatures features()
    {
        // The function reads m_folder when it is called, so an object made after m_folder changes
        // works on the new folder.
        return DesktopDeviceFeatures([this] { return m_folder; }, {}, m_secret.factory());
    }
    QString path(const QString& name) const { return QDir(m_folder).filePath(name); }
    // A missing or unparsable marker gives an empty object, whose fields read as empty texts;
    // comparing with an empty text thus means that no store is recorded.
    QJsonObject marker() const
    {
        return QJsonDocument::fromJson(contents(path(KeyStoreChoice::MARKER_FILE))).object();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    FakeSecretService m_secret;
};

void tst_KeyStores::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The storage is a subfolder so that a test can rename it while the temporary folder around it
    // stays. QTemporaryDir makes just the outer one, hence the mkpath() below.
    m_folder = m_dir->filePath(QStringLiteral("storage"));
    QVERIFY(QDir().mkpath(m_folder));
    // A new fake drops the entries, calls and mode of the test before.
    m_secret = FakeSecretService();
}

void tst_KeyStores::fileStoreAnswers_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<KeyStoreAnswer::Kind>("kind");
    // The outer names are groups and the inner ones keys; a key stored without a group sits under
    // the empty name.
    const QByteArray whole = R"({"":{"encryptDbKey":"0123456789ABCDEF"}})";
    QTest::newRow("no file") << false << QByteArray() << KeyStoreAnswer::Kind::Absent;
    QTest::newRow("holds the key") << true << whole << KeyStoreAnswer::Kind::Found;
    QTest::newRow("empty object") << true << QByteArray("{}") << KeyStoreAnswer::Kind::Absent;
    QTest::newRow("other key only")
        << true << QByteArray(R"({"":{"other":"x"}})") << KeyStoreAnswer::Kind::Absent;
    // Without its last brace the text is no valid JSON, although key and value are still complete
    // in it. The store must not report the key as absent, nor pick the value out of the damaged
    // text.
    QTest::newRow("one byte cut off") << true << whole.chopped(1) << KeyStoreAnswer::Kind::Failed;
    // An existing file of zero bytes counts as damaged, unlike no file at all, which means that
    // nothing has been stored yet.
    QTest::newRow("empty file") << true << QByteArray() << KeyStoreAnswer::Kind::Failed;
    QTest::newRow("not an object") << true << QByteArray("[]") << KeyStoreAnswer::Kind::Failed;
    QTest::newRow("group not an object")
        << true << QByteArray(R"({"":"x"})") << KeyStoreAnswer::Kind::Failed;
    // The key is there but its value is a number, so the answer is a failure and not an absent
    // key.
    QTest::newRow("value not a text")
        << true << QByteArray(R"({"":{"encryptDbKey":7}})") << KeyStoreAnswer::Kind::Failed;
}

void tst_KeyStores::fileStoreAnswers()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(KeyStoreAnswer::Kind, kind);
    const QString file = path(PlainFileKeyStore::FILE_NAME);
    if (exists)
        writeFile(file, bytes);
    const KeyStoreAnswer answer = PlainFileKeyStore(file).find(KEY);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.value, kind == KeyStoreAnswer::Kind::Found ? VALUE : QString());
    // A reason is given exactly when the answer is Failed.
    QCOMPARE(answer.reason.isEmpty(), kind != KeyStoreAnswer::Kind::Failed);
}

void tst_KeyStores::damagedFileIsNeverWrittenOver()
{
    const QString file = path(PlainFileKeyStore::FILE_NAME);
    PlainFileKeyStore store(file);
    QVERIFY(store.setValue(KEY, VALUE));
    // Cutting the last byte off the store's own output damages it the way an incomplete write
    // would.
    const QByteArray damaged = contents(file).chopped(1);
    writeFile(file, damaged);
    // The same object wrote the file a moment ago and must still refuse, so it has to look at the
    // file again instead of relying on what it wrote.
    QVERIFY(!store.setValue(KEY, QStringLiteral("FEDCBA9876543210")));
    // All keys share one file, so writing an unrelated key would also replace the damaged text,
    // and with it a key that might still be recovered.
    QVERIFY(!store.setValue(QStringLiteral("other"), QStringLiteral("x")));
    QCOMPARE(contents(file), damaged);
}

void tst_KeyStores::secretServiceAnswers_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QKeychain::Error>("error");
    QTest::addColumn<KeyStoreAnswer::Kind>("kind");
    QTest::addColumn<bool>("storeMissing");
    using Kind = KeyStoreAnswer::Kind;
    QTest::newRow("value") << true << QKeychain::NoError << Kind::Found << false;
    QTest::newRow("no entry") << true << QKeychain::EntryNotFound << Kind::Absent << false;
    // An unfinished job may still carry NoError, its initial state. The finished flag must
    // therefore be looked at first, or a time-out would pass for a found value.
    QTest::newRow("time-out") << false << QKeychain::NoError << Kind::Failed << false;
    // For the same reason EntryNotFound counts as Absent only once the job has finished.
    QTest::newRow("time-out before no entry")
        << false << QKeychain::EntryNotFound << Kind::Failed << false;
    QTest::newRow("denied by the user")
        << true << QKeychain::AccessDeniedByUser << Kind::Failed << false;
    QTest::newRow("denied") << true << QKeychain::AccessDenied << Kind::Failed << false;
    QTest::newRow("other error") << true << QKeychain::OtherError << Kind::Failed << false;
    QTest::newRow("not implemented") << true << QKeychain::NotImplemented << Kind::Failed << false;
    // This is the one row that sets storeMissing: it separates a machine without a secret service
    // from one whose service refused or was slow.
    QTest::newRow("no secret service")
        << true << QKeychain::NoBackendAvailable << Kind::Failed << true;
}

void tst_KeyStores::secretServiceAnswers()
{
    QFETCH(bool, finished);
    QFETCH(QKeychain::Error, error);
    QFETCH(KeyStoreAnswer::Kind, kind);
    QFETCH(bool, storeMissing);
    // VALUE is passed in every row, so the failing and absent rows also show that the value is
    // dropped from the answer.
    const KeyStoreAnswer answer =
        KeychainKeyStore::answerOf(finished, error, VALUE, QStringLiteral("why"));
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.value, kind == KeyStoreAnswer::Kind::Found ? VALUE : QString());
    QCOMPARE(answer.storeMissing, storeMissing);
}

// The real store on a session bus that does not exist: whatever the library reports, the read is
// a failure, never "no such entry".
void tst_KeyStores::unreachableSecretServiceIsNoAbsentKey()
{
    // The variable must be set before the first access to the session bus, and it stays set for
    // the rest of the process. The tests that follow use the fake service and are not affected.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir->filePath("no-bus").toUtf8());
    const KeyStoreAnswer answer =
        KeychainKeyStore(QStringLiteral("bexa-mobile-test"), 5000).find(KEY);
    QVERIFY2(answer.isFailed(), qPrintable(answer.value));
    QVERIFY(!answer.reason.isEmpty());
    QVERIFY(!KeychainKeyStore(QStringLiteral("bexa-mobile-test"), 5000).setValue(KEY, VALUE));
}

void tst_KeyStores::firstValueRecordsTheStore_data()
{
    QTest::addColumn<FakeSecretService::Mode>("mode");
    QTest::addColumn<QString>("store");
    QTest::newRow("secret service answers")
        << FakeSecretService::Mode::Answers << KeyStoreChoice::SECRET_SERVICE;
    QTest::newRow("no secret service")
        << FakeSecretService::Mode::Missing << KeyStoreChoice::FILE_STORE;
    // Before any store is recorded, a service that is too slow leads to the file store, which then
    // stays the recorded one.
    QTest::newRow("secret service too slow")
        << FakeSecretService::Mode::TimesOut << KeyStoreChoice::FILE_STORE;
}

void tst_KeyStores::firstValueRecordsTheStore()
{
    QFETCH(FakeSecretService::Mode, mode);
    QFETCH(QString, store);
    m_secret.mode = mode;
    DesktopDeviceFeatures device = features();
    // Building the object must not choose a store; the first insert does that and writes the
    // marker.
    QVERIFY(!QFile::exists(path(KeyStoreChoice::MARKER_FILE)));
    device.insert(KEY, VALUE);
    QCOMPARE(marker().value(QStringLiteral("store")).toString(), store);
    // The key file exists exactly when the file store was chosen, so a secret kept by the service
    // leaves no copy on disk.
    QCOMPARE(QFile::exists(path(PlainFileKeyStore::FILE_NAME)),
             store == KeyStoreChoice::FILE_STORE);
    if (store == KeyStoreChoice::SECRET_SERVICE) {
        // The entry's name is the install's own, not one made from its folder.
        const QString service = marker().value(QStringLiteral("service")).toString();
        // Entries are looked up by service name and then by key, and the marker says which service
        // name the install uses.
        QCOMPARE(m_secret.entries.value(service).value(KEY), VALUE);
        QVERIFY(service != KeychainKeyStore::folderServiceName(m_folder));
    }
    // A new object has to follow the marker to the same store.
    QCOMPARE(features().find(KEY).value, VALUE);
}

// A start at which the secret service is slow, refuses or is gone reads the recorded store or
// fails; it never takes the other store, which holds no key, for an answer.
void tst_KeyStores::recordedStoreIsKeptWhateverTheOtherAnswers_data()
{
    QTest::addColumn<FakeSecretService::Mode>("first");
    QTest::addColumn<FakeSecretService::Mode>("later");
    QTest::addColumn<KeyStoreAnswer::Kind>("kind");
    using Mode = FakeSecretService::Mode;
    using Kind = KeyStoreAnswer::Kind;
    QTest::newRow("secret service, then slow") << Mode::Answers << Mode::TimesOut << Kind::Failed;
    QTest::newRow("secret service, then refusing")
        << Mode::Answers << Mode::Refuses << Kind::Failed;
    QTest::newRow("secret service, then gone") << Mode::Answers << Mode::Missing << Kind::Failed;
    QTest::newRow("file, then a secret service") << Mode::Missing << Mode::Answers << Kind::Found;
    // The first time-out puts the key into the file; at the second start the file answers, so the
    // slow service no longer matters.
    QTest::newRow("file, then a slow secret service")
        << Mode::TimesOut << Mode::TimesOut << Kind::Found;
}

void tst_KeyStores::recordedStoreIsKeptWhateverTheOtherAnswers()
{
    QFETCH(FakeSecretService::Mode, first);
    QFETCH(FakeSecretService::Mode, later);
    QFETCH(KeyStoreAnswer::Kind, kind);
    // The mode has to be set before the insert, because that call makes the choice.
    m_secret.mode = first;
    features().insert(KEY, VALUE);
    const QByteArray recorded = contents(path(KeyStoreChoice::MARKER_FILE));
    // Remembers which store took the key, for the checks after the mode has changed.
    const bool inFile = QFile::exists(path(PlainFileKeyStore::FILE_NAME));
    m_secret.mode = later;
    // Forgets the calls of the first start, so that the list shows what the later start asks.
    m_secret.calls.clear();
    const KeyStoreAnswer answer = features().find(KEY);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.value, kind == KeyStoreAnswer::Kind::Found ? VALUE : QString());
    // With the file recorded, the secret service is not even asked, so a slow one cannot delay the
    // read.
    if (inFile)
        QVERIFY(m_secret.calls.isEmpty());
    // A write in a failing start goes nowhere else either.
    features().insert(QStringLiteral("other"), QStringLiteral("x"));
    // Neither the marker nor the presence of the key file may change: with the service recorded
    // but failing, the new value must not end up in a newly made file.
    QCOMPARE(contents(path(KeyStoreChoice::MARKER_FILE)), recorded);
    QCOMPARE(QFile::exists(path(PlainFileKeyStore::FILE_NAME)), inFile);
}

// Installs from before the marker: the store that holds the key is found without writing
// anything else; where the secret service cannot say, the answer is a failure, not "no key".
void tst_KeyStores::installWithoutMarkerFindsItsStore_data()
{
    // The holder is where the key is planted, and recorded is the store the marker must name
    // afterwards; an empty text means nowhere and no marker.
    QTest::addColumn<QString>("holder");
    QTest::addColumn<FakeSecretService::Mode>("mode");
    QTest::addColumn<KeyStoreAnswer::Kind>("kind");
    QTest::addColumn<QString>("recorded");
    using Mode = FakeSecretService::Mode;
    using Kind = KeyStoreAnswer::Kind;
    const QString file = KeyStoreChoice::FILE_STORE;
    const QString secret = KeyStoreChoice::SECRET_SERVICE;
    QTest::newRow("file holds it") << file << Mode::Answers << Kind::Found << file;
    QTest::newRow("file holds it, secret service slow")
        << file << Mode::TimesOut << Kind::Found << file;
    QTest::newRow("secret service holds it") << secret << Mode::Answers << Kind::Found << secret;
    // The service could not say whether it holds the key. Recording a store now would fix a guess,
    // so the marker stays unwritten and a later start can look again.
    QTest::newRow("secret service slow") << secret << Mode::TimesOut << Kind::Failed << QString();
    QTest::newRow("secret service refusing")
        << secret << Mode::Refuses << Kind::Failed << QString();
    // An absent key records nothing either, which leaves the choice to the first insert.
    QTest::newRow("nowhere") << QString() << Mode::Answers << Kind::Absent << QString();
    QTest::newRow("nowhere, no secret service")
        << QString() << Mode::Missing << Kind::Absent << QString();
}

void tst_KeyStores::installWithoutMarkerFindsItsStore()
{
    QFETCH(QString, holder);
    QFETCH(FakeSecretService::Mode, mode);
    QFETCH(KeyStoreAnswer::Kind, kind);
    QFETCH(QString, recorded);
    // Without a marker the service name comes from the folder path, so the entry is planted under
    // that name.
    const QString legacyService = KeychainKeyStore::folderServiceName(m_folder);
    if (holder == KeyStoreChoice::FILE_STORE)
        QVERIFY(PlainFileKeyStore(path(PlainFileKeyStore::FILE_NAME)).setValue(KEY, VALUE));
    if (holder == KeyStoreChoice::SECRET_SERVICE)
        m_secret.entries[legacyService][KEY] = VALUE;
    const QByteArray fileBefore = contents(path(PlainFileKeyStore::FILE_NAME));
    m_secret.mode = mode;

    const KeyStoreAnswer answer = features().find(KEY);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.value, kind == KeyStoreAnswer::Kind::Found ? VALUE : QString());
    QCOMPARE(marker().value(QStringLiteral("store")).toString(), recorded);
    // The marker takes over the folder-based name, because the existing entry is stored under it
    // and is not copied to a new one.
    if (recorded == KeyStoreChoice::SECRET_SERVICE)
        QCOMPARE(marker().value(QStringLiteral("service")).toString(), legacyService);
    QCOMPARE(contents(path(PlainFileKeyStore::FILE_NAME)), fileBefore);
    // Looking for the key must not move or copy it: the service holds it afterwards just where it
    // was planted there.
    QCOMPARE(m_secret.entries.value(legacyService).value(KEY),
             holder == KeyStoreChoice::SECRET_SERVICE ? VALUE : QString());
    // Found once, the store is used from then on, even while the other one answers too.
    if (!recorded.isEmpty()) {
        m_secret.mode = FakeSecretService::Mode::Answers;
        QCOMPARE(features().find(KEY).value, VALUE);
    }
}

void tst_KeyStores::movedStorageFolderKeepsItsEntries()
{
    features().insert(KEY, VALUE);
    // Makes sure that the key went to the secret service; with the file store the move would prove
    // nothing about entry names.
    QCOMPARE(marker().value(QStringLiteral("store")).toString(), KeyStoreChoice::SECRET_SERVICE);
    const QString moved = m_dir->filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(m_folder, moved));
    // The marker moved along with the folder and carries the service name, so the lookup below
    // does not depend on the new path.
    m_folder = moved;
    QCOMPARE(features().find(KEY).value, VALUE);
}

void tst_KeyStores::unreadableMarkerFailsEveryCall()
{
    // The key is in a readable file, yet the calls below must fail, because the cut marker no
    // longer tells which store is the right one.
    QVERIFY(PlainFileKeyStore(path(PlainFileKeyStore::FILE_NAME)).setValue(KEY, VALUE));
    writeFile(path(KeyStoreChoice::MARKER_FILE), QByteArray(R"({"store":"fi)"));
    const QByteArray file = contents(path(PlainFileKeyStore::FILE_NAME));
    QVERIFY(features().find(KEY).isFailed());
    // The insert must leave the key file, the secret service and the marker as they are; in
    // particular it must not replace the damaged marker with a new choice.
    features().insert(KEY, QStringLiteral("FEDCBA9876543210"));
    QCOMPARE(contents(path(PlainFileKeyStore::FILE_NAME)), file);
    QVERIFY(m_secret.entries.isEmpty());
    QCOMPARE(contents(path(KeyStoreChoice::MARKER_FILE)), QByteArray(R"({"store":"fi)"));
}

QTEST_GUILESS_MAIN(tst_KeyStores)
#include "tst_KeyStores.moc"
