#include "addons/events/DealsModelEvent.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/MixedNumbers.h"
#include "support/OverlappingItems.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(root, name));
}

// The item lies wholly within the visible part of the scrolling area.
bool insideArea(QQuickItem* area, QQuickItem* item)
{
    const QRectF rect = item->mapRectToItem(area, item->boundingRect());
    return rect.top() >= -0.5 && rect.bottom() <= area->height() + 0.5;
}

// The texts drawn below root.
QStringList drawnTexts(const QQuickItem* root)
{
    QList<const QQuickItem*> items;
    texts_in_window::collect(root, items);
    QStringList texts;
    for (const QQuickItem* item : std::as_const(items))
        texts << item->property("text").toString();
    return texts;
}

// The names and descriptions of the deals all markets share, in English.
QStringList englishDealTexts()
{
    QByteArray contents;
    if (!Assets::read(QStringLiteral("assets/json/getDeals.json"), &contents))
        return {};
    const QJsonObject answer = QJsonDocument::fromJson(contents).object();
    QStringList texts;
    for (const QJsonValue& deal : answer["getDealsResp"]["result"]["Deals"].toArray()) {
        for (const char* member : {"ProductName", "Description"}) {
            if (const QString text = deal[member].toString(); !text.isEmpty())
                texts << text;
        }
    }
    return texts;
}

// The texts drawn below root that hold a shared English deal text.
QStringList englishShown(const QQuickItem* root)
{
    QStringList shown;
    const QStringList english = englishDealTexts();
    for (const QString& text : drawnTexts(root)) {
        if (std::any_of(english.cbegin(), english.cend(),
                        [&text](const QString& words) { return text.contains(words); }))
            shown << text;
    }
    return shown;
}

QStringList rowNames(QObject* pm)
{
    QStringList names;
    for (const QVariant& row : pm->property("rows").toList())
        names.append(row.toMap().value("productName").toString());
    return names;
}
} // namespace

// The demonstration representative buys deals from the menu on the packaged answers only:
// one through the pop-over with variant rows, one through the single quantity box, each
// ending on the confirmation, whose link leads back to the deals on the bought deal's tab.
class tst_DealsDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void buyDealsFromTheMenu_data();
    void buyDealsFromTheMenu();
    void variantRowsOfADeal();
    void keypadShowsTheBox_data();
    void keypadShowsTheBox();
    void keypadBringsBackARowAddedWhileScrolled();
    void itemNumberInTheMarketsDigits_data();
    void itemNumberInTheMarketsDigits();
    void dealScreensInTheMarketsDigits_data();
    void dealScreensInTheMarketsDigits();

private:
    void tapIn(QQuickItem* root, const QString& name);
    void shoot(const QString& name, const QString& market);
    void verifyTextsWhole(const QQuickItem* root);
    void verifyInTheLanguage(const QQuickItem* root, const QString& market, const QString& text);
    QObject* dealsScreen(int tab);
    QQuickItem* openDeal(QObject* pm, int row, const QString& popOverClass);
    void buy(QQuickItem* popOver, const QString& mirroredIn = QString());
    QObject* signInToDeals(const QString& market, bool firstLogin);
    QObject* openDealsIn(const QString& market, const QString& language);
    void verifyInTheMarketsDigits(const QQuickItem* root, const QString& where);
    QQuickItem* openMoreDeal(int row, const QString& popOverClass, int extraRows);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_DealsDemo::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_DealsDemo::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

void tst_DealsDemo::tapIn(QQuickItem* root, const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = const_cast<QQuickItem*>(findItemNamed(root, name))) &&
                                 item->isVisible() && item->isEnabled() && item->width() > 0,
                             10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_DealsDemo::shoot(const QString& name, const QString& market)
{
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_%1_%2.png").arg(name, market))));
}

// Every text of the settled root is drawn whole inside the window.
void tst_DealsDemo::verifyTextsWhole(const QQuickItem* root)
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(root);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The text is drawn below the settled root, and in a market of another language no English
// name or description of the shared deals is.
void tst_DealsDemo::verifyInTheLanguage(const QQuickItem* root, const QString& market,
                                        const QString& text)
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList texts = drawnTexts(root);
    QVERIFY2(texts.contains(text), qPrintable(text + " not among: " + texts.join(u'|')));
    if (market == u"UK")
        return;
    QVERIFY(englishDealTexts().size() > 5);
    const QStringList english = englishShown(root);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// The deals screen on stage with the list of that tab built.
QObject* tst_DealsDemo::dealsScreen(int tab)
{
    ViewNavigator* navigator = m_app->navigator();
    // The class is named as the view is asked for; the view is active once its transition ends.
    if (!QTest::qWaitFor(
            [navigator] {
                return navigator->activeViewClass() == "DealsView" && navigator->activeView();
            },
            10000))
        return nullptr;
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    if (!pm || !QTest::qWaitFor(
                   [pm, tab] {
                       const QString page =
                           tab == 0 ? "Deal Central:Deal of the day" : "Deal Central:More Deals";
                       return pm->property("lastSelectedTab").toInt() == tab &&
                              pm->property("pageName").toString() == page &&
                              !pm->property("rows").toList().isEmpty();
                   },
                   10000))
        return nullptr;
    return pm;
}

QQuickItem* tst_DealsDemo::openDeal(QObject* pm, int row, const QString& popOverClass)
{
    QQuickItem* view = m_app->navigator()->activeView();
    tapIn(view, "dealRow" + QString::number(row));
    QQuickItem* popOver = nullptr;
    const bool settled = QTest::qWaitFor(
        [&] {
            popOver = view->property("detailPopOver").value<QQuickItem*>();
            return popOver && popOver->property("settled").toBool();
        },
        10000);
    Q_UNUSED(pm);
    // A pop-over still moving in is not one to tap in.
    if (settled && QString(popOver->metaObject()->className()).startsWith(popOverClass))
        return popOver;
    return nullptr;
}

// Bought through the confirm overlay; given a market, the overlay and the confirmation are
// checked as drawn mirrored there.
void tst_DealsDemo::buy(QQuickItem* popOver, const QString& mirroredIn)
{
    tapIn(popOver, "addBtn");
    QQuickItem* overlay = const_cast<QQuickItem*>(findItemNamed(popOver, "purchaseOverlay"));
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible() && overlay->y() + overlay->height() <= popOver->height() + 1);
    if (!mirroredIn.isEmpty()) {
        QVERIFY(waitUntilSettled(m_app->window));
        verifyMirrored(mirroredIn, "purchaseOverlay", overlay);
    }
    tapIn(popOver, "purchaseButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("DealsConfirmationView"), 10000);
    QTRY_VERIFY(m_app->navigator()->activeView());
    if (!mirroredIn.isEmpty()) {
        QVERIFY(waitUntilSettled(m_app->window));
        verifyMirrored(mirroredIn, "DealsConfirmationView", m_app->navigator()->activeView());
    }
}

void tst_DealsDemo::buyDealsFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The deal of the day's name and its first shade in stock, as the market's catalogue names
    // them.
    QTest::addColumn<QString>("dealName");
    QTest::addColumn<QString>("shade");
    QTest::newRow("left to right") << "FR" << false << "Rouge à lèvres Velours"
                                   << "corail";
    QTest::newRow("UK") << "UK" << false << "Velvet Lip Colour"
                        << "Coral";
    QTest::newRow("right to left, first login") << "AE" << true << "أحمر شفاه مخملي"
                                                << "مرجاني";
}

QObject* tst_DealsDemo::signInToDeals(const QString& market, bool firstLogin)
{
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return nullptr;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return nullptr;
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    if (!menu ||
        !QTest::qWaitFor([menu] { return menuRowOf(menu, ViewConstants::DEALS_CENTRAL) >= 0; }))
        return nullptr;
    menu->pick(menuRowOf(menu, ViewConstants::DEALS_CENTRAL));
    return dealsScreen(0);
}

// The representative of the market and language, signed in, on the deals screen. Egypt's menu
// has no deals row: the screen is opened as that row opens it.
QObject* tst_DealsDemo::openDealsIn(const QString& market, const QString& language)
{
    if (language.isEmpty())
        chooseDemoMarket(*m_app, market);
    else
        chooseDemoMarket(*m_app, market, QStringLiteral("RepLoginView"), language);
    if (QTest::currentTestFailed())
        return nullptr;
    signInDemoRepresentative(*m_app, m_touch, false);
    if (QTest::currentTestFailed())
        return nullptr;
    m_app->navigator()->pushView(QStringLiteral("DealsView"), {});
    return dealsScreen(0);
}

void tst_DealsDemo::buyDealsFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, dealName);
    QFETCH(QString, shade);
    QObject* pm = signInToDeals(market, firstLogin);
    QVERIFY(pm);
    // The deal of the day and the sold-out one.
    QCOMPARE(rowNames(pm).size(), 2);
    QVERIFY(pm->property("rows").toList().at(1).toMap().value("inert").toBool());
    shoot("DealsView", market);
    verifyTextsWhole(m_app->navigator()->activeView());
    verifyMirrored(market, "DealsView", m_app->navigator()->activeView());
    verifyInTheLanguage(m_app->navigator()->activeView(), market, dealName);
    {
        // The pull indicator sits 5 units below the line under the instructions.
        const QQuickItem* view = m_app->navigator()->activeView();
        const QQuickItem* line = named(view, "instructionLine");
        QCOMPARE(named(view, "loadingGroup")->mapToScene({0, 0}).y(),
                 line->mapToScene({0, line->height()}).y() +
                     5 * view->property("scaleFactor").toDouble());
    }

    // A deal with variants: one of the first variant, confirmed as one unit.
    QQuickItem* popOver = openDeal(pm, 0, "DealsDetailView");
    QVERIFY(popOver);
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(popOver, "quantityBox"));
    QVERIFY(box);
    box->setProperty("displayText", "1");
    QTRY_VERIFY(findItemNamed(popOver, "addBtn")->isEnabled());
    shoot("DealsDetailView", market);
    verifyTextsWhole(popOver);
    verifyInTheLanguage(popOver, market, dealName);
    verifyInTheLanguage(popOver, market, shade);
    {
        // The variation row's drop-down, quantity box and remove icon side by side.
        const QQuickItem* row = named(popOver, "variationRows")->childItems().first();
        const QStringList crossing =
            overlappingItems({named(row, "variationsDropDown"), named(row, "quantityBox"),
                              named(row, "removeIcon")});
        QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(u'\n')));
        verifyMirrored(market, "DealsDetailView", row);
    }
    {
        // An added row draws its remove icon, and a tap on it takes the row away.
        QQuickItem* rows = named(popOver, "variationRows");
        tapIn(popOver, "addMoreLink");
        QTRY_COMPARE(rows->childItems().size(), 2);
        QQuickItem* icon = named(rows->childItems().last(), "removeIcon");
        QVERIFY(icon->isVisible());
        const QObject* picture = icon->property("image").value<QObject*>();
        QVERIFY(picture);
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
        QVERIFY(!picture->property("source").toUrl().isEmpty());
        QVERIFY(waitUntilSettled(m_app->window));
        QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(icon));
        QTRY_COMPARE(rows->childItems().size(), 1);
    }
    buy(popOver, market);
    QObject* rule = m_app->navigator()->activeView()->property("rule").value<QObject*>();
    QVERIFY(rule);
    QVERIFY(rule->property("showsTotals").toBool());
    QCOMPARE(rule->property("totalUnits").toString(), QString("1"));
    QCOMPARE(rule->property("totalPrice").toString(),
             Utils::getLocaleCurrency(Money::fromDecimalText(u"6.49")));
    shootJourneyEnd(m_app->window, "Deals", market);
    verifyTextsWhole(m_app->navigator()->activeView());
    // The forward arrow of the link points the way the market reads.
    const QQuickItem* link = findItemNamed(m_app->navigator()->activeView(), "continueLink");
    QVERIFY(link);
    const QObject* arrow = link->property("icon").value<QObject*>();
    QVERIFY(arrow);
    QCOMPARE(arrow->property("mirror").toBool(), AppConstants::IS_RTL());
    QCOMPARE(AppConstants::IS_RTL(), market == "AE");
    tapIn(m_app->navigator()->activeView(), "continueLink");

    // Back on the deal of the day; a more deal without real variants.
    pm = dealsScreen(0);
    QVERIFY(pm);
    QQuickItem* tabBar =
        const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), "dealsTabBar"));
    QVERIFY(tabBar);
    tabBar->setProperty("selectedIndex", 1);
    pm = dealsScreen(1);
    QVERIFY(pm);
    QCOMPARE(rowNames(pm).size(), 3);
    popOver = openDeal(pm, 0, "DealsDetailNoVariantView");
    QVERIFY(popOver);
    QQuickItem* qty = const_cast<QQuickItem*>(findItemNamed(popOver, "qtyBox"));
    QVERIFY(qty);
    QVERIFY(!findItemNamed(popOver, "addBtn")->isEnabled());
    qty->setProperty("displayText", "1");
    QTRY_VERIFY(findItemNamed(popOver, "addBtn")->isEnabled());
    shoot("DealsDetailNoVariantView", market);
    verifyTextsWhole(popOver);
    verifyMirrored(market, "DealsDetailNoVariantView", popOver);
    verifyInTheLanguage(popOver, market, rowNames(pm).first());
    buy(popOver);
    tapIn(m_app->navigator()->activeView(), "continueLink");
    QVERIFY(dealsScreen(1));
}

// The rows of a deal with three named variants: at most 20, the footer instead of the link at
// 20, the link back after a removal; the same variant twice counts twice; Cancel keeps the
// rows; a second Purchase tap sends nothing more.
void tst_DealsDemo::variantRowsOfADeal()
{
    QObject* pm = signInToDeals("FR", false);
    QVERIFY(pm);
    QQuickItem* tabBar =
        const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), "dealsTabBar"));
    tabBar->setProperty("selectedIndex", 1);
    pm = dealsScreen(1);
    QVERIFY(pm);
    QQuickItem* popOver = openDeal(pm, 1, "DealsDetailView");
    QVERIFY(popOver);
    QQuickItem* rows = const_cast<QQuickItem*>(findItemNamed(popOver, "variationRows"));
    QQuickItem* link = const_cast<QQuickItem*>(findItemNamed(popOver, "addMoreLink"));
    QVERIFY(rows && link && link->isVisible());
    tapIn(popOver, "addMoreLink");
    QTRY_COMPARE(rows->childItems().size(), 2);
    for (int i = 2; i < 25; ++i)
        QMetaObject::invokeMethod(popOver, "addRow", Q_ARG(QVariant, true));
    QCOMPARE(rows->childItems().size(), 20);
    QCOMPARE(link->property("text").toString(), marketText(*m_app, "chk_offr_dtl_add_more_footer"));
    // A row's remove icon (the rows below the fold are not in the window to be tapped).
    QQuickItem* last = rows->childItems().last();
    QVERIFY(findItemNamed(last, "removeIcon")->isVisible());
    QVERIFY(!findItemNamed(rows->childItems().first(), "removeIcon")->isVisible());
    QMetaObject::invokeMethod(last, "removeComp");
    QTRY_COMPARE(rows->childItems().size(), 19);
    QCOMPARE(link->property("text").toString(), marketText(*m_app, "chk_offr_dtl_add_more_lnk"));

    // The first variant in the first two rows.
    QObject* detail = popOver->property("presentationModel").value<QObject*>();
    QVERIFY(!findItemNamed(popOver, "addBtn")->isEnabled());
    for (int row : {0, 1}) {
        auto* box =
            const_cast<QQuickItem*>(findItemNamed(rows->childItems().at(row), "quantityBox"));
        QVERIFY(box);
        box->setProperty("displayText", row == 0 ? "2" : "3");
    }
    QTRY_COMPARE(detail->property("totalQuantity").toInt(), 5);
    tapIn(popOver, "addBtn");
    QTRY_COMPARE(detail->property("overlayQuantity").toString(), QString("5"));
    QTRY_VERIFY(findItemNamed(popOver, "purchaseOverlay")->isVisible());
    tapIn(popOver, "cancelButton");
    QTRY_VERIFY(!findItemNamed(popOver, "dimmingLayer")->isVisible());
    QCOMPARE(rows->childItems().size(), 19);
    QCOMPARE(detail->property("totalQuantity").toInt(), 5);

    BusRecorder recorder(m_app->bus);
    tapIn(popOver, "addBtn");
    QQuickItem* overlay = const_cast<QQuickItem*>(findItemNamed(popOver, "purchaseOverlay"));
    QTRY_VERIFY(overlay->isVisible() && overlay->y() + overlay->height() <= popOver->height() + 1);
    QQuickItem* purchase = const_cast<QQuickItem*>(findItemNamed(popOver, "purchaseButton"));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(purchase));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(purchase));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("DealsConfirmationView"), 10000);
    QCOMPARE(recorder.count(DealsModelEvent::SUBMIT_DEALS_SUCCESS), 1);
}

// A deal of the second tab in its pop-over, with extra rows added at the top of the content.
QQuickItem* tst_DealsDemo::openMoreDeal(int row, const QString& popOverClass, int extraRows)
{
    if (!signInToDeals("FR", false))
        return nullptr;
    QQuickItem* tabBar = named(m_app->navigator()->activeView(), "dealsTabBar");
    if (!tabBar)
        return nullptr;
    tabBar->setProperty("selectedIndex", 1);
    QObject* pm = dealsScreen(1);
    QQuickItem* popOver = pm ? openDeal(pm, row, popOverClass) : nullptr;
    for (int i = 0; popOver && i < extraRows; ++i)
        QMetaObject::invokeMethod(popOver, "addRow", Q_ARG(QVariant, true));
    return popOver;
}

void tst_DealsDemo::keypadShowsTheBox_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("popOverClass");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("extraRows");
    QTest::newRow("with variants, the first row") << 1 << "DealsDetailView"
                                                  << "quantityBox" << 8;
    QTest::newRow("without variants") << 0 << "DealsDetailNoVariantView"
                                      << "qtyBox" << 0;
}

// On a pop-over short enough that the keypad's 130 hide the box, the area shrinks by 130 and
// half a second later the box is back in view; the area is whole again when the keypad closes.
void tst_DealsDemo::keypadShowsTheBox()
{
    QFETCH(int, row);
    QFETCH(QString, popOverClass);
    QFETCH(QString, box);
    QFETCH(int, extraRows);
    QQuickItem* popOver = openMoreDeal(row, popOverClass, extraRows);
    QVERIFY(popOver);
    QQuickItem* area = named(popOver, "content");
    QQuickItem* field = named(popOver, box);
    QVERIFY(area && field && named(field, "numberField"));
    QVERIFY(waitUntilSettled(m_app->window));
    const double scale = popOver->property("scaleFactor").toDouble();
    const double fieldTop = field->mapToItem(area, QPointF(0, 0)).y();
    popOver->setHeight(260 * scale + fieldTop / 2);
    const double full = area->height();
    QCOMPARE(full, popOver->height() - 130 * scale);
    QCOMPARE(area->property("contentY").toDouble(), 0.0);

    QMetaObject::invokeMethod(named(field, "numberField"), "tap");
    QCOMPARE(area->height(), full - 130 * scale);
    QVERIFY(!insideArea(area, field));
    QTRY_VERIFY(insideArea(area, field));
    QVERIFY(area->property("contentY").toDouble() > 0);

    QMetaObject::invokeMethod(named(field, "numberField"), "hideKeyboard");
    QTRY_COMPARE(area->height(), full);
}

// A row added while the content is scrolled moves it on by 80; that row's keypad puts the
// content 150 below where it stood when the row was added.
void tst_DealsDemo::keypadBringsBackARowAddedWhileScrolled()
{
    QQuickItem* popOver = openMoreDeal(1, "DealsDetailView", 10);
    QVERIFY(popOver);
    QQuickItem* area = named(popOver, "content");
    QQuickItem* rows = named(popOver, "variationRows");
    QVERIFY(area && rows);
    QVERIFY(waitUntilSettled(m_app->window));
    const double scale = popOver->property("scaleFactor").toDouble();
    area->setProperty("contentY", 40 * scale);
    QMetaObject::invokeMethod(popOver, "addRow", Q_ARG(QVariant, true));
    QCOMPARE(area->property("contentY").toDouble(), 120 * scale);
    QTRY_VERIFY(area->property("contentHeight").toDouble() - (area->height() - 130 * scale) >
                190 * scale);

    QQuickItem* field = named(rows->childItems().last(), "numberField");
    QVERIFY(field);
    QMetaObject::invokeMethod(field, "tap");
    QTRY_COMPARE(area->property("contentY").toDouble(), 190 * scale);
    QMetaObject::invokeMethod(field, "hideKeyboard");
}

void tst_DealsDemo::itemNumberInTheMarketsDigits_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::newRow("UK") << "UK" << QString();
    QTest::newRow("EG in Arabic") << "EG"
                                  << "ar";
}

// A deal's details name its item by the deal's number, written in the market's digits.
void tst_DealsDemo::itemNumberInTheMarketsDigits()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QObject* pm = openDealsIn(market, language);
    QVERIFY(pm);
    QQuickItem* popOver = openDeal(pm, 0, "DealsDetailView");
    QVERIFY(popOver);
    const QString dealId = popOver->property("deal").toMap().value("dealId").toString();
    QVERIFY(!dealId.isEmpty());
    const QQuickItem* item = named(popOver, "itemID");
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible());
    QCOMPARE(item->property("text").toString(),
             marketText(*m_app, "ded_item") + "#" + MarketDigits::of(dealId));
    QCOMPARE(shownWithDigitsOf(item, !MarketDigits::arabicIndic()), QStringList());
    shoot("DealsDetailItem", market + language);
}

// Every text shown below the settled root has its digits in the market's numbering system.
void tst_DealsDemo::verifyInTheMarketsDigits(const QQuickItem* root, const QString& where)
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList other = shownWithDigitsOf(root, !MarketDigits::arabicIndic());
    QVERIFY2(other.isEmpty(), qPrintable(where + u'\n' + other.join(u'\n')));
    const QStringList mixed = screenMixingNumberingSystems(root);
    QVERIFY2(mixed.isEmpty(), qPrintable(where + u'\n' + mixed.join(u'\n')));
}

void tst_DealsDemo::dealScreensInTheMarketsDigits_data()
{
    itemNumberInTheMarketsDigits_data();
}

// The deals list, both pop-overs with their saving and summary overlay, and the confirmation
// write every number in the market's digits.
void tst_DealsDemo::dealScreensInTheMarketsDigits()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QObject* pm = openDealsIn(market, language);
    QVERIFY(pm);
    verifyInTheMarketsDigits(m_app->navigator()->activeView(), "deals of the day");
    if (QTest::currentTestFailed())
        return;

    QQuickItem* popOver = openDeal(pm, 0, "DealsDetailView");
    QVERIFY(popOver);
    verifyInTheMarketsDigits(popOver, "deal with variants");
    if (QTest::currentTestFailed())
        return;
    named(popOver, "quantityBox")->setProperty("displayText", "2");
    tapIn(popOver, "addBtn");
    QQuickItem* overlay = named(popOver, "purchaseOverlay");
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible() && overlay->y() + overlay->height() <= popOver->height() + 1);
    verifyInTheMarketsDigits(overlay, "purchase summary");
    if (QTest::currentTestFailed())
        return;
    tapIn(popOver, "purchaseButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("DealsConfirmationView"), 10000);
    QTRY_VERIFY(m_app->navigator()->activeView());
    verifyInTheMarketsDigits(m_app->navigator()->activeView(), "confirmation");
    if (QTest::currentTestFailed())
        return;
    tapIn(m_app->navigator()->activeView(), "continueLink");

    QVERIFY(dealsScreen(0));
    named(m_app->navigator()->activeView(), "dealsTabBar")->setProperty("selectedIndex", 1);
    pm = dealsScreen(1);
    QVERIFY(pm);
    verifyInTheMarketsDigits(m_app->navigator()->activeView(), "more deals");
    if (QTest::currentTestFailed())
        return;
    popOver = openDeal(pm, 0, "DealsDetailNoVariantView");
    QVERIFY(popOver);
    named(popOver, "qtyBox")->setProperty("displayText", "2");
    QTRY_VERIFY(named(popOver, "addBtn")->isEnabled());
    verifyInTheMarketsDigits(popOver, "deal without variants");
    // A percentage in Arabic-Indic digits takes the Arabic percent sign.
    const QString saving = named(popOver, "savePercentageLbl")->property("text").toString();
    const QChar percent = MarketDigits::arabicIndic() ? QChar(0x066A) : QChar(u'%');
    QVERIFY2(saving.endsWith(percent) && saving.count(u'%') + saving.count(QChar(0x066A)) == 1,
             qPrintable(saving));
    shoot("DealsDetailNoVariantDigits", market + language);
}

QTEST_MAIN(tst_DealsDemo)
#include "tst_DealsDemo.moc"
