/*
 * Each test runs on a new PendingOrdersFixture, into which init() puts a profile and a tracker
 * that the test controls, next to the real pending order model and a navigator with two views. A
 * test first sets market fields, user data and the current campaign, then calls setTypes(), which
 * stores the order types and refills the presentation model. It then picks entries and continues.
 * Results are read from the presentation model, the navigator, the user settings, the local data
 * store and the recorded tracking calls.
 */
#include "configuration/model/vo/UserVO.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "order/dashboard/model/presentation/StartAOrderViewPM.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IOffersProfile.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

// The start-an-order screen's model over the market's order types and the real pending order
// model: the campaign entries and preselections, the delivery dates and texts, and continue.
namespace {
using Response = FakeGateway::Response;

// Stands in for the profile under both interfaces at once. Only the profile record matters to the
// tests; the remaining answers are fixed and mostly empty.
class StartProfile : public Bean, public IRepProfileModel, public IOffersProfile {
public:
    // Public so that a test can change the current campaign after init(); repProfile() returns a
    // reference to this very object, so later reads see the change.
    RepProfileVO profile;
    void getData() override {}
    void resetModel() override {}
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override {}
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }
    QString acctTyp() const override { return "REP"; }
    QVariantList oppurCampaignArr() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QStringList sgmntdLineNrArray() const override { return {}; }
    QString shpngFcltyCd() const override { return {}; }
};

class StartTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantList> tracked;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Each call becomes one list of four values, with the data map at index 3; continueStep()
        // takes it apart by these positions.
        tracked.append({section, view, action, data});
    }
};

// Makes an order type for one campaign. The id is built from year and number without the code, so
// typeOf(5, 2015, "REG") and typeOf(5, 2015, "DEM") both get "2015_5"; code and position tell them
// apart.
OrderTypeVO typeOf(double number, double year, const QString& code, QVariantList dates = {})
{
    OrderTypeVO type;
    type.cmpgnNr = number;
    type.cmpgnYrNr = year;
    type.ordTypId = QString::number(year) + "_" + QString::number(number);
    type.ordTyp = code;
    type.ordTypDesc = code + " order";
    type.calendarDates = dates;
    return type;
}

// One calendar entry. The deadline stays a string, so a test can also pass one that does not parse
// as a date.
QVariantMap dateOf(const QString& deadline, const QString& label)
{
    return {{"ordsubdate", deadline}, {"selectedCalendarDate", label}, {"formattedCalDate", label}};
}
} // namespace

class tst_StartAOrderViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void campaignEntries_data();
    void campaignEntries();
    void orderTypePreselection_data();
    void orderTypePreselection();
    void campaignPickKeepsThePosition_data();
    void campaignPickKeepsThePosition();
    void hiddenOrderTypesUseTheLast();
    void continueStep_data();
    void continueStep();
    void deliveryDates();
    void marketRoTexts_data();
    void marketRoTexts();
    void noOrderTypes();

private:
    void setTypes(const QList<OrderTypeVO>& types);
    QStringList campaignTexts() const;

    // Owns the context and gateway of the running test. The raw pointers below are set anew by
    // init() and must not be used once cleanup() has reset this.
    std::unique_ptr<PendingOrdersFixture> f;
    RepPendingOrderModel* m_model = nullptr;
    StartProfile* m_profile = nullptr;
    StartTracker* m_tracker = nullptr;
    ViewNavigator* m_navigator = nullptr;
    StartAOrderViewPM* m_pm = nullptr;
    // Passed as owner to the navigator and the presentation model; as a member of the test object
    // it outlives every fixture.
    QObject m_owner;
};

void tst_StartAOrderViewPM::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    // The replacements enter the context before the pending order model is started and the
    // presentation model created, so they are already present when those two are set up.
    m_profile = f->context.add<StartProfile>("repProfileModel");
    m_tracker = f->context.add<StartTracker>("omnitureTracker");
    f->context.add<PricingDetailModel>("pricingDetailModel");
    auto* views = f->context.add<GlobalViewManager>("globalViewManager");
    m_model = f->start<RepPendingOrderModel>("repPendingOrderModel");
    QVERIFY(m_model);
    m_navigator = new ViewNavigator(&m_owner);
    views->setViewNavigator(m_navigator);
    // Starts with two views on the stack, so a single successful continue makes three.
    m_navigator->setFirstView("OrderDashboardView");
    m_navigator->pushView("StartAOrderView");
    // Campaign 5 of 2015 is the current one unless a test overrides it; the expected preselections
    // build on this.
    m_profile->profile.currSlsCmpgnNr = "5";
    m_profile->profile.currSlsYrNr = "2015";
    m_pm = f->context.create<StartAOrderViewPM>(&m_owner);
    QVERIFY(m_pm);
}

void tst_StartAOrderViewPM::cleanup()
{
    // The presentation model goes before the fixture whose context created it. The pointer is
    // still null if init() stopped at an earlier check, and it is cleared afterwards so that it is
    // not destroyed twice.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    f.reset();
}

void tst_StartAOrderViewPM::setTypes(const QList<OrderTypeVO>& types)
{
    // The setting must be in place before fill() reads it. Anything else a test wants reflected in
    // the first state, such as market code or current year, has to be set before calling this
    // helper.
    f->config->setSetting(&AppConfigVO::orderTypeList, types);
    m_pm->fill();
}

QStringList tst_StartAOrderViewPM::campaignTexts() const
{
    QStringList texts;
    for (const QVariant& row : m_pm->campaigns())
        texts << row.toMap().value("cmpnumberyear").toString();
    return texts;
}

void tst_StartAOrderViewPM::campaignEntries_data()
{
    QTest::addColumn<QList<OrderTypeVO>>("types");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("selected");
    // Three order types give two entries, because both types of campaign 5 share one. Campaign 5
    // is current, so index 1 is selected.
    QTest::newRow("current campaign listed")
        << QList<OrderTypeVO>{typeOf(4, 2015, "REG"), typeOf(5, 2015, "REG"),
                              typeOf(5, 2015, "DEM")}
        << QStringList{"[C]4 - 2015", "[C]5 - 2015"} << 1;
    // Entries are sorted, so 6 comes before 7 despite the input order.
    QTest::newRow("current campaign not listed: the first")
        << QList<OrderTypeVO>{typeOf(7, 2015, "REG"), typeOf(6, 2015, "REG")}
        << QStringList{"[C]6 - 2015", "[C]7 - 2015"} << 0;
    // Within a year the numbers sort as text, where "10" comes before "9"; the year is compared
    // first, which leaves campaign 1 of 2016 last.
    QTest::newRow("10 before 9, as text")
        << QList<OrderTypeVO>{typeOf(9, 2015, "REG"), typeOf(10, 2015, "REG"),
                              typeOf(1, 2016, "REG")}
        << QStringList{"[C]10 - 2015", "[C]9 - 2015", "[C]1 - 2016"} << 0;
}

void tst_StartAOrderViewPM::campaignEntries()
{
    QFETCH(QList<OrderTypeVO>, types);
    QFETCH(QStringList, texts);
    QFETCH(int, selected);
    setTypes(types);
    QCOMPARE(campaignTexts(), texts);
    QCOMPARE(m_pm->campaignIndex(), selected);
    QVERIFY(m_pm->continueEnabled());
}

void tst_StartAOrderViewPM::orderTypePreselection_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("chosen");
    // REG wins from the middle of the list, so its position plays no part; without it the first
    // type is taken.
    QTest::newRow("REG after another") << QStringList{"DEM", "REG", "SPC"} << "REG";
    QTest::newRow("no REG: the first") << QStringList{"DEM", "SPC"} << "DEM";
}

void tst_StartAOrderViewPM::orderTypePreselection()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, chosen);
    QList<OrderTypeVO> types;
    // All types belong to the current campaign, so every one of them must appear in orderTypes().
    for (const QString& code : codes)
        types << typeOf(5, 2015, code);
    setTypes(types);
    QVERIFY(m_pm->orderTypesShown());
    QCOMPARE(m_pm->orderTypes().size(), codes.size());
    QCOMPARE(m_pm->chosen()->ordTyp, chosen);
}

void tst_StartAOrderViewPM::campaignPickKeepsThePosition_data()
{
    QTest::addColumn<int>("campaign");
    QTest::addColumn<QString>("chosen");
    // Position 1 was picked before, but campaign 4 has a single type, so the choice falls back to
    // index 0.
    QTest::newRow("one order type: the first") << 0 << "REG";
    // Campaign 6 holds A, B, REG. Position 1 is kept and gives B: a campaign change does not go
    // back to preferring REG.
    QTest::newRow("three order types: the second kept") << 2 << "B";
}

void tst_StartAOrderViewPM::campaignPickKeepsThePosition()
{
    QFETCH(int, campaign);
    QFETCH(QString, chosen);
    setTypes({typeOf(4, 2015, "REG"), typeOf(5, 2015, "REG"), typeOf(5, 2015, "DEM"),
              typeOf(6, 2015, "A"), typeOf(6, 2015, "B"), typeOf(6, 2015, "REG")});
    QCOMPARE(m_pm->campaignIndex(), 1);
    // Moves off the preselected REG at position 0, so that a kept position can be told from a
    // reset one.
    m_pm->pickOrderType(1);
    QCOMPARE(m_pm->chosen()->ordTyp, QString("DEM"));
    m_pm->pickCampaign(campaign);
    QCOMPARE(m_pm->chosen()->ordTyp, chosen);
}

void tst_StartAOrderViewPM::hiddenOrderTypesUseTheLast()
{
    f->setBlockField(&FullRepOrderingVO::disabledOrderType, 1);
    // With the type list hidden the last type of the current campaign is used, DEM, although REG
    // is present. The REG of campaign 6 ends the whole list but belongs to another campaign.
    setTypes({typeOf(5, 2015, "REG"), typeOf(5, 2015, "DEM"), typeOf(6, 2015, "REG")});
    QVERIFY(!m_pm->orderTypesShown());
    QCOMPARE(m_pm->chosen()->ordTyp, QString("DEM"));
    m_pm->continueOrder();
    QCOMPARE(m_navigator->activeViewClass(), QString("BrochureListView"));
    QCOMPARE(f->config->userVO().defaultOrdTypeIndex, 1.0);
}

void tst_StartAOrderViewPM::continueStep_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("showCustomer");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("screen");
    QTest::newRow("existing order") << true << 0 << 2015.0 << "MyOrderDetailView";
    // The matching order is still selected in the model, but showing customer names sends the user
    // to the brochure list.
    QTest::newRow("existing order, customer names shown")
        << true << 1 << 2015.0 << "BrochureListView";
    QTest::newRow("no such order") << false << 0 << 2015.0 << "BrochureListView";
    // Year 15 must end in the same campaign info and tracking text as 2015.
    QTest::newRow("no such order, two-digit year") << false << 0 << 15.0 << "BrochureListView";
}

void tst_StartAOrderViewPM::continueStep()
{
    QFETCH(bool, existing);
    QFETCH(int, showCustomer);
    QFETCH(double, year);
    QFETCH(QString, screen);
    f->setBlockField(&FullRepOrderingVO::showCustNameForMyOrder, showCustomer);
    const QString yearText = QString::number(year);
    // Serves one saved order of campaign 5. Its type is REG when a match is wanted and DEM
    // otherwise, so in the second case only the type keeps it from matching the chosen REG.
    f->gateway.serve("/getRepPendingOrders",
                     Response::json(R"({"repPendingOrders":{"success":true,"pendingOrdersList":[)"
                                    R"({"ordId":31,"cmpgnNr":5,"cmpgnYrNr":")" +
                                    yearText.toUtf8() + R"(","orderTyp":")" +
                                    (existing ? "REG" : "DEM") + R"("}]}})"));
    m_model->loadRepPendingOrdList();
    QVERIFY(f->settle(1));
    QCOMPARE(m_model->repPendingOrderList().size(), 1);
    // Cleared after loading, so that a dirty model later on can only come from continuing.
    m_model->setDirty(false);
    // A known start value: the existing-order path must leave 0, the brochure path must write 2.
    f->config->userVO().defaultOrdTypeIndex = 0;
    m_profile->profile.currSlsYrNr = yearText;
    setTypes({typeOf(4, year, "REG"), typeOf(5, year, "DEM"), typeOf(5, year, "REG")});
    QCOMPARE(m_pm->chosen()->ordTyp, QString("REG"));

    // The second call imitates a double tap. It must do nothing, which the checks for three views
    // and one tracking entry confirm.
    m_pm->continueOrder();
    m_pm->continueOrder();

    QCOMPARE(m_navigator->activeViewClass(), screen);
    QCOMPARE(m_navigator->length(), 3);
    const std::optional<RepPendingOrderVO> selected = m_model->selectedRepPendingOrderVO();
    // Both sides are false when no order matched, so this also proves that order 31 was not
    // selected by mistake.
    QCOMPARE(selected.has_value() && selected->ordId == 31, existing);
    if (screen == "MyOrderDetailView") {
        QVERIFY(m_model->isDirty());
        QCOMPARE(f->config->userVO().defaultOrdTypeIndex, 0.0);
    } else {
        // The year is handed on as its last two digits: 2015 and 15 both become 15.
        QCOMPARE(m_navigator->activeViewData().toMap().value("campaignInfo").toMap(),
                 (QVariantMap{{"campaignNumber", 5.0}, {"campaignYear", 15}}));
        // The index counts in the full type list, not within the campaign: REG of campaign 5 is at
        // 2 there, but at 1 among that campaign's own types.
        QCOMPARE(f->config->userVO().defaultOrdTypeIndex, 2.0);
        // The index must also reach the local store, not just the user object in memory.
        const QList<UserVO> stored =
            f->context.get<EncryptedLocalDataModel>()->getAllItems<UserVO>();
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.first().defaultOrdTypeIndex, 2.0);
    }
    QCOMPARE(m_tracker->tracked.size(), 1);
    const QVariantList click = m_tracker->tracked.first();
    QCOMPARE(click.mid(0, 3), (QVariantList{"Orders", "StartOrder", "trackClick"}));
    const QVariantMap data = click.at(3).toMap();
    // Four-digit year followed by the campaign number: "2015" and "5". A year of 15 is widened
    // first.
    QCOMPARE(data.value("campaignNumber").toString(), QString("20155"));
    QCOMPARE(data.value("linkName").toString(), QString("NewOrderCreated"));
    QCOMPARE(data.value("orderType").toString(), QString("REG"));
}

void tst_StartAOrderViewPM::deliveryDates()
{
    f->setBlockField(&FullRepOrderingVO::enableDeliveryDateStartOrder, 1);
    f->config->setSetting(&AppConfigVO::dateFormat, "DD/MM/YYYY");
    f->config->setSetting(&AppConfigVO::timeFormatString, "HH:NN");
    // Covers three cases in one list: two valid dates, one deadline that does not parse, and no
    // dates at all.
    setTypes({typeOf(5, 2015, "REG",
                     {dateOf("2015-03-10T18:00:00", "12 March"),
                      dateOf("2015-03-17T09:30:00", "19 March")}),
              typeOf(5, 2015, "DEM", {dateOf("not a date", "Someday")}), typeOf(6, 2015, "REG")});
    QVERIFY(m_pm->deliveryDatesShown());
    QCOMPARE(m_pm->deliveryDates().size(), 2);
    QCOMPARE(m_pm->deliveryDateIndex(), 0);
    // Time and date come from the first entry's deadline, 18:00 on 10 March, in the formats set
    // above; its "12 March" label is not used here.
    QCOMPARE(m_pm->deadlineText(), QString("[Order must be placed by 18:00 on 10/03/2015]"));
    m_pm->pickDeliveryDate(1);
    QCOMPARE(m_pm->deadlineText(), QString("[Order must be placed by 09:30 on 17/03/2015]"));
    // Changing the type puts the date back to index 0. The unreadable deadline still counts as an
    // entry, but its text is empty.
    m_pm->pickOrderType(1);
    QCOMPARE(m_pm->deliveryDateIndex(), 0);
    QCOMPARE(m_pm->deadlineText(), QString());
    m_pm->pickOrderType(0);
    m_pm->pickDeliveryDate(1);
    m_pm->continueOrder();
    // The picked date is written into the stored order type itself, at its place in the full list.
    QCOMPARE(f->config->settings()->orderTypeList.at(0).calenderIndex, 1.0);

    // An order type without dates: nothing selected, -1 recorded.
    m_pm->destroy();
    // A new presentation model is needed because the old one has already continued, and a second
    // continue has no effect.
    m_pm = f->context.create<StartAOrderViewPM>(&m_owner);
    setTypes(f->config->settings()->orderTypeList);
    // Index 1 is campaign 6, whose single type sits at index 2 of the full list; that is where -1
    // is checked below.
    m_pm->pickCampaign(1);
    QCOMPARE(m_pm->deliveryDates().size(), 0);
    QCOMPARE(m_pm->deliveryDateIndex(), -1);
    QCOMPARE(m_pm->deadlineText(), QString());
    m_pm->continueOrder();
    QCOMPARE(f->config->settings()->orderTypeList.at(2).calenderIndex, -1.0);
}

void tst_StartAOrderViewPM::marketRoTexts_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("fromDate");
    QTest::addColumn<QString>("delivery");
    // Both days and a date are set, and the days win. The lower-case code shows that the market is
    // matched regardless of case.
    QTest::newRow("delivery days") << "ro"
                                   << "3" << true << "[Delivery within 3 business days]";
    // 2 April 2015 prints month first as 04/02/15, since this test sets no date format.
    QTest::newRow("delivery date") << "RO"
                                   << "" << true << "[Delivery date 04/02/15]";
    QTest::newRow("neither") << "RO"
                             << "" << false << "";
    QTest::newRow("another market") << "UK"
                                    << "3" << true << "";
}

void tst_StartAOrderViewPM::marketRoTexts()
{
    QFETCH(QString, market);
    QFETCH(QString, days);
    QFETCH(bool, fromDate);
    QFETCH(QString, delivery);
    f->config->userVO().marketCode = market;
    OrderTypeVO type = typeOf(5, 2015, "REG");
    type.dlvryDaysNr = days;
    if (fromDate)
        type.dlvryFromDt = QDateTime(QDate(2015, 4, 2), QTime(10, 0));
    setTypes({type});
    // The info area depends on the market alone: it is shown for RO even when there is neither a
    // day count nor a date and the text is empty.
    QCOMPARE(m_pm->deliveryInfoShown(), market.toUpper() == "RO");
    QCOMPARE(m_pm->deliveryText(), delivery);
    QCOMPARE(m_pm->chargeText(), QString());
}

void tst_StartAOrderViewPM::noOrderTypes()
{
    // Date picker and RO market are both switched on, so what hides their areas below is the empty
    // list.
    f->setBlockField(&FullRepOrderingVO::enableDeliveryDateStartOrder, 1);
    f->config->userVO().marketCode = "RO";
    // A value other than the usual start of 0, so that any write by continueOrder() would show.
    f->config->userVO().defaultOrdTypeIndex = 4;
    setTypes({});
    QVERIFY(m_pm->campaigns().isEmpty());
    QVERIFY(m_pm->orderTypes().isEmpty());
    QVERIFY(!m_pm->deliveryDatesShown());
    QVERIFY(!m_pm->deliveryInfoShown());
    QVERIFY(!m_pm->continueEnabled());
    // Called despite the disabled state: it must neither navigate, change the index, track nor
    // store anything.
    m_pm->continueOrder();
    QCOMPARE(m_navigator->activeViewClass(), QString("StartAOrderView"));
    QCOMPARE(f->config->userVO().defaultOrdTypeIndex, 4.0);
    QVERIFY(m_tracker->tracked.isEmpty());
    QVERIFY(f->context.get<EncryptedLocalDataModel>()->getAllItems<UserVO>().isEmpty());
}

QTEST_MAIN(tst_StartAOrderViewPM)
#include "tst_StartAOrderViewPM.moc"
