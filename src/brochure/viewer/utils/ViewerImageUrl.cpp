/*
 * Turns an app-storage address into a file URL, empty when AppStorage finds no path.
 */
#include "ViewerImageUrl.h"

#include "core/storage/AppStorage.h"

QUrl ViewerImageUrl::of(const QString& address)
{
    const QString path = AppStorage::pathOfAddress(address);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
