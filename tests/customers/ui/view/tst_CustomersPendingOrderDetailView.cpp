/*
 * Tests the pending order detail screen from gateway answer to pixels. JSON built by the helper
 * functions goes through the real model and presentation model into the QML screen, and the tests
 * read the outcome from items, sent requests, recorded events, tracking hits and the object handed
 * back to the navigator. Each test gets a new fixture, context and window, while alerts, the
 * loader, AppConstants, Utils and Settings are shared by the process and have to be put back
 * afterwards. Answers needed during opening must be served before the screen is opened; later ones
 * can be swapped in just before the action that asks for them.
 */
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/Utils.h"
#include "customers/CustPendingOrdersFixture.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/presentation/CustPendingOrderDetailViewPM.h"
#include "shell/events/PushEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/model/vo/CounterVO.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/MirroredFrame.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

namespace {
// Registered as the "omnitureTracker" bean, so the tracking calls looked up under that name end up
// in a list the tests can read.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantMap> hits;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The three arguments are inserted after the copy of data, so they win over entries of the
        // same name that data may carry.
        QVariantMap hit = data;
        hit.insert("section", section);
        hit.insert("view", view);
        hit.insert("action", action);
        hits.append(hit);
    }
};

// An aggregate with defaults, which keeps the test inputs short: {"1007"} is a valid GRN line,
// {"1014", false} an invalid GRN line and {"1063", false, "RED"} an invalid red one.
struct Line {
    QString lineNr;
    bool validItem = true;
    QString avlbltyCd = "GRN";
};

QByteArray lineJson(const Line& line)
{
    return QStringLiteral(
               R"({"lineNr":"%1","lineNrDesc":"Product %1","itemCampaignYear":"2027",)"
               R"("itemCampaignNr":"1","qty":1,"brchrPrcAmt":"6.99","itemTotalPrice":6.99,)"
               R"("ordDetlId":"D%1","avlbltyCd":"%2","validItem":%3%4})")
        .arg(line.lineNr, line.avlbltyCd, line.validItem ? "true" : "false",
             line.validItem ? QString()
                            : QStringLiteral(R"(,"errors":[{"errCd":"10501","errMsg":"Gone."}])"))
        .toUtf8();
}

// The order's price stays 31.96 whatever lines are passed, so tests can compare the total without
// adding up items.
QByteArray detailOf(const QList<Line>& lines, double ordId = 770001)
{
    QByteArray items;
    // The comma goes in front of every line but the first, and an empty list yields an empty items
    // array.
    for (const Line& line : lines)
        items += (items.isEmpty() ? "" : ",") + lineJson(line);
    // Format 'f' with no decimals writes the double as plain digits, 770001. The default format
    // keeps six significant digits and would turn a longer id into exponent form.
    return QStringLiteral(
               R"({"custPendingOrdDetailResp":{"success":true,"custPendingOrdDetl":[{)"
               R"("ordId":%1,"custId":610001,"cmpgnNr":1,"cmpgnYrNr":2027,"frstNm":"Maya",)"
               R"("lastNm":"Okafor","emailAddrTxt":"maya@example.com","ordPrice":31.96,)"
               R"("custStatus":"NEW","mobileStdPhonCd":"07700","mobilePhonNr":"900123",)"
               R"("dytmStdPhonCd":"0113","dytmPhonNr":"4960000","valid":true,)"
               R"("custAddrBean":[{"cityNm":"Leeds","custAddrTxt":"12 Park Row","pstlCd":"LS1"}],)"
               R"("items":[%2]}]}})")
        .arg(QString::number(ordId, 'f', 0), QString::fromUtf8(items))
        .toUtf8();
}

// The first order has the id that detailOf() uses by default, so the record and its detail belong
// together. loadList() expects exactly these two orders.
const QByteArray LIST =
    R"({"custPendingOrdResp":{"success":true,"pendingOrdersList":[)"
    R"({"ordId":770001,"custId":610001,"frstNm":"Maya","lastNm":"Okafor","custStatus":"new",)"
    R"("ordPrice":31.96,"cmpgnNr":1,"cmpgnYrNr":2027,"valid":true},)"
    R"({"ordId":770002,"custId":610002,"frstNm":"Lena","lastNm":"","custStatus":"existing",)"
    R"("ordPrice":9.99,"cmpgnNr":1,"cmpgnYrNr":2027,"valid":true}]}})";

// One validation entry: the order type, its campaign (as given) and {lineNr: success, code}.
QByteArray entryOf(const QString& type, const QString& year, const QString& campaign,
                   const QList<std::tuple<QString, bool, QString>>& items)
{
    // Year, campaign and line number are pasted in without quotes, so the caller picks the JSON
    // type: 2027 arrives as a number, while a value that brings its own quotes arrives as text.
    QStringList parts;
    for (const auto& [lineNr, success, code] : items)
        parts << QStringLiteral(R"({"lineNr":%1,"success":%2,"avlbltyCd":"%3"%4})")
                     .arg(lineNr, success ? "true" : "false", code,
                          success ? QString()
                                  : QStringLiteral(R"(,"errors":[{"errCd":"1","errMsg":"x"}])"));
    return QStringLiteral(R"({"orderType":"%1","orderCampaignYear":%2,"orderCampaignNr":%3,)"
                          R"("items":[%4]})")
        .arg(type, year, campaign, parts.join(','))
        .toUtf8();
}

// With no entries this is still a successful answer with an empty validationList, which start()
// serves by default.
QByteArray validationOf(const QList<QByteArray>& entries)
{
    QByteArray joined;
    for (const QByteArray& entry : entries)
        joined += (joined.isEmpty() ? "" : ",") + entry;
    return R"({"itemvalidation":{"success":true,"validationList":[)" + joined + "]}}";
}

// Puts the errors directly under the root object. The refusals of accept and reject nest them one
// level deeper, so those tests write their JSON by hand.
QByteArray refusal(const char* root, const char* code, const char* message)
{
    return QStringLiteral(R"({"%1":{"success":false,"errors":[{"errCd":"%2","errMsg":"%3"}]}})")
        .arg(root, code, message)
        .toUtf8();
}

// The campaign number and year stay 1 and 2027 even when another key is given. A type with key
// "2026_9" therefore differs from an offered one in its itemCampaignList alone.
OrderTypeVO orderType(const QString& type, const QString& label, const QString& campaignKey)
{
    OrderTypeVO vo;
    vo.ordTyp = type;
    vo.ordTypLbl = label;
    vo.cmpgnNr = 1;
    vo.cmpgnYrNr = 2027;
    vo.itemCampaignList = {campaignKey};
    return vo;
}

// The id has a leading zero here, while the order carries the number 610001. Tests with this
// customer in the book therefore also show that the lookup matches the two forms.
const QByteArray CUSTOMERS = R"({"custProfile":{"success":true,"custProfileList":[
    {"frstNm":"Maya","lastNm":"Okafor","custTyp":"AN","custId":"0610001","emailAddrTxt":"m@x"}]}})";
const QByteArray NO_CUSTOMERS = R"({"custProfile":{"success":true,"custProfileList":[]}})";
} // namespace

// The detail screen offscreen over the real customers' pending order model and a loopback
// gateway, opened as the list opens it (the list's record) or as a push message does.
class tst_CustomersPendingOrderDetailView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and around each data row, so
    // no row sees the fixture of another.
    void init();
    void cleanup();

    void everyLineInvalidAsksNoValidation();
    void noOrderTypeOfferedAsksNoValidation();
    void mustRemoveRule_data();
    void mustRemoveRule();
    void resultsOfAnotherTypeOrCampaignChangeNoLine_data();
    void resultsOfAnotherTypeOrCampaignChangeNoLine();
    void anotherOrderTypeReappliesTheKeptResults();
    void malformedResultsAreReported_data();
    void malformedResultsAreReported();
    void removingALineKeepsTheScreen();
    void removingTheLastLineCloses();
    void accept_data();
    void accept();
    void rejectClosesWithoutReloadingCustomers();
    void oneDecisionAtATime_data();
    void oneDecisionAtATime();
    void reasons_data();
    void reasons();
    void dimmingTapClosesTheRejectPanel();
    void offlineAcceptSendsNothingButIsTracked();
    void dimmingLiftedWhenTheAcceptFails_data();
    void dimmingLiftedWhenTheAcceptFails();
    void openedFromAPushMessage();
    void pushMessageWithoutAnIdLoadsOnlyTheList();
    void closingValues_data();
    void closingValues();
    void orderBoxOpensTheCustomerDetails_data();
    void orderBoxOpensTheCustomerDetails();
    void refusals_data();
    void refusals();
    void screenshots_data();
    void screenshots();

private:
    bool start(bool online = true);
    bool loadList();
    bool openFromList(const QByteArray& detail, int orderIndex = 0);
    bool openWith(const QVariant& navData);
    bool quiet();
    // Needs an open screen, as m_screen is used unchecked. The result is null if the property
    // holds an object of another type.
    CustPendingOrderDetailViewPM* pm() const
    {
        return qobject_cast<CustPendingOrderDetailViewPM*>(
            m_screen->property("presentationModel").value<QObject*>());
    }
    QQuickItem* part(const QString& name) const
    {
        return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, name)) : nullptr;
    }
    // isVisible() takes the parents into account, so an item inside a hidden box does not count as
    // shown.
    bool shown(const QString& name) const
    {
        QQuickItem* item = part(name);
        return item && item->isVisible();
    }
    // The search starts at the row and not at the screen, because every row has parts with the
    // same names.
    QQuickItem* rowPart(int row, const QString& name) const
    {
        const QQuickItem* item = part("lineRow" + QString::number(row));
        return item ? const_cast<QQuickItem*>(findItemNamed(item, name)) : nullptr;
    }
    // A tap on a control of the page, scrolled into sight first.
    void tap(const QString& name) const
    {
        QQuickItem* item = part(name);
        QQuickItem* page = part("detailPage");
        // An item outside detailPage is clicked where it lies, without scrolling.
        if (item && page && page->isAncestorOf(item)) {
            // Measured against the page's content and not the window, so the value does not depend
            // on how far the page is already scrolled.
            const qreal y =
                item->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0))
                    .y();
            // The item ends up 100 pixels below the page's top unless the scroll range stops it.
            // With 900 of content on a 600 high page the limit is 300: an item at 250 scrolls to
            // 150, one at 60 to 0 and one at 800 to 300. The qMax keeps the limit from going
            // negative when the content is shorter than the page.
            const qreal most = qMax(0.0, page->property("contentHeight").toReal() - page->height());
            page->setProperty("contentY", qBound(0.0, y - 100, most));
            // The click position is worked out after this wait; taken earlier, it could belong to
            // the place the item had before the scroll.
            waitUntilSettled(m_view.get());
        }
        // A real mouse event through the window, so a disabled or covered control does not react,
        // which calling its handler would hide.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    }
    // QVERIFY leaves only the function it stands in. When a check fails in this helper, in
    // openRejectPanel() or in seedReasons(), the test is marked failed but its remaining lines
    // still run.
    void confirmRemoval(int row);
    // The reject button tapped and the panel's slide ended.
    void openRejectPanel()
    {
        tap("rejectBtn");
        QVERIFY(pm()->rejectPanelOpen());
        // While the panel slides, its buttons move, and a click aimed at their current centre
        // could miss.
        QTRY_VERIFY(!part("boxReject")->property("sliding").toBool());
        QVERIFY(waitUntilSettled(m_view.get()));
    }
    // Counts since the gateway of this test started, so tests that care about one step take the
    // number before it and compare the difference.
    int requests(const char* service) const
    {
        return f->gateway.requestCount(QStringLiteral("/") + QLatin1String(service));
    }
    QVariantMap returned() const { return m_navigator.returnObject().toMap(); }
    // start() sets the list view as the first view, so it is active again once the detail has been
    // left. After going on to the customer details this is false as well.
    bool closed() const { return m_navigator.activeViewClass() == "CustomersPendingOrderView"; }
    void seedReasons(const QVariantList& reasons);

    std::unique_ptr<CustPendingOrdersFixture<>> f;
    std::unique_ptr<QQuickView> m_view;
    // Filled only for right-to-left runs, where the screen is put inside a mirrored parent.
    std::unique_ptr<QQuickItem> m_frame;
    ViewNavigator m_navigator;
    RecordingTracker* m_tracker = nullptr;
    // Points into the object owned by the network manager, so it is usable only while the current
    // fixture lives. start() sets it anew.
    FakeNetworkChangeNotifier* m_notifier = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    // A QPointer turns null by itself when the screen is destroyed, which keeps the checks in
    // part() and cleanup() valid.
    QPointer<MobileView> m_screen;
    // Kept between calls so that seedReasons() can replace the one list and save the whole object
    // again.
    CodeLookupConfigVO m_lookups;
};

void tst_CustomersPendingOrderDetailView::init()
{
    QVERIFY(start());
}

// Returns false instead of using QVERIFY, so that init() can fail the test at the first step that
// does not work. The order matters: the hook is set before f->start(), and the gateway runs before
// its address is used for the probe setting.
bool tst_CustomersPendingOrderDetailView::start(bool online)
{
    // Many tests check whether the loader or an alert is open, so both have to be closed before
    // anything else happens.
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    f = std::make_unique<CustPendingOrdersFixture<>>();
    m_lookups = CodeLookupConfigVO();
    f->beforeStart = [this](Context& context) {
        auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        m_notifier = notifier.get();
        context.add<NetworkManager>("networkManager",
                                    std::make_unique<NetworkManager>(std::move(notifier)));
        context.add<CounterModel>("counterModel");
        m_customers = context.add<CustomerDetailsModel>("customerDetailsModel");
        context.add<CodeLookupConfigModel>("codeLookupConfigModel");
        context.add<GlobalViewManager>("globalViewManager");
        m_tracker = context.add<RecordingTracker>("omnitureTracker");
    };
    if (!f->gateway.start())
        return false;
    // Probe requests reach the same gateway as the services and so are part of its total request
    // count.
    f->gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // Has to be set before f->start(), so that the first connection check already uses it.
    Settings::setOverride("networkProbeUrl", online ? f->gateway.url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    if (!f->start())
        return false;
    f->context.get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    // Both types carry the campaign key that matches the test lines, so both are offered. REG
    // comes first and is the one selected at opening; pickOrderType(1) switches to EXP.
    f->setSetting(&AppConfigVO::orderTypeList,
                  QList<OrderTypeVO>{orderType("REG", "Regular", "2027_1"),
                                     orderType("EXP", "Express", "2027_1")});
    // With 0 in both settings, grey and red lines may stay in an accepted order. Tests of the rule
    // set one of them to 1.
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_GREY, 0);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_RED, 0);
    // These four settings name the availability codes the screen recognises; paiCdGre is the one
    // for "GRY".
    f->setBlockField(&FullRepOrderingVO::paiCdGrn, "GRN");
    f->setBlockField(&FullRepOrderingVO::paiCdRed, "RED");
    f->setBlockField(&FullRepOrderingVO::paiCdGre, "GRY");
    f->setBlockField(&FullRepOrderingVO::paiCdYel, "YLW");
    // Stored in the order 10, 9, 0 of globalAttributeCode. Compared as texts they would sort as 0,
    // 10, 9 and index 2 would be code "01"; compared as numbers index 2 is code "03".
    seedReasons({QVariantMap{{"localAttributeCode", "03"},
                             {"shortDescription", "Other reason"},
                             {"globalAttributeCode", "10"}},
                 QVariantMap{{"localAttributeCode", "01"},
                             {"shortDescription", "Items out of stock"},
                             {"globalAttributeCode", "9"}},
                 QVariantMap{{"localAttributeCode", "0"},
                             {"shortDescription", "Select a reason"},
                             {"globalAttributeCode", "0"}}});
    // Every service gets a successful default that a test can override by serving the same name
    // again. The detail service has none, so each test supplies its own order.
    f->serve("getCustPendingOrders", LIST);
    f->serve("getPAI", validationOf({}));
    f->serve("acceptCustOrder", R"({"acceptCustOrdResp":{"success":true}})");
    f->serve("rejectCustOrder", R"({"rejectPendingOrdResp":{"success":true}})");
    f->serve("deleteCustOrderItem", R"({"deleteCustOrdItemResp":{"success":true}})");
    f->serve("GetCustomerDetails", NO_CUSTOMERS);
    // The same size as the window and the screen, on which the reject panel's expected positions
    // are based.
    AppConstants::setAppSize(360, 640);
    // The format turns 31.96 into the "£31.96" that the total is compared with.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    Utils::currencySymbol = QStringLiteral("£");
    m_navigator.setFirstView("CustomersPendingOrderView");
    // The first connection check runs in the background. Without waiting for its event, the
    // comparison at the end of this method could read a state that is not yet decided.
    if (!QTest::qWaitFor(
            [this] { return f->recorder.contains(NetworkEvent::NETWORK_CONNECTION_STATUS); }))
        return false;
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The beans are attached to the engine before openWith() creates a component with it, so they
    // are there when the screen's bindings first run.
    f->context.attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.get()) &&
           f->context.get<NetworkManager>()->hasNetworkConnection() == online;
}

// Takes things down from the inside out: the screen, the mirrored frame, the window with its
// engine, and last the fixture whose context the engine was attached to.
void tst_CustomersPendingOrderDetailView::cleanup()
{
    // Null when a test failed before the screen was made.
    if (m_screen) {
        m_screen->tearDownView();
        delete m_screen;
    }
    m_frame.reset();
    m_view.reset();
    // Objects released with deleteLater() wait for the event loop. Deleting them now makes sure
    // they go while the fixture still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // Process-wide values: without this a right-to-left run or a changed badge counter would carry
    // over into the next test.
    AppConstants::setIS_RTL(false);
    AppConstants::setREP_ORDER_COUNTER(0);
    AppConstants::setORDER_COUNTER(0);
    Utils::currencyFormat.clear();
    Utils::currencySymbol.clear();
    Settings::setOverride("networkProbeUrl", QVariant());
    f.reset();
}

// Saves the list to local storage and then has the lookup model read it. insert() replaces an
// earlier list under the same key, so a test can call this again after start() has seeded the
// default reasons.
void tst_CustomersPendingOrderDetailView::seedReasons(const QVariantList& reasons)
{
    m_lookups.codeLookupObjects.insert("rjctdcustordrsncd", reasons);
    QVERIFY(f->local->saveItem(m_lookups));
    f->context.get<CodeLookupConfigModel>()->getData();
}

// Waits until no service call is open and the window has stopped changing. It returns at once if
// no call has started yet, so callers first make sure that the request they mean is out.
bool tst_CustomersPendingOrderDetailView::quiet()
{
    return QTest::qWaitFor(
               [this] {
                   // The fixture's clock moves only when told to, so delays measured by it would
                   // never end without this step.
                   f->time.advance(50);
                   return !BaseService::isServiceConnecting();
               },
               5000) &&
           waitUntilSettled(m_view.get());
}

bool tst_CustomersPendingOrderDetailView::loadList()
{
    // The total already includes probe requests, so the wait is for one more than now: with 1
    // counted, it waits for the second.
    const int before = f->gateway.requestCount();
    f->model->loadCustPendingOrdList();
    return f->settle(before + 1) && f->model->custPendingOrderList().size() == 2;
}

// Opens the screen without waiting for answers, which lets tests look at states that
// openFromList() would wait past or never reach.
bool tst_CustomersPendingOrderDetailView::openWith(const QVariant& navData)
{
    const ScreenRegistry::Screen screen =
        ScreenRegistry::instance().resolve("CustomersPendingOrderDetailView");
    if (screen.placeholder)
        return false;
    // Pushed before the screen exists, so that closed() is false until the screen itself goes
    // back.
    m_navigator.pushView("CustomersPendingOrderDetailView", navData);
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two: navigation data, parent and size are set between beginCreate() and
    // completeCreate(), so they are in place when the QML completion handlers run.
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    // Null both when the QML does not load and when its root is not a MobileView; errorString()
    // explains the first case.
    m_screen = qobject_cast<MobileView*>(made);
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_screen->setNavData(navData);
    QQuickItem* host = m_view->contentItem();
    if (AppConstants::IS_RTL()) {
        m_frame = mirroredFrame(m_view->engine(), host, QSizeF(360, 640));
        host = m_frame.get();
    }
    // This sets the visual parent only and gives no ownership, which is why cleanup() deletes the
    // screen itself.
    m_screen->setParentItem(host);
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    return true;
}

// The list's record of the order at orderIndex, opened once the list is loaded, until the
// detail is shown and every request it started has its answer.
bool tst_CustomersPendingOrderDetailView::openFromList(const QByteArray& detail, int orderIndex)
{
    f->serve("getCustPendingOrdDetl", detail);
    // The list must be loaded first, because the record passed to the screen is taken from the
    // model.
    if (!loadList())
        return false;
    // Drops the events of the list load, so that later counts cover the detail screen alone.
    f->recorder.clear();
    // loadList() has checked that there are two orders, so 0 and 1 are the valid indexes.
    const CustPendingOrderModel::Order order = f->model->custPendingOrderList().at(orderIndex);
    if (!openWith(QVariant::fromValue(*order)))
        return false;
    // Three waits in a row: the detail request is out, its answer is shown, and what that answer
    // set off, such as the validation, is finished. A refused detail is opened with openWith()
    // instead, since this waits for a shown detail.
    return QTest::qWaitFor([this] { return f->gateway.requestCount("/getCustPendingOrdDetl"); }) &&
           QTest::qWaitFor([this] { return pm()->detailShown(); }) && quiet();
}

// Unlike tap(), this does not scroll, so the row has to be in sight already. The alert is expected
// as soon as the button is released, and pressing its default button confirms the removal.
void tst_CustomersPendingOrderDetailView::confirmRemoval(int row)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(rowPart(row, "removeArea")));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(rowPart(row, "removeArea")));
    QVERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
}

// There is no valid line left to validate, so no request goes out. Accepting is blocked, while
// rejecting and removing lines stay possible.
void tst_CustomersPendingOrderDetailView::everyLineInvalidAsksNoValidation()
{
    QVERIFY(openFromList(detailOf({{"1007", false}, {"1014", false, "GRY"}})));

    QCOMPARE(requests("getPAI"), 0);
    QVERIFY(!part("acceptBtn")->isEnabled());
    QVERIFY(!part("lstAccept")->isEnabled());
    QVERIFY(part("rejectBtn")->isEnabled());
    QVERIFY(rowPart(0, "removeControl")->isVisible());
    QVERIFY(rowPart(1, "removeControl")->isVisible());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(part("customerName")->property("text").toString(), QString("Maya Okafor"));
    QVERIFY(shown("newCustomerTag"));
    QCOMPARE(part("orderNumber")->property("text").toString(), QString("[Order ID] #770001"));
    QCOMPARE(part("totalValue")->property("text").toString(), QString("£31.96"));
    QCOMPARE(m_screen->screenName(), QString("cust_pending_order_detail"));
    // The screen reports no active back here, yet its own back control does close it, as
    // closingValues() shows.
    QVERIFY(!m_screen->isBackActive());
}

void tst_CustomersPendingOrderDetailView::noOrderTypeOfferedAsksNoValidation()
{
    // The lines belong to 2027 campaign 1 and the only type lists "2026_9", so no order type is
    // left to validate against, although both lines are valid.
    f->setSetting(&AppConfigVO::orderTypeList, {orderType("REG", "Regular", "2026_9")});
    QVERIFY(openFromList(detailOf({{"1007"}, {"1014"}})));

    QCOMPARE(requests("getPAI"), 0);
    QVERIFY(!part("acceptBtn")->isEnabled());
    QVERIFY(!part("lstAccept")->isEnabled());
}

// The two settings are crossed so that each row shows which one counts: a grey line is still
// acceptable when only red must go, and the other way round. Yellow is acceptable even with both
// set.
void tst_CustomersPendingOrderDetailView::mustRemoveRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("red");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("GRY, grey must go") << "GRY" << 1 << 0 << false;
    QTest::newRow("GRY, grey may stay") << "GRY" << 0 << 1 << true;
    QTest::newRow("RED, red must go") << "RED" << 0 << 1 << false;
    QTest::newRow("RED, red may stay") << "RED" << 1 << 0 << true;
    QTest::newRow("YLW, both must go") << "YLW" << 1 << 1 << true;
}

void tst_CustomersPendingOrderDetailView::mustRemoveRule()
{
    QFETCH(QString, code);
    QFETCH(int, grey);
    QFETCH(int, red);
    QFETCH(bool, acceptable);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_GREY, grey);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_RED, red);
    f->serve("getPAI", validationOf({entryOf("REG", "2027", "1",
                                             {{"1007", true, "GRN"}, {"1014", true, code}})}));
    QVERIFY(openFromList(detailOf({{"1007"}, {"1014", true, "GRN"}})));

    QCOMPARE(requests("getPAI"), 1);
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).avlbltyCd, code);
    QCOMPARE(part("acceptBtn")->isEnabled(), acceptable);
    QCOMPARE(part("lstAccept")->isEnabled(), acceptable);
    // A line that blocks the order offers its removal; a line that may stay does not.
    QCOMPARE(rowPart(1, "removeControl")->isVisible(), !acceptable);
    QCOMPARE(rowPart(1, "statusLabel")->property("text").toString().isEmpty(), false);
}

void tst_CustomersPendingOrderDetailView::resultsOfAnotherTypeOrCampaignChangeNoLine_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("another order type") << entryOf("EXP", "2027", "1", {{"1014", true, "GRN"}});
    QTest::newRow("another campaign") << entryOf("REG", "2027", "2", {{"1014", true, "GRN"}});
    QTest::newRow("another year as text")
        << entryOf("REG", "\"2026\"", "1", {{"1014", true, "GRN"}});
}

void tst_CustomersPendingOrderDetailView::resultsOfAnotherTypeOrCampaignChangeNoLine()
{
    QFETCH(QByteArray, entry);
    f->serve("getPAI", validationOf({entry}));
    QVERIFY(openFromList(detailOf({{"1007"}, {"1014", false}})));

    QCOMPARE(requests("getPAI"), 1);
    // No line is updated, but the view is still refreshed once, which also ends the loading state.
    QCOMPARE(f->recorder.count(CustPendingOrderModelEvent::UPDATE_ITEM), 0);
    QCOMPARE(f->recorder.count(CustPendingOrderModelEvent::UPDATE_VIEW), 1);
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).validItem, 0);
    QVERIFY(!part("acceptBtn")->isEnabled());
    QVERIFY(!LoadingManager::isOpen());
}

// REG makes line 1014 valid (its year and campaign sent as texts); EXP reports it failed,
// yet it stays valid, and EXP's grey code for 1007 is applied without a request.
void tst_CustomersPendingOrderDetailView::anotherOrderTypeReappliesTheKeptResults()
{
    f->serve("getPAI", validationOf({entryOf("REG", "\"2027\"", "\"1\"",
                                             {{"\"1007\"", true, "GRN"}, {"1014", true, "YLW"}}),
                                     entryOf("EXP", "2027", "1",
                                             {{"1007", true, "GRY"}, {"1014", false, "RED"}})}));
    QVERIFY(openFromList(detailOf({{"1007"}, {"1014", false}})));
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).validItem, 1);
    QCOMPARE(rowPart(1, "statusLabel")->property("text").toString(), QString("[Limited Stock]"));
    QVERIFY(part("acceptBtn")->isEnabled());
    // The model's record holds the changed lines too.
    const auto attached =
        f->model->custPendingOrderList().first()->orderDetail.value<CustPendingOrderDetailVO>();
    QCOMPARE(attached.orderItems.at(1).validItem, 1);

    // Grey lines block from here on. That has no effect under REG, where no line is grey, but does
    // under EXP, where 1007 becomes GRY.
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_GREY, 1);
    pm()->pickOrderType(1);
    QVERIFY(quiet());

    // Still the one request made at opening: the results of every order type were kept from that
    // answer.
    QCOMPARE(requests("getPAI"), 1);
    QCOMPARE(pm()->selectedOrderType().ordTyp, QString("EXP"));
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).validItem, 1);
    // The failed EXP result changes nothing on the line, so its RED is not taken over and the YLW
    // from REG remains.
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).avlbltyCd, QString("YLW"));
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(0).avlbltyCd, QString("GRY"));
    QCOMPARE(rowPart(0, "statusLabel")->property("text").toString(), QString("[Out of Stock]"));
    QVERIFY(!part("acceptBtn")->isEnabled());
}

// Both answers are readable JSON that reports success, but hold an object or a text where an array
// is expected.
void tst_CustomersPendingOrderDetailView::malformedResultsAreReported_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("a list that is no list")
        << QByteArray(R"({"itemvalidation":{"success":true,"validationList":{"a":1}}})");
    QTest::newRow("items that are no list")
        << validationOf({R"({"orderType":"REG","orderCampaignYear":2027,"orderCampaignNr":1,)"
                         R"("items":"none"})"});
}

void tst_CustomersPendingOrderDetailView::malformedResultsAreReported()
{
    QFETCH(QByteArray, answer);
    f->serve("getPAI", answer);
    QVERIFY(openFromList(detailOf({{"1007"}, {"1014", false}})));

    // Reported once, with the place it came from. The screen still opens, and the invalid line
    // stays invalid.
    QCOMPARE(f->recorder.count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap error = f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), QString("validateItemSuccess"));
    QCOMPARE(error.value("className").toString(), QString("CustPendingOrderDetailViewPM"));
    QVERIFY(!error.value("desc").toString().isEmpty());
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).validItem, 0);
}

void tst_CustomersPendingOrderDetailView::removingALineKeepsTheScreen()
{
    f->serve("getPAI", validationOf({entryOf("REG", "2027", "1", {{"1007", true, "GRN"}})}));
    QVERIFY(openFromList(detailOf({{"1007"}, {"1063", false, "RED"}})));
    QVERIFY(!part("acceptBtn")->isEnabled());

    confirmRemoval(1);
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());

    const QJsonObject sent = f->gateway.requestsTo("/deleteCustOrderItem")
                                 .first()
                                 .json()
                                 .object()
                                 .value("deleteCustOrdItemReq")
                                 .toObject()
                                 .value("deleteCustOrdItem")
                                 .toObject();
    QCOMPARE(sent.value("ordId").toString(), QString("770001"));
    // The line is identified by its line number, sent under the name rowNr.
    QCOMPARE(sent.value("items").toObject().value("rowNr").toString(), QString("1063"));
    QVERIFY(!closed());
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.size(), 1);
    // The row's item may live a little longer than the entry in the model, hence the retry.
    QTRY_VERIFY(!part("lineRow1"));
    // Removing a line does not validate the rest again; the button is enabled because the blocking
    // line is gone.
    QCOMPARE(requests("getPAI"), 1);
    QVERIFY(part("acceptBtn")->isEnabled());
    const auto attached =
        f->model->custPendingOrderList().first()->orderDetail.value<CustPendingOrderDetailVO>();
    QCOMPARE(attached.orderItems.size(), 1);
}

// An order without lines has nothing left to decide, so the screen closes with the same return
// values as after an accept.
void tst_CustomersPendingOrderDetailView::removingTheLastLineCloses()
{
    QVERIFY(openFromList(detailOf({{"1063", false}})));
    confirmRemoval(0);
    QVERIFY(f->settle(f->gateway.requestCount()));

    QVERIFY(closed());
    QCOMPARE(returned(), (QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", true}}));
}

void tst_CustomersPendingOrderDetailView::accept_data()
{
    QTest::addColumn<bool>("inBook");
    QTest::newRow("customer in the book") << true;
    QTest::newRow("customer not in the book") << false;
}

void tst_CustomersPendingOrderDetailView::accept()
{
    QFETCH(bool, inBook);
    f->serve("GetCustomerDetails", inBook ? CUSTOMERS : NO_CUSTOMERS);
    if (inBook) {
        m_customers->loadCustomerList();
        QVERIFY(f->settle(1));
        QVERIFY(!m_customers->customerDetailList().isEmpty());
    }
    // From here on the customer list answers empty and 300 ms late. The delay leaves time to see
    // the screen still waiting for that answer after the accept has succeeded.
    f->gateway.serve("/GetCustomerDetails",
                     FakeGateway::Response{.body = NO_CUSTOMERS, .delayMs = 300});
    QVERIFY(openFromList(detailOf({{"1007"}})));
    QCOMPARE(pm()->customerFound(), inBook);
    // The list may have been loaded already, so only the growth from this point tells whether the
    // accept loaded it again.
    const int customerLoads = requests("GetCustomerDetails");
    pm()->pickOrderType(1);
    tap("acceptBtn");
    // Dimming and loader start with the tap itself, before the gateway has answered.
    QVERIFY(pm()->dimmed());
    QVERIFY(LoadingManager::isOpen());
    QTRY_COMPARE(requests("acceptCustOrder"), 1);
    const QJsonObject sent = f->gateway.requestsTo("/acceptCustOrder")
                                 .first()
                                 .json()
                                 .object()
                                 .value("acceptCustOrdReq")
                                 .toObject()
                                 .value("custOrdDetl")
                                 .toObject();
    QCOMPARE(sent.value("orderTyp").toString(), QString("EXP"));

    // A customer who is not in the book makes the accept reload the customer list, and the screen
    // stays open under the loader until that answer is in. For a known customer it closes without
    // a reload.
    if (!inBook) {
        QTRY_COMPARE(requests("GetCustomerDetails"), customerLoads + 1);
        QVERIFY(!closed());
        QVERIFY(LoadingManager::isOpen());
    }
    QVERIFY(quiet());
    QTRY_VERIFY(closed());
    QCOMPARE(requests("GetCustomerDetails"), customerLoads + (inBook ? 0 : 1));
    QCOMPARE(returned(), (QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", true}}));
    QVERIFY(!LoadingManager::isOpen());
    // After an accept the click is tracked first and the page second, so the click is the last hit
    // but one. A reject tracks them the other way round.
    QCOMPARE(m_tracker->hits.at(m_tracker->hits.size() - 2).value("linkName").toString(),
             QString("OrderAceptedByRep"));
    QCOMPARE(m_tracker->hits.at(m_tracker->hits.size() - 2).value("orderType").toString(),
             QString("EXP"));
    QCOMPARE(m_tracker->hits.last().value("pageName").toString(),
             QString("Orders:PendingOrderDetail:Accepted"));
}

// In contrast to an accept, a reject returns callRepPendingOrder as false and leaves the customer
// list alone.
void tst_CustomersPendingOrderDetailView::rejectClosesWithoutReloadingCustomers()
{
    QVERIFY(openFromList(detailOf({{"1007"}})));
    const int customerLoads = requests("GetCustomerDetails");
    tap("rejectBtn");
    QVERIFY(pm()->rejectPanelShown());
    QTRY_VERIFY(!part("boxReject")->property("sliding").toBool());
    // The open panel ends 40 pixels above the window's bottom: a height of 300 would put its top
    // at 300.
    QCOMPARE(part("boxReject")->y(), 640 - part("boxReject")->height() - 40);
    // Sorted by globalAttributeCode as numbers: 0, 9, 10.
    QCOMPARE(pm()->reasons().at(1).toMap().value("localAttributeCode").toString(), QString("01"));
    QVERIFY(!part("btnReject")->isEnabled());
    // An index into the sorted list, so 2 is the entry with globalAttributeCode 10, whose local
    // code "03" is sent as the reason.
    pm()->pickReason(2);
    QVERIFY(part("btnReject")->isEnabled());
    tap("btnReject");
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());

    QCOMPARE(f->gateway.requestsTo("/rejectCustOrder")
                 .first()
                 .json()
                 .object()
                 .value("rejectPendingOrdReq")
                 .toObject()
                 .value("rejectPendingOrd")
                 .toObject()
                 .value("reasonCd")
                 .toString(),
             QString("03"));
    QVERIFY(closed());
    QCOMPARE(returned(),
             (QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", false}}));
    QCOMPARE(requests("GetCustomerDetails"), customerLoads);
    QCOMPARE(m_tracker->hits.last().value("rejectReason").toString(), QString("Other reason"));
    QCOMPARE(m_tracker->hits.last().value("linkName").toString(), QString("OrderRejectedByRep"));
    QCOMPARE(m_tracker->hits.at(m_tracker->hits.size() - 2).value("pageName").toString(),
             QString("Orders:PendingOrderDetail:Rejected"));
}

// The second column names an event raised while the decision is still out; an empty value means
// that none is raised.
void tst_CustomersPendingOrderDetailView::oneDecisionAtATime_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("otherFailure");
    QTest::newRow("accept out") << "accept"
                                << "";
    QTest::newRow("reject out") << "reject"
                                << "";
    QTest::newRow("accept out, another call fails") << "accept"
                                                    << "network_failure";
    QTest::newRow("reject out, another answer unreadable") << "reject"
                                                           << "on_result_error";
}

// While an accept or a reject waits for its answer, neither is sent again, also after an
// app-wide failure of another call.
void tst_CustomersPendingOrderDetailView::oneDecisionAtATime()
{
    QFETCH(QString, first);
    QFETCH(QString, otherFailure);
    QVERIFY(openFromList(detailOf({{"1007"}})));
    // Both services refuse, and only after 300 ms. The repeated calls below therefore fall in the
    // time when the first is unanswered, and the refusal leaves the screen open.
    f->gateway.serve(
        "/acceptCustOrder",
        FakeGateway::Response{.body = R"({"acceptCustOrdResp":{"success":false,"errors":[]}})",
                              .delayMs = 300});
    f->gateway.serve("/rejectCustOrder",
                     FakeGateway::Response{.body = R"({"rejectPendingOrdResp":{"success":false,)"
                                                   R"("rejectPendingOrd":[{"errors":[]}]}})",
                                           .delayMs = 300});
    // Goes through the presentation model and not the buttons, so the rule is shown to hold there
    // and not merely because a control is disabled or covered. The picked reason makes the reject
    // sendable, without which its absence would prove nothing.
    pm()->openRejectPanel();
    pm()->pickReason(1);
    if (first == "accept")
        pm()->accept();
    else
        pm()->confirmReject();
    // Neither event belongs to the waiting decision, and so neither may release it for a second
    // try.
    if (otherFailure == "network_failure")
        f->bus.raise(AppErrorEvent::NETWORK_FAILURE);
    else if (!otherFailure.isEmpty())
        f->bus.raise(AppErrorEvent::ON_RESULT_ERROR, QVariantMap{{"className", "OtherModel"}});
    pm()->accept();
    pm()->confirmReject();
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());
    // The sum shows that the other decision was not sent either.
    QCOMPARE(requests("acceptCustOrder") + requests("rejectCustOrder"), 1);
    QCOMPARE(requests(first == "accept" ? "acceptCustOrder" : "rejectCustOrder"), 1);
}

// pick is an index into the sorted reasons. Code "0", an entry without a local code and an index
// into an empty list all count as no reason chosen.
void tst_CustomersPendingOrderDetailView::reasons_data()
{
    QTest::addColumn<QVariantList>("reasons");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("enabled");
    const QVariantMap zero{{"localAttributeCode", "0"}, {"globalAttributeCode", "1"}};
    const QVariantMap real{{"localAttributeCode", "02"}, {"globalAttributeCode", "2"}};
    const QVariantMap withoutCode{{"shortDescription", "No code"}, {"globalAttributeCode", "3"}};
    QTest::newRow("code 0") << QVariantList{zero, real} << 0 << false;
    QTest::newRow("a real code") << QVariantList{zero, real} << 1 << true;
    QTest::newRow("an entry without a code") << QVariantList{zero, withoutCode} << 1 << false;
    QTest::newRow("empty lookup") << QVariantList{} << 0 << false;
}

void tst_CustomersPendingOrderDetailView::reasons()
{
    QFETCH(QVariantList, reasons);
    QFETCH(int, pick);
    QFETCH(bool, enabled);
    seedReasons(reasons);
    QVERIFY(openFromList(detailOf({{"1007"}})));
    openRejectPanel();
    pm()->pickReason(pick);
    QCOMPARE(part("btnReject")->isEnabled(), enabled);
    // Tapped even when disabled, to show that no request leaves in that case.
    tap("btnReject");
    QVERIFY(quiet());
    QCOMPARE(requests("rejectCustOrder"), enabled ? 1 : 0);
}

void tst_CustomersPendingOrderDetailView::dimmingTapClosesTheRejectPanel()
{
    QVERIFY(openFromList(detailOf({{"1007"}})));
    // While no panel was opened, a tap on the layer does nothing.
    pm()->dimmingTapped();
    QVERIFY(!pm()->dimmed());
    openRejectPanel();
    QVERIFY(shown("modalWindow"));
    // A point near the top of the window, above the panel, where only the dimming layer can take
    // the click.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(180, 80));

    QTRY_VERIFY(!shown("boxReject"));
    QVERIFY(!shown("modalWindow"));
    // The closed panel rests at 645, five pixels below the 640 high window, so none of it shows.
    QCOMPARE(part("boxReject")->y(), 645.0);
    // Closing the panel leaves this flag set, so it does not tell whether the panel is open.
    QVERIFY(pm()->rejectFlag());
    QCOMPARE(requests("rejectCustOrder"), 0);
    QVERIFY(!closed());
}

void tst_CustomersPendingOrderDetailView::offlineAcceptSendsNothingButIsTracked()
{
    QVERIFY(openFromList(detailOf({{"1007"}})));
    const int before = f->gateway.requestCount();
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    // Changing the setting alone has no effect on the known state; the notification makes the
    // network manager check again.
    m_notifier->notify();
    QTRY_VERIFY(!f->context.get<NetworkManager>()->hasNetworkConnection());
    // Drops the hits from opening the screen, so the count below covers the tap alone.
    m_tracker->hits.clear();

    tap("acceptBtn");

    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(),
             QString("[You cannot submit your order without an internet connection. Please try "
                     "again when you are connected.]"));
    QVERIFY(!pm()->dimmed());
    QVERIFY(!LoadingManager::isOpen());
    // The probe no longer goes to the gateway, so even the connection check adds nothing to this
    // total.
    QCOMPARE(f->gateway.requestCount(), before + 0);
    QCOMPARE(m_tracker->hits.size(), 2);
    QCOMPARE(m_tracker->hits.first().value("action").toString(), QString("trackClick"));
    QCOMPARE(m_tracker->hits.first().value("eventType").toString(), QString("OrderAceptedByRep"));
    QCOMPARE(m_tracker->hits.first().value("repNameId").toString(), QString("rep7"));
}

// Covers three ways for an accept to fail: an answer that refuses it, no answer at all, and an
// answer that is not JSON.
void tst_CustomersPendingOrderDetailView::dimmingLiftedWhenTheAcceptFails_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("refused") << "refused";
    QTest::newRow("no answer") << "hang";
    QTest::newRow("unreadable") << "unreadable";
}

void tst_CustomersPendingOrderDetailView::dimmingLiftedWhenTheAcceptFails()
{
    QFETCH(QString, failure);
    QVERIFY(openFromList(detailOf({{"1007"}})));
    if (failure == "refused")
        f->serve("acceptCustOrder",
                 R"({"acceptCustOrdResp":{"success":false,"acceptCustOrd":[{"errors":[)"
                 R"({"errCd":"777","errMsg":"Campaign closed."}]}]}})");
    else if (failure == "hang")
        f->serveHang("acceptCustOrder");
    else
        f->serve("acceptCustOrder", "{not json");
    tap("acceptBtn");
    // Checked first, because the test would otherwise pass even if the screen had never been
    // dimmed.
    QVERIFY(pm()->dimmed());
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());

    QTRY_VERIFY(!pm()->dimmed());
    QVERIFY(!shown("modalWindow"));
    QVERIFY(!closed());
    // Only the refusal brings a text of its own to compare; for the other two the screen just has
    // to be usable and still open.
    if (failure == "refused") {
        QVERIFY(AlertManager::isOpen());
        QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(),
                 QString("Campaign closed."));
    }
}

// A push message brings only an order id, as text. The screen has to load the list, find the
// record in it and then ask for the detail.
void tst_CustomersPendingOrderDetailView::openedFromAPushMessage()
{
    f->serve("getCustPendingOrdDetl", detailOf({{"1007"}, {"1014", false}}));
    AppConstants::setREP_ORDER_COUNTER(1);
    f->recorder.clear();
    QVERIFY(openWith(QVariantMap{{"isNotification", true}, {"ordId", "770001"}}));
    QTRY_VERIFY(pm()->detailShown());
    QVERIFY(quiet());

    const QList<FakeGateway::Request> sent = f->gateway.requests();
    QStringList order;
    // Connection probes can fall between the service calls and would upset the order compared
    // below.
    for (const FakeGateway::Request& request : sent)
        if (!request.path.endsWith("/probe"))
            order << request.path;
    QCOMPARE(order.mid(0, 2), (QStringList{"/getCustPendingOrders", "/getCustPendingOrdDetl"}));
    QCOMPARE(f->gateway.requestsTo("/getCustPendingOrdDetl")
                 .first()
                 .json()
                 .object()
                 .value("getCustPendingOrdDetl")
                 .toObject()
                 .value("custOrdDetlBean")
                 .toObject()
                 .value("ordId")
                 .toString(),
             QString("770001"));
    QCOMPARE(f->recorder.count(PushEvent::UPDATE_BADGE_COUNT), 2);
    // The 1 corresponds to the REP_ORDER_COUNTER set at the start of the test.
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), f->model->newPendingOrders + 1);
    // Once the order is loaded, the screen is in the same state as if opened from the list: the
    // flag is cleared and the navigation data is the list's record instead of the message's map.
    // The removal below shows that the model's record is attached as well.
    QVERIFY(!pm()->isNotification());
    QCOMPARE(m_screen->navData().value<CustPendingOrderVO>().ordId, 770001.0);
    QCOMPARE(part("customerName")->property("text").toString(), QString("Maya Okafor"));

    confirmRemoval(1);
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());
    QCOMPARE(pm()->pendingOrderDetailVO().orderItems.size(), 1);
    QCOMPARE(f->model->custPendingOrderList()
                 .first()
                 ->orderDetail.value<CustPendingOrderDetailVO>()
                 .orderItems.size(),
             1);
    QVERIFY(!closed());

    // No customer was loaded, so the details are built from the order: the name from its two
    // parts, the phone number without its dialling code and the city from the first address.
    tap("boxTopArea");
    const auto customer = m_customers->selectedCustomer().value<CustomerDetailsVO>();
    QCOMPARE(customer.customerId, QString("610001"));
    QCOMPARE(customer.displayName, QString("Maya Okafor"));
    QCOMPARE(customer.mobileNo, QString("900123"));
    QCOMPARE(customer.addressVO.cityNm(), QString("Leeds"));
    QCOMPARE(m_navigator.activeViewClass(), QString("CustomerDetailsView"));
}

// A push message's id is used only as the request's value; an empty one loads the list alone.
void tst_CustomersPendingOrderDetailView::pushMessageWithoutAnIdLoadsOnlyTheList()
{
    f->serve("getCustPendingOrdDetl", detailOf({{"1007"}}));
    QVERIFY(openWith(QVariantMap{{"isNotification", true}, {"ordId", ""}}));
    // openWith() does not wait for requests, so the list request is awaited here before quiet()
    // can be relied on.
    QTRY_COMPARE(requests("getCustPendingOrders"), 1);
    QVERIFY(quiet());
    QCOMPARE(requests("getCustPendingOrdDetl"), 0);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!shown("boxTop"));
}

// The back control is the one way out tested here that returns bckFrmDetailView as true. The other
// row raises the customer list event without any accept before it, and the screen closes all the
// same.
void tst_CustomersPendingOrderDetailView::closingValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QVariantMap>("returnObject");
    QTest::newRow("back control") << "back"
                                  << QVariantMap{{"bckFrmDetailView", true},
                                                 {"callRepPendingOrder", false}};
    QTest::newRow("a customer list load, whoever asked")
        << "customers" << QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", false}};
}

void tst_CustomersPendingOrderDetailView::closingValues()
{
    QFETCH(QString, how);
    QFETCH(QVariantMap, returnObject);
    QVERIFY(openFromList(detailOf({{"1007"}})));
    QVERIFY(!m_screen->isBackActive());
    if (how == "back")
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("backButton")));
    else
        f->bus.raise(AppDataEvent::CUSTOMER_LIST_LOADED);
    QVERIFY(closed());
    QCOMPARE(returned(), returnObject);
}

void tst_CustomersPendingOrderDetailView::orderBoxOpensTheCustomerDetails_data()
{
    QTest::addColumn<bool>("inBook");
    QTest::newRow("in the book") << true;
    QTest::newRow("not in the book") << false;
}

// A customer in the book is shown as stored there: the id keeps its leading zero and the day phone
// is empty, as that record has none. Otherwise the values come from the order, so the id is
// "610001" and the phone "4960000".
void tst_CustomersPendingOrderDetailView::orderBoxOpensTheCustomerDetails()
{
    QFETCH(bool, inBook);
    if (inBook) {
        f->serve("GetCustomerDetails", CUSTOMERS);
        m_customers->loadCustomerList();
        QVERIFY(f->settle(1));
    }
    QVERIFY(openFromList(detailOf({{"1007"}})));
    tap("boxTopArea");
    const auto customer = m_customers->selectedCustomer().value<CustomerDetailsVO>();
    QCOMPARE(customer.customerId, QString(inBook ? "0610001" : "610001"));
    QCOMPARE(customer.dayPhoneNumber, QString(inBook ? "" : "4960000"));
    QCOMPARE(m_navigator.activeViewClass(), QString("CustomerDetailsView"));
    // The customer is passed through the customers model and not as navigation data.
    QVERIFY(!m_navigator.activeViewData().isValid());
}

// An empty shown column means that no alert may appear. Code 10228 on a validation is such a case,
// while other codes show their message.
void tst_CustomersPendingOrderDetailView::refusals_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("detail") << "detail"
                            << refusal("custPendingOrdDetailResp", "501", "No such order.")
                            << "No such order.";
    QTest::newRow("validation") << "validation" << refusal("itemvalidation", "502", "Try later.")
                                << "Try later.";
    QTest::newRow("availability not found")
        << "validation" << refusal("itemvalidation", "10228", "None.") << "";
    QTest::newRow("removal") << "removal" << refusal("deleteCustOrdItemResp", "503", "Line kept.")
                             << "Line kept.";
    // The error sits under custOrdDetl here and under acceptCustOrd in
    // dimmingLiftedWhenTheAcceptFails(); the message is found in both places.
    QTest::newRow("accept") << "accept"
                            << QByteArray(R"({"acceptCustOrdResp":{"success":false,)"
                                          R"("custOrdDetl":[{"errors":[{"errCd":"504",)"
                                          R"("errMsg":"Not accepted."}]}]}})")
                            << "Not accepted.";
    QTest::newRow("reject") << "reject"
                            << QByteArray(R"({"rejectPendingOrdResp":{"success":false,)"
                                          R"("rejectPendingOrd":[{"errors":[{"errCd":"505",)"
                                          R"("errMsg":"Not rejected."}]}]}})")
                            << "Not rejected.";
}

void tst_CustomersPendingOrderDetailView::refusals()
{
    QFETCH(QString, step);
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    const QList<Line> lines{{"1007"}, {"1063", false}};
    // openFromList() waits for a shown detail, which never comes here, so the screen is opened
    // directly and its message label is awaited.
    if (step == "detail") {
        f->serve("getCustPendingOrdDetl", answer);
        QVERIFY(loadList());
        QVERIFY(openWith(QVariant::fromValue(*f->model->custPendingOrderList().first())));
        // The fetched column named shown hides the method of that name, hence this->.
        QTRY_VERIFY(this->shown("lblMessage"));
        QCOMPARE(part("lblMessage")->property("text").toString(), shown);
        QVERIFY(!this->shown("boxTop"));
        QVERIFY(!this->shown("boxBottom"));
        QVERIFY(quiet());
        QVERIFY(!LoadingManager::isOpen());
        return;
    }
    if (step == "validation")
        f->serve("getPAI", answer);
    QVERIFY(openFromList(detailOf(lines)));
    if (step == "validation") {
        QCOMPARE(AlertManager::isOpen(), !shown.isEmpty());
        QCOMPARE(pm()->pendingOrderDetailVO().orderItems.at(1).validItem, 0);
        // A validation refused with a message clears the selected order id, while code 10228 keeps
        // it.
        QCOMPARE(pm()->selectedOrderID(), QString(shown.isEmpty() ? "770001" : ""));
    } else if (step == "removal") {
        f->serve("deleteCustOrderItem", answer);
        confirmRemoval(1);
    } else if (step == "accept") {
        f->serve("acceptCustOrder", answer);
        // The invalid line would keep the accept button disabled, so it is removed first, with the
        // default successful answer.
        confirmRemoval(1);
        QVERIFY(f->settle(f->gateway.requestCount()));
        QVERIFY(quiet());
        tap("acceptBtn");
    } else {
        f->serve("rejectCustOrder", answer);
        openRejectPanel();
        pm()->pickReason(1);
        tap("btnReject");
    }
    QVERIFY(f->settle(f->gateway.requestCount()));
    QVERIFY(quiet());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!closed());
    if (shown.isEmpty())
        return;
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(), shown);
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QString("Error"));
    // A refused removal leaves both lines in place.
    if (step == "removal")
        QCOMPARE(pm()->pendingOrderDetailVO().orderItems.size(), 2);
    // After a refused reject the panel remains open with its reasons.
    if (step == "reject")
        QVERIFY(pm()->rejectPanelShown());
}

void tst_CustomersPendingOrderDetailView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("rejectOpen");
    QTest::newRow("UK") << false << false;
    QTest::newRow("UK reject") << false << true;
    QTest::newRow("AE") << true << false;
    QTest::newRow("AE reject") << true << true;
}

void tst_CustomersPendingOrderDetailView::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(bool, rejectOpen);
    // Set before opening, because openWith() decides by this value whether to put the screen in a
    // mirrored frame.
    AppConstants::setIS_RTL(rtl);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_GREY, 1);
    f->serve("getPAI", validationOf({entryOf("REG", "2027", "1",
                                             {{"1007", true, "GRN"},
                                              {"1014", true, "YLW"},
                                              {"1021", true, "GRY"},
                                              {"1028", true, "RED"},
                                              {"1035", true, "NONE"}})}));
    QVERIFY(openFromList(
        detailOf({{"1007"}, {"1014"}, {"1021"}, {"1028"}, {"1035"}, {"1063", false, "RED"}})));
    // Compared in scene coordinates, so any mirroring is included, and expected in both
    // directions: the label starts to the right of the image.
    QVERIFY(rowPart(0, "lineLabel")->mapToScene({0, 0}).x() >
            rowPart(0, "imageBox")->mapToScene({0, 0}).x());
    if (rejectOpen)
        openRejectPanel();
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    // The name is built from the row, for example CustomersPendingOrderDetail_AE_reject.png, so
    // the four rows do not overwrite each other.
    QVERIFY(shot.save(screenshotPath(QString("CustomersPendingOrderDetail_%1%2.png")
                                         .arg(rtl ? "AE" : "UK", rejectOpen ? "_reject" : ""))));
}

// Supplies main() with a Qt application. As the Q_OBJECT class is defined in a source file, its
// moc output has to be included below it.
QTEST_MAIN(tst_CustomersPendingOrderDetailView)
#include "tst_CustomersPendingOrderDetailView.moc"
