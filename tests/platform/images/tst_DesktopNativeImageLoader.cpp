/*
 * Runs the image saver against a local gateway and compares both the notice it sends and the file
 * it leaves. init() gives each test a new folder, gateway and loader. The save() helper starts one
 * request, waits for the notice and returns its action text. The failing cases cover bad answers,
 * which must leave an existing file alone, and bad arguments, which must be refused before a
 * request goes out.
 */
#include "platform/images/DesktopNativeImageLoader.h"
#include "support/FakeGateway.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The size limit handed to the loader. The table of failed answers derives its bodies from it, so
// they follow when it changes.
constexpr qint64 MAX_BYTES = 64;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The desktop image saver against a loopback gateway: one notice per request, and a file that
// is replaced only by a complete, successful answer.
class tst_DesktopNativeImageLoader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void savesIntoTheFolder();
    void failedAnswerLeavesTheOldFile_data();
    void failedAnswerLeavesTheOldFile();
    void refusesWhatIsNoPlainFileNameOrWebAddress_data();
    void refusesWhatIsNoPlainFileNameOrWebAddress();

private:
    QString save(const QString& url, const QString& fileName);

    // Members are destroyed in reverse order, so at the end the loader goes before the gateway and
    // the folder it works with.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<DesktopNativeImageLoader> m_loader;
};

void tst_DesktopNativeImageLoader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_loader = std::make_unique<DesktopNativeImageLoader>(5000, MAX_BYTES, 2000);
}

QString tst_DesktopNativeImageLoader::save(const QString& url, const QString& fileName)
{
    // The spy has to be connected before the request starts. wait() counts signals that arrive
    // while it waits, so even an immediate refusal must be announced from the event loop and not
    // inside saveImage().
    QSignalSpy notices(m_loader.get(), &NativeImageLoader::imageSaved);
    m_loader->saveImage(url, m_dir->filePath(QStringLiteral("images/b1")), fileName);
    // No notice within five seconds gives an empty text.
    if (!notices.wait(5000))
        return {};
    return notices.at(0).at(0).toString();
}

void tst_DesktopNativeImageLoader::savesIntoTheFolder()
{
    m_gateway->serve(QStringLiteral("/s/1.jpg"),
                     FakeGateway::Response::text("SPREAD", 200, "image/jpeg"));
    // The folder images/b1 does not exist yet, so the loader has to create it.
    QCOMPARE(
        save(m_gateway->url(QStringLiteral("/s/1.jpg")).toString(), QStringLiteral("spread1.jpg")),
        NativeImageLoader::ACTION_SUCCESS);
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("images/b1/spread1.jpg"))),
             QByteArray("SPREAD"));
}

void tst_DesktopNativeImageLoader::failedAnswerLeavesTheOldFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("trickleMs");
    QTest::newRow("404") << 404 << QByteArray("missing") << 0;
    QTest::newRow("empty") << 200 << QByteArray() << 0;
    // 64 + 1 = 65 bytes, the smallest body that must be refused.
    QTest::newRow("one byte past the limit") << 200 << QByteArray(MAX_BYTES + 1, 'x') << 0;
    // Never idle, never done by the deadline (a byte every 100 ms).
    QTest::newRow("an image that never ends") << 200 << QByteArray(MAX_BYTES, 'x') << 100;
}

void tst_DesktopNativeImageLoader::failedAnswerLeavesTheOldFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, trickleMs);
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("images/b1"))));
    QFile old(m_dir->filePath(QStringLiteral("images/b1/spread1.jpg")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    // Closing writes out the buffered bytes, so the old content is on disk before the request
    // starts.
    old.close();
    FakeGateway::Response answer = FakeGateway::Response::text(body, status);
    answer.trickleMs = trickleMs;
    m_gateway->serve(QStringLiteral("/s/1.jpg"), answer);
    QCOMPARE(
        save(m_gateway->url(QStringLiteral("/s/1.jpg")).toString(), QStringLiteral("spread1.jpg")),
        NativeImageLoader::ACTION_FAILED);
    QCOMPARE(readFile(old.fileName()), QByteArray("OLD"));
}

void tst_DesktopNativeImageLoader::refusesWhatIsNoPlainFileNameOrWebAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");
    // From images/b1 this name climbs two levels and would land as escape.jpg directly in the
    // temporary folder, where the last check of the test looks.
    QTest::newRow("climbing name") << "/s/1.jpg"
                                   << "../../escape.jpg";
    QTest::newRow("dots") << "/s/1.jpg"
                          << "..";
    QTest::newRow("empty name") << "/s/1.jpg"
                                << "";
    QTest::newRow("local file") << "file:///etc/hostname"
                                << "copy.txt";
    QTest::newRow("no address") << ""
                                << "x.jpg";
}

void tst_DesktopNativeImageLoader::refusesWhatIsNoPlainFileNameOrWebAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, fileName);
    // Any path would be answered with 200 and a body, so a request that did go out could succeed;
    // the failure must come from the arguments.
    m_gateway->setFallback(FakeGateway::Response::text("DATA", 200));
    // Rows starting with a slash get the gateway's address in front, so their web address is valid
    // and the file name alone is at fault. The others are passed as they stand.
    const QString address = url.startsWith(u'/') ? m_gateway->url(url).toString() : url;
    QCOMPARE(save(address, fileName), NativeImageLoader::ACTION_FAILED);
    QCOMPARE(m_gateway->requestCount(), 0);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(tst_DesktopNativeImageLoader)
#include "tst_DesktopNativeImageLoader.moc"
