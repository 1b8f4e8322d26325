/*
 * Runs the find-a-representative form, its no-result screen, the results list and the profile in a
 * QQuickView, backed by the real search model and a loopback gateway. init() builds a fresh
 * harness and window for each data row, open() replaces the current screen, and cleanup() undoes
 * both. The helpers at the top make profile rows and ring headers that stand in for search
 * answers, and one test feeds a packaged answer through the model instead. Outcomes are read from
 * the drawn items, the navigator, the recorded events and the fake URL opener.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/service/BaseService.h"
#include "core/storage/Assets.h"
#include "findrep/FindRepHarness.h"
#include "findrep/FindRepProfileFakes.h"
#include "forms/events/DropDownViewEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/StyleSheet.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeUrlOpener.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrlQuery>

namespace {
// A red square picture of side pixels, as a photo server answers it.
QByteArray redSquarePng(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, so png must outlive it. The buffer also has to be open
    // for writing before save() is called, or nothing is encoded.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The defaults describe a representative without a photo who is not recommended, so a test names
// only what it depends on. Phone, e-mail and city are the same for everyone.
RepProfileVO row(const QString& acctNr, const QString& name, int ring, const QString& photo = {},
                 const QString& recommended = "N")
{
    RepProfileVO r;
    r.acctNr = acctNr;
    // Splits at the first blank: "Ann Lee" gives "Ann" and "Lee", and a name of three words would
    // put the last two into lastNm.
    r.frstNm = name.section(' ', 0, 0);
    r.lastNm = name.section(' ', 1);
    r.displayName = name;
    r.rangeIndex = ring;
    r.photoUrl = photo;
    r.recommendedRep = recommended;
    r.phone = "0113 496 0000";
    r.emailAddrTxt = "rep@example.com";
    r.addrCityStateCD = "Leeds, WY";
    r.aboutMe = "<i>Twenty years</i> with the brand.";
    return r;
}

// A header travels in the same list and the same type as the representatives, told apart by
// isHeader. Its total is the number that the results screen prints in brackets after the distance.
RepProfileVO header(int ring, const QString& distance, int total)
{
    RepProfileVO h;
    h.isHeader = 1;
    h.rangeIndex = ring;
    h.distance = distance;
    h.groupTotal = total;
    return h;
}

// Wraps each record in a QVariant of its own. resultRows() also passes the typed QList as one
// single QVariant, so both shapes of list are tried.
QVariantList listOf(const QList<RepProfileVO>& rows)
{
    QVariantList list;
    for (const RepProfileVO& r : rows)
        list.append(QVariant::fromValue(r));
    return list;
}

// Five entries for three representatives: each header stands directly before the rows of its ring
// and shares their ring index. The totals 1 and 2 match the rows that follow, and tests that count
// people expect 3, not 5.
QList<RepProfileVO> ringedRows()
{
    return {header(0, "0-5 [kms.]", 1), row("1", "Ann Lee", 0, {}, "Y"),
            header(1, "5-10 [kms.]", 2), row("2", "Bea Cole", 1), row("3", "Cy Dunn", 1)};
}
} // namespace

// The find-a-representative screens offscreen over the real search model, a loopback gateway
// and a headless view stack.
class tst_FindRepScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void findScreenOpeners_data();
    void findScreenOpeners();
    void noInputShowsTheErrorText();
    void noResultPushesWithThePostalText();
    void noResultScreenContacts();
    void resultHeaders_data();
    void resultHeaders();
    void resultRows_data();
    void resultRows();
    void packagedSearchGroupsTheRecommendedFirst();
    void rowTapOpensTheProfileOutOfItsMenuForm();
    void reusedRowDecidesItsPhotoFromItsOwnRecord();
    void mapLinkOpensTheResultsMap();
    void profileWithoutPhotoOrRecord_data();
    void profileWithoutPhotoOrRecord();
    void profilePhotoIsNeverBlownUp_data();
    void profilePhotoIsNeverBlownUp();
    void screenshots_data();
    void screenshots();

private:
    MobileView* open(const QString& viewClass, const QVariantMap& data = {});
    void close();
    QQuickItem* part(const QString& name) const;
    bool tap(const QString& name);
    bool shown(const QString& name) const;
    QString textOf(const QString& name) const;

    // The window is declared after the harness and is therefore destroyed before it, the same
    // order that cleanup() follows by hand.
    std::unique_ptr<FindRepHarness> h;
    std::unique_ptr<QQuickView> m_view;
    QPointer<MobileView> m_screen;
    ViewNavigator navigator;
    // Like the two pointers below, this refers to an object handed to the harness's context. All
    // three are set again with each new harness and are not to be used once h has been reset.
    FakeProfiles* profiles = nullptr;
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    FakeUrlOpener opener;
};

// The callback must be set before start(), and the probe can move to the gateway only after it.
// Settings follow once the network is up, and the window comes last because its engine needs the
// finished context.
void tst_FindRepScreens::init()
{
    h = std::make_unique<FindRepHarness>();
    // Until the gateway runs, the reachability probe fails at once.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    h->moreBeans = [this](Context& c) {
        // The test keeps a plain pointer to the notifier before ownership moves to the
        // NetworkManager, because it must still be able to announce a change later on.
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
        profiles = c.add<FakeProfiles>("repProfileModel");
        c.add<FakeBrochures>("brochureModel");
    };
    QVERIFY(h->start());
    // The packaged styles and images; the harness forgets the folder when it ends.
    qputenv("BEXA_ASSETS_DIR", BEXA_SOURCE_DIR "/assets");
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("BrochureListView");
    h->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", h->gateway->url("/probe").toString());
    // Has the connection looked at again now that the probe leads to the gateway. The test waits
    // for a positive answer, as searches would otherwise start without a network.
    notifier->notify();
    QTRY_VERIFY_WITH_TIMEOUT(network->hasNetworkConnection(), 10000);
    // noInputShowsTheErrorText() expects a request count of 0, so the probe's own hit is removed
    // here.
    h->gateway->clearRequests();
    // City and postal fields and the recommended label are on for every test. A test that needs
    // them otherwise changes the setting itself before it opens a screen.
    h->setSetting(&AppConfigVO::findRepCityAvailable, "1");
    h->setSetting(&AppConfigVO::findRepPostalAvailable, "1");
    h->setSetting(&AppConfigVO::showRecommendedReps, 1);
    AppConstants::setAppSize(360, 640);
    AppConstants::setIS_RTL(false);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    h->context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The screen and the window go before the harness, since both use its beans. The static loader,
// alert, direction and probe override are put back as well, because they would carry over into the
// next row.
void tst_FindRepScreens::cleanup()
{
    close();
    m_view.reset();
    // Deferred deletions would otherwise wait for an event loop that may not run before h is
    // reset, and the objects would then be destroyed after the beans they refer to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    AppConstants::setIS_RTL(false);
    h.reset();
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Any earlier screen is closed first, so a test may call this several times in a row. Null means a
// placeholder, a component that is not a MobileView, or a window that did not settle.
MobileView* tst_FindRepScreens::open(const QString& viewClass, const QVariantMap& data)
{
    close();
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    m_screen = qobject_cast<MobileView*>(made);
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // These values are set between beginCreate() and completeCreate(), so the screen's completion
    // code already finds its data and its final size.
    m_screen->setViewData(data);
    m_screen->setNavData(data);
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    return waitUntilSettled(m_view.get()) ? m_screen.data() : nullptr;
}

// The tear-down call comes before the delete, while the screen's items still exist. Deleting
// clears the QPointer, which makes a repeated call harmless.
void tst_FindRepScreens::close()
{
    if (!m_screen)
        return;
    m_screen->tearDownView();
    delete m_screen;
}

QQuickItem* tst_FindRepScreens::part(const QString& name) const
{
    return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, name)) : nullptr;
}

// Refuses to click an item that is absent or hidden, so QVERIFY(tap(...)) also proves that the
// user could see it. Whether the item reacted has to be checked separately.
bool tst_FindRepScreens::tap(const QString& name)
{
    QQuickItem* item = part(name);
    if (!item || !item->isVisible())
        return false;
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    return true;
}

bool tst_FindRepScreens::shown(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item && item->isVisible();
}

// An absent item reads as empty text, the same as an item without text, so use it to compare with
// a text that is not empty.
QString tst_FindRepScreens::textOf(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item ? item->property("text").toString() : QString();
}

void tst_FindRepScreens::findScreenOpeners_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("noResult");
    QTest::addColumn<QString>("title");
    QTest::newRow("from the menu") << true << false << "[Find a Representative]";
    QTest::newRow("after a failed search") << false << true << "[No Results]";
    QTest::newRow("from the user type screen") << false << false << "[Find a Representative]";
}

// Both flags are set before the screen is created. The second open() leaves them alone, which
// shows that the no-result state belongs to one screen only and is used up by it.
void tst_FindRepScreens::findScreenOpeners()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, noResult);
    h->config->isFindRepViewFromMenu = fromMenu;
    h->model->setIsNoResult(noResult);
    MobileView* screen = open("FindARepView");
    QVERIFY(screen);
    QCOMPARE(screen->isBackActive(), !fromMenu);
    QCOMPARE(screen->isMenuShow(), fromMenu);
    QCOMPARE(shown("menuButton"), fromMenu);
    QCOMPARE(shown("backButton"), !fromMenu);
    QCOMPARE(shown("noResultMessage"), noResult);
    QTEST(part("findARepHeader")
              ->property("lblViewTitle")
              .value<QObject*>()
              ->property("text")
              .toString(),
          "title");
    // The next screen made shows the normal title.
    QVERIFY(open("FindARepView"));
    QVERIFY(!shown("noResultMessage"));
}

// Waits for the label first and then checks that nothing was sent. Looking only at the request
// count could pass while a request was still on its way, hence the look at the service as well.
void tst_FindRepScreens::noInputShowsTheErrorText()
{
    QVERIFY(open("FindARepView"));
    QVERIFY(!shown("errorText"));
    QVERIFY(tap("findButton"));
    QTRY_VERIFY(shown("errorText"));
    QCOMPARE(textOf("errorText"), QString("[Please enter atleast one field.]"));
    // No request was started: nothing is in flight to arrive later.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
}

// The event is raised on the bus as the search model would do it, without a real search. The typed
// postal text must travel along as searchKeyword, and the model's flag must be cleared once the
// screen has been pushed.
void tst_FindRepScreens::noResultPushesWithThePostalText()
{
    QVERIFY(open("FindARepView"));
    part("postalField")->property("txt").value<QObject*>()->setProperty("text", "LS1 4AP");
    h->model->setIsNoResult(true);
    h->bus->raise(ViewEvent::SHOW_NO_REP_RESULTS);
    QCOMPARE(navigator.activeViewClass(), QString("FindRepNoResultView"));
    QCOMPARE(navigator.activeViewData().toMap().value("searchKeyword").toString(),
             QString("LS1 4AP"));
    QVERIFY(!h->model->isNoResult());
}

void tst_FindRepScreens::noResultScreenContacts()
{
    MobileView* screen = open(
        "FindRepNoResultView",
        {{"repSearchMode", "findRepNearMe"}, {"searchKeyword", "x"}, {"userLocationDetail", ""}});
    QVERIFY(screen);
    // The screen replaces the data it was opened with by a map of its own: repSearchMode comes
    // back as eventType, and the keyword "x" is gone. The whole map is compared, so an extra key
    // fails too.
    QCOMPARE(screen->viewData().toMap(),
             (QVariantMap{{"success", 0},
                          {"viewPageName", "FindARep:Search:No Reps Found"},
                          {"searchKeywordLocation", "FindResults:NoResults"},
                          {"eventType", "findRepNearMe"},
                          {"userLocationDetail", ""}}));
    QVERIFY(tap("phoneHitArea"));
    QCOMPARE(opener.last().scheme(), QString("tel"));
    // The brackets and blanks of the text may be percent-encoded inside the tel address, so the
    // path is decoded in full before it is compared.
    QCOMPARE(opener.last().path(QUrl::FullyDecoded), QString("[0800 123 456]"));
    QVERIFY(tap("linkHitArea"));
    // The site's address is a text of the table; only web addresses leave the app.
    QVERIFY(opener.opened().size() <= 2);
    for (const QUrl& url : opener.opened())
        QVERIFY(QStringList({"tel", "http", "https"}).contains(url.scheme()));
}

void tst_FindRepScreens::resultHeaders_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("mapLink");
    // The two types treat the same five entries differently. A search by location prints each ring
    // with its own total, while the other type prints the number of all representatives, 3, on
    // both headers.
    QTest::newRow("search by location")
        << "FindARep" << QStringList{"0-5 [kms.] (1)", "5-10 [kms.] (2)"} << true;
    QTest::newRow("known representative")
        << "FindMyRep" << QStringList{"[Results] (3)", "[Results] (3)"} << false;
}

void tst_FindRepScreens::resultHeaders()
{
    QFETCH(QString, type);
    QFETCH(QStringList, headers);
    QVERIFY(open("RepResultView", {{"list", listOf(ringedRows())},
                                   {"type", type},
                                   {"isFindARepResult", true},
                                   {"repSearchMode", "findARep"}}));
    QStringList seen;
    // The list creates its rows a little after the screen, so the test waits for the first header
    // before it walks through the items.
    QTRY_VERIFY(part("repResultHeader"));
    // The rows are children of the list's content item, and the header is a direct child of its
    // row. Only that one level is searched, so another nesting in the delegate means changing this
    // loop.
    for (QQuickItem* item :
         part("resultList")->property("contentItem").value<QQuickItem*>()->childItems()) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == "repResultHeader")
                seen << findItemNamed(child, "headerLabel")->property("text").toString();
        }
    }
    QTEST(seen, "headers");
    QTEST(shown("mapLink"), "mapLink");
    // The privacy strip follows the same condition as the map link, which is why it is checked
    // against the same column.
    QTEST(shown("privacyStrip"), "mapLink");
    QCOMPARE(h->context->get<GlobalViewManager>()->showGoogleMapinRepResult, type == "FindARep");
}

// The packaged UK answer in the UK ring settings: the rings in order, each once, the
// recommended representative first.
void tst_FindRepScreens::packagedSearchGroupsTheRecommendedFirst()
{
    QByteArray answer;
    QVERIFY(Assets::read("assets/json/findRepSocialProfile.json", &answer));
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(answer));
    h->setSetting(&AppConfigVO::distanceUnits, "mi");
    h->setSetting(&AppConfigVO::findRepSettings, QVariantMap{{"maxSearchResults", 10},
                                                             {"maxSearchRadius", 25},
                                                             {"minCircleRadiusToDisplay", 1},
                                                             {"maxCirclesToDisplay", 5}});
    h->model->getRepresentativeList("51.501", "-0.125");
    // The search runs through the gateway and fills the model later, so the test waits for the
    // count. The 7 equals the sum of the three rings expected below: 1 + 3 + 3.
    QTRY_COMPARE(h->model->totalRepResultsCount(), 7);
    QVERIFY(open("RepResultView", {{"list", h->model->property("repProfileList")},
                                   {"type", "FindARep"},
                                   {"isFindARepResult", true},
                                   {"repSearchMode", "findARepByMap"}}));
    QTRY_VERIFY(part("repResultHeader"));

    // The order of child items in a list view need not be the order on screen. Keying by the
    // vertical position in the scene sorts the rows from top to bottom, because QMap iterates in
    // ascending key order.
    QMap<qreal, QString> drawn;
    for (QQuickItem* item :
         part("resultList")->property("contentItem").value<QQuickItem*>()->childItems()) {
        // A list view can keep delegates that are not on display at the moment. They may hold old
        // content or stand at an old position, so they are left out.
        if (!item->isVisible())
            continue;
        for (QQuickItem* child : item->childItems()) {
            const qreal y = child->mapToScene(QPointF()).y();
            if (child->objectName() == "repResultHeader")
                drawn.insert(y, findItemNamed(child, "headerLabel")->property("text").toString());
            if (child->objectName() == "repResultItem") {
                const QQuickItem* label = findItemNamed(child, "recommendedLabel");
                drawn.insert(
                    y, (label->isVisible() ? label->property("text").toString() + " " : QString()) +
                           findItemNamed(child, "nameLabel")->property("text").toString());
            }
        }
    }
    const QStringList rows = drawn.values();
    // Three headers and seven people make ten rows, but the list need not create those far below
    // the window. Six are enough for the checks that follow.
    QVERIFY2(rows.size() >= 6, qPrintable(rows.join(" | ")));
    // The packaged recommended representative is the nearest: her ring leads, and each ring
    // comes once, nearest first.
    QCOMPARE(rows.mid(0, 3),
             (QStringList{"0-1 [kms.] (1)", "[We Recommend:] Ada Lovelace", "1-10 [kms.] (3)"}));
    // Picks out the headers by the blank and bracket before their total, which the names do not
    // contain.
    const QStringList headers = rows.filter(" (");
    const QStringList rings{"0-1 [kms.] (1)", "1-10 [kms.] (3)", "10-20 [kms.] (3)"};
    // Compares only as many rings as were drawn. With two headers, the first two expected texts
    // must match; a ring that came twice or out of order would fail.
    QVERIFY2(headers.size() >= 2 && headers == rings.mid(0, headers.size()),
             qPrintable(headers.join(" | ")));
}

void tst_FindRepScreens::resultRows_data()
{
    QTest::addColumn<bool>("asTheBagHandsIt");
    QTest::newRow("rows of a search") << false;
    QTest::newRow("the bag's list of records") << true;
}

void tst_FindRepScreens::resultRows()
{
    QFETCH(bool, asTheBagHandsIt);
    // From the bag: no header rows.
    QList<RepProfileVO> rows{row("1", "Ann Lee", 0, {}, "Y"), row("2", "Bea Cole", 0, {}, "Y")};
    // The same two records are offered once as a typed list in one QVariant and once as a list of
    // QVariants. Everything after this line must come out the same for both.
    const QVariant list = asTheBagHandsIt ? QVariant::fromValue(rows) : QVariant(listOf(rows));
    MobileView* screen = open("RepResultView", {{"list", list},
                                                {"type", "FindMyRep"},
                                                {"isFindARepResult", false},
                                                {"repSearchMode", "findMyRep"}});
    QVERIFY(screen);
    QCOMPARE(part("repResultHeaderBar")
                 ->property("lblViewTitle")
                 .value<QObject*>()
                 ->property("text")
                 .toString(),
             QString("[Results] (2)"));
    QVERIFY(!shown("mapLink"));
    QVERIFY(!part("repResultHeader"));
    // The number of rows found is stored under "success", so 2 is expected here and not a flag.
    QCOMPARE(screen->viewData().toMap().value("success").toInt(), 2);
    int labelled = 0;
    for (QQuickItem* item :
         part("resultList")->property("contentItem").value<QQuickItem*>()->childItems()) {
        const QQuickItem* label = findItemNamed(item, "recommendedLabel");
        // The conditional applies to the whole && expression, so a row without a label counts as 0
        // and does not lead to a null access.
        labelled += label && label->isVisible() ? 1 : 0;
    }
    QCOMPARE(labelled, 2);
    QVERIFY(!shown("photo"));
    QVERIFY(tap("repResultItem"));
    QCOMPARE(navigator.activeViewClass(), QString("RepProfileView"));
    QCOMPARE(navigator.activeViewData().toMap().value("selectedRep").value<RepProfileVO>().acctNr,
             QString("1"));

    // The records still say "Y", but with the setting off no row may show the label. The screen is
    // opened again so that it is built under the new setting.
    h->setSetting(&AppConfigVO::showRecommendedReps, 0);
    QVERIFY(open("RepResultView", {{"list", listOf(rows)}, {"type", "FindMyRep"}}));
    QVERIFY(!shown("recommendedLabel"));
}

// The menu flag is true before the tap and must be false afterwards, because the profile is now
// reached from a list. The first item that can be tapped is Ann's, as her ring header is not a
// repResultItem.
void tst_FindRepScreens::rowTapOpensTheProfileOutOfItsMenuForm()
{
    h->config->isRepViewFromMenu = true;
    QVERIFY(open("RepResultView", {{"list", listOf(ringedRows())},
                                   {"type", "FindARep"},
                                   {"isFindARepResult", true},
                                   {"repSearchMode", "findARep"}}));
    QTRY_VERIFY(part("repResultItem"));
    QVERIFY(tap("repResultItem"));
    QCOMPARE(navigator.activeViewClass(), QString("RepProfileView"));
    const QVariantMap data = navigator.activeViewData().toMap();
    QCOMPARE(data.value("selectedRep").value<RepProfileVO>().acctNr, QString("1"));
    QCOMPARE(data.value("type").toString(), QString("FindARep"));
    QCOMPARE(data.value("isFindARepResult").toBool(), true);
    QVERIFY(!h->config->isRepViewFromMenu);
}

// A list may reuse a delegate for another record. This is played through on a single renderer by
// giving it three rows in turn: a good photo, no photo, and a photo that cannot be loaded.
void tst_FindRepScreens::reusedRowDecidesItsPhotoFromItsOwnRecord()
{
    h->gateway->serve("/photo.png", FakeGateway::Response::text(redSquarePng(8), 200, "image/png"));
    QQmlComponent component(
        m_view->engine(), QUrl("qrc:/qt/qml/Bexa/FindRep/ui/renderers/RepResultItemRenderer.qml"));
    // The renderer belongs to this pointer and is destroyed at the end of the test, before
    // cleanup() resets the window. The parent item set below only makes it part of the scene.
    std::unique_ptr<QQuickItem> renderer(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(renderer, qPrintable(component.errorString()));
    renderer->setParentItem(m_view->contentItem());
    const auto photoShown = [&] { return renderer->property("photoShown").toBool(); };

    const QString photo = h->gateway->url("/photo.png").toString();
    renderer->setProperty("row", QVariantMap{{"displayName", "Ann Lee"}, {"photoSource", photo}});
    QTRY_VERIFY(photoShown());
    renderer->setProperty("row", QVariantMap{{"displayName", "Bea Cole"}, {"photoSource", ""}});
    // Checked at once and without waiting: as soon as the new record is set, the photo of the
    // previous person must no longer show.
    QVERIFY(!photoShown());
    renderer->setProperty("row",
                          QVariantMap{{"displayName", "Cy Dunn"},
                                      {"photoSource", h->gateway->url("/none.png").toString()}});
    h->gateway->serve("/none.png", FakeGateway::Response::text("", 404));
    // Image.Error
    QTRY_COMPARE(findItemNamed(renderer.get(), "photo")->property("status").toInt(), 3);
    QVERIFY(!photoShown());
}

// The ring index of the model's first row, 0 with an empty list.
void tst_FindRepScreens::mapLinkOpensTheResultsMap()
{
    h->setSetting(&AppConfigVO::googleMapUrl, "https://maps.example.com/r.html");
    QVERIFY(open("RepResultView", {{"list", listOf(ringedRows())}, {"type", "FindARep"}}));
    QVERIFY(tap("mapLink"));
    QVERIFY(h->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    // The title counts people and not entries: the list has five entries, two of them headers, so
    // it reads 3.
    const Event opened = h->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(opened.field(InAppBrowserEvent::TITLE).toString(), QString("[Results] (3)"));
    QCOMPARE(QUrlQuery(QUrl(opened.field(InAppBrowserEvent::URL).toString()))
                 .queryItemValue("rangeIndex"),
             QString("0"));
    // Replaces the model's list while the screen stays open. The next tap must give 3, so the ring
    // index is read when the link is tapped and not when the screen is built.
    h->model->setRepProfileList({row("9", "Di Egan", 3)});
    QVERIFY(tap("mapLink"));
    QCOMPARE(QUrlQuery(QUrl(h->recorder->last(InAppBrowserEvent::OPEN_BROWSER)
                                .field(InAppBrowserEvent::URL)
                                .toString()))
                 .queryItemValue("rangeIndex"),
             QString("3"));
}

void tst_FindRepScreens::profileWithoutPhotoOrRecord_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::newRow("empty photo address") << true;
    QTest::newRow("no record at all") << false;
}

// Opens the profile with a record that has no photo address, and then with no record at all.
// Neither may leave an empty photo area or a running spinner, and without a record the name and
// the shop button are hidden as well.
void tst_FindRepScreens::profileWithoutPhotoOrRecord()
{
    QFETCH(bool, withRecord);
    QVariantMap data{{"type", "FindARep"}, {"isFindARepResult", true}};
    if (withRecord)
        data.insert("selectedRep", QVariant::fromValue(row("1", "Ann Lee", 0)));
    QVERIFY(open("RepProfileView", data));
    QVERIFY(!shown("photoArea"));
    QVERIFY(!shown("photoSpinner"));
    QCOMPARE(shown("shopWithMeButton"), withRecord);
    QVERIFY(!shown("contactBar"));
    QCOMPARE(shown("nameLabel"), withRecord);
}

void tst_FindRepScreens::profilePhotoIsNeverBlownUp_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("the 40-pixel default picture") << 40;
    QTest::newRow("a photo larger than the area") << 900;
}

// The photo area is a square as wide as the screen; a picture smaller than it stands at its own
// size in its middle, a larger one fills it.
void tst_FindRepScreens::profilePhotoIsNeverBlownUp()
{
    QFETCH(int, side);
    h->gateway->serve("/photo.png",
                      FakeGateway::Response::text(redSquarePng(side), 200, "image/png"));
    QVERIFY(open(
        "RepProfileView",
        {{"type", "FindARep"},
         {"isFindARepResult", true},
         {"selectedRep",
          QVariant::fromValue(row("1", "Ann Lee", 0, h->gateway->url("/photo.png").toString()))}}));
    QTRY_VERIFY(shown("photoArea"));
    const QQuickItem* area = part("photoArea");
    const QQuickItem* photo = part("photo");
    // Status 1 is Image.Ready. Before that the picture has no size of its own, so measuring has to
    // wait for it.
    QTRY_COMPARE(photo->property("status").toInt(), 1);
    QCOMPARE(area->width(), area->height());
    // The picture's rectangle is mapped into the coordinates of the area, so that size and centre
    // can be compared directly, wherever the area lies on the screen.
    const QRectF drawn = photo->mapRectToItem(area, photo->boundingRect());
    // With a scale factor of 1 and an area 360 wide, the 40-pixel picture stays at 40, and the one
    // of 900 is limited to 360.
    const qreal expected = qMin<qreal>(side * StyleSheet::instance()->scaleFactor(), area->width());
    QCOMPARE(drawn.width(), expected);
    QCOMPARE(drawn.height(), expected);
    QCOMPARE(drawn.center(), QRectF(0, 0, area->width(), area->height()).center());
}

void tst_FindRepScreens::screenshots_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("variant");
    for (const bool rtl : {false, true}) {
        const QString market = rtl ? "AE" : "UK";
        // The market is the last word of the tag because screenshots() reads it from there. An
        // empty variant leaves two blanks in the middle and does not disturb that.
        const auto add = [&](const QString& viewClass, const QString& variant) {
            QTest::addRow("%s %s %s", qPrintable(viewClass), qPrintable(variant),
                          qPrintable(market))
                << viewClass << variant;
        };
        add("FindARepView", "form");
        add("FindARepView", "pickLists");
        add("FindARepView", "noResult");
        add("FindRepNoResultView", "");
        add("RepResultView", "");
        add("RepProfileView", "shopWithMe");
        add("RepProfileView", "menu");
        add("RepProfileView", "webOrdering");
    }
}

void tst_FindRepScreens::screenshots()
{
    QFETCH(QString, viewClass);
    QFETCH(QString, variant);
    const bool rtl = QString(QTest::currentDataTag()).endsWith("AE");
    // Direction, market and all settings are fixed before open(), since the screen is laid out
    // from them when it is created.
    AppConstants::setIS_RTL(rtl);
    h->config->userVO().marketCode = rtl ? "AE" : "UK";
    QVariantMap data;
    if (variant == "form") {
        FieldItemVO city;
        city.name = "city";
        city.label = "[City]";
        city.type = "text";
        // The copy takes over the type "text", so both fields of the form are plain text inputs.
        FieldItemVO zip = city;
        zip.name = "zip";
        zip.label = "[Postal Code]";
        h->setSetting(&AppConfigVO::allowFindMyRepByFieldList, 1);
        h->setSetting(&AppConfigVO::findARepFieldList, {city, zip});
    } else if (variant == "pickLists") {
        FieldItemVO province;
        province.name = "prvnc";
        province.attribute_name = "PRVNC";
        province.hierarchy_level = "1";
        province.input_type = "list";
        province.label = "[Province]";
        province.required = "true";
        // The second list copies the first and then gets its own name, attribute and level. The
        // levels "1" and "2" place the district below the province.
        FieldItemVO sub = province;
        sub.name = "sbPrvnc";
        sub.attribute_name = "SB_PRVNC";
        sub.hierarchy_level = "2";
        sub.label = "[District]";
        h->setSetting(&AppConfigVO::useProvidedAddressData, "1");
        h->setSetting(&AppConfigVO::findRepProvinceAvailable, "1");
        h->setSetting(&AppConfigVO::findRepSubProvinceAvailable, "1");
        h->setSetting(&AppConfigVO::socialProfileFieldList, {province, sub});
    } else if (variant == "noResult") {
        h->model->setIsNoResult(true);
    }
    if (viewClass == "FindRepNoResultView")
        data = {{"repSearchMode", "findARep"}, {"searchKeyword", "LS1"}};
    if (viewClass == "RepResultView") {
        h->model->setSearchAddress("Leeds, UK");
        data = {{"list", listOf(ringedRows())}, {"type", "FindARep"}, {"isFindARepResult", true}};
    }
    if (viewClass == "RepProfileView") {
        QList<FieldItemVO> fields;
        // These names go into the same setting that the pickLists variant fills with provinces.
        // There is no clash, as each row has its own harness.
        for (const char* name :
             {"vanityName", "emailAddrTxt", "phoneNr", "aboutMe", "addrCityNm", "addrStCd"}) {
            FieldItemVO field;
            field.name = name;
            fields.append(field);
        }
        h->setSetting(&AppConfigVO::socialProfileFieldList, fields);
        // At most one of the two flags is true in a row, so each profile variant is drawn in one
        // form: menu, webOrdering, or shopWithMe with neither flag.
        h->config->isRepViewFromMenu = variant == "menu";
        h->config->isRepViewFromZant = variant == "webOrdering";
        data = {{"selectedRep", QVariant::fromValue(row("1", "Ann Lee", 0))},
                {"type", variant == "shopWithMe" ? "FindARep" : "CustomerView"}};
    }
    QVERIFY(open(viewClass, data));
    // Gives names such as "findrep_RepProfileView_menu_AE.png". Screen, variant and market all
    // take part, so no row overwrites another's picture.
    const QString name =
        QString("findrep_%1_%2_%3.png")
            .arg(viewClass, variant.isEmpty() ? "default" : variant, rtl ? "AE" : "UK");
    // save() returns false when the file cannot be written, so an unusable target folder fails the
    // test instead of passing without a picture.
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath(name)));
}

QTEST_MAIN(tst_FindRepScreens)
#include "tst_FindRepScreens.moc"
