/*
 * Runs the brochure carousel in a shown window while a FakeTime moves its animations by exact
 * steps. A test builds the carousel with make() or makeSharing(), triggers named child items by
 * invoking their signals or methods, advances the time and then checks what came out. Results
 * arrive on three ways: events raised on the carousel land in m_heard, events on the bus in
 * m_recorder, and analytics calls in m_tracker. The helpers that look up items work on m_carousel,
 * so the carousel has to be made first.
 */
#include "brochure/viewer/events/BrochureEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "shell/events/ShareEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/ComponentEvents.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Takes the place of the analytics tracker in the context and keeps the calls in the order they
// came, so tests can check their number and content.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Runs before the hit is stored, so a callback sees things as they stood when the carousel
        // made the call.
        if (onTrack)
            onTrack();
        hits.append({section, view, action, data});
    }
    std::function<void()> onTrack;
    struct Hit {
        QString section, view, action;
        QVariantMap data;
    };
    QList<Hit> hits;
};

// A brochure record as the landing screen hands it to the carousel.
QVariantMap record(const QString& id, const QVariantMap& extra = {})
{
    // The defaults describe a current brochure with nothing downloaded. The cover path is filled
    // on purpose: with an empty one a tap asks for the cover instead of opening the sheet.
    QVariantMap brochure{{"brochureID", id},
                         {"title", "Title " + id},
                         {"campaignNumber", 7},
                         {"campaignYear", 16},
                         {"brochureState", 0},
                         {"isDownloadedFull", 0},
                         {"isDownloadedMini", 0},
                         {"isDownloadingFull", 0},
                         {"isDownloadingMini", 0},
                         {"isDownloading", 0},
                         {"isDownloadedCancelled", 0},
                         {"spreadLoaded", 0},
                         {"totalSpread", 10},
                         {"totalMiniSpread", 4},
                         {"downloadSizeFull", "2.00 MB"},
                         {"downloadSizeMini", "300 KB"},
                         {"fullBrochureDownloadSizeSmall", 512},
                         {"fullBrochureDownloadSizeLarge", 512},
                         {"spreadsLoaded", true},
                         {"coverImagePath", "app-storage:/images/" + id + "/large/c.jpg"},
                         {"coverSource", ""}};
    // insert() replaces the value of a key that is already there, so a test passes only the fields
    // it cares about.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        brochure.insert(it.key(), it.value());
    return brochure;
}

// The extra fields go to brochure b at index 1, which is why most tests select index 1; the other
// four keep the defaults.
QVariantList five(const QVariantMap& second = {})
{
    return {record("a"), record("b", second), record("c"), record("d"), record("e")};
}
} // namespace

// The carousel offscreen, with its rows and its sheet, on virtual time.
class tst_BrochureListContainer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void labelsAndBar_data();
    void labelsAndBar();
    void buttons_data();
    void buttons();
    void nullDataProviderKeepsTheRows();
    void demoForm();
    void sheetRows_data();
    void sheetRows();
    void sheetChoices_data();
    void sheetChoices();
    void browseOpensAtTheStartOfTheSlide();
    void backdropRaisesNothing();
    void deleteConfirmation_data();
    void deleteConfirmation();
    void rowProgress_data();
    void rowProgress();
    void missingCoverAndItsAnswer();
    void missingCoverWithNoAnswer_data();
    void missingCoverWithNoAnswer();
    void brochureLink_data();
    void brochureLink();
    void shareAnalytics_data();
    void shareAnalytics();
    void shopLink_data();
    void shopLink();
    void shareChoiceSheet_data();
    void shareChoiceSheet();
    void shareStartsWithTheSlide();

private:
    QQuickItem* make(const QVariantList& brochures, int index, const QVariantMap& properties = {});
    QQuickItem* named(const QString& name) const
    {
        // The cast lets callers invoke methods on the item they looked up, from a helper that is
        // itself const.
        return const_cast<QQuickItem*>(findItemNamed(m_carousel, name));
    }
    QQuickItem* row(int index) const { return named("campaignRow_" + QString::number(index)); }
    void hear(const EventKey& key);
    void openSheet(int index);
    QQuickItem* makeSharing(const QVariantMap& properties);
    void tap(const QString& button);
    bool vanityAlertShown() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Belongs to the context and is valid until cleanup() resets it.
    RecordingTracker* m_tracker = nullptr;
    // Holds the speed factor found at the start of a test. The factor is shared by the whole
    // process, so cleanup() puts it back.
    double m_speed = 1;
    // Set by make() and deleted by cleanup(); null in between.
    QQuickItem* m_carousel = nullptr;
    // What reached the carousel's holder: type, data, isMini.
    QList<std::tuple<QString, QVariant, bool>> m_heard;
};

void tst_BrochureListContainer::init()
{
    // The slides at their own speed, whatever the test run sets.
    m_speed = AnimationSpeed::factor();
    // The tests check exact moments, such as 499 against 500, and these hold only for a factor of
    // 1.
    AnimationSpeed::setFactor(1);
    m_storage = std::make_unique<TempAppStorage>();
    // In place before the view and the carousel exist, and removed after both, so no animation
    // ever starts on real time.
    m_time = std::make_unique<FakeTime>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_context->add<LanguageModel>("languageModel");
    m_tracker = m_context->add<RecordingTracker>("omnitureTracker");
    m_context->start();
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Qt Test uses one object for all test functions and data rows, so what an earlier case heard
    // would otherwise still be here.
    m_heard.clear();
}

void tst_BrochureListContainer::cleanup()
{
    AlertManager::closeAlert();
    // setParentItem() gives the window no ownership, so the carousel is deleted by hand, and
    // before the view whose engine it runs on. If make() failed or was not called, the pointer is
    // null and the delete does nothing.
    delete m_carousel;
    m_carousel = nullptr;
    // The rest goes in the reverse order of init(): the context and the recorder both refer to the
    // bus, so it must outlive them.
    m_view.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_time.reset();
    m_storage.reset();
    AnimationSpeed::setFactor(m_speed);
}

// Creates the carousel with its properties set from the start, attaches the listeners and only
// then hands over the brochures. On a QML error it logs the message and returns null with
// m_carousel unset, so callers wrap the call in QVERIFY and stop there.
QQuickItem* tst_BrochureListContainer::make(const QVariantList& brochures, int index,
                                            const QVariantMap& properties)
{
    QQmlComponent component(
        m_view->engine(),
        QUrl("qrc:/qt/qml/Bexa/Brochure/Shelf/ui/comp/BrochureListContainer.qml"));
    QVariantMap initial = properties;
    // Inserted after the caller's properties, so the size is always 360 by 640. The tests count on
    // that height: a lowered sheet stands at y 640.
    initial.insert("width", 360);
    initial.insert("height", 640);
    auto* item = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties(initial, m_view->engine()->rootContext()));
    if (!item) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    item->setParentItem(m_view->contentItem());
    m_carousel = item;
    // The listeners go in before the data, so an event raised while the rows are being built would
    // be heard too.
    for (const EventKey& key :
         {BrochureEvents::VIEW_BROCHURE, BrochureEvents::DOWNLOAD_BROCHURE_FULL,
          BrochureEvents::DOWNLOAD_BROCHURE_MINI, BrochureEvents::LOAD_BROCHURE_DATA,
          BrochureEvents::DELETE_BROCHURE_IMAGE, BrochureEvents::DOWNLOAD_COVER_IMAGE,
          BrochureEvents::CANCEL_DOWNLOAD})
        hear(key);
    item->setProperty("dataProvider", brochures);
    item->setProperty("setIndex", index);
    // Comes last, when both the list and the wanted index are set, and makes the carousel move to
    // that index.
    QMetaObject::invokeMethod(item, "updateIndex");
    return item;
}

void tst_BrochureListContainer::hear(const EventKey& key)
{
    // Copies type, data and edition out of the event during the call, since the reference need not
    // be valid afterwards.
    ComponentEvents::listen(m_carousel, key, this, [this](const Event& event) {
        m_heard.append({event.type(), event.data(), BrochureEvents::isMini(event)});
    });
}

void tst_BrochureListContainer::openSheet(int index)
{
    // Calls what a tap on the cover calls. The outcome depends on the state: normally the sheet,
    // in the demo form an event to view the brochure, and with no cover path a request for the
    // cover.
    QMetaObject::invokeMethod(row(index), "displayDownloadOption");
}

void tst_BrochureListContainer::labelsAndBar_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("colour");
    QTest::newRow("current") << 0 << "[Campaign] 7"
                             << "#ed008c";
    QTest::newRow("past") << -1 << "[Campaign] 7 [Past]"
                          << "#666666";
    QTest::newRow("future") << 1 << "[Campaign] 7 [Future]"
                            << "#999999";
    // Neither -1, 0 nor 1: a state outside the known ones is shown like a future campaign.
    QTest::newRow("any other") << 3 << "[Campaign] 7 [Future]"
                               << "#999999";
}

void tst_BrochureListContainer::labelsAndBar()
{
    QFETCH(int, state);
    QFETCH(QString, label);
    QFETCH(QString, colour);
    QVERIFY(make(five({{"brochureState", state}}), 1));
    // The label counts from one, so index 1 of five reads 2 of 5.
    QCOMPARE(named("positionLabel")->property("text").toString(), QStringLiteral("2 of 5"));
    QCOMPARE(named("titleLabel")->property("text").toString(), QStringLiteral("Title b"));
    QCOMPARE(named("campaignLabel")->property("text").toString(), label);
    QCOMPARE(named("campaignBar")->property("color").value<QColor>(), QColor(colour));
    QCOMPARE(named("brochureList")->property("selectedIndex").toInt(), 1);
    // The selected cover at full size, the others smaller.
    QVERIFY(row(1)->property("isItemInView").toBool());
    QVERIFY(!row(0)->property("isItemInView").toBool());
}

void tst_BrochureListContainer::buttons_data()
{
    QTest::addColumn<QVariantMap>("brochure");
    QTest::addColumn<int>("share");
    QTest::addColumn<bool>("deleteShown");
    QTest::addColumn<bool>("shareShown");
    QTest::newRow("downloaded in full")
        << QVariantMap{{"isDownloadedFull", 1}} << 0 << true << false;
    // A stored mini edition does not count as downloaded for these buttons: delete stays hidden
    // and download stays on offer.
    QTest::newRow("only the mini edition")
        << QVariantMap{{"isDownloadedMini", 1}} << 1 << false << true;
    QTest::newRow("not downloaded, sharing") << QVariantMap{} << 1 << false << true;
}

void tst_BrochureListContainer::buttons()
{
    QFETCH(QVariantMap, brochure);
    QFETCH(int, share);
    QFETCH(bool, deleteShown);
    QFETCH(bool, shareShown);
    QVERIFY(make(five(brochure), 1, {{"supportBrochureShare", share}}));
    QCOMPARE(named("deleteButton")->isVisible(), deleteShown);
    QCOMPARE(named("downloadButton")->isVisible(), !deleteShown);
    QCOMPARE(named("mailButton")->isVisible(), shareShown);
    QCOMPARE(named("socialButton")->isVisible(), shareShown);
    // The share buttons stay whatever is selected next.
    QMetaObject::invokeMethod(named("brochureList"), "select", Q_ARG(QVariant, 0));
    QCOMPARE(named("mailButton")->isVisible(), shareShown);
    // Brochure a at index 0 has nothing stored, so the download button is back even in the case
    // where b was downloaded in full.
    QVERIFY(named("downloadButton")->isVisible());
}

void tst_BrochureListContainer::nullDataProviderKeepsTheRows()
{
    QVERIFY(make(five(), 0));
    // Reaches QML as null. The carousel must pass over it rather than treat it as an empty list,
    // so the total stays 5 and the last row still exists.
    m_carousel->setProperty("dataProvider", QVariant::fromValue(nullptr));
    QCOMPARE(m_carousel->property("totalNoOfBrochures").toInt(), 5);
    QVERIFY(row(4));
    QCOMPARE(named("positionLabel")->property("text").toString(), QStringLiteral("1 of 5"));
}

void tst_BrochureListContainer::demoForm()
{
    // Sharing is switched on as well, to show that the demo form hides the buttons regardless.
    QVERIFY(make(five(), 2, {{"isDemoBrochureList", true}, {"supportBrochureShare", 1}}));
    QVERIFY(!named("campaignBar")->isVisible());
    QVERIFY(!named("carouselButtons")->isVisible());
    QVERIFY(!named("deleteButton")->isVisible());
    QCOMPARE(named("positionLabel")->property("text").toString(), QStringLiteral("3 of 5"));
    QCOMPARE(named("positionLabel")->property("horizontalAlignment").toInt(),
             int(Qt::AlignHCenter));
    // A tap on a cover opens the brochure; there is no sheet.
    openSheet(2);
    // Heard without advancing the time, so the event does not wait for any slide.
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::VIEW_BROCHURE.type);
}

void tst_BrochureListContainer::sheetRows_data()
{
    QTest::addColumn<QVariantMap>("brochure");
    QTest::addColumn<int>("enableAll");
    QTest::addColumn<bool>("miniShown");
    QTest::addColumn<QString>("miniSize");
    QTest::addColumn<bool>("allShown");
    // The text "0 KB" hides the mini row, while an empty size leaves it visible with nothing
    // written in it.
    QTest::newRow("mini 0 KB") << QVariantMap{{"downloadSizeMini", "0 KB"}} << 0 << false << "0 KB"
                               << false;
    QTest::newRow("mini empty") << QVariantMap{{"downloadSizeMini", ""}} << 0 << true << ""
                                << false;
    // Once the mini edition is stored, its row offers to view it in place of the size, although
    // the record still says 300 KB.
    QTest::newRow("mini stored") << QVariantMap{{"isDownloadedMini", 1}} << 1 << true << "[View]"
                                 << true;
}

void tst_BrochureListContainer::sheetRows()
{
    QFETCH(QVariantMap, brochure);
    QFETCH(int, enableAll);
    QFETCH(bool, miniShown);
    QFETCH(QString, miniSize);
    QFETCH(bool, allShown);
    QVERIFY(make(five(brochure), 1, {{"enableAllBrochureDownload", enableAll}}));
    openSheet(1);
    QQuickItem* mini = named("miniDownloadGroup");
    QCOMPARE(mini->isVisible(), miniShown);
    QCOMPARE(findItemNamed(mini, "rowSize")->property("text").toString(), miniSize);
    QQuickItem* all = named("downloadAllBrochureGroup");
    QCOMPARE(all->isVisible(), allShown);
    if (allShown) {
        QCOMPARE(findItemNamed(all, "rowLabel")->property("text").toString(),
                 QStringLiteral("[Download All 5 Brochures]"));
        // The total comes from the two numeric size fields, not from the size text: 512 + 512 is
        // 1024 for each brochure, five of them make 5120, and that is shown as 5.00 MB. Five times
        // the text "2.00 MB" would have given 10.
        QCOMPARE(findItemNamed(all, "rowSize")->property("text").toString(),
                 QStringLiteral("5.00 MB"));
    }
    QCOMPARE(findItemNamed(named("fullDownloadGroup"), "rowSize")->property("text").toString(),
             QStringLiteral("2.00 MB"));
}

void tst_BrochureListContainer::sheetChoices_data()
{
    QTest::addColumn<QVariantMap>("brochure");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("isMini");
    QTest::addColumn<QList<int>>("overlays");
    QTest::newRow("full") << QVariantMap{} << "fullDownloadGroup"
                          << BrochureEvents::DOWNLOAD_BROCHURE_FULL.type << QVariant(1) << false
                          << QList<int>{1};
    // The event type alone tells the edition here, so isMini stays false even for the mini
    // download. The data is the index of the row.
    QTest::newRow("mini") << QVariantMap{} << "miniDownloadGroup"
                          << BrochureEvents::DOWNLOAD_BROCHURE_MINI.type << QVariant(1) << false
                          << QList<int>{1};
    // Viewing downloads nothing, so no row gets a progress overlay. This time isMini has to be
    // true, because the same event type also opens the full edition.
    QTest::newRow("view mini") << QVariantMap{{"isDownloadedMini", 1}} << "miniDownloadGroup"
                               << BrochureEvents::VIEW_BROCHURE.type << QVariant() << true
                               << QList<int>{};
    // Row 2 is missing from the overlays because the test marks that brochure as downloaded in
    // full, and a stored brochure is not fetched again.
    QTest::newRow("all brochures") << QVariantMap{} << "downloadAllBrochureGroup"
                                   << BrochureEvents::DOWNLOAD_BROCHURE_FULL.type
                                   << QVariant(QVariantMap{{"isDownloadAllFullBrochure", true}})
                                   << false << QList<int>{0, 1, 3, 4};
}

void tst_BrochureListContainer::sheetChoices()
{
    QFETCH(QVariantMap, brochure);
    QFETCH(QString, group);
    QFETCH(QString, type);
    QFETCH(QVariant, data);
    QFETCH(bool, isMini);
    QFETCH(QList<int>, overlays);
    QVariantList brochures = five(brochure);
    // toMap() returns a copy, so the changed map has to be put back into the list.
    QVariantMap downloaded = brochures[2].toMap();
    downloaded.insert("isDownloadedFull", 1);
    brochures[2] = downloaded;
    QVERIFY(make(brochures, 1, {{"enableAllBrochureDownload", 1}}));
    openSheet(1);
    QQuickItem* holder = named("contentHolder");
    QVERIFY(named("sheetBackdrop")->isVisible());
    const double below = holder->y();
    // The sheet stays put for the first 199 and has fully risen by 199 + 301 = 500, when its lower
    // edge meets the window's.
    m_time->advance(199);
    QCOMPARE(holder->y(), below);
    m_time->advance(301);
    QCOMPARE(holder->y(), 640 - holder->height());

    QMetaObject::invokeMethod(named(group), "tapped");
    // The backdrop goes away at the tap itself, while the sheet still needs 300 to slide down.
    QVERIFY(!named("sheetBackdrop")->isVisible());
    m_time->advance(300);
    QCOMPARE(holder->y(), 640.0);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(row(i)->property("progressShown").toBool(), overlays.contains(i));
    // The event follows 50 after the end of the slide: at 300 + 49 there is nothing yet, and at
    // 350 exactly one. The overlays were already up at 300.
    m_time->advance(49);
    QVERIFY(m_heard.isEmpty());
    m_time->advance(1);
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(std::get<0>(m_heard.first()), type);
    QCOMPARE(std::get<1>(m_heard.first()).toMap(), data.toMap());
    // A number turns into an empty map, so for index payloads the comparison above holds for any
    // number. The index needs this check of its own.
    if (data.typeId() == QMetaType::Int)
        QCOMPARE(std::get<1>(m_heard.first()).toInt(), data.toInt());
    QCOMPARE(std::get<2>(m_heard.first()), isMini);
}

void tst_BrochureListContainer::browseOpensAtTheStartOfTheSlide()
{
    QVERIFY(make(five(), 1));
    openSheet(1);
    m_time->advance(500);
    // Unlike the other choices, this one raises its event at the tap, before the sheet moves. It
    // opens the mini edition with progressive download, and the long advance afterwards shows that
    // no second event follows and no overlay appears.
    QMetaObject::invokeMethod(named("browseOnlineGroup"), "tapped");
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::VIEW_BROCHURE.type);
    QCOMPARE(std::get<1>(m_heard.first()).toMap().value("progressiveDownload").toBool(), true);
    QVERIFY(std::get<2>(m_heard.first()));
    m_time->advance(1000);
    QCOMPARE(m_heard.size(), 1);
    QVERIFY(!row(1)->property("progressShown").toBool());
}

void tst_BrochureListContainer::backdropRaisesNothing()
{
    QVERIFY(make(five(), 1));
    openSheet(1);
    m_time->advance(500);
    QMetaObject::invokeMethod(named("sheetBackdrop"), "tapped");
    // Well past the 300 of the slide and the 50 before a choice is raised, so a late event would
    // be caught.
    m_time->advance(1000);
    QVERIFY(m_heard.isEmpty());
    QCOMPARE(named("contentHolder")->y(), 640.0);
}

void tst_BrochureListContainer::deleteConfirmation_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("isRep");
    QTest::newRow("[No], customer") << false << 0;
    QTest::newRow("[Delete], representative") << true << 1;
}

void tst_BrochureListContainer::deleteConfirmation()
{
    QFETCH(bool, confirmed);
    QFETCH(int, isRep);
    QVERIFY(make(five({{"isDownloadedFull", 1}}), 1, {{"isRepresentative", isRep}}));
    QMetaObject::invokeMethod(named("deleteButton"), "clicked");
    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QCOMPARE(alert->title(), QStringLiteral("[Delete Brochure?]"));
    QCOMPARE(alert->alertButtonText(), QStringLiteral("[Delete]"));
    QCOMPARE(alert->alertAuxButtonText(), QStringLiteral("[No]"));
    // Showing the question already counts as a page load, so one hit is there before any answer,
    // with a page name that depends on the role.
    QCOMPARE(m_tracker->hits.size(), 1);
    QCOMPARE(m_tracker->hits[0].action, QStringLiteral("pageLoad"));
    QCOMPARE(m_tracker->hits[0].view, QStringLiteral("BrochureView"));
    QCOMPARE(m_tracker->hits[0].data.value("viewPageName").toString(),
             isRep ? QStringLiteral("Brochure:Rep:DeleteBrochure")
                   : QStringLiteral("Brochure:Cust:DeleteBrochure"));
    AlertManager::press(alert, confirmed ? AlertPopupEvent::ALERT_BTN_CLICK
                                         : AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    // The answer takes effect within press(). Declining raises nothing and adds no hit; confirming
    // raises the delete event and adds a second hit for the click.
    QCOMPARE(m_heard.size(), confirmed ? 1 : 0);
    QCOMPARE(m_tracker->hits.size(), confirmed ? 2 : 1);
    if (!confirmed)
        return;
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::DELETE_BROCHURE_IMAGE.type);
    QCOMPARE(m_tracker->hits[1].data.value("linkName").toString(),
             QStringLiteral("Brochure:Rep:Delete:Brochure"));
    QCOMPARE(m_tracker->hits[1].data.value("eventType").toString(),
             QStringLiteral("Brochure:Delete"));
}

void tst_BrochureListContainer::rowProgress_data()
{
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<QVariantMap>("brochure");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("viewShown");
    QTest::addColumn<bool>("mark");
    // Which edition opens by itself after the update: -1 for none, 0 for the full one and 1 for
    // the mini one.
    QTest::addColumn<int>("opened");
    // isDownloadingFull alone means the brochure is queued; it takes isDownloading as well for the
    // row to show a running transfer.
    QTest::newRow("waiting") << 1 << QVariantMap{{"isDownloadingFull", 1}} << true << true
                             << "[Waiting]"
                             << "0" << false << false << -1;
    // 2 of 3 spreads is 66.67 percent, cut to 66 and not rounded to 67. With some spreads loaded
    // the view button is offered too.
    QTest::newRow("transferring, truncated") << 1
                                             << QVariantMap{{"isDownloadingFull", 1},
                                                            {"isDownloading", 1},
                                                            {"spreadLoaded", 2},
                                                            {"totalSpread", 3}}
                                             << true << true << "[Downloading]"
                                             << "66" << true << false << -1;
    // A total of 0 must not be divided by; the row shows 0 percent. Being a mini download, it
    // counts against totalMiniSpread.
    QTest::newRow("total 0") << 1
                             << QVariantMap{{"isDownloadingMini", 1},
                                            {"isDownloading", 1},
                                            {"totalMiniSpread", 0}}
                             << false << true << "[Downloading]"
                             << "0" << false << false << -1;
    // The cancelled flag wins over isDownloadingFull, so the overlay closes with no mark and
    // nothing opens.
    QTest::newRow("cancelled") << 1
                               << QVariantMap{{"isDownloadingFull", 1},
                                              {"isDownloadedCancelled", 1}}
                               << true << false << ""
                               << "" << false << false << -1;
    QTest::newRow("full done, selected row")
        << 1 << QVariantMap{{"isDownloadedFull", 1}, {"spreadLoaded", 10}} << true << false << ""
        << "" << false << true << 0;
    // A finished mini edition opens when its row is selected, but it gets no mark; that is kept
    // for the full edition.
    QTest::newRow("mini done, selected row")
        << 1 << QVariantMap{{"isDownloadedMini", 1}, {"spreadLoaded", 4}} << false << false << ""
        << "" << false << false << 1;
    // Row 3 finishes while row 1 is selected: it gets its mark, but the brochure must not open
    // over what the user is looking at.
    QTest::newRow("full done, another row")
        << 3 << QVariantMap{{"isDownloadedFull", 1}, {"spreadLoaded", 10}} << true << false << ""
        << "" << false << true << -1;
}

void tst_BrochureListContainer::rowProgress()
{
    QFETCH(int, rowIndex);
    QFETCH(QVariantMap, brochure);
    QFETCH(bool, full);
    QFETCH(bool, overlay);
    QFETCH(QString, status);
    QFETCH(QString, percent);
    QFETCH(bool, viewShown);
    QFETCH(bool, mark);
    QFETCH(int, opened);
    QVERIFY(make(five(), 1));
    QQuickItem* target = row(rowIndex);
    // The overlay is put up first, so the cases that expect it hidden show that the update really
    // took it away.
    QMetaObject::invokeMethod(target, "showProgressBar");
    QVERIFY(target->property("progressShown").toBool());
    // The update is given a separate record x, not the row's own brochure, so the outcome depends
    // on the arguments and not on the list handed over in make().
    QMetaObject::invokeMethod(m_carousel, "updateProgressBar", Q_ARG(QVariant, rowIndex),
                              Q_ARG(QVariant, record("x", brochure)), Q_ARG(QVariant, full));
    QCOMPARE(target->property("progressShown").toBool(), overlay);
    QCOMPARE(target->property("markShown").toBool(), mark);
    if (overlay) {
        QCOMPARE(findItemNamed(target, "progressStatus")->property("text").toString(), status);
        QCOMPARE(findItemNamed(target, "progressComponent")
                     ->property("progressBar")
                     .value<QObject*>()
                     ->property("percentString")
                     .toString(),
                 percent);
        QCOMPARE(findItemNamed(target, "progressView")->isVisible(), viewShown);
    }
    QCOMPARE(m_heard.size(), opened < 0 ? 0 : 1);
    if (opened < 0)
        return;
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::VIEW_BROCHURE.type);
    QVERIFY(std::get<1>(m_heard.first()).toMap().value("idDownloadFirstTime").toBool());
    QCOMPARE(std::get<2>(m_heard.first()), opened == 1);
}

void tst_BrochureListContainer::missingCoverAndItsAnswer()
{
    QVERIFY(make(five({{"coverImagePath", ""}}), 1));
    openSheet(1);
    QVERIFY(row(1)->property("loadingShown").toBool());
    // The tap led to a request for the cover instead of the sheet, and the request carries the
    // row's index so that the answer can find its way back.
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::DOWNLOAD_COVER_IMAGE.type);
    QCOMPARE(std::get<1>(m_heard.first()).toMap().value("spreadIndex").toInt(), 1);
    // Taps are ignored while the icon is up.
    openSheet(1);
    QCOMPARE(m_heard.size(), 1);
    // The answer, stored or not, takes the icon away; the next tap asks again.
    m_bus->dispatch(BrochureEvents(
        BrochureEvents::SHOW_COVER_IMAGE,
        QVariantMap{{"currentBrochure", record("b", {{"coverImagePath", ""}})}, {"index", 1}}));
    QVERIFY(!row(1)->property("loadingShown").toBool());
    openSheet(1);
    QCOMPARE(m_heard.size(), 2);
}

void tst_BrochureListContainer::missingCoverWithNoAnswer_data()
{
    QTest::addColumn<bool>("demoList");
    QTest::newRow("shelf") << false;
    QTest::newRow("demo items step") << true;
}

// Nothing answers the fetch here, as offline or on the demo items step: the loading icon still
// ends and the placeholder shows, undimmed, and the next tap asks again.
void tst_BrochureListContainer::missingCoverWithNoAnswer()
{
    QFETCH(bool, demoList);
    QVERIFY(make(five({{"coverImagePath", ""}}), 1, {{"isDemoBrochureList", demoList}}));
    // Looked up once and kept through the test, so the same three items are watched before and
    // after the time limit.
    const QQuickItem* spinner = findItemNamed(row(1), "coverLoading");
    const QQuickItem* dimming = findItemNamed(row(1), "dimmingLayer");
    const QQuickItem* placeholder = findItemNamed(row(1), "brokenCover");
    QVERIFY(spinner && dimming && placeholder);
    openSheet(1);
    QCOMPARE(m_heard.size(), 1);
    // Holds for the demo list too: there a tap normally opens the brochure, but a missing cover is
    // asked for first.
    QCOMPARE(std::get<0>(m_heard.first()), BrochureEvents::DOWNLOAD_COVER_IMAGE.type);
    QVERIFY(spinner->isVisible());
    QVERIFY(dimming->isVisible());
    // The wait ends at 10000: the icon is still up at 9999 and gone one step later.
    m_time->advance(9999);
    QVERIFY(spinner->isVisible());
    m_time->advance(1);
    QVERIFY(!spinner->isVisible());
    QVERIFY(!dimming->isVisible());
    QVERIFY(placeholder->isVisible());
    openSheet(1);
    QCOMPARE(m_heard.size(), 2);
    QVERIFY(spinner->isVisible());
}

// ---- Sharing ---------------------------------------------------------------------------------

namespace {
// One placeholder per path segment, so each filled value can be read off at its own place in the
// result.
const QString ALL_PLACEHOLDERS = QStringLiteral(
    "<lang>/<marketCode>/<year>/<campaign>/<brocure_id>/<spread-number>/<vanityName>");
const QString MAIL_BODY = QStringLiteral(
    "[I just got the latest brochure on my Bexa app. I'll be checking out all the newest makeup, "
    "perfume, skin care and more.]");
} // namespace

// Campaign 3 of year 15, brochure number 2, in market US, language en.
QQuickItem* tst_BrochureListContainer::makeSharing(const QVariantMap& properties)
{
    QVariantMap initial{{"supportBrochureShare", 1},
                        {"languageCode", "en"},
                        {"marketCode", "US"},
                        {"urlWebBrochure", ALL_PLACEHOLDERS}};
    // Values from the test replace the defaults above, for example another link template.
    for (auto it = properties.begin(); it != properties.end(); ++it)
        initial.insert(it.key(), it.value());
    return make(five({{"campaignYear", 15}, {"campaignNumber", 3}, {"brochureNumber", "2"}}), 1,
                initial);
}

void tst_BrochureListContainer::tap(const QString& button)
{
    // A failed check here returns from tap() only; the test function goes on, already marked as
    // failed. The signal is invoked on the item directly, so visibility is checked but not whether
    // something lies on top.
    QQuickItem* item = named(button);
    QVERIFY2(item && item->isVisible(), qPrintable(button));
    QMetaObject::invokeMethod(item, "clicked");
}

bool tst_BrochureListContainer::vanityAlertShown() const
{
    // The popup is read only once an alert is known to be open. Title, message and both buttons
    // are then compared, so some other alert does not pass for this one.
    if (!AlertManager::isOpen())
        return false;
    const AlertPopup* alert = AlertManager::alertPopup();
    return alert->title() == QStringLiteral("[Sorry]") &&
           alert->message().trimmed() ==
               QStringLiteral("[Please create a unique user name before sharing this brochure.]") &&
           alert->alertButtonText() == QStringLiteral("[OK]") &&
           alert->alertAuxButtonText() == QStringLiteral("[Cancel]");
}

void tst_BrochureListContainer::brochureLink_data()
{
    QTest::addColumn<QString>("linkTemplate");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("vanity");
    // Null: the vanity alert instead of a share.
    QTest::addColumn<QString>("link");
    // Without a name a customer's link ends in d. The 2 comes from brochureNumber and not from the
    // brochure's id b, and the 1 is the spread number.
    QTest::newRow("customer without vanity name") << ALL_PLACEHOLDERS << 0 << ""
                                                  << "en/US/15/3/2/1/d";
    QTest::newRow("customer with vanity name") << ALL_PLACEHOLDERS << 0 << "mybeauty"
                                               << "en/US/15/3/2/1/mybeauty";
    QTest::newRow("representative with vanity name") << ALL_PLACEHOLDERS << 1 << "mybeauty"
                                                     << "en/US/15/3/2/1/mybeauty";
    // A null string and not an empty one: the test tells them apart with isNull(), because the
    // empty template further down expects an empty link that is still shared.
    QTest::newRow("representative without vanity name") << ALL_PLACEHOLDERS << 1 << "" << QString();
    // The name is demanded only where the template has a place for it, so this representative can
    // share without one.
    QTest::newRow("no vanity placeholder, representative without one")
        << "https://b.example/<lang>/<brocure_id>" << 1 << ""
        << "https://b.example/en/2";
    // Only the first occurrence of each placeholder is replaced; the later ones stay as they are
    // written.
    QTest::newRow("a placeholder twice") << "<lang>-<campaign>/<lang>?c=<campaign>" << 0 << ""
                                         << "en-3/<lang>?c=<campaign>";
    // The name goes in unchanged, with no URL encoding of the blank or the ampersand.
    QTest::newRow("values as they are")
        << "https://b.example/?r=<vanityName>&s=<spread-number>" << 0 << "a b&c"
        << "https://b.example/?r=a b&c&s=1";
    QTest::newRow("empty template") << "" << 1 << ""
                                    << "";
}

void tst_BrochureListContainer::brochureLink()
{
    QFETCH(QString, linkTemplate);
    QFETCH(int, isRep);
    QFETCH(QString, vanity);
    QFETCH(QString, link);
    QVERIFY(makeSharing(
        {{"urlWebBrochure", linkTemplate}, {"isRepresentative", isRep}, {"vanityName", vanity}}));

    tap("mailButton");
    QCOMPARE(vanityAlertShown(), link.isNull());
    // Closed before the second button is tried, so the next check can only see an alert which that
    // button raised.
    AlertManager::closeAlert();
    tap("socialButton");
    QCOMPARE(vanityAlertShown(), link.isNull());
    if (link.isNull()) {
        QVERIFY(!m_recorder->contains(ShareEvent::SEND_MAIL));
        QVERIFY(!m_recorder->contains(ShareEvent::SHARE_BROCHURE));
        // A share stopped by the alert leaves no trace in the analytics either.
        QVERIFY(m_tracker->hits.isEmpty());
        return;
    }
    QCOMPARE(m_recorder->count(ShareEvent::SEND_MAIL), 1);
    const QVariantMap mail = m_recorder->last(ShareEvent::SEND_MAIL).dataMap();
    QCOMPARE(mail.value("subject").toString(), QStringLiteral("[I got the new Bexa Brochure]"));
    QCOMPARE(mail.value("body").toString(), MAIL_BODY + "\n\n" + link);
    for (const char* empty : {"to", "cc", "bcc", "url"}) {
        // The key itself must be present: value() gives an empty string for a missing key too, so
        // the next check alone could not tell.
        QVERIFY2(mail.contains(empty), empty);
        QVERIFY2(mail.value(empty).toString().isEmpty(), empty);
    }
    QCOMPARE(m_recorder->count(ShareEvent::SHARE_BROCHURE), 1);
    QCOMPARE(m_recorder->last(ShareEvent::SHARE_BROCHURE).dataMap().value("url").toString(), link);
}

void tst_BrochureListContainer::shareAnalytics_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("vk");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QString>("eventType");
    QTest::newRow("representative, mail") << 1 << 0 << "mailButton"
                                          << "Brochure:Rep:Gallery:Email"
                                          << "Brochure:Email";
    QTest::newRow("customer, mail") << 0 << 0 << "mailButton"
                                    << "Brochure:Cust:Gallery:Email"
                                    << "Brochure:Email";
    QTest::newRow("representative, social") << 1 << 0 << "socialButton"
                                            << "Brochure:Rep:Gallery:Facebook"
                                            << "Brochure:Facebook";
    QTest::newRow("customer, social") << 0 << 0 << "socialButton"
                                      << "Brochure:Cust:Gallery:Facebook"
                                      << "Brochure:Facebook";
    // The second network changes the button's style but not the analytics names, which stay the
    // same as for the first.
    QTest::newRow("representative, second network") << 1 << 1 << "socialButton"
                                                    << "Brochure:Rep:Gallery:Facebook"
                                                    << "Brochure:Facebook";
}

void tst_BrochureListContainer::shareAnalytics()
{
    QFETCH(int, isRep);
    QFETCH(int, vk);
    QFETCH(QString, button);
    QFETCH(QString, linkName);
    QFETCH(QString, eventType);
    // A vanity name is given so that the representative cases are not stopped by the alert.
    QVERIFY(makeSharing(
        {{"isRepresentative", isRep}, {"vanityName", "mybeauty"}, {"showVKShare", vk}}));
    QCOMPARE(named("socialButton")->property("styleName").toString(),
             vk == 1 ? QStringLiteral("iconBrochureVKButton")
                     : QStringLiteral("iconBrochureFacebookButton"));
    // Recorded just before the share is raised.
    int sharesAtTrack = -1;
    m_tracker->onTrack = [this, &sharesAtTrack] {
        sharesAtTrack = m_recorder->count(ShareEvent::SEND_MAIL) +
                        m_recorder->count(ShareEvent::SHARE_BROCHURE);
    };
    tap(button);
    // Zero says two things: the callback ran, as the counter started at -1, and neither share
    // event was out at that moment.
    QCOMPARE(sharesAtTrack, 0);
    QCOMPARE(m_tracker->hits.size(), 1);
    const RecordingTracker::Hit& hit = m_tracker->hits.first();
    QCOMPARE(hit.section, QStringLiteral("Brochures"));
    QCOMPARE(hit.view, QStringLiteral("BrochureView"));
    QCOMPARE(hit.action, QStringLiteral("trackClick"));
    // The two-digit year 15 is reported as 2015, and the numbers are sent as text. The whole map
    // is compared, so an extra entry would fail as well.
    const QVariantMap expected{{"campaignYear", "2015"},     {"campaignNum", "3"},
                               {"brochureName", "Title b"},  {"brochureType", "Full"},
                               {"pageName", "BrochureView"}, {"linkName", linkName},
                               {"eventType", eventType}};
    QCOMPARE(hit.data, expected);
}

void tst_BrochureListContainer::shopLink_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("vanity");
    QTest::newRow("representative with vanity name") << 1 << "mybeauty";
    QTest::newRow("customer with vanity name") << 0 << "mybeauty";
    QTest::newRow("representative without vanity name") << 1 << "";
    // For the shop link a customer needs a vanity name too, unlike for the brochure link, where d
    // fills the gap.
    QTest::newRow("customer without vanity name") << 0 << "";
}

void tst_BrochureListContainer::shopLink()
{
    QFETCH(int, isRep);
    QFETCH(QString, vanity);
    QVERIFY(makeSharing({{"isRepresentative", isRep},
                         {"vanityName", vanity},
                         {"supportEStoreShare", 1},
                         {"eStoreURL", "https://shop.example/store"}}));
    tap("socialButton");
    // With the shop link on offer, the social button opens a sheet of choices instead of sharing
    // at once; this lets it slide up fully.
    m_time->advance(500);
    tap("shareMyEStore");
    QCOMPARE(vanityAlertShown(), vanity.isEmpty());
    // The shop link is not tracked, neither when the alert stops it nor when it goes out.
    QVERIFY(m_tracker->hits.isEmpty());
    if (vanity.isEmpty()) {
        QVERIFY(!m_recorder->contains(ShareEvent::SHARE_BROCHURE));
        return;
    }
    QCOMPARE(m_recorder->count(ShareEvent::SHARE_BROCHURE), 1);
    // The name is added to the shop address after a slash.
    QCOMPARE(m_recorder->last(ShareEvent::SHARE_BROCHURE).dataMap().value("url").toString(),
             QStringLiteral("https://shop.example/store/mybeauty"));
}

void tst_BrochureListContainer::shareChoiceSheet_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("cancel") << "cancelBtn";
    QTest::newRow("backdrop") << "sheetBackdrop";
}

void tst_BrochureListContainer::shareChoiceSheet()
{
    QFETCH(QString, closer);
    QVERIFY(makeSharing(
        {{"isRepresentative", 1}, {"vanityName", "mybeauty"}, {"supportEStoreShare", 1}}));
    QQuickItem* sheet = named("shareChoiceSheet");
    QQuickItem* panel = named("shareChoiceContent");
    QQuickItem* backdrop = named("sheetBackdrop");
    QCOMPARE(named("shareMyEStore")->property("label").toString(),
             QStringLiteral("[Share My eStore]"));
    QCOMPARE(named("shareBrochure")->property("label").toString(),
             QStringLiteral("[Share This Brochure]"));
    QCOMPARE(named("cancelBtn")->property("label").toString(), QStringLiteral("Cancel"));
    QCOMPARE(named("cancelBtn")->property("styleName").toString(),
             QStringLiteral("greyStylableButton"));

    // The second round shows that a closed sheet starts again from y 640 and can be opened as
    // before.
    for (int round = 0; round < 2; ++round) {
        tap("socialButton");
        QVERIFY(sheet->isVisible());
        QVERIFY(backdrop->isVisible());
        QCOMPARE(panel->y(), 640.0);
        m_time->advance(499);
        QVERIFY(panel->y() > 640 - panel->height());
        m_time->advance(1);
        QCOMPARE(panel->y(), 640 - panel->height());

        // The backdrop is triggered through tapped, so the tap() helper, which invokes clicked,
        // does not fit it.
        if (closer == QLatin1String("sheetBackdrop"))
            QMetaObject::invokeMethod(backdrop, "tapped");
        else
            tap(closer);
        m_time->advance(499);
        // Sheet and backdrop both stay until the slide is over at 500. The download sheet differs
        // here: its backdrop goes at the tap.
        QVERIFY(sheet->isVisible());
        QVERIFY(backdrop->isVisible());
        m_time->advance(1);
        QCOMPARE(panel->y(), 640.0);
        QVERIFY(!sheet->isVisible());
        QVERIFY(!backdrop->isVisible());
    }
    QVERIFY(!m_recorder->contains(ShareEvent::SHARE_BROCHURE));
    QVERIFY(m_tracker->hits.isEmpty());
    QVERIFY(!AlertManager::isOpen());
}

void tst_BrochureListContainer::shareStartsWithTheSlide()
{
    QVERIFY(makeSharing({{"isRepresentative", 1}, {"supportEStoreShare", 1}}));
    tap("socialButton");
    m_time->advance(500);
    // A representative without vanity name: the alert over the closing sheet.
    tap("shareBrochure");
    QVERIFY(vanityAlertShown());
    // No time has passed since the tap, so the alert came up at the start of the closing slide and
    // not after it.
    QVERIFY(named("shareChoiceSheet")->isVisible());
    AlertManager::closeAlert();

    m_carousel->setProperty("vanityName", "mybeauty");
    // Lets the first sheet finish closing before the button is tapped again.
    m_time->advance(500);
    tap("socialButton");
    m_time->advance(500);
    tap("shareBrochure");
    QCOMPARE(m_recorder->last(ShareEvent::SHARE_BROCHURE).dataMap().value("url").toString(),
             QStringLiteral("en/US/15/3/2/1/mybeauty"));
    QCOMPARE(m_tracker->hits.size(), 1);
    // The share and its hit are already out while the sheet is still sliding down.
    QVERIFY(named("shareChoiceSheet")->isVisible());
    m_time->advance(500);
    QVERIFY(!named("shareChoiceSheet")->isVisible());
}

QTEST_MAIN(tst_BrochureListContainer)
#include "tst_BrochureListContainer.moc"
