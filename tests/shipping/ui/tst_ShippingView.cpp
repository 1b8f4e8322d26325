/*
 * Drives the checkout's delivery step as a user would meet it, in a real Qt Quick window with the
 * models answered by a fake gateway. For each data row, init() builds a new harness, window and
 * pending order. The test then adjusts market, profile, order and settings, and open() serves the
 * address answer, pushes the screen and waits until it is filled. Results are read from three
 * places: the screen's rules object, the named items in the window, and what a continue left in
 * the configuration or sent to the gateway. What the screen fills from must be in place before
 * open(), and a rules object must be fetched again after navigation.
 */
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "configuration/model/vo/DeliveryTypeVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LocalDataModel.h"
#include "core/service/PackagedFill.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/PricingDetailModel.h"
#include "profile/utils/DeliveryTypeListBuilder.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/presentation/ShippingStepRules.h"
#include "shipping/ShippingEditFixture.h"
#include "support/DayClock.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"
#include "support/TextsInWindow.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {
using Setup = std::function<void(ShippingEditFixture&)>;

// The label is derived from the code, so a test can go from "XPUP" to "XPUP label" and back
// without a table of its own. The defaults match the pending order that init() prepares: campaign
// 5 of 2026.
OrderTypeVO orderType(const QString& ordTyp, double year = 2026, double campaign = 5)
{
    OrderTypeVO row;
    row.ordTyp = ordTyp;
    row.ordTypLbl = ordTyp + " label";
    row.cmpgnNr = campaign;
    row.cmpgnYrNr = year;
    // The key stays "2026_5" whatever year is passed. The two-digit-year row of orderTypes()
    // depends on that: year 26 in the order must still lead to the rows stored under the
    // four-digit key.
    row.ordTypId = "2026_5";
    return row;
}

// A home address as it stands in the delivAddr list of the served entry. Tests tell addresses
// apart by the street line, so line should be a text that appears nowhere else on the screen.
QJsonObject saved(double dlvryId, const QString& line)
{
    return {{"dlvryId", dlvryId},
            {"addrLine1Txt", line},
            {"addrCityNm", "Lyon"},
            {"addrLocTyp", "HOME"}};
}

// The name serves twice, as the care-of name and as the start of the street line: "Kiosk B" gives
// "Kiosk B 1". A check for the name in the address text therefore holds whichever of the two lines
// is shown. cash is the point's own "Y" or "N", independent of the representative's.
QJsonObject point(double dlvryId, const QString& name, const QString& cash)
{
    return {{"dlvryId", dlvryId},
            {"addrCareOfNm", name},
            {"addrLine1Txt", name + " 1"},
            {"addrCityNm", "Madrid"},
            {"cashOnDlvryInd", cash},
            {"tempPUPLinkAvailable", true},
            {"stdPUPAddrSelectionInd", true}};
}

// Takes the value of the document's first member without naming it, for files whose body sits
// under a single root key. Unparsable or empty contents give an empty object; the isEmpty() check
// is needed because begin() of an empty object must not be dereferenced.
QJsonObject packagedBody(const QByteArray& contents)
{
    const QJsonObject document = QJsonDocument::fromJson(contents).object();
    return document.isEmpty() ? QJsonObject() : document.begin().value().toObject();
}

// The delivery types of a market's packaged profile, their dates counted from day as the
// demonstration counts them, labelled as the profile labels them with its dates shown.
QList<DeliveryTypeVO> packagedDeliveryTypes(const QString& market, const QString& language,
                                            const QDate& day)
{
    // Both files are needed, the profile for the entries and the texts for the word used with day
    // counts. If either cannot be read the result is an empty list, which the caller's check for
    // two types turns into a failure.
    QByteArray profile;
    QByteArray texts;
    if (!Assets::read("assets/json/markets/getRepInfo_" + market + ".json", &profile) ||
        !Assets::read("assets/json/markets/getMarketTranslations_" + market + "_" + language +
                          ".json",
                      &texts))
        return {};
    // Clock is given the address of a local object, so it has to be withdrawn before this function
    // returns. PackagedFill::fill() must stay between the two install() calls, or the dates would
    // be counted from the real day and the month under test would have no effect.
    DayClock clock(QDateTime(day, QTime(9, 0)));
    Clock::install(&clock);
    const QByteArray filled = PackagedFill::fill(profile, {});
    Clock::install(nullptr);
    DeliveryTypeListBuilder::Options options;
    options.datesDisabled = false;
    // Looked up from the packaged translations and not written out here, so the labels carry the
    // same wording for a number of days as the market's own texts.
    options.daysText =
        packagedBody(texts).value("translations").toObject().value("io_ltdt_time_days").toString();
    options.locale = Utils::getAppLocale(language, market);
    // A missing level in this chain does not crash: value() gives an undefined value, toObject()
    // and toArray() turn it into an empty one, and the built list ends up empty.
    const QJsonArray entries = QJsonDocument::fromJson(filled)
                                   .object()
                                   .value("profile")
                                   .toObject()
                                   .value("data")
                                   .toObject()
                                   .value("deliveryTypeList")
                                   .toArray();
    return DeliveryTypeListBuilder::build(entries, options);
}

// The value of a block field that governs one order option. option(1, 0) is shown and may be left
// blank, option(1, 1) is shown and must be answered, and option(0, 1) is required but hidden, the
// case hiddenRequiredOptionDoesNotBlock() is about.
QVariant option(int visible, int required)
{
    return QVariantMap{{"visible", visible}, {"required", required}};
}

// Fills the selected address alone and leaves the default pick-up address unset, so a test that
// needs a default point has to add it. addressCases() also borrows the selected address from here
// as raw material for such a point.
ShippingAddressVO shippingWith(const QString& line)
{
    ShippingAddressVO shipping;
    shipping.selectedAddr.addrLine1Txt = line;
    shipping.selectedAddr.addrCityNm = "Lyon";
    shipping.selectedAddr.dlvryId = 5101;
    return shipping;
}
} // namespace

// The delivery step over the app's frame, on the real delivery, pending order and profile
// models behind the loopback gateway: its sections, order types, address cases, order options
// with their checks and answers, the market PL payment choice and the way to the review.
class tst_ShippingView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The review has its own tests; here only its push is seen, so it stays a placeholder
    // that asks nothing of the gateway.
    void initTestCase()
    {
        // Registered under the real class name, so activeViewClass() still answers
        // "ReviewOrderView" and the tests can recognise the push by it. Once per run is enough,
        // since the registry is a shared instance outside the harness that cleanup() destroys.
        ScreenRegistry::instance().add(QStringLiteral("ReviewOrderView"),
                                       ScreenRegistry::placeholderUrl());
    }
    // Qt Test calls this pair around every data row, not just once per test function, so rows
    // cannot pass state to one another through the harness.
    void init();
    void cleanup();
    void stepCounter_data();
    void stepCounter();
    void deliverySections_data();
    void deliverySections();
    void orderTypes_data();
    void orderTypes();
    void emptyOrderTypeListBlocksContinueAllVisit();
    void marketUSOffersNoTab();
    void addressCases_data();
    void addressCases();
    void editIconDisabledWhileThePopOverIsOpen();
    void addressSavedWhileShownOnlyRefreshesTheText();
    void packagedDeliveryTypesFitTheBoxInEveryMonth_data();
    void packagedDeliveryTypesFitTheBoxInEveryMonth();
    void labelsStartOnTheReadingSide_data();
    void labelsStartOnTheReadingSide();
    void emailChecks_data();
    void emailChecks();
    void digitsOnlyAndZeroCounts_data();
    void digitsOnlyAndZeroCounts();
    void answersOfAContinue();
    void hiddenRequiredOptionDoesNotBlock();
    void pricingIsMarkedOnlyWhenTheDeliveryTypeChanges();
    void replacementDefaultAndRestoreAfterSubmission();
    void timeSlots_data();
    void timeSlots();
    void doubleTapSendsOneTimeSlotUpdate();
    void marketPL_data();
    void marketPL();
    void plTypeWithoutStoredEntry_data();
    void plTypeWithoutStoredEntry();
    void plRequiredPaymentMissing();
    void screenshots_data();
    void screenshots();

private:
    // Settings, profile and order as the row needs them, then the screen pushed with
    // {showSteps: true} and filled from the served entry.
    // root: members of the answer beside its entries (selectedOrdTyp, restrictedOrdTyp, ...).
    bool open(const QJsonObject& entry, const Setup& setup = {}, const QJsonObject& root = {});
    // Null while no view is active or the active one has no such property.
    ShippingStepRules* rules() const;
    // Searches the whole window, so it also finds pop-overs. Null when no item has the name, which
    // some tests use to show that nothing was opened.
    QQuickItem* part(const QString& name) const;
    bool tap(QQuickItem* item);
    void setOrder(const std::function<void(RepPendingOrderVO&)>& change);
    void setProfile(const std::function<void(RepProfileVO&)>& change);
    void continueAndSettle();
    // The market's time-slot lookup, as the code lookups store it.
    void storeTimeSlots(const QVariantList& rows);
    QString text(const QString& key) const { return f.text(key); }
    // The columns of the window where the item drew anything darker than the white page,
    // relative to the item's left edge.
    std::pair<int, int> inkColumns(QQuickItem* item) const;

    // Lives as long as the test object, while the harness inside it is started by init() and
    // dropped by cleanup(). References into the harness must not be kept from one row to the next.
    ShippingEditFixture f;
    // Owned here although the harness creates it. It has to be destroyed before the harness,
    // because its items work with the harness's models.
    std::unique_ptr<QQuickView> m_view;
    // Borrowed from the harness context and fetched again by each init(). It is valid only while
    // that harness lives.
    PricingDetailModel* m_pricing = nullptr;
};

// Leaves each row with a shown window, an empty record of earlier answers and an order for
// campaign 5 of 2026. Rows that need another market, profile or order change these afterwards,
// before they call open().
void tst_ShippingView::init()
{
    // The two objects are registered through the callback of start(), which makes
    // PricingDetailModel available to the get() further down. A failed start ends init() here, and
    // Qt Test then does not run the test function.
    QVERIFY(f.start([this] {
        f.harness->add<GlobalViewManager>("globalViewManager");
        f.harness->add<PricingDetailModel>("pricingDetailModel");
    }));
    // Size and step total are static values outside the harness, so they are set again for each
    // row, and before the frame is shown. The 5 is the total that stepCounter() expects in the
    // text.
    AppConstants::setAppSize(360, 640);
    AppConstants::TOTAL_STEPS = 5;
    m_view = f.harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_pricing = f.harness->context->get<PricingDetailModel>();
    // These three carry what an earlier visit to the step chose. Emptied, they make each row a
    // first visit; orderTypes() fills spainOrderTyp again when it wants a returning one.
    f.harness->config->spainOrderTyp.clear();
    f.harness->config->paymentType.clear();
    f.harness->config->shippingUserOptions.clear();
    // Several checks lean on these values: "Regular order" is the end of the delivery date text,
    // and "12 High St" is the address looked for on the screen. The year is a string in the order
    // but a number in the order type rows.
    setOrder([](RepPendingOrderVO& order) {
        order.cmpgnNr = 5;
        order.cmpgnYrNr = "2026";
        order.orderTypTxt = "Regular order";
        order.shippingAddressVO = QVariant::fromValue(shippingWith("12 High St"));
    });
}

void tst_ShippingView::cleanup()
{
    // The reading direction is static, so a right-to-left row would otherwise leave the following
    // tests mirrored.
    AppConstants::setIS_RTL(false);
    // Alert and busy loader are taken down through static calls while the window still exists.
    // Left open, they would also be seen by later checks such as !AlertManager::isOpen().
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // Window first, harness second: the items in the window still refer to models that the harness
    // owns. The position goes last, so that nothing from the dropped harness is left for the next
    // init().
    m_view.reset();
    f.harness.reset();
    f.position = nullptr;
}

// Edits a copy and hands it back whole, so the change passes through the model's setter as one
// from the application would. An order must already be selected, because the pointer is
// dereferenced without a check; init() relies on f.start() for that.
void tst_ShippingView::setOrder(const std::function<void(RepPendingOrderVO&)>& change)
{
    RepPendingOrderVO order = *f.orders->selectedRepPendingOrderVO();
    change(order);
    f.orders->setSelectedRepPendingOrderVO(order);
}

// The same round trip for the profile: copy, change, set. Fields that the callback does not touch
// keep their values.
void tst_ShippingView::setProfile(const std::function<void(RepProfileVO&)>& change)
{
    RepProfileVO profile = f.profile->repProfile();
    change(profile);
    f.profile->setRepProfile(profile);
}

// Reports failure as a result and does not verify by itself, so that the caller's QVERIFY ends the
// test at once. The order inside is fixed: base settings, the row's setup, the served answer, and
// the push last, since the screen begins to fill once it is pushed.
bool tst_ShippingView::open(const QJsonObject& entry, const Setup& setup, const QJsonObject& root)
{
    // Gives the row one plain order type to start from. setup runs after apply(), so a row that
    // stores its own orderTypeList replaces this one.
    SettingsEdit settings(*f.harness->config);
    settings->orderTypeList = {orderType("REG")};
    settings.apply();
    if (setup)
        setup(f);
    // The three inserts come after the copy of root, so they win over members of the same name.
    // Every answer served here is thus a success with exactly one address entry.
    QJsonObject answer = root;
    answer.insert("success", true);
    answer.insert("errors", QJsonArray());
    answer.insert("addrDetl", QJsonArray{entry});
    f.gateway().serve("/getDlvryAddr",
                      FakeGateway::Response::json(
                          QJsonDocument(QJsonObject{{"dlvryAddrResp", answer}}).toJson()));
    ViewNavigator* navigator = f.harness->app->viewNavigator();
    navigator->pushView("ShippingView", QVariantMap{{"showSteps", true}});
    // rules() is null until the pushed view has become the active one, hence the check before its
    // property is read. The wait has a time limit, so a screen that never fills gives false and
    // does not hang the run.
    if (!QTest::qWaitFor([this] { return rules() && rules()->property("filled").toBool(); }))
        return false;
    // Filled is not yet at rest: open requests and running animations could still change what a
    // test reads or move what it clicks.
    return f.settled() && waitUntilSettled(m_view.get());
}

// Looked up afresh on each call because a push or pop changes the active view. After a successful
// continue the placeholder is active; it has no rules object, the invalid variant converts to
// null, and tests then read the configuration instead.
ShippingStepRules* tst_ShippingView::rules() const
{
    QQuickItem* view = f.harness->app->viewNavigator()->activeView();
    return view ? view->property("rules").value<ShippingStepRules*>() : nullptr;
}

// The const_cast lets this const method return an item that callers may click or change; the item
// belongs to the window, not to this class.
QQuickItem* tst_ShippingView::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

// A real click in the window, so it reaches whatever lies on top at that spot. Returns false for a
// missing or invisible item or a window that does not settle, which makes QVERIFY(tap(part(...)))
// a sufficient null check.
bool tst_ShippingView::tap(QQuickItem* item)
{
    if (!item || !item->isVisible() || !waitUntilSettled(m_view.get()))
        return false;
    auto* content = qobject_cast<QQuickItem*>(part("content"));
    auto* flick = content ? content->property("contentItem").value<QQuickItem*>() : nullptr;
    // Items outside the scrolled content are clicked where they are; the others may lie below the
    // 640-high window and are scrolled into view first.
    if (flick && flick->isAncestorOf(item)) {
        // The offset is measured inside the content and kept between 0 and the furthest scroll
        // position. With 1000 of content in a height of 500, room is 500: an item at 700 asks for
        // 660 and gets 500, one at 20 asks for -20 and gets 0. Content shorter than its area makes
        // room negative, and the outer max turns that into 0. The 40 leaves a little space above
        // the item.
        const double top = item->mapToItem(flick, QPointF(0, 0)).y();
        const double room = content->property("contentHeight").toDouble() - content->height();
        content->setProperty("contentY", std::max(0.0, std::min(top - 40, room)));
        if (!waitUntilSettled(m_view.get()))
            return false;
    }
    // The centre is worked out after the scrolling has settled, because the scroll moves the item
    // within the scene.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    return true;
}

// Goes through the visible button, so the button must be shown. Waiting for the fixture to settle
// covers requests that the continue sends before it moves on; the caller then checks which view is
// active.
void tst_ShippingView::continueAndSettle()
{
    QVERIFY(tap(part("continueButton")));
    QVERIFY(f.settled());
}

// To be called before open(). The rows are saved to the local store first and getData() follows,
// so that the lookup model works with the new rows.
void tst_ShippingView::storeTimeSlots(const QVariantList& rows)
{
    CodeLookupConfigVO codes;
    codes.codeLookupObjects.insert("tmsltdlvrycd", rows);
    QVERIFY(f.harness->context->get<LocalDataModel>()->saveItem(codes));
    f.harness->context->get<CodeLookupConfigModel>()->getData();
}

// The expected step is 2 plus one for each of the three offers that is on: 2 + 1 + 1 + 1 = 5 in
// the first row, 2 in the second, and 2 + 1 + 1 = 4 in the third, where sales tools are off.
void tst_ShippingView::stepCounter_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("packs");
    QTest::addColumn<int>("step");
    QTest::newRow("demo items, sales tools, packs") << 1 << 1 << 1 << 5;
    QTest::newRow("neither, no packs") << 0 << 0 << 0 << 2;
    QTest::newRow("one of the two, packs") << 1 << 0 << 1 << 4;
}

void tst_ShippingView::stepCounter()
{
    QFETCH(int, demo);
    QFETCH(int, tools);
    QFETCH(int, packs);
    QFETCH(int, step);
    QVERIFY(open({{"ordTyp", "REG"}}, [&](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::showDemoItemsInOrdflow, demo);
        fx.setBlockField(&FullRepOrderingVO::enableSalesToolsDisplay, tools);
        fx.setBlockField(&FullRepOrderingVO::ordFlowOffersShowBrochurePacks, packs);
    }));
    // Built from the translated template and not from a fixed sentence, so a changed wording does
    // not break the test while a wrong number does.
    const QString expected = text("chk_step_counter")
                                 .replace("{chkOutStepNum}", QString::number(step))
                                 .replace("{chkOutTotalSteps}", "5");
    QCOMPARE(part("stepCounter")->property("text").toString(), expected);
    QVERIFY(part("stepCounter")->isVisible());
    QVERIFY(part("continueButton")->isVisible());
}

// Delivery types take precedence over dates: the first row has the date message switched on as
// well, and still no date section. calenderIndex -1 stands for no date chosen; the third row shows
// that the first date's message then appears while the selection stays at -1.
void tst_ShippingView::deliverySections_data()
{
    QTest::addColumn<bool>("withTypes");
    QTest::addColumn<int>("dateMessages");
    QTest::addColumn<double>("calenderIndex");
    QTest::addColumn<bool>("typeShown");
    QTest::addColumn<bool>("dateShown");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("messageDate");
    QTest::newRow("delivery types") << true << 1 << -1.0 << true << false << -1 << "";
    QTest::newRow("no types, no date message") << false << 0 << -1.0 << false << false << -1 << "";
    QTest::newRow("no date chosen: first date's message")
        << false << 1 << -1.0 << false << true << -1 << "03/09/26";
    QTest::newRow("the chosen date") << false << 1 << 1.0 << false << true << 1 << "03/11/26";
}

void tst_ShippingView::deliverySections()
{
    QFETCH(bool, withTypes);
    QFETCH(int, dateMessages);
    QFETCH(double, calenderIndex);
    QFETCH(bool, typeShown);
    QFETCH(bool, dateShown);
    QFETCH(int, selected);
    QFETCH(QString, messageDate);
    QVERIFY(open({{"ordTyp", "REG"}}, [&](ShippingEditFixture& fx) {
        SettingsEdit settings(*fx.harness->config);
        if (withTypes) {
            DeliveryTypeVO type;
            type.deliveryType = "STD";
            type.dropdownLabel = "Standard";
            settings->deliveryTypeList = {type};
        }
        // With this format the stored 2026-03-09T10:00:00 must read 03/09/26 in the message. The
        // two dates differ in the day alone, so finding 03/11/26 shows that index 1 was used.
        settings->dateFormat = "MM/DD/YY";
        // Replaces the list that open() has just applied; the same REG row is now given two
        // calendar dates and the chosen index.
        OrderTypeVO row = orderType("REG");
        row.calenderIndex = calenderIndex;
        row.calendarDates = {
            QVariantMap{{"formattedCalDate", "9 March"}, {"ordsubdate", "2026-03-09T10:00:00"}},
            QVariantMap{{"formattedCalDate", "11 March"}, {"ordsubdate", "2026-03-11T10:00:00"}}};
        settings->orderTypeList = {row};
        settings.apply();
        fx.setBlockField(&FullRepOrderingVO::enableDeliveryMsgOnShipping, dateMessages);
    }));
    QCOMPARE(part("deliveryTypeSection")->isVisible(), typeShown);
    QCOMPARE(part("deliveryDateSection")->isVisible(), dateShown);
    // Without a date section there is no message to read. In those rows the columns selected and
    // messageDate are mere fillers.
    if (!dateShown)
        return;
    QCOMPARE(rules()->property("calendarIndex").toInt(), selected);
    QVERIFY(rules()->property("dateMessage").toString().contains(messageDate));
    // The order's own type text, set in init(), has to close the information after an empty line.
    QVERIFY(part("deliveryDateInfo")->property("text").toString().endsWith("\n\nRegular order"));
}

// labels is the offered list in its order, and chosen is the code expected both in the rules
// object and in the configuration. The record names XPRCP in every row, but outside PL it counts
// only when isOrdTypSelected is "Y".
void tst_ShippingView::orderTypes_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("cashOnDelivery");
    QTest::addColumn<QString>("isOrdTypSelected");
    QTest::addColumn<QStringList>("restricted");
    QTest::addColumn<QString>("earlierType");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("chosen");
    const QStringList all{"REG label", "XPUP label", "XPRCP label"};
    QTest::newRow("a two-digit year gives the four-digit key")
        << "FR" << 26.0 << "N"
        << "N" << QStringList() << "" << all << "REG";
    QTest::newRow("restricted types left out")
        << "FR" << 2026.0 << "N"
        << "N" << QStringList{"XPUP"} << "" << QStringList{"REG label", "XPRCP label"} << "REG";
    // The served restriction names XPRCP, yet XPRCP stays and XPUP goes, because the
    // representative pays cash. The type chosen is the record's XPRCP even though isOrdTypSelected
    // is "N".
    QTest::newRow("PL cash rep: XPUP out, whatever the record restricts")
        << "PL" << 2026.0 << "Y"
        << "N" << QStringList{"XPRCP"} << "" << QStringList{"REG label", "XPRCP label"} << "XPRCP";
    QTest::newRow("the record's type preselected") << "FR" << 2026.0 << "N"
                                                   << "Y" << QStringList() << "" << all << "XPRCP";
    QTest::newRow("an earlier visit's type among the entries is shown")
        << "FR" << 2026.0 << "N"
        << "N" << QStringList() << "XPUP" << all << "XPUP";
    // "GONE" is not among the offered codes, so the first offered one, REG, has to replace it in
    // the configuration too.
    QTest::newRow("an earlier type not offered gives way to the shown one")
        << "FR" << 2026.0 << "N"
        << "N" << QStringList() << "GONE" << all << "REG";
}

void tst_ShippingView::orderTypes()
{
    QFETCH(QString, market);
    QFETCH(double, year);
    QFETCH(QString, cashOnDelivery);
    QFETCH(QString, isOrdTypSelected);
    QFETCH(QStringList, restricted);
    QFETCH(QString, earlierType);
    QFETCH(QStringList, labels);
    QFETCH(QString, chosen);
    setProfile([&](RepProfileVO& rep) { rep.cashOnDlvryInd = cashOnDelivery; });
    // Turns 26.0 into "26" and 2026.0 into "2026", giving the order the same year form as the
    // order type rows below.
    setOrder([&](RepPendingOrderVO& order) { order.cmpgnYrNr = QString::number(year); });
    f.harness->config->userVO().marketCode = market;
    f.harness->config->spainOrderTyp = earlierType;
    const QJsonObject root{{"selectedOrdTyp", "XPRCP"},
                           {"isOrdTypSelected", isOrdTypSelected},
                           {"selectedPymtMthdCd", "CRDTLMT"},
                           {"restrictedOrdTyp", QJsonArray::fromStringList(restricted)}};
    QVERIFY(open(
        {{"ordTyp", "REG"}},
        [&](ShippingEditFixture& fx) {
            fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
            // The key "2025_5" belongs to another campaign. This type is missing from all expected
            // label lists, which shows that rows are picked by key and not simply taken over.
            OrderTypeVO other = orderType("OTHER", year);
            other.ordTypId = "2025_5";
            fx.harness->config->setSetting(&AppConfigVO::orderTypeList,
                                           QList<OrderTypeVO>{orderType("REG", year),
                                                              orderType("XPUP", year),
                                                              orderType("XPRCP", year), other});
        },
        root));
    QCOMPARE(rules()->property("orderTypeLabels").toStringList(), labels);
    QCOMPARE(f.harness->config->spainOrderTyp, chosen);
    QCOMPARE(rules()->property("deliveryType").toString(), chosen);
    // The index counts within the offered list, not the stored one. In the PL row XPRCP is stored
    // third but offered second, so 1 is the right index and 2 would point past the end.
    const int shownAt = rules()->property("orderTypeIndex").toInt();
    QCOMPARE(labels.at(shownAt), chosen + " label");
    QVERIFY(part("orderTypeDropdown")->isVisible());
}

// open() stores REG as the only order type and the answer restricts REG, so nothing is left to
// offer. The section stays without its drop-down, and the address is still shown.
void tst_ShippingView::emptyOrderTypeListBlocksContinueAllVisit()
{
    QVERIFY(open({{"ordTyp", "REG"}},
                 [](ShippingEditFixture& fx) {
                     fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
                 },
                 {{"restrictedOrdTyp", QJsonArray{"REG"}}}));
    QVERIFY(part("orderTypeSection")->isVisible());
    QVERIFY(!part("orderTypeDropdown")->isVisible());
    QVERIFY(part("addressSection")->isVisible());
    QVERIFY(part("addressText")->property("text").toString().contains("12 High St"));
    QVERIFY(!part("continueButton")->isEnabled());
    // A newly saved address must not switch continue on again while there is no order type to
    // choose.
    f.harness->bus->raise(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED);
    QVERIFY(!rules()->property("continueEnabled").toBool());
}

// The delivery model answers at once with an empty record: the screen fills from it.
void tst_ShippingView::marketUSOffersNoTab()
{
    // Set before open(), since the market decides whether an address request is made at all.
    f.harness->config->userVO().marketCode = "US";
    // Requests made while the harness started must not count; after this, a count of 0 speaks for
    // open() alone, although an answer is being served.
    f.gateway().clearRequests();
    // All three ways of changing the address are switched on in the settings, so the missing tabs
    // and icon can be put down to the market.
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::enableTempAddress, 1);
        fx.setBlockField(&FullRepOrderingVO::enablePickupPoints, 1);
        fx.setBlockField(&FullRepOrderingVO::enableBeautyCenter, 1);
    }));
    QCOMPARE(f.gateway().requestCount("/getDlvryAddr"), 0);
    QVERIFY(!f.harness->config->displayEditIconOnShipping);
    QVERIFY(!f.harness->config->displayShippingTab);
    QVERIFY(!f.harness->config->displayPickUpTab);
    QVERIFY(!f.harness->config->displayBeautyCenterTab);
    QVERIFY(part("addressSection")->isVisible());
    QVERIFY(!part("editIcon")->isVisible());
}

// An empty pointCash means that the order has no default pick-up point, and withRecord false that
// it has no shipping address at all. shown names the one section expected, address or pick-up, and
// pickUpKey the translation key of the text in the latter. Continue is expected to be enabled only
// where a usable address results.
void tst_ShippingView::addressCases_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("pickUpInd");
    QTest::addColumn<QString>("repCash");
    QTest::addColumn<QString>("pointCash");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<QString>("addrTyp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pickUpKey");
    QTest::addColumn<bool>("continueOn");
    QTest::newRow("home delivery") << "FR" << true << "Y"
                                   << "N"
                                   << "" << true << ""
                                   << "address"
                                   << "" << true;
    QTest::newRow("no pick-up points") << "FR" << false << "N"
                                       << "N"
                                       << "" << true << ""
                                       << "pickUp"
                                       << "chk_ship_order_error_txt" << false;
    QTest::newRow("cash rep, default point not cash") << "FR" << false << "Y"
                                                      << "Y"
                                                      << "N" << true << ""
                                                      << "pickUp"
                                                      << "chk_ship_pickup_point_desc" << false;
    QTest::newRow("cash rep, cash default point") << "FR" << false << "Y"
                                                  << "Y"
                                                  << "Y" << true << ""
                                                  << "address"
                                                  << "" << true;
    QTest::newRow("ES without a default point takes the cash one") << "ES" << false << "Y"
                                                                   << "N"
                                                                   << "" << true << ""
                                                                   << "address"
                                                                   << "" << true;
    // An order of type HOME without an address stays in the address section, with an empty text,
    // the edit icon to fill it and continue off. The same order without the type is asked for a
    // pick-up point instead, as the next row shows.
    QTest::newRow("PL without a record, home order") << "PL" << false << "Y"
                                                     << "N"
                                                     << "" << false << "HOME"
                                                     << "address"
                                                     << "" << false;
    QTest::newRow("PL without a record, other order") << "PL" << false << "Y"
                                                      << "N"
                                                      << "" << false << ""
                                                      << "pickUp"
                                                      << "chk_ship_slct_a_pickup_point" << false;
}

void tst_ShippingView::addressCases()
{
    QFETCH(QString, market);
    QFETCH(bool, home);
    QFETCH(QString, pickUpInd);
    QFETCH(QString, repCash);
    QFETCH(QString, pointCash);
    QFETCH(bool, withRecord);
    QFETCH(QString, addrTyp);
    QFETCH(QString, shown);
    QFETCH(QString, pickUpKey);
    QFETCH(bool, continueOn);
    f.harness->config->userVO().marketCode = market;
    setProfile([&](RepProfileVO& rep) {
        rep.homeDlvryInd = home;
        rep.pickUpPointInd = pickUpInd;
        rep.cashOnDlvryInd = repCash;
    });
    setOrder([&](RepPendingOrderVO& order) {
        order.addrTyp = addrTyp;
        // An empty variant, unlike a default ShippingAddressVO, is what stands for an order
        // without a record. The early return keeps the lines below from storing one after all.
        if (!withRecord) {
            order.shippingAddressVO = QVariant();
            return;
        }
        ShippingAddressVO shipping;
        if (!pointCash.isEmpty()) {
            // The field is a QVariant, so its content cannot be changed in place: the address is
            // taken out, given the cash indicator and stored again.
            shipping.defaultPickUpAddrs = QVariant::fromValue(shippingWith("Kiosk 9").selectedAddr);
            auto point = shipping.defaultPickUpAddrs.value<DeliveryAddressVO>();
            point.cashOnDlvryInd = pointCash;
            shipping.defaultPickUpAddrs = QVariant::fromValue(point);
        }
        order.shippingAddressVO = QVariant::fromValue(shipping);
    });
    // Three points: the default one is the second, which alone is cash on delivery.
    QJsonObject second = point(7102, "Kiosk B", "Y");
    // Merged into the entry's second point, the one that accepts cash on delivery; the first,
    // 7101, carries "N".
    second.insert("pupTyp", "KIOSK");
    QVERIFY(open({{"ordTyp", "REG"},
                  {"pickUpAddr",
                   QJsonArray{QJsonObject{{"dlvryId", 7101}, {"cashOnDlvryInd", "N"}}, second}}}));
    // Both sections are checked in each row, so a screen that shows the two together, or neither,
    // fails as well.
    QCOMPARE(part("addressSection")->isVisible(), shown == "address");
    QCOMPARE(part("pickUpSection")->isVisible(), shown == "pickUp");
    QCOMPARE(part("continueButton")->isEnabled(), continueOn);
    if (!pickUpKey.isEmpty())
        QCOMPARE(part("pickUpText")->property("text").toString(), text(pickUpKey));
    // The text explains and the button asks: here the request to select a point moves to the
    // button's label, while in PL without a record it is the section's text.
    if (pickUpKey == "chk_ship_pickup_point_desc")
        QCOMPARE(part("pickUpButton")->property("label").toString(),
                 text("chk_ship_slct_a_pickup_point"));
    if (pickUpKey == "chk_ship_order_error_txt")
        QVERIFY(!part("pickUpButton")->isVisible());
    // With no default point the search has to pass over 7101, whose indicator is "N", and settle
    // on 7102. The choice must also be written back to the pending order, not merely displayed,
    // and the configuration keeps a note that the order came without an address.
    if (market == "ES") {
        QVERIFY(f.harness->config->isSpainwithNoAddress);
        const auto shipping =
            f.orders->selectedRepPendingOrderVO()->shippingAddressVO.value<ShippingAddressVO>();
        QCOMPARE(shipping.selectedAddr.dlvryId, 7102.0);
        QVERIFY(part("addressText")->property("text").toString().contains("Kiosk B"));
    }
    if (addrTyp == "HOME") {
        QVERIFY(part("editIcon")->isVisible());
        QCOMPARE(part("addressHeading")->property("text").toString(), text("rohd_shipped_to"));
        QCOMPARE(part("addressText")->property("text").toString(), QString());
    }
}

// Runs through opening and closing twice. The second round also proves that the icon really works
// again after the first closing, beyond its property having changed.
void tst_ShippingView::editIconDisabledWhileThePopOverIsOpen()
{
    // The icon needs something to offer: the market setting for temporary addresses and the
    // entry's tempAddrAvailable are both given.
    QVERIFY(open({{"ordTyp", "REG"},
                  {"delivAddr", QJsonArray{saved(5101, "12 High St")}},
                  {"tempAddrAvailable", true}},
                 [](ShippingEditFixture& fx) {
                     fx.setBlockField(&FullRepOrderingVO::enableTempAddress, 1);
                 }));
    QQuickItem* icon = part("editIcon");
    QVERIFY(icon && icon->isVisible());
    // Clicks the window directly and not through tap(), which would first wait for the window to
    // settle.
    const auto press = [&] {
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(icon));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(icon));
    };
    for (int round = 0; round < 2; ++round) {
        press();
        // QPointer turns null when the pop-over is destroyed. The last line of the round waits for
        // exactly that, so that the next part() lookup cannot find the old one.
        QPointer<QQuickItem> edit;
        QTRY_VERIFY((edit = part("shippingEditView")));
        QVERIFY(!rules()->property("editIconEnabled").toBool());
        // The pop-over's movement follows the harness's clock, so time has to be advanced by hand
        // both here and after closing. y = 0 is the fully opened position, and without reaching it
        // the closing would start halfway.
        f.harness->time.advance(1100);
        QTRY_COMPARE(edit->y(), 0.0);
        // A press while it is open opens nothing more.
        rules()->setProperty("editIconShown", true);
        // Calls the method itself, with editIconShown forced on, so the refusal comes from the
        // rules and does not depend on the icon being covered or disabled.
        QVERIFY(!rules()->onEditAddress());
        QCOMPARE(m_view->contentItem()->findChildren<PopOverView*>("shippingEditView").size(), 1);
        // Cancel, then a saved address: the icon comes back either way.
        QMetaObject::invokeMethod(edit, round == 0 ? "onCloseView" : "onShippingInfoUpdated");
        f.harness->time.advance(1100);
        QTRY_VERIFY(rules()->property("editIconEnabled").toBool());
        QTRY_VERIFY(!edit);
    }
}

void tst_ShippingView::addressSavedWhileShownOnlyRefreshesTheText()
{
    QVERIFY(open({{"ordTyp", "REG"}}));
    // Kept for comparison: an address saved while the step is open may change the text below the
    // heading, but must not make the screen decide its sections anew.
    const QString heading = part("addressHeading")->property("text").toString();
    // The order is updated before the event is raised, so both carry the same address when the
    // screen reacts.
    setOrder([](RepPendingOrderVO& order) {
        order.shippingAddressVO = QVariant::fromValue(shippingWith("4 Mill Lane"));
    });
    f.harness->bus->raise(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED,
                          QVariant::fromValue(shippingWith("4 Mill Lane").selectedAddr));
    QTRY_VERIFY(part("addressText")->property("text").toString().contains("4 Mill Lane"));
    QCOMPARE(part("addressHeading")->property("text").toString(), heading);
    QVERIFY(part("addressSection")->isVisible());
    QVERIFY(!part("pickUpSection")->isVisible());
}

// Looks at the rendered picture, because an item's geometry says nothing about where the letters
// stand inside it. The result is in the item's own units: with a pixel ratio of 2 and a left edge
// at 20, the box starts at pixel 40, and first ink at pixel 48 gives (48 - 40) / 2 = 4. Both
// values are -1 when the item drew nothing dark.
std::pair<int, int> tst_ShippingView::inkColumns(QQuickItem* item) const
{
    const QImage shot = m_view->grabWindow();
    const double ratio = shot.devicePixelRatio();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // A QRect made from two corner points includes both of them, so 1 is taken off the right and
    // bottom edge to keep the neighbouring pixels out.
    const QRect pixels(QPoint(int(box.left() * ratio), int(box.top() * ratio)),
                       QPoint(int(box.right() * ratio) - 1, int(box.bottom() * ratio) - 1));
    int first = -1;
    int last = -1;
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            // Scans column by column and leaves a column at its first dark pixel, so first is set
            // once and last moves on with each further column that has ink. Greys above 160 count
            // as background, which also drops the faint edge of smoothed letters.
            if (qGray(shot.pixel(x, y)) > 160)
                continue;
            if (first < 0)
                first = x;
            last = x;
            break;
        }
    }
    const int left = pixels.left();
    return {first < 0 ? -1 : int((first - left) / ratio),
            last < 0 ? -1 : int((last - left) / ratio)};
}

void tst_ShippingView::labelsStartOnTheReadingSide_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The screen is mirrored as a whole, so its text lines must start at the right edge in a
// right-to-left language and at the left edge otherwise.
void tst_ShippingView::packagedDeliveryTypesFitTheBoxInEveryMonth_data()
{
    // One row for each market and month, 36 in all. The row names use the C locale's month names,
    // so they stay the same on every machine.
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QDate>("day");
    // On the 15th the standard delivery runs from the end of that month into the next, so
    // every month's name stands once at each end of the range.
    const QList<std::tuple<QString, QString, bool>> markets = {
        {"RU", "ru", false}, {"BR", "pt", false}, {"AE", "ar", true}};
    for (const auto& [market, language, rtl] : markets) {
        for (int month = 1; month <= 12; ++month) {
            const QDate day(2027, month, 15);
            QTest::newRow(qPrintable(market + " " + QLocale::c().monthName(month)))
                << market << language << rtl << day;
        }
    }
}

// A market that shows its delivery dates names its types with them: the long month names of
// each packaged language must still fit the delivery type box, whatever the day.
void tst_ShippingView::packagedDeliveryTypesFitTheBoxInEveryMonth()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, rtl);
    QFETCH(QDate, day);
    // Built before the screen is opened, with its own clock. The count of two guards the loop
    // below, which would otherwise pass without testing anything if the packaged files were not
    // found.
    const QList<DeliveryTypeVO> types = packagedDeliveryTypes(market, language, day);
    QCOMPARE(types.size(), 2);
    // Set before open(), so the screen is created in the direction under test.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(open({{"ordTyp", "REG"}}, [&](ShippingEditFixture& fx) {
        fx.harness->config->setSetting(&AppConfigVO::deliveryTypeList, types);
    }));
    QQuickItem* box = part("deliveryTypeDropdown");
    QVERIFY(box && box->isVisible());
    for (int index = 0; index < types.size(); ++index) {
        // Each type is put into the closed box in turn, and the label is awaited before measuring;
        // otherwise the check could still be looking at the text of the previous type.
        rules()->setProperty("deliveryTypeIndex", index);
        QVERIFY(waitUntilSettled(m_view.get()));
        QTRY_COMPARE(findItemNamed(box, "displayLabel")->property("text").toString(),
                     types[index].dropdownLabel);
        // Yields the texts that are cut off or leave the box. Joined into the failure message,
        // they tell which month's name was too long.
        const QStringList cut = textsCutOrOutside(box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

void tst_ShippingView::labelsStartOnTheReadingSide()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    QVERIFY(open({{"ordTyp", "REG"}}));
    // Both labels are short single lines by default, which the size check below confirms before
    // any position is judged.
    for (const char* name : {"addressHeading", "addressText"}) {
        QQuickItem* label = part(name);
        QVERIFY2(label && label->isVisible(), name);
        // A long text would fill its line and touch both edges, and then its position would no
        // longer tell the reading side.
        QVERIFY2(label->property("text").toString().size() < 30, name);
        const auto [first, last] = inkColumns(label);
        QVERIFY2(first >= 0, name);
        // Each direction is checked at both ends: the ink must start within 4 of its own edge and
        // leave a third of the width free at the other. For a label 300 wide, left to right means
        // first at most 4 and last below 200; right to left means last at least 296 and first
        // above 100.
        if (rtl) {
            QVERIFY2(label->width() - last <= 4, name);
            QVERIFY2(first > label->width() / 3, name);
        } else {
            QVERIFY2(first <= 4, name);
            QVERIFY2(last < label->width() * 2 / 3, name);
        }
    }
    // Both ways back point the other way too.
    QCOMPARE(part("backButton")->property("icon").value<QQuickItem*>()->property("mirror").toBool(),
             rtl);
    QCOMPARE(
        part("previousLink")->property("icon").value<QQuickItem*>()->property("mirror").toBool(),
        rtl);
}

// A required address gives the same "required" text whether it is empty or malformed. An optional
// one may be empty, but once something is typed it has to hold an @ and a dot, and the message is
// then the one for an invalid address.
void tst_ShippingView::emailChecks_data()
{
    QTest::addColumn<int>("required");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("errorKey");
    QTest::newRow("required, empty") << 1 << ""
                                     << "gbl_required_field";
    QTest::newRow("required, no @") << 1 << "rep.example.fr"
                                    << "gbl_required_field";
    QTest::newRow("required, no dot") << 1 << "rep@example"
                                      << "gbl_required_field";
    QTest::newRow("required, well formed") << 1 << "rep@example.fr"
                                           << "";
    QTest::newRow("optional, empty") << 0 << ""
                                     << "";
    QTest::newRow("optional, no @") << 0 << "rep.example.fr"
                                    << "gbl_invalid_email";
    QTest::newRow("optional, no dot") << 0 << "rep@example"
                                      << "gbl_invalid_email";
}

void tst_ShippingView::emailChecks()
{
    QFETCH(int, required);
    QFETCH(QString, email);
    QFETCH(QString, errorKey);
    QVERIFY(open({{"ordTyp", "REG"}}, [&](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::osNotifyEmail, option(1, required));
    }));
    // Set on the rules object and not typed, since the subject here is the check made on continue
    // and not the input field.
    rules()->setProperty("email", email);
    continueAndSettle();
    const QString error = errorKey.isEmpty() ? QString() : text(errorKey);
    // The expected screen follows from the error column: without an error the review is pushed,
    // with one the step stays where it is.
    QTRY_COMPARE(f.harness->app->viewNavigator()->activeViewClass(),
                 QString(error.isEmpty() ? "ReviewOrderView" : "ShippingView"));
    if (error.isEmpty())
        return;
    QQuickItem* shown = part("emailSectionError");
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), error);
    QVERIFY(shown->isVisible());
}

// typed is what the keyboard sends, kept what the field must then hold. blocked says whether
// continue is refused with that value: zero is refused for the count and the refund.
void tst_ShippingView::digitsOnlyAndZeroCounts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("count: letters refused") << "numCustInput"
                                            << "1a2"
                                            << "12" << false;
    QTest::newRow("count: zero") << "numCustInput"
                                 << "0"
                                 << "0" << true;
    QTest::newRow("refund: zero") << "refundInput"
                                  << "0"
                                  << "0" << true;
    QTest::newRow("personal number: leading zeros") << "personalNrInput"
                                                    << "0123"
                                                    << "0123" << false;
}

void tst_ShippingView::digitsOnlyAndZeroCounts()
{
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, blocked);
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        // Count and refund are required, the personal number is optional, so two of the three
        // could hold up a continue.
        fx.setBlockField(&FullRepOrderingVO::osNumCustServed, option(1, 1));
        fx.setBlockField(&FullRepOrderingVO::osRefundAmount, option(1, 1));
        fx.setBlockField(&FullRepOrderingVO::osPersonalNr, option(1, 0));
    }));
    // Valid answers for both required fields, so a refusal can only come from the field under
    // test, which is cleared and retyped below.
    rules()->setProperty("numCust", "3");
    rules()->setProperty("refund", "4");
    QQuickItem* field = part(input);
    QVERIFY(tap(field));
    QTRY_VERIFY(field->hasActiveFocus());
    // Removes the value set above; with it, typing "0" after "3" would give 30 and the zero check
    // would never be met.
    field->setProperty("text", "");
    // Single key presses pass through the field's own input filter, which is what has to refuse
    // the "a" in "1a2". Writing the text property would not stand for a user's typing.
    for (const QChar key : typed)
        QTest::keyClick(m_view.get(), key.toLatin1());
    QTRY_COMPARE(field->property("text").toString(), kept);
    continueAndSettle();
    QCOMPARE(f.harness->app->viewNavigator()->activeViewClass(),
             QString(blocked ? "ShippingView" : "ReviewOrderView"));
    // Stored as text: a number would have lost the leading zero and come back as 123.
    if (input == "personalNrInput")
        QCOMPARE(f.harness->config->shippingUserOptions.value("personalNr").toString(), kept);
}

// Every answer of the table from one continue: shown, hidden, untouched and typed.
void tst_ShippingView::answersOfAContinue()
{
    // Four options are shown and none is required, so nothing stands in the way of the continue.
    // The e-mail, the customer count and the others are not switched on and have to get their
    // values for hidden fields.
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::osPersonalNr, option(1, 0));
        fx.setBlockField(&FullRepOrderingVO::osOptForCustLeads, option(1, 0));
        fx.setBlockField(&FullRepOrderingVO::osRefundAmount, option(1, 0));
        fx.setBlockField(&FullRepOrderingVO::osPymntMthd, option(1, 0));
    }));
    rules()->setProperty("personalNr", "0123");
    // The second payment row, counted from 0; its index is what pymntMthd must hold afterwards.
    QVERIFY(tap(part("paymentRow1")));
    continueAndSettle();
    // Options that are not shown are marked -1, as text or number by their kind, except the
    // customer count, which is left out altogether. Shown but untouched ones have 0:
    // optForCustLeadsInd and the refund price. The delivery type is "-1" because the settings
    // offer none.
    const QVariantMap options = f.harness->config->shippingUserOptions;
    QCOMPARE(options.value("personalNr").toString(), QString("0123"));
    QCOMPARE(options.value("emailAddrTxt").toString(), QString("-1"));
    QVERIFY(!options.contains("numCustServed"));
    QCOMPARE(options.value("pymtAmt").toDouble(), -1.0);
    QCOMPARE(options.value("pymtDt").toString(), QString("-1"));
    QCOMPARE(options.value("optForCustLeadsInd").toInt(), 0);
    QCOMPARE(options.value("acptSbsttnsInd").toInt(), -1);
    QCOMPARE(options.value("amtReturnedPrice").toDouble(), 0.0);
    QCOMPARE(options.value("pymntMthd").toInt(), 1);
    QCOMPARE(options.value("deliveryType").toString(), QString("-1"));
    QCOMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ReviewOrderView"));
}

// A field that cannot be seen cannot be filled in, so its required flag must not count. The stored
// answer is the same "-1" as for any hidden personal number.
void tst_ShippingView::hiddenRequiredOptionDoesNotBlock()
{
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::osPersonalNr, option(0, 1));
        fx.setBlockField(&FullRepOrderingVO::osNotifyEmail, option(0, 1));
    }));
    continueAndSettle();
    QCOMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ReviewOrderView"));
    QCOMPARE(f.harness->config->shippingUserOptions.value("personalNr").toString(), QString("-1"));
}

void tst_ShippingView::pricingIsMarkedOnlyWhenTheDeliveryTypeChanges()
{
    const Setup types = [](ShippingEditFixture& fx) {
        // Express stands first and has a date range, standard has a number of days. No type is
        // picked in this test, so the EXP found at the end shows that the first one is
        // preselected.
        DeliveryTypeVO express;
        express.deliveryType = "EXP";
        express.dropdownLabel = "Express";
        express.deliveryFromDt = "03/09/26";
        express.deliveryToDt = "03/10/26";
        DeliveryTypeVO standard;
        standard.deliveryType = "STD";
        standard.deliveryDays = "5";
        fx.harness->config->setSetting(&AppConfigVO::deliveryTypeList, {express, standard});
    };
    // Cleared before the step is opened, so a mark found later must come from this visit. init()
    // has emptied the stored answers, which makes even the preselected type a change on the first
    // continue.
    m_pricing->setDirty(false);
    QVERIFY(open({{"ordTyp", "REG"}}, types));
    continueAndSettle();
    QVERIFY(m_pricing->isDirty());
    // Back from the review, the same type again.
    m_pricing->setDirty(false);
    // Coming back fills the step again from the stored answers. The test has to wait for that, or
    // the second continue could run on a screen that does not yet know its type.
    f.harness->app->viewNavigator()->popView();
    QTRY_VERIFY(rules() && rules()->property("filled").toBool());
    QVERIFY(waitUntilSettled(m_view.get()));
    continueAndSettle();
    QTRY_COMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ReviewOrderView"));
    QVERIFY(!m_pricing->isDirty());
    const QVariantMap options = f.harness->config->shippingUserOptions;
    QCOMPARE(options.value("deliveryType").toString(), QString("EXP"));
    QCOMPARE(options.value("frmDt").toString(), QString("03/09/26"));
    QCOMPARE(options.value("toDt").toString(), QString("03/10/26"));
}

void tst_ShippingView::replacementDefaultAndRestoreAfterSubmission()
{
    const Setup options = [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::osNotifyEmail, option(1, 0));
        fx.setBlockField(&FullRepOrderingVO::osNumCustServed, option(1, 0));
        // The stored default 0 must appear as 1 in replaceProd, with yes selected. On the rules
        // object 1 means yes and 2 means no, so the 2 set below has to come back as no after the
        // return from the review.
        fx.setBlockField(&FullRepOrderingVO::osOptForReplaceProd,
                         QVariantMap{{"visible", 1}, {"required", 0}, {"default", 0}});
    };
    QVERIFY(open({{"ordTyp", "REG"}}, options));
    QCOMPARE(rules()->property("replaceProd").toInt(), 1);
    QTRY_VERIFY(part("replaceProdToggle")->property("isYesSelected").toBool());
    rules()->setProperty("email", "rep@example.fr");
    rules()->setProperty("numCust", "7");
    rules()->setProperty("replaceProd", 2);
    continueAndSettle();
    QCOMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ReviewOrderView"));
    // The submission forgets the e-mail only.
    f.harness->config->shippingUserOptions.insert("emailAddrTxt", "-1");
    // Returning must bring back what was stored: the count of 7 and the no. The stored "-1" has to
    // appear as an empty e-mail field and not as text.
    f.harness->app->viewNavigator()->popView();
    QTRY_VERIFY(rules() && rules()->property("filled").toBool());
    QCOMPARE(part("emailInput")->property("text").toString(), QString());
    QCOMPARE(part("numCustInput")->property("text").toString(), QString("7"));
    QTRY_VERIFY(part("replaceProdToggle")->property("isNoSelected").toBool());
}

// The refused row answers with success false and no error entry, so there is no message to show
// and the general one is expected. Without slots there is nothing to send, and the step goes
// straight on to the review.
void tst_ShippingView::timeSlots_data()
{
    QTest::addColumn<bool>("withSlots");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("alertKey");
    QTest::addColumn<QString>("screen");
    QTest::newRow("accepted") << true << "accept"
                              << ""
                              << "ReviewOrderView";
    QTest::newRow("refused without an entry") << true << "refuseBare"
                                              << "error_unexpected"
                                              << "ShippingView";
    QTest::newRow("no slot: no update, on to the review") << false << ""
                                                          << ""
                                                          << "ReviewOrderView";
}

void tst_ShippingView::timeSlots()
{
    QFETCH(bool, withSlots);
    QFETCH(QString, answer);
    QFETCH(QString, alertKey);
    QFETCH(QString, screen);
    // Has to come before open(), because the screen takes its slots from the lookup while it
    // fills.
    if (withSlots)
        storeTimeSlots({QVariantMap{{"localAttributeCode", "AM"},
                                    {"shortDescription", "Morning"},
                                    {"sequence", 1}},
                        QVariantMap{{"localAttributeCode", "PM"},
                                    {"shortDescription", "Afternoon"},
                                    {"sequence", 2}}});
    if (answer == "accept")
        f.serveAccepted();
    else if (answer == "refuseBare")
        f.gateway().serve(
            "/updateDeliveryInfo",
            FakeGateway::Response::json(R"({"updateDeliveryInfoResp":{"success":false}})"));
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::enableDefAddTimeslot, 1);
    }));
    QVERIFY(part("timeSlotSection")->isVisible());
    // Drops the requests made while opening, so that the count below covers the continue alone.
    f.gateway().clearRequests();
    // Index 1 is the second slot by sequence, so the update has to carry "PM". In the row without
    // slots it points at nothing, and no update may go out either.
    rules()->setProperty("timeSlotIndex", 1);
    continueAndSettle();
    QTRY_COMPARE(f.harness->app->viewNavigator()->activeViewClass(), screen);
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), withSlots ? 1 : 0);
    if (withSlots)
        QCOMPARE(f.lastFields("updateDeliveryInfo", "updatedeliveryInfo").value("timeSlotCd"),
                 QJsonValue("PM"));
    // The busy loader must be gone after a refusal as well as after a success, or the step would
    // stay blocked behind it.
    QVERIFY(!LoadingManager::isOpen());
    if (!alertKey.isEmpty())
        QTRY_COMPARE(AlertManager::alertPopup()->message().trimmed(), text(alertKey));
    else
        QVERIFY(!AlertManager::isOpen());
}

void tst_ShippingView::doubleTapSendsOneTimeSlotUpdate()
{
    storeTimeSlots({QVariantMap{{"localAttributeCode", "AM"}, {"sequence", 1}}});
    FakeGateway::Response slow =
        FakeGateway::Response::json(R"({"updateDeliveryInfoResp":{"success":true,"errors":[]}})");
    // The answer is held back for 300 ms so that the second call arrives while the first update is
    // still under way.
    slow.delayMs = 300;
    f.gateway().serve("/updateDeliveryInfo", slow);
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::enableDefAddTimeslot, 1);
    }));
    f.gateway().clearRequests();
    // Called directly and back to back. tap() waits for the window to settle before clicking,
    // which would put time between the two.
    rules()->onReviewOrderClicked();
    rules()->onReviewOrderClicked();
    QVERIFY(f.settled());
    QTRY_COMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ReviewOrderView"));
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), 1);
}

// type is picked in the drop-down after opening and tap names the payment row touched next, empty
// for none. tabs holds shipping, pick-up and beauty centre in that order. The two XPRCP rows
// differ in payment alone: with credit limit the beauty centre is offered, with cash it is not.
void tst_ShippingView::marketPL_data()
{
    QTest::addColumn<QString>("repCash");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("tap");
    QTest::addColumn<bool>("cashRow");
    QTest::addColumn<bool>("creditRow");
    QTest::addColumn<QString>("pymtType");
    QTest::addColumn<bool>("tappable");
    QTest::addColumn<QList<bool>>("tabs");
    QTest::addColumn<bool>("selectPickUp");
    // The tap on credit has no target here: a cash-only representative does not see that row, CASH
    // is set without a choice, and the rows do not react to taps.
    QTest::newRow("cash-only rep")
        << "Y"
        << "REG"
        << "credit" << true << false << "CASH" << false << QList<bool>{true, false, false} << false;
    QTest::newRow("saved type and credit limit")
        << "N"
        << "XPRCP"
        << "" << true << true << "CRDTLMT" << true << QList<bool>{false, true, true} << true;
    // Express pick-up cannot be paid in cash, and changing to it must also drop the record's
    // CRDTLMT, so the payment is empty until the credit row is tapped.
    QTest::newRow("express pick-up: no cash row")
        << "N"
        << "XPUP"
        << "" << false << true << "" << true << QList<bool>{false, true, false} << true;
    QTest::newRow("pick-up paid by cash")
        << "N"
        << "XPRCP"
        << "cash" << true << true << "CASH" << true << QList<bool>{false, true, false} << true;
}

void tst_ShippingView::marketPL()
{
    QFETCH(QString, repCash);
    QFETCH(QString, type);
    QFETCH(QString, tap);
    QFETCH(bool, cashRow);
    QFETCH(bool, creditRow);
    QFETCH(QString, pymtType);
    QFETCH(bool, tappable);
    QFETCH(QList<bool>, tabs);
    QFETCH(bool, selectPickUp);
    f.harness->config->userVO().marketCode = "PL";
    setProfile([&](RepProfileVO& rep) { rep.cashOnDlvryInd = repCash; });
    QVERIFY(open({{"ordTyp", "REG"}, {"delivAddr", QJsonArray{saved(5101, "12 High St")}}},
                 [](ShippingEditFixture& fx) {
                     fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
                     fx.setBlockField(&FullRepOrderingVO::osPymntMthd, option(1, 1));
                     fx.harness->config->setSetting(&AppConfigVO::orderTypeList,
                                                    QList<OrderTypeVO>{orderType("REG"),
                                                                       orderType("XPUP"),
                                                                       orderType("XPRCP")});
                 },
                 {{"selectedOrdTyp", "XPRCP"}, {"selectedPymtMthdCd", "CRDTLMT"}}));
    // As a choice in the drop-down.
    const int at = rules()->property("orderTypeLabels").toStringList().indexOf(type + " label");
    QVERIFY(at >= 0);
    // Goes by the position of the label in the offered list, which can be shorter than the stored
    // one.
    rules()->selectOrderType(at);
    // The column named tap hides the method of that name inside this function, hence the this-> in
    // the calls below.
    if (tap == "cash")
        QVERIFY(this->tap(part("cashRow")));
    else if (tap == "credit" && part("creditRow")->isVisible())
        QVERIFY(this->tap(part("creditRow")));
    QTRY_COMPARE(part("cashRow")->isVisible(), cashRow);
    QCOMPARE(part("creditRow")->isVisible(), creditRow);
    // The payment is held twice, in the rules object and in the configuration for later steps.
    // Both have to change together when a type or a row is chosen.
    QCOMPARE(rules()->pymtType(), pymtType);
    QCOMPARE(f.harness->config->paymentType, pymtType);
    QCOMPARE(rules()->property("rowsTappable").toBool(), tappable);
    QCOMPARE(part("codNote")->isVisible(), repCash == "Y");
    QCOMPARE(
        (QList<bool>{f.harness->config->displayShippingTab, f.harness->config->displayPickUpTab,
                     f.harness->config->displayBeautyCenterTab}),
        tabs);
    QCOMPARE(part("pickUpSection")->isVisible(), selectPickUp);
    QVERIFY(!part("pymtError")->isVisible());
    // The express row has no payment yet and would be refused, which plRequiredPaymentMissing()
    // covers. In the other rows the check must pass and leave no error behind.
    if (!pymtType.isEmpty()) {
        QVERIFY(rules()->validatePaymentMode(false));
        QTRY_VERIFY(!part("pymtError")->isVisible());
    }
}

void tst_ShippingView::plTypeWithoutStoredEntry_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("asksForPoint");
    QTest::newRow("pick-up type") << "XPUP" << true;
    QTest::newRow("other type") << "OTHER" << false;
}

// The answer has no selectedOrdTyp, so choosing a type here leads to one for which no address is
// stored. The address shown before must disappear in both rows.
void tst_ShippingView::plTypeWithoutStoredEntry()
{
    QFETCH(QString, type);
    QFETCH(bool, asksForPoint);
    f.harness->config->userVO().marketCode = "PL";
    QVERIFY(open({{"ordTyp", "REG"}, {"delivAddr", QJsonArray{saved(5101, "12 High St")}}},
                 [](ShippingEditFixture& fx) {
                     fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
                     fx.setBlockField(&FullRepOrderingVO::osPymntMthd, option(1, 0));
                     fx.harness->config->setSetting(&AppConfigVO::orderTypeList,
                                                    QList<OrderTypeVO>{orderType("REG"),
                                                                       orderType("XPUP"),
                                                                       orderType("OTHER")});
                 }));
    // Establishes that an address was there, so that the empty text below is the result of the
    // change of type.
    QVERIFY(part("addressText")->property("text").toString().contains("12 High St"));
    rules()->selectOrderType(
        rules()->property("orderTypeLabels").toStringList().indexOf(type + " label"));
    // A pick-up type asks for a point, while any other keeps the address section, with the icon
    // enabled so that an address can be entered.
    QTRY_COMPARE(part("pickUpSection")->isVisible(), asksForPoint);
    QCOMPARE(rules()->property("addressText").toString(), QString());
    if (!asksForPoint)
        QVERIFY(part("editIcon")->isVisible() && part("editIcon")->isEnabled());
}

void tst_ShippingView::plRequiredPaymentMissing()
{
    // The payment is required and the answer names none, so continue has to stop at the check.
    // Temporary addresses are switched on to give the edit icon a reason to work.
    f.harness->config->userVO().marketCode = "PL";
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
        fx.setBlockField(&FullRepOrderingVO::osPymntMthd, option(1, 1));
        fx.setBlockField(&FullRepOrderingVO::enableTempAddress, 1);
    }));
    // A missing payment is not reproached before the user tries to go on.
    QVERIFY(!part("pymtError")->isVisible());
    f.gateway().clearRequests();
    continueAndSettle();
    QTRY_VERIFY(part("pymtError")->isVisible());
    QCOMPARE(part("pymtError")->property("text").toString(), text("pymttyp_unavailable"));
    // The check comes before any service call: nothing may be under way, no update may have been
    // sent and the step stays in front.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), 0);
    QCOMPARE(f.harness->app->viewNavigator()->activeViewClass(), QString("ShippingView"));
    // While the payment is missing, editing the address is refused too, so no pop-over may appear.
    QVERIFY(!rules()->onEditAddress());
    QVERIFY(!part("shippingEditView"));
    // A tapped row lifts the refusal.
    QVERIFY(tap(part("creditRow")));
    QVERIFY(rules()->onEditAddress());
}

void tst_ShippingView::screenshots_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left") << "AE" << true;
}

// Saves three pictures for each direction: the address, the request for a pick-up point and the PL
// payment choice. Few conditions are checked here, but a picture that cannot be written fails the
// test.
void tst_ShippingView::screenshots()
{
    QFETCH(QString, market);
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    f.harness->config->userVO().marketCode = market;
    const Setup options = [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::osNotifyEmail, option(1, 1));
        fx.setBlockField(&FullRepOrderingVO::osOptForCustLeads, option(1, 0));
    };
    QVERIFY(open({{"ordTyp", "REG"}}, options));
    QVERIFY(m_view->grabWindow().save(screenshotPath("ShippingView_address_" + market + ".png")));
    // Switches the section by a direct call, so the picture does not need an order that leads
    // there.
    rules()->showSelectPickUp();
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(m_view->grabWindow().save(screenshotPath("ShippingView_pickUp_" + market + ".png")));
    if (rtl)
        QVERIFY(part("backButton")->property("rtlRequested").toBool());
    // The first step has to go before the second open(). Its rules object is already filled, so
    // the wait in open() could otherwise be satisfied by the old screen.
    f.harness->app->viewNavigator()->popView();
    // From here on the screen is that of PL, while the file name keeps the row's own market. That
    // keeps the pictures of the two directions from overwriting each other.
    f.harness->config->userVO().marketCode = "PL";
    QVERIFY(open({{"ordTyp", "REG"}}, [](ShippingEditFixture& fx) {
        fx.setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
        fx.setBlockField(&FullRepOrderingVO::osPymntMthd, option(1, 1));
    }));
    QVERIFY(part("plPaymentSection")->isVisible());
    QVERIFY(m_view->grabWindow().save(screenshotPath("ShippingView_PLpayment_" + market + ".png")));
}

// Provides main(), which creates the application object and runs the test slots. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_ShippingView)
#include "tst_ShippingView.moc"
