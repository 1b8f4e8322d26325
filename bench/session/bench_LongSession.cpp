// A long session in the demonstration app as it ships (offscreen, on the packaged answers, with
// the app's own log set-up and its animations): the demonstration representative signs in, then
// each round opens every screen the menu offers by tapping its row (but the sign-out, the lock,
// sharing and the sibling app, which end the session or leave for the desktop's browser) and
// leaves it by the menu's dashboard row, or by its back button where it has no menu button;
// opens the brochure viewer from the shelf and pages through its 100 spreads; and goes through
// the checkout from the saved orders to the confirmation, the order placed from the review
// without the availability check (its packaged answer lists the same lines every time). After
// each round the scene settles, the QML engine collects its garbage and the deferred deletions
// run; then the round prints the resident memory (/proc/self/statm), the live QObjects, the
// live objects QML made, the live QML components, the live presentation models and the
// handlers on the event bus.
// Goals: resident memory after the last round within 5 MB of round 2, and no count higher after
// the last round than after round 2. The comparison is printed; a missed goal exits non-zero.
//
// Live objects are counted by walking every object tree from the application object, every
// window (and its scene's items, which a repeater or a view parents by item only), the QML
// engine and its root objects, the container and each of its beans and the event bus. The
// count cannot see an object that has no parent in any of those trees: objects JavaScript made
// without a parent, QQmlContexts, the engine's type and component caches, C++ objects held by
// pointer alone (timers, network replies, the key store's jobs) and objects of other threads.
// Growth among those shows in the resident memory only.
//
// The packaged brochures hold ten spreads; the app reads its packaged files from a temporary
// folder of the benchmark's (BEXA_ASSETS_DIR): the packaged assets, linked, but for a brochure
// answer of 100 spreads, the packaged spreads repeated under new ids. Run it offline, as
// `unshare -n sh -c "ip link set lo up && build/default/bin/bench_LongSession"`. --rounds=N
// runs N rounds; --short two rounds paging ten spreads, for the pass among the tests.

#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/viewer/model/presentation/BrochureViewRule.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "shell/consts/ViewConstants.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/DemoSteps.h"
#include "support/QuickSettle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
constexpr double MEMORY_GOAL_MB = 5;
constexpr int SPREADS = 100;
// The round the others are compared with: the first fills the caches a session fills once.
constexpr int REFERENCE_ROUND = 2;
const QString MARKET = QStringLiteral("UK");
using VC = ViewConstants;
// The dashboard's screen; its menu row is VC::ORDER_DASHBOARD_VIEW.
const QString DASHBOARD = QStringLiteral("OrderDashboardView");
// Rows left out: the sign-out notice and the lock end the session, sharing and the sibling app
// leave for the desktop's browser.
const QStringList LEAVING_ROWS = {VC::LOGOUT_VIEW, VC::TYPE_SHARE_APP, VC::BEXA_GLIMRA,
                                  VC::TYPE_LOCKAPP};

int g_rounds = 20;
int g_spreads = SPREADS;

struct Census {
    double residentMb = 0;
    int objects = 0;
    int qmlObjects = 0;
    int components = 0;
    int presentationModels = 0;
    int busHandlers = 0;
    // Live objects by class, to name what grew.
    QHash<QByteArray, int> classes;
};
std::vector<Census> g_census;

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / (1024 * 1024) : 0;
}

// Every object below the roots, by QObject parent and, for items, by parent item.
QSet<QObject*> liveObjects(const QList<QObject*>& roots)
{
    QSet<QObject*> seen;
    QList<QObject*> pending = roots;
    while (!pending.isEmpty()) {
        QObject* object = pending.takeLast();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        pending += object->children();
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                pending.append(child);
        }
        if (auto* window = qobject_cast<QQuickWindow*>(object))
            pending.append(window->contentItem());
    }
    return seen;
}

// The class of an object; a QML type without the number the engine gives each compilation of
// it, which changes when a screen's type is compiled again.
QByteArray typeName(const QObject* object)
{
    const QByteArray name = object->metaObject()->className();
    const int suffix = name.indexOf("_QMLTYPE_");
    return suffix < 0 ? name : name.left(suffix);
}

Census takeCensus(RunningApp& running)
{
    QList<QObject*> roots = {QCoreApplication::instance(), running.engine.get(),
                             running.context.get(), &running.bus};
    for (QWindow* window : QGuiApplication::allWindows())
        roots.append(window);
    roots += running.engine->rootObjects();
    for (const QString& id : running.context->ids())
        roots.append(running.context->byId(id));
    const QSet<QObject*> objects = liveObjects(roots);
    Census census;
    census.residentMb = residentMb();
    census.objects = int(objects.size());
    for (QObject* object : objects) {
        if (qmlContext(object))
            ++census.qmlObjects;
        if (qobject_cast<QQmlComponent*>(object))
            ++census.components;
        census.busHandlers += running.bus.handlerCount(object);
        ++census.classes[typeName(object)];
    }
    census.presentationModels = running.context->livePresentationModels();
    return census;
}

// Until nothing more goes: the engine's garbage, the deletions it and the screens deferred.
void collectGarbage(RunningApp& running)
{
    for (int pass = 0; pass < 3; ++pass) {
        running.engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The packaged assets, but for a brochure answer of g_spreads spreads: every packaged entry is
// linked, the answer written.
bool makeAssets(const QString& folder)
{
    const QDir packaged(QStringLiteral(BEXA_SOURCE_DIR "/assets"));
    QDir().mkpath(folder + QStringLiteral("/json"));
    for (const QString& entry : packaged.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("json") &&
            !QFile::link(packaged.filePath(entry), folder + u'/' + entry))
            return false;
    }
    const QDir answers(packaged.filePath(QStringLiteral("json")));
    for (const QString& entry : answers.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("getBrochureData.json") &&
            !QFile::link(answers.filePath(entry), folder + QStringLiteral("/json/") + entry))
            return false;
    }
    QFile source(answers.filePath(QStringLiteral("getBrochureData.json")));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QJsonObject answer = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject response = answer.value(QStringLiteral("getBrochureDataResp")).toObject();
    QJsonObject data = response.value(QStringLiteral("brochureData")).toObject();
    const QJsonArray packagedSpreads = data.value(QStringLiteral("spreads")).toArray();
    if (packagedSpreads.size() < 2)
        return false;
    QJsonArray spreads = {packagedSpreads.first()};
    for (int i = 1; spreads.size() < g_spreads; ++i) {
        QJsonObject spread =
            packagedSpreads.at(1 + (i - 1) % (packagedSpreads.size() - 1)).toObject();
        spread.insert(QStringLiteral("id"), QStringLiteral("SP-%1").arg(i));
        QJsonArray products;
        int number = 0;
        for (const QJsonValue& value : spread.value(QStringLiteral("products")).toArray()) {
            QJsonObject product = value.toObject();
            product.insert(QStringLiteral("id"), QStringLiteral("P%1-%2").arg(i).arg(number++));
            products.append(product);
        }
        spread.insert(QStringLiteral("products"), products);
        spreads.append(spread);
    }
    data.insert(QStringLiteral("spreads"), spreads);
    response.insert(QStringLiteral("brochureData"), data);
    answer.insert(QStringLiteral("getBrochureDataResp"), response);
    QFile written(folder + QStringLiteral("/json/getBrochureData.json"));
    return written.open(QIODevice::WriteOnly) && written.write(QJsonDocument(answer).toJson()) > 0;
}

class LongSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void rounds();

private:
    RunningApp& app() const { return *m_run->running; }
    QQuickItem* part(const QString& name) const { return demo_sign_in::part(app(), name); }
    void tapItem(QQuickItem* item);
    void openMenu();
    void openFromMenu(const QString& view);
    void closeScreen();
    QStringList menuScreens();
    void pageTheViewer();
    void swipe(QQuickItem* strip, int towards);
    void checkout();
    void tapInContent(const QString& name);
    void settle();

    std::unique_ptr<QTemporaryDir> m_assets;
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void LongSession::initTestCase()
{
    m_touch = QTest::createTouchDevice();
    m_assets = std::make_unique<QTemporaryDir>();
    const QString folder = m_assets->filePath(QStringLiteral("assets"));
    QVERIFY(makeAssets(folder));
    qputenv("BEXA_ASSETS_DIR", folder.toUtf8());
}

void LongSession::cleanupTestCase()
{
    m_run.reset();
    qunsetenv("BEXA_ASSETS_DIR");
    m_assets.reset();
}

void LongSession::settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 20000);
    QVERIFY(waitUntilSettled(app().window));
}

void LongSession::tapItem(QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(app().window));
    QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(item));
}

void LongSession::openMenu()
{
    auto* shell = app().context->get<GlobalViewManager>();
    settle();
    demo_sign_in::tap(app(), QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    QVERIFY(waitUntilSettled(app().window));
}

// The menu opened by its button and the row of that screen tapped, scrolled into view first;
// returns once the screen the row opens has replaced the one before and settled.
void LongSession::openFromMenu(const QString& view)
{
    const QPointer<QQuickItem> before = app().navigator()->activeView();
    openMenu();
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = app().app->menuPanel();
    const int row = menuRowOf(menu, view);
    QVERIFY2(row >= 0, qPrintable(view));
    auto* list = const_cast<QQuickItem*>(findItemNamed(menu, QStringLiteral("menuList")));
    QVERIFY(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                              Q_ARG(int, 3 /* ListView.Contain */));
    QQuickItem* rowItem = nullptr;
    QTRY_VERIFY((QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, rowItem),
                                           Q_ARG(int, row)),
                 rowItem));
    // The row is scrolled in between the list's top and the window's lower edge, which the
    // list may reach below.
    const auto shown = [&] {
        const double top = list->mapToScene(QPointF(0, 0)).y();
        const double bottom = std::min(list->mapToScene(QPointF(0, list->height())).y(),
                                       double(app().window->height()));
        const double rowTop = rowItem->mapToScene(QPointF(0, 0)).y();
        const double rowBottom = rowTop + rowItem->height();
        return rowTop < top - 0.5         ? rowTop - top
               : rowBottom > bottom + 0.5 ? rowBottom - bottom
                                          : 0;
    };
    list->setProperty("contentY", list->property("contentY").toDouble() + shown());
    // The list may end a little below the window: the row's middle, where the tap lands, is
    // what has to be in view.
    QTRY_VERIFY2(std::abs(shown()) < rowItem->height() / 2, qPrintable(view));
    tapItem(rowItem);
    ViewNavigator* navigator = app().navigator();
    QTRY_VERIFY2_WITH_TIMEOUT(
        navigator->activeView() && (before.isNull() || navigator->activeView() != before),
        qPrintable(view + QStringLiteral(" from ") + navigator->activeViewClass() +
                   QStringLiteral(" alert %1 menu %2 row %3 hl %4")
                       .arg(AlertManager::isOpen())
                       .arg(app().context->get<GlobalViewManager>()->isMenuOpen())
                       .arg(row)
                       .arg(menu->highlightIndex())),
        20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app().context->get<GlobalViewManager>()->isMenuOpen(), 10000);
    settle();
}

// Back to the dashboard: by the menu, or by the back button of a screen without the menu's.
void LongSession::closeScreen()
{
    QQuickItem* menuButton = part(QStringLiteral("menuButton"));
    if (!menuButton || !menuButton->isVisible()) {
        const QPointer<QQuickItem> before = app().navigator()->activeView();
        demo_sign_in::tap(app(), QStringLiteral("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(before.isNull() || app().navigator()->activeView() != before,
                                 20000);
        settle();
    }
    if (app().navigator()->activeViewClass() != DASHBOARD)
        openFromMenu(VC::ORDER_DASHBOARD_VIEW);
}

// The screens the menu opens, in its order, but for the dashboard and those that end the
// session.
QStringList LongSession::menuScreens()
{
    QStringList screens;
    const QVariantList rows = app().app->menuPanel()->property("dataProvider").toList();
    for (const QVariant& row : rows) {
        const QString view = row.toMap().value(MenuEntry::VIEW).toString();
        if (!view.isEmpty() && view != VC::ORDER_DASHBOARD_VIEW && !LEAVING_ROWS.contains(view) &&
            !screens.contains(view))
            screens.append(view);
    }
    return screens;
}

void LongSession::pageTheViewer()
{
    openFromMenu(VC::BROCHURE_VIEW);
    if (QTest::currentTestFailed())
        return;
    auto* brochures = app().context->get<BrochureModel>();
    QTRY_VERIFY_WITH_TIMEOUT(brochures->isInitialLoadComplete && !brochures->isCoverDownloading,
                             60000);
    QQuickItem* shelf = app().navigator()->activeView();
    QQuickItem* list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((list = part(QStringLiteral("brochureList"))), 10000);
    const int selected = list->property("selectedIndex").toInt();
    QQuickItem* cover = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (cover = const_cast<QQuickItem*>(
             findItemNamed(findItemNamed(shelf, QStringLiteral("campaignRow_%1").arg(selected)),
                           QStringLiteral("coverPageContainer")))),
        10000);
    // The selected cover stands in the middle once the shelf has laid its covers out.
    QTRY_COMPARE(qRound(cover->mapToScene(QPointF(cover->width() / 2, 0)).x()),
                 qRound(app().window->width() / 2.0));
    settle();
    tapItem(cover);
    QQuickItem* holder = nullptr;
    QTRY_VERIFY((holder = const_cast<QQuickItem*>(
                     findItemNamed(app().window->contentItem(), QStringLiteral("contentHolder")))));
    QTRY_VERIFY_WITH_TIMEOUT(holder->y() + holder->height() <= app().window->height() + 0.5, 10000);
    QQuickItem* group = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (group = const_cast<QQuickItem*>(
             findItemNamed(app().window->contentItem(), QStringLiteral("browseOnlineGroup")))) &&
            group->isVisible(),
        10000);
    tapItem(group);
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(), QStringLiteral("BrochureView"),
                              20000);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = app().navigator()->activeView()) &&
                screen->property("initialized").toBool());
    QQuickItem* strip = nullptr;
    QTRY_VERIFY((strip = part(QStringLiteral("spreadsViewerList"))));
    auto* rule = screen->findChild<BrochureViewRule*>();
    QVERIFY(rule);
    QTRY_COMPARE_WITH_TIMEOUT(rule->spreads()->rowCount(), g_spreads, 20000);
    // A portrait window shows one half of a spread at a time: two swipes turn most spreads.
    const int towards = strip->property("mirrored").toBool() ? -1 : 1;
    for (int swipes = 0; strip->property("indexInView").toInt() < g_spreads - 1; ++swipes) {
        QVERIFY2(swipes < 3 * g_spreads, "the strip stopped turning");
        swipe(strip, towards);
        QTRY_VERIFY_WITH_TIMEOUT(!strip->property("dragging").toBool() &&
                                     !strip->property("settling").toBool() &&
                                     !strip->property("moving").toBool(),
                                 10000);
    }
    settle();
}

// A finger drawn across the middle of the strip, from its right third to its left (towards
// 1, the next page in a left-to-right strip) or the other way.
void LongSession::swipe(QQuickItem* strip, int towards)
{
    QVERIFY(waitUntilSettled(app().window));
    const qreal y = strip->height() / 2;
    const QPointF right = strip->mapToScene({strip->width() * 0.8, y});
    const QPointF left = strip->mapToScene({strip->width() * 0.2, y});
    const QPointF from = towards > 0 ? right : left;
    const QPointF to = towards > 0 ? left : right;
    QTest::mousePress(app().window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(app().window, (from + (to - from) * step / 10).toPoint(), 10);
    QTest::mouseRelease(app().window, Qt::LeftButton, {}, to.toPoint(), 10);
}

// Scrolls the screen's content until the part is in view, then taps it; a part outside the
// content (a header's or a footer's) is tapped where it is.
void LongSession::tapInContent(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = part(name)) && item->isVisible() && item->width() > 0);
    QQuickItem* content = part(QStringLiteral("content"));
    auto* inner = content ? content->property("contentItem").value<QQuickItem*>() : nullptr;
    QVERIFY(waitUntilSettled(app().window));
    if (!inner || !inner->isAncestorOf(item))
        return tapItem(item);
    const double top = item->mapToItem(inner, QPointF(0, 0)).y();
    const double room = content->property("contentHeight").toDouble() - content->height();
    content->setProperty("contentY", std::max(0.0, std::min(top, room)));
    tapItem(item);
}

// From the dashboard's saved orders through every step to the confirmation, the order placed
// from the review without the availability check, whose packaged answer asks the same lines
// each time.
void LongSession::checkout()
{
    RunningApp& running = app();
    // Each step on the screen the one before opened; false once one has failed.
    const auto reached = [&running](const char* view) {
        demo_steps::waitFor(running, QString::fromLatin1(view));
        return !QTest::currentTestFailed();
    };
    const auto tap = [this](const char* name) {
        tapInContent(QString::fromLatin1(name));
        return !QTest::currentTestFailed();
    };
    const auto rulesFilled = [&running] {
        const auto* rules = running.navigator()->activeView()->property("rules").value<QObject*>();
        return rules && rules->property("filled").toBool();
    };
    if (!tap("repPendingOrdersInfo") || !reached("MyOrdersView"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(QStringLiteral("orderList")), 10000);
    if (!tap("selectAllTicker") || !tap("addToOrder") || !reached("OrderSummaryView"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(QStringLiteral("continueButton")), 10000);
    if (!tap("continueButton") || !reached("BrochurePacksView"))
        return;
    demo_steps::setQuantity(running, QStringLiteral("packRow0"), QStringLiteral("2"));
    if (!tap("actionButton"))
        return;
    if (AlertManager::isOpen())
        AlertManager::alertPopup()->pressButton();
    if (!reached("DemoBrochureListView") || !tap("actionButton") || !reached("OffersView"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(QStringLiteral("offersTabBar")) &&
                                 part(QStringLiteral("offersTabBar"))->isVisible(),
                             10000);
    if (!reached("OffersView") || !tap("continueButton") || !reached("RepOnlyMaterialsView"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(part(QStringLiteral("salesToolRow0")), 10000);
    demo_steps::setQuantity(running, QStringLiteral("salesToolRow0"), QStringLiteral("1"));
    if (!tap("actionButton") || !reached("ShippingView"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(rulesFilled(), 10000);
    if (!tap("continueButton") || !reached("ReviewOrderView") || !tap("termsCheckBox"))
        return;
    QTRY_VERIFY(part(QStringLiteral("placeOrderButton"))->isEnabled());
    if (tap("placeOrderButton"))
        reached("OrderConfirmationView");
}

void LongSession::rounds()
{
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    chooseDemoMarket(app(), MARKET, QStringLiteral("UserTypeSelfApptView"));
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app(), m_touch, false, QStringLiteral("repLoginCircle"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(), DASHBOARD, 20000);
    app().context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::showReplacementProducts, 0);
    settle();
    const QStringList screens = menuScreens();
    std::printf("menu screens opened each round: %s\n", qPrintable(screens.join(", ")));
    for (int round = 1; round <= g_rounds; ++round) {
        for (const QString& screen : screens) {
            openFromMenu(screen);
            if (QTest::currentTestFailed())
                return;
            closeScreen();
            if (QTest::currentTestFailed())
                return;
        }
        pageTheViewer();
        if (QTest::currentTestFailed())
            return;
        closeScreen();
        checkout();
        if (QTest::currentTestFailed())
            return;
        closeScreen();
        if (QTest::currentTestFailed())
            return;
        collectGarbage(app());
        QVERIFY(waitUntilSettled(app().window));
        const Census census = takeCensus(app());
        g_census.push_back(census);
        std::printf("round %d: resident %.1f MB, QObjects %d, QML objects %d, QML components %d, "
                    "presentation models %d, bus handlers %d\n",
                    round, census.residentMb, census.objects, census.qmlObjects, census.components,
                    census.presentationModels, census.busHandlers);
        std::fflush(stdout);
    }
}

// The last round's memory against the reference round's, and each count's highest after the
// reference round against it; true when every goal is met. A session cut short has no ratio,
// which fails the pass among the tests.
bool report()
{
    if (int(g_census.size()) < g_rounds || g_census.size() < size_t(REFERENCE_ROUND)) {
        std::printf("long session: no ratio, %zu of %d rounds ran\n", g_census.size(), g_rounds);
        return false;
    }
    const Census& base = g_census[REFERENCE_ROUND - 1];
    const Census& last = g_census.back();
    const double growth = last.residentMb - base.residentMb;
    const bool memoryMet = growth <= MEMORY_GOAL_MB;
    std::printf("resident memory after round %zu against round %d: %.1f MB vs %.1f MB, ratio "
                "%.3f x, growth %+.1f MB, goal <= %.0f MB: %s\n",
                g_census.size(), REFERENCE_ROUND, last.residentMb, base.residentMb,
                last.residentMb / base.residentMb, growth, MEMORY_GOAL_MB,
                memoryMet ? "met" : "missed");
    bool countsMet = true;
    const auto compare = [&](const char* what, int Census::*count) {
        size_t highest = REFERENCE_ROUND - 1;
        for (size_t round = highest; round < g_census.size(); ++round) {
            if (g_census[round].*count > g_census[highest].*count)
                highest = round;
        }
        const int then = base.*count;
        const int most = g_census[highest].*count;
        countsMet = countsMet && most <= then;
        std::printf("%s: round %d %d, rounds %d to %zu at most %d (round %zu), last %d, goal no "
                    "more: %s\n",
                    what, REFERENCE_ROUND, then, REFERENCE_ROUND, g_census.size(), most,
                    highest + 1, last.*count, most <= then ? "met" : "missed");
    };
    compare("live QObjects", &Census::objects);
    compare("live QML objects", &Census::qmlObjects);
    compare("live QML components", &Census::components);
    compare("live presentation models", &Census::presentationModels);
    compare("event bus handlers", &Census::busHandlers);
    for (auto it = last.classes.cbegin(); it != last.classes.cend(); ++it) {
        const int then = base.classes.value(it.key());
        if (it.value() > then)
            std::printf("  more %s after round %zu: %d vs %d\n", it.key().constData(),
                        g_census.size(), it.value(), then);
    }
    return memoryMet && countsMet;
}

void setDefault(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            g_rounds = 2;
            g_spreads = 10;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            g_rounds = std::max(1, std::atoi(argv[i] + 9));
        }
    }
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QT_QUICK_BACKEND", "software");
    setDefault("QT_QUICK_CONTROLS_STYLE", "Basic");
    // Twenty rounds run far beyond the test library's five minutes for one function.
    setDefault("QTEST_FUNCTION_TIMEOUT", "10800000");
    QGuiApplication application(argc, argv);
    LongSession session;
    // The test library reads none of this benchmark's arguments.
    char* testArguments[] = {argv[0], nullptr};
    const int failed = QTest::qExec(&session, 1, testArguments);
    const bool met = report();
    return failed ? 2 : met ? 0 : 1;
}

#include "bench_LongSession.moc"
