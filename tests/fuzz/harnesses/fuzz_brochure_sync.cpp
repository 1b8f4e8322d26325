// The brochure list a sync merges into the held brochures, and the products a sibling app hands
// over, as the brochure models read them. The first byte picks: "h" a hand-over, else a merge.
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureSyncModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "fuzz/FuzzModelStage.h"

#include <QJsonDocument>

namespace {
// The configuration model is kept beside the two brochure models because each hand-over switches
// the user's role through it.
struct Stage {
    BrochureModel* model = nullptr;
    BrochureSyncModel* sync = nullptr;
    AppConfigModel* config = nullptr;
};

// Built once and returned by reference; both databases must open, or the run aborts before the
// first input is read.
Stage& stage()
{
    static FuzzModelStage stage;
    static Stage models = [] {
        auto* local = stage.context->add<LocalDataModel>(QStringLiteral("localModel"));
        auto* native = stage.context->add<NativeLocalDataModel>(QStringLiteral("nativeModel"));
        Stage made;
        made.config = stage.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        stage.context->add<LanguageModel>(QStringLiteral("languageModel"));
        made.model = stage.context->add<BrochureModel>(QStringLiteral("brochureModel"));
        made.sync = stage.context->add<BrochureSyncModel>(QStringLiteral("brochureSyncModel"));
        stage.context->start();
        FuzzSupport::require(local->connect(), "the scratch database opens");
        FuzzSupport::require(native->connect(), "the scratch native database opens");
        AppConfigVO settings;
        settings.serviceMode = QStringLiteral("LIVE");
        made.config->setSettings(settings);
        return made;
    }();
    return models;
}

// Held brochures with ids the seeds name, one fully downloaded with a spread.
void holdBrochures(BrochureModel& model)
{
    // Clears what the input before left, so that each one starts from the same three brochures.
    model.resetModel();
    for (const QString& id : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        auto brochure = BrochureModel::Brochure::create();
        brochure->brochureID = id;
        brochure->isActive = 1;
        // Only "2" counts as fully downloaded, so a merge meets both states: an entry for "2"
        // finds 1, one for "1" or "3" finds 0.
        brochure->isDownloadedFull = id == QLatin1String("2") ? 1 : 0;
        brochure->pagesCollection = {SpreadVO()};
        model.brochuresCollection.append(brochure);
        // The list and the id map get the same brochure object; filling only one would leave the
        // model's two views of its brochures at odds.
        model.brochureIdMap.insert(id, brochure);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is no choice to read, and size - 1 would wrap around.
    if (size == 0)
        return 0;
    Stage& models = stage();
    // Broken JSON, or a document that is not an array, becomes an empty array below, so the models
    // are still called, with no entries.
    const QJsonDocument document = QJsonDocument::fromJson(FuzzSupport::bytes(data + 1, size - 1));
    holdBrochures(*models.model);
    if (data[0] == 'h') {
        // The role is set before each call, to 0 for the customer path and 1 for the
        // representative path. Both sit in one guarded step, so an error in the first skips the
        // second.
        FuzzModelStage::deliver([&] {
            models.config->userVO().isRep = 0;
            models.model->addGlimraItemstoWishlistForCust(document.array());
            models.config->userVO().isRep = 1;
            models.model->addGlimraItemstoWishlistForRep(document.array());
        });
        return 0;
    }
    // Any first byte other than "h" lands here, and that byte is never part of the JSON.
    FuzzModelStage::deliver([&] { models.sync->onSync(document.array()); });
    // Read after the merge, outside the guard: an error thrown here is not swallowed but ends the
    // run.
    models.model->brochureList();
    return 0;
}
