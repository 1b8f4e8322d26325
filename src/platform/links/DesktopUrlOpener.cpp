/*
 * Passes addresses to Qt's desktop services and returns their result unchanged.
 */
#include "DesktopUrlOpener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
