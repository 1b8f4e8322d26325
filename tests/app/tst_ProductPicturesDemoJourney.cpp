/*
 * Drives the running app through its window by clicks, bus events and direct property writes, and
 * checks that the pictures reached that way are loaded product or page pictures. init() gives a
 * data row its own storage and app, and cleanup() takes both down again, so the touch device is
 * the only member kept between rows. A journey picks a market or signs in, brings up a screen,
 * waits for it to settle, looks up picture items by object name and polls pictureProblem() until
 * it returns an empty string. Any other text from it becomes the failure message. A screenshot
 * named after the journey and the market closes a journey that passed.
 */
#include "brochure/catalogue/model/BrochureModel.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "offers/model/OffersModel.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoRepresentativeRows.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// A picture item (an Image or the app's CachedImage) that shows a loaded picture: its status
// is Ready and its source is no placeholder of the style sheet.
QString pictureProblem(const QQuickItem* picture)
{
    // A null pointer turns into a message, so callers may pass the result of a lookup unchecked
    // and still get a readable failure.
    if (!picture)
        return QStringLiteral("no picture item");
    if (!picture->isVisible())
        return QStringLiteral("the picture is hidden");
    const QString source = picture->property("source").toUrl().toString();
    if (source.isEmpty())
        return QStringLiteral("the picture has no source");
    // Image and CachedImage are read alike through the meta-object, and the enum key is compared
    // instead of a number, so neither type's header is needed. A value without a key gives an
    // empty state, which counts as not ready.
    const QMetaProperty status =
        picture->metaObject()->property(picture->metaObject()->indexOfProperty("status"));
    const QString state =
        QString::fromLatin1(status.enumerator().valueToKey(status.read(picture).toInt()));
    if (state != u"Ready")
        return source + " is " + state;
    // A packaged product, offer or page picture, or a page picture fetched into the app's
    // storage; never a style picture such as the download icon.
    const QUrl url = picture->property("source").toUrl();
    // A local file outside an assets folder counts as fetched. A local file under
    // /assets/images/products/ does not, yet it passes through the pattern below, while an icon
    // elsewhere under /assets/ fails both tests.
    const bool stored = url.isLocalFile() && !source.contains(u"/assets/");
    static const QRegularExpression packaged(
        QStringLiteral("assets/images/(products|offers|brochures)/"));
    if (!stored && !packaged.match(source).hasMatch())
        return source + " is no product or page picture";
    return {};
}

// Every visible item of the tree with that name.
QList<const QQuickItem*> shownNamed(const QQuickItem* root, const QString& name)
{
    QList<const QQuickItem*> found;
    // Visibility in Qt Quick includes that of the ancestors, so a hidden item ends the search of
    // its whole subtree. A null root gives an empty list.
    if (!root || !root->isVisible())
        return found;
    // A match does not stop the descent: items of the same name nested inside it are collected
    // too, after their parent.
    if (root->objectName() == name)
        found.append(root);
    for (const QQuickItem* child : root->childItems())
        found += shownNamed(child, name);
    return found;
}
} // namespace

// The demonstration shows its products' pictures offline: a line the representative adds by
// its number shows the product's own picture, in a left-to-right and a right-to-left market.
class tst_ProductPicturesDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void init();
    void cleanup();
    void quickOrderBagLine_data() { addDemoRepresentativeRows({"UK", "AE"}); }
    void quickOrderBagLine();
    void offerDetailsItemPictures_data();
    void offerDetailsItemPictures();
    void searchRowPicture_data();
    void searchRowPicture();

private:
    QQuickItem* find(const QString& name) const { return demo_sign_in::part(*m_running, name); }
    void tap(const QString& name) { demo_sign_in::tap(*m_running, name); }
    void openFromTheMenu(const QString& view);
    // Reads the "market" column of the current data row, so a journey that calls this must have
    // one. For example, "search-row" in the UK row is saved as ProductPictures_search-row_UK.png.
    void shoot(const QString& what)
    {
        QFETCH(QString, market);
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(grabSettled(m_running->window)
                    .save(screenshotPath(QString("ProductPictures_%1_%2.png").arg(what, market))));
    }

    // Declared before the app, so that member destruction, which runs in reverse order, also
    // removes the app before the storage it runs on.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

// The order matters: the storage is in place and the persistence state of the previous row is
// unloaded before the app is built, so the new app starts on its own storage.
void tst_ProductPicturesDemoJourney::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
}

// Undoes init() in reverse and also runs after a failed journey, which may have left an alert
// open. The storage goes last, once the app and the persistence state no longer need it.
void tst_ProductPicturesDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_running.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

// The view's class name serves both to find the menu row and to recognise the screen that opens. A
// failed check returns from this helper alone, so callers must test currentTestFailed()
// afterwards.
void tst_ProductPicturesDemoJourney::openFromTheMenu(const QString& view)
{
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    // A negative result means that the menu has no row for the view yet. The row is looked up
    // again for the release, in case the rows have moved since.
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, view) >= 0, 10000);
    menu->releaseRow(menuRowOf(menu, view));
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(), view, 10000);
}

// Quick Order: the line added by its number shows the product's picture in the bag, as a line
// added from the brochure does, also before any brochure is opened.
void tst_ProductPicturesDemoJourney::quickOrderBagLine()
{
    signInForDemoRow(*m_running, m_touch);
    // A failed check inside a helper does not end the calling function. Without this return the
    // journey would go on in an app that is not signed in and report misleading follow-up
    // failures.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(m_running->context->get<OffersModel>()->isRepItemDataLoadAndParsed, 1,
                              15000);
    openFromTheMenu(QStringLiteral("QuickAddView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(find("searchProductInput"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    // The texts are written straight into the fields' properties, so no focus or keyboard input is
    // involved. The description becoming visible is the sign that the number was taken up, and
    // only then is the line added.
    find("customerInput")->setProperty("displayText", QStringLiteral("Demo Customer"));
    find("searchProductInput")->setProperty("displayText", QStringLiteral("1007"));
    QTRY_VERIFY(find("productDescription")->isVisible());
    // Created just before the tap, so that the count of 1 belongs to this tap and not to earlier
    // traffic on the bus.
    BusRecorder recorder(m_running->bus);
    tap("addButton");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(WishlistEvent::ADD_WISHLIST_ITEM), 1, 10000);
    const WishlistItemVO added =
        recorder.last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    // The picture's file name is built from this number further down, so a zero or negative value
    // is caught here with its own message.
    QVERIFY2(added.fSC > 0, qPrintable(QString::number(added.fSC)));

    m_running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("RepWishlistView"), 10000);
    QQuickItem* line = nullptr;
    // The macro evaluates its expression again on each try, so the assignment inside it leaves the
    // pointer set to the item found by the last one.
    QTRY_VERIFY_WITH_TIMEOUT((line = find("repWishlistItemRenderer")), 10000);
    const QQuickItem* picture = findItemNamed(line, "picture");
    QTRY_VERIFY2_WITH_TIMEOUT(pictureProblem(picture).isEmpty(),
                              qPrintable(pictureProblem(picture)), 10000);
    // pictureProblem() accepts any product's picture; this check ties it to the added product.
    // With an fSC of 12345 the source must end in assets/images/products/12345_240.png. The
    // pointer cannot be null here, since the poll above would have failed.
    QVERIFY2(picture->property("source").toString().endsWith(
                 QStringLiteral("assets/images/products/%1_240.png").arg(added.fSC)),
             qPrintable(picture->property("source").toString()));
    shoot("quick-order-bag-line");
}

// An offer number and the object name of its details pop-over belong together: 1103 opens the
// product list, 1102 the buy-and-get set. Both are run in both markets, and only the AE rows sign
// in as a first login.
void tst_ProductPicturesDemoJourney::offerDetailsItemPictures_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("popOver");
    QTest::newRow("UK product list") << "UK" << false << "1103"
                                     << "offerDetailsProductListView";
    QTest::newRow("UK buy and get") << "UK" << false << "1102"
                                    << "offerDetailsBuySetPopOverView";
    QTest::newRow("AE product list") << "AE" << true << "1103"
                                     << "offerDetailsProductListView";
    QTest::newRow("AE buy and get") << "AE" << true << "1102"
                                    << "offerDetailsBuySetPopOverView";
}

// An offer's details show each of its products with the product's picture.
void tst_ProductPicturesDemoJourney::offerDetailsItemPictures()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, offer);
    QFETCH(QString, popOver);
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();
    navigator->pushView(QStringLiteral("OffersView"),
                        QVariantMap{{"navigationFromMenu", true}, {"showSteps", false}});
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "offersView", 10000);
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(find("offersTabBar") && find("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("listShown").toBool() && !LoadingManager::isOpen(),
                             10000);
    int index = -1;
    // Rows are read afresh on each try, and the index found names the row's item: index 3 is
    // "offerRow3". The poll ends only when that item exists as well, because a row in the model
    // may not have its item yet. Should an offer occur twice, the last one is taken.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = pm->property("rows").toList();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows[i].toMap().value("offrId").toString() == offer)
                    index = i;
            }
            return index >= 0 && findItemNamed(m_running->window->contentItem(),
                                               "offerRow" + QString::number(index));
        }(),
        10000);
    // The click position is computed once, so the list has to be at rest first or the click could
    // miss its row.
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {},
                      sceneCentre(findItemNamed(m_running->window->contentItem(),
                                                "offerRow" + QString::number(index))));
    const QQuickItem* details = nullptr;
    // Finding the pop-over is not enough; it must also have reached y 0, so that its pictures are
    // not looked up while it is still away from its final place.
    QTRY_VERIFY_WITH_TIMEOUT((details = findItemNamed(m_running->window->contentItem(), popOver)) &&
                                 details->y() == 0.0,
                             10000);
    QVERIFY(waitUntilSettled(m_running->window));
    QList<const QQuickItem*> pictures;
    // An empty list is refused, since the loop below would otherwise pass without having checked a
    // picture.
    QTRY_VERIFY_WITH_TIMEOUT(!(pictures = shownNamed(details, "itemImage")).isEmpty(), 10000);
    for (const QQuickItem* picture : pictures)
        QTRY_VERIFY2_WITH_TIMEOUT(pictureProblem(picture).isEmpty(),
                                  qPrintable(pictureProblem(picture)), 10000);
    shoot("offer-details-" + offer);
}

void tst_ProductPicturesDemoJourney::searchRowPicture_data()
{
    QTest::addColumn<QString>("market");
    // A word of a product's name in the market's brochures.
    QTest::addColumn<QString>("word");
    QTest::newRow("UK") << "UK"
                        << "velvet";
    QTest::newRow("AE") << "AE"
                        << "مخملي";
}

// A search result shows the download icon until its page's picture is on the device; a tap on
// it fetches the packaged page picture, which the row then shows.
void tst_ProductPicturesDemoJourney::searchRowPicture()
{
    QFETCH(QString, market);
    QFETCH(QString, word);
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();
    // This journey does not sign in; it goes straight to the brochure list and waits there for the
    // data that the search needs.
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    auto* brochures = m_running->context->get<BrochureModel>();
    auto* native = m_running->context->get<NativeLocalDataModel>();
    QTRY_VERIFY_WITH_TIMEOUT(brochures->isInitialLoadComplete && !brochures->isCoverDownloading,
                             60000);
    // The table's existence is tested first, so the query does not run against a table that has
    // not been created yet.
    QTRY_VERIFY_WITH_TIMEOUT(native->isTableExist("ProductVO_Tbl") &&
                                 native->getItemsByQuery("SELECT * FROM ProductVO_Tbl;").hasData(),
                             30000);
    QVERIFY(waitUntilSettled(m_running->window));
    m_running->bus.raise(GlobalEvents::OPEN_SEARCH_FROM_MENU, word);
    QPointer<PopOverView> search = m_running->context->get<GlobalViewManager>()->searchPopOver();
    // Checked without polling, so the pop-over has to exist by the time raise() returns.
    QVERIFY(search);
    auto* pm = search->property("presentationModel").value<SearchPresentationModel*>();
    QQuickItem* list = search->findChild<QQuickItem*>("resultList");
    QVERIFY(pm && list);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && pm->rows()->count() > 0, 20000);
    int index = 0;
    // Header rows are passed over, as the picture is looked for in a result row. With a header at
    // 0 and a product at 1 the index stops at 1. With headers only it equals the count, and the
    // lookup below then finds no item.
    while (index < pm->rows()->count() &&
           pm->rows()->get(index).value("itemType").toString() == SearchedProductVO::ITEM_HEADER)
        ++index;
    QQuickItem* holder = nullptr;
    // The comma expression asks the list for its item by method name on each try and then tests
    // the answer. The delegate is a holder whose "item" property may still be empty, so both
    // pointers are waited for.
    QTRY_VERIFY((QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
                                           Q_ARG(int, index)),
                 holder && holder->property("item").value<QQuickItem*>()));
    QQuickItem* row = holder->property("item").value<QQuickItem*>();
    const QQuickItem* picture = findItemNamed(row, "productImage");
    QVERIFY(picture);
    QVERIFY(waitUntilSettled(m_running->window));
    // The tap is made only if the settled row does not show an accepted picture yet. Either way
    // the same condition must hold afterwards, with up to 20 seconds for the fetch.
    if (!pictureProblem(picture).isEmpty()) {
        QTest::mouseClick(m_running->window, Qt::LeftButton, {},
                          sceneCentre(findItemNamed(row, "imageTouch")));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(pictureProblem(picture).isEmpty(),
                              qPrintable(pictureProblem(picture)), 20000);
    shoot("search-row");
}

QTEST_MAIN(tst_ProductPicturesDemoJourney)
#include "tst_ProductPicturesDemoJourney.moc"
