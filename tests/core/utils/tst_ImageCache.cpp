#include "core/utils/ImageCache.h"

#include <QTest>

// The shared image cache: sized once by its first caller, least recently used dropped first.
// The cache lives for the whole process, so this executable holds nothing else.
class tst_ImageCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstCallFixesTheSizeAndLeastRecentlyUsedGoes();
};

void tst_ImageCache::firstCallFixesTheSizeAndLeastRecentlyUsedGoes()
{
    ImageCache* cache = ImageCache::getInstance(3);
    QCOMPARE(ImageCache::getInstance(), cache);
    QCOMPARE(ImageCache::getInstance(50)->size(), 3);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char* source : {"a", "b", "c"})
        cache->insert(QLatin1String(source), picture);
    QCOMPARE(cache->image(QStringLiteral("a")).pixelColor(0, 0), QColor(Qt::blue));
    cache->insert(QStringLiteral("d"), picture);
    QVERIFY(cache->contains(QStringLiteral("a")));
    QVERIFY(!cache->contains(QStringLiteral("b")));
    QVERIFY(cache->contains(QStringLiteral("d")));
    QVERIFY(cache->image(QStringLiteral("b")).isNull());
}

QTEST_GUILESS_MAIN(tst_ImageCache)
#include "tst_ImageCache.moc"
