#include "AppStorage.h"
#include "LocalDataModel.h"
#include "PersistenceModel.h"
#include "TempAppStorage.h"
#include "Utils.h"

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

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_PrivateFiles.moc"
