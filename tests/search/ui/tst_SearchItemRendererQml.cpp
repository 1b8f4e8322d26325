/*
 * Tests the search result row offscreen, both created alone from its QML and as the list of the
 * search view makes it. SearchFixture supplies records, settings, a clock that can be advanced and
 * a recorder of dispatched events. Tests first set switches and records, then run a search on a
 * presentation model, and only then create rows, which read that model by index. Assertions cover
 * the labels and states of the row's parts, the model's records and the recorded events.
 */
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "search/events/SearchEvents.h"
#include "search/SearchFixture.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/QuickSettle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
using Row = SearchedProductVO::Row;

// Searches all descendants by object name and returns null when there is none. Callers use the
// result directly, textOf() included, so the name must exist in the row.
QQuickItem* part(QQuickItem* row, const char* name)
{
    return row->findChild<QQuickItem*>(QString::fromLatin1(name));
}

QString textOf(QQuickItem* row, const char* name)
{
    return part(row, name)->property("text").toString();
}
} // namespace

// The result row offscreen, filled from the search model's own rows: what a brochure and a
// catalogue record show, the image states and the one download per fill, the personal-use
// check, the order type shared by every row, picker mode, and the rows as the pop-over makes them.
class tst_SearchItemRendererQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void brochureAndCatalogueRecords_data();
    void brochureAndCatalogueRecords();
    void placeholderImageAsksOneDownload();
    void personalUseCheck();
    void orderTypePickShowsOnEveryRow();
    void pickerTapPicksAndNeverExpands();
    void popOverRowsOfferTheirOrderTypes();
    void seeNextTapCollapsesTheExpandedRow();

private:
    // Rows made here read the model in pm, so a test assigns pm and runs its search before calling
    // this. The two tests that create the whole search view use that view's own model instead.
    QQuickItem* makeRow(int index, const QVariantMap& properties = {});
    void clickOn(QQuickItem* item);
    bool holdTwoItemsWithTwoOrderTypes();

    std::unique_ptr<SearchFixture> f;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    SearchPresentationModel* pm = nullptr;
    // Rows created by makeRow(), which this class owns. Setting a parent item places a row in the
    // window but does not hand over its ownership, so cleanup() has to delete them.
    QList<QQuickItem*> made;
};

void tst_SearchItemRendererQml::init()
{
    // This switch is static and outlives a test, so it is reset here and again in cleanup(). Tests
    // that need catalogue records turn it on themselves before they search.
    AppConstants::supportFullRepOrd = false;
    f = std::make_unique<SearchFixture>();
    QVERIFY(f->start());
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine must be attached to the fixture's context before the first component is created
    // from it.
    f->h->context->attach(engine.get());
    window = std::make_unique<QQuickWindow>();
    window->resize(360, 640);
    window->show();
}

void tst_SearchItemRendererQml::cleanup()
{
    // Teardown runs from user to provider: the rows first, then the window that shows them, the
    // engine that made them, and last the fixture whose context and model they refer to.
    qDeleteAll(made);
    made.clear();
    window.reset();
    engine.reset();
    f.reset();
    AppConstants::supportFullRepOrd = false;
}

// Two catalogue items of campaign 3, which offers a regular and an express order type.
bool tst_SearchItemRendererQml::holdTwoItemsWithTwoOrderTypes()
{
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.ordTypLbl = "Regular";
    regular.cmpgnNr = 3;
    regular.itemCampaignList = {"2016_3"};
    OrderTypeVO express = regular;
    express.ordTyp = "EXP";
    express.ordTypLbl = "Express";
    f->h->neighbours->orderTypes = {regular, express};
    return f->addItems(
        {SearchFixture::item("L-1", 3, "Velvet a"), SearchFixture::item("L-2", 3, "Velvet b")});
}

QQuickItem* tst_SearchItemRendererQml::makeRow(int index, const QVariantMap& properties)
{
    QQmlComponent component(engine.get(),
                            QUrl("qrc:/qt/qml/Bexa/Search/ui/renderers/SearchItemRenderer.qml"));
    QVariantMap initial = properties;
    // Inserted after the caller's properties, so these two labels replace any values passed under
    // the same names.
    initial.insert("txtPage", "[P.]");
    initial.insert("txtAdd", "[Add]");
    QObject* created = component.createWithInitialProperties(initial);
    auto* row = qobject_cast<QQuickItem*>(created);
    // A component that fails to load gives a null object here. The QML errors are printed because
    // the caller sees nothing but the null pointer.
    if (!row) {
        qWarning() << component.errorString();
        return nullptr;
    }
    made.append(row);
    row->setParentItem(window->contentItem());
    row->setWidth(360);
    // The row is already in the list, so the first one lands at 1 * 100 - 100 = 0 and the second
    // at 100.
    row->setY(made.size() * 100 - 100);
    row->setProperty("pm", QVariant::fromValue(pm));
    row->setProperty("index", index);
    // Filling comes last because it needs both the model and the index. The call runs directly in
    // this thread, so the returned row already shows its record.
    QMetaObject::invokeMethod(row, "fill");
    return row;
}

// The centre is computed after the window has settled. If it does not settle, the check returns
// before any click is sent.
void tst_SearchItemRendererQml::clickOn(QQuickItem* item)
{
    QVERIFY(waitUntilSettled(window.get()));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_SearchItemRendererQml::brochureAndCatalogueRecords_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<bool>("showPrice");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pageShown");

    // The brochure rows expect the generated product 3-0 with a page number. The catalogue row
    // expects item L-1, which has no brochure product and therefore no page.
    QTest::newRow("brochure record, prices shown") << false << true << "3-0"
                                                   << "Velvet 0" << true;
    QTest::newRow("brochure record, prices hidden") << false << false << "3-0"
                                                    << "Velvet 0" << true;
    QTest::newRow("catalogue record without brochure product") << true << true << "L-1"
                                                               << "Velvet item" << false;
}

void tst_SearchItemRendererQml::brochureAndCatalogueRecords()
{
    QFETCH(bool, catalogue);
    QFETCH(bool, showPrice);
    AppConstants::supportFullRepOrd = catalogue;
    // Both a brochure product and a catalogue item match "Velvet", yet the search must return 1
    // row. The switch set above decides which of the two it is.
    QVERIFY(f->addProducts(3, "b3", 1));
    QVERIFY(f->addItems({SearchFixture::item("L-1", 3, "Velvet item")}));
    f->holdBrochure("b3", 3);
    pm = f->newModel();
    QCOMPARE(pm->showSearch("Velvet", "Velvet"), 1);
    QQuickItem* row = makeRow(0, {{"showPrice", showPrice}});
    QVERIFY(row);

    QTEST(textOf(row, "numberLabel"), "number");
    QTEST(textOf(row, "nameLabel"), "name");
    QTEST(part(row, "pageLabel")->isVisible(), "pageShown");
    if (part(row, "pageLabel")->isVisible())
        QCOMPARE(textOf(row, "pageLabel"), QStringLiteral("[P.]2"));
    QCOMPARE(part(row, "priceLabel")->isVisible(), showPrice);
    // The text is compared even when prices are hidden, so hiding affects only the label's
    // visibility. The two records have different prices, 3.5 and 4.5, which also shows that the
    // right one was read.
    QCOMPARE(textOf(row, "priceLabel"),
             Utils::getLocaleCurrency(catalogue ? 3.5 : 4.5) + QStringLiteral("*"));

    // Without a brochure product the image area is empty and a tap on it does nothing. With one,
    // the stored page image opens, only while it is a file inside app storage.
    QCOMPARE(part(row, "productImage")->isVisible(), !catalogue);
    f->h->recorder->clear();
    // The first tap comes before the image file exists and must open nothing. The same tap is
    // repeated once the file is there, so the file alone makes the difference.
    clickOn(part(row, "imageTouch"));
    QVERIFY(f->h->recorder->events(InAppBrowserEvent::OPEN_BROWSER).isEmpty());
    const QString stored = AppStorage::pathOfAddress("app-storage:/images/b3/large/s1-l.jpg");
    QVERIFY(QDir().mkpath(QFileInfo(stored).path()));
    // Opening for writing creates an empty file. That is enough, since the test needs the file to
    // be present and not to hold a picture.
    QFile file(stored);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    clickOn(part(row, "imageTouch"));
    const QList<Event> opened = f->h->recorder->events(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(opened.size(), catalogue ? 0 : 1);
    if (!catalogue) {
        QCOMPARE(opened.first().field(InAppBrowserEvent::URL).toString(),
                 QUrl::fromLocalFile(stored).toString());
        QCOMPARE(opened.first().field(InAppBrowserEvent::TITLE).toString(),
                 QStringLiteral("Velvet 0"));
        QCOMPARE(opened.first().field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
                 QStringLiteral("Brochures:BrochureView"));
        // An address outside app storage opens nothing.
        pm->resultDataProvider().first()->mediumImagePathLocal = "file:///etc/hosts";
        QVERIFY(!pm->openImage(0));
    }
    // The image's touch goes no further: the row is not selected.
    QVERIFY(f->h->recorder->events(SearchEvents::UPDATE_SELECTED_INDEX).isEmpty());
    QVERIFY(f->h->recorder->events(SearchEvents::DOWNLOAD_IMAGE).isEmpty());
}

void tst_SearchItemRendererQml::placeholderImageAsksOneDownload()
{
    QVERIFY(f->addProducts(3, "b3", 1));
    pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    QQuickItem* row = makeRow(0);
    // The icon field names what the image area shows. It goes from the placeholder to the download
    // background on the first tap, and the loader is visible only in that second state.
    QCOMPARE(row->property("iconField").toString(), QStringLiteral("iconPlaceholder"));
    QVERIFY(!part(row, "imageLoader")->isVisible());

    clickOn(part(row, "imageTouch"));
    QCOMPARE(row->property("iconField").toString(), QStringLiteral("thumbDownloadBg"));
    QVERIFY(part(row, "imageLoader")->isVisible());
    QCOMPARE(f->neighbours->jobs.size(), 1);
    QCOMPARE(f->neighbours->hits.last().value("action").toString(), QStringLiteral("trackClick"));
    // A second tap while the download is pending must not start another: the job count and the
    // number of download events both stay at 1.
    clickOn(part(row, "imageTouch"));
    QCOMPARE(f->neighbours->jobs.size(), 1);
    QCOMPARE(f->h->recorder->events(SearchEvents::DOWNLOAD_IMAGE).size(), 1);

    // The pop-over's refresh after the download shows the stored image without the loader.
    QMetaObject::invokeMethod(row, "setIconField", Q_ARG(QVariant, "smallImagePathLocal"));
    QVERIFY(!part(row, "imageLoader")->isVisible());
}

void tst_SearchItemRendererQml::personalUseCheck()
{
    AppConstants::supportFullRepOrd = true;
    RepItemVO free = SearchFixture::item("L-1", 3, "Velvet free");
    RepItemVO fixed = SearchFixture::item("L-2", 3, "Velvet fixed");
    // This record arrives ticked and greyed out. The box must show the tick but stay disabled,
    // whereas the free record starts unticked and can be changed.
    fixed.greyedOut = "Y";
    fixed.checkboxTicked = "Y";
    QVERIFY(f->addItems({free, fixed}));
    pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    QQuickItem* first = makeRow(0, {{"isEnablePrsnlIndicator", true}});
    QQuickItem* second = makeRow(1, {{"isEnablePrsnlIndicator", true}});

    QObject* rule = part(first, "personalUse")->property("rule").value<QObject*>();
    QVERIFY(!rule->property("boxTicked").toBool());
    QVERIFY(part(first, "personalUse")->isEnabled());
    // The tap is passed to the rule object, and the result is read from the model's record: true
    // is stored as "Y" and false as "N".
    QMetaObject::invokeMethod(rule, "boxTapped", Q_ARG(bool, true));
    QCOMPARE(pm->resultDataProvider().at(0)->checkboxTicked, QStringLiteral("Y"));
    QMetaObject::invokeMethod(rule, "boxTapped", Q_ARG(bool, false));
    QCOMPARE(pm->resultDataProvider().at(0)->checkboxTicked, QStringLiteral("N"));

    QObject* fixedRule = part(second, "personalUse")->property("rule").value<QObject*>();
    QVERIFY(fixedRule->property("boxTicked").toBool());
    QVERIFY(!part(second, "personalUse")->isEnabled());
}

void tst_SearchItemRendererQml::orderTypePickShowsOnEveryRow()
{
    AppConstants::supportFullRepOrd = true;
    f->h->config->userVO().isRep = 1;
    f->h->config->userVO().marketCode = "ES";
    QVERIFY(holdTwoItemsWithTwoOrderTypes());
    pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    const QVariantMap rep{{"fullOrdering", true}, {"isRep", 1}, {"defaultOrdTypeIndex", 0}};
    // Row 0 is left out because a representative's result starts with a header, as the pop-over
    // test below shows; the two items are rows 1 and 2.
    QQuickItem* first = makeRow(1, rep);
    QQuickItem* second = makeRow(2, rep);
    QCOMPARE(part(first, "brochureInput")->property("selectedIndex").toInt(), 0);

    // The pick goes through the model, yet both rows must move from 0 to 1. The second row also
    // has to remember the new index as its previous one.
    pm->checkOrderType(1, 1, 0);
    QCOMPARE(part(first, "brochureInput")->property("selectedIndex").toInt(), 1);
    QCOMPARE(part(second, "brochureInput")->property("selectedIndex").toInt(), 1);
    QCOMPARE(second->property("previousOrderTypeIndex").toInt(), 1);
}

void tst_SearchItemRendererQml::pickerTapPicksAndNeverExpands()
{
    QVERIFY(f->addProducts(3, "b3", 2));
    f->h->config->isSearchFromQuikOrder = true;
    f->h->model->selectedBrochure = f->holdBrochure("b3", 3);
    pm = f->newModel();
    pm->showSearch("Velvet", "Velvet");
    // The row is created as selected, which must not expand it in picker mode.
    QQuickItem* row = makeRow(1, {{"fromQuickOrder", true}, {"selected", true}});
    QVERIFY(!row->property("expanded").toBool());
    QVERIFY(!part(row, "details")->isVisible());

    f->h->recorder->clear();
    clickOn(part(row, "nameLabel"));
    QStringList types;
    // Other events may be recorded by the same tap, so only those of the search class are
    // collected. Their order counts: the item is handed over before the search closes.
    for (const Event& event : f->h->recorder->events()) {
        if (event.eventClass() == SearchEvents::CLASS)
            types << event.type();
    }
    QCOMPARE(types, (QStringList{"select_item", "close_search"}));
    QCOMPARE(f->h->recorder->events(SearchEvents::SELECT_ITEM).first().data().value<Row>(),
             pm->resultDataProvider().at(1));
}

// The pop-over's list makes a row as it takes the record: the first page's rows and those a
// see-next row brings offer their campaign's order types from the start.
void tst_SearchItemRendererQml::popOverRowsOfferTheirOrderTypes()
{
    AppConstants::supportFullRepOrd = true;
    f->h->config->userVO().isRep = 1;
    // One result per page means that the second item can only arrive through the see-next row.
    f->h->config->userVO().maxSearchResults = 1;
    QVERIFY(holdTwoItemsWithTwoOrderTypes());
    QQmlComponent component(engine.get(), QUrl("qrc:/qt/qml/Bexa/Search/ui/view/SearchView.qml"));
    // The test owns the view. It is destroyed when the function ends, which is before cleanup()
    // releases the window and the engine.
    std::unique_ptr<QObject> created(component.create());
    auto* view = qobject_cast<QQuickItem*>(created.get());
    QVERIFY2(view, qPrintable(component.errorString()));
    view->setParentItem(window->contentItem());
    view->setSize(window->size());
    auto* searchPm = view->property("presentationModel").value<SearchPresentationModel*>();
    auto* list = view->findChild<QQuickItem*>("resultList");
    // Returns -1 as long as the row, its content or its dropdown is missing. The waiting
    // comparisons below can therefore poll it safely until the list has made the row.
    const auto offered = [list](int index) {
        QQuickItem* holder = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
                                  Q_ARG(int, index));
        auto* row = holder ? holder->property("item").value<QQuickItem*>() : nullptr;
        QQuickItem* dropdown = row ? part(row, "brochureInput") : nullptr;
        return dropdown ? dropdown->property("dataProvider").toList().size() : -1;
    };

    // Header, the first item, the see-next row.
    QCOMPARE(searchPm->showSearch("Velvet", "Velvet"), 3);
    list->setVisible(true);
    QTRY_COMPARE(offered(1), 2);

    searchPm->showNext(2);
    // Counted straight after the call, without advancing the fixture's clock as the next test does
    // for the delayed removal. Row 2, where the see-next row was, must now offer the second item's
    // order types.
    QCOMPARE(searchPm->rows()->count(), 4);
    QTRY_COMPARE(offered(2), 2);
}

void tst_SearchItemRendererQml::seeNextTapCollapsesTheExpandedRow()
{
    f->h->config->userVO().maxSearchResults = 1;
    QVERIFY(f->addProducts(3, "b3", 2));
    QQmlComponent component(engine.get(), QUrl("qrc:/qt/qml/Bexa/Search/ui/view/SearchView.qml"));
    std::unique_ptr<QObject> created(component.create());
    auto* view = qobject_cast<QQuickItem*>(created.get());
    QVERIFY2(view, qPrintable(component.errorString()));
    view->setParentItem(window->contentItem());
    view->setSize(window->size());
    auto* searchPm = view->property("presentationModel").value<SearchPresentationModel*>();
    auto* list = view->findChild<QQuickItem*>("resultList");
    // A customer's search: the first product, the see-next row.
    QCOMPARE(searchPm->showSearch("Velvet", "Velvet"), 2);
    list->setVisible(true);
    // Makes the first product the current row, so that the -1 expected at the end is a real
    // change.
    list->setProperty("currentIndex", 0);
    QQuickItem* holder = nullptr;
    // The call itself succeeds even if the list has not made the row yet, so the wait also
    // requires a holder with its content loaded.
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
                                          Q_ARG(int, 1)) &&
                holder && holder->property("item").value<QQuickItem*>());
    QQuickItem* seeNext = part(holder->property("item").value<QQuickItem*>(), "seeNextTouch");
    QVERIFY(seeNext);

    clickOn(seeNext);
    // Moves the fixture's clock past the delayed removal of the see-next row, with no real
    // waiting.
    f->h->time->advance(SearchPresentationModel::REMOVE_ITEM_DELAY_MS);
    QCOMPARE(searchPm->rows()->count(), 2);
    // There were 2 rows before the tap as well, so the count alone proves little. The item type
    // shows that row 1 is now a product and no longer the see-next row.
    QCOMPARE(searchPm->rows()->get(1).value("itemType").toString(), QString());
    QCOMPARE(list->property("currentIndex").toInt(), -1);
}

QTEST_MAIN(tst_SearchItemRendererQml)
#include "tst_SearchItemRendererQml.moc"
