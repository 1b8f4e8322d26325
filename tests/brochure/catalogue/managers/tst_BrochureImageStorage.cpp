/*
 * Checks how a picture's address becomes a relative path under images/, and what a fetch leaves on
 * disk at that path. The path tests compare strings from BrochureImagePath. The fetch tests run
 * BrochureImageFetch against a fake gateway through the fetch() helper, which turns its callback
 * into a return value. Qt calls init() and cleanup() around each data row, so every row starts
 * with new storage and a new gateway. Outcomes go through the data tables as int and are cast back
 * at the comparison.
 */
#include "brochure/catalogue/managers/BrochureImageFetch.h"
#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "core/storage/AppStorage.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <optional>

namespace {
// A file that can't be opened gives an empty array, the same as an empty file, so callers compare
// with text that isn't empty.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below root, relative to it.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // QDirIterator promises no order, and callers compare the whole list.
    files.sort();
    return files;
}
} // namespace

using Outcome = BrochureImageFetch::Outcome;

class tst_BrochureImageStorage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void spreadPaths_data();
    void spreadPaths();
    void multimediaNames_data();
    void multimediaNames();
    void hostileNamesStayInsideTheBrochureFolder_data();
    void hostileNamesStayInsideTheBrochureFolder();
    void emptyFilesAreNotPresent();

    void fetchOutcomes_data();
    void fetchOutcomes();
    void packagedPathsOnlyInDemonstration_data();
    void packagedPathsOnlyInDemonstration();
    void deletedFetchReportsNothing();

private:
    Outcome fetch(const QString& url, const QString& relative, bool demonstration = false);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
};

void tst_BrochureImageStorage::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
}

void tst_BrochureImageStorage::cleanup()
{
    // Taken down in the reverse order of init(), so the gateway stops before the folder goes away.
    m_gateway.reset();
    m_storage.reset();
    // The variable belongs to the whole process. Left set by packagedPathsOnlyInDemonstration(),
    // it would carry over into whatever test runs next.
    qunsetenv("BEXA_ASSETS_DIR");
}

// Starts a fetch and turns the event loop until its callback has filled in the outcome, so a test
// can read the result in one line.
Outcome tst_BrochureImageStorage::fetch(const QString& url, const QString& relative,
                                        bool demonstration)
{
    std::optional<Outcome> outcome;
    BrochureImageFetch::start(url, BrochureImagePath::absolute(relative), demonstration, this,
                              [&outcome](Outcome result) { outcome = result; });
    // On a timeout QTRY_VERIFY does a bare return, which would not compile in a function that
    // returns an Outcome. The lambda gives it a void function to leave.
    [&] { QTRY_VERIFY(outcome.has_value()); }();
    // After a timeout the test is already marked as failed, and RequestFailed just gives the
    // caller something to go on with.
    return outcome.value_or(Outcome::RequestFailed);
}

void tst_BrochureImageStorage::spreadPaths_data()
{
    QTest::addColumn<QString>("brochureID");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "B1"
                           << "https://img.example/a/b/s1.jpg"
                           << "images/B1/large/s1.jpg";
    // The query stays in the file name with ? and = turned into _, so s.jpg?v=2 becomes s.jpg_v_2
    // and doesn't share a file with s.jpg.
    QTest::newRow("query kept apart") << "B1"
                                      << "https://img.example/s.jpg?v=2"
                                      << "images/B1/large/s.jpg_v_2";
    QTest::newRow("no slash") << "B1"
                              << "s1.jpg"
                              << "images/B1/large/s1.jpg";
    QTest::newRow("empty address") << "B1"
                                   << ""
                                   << "";
    // The name is what follows the last slash. Here that is nothing, and the whole path comes back
    // empty instead of naming a folder.
    QTest::newRow("address ending in a slash") << "B1"
                                               << "https://img.example/a/"
                                               << "";
    QTest::newRow("empty brochure") << ""
                                    << "https://img.example/s1.jpg"
                                    << "";
}

void tst_BrochureImageStorage::spreadPaths()
{
    QFETCH(QString, brochureID);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(BrochureImagePath::spreadImage(brochureID, QStringLiteral("large"), url), expected);
    // An empty path means there is nothing to store, so the address is compared just for real
    // paths, as in app-storage:/images/B1/large/s1.jpg.
    if (!expected.isEmpty())
        QCOMPARE(AppStorage::address(expected), QStringLiteral("app-storage:/") + expected);
}

void tst_BrochureImageStorage::multimediaNames_data()
{
    QTest::addColumn<QString>("mediaId");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("picture") << "M1"
                             << "https://img.example/p/pic.png"
                             << "M1_pic.png";
    // The slash becomes _ while the dots stay: ../x gives .._x, then _ and pic.png are added.
    // Without a slash the dots can't climb.
    QTest::newRow("hostile id") << "../x"
                                << "https://img.example/pic.png"
                                << ".._x_pic.png";
    // Both halves are required. A missing id gives no name at all, not _pic.png, and the next row
    // shows the same for a missing picture name.
    QTest::newRow("no id") << ""
                           << "https://img.example/pic.png"
                           << "";
    QTest::newRow("no name") << "M1"
                             << "https://img.example/p/"
                             << "";
}

void tst_BrochureImageStorage::multimediaNames()
{
    QFETCH(QString, mediaId);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(BrochureImagePath::multimediaFileName(mediaId, url), expected);
    QCOMPARE(BrochureImagePath::multimediaFolder(QStringLiteral("B1")),
             QStringLiteral("images/B1/multimedia"));
}

void tst_BrochureImageStorage::hostileNamesStayInsideTheBrochureFolder_data()
{
    QTest::addColumn<QString>("name");
    // Each text is both the row's name and its value. Together they cover climbing out, an extra
    // level, the folder itself and its parent, no text, and the other kind of separator.
    for (const char* name : {"../../localDb", "a/b", "..", "", "x\\y", "."})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_BrochureImageStorage::hostileNamesStayInsideTheBrochureFolder()
{
    // The same hostile text as brochure id, as size and as the last part of the address.
    QFETCH(QString, name);
    // The name is added after toString(), so the raw text reaches spreadImage() and the fetch
    // without QUrl having worked on it here.
    const QString url = m_gateway->url(QStringLiteral("/img/")).toString() + name;
    // What path gets requested depends on the row, so the picture is set as the fallback and not
    // under one fixed path.
    m_gateway->setFallback(FakeGateway::Response::text("picture", 200, "image/jpeg"));
    const QList<QString> paths{
        BrochureImagePath::spreadImage(name, QStringLiteral("large"), QStringLiteral("s.jpg")),
        BrochureImagePath::spreadImage(QStringLiteral("B1"), name, QStringLiteral("s.jpg")),
        BrochureImagePath::spreadImage(QStringLiteral("B1"), QStringLiteral("large"), url)};
    for (const QString& relative : paths) {
        // Refusing a name with an empty path is as good as cleaning it. The test leaves open which
        // of the two happens.
        if (relative.isEmpty())
            continue;
        QVERIFY2(relative.startsWith(QLatin1String("images/")), qPrintable(relative));
        // Three slashes are images/brochure/size/file. If a/b got through as a brochure id,
        // images/a/b/large/s.jpg would have four.
        QCOMPARE(relative.count(QLatin1Char('/')), 3);
        QVERIFY(!BrochureImagePath::absolute(relative).isEmpty());
        // The outcome is ignored on purpose, since what counts is where a file ends up. The loop
        // below looks for that on disk.
        fetch(url, relative);
    }
    for (const QString& file : filesBelow(m_storage->root())) {
        QVERIFY2(file.startsWith(QLatin1String("images/")), qPrintable(file));
        QCOMPARE(file.count(QLatin1Char('/')), 3);
    }
}

void tst_BrochureImageStorage::emptyFilesAreNotPresent()
{
    const QString relative = QStringLiteral("images/B1/large/s.jpg");
    // QFile creates the file but not its folders, so they have to be there before open().
    QVERIFY(QDir().mkpath(QFileInfo(m_storage->filePath(relative)).absolutePath()));
    QFile file(m_storage->filePath(relative));
    // Opening for writing and closing again leaves a file of zero bytes, which must count as
    // absent. One byte, written below, is enough to make it present.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!BrochureImagePath::isPresent(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    QVERIFY(BrochureImagePath::isPresent(relative));
    QVERIFY(!BrochureImagePath::isPresent(QString()));
}

// The stored column is what the file holds afterwards. fetchOutcomes() writes old there first, so
// old in a row means that a failed fetch left the earlier picture alone.
void tst_BrochureImageStorage::fetchOutcomes_data()
{
    QTest::addColumn<FakeGateway::Response>("response");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("stored");
    using R = FakeGateway::Response;
    // The status is 200 but the connection closes within the 16 characters, so a good status alone
    // must not count as success.
    R truncated = R::text("0123456789abcdef", 200, "image/jpeg");
    truncated.closeMidBody = true;
    QTest::newRow("stored") << R::text("picture", 200, "image/jpeg") << int(Outcome::Stored)
                            << QByteArray("picture");
    QTest::newRow("404") << R::text("not here", 404) << int(Outcome::RequestFailed)
                         << QByteArray("old");
    QTest::newRow("500") << R::text("broken", 500) << int(Outcome::RequestFailed)
                         << QByteArray("old");
    // A 200 without a body is a failure too. Storing it would replace a good picture with an empty
    // file, which isPresent() doesn't accept.
    QTest::newRow("empty body") << R::text("", 200) << int(Outcome::RequestFailed)
                                << QByteArray("old");
    QTest::newRow("truncated body")
        << truncated << int(Outcome::RequestFailed) << QByteArray("old");
}

void tst_BrochureImageStorage::fetchOutcomes()
{
    QFETCH(FakeGateway::Response, response);
    QFETCH(int, outcome);
    QFETCH(QByteArray, stored);
    const QString relative = QStringLiteral("images/B1/large/s.jpg");
    const QString path = m_storage->filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    m_gateway->serve(QStringLiteral("/s.jpg"), response);
    QCOMPARE(int(fetch(m_gateway->url(QStringLiteral("/s.jpg")).toString(), relative)), outcome);
    QCOMPARE(contentsOf(path), stored);
    // The list must hold exactly this one file, so a partial or temporary file left beside it
    // fails the test as well.
    QCOMPARE(filesBelow(m_storage->root()), QStringList{relative});
}

void tst_BrochureImageStorage::packagedPathsOnlyInDemonstration_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("demonstration");
    QTest::addColumn<int>("outcome");
    const QString packaged = QStringLiteral("assets/images/common/shadow.svg");
    // This row and the next use the same address and differ just in the flag, so the flag alone
    // decides between Stored and RequestFailed.
    QTest::newRow("packaged, demonstration") << packaged << true << int(Outcome::Stored);
    QTest::newRow("packaged, live") << packaged << false << int(Outcome::RequestFailed);
    QTest::newRow("packaged, missing")
        << "assets/images/none.jpg" << true << int(Outcome::RequestFailed);
    // Starts with assets/ but resolves to a file outside that folder, so looking at the prefix is
    // not enough.
    QTest::newRow("leaving assets")
        << "assets/../settings.json" << true << int(Outcome::RequestFailed);
    // From here on the flag stays true, so it is the address itself that gets refused and not the
    // mode.
    QTest::newRow("file scheme") << "file:///etc/hostname" << true << int(Outcome::RequestFailed);
    QTest::newRow("data scheme") << "data:image/png;base64,AAAA" << true
                                 << int(Outcome::RequestFailed);
    // The scheme is fine, but three slashes leave the host empty.
    QTest::newRow("no host") << "http:///s.jpg" << true << int(Outcome::RequestFailed);
    QTest::newRow("empty") << "" << true << int(Outcome::RequestFailed);
}

void tst_BrochureImageStorage::packagedPathsOnlyInDemonstration()
{
    QFETCH(QString, url);
    QFETCH(bool, demonstration);
    QFETCH(int, outcome);
    // BEXA_SOURCE_DIR has to be a string literal, because it is joined to /assets at compile time.
    qputenv("BEXA_ASSETS_DIR", BEXA_SOURCE_DIR "/assets");
    const QString relative = QStringLiteral("images/B1/large/s.jpg");
    QCOMPARE(int(fetch(url, relative, demonstration)), outcome);
    // The file must exist after Stored and must not exist after a failure, so both directions are
    // checked at once.
    QCOMPARE(QFile::exists(m_storage->filePath(relative)), outcome == int(Outcome::Stored));
    QCOMPARE(m_gateway->requestCount(), 0);
}

void tst_BrochureImageStorage::deletedFetchReportsNothing()
{
    FakeGateway::Response slow = FakeGateway::Response::text("picture", 200);
    slow.delayMs = 200;
    m_gateway->serve(QStringLiteral("/s.jpg"), slow);
    bool called = false;
    auto* dropped = BrochureImageFetch::start(
        m_gateway->url(QStringLiteral("/s.jpg")).toString(),
        BrochureImagePath::absolute(QStringLiteral("images/B1/large/s.jpg")), false, this,
        [&called](Outcome) { called = true; });
    // Waits until the request has reached the gateway, so that the delete below hits a fetch under
    // way and not one that hasn't begun.
    QVERIFY(m_gateway->waitForRequests(1));
    delete dropped;
    // A fetch that answers after the dropped one would have: by its end, nothing came.
    FakeGateway::Response later = slow;
    // The dropped fetch was due after 200 ms. This one starts later and takes 400, so the event
    // loop keeps running well past that moment.
    later.delayMs = 400;
    m_gateway->serve(QStringLiteral("/later.jpg"), later);
    QCOMPARE(fetch(m_gateway->url(QStringLiteral("/later.jpg")).toString(),
                   QStringLiteral("images/B1/large/later.jpg")),
             Outcome::Stored);
    QVERIFY(!called);
    // The dropped fetch must leave no s.jpg behind either, whole or partial.
    QCOMPARE(filesBelow(m_storage->root()), QStringList{"images/B1/large/later.jpg"});
}

// Runs on a QCoreApplication, which gives the network code an event loop without needing a
// display.
QTEST_GUILESS_MAIN(tst_BrochureImageStorage)
#include "tst_BrochureImageStorage.moc"
