#pragma once

#include "brochure/catalogue/model/vo/MediaVO.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppConfigModel;
struct BrochureVO;

// What the multimedia screens (the extras panel, the detail pop-over, the favourites screen)
// share: the rows' presets, the brochure's tracking fields, the mail of an item, the picture a
// favourite stores, the video's embed page and the picture shown.
class MultimediaRules {
public:
    using Media = std::shared_ptr<MediaVO>;
    using TextOf = std::function<QString(const QString&)>;

    static inline const QString ALL = QStringLiteral("All");
    static inline const QString VIDEO = QStringLiteral("video");
    static inline const QString IMAGE = QStringLiteral("image");

    // "Rep" for a representative, else "Cust".
    static QString userWord(const AppConfigModel* config);
    // The multimedia rows' settings: user, pageTxt, IsPageVisible, showFavorites,
    // supportBrochureShare, hideEmailShare, showVKShare.
    static QVariantMap rowPresets(const AppConfigModel* config, const TextOf& text,
                                  bool pageVisible);
    static int showFavorites(const AppConfigModel* config);
    static int supportBrochureShare(const AppConfigModel* config);
    static int hideEmailShare(const AppConfigModel* config);
    static bool isVkMarket(const AppConfigModel* config);
    static bool isDemonstration(const AppConfigModel* config);

    // campaignYear, campaignNum, brochureName and brochureType of the brochure; empty texts and
    // "Full" without one.
    static QVariantMap trackingFields(const BrochureVO* brochure);

    // ShareEvent.SEND_MAIL's data for the item: the image or video texts, the first placeholder
    // of the body replaced by two line breaks and the item's address; no recipient, no file.
    static QVariantMap mailData(const MediaVO& media, const TextOf& text);
    // A video's thumbnail address; in demonstration mode the packaged picture "<id>.png".
    static QString videoThumbnail(const QString& mediaUrl, bool demonstration);
    // The address a favourite's picture comes from: the image, or a video's thumbnail.
    static QString downloadSource(const MediaVO& media, bool demonstration);
    // A packaged picture as QML and Qt's file classes open it; empty for any other path.
    static QUrl packagedUrl(const QString& path);

    // The video's embed page: base, "/embed/" and the id as one percent-encoded path segment.
    // A packaged base gives the packaged page "<id>.html" there. "" without an id, or when the
    // page would be neither http(s) nor packaged.
    static QString embedAddress(const QString& base, const QString& mediaUrl);
    // What the image view shows: the stored copy when there is one, else the item's address
    // (an http(s) one, or in demonstration mode a packaged picture).
    static QUrl imageSource(const MediaVO& media, bool demonstration);
    // The stored copy's file, "" when there is none or it lies outside the stored pictures.
    static QString storedPicture(const QString& imageLocalPath);

    // Whether some item's type differs from the first item's.
    static bool hasMixedTypes(const QList<Media>& items);
    // The items of the type, in their order; "All" keeps every item.
    static QList<Media> ofType(const QList<Media>& items, const QString& mediaType);
    // The filter's entries: typeName and mediaType for "All", "video" and "image".
    static QVariantList filterEntries(const TextOf& text);
};
