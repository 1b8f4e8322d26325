#include "UrlOpener.h"

#include "DesktopUrlOpener.h"

#include <QDebug>
#include <QFileInfo>

namespace {
UrlOpener* installed = nullptr;

DesktopUrlOpener& desktopOpener()
{
    static DesktopUrlOpener opener;
    return opener;
}
} // namespace

bool UrlOpener::isAllowed(const QUrl& url) const
{
    return url.isValid() && m_schemes.contains(url.scheme().toLower());
}

bool UrlOpener::openUrl(const QUrl& url)
{
    if (!isAllowed(url)) {
        qWarning().noquote() << "UrlOpener: refusing an address of scheme" << url.scheme();
        return false;
    }
    return launch(url);
}

bool UrlOpener::openFile(const QString& absolutePath)
{
    const QFileInfo file(absolutePath);
    if (!file.isAbsolute() || !file.isFile())
        return false;
    return launch(QUrl::fromLocalFile(file.absoluteFilePath()));
}

UrlOpener& UrlOpener::current()
{
    return installed ? *installed : desktopOpener();
}

void UrlOpener::install(UrlOpener* opener)
{
    installed = opener;
}
