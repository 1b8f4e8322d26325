/*
 * Tests DownloadedFile::writeRefetchable() by its return value, the file content and the folder
 * listing afterwards. The table runs a write with or without an old file and with a full or an
 * empty body; a separate test blocks the creation of the folder. Each run has its own temporary
 * folder, so the cases do not depend on their order.
 */
#include "platform/images/DownloadedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The write of a re-fetchable file: the whole body under its name or the old file untouched,
// and nothing left beside it.
class tst_DownloadedFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writeRefetchable_data();
    void writeRefetchable();
    void failsWhereNoFolderCanBeMade();
};

void tst_DownloadedFile::writeRefetchable_data()
{
    // An empty before means that no file is planted, and an empty after that none may exist.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray() << QByteArray("image") << true << QByteArray("image");
    // The new body is shorter, so writing over the old bytes without truncating would leave a tail
    // of the old text.
    QTest::newRow("replaces a longer file")
        << QByteArray("older and longer") << QByteArray("new") << true << QByteArray("new");
    QTest::newRow("empty body keeps the old file")
        << QByteArray("old") << QByteArray() << false << QByteArray("old");
    QTest::newRow("empty body writes nothing")
        << QByteArray() << QByteArray() << false << QByteArray();
}

void tst_DownloadedFile::writeRefetchable()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, body);
    QFETCH(bool, written);
    QFETCH(QByteArray, after);

    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("images/b1/large/1.jpg"));
    // Without an old file the folders are not made either, so the writer has to create
    // images/b1/large itself.
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The file object ends with this block, which closes it and writes its bytes out before
        // the call under test.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }

    QCOMPARE(DownloadedFile::writeRefetchable(body, path), written);
    QCOMPARE(QFile::exists(path), !after.isEmpty());
    QCOMPARE(readFile(path), after);
    // Qt makes temporary files accessible to their owner alone, so a write that goes through one
    // has to widen the permissions.
    if (QFile::exists(path))
        QVERIFY(QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther));
    // A leftover temporary file would show up in this list. A folder that was not made lists as
    // empty, which fits the case where nothing is written.
    const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    QCOMPARE(left, after.isEmpty() ? QStringList() : QStringList{QStringLiteral("1.jpg")});
}

void tst_DownloadedFile::failsWhereNoFolderCanBeMade()
{
    QTemporaryDir root;
    // A regular file takes the name the folder would need, so making the folder has to fail, and
    // the file must keep its content.
    const QString blocker = root.filePath(QStringLiteral("images"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
    file.close();

    QVERIFY(!DownloadedFile::writeRefetchable("image", blocker + QStringLiteral("/1.jpg")));
    QCOMPARE(readFile(blocker), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(tst_DownloadedFile)
#include "tst_DownloadedFile.moc"
