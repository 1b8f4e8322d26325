/*
 * Checks the download of a single picture into a chosen folder and name, and the deletion of
 * stored pictures by address. startDownload() answers later on the bus: the complete event carries
 * the request as a map, with the caller's data in it, and the fail event carries that map or
 * nothing. The tests wait for the event on the recorder, then compare the map and the files on
 * disk. deleteFile() is checked straight after the call, without waiting.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/catalogue/model/vo/MediaVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Gives an empty array for a file that can't be opened, so a missing picture fails the comparison
// with its expected text.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_ImageDownloadManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void storedWhereAsked_data();
    void storedWhereAsked();
    void failures_data();
    void failures();
    void twoDownloadsOfOneFileBothComplete();
    void deleteFileTouchesOnlyStoredPictures_data();
    void deleteFileTouchesOnlyStoredPictures();

private:
    QString url(const QString& path) const { return m_gateway->url(path).toString(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    ImageDownloadManager* m_manager = nullptr;
};

void tst_ImageDownloadManager::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    // The one picture that init() serves. Nothing is set up for other paths, which failures()
    // relies on for /p/missing.png.
    m_gateway->serve(QStringLiteral("/p/pic.png"),
                     FakeGateway::Response::text("picture", 200, "image/png"));
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_manager = m_context->add<ImageDownloadManager>(QStringLiteral("imageDownloadManager"));
    m_context->start();
    // Comes last, so the recorder holds just what the test itself sets off and its counts begin at
    // 0.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_ImageDownloadManager::cleanup()
{
    // The recorder and the context use the bus and must be gone before it is.
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
}

void tst_ImageDownloadManager::storedWhereAsked_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withPathField");
    QTest::addColumn<QString>("stored");
    QTest::newRow("folder and name given")
        << "images/B1/multimedia"
        << "M1_pic.png" << true << "images/B1/multimedia/M1_pic.png";
    // An empty folder means images, and an empty name means the last part of the address, so
    // /p/pic.png is stored as images/pic.png.
    QTest::newRow("both left empty") << ""
                                     << "" << true << "images/pic.png";
    QTest::newRow("record without a path field") << ""
                                                 << "" << false << "images/pic.png";
    // The folder starts with images/ but would climb out of it. Its .. parts are changed so that
    // they no longer climb, and in the name both separators become _, so the file stays below
    // images.
    QTest::newRow("hostile folder and name")
        << "images/../../localDb"
        << "../x\\y" << true << "images/_../_../localDb/.._x_y";
}

void tst_ImageDownloadManager::storedWhereAsked()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, withPathField);
    QFETCH(QString, stored);
    MediaVO media;
    media.mediaId = QStringLiteral("M1");
    // The second form is a plain map with nothing but an id. It stands for data that has no place
    // to put the stored path.
    const QVariant data = withPathField ? QVariant::fromValue(media)
                                        : QVariant(QVariantMap{{QStringLiteral("mediaId"), "M1"}});
    m_manager->startDownload(url(QStringLiteral("/p/pic.png")), folder, name, data);
    QTRY_COMPARE(m_recorder->count(ImageDownloadEvent::DOWNLOAD_COMPLETE), 1);

    QCOMPARE(contentsOf(m_storage->filePath(stored)), QByteArray("picture"));
    const QVariantMap request = m_recorder->last(ImageDownloadEvent::DOWNLOAD_COMPLETE).dataMap();
    QCOMPARE(request.value(QStringLiteral("url")).toString(), url(QStringLiteral("/p/pic.png")));
    // Folder and name come back as the caller gave them, not as cleaned or filled in. With both
    // empty, the map says so although the file is images/pic.png.
    QCOMPARE(request.value(QStringLiteral("localFolderName")).toString(), folder);
    QCOMPARE(request.value(QStringLiteral("localFileName")).toString(), name);
    const QVariant handedBack = request.value(QStringLiteral("data"));
    if (withPathField) {
        // The record handed back has the address of the stored file filled in, such as
        // app-storage:/images/pic.png, and its other field is kept.
        QCOMPARE(handedBack.value<MediaVO>().imageLocalPath, AppStorage::address(stored));
        QCOMPARE(handedBack.value<MediaVO>().mediaId, QStringLiteral("M1"));
    } else {
        // Without a path field the data must come back unchanged, with no key added.
        QCOMPARE(handedBack, data);
    }
}

void tst_ImageDownloadManager::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<bool>("requestHandedBack");
    // The picture itself could be fetched here, so it is the missing data alone that makes the
    // download fail.
    QTest::newRow("no data") << "/p/pic.png" << false << false;
    QTest::newRow("404") << "/p/missing.png" << true << true;
    // An address ending in a slash gives no file name, and the empty folder and name passed by
    // failures() offer no other. The event comes without the request, unlike after a 404.
    QTest::newRow("address without a name") << "/p/" << true << false;
}

void tst_ImageDownloadManager::failures()
{
    QFETCH(QString, path);
    QFETCH(bool, withData);
    QFETCH(bool, requestHandedBack);
    MediaVO media;
    // QVariant() is invalid, which is how a caller passes no data. A default MediaVO is valid data
    // even with nothing filled in.
    m_manager->startDownload(url(path), {}, {}, withData ? QVariant::fromValue(media) : QVariant());
    QTRY_COMPARE(m_recorder->count(ImageDownloadEvent::DOWNLOAD_FAIL), 1);
    const Event failure = m_recorder->last(ImageDownloadEvent::DOWNLOAD_FAIL);
    QCOMPARE(failure.data().isValid(), requestHandedBack);
    if (requestHandedBack)
        QCOMPARE(failure.dataMap().value(QStringLiteral("data")).value<MediaVO>().imageLocalPath,
                 QString(""));
    QCOMPARE(m_recorder->count(ImageDownloadEvent::DOWNLOAD_COMPLETE), 0);
    // The images folder may have been created or not. Either is fine as long as no file lies
    // directly in it, which is where an empty folder name would put one.
    QVERIFY(!QDir(m_storage->filePath(QStringLiteral("images"))).exists() ||
            QDir(m_storage->filePath(QStringLiteral("images")))
                .entryList(QDir::Files | QDir::NoDotAndDotDot)
                .isEmpty());
}

void tst_ImageDownloadManager::twoDownloadsOfOneFileBothComplete()
{
    // An empty map is still a valid QVariant, so it passes as data where QVariant() would not.
    // Both calls are made before the event loop turns, so the two downloads aim at images/pic.png
    // together.
    m_manager->startDownload(url(QStringLiteral("/p/pic.png")), {}, {}, QVariantMap{});
    m_manager->startDownload(url(QStringLiteral("/p/pic.png")), {}, {}, QVariantMap{});
    QTRY_COMPARE(m_recorder->count(ImageDownloadEvent::DOWNLOAD_COMPLETE), 2);
    QCOMPARE(contentsOf(m_storage->filePath(QStringLiteral("images/pic.png"))),
             QByteArray("picture"));
}

void tst_ImageDownloadManager::deleteFileTouchesOnlyStoredPictures_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("left");
    // The same list as in the test function below, which creates these files. The two have to be
    // changed together.
    const QStringList all{"images/B1/multimedia/M1_pic.png", "localDb/bexaLocal.db", "x"};
    QTest::newRow("stored picture")
        << "app-storage:/images/B1/multimedia/M1_pic.png" << QStringList{all.at(1), all.at(2)};
    QTest::newRow("already deleted") << "app-storage:/images/B1/multimedia/gone.png" << all;
    // The x inside app storage is there for this row as well: if the .. were merely dropped, that
    // file would be the one deleted.
    QTest::newRow("leaving app storage") << "app-storage:/../x" << all;
    // This file does lie in app storage, but not below images, and so it must stay.
    QTest::newRow("the database") << "app-storage:/localDb/bexaLocal.db" << all;
    QTest::newRow("a folder") << "app-storage:/images/B1" << all;
    // Names a picture that exists, but without the app-storage:/ in front it is no address and
    // nothing is deleted.
    QTest::newRow("not an address") << "images/B1/multimedia/M1_pic.png" << all;
}

void tst_ImageDownloadManager::deleteFileTouchesOnlyStoredPictures()
{
    QFETCH(QString, address);
    QFETCH(QStringList, left);
    const QStringList all{"images/B1/multimedia/M1_pic.png", "localDb/bexaLocal.db", "x"};
    for (const QString& relative : all) {
        const QString path = m_storage->filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // A file beside app storage, which "../x" would name.
    QFile outside(QDir(m_storage->root()).filePath(QStringLiteral("../x")));
    // The test doesn't create this file, and one may happen to be there already. Comparing before
    // and after works in both cases.
    const bool outsideExisted = outside.exists();
    m_manager->deleteFile(address);
    QStringList remaining;
    for (const QString& relative : all) {
        if (QFile::exists(m_storage->filePath(relative)))
            remaining.append(relative);
    }
    QCOMPARE(remaining, left);
    QCOMPARE(outside.exists(), outsideExisted);
    // Deleting sends no event, whether the file was removed, missing or refused.
    QCOMPARE(m_recorder->events().size(), 0);
}

// A QCoreApplication is enough here, since the pictures are stored and compared as bytes and never
// drawn.
QTEST_GUILESS_MAIN(tst_ImageDownloadManager)
#include "tst_ImageDownloadManager.moc"
