/*
 * Checks which address strings ViewerImageUrl::of() turns into a URL a viewer can load. A data row
 * pairs an address with the path expected below app storage, and an empty path means that the
 * address has to be refused with an empty URL. The test function runs once per row, with temporary
 * app storage in place.
 */
#include "brochure/viewer/utils/ViewerImageUrl.h"
#include "core/storage/AppStorage.h"
#include "support/TempAppStorage.h"

#include <QTest>

// Pages and panels show files of app storage only, whatever address a record carries.
class tst_ViewerImageUrl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyAppStorageFiles_data();
    void onlyAppStorageFiles();
};

void tst_ViewerImageUrl::onlyAppStorageFiles_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("relative");

    QTest::newRow("a stored spread") << "app-storage:/images/b1/large/1.jpg"
                                     << "images/b1/large/1.jpg";
    QTest::newRow("leading out of storage") << "app-storage:/../../etc/passwd"
                                            << "";
    QTest::newRow("remote") << "https://example.com/spread.jpg"
                            << "";
    QTest::newRow("plain path") << "/etc/passwd"
                                << "";
    QTest::newRow("file URL") << "file:///etc/passwd"
                              << "";
    QTest::newRow("packaged placeholder text") << "0"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ViewerImageUrl::onlyAppStorageFiles()
{
    QFETCH(QString, address);
    QFETCH(QString, relative);
    TempAppStorage storage;
    const QUrl url = ViewerImageUrl::of(address);
    // The refusal is told by an empty URL, not by a fallback picture, so a caller can test for it.
    // An accepted address has to equal the local file URL of the storage path, scheme included.
    if (relative.isEmpty()) {
        QVERIFY(url.isEmpty());
        return;
    }
    QCOMPARE(url, QUrl::fromLocalFile(AppStorage::filePath(relative)));
}

QTEST_MAIN(tst_ViewerImageUrl)
#include "tst_ViewerImageUrl.moc"
