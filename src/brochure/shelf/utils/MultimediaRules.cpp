/*
 * Gathers the decisions behind multimedia items: row settings, analytics fields, mail texts,
 * picture and video addresses, and filtering by media type. Settings are read from the given
 * config on each call, with a fallback when it or one of its blocks is null. imageSource and
 * embedAddress return an empty result for an address they do not accept, while downloadSource
 * hands on the item's own or its thumbnail's.
 */
#include "MultimediaRules.h"

#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "configuration/model/AppConfigModel.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"

#include <QFileInfo>

namespace {
// Null when the config, its settings or the ordering block is absent. Callers then read the field
// from a default-built FullRepOrderingVO, so the fallback values are kept in that type alone.
const FullRepOrderingVO* orderingOf(const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// Works on its own copy of the body. The link replaces the first token and starts after a blank
// line; a body without the token gets no link.
QString withLink(QString body, const QString& token, const QString& url)
{
    const qsizetype at = body.indexOf(token);
    if (at >= 0)
        body.replace(at, token.size(), QStringLiteral("\n\n") + url);
    return body;
}

QUrl packaged(const QString& address)
{
    const QString location = Assets::location(address);
    if (location.isEmpty())
        return {};
    // A location starting with a colon is a Qt resource path, which QUrl takes only with the qrc
    // scheme: ":/a.html" becomes "qrc:/a.html". Other locations are files on disk.
    return location.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + location)
                                                 : QUrl::fromLocalFile(location);
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host is tested as well, because a URL can be valid and have a web scheme without naming
    // one.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

QString MultimediaRules::userWord(const AppConfigModel* config)
{
    return config && config->userVO().isRep != 0 ? QStringLiteral("Rep") : QStringLiteral("Cust");
}

int MultimediaRules::showFavorites(const AppConfigModel* config)
{
    const FullRepOrderingVO* full = orderingOf(config);
    return full ? full->showFavorites : FullRepOrderingVO().showFavorites;
}

int MultimediaRules::supportBrochureShare(const AppConfigModel* config)
{
    const FullRepOrderingVO* full = orderingOf(config);
    return full ? full->supportBrochureShare : FullRepOrderingVO().supportBrochureShare;
}

int MultimediaRules::hideEmailShare(const AppConfigModel* config)
{
    const FullRepOrderingVO* full = orderingOf(config);
    return full ? full->disableMultimediaEmailShare
                : FullRepOrderingVO().disableMultimediaEmailShare;
}

bool MultimediaRules::isVkMarket(const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return settings && settings->isVkMarket == 1;
}

bool MultimediaRules::isDemonstration(const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    // Missing settings count as demonstration, so live behaviour needs settings that ask for it.
    return !settings || settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}

QVariantMap MultimediaRules::rowPresets(const AppConfigModel* config, const TextOf& text,
                                        bool pageVisible)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return {{QStringLiteral("user"), userWord(config)},
            {QStringLiteral("pageTxt"), text(QStringLiteral("eg_item_page_txt"))},
            {QStringLiteral("IsPageVisible"), pageVisible},
            {QStringLiteral("showFavorites"), showFavorites(config)},
            {QStringLiteral("supportBrochureShare"), supportBrochureShare(config)},
            {QStringLiteral("hideEmailShare"), hideEmailShare(config)},
            {QStringLiteral("showVKShare"), settings ? settings->isVkMarket : 0}};
}

QVariantMap MultimediaRules::trackingFields(const BrochureVO* brochure)
{
    // Without a brochure the record still has the same keys, so its readers need no special case.
    if (!brochure)
        return {{QStringLiteral("campaignYear"), QString()},
                {QStringLiteral("campaignNum"), QString()},
                {QStringLiteral("brochureName"), QString()},
                {QStringLiteral("brochureType"), QStringLiteral("Full")}};
    // An edition counts whether stored or still downloading. "Mini" therefore needs a mini flag
    // and no full flag; with neither edition the type is "Full".
    const bool full = brochure->isDownloadedFull != 0 || brochure->isDownloadingFull != 0;
    const bool mini = brochure->isDownloadedMini != 0 || brochure->isDownloadingMini != 0;
    const QString year =
        QString::number(qint64(brochure->campaignYear)).rightJustified(2, QLatin1Char('0'));
    // The year is padded to two digits behind the century: 9 gives "2009". The campaign number is
    // written with up to 15 significant digits and no trailing zeros, so 7.0 gives "7".
    return {{QStringLiteral("campaignYear"), QStringLiteral("20") + year},
            {QStringLiteral("campaignNum"), QString::number(brochure->campaignNumber, 'g', 15)},
            {QStringLiteral("brochureName"), brochure->title},
            {QStringLiteral("brochureType"),
             full || !mini ? QStringLiteral("Full") : QStringLiteral("Mini")}};
}

QVariantMap MultimediaRules::mailData(const MediaVO& media, const TextOf& text)
{
    // Any type other than IMAGE gets the video texts and the video token.
    const bool image = media.mediaType == IMAGE;
    const QString subject =
        text(image ? QStringLiteral("shp_eml_subject") : QStringLiteral("shv_eml_subject"));
    const QString body = image ? withLink(text(QStringLiteral("shp_eml_body")),
                                          QStringLiteral("{imgURL}"), media.mediaUrl)
                               : withLink(text(QStringLiteral("shv_eml_body")),
                                          QStringLiteral("{videoURL}"), media.mediaUrl);
    // The recipients and the url entry are present but blank; the media address goes into the body
    // only.
    const QString none;
    return {{QStringLiteral("subject"), subject}, {QStringLiteral("body"), body},
            {QStringLiteral("to"), none},         {QStringLiteral("cc"), none},
            {QStringLiteral("bcc"), none},        {QStringLiteral("url"), none}};
}

QString MultimediaRules::videoThumbnail(const QString& mediaUrl, bool demonstration)
{
    return Utils::getVideoThumbnail(mediaUrl, demonstration);
}

QString MultimediaRules::downloadSource(const MediaVO& media, bool demonstration)
{
    // A video is represented by its thumbnail, so what is fetched for it is a picture and not the
    // video itself.
    return media.mediaType == VIDEO ? videoThumbnail(media.mediaUrl, demonstration)
                                    : media.mediaUrl;
}

QUrl MultimediaRules::packagedUrl(const QString& path)
{
    return Assets::isPackagedPath(path) ? packaged(path) : QUrl();
}

QString MultimediaRules::embedAddress(const QString& base, const QString& mediaUrl)
{
    const QString id = Utils::getYouTubeVideoID(mediaUrl);
    if (id.isEmpty())
        return {};
    QString root = base;
    // Strips every trailing slash, so that the join below puts exactly one before "embed".
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb" and cannot add a level
    // to the path.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(id));
    const QString address = root + QStringLiteral("/embed/") + segment;
    // A packaged page (demonstration mode) is the HTML file named by the id.
    if (Assets::isPackagedPath(address))
        return packaged(address + QStringLiteral(".html")).toString();
    // Strict parsing makes QUrl reject a malformed address where the default mode would try to
    // repair it.
    return isWebAddress(QUrl(address, QUrl::StrictMode)) ? address : QString();
}

QString MultimediaRules::storedPicture(const QString& imageLocalPath)
{
    const QString file = AppStorage::pathOfAddress(imageLocalPath);
    const QString images = AppStorage::filePath(BrochureImagePath::IMAGES_FOLDER);
    // The added slash matters: without it, a sibling folder whose name merely begins with that of
    // the images folder would match too. An empty images path is refused first, since the prefix
    // would shrink to a bare slash.
    if (file.isEmpty() || images.isEmpty() || !file.startsWith(images + QLatin1Char('/')))
        return {};
    return file;
}

QUrl MultimediaRules::imageSource(const MediaVO& media, bool demonstration)
{
    // A local path settles the matter alone: when storedPicture refuses it, the result is empty
    // and the web address is not tried.
    if (!media.imageLocalPath.isEmpty()) {
        const QString file = storedPicture(media.imageLocalPath);
        return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
    }
    // Packaged pictures are used in demonstration mode only; otherwise the address has to pass the
    // web test below.
    if (demonstration && Assets::isPackagedPath(media.mediaUrl))
        return packaged(media.mediaUrl);
    const QUrl url(media.mediaUrl);
    return isWebAddress(url) ? url : QUrl();
}

bool MultimediaRules::hasMixedTypes(const QList<Media>& items)
{
    // The first item sets the type that the others are compared with, so a list that is empty or
    // starts with a null item counts as not mixed.
    if (items.isEmpty() || !items.first())
        return false;
    const QString first = items.first()->mediaType;
    for (const Media& item : items) {
        if (item && item->mediaType != first)
            return true;
    }
    return false;
}

QList<MultimediaRules::Media> MultimediaRules::ofType(const QList<Media>& items,
                                                      const QString& mediaType)
{
    // ALL returns the list untouched, null items included; a filter by type drops them and keeps
    // the order of the rest.
    if (mediaType == ALL)
        return items;
    QList<Media> kept;
    for (const Media& item : items) {
        if (item && item->mediaType == mediaType)
            kept.append(item);
    }
    return kept;
}

QVariantList MultimediaRules::filterEntries(const TextOf& text)
{
    // Each entry pairs a translated name with the type value that ofType compares against, so the
    // mediaType of a chosen entry can be passed to it directly.
    const auto entry = [&text](const char* key, const QString& type) {
        return QVariantMap{{QStringLiteral("typeName"), text(QString::fromLatin1(key))},
                           {QStringLiteral("mediaType"), type}};
    };
    return {entry("eg_filter_default", ALL), entry("eg_filter_videos", VIDEO),
            entry("eg_filter_images", IMAGE)};
}
