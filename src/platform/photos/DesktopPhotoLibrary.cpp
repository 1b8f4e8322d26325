/*
 * Saves each picture as a PNG named by the UTC time in folder(), which it creates when needed, and
 * passes the outcome to a queued call that emits completed() or failed().
 */
#include "DesktopPhotoLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStandardPaths>

bool DesktopPhotoLibrary::supportsAddBitmap() const
{
    return !folder().isEmpty();
}

QString DesktopPhotoLibrary::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without the check for an empty location the path would become "/Bexa", at the root of the
    // file system.
    return pictures.isEmpty() ? QString() : pictures + QLatin1Char('/') + FOLDER;
}

void DesktopPhotoLibrary::addBitmap(const QImage& bitmap)
{
    const auto report = [this](const QString& message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                // An empty message stands for success, so a failure must report some text.
                if (message.isEmpty())
                    Q_EMIT completed();
                else
                    Q_EMIT failed(message);
            },
            Qt::QueuedConnection);
    };
    const QString target = folder();
    if (bitmap.isNull() || target.isEmpty() || !QDir().mkpath(target)) {
        report(QStringLiteral("The picture cannot be added to the pictures folder"));
        return;
    }
    const QString stem = QStringLiteral("picture_") + QDateTime::currentDateTimeUtc().toString(
                                                          QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = target + QLatin1Char('/') + stem + QStringLiteral(".png");
    // Pictures saved within the same second share a stem: the second gets "_1", the third "_2".
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = target + QLatin1Char('/') + stem + QLatin1Char('_') + QString::number(n) +
               QStringLiteral(".png");
    report(bitmap.save(path, "PNG") ? QString()
                                    : QStringLiteral("The picture could not be written"));
}
