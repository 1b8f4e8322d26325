// The favourites as they come from a brochure's multimedia items (a JSON array of them): each
// is added, the list is read back from the store, and each is removed again. One favourite is
// one brochure, spread and media id, listed and stored once; after the removals none is left.
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "core/records/Records.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
struct Favourites {
    LocalDataModel* local = nullptr;
    MyFavoritesModel* model = nullptr;
};

Favourites stage()
{
    static FuzzModelStage stage;
    static Favourites favourites = [] {
        Favourites staged;
        staged.local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        staged.model = stage.context->add<MyFavoritesModel>(QStringLiteral("myFavoritesModel"));
        stage.context->start();
        FuzzSupport::require(staged.local->connect(), "the scratch database opens");
        return staged;
    }();
    return favourites;
}

QString identity(const MediaVO& media)
{
    return media.brochureID + QChar(0) + media.spreadID + QChar(0) + media.mediaId;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Favourites favourites = stage();
    const QJsonArray items = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).array();
    QList<IMyFavoritesModel::Media> added;
    QSet<QString> identities;
    for (const QJsonValue& item : items) {
        added.append(std::make_shared<MediaVO>(Records::fromJson<MediaVO>(item.toObject())));
        identities.insert(identity(*added.last()));
        favourites.model->addItem(added.last());
    }
    favourites.model->getData();
    FuzzSupport::require(favourites.model->myFavoritesCollection()->count() == identities.size(),
                         "each favourite is listed once");
    FuzzSupport::require(favourites.local->getAllItems<MediaVO>().size() == identities.size(),
                         "each favourite is stored once");
    for (const IMyFavoritesModel::Media& item : added)
        favourites.model->removeItem(item);
    FuzzSupport::require(favourites.local->getAllItems<MediaVO>().isEmpty() &&
                             favourites.model->myFavoritesCollection()->count() == 0,
                         "no favourite is left after the removals");
    return 0;
}
