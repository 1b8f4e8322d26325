/*
 * Runs the whole application for each test row and checks quick add from sign-in to a line in the
 * bag. init starts the app, a helper signs the demo representative in, openQuickAddFromTheMenu
 * brings the screen up, and the test then reads and sets its items by object name. Sign-in has to
 * come before the menu step. A failed check inside a helper returns from that helper only, so the
 * tests ask QTest::currentTestFailed after such calls before they go on.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/Assets.h"
#include "offers/model/OffersModel.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoRepresentativeRows.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"
#include "wishlist/model/IWishlistModel.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

#include <memory>

// Demonstration mode without a network: the demo representative signs in, the item catalogue
// loads from the packaged answer through the native loader without the retry alert, and quick
// add opened from its menu entry adds a catalogue line to the bag.
class tst_QuickAddDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One touch device serves the whole run, and the sign-in helpers get it as an argument.
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    // Each journey starts the app on a fresh storage, and ends it before the storage goes.
    void init();
    void cleanup();
    void catalogueAndQuickAdd();
    void searchPromptIsDrawnWhole_data();
    void searchPromptIsDrawnWhole();
    void productNamedAsInTheBrochure_data();
    void productNamedAsInTheBrochure();

private:
    void openQuickAddFromTheMenu();
    // Looks the item up afresh on each call, so a test need not keep a pointer across a change of
    // screen.
    QQuickItem* find(const QString& name) const { return demo_sign_in::part(*m_running, name); }
    void tap(const QString& name) { demo_sign_in::tap(*m_running, name); }

    std::unique_ptr<TempAppStorage> m_storage;
    // Declared after m_storage, so destruction in reverse order also ends the app before its
    // storage.
    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

void tst_QuickAddDemoJourney::init()
{
    // The new storage comes first, then the process-wide persisted state is unloaded, and only
    // then is the app built, so that it starts from this row's storage.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
}

void tst_QuickAddDemoJourney::cleanup()
{
    m_running.reset();
    m_storage.reset();
}

// Reaches the screen through its menu row instead of pushing the view. The waits go in order: the
// row is listed, the navigator names the view, the search field exists and the window has settled.
void tst_QuickAddDemoJourney::openQuickAddFromTheMenu()
{
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    // The index is negative until the menu lists the entry, so the wait is on the index itself.
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, QStringLiteral("QuickAddView")) >= 0, 10000);
    // The release of a row that is not highlighted picks it, as a tap on the entry does.
    menu->releaseRow(menuRowOf(menu, QStringLiteral("QuickAddView")));
    ViewNavigator* navigator = m_running->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("QuickAddView"), 10000);
    // The class name above is the navigator's state only; finding the field shows that the
    // screen's items exist too.
    QTRY_VERIFY_WITH_TIMEOUT(find("searchProductInput"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
}

void tst_QuickAddDemoJourney::catalogueAndQuickAdd()
{
    chooseDemoMarket(*m_running, "FR");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    OffersModel* offers = m_running->context->get<OffersModel>();
    // Success is 1 in this flag with the failure flag at -1. Both are compared as integers, since
    // -1 would count as true in a boolean test.
    QTRY_COMPARE_WITH_TIMEOUT(offers->isRepItemDataLoadAndParsed, 1, 15000);
    QCOMPARE(offers->isRepItemLoadAndParseFail, -1);
    // Another alert may be open here; only one whose message has this code fails. The popup is
    // asked for its message only when an alert is open.
    QVERIFY(!AlertManager::isOpen() ||
            !AlertManager::alertPopup()->message().contains(QStringLiteral("A042")));
    QVERIFY(offers->getBrochurePackOrDemoItemByLineAndCampaignNo("1007", 1, 2027));

    IWishlistModel* wishlist = m_running->context->get<IWishlistModel>();
    // A baseline, so the checks after Add expect one more than before and don't depend on an empty
    // bag.
    const int before = wishlist->totalItemsLength();
    openQuickAddFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();

    // The search link's pop-over, opened and left with its back button, leaves the header's menu
    // button working.
    auto* manager = m_running->context->get<GlobalViewManager>();
    // The search starts at the input, so only an icon inside that field can match.
    QQuickItem* searchIcon =
        const_cast<QQuickItem*>(findItemNamed(find("searchProductInput"), "icon"));
    QVERIFY(searchIcon && searchIcon->isVisible());
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(searchIcon));
    QQuickItem* search = nullptr;
    // The assignment sits inside the condition so that each retry looks the view up again and
    // search ends up holding the visible one.
    QTRY_VERIFY_WITH_TIMEOUT((search = const_cast<QQuickItem*>(
                                  findItemNamed(m_running->window->contentItem(), "searchView"))) &&
                                 search->isVisible(),
                             10000);
    QVERIFY(waitUntilSettled(m_running->window));
    // Looked up inside the pop-over, so a button of the same name on the screen below is not
    // clicked.
    QTest::mouseClick(m_running->window, Qt::LeftButton, {},
                      sceneCentre(findItemNamed(search, "backButton")));
    // The pop-over may be removed or just hidden when it closes, and either one passes.
    QTRY_VERIFY_WITH_TIMEOUT(
        !findItemNamed(m_running->window->contentItem(), "searchView") ||
            !findItemNamed(m_running->window->contentItem(), "searchView")->isVisible(),
        10000);
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("QuickAddView"));
    // The same button opens and closes the menu, so the first tap's effect is awaited before the
    // second tap.
    tap("menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(manager->isMenuOpen(), 5000);
    tap("menuButton");
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isMenuOpen(), 5000);
    QVERIFY(waitUntilSettled(m_running->window));
    find("customerInput")->setProperty("displayText", QStringLiteral("Demo Customer"));
    find("searchProductInput")->setProperty("displayText", QStringLiteral("1007"));
    QTRY_VERIFY(find("productDescription")->isVisible());
    QVERIFY(waitUntilSettled(m_running->window));
    // This one image is both the saved screenshot and the source of the pixel checked below, so it
    // is taken after the window has settled.
    const QImage shot = m_running->window->grabWindow();
    QVERIFY(shot.save(screenshotPath("demo_QuickAddView_FR.png")));
    {
        const QStringList cut = textsCutOrOutside(navigator->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    // Add is drawn as the app's own filled button in the brand colour, like every other one.
    const QQuickItem* add = find("addButton");
    QVERIFY(add->isEnabled());
    QCOMPARE(add->property("styleClass").toString(), QStringLiteral("styleableButton"));
    // A point 6 units in from the left edge at half height, meant to hit the fill and not the
    // label.
    const QPointF corner = add->mapToScene({6, add->height() / 2});
    // Scene positions are logical while the image is in device pixels: at a ratio of 2, the point
    // (20, 300) is read at pixel (40, 600).
    const QColor drawn = shot.pixelColor(corner.toPoint() * shot.devicePixelRatio());
    QCOMPARE(drawn, findItemNamed(add, "fill")->property("color").value<QColor>());
    // The comparison above would accept a black fill drawn as black; lightness runs from 0 to 255,
    // so this rules out a near-black one.
    QVERIFY2(drawn.lightness() > 60, qPrintable(drawn.name()));

    tap("addButton");
    QTRY_COMPARE_WITH_TIMEOUT(wishlist->totalItemsLength(), before + 1, 10000);
    // The header's bag icon follows.
    QTRY_COMPARE(find("iconWithDetail")->property("count").toInt(), before + 1);
    QVERIFY(!AlertManager::isOpen());
}

void tst_QuickAddDemoJourney::searchPromptIsDrawnWhole_data()
{
    // signInForDemoRow is passed no market, so it depends on the row added here.
    addDemoRepresentativeRows({"UK", "FR", "AE"});
}

// The number field is capped well inside a 360 pixel window, so the market's prompt must fit it.
void tst_QuickAddDemoJourney::searchPromptIsDrawnWhole()
{
    signInForDemoRow(*m_running, m_touch);
    if (QTest::currentTestFailed())
        return;
    openQuickAddFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    const QQuickItem* field = findItemNamed(find("searchProductInput"), "numberField");
    QVERIFY(field);
    const QString prompt = field->property("text").toString();
    // An empty prompt would fit a field of any width, so it is ruled out before the measuring.
    QVERIFY2(!prompt.isEmpty() && !prompt.startsWith(u'['), qPrintable(prompt));
    const QString drawn = QStringLiteral("%1: %2 of %3 px")
                              .arg(prompt)
                              .arg(field->implicitWidth())
                              .arg(field->width());
    // The text must be neither elided nor wider than its item: a natural width of 150 in a field
    // of 140 fails the second check.
    QVERIFY2(!field->property("truncated").toBool(), qPrintable(drawn));
    QVERIFY2(field->implicitWidth() <= field->width(), qPrintable(drawn));
    {
        const QStringList cut = textsCutOrOutside(m_running->navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

void tst_QuickAddDemoJourney::productNamedAsInTheBrochure_data()
{
    addDemoRepresentativeRows({"UK", "FR", "AE"});
}

// A product typed by its number reads as the brochure's panel names it, in the market's language.
void tst_QuickAddDemoJourney::productNamedAsInTheBrochure()
{
    signInForDemoRow(*m_running, m_touch);
    if (QTest::currentTestFailed())
        return;
    // The number typed further down can be found only once the catalogue has been parsed.
    QTRY_COMPARE_WITH_TIMEOUT(m_running->context->get<OffersModel>()->isRepItemDataLoadAndParsed, 1,
                              15000);
    QByteArray contents;
    QVERIFY(Assets::read(
        m_running->context->get<AppConfigModel>()->getServiceURL(AppConstants::GET_BROCHURE_DATA),
        &contents));
    QString panelName;
    // A missing key gives an undefined value and then an empty array, so an answer of another
    // shape leaves panelName empty instead of failing here.
    for (const QJsonValue spread :
         QJsonDocument::fromJson(contents)["getBrochureDataResp"]["brochureData"]["spreads"]
             .toArray()) {
        for (const QJsonValue product : spread["products"].toArray()) {
            // The loop runs on after a match, so the last product with this number gives the name.
            // The data holds escaped ampersands: "A &amp; B" becomes "A & B".
            if (product["productId"].toString() == QLatin1String("1021"))
                panelName = product["name"].toString().replace("&amp;", "&");
        }
    }
    // Every string starts with the empty string, so without this check the last comparison would
    // prove nothing.
    QVERIFY(!panelName.isEmpty());
    openQuickAddFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    find("searchProductInput")->setProperty("displayText", QStringLiteral("1021"));
    QTRY_VERIFY(find("productDescription")->isVisible());
    const QString shown = find("productDescription")->property("text").toString();
    // Only the beginning is compared, so the description may carry more text after the name.
    QVERIFY2(shown.startsWith(panelName), qPrintable(shown + " / " + panelName));
}

QTEST_MAIN(tst_QuickAddDemoJourney)
#include "tst_QuickAddDemoJourney.moc"
