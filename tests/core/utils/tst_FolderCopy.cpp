/*
 * Lays out small folder trees, calls FolderCopy and reads the files back by content. Each test and
 * each data row gets its own storage and home folder from init, so nothing copied by one is seen
 * by the next. The plain copy merges into its target, while the developer's copy replaces the
 * target as a whole, and the tests pin down both behaviours.
 */
#include "core/config/Settings.h"
#include "core/utils/FolderCopy.h"
#include "support/TempAppStorage.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// The folder copies out of app storage on real files: nested folders, files replaced, and the
// developer's copy into the user's folder only with the developer setting.
class tst_FolderCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void copiesNestedFoldersAndReplacesFiles();
    void missingSourceCopiesNothing();
    void developerCopy_data();
    void developerCopy();

private:
    static void write(const QString& path, const QByteArray& content);
    static QByteArray read(const QString& path);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<TempHome> m_home;
};

void tst_FolderCopy::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_home = std::make_unique<TempHome>();
}

void tst_FolderCopy::cleanup()
{
    m_home.reset();
    m_storage.reset();
}

void tst_FolderCopy::write(const QString& path, const QByteArray& content)
{
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // In a helper QVERIFY leaves only the helper. The failure is recorded, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray tst_FolderCopy::read(const QString& path)
{
    QFile file(path);
    // The marker tells a missing file from an empty one, which would read as no bytes as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_FolderCopy::copiesNestedFoldersAndReplacesFiles()
{
    const QString source = m_storage->filePath("from");
    const QString target = m_storage->filePath("to");
    write(source + "/a.db", "new a");
    write(source + "/images/b/c.png", "c");
    // The file a.db exists on both sides and must be replaced, while kept.txt exists only in the
    // target and must survive the copy.
    write(target + "/a.db", "old a");
    write(target + "/kept.txt", "kept");

    QVERIFY(FolderCopy::copyFolder(source, target));
    QCOMPARE(read(target + "/a.db"), QByteArray("new a"));
    QCOMPARE(read(target + "/images/b/c.png"), QByteArray("c"));
    QCOMPARE(read(target + "/kept.txt"), QByteArray("kept"));
}

void tst_FolderCopy::missingSourceCopiesNothing()
{
    const QString target = m_storage->filePath("to");
    QVERIFY(!FolderCopy::copyFolder(m_storage->filePath("none"), target));
    // A failed copy must not leave an empty target folder behind.
    QVERIFY(!QDir(target).exists());
}

void tst_FolderCopy::developerCopy_data()
{
    QTest::addColumn<QVariant>("developerMode");
    QTest::addColumn<bool>("copied");
    QTest::newRow("developer mode on") << QVariant(true) << true;
    QTest::newRow("developer mode off") << QVariant(false) << false;
    // An invalid QVariant stands for a setting that has no value, and that must count as off.
    QTest::newRow("setting absent") << QVariant() << false;
}

// With the setting on, "bexa/localDb" of the user's folder becomes a copy of "localDb",
// whatever was there before; without it nothing leaves app storage.
void tst_FolderCopy::developerCopy()
{
    QFETCH(QVariant, developerMode);
    QFETCH(bool, copied);
    Settings::setOverride("developerMode", developerMode);
    write(m_storage->filePath("localDb/bexaLocal.db"), "rows");
    const QString copy = m_home->filePath("bexa/localDb");
    // This file tells the outcomes apart: it must be gone after a copy, since the folder is
    // replaced and not merged, and must still be there when the setting keeps the copy from
    // running.
    write(copy + "/stale.db", "stale");

    QCOMPARE(FolderCopy::copyLocalDbToUserFolder(), copied);
    QCOMPARE(read(copy + "/bexaLocal.db"), copied ? QByteArray("rows") : QByteArray("<missing>"));
    QCOMPARE(QFile::exists(copy + "/stale.db"), !copied);
}

QTEST_MAIN(tst_FolderCopy)
#include "tst_FolderCopy.moc"
