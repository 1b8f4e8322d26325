// A tap on the search button of the open search pop-over, its field holding a word, to the
// results complete: the result list shown with every row the search found, laid out, their
// pictures placed or their placeholders shown and no spinner, as the demonstration
// representative sees it in UK (the products as the shelf loads them for a visitor). Against a bare
// page of as many plain rows pushed on the app's view stack; the search itself has no timed step.

#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "support/DemoScreenBench.h"
#include "support/QuickSettle.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <cstdio>

namespace {
const QString WORD = QStringLiteral("lip");
const QString NO_MATCH = QStringLiteral("zzqx");

QObject* fieldOf(PopOverView* search)
{
    auto* box = search->property("searchInputBox").value<QQuickItem*>();
    QObject* form = box ? box->property("formItem").value<QObject*>() : nullptr;
    return form ? form->property("txt").value<QObject*>() : nullptr;
}

SearchPresentationModel* modelOf(PopOverView* search)
{
    return search->property("presentationModel").value<SearchPresentationModel*>();
}

// The brochures in and their products in the product table, which the search reads.
bool productsLoaded(DemoScreenBench& bench)
{
    bench.navigator()->setFirstView(QStringLiteral("BrochureListView"));
    auto* brochures = bench.app().context->get<BrochureModel>();
    auto* native = bench.app().context->get<NativeLocalDataModel>();
    return bench.waitFor([&] {
        return brochures->isInitialLoadComplete && !brochures->isCoverDownloading &&
               native->isTableExist(QStringLiteral("ProductVO_Tbl")) &&
               native->getItemsByQuery(QStringLiteral("SELECT * FROM ProductVO_Tbl;")).hasData();
    });
}

// The search pop-over as the menu's search field opens it, its first results shown.
PopOverView* openSearch(DemoScreenBench& bench)
{
    bench.app().bus.raise(GlobalEvents::OPEN_SEARCH_FROM_MENU, WORD);
    PopOverView* search = bench.app().context->get<GlobalViewManager>()->searchPopOver();
    QQuickItem* list = DemoScreenBench::named(search, QStringLiteral("resultList"));
    const bool shown = search && list && bench.waitFor([&] { return list->isVisible(); });
    return shown && bench.settle() ? search : nullptr;
}

// One search: the word typed over the empty result of the search before (untimed), then the
// tap on the search button to the complete results.
double searchOnce(DemoScreenBench& bench, PopOverView* search, int* rows = nullptr)
{
    QObject* field = fieldOf(search);
    QQuickItem* list = DemoScreenBench::named(search, QStringLiteral("resultList"));
    QQuickItem* none = DemoScreenBench::named(search, QStringLiteral("noResultText"));
    QQuickItem* button = search->property("searchInputBox")
                             .value<QQuickItem*>()
                             ->property("searchIconButton")
                             .value<QQuickItem*>();
    if (!field || !list || !none || !button)
        return -1;
    field->setProperty("text", NO_MATCH);
    QMetaObject::invokeMethod(search, "enterStep");
    if (!bench.waitFor([&] { return none->isVisible(); }) || !bench.settle())
        return -1;
    field->setProperty("text", WORD);
    const double ms = bench.measure(
        [&] { QTest::mouseClick(bench.window(), Qt::LeftButton, {}, sceneCentre(button)); },
        [&] {
            const int found = modelOf(search)->rows()->count();
            return list->isVisible() && found > 0 && list->property("count").toInt() == found &&
                   DemoScreenBench::isComplete(search);
        });
    if (rows)
        *rows = modelOf(search)->rows()->count();
    return ms >= 0 && bench.settle() ? ms : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")))
        return 1;
    if (!productsLoaded(bench)) {
        std::fprintf(stderr, "the brochures' products were not loaded\n");
        return 1;
    }
    // Searched as a representative, without the opt-in overlay a representative is offered.
    auto* config = bench.app().context->get<AppConfigModel>();
    config->setSetting(&AppConfigVO::allowRepOptIn, QStringLiteral("0"));
    config->userVO().isRep = 1;
    QPointer<PopOverView> search = openSearch(bench);
    if (!search) {
        std::fprintf(stderr, "the search pop-over did not show its results\n");
        return 1;
    }
    return bench.run(
        argc, argv,
        {{
            .name = "SearchResultsOpen",
            .open = [&](int* rows) { return search ? searchOnce(bench, search, rows) : -1; },
            .baseline = "BarePageOpen",
            .transition = ViewNavigator::Immediate,
            .label = "search results, search button tapped",
            .steps = {{"search delay", SearchPresentationModel::SEARCH_DELAY_MS}},
            .notOpened = "no search results came up",
        }});
}
