/*
 * Drives the running app through adding products to the bag by number, once per market row,
 * checking both what the screen shows and what the models hold. Each row starts with a fresh
 * storage folder and a fresh app from init, and cleanup tears both down. The journey is one long
 * sequence: later steps count on the bag left by earlier ones, so they can't be reordered or run
 * alone. Since a failed check inside a helper returns only from that helper, the journey asks
 * QTest::currentTestFailed after the longer ones.
 */
#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/model/RecordListModel.h"
#include "search/model/presentation/SearchPresentationModel.h"
#include "search/model/vo/SearchedProductVO.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"
#include "wishlist/model/WishlistModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Scans the rows the menu currently shows and returns the position of the first whose view
// matches, or -1 if there is none. The position holds only until the rows are rebuilt, so look it
// up right before use.
int rowOf(const MenuPanel* menu, const QString& view)
{
    const QVariantList rows = menu->property("dataProvider").toList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value(MenuEntry::VIEW).toString() == view)
            return i;
    }
    return -1;
}

// Asks the list for its delegate at the index, then takes the element held in that delegate's
// "item" property. Returns null while the delegate doesn't exist, so callers poll it; holder
// starts as null so that a failed invoke gives the same answer.
QQuickItem* rowAt(QQuickItem* list, int index)
{
    QQuickItem* holder = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, holder),
                              Q_ARG(int, index));
    return holder ? holder->property("item").value<QQuickItem*>() : nullptr;
}
} // namespace

// A customer in demonstration mode from the app's first start, on packaged answers only: quick
// order opened from the menu, a product added by its number, the bag icon showing it, the same
// product again merged into one line, a number no brochure holds refused with the error line,
// and the bag opened from the icon.
class tst_CustomerQuickAddDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addByNumberFromTheMenu_data();
    void addByNumberFromTheMenu();

private:
    // Picks the first product the search finds for a word of its name.
    void pickFromTheSearch(const QString& word);
    // Looks the element up by name on each call instead of keeping a pointer, so a check after a
    // screen change doesn't use an element of the earlier screen.
    QQuickItem* part(const QString& name) { return demo_sign_in::part(*m_running, name); }
    // Expected wording comes from the running app's own language resource, so the same comparison
    // works for both markets.
    QString text(const QString& key) const
    {
        return m_running->context->get<LanguageModel>()->languageResourceVO().text(key);
    }
    // Sets the property directly, without key events. The journey also calls this inside a polled
    // condition, which enters the number again on each try until its product is known.
    void typeNumber(const QString& number)
    {
        part("searchProductInput")->setProperty("displayText", number);
    }
    // Waits for the window to settle before grabbing it. The step and the market are both in the
    // file name, so "badge" for "UK" gives CustomerQuickAdd_badge_UK.png and the two rows don't
    // overwrite each other.
    void shoot(const QString& what, const QString& market)
    {
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(grabSettled(m_running->window)
                    .save(screenshotPath(QString("CustomerQuickAdd_%1_%2.png").arg(what, market))));
    }
    // Every text of the settled screen on top is drawn whole inside the window.
    void verifyTextsWhole()
    {
        QVERIFY(waitUntilSettled(m_running->window));
        const QStringList cut = textsCutOrOutside(m_running->navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Declared before the app so that, members being destroyed in reverse order, the storage
    // outlives it even without cleanup.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
};

void tst_CustomerQuickAddDemoJourney::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // Drops persisted state held in memory by the previous row. It comes after the new storage is
    // in place and before the app is built, so the app starts without the earlier customer's data.
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
}

void tst_CustomerQuickAddDemoJourney::cleanup()
{
    // Teardown runs in dependency order: the alert is closed while the app still exists, the app
    // goes next, then the static state that would otherwise leak into the next row, and the
    // storage last.
    AlertManager::closeAlert();
    m_running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_CustomerQuickAddDemoJourney::addByNumberFromTheMenu_data()
{
    // The column names and types must match the QFETCH lines in the test function, as Qt Test
    // looks them up by name at run time.
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("landsOn");
    QTest::addColumn<bool>("fromTheMenu");
    // A word of a product's name in the market's brochures.
    QTest::addColumn<QString>("word");

    // The UK customer browses from the start and opens quick order from the menu.
    QTest::newRow("UK") << "UK"
                        << "UserTypeSelfApptView" << true << "velvet";
    // A right-to-left market whose customers need a representative before browsing: the
    // brochures are asked for and the screen is pushed as the menu pushes it.
    QTest::newRow("AE") << "AE"
                        << "UserTypeView" << false << "مخملي";
}

void tst_CustomerQuickAddDemoJourney::addByNumberFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(QString, landsOn);
    QFETCH(bool, fromTheMenu);
    QFETCH(QString, word);
    chooseDemoMarket(*m_running, market, landsOn);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();
    // Created before any navigation so that it catches the menu index event raised while quick
    // order opens, which is checked further down.
    BusRecorder recorder(m_running->bus);
    auto* brochures = m_running->context->get<BrochureModel>();
    if (fromTheMenu) {
        demo_sign_in::tap(*m_running, "shopBrochureCircle");
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("UserTypeView"),
                                  10000);
        demo_sign_in::tap(*m_running, "continueLink");
        QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!brochures->brochuresCollection.isEmpty(), 30000);
        // Raised by hand so the menu's rows are refreshed now that the brochures are loaded; the
        // quick order row is then polled for, as it may not appear at once.
        m_running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
        MenuPanel* menu = m_running->app->menuPanel();
        QVERIFY(menu);
        QTRY_VERIFY(rowOf(menu, ViewConstants::QUICK_ADD_VIEW) >= 0);
        menu->pick(rowOf(menu, ViewConstants::QUICK_ADD_VIEW));
    } else {
        brochures->loadBrochureList();
        QTRY_VERIFY_WITH_TIMEOUT(!brochures->brochuresCollection.isEmpty(), 30000);
        // Opened from elsewhere than the menu: the done button and the market's brochure.
        navigator->pushView(QStringLiteral("CustomerQuickAddView"), 2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("CustomerQuickAddView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("searchProductInput"), 10000);

    // Opening.
    QCOMPARE(part("searchProductInput")->property("displayText").toString(),
             text("quick_add_search"));
    // The opening state is a prompt in the number field, quantity 1, Add disabled and no
    // description. The same state is checked again after a successful add.
    QCOMPARE(part("quantityInput")->property("displayText").toString(), QStringLiteral("1"));
    QVERIFY(!part("addButton")->isEnabled());
    QVERIFY(!part("productDescription")->isVisible());
    QCOMPARE(part("menuButton")->isVisible(), fromTheMenu);
    QCOMPARE(part("btnContainer")->isVisible(), !fromTheMenu);
    QCOMPARE(part("brochureInput")->property("selectedIndex").toInt(),
             fromTheMenu ? brochures->selectedBrochureIndex : brochures->mrktDefaultBrIndex);
    QCOMPARE(recorder.last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 2);

    // The demo brochures' products are stored as their data arrive.
    QTRY_VERIFY_WITH_TIMEOUT((typeNumber("1007"), part("productDescription")->isVisible()), 30000);
    QVERIFY(part("addButton")->isEnabled());
    // The name stands under the number and the quantity, with Add directly under it.
    QTRY_VERIFY(part("productDescription")->y() > part("quantityInput")->y());
    QTRY_VERIFY(part("addButton")->y() > part("productDescription")->y());
    shoot("described", market);
    verifyTextsWhole();
    verifyMirrored(market, QStringLiteral("customerQuickAddView"), navigator->activeView());

    auto* bag = m_running->context->get<WishlistModel>();
    QQuickItem* icon = part("iconWithDetail");
    QVERIFY(icon);
    demo_sign_in::tap(*m_running, "addButton");
    // The count is polled, but the form checks below are immediate: the fields must already be
    // reset once the icon shows the new count.
    QTRY_COMPARE(icon->property("count").toInt(), 1);
    QCOMPARE(part("searchProductInput")->property("displayText").toString(),
             text("quick_add_search"));
    QCOMPARE(part("quantityInput")->property("displayText").toString(), QStringLiteral("1"));
    QVERIFY(!part("productDescription")->isVisible());
    QVERIFY(!part("addButton")->isEnabled());
    QTRY_VERIFY(findItemNamed(icon, "bagCount")->isVisible());
    shoot("badge", market);
    verifyTextsWhole();

    typeNumber("1007");
    demo_sign_in::tap(*m_running, "addButton");
    // The icon counts pieces while the bag holds lines: 1 + 1 of the same product gives a count of
    // 2 but an items size of 1.
    QTRY_COMPARE(icon->property("count").toInt(), 2);
    QCOMPARE(bag->items().size(), 1);

    typeNumber("99999");
    // An unknown number hides the description at once, yet the error line is awaited only after
    // Add is tapped. The bag must still have its single line afterwards.
    QVERIFY(!part("productDescription")->isVisible());
    demo_sign_in::tap(*m_running, "addButton");
    QTRY_VERIFY(part("errorText")->isVisible());
    QCOMPARE(part("errorText")->property("text").toString(), text("quick_add_error_id"));
    QCOMPARE(bag->items().size(), 1);
    shoot("error", market);
    verifyTextsWhole();

    pickFromTheSearch(word);
    if (QTest::currentTestFailed())
        return;

    // The product picked from the search was only filled in, not added, so the bag opens with the
    // one line from before.
    demo_sign_in::tap(*m_running, "iconWithDetail");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("WishlistView"), 10000);
    shootJourneyEnd(m_running->window, "CustomerQuickAdd", market);
    verifyTextsWhole();
}

// The search icon opens the product search as a picker; a tapped product fills the number
// field and the description.
void tst_CustomerQuickAddDemoJourney::pickFromTheSearch(const QString& word)
{
    auto* icon = part("searchProductInput")->findChild<QQuickItem*>("icon");
    QVERIFY(icon && icon->isVisible());
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(icon));
    // A QPointer turns null when its object is deleted, which is how the end of this function
    // detects that the pop-over has closed.
    QPointer<PopOverView> search = m_running->context->get<GlobalViewManager>()->searchPopOver();
    QVERIFY(search);
    // Waits until the pop-over has reached the top of its parent, so later clicks aren't aimed at
    // a moving target.
    QTRY_COMPARE_WITH_TIMEOUT(search->y(), 0.0, 10000);
    auto* pm = search->property("presentationModel").value<SearchPresentationModel*>();
    QVERIFY(pm && pm->isPicker());
    auto* box = search->property("searchInputBox").value<QQuickItem*>();
    box->property("formItem")
        .value<QObject*>()
        ->property("txt")
        .value<QObject*>()
        ->setProperty("text", word);
    // Invokes the search step directly in place of a key press, after the text has been set on the
    // inner field.
    QMetaObject::invokeMethod(search, "enterStep");
    auto* list = search->findChild<QQuickItem*>("resultList");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && pm->rows()->count() > 0, 20000);
    // Results can begin with header rows, which carry no product to pick. With one header followed
    // by a product, the loop stops at index 1.
    int index = 0;
    while (index < pm->rows()->count() &&
           pm->rows()->get(index).value("itemType").toString() == SearchedProductVO::ITEM_HEADER)
        ++index;
    const ProductVO product = pm->rows()->get(index).value("product").value<ProductVO>();
    QVERIFY(!product.productID.isEmpty());
    // The list may create its delegates later than the model gets its rows, so the lookup is
    // repeated until it yields an element.
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = rowAt(list, index)));
    // The click point is computed from the row's position, so the layout has to be at rest first.
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(row));

    QTRY_VERIFY_WITH_TIMEOUT(!search, 10000);
    QCOMPARE(part("searchProductInput")->property("displayText").toString(), product.productID);
    QVERIFY(part("productDescription")->isVisible());
    QCOMPARE(part("productDescription")->property("text").toString(), product.productName);
}

// Supplies main for this test. The moc output is included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(tst_CustomerQuickAddDemoJourney)
#include "tst_CustomerQuickAddDemoJourney.moc"
