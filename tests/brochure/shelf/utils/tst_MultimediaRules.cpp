/*
 * Checks the helpers behind a brochure's pictures and videos: addresses built from a video link,
 * the tracking fields of a brochure, the filter by media type and the text of a share mail. The
 * helpers are static calls on plain values, so no model or screen is set up. The thumbnail test
 * alone sets configuration overrides, and these are dropped again after each test run.
 */
#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/shelf/utils/MultimediaRules.h"
#include "core/config/Settings.h"

#include <QTest>

class tst_MultimediaRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after each test function and after each data row, also when one fails, so
    // the base addresses set by the thumbnail test do not reach the tests after it.
    void cleanup() { Settings::clearOverrides(); }
    void embedAddress_data();
    void embedAddress();
    void trackingFields_data();
    void trackingFields();
    void typeFilter_data();
    void typeFilter();
    void mailBodyReplacesTheFirstPlaceholder();
    void demonstrationThumbnailIsPackaged();
};

void tst_MultimediaRules::demonstrationThumbnailIsPackaged()
{
    Settings::setOverride("videoThumbnailBaseUrl", "https://img.example");
    Settings::setOverride("videoThumbnailDemoBaseUrl", "assets/images/shelf/video");
    const QString link = "https://video.example/watch?v=bexa-demo";
    // The id is what follows "v=". Online it becomes a folder, base + "/vi/bexa-demo/default.jpg";
    // in demonstration mode it becomes a file name, demo base + "/bexa-demo.png".
    QCOMPARE(MultimediaRules::videoThumbnail(link, false),
             "https://img.example/vi/bexa-demo/default.jpg");
    QCOMPARE(MultimediaRules::videoThumbnail(link, true),
             "assets/images/shelf/video/bexa-demo.png");
    // A well-formed path is not enough: it must also resolve to a packaged file's address, so the
    // picture has to ship under this name.
    QVERIFY(!MultimediaRules::packagedUrl(MultimediaRules::videoThumbnail(link, true)).isEmpty());
    // Without "v=" there is no id, and the result is empty rather than a path with a gap in it.
    QCOMPARE(MultimediaRules::videoThumbnail("https://video.example/x", true), QString());
}

void tst_MultimediaRules::embedAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain id") << "https://video.example"
                              << "https://video.example/watch?v=abc123"
                              << "https://video.example/embed/abc123";
    // This base ends in a slash and the plain one does not; both must give a single slash before
    // "embed".
    QTest::newRow("further parameters are no part of the id")
        << "https://video.example/"
        << "https://video.example/watch?v=abc&t=30"
        << "https://video.example/embed/abc";
    // The slash becomes %2F and the question mark %3F, so the whole id stays one path segment and
    // cannot start a query.
    QTest::newRow("id that would leave its segment is encoded")
        << "https://video.example"
        << "https://video.example/watch?v=../x?y"
        << "https://video.example/embed/..%2Fx%3Fy";
    QTest::newRow("no v=") << "https://video.example"
                           << "https://video.example/abc"
                           << "";
    // Two "v=" leave no single id to choose, so the address is empty, as it is with none.
    QTest::newRow("two v=") << "https://video.example"
                            << "https://a.example/?v=1&v=2"
                            << "";
    QTest::newRow("base of another scheme") << "javascript:alert(1)//"
                                            << "https://video.example/watch?v=abc"
                                            << "";
    // The leading star is a mark for the test, not part of the address: it asks for a comparison
    // of the end only. A packaged base also gets ".html" after the id.
    QTest::newRow("packaged page") << "assets/web/video"
                                   << "https://video.example/watch?v=bexa-demo"
                                   << "*assets/web/video/embed/bexa-demo.html";
}

void tst_MultimediaRules::embedAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, link);
    QFETCH(QString, address);
    const QString built = MultimediaRules::embedAddress(base, link);
    // A packaged page is where the packaged files are read from: only its end is fixed.
    if (address.startsWith('*'))
        QVERIFY2(built.endsWith(address.mid(1)), qPrintable(built));
    else
        QCOMPARE(built, address);
}

void tst_MultimediaRules::trackingFields_data()
{
    QTest::addColumn<int>("downloadedFull");
    QTest::addColumn<int>("downloadingFull");
    QTest::addColumn<int>("downloadedMini");
    QTest::addColumn<int>("downloadingMini");
    QTest::addColumn<QString>("type");
    // Both sizes are downloaded here and the full one decides the type.
    QTest::newRow("full downloaded") << 1 << 0 << 1 << 0 << "Full";
    QTest::newRow("full downloading") << 0 << 1 << 0 << 0 << "Full";
    QTest::newRow("mini downloaded") << 0 << 0 << 1 << 0 << "Mini";
    QTest::newRow("mini downloading") << 0 << 0 << 0 << 1 << "Mini";
    // With no flag set the type falls back to "Full", the same value a null brochure gets below.
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << "Full";
}

void tst_MultimediaRules::trackingFields()
{
    QFETCH(int, downloadedFull);
    QFETCH(int, downloadingFull);
    QFETCH(int, downloadedMini);
    QFETCH(int, downloadingMini);
    QFETCH(QString, type);
    BrochureVO brochure;
    // The year is held as an offset from 2000: 6 must come out as "2006", not "206" or "6".
    brochure.campaignYear = 6;
    brochure.campaignNumber = 12;
    brochure.title = "Winter";
    brochure.isDownloadedFull = downloadedFull;
    brochure.isDownloadingFull = downloadingFull;
    brochure.isDownloadedMini = downloadedMini;
    brochure.isDownloadingMini = downloadingMini;
    const QVariantMap fields = MultimediaRules::trackingFields(&brochure);
    QCOMPARE(fields.value("campaignYear"), "2006");
    QCOMPARE(fields.value("campaignNum"), "12");
    QCOMPARE(fields.value("brochureName"), "Winter");
    QCOMPARE(fields.value("brochureType"), type);
    const QVariantMap none = MultimediaRules::trackingFields(nullptr);
    QCOMPARE(none.value("brochureName"), QString());
    QCOMPARE(none.value("brochureType"), "Full");
}

void tst_MultimediaRules::typeFilter_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("empty") << QStringList{} << false << "All" << QList<int>{};
    QTest::newRow("videos only") << QStringList{"video", "video"} << false << "All"
                                 << QList<int>{0, 1};
    QTest::newRow("both, all in order")
        << QStringList{"image", "video", "image"} << true << "All" << QList<int>{0, 1, 2};
    QTest::newRow("both, videos") << QStringList{"image", "video", "image"} << true << "video"
                                  << QList<int>{1};
    QTest::newRow("both, images") << QStringList{"image", "video", "image"} << true << "image"
                                  << QList<int>{0, 2};
    // Image and audio already count as mixed, though no video is there. Picking "image" keeps
    // index 0 and leaves the audio out.
    QTest::newRow("an unknown type only under All")
        << QStringList{"image", "audio"} << true << "image" << QList<int>{0};
}

void tst_MultimediaRules::typeFilter()
{
    QFETCH(QStringList, types);
    QFETCH(bool, mixed);
    QFETCH(QString, picked);
    QFETCH(QList<int>, kept);
    QList<MultimediaRules::Media> items;
    for (const QString& type : types) {
        auto item = std::make_shared<MediaVO>();
        item->mediaType = type;
        items.append(item);
    }
    QCOMPARE(MultimediaRules::hasMixedTypes(items), mixed);
    // The expected list is filled from the same items that go into the filter, by index, so the
    // order is checked along with the choice.
    QList<MultimediaRules::Media> expected;
    for (int index : kept)
        expected.append(items.at(index));
    QCOMPARE(MultimediaRules::ofType(items, picked), expected);
}

void tst_MultimediaRules::mailBodyReplacesTheFirstPlaceholder()
{
    MediaVO image;
    image.mediaType = "image";
    image.mediaUrl = "https://cdn.example/p.png";
    // Stands in for the translations: apart from the body, a key comes back as itself, so the
    // subject check below shows which key was looked up.
    const auto text = [](const QString& key) {
        return key == "shp_eml_body" ? QString("See {imgURL} and {imgURL}") : key;
    };
    const QVariantMap mail = MultimediaRules::mailData(image, text);
    QCOMPARE(mail.value("body"), "See \n\nhttps://cdn.example/p.png and {imgURL}");
    QCOMPARE(mail.value("subject"), "shp_eml_subject");
}

QTEST_GUILESS_MAIN(tst_MultimediaRules)
#include "tst_MultimediaRules.moc"
