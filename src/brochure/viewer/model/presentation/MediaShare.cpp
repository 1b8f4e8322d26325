/*
 * Carries out a favourite mark or a mail share on one multimedia record, fetching or deleting its
 * local file as needed. The collaborators are looked up in wire(), and each of these pointers is
 * tested before use. An image without a local copy is not mailed at once: sendMessage() sets it
 * aside, starts the download and returns, and a later downloadComplete() raises the mail. The busy
 * loader shown for a fetch is hidden by either download result.
 */
#include "MediaShare.h"

#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "brochure/shelf/utils/MultimediaRules.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/managers/LoadingManager.h"
#include "core/records/SharedRecords.h"
#include "core/utils/Utils.h"
#include "shell/events/ShareEvent.h"

void MediaShare::wire(Context& context)
{
    m_favorites = context.get<IMyFavoritesModel>();
    m_files = context.get<IImageDownloadManager>();
    m_brochures = context.get<IViewedBrochure>();
    m_language = context.get<LanguageModel>();
}

void MediaShare::setFavorite(const std::shared_ptr<MediaVO>& media, bool selected)
{
    if (!media)
        return;
    m_media = media;
    // The selected argument decides only about the local file. Whether the record joins or leaves
    // the favourites is read from its own isOptedFarorite flag, so the caller must set that flag
    // first.
    if (selected && media->imageLocalPath.isEmpty()) {
        LoadingManager::showBusyLoader();
        startDownload(media);
    } else if (!selected && !media->imageLocalPath.isEmpty()) {
        if (m_files)
            m_files->deleteFile(media->imageLocalPath);
        // Cleared after the delete, which still needs the path; an empty path is also what makes
        // the next selection download again.
        SharedRecords::update(media, [](MediaVO& record) { record.imageLocalPath.clear(); });
    }
    if (m_favorites && media->isOptedFarorite == 1)
        m_favorites->addItem(media);
    else if (m_favorites)
        m_favorites->removeItem(media);
    if (m_brochures)
        m_brochures->updateSpreadByObject(*media);
}

void MediaShare::sendMessage(const std::shared_ptr<MediaVO>& media, const Raise& raise,
                             bool recordInCatalogue)
{
    if (!media)
        return;
    m_media = media;
    const bool image = media->mediaType == AppConstants::MEDIA_TYPE_IMAGE;
    // Only an image waits for its file; any other media type, or an image already stored, is
    // mailed straight away.
    if (image && media->imageLocalPath.isEmpty()) {
        m_mailPending = true;
        // Kept apart from the item acted on last, so a favourite marked meanwhile is not mailed.
        m_mailMedia = media;
        LoadingManager::showBusyLoader();
        startDownload(media);
        if (recordInCatalogue && m_brochures)
            m_brochures->updateSpreadByObject(*media);
        return;
    }
    sendMail(*media, raise);
}

void MediaShare::downloadComplete(const Raise& raise)
{
    if (m_mailPending && m_mailMedia) {
        // Lowered before the mail is raised, so a handler that leads back here finds nothing
        // pending and sends no second mail.
        m_mailPending = false;
        sendMail(*m_mailMedia, raise);
        m_mailMedia.reset();
    }
    LoadingManager::hideBusyLoader();
}

void MediaShare::downloadFail()
{
    LoadingManager::hideBusyLoader();
}

void MediaShare::reset()
{
    m_media.reset();
    m_mailMedia.reset();
    m_mailPending = false;
}

// Folder and file name through the catalogue's path rule, so that outside ids cannot steer
// the path.
void MediaShare::startDownload(const std::shared_ptr<MediaVO>& media)
{
    if (!m_files)
        return;
    // For a video the thumbnail is fetched instead of the video's own address, and the file name
    // is built from that same source.
    const QString source = media->mediaType == AppConstants::MEDIA_TYPE_VIDEO
                               ? Utils::getYouTubeThumbnail(media->mediaUrl)
                               : media->mediaUrl;
    m_files->startDownload(source, BrochureImagePath::multimediaFolder(media->brochureID),
                           BrochureImagePath::multimediaFileName(media->mediaId, source),
                           QVariant::fromValue(media));
}

// Mails go only through SEND_MAIL, whose handler builds the composer's address encoded.
void MediaShare::sendMail(const MediaVO& media, const Raise& raise) const
{
    raise(ShareEvent::SEND_MAIL,
          MultimediaRules::mailData(media, [this](const QString& key) { return text(key); }));
}

QString MediaShare::text(const QString& key) const
{
    // Without a language model the key itself stands in for the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
