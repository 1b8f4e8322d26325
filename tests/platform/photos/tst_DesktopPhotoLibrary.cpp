/*
 * Runs the desktop photo library against temporary folders and reads the results back from disk.
 * Adding a picture only requests it: completed or failed arrives once the event loop turns, so
 * each test waits for the signal before it looks into the folder.
 */
#include "platform/photos/DesktopPhotoLibrary.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The desktop's photo library: pictures land in the app's folder of the user's pictures, each
// under a new name, and the outcome arrives after the call, as a device library's would.
class tst_DesktopPhotoLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addsEachPictureUnderANewName();
    void aNullPictureFails();
    void theDefaultFolderIsTheAppsPicturesFolder();
};

void tst_DesktopPhotoLibrary::addsEachPictureUnderANewName()
{
    QTemporaryDir pictures;
    DesktopPhotoLibrary library;
    // The test does not create this subfolder, so adding a picture has to.
    library.setFolder(pictures.filePath("Bexa"));
    QVERIFY(library.supportsAddBitmap());
    QSignalSpy completed(&library, &PhotoLibrary::completed);
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    library.addBitmap(picture);
    library.addBitmap(picture);
    // Still zero after both calls: a caller may connect or change its state after addBitmap() and
    // miss nothing.
    QCOMPARE(completed.count(), 0);
    QTRY_COMPARE(completed.count(), 2);
    const QStringList files = QDir(pictures.filePath("Bexa")).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    QCOMPARE(QImage(pictures.filePath("Bexa/" + files.first())).size(), QSize(5, 4));
}

void tst_DesktopPhotoLibrary::aNullPictureFails()
{
    QTemporaryDir pictures;
    DesktopPhotoLibrary library;
    library.setFolder(pictures.path());
    QSignalSpy failed(&library, &PhotoLibrary::failed);
    library.addBitmap(QImage());
    QTRY_COMPARE(failed.count(), 1);
    // The failure must leave no empty or partial file behind.
    QVERIFY(QDir(pictures.path()).entryList(QDir::Files).isEmpty());
}

void tst_DesktopPhotoLibrary::theDefaultFolderIsTheAppsPicturesFolder()
{
    DesktopPhotoLibrary library;
    // Only the ending is compared, as the folder above it depends on the user and the machine.
    QVERIFY(library.folder().endsWith("/" + DesktopPhotoLibrary::FOLDER));
}

QTEST_GUILESS_MAIN(tst_DesktopPhotoLibrary)
#include "tst_DesktopPhotoLibrary.moc"
