/*
 * Wraps a QCache as one shared instance that takes images in and hands them out by value.
 */
#include "ImageCache.h"

ImageCache::ImageCache(int size)
    : m_cache(size)
{}

ImageCache* ImageCache::getInstance(int size)
{
    static ImageCache* const instance = new ImageCache(size);
    return instance;
}

QImage ImageCache::image(const QString& source)
{
    const QImage* cached = m_cache.object(source);
    return cached ? *cached : QImage();
}

void ImageCache::insert(const QString& source, const QImage& image)
{
    // The cache owns this copy; the default cost of 1 makes its limit a count of images.
    m_cache.insert(source, new QImage(image));
}
