/*
 * Checks the image helpers in Utils on small pictures with known pixels, and the file helpers on a
 * temporary app storage. Encoded results are decoded again, by Base64Lines, Qt's JPEG reader or
 * zlib, and compared with what went in. Geometry is checked on numbers that can be worked out by
 * hand. The encoder also leaves its JPEG bytes in Utils::repPhotoByteArray, a shared value that
 * one test reads right after the call.
 */
#include "core/storage/AppStorage.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Base64Lines.h"
#include "core/utils/Utils.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <zlib.h>

#include <stdexcept>

namespace {
// The expected size is an upper bound, not the exact length: zlib fails when the buffer is too
// small, and the result is then empty. The dumps below are 13 bytes long, well within the 64
// passed in.
QByteArray inflate(const QByteArray& compressed, qsizetype expectedSize)
{
    QByteArray raw(expectedSize, Qt::Uninitialized);
    // zlib reads the buffer's capacity from this variable and writes back the number of bytes it
    // produced, which the resize below then uses.
    uLongf size = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.constData()),
                   uLong(compressed.size())) != Z_OK)
        return {};
    raw.resize(qsizetype(size));
    return raw;
}
} // namespace

// Image fitting, scaling, rotation and encoding (JPEG through Qt's codec, zlib for the raw
// dump), Base64 of files and folder deletion inside app storage.
class tst_ImageHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fitIntoBox_data();
    void fitIntoBox();
    void drawScaledStretchesOverAnOpaqueImage();
    void rotationTurnsAboutTheCentre();
    void encodeBase64KeepsTheJpegBytes();
    void rawDumpIsBigEndianAndCompressed();
    void rawDumpOfNothingFails();
    void addresses();
    void fileInBase64();
    void folderDeletionStaysInsideAppStorage();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_ImageHelpers::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_ImageHelpers::cleanup()
{
    m_storage.reset();
}

void tst_ImageHelpers::fitIntoBox_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("newWidth");
    QTest::addColumn<double>("newHeight");
    QTest::newRow("tall image") << 200.0 << 400.0 << 50.0 << 100.0;
    QTest::newRow("wide image") << 400.0 << 200.0 << 100.0 << 50.0;
    // The scale is 100/300, which makes the height 66.67. The fraction is cut off, so 66 is
    // expected and not 67.
    QTest::newRow("whole part") << 300.0 << 200.0 << 100.0 << 66.0;
    // A side of zero gives no ratio to scale by, so both results are 0.
    QTest::newRow("no width") << 0.0 << 200.0 << 0.0 << 0.0;
    QTest::newRow("no height") << 200.0 << 0.0 << 0.0 << 0.0;
}

void tst_ImageHelpers::fitIntoBox()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, newWidth);
    QFETCH(double, newHeight);
    const QVariantMap size = Utils::resizeImage(100, 100, width, height);
    QCOMPARE(size.value(QStringLiteral("new_width")).toDouble(), newWidth);
    QCOMPARE(size.value(QStringLiteral("new_height")).toDouble(), newHeight);
}

void tst_ImageHelpers::drawScaledStretchesOverAnOpaqueImage()
{
    QImage source(10, 20, QImage::Format_ARGB32);
    source.fill(QColor(255, 0, 0));
    // One transparent pixel gives the source real transparency, so an opaque result shows that it
    // was drawn onto an opaque image. The pixel checked below lies in the middle, far from this
    // corner.
    source.setPixelColor(0, 0, Qt::transparent);
    const QImage scaled = Utils::drawScaled(source, 500, 500);
    // The source is 10 by 20 and the result is square: the picture is stretched to the size asked
    // for and its proportions are not kept.
    QCOMPARE(scaled.size(), QSize(500, 500));
    QVERIFY(!scaled.hasAlphaChannel());
    QCOMPARE(scaled.pixelColor(250, 250), QColor(255, 0, 0));
    QVERIFY(Utils::drawScaled(source, 0, 10).isNull());
}

void tst_ImageHelpers::rotationTurnsAboutTheCentre()
{
    const QSizeF size(100, 50);
    const QTransform turned = Utils::rotateImage(size, QTransform(), 90);
    QCOMPARE(turned.map(QPointF(50, 25)), QPointF(50, 25));
    // Seen from the centre (50, 25) the corner lies at (-50, -25). A quarter turn with y pointing
    // down makes that (25, -50), and adding the centre gives (75, -25).
    QCOMPARE(turned.map(QPointF(0, 0)), QPointF(75, -25));
    // An earlier move must be kept, and the turn must be about the centre where it now lies, (60,
    // 25). That puts the corner at 75 + 10 = 85. Turning about the old centre would give (75,
    // -15).
    const QTransform moved = Utils::rotateImage(size, QTransform::fromTranslate(10, 0), 90);
    QCOMPARE(moved.map(QPointF(0, 0)), QPointF(85, -25));
    // The turns add up on the transform passed in: 90 + 90 + 180 is a full circle, so the corner
    // is back where it began.
    const QTransform fourTimes =
        Utils::rotateImage(size, Utils::rotateImage(size, turned, 90), 180);
    QCOMPARE(fourTimes.map(QPointF(0, 0)), QPointF(0, 0));
}

void tst_ImageHelpers::encodeBase64KeepsTheJpegBytes()
{
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(20, 120, 200));
    const QString text = Utils::encodeBase64(photo);
    for (const QString& line : text.split(u'\n'))
        QVERIFY(line.size() <= 76);
    // Without a line break the check of line lengths would say nothing about the wrapping, so the
    // picture must be large enough to need one.
    QVERIFY(text.contains(u'\n'));
    const QByteArray bytes = Base64Lines::decode(text);
    // The encoder stores the bytes it encoded in this shared value, and the text must decode to
    // the same bytes. Another call to the encoder in between could change the value.
    QCOMPARE(bytes, Utils::repPhotoByteArray);
    // A JPEG file begins with these two bytes.
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes, "JPEG"));
    QCOMPARE(decoded.size(), photo.size());
}

void tst_ImageHelpers::rawDumpIsBigEndianAndCompressed()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x44));
    image.setPixel(1, 0, qRgba(0xAA, 0xBB, 0xCC, 0xFF));
    const QByteArray raw = inflate(Utils::encodeByteArray(image), 64);
    // Each pixel is four bytes with alpha first, although qRgba takes alpha last. Width and height
    // follow as two bytes each, and the final byte is 01 for an image with an alpha channel.
    QCOMPARE(raw.toHex(), QByteArray("44112233"
                                     "ffaabbcc"
                                     "0002"
                                     "0001"
                                     "01"));

    // One column and two rows, so swapped width and height would show. The format has no alpha
    // channel: each pixel still carries ff, but the final byte is 00.
    QImage opaque(1, 2, QImage::Format_RGB32);
    opaque.fill(QColor(1, 2, 3));
    QCOMPARE(inflate(Utils::encodeByteArray(opaque), 64).toHex(), QByteArray("ff010203"
                                                                             "ff010203"
                                                                             "0001"
                                                                             "0002"
                                                                             "00"));
}

void tst_ImageHelpers::rawDumpOfNothingFails()
{
    try {
        Utils::encodeByteArray(QImage());
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // either.
        QFAIL("no error for a missing image");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("data parameter can not be empty!"));
    }
}

void tst_ImageHelpers::addresses()
{
    QVERIFY(Utils::isLocalImage(AppStorage::address(QStringLiteral("photo.jpg"))));
    QVERIFY(!Utils::isLocalImage(QStringLiteral("https://cdn.example.com/photo.jpg")));
    QVERIFY(!Utils::isLocalImage(QString()));
    // Only the first /small/ is replaced; a later one may belong to the name of a folder.
    QCOMPARE(Utils::getLargeImage(QStringLiteral("https://x/small/a/small/b.jpg")),
             QStringLiteral("https://x/large/a/small/b.jpg"));
    QCOMPARE(Utils::getLargeImage(QString()), QString());
    // The ending is matched in any case, but it must be at the very end and include the dot, as
    // the next rows show.
    QVERIFY(Utils::isPDFURL(QStringLiteral("https://x/terms.PDF")));
    QVERIFY(!Utils::isPDFURL(QStringLiteral("https://x/terms.pdf.html")));
    QVERIFY(!Utils::isPDFURL(QStringLiteral("pdf")));
    QVERIFY(!Utils::isPDFURL(QString()));
}

void tst_ImageHelpers::fileInBase64()
{
    const QString path = m_storage->filePath(QStringLiteral("report.zip"));
    // The values 0 to 199 include a zero byte and bytes above 127, which handling the content as
    // text would damage.
    QByteArray content(200, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString text = Utils::getByteArrayStrFromZipFile(path);
    // 200 bytes make 268 Base64 characters, which fill three lines of 76 and part of a fourth.
    // That needs three breaks, with none after the last line.
    QCOMPARE(text.count(u'\n'), 3);
    QCOMPARE(Base64Lines::decode(text), content);
    QCOMPARE(Utils::getByteArrayStrFromZipFile(m_storage->filePath(QStringLiteral("missing"))),
             QString());
}

void tst_ImageHelpers::folderDeletionStaysInsideAppStorage()
{
    QTemporaryDir outside;
    // The root is moved one level down inside a temporary folder, so that a sibling can stand
    // beside it and a climb out of the root would still hit only temporary files.
    AppStorage::setRoot(outside.filePath(QStringLiteral("app")));
    QDir root(AppStorage::root());
    QVERIFY(root.mkpath(QStringLiteral("images/brochure/small")));
    QVERIFY(root.mkpath(QStringLiteral("localDb")));
    QVERIFY(QDir(outside.path()).mkpath(QStringLiteral("sibling")));

    Utils::deleteFolderAndContent(QStringLiteral("images"));
    QVERIFY(!root.exists(QStringLiteral("images")));
    AppUtils::deleteFolderAndContent(QStringLiteral("localDb"));
    QVERIFY(!root.exists(QStringLiteral("localDb")));

    // The empty name and the dot stand for the root itself, the third leads out of it and the last
    // does not exist. None of these calls may delete anything.
    for (const char* relative : {"", ".", "../sibling", "missing"})
        Utils::deleteFolderAndContent(QLatin1String(relative));
    QVERIFY(root.exists());
    QVERIFY(QDir(outside.path()).exists(QStringLiteral("sibling")));
}

QTEST_GUILESS_MAIN(tst_ImageHelpers)
#include "tst_ImageHelpers.moc"
