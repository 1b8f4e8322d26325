/*
 * Drives the demonstration app's offers screen on the packaged answers in several markets and
 * checks what is drawn: whole texts, language, mirroring, pictures, time left, reloading and the
 * way through the checkout. init() and cleanup() build and take down clock, storage, app and bus
 * recorder around each case, so each signs in anew. openOffersAsRepresentative(), signInInEgypt()
 * and showOffers() lead to the screen; showTab() and offerRow() go by the screen's presentation
 * model, and part() finds drawn items. A failure in a helper does not end the case, so cases ask
 * currentTestFailed() after signing in.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "controls/ui/comp/CachedImage.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/vo/OfferVO.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/FakeWebViewFactory.h"
#include "support/FingerPull.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/MixedNumbers.h"
#include "support/OverlappingItems.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QElapsedTimer>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointingDevice>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Real time running from a day on which the packaged offers are valid.
class OffersDayClock : public Clock {
public:
    OffersDayClock() { m_started.start(); }
    // The clock belongs to the test object and is not started anew per case, so later cases begin
    // a little after eight, by as long as the earlier ones took.
    qint64 nowMs() const override { return m_day + m_started.elapsed(); }

private:
    qint64 m_day = QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    QElapsedTimer m_started;
};

// The English words of the packaged offers all markets share: their titles, descriptions and
// products' lines.
QStringList sharedOfferTexts()
{
    QStringList texts;
    // Held in a std::function, so that the lambda can call itself by name through the reference it
    // captures.
    const std::function<void(const QJsonValue&)> visit = [&](const QJsonValue& value) {
        if (value.isArray()) {
            for (const QJsonValue& entry : value.toArray())
                visit(entry);
            return;
        }
        // A value that is neither an array nor an object gives an empty object here, so the loop
        // below does nothing and the descent ends at numbers, flags and other strings.
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Empty strings are left out because every text contains the empty one: a single such
            // entry would make each label on the screen count as English.
            if (it.value().isString() &&
                QStringList{"offrTitlTxt", "offrDescTxt", "offrSdescTxt", "lineDescTxt"}.contains(
                    it.key()) &&
                !it.value().toString().isEmpty())
                texts << it.value().toString();
            else
                visit(it.value());
        }
    };
    for (const char* answer :
         {"assets/json/getPromotions.json", "assets/json/getTevarOffers.json"}) {
        QByteArray contents;
        // An answer that cannot be read adds nothing and raises no error; the language case guards
        // against that by asking for more than 50 texts.
        if (Assets::read(QString::fromLatin1(answer), &contents))
            visit(QJsonDocument::fromJson(contents).object());
    }
    return texts;
}

// The pictures drawn below root, list rows included.
QList<QQuickItem*> shownPictures(QQuickItem* root)
{
    QList<QQuickItem*> pictures;
    // A hidden item hides its children as well, so the whole branch is left out.
    if (!root->isVisible())
        return pictures;
    // Compared by class name, which also takes in classes derived from it. The descent goes on
    // below a picture, so nested ones are found too.
    if (root->inherits("CachedImage"))
        pictures.append(root);
    for (QQuickItem* child : root->childItems())
        pictures += shownPictures(child);
    return pictures;
}

// The headings of the rows below root whose letters of the other reading direction than the
// screen's stand outside an isolate: right to left, a title in English would turn the brackets
// of the campaign beside it.
QStringList headingsNotIsolated(const QQuickItem* root, bool rtl)
{
    if (!root->isVisible())
        return {};
    QStringList found;
    if (root->objectName() == QLatin1String("headingLabel")) {
        const QString heading = root->property("text").toString();
        // Counts the isolates open at the current character: U+2068 opens one and U+2069 closes
        // it. Right to left, "Mask" between the two stands at depth 1 and passes, while a bare
        // "Mask" is met at depth 0 and its heading is reported.
        int depth = 0;
        for (const QChar c : heading) {
            depth += c == QChar(0x2068) ? 1 : c == QChar(0x2069) ? -1 : 0;
            // Only letters with a strong direction count. Digits, spaces and brackets have none of
            // these classes and pass in both directions.
            const bool other = rtl ? c.direction() == QChar::DirL
                                   : c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            if (other && depth == 0) {
                // One stray letter is enough, and leaving the loop here keeps a heading from being
                // listed once per letter.
                found.append(heading);
                break;
            }
        }
    }
    for (const QQuickItem* child : root->childItems())
        found += headingsNotIsolated(child, rtl);
    return found;
}

// The whole numbers of a text, in whichever digits it writes them.
QList<qint64> numbersIn(const QString& text)
{
    QList<qint64> numbers;
    bool inNumber = false;
    for (const QChar c : text) {
        // digitValue() gives 0 to 9 for the digits of any script and -1 for other characters, so
        // Arabic-Indic digits are read like Latin ones.
        const int digit = c.digitValue();
        if (digit < 0) {
            inNumber = false;
            continue;
        }
        if (!inNumber)
            numbers.append(0);
        // "2 days 14" gives 2 and 14: the blank ends the first number, then 1 is read and becomes
        // 1 * 10 + 4. A grouping mark ends a number as well, so "1,234" would give 1 and 234.
        numbers.last() = numbers.last() * 10 + digit;
        inNumber = true;
    }
    return numbers;
}

} // namespace

// The demonstration representative of a market without deals central, on the packaged answers
// only: the offers from the menu, a variations offer of the offer store added through the
// confirmation overlay and the band; then the offers as the checkout step, on to delivery.
class tst_OffersViewDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuToBandThenStepToDelivery();
    void eachModeRightToLeft();
    void everyTabsPicturesSettle_data();
    void everyTabsPicturesSettle();
    void emptyScreenPulledDownReloads();
    void partiallyQualifiedTabRefreshesWithTheBand();
    void offerDetailsStandAtTheReadingEdge_data();
    void offerDetailsStandAtTheReadingEdge();
    void offersReadInTheMarketsLanguage_data();
    void offersReadInTheMarketsLanguage();
    void timedOffersEndWithTheirOffers_data();
    void timedOffersEndWithTheirOffers();

private:
    QQuickItem* part(const QString& name) const;
    QQuickItem* offerRow(const QString& title) const;
    void tap(QQuickItem* item);
    void showTab(const QString& key);
    // The market's representative signed in, on the offers screen opened as the menu opens it,
    // its tabs shown and nothing loading.
    void openOffersAsRepresentative(const QString& market, bool firstLogin);
    void showOffers(const QVariantMap& data);
    void signInInEgypt();
    static QStringList textsCutBesideTheTabs(const QQuickItem* view);

    // The recorder is declared after the app and the app after its storage, so even without
    // cleanup() they would be destroyed in the order they depend on each other.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    QPointingDevice* m_touch = nullptr;
    OffersDayClock m_clock;
};

void tst_OffersViewDemo::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    // The app has to be built after this, so that it never starts by the machine's own date, on
    // which the packaged offers may not be valid.
    Clock::install(&m_clock);
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    m_recorder = std::make_unique<BusRecorder>(m_app->bus);
}

void tst_OffersViewDemo::cleanup()
{
    AlertManager::closeAlert();
    // The recorder listens on the app's bus, so it is dropped while the app still exists.
    m_recorder.reset();
    m_app.reset();
    // Settings is reached statically and outlives the app, so overrides left here would carry over
    // into the next case.
    Settings::clearOverrides();
    m_storage.reset();
    PersistenceModel::unload();
    Clock::install(nullptr);
}

QQuickItem* tst_OffersViewDemo::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->window->contentItem(), name));
}

QQuickItem* tst_OffersViewDemo::offerRow(const QString& title) const
{
    QQuickItem* view = m_app->navigator()->activeView();
    // Titles are looked up in the model's rows, and the row's index there gives the name of the
    // drawn item. A missing view, model, title or undrawn row all give nullptr, which lets callers
    // poll this method.
    QObject* pm = view ? view->property("presentationModel").value<QObject*>() : nullptr;
    if (!pm)
        return nullptr;
    const QVariantList rows = pm->property("rows").toList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value("offrTitlTxt").toString() == title)
            return part("offerRow" + QString::number(i));
    }
    return nullptr;
}

void tst_OffersViewDemo::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_OffersViewDemo::showTab(const QString& key)
{
    QQuickItem* tabBar = part("offersTabBar");
    QVERIFY(tabBar);
    QTRY_VERIFY_WITH_TIMEOUT(tabBar->isVisible(), 10000);
    // The key's place among the tabs is read from the bar's own data, since the tabs offered can
    // differ. An unknown key leaves index at -1 and fails the check below.
    const QVariantList tabs = tabBar->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < tabs.size(); ++i) {
        if (tabs[i].toMap().value("key").toString() == key)
            index = i;
    }
    QVERIFY(index >= 0);
    // Set as a property and not tapped, so a tab whose cell lies beyond the window's edge can be
    // chosen too.
    tabBar->setProperty("selectedIndex", index);
    QQuickItem* view = m_app->navigator()->activeView();
    // Waits until the model has taken the tab over, but not for the tab's offers to load; callers
    // wait for the LoadingManager themselves.
    QTRY_COMPARE_WITH_TIMEOUT(
        view->property("presentationModel").value<QObject*>()->property("selectedKey").toString(),
        key, 10000);
}

void tst_OffersViewDemo::openOffersAsRepresentative(const QString& market, bool firstLogin)
{
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // The last step is not checked here; a failure in it is seen by the caller's own
    // currentTestFailed().
    showOffers(QVariantMap{{"navigationFromMenu", true}, {"showSteps", false}});
}

// The offers screen opened with data, its tabs shown and nothing loading.
void tst_OffersViewDemo::showOffers(const QVariantMap& data)
{
    m_app->navigator()->pushView(QStringLiteral("OffersView"), data);
    QTRY_VERIFY_WITH_TIMEOUT(m_app->navigator()->activeView() &&
                                 m_app->navigator()->activeView()->objectName() == "offersView",
                             10000);
    // Fetched after the wait above, because activeView() could still have been the screen before
    // it.
    QQuickItem* view = m_app->navigator()->activeView();
    QTRY_VERIFY_WITH_TIMEOUT(findItemNamed(view, "offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// The tab bar scrolls sideways, its cells beyond the window's edge by design: the rest of the
// screen is looked at.
QStringList tst_OffersViewDemo::textsCutBesideTheTabs(const QQuickItem* view)
{
    QStringList cut;
    // Only the view's direct children are compared by name. Moved into a container, the tab bar
    // would no longer be skipped and its outer cells would be reported as cut.
    for (const QQuickItem* child : view->childItems()) {
        if (child->objectName() != QLatin1String("offersTabBar"))
            cut += textsCutOrOutside(child);
    }
    return cut;
}

// The demonstration representative signed in in EG, where each case starts.
void tst_OffersViewDemo::signInInEgypt()
{
    // The language is asked for by name, as the menu case later looks for an offer by its English
    // title.
    chooseDemoMarket(*m_app, "EG", QStringLiteral("RepLoginView"), QStringLiteral("en"));
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, false);
}

void tst_OffersViewDemo::menuToBandThenStepToDelivery()
{
    signInInEgypt();
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    // The entry need not be in the menu straight after sign-in, so its index is polled for; a
    // negative one means no such row.
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW) >= 0, 10000);
    menu->pick(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("OffersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("offerRow0") && part("offerRow0")->isVisible(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_OffersMenu_EG.png")));
    {
        // The pull indicator sits 5 units below the line under the instructions.
        const QQuickItem* line = part("instructionLine");
        const double scale = m_app->navigator()->activeView()->property("scaleFactor").toDouble();
        // Both edges are taken in scene coordinates, so they compare whatever items the two sit
        // in. At a scale of 2 the indicator has to start 10 pixels below the line.
        QCOMPARE(part("pullIndicator")->mapToScene({0, 0}).y(),
                 line->mapToScene({0, line->height()}).y() + 5 * scale);
    }
    {
        const QStringList cut = textsCutBesideTheTabs(m_app->navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The lipstick offer belongs to this tab's rows, and offerRow() sees just the rows of the tab
    // chosen.
    showTab("offer_store");
    const QString title = "Offer store: lipstick in three shades";
    QTRY_VERIFY_WITH_TIMEOUT(offerRow(title), 10000);
    tap(offerRow(title));
    QQuickItem* popOver = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((popOver = part("offerDetailsVariationsPopOverView")), 10000);
    // The pop-over slides in and stands at 0 when fully up. Until then its parts are on the move
    // and would partly lie outside the window.
    QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("addButton") && part("addButton")->isVisible(), 10000);
    QQuickItem* box = nullptr;
    // Looked for below the pop-over, so no box of the offers screen behind it can be picked.
    QTRY_VERIFY((box = const_cast<QQuickItem*>(findItemNamed(popOver, "quantityBox"))));
    // One shade: the band's count sentence must read for a count of one too.
    box->setProperty("displayText", "1");
    QTRY_VERIFY(part("addButton")->isEnabled());
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_OfferVariations_EG.png")));
    {
        // Checked after the quantity is set and everything has settled, so the texts measured are
        // the ones in the picture just saved.
        const QStringList cut = textsCutOrOutside(popOver);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // The price in Egypt's English: Latin digits and marks, laid left to right.
        const QStringList mixed = textsMixingNumberingSystems(popOver);
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(u'\n')));
        const QStringList turned = amountsLaidRightToLeft(popOver);
        QVERIFY2(turned.isEmpty(), qPrintable(turned.join(u'\n')));
    }
    tap(part("addButton"));
    QQuickItem* overlay = part("confirmOfferOverlay");
    QVERIFY(overlay);
    // The overlay rises from below; its bottom edge above the window's means the confirm button
    // has arrived and can be tapped.
    QTRY_VERIFY(overlay->y() + overlay->height() < m_app->window->height());
    tap(const_cast<QQuickItem*>(findItemNamed(overlay, "confirmButton")));
    QTRY_VERIFY_WITH_TIMEOUT(part("notificationBand") && part("notificationBand")->isVisible(),
                             15000);
    const QString band = part("notificationText")->property("text").toString();
    // The expected sentence is the market's own text with its placeholder filled, so the check
    // follows the wording and fixes only the count.
    QCOMPARE(band, marketText(*m_app, "chk_items_added").replace("{itemsAdded}", "1"));
    // No word after the count has to agree with it ("1 items").
    static const QRegularExpression countThenWord(QStringLiteral("\\d\\s*\\p{L}"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    // The pattern finds a digit followed, with or without blanks, by a letter: "1 items" matches
    // and "Items added: 1" does not. With the Unicode option the digit may be of any script.
    QVERIFY2(!countThenWord.match(band).hasMatch(), qPrintable(band));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_OffersBand_EG.png")));
    // The band goes away by itself; waiting for it keeps it out of the next screen's picture.
    QTRY_VERIFY_WITH_TIMEOUT(!part("notificationBand")->isVisible(), 10000);

    // The checkout step as the order summary opens it; without sales tools it leads to delivery.
    auto* config = m_app->context->get<AppConfigModel>();
    // Copied, changed and handed back as a whole: the ordering block is a value and has to be
    // wrapped into its field again before setSettings() can pass it on.
    AppConfigVO settings = *config->settings();
    FullRepOrderingVO ordering = *settings.fullRepOrderingBlock();
    ordering.enableSalesToolsDisplay = 0;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    config->setSettings(settings);
    m_app->navigator()->pushView(QStringLiteral("OffersView"),
                                 QVariantMap{{"navigationFromMenu", false},
                                             {"showSteps", true},
                                             {"fromOutsideFlow", false},
                                             {"orderType", "XPRCP"}});
    QTRY_VERIFY_WITH_TIMEOUT(part("continueButton") && part("continueButton")->isVisible(), 10000);
    // The tab bar shows only once the step has its tabs, so the picture and the text check below
    // wait for it as well as for the button.
    QTRY_VERIFY_WITH_TIMEOUT(part("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_OffersStep_EG.png")));
    {
        const QStringList cut = textsCutBesideTheTabs(m_app->navigator()->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    tap(part("continueButton"));
    // The delivery screen reached here stays below the offers screen pushed next, and is the one
    // Previous has to lead back to.
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("ShippingView"),
                              10000);

    // Revisited from the summary: no Continue; Previous hands back to the screen below.
    m_app->navigator()->pushView(QStringLiteral("OffersView"),
                                 QVariantMap{{"navigationFromMenu", false},
                                             {"showSteps", false},
                                             {"fromOutsideFlow", true},
                                             {"orderType", "XPRCP"}});
    QTRY_VERIFY_WITH_TIMEOUT(m_app->navigator()->activeView() &&
                                 m_app->navigator()->activeView()->objectName() == "offersView",
                             10000);
    QQuickItem* revisit = m_app->navigator()->activeView();
    // These lookups start at the view and not at the window, which may still hold the earlier
    // checkout step with a button and a link of the same names.
    const auto inRevisit = [revisit](const char* name) {
        return const_cast<QQuickItem*>(findItemNamed(revisit, name));
    };
    QTRY_VERIFY_WITH_TIMEOUT(inRevisit("previousLink") && inRevisit("previousLink")->isVisible(),
                             10000);
    QVERIFY(!inRevisit("continueButton")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(inRevisit("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(!inRevisit("stepCounter")->isVisible());
    tap(inRevisit("previousLink"));
    QTRY_VERIFY_WITH_TIMEOUT(m_app->navigator()->activeView() &&
                                 m_app->navigator()->activeView()->objectName() != "offersView",
                             10000);
    // The name check above would pass for any other screen; this one makes sure that it is the
    // delivery screen.
    QCOMPARE(m_app->navigator()->activeViewClass(), QStringLiteral("ShippingView"));
    // Going back is not enough by itself: the screen below also has to be handed the bckFrmChkOut
    // flag in its returnObject.
    QCOMPARE(m_app->navigator()
                 ->activeView()
                 ->property("returnObject")
                 .toMap()
                 .value("bckFrmChkOut")
                 .toBool(),
             true);
}

// A right-to-left market: each mode's first tab as the shell pushes the screen.
void tst_OffersViewDemo::eachModeRightToLeft()
{
    chooseDemoMarket(*m_app, "AE");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, true);
    if (QTest::currentTestFailed())
        return;
    // The modes differ only in the data given to the screen. Each is pushed over the one before
    // without going back, so the checks below start from the view now active.
    const QList<std::pair<QString, QVariantMap>> modes{
        {"Menu", {{"navigationFromMenu", true}, {"showSteps", false}}},
        {"Step",
         {{"navigationFromMenu", false},
          {"showSteps", true},
          {"fromOutsideFlow", false},
          {"orderType", "XPRCP"}}},
        {"Revisit",
         {{"navigationFromMenu", false},
          {"showSteps", false},
          {"fromOutsideFlow", true},
          {"orderType", "XPRCP"}}}};
    for (const auto& [name, data] : modes) {
        showOffers(data);
        if (QTest::currentTestFailed())
            return;
        QQuickItem* view = m_app->navigator()->activeView();
        QVERIFY(waitUntilSettled(m_app->window));
        QVERIFY(m_app->window->grabWindow().save(
            screenshotPath(QStringLiteral("demo_Offers%1_AE.png").arg(name))));
        {
            // Every text drawn reads in Arabic, the offers' titles among them.
            QList<const QQuickItem*> drawn;
            texts_in_window::collect(view, drawn);
            QStringList latin;
            int titles = 0;
            for (const QQuickItem* text : std::as_const(drawn)) {
                const QString shown = text->property("text").toString();
                // The comparison adds 1 for each heading and 0 for other texts, which gives the
                // number of offer titles drawn.
                titles += text->objectName() == QLatin1String("headingLabel");
                // Only letters are judged, so digits, signs and blanks may stand in any text. One
                // Latin letter among Arabic ones is enough to have the text reported.
                if (std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
                        return c.isLetter() && c.script() != QChar::Script_Arabic;
                    }))
                    latin.append(text->objectName() + ": " + shown);
            }
            // An empty list would pass this as well, so in the menu mode at least one title has to
            // have been drawn; the two checkout modes may show none.
            QVERIFY2(latin.isEmpty(), qPrintable(name + ": " + latin.join(u'\n')));
            // The checkout's first tab holds no offer of the representative's.
            QVERIFY2(name != QLatin1String("Menu") || titles > 0, qPrintable(name));
        }
        {
            const QStringList cut = textsCutBesideTheTabs(view);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
        // Arabic is drawn upright: a slanted face has no Arabic letters and shows empty boxes.
        QList<const QQuickItem*> texts;
        texts_in_window::collect(view, texts);
        QStringList slanted;
        for (const QQuickItem* text : texts) {
            if (text->property("font").value<QFont>().italic())
                slanted.append(text->property("text").toString());
        }
        QVERIFY2(slanted.isEmpty(), qPrintable(slanted.join(u'\n')));
    }
}

void tst_OffersViewDemo::everyTabsPicturesSettle_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The left-to-right market stands first, as in the details case, where the mirrored drawing is
    // compared with the one made before it.
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("right to left") << "AE" << true;
}

// Offline, every offer picture of every tab ends loaded or failed, never loading; each packaged
// one is drawn, and every offer row shows its picture.
void tst_OffersViewDemo::everyTabsPicturesSettle()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openOffersAsRepresentative(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* view = m_app->navigator()->activeView();
    int packagedShown = 0;
    // The tabs are read once before the loop, so choosing one inside it does not disturb the walk.
    for (const QVariant& tab : part("offersTabBar")->property("dataProvider").toList()) {
        const QString key = tab.toMap().value("key").toString();
        showTab(key);
        QTRY_VERIFY(!LoadingManager::isOpen());
        QVERIFY(waitUntilSettled(m_app->window));
        // Only in AE are Latin letters the foreign ones; in the other market the same check looks
        // for letters that read right to left.
        const QStringList turned = headingsNotIsolated(view, market == QLatin1String("AE"));
        QVERIFY2(turned.isEmpty(), qPrintable(key + ": " + turned.join(u'\n')));
        for (QQuickItem* picture : shownPictures(view)) {
            const QString source = picture->property("source").toUrl().toString();
            // Polled for each picture. A failed one is as good as a loaded one here, because
            // offline a web address cannot be reached.
            QTRY_VERIFY2(picture->property("status").toInt() != CachedImage::Loading,
                         qPrintable(key + ": " + source));
            // Pictures from elsewhere only have to settle. A packaged one is at hand offline, so
            // it must also have a width, which shows that it was really decoded.
            if (!source.startsWith(QLatin1String("assets/images/")))
                continue;
            QVERIFY2(picture->property("sourceWidth").toInt() > 0, qPrintable(key + ": " + source));
            ++packagedShown;
        }
        // Every packaged offer names its picture, so every row shows one, loaded.
        for (int i = 0; const QQuickItem* row = part("offerRow" + QString::number(i)); ++i) {
            const QQuickItem* picture = findItemNamed(row, "offerImage");
            // The loop's condition is the lookup itself, so it ends at the first index without a
            // drawn row.
            QVERIFY2(picture && picture->isVisible(),
                     qPrintable(key + ": row " + QString::number(i) + " shows no picture"));
            QTRY_COMPARE(picture->property("status").toInt(), int(CachedImage::Ready));
            // The row reads from its picture: at its right end right to left.
            const bool pictureRight =
                sceneCentre(picture).x() > row->mapToScene({row->width() / 2, 0}).x();
            // The picture's centre is compared with the row's middle in the scene: in a row from 0
            // to 360 the middle is 180, so a centre at 320 is on the right, as AE needs, and one
            // at 40 on the left.
            QVERIFY2(pictureRight == (market == QLatin1String("AE")),
                     qPrintable(key + ": row " + QString::number(i) + " has its picture aside"));
        }
        QVERIFY(m_app->window->grabWindow().save(
            screenshotPath(QStringLiteral("demo_OffersTab_%1_%2.png").arg(key, market))));
    }
    // Without this the loop could pass having met no packaged picture at all.
    QVERIFY(packagedShown > 0);

    // The offer store's offer of several shades opens its variations pop-over, whose picture
    // ends on the offer's own or on the placeholder.
    showTab("offer_store");
    // offerRow() compares whole titles, and the same offer has another title in each language, so
    // the text has to go with the market.
    const QString title = market == QLatin1String("AE")
                              ? QStringLiteral("متجر العروض: أحمر الشفاه بثلاثة ألوان")
                              : QStringLiteral("Offer store: lipstick in three shades");
    QTRY_VERIFY_WITH_TIMEOUT(offerRow(title), 10000);
    tap(offerRow(title));
    QQuickItem* popOver = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((popOver = part("offerDetailsVariationsPopOverView")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    // A pop-over loads pictures of its own, so they are waited for separately; again loaded and
    // failed both count as settled.
    for (QQuickItem* picture : shownPictures(popOver))
        QTRY_VERIFY(picture->property("status").toInt() != CachedImage::Loading);
    const QQuickItem* offerPicture = findItemNamed(popOver, "offerImage");
    const QQuickItem* placeholder = findItemNamed(popOver, "placeholderImage");
    // Both items must exist for the next check, which asks that exactly one of them is visible:
    // unequal flags rule out both a blank and the two together.
    QVERIFY(offerPicture && placeholder);
    // The pop-over shows its picture row once it is activated.
    QTRY_VERIFY(offerPicture->isVisible() != placeholder->isVisible());
    // The picture beside its texts, and the variation row's drop-down beside its quantity box.
    const QQuickItem* row = findItemNamed(popOver, "variationRow");
    QVERIFY(row);
    // Both candidates for the picture's place go in, so whichever shows is compared with the texts
    // beside it.
    QList<const QQuickItem*> parts{offerPicture, placeholder};
    for (const char* name : {"offerTitle", "itemNumber", "priceLabel"})
        parts.append(findItemNamed(popOver, name));
    for (const char* name : {"variationsDropDown", "quantityBox", "removeIcon"})
        parts.append(findItemNamed(row, name));
    const QStringList crossing = overlappingItems(parts);
    QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(u'\n')));
    verifyMirrored(market, "OfferDetailsVariationsPopOverView", popOver);
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_OfferVariations_%1.png").arg(market))));
}

void tst_OffersViewDemo::offersReadInTheMarketsLanguage_data()
{
    QTest::addColumn<QString>("market");
    // The script travels through the data table as a plain int and is turned back into a
    // QChar::Script where it is compared.
    QTest::addColumn<int>("script");
    QTest::newRow("RU") << "RU" << int(QChar::Script_Cyrillic);
    QTest::newRow("FR") << "FR" << int(QChar::Script_Latin);
    QTest::newRow("BR") << "BR" << int(QChar::Script_Latin);
}

// Every tab of the offers screen, its offers' titles and texts among them, and both groups of a
// buy-and-get offer's details read in the market's language: letters of its script only, and
// none of the English words the markets share (a heading puts the campaign before them).
void tst_OffersViewDemo::offersReadInTheMarketsLanguage()
{
    QFETCH(QString, market);
    QFETCH(int, script);
    const QStringList english = sharedOfferTexts();
    // With an empty list no label could be found to read English, and the case would pass without
    // testing that.
    QVERIFY(english.size() > 50);
    int titles = 0;
    // Returns the offending texts below root, each with its item's name, and adds the headings it
    // meets to titles, which is captured by reference and so grows over all tabs.
    const auto foreignTexts = [&](const QQuickItem* root) {
        QList<const QQuickItem*> drawn;
        texts_in_window::collect(root, drawn);
        QStringList foreign;
        for (const QQuickItem* text : std::as_const(drawn)) {
            const QString shown = text->property("text").toString();
            titles += text->objectName() == QLatin1String("headingLabel");
            // In RU this alone catches an English text. French and Portuguese share the Latin
            // script with English, so there it is the comparison with the shared words that finds
            // one.
            const bool otherScript = std::any_of(shown.cbegin(), shown.cend(), [script](QChar c) {
                return c.isLetter() && c.script() != QChar::Script(script);
            });
            const bool readsEnglish =
                std::any_of(english.cbegin(), english.cend(),
                            [&shown](const QString& words) { return shown.contains(words); });
            if (otherScript || readsEnglish)
                foreign.append(text->objectName() + ": " + shown);
        }
        return foreign;
    };
    FakeWebViewFactory webViews; // BR's ordering page
    openOffersAsRepresentative(market, false);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* view = m_app->navigator()->activeView();
    for (const QVariant& tab : part("offersTabBar")->property("dataProvider").toList()) {
        const QString key = tab.toMap().value("key").toString();
        showTab(key);
        QTRY_VERIFY(!LoadingManager::isOpen());
        QVERIFY(waitUntilSettled(m_app->window));
        const QStringList foreign = foreignTexts(view);
        QVERIFY2(foreign.isEmpty(), qPrintable(key + ": " + foreign.join(u'\n')));
        QVERIFY(m_app->window->grabWindow().save(
            screenshotPath(QStringLiteral("demo_OffersTab_%1_%2.png").arg(key, market))));
    }
    // Shows that offer headings were among the texts checked, since tabs without any offers would
    // have passed too.
    QVERIFY(titles > 0);

    // "Buy a cream, get a mask": the group bought, then the group given.
    showTab("brochure_offers");
    const auto buySetRow = [view] {
        // The offer is found by its id and not its title, because the title changes with the
        // market. Either of the two ids will do, and -1 means that it is not listed yet.
        const QVariantList rows =
            view->property("presentationModel").value<QObject*>()->property("rows").toList();
        for (int i = 0; i < rows.size(); ++i) {
            if (QStringList{"1002", "1102"}.contains(rows[i].toMap().value("offrId").toString()))
                return i;
        }
        return -1;
    };
    int index = -1;
    // The index is assigned inside the polled condition, so it is the one from the try that found
    // the row.
    QTRY_VERIFY_WITH_TIMEOUT((index = buySetRow()) >= 0, 10000);
    QTRY_VERIFY(part("offerRow" + QString::number(index)));
    tap(part("offerRow" + QString::number(index)));
    QQuickItem* popOver = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((popOver = part("offerDetailsBuySetPopOverView")) &&
                                 part("itemList") && part("itemList")->isVisible(),
                             10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    for (const char* group : {"yesTapArea", "noTapArea"}) {
        // The first group is tapped even though the details open on it, so both passes run the
        // same steps. The switch is looked up again each time.
        tap(const_cast<QQuickItem*>(findItemNamed(part("buySetSwitch"), QLatin1String(group))));
        QVERIFY(waitUntilSettled(m_app->window));
        const QStringList foreign = foreignTexts(popOver);
        QVERIFY2(foreign.isEmpty(), qPrintable(QLatin1String(group) + ": " + foreign.join(u'\n')));
        QVERIFY(m_app->window->grabWindow().save(screenshotPath(
            QStringLiteral("demo_OfferBuySet_%1_%2.png").arg(QLatin1String(group), market))));
    }
}

void tst_OffersViewDemo::timedOffersEndWithTheirOffers_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("right to left") << "AE" << true;
}

// The instant offers' tab: each timed offer's time left runs out no later than the offer itself
// and the representative's campaign end.
void tst_OffersViewDemo::timedOffersEndWithTheirOffers()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    openOffersAsRepresentative(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    showTab("instant_offers");
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The model stays the same object while its rows may change, so it is kept here and its rows
    // are read again after the screen has settled.
    QObject* pm = m_app->navigator()->activeView()->property("presentationModel").value<QObject*>();
    QTRY_VERIFY_WITH_TIMEOUT(!pm->property("rows").toList().isEmpty(), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    const QString daysWord = marketText(*m_app, "io_ltdt_time_days");
    const QString hoursWord = marketText(*m_app, "io_ltdt_time_hrs");
    // Read from the installed clock, so it lies on the offers' day like the times the app reckons
    // with, and not on the machine's date.
    const QDateTime now = Clock::current().now();
    const QDateTime campaignEnd = m_app->context->get<IRepProfileSource>()->campaignEndDt();
    const QVariantList rows = pm->property("rows").toList();
    int timed = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap record = rows[i].toMap();
        const QQuickItem* row = part("offerRow" + QString::number(i));
        const QQuickItem* notice = row ? findItemNamed(row, "noticeDetailLabel") : nullptr;
        // Left out are rows not drawn, rows without a notice and rows with a quantity still
        // available, so that the notices read below are those that tell a time.
        if (!notice || !notice->isVisible() || record.value("avlblQty").toInt() > 0)
            continue;
        ++timed;
        const QString shown = notice->property("text").toString();
        const QList<qint64> numbers = numbersIn(shown);
        // A time left is written as two numbers, days and hours or hours and a smaller part; more
        // or fewer would make the sum below meaningless.
        QVERIFY2(numbers.size() == 2, qPrintable(shown));
        // The blanks around the word keep it from matching inside a longer one, and tell which of
        // the two forms the notice uses.
        const bool inDays = shown.contains(u' ' + daysWord + u' ');
        QVERIFY2(inDays || shown.contains(u' ' + hoursWord + u' '), qPrintable(shown));
        // "2 days 5" comes to 2 * 24 + 5 = 53 hours. In the hours form only the first number is
        // used, so 7 hours and 30 count as 7.
        const qint64 shownHours = inDays ? numbers[0] * 24 + numbers[1] : numbers[0];
        for (const QDateTime& end : {record.value("offrToDt").toDateTime(), campaignEnd}) {
            QVERIFY(end.isValid());
            // The division drops the started hour: with 193200 seconds to go it gives 53, so a
            // notice of 53 hours passes and one of 54 fails. As both ends are checked, the earlier
            // one sets the limit.
            QVERIFY2(shownHours <= now.secsTo(end) / 3600,
                     qPrintable(shown + " / ends " + end.toString(Qt::ISODate)));
        }
    }
    // With no timed offer on the tab the loop would check nothing, so at least one is asked for.
    QVERIFY(timed > 0);
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_OffersTimed_%1.png").arg(market))));
}

// No stored offer: the empty text shows, and pulling the screen down past its top downloads the
// offers again, which then fill the list.
void tst_OffersViewDemo::emptyScreenPulledDownReloads()
{
    signInInEgypt();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_app->context->get<LocalDataModel>()->deleteAllItems<OfferVO>());
    // The store is emptied while the offers still count as loaded, so the screen opens on the
    // empty text and the download is left to the pull.
    m_app->context->get<AppConfigModel>()->isOffersLoaded = true;
    m_app->navigator()->pushView(QStringLiteral("OffersView"),
                                 QVariantMap{{"navigationFromMenu", true}, {"showSteps", false}});
    QTRY_VERIFY_WITH_TIMEOUT(part("emptyText") && part("emptyText")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(waitUntilSettled(m_app->window));
    // Signing in may already have recorded a download; once cleared, the recorder can satisfy the
    // wait below only with one that comes after the pull.
    m_recorder->clear();

    pullDown(m_app->window, part("outerArea"));

    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(OffersModelEvent::GET_PROMOTIONS_SUCCESS), 10000);
    // The event comes before the rows are drawn, so the first row is waited for separately. Only
    // then must the empty text be gone.
    QTRY_VERIFY_WITH_TIMEOUT(part("offerRow0") && part("offerRow0")->isVisible(), 10000);
    QVERIFY(!part("emptyText")->isVisible());
}

// A detail pop-over's add, told to the checkout step while its partially qualified tab is shown:
// the tab is priced again as the band is laid, not only once the band has gone.
void tst_OffersViewDemo::partiallyQualifiedTabRefreshesWithTheBand()
{
    signInInEgypt();
    if (QTest::currentTestFailed())
        return;
    m_app->navigator()->pushView(QStringLiteral("OffersView"),
                                 QVariantMap{{"navigationFromMenu", false},
                                             {"showSteps", true},
                                             {"fromOutsideFlow", false},
                                             {"orderType", "XPRCP"}});
    QTRY_VERIFY_WITH_TIMEOUT(part("offersTabBar") && part("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QQuickItem* view = m_app->navigator()->activeView();
    // The case rests on this tab being the one the checkout step opens with, so it is checked and
    // not chosen.
    QCOMPARE(view->property("presentationModel").value<QObject*>()->property("selectedKey"),
             QVariant("partially_qualified_offers"));
    // Opening the tab may have raised the same event; from here on just one raised after the band
    // was asked for is counted.
    m_recorder->clear();

    // Calls the view's own method directly, which spares the case a whole add through a pop-over.
    QVERIFY(QMetaObject::invokeMethod(view, "showBand"));
    QTRY_VERIFY(part("notificationBand") && part("notificationBand")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS),
                             10000);
    // The event has come and the band is still up, which shows that the refresh did not wait for
    // the band to go.
    QVERIFY(part("notificationBand")->isVisible());
}

void tst_OffersViewDemo::offerDetailsStandAtTheReadingEdge_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("firstLogin");
    // Each left-to-right row draws what the right-to-left row after it is compared with.
    QTest::newRow("UK") << "UK"
                        << "" << false;
    QTest::newRow("AE, right to left") << "AE"
                                       << "" << true;
    QTest::newRow("EG in English") << "EG"
                                   << "en" << false;
    QTest::newRow("EG in Arabic, right to left") << "EG"
                                                 << "ar" << false;
}

// An offer's details from the menu's offers: every text whole, and right to left each part at the
// other side from where the left-to-right market draws it.
void tst_OffersViewDemo::offerDetailsStandAtTheReadingEdge()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, firstLogin);
    // An empty language leaves the choice to the market; otherwise the login view and the language
    // are passed as well, as EG needs for its two rows.
    if (language.isEmpty())
        chooseDemoMarket(*m_app, market);
    else
        chooseDemoMarket(*m_app, market, QStringLiteral("RepLoginView"), language);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(waitUntilSettled(m_app->window));
    if (menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW) >= 0)
        menu->pick(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW));
    else // markets with deals reach the offers from the dashboard
        m_app->navigator()->pushView(
            QStringLiteral("OffersView"),
            QVariantMap{{"navigationFromMenu", true}, {"showSteps", false}});
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("OffersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("offerRow0") && part("offerRow0")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    tap(part("offerRow0"));
    QQuickItem* popOver = nullptr;
    // Which pop-over opens depends on the kind of the first offer, and that may differ between
    // markets, so all three names are tried.
    const QStringList kinds{"offerDetailsVariationsPopOverView", "offerDetailsProductListView",
                            "offerDetailsBuySetPopOverView"};
    // The return type is written out because the lambda returns an item pointer in one place and
    // nullptr in the other, from which no common type can be deduced.
    const auto shown = [this, &kinds]() -> QQuickItem* {
        for (const QString& kind : kinds) {
            if (QQuickItem* found = part(kind))
                return found;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT((popOver = shown()), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // Its content shows once it has opened: the offer's title and its first item's box.
    const auto visible = [popOver](const char* name) {
        // A part may exist before it is laid out, so it counts as shown only once it has a width
        // as well.
        const QQuickItem* item = findItemNamed(popOver, name);
        return item && item->isVisible() && item->width() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(visible("offerTitle") && visible("quantityBox"), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    // EG runs twice, so its language joins the name: "EG-en" and "EG-ar" keep their pictures and
    // compared layouts apart, while UK and AE go by the market alone.
    const QString row = language.isEmpty() ? market : market + "-" + language;
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath(QStringLiteral("demo_OfferDetails_%1.png").arg(row))));
    const QStringList cut = textsCutOrOutside(popOver);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // The pop-over's object name goes along with the row, so a layout is compared with one of the
    // same kind of pop-over.
    verifyMirrored(row, popOver->objectName(), popOver);
}

QTEST_MAIN(tst_OffersViewDemo)
#include "tst_OffersViewDemo.moc"
