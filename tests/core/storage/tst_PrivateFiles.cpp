/*
 * Checks that AppStorage::keepFilesPrivate() leaves group and others without any permission on
 * what the app stores, both for files made after the call and for files already there. The first
 * test has the app's own classes write their files after the call. The other two lay out files and
 * folders with chosen modes, make the call, and read the modes back through QFileInfo.
 */
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// What the owner has to keep. Used as a mask, it lets folders pass as well, which also carry the
// execute bit.
constexpr QFileDevice::Permissions OWNER_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Used as a mask: a path is closed when its permissions share no flag with this set.
constexpr QFileDevice::Permissions OTHERS = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;

// A Unix mode's bits as Qt's permissions, the owner's and the user's alike.
QFileDevice::Permissions permissionsOf(int mode)
{
    // Each octal bit adds its flags independently: 0640 has 0400, 0200 and 0040 set and gives read
    // and write for the owner and read for the group.
    QFileDevice::Permissions permissions;
    const auto set = [&](int bit, QFileDevice::Permissions flags) {
        if (mode & bit)
            permissions |= flags;
    };
    set(0400, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    set(0200, QFileDevice::WriteOwner | QFileDevice::WriteUser);
    set(0100, QFileDevice::ExeOwner | QFileDevice::ExeUser);
    set(0040, QFileDevice::ReadGroup);
    set(0020, QFileDevice::WriteGroup);
    set(0010, QFileDevice::ExeGroup);
    set(0004, QFileDevice::ReadOther);
    set(0002, QFileDevice::WriteOther);
    set(0001, QFileDevice::ExeOther);
    return permissions;
}
} // namespace

// What the app writes into its storage on a desktop is its user's alone: the database files,
// the key/value store, the debug log and the folders holding them.
class tst_PrivateFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createdFilesAreTheOwnersOnly();
    void olderFilesAreClosedWithTheirFolder();
    void contentsAreClosedWhateverTheRootsMode_data();
    void contentsAreClosedWhateverTheRootsMode();
};

void tst_PrivateFiles::createdFilesAreTheOwnersOnly()
{
    // Called before the storage and its files exist, so its effect has to last for whatever the
    // process creates later.
    AppStorage::keepFilesPrivate();
    TempAppStorage storage;
    LocalDataModel plain;
    QVERIFY(plain.connect());
    // SQLite may put off creating the file until something is written, so a table is made to be
    // sure that there is one to look at.
    QVERIFY(plain.executeQuery(QStringLiteral("CREATE TABLE t (a INTEGER);")).ok);
    plain.tearDown();
    PersistenceModel::setValue(QStringLiteral("anything"), 1);
    // Switched on so that the next line is written to log.txt, one of the files checked below.
    Utils::enableLog = true;
    Utils::log(QStringLiteral("a line"));
    QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("images/a"))));

    for (const QString& file : {QStringLiteral("localDb/bexaLocal.db"), QStringLiteral("log.txt"),
                                PersistenceModel::FILE_NAME}) {
        const QFileInfo info(storage.filePath(file));
        QVERIFY2(info.exists(), qPrintable(file));
        QCOMPARE(info.permissions() & OTHERS, QFileDevice::Permissions());
        // Closing the file to others must not take reading or writing from the owner.
        QCOMPARE(info.permissions() & OWNER_FILE, OWNER_FILE);
    }
    for (const QString& folder : {QStringLiteral("localDb"), QStringLiteral("images/a")}) {
        const QFileInfo info(storage.filePath(folder));
        QVERIFY2(info.isDir(), qPrintable(folder));
        QCOMPARE(info.permissions() & OTHERS, QFileDevice::Permissions());
    }
}

// An older version left its root, folders and files open to others to read (0755 / 0644).
void tst_PrivateFiles::olderFilesAreClosedWithTheirFolder()
{
    TempAppStorage storage;
    // Mode 0644; with the three execute flags added below it becomes 0755 for folders.
    const QFileDevice::Permissions openFile =
        OWNER_FILE | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions openFolder =
        openFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("localDb"))));
    // The dot file is included because a directory listing in Qt leaves hidden entries out unless
    // they are asked for.
    const QStringList files{QStringLiteral("localDb/bexaLocal.db"), QStringLiteral("store.json"),
                            QStringLiteral(".hidden")};
    for (const QString& name : files) {
        QFile file(storage.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("row");
        file.close();
        // Set after writing, because the mode a file gets at creation is cut down by the process's
        // umask.
        QVERIFY(file.setPermissions(openFile));
    }
    QVERIFY(QFile::setPermissions(storage.filePath(QStringLiteral("localDb")), openFolder));
    QVERIFY(QFile::setPermissions(storage.root(), openFolder));

    AppStorage::keepFilesPrivate();

    QStringList paths{storage.root(), storage.filePath(QStringLiteral("localDb"))};
    for (const QString& name : files)
        paths << storage.filePath(name);
    for (const QString& path : paths) {
        const QFileInfo info(path);
        QCOMPARE(info.permissions() & OTHERS, QFileDevice::Permissions());
        QCOMPARE(info.permissions() & OWNER_FILE, OWNER_FILE);
    }
    // Only the permissions may change; the contents have to be as they were written.
    QFile kept(storage.filePath(QStringLiteral("store.json")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("row"));
}

// The modes are octal. In the first three rows the root is already closed, so code that took a
// closed root as a sign that nothing is left to do would fail on the files at 0644 and 0666.
void tst_PrivateFiles::contentsAreClosedWhateverTheRootsMode_data()
{
    QTest::addColumn<int>("rootMode");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("closed root, files 0644") << 0700 << 0644;
    QTest::newRow("closed root, files 0666") << 0700 << 0666;
    QTest::newRow("closed root, files 0600") << 0700 << 0600;
    QTest::newRow("root 0750, files 0640") << 0750 << 0640;
    QTest::newRow("root 0755, files 0644") << 0755 << 0644;
}

// The database, its -wal and -shm files and a folder were left open while the root itself
// was already the owner's only; the database's next -wal and -shm take its closed mode.
void tst_PrivateFiles::contentsAreClosedWhateverTheRootsMode()
{
    QFETCH(int, rootMode);
    QFETCH(int, fileMode);
    TempAppStorage storage;
    const QFileDevice::Permissions file = permissionsOf(fileMode);
    QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("localDb"))));
    const QStringList files{
        QStringLiteral("localDb/bexaLocal.db"), QStringLiteral("localDb/bexaLocal.db-wal"),
        QStringLiteral("localDb/bexaLocal.db-shm"), QStringLiteral("store.json")};
    for (const QString& name : files) {
        QFile made(storage.filePath(name));
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QVERIFY(made.setPermissions(file));
    }
    // The inner folder gets the root's mode, not the files', because a folder can't be entered
    // without its execute bit.
    QVERIFY(QFile::setPermissions(storage.filePath(QStringLiteral("localDb")),
                                  permissionsOf(rootMode)));
    QVERIFY(QFile::setPermissions(storage.root(), permissionsOf(rootMode)));

    AppStorage::keepFilesPrivate();

    QStringList paths{storage.root(), storage.filePath(QStringLiteral("localDb"))};
    for (const QString& name : files)
        paths << storage.filePath(name);
    for (const QString& path : paths)
        QVERIFY2((QFileInfo(path).permissions() & OTHERS) == QFileDevice::Permissions(),
                 qPrintable(path));

    // The empty leftovers are no database; a fresh one is written in their place.
    for (const QString& name : files.first(3))
        QVERIFY(QFile::remove(storage.filePath(name)));
    // An empty file counts as a new database for SQLite, so the model can open this one and fill
    // it, keeping the file and its mode.
    QFile database(storage.filePath(files.first()));
    QVERIFY(database.open(QIODevice::WriteOnly));
    database.close();
    QVERIFY(database.setPermissions(file));
    // Closes the database again before it is opened: SQLite gives new -wal and -shm files the mode
    // of the database file, so it has to be right by then.
    AppStorage::keepFilesPrivate();
    LocalDataModel local;
    QVERIFY(local.connect());
    // The write is what brings the -wal and -shm files into being.
    QVERIFY(local.executeQuery(QStringLiteral("CREATE TABLE t (a INTEGER);")).ok);
    for (const QString& name : files.first(3)) {
        const QFileInfo info(storage.filePath(name));
        QVERIFY2(info.exists(), qPrintable(name));
        QVERIFY2((info.permissions() & OTHERS) == QFileDevice::Permissions(), qPrintable(name));
    }
    // Comes after the checks, since SQLite normally deletes the -wal and -shm files when the last
    // connection closes.
    local.tearDown();
}

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_PrivateFiles.moc"
