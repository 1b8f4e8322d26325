#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
constexpr QFileDevice::Permissions OWNER_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OTHERS = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

// What the app writes into its storage on a desktop is its user's alone: the database files,
// the key/value store, the debug log and the folders holding them.
class tst_PrivateFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createdFilesAreTheOwnersOnly();
    void olderFilesAreClosedWithTheirFolder();
};

void tst_PrivateFiles::createdFilesAreTheOwnersOnly()
{
    AppStorage::keepFilesPrivate();
    TempAppStorage storage;
    LocalDataModel plain;
    QVERIFY(plain.connect());
    QVERIFY(plain.executeQuery(QStringLiteral("CREATE TABLE t (a INTEGER);")).ok);
    plain.tearDown();
    PersistenceModel::setValue(QStringLiteral("anything"), 1);
    Utils::enableLog = true;
    Utils::log(QStringLiteral("a line"));
    QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("images/a"))));

    for (const QString& file : {QStringLiteral("localDb/bexaLocal.db"), QStringLiteral("log.txt"),
                                PersistenceModel::FILE_NAME}) {
        const QFileInfo info(storage.filePath(file));
        QVERIFY2(info.exists(), qPrintable(file));
        QCOMPARE(info.permissions() & OTHERS, QFileDevice::Permissions());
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
    const QFileDevice::Permissions openFile =
        OWNER_FILE | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions openFolder =
        openFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("localDb"))));
    const QStringList files{QStringLiteral("localDb/bexaLocal.db"), QStringLiteral("store.json"),
                            QStringLiteral(".hidden")};
    for (const QString& name : files) {
        QFile file(storage.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("row");
        file.close();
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
    QFile kept(storage.filePath(QStringLiteral("store.json")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("row"));
}

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_PrivateFiles.moc"
