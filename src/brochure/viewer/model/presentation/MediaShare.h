#pragma once

#include "brochure/catalogue/model/vo/MediaVO.h"
#include "core/events/EventKey.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class Context;
class IImageDownloadManager;
class IMyFavoritesModel;
class IViewedBrochure;
class LanguageModel;

// A multimedia item marked as favourite or shared by mail, for the products panel and the
// viewer screen alike: the local copy fetched or deleted, the favourites and the catalogue's
// flag kept, and the mail of an image without local copy sent when the next download of any
// kind completes (whose download it was is not asked). One waiting mail: the last shared item,
// kept apart from the item acted on last, so a favourite marked meanwhile does not take the
// mail's place.
class MediaShare {
public:
    // How the holder raises the share event (from its place in the component chain).
    using Raise = std::function<void(const EventKey&, const QVariant&)>;

    void wire(Context& context);

    void setFavorite(const std::shared_ptr<MediaVO>& media, bool selected);
    // recordInCatalogue: an image fetched for the mail also has its flag recorded in the
    // catalogue (the screen does, the products panel does not).
    void sendMessage(const std::shared_ptr<MediaVO>& media, const Raise& raise,
                     bool recordInCatalogue);
    // ImageDownloadEvent's two results.
    void downloadComplete(const Raise& raise);
    void downloadFail();
    void reset();

    std::shared_ptr<MediaVO> media() const { return m_media; }
    bool mailPending() const { return m_mailPending; }

private:
    void startDownload(const std::shared_ptr<MediaVO>& media);
    void sendMail(const MediaVO& media, const Raise& raise) const;
    QString text(const QString& key) const;

    IMyFavoritesModel* m_favorites = nullptr;
    IImageDownloadManager* m_files = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    LanguageModel* m_language = nullptr;
    std::shared_ptr<MediaVO> m_media;
    std::shared_ptr<MediaVO> m_mailMedia;
    bool m_mailPending = false;
};
