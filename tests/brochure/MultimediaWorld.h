/*
 * Sets up everything the multimedia screens need in its constructor, so a test begins with a
 * started container, a connected database and a viewed brochure. Downloads go to a local gateway
 * with two pictures that succeed and one that fails. Tests then make media records with media(),
 * put files in place with storedCopy(), change the settings with settingsWith() and read the
 * tracker's records. The bean pointers belong to the context and last as long as it does.
 */
#pragma once

#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/storage/AppStorage.h"
#include "PanelNeighbours.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <memory>

// The analytics calls, as {section, view, action, data}.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantList> records;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The position tells the meaning: the action is at 2, and the data is a map inside a
        // QVariant at 3.
        records.append({section, view, action, data});
    }
};

// What the multimedia screens stand on: app storage, the favourites on a real plain database,
// the real picture download against a FakeGateway serving a picture, a thumbnail and a missing
// file, the viewed brochure, the texts, the settings and a recording tracker; virtual time.
struct MultimediaWorld {
    MultimediaWorld()
    {
        storage = std::make_unique<TempAppStorage>();
        gateway = std::make_unique<FakeGateway>();
        gateway->start();
        using R = FakeGateway::Response;
        gateway->serve("/media/pic.png", R::text(picture(), 200, "image/png"));
        // The body is the same PNG as above, only declared as a JPEG.
        gateway->serve("/vi/abcdefghijk/default.jpg", R::text(picture(), 200, "image/jpeg"));
        // Gives a test a download that reaches the server and still fails, with a text body
        // instead of a picture.
        gateway->serve("/media/gone.png", R::text("not found", 404, "text/html"));
        base = gateway->url("").toString();
        // Lets a test write base + "/media/pic.png" without a double slash, which would miss the
        // served path.
        if (base.endsWith('/'))
            base.chop(1);
        // Overridden before the context starts, so that thumbnails are asked of the gateway and
        // not of the real service.
        Settings::setOverride("videoThumbnailBaseUrl", base);
        bus = std::make_unique<EventBus>();
        recorder = std::make_unique<BusRecorder>(*bus);
        context = std::make_unique<Context>(*bus);
        neighbours = context->add<PanelNeighbours>("panelNeighbours");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<LanguageModel>("languageModel");
        local = context->add<LocalDataModel>("localModel");
        favorites = context->add<MyFavoritesModel>("myFavoritesModel");
        context->add<ImageDownloadManager>("imageDownloadManager");
        tracker = context->add<RecordingTracker>("omnitureTracker");
        context->start();
        local->connect();
        settingsWith(FullRepOrderingVO());
        // "b7" is also the default brochure of media(), so records belong to the viewed brochure
        // unless a test names another. Campaign 7 of year 16 matches the current campaign "7" and
        // year "2016" that PanelNeighbours reports.
        neighbours->brochure->brochureID = "b7";
        neighbours->brochure->campaignYear = 16;
        neighbours->brochure->campaignNumber = 7;
        neighbours->brochure->title = "Summer";
        neighbours->brochure->isDownloadedMini = 1;
    }

    ~MultimediaWorld() { Settings::clearOverrides(); }

    // Each call starts from a fresh AppConfigVO, so nothing carries over: after settingsWith(full,
    // 1), a plain settingsWith(full) puts isVkMarket back to 0.
    void settingsWith(const FullRepOrderingVO& full, int vk = 0)
    {
        AppConfigVO settings;
        settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
        settings.isVkMarket = vk;
        settings.fullRepOrdering = QVariant::fromValue(full);
        config->setSettings(settings);
    }

    static QByteArray picture()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer must be open for writing before the image can be saved into it.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Every call makes a new record, so changing one doesn't touch another with the same id. The
    // spread is "s3" in each.
    std::shared_ptr<MediaVO> media(const QString& id, const QString& type, const QString& url,
                                   const QString& brochure = "b7") const
    {
        auto record = std::make_shared<MediaVO>();
        record->mediaId = id;
        record->brochureID = brochure;
        record->spreadID = "s3";
        record->mediaType = type;
        record->mediaUrl = url;
        return record;
    }

    // The media ids the list shows, in order.
    static QStringList ids(const RecordListModel* list)
    {
        QStringList found;
        for (const auto& media : list->records<MediaVO>())
            found.append(media->mediaId);
        return found;
    }

    // A picture stored as a download would have left it, with its app-storage address.
    static QString storedCopy(const QString& relative)
    {
        const QString path = AppStorage::filePath(relative);
        // The folder has to be made first, since opening a QFile for writing creates the file but
        // not its missing directories. The file is flushed and closed when it goes out of scope on
        // return.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(picture());
        return AppStorage::address(relative);
    }

    // Declared first, so the virtual clock is in place before the constructor body runs and is the
    // last member to go. The context is destroyed before the recorder, bus, gateway and storage
    // declared above it.
    FakeTime time;
    std::unique_ptr<TempAppStorage> storage;
    std::unique_ptr<FakeGateway> gateway;
    QString base;
    std::unique_ptr<EventBus> bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    PanelNeighbours* neighbours = nullptr;
    AppConfigModel* config = nullptr;
    LocalDataModel* local = nullptr;
    MyFavoritesModel* favorites = nullptr;
    RecordingTracker* tracker = nullptr;
};
