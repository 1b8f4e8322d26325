/*
 * Holds one shared media record, a picture or a video, and runs the actions a pop-over offers for
 * it: favourite, mail, share and save to the device's photos. Mailing or saving a picture that has
 * no local file first starts a download and sets a waiting flag; the download's result then picks
 * the action up again. The photo library answers later too, through signals that are connected for
 * the length of a save. The busy loader stays up across these steps, so the handler that ends the
 * chain has to hide it. Outgoing events leave through the source component when there is one,
 * otherwise through the bus.
 */
#include "MultimediaDetailsPM.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/shelf/events/MultimediaListEvent.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/SharedRecords.h"
#include "core/utils/Utils.h"
#include "platform/photos/PhotoLibrary.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/ComponentEvents.h"

#include <QImage>

namespace {
const QString SECTION = QStringLiteral("Brochures");
const QString FAVORITE = QStringLiteral("favorite");
const QString MAIL = QStringLiteral("mail");
const QString SHARE = QStringLiteral("share");
} // namespace

MultimediaDetailsPM::MultimediaDetailsPM(QObject* parent)
    : PresentationModel(parent)
{}

MultimediaDetailsPM::~MultimediaDetailsPM()
{
    listenToLibrary(false);
}

void MultimediaDetailsPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_brochures = context.get<IViewedBrochure>();
    m_favorites = context.get<IMyFavoritesModel>();
    m_files = context.get<IImageDownloadManager>();
    m_tracker = context.get<IPageLoadTracker>();
}

void MultimediaDetailsPM::subscribe(EventBus& bus)
{
    // Results of downloads that others started arrive here as well; isOwnResult() sorts them out
    // before a handler changes anything.
    bus.on(ImageDownloadEvent::DOWNLOAD_COMPLETE, this, &MultimediaDetailsPM::onDownloadComplete);
    bus.on(ImageDownloadEvent::DOWNLOAD_FAIL, this, &MultimediaDetailsPM::onDownloadFail);
}

void MultimediaDetailsPM::tearDown()
{
    // A press still being timed must not open the sheet after the screen has gone.
    Scheduler::current().cancel(m_pressTimer);
    listenToLibrary(false);
    // Without a record isOwnResult() turns down results that arrive late, so the download handlers
    // need no check of their own.
    m_media.reset();
}

QString MultimediaDetailsPM::text(const QString& key) const
{
    // Without a language model the key itself is shown.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// ---- The item --------------------------------------------------------------------------------

QVariant MultimediaDetailsPM::data() const
{
    // No item gives an invalid variant, not a valid one that wraps a null pointer.
    return m_media ? QVariant::fromValue(m_media) : QVariant();
}

void MultimediaDetailsPM::setData(const QVariant& data)
{
    // A variant of another type converts to a null record, which clears the pop-over: no
    // favourite, no picture, and the actions return at once.
    m_media = data.value<MultimediaRules::Media>();
    m_favorite = m_media && m_media->isOptedFarorite == 1;
    Q_EMIT dataChanged();
    Q_EMIT favoriteChanged();
    Q_EMIT imageChanged();
}

bool MultimediaDetailsPM::showFavorites() const
{
    return MultimediaRules::showFavorites(m_config) != 0;
}

bool MultimediaDetailsPM::isVideo() const
{
    return m_media && m_media->mediaType == MultimediaRules::VIDEO;
}

QUrl MultimediaDetailsPM::imageSource() const
{
    // A video has no still picture here; it is shown through embedAddress().
    if (!m_media || isVideo())
        return {};
    return MultimediaRules::imageSource(*m_media, MultimediaRules::isDemonstration(m_config));
}

QString MultimediaDetailsPM::shareIconStyle() const
{
    return MultimediaRules::isVkMarket(m_config) ? QStringLiteral("iconVKButton")
                                                 : QStringLiteral("iconWishlistFacebookButton");
}

// ---- Places ----------------------------------------------------------------------------------

int MultimediaDetailsPM::iconSlot(const QString& icon) const
{
    // Counts the visible icons that stand before the asked one, so that hidden icons leave no gap.
    // With favourites shown, m_hideMail 1 and m_supportShare 1, "favorite" gets 0, "share" gets 1
    // and "mail" gets -1. An unknown name also gets -1.
    int slot = 0;
    const QList<QPair<QString, bool>> icons{
        {FAVORITE, showFavorites()}, {MAIL, m_hideMail != 1}, {SHARE, m_supportShare == 1}};
    for (const auto& [name, shown] : icons) {
        if (name == icon)
            return shown ? slot : -1;
        if (shown)
            ++slot;
    }
    return -1;
}

double MultimediaDetailsPM::slotOffset(int slot, double scale)
{
    return (FIRST_SLOT + SLOT_SPACING * slot) * scale;
}

QRectF MultimediaDetailsPM::videoRect(double stageWidth, double stageHeight, double scale) const
{
    // The header height grows with the scale, the iOS 7 offset does not.
    const double top = HEADER_HEIGHT * scale + (Utils::isIOS7() ? IOS7_OFFSET : 0);
    // Landscape fills what is left below the header, and qMax keeps the height from going negative
    // on a very low stage. Portrait, and a square stage too, takes the full width at 16:9: 320
    // wide gives 180 high.
    if (stageWidth > stageHeight)
        return {0, top, stageWidth, qMax(0.0, stageHeight - top)};
    return {0, top, stageWidth, stageWidth * 9 / 16};
}

QSizeF MultimediaDetailsPM::imageBox(double stageWidth, double stageHeight, double appHeight)
{
    // The box may be larger than the stage. A landscape stage of 1024 x 768 gives 1024 x 1024; a
    // portrait one of 768 x 1024 with an app height of 1000 gives 1024 x 1000.
    if (stageWidth > stageHeight)
        return {stageWidth, stageWidth};
    return {stageHeight, appHeight};
}

QString MultimediaDetailsPM::embedAddress() const
{
    if (!m_media)
        return {};
    const QString key = MultimediaRules::isDemonstration(m_config)
                            ? QStringLiteral("videoEmbedDemoBaseUrl")
                            : QStringLiteral("videoEmbedBaseUrl");
    return MultimediaRules::embedAddress(Settings::string(key), m_media->mediaUrl);
}

// ---- The option sheet ------------------------------------------------------------------------

QStringList MultimediaDetailsPM::optionTexts() const
{
    // The positions are the option numbers that shareMultimedia() takes as "0" to "3", so both
    // must change together. The favourite text keeps its place even where favourites are off; a
    // "2" is then ignored.
    const bool favorite = m_media && m_media->isOptedFarorite == 1;
    return {text(QStringLiteral("mmc_share_on_fbvk")), text(QStringLiteral("mmc_share_via_email")),
            text(favorite ? QStringLiteral("mmc_delete_favorite")
                          : QStringLiteral("mmc_save_favorite")),
            text(QStringLiteral("mmc_download_img"))};
}

void MultimediaDetailsPM::pressImage()
{
    Scheduler& scheduler = Scheduler::current();
    // A second press starts the time again instead of leaving two timers running.
    scheduler.cancel(m_pressTimer);
    m_pressTimer = scheduler.after(LONG_PRESS_MS, this, [this] {
        // The timer has fired, so its id is forgotten and a later cancel cannot use it.
        m_pressTimer = 0;
        m_sheetOpen = true;
        Q_EMIT sheetChanged();
        Q_EMIT sheetOpened();
    });
}

void MultimediaDetailsPM::releaseImage()
{
    // With the sheet open the long press is over and there is no timer left to stop. A release
    // before LONG_PRESS_MS falls through and ends the press without a sheet.
    if (m_sheetOpen)
        return;
    Scheduler::current().cancel(m_pressTimer);
    m_pressTimer = 0;
}

void MultimediaDetailsPM::closeModal()
{
    // Runs even when the sheet is closed, so a press still being timed cannot open it afterwards.
    Scheduler::current().cancel(m_pressTimer);
    m_pressTimer = 0;
    if (!m_sheetOpen)
        return;
    m_sheetOpen = false;
    Q_EMIT sheetChanged();
}

void MultimediaDetailsPM::shareMultimedia(const QString& option)
{
    if (option == QLatin1String("0"))
        shareMedia();
    else if (option == QLatin1String("1"))
        sendMessage();
    else if (option == QLatin1String("2") && showFavorites())
        makeFavorite();
    else if (option == QLatin1String("3"))
        downloadMediaImage();
}

// ---- Actions ---------------------------------------------------------------------------------

void MultimediaDetailsPM::shareMedia()
{
    if (!m_media)
        return;
    raise(Event(ShareEvent::SHARE_BROCHURE, QVariantMap{{QStringLiteral("url"), m_media->mediaUrl}},
                true, false));
    QVariantMap record =
        clickRecord(QStringLiteral(":Extra:Facebook"), QStringLiteral("Brochure:Facebook"));
    record.insert(QStringLiteral("socialSharing"), QStringLiteral("Facebook:") +
                                                       m_media->mediaType +
                                                       QStringLiteral(" Sharing:fb user"));
    track(QStringLiteral("BrochureView"), QStringLiteral("trackClick"), record);
    // A shared video closes the pop-over, a shared picture leaves it open.
    if (isVideo())
        Q_EMIT closeRequested();
}

void MultimediaDetailsPM::sendMessage()
{
    if (!m_media)
        return;
    // A picture is mailed after its file has arrived: onDownloadComplete() finds the flag and
    // raises the mail. The flag is set before the download starts, so that even an immediate
    // result would find it. Other media are mailed at once.
    if (m_media->mediaType == MultimediaRules::IMAGE && m_media->imageLocalPath.isEmpty()) {
        setWaiting(m_saveWaiting, true);
        startDownload();
        if (m_brochures)
            m_brochures->updateSpreadByObject(*m_media);
        return;
    }
    raiseMail();
}

void MultimediaDetailsPM::makeFavorite()
{
    if (!m_media)
        return;
    // The flag flips first and the record follows it. From 0: m_favorite becomes true, the record
    // gets 1, a missing file is downloaded, and the record joins the favourites.
    m_favorite = !m_favorite;
    Q_EMIT favoriteChanged();
    if (m_favorite) {
        SharedRecords::update(m_media, [](MediaVO& record) { record.isOptedFarorite = 1; });
        // No waiting flag is set, so the result of this download refreshes the picture and hides
        // the loader, nothing more.
        if (m_media->imageLocalPath.isEmpty())
            startDownload();
    } else {
        SharedRecords::update(m_media, [](MediaVO& record) { record.isOptedFarorite = 0; });
        if (!m_media->imageLocalPath.isEmpty()) {
            // The file goes before the path is cleared, since the path is what names it.
            if (m_files)
                m_files->deleteFile(m_media->imageLocalPath);
            SharedRecords::update(m_media, [](MediaVO& record) { record.imageLocalPath.clear(); });
            Q_EMIT imageChanged();
        }
    }
    // Decided by the record, which must already carry its new value here.
    if (m_favorites && m_media->isOptedFarorite == 1)
        m_favorites->addItem(m_media);
    else if (m_favorites)
        m_favorites->removeItem(m_media);
    if (m_brochures)
        m_brochures->updateSpreadByObject(*m_media);
}

void MultimediaDetailsPM::downloadMediaImage()
{
    if (!m_media)
        return;
    if (!m_media->imageLocalPath.isEmpty()) {
        // No download runs on this path, so the loader is shown here; the ends of addToLibrary()
        // and the library's answer hide it.
        LoadingManager::showBusyLoader();
        addToLibrary(m_media->imageLocalPath);
        return;
    }
    setWaiting(true, m_mailWaiting);
    startDownload();
    if (m_brochures)
        m_brochures->updateSpreadByObject(*m_media);
}

void MultimediaDetailsPM::closeFromHeader()
{
    // The source is told to check its favourites before the pop-over asks to be closed.
    if (m_source)
        ComponentEvents::raise(
            m_source, MultimediaListEvent(MultimediaListEvent::CHECK_FAVORITE, true, false, false));
    Q_EMIT closeRequested();
}

// ---- Downloads -------------------------------------------------------------------------------

void MultimediaDetailsPM::startDownload()
{
    LoadingManager::showBusyLoader();
    if (!m_files)
        return;
    const QString source =
        MultimediaRules::downloadSource(*m_media, MultimediaRules::isDemonstration(m_config));
    m_downloading = true;
    // The record travels with the request as its data, which is how isOwnResult() recognises the
    // answer.
    m_files->startDownload(source, BrochureImagePath::multimediaFolder(m_media->brochureID),
                           BrochureImagePath::multimediaFileName(m_media->mediaId, source),
                           QVariant::fromValue(m_media));
}

// A result carries its request's item; one without (a file that could not be written) counts
// as this pop-over's own only while a download of its own is under way.
bool MultimediaDetailsPM::isOwnResult(const Event& event) const
{
    if (!m_media)
        return false;
    const QVariant item = event.dataMap().value(QStringLiteral("data"));
    if (!item.isValid())
        return m_downloading;
    // Compares the shared pointers, not media ids: another record of the same medium does not
    // count as this one.
    return item.value<MultimediaRules::Media>() == m_media;
}

void MultimediaDetailsPM::onDownloadComplete(const Event& event)
{
    if (!isOwnResult(event))
        return;
    m_downloading = false;
    // The record may have a local file now, so the view reads imageSource() again.
    Q_EMIT imageChanged();
    if (m_saveWaiting) {
        setWaiting(false, m_mailWaiting);
        if (!m_media->imageLocalPath.isEmpty()) {
            addToLibrary(m_media->imageLocalPath);
            // Leaves the loader up on purpose: the save is still running, and its end hides it.
            // With an empty path there is nothing to save and the loader goes below.
            return;
        }
    } else if (m_mailWaiting) {
        setWaiting(m_saveWaiting, false);
        raiseMail();
    }
    LoadingManager::hideBusyLoader();
}

void MultimediaDetailsPM::onDownloadFail(const Event& event)
{
    if (!isOwnResult(event))
        return;
    m_downloading = false;
    // Drops a waiting save or mail, otherwise a later download of this item would carry it out
    // unasked.
    setWaiting(false, false);
    LoadingManager::hideBusyLoader();
}

void MultimediaDetailsPM::setWaiting(bool save, bool mail)
{
    if (save == m_saveWaiting && mail == m_mailWaiting)
        return;
    m_saveWaiting = save;
    m_mailWaiting = mail;
    Q_EMIT waitingChanged();
}

// ---- The photo library -----------------------------------------------------------------------

void MultimediaDetailsPM::addToLibrary(const QString& imageLocalPath)
{
    const QString file = MultimediaRules::storedPicture(imageLocalPath);
    const QImage bitmap = file.isEmpty() ? QImage() : QImage(file);
    // Covers a missing file and an unreadable one alike, as both leave a null image.
    if (bitmap.isNull()) {
        libraryFailed(QStringLiteral("the stored picture cannot be read"));
        return;
    }
    PhotoLibrary& library = PhotoLibrary::current();
    if (!library.supportsAddBitmap()) {
        AlertManager::showAlert(NOT_SUPPORTED, text(QStringLiteral("mdse_no_eml_acct_error_hdr")),
                                text(QStringLiteral("mdso_btn_ok")));
        LoadingManager::hideBusyLoader();
        return;
    }
    m_library = &library;
    // Connected before the picture is handed over, so that an immediate answer is not missed.
    listenToLibrary(true);
    library.addBitmap(bitmap);
}

void MultimediaDetailsPM::listenToLibrary(bool on)
{
    if (!m_library)
        return;
    // The pointer stays set and just the connections go, so switching off twice does no harm.
    if (!on) {
        disconnect(m_library, nullptr, this, nullptr);
        return;
    }
    // Unique connections keep a second save, begun before the first was answered, from running the
    // handlers twice.
    connect(m_library, &PhotoLibrary::completed, this, &MultimediaDetailsPM::libraryCompleted,
            Qt::UniqueConnection);
    connect(m_library, &PhotoLibrary::failed, this, &MultimediaDetailsPM::libraryFailed,
            Qt::UniqueConnection);
}

void MultimediaDetailsPM::libraryCompleted()
{
    // The library object is shared; staying connected would let answers to other saves hide the
    // loader.
    listenToLibrary(false);
    LoadingManager::hideBusyLoader();
}

void MultimediaDetailsPM::libraryFailed(const QString& message)
{
    listenToLibrary(false);
    Utils::log(QStringLiteral("MultimediaDetails: the picture was not saved: ") + message);
    LoadingManager::hideBusyLoader();
}

// ---- Events and analytics --------------------------------------------------------------------

void MultimediaDetailsPM::raiseMail()
{
    // Needs a record: sendMessage() and onDownloadComplete() have checked for one before they
    // call.
    raise(
        Event(ShareEvent::SEND_MAIL,
              MultimediaRules::mailData(*m_media, [this](const QString& key) { return text(key); }),
              true, false));
    track(QStringLiteral("BrochureView"), QStringLiteral("trackClick"),
          clickRecord(QStringLiteral(":Extra:Email"), QStringLiteral("Brochure:Email")));
}

void MultimediaDetailsPM::raise(const Event& event)
{
    if (m_source)
        ComponentEvents::raise(m_source, event);
    else if (bus())
        bus()->dispatch(event);
}

QVariantMap MultimediaDetailsPM::trackingFields() const
{
    // The local handle keeps the brochure alive while its raw pointer is in use; without a model
    // or a viewed brochure that pointer is null.
    const IViewedBrochure::Brochure brochure =
        m_brochures ? m_brochures->viewedBrochure() : IViewedBrochure::Brochure();
    return MultimediaRules::trackingFields(brochure.data());
}

QVariantMap MultimediaDetailsPM::clickRecord(const QString& link, const QString& eventType) const
{
    QVariantMap record = trackingFields();
    record.insert(QStringLiteral("pageName"), QStringLiteral("BrochureView"));
    // With the user word "X" and the link ":Extra:Email" this gives "Brochure:X:Extra:Email".
    record.insert(QStringLiteral("linkName"),
                  QStringLiteral("Brochure:") + MultimediaRules::userWord(m_config) + link);
    record.insert(QStringLiteral("eventType"), eventType);
    return record;
}

void MultimediaDetailsPM::trackVideoView()
{
    if (!m_media)
        return;
    QVariantMap record = trackingFields();
    record.insert(QStringLiteral("viewPageName"), QStringLiteral("Brochure:") +
                                                      MultimediaRules::userWord(m_config) +
                                                      QStringLiteral(":Extras:VideoView"));
    // Name "Spring", type "Full" and description "Lips" give "Spring:Full:Lips:View"; without a
    // description it is "Spring:Full:View", with no empty part between the colons.
    const QString head = record.value(QStringLiteral("brochureName")).toString() +
                         QLatin1Char(':') + record.value(QStringLiteral("brochureType")).toString();
    record.insert(QStringLiteral("savedObjectName"),
                  m_media->description.isEmpty()
                      ? head + QStringLiteral(":View")
                      : head + QLatin1Char(':') + m_media->description + QStringLiteral(":View"));
    track(QStringLiteral("VideoView"), QStringLiteral("pageLoad"), record);
}

void MultimediaDetailsPM::track(const QString& view, const QString& action, const QVariantMap& data)
{
    // Without a tracker the record is dropped and the action itself goes on.
    if (m_tracker)
        m_tracker->track(SECTION, view, action, data);
}
