#include "InAppBrowserPresentationModel.h"

#include "AppStorage.h"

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
} // namespace

QString InAppBrowserPresentationModel::loadableAddress(const QString& url) const
{
    if (url.isEmpty())
        return {};
    const QString stored = AppStorage::pathOfAddress(url);
    if (!stored.isEmpty())
        return storedFileAddress(QUrl::fromLocalFile(stored));
    const QUrl address(url, QUrl::StrictMode);
    if (address.isValid() && isWebPage(address))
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
    return QUrl(loadable).isLocalFile();
}
