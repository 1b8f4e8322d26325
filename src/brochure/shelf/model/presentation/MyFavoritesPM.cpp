/*
 * Turns the favourites model's list into the rows shown under the picked media type and carries
 * out the rows' favourite, mail and tap actions. That list stays the source: refilter() puts the
 * matching records into m_shown, while checkFavorites() derives the visibility flags from the
 * whole list. Until activate() sets m_opened both return at once, so list signals that arrive
 * earlier change nothing. An image mail without a local file spans two steps: sendMessage() keeps
 * the record in m_item and sets m_mailPending, and the download handlers finish or drop it.
 */
#include "MyFavoritesPM.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/managers/BrochureImagePath.h"
#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "shell/events/ShareEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/ComponentEvents.h"

namespace {
const QString SECTION = QStringLiteral("Brochures");
} // namespace

MyFavoritesPM::MyFavoritesPM(QObject* parent)
    : PresentationModel(parent)
    , m_shown(RecordListModel::of<MediaVO>(this))
{}

void MyFavoritesPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_favorites = context.get<IMyFavoritesModel>();
    m_brochures = context.get<IViewedBrochure>();
    m_files = context.get<IImageDownloadManager>();
    m_tracker = context.get<IPageLoadTracker>();
    RecordListModel* list = m_favorites ? m_favorites->myFavoritesCollection() : nullptr;
    if (!list)
        return;
    // The favourites' own list changes under the screen (a mark from the pop-over, a reset).
    connect(list, &QAbstractItemModel::rowsInserted, this, &MyFavoritesPM::refilter);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &MyFavoritesPM::refilter);
    connect(list, &QAbstractItemModel::modelReset, this, &MyFavoritesPM::refilter);
}

void MyFavoritesPM::subscribe(EventBus& bus)
{
    bus.on(ImageDownloadEvent::DOWNLOAD_COMPLETE, this, &MyFavoritesPM::onDownloadComplete);
    bus.on(ImageDownloadEvent::DOWNLOAD_FAIL, this, &MyFavoritesPM::onDownloadFail);
}

void MyFavoritesPM::tearDown()
{
    // onDownloadComplete() needs both m_item and the pending flag, so a result that arrives after
    // this raises no mail until another item is set.
    m_item.reset();
    m_shown->clear();
}

QString MyFavoritesPM::text(const QString& key) const
{
    // Without a language model the key itself serves as the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QVariantMap MyFavoritesPM::rowPresets() const
{
    return MultimediaRules::rowPresets(
        m_config, [this](const QString& key) { return text(key); }, false);
}

QString MyFavoritesPM::pageName() const
{
    return QStringLiteral("Brochure:") + MultimediaRules::userWord(m_config) +
           QStringLiteral(":MyFavorites");
}

int MyFavoritesPM::supportBrochureShare() const
{
    return MultimediaRules::supportBrochureShare(m_config);
}

int MyFavoritesPM::hideEmailShare() const
{
    return MultimediaRules::hideEmailShare(m_config);
}

QList<MultimediaRules::Media> MyFavoritesPM::favorites() const
{
    RecordListModel* list = m_favorites ? m_favorites->myFavoritesCollection() : nullptr;
    return list ? list->records<MediaVO>() : QList<MultimediaRules::Media>();
}

void MyFavoritesPM::activate()
{
    LoadingManager::showBusyLoader();
    m_entries = MultimediaRules::filterEntries([this](const QString& key) { return text(key); });
    m_filterIndex = 0;
    // Has to precede refilter(), which returns early while the flag is false and would leave
    // m_shown unfilled.
    m_opened = true;
    refilter();
    Q_EMIT opened();
    LoadingManager::hideBusyLoader();
    checkFavorites();
    if (m_tracker)
        m_tracker->track(SECTION, VIEW, QStringLiteral("pageLoad"), {});
}

void MyFavoritesPM::refilter()
{
    if (!m_opened)
        return;
    // An index outside the entries gives an invalid variant, then an empty map and an empty type,
    // so the lookup needs no range check here.
    const QString type = m_entries.value(m_filterIndex).toMap().value("mediaType").toString();
    m_shown->setRecords(MultimediaRules::ofType(favorites(), type));
}

void MyFavoritesPM::selectFilter(int index)
{
    if (!m_opened || index < 0 || index >= m_entries.size())
        return;
    m_filterIndex = index;
    refilter();
    Q_EMIT checked();
}

void MyFavoritesPM::checkFavorites()
{
    if (!m_opened)
        return;
    // Counts the whole list, not m_shown: a filter without matches must not bring up the empty
    // text while favourites of another type exist.
    const QList<MultimediaRules::Media> all = favorites();
    m_listShown = !all.isEmpty();
    m_filterShown = MultimediaRules::hasMixedTypes(all);
    // With entry 2 picked and its last favourite removed, one type may remain. The filter then
    // hides, and without this reset the rows would stay narrowed by a pick the user can no longer
    // change.
    if (!m_filterShown && m_filterIndex != 0) {
        m_filterIndex = 0;
        refilter();
    }
    Q_EMIT checked();
}

void MyFavoritesPM::onCheckFavorite()
{
    // Resetting the index first means checkFavorites() finds it at 0 and does not filter a second
    // time.
    m_filterIndex = 0;
    refilter();
    checkFavorites();
}

void MyFavoritesPM::setFavorite(const QVariant& item, bool selected)
{
    const auto media = item.value<MultimediaRules::Media>();
    if (!media)
        return;
    m_item = media;
    if (selected && media->imageLocalPath.isEmpty()) {
        LoadingManager::showBusyLoader();
        startDownload(media);
    }
    // The record's own flag decides between adding and removing, not the selected argument, so it
    // must be written before this call, as MultimediaRowRule::pressFavorite() does before it
    // raises its event.
    if (m_favorites && media->isOptedFarorite == 1)
        m_favorites->addItem(media);
    else if (m_favorites)
        m_favorites->removeItem(media);
    if (m_brochures)
        m_brochures->updateSpreadByObject(*media);
    // The list's row signals lead to refilter() alone; the filter, list and empty flags change
    // here.
    checkFavorites();
}

void MyFavoritesPM::sendMessage(const QVariant& item)
{
    const auto media = item.value<MultimediaRules::Media>();
    if (!media)
        return;
    m_item = media;
    // Media of other types, and images that already have a local file, skip the download and are
    // mailed at once.
    if (media->mediaType == MultimediaRules::IMAGE && media->imageLocalPath.isEmpty()) {
        // Set before the download starts, so that a result delivered during the call already finds
        // the mail waiting.
        m_mailPending = true;
        LoadingManager::showBusyLoader();
        startDownload(media);
        if (m_brochures)
            m_brochures->updateSpreadByObject(*media);
        return;
    }
    raiseMail(*media);
}

void MyFavoritesPM::itemSelected(const QVariant& item)
{
    const auto media = item.value<MultimediaRules::Media>();
    if (!media || !m_tracker)
        return;
    const IViewedBrochure::Brochure brochure =
        m_brochures ? m_brochures->viewedBrochure() : IViewedBrochure::Brochure();
    QVariantMap record = MultimediaRules::trackingFields(brochure.data());
    // A tapped video gives "Brochures:MyFavorites:video".
    record.insert(QStringLiteral("linkName"),
                  SECTION + QLatin1Char(':') + VIEW + QLatin1Char(':') + media->mediaType);
    record.insert(QStringLiteral("savedObjectName"), media->description);
    m_tracker->track(SECTION, VIEW, QStringLiteral("trackClick"), record);
}

void MyFavoritesPM::startDownload(const MultimediaRules::Media& item)
{
    if (!m_files)
        return;
    const QString source =
        MultimediaRules::downloadSource(*item, MultimediaRules::isDemonstration(m_config));
    // The record travels with the request as its payload; the folder comes from its brochure and
    // the file name from its media id and source.
    m_files->startDownload(source, BrochureImagePath::multimediaFolder(item->brochureID),
                           BrochureImagePath::multimediaFileName(item->mediaId, source),
                           QVariant::fromValue(item));
}

void MyFavoritesPM::raiseMail(const MediaVO& item)
{
    const Event mail(
        ShareEvent::SEND_MAIL,
        MultimediaRules::mailData(item, [this](const QString& key) { return text(key); }), true,
        false);
    // m_source is a QPointer and turns null when its object is destroyed; the mail then goes out
    // on the bus, if there is one.
    if (m_source)
        ComponentEvents::raise(m_source, mail);
    else if (bus())
        bus()->dispatch(mail);
}

void MyFavoritesPM::onDownloadComplete(const Event&)
{
    if (m_mailPending && m_item) {
        // Cleared before the mail is raised, so a further completed download does not send it
        // again.
        m_mailPending = false;
        raiseMail(*m_item);
    }
    LoadingManager::hideBusyLoader();
}

void MyFavoritesPM::onDownloadFail(const Event&)
{
    m_mailPending = false;
    LoadingManager::hideBusyLoader();
}
