/*
 * Downloads pictures from a gateway on this machine and looks at two results: the one event the
 * download reports and the files left on disk. The load helper starts a download, waits for its
 * event and returns it, and the tests then compare the folder with what it held before. A small
 * size limit and a short deadline are set before each test, so that the failing cases end quickly.
 * The overrides are cleared again afterwards.
 */
#include "core/config/Settings.h"
#include "core/storage/AppStorage.h"
#include "core/utils/ImageStoreLocally.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr qint64 MAX_DOWNLOAD_BYTES = 64;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, so the tests compare with content that is not empty or list
    // the folder instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Every file below folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden files are listed too, so a partial download left under a hidden name would be found.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the tests compare whole lists.
    files.sort();
    return files;
}
} // namespace

// One image download into app storage, against a loopback gateway: the file is replaced only
// by a complete, successful answer, and its name never leads outside app storage.
class tst_ImageStoreLocally : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void savesTheImageUnderItsName();
    void replacesAnExistingFile();
    void failedAnswersLeaveTheOldFile_data();
    void failedAnswersLeaveTheOldFile();
    void transportFailure();
    void queryIsNoPartOfTheName();
    void hostileNamesStayInsideAppStorage_data();
    void hostileNamesStayInsideAppStorage();

private:
    // The one event of a download of path.
    ImageStoreEvent load(const QString& path);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
};

void tst_ImageStoreLocally::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    Settings::setOverride(QStringLiteral("maxDownloadBytes"), MAX_DOWNLOAD_BYTES);
    // This deadline must stay well below the five seconds that load waits, or a slow picture would
    // end as a missing event and not as an error event.
    Settings::setOverride(QStringLiteral("pictureDeadlineMs"), 300);
}

void tst_ImageStoreLocally::cleanup()
{
    Settings::clearOverrides();
    m_gateway.reset();
    m_storage.reset();
}

// Returns an empty event when none arrives in time or more than one does. The callers check the
// event's type, so both cases fail there.
ImageStoreEvent tst_ImageStoreLocally::load(const QString& path)
{
    ImageStoreLocally store;
    QSignalSpy events(&store, &ImageStoreLocally::imageStoreEvent);
    // The address is joined as text, so escapes such as %2F and dots in the path reach loadImage
    // as the test wrote them. The root address ends in a slash and the path begins with one, hence
    // the cut.
    store.loadImage(m_gateway->url(QStringLiteral("/")).toString().chopped(1) + path);
    if (!events.wait(5000) || events.size() != 1)
        return ImageStoreEvent();
    // Keeps the event loop running a little longer, so that a second event for the same download
    // would be noticed.
    QTest::qWait(20);
    return events.size() == 1 ? events.at(0).at(0).value<ImageStoreEvent>() : ImageStoreEvent();
}

void tst_ImageStoreLocally::savesTheImageUnderItsName()
{
    m_gateway->serve(QStringLiteral("/profiles/12/photo.jpg"),
                     FakeGateway::Response::text("JPEGDATA", 200, "image/jpeg"));
    const ImageStoreEvent event = load(QStringLiteral("/profiles/12/photo.jpg"));
    QVERIFY(event.is(ImageStoreEvent::ON_IMAGE_LOAD));
    // Only the last part of the path becomes the file name; the folders /profiles/12 are not
    // repeated in app storage.
    QCOMPARE(event.data().toString(), QStringLiteral("app-storage:/photo.jpg"));
    QCOMPARE(AppStorage::pathOfAddress(event.data().toString()),
             m_storage->filePath(QStringLiteral("photo.jpg")));
    QCOMPARE(readFile(m_storage->filePath(QStringLiteral("photo.jpg"))), QByteArray("JPEGDATA"));
    QVERIFY(event.bubbles());
    QCOMPARE(event.clone().data(), event.data());
}

void tst_ImageStoreLocally::replacesAnExistingFile()
{
    writeFile(m_storage->filePath(QStringLiteral("landing.png")), "OLD");
    m_gateway->serve(QStringLiteral("/splash/landing.png"),
                     FakeGateway::Response::text("NEW IMAGE", 200, "image/png"));
    QVERIFY(load(QStringLiteral("/splash/landing.png")).is(ImageStoreEvent::ON_IMAGE_LOAD));
    QCOMPARE(readFile(m_storage->filePath(QStringLiteral("landing.png"))), QByteArray("NEW IMAGE"));
}

void tst_ImageStoreLocally::failedAnswersLeaveTheOldFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("trickleMs");
    QTest::newRow("404 page") << 404 << QByteArray("<html>Not found</html>") << 0;
    QTest::newRow("500") << 500 << QByteArray("oops") << 0;
    QTest::newRow("empty answer") << 200 << QByteArray() << 0;
    QTest::newRow("one byte past the download limit")
        << 200 << QByteArray(MAX_DOWNLOAD_BYTES + 1, 'x') << 0;
    // A byte every 100 ms, never idle and within the size limit, but not done by the deadline.
    QTest::newRow("a picture that never ends") << 200 << QByteArray(MAX_DOWNLOAD_BYTES, 'x') << 100;
}

void tst_ImageStoreLocally::failedAnswersLeaveTheOldFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, trickleMs);
    writeFile(m_storage->filePath(QStringLiteral("photo.jpg")), "OLD");
    FakeGateway::Response answer = FakeGateway::Response::text(body, status, "text/html");
    // At 100 ms a byte the 64 bytes would take 6.4 seconds, so the 300 ms deadline has to end the
    // download. With 0 the answer comes without such pauses.
    answer.trickleMs = trickleMs;
    m_gateway->serve(QStringLiteral("/photo.jpg"), answer);
    const ImageStoreEvent event = load(QStringLiteral("/photo.jpg"));
    QVERIFY(event.is(ImageStoreEvent::ON_IMAGE_ERROR));
    // An error event carries no address, so a listener cannot mistake the old file for the new
    // picture.
    QVERIFY(!event.data().isValid());
    QCOMPARE(readFile(m_storage->filePath(QStringLiteral("photo.jpg"))), QByteArray("OLD"));
    // The old file must also be the only one: a failed download leaves no partial file beside it.
    QCOMPARE(filesBelow(m_storage->root()), QStringList{QStringLiteral("photo.jpg")});
}

void tst_ImageStoreLocally::transportFailure()
{
    // The picture is served before the gateway stops, so the error comes from the lost connection
    // and not from an unknown path.
    m_gateway->serve(QStringLiteral("/photo.jpg"),
                     FakeGateway::Response::text("X", 200, "image/jpeg"));
    m_gateway->stop();
    QVERIFY(load(QStringLiteral("/photo.jpg")).is(ImageStoreEvent::ON_IMAGE_ERROR));
    QVERIFY(filesBelow(m_storage->root()).isEmpty());
}

void tst_ImageStoreLocally::queryIsNoPartOfTheName()
{
    m_gateway->serve(QStringLiteral("/photo.jpg"),
                     FakeGateway::Response::text("JPEG", 200, "image/jpeg"));
    const ImageStoreEvent event = load(QStringLiteral("/photo.jpg?v=3#top"));
    QCOMPARE(event.data().toString(), QStringLiteral("app-storage:/photo.jpg"));
}

void tst_ImageStoreLocally::hostileNamesStayInsideAppStorage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("saved");
    // Decoded, the last part of this path holds slashes and climbs two levels. It must still end
    // up as a plain file directly in app storage.
    QTest::newRow("encoded climb") << "/x/..%2F..%2Fetc" << true;
    QTest::newRow("encoded backslashes") << "/x/..%5C..%5Cetc" << true;
    // Decoded, the name is just two dots, which is a folder and no file name, so nothing can be
    // saved.
    QTest::newRow("encoded dots") << "/x/%2E%2E" << false;
    QTest::newRow("ends in a slash") << "/x/" << false;
    QTest::newRow("climb") << "/x/../../etc" << true;
}

void tst_ImageStoreLocally::hostileNamesStayInsideAppStorage()
{
    QFETCH(QString, path);
    QFETCH(bool, saved);
    QTemporaryDir outside;
    // The root lies two folders deep, so a name that climbs two levels would land in the outer
    // temporary folder, where the listing below finds it.
    AppStorage::setRoot(outside.filePath(QStringLiteral("a/b")));
    // Any path gets a good answer, so a refusal can only come from the name.
    m_gateway->setFallback(FakeGateway::Response::text("DATA", 200, "image/png"));

    const ImageStoreEvent event = load(path);
    QCOMPARE(event.is(ImageStoreEvent::ON_IMAGE_LOAD), saved);
    // The comparison above would also hold for the empty event of a timeout when nothing is to be
    // saved. This line demands a real answer.
    QVERIFY(event.is(ImageStoreEvent::ON_IMAGE_LOAD) || event.is(ImageStoreEvent::ON_IMAGE_ERROR));
    for (const QString& file : filesBelow(outside.path())) {
        QVERIFY2(file.startsWith(QLatin1String("a/b/")), qPrintable(file));
        // Skips the four characters of a/b/ and allows no further slash, so the file lies directly
        // in the root and in no folder below it.
        QVERIFY2(!file.mid(4).contains(u'/'), qPrintable(file));
    }
    if (saved)
        QVERIFY(QFile::exists(AppStorage::pathOfAddress(event.data().toString())));
}

QTEST_GUILESS_MAIN(tst_ImageStoreLocally)
#include "tst_ImageStoreLocally.moc"
