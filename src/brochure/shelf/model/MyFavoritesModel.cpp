/*
 * Keeps the favourites in two places in step: the rows of the local database and the observable
 * list of shared records. Adding and removing change the database first and the list after it,
 * matching by identity in both, while getData fills the list from the rows and resetModel empties
 * both. A finished picture download comes in from the bus, is reduced to an identity and a path,
 * and is written to the listed records and then to the matching rows. With no database wired,
 * adding, removing and clearing still work on the list alone.
 */
#include "MyFavoritesModel.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/SharedRecords.h"

#include <QVariantMap>

#include <optional>

namespace {
// The favourite a finished picture download was for, with the stored picture's address: the
// request's data as a record, a map of its fields or a shared handle.
std::optional<MediaVO> downloadedMedia(const QVariant& data)
{
    // The types are compared exactly, so a payload of some other type is not converted into a
    // blank record. A null handle passes the later tests unmatched and ends as nullopt.
    if (data.metaType() == QMetaType::fromType<IMyFavoritesModel::Media>()) {
        const IMyFavoritesModel::Media handle = data.value<IMyFavoritesModel::Media>();
        if (handle)
            return *handle;
    }
    if (data.metaType() == QMetaType::fromType<MediaVO>())
        return data.value<MediaVO>();
    if (data.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap fields = data.toMap();
    MediaVO media;
    media.brochureID = fields.value(QStringLiteral("brochureID")).toString();
    media.spreadID = fields.value(QStringLiteral("spreadID")).toString();
    media.mediaId = fields.value(QStringLiteral("mediaId")).toString();
    media.imageLocalPath = fields.value(QStringLiteral("imageLocalPath")).toString();
    return media;
}
} // namespace

MyFavoritesModel::MyFavoritesModel(QObject* parent)
    : BaseService(parent)
    , m_collection(RecordListModel::of<MediaVO>(this))
{}

void MyFavoritesModel::wire(Context& context)
{
    m_local = context.get<LocalDataModel>();
}

void MyFavoritesModel::subscribe(EventBus& bus)
{
    bus.on(ImageDownloadEvent::DOWNLOAD_COMPLETE, this, &MyFavoritesModel::onImageDownloaded);
}

bool MyFavoritesModel::sameFavorite(const MediaVO& a, const MediaVO& b)
{
    return a.brochureID == b.brochureID && a.spreadID == b.spreadID && a.mediaId == b.mediaId;
}

QList<IMyFavoritesModel::Media> MyFavoritesModel::listed() const
{
    return m_collection->records<MediaVO>();
}

void MyFavoritesModel::addItem(const Media& item)
{
    if (!item)
        return;
    // The id the item arrives with is dropped, since it may belong to another favourite's row; a
    // stored row of the same identity is the one source of a new id. The caller's own record is
    // changed here, because the list shares it.
    item->id = 0;
    if (m_local) {
        const QList<MediaVO> stored = m_local->getAllItems<MediaVO>();
        for (const MediaVO& row : stored) {
            if (sameFavorite(row, *item)) {
                item->id = row.id;
                break;
            }
        }
        m_local->saveItem(*item);
    }
    const QList<Media> records = listed();
    int place = -1;
    // Walking from the end keeps the rows still to be visited valid after a removeAt. place ends
    // as the lowest match: with matches at 1 and 3, row 3 goes, then row 1, and the item is
    // inserted at 1. Without a match place stays -1 and the item is appended.
    for (int row = int(records.size()) - 1; row >= 0; --row) {
        if (!sameFavorite(*records.at(row), *item))
            continue;
        m_collection->removeAt(row);
        place = row;
    }
    m_collection->insertRecord(place < 0 ? m_collection->count() : place, item);
}

void MyFavoritesModel::removeItem(const Media& item)
{
    if (!item)
        return;
    if (m_local) {
        const QList<MediaVO> stored = m_local->getAllItems<MediaVO>();
        // The stored row is what gets deleted, not the item, so its own id is used and duplicates
        // of the identity go too.
        for (const MediaVO& row : stored) {
            if (sameFavorite(row, *item))
                m_local->deleteItem(row);
        }
    }
    const QList<Media> records = listed();
    for (int row = int(records.size()) - 1; row >= 0; --row) {
        if (sameFavorite(*records.at(row), *item))
            m_collection->removeAt(row);
    }
}

void MyFavoritesModel::getData()
{
    if (!m_local)
        return;
    const QList<MediaVO> stored = m_local->getAllItems<MediaVO>();
    // An empty table leaves the list as it is; otherwise fresh records replace the listed ones.
    if (stored.isEmpty())
        return;
    QList<Media> records;
    for (const MediaVO& row : stored)
        records.append(std::make_shared<MediaVO>(row));
    m_collection->setRecords(records);
}

void MyFavoritesModel::resetModel()
{
    if (m_local)
        m_local->deleteAllItems<MediaVO>();
    m_collection->clear();
}

void MyFavoritesModel::onImageDownloaded(const Event& event)
{
    const std::optional<MediaVO> media =
        downloadedMedia(event.dataMap().value(QStringLiteral("data")));
    if (!media || media->imageLocalPath.isEmpty())
        return;
    const QString path = media->imageLocalPath;
    // A record that already has this path is passed over, so a repeated report causes no further
    // update in the list.
    for (const Media& record : listed()) {
        if (sameFavorite(*record, *media) && record->imageLocalPath != path)
            SharedRecords::update(record, [&path](MediaVO& held) { held.imageLocalPath = path; });
    }
    if (!m_local)
        return;
    // The rows read here are copies apart from the listed records, so the path has to be set and
    // saved on them as well.
    QList<MediaVO> stored = m_local->getAllItems<MediaVO>();
    for (MediaVO& row : stored) {
        if (!sameFavorite(row, *media))
            continue;
        row.imageLocalPath = path;
        m_local->saveItem(row);
    }
}
