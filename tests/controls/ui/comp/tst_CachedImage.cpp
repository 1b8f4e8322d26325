#include "controls/ui/comp/CachedImage.h"
#include "core/config/Settings.h"
#include "support/FakeGateway.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}
} // namespace

// A picture fetched from a loopback server is drawn when it fits the download limit and ends
// in Error, with no picture kept, one byte past it.
class tst_CachedImage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Settings::clearOverrides(); }
    void pictureWithinTheDownloadLimit_data();
    void pictureWithinTheDownloadLimit();
    void pictureThatNeverEndsFailsAtItsDeadline();
    void packagedPicture_data();
    void packagedPicture();
};

void tst_CachedImage::pictureWithinTheDownloadLimit_data()
{
    QTest::addColumn<qint64>("limitPastBody");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("width");
    QTest::newRow("at the limit") << qint64(0) << int(CachedImage::Ready) << 4;
    QTest::newRow("one byte past the limit") << qint64(-1) << int(CachedImage::Error) << 0;
}

void tst_CachedImage::pictureWithinTheDownloadLimit()
{
    QFETCH(qint64, limitPastBody);
    QFETCH(int, status);
    QFETCH(int, width);
    const QByteArray body = pngBytes();
    Settings::setOverride(QStringLiteral("maxDownloadBytes"), body.size() + limitPastBody);
    FakeGateway gateway;
    QVERIFY(gateway.start());
    // A path per row: a picture shown once comes from the shared cache afterwards.
    const QString path =
        QStringLiteral("/pictures/%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-');
    gateway.serve(path, FakeGateway::Response::text(body, 200, "image/png"));

    CachedImage picture;
    picture.setSource(gateway.url(path));
    QTRY_VERIFY(picture.status() != CachedImage::Loading);
    QCOMPARE(int(picture.status()), status);
    QCOMPARE(picture.sourceWidth(), width);
}

// A byte every few milliseconds never lets the transfer idle; the picture deadline ends it.
void tst_CachedImage::pictureThatNeverEndsFailsAtItsDeadline()
{
    Settings::setOverride(QStringLiteral("pictureDeadlineMs"), 300);
    FakeGateway gateway;
    QVERIFY(gateway.start());
    FakeGateway::Response endless =
        FakeGateway::Response::text(pngBytes() + QByteArray(100000, 0), 200, "image/png");
    endless.trickleMs = 5;
    gateway.serve("/pictures/endless.png", endless);

    CachedImage picture;
    picture.setSource(gateway.url("/pictures/endless.png"));
    QTRY_VERIFY(picture.status() != CachedImage::Loading);
    QCOMPARE(int(picture.status()), int(CachedImage::Error));
}

void tst_CachedImage::packagedPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("status");
    QTest::newRow("packaged") << "assets/images/offers/1001_s.png" << int(CachedImage::Ready);
    QTest::newRow("missing from the package")
        << "assets/images/offers/none.png" << int(CachedImage::Error);
    QTest::newRow("leaving the package") << "assets/../CMakeLists.txt" << int(CachedImage::Error);
    QTest::newRow("another file") << "/etc/hostname" << int(CachedImage::Error);
}

// A packaged path is drawn from the package at once; no other path is read.
void tst_CachedImage::packagedPicture()
{
    QFETCH(QString, source);
    QFETCH(int, status);
    CachedImage picture;
    picture.setSource(QUrl(source));
    QCOMPARE(int(picture.status()), status);
    QCOMPARE(picture.sourceWidth() > 0, status == CachedImage::Ready);
}

QTEST_MAIN(tst_CachedImage)
#include "tst_CachedImage.moc"
