/*
 * Sorts a picture address into one of two kinds and returns an empty string from the method it
 * does not suit.
 */
#include "DealsImageSource.h"

#include "configuration/model/AppConfigModel.h"
#include "core/storage/Assets.h"

#include <QRegularExpression>
#include <QUrl>

QString DealsImageSource::webAddress(const QString& address)
{
    static const QRegularExpression web(QStringLiteral("^https?://"),
                                        QRegularExpression::CaseInsensitiveOption);
    return web.match(address).hasMatch() ? address : QString();
}

QString DealsImageSource::packaged(const QString& address, const AppConfigModel* appConfig)
{
    const AppConfigVO* settings = appConfig ? appConfig->settings() : nullptr;
    // Without a configuration model or its settings the mode is unknown, and the picture is
    // refused just as in live mode.
    if (!settings || settings->serviceMode == AppConfigModel::SERVICE_MODE_LIVE ||
        !Assets::isPackagedPath(address))
        return {};
    const QString where = Assets::location(address);
    if (where.isEmpty())
        return {};
    // A Qt resource path such as ":/a.png" becomes "qrc:/a.png"; other locations become file URLs.
    return where.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + where
                                              : QUrl::fromLocalFile(where).toString();
}
