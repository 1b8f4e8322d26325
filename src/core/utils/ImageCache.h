#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// The one cache of decoded images shared by the lists that show offer, deal and pack pictures:
// at most its size of images by source address, the least recently used dropped first.
class ImageCache {
public:
    static constexpr int DEFAULT_SIZE = 100;

    // The first call fixes the size; later calls return the same cache whatever they pass.
    static ImageCache* getInstance(int size = DEFAULT_SIZE);

    int size() const { return int(m_cache.maxCost()); }
    // The decoded image of source, or a null image; a hit makes it the most recently used.
    QImage image(const QString& source);
    void insert(const QString& source, const QImage& image);
    bool contains(const QString& source) const { return m_cache.contains(source); }

private:
    explicit ImageCache(int size);

    QCache<QString, QImage> m_cache;
};
