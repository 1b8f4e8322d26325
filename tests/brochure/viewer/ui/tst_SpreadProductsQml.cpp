/*
 * Drives the products panel in a 400 by 700 window, on a clock the tests advance by hand. init()
 * builds a new stage whose context holds the models the panel works with. A test then adjusts
 * settings or direction, calls showPanel(), hands a tapped spread to openWith() and advances 1200
 * ms to the fill. After that it clicks items found by name and checks properties, events heard on
 * the root item or events recorded on the bus. Virtual time moves the animations, but rows are
 * made by the running event loop, so tests wait for those as well.
 */
#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/HeardEvents.h"
#include "brochure/PanelNeighbours.h"
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "brochure/viewer/model/presentation/SpreadProductsPM.h"
#include "brochure/ViewerStage.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/controllers/ShareController.h"
#include "core/constants/AppConstants.h"
#include "core/model/LocalDataModel.h"
#include "core/records/Records.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/Screenshots.h"

#include <QTest>

namespace {
// A tap on the half of a spread that shows page 5: its left, or its right in a right-to-left
// market, whose brochures are printed from the right.
QVariantMap tapData(int products, int media = 0)
{
    // Asked for at each call, so a test that switches the direction must do so before it calls
    // tapData().
    const QString side = SpreadProductsPM::firstPageSide();
    SpreadVO spread;
    spread.spreadType = "spread";
    spread.pageIndex = 3;
    for (int i = 0; i < products; ++i) {
        ProductVO product;
        product.productID = QString::number(10000 + i);
        product.productName = "Lipstick <" + QString::number(i) + ">";
        product.price = 9.99;
        product.pageNumber = 5;
        product.spreadID = "s3";
        spread.products.append(product);
    }
    for (int i = 0; i < media; ++i) {
        MediaVO item;
        item.mediaId = "m" + QString::number(i);
        item.brochureID = "b7";
        item.mediaType = "image";
        item.mediaUrl = "http://127.0.0.1:1/pic" + QString::number(i) + ".jpg";
        item.description = "Picture " + QString::number(i);
        item.pageNumber = 5;
        spread.multimedia.append(item);
    }
    // The spread goes in as a map of fields and not as a SpreadVO, so a test that wants to change
    // a product reads it back with Records::fromMap(), edits it and inserts it again.
    return {{"pageSide", side}, {"itemData", Records::toMap(spread)}};
}
} // namespace

class tst_SpreadProductsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void slidesInAndFillsAfter1200ms();
    void rowExpandsAndAdds();
    void pickedCustomerReachesRowsScrolledInLater();
    void extrasTabListsMedia();
    void closedOnce();
    void neverClosedBeforeOpening();
    void hotSpotScrollsAndUserPickClearsIt_data();
    void hotSpotScrollsAndUserPickClearsIt();
    void tappedRowScrollsIntoView_data();
    void tappedRowScrollsIntoView();
    void keypadTakesRoomFromTheList_data();
    void keypadTakesRoomFromTheList();
    void resizeFitsTheFooterTexts_data();
    void resizeFitsTheFooterTexts();
    void rowsLayOutFromTheRightInRtl_data();
    void rowsLayOutFromTheRightInRtl();
    void representativeRowSendsItsChoices();
    void screenshots_data();
    void screenshots();

private:
    // Must succeed before panel() or openWith() is used, as it is what puts the panel on the
    // stage.
    bool showPanel();
    // A representative under full ordering, with one order type and the personal-use box.
    void representativeWithFullOrdering();
    void openWith(const QVariantMap& data, const QString& user = "Customer");
    QQuickItem* panel() const { return m_stage->find("spreadProducts"); }
    QQuickItem* rowAt(int index) const;
    QQuickItem* list() const { return m_stage->find("spreadProductList"); }
    // Opens the panel on count customer rows and waits for the fill and the first row.
    bool openFilled(int count);

    std::unique_ptr<ViewerStage> m_stage;
    std::unique_ptr<BusRecorder> m_recorder;
    AppConfigModel* m_config = nullptr;
    double m_speed = 1;
};

// The slides, the row animation and the fill are timed on virtual time at their real speed.
void tst_SpreadProductsQml::init()
{
    // Keeps the factor found at the start for cleanup() to put back. At a factor other than 1 the
    // waits of 400, 800 and 1200 ms would miss their marks.
    m_speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    m_stage = std::make_unique<ViewerStage>();
    Context& context = m_stage->context();
    context.add<PanelNeighbours>("panelNeighbours");
    m_config = context.add<AppConfigModel>("appConfigModel");
    context.add<LanguageModel>("languageModel");
    context.add<LocalDataModel>("localModel");
    context.add<MyFavoritesModel>("myFavoritesModel");
    context.add<ImageDownloadManager>("imageDownloadManager");
    context.add<ShareController>("shareController");
    // Built before the panel exists, so it also hears what the panel raises while opening.
    m_recorder = std::make_unique<BusRecorder>(m_stage->bus());
    AppConfigVO settings;
    settings.showPrice = "1";
    m_config->setSettings(settings);
    m_config->userVO().marketCode = "UK";
}

void tst_SpreadProductsQml::cleanup()
{
    // Both flags are static and outlast the stage, so they would carry over into the next test.
    AppConstants::supportFullRepOrd = false;
    AppConstants::setIS_RTL(false);
    // The recorder goes before the stage because it was built on the stage's bus.
    m_recorder.reset();
    m_stage.reset();
    AnimationSpeed::setFactor(m_speed);
}

bool tst_SpreadProductsQml::showPanel()
{
    return m_stage->show("SpreadProducts { }", QSize(400, 700));
}

// The data and the user are set before open(), which starts the slide. The panel fills later, on
// the virtual clock, so the caller still has to advance it by 1200 ms.
void tst_SpreadProductsQml::openWith(const QVariantMap& data, const QString& user)
{
    panel()->setProperty("productsData", data);
    panel()->setProperty("user", user);
    QMetaObject::invokeMethod(panel(), "open");
}

// The list view makes rows as they come near the visible part, and itemAtIndex gives null for the
// rest, so callers wait for a row before they use it.
QQuickItem* tst_SpreadProductsQml::rowAt(int index) const
{
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(m_stage->find("spreadProductList"), "itemAtIndex",
                              Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

bool tst_SpreadProductsQml::openFilled(int count)
{
    if (!showPanel())
        return false;
    openWith(tapData(count));
    // Two kinds of waiting: the virtual clock has to be moved to the fill, while the rows are made
    // by the event loop and get up to 5 s of real time.
    m_stage->time().advance(1200);
    return QTest::qWaitFor([this] { return rowAt(0) != nullptr; }, 5000) &&
           waitUntilSettled(m_stage->view());
}

void tst_SpreadProductsQml::slidesInAndFillsAfter1200ms()
{
    QVERIFY(showPanel());
    openWith(tapData(3));
    // The slide starts with the panel's top 50 scaled units above the bottom edge of the
    // application: at a height of 700 and a scale of 1 that is y = 650.
    const double closed =
        AppConstants::APP_HEIGHT() - 50 * panel()->property("scaleFactor").toDouble();
    QCOMPARE(panel()->y(), closed);
    QVERIFY(panel()->property("_isOpen").toBool());

    m_stage->time().advance(800);
    QCOMPARE(panel()->y(), 0.0);
    QVERIFY(m_stage->find("spinner")->isVisible());
    QVERIFY(!panel()->property("filled").toBool());
    // 800 + 399 = 1199 ms: the panel is in place but still unfilled, and the one millisecond that
    // follows brings the fill.
    m_stage->time().advance(399);
    QVERIFY(!panel()->property("filled").toBool());
    m_stage->time().advance(1);
    QVERIFY(panel()->property("filled").toBool());
    QVERIFY(!m_stage->find("spinner")->isVisible());
    QCOMPARE(m_stage->find("pageLabel")->property("text").toString(), QStringLiteral("[Page] 5"));
    // The fill hands over the data and the rows follow in the event loop, so the last one is
    // waited for.
    QTRY_VERIFY(rowAt(2) != nullptr);
    // The name has to appear literally, with its angle brackets not taken for markup.
    QCOMPARE(findItemNamed(rowAt(0), "nameLabel")->property("text").toString(),
             QStringLiteral("Lipstick <0>"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!rowAt(i)->property("expanded").toBool());
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_TAB_CHANGED), 1);
    QVERIFY(m_stage->find("findARepOverlay")->isVisible());
}

void tst_SpreadProductsQml::rowExpandsAndAdds()
{
    QVERIFY(showPanel());
    HeardEvents heard(m_stage->root(),
                      {BrochureEvents::PRODUCT_ITEM_TAPPED, BrochureEvents::PRODUCT_SELECTED});
    openWith(tapData(3));
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(1) != nullptr);
    QQuickItem* row = rowAt(1);
    const double collapsed = row->height();
    m_stage->click(const_cast<QQuickItem*>(findItemNamed(row, "itemLabel")));
    // The event comes when the expansion ends at 400 ms and not on the tap, so a listener finds
    // the row at its expanded height.
    m_stage->time().advance(399);
    QCOMPARE(heard.count(BrochureEvents::PRODUCT_ITEM_TAPPED), 0);
    m_stage->time().advance(1);
    QCOMPARE(heard.count(BrochureEvents::PRODUCT_ITEM_TAPPED), 1);
    QCOMPARE(heard.of(BrochureEvents::PRODUCT_ITEM_TAPPED).last().data().toInt(), 1);
    QVERIFY(row->height() > collapsed);

    m_stage->click(const_cast<QQuickItem*>(findItemNamed(row, "addButton")));
    QCOMPARE(heard.count(BrochureEvents::PRODUCT_SELECTED), 1);
    const QVariantMap item = heard.last(BrochureEvents::PRODUCT_SELECTED);
    QCOMPARE(item.value("productID").toString(), QStringLiteral("10001"));
    QCOMPARE(item.value("productQuantity").toInt(), 1);
    QCOMPARE(item.value("pageNumber").toInt(), 5);
    QCOMPARE(item.value("spreadID").toString(), QStringLiteral("s3"));
}

// The customer is set while the last of the 40 rows is far below the view, so the panel has to
// keep the choice for rows shown later and not just tell the ones on screen.
void tst_SpreadProductsQml::pickedCustomerReachesRowsScrolledInLater()
{
    m_config->userVO().isRep = 1;
    QVERIFY(showPanel());
    openWith(tapData(40), "Representative");
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(0) != nullptr);
    CustomerDetailsVO customer;
    customer.customerId = "C5";
    customer.displayName = "Nora <N>";
    QMetaObject::invokeMethod(panel(), "updateCustomer",
                              Q_ARG(QVariant, QVariant::fromValue(customer)));
    auto* list = m_stage->find("spreadProductList");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_VERIFY(rowAt(39) != nullptr);
    QQuickItem* last = rowAt(39);
    QCOMPARE(last->property("rowRule").value<QObject*>()->property("pickerText").toString(),
             QStringLiteral("Nora <N>"));
}

void tst_SpreadProductsQml::extrasTabListsMedia()
{
    QVERIFY(showPanel());
    // Chosen before opening, so the panel fills with the extras tab in front and the product list
    // stays hidden.
    panel()->setProperty("isMediaSelected", true);
    openWith(tapData(1, 2));
    m_stage->time().advance(1200);
    auto* media = m_stage->find("mediaLoader");
    QTRY_VERIFY(media->isVisible());
    QVERIFY(!m_stage->find("spreadProductList")->isVisible());
    // A loader has an item only once it has loaded one, so it is read after the wait for
    // visibility.
    QObject* list = media->property("item").value<QObject*>();
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 2);
    QCOMPARE(panel()->property("pageName").toString(), QStringLiteral("Brochure:HotSpots"));
}

void tst_SpreadProductsQml::closedOnce()
{
    QVERIFY(showPanel());
    openWith(tapData(2));
    m_stage->time().advance(1200);
    QMetaObject::invokeMethod(panel(), "close");
    m_stage->time().advance(800);
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_LIST_CLOSED), 1);
    QVERIFY(!panel()->property("_isOpen").toBool());
    // Destroying a panel that is already closed must not announce the closing again, or listeners
    // would handle one closing twice.
    QMetaObject::invokeMethod(panel(), "destroy");
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_LIST_CLOSED), 1);
}

void tst_SpreadProductsQml::neverClosedBeforeOpening()
{
    QVERIFY(showPanel());
    // A panel that never opened has no closing to announce, even when it is destroyed.
    QMetaObject::invokeMethod(panel(), "destroy");
    QCOMPARE(m_recorder->count(BrochureEvents::PRODUCT_LIST_CLOSED), 0);
}

// The product of the tapped hot spot is highlighted and scrolled into view over 1 s; the
// first row the user picks takes the highlight away. Hot spot 0 scrolls nothing.
void tst_SpreadProductsQml::hotSpotScrollsAndUserPickClearsIt_data()
{
    QTest::addColumn<int>("hotSpot");
    QTest::newRow("hot spot far down") << 11;
    QTest::newRow("hot spot first") << 0;
}

void tst_SpreadProductsQml::hotSpotScrollsAndUserPickClearsIt()
{
    QFETCH(int, hotSpot);
    QVariantMap data = tapData(12);
    SpreadVO spread = Records::fromMap<SpreadVO>(data.value("itemData").toMap());
    spread.products[hotSpot].isSelected = 1;
    data.insert("itemData", Records::toMap(spread));
    QVERIFY(showPanel());
    openWith(data);
    m_stage->time().advance(1200);
    auto* list = m_stage->find("spreadProductList");
    QTRY_VERIFY(rowAt(0) != nullptr);
    // The scroll starts from 0 at the fill, so half of its 1 s is over after the next 500 ms.
    QCOMPARE(list->property("contentY").toDouble(), 0.0);
    m_stage->time().advance(500);
    const double halfway = list->property("contentY").toDouble();
    m_stage->time().advance(500);
    const double contentY = list->property("contentY").toDouble();
    if (hotSpot == 0) {
        QCOMPARE(contentY, 0.0);
    } else {
        // A value strictly between the two ends shows a movement; a jump would already be at its
        // goal.
        QVERIFY(halfway > 0 && halfway < contentY);
        QTRY_VERIFY(rowAt(hotSpot) != nullptr);
        const QQuickItem* row = rowAt(hotSpot);
        QVERIFY(row->y() >= contentY);
        QVERIFY(row->y() + row->height() <= contentY + list->height());
    }
    QTRY_VERIFY(rowAt(hotSpot) != nullptr);
    // Uses rowAt() without a null check, so the row must have been waited for before this is
    // called.
    const auto highlighted = [this](int index) {
        return rowAt(index)
            ->property("rowRule")
            .value<QObject*>()
            ->property("defaultSelected")
            .toBool();
    };
    QVERIFY(highlighted(hotSpot));

    // Picks a neighbour of the hot spot, which is near enough to be there for a click: row 1 for
    // hot spot 0 and row 10 for hot spot 11.
    const int picked = hotSpot == 0 ? 1 : hotSpot - 1;
    m_stage->click(const_cast<QQuickItem*>(findItemNamed(rowAt(picked), "itemLabel")));
    m_stage->time().advance(400);
    QVERIFY(rowAt(picked)->property("expanded").toBool());
    QTRY_VERIFY(!highlighted(hotSpot));
}

// A row whose expansion ends out of place is scrolled to its top over 1 s: the first row
// tapped while the list is scrolled down brings the list back to 0, a lower row comes up to
// the top. A row tapped shut raises nothing and the list stays.
void tst_SpreadProductsQml::tappedRowScrollsIntoView_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("scrolledDown");
    QTest::addColumn<bool>("tapTwice");
    QTest::newRow("first row, list scrolled down") << 0 << true << false;
    QTest::newRow("lower row, list at the top") << 2 << false << false;
    QTest::newRow("row tapped shut") << 2 << false << true;
}

void tst_SpreadProductsQml::tappedRowScrollsIntoView()
{
    QFETCH(int, row);
    QFETCH(bool, scrolledDown);
    QFETCH(bool, tapTwice);
    QVERIFY(openFilled(12));
    QQuickItem* tapped = rowAt(row);
    // Half of the first row is scrolled off, and the press below lands at three quarters of its
    // height, so it still hits the visible half: for a row 80 high the list stands at 40 and the
    // press is at 60.
    if (scrolledDown)
        list()->setProperty("contentY", qRound(tapped->height() / 2));
    QVERIFY(waitUntilSettled(m_stage->view()));
    const double start = list()->property("contentY").toDouble();
    const QPointF inView(tapped->width() / 2, tapped->height() * 3 / 4);
    m_stage->click(tapped, inView);
    // Nothing jumps: the list moves only once the row has expanded.
    QCOMPARE(list()->property("contentY").toDouble(), start);
    m_stage->time().advance(400);
    QVERIFY(tapped->property("expanded").toBool());
    if (tapTwice) {
        // Lets the scroll that follows the first tap finish, so a later movement could come only
        // from the second tap.
        m_stage->time().advance(1000);
        QVERIFY(waitUntilSettled(m_stage->view()));
        const double open = list()->property("contentY").toDouble();
        // Starts listening after the first tap, whose event would otherwise be counted.
        HeardEvents heard(m_stage->root(), {BrochureEvents::PRODUCT_ITEM_TAPPED});
        // The expanded row now has its top at the top of the list, so a point 5 below that is in
        // view however tall the row is.
        m_stage->click(tapped, QPointF(tapped->width() / 2, 5));
        // 400 ms for the row to close, and 1000 ms in which an unwanted scroll would have shown.
        m_stage->time().advance(1400);
        QVERIFY(!tapped->property("expanded").toBool());
        QCOMPARE(heard.count(BrochureEvents::PRODUCT_ITEM_TAPPED), 0);
        QCOMPARE(list()->property("contentY").toDouble(), open);
        return;
    }
    // Bringing the row to the top of the list means that contentY ends up equal to the row's own
    // y.
    const double target = tapped->y();
    // Without a distance to travel, the checks below would prove nothing.
    QVERIFY(target != start);
    m_stage->time().advance(500);
    const double halfway = list()->property("contentY").toDouble();
    // The list runs back towards 0 for the first row and forward for the third, hence the smaller
    // and the larger of the two ends as bounds.
    QVERIFY(halfway > qMin(start, target) && halfway < qMax(start, target));
    m_stage->time().advance(500);
    QCOMPARE(list()->property("contentY").toDouble(), target);
}

// The viewer gives the list less height while the number keypad is up, and scrolls a press
// in the lower half of the panel up by its distance below the middle of the screen; the list
// gets its full height back when the keypad goes. Without products nothing changes.
void tst_SpreadProductsQml::keypadTakesRoomFromTheList_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("touchY");
    QTest::newRow("press in the lower half") << 12 << 600;
    QTest::newRow("press in the upper half") << 12 << 200;
    QTest::newRow("no products") << 0 << 600;
}

void tst_SpreadProductsQml::keypadTakesRoomFromTheList()
{
    QFETCH(int, products);
    QFETCH(int, touchY);
    QVERIFY(showPanel());
    openWith(tapData(products, 1));
    m_stage->time().advance(1200);
    QVERIFY(waitUntilSettled(m_stage->view()));
    const double s = panel()->property("scaleFactor").toDouble();
    const double fullHeight = panel()->property("listFullHeight").toDouble();
    const double height = list()->height();
    // updateHeight() is told a height and whether the keypad is up, but not where the press was,
    // so the panel has to know that from this click.
    QTest::mouseClick(m_stage->view(), Qt::LeftButton, {}, QPoint(200, touchY));
    const double before = list()->property("contentY").toDouble();

    QMetaObject::invokeMethod(panel(), "updateHeight", Q_ARG(QVariant, fullHeight - 200 * s),
                              Q_ARG(QVariant, true));
    const double contentY = list()->property("contentY").toDouble();
    if (products == 0) {
        QCOMPARE(list()->height(), height);
        QCOMPARE(contentY, before);
        return;
    }
    QCOMPARE(list()->height(), fullHeight - 200 * s);
    const double half = AppConstants::APP_HEIGHT() / 2.0;
    // Half the panel's height decides whether to scroll, and half the application's height decides
    // how far: with both at 700, a press at 600 moves the list by 250 and one at 200 leaves it
    // where it is.
    QCOMPARE(contentY, touchY > panel()->height() / 2 ? before + touchY - half : before);

    // The height comes back but the scroll position stays, so the list does not jump when the
    // keypad goes.
    QMetaObject::invokeMethod(panel(), "updateHeight", Q_ARG(QVariant, fullHeight),
                              Q_ARG(QVariant, false));
    QCOMPARE(list()->height(), fullHeight);
    QCOMPARE(list()->property("contentY").toDouble(), contentY);
}

// After a size change the pricing note and the no-products text span the new width less the
// margins, and the footer still holds the note.
void tst_SpreadProductsQml::resizeFitsTheFooterTexts_data()
{
    QTest::addColumn<int>("products");
    QTest::newRow("products") << 2;
    QTest::newRow("no products") << 0;
}

void tst_SpreadProductsQml::resizeFitsTheFooterTexts()
{
    QFETCH(int, products);
    QVERIFY(showPanel());
    openWith(tapData(products, 1));
    m_stage->time().advance(1200);
    QTRY_VERIFY(m_stage->find("pricingNote") != nullptr);
    const double s = panel()->property("scaleFactor").toDouble();
    QQuickItem* note = m_stage->find("pricingNote");
    QQuickItem* noProducts = m_stage->find("noProductsText");
    QCOMPARE(noProducts->isVisible(), products == 0);
    const int linesBefore = note->property("lineCount").toInt();

    // The height comes first and the width second, so 220 is what the texts are measured against:
    // at a scale of 1 they become 220 - 30 = 190 wide.
    QMetaObject::invokeMethod(panel(), "onAppResize", Q_ARG(QVariant, 700), Q_ARG(QVariant, 220));
    QCOMPARE(note->width(), 220 - 30 * s);
    QCOMPARE(noProducts->width(), 220 - 30 * s);
    // The narrower note wraps into more lines and grows taller, which is what the footer has to
    // follow.
    QTRY_VERIFY(note->property("lineCount").toInt() > linesBefore);
    const QQuickItem* footer = note->parentItem();
    QVERIFY(footer->height() >= note->y() + note->height());
    // Both texts are shown in this case, so the note has to start below the other one.
    if (products == 0)
        QVERIFY(note->y() >= noProducts->y() + noProducts->height());
}

// Has to run before showPanel(), as its callers do, so that the panel is built with these settings
// in place.
void tst_SpreadProductsQml::representativeWithFullOrdering()
{
    AppConstants::supportFullRepOrd = true;
    m_config->userVO().isRep = 1;
    FullRepOrderingVO full;
    full.enableAgrmntIndOnSubmit = 1;
    // These settings take the place of the ones from init(), so the price switch has to be given
    // again.
    AppConfigVO settings;
    settings.showPrice = "1";
    settings.fullRepOrdering = QVariant::fromValue(full);
    m_config->setSettings(settings);
    auto* neighbours = m_stage->context().get<PanelNeighbours>();
    OrderTypeVO regular;
    regular.ordTypId = "1";
    regular.ordTyp = "R";
    regular.ordTypLbl = "Regular";
    neighbours->orderTypes = {regular};
}

// A representative's expanded row under a finger: the customer picker asks the viewer for the
// customer list, and Add sends the personal-use box as ticked, the default customer and the
// order type the row shows.
void tst_SpreadProductsQml::representativeRowSendsItsChoices()
{
    representativeWithFullOrdering();
    CustomerDetailsVO own;
    own.customerId = "C9";
    own.displayName = "Ada";
    // Name, id and record are given together, because under full ordering a name without a record
    // is refused as a customer.
    m_config->userVO().defaultCustomerName = own.displayName;
    m_config->userVO().defaultCustomerId = own.customerId;
    m_config->userVO().defaultCustomerDetailVo = QVariant::fromValue(own);
    QVERIFY(showPanel());
    HeardEvents heard(m_stage->root(),
                      {BrochureEvents::SHOW_CUSTOMER_LIST, BrochureEvents::PRODUCT_SELECTED,
                       BrochureEvents::INVALID_CUSTOMER, BrochureEvents::INVALID_QUANTITY});
    openWith(tapData(2), "Representative");
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(0) != nullptr);
    QQuickItem* row = rowAt(0);
    const auto part = [row](const char* name) {
        return const_cast<QQuickItem*>(findItemNamed(row, QString::fromLatin1(name)));
    };
    m_stage->click(part("itemLabel"));
    m_stage->time().advance(400);
    QVERIFY(row->property("expanded").toBool());
    // The clicks that follow are aimed at places on screen, so the row must have stopped moving.
    QVERIFY(waitUntilSettled(m_stage->view()));

    // The picker just asks, and nothing answers here, so the default customer stays in the row and
    // is sent with the item.
    m_stage->click(part("customerPicker"));
    QCOMPARE(heard.count(BrochureEvents::SHOW_CUSTOMER_LIST), 1);
    // Looked up inside the personal-use part, so that an item of the same name elsewhere in the
    // row can't be taken for it.
    m_stage->click(const_cast<QQuickItem*>(findItemNamed(part("personalUse"), "mobileCheckBox")));
    m_stage->click(part("addButton"));

    QCOMPARE(heard.count(BrochureEvents::INVALID_CUSTOMER), 0);
    QCOMPARE(heard.count(BrochureEvents::INVALID_QUANTITY), 0);
    QCOMPARE(heard.count(BrochureEvents::PRODUCT_SELECTED), 1);
    const QVariantMap item = heard.last(BrochureEvents::PRODUCT_SELECTED);
    QCOMPARE(item.value("checkboxTicked").toString(), QStringLiteral("Y"));
    QCOMPARE(item.value("greyedOut").toString(), QStringLiteral("N"));
    QCOMPARE(item.value("orderType").toString(), QStringLiteral("R"));
    // This field carries the order type's label; its id "1" is not what is sent here.
    QCOMPARE(item.value("orderTypeId").toString(), QStringLiteral("Regular"));
    // The row's record came through the list as fields, so the customer travels as fields too.
    QCOMPARE(Records::fromMap<CustomerDetailsVO>(item.value("customerVO").toMap()).customerId,
             QStringLiteral("C9"));
    QCOMPARE(item.value("productQuantity").toInt(), 1);
}

// The panel keeps its left-to-right layout; a row, expanded or not, lays itself out from the
// right in a right-to-left market, its texts aligned to the right.
void tst_SpreadProductsQml::rowsLayOutFromTheRightInRtl_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("customer, UK") << "Customer" << false;
    QTest::newRow("customer, AE") << "Customer" << true;
    QTest::newRow("representative, UK") << "Representative" << false;
    QTest::newRow("representative, AE") << "Representative" << true;
}

void tst_SpreadProductsQml::rowsLayOutFromTheRightInRtl()
{
    QFETCH(QString, user);
    QFETCH(bool, rtl);
    // Comes before the panel is built and before tapData(), which takes the tapped side from the
    // direction.
    AppConstants::setIS_RTL(rtl);
    if (user == "Representative")
        representativeWithFullOrdering();
    QVERIFY(showPanel());
    openWith(tapData(2), user);
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(0) != nullptr);
    QQuickItem* row = rowAt(0);
    const double s = panel()->property("scaleFactor").toDouble();
    // A part may sit inside nested items, so its edge is mapped to the row's own coordinates
    // before it is compared with the row's width.
    const auto left = [row](const char* name) {
        const QQuickItem* part = findItemNamed(row, name);
        return part->mapToItem(row, QPointF(0, 0)).x();
    };
    const auto right = [row](const char* name) {
        const QQuickItem* part = findItemNamed(row, name);
        return part->mapToItem(row, QPointF(part->width(), 0)).x();
    };
    const QQuickItem* name = findItemNamed(row, "nameLabel");
    // The effective alignment is the one that holds after mirroring, so it tells what is seen on
    // screen and not just what was set.
    QCOMPARE(name->property("effectiveHorizontalAlignment").toInt(),
             int(rtl ? Qt::AlignRight : Qt::AlignLeft));
    if (rtl) {
        // In both directions 15 scaled units stay free at the row's edges: in a row 400 wide at a
        // scale of 1, the name's right edge lies at 385 here, and its left edge at 15 in the other
        // direction.
        QCOMPARE(right("nameLabel"), row->width() - 15 * s);
        QCOMPARE(right("priceLabel"), row->width() - 15 * s);
        QCOMPARE(left("plusIcon"), 15 * s);
    } else {
        QCOMPARE(left("nameLabel"), 15 * s);
        QCOMPARE(left("priceLabel"), 15 * s);
        QCOMPARE(right("plusIcon"), row->width() - 15 * s);
    }

    QMetaObject::invokeMethod(m_stage->find("spreadProductList"), "toggleRow", Q_ARG(QVariant, 0));
    m_stage->time().advance(400);
    QVERIFY(row->property("expanded").toBool());
    QCOMPARE(rtl ? right("addButton") : left("addButton"), rtl ? row->width() - 15 * s : 15 * s);
    if (user == "Representative") {
        // The order type leads, the quantity follows it: to its left in right to left.
        QVERIFY(findItemNamed(row, "orderTypeDropDown")->isVisible());
        QCOMPARE(rtl ? right("orderTypeDropDown") : left("orderTypeDropDown"),
                 rtl ? row->width() - 15 * s : 15 * s);
        QCOMPARE(rtl ? left("quantityField") < left("orderTypeDropDown")
                     : left("quantityField") > left("orderTypeDropDown"),
                 true);
        // The personal-use box leads its line, its prompt after it and clear of it.
        const QQuickItem* box = findItemNamed(findItemNamed(row, "personalUse"), "mobileCheckBox");
        const QQuickItem* prompt =
            findItemNamed(findItemNamed(row, "personalUse"), "textMessaging");
        const double boxLeft = box->mapToItem(row, QPointF(0, 0)).x();
        const double boxRight = box->mapToItem(row, QPointF(box->width(), 0)).x();
        QCOMPARE(rtl ? boxRight : boxLeft, rtl ? row->width() - 23 * s : 23 * s);
        // The prompt may touch the box but not overlap it, on whichever side it stands.
        QVERIFY(rtl ? right("textMessaging") <= boxLeft : left("textMessaging") >= boxRight);
        QCOMPARE(prompt->property("effectiveHorizontalAlignment").toInt(),
                 int(rtl ? Qt::AlignRight : Qt::AlignLeft));
    } else {
        // A customer's row has no order type in front, so the quantity field takes the leading
        // place itself.
        QCOMPARE(rtl ? right("quantityField") : left("quantityField"),
                 rtl ? row->width() - 15 * s : 15 * s);
    }
}

void tst_SpreadProductsQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// The customer's panel with its footer and bar, a representative's full-ordering row expanded
// with its quantity error line, and the extras tab, as PNG for review.
void tst_SpreadProductsQml::screenshots()
{
    QFETCH(bool, rtl);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    AppConstants::setIS_RTL(rtl);
    // Moves the clock on by 500 ms so that short animations are over in the picture. The data
    // row's tag goes into the file name, so the two directions don't overwrite each other's
    // pictures.
    const auto shoot = [&](const QString& what) {
        m_stage->time().advance(500);
        QVERIFY(m_stage->grab().save(
            screenshotPath(QStringLiteral("products_panel_%1_%2.png").arg(tag, what))));
    };
    QVERIFY(showPanel());
    openWith(tapData(3));
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(2) != nullptr);
    QVERIFY(m_stage->find("findARepOverlay")->isVisible());
    shoot("customer");

    // Each picture gets a new stage within the same data row. cleanup() also clears the direction,
    // so it is set again before the next panel is built.
    cleanup();
    init();
    AppConstants::setIS_RTL(rtl);
    representativeWithFullOrdering();
    QVariantMap data = tapData(2);
    SpreadVO spread = Records::fromMap<SpreadVO>(data.value("itemData").toMap());
    // A maximum of 5 makes the quantity 6 set below exceed it, which brings up the error line.
    spread.products[0].maxQnty = 5;
    data.insert("itemData", Records::toMap(spread));
    QVERIFY(showPanel());
    openWith(data, "Representative");
    m_stage->time().advance(1200);
    QTRY_VERIFY(rowAt(0) != nullptr);
    QQuickItem* row = rowAt(0);
    QMetaObject::invokeMethod(m_stage->find("spreadProductList"), "toggleRow", Q_ARG(QVariant, 0));
    m_stage->time().advance(400);
    QObject* rule = row->property("rowRule").value<QObject*>();
    rule->setProperty("quantityText", "6");
    QVERIFY(rule->property("showErrorLine").toBool());
    QVERIFY(findItemNamed(row, "orderTypeDropDown")->isVisible());
    QVERIFY(findItemNamed(row, "customerPicker")->isVisible());
    QVERIFY(findItemNamed(row, "personalUse")->isVisible());
    shoot("representative_row");

    cleanup();
    init();
    AppConstants::setIS_RTL(rtl);
    QVERIFY(showPanel());
    panel()->setProperty("isMediaSelected", true);
    openWith(tapData(1, 2));
    m_stage->time().advance(1200);
    QTRY_VERIFY(m_stage->find("mediaLoader")->isVisible());
    shoot("extras");
}

QTEST_MAIN(tst_SpreadProductsQml)
#include "tst_SpreadProductsQml.moc"
