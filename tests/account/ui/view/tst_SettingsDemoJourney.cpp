/*
 * Drives the running app through its settings screens on the packaged demonstration answers, by
 * real mouse clicks, and checks what is drawn and which events reach the bus. A test chooses a
 * market, sets userVO().isRep to pick the customer's or the representative's screen, opens it
 * through the menu, then taps controls by object name. The answers arrive later than the calls, so
 * outcomes are awaited with the QTRY macros. A failing QVERIFY in a helper leaves just that
 * helper, which is why tests ask currentTestFailed() before going on.
 */
#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "launch/events/SyncModelEvent.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Demonstration mode without a network: a customer opens the settings from the menu and
// resets the app back to the market and language choice; a representative signed in with the
// packaged answer opens them and runs the developer's full sync on the packaged answers.
class tst_SettingsDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void customerResetsToTheMarketChoice_data();
    void customerResetsToTheMarketChoice();
    void representativeForcesASync();
    void switchesShowTheirStateInTheMarketsWords_data();
    void switchesShowTheirStateInTheMarketsWords();
    void developerSwitchesTheDemonstrationOffline();

private:
    // Takes the class name of the view that must open, since one menu row leads to
    // CustomerSettingsView or RepSettingsView depending on isRep.
    void pickSettingsFromTheMenu(const QString& expected);
    void tap(const QString& name);
    void scrollSettingsToTheEnd();

    // Declared in the order they are built: the app runs on the storage, and the recorder listens
    // on the app's bus. cleanup() lets them go in reverse.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
};

// The temporary storage must stand before the app is built, and PersistenceModel is unloaded in
// between, so the app does not start on data held from the test before.
void tst_SettingsDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    // Attached after the app has been built, so counts in the tests cover what is raised from here
    // on.
    m_recorder = std::make_unique<BusRecorder>(m_app->context->bus());
}

// The alert is closed while the app still lives, and the recorder goes before the app whose bus it
// was given. PersistenceModel and AppConstants hold state outside these objects, so they are reset
// by hand; otherwise a right to left market could colour the next row.
void tst_SettingsDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_recorder.reset();
    m_app.reset();
    m_storage.reset();
    PersistenceModel::unload();
    AppConstants::resetState();
}

// Rebuilds the menu's rows, finds the settings row by its view name and picks it by index, so the
// test does not depend on the row's place in the menu. It returns once the expected view is up,
// still, and shows no text cut or outside it.
void tst_SettingsDemoJourney::pickSettingsFromTheMenu(const QString& expected)
{
    auto* hub = m_app->context->get<GlobalViewManager>();
    hub->updateMenuDataProvider();
    MenuPanel* menu = hub->menuPanel();
    QVERIFY(menu);
    const QVariantList rows = menu->dataProvider();
    // Stays -1 when no row leads to the settings, which the check after the loop turns into a
    // failure before pick() gets a bad index.
    int settings = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value("view").toString() == ViewConstants::SETTINGS_VIEW)
            settings = i;
    }
    QVERIFY(settings >= 0);
    menu->pick(settings);
    // Both are awaited: the class name alone does not prove that there is a view object to search
    // for items.
    QTRY_VERIFY_WITH_TIMEOUT(m_app->navigator()->activeViewClass() == expected &&
                                 m_app->navigator()->activeView(),
                             10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Taps the item once the scene is still, so a control just shown is where it is drawn.
void tst_SettingsDemoJourney::tap(const QString& name)
{
    // The name is looked up in the active view at every tap, so no pointer is kept from a view
    // that has since been replaced.
    const QQuickItem* item = findItemNamed(m_app->navigator()->activeView(), name);
    QVERIFY2(item && item->isVisible(), qPrintable(name));
    QVERIFY(waitUntilSettled(m_app->window));
    const QPoint centre = sceneCentre(item);
    // A click outside the window would hit nothing and show up later as a puzzling timeout; here
    // it fails at once with the item's name. Controls below the fold need scrollSettingsToTheEnd()
    // first.
    QVERIFY2(QRect(QPoint(), m_app->window->size()).contains(centre),
             qPrintable(name + QStringLiteral(" lies outside the window")));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, centre);
}

// The settings list may be longer than the screen: scrolled to its end, where the developer
// controls are, once they are laid out.
void tst_SettingsDemoJourney::scrollSettingsToTheEnd()
{
    QVERIFY(waitUntilSettled(m_app->window));
    // The finder hands back a const item, yet the scroll position has to be written, hence the
    // cast.
    auto* content = const_cast<QQuickItem*>(
        findItemNamed(m_app->navigator()->activeView(), QStringLiteral("settingsContent")));
    QVERIFY(content);
    // The furthest scroll is the content's height less the visible height: 1200 in a view of 800
    // gives 400. Content of 600 would give -200, which qMax raises to 0, so a short list stays
    // where it is.
    content->setProperty(
        "contentY", qMax(0.0, content->property("contentHeight").toReal() - content->height()));
}

void tst_SettingsDemoJourney::customerResetsToTheMarketChoice_data()
{
    QTest::addColumn<QString>("market");
    QTest::newRow("FR") << "FR";
    QTest::newRow("UK") << "UK";
    QTest::newRow("AE, right to left") << "AE";
}

void tst_SettingsDemoJourney::customerResetsToTheMarketChoice()
{
    QFETCH(QString, market);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    // Set before the menu is used, because the picked settings row must open the customer's view
    // here.
    m_app->context->get<AppConfigModel>()->userVO().isRep = 0;
    pickSettingsFromTheMenu("CustomerSettingsView");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(market, "customerSettingsView", m_app->navigator()->activeView());
    // Each section's button stands at the leading edge of its texts, the right one right to left.
    for (const QString section : {"countrySection", "loginSection"}) {
        const QQuickItem* label =
            findItemNamed(m_app->navigator()->activeView(), section + "Label");
        const QQuickItem* button =
            findItemNamed(m_app->navigator()->activeView(), section + "Button");
        QVERIFY2(label && button, qPrintable(section));
        // Both rectangles are mapped to the scene, since label and button may have different
        // parents and their own x values could not be compared.
        const QRectF texts = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        // The sign shows the direction of the error. Left to right, texts starting at 24 and a
        // button at 24.4 give 0.4 and pass; right to left, right edges at 376 and 370 give 6 and
        // fail. Less than one pixel is allowed for rounding.
        const qreal off =
            AppConstants::IS_RTL() ? texts.right() - box.right() : box.left() - texts.left();
        QVERIFY2(qAbs(off) < 1, qPrintable(section + QStringLiteral(" button %1 px off").arg(off)));
    }
    tap("countrySectionButton");
    // The tap alone resets nothing: the app asks first, and pressing the alert's button is the
    // consent that raises RESET_APP_DATA.
    QTRY_VERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(AppEvent::RESET_APP_DATA), 1, 5000);
    // The view is compared by name because the reset replaces the settings view; items found in it
    // earlier must not be used after this.
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("LaunchView"),
                              30000);
    // The reset must also have put the stored user back to a PIN of -1, not just changed the
    // screen.
    QCOMPARE(m_app->context->get<AppConfigModel>()->userVO().pin, -1);
    shootJourneyEnd(m_app->window, "Reset", market);
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void tst_SettingsDemoJourney::representativeForcesASync()
{
    chooseDemoMarket(*m_app, "FR");
    if (QTest::currentTestFailed())
        return;
    auto* login = m_app->context->get<LoginModel>();
    auto* config = m_app->context->get<AppConfigModel>();
    // The answer comes later; a filled token is the sign that it has been taken in, and isRep is
    // set after that so the sign-in cannot overwrite it unnoticed.
    login->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    config->userVO().isRep = 1;
    pickSettingsFromTheMenu("RepSettingsView");
    if (QTest::currentTestFailed())
        return;
    // A version is no decimal number: the market's decimal comma leaves its points alone.
    const QQuickItem* version =
        findItemNamed(m_app->navigator()->activeView(), QStringLiteral("versionLabel"));
    QVERIFY(version);
    QVERIFY2(version->property("text").toString().endsWith(Utils::getAppVersionLabel()),
             qPrintable(version->property("text").toString()));
    // Ten taps on the version bar bring out the developer controls. The scroll comes after them,
    // because the content's height has to include those controls for its end to be reached.
    for (int i = 0; i < 10; ++i)
        tap("versionBar");
    scrollSettingsToTheEnd();
    tap("forceSyncButton");
    // Gathers any failure of the taps and the scroll above, so a missed button does not cost the
    // minute's wait below.
    if (QTest::currentTestFailed())
        return;
    // Two stages: the sync must report its end on the bus, then the app must leave the settings.
    // Any other view will do.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_app->navigator()->activeViewClass() != QLatin1String("RepSettingsView"), 20000);
}

namespace {
// Walks the visible items depth first and knows a switch by its properties, a handle item and an
// onLabel, not by its type. A hidden item ends the walk for its whole subtree, so switches that
// are not drawn are not checked.
void collectSwitches(QQuickItem* item, QList<QQuickItem*>& switches)
{
    if (!item->isVisible())
        return;
    if (item->property("handle").value<QQuickItem*>() && item->property("onLabel").isValid())
        switches.append(item);
    for (QQuickItem* child : item->childItems())
        collectSwitches(child, switches);
}
} // namespace

void tst_SettingsDemoJourney::switchesShowTheirStateInTheMarketsWords_data()
{
    QTest::addColumn<QString>("market");
    QTest::newRow("UK") << "UK";
    QTest::newRow("BR") << "BR";
    QTest::newRow("FR") << "FR";
    QTest::newRow("AE, right to left") << "AE";
    // The part after the dash is the language: "EG-ar" is split into market "EG" and, by mid(3),
    // language "ar".
    QTest::newRow("EG in English") << "EG-en";
    QTest::newRow("EG in Arabic, right to left") << "EG-ar";
}

// The representative's settings are drawn mirrored right to left, each switch at the far end of
// its row. Each switch stands with its handle at the right when on and at the left when off, and
// reads the market's word for its state, whole, before and after a tap.
void tst_SettingsDemoJourney::switchesShowTheirStateInTheMarketsWords()
{
    QFETCH(QString, market);
    // Egypt, a market of two languages, starts at the representative's sign-in.
    if (market.startsWith(QLatin1String("EG-")))
        chooseDemoMarket(*m_app, "EG", QStringLiteral("RepLoginView"), market.mid(3));
    else
        chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    auto* login = m_app->context->get<LoginModel>();
    auto* config = m_app->context->get<AppConfigModel>();
    login->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    config->userVO().isRep = 1;
    pickSettingsFromTheMenu("RepSettingsView");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(market, "repSettingsView", m_app->navigator()->activeView());
    if (QTest::currentTestFailed())
        return;
    QList<QQuickItem*> switches;
    collectSwitches(m_app->navigator()->activeView(), switches);
    QVERIFY(!switches.isEmpty());
    // Reads the state once, without waiting, so a switch must be at rest when this is called. A
    // QCOMPARE failing inside leaves just the lambda; the loop below therefore asks
    // currentTestFailed() after each switch.
    const auto verifySwitch = [&](QQuickItem* toggle) {
        const bool on = toggle->property("selected").toBool();
        const auto* handle = toggle->property("handle").value<QQuickItem*>();
        const auto* shown = toggle->property(on ? "onLabel" : "offLabel").value<QQuickItem*>();
        // Compares the handle's centre with the switch's middle. A handle 20 wide in a switch of
        // 50 has its centre at 12 when x is 2, so off, and at 38 when x is 28, so on. The rule is
        // the same in right to left markets.
        QCOMPARE(handle->x() + handle->width() / 2 > toggle->width() / 2, on);
        QCOMPARE(shown->opacity(), 1.0);
        QCOMPARE(shown->property("text").toString(),
                 marketText(*m_app, on ? "stg_toggle_on" : "stg_toggle_off"));
        const QStringList cut = textsCutOrOutside(toggle);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    };
    for (QQuickItem* toggle : switches) {
        verifySwitch(toggle);
        if (QTest::currentTestFailed())
            return;
    }
    QQuickItem* first = switches.first();
    // Kept before the tap, so the test works whichever state the first switch starts in.
    const bool before = first->property("selected").toBool();
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(first));
    QTRY_COMPARE(first->property("selected").toBool(), !before);
    // The selected state changes before the handle has arrived. Waiting for position to reach its
    // end, 0 or 1, keeps verifySwitch() from reading a handle still on its way.
    QTRY_COMPARE(first->property("position").toDouble(), before ? 0.0 : 1.0);
    verifySwitch(first);
}

// The demonstration reads online with no network; the developer controls switch it offline, so
// the reset shows its offline alert instead of asking, and back online it asks again.
void tst_SettingsDemoJourney::developerSwitchesTheDemonstrationOffline()
{
    chooseDemoMarket(*m_app, "FR");
    if (QTest::currentTestFailed())
        return;
    auto* network = m_app->context->get<NetworkManager>();
    QVERIFY(network->hasNetworkConnection());
    m_app->context->get<AppConfigModel>()->userVO().isRep = 0;
    pickSettingsFromTheMenu("CustomerSettingsView");
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 10; ++i)
        tap("versionBar");
    scrollSettingsToTheEnd();
    tap("workOfflineButton");
    QTRY_VERIFY(!network->hasNetworkConnection());
    // The button stays in the view and changes its label, so the same pointer is read until it
    // offers the way back.
    const QQuickItem* button = findItemNamed(m_app->navigator()->activeView(), "workOfflineButton");
    QTRY_COMPARE(button->property("label").toString(), QStringLiteral("Work online"));

    tap("countrySectionButton");
    QTRY_VERIFY(AlertManager::isOpen());
    const LanguageResourceVO& texts = m_app->context->get<LanguageModel>()->languageResourceVO();
    const QString offline = texts.text(QStringLiteral("orders_no_connection_subtext"));
    QVERIFY(AlertManager::alertPopup()->property("message").toString().contains(offline));
    // Closed here so that the isOpen() check further down can be met by the second tap's alert
    // alone.
    AlertManager::closeAlert();

    scrollSettingsToTheEnd();
    tap("workOfflineButton");
    QTRY_VERIFY(network->hasNetworkConnection());
    tap("countrySectionButton");
    QTRY_VERIFY(AlertManager::isOpen());
    QVERIFY(!AlertManager::alertPopup()->property("message").toString().contains(offline));
    // Neither alert's button was pressed, so nothing may have been reset, offline or online.
    QCOMPARE(m_recorder->count(AppEvent::RESET_APP_DATA), 0);
}

QTEST_MAIN(tst_SettingsDemoJourney)
#include "tst_SettingsDemoJourney.moc"
