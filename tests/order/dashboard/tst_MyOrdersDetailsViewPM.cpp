/*
 * Runs the saved order detail screen's model with a real order model, navigator, alerts and
 * overlay, so that one call can be followed from the tap to the request sent and the screen left
 * behind. init() selects order 11 and puts the detail view on top of the list view; show() then
 * serves and loads a detail, and most tests go on from there. The fixture's settle() takes the
 * total number of requests since the start of the test, so every load, merge and reload has to be
 * counted in. Alerts, the overlay, settings and AppConstants are static, which is why both init()
 * and cleanup() reset shared state.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "order/dashboard/events/SavedOrderEvents.h"
#include "order/dashboard/model/presentation/MyOrdersDetailsViewPM.h"
#include "order/dashboard/model/presentation/OrderItemEditRule.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IOffersProfile.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The saved order detail screen's model against the real pending order model and a gateway
// on loopback: loading, the line edits and deletions with their results, the leave rule, the
// continue button's state and its taps.
namespace {
using Response = FakeGateway::Response;

// A representative with no offers or campaigns, so that nothing from the profile shapes the
// results.
class FakeDetailProfile : public Bean, public IOffersProfile {
public:
    QString acctTyp() const override { return "REP"; }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return {}; }
    QString shpngFcltyCd() const override { return {}; }
};

class DetailTracker : public Bean, public IPageLoadTracker {
public:
    // One entry per call, holding section, view, action and data in that order; the tests read
    // them by index, such as at(1) for the view and at(3) for the data.
    QList<QVariantList> tracked;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracked.append({section, view, action, data});
    }
    // Keeps the order in which the calls came, which the sort test relies on.
    QList<QVariantList> of(const QString& action) const
    {
        QList<QVariantList> found;
        for (const QVariantList& entry : tracked) {
            if (entry.at(2).toString() == action)
                found.append(entry);
        }
        return found;
    }
};

// Builds one order line whose other texts derive from the id: "D2" gives line number "LD2" and
// name "Product D2". The quantity is fixed at 2. The default code "GRN" is the one init() sets as
// available, so a line made with the id alone does not block the continue button.
QJsonObject lineJson(const QString& id, const QString& code = "GRN", bool valid = true)
{
    return {{"ordDetlId", id},       {"lineNr", "L" + id},       {"lineNrDesc", "Product " + id},
            {"itemCampaignNr", "3"}, {"itemCampaignYear", "26"}, {"qty", 2},
            {"itemTotalPrice", 4.5}, {"avlbltyCd", code},        {"validItem", valid}};
}

// Wraps the lines as the gateway does: one order, always 11, inside a list inside the response
// object. It carries no customer name and no end date, so a name on the screen must come from the
// selected order.
QByteArray detailBody(const QJsonArray& lines)
{
    const QJsonObject order{{"ordId", 11},
                            {"cmpgnNr", "3"},
                            {"cmpgnYrNr", "2026"},
                            {"orderTyp", "REG"},
                            {"items", lines}};
    const QJsonObject inner{{"success", true}, {"repPendingOrdDetl", QJsonArray{order}}};
    return QJsonDocument(QJsonObject{{"pendingOrdDetlResp", inner}}).toJson();
}

QJsonArray linesOf(int count)
{
    QJsonArray lines;
    // Ids count from 1, so linesOf(3) holds D1, D2 and D3, and linesOf(0) is an empty list.
    for (int i = 1; i <= count; ++i)
        lines.append(lineJson("D" + QString::number(i)));
    return lines;
}

// Takes the members of the inner object without their braces, for example "success":true.
QByteArray mergeBody(const QByteArray& inner)
{
    return R"({"order":{)" + inner + "}}";
}
} // namespace

class tst_MyOrdersDetailsViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void activationByPushData_data();
    void activationByPushData();
    void deleteResult_data();
    void deleteResult();
    void editResult_data();
    void editResult();
    void changesOverPackagedAnswers_data();
    void changesOverPackagedAnswers();
    void mergeRefused_data();
    void mergeRefused();
    void detailFailures_data();
    void detailFailures();
    void detailTransport_data();
    void detailTransport();
    void orderReturnErrorPopsOnOk();
    void totalsDuringSyncLeaveTheOrder();
    void mustRemoveRule_data();
    void mustRemoveRule();
    void continueAndQuickAddActOnce_data();
    void continueAndQuickAddActOnce();
    void editSendsThePopOversData();
    void errorBannerStays();
    void sortTracksEachChoice();

private:
    // Returns true once the detail is on screen with the overlay down. It returns a bool because
    // QVERIFY contains a plain return and would not compile in this function; the callers wrap it
    // in QVERIFY instead.
    bool show(const QJsonArray& lines, const QVariantMap& navData = {});
    void makePm();
    QStringList stack() const;

    std::unique_ptr<PendingOrdersFixture> f;
    // This pointer and the tracker's are borrowed from the fixture's context and are valid from
    // init() until f is reset.
    RepPendingOrderModel* m_model = nullptr;
    DetailTracker* m_tracker = nullptr;
    ViewNavigator* m_navigator = nullptr;
    MyOrdersDetailsViewPM* m_pm = nullptr;
    // Lives as long as the test object, not for one test. The screen model is therefore ended
    // explicitly with destroy() and not left to its owner.
    QObject m_owner;
};

void tst_MyOrdersDetailsViewPM::init()
{
    // Static state that must be down before the fixture starts, as the tests check for an open
    // overlay or alert.
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    f = std::make_unique<PendingOrdersFixture>();
    f->context.add<FakeDetailProfile>("repProfileModel");
    m_tracker = f->context.add<DetailTracker>("omnitureTracker");
    f->context.add<PricingDetailModel>("pricingDetailModel");
    auto* views = f->context.add<GlobalViewManager>("globalViewManager");
    m_model = f->start<RepPendingOrderModel>("repPendingOrderModel");
    QVERIFY(m_model);
    // A static switch, turned back in cleanup() so that it does not outlast the test.
    AppConstants::supportFullRepOrd = true;
    // The market's availability codes as its settings name them.
    f->setBlockField(&FullRepOrderingVO::paiCdGrn, "GRN");
    // lineJson() and the rows of mustRemoveRule_data() use these literal codes; a line with a code
    // not set here would match none of the availability rules under test.
    f->setBlockField(&FullRepOrderingVO::paiCdYel, "YLW");
    f->setBlockField(&FullRepOrderingVO::paiCdRed, "RED");
    f->setBlockField(&FullRepOrderingVO::paiCdGre, "GRY");
    m_navigator = new ViewNavigator(&m_owner);
    views->setViewNavigator(m_navigator);
    // The list lies beneath the detail, so one pop from the detail leads back to MyOrdersView.
    m_navigator->setFirstView("MyOrdersView");
    m_navigator->pushView("MyOrderDetailView");
    // The same id that detailBody() answers with. The name "Ann Lee" exists here alone, which lets
    // a test tell whether the selection was kept or replaced.
    auto order = std::make_shared<RepPendingOrderVO>();
    order->ordId = 11;
    order->cmpgnNr = 3;
    order->cmpgnYrNr = "2026";
    order->orderTyp = "REG";
    order->frstNm = "Ann";
    order->lastNm = "Lee";
    // Has to come before activation: with empty navigation data the selection is the one place the
    // order id can come from.
    m_model->setSelectedRepPendingOrderVO(order);
    makePm();
}

void tst_MyOrdersDetailsViewPM::makePm()
{
    // Ends the former instance first, so that two models do not answer the same events. In init()
    // the pointer is null and nothing happens; the sort test calls this a second time.
    if (m_pm)
        m_pm->destroy();
    m_pm = f->context.create<MyOrdersDetailsViewPM>(&m_owner);
    QVERIFY(m_pm);
}

void tst_MyOrdersDetailsViewPM::cleanup()
{
    if (m_pm)
        m_pm->destroy();
    // Cleared because makePm() tests the pointer: without this the next init() would call
    // destroy() on the old instance again.
    m_pm = nullptr;
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    AppConstants::supportFullRepOrd = false;
    // An invalid QVariant takes back the short timeout of detailTransport(). It is done here
    // because Qt Test runs cleanup() after a failed test too.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    // Last, since the screen model's destroy() above still needs the context it was created from.
    f.reset();
}

// The view names from the bottom of the stack to the top, so the last one is what the user sees.
QStringList tst_MyOrdersDetailsViewPM::stack() const
{
    QStringList names;
    for (const ViewNavigator::Entry& entry : m_navigator->entries())
        names << entry.viewClass;
    return names;
}

bool tst_MyOrdersDetailsViewPM::show(const QJsonArray& lines, const QVariantMap& navData)
{
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailBody(lines)));
    // Counted before activation because earlier requests, such as the translations in
    // mergeRefused(), are part of the total that settle() waits for.
    const int before = f->gateway.requestCount();
    m_pm->activate(navData);
    if (!f->settle(before + 1))
        return false;
    return m_pm->state() == "detail" && !LoadingManager::isOpen();
}

void tst_MyOrdersDetailsViewPM::activationByPushData_data()
{
    QTest::addColumn<QVariantMap>("navData");
    QTest::addColumn<bool>("pricingDirty");
    QTest::addColumn<QString>("deadline");
    QTest::addColumn<QString>("customer");

    QTest::newRow("from the saved orders") << QVariantMap() << false << "[Ends]: "
                                           << "Ann Lee";
    QTest::newRow("from the order history")
        << QVariantMap{{"fromOrderHistory", true}} << true << "[Ends]: "
        << "Ann Lee";
    // The order comes from the navigation data here, not from the selection, so the customer's
    // name is lost: two empty names joined by a space leave " ".
    QTest::newRow("from a push message")
        << QVariantMap{{"isNotification", true}, {"ordId", 11}} << true << "[Ends]: "
        << " ";
}

void tst_MyOrdersDetailsViewPM::activationByPushData()
{
    QFETCH(QVariantMap, navData);
    QFETCH(bool, pricingDirty);
    QFETCH(QString, deadline);
    QFETCH(QString, customer);
    auto* pricing = f->context.get<IPricingDetailModel>();
    // Starts clean, so that a dirty flag afterwards can only come from the activation.
    pricing->setDirty(false);

    QVERIFY(show(linesOf(2), navData));

    QCOMPARE(pricing->isDirty(), pricingDirty);
    const std::optional<RepPendingOrderVO> selected = m_model->selectedRepPendingOrderVO();
    QVERIFY(selected);
    QCOMPARE(selected->ordId, 11.0);
    QCOMPARE(selected->frstNm + " " + selected->lastNm, customer);
    QCOMPARE(m_pm->header().value("deadline").toString(), deadline);
    // Two lines of quantity 2 give 2 products and 4 units. The deadline ends after its label, as
    // neither the selection nor the answer holds an end date.
    QCOMPARE(m_pm->header().value("orderText").toString(), QString("[Order]#11"));
    QCOMPARE(m_pm->header().value("products").toString(), QString("2"));
    QCOMPARE(m_pm->header().value("units").toString(), QString("4"));
    QCOMPARE(m_pm->shownLines().size(), 2);
    QCOMPARE(m_pm->sortId(), QString("date"));
    QCOMPARE(m_pm->sortEntries().size(), 4);
    QVERIFY(m_pm->continueEnabled());
}

void tst_MyOrdersDetailsViewPM::deleteResult_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QStringList>("stackAfter");
    // Counts all detail requests of the test, including the one made by show(): 1 means that
    // nothing was loaded after the deletion.
    QTest::addColumn<int>("detailLoads");
    QTest::newRow("the only line: pop, no load") << 1 << "UK" << QStringList{"MyOrdersView"} << 1;
    QTest::newRow("one of three: removed here and loaded once")
        << 3 << "UK" << QStringList{"MyOrdersView", "MyOrderDetailView"} << 2;
    // Same course as the row above; what differs is that the order type kept in the configuration
    // must be empty afterwards.
    QTest::newRow("market PL clears the delivery order type")
        << 3 << "PL" << QStringList{"MyOrdersView", "MyOrderDetailView"} << 2;
}

void tst_MyOrdersDetailsViewPM::deleteResult()
{
    QFETCH(int, lines);
    QFETCH(QString, market);
    QFETCH(QStringList, stackAfter);
    QFETCH(int, detailLoads);
    f->config->userVO().marketCode = market;
    // Given a value, and the backward flag set to false, so that the changes expected below are
    // visible.
    f->config->spainOrderTyp = "REG";
    f->config->isBackwardNavigation = false;
    QVERIFY(show(linesOf(lines)));
    const OrderItemVO removed = m_pm->shownLines().first();

    // The event merely opens the confirmation. The answers are served after it and the request
    // goes out when the button is pressed.
    f->bus.raise(SavedOrderEvents::DELETE_SAVED_ORDER_ITEM, QVariant::fromValue(removed));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QString("[Are you sure you want to remove this item from your orders list?]"));
    f->gateway.serve("/mergeRepOrder", Response::json(mergeBody(R"("success":true)")));
    // With a single line this would be an empty order, but that answer is never fetched: the
    // screen pops instead.
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailBody(linesOf(lines - 1))));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    // The detail loads plus one merge: 2 requests for the single line, 3 for the others.
    QVERIFY(f->settle(detailLoads + 1));

    QCOMPARE(f->gateway.requestCount("/mergeRepOrder"), 1);
    const QByteArray sent = f->gateway.requestsTo("/mergeRepOrder").last().body;
    // The id was taken from the first line shown, so its presence in the body shows that the
    // tapped line was the one sent.
    QVERIFY(sent.contains(removed.ordDetlId.toUtf8()));
    QCOMPARE(f->gateway.requestCount("/getRepPendingOrdDetl"), detailLoads);
    QCOMPARE(stack(), stackAfter);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->config->spainOrderTyp, market == "PL" ? QString() : QString("REG"));
    if (lines == 1) {
        QVERIFY(f->config->isBackwardNavigation);
        // false tells the list that the detail was left because of a deletion; editResult()
        // expects true for an edit that finds the order empty.
        QCOMPARE(m_navigator->returnObject().toMap().value("bckFrmDetailView"), QVariant(false));
    } else {
        QCOMPARE(m_pm->shownLines().size(), lines - 1);
    }
}

void tst_MyOrdersDetailsViewPM::editResult_data()
{
    // emptied makes the order lose its lines while the merge is under way; replacement is the
    // market's setting for replacement products.
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::newRow("lines left: loaded again")
        << false << 0 << QStringList{"MyOrdersView", "MyOrderDetailView"};
    QTest::newRow("no lines left: popped, order placed")
        << true << 0 << QStringList{"MyOrdersView"};
    QTest::newRow("no lines left with replacement products: a new saved orders list")
        << true << 1 << QStringList{"MyOrdersView", "MyOrderDetailView", "MyOrdersView"};
}

void tst_MyOrdersDetailsViewPM::editResult()
{
    QFETCH(bool, emptied);
    QFETCH(int, replacement);
    QFETCH(QStringList, stackAfter);
    // Set before the detail loads, as part of the market's settings and not of any answer.
    f->setBlockField(&FullRepOrderingVO::showReplacementProducts, replacement);
    QVERIFY(show(linesOf(2)));

    // The merge answer is held until the order has lost its lines to another change.
    bool answered = false;
    // Runs when the request reaches the gateway, before the model has the answer. Clearing the
    // lines at this point means that the success arrives at an order that is already empty.
    f->gateway.handle("/mergeRepOrder", [&](const FakeGateway::Request&) {
        answered = true;
        if (emptied)
            m_model->repPODetailVO()->items.clear();
        return Response::json(mergeBody(R"("success":true)"));
    });
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailBody(linesOf(2))));
    m_pm->editOrderDetailItem({{"ordDetlId", "D1"}, {"qty", 3}});
    // Load and merge make 2; a third request is the reload, which takes place when lines are left.
    QVERIFY(f->settle(emptied ? 2 : 3));
    QVERIFY(answered);

    QCOMPARE(f->gateway.requestCount("/getRepPendingOrdDetl"), emptied ? 1 : 2);
    QCOMPARE(stack(), stackAfter);
    QCOMPARE(m_pm->bkFromDetailView(), emptied);
    // The plain pop hands its result to the list below. With replacement products a new list is
    // pushed on top instead, so its push data is checked in the next step.
    if (emptied && replacement == 0)
        QCOMPARE(m_navigator->returnObject().toMap().value("bckFrmDetailView"), QVariant(true));
    if (replacement == 1)
        QCOMPARE(m_navigator->activeViewData().toMap().value("openFrom"),
                 QVariant("customer_pending_order_view"));
}

// A packaged detail answer (demonstration mode) knows nothing of a change: asked again it would
// bring back the line as it was, so the screen shows the lines it holds, changed.
void tst_MyOrdersDetailsViewPM::changesOverPackagedAnswers_data()
{
    QTest::addColumn<bool>("isDelete");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("quantities");
    // Shown newest first, as the "date" sort orders them.
    QTest::newRow("edit") << false << QStringList{"D3", "D2", "D1"} << QList<int>{2, 7, 2};
    QTest::newRow("delete") << true << QStringList{"D3", "D1"} << QList<int>{2, 2};
}

void tst_MyOrdersDetailsViewPM::changesOverPackagedAnswers()
{
    QFETCH(bool, isDelete);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, quantities);
    QVERIFY(show(linesOf(3)));
    // Switched on after the first load, which therefore still came from the gateway. From here on
    // a detail request would be answered from the package, and the gateway's count stays at 1.
    f->sources->packaged.insert(AppConstants::GET_REP_PENDING_ORD_DETL);
    f->gateway.serve("/mergeRepOrder", Response::json(mergeBody(R"("success":true)")));
    // Three lines are shown as D3, D2, D1, so index 1 is D2, the middle one: the change must hit
    // neither the first nor the last line.
    const OrderItemVO changed = m_pm->shownLines().at(1);
    QCOMPARE(changed.ordDetlId, QString("D2"));
    if (isDelete) {
        f->bus.raise(SavedOrderEvents::DELETE_SAVED_ORDER_ITEM, QVariant::fromValue(changed));
        AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    } else {
        m_pm->editOrderDetailItem({{"ordDetlId", "D2"}, {"qty", 7}});
    }
    // The first load and the merge; the merge itself is not packaged.
    QVERIFY(f->settle(2));

    QCOMPARE(f->gateway.requestCount("/getRepPendingOrdDetl"), 1);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->state(), QString("detail"));
    QStringList ids;
    QList<int> shownQuantities;
    for (const OrderItemVO& line : m_pm->shownLines()) {
        ids << line.ordDetlId;
        shownQuantities << line.qty;
    }
    QCOMPARE(ids, shown);
    QCOMPARE(shownQuantities, quantities);
}

void tst_MyOrdersDetailsViewPM::mergeRefused_data()
{
    QTest::addColumn<QByteArray>("translationsJson");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    const QByteArray closed =
        mergeBody(R"("success":false,"errors":[{"errCd":"31","errMsg":"Closed"}])");
    // Both texts exist, so this row proves the precedence: the screen's own key beats the general
    // one. The following rows remove one source at a time, down to the message in the answer.
    QTest::newRow("the screen's own text for the code")
        << QByteArray(R"({"my_order_detail_error_rep_31":"Screen text","error_rep_31":"Rep"})")
        << closed << "Screen text";
    QTest::newRow("the representative text for the code")
        << QByteArray(R"({"error_rep_31":"Rep text"})") << closed << "Rep text";
    QTest::newRow("no text: the answer's message") << QByteArray("{}") << closed << "Closed";
}

void tst_MyOrdersDetailsViewPM::mergeRefused()
{
    QFETCH(QByteArray, translationsJson);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    const QJsonObject texts = QJsonDocument::fromJson(translationsJson).object();
    // The texts go the real way through a translations request. That is request 1, the detail is 2
    // and the refused merge is 3, which explains the settle(3) below.
    f->gateway.serve(
        "/getMarketTranslations",
        Response::json(QJsonDocument(QJsonObject{{"getMarketTranslationsResp",
                                                  QJsonObject{{"translations", texts}}}})
                           .toJson()));
    f->context.get<LanguageModel>()->loadLanguageResource();
    QVERIFY(f->settle(1));
    // The first row expects a text that belongs to this screen, so the current screen is named
    // before the merge is sent. The name is static and is emptied again at the end of the test.
    AppConstants::setCURRENT_SCREEN_NAME(MyOrdersDetailsViewPM::SCREEN_NAME);
    QVERIFY(show(linesOf(2)));
    f->gateway.serve("/mergeRepOrder", Response::json(answer));

    m_pm->editOrderDetailItem({{"ordDetlId", "D1"}, {"qty", 3}});
    QVERIFY(f->settle(3));

    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), message);
    // A refusal loads nothing again and leaves both lines on the screen.
    QCOMPARE(f->gateway.requestCount("/getRepPendingOrdDetl"), 1);
    QCOMPARE(m_pm->shownLines().size(), 2);
    AppConstants::setCURRENT_SCREEN_NAME(QString());
}

// A detail that cannot be shown never leaves the busy overlay up.
void tst_MyOrdersDetailsViewPM::detailFailures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // "notFound" is for answers that could be read but hold no order to show; an unreadable body
    // leaves the state empty, because that failure is reported elsewhere.
    QTest::addColumn<QString>("state");
    const auto inner = [](const QByteArray& text) {
        return R"({"pendingOrdDetlResp":{)" + text + "}}";
    };
    QTest::newRow("refused") << inner(R"("success":false)") << 200 << "notFound";
    // Success alone is not enough: with an error code beside it the result is still "notFound".
    QTest::newRow("not found code")
        << inner(R"("success":true,"errors":[{"errCd":"10125","errMsg":"None"}])") << 200
        << "notFound";
    // Here the error sits on the order inside the list, not on the response, and must be found
    // there as well.
    QTest::newRow("another error on the order")
        << inner(R"("success":true,"repPendingOrdDetl":[{"errors":[{"errCd":"000140",)"
                 R"("errMsg":"Locked"}]}])")
        << 200 << "notFound";
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << "";
}

void tst_MyOrdersDetailsViewPM::detailFailures()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, state);
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(body, status));

    m_pm->activate({});
    // The overlay is up as soon as activate() returns, before any answer; otherwise the check
    // after settle() would prove nothing.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(f->settle(1));

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->state(), state);
    QVERIFY(!m_pm->detailShown());
    QCOMPARE(f->recorder.count(ViewEvent::SHOW_MY_ORDER_DETAIL), 0);
}

// How the detail request travels: a "600" renews the token and the load goes again with the
// new one; a gateway error page or an answer that never comes ends the wait with one failure
// and leaves no busy overlay behind.
void tst_MyOrdersDetailsViewPM::detailTransport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("state");
    QTest::newRow("600 renewed") << "600"
                                 << "detail";
    QTest::newRow("500 page") << "500"
                              << "";
    QTest::newRow("hang") << "hang"
                          << "";
}

void tst_MyOrdersDetailsViewPM::detailTransport()
{
    QFETCH(QString, kind);
    QFETCH(QString, state);
    // The handler reads this to tell the first call from the repeat: call 1 gets the "600" fault,
    // call 2 the detail with two lines.
    int answered = 0;
    f->gateway.handle("/getRepPendingOrdDetl", [&](const FakeGateway::Request&) {
        ++answered;
        if (kind == "500")
            return Response::text("<html>Internal error</html>", 500, "text/html");
        if (kind == "hang") {
            // A response marked as hanging is never completed, so only the client's idle timeout
            // can end the wait.
            Response silent;
            silent.hang = true;
            return silent;
        }
        return Response::json(answered == 1 ? R"({"QVSFault":{"code":"600","msg":"Expired"}})"
                                            : detailBody(linesOf(2)));
    });
    // Shortens that wait to 200 ms and has to be set before the request goes out.
    Settings::setOverride("httpIdleTimeoutMs", 200);

    m_pm->activate({});
    QVERIFY(LoadingManager::isOpen());
    if (kind == "600") {
        QVERIFY(f->settle(1));
        // One renewal was asked for and the load is on hold. The overlay must stay up meanwhile,
        // since the user is still waiting for the same order.
        QCOMPARE(f->renewer->requests(), 1);
        QVERIFY(LoadingManager::isOpen());
        // Handing over the new token releases the second request, and its body must carry T5.
        f->renewer->supply("T5");
        QVERIFY(f->settle(2));
        QVERIFY(f->gateway.lastRequest().body.contains(R"("token":"T5")"));
    } else {
        QVERIFY(f->settleTimingOut(1));
        // An error page is reported as an unreadable answer or as a failed call; one of them.
        const int failures = f->recorder.count(AppErrorEvent::NETWORK_FAILURE) +
                             f->recorder.count(AppErrorEvent::ON_RESULT_ERROR);
        // Zero would be a silent failure and two would alert the user twice. On a mismatch the
        // recorded events are printed.
        QVERIFY2(failures == 1, qPrintable(f->outcome().join(", ")));
    }

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->state(), state);
    QCOMPARE(f->recorder.count(ViewEvent::SHOW_MY_ORDER_DETAIL), state == "detail" ? 1 : 0);
    QCOMPARE(m_pm->shownLines().size(), state == "detail" ? 2 : 0);
}

// An order with error 000137 ends in state "empty" with an alert, unlike the 000140 of
// detailFailures(), which gives "notFound". The screen stays in place until the alert's button is
// pressed and pops then.
void tst_MyOrdersDetailsViewPM::orderReturnErrorPopsOnOk()
{
    f->gateway.serve("/getRepPendingOrdDetl",
                     Response::json(R"({"pendingOrdDetlResp":{"success":true,"repPendingOrdDetl":)"
                                    R"([{"errors":[{"errCd":"000137","errMsg":"Returned"}]}]}})"));
    // Cleared first, so that the last check shows the flag was set by the pop.
    f->config->isBackwardNavigation = false;
    m_pm->activate({});
    QVERIFY(f->settle(1));

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_pm->state(), QString("empty"));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Returned"));
    QCOMPARE(stack(), (QStringList{"MyOrdersView", "MyOrderDetailView"}));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(stack(), QStringList{"MyOrdersView"});
    QVERIFY(f->config->isBackwardNavigation);
}

// A total that arrives while a sync is running must not touch the order. Both outcomes are raised,
// one with a price and one as not found, and neither the total nor the lines may change.
void tst_MyOrdersDetailsViewPM::totalsDuringSyncLeaveTheOrder()
{
    QVERIFY(show(linesOf(2)));
    // Reads the selection anew on every call, so the second use sees the model's present state and
    // not a kept copy.
    const auto total = [this] { return m_model->selectedRepPendingOrderVO()->orderTotal.toText(); };
    const QString before = total();
    const QVariantMap answer{
        {"order", QVariantMap{{"ordId", 11}, {"success", true}, {"totalPrice", 99.5}}}};
    // Set after the detail has loaded, because it is the totals and not the load that should meet
    // the running sync.
    f->sources->syncing = true;
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, answer);
    f->bus.raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND,
                 QVariantMap{{"code", "1"}, {"message", "x"}});
    QCOMPARE(total(), before);
    QCOMPARE(m_pm->shownLines().size(), 2);
}

void tst_MyOrdersDetailsViewPM::mustRemoveRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // grey and red are the market's settings that lines with that code must be removed before
    // continuing.
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("red");
    QTest::addColumn<bool>("enabled");
    // Each setting blocks its own code alone: grey 1 blocks a grey line but, two rows on, lets a
    // red one pass.
    QTest::newRow("grey, grey must go") << "GRY" << true << 1 << 0 << false;
    QTest::newRow("grey, grey may stay") << "GRY" << true << 0 << 0 << true;
    QTest::newRow("red, red may stay") << "RED" << true << 1 << 0 << true;
    QTest::newRow("red, red must go") << "RED" << true << 0 << 1 << false;
    // An invalid line blocks regardless of its code and of both settings, even with the available
    // code "GRN".
    QTest::newRow("invalid, nothing must go") << "GRN" << false << 0 << 0 << false;
    QTest::newRow("invalid, everything must go") << "YLW" << false << 1 << 1 << false;
    QTest::newRow("available") << "GRN" << true << 1 << 1 << true;
}

void tst_MyOrdersDetailsViewPM::mustRemoveRule()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(int, grey);
    QFETCH(int, red);
    QFETCH(bool, enabled);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_GREY, grey);
    f->setBlockField(&FullRepOrderingVO::must_remove_PAI_RED, red);
    // D1 is always valid and available, so the second line alone decides the result.
    QVERIFY(show(QJsonArray{lineJson("D1"), lineJson("D2", code, valid)}));
    QCOMPARE(m_pm->continueEnabled(), enabled);
    QCOMPARE(m_pm->isOneItemInvalid(), !enabled);

    // Worked out again on every load: the blocking line gone, continue is enabled.
    f->gateway.serve("/getRepPendingOrdDetl", Response::json(detailBody({lineJson("D1")})));
    m_pm->loadPendingOrderDetails();
    // The first load and this one. D2 is missing from the new answer, so the earlier block must be
    // gone too.
    QVERIFY(f->settle(2));
    QVERIFY(m_pm->continueEnabled());
}

// The expected stack is the one after two taps. A second tap that still acted would show as
// another view on top or, with multiple selection, as one pop too many.
void tst_MyOrdersDetailsViewPM::continueAndQuickAddActOnce_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<QStringList>("afterContinue");
    QTest::addColumn<QVariant>("quickAddData");
    const QStringList base{"MyOrdersView", "MyOrderDetailView"};
    QTest::newRow("single selection")
        << "UK" << 0 << (base + QStringList{"OrderSummaryView"}) << QVariant();
    QTest::newRow("multiple selection pops")
        << "UK" << 1 << QStringList{"MyOrdersView"} << QVariant();
    // The name joins the first and last name of the selected order; in the other markets the quick
    // add view is opened with no data at all.
    QTest::newRow("market US passes the order's name")
        << "US" << 0 << (base + QStringList{"OrderSummaryView"})
        << QVariant(QVariantMap{{"selectedOrderCustName", "Ann Lee"}});
}

void tst_MyOrdersDetailsViewPM::continueAndQuickAddActOnce()
{
    QFETCH(QString, market);
    QFETCH(int, multiple);
    QFETCH(QStringList, afterContinue);
    QFETCH(QVariant, quickAddData);
    f->config->userVO().marketCode = market;
    f->setBlockField(&FullRepOrderingVO::allowOrdersMultipleSelection, multiple);
    QVERIFY(show(linesOf(2)));

    m_pm->quickAdd();
    m_pm->quickAdd();
    QCOMPARE(stack().count("QuickAddView"), 1);
    QCOMPARE(m_navigator->activeViewData(), quickAddData);
    // Returns to the detail, so that the continue button is tried from the same stack as the one
    // the rows start from.
    m_navigator->popView();

    m_pm->continueToCheckout();
    m_pm->continueToCheckout();
    QCOMPARE(stack(), afterContinue);
    const QList<QVariantList> clicks = m_tracker->of("trackClick");
    // A multiple selection goes back to the list and is no checkout, so no click is tracked;
    // otherwise two taps still make one click.
    QCOMPARE(clicks.size(), multiple ? 0 : 1);
    if (!multiple) {
        const QVariantMap data = clicks.first().at(3).toMap();
        // The line numbers in the order shown, newest first, each with a leading semicolon and
        // joined by commas: D2 and D1 give ";LD2,;LD1".
        QCOMPARE(data.value("productIds").toString(), QString(";LD2,;LD1"));
        QCOMPARE(data.value("linkName").toString(), QString("SavedOrderDetail:Checkout"));
    }
}

// The pop-over's save goes out as the merge of the edited line; its customer pick comes
// from the customer model's selection.
void tst_MyOrdersDetailsViewPM::editSendsThePopOversData()
{
    f->setBlockField(&FullRepOrderingVO::enableAgrmntIndOnSubmit, 1);
    QVERIFY(show(linesOf(2)));
    // The lines are shown newest first, so the last of the two is D1.
    f->bus.raise(SavedOrderEvents::EDIT_SAVED_ORDER_ITEM,
                 QVariant::fromValue(m_pm->shownLines().last()));
    OrderItemEditRule* rule = m_pm->editRule();
    QVERIFY(rule);
    QCOMPARE(rule->line().ordDetlId, QString("D1"));
    rule->build();
    // Nothing has been entered yet, so there is nothing to save; the two setters below make the
    // edit complete.
    QVERIFY(!rule->saveEnabled());
    rule->setPersonalUse("Y");
    rule->setQuantityText("5");
    f->gateway.serve("/mergeRepOrder", Response::json(mergeBody(R"("success":true)")));
    rule->save();
    QVERIFY(LoadingManager::isOpen());
    // The load, the merge and the reload. The reload is answered by the detail that show() served,
    // as it is still in place.
    QVERIFY(f->settle(3));

    // Written out again in compact form, because the search below is for literal text such as
    // "qty":5 and would miss it if there were a space after the colon.
    const QJsonObject sent = f->gateway.requestsTo("/mergeRepOrder").last().json().object();
    const QString text = QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact));
    QVERIFY2(text.contains(R"("qty":5)") && text.contains(R"("prsnlInd":"Y")"), qPrintable(text));
}

// A second activation loads the order again with success and still must not clear a banner raised
// earlier.
void tst_MyOrdersDetailsViewPM::errorBannerStays()
{
    QVERIFY(show(linesOf(1)));
    f->bus.raise(CustomerViewEvent::SHOW_ERROR_MSG, QString("Could not save"));
    QCOMPARE(m_pm->errorBanner(), QString("Could not save"));
    QVERIFY(show(linesOf(1)));
    QCOMPARE(m_pm->errorBanner(), QString("Could not save"));
}

void tst_MyOrdersDetailsViewPM::sortTracksEachChoice()
{
    QVERIFY(show(linesOf(3)));
    m_pm->sortBy("name");
    // An unknown id is ignored as a whole: the sort stays at "name" and no page is tracked for it.
    m_pm->sortBy("nonsense");
    QCOMPARE(m_pm->sortId(), QString("name"));
    QStringList pages;
    // The first entry comes from the initial "date" sort when the detail was shown, the second
    // from the choice of "name"; a third would belong to the unknown id.
    for (const QVariantList& entry : m_tracker->of("pageLoad"))
        pages << entry.at(1).toString();
    QCOMPARE(pages, (QStringList{"Orders:ViewBy:RecentlyAdded", "Orders:ViewBy:Product"}));
    // A new screen instance, as every return makes, starts at "date".
    makePm();
    QVERIFY(show(linesOf(3)));
    QCOMPARE(m_pm->sortId(), QString("date"));
}

QTEST_MAIN(tst_MyOrdersDetailsViewPM)
#include "tst_MyOrdersDetailsViewPM.moc"
