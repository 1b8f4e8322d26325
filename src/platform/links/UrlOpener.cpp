/*
 * openUrl checks the scheme and openFile checks the path before either reaches the subclass's
 * launch. The static functions share one process-wide holder.
 */
#include "UrlOpener.h"

#include "platform/system/HandedIn.h"

#include <QDebug>
#include <QFileInfo>

namespace {
HandedIn<UrlOpener>& handles()
{
    // Made at the first call, so it does not depend on the initialization order of other statics.
    static HandedIn<UrlOpener> handed;
    return handed;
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
    // Goes straight to launch, because "file" is not among the default schemes and openUrl would
    // refuse it.
    return launch(QUrl::fromLocalFile(file.absoluteFilePath()));
}

UrlOpener& UrlOpener::current()
{
    return handles().current("UrlOpener");
}

void UrlOpener::provide(UrlOpener& (*app)())
{
    handles().provide(app);
}

void UrlOpener::install(UrlOpener* opener)
{
    handles().install(opener);
}
