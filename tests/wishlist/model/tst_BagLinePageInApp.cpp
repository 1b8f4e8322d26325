/*
 * Runs the whole application on a temporary storage folder, puts one brochure product into the bag
 * in five ways, and checks the page number both in the database and on the bag screen. The
 * storage, the application and the held brochure are set up once and shared by the rows, while the
 * bag is reset before each row. A data row picks a way, makeLine carries it out, the stored line
 * is read back, and showBag opens the screen and reads its label. The rows share one window, so a
 * row may start with the bag screen of the row before still open.
 */
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/HeldBrochures.h"
#include "brochure/viewer/model/presentation/BrochureViewerPM.h"
#include "brochure/viewer/model/presentation/BrochureViewRule.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "order/dashboard/model/presentation/QuickAddViewPM.h"
#include "shell/events/WishlistEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistModel.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// The one product every way below puts into the bag, printed on page 7 of its brochure.
constexpr int PRINTED_PAGE = 7;
// Quick add and the hand-off pass this ID without a page, so for them the page has to come from
// the brochure.
const QString LINE = QStringLiteral("12345");

enum class Way { Viewer, SearchRow, QuickAdd, BrochureImages, HandOff };
} // namespace

// The test table stores the enum as a column and QFETCH reads it back, which needs the type
// registered with Qt. The macro specialises a global template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Way)

// Whichever way a bag line is made from a brochure product, it keeps the product's page
// counted from 0, and the bag row shows the printed page.
class tst_BagLinePageInApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyWayKeepsThePrintedPage_data();
    void everyWayKeepsThePrintedPage();

private:
    void makeLine(Way way);
    void addFromTheViewer();
    void addFromQuickAdd();
    void addByTheBrochureImages();
    // The page label of the bag screen's first row, after the screen's page prefix.
    void showBag(QString& shownPage);

    // Members are destroyed in reverse order, so the storage outlives the application that has its
    // databases open there.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    // Handed to create() as the owner of the presentation models a row makes; replacing it for
    // each row keeps one row's models from listening during the next.
    std::unique_ptr<QObject> m_owner;
    BrochureModel* m_brochures = nullptr;
    LocalDataModel* m_plain = nullptr;
    BrochureModel::Brochure m_held;
};

void tst_BagLinePageInApp::initTestCase()
{
    m_storage = std::make_unique<TempAppStorage>();
    // Storage, persistence and settings are prepared before the application is built, because it
    // opens its databases while starting.
    PersistenceModel::unload();
    Settings::setOverride("networkProbeUrl", "http://127.0.0.1:9/probe");
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    // The set-up has opened the databases and loaded what they held.
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("LaunchView"), 20000);
    m_plain = m_running->context->get<LocalDataModel>();
    auto* native = m_running->context->get<NativeLocalDataModel>();
    m_brochures = m_running->context->get<BrochureModel>();
    QVERIFY(m_plain->isOpen() && native->isOpen());

    BrochureVO brochure = HeldBrochures::record(QStringLiteral("B1"), QStringLiteral("B1"));
    // A reference, so the two changes below land in the brochure itself before it is held.
    ProductVO& product = brochure.pagesCollection.first().products.first();
    product.productID = LINE;
    product.pageNumber = PRINTED_PAGE;
    HeldBrochures held{m_brochures, m_plain, native};
    m_held = held.hold(brochure);
    QVERIFY(m_held);
    // The spread's small picture is on the device, as the bag rows show it.
    const QString picture = AppStorage::root() + QStringLiteral("/images/B1/small/s1-s.jpg");
    // QImage::save does not create folders, so the path has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture, "JPG"));
}

void tst_BagLinePageInApp::init()
{
    m_owner = std::make_unique<QObject>();
    m_running->context->get<WishlistModel>()->resetModel();
}

void tst_BagLinePageInApp::cleanup()
{
    // The presentation models go before the shared flags are put back.
    m_owner.reset();
    // These values live in the application, not in the row, and would otherwise carry over if a
    // row stopped between setting and restoring them.
    AppConstants::supportFullRepOrd = false;
    m_running->context->get<AppConfigModel>()->userVO().isRep = 0;
}

void tst_BagLinePageInApp::cleanupTestCase()
{
    // The application is closed first and the storage removed last, since the databases lie inside
    // it.
    m_running.reset();
    PersistenceModel::unload();
    Settings::clearOverrides();
    m_storage.reset();
}

void tst_BagLinePageInApp::everyWayKeepsThePrintedPage_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("brochure viewer") << Way::Viewer;
    QTest::newRow("search row") << Way::SearchRow;
    QTest::newRow("quick add") << Way::QuickAdd;
    QTest::newRow("brochure images for a catalogue line") << Way::BrochureImages;
    QTest::newRow("sibling app hand-off") << Way::HandOff;
}

void tst_BagLinePageInApp::everyWayKeepsThePrintedPage()
{
    QFETCH(Way, way);
    makeLine(way);
    // A failed QVERIFY in a helper only returns from that helper, so the failure has to be asked
    // for here before the results are read.
    if (QTest::currentTestFailed())
        return;

    const QList<WishlistItemVO> stored = m_plain->getAllItems<WishlistItemVO>();
    // Reading from the database rather than the model shows that the line was saved. Exactly one
    // line is expected, which relies on init having emptied the bag.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().productID, LINE);
    // Printed page 7 is stored as 6, and the label adds the 1 back to show 7.
    QCOMPARE(stored.first().pageNumber, PRINTED_PAGE - 1);
    QString shownPage;
    showBag(shownPage);
    QCOMPARE(shownPage, QStringLiteral(" %1").arg(PRINTED_PAGE));
}

void tst_BagLinePageInApp::makeLine(Way way)
{
    const ProductVO product = m_held->pagesCollection.first().products.first();
    switch (way) {
    case Way::Viewer:
        addFromTheViewer();
        return;
    case Way::SearchRow:
        m_brochures->addIemInWhistlist(
            m_brochures->addSearchProduct(*m_held, m_held->pagesCollection.first(), product), 1);
        return;
    case Way::QuickAdd:
        addFromQuickAdd();
        return;
    case Way::BrochureImages:
        addByTheBrochureImages();
        return;
    case Way::HandOff:
        // The item names a campaign, a product and a quantity but no page.
        m_brochures->addGlimraItemstoWishlistForCust(
            QJsonArray{QJsonObject{{"cmpNum", 3}, {"prodLineNum", LINE}, {"productQty", 1}}});
        return;
    }
}

// The products panel's row hands over the product's own fields.
void tst_BagLinePageInApp::addFromTheViewer()
{
    const ProductVO product = m_held->pagesCollection.first().products.first();
    // The brochure is selected before the viewer and its rule are created, and the rule gets its
    // viewer before it is activated.
    m_brochures->selectForViewing(m_held, 0, false);
    auto* viewer = m_running->context->create<BrochureViewerPM>(m_owner.get());
    auto* rule = m_running->context->create<BrochureViewRule>(m_owner.get());
    rule->setViewer(viewer);
    rule->create({});
    rule->activate({});
    rule->addProduct({{"productID", product.productID},
                      {"spreadID", product.spreadID},
                      {"price", product.price},
                      {"productDesc", product.productDesc},
                      {"productName", product.productName},
                      {"pageNumber", product.pageNumber},
                      {"productQuantity", 1}});
}

void tst_BagLinePageInApp::addFromQuickAdd()
{
    auto* quickAdd = m_running->context->create<QuickAddViewPM>(m_owner.get());
    quickAdd->setBrochureIndex(m_held->brochureIndex);
    quickAdd->setQuantity(1);
    quickAdd->setProductID(LINE);
    // The method is called directly, not through the button, so this confirms that a user could
    // have pressed it with these inputs.
    QVERIFY(quickAdd->addBtnEnabled());
    quickAdd->addProductToWishList();
}

// A representative's catalogue line under full ordering takes its pictures and page from the
// brochure once the brochure is there.
void tst_BagLinePageInApp::addByTheBrochureImages()
{
    m_running->context->get<AppConfigModel>()->userVO().isRep = 1;
    AppConstants::supportFullRepOrd = true;
    WishlistItemVO line;
    line.productID = LINE;
    line.campaignID = QStringLiteral("3");
    line.productQuantity = 1;
    // Minus one stands for no page yet. The later check for 6 can therefore pass only if the
    // brochure update has filled it in.
    line.pageNumber = -1;
    m_running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    m_running->context->get<WishlistModel>()->updateItemByBrochureData();
    // The customer's bag screen shows the line below.
    m_running->context->get<AppConfigModel>()->userVO().isRep = 0;
    AppConstants::supportFullRepOrd = false;
}

// The result comes back through a reference because the QVERIFY and QTRY macros leave with a bare
// return, which needs a void function.
void tst_BagLinePageInApp::showBag(QString& shownPage)
{
    ViewNavigator* navigator = m_running->navigator();
    // A row that finds the bag still open closes it first, so that the screen is built anew with
    // the current line.
    if (navigator->activeViewClass() == QStringLiteral("WishlistView"))
        navigator->popView(ViewNavigator::Immediate);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    m_running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("WishlistView"), 20000);
    const QQuickItem* label = nullptr;
    // The condition is polled, and its order matters: a view must exist before it is searched, and
    // a label must be found before its text is read. The assignment inside leaves the found label
    // for use below.
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() &&
            (label = findItemNamed(navigator->activeView(), QStringLiteral("pageLabel"))) &&
            !label->property("text").toString().isEmpty(),
        20000);
    const QQuickItem* list = findItemNamed(navigator->activeView(), QStringLiteral("userWishlist"));
    QVERIFY(list);
    const QString prefix = list->property("txtPage").toString();
    const QString shown = label->property("text").toString();
    QVERIFY2(shown.startsWith(prefix), qPrintable(shown));
    // The prefix is the screen's own text, so the check does not depend on the language. With a
    // prefix "Page" and a label "Page 7", the result is " 7", space included.
    shownPage = shown.mid(prefix.size());
}

QTEST_MAIN(tst_BagLinePageInApp)
#include "tst_BagLinePageInApp.moc"
