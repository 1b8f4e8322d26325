#pragma once

#include "core/service/BaseService.h"
#include "IMyFavoritesModel.h"

#include <QPointer>

class Event;
class LocalDataModel;

// The favourites: rows of "MediaVO_Tbl" in the plain database and the in-memory list the
// favourites screen shows. The list holds the records themselves (shared handles), often the
// brochure's own media records. A favourite is identified by brochure, spread and media id,
// never by the row id a record happens to carry, so a stale id neither deletes another
// favourite nor leaves this one stored, and one favourite is listed once. When the picture of
// a favourite has been downloaded its row is saved again, so the picture path outlives a
// restart. Database failures are those of the storage layer; the list changes regardless.
// Bean "myFavoritesModel".
class MyFavoritesModel : public BaseService, public IMyFavoritesModel {
    Q_OBJECT
public:
    explicit MyFavoritesModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void addItem(const Media& item) override;
    void removeItem(const Media& item) override;
    void getData() override;
    void resetModel() override;
    RecordListModel* myFavoritesCollection() const override { return m_collection; }

    static bool sameFavorite(const MediaVO& a, const MediaVO& b);

private:
    void onImageDownloaded(const Event& event);
    QList<Media> listed() const;

    LocalDataModel* m_local = nullptr;
    RecordListModel* m_collection = nullptr;
};
