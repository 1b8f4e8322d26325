#include "InAppBrowserPresentationModel.h"

#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
bool isWebPage(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

// A file address inside app storage, links resolved, so none leads out of it.
QString storedFileAddress(const QUrl& address)
{
    if (!address.isLocalFile())
        return {};
    const QFileInfo file(address.toLocalFile());
    const QString path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    const QString root = QFileInfo(AppStorage::root()).canonicalFilePath();
    const QString base = root.isEmpty() ? AppStorage::root() : root;
    if (path.isEmpty() || !path.startsWith(QDir::cleanPath(base) + QLatin1Char('/')))
        return {};
    return QUrl::fromLocalFile(path).toString();
}
// A file packaged with the app below the packaged folder, in the resources or in the folder
// read instead of them.
bool isPackagedBelow(const QUrl& address, const QString& packagedFolder)
{
    const QString folder = Assets::location(packagedFolder);
    if (address.scheme() == QLatin1String("qrc"))
        return folder.startsWith(QLatin1Char(':')) &&
               QDir::cleanPath(address.path()).startsWith(folder.mid(1) + QLatin1Char('/'));
    if (!address.isLocalFile() || folder.startsWith(QLatin1Char(':')))
        return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(address.toLocalFile()).canonicalFilePath();
    return !canonical.isEmpty() && path.startsWith(canonical + QLatin1Char('/'));
}

// A page packaged with the app among its web pages (the demonstration's stand-ins for outside
// pages).
bool isPackagedPage(const QUrl& address)
{
    return isPackagedBelow(address, QStringLiteral("assets/web"));
}

// A picture packaged with the app, such as the demonstration's large product pictures.
bool isPackagedPicture(const QUrl& address)
{
    return isPackagedBelow(address, QStringLiteral("assets/images"));
}
} // namespace

QString InAppBrowserPresentationModel::loadableAddress(const QString& url) const
{
    if (url.isEmpty())
        return {};
    const QString stored = AppStorage::pathOfAddress(url);
    if (!stored.isEmpty())
        return storedFileAddress(QUrl::fromLocalFile(stored));
    const QUrl address(url, QUrl::StrictMode);
    if (address.isValid() &&
        (isWebPage(address) || isPackagedPage(address) || isPackagedPicture(address)))
        return url;
    const QString file = address.isValid() ? storedFileAddress(address) : QString();
    if (!file.isEmpty())
        return file;
    qWarning().noquote() << "InAppBrowser: not loading an address of scheme"
                         << (address.isValid() ? address.scheme() : QStringLiteral("(invalid)"));
    return {};
}

bool InAppBrowserPresentationModel::isStoredFile(const QString& loadable) const
{
    const QUrl address(loadable);
    return (address.isLocalFile() && !isPackagedPage(address)) || isPackagedPicture(address);
}
