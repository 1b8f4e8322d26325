/*
 * Adds one buy-set and one product-list offer through their pop-overs in the running app, and
 * checks the notification, the quantity told on the bus and the number of merges. init() installs
 * the clock, then makes the storage, the app and a recorder on the app's bus; cleanup() takes them
 * down in the reverse order. The test turns on the menu's offers entry through the settings, loads
 * the promotions and opens each pop-over with openPopOver(). addThroughTheOverlay() then works on
 * whatever m_popOver holds, so it needs that call before it.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Clock.h"
#include "offers/model/OffersModel.h"
#include "offers/utils/OfferDetailRoute.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Real time running from a day on which the packaged offers are valid.
class OfferDayClock : public Clock {
public:
    OfferDayClock() { m_started.start(); }
    // The fixed start and the time run since construction are added: ninety seconds into the run
    // the clock reads 08:01:30 UTC of the fixed day, so timers and time differences still move.
    qint64 nowMs() const override { return m_day + m_started.elapsed(); }

private:
    qint64 m_day = QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    QElapsedTimer m_started;
};

QVariantMap offerOf(const QVariantList& offers, const QString& id)
{
    // The first offer with the id wins. With no match the result is an empty map, which the caller
    // has to test with isEmpty() before using its values.
    for (const QVariant& offer : offers) {
        if (offer.toMap().value("offrId").toString() == id)
            return offer.toMap();
    }
    return {};
}
} // namespace

// The demonstration representative, signed in on the packaged answers only, goes to the offers
// from the menu and adds a buy-set and a product-list offer through the confirmation overlay,
// the pop-overs opened over the offers screen as that screen opens them.
class tst_OfferPopOversDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addBothOfferKindsFromTheMenu();

private:
    PopOverView* openPopOver(const QString& viewClass, const QVariantMap& data,
                             const QVariantList& items = {});
    QQuickItem* part(const QString& name) const;
    void tap(QQuickItem* item);
    void addThroughTheOverlay(const QString& quantity);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    QPointingDevice* m_touch = nullptr;
    // The pointer turns null by itself when the pop-over is deleted elsewhere, so the delete in
    // cleanup() and the closing check below hold whether or not it has already gone.
    QPointer<PopOverView> m_popOver;
    OfferDayClock m_clock;
};

void tst_OfferPopOversDemo::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    // Installed before the app is built, so whatever the app asks of the Clock while starting is
    // already answered with the offers' day.
    Clock::install(&m_clock);
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    m_recorder = std::make_unique<BusRecorder>(m_app->bus);
}

void tst_OfferPopOversDemo::cleanup()
{
    AlertManager::closeAlert();
    delete m_popOver;
    // The recorder was built on the app's bus and so has to go before the app.
    m_recorder.reset();
    m_app.reset();
    m_storage.reset();
    PersistenceModel::unload();
    Clock::install(nullptr);
}

PopOverView* tst_OfferPopOversDemo::openPopOver(const QString& viewClass, const QVariantMap& data,
                                                const QVariantList& items)
{
    m_popOver = ControllerOverlays::create(m_app->app, viewClass, nullptr, {{"popData", data}});
    if (!m_popOver)
        return nullptr;
    // A buy-set offer carries its items inside the data's product, while the product list gets
    // them as a separate list. They are set before open(), so the pop-over opens with its rows
    // known.
    if (!items.isEmpty())
        m_popOver->setProperty("dataProvider", items);
    m_popOver->open(PopOverView::DIRECTION_UP_VALUE, {}, 1, 1000);
    return m_popOver;
}

QQuickItem* tst_OfferPopOversDemo::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->window->contentItem(), name));
}

void tst_OfferPopOversDemo::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

// The first row's quantity, the add button, the overlay's confirm; the pop-over then closes
// with its notification once the packaged merge and pending orders have answered.
void tst_OfferPopOversDemo::addThroughTheOverlay(const QString& quantity)
{
    // The spy is attached before the first tap, so the notification is counted however soon it
    // comes.
    QSignalSpy notified(m_popOver.data(), SIGNAL(showNotification()));
    QTRY_VERIFY_WITH_TIMEOUT(part("content") && part("content")->isVisible(), 10000);
    QQuickItem* box = nullptr;
    // The search starts at the pop-over and not at the window, so a box of the same name on the
    // screen below cannot be taken for it.
    QTRY_VERIFY((box = const_cast<QQuickItem*>(findItemNamed(m_popOver, "quantityBox"))));
    box->setProperty("displayText", quantity);
    QTRY_VERIFY(part("addButton")->isEnabled());
    tap(part("addButton"));
    QQuickItem* overlay = part("confirmOfferOverlay");
    QVERIFY(overlay);
    QQuickItem* confirm = const_cast<QQuickItem*>(findItemNamed(overlay, "confirmButton"));
    // The overlay is in place once its bottom edge lies above the window's: in a window 640 high,
    // an overlay of 200 has to reach a y below 440. A tap before that would aim at a moving
    // button.
    QTRY_VERIFY(overlay->y() + overlay->height() < m_app->window->height());
    tap(confirm);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, 10000);
    // The recorder is not cleared between the two adds, so last() is needed to get this add's
    // quantity, 2 the first time and 3 the second.
    QCOMPARE(m_recorder->last(DemoItemsViewEvents::QUANTITY_CHANGE).data().toInt(),
             quantity.toInt());
    // Either end counts as closed: the pop-over deleted, which empties the pointer, or still there
    // but no longer open.
    QTRY_VERIFY_WITH_TIMEOUT(!m_popOver || !m_popOver->isOpen(), 10000);
}

void tst_OfferPopOversDemo::addBothOfferKindsFromTheMenu()
{
    chooseDemoMarket(*m_app, "FR");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    // The packaged markets lead to deals central instead of the offers; this run takes the
    // offers entry of a market without it.
    auto* config = m_app->context->get<AppConfigModel>();
    // The settings and their ordering block are copied, changed and handed back. Changing ordering
    // alone would reach nobody: it has to go into the QVariant field again and then through
    // setSettings().
    AppConfigVO settings = *config->settings();
    FullRepOrderingVO ordering = *settings.fullRepOrderingBlock();
    ordering.allowDealsCentral = 0;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    config->setSettings(settings);
    // The menu is told on the bus to build its entries again, and the offers row is then polled
    // for until it has an index.
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW) >= 0);
    menu->pick(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("OffersView"),
                              10000);

    // What the offers screen loads and lists for the brochure tab: the demonstration
    // representative is a coordinator.
    auto* offers = m_app->context->get<OffersModel>();
    QVERIFY(offers);
    offers->getPromotions();
    // The promotions arrive later than the call returns, so the offers are read only after the
    // success event has been recorded.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(OffersModelEvent::GET_PROMOTIONS_SUCCESS), 10000);
    const QVariantList brochure = offers->getOfferData({"0"}, {});
    const QVariantMap buyGet = offerOf(brochure, "1102");
    const QVariantMap listed = offerOf(brochure, "1103");
    QVERIFY(!buyGet.isEmpty() && !listed.isEmpty());
    // The pop-overs opened below are first checked to be the ones the route picks for these two
    // offers, so a changed route shows up here and not as an odd pop-over later.
    QCOMPARE(OfferDetailRoute::popOverFor(buyGet), OfferDetailRoute::BUY_SET);
    QCOMPARE(OfferDetailRoute::popOverFor(listed), OfferDetailRoute::PRODUCT_LIST);

    QVERIFY(openPopOver(OfferDetailRoute::BUY_SET, {{"navigationFromMainMenu", true},
                                                    {"ordType", ""},
                                                    {"prodType", buyGet.value("offrTyp")},
                                                    {"product", buyGet}}));
    addThroughTheOverlay("2");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_OfferBuySetAdded_FR.png")));

    QVERIFY(openPopOver(OfferDetailRoute::PRODUCT_LIST,
                        {{"navigationFromMainMenu", true},
                         {"ordType", ""},
                         {"prodType", listed.value("offrTyp")},
                         {"offerTitle", listed.value("offrTitlTxt")},
                         {"sectionId", listed.value("offrSctnId")}},
                        listed.value("offerItems").toList()));
    addThroughTheOverlay("3");
    // One merge per offer: the recorder has run since init(), so both adds are in the count.
    QCOMPARE(m_recorder->count(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS), 2);
}

QTEST_MAIN(tst_OfferPopOversDemo)
#include "tst_OfferPopOversDemo.moc"
