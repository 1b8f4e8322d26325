/*
 * Fetches a single web file into app storage for each call and announces the outcome on the bus.
 * startDownload turns the request into a path with relativePath, hands it to a fresh
 * ImageDownloader owned by this manager, and on success puts the stored address into the caller's
 * data with withLocalPath before the event goes out. Requests share no state of their own here, so
 * several may run side by side and end in any order.
 */
#include "ImageDownloadManager.h"

#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/model/vo/MediaVO.h"
#include "BrochureImagePath.h"
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/SharedRecords.h"
#include "core/storage/AppStorage.h"
#include "ImageDownloader.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>

#include <memory>

void ImageDownloadManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
}

QString ImageDownloadManager::relativePath(const QString& url, const QString& folder,
                                           const QString& name)
{
    const QString safeFolder =
        folder.isEmpty() ? BrochureImagePath::IMAGES_FOLDER : BrochureImagePath::safeFolder(folder);
    const QString safeName =
        name.isEmpty() ? BrochureImagePath::fileNameOf(url) : AppStorage::safeName(name);
    // Either part coming out empty makes the whole path empty, and startDownload then fails the
    // request before anything is fetched.
    if (safeFolder.isEmpty() || safeName.isEmpty())
        return {};
    return safeFolder + QLatin1Char('/') + safeName;
}

void ImageDownloadManager::startDownload(const QString& url, const QString& localFolderName,
                                         const QString& localFileName, const QVariant& data)
{
    const QString relative = relativePath(url, localFolderName, localFileName);
    // data must be valid even when the caller has no use for it, because an invalid variant fails
    // the request without a download.
    if (!data.isValid() || relative.isEmpty()) {
        m_bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_FAIL));
        return;
    }
    const QVariantMap request{{QStringLiteral("url"), url},
                              {QStringLiteral("localFolderName"), localFolderName},
                              {QStringLiteral("localFileName"), localFileName},
                              {QStringLiteral("data"), data}};
    auto* downloader = new ImageDownloader(request, this);
    downloader->load(
        url, BrochureImagePath::absolute(relative),
        BrochureImageFetch::isDemonstration(m_appConfig),
        [this, relative](ImageDownloader& done, BrochureImageFetch::Outcome outcome) {
            using Outcome = BrochureImageFetch::Outcome;
            if (outcome == Outcome::WriteFailed) {
                m_bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_FAIL));
                return;
            }
            if (outcome == Outcome::RequestFailed) {
                m_bus->dispatch(
                    ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_FAIL, done.dataObject));
                return;
            }
            QVariantMap request = done.dataObject;
            request.insert(QStringLiteral("data"),
                           withLocalPath(request.value(QStringLiteral("data")),
                                         AppStorage::address(relative)));
            m_bus->dispatch(ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE, request));
        });
}

QVariant ImageDownloadManager::withLocalPath(const QVariant& data, const QString& address)
{
    // A screen's own media record, shared: the path goes into that very record.
    if (const auto media = data.value<std::shared_ptr<MediaVO>>()) {
        SharedRecords::update(media, [&](MediaVO& record) { record.imageLocalPath = address; });
        return data;
    }
    if (data.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map = data.toMap();
        // A map without the field is handed back unchanged; the key is not added.
        if (map.contains(IMAGE_LOCAL_PATH))
            map.insert(IMAGE_LOCAL_PATH, address);
        return map;
    }
    const QMetaObject* meta = data.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty("imageLocalPath") : -1;
    if (index < 0 || !(data.metaType().flags() & QMetaType::IsGadget))
        return data;
    // The field is written into a copy of the variant, because data is const and a gadget is a
    // value: the caller finds the address in the event's record, not in its own object.
    QVariant record = data;
    meta->property(index).writeOnGadget(record.data(), address);
    return record;
}

void ImageDownloadManager::deleteFile(const QString& path)
{
    // Only downloaded pictures are ever deleted here: a stored address naming a database or
    // anything else outside the images folder is ignored.
    const QString file = AppStorage::pathOfAddress(path);
    const QString images = AppStorage::filePath(BrochureImagePath::IMAGES_FOLDER);
    // The slash added to the folder keeps out siblings whose names merely begin alike, such as
    // images2/a.jpg beside images/.
    if (file.isEmpty() || !file.startsWith(images + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return;
    QFile::remove(file);
}
