/*
 * Checks what the analytics controller makes of a tracking call: which model fields it fills,
 * which extension call it makes and which text stands at which position. Most tests begin with
 * startRun(), send hits through the harness and compare the recorded texts or the model. Page
 * loads and error hits arrive as trackPageLoad with 51 texts, clicks and menu clicks as trackLink
 * with 49, and a value such as the currency sits at a different position in each. Values that
 * cross hits, such as the current page, the market and the run id, are checked by sending several
 * hits in one run.
 */
#include "analytics/AnalyticsHarness.h"
#include "shell/events/OmnitureEvent.h"

#include <QTest>

using OC = OmnitureConstants;

namespace {
// The list many click rows start from. Lists are compared as one text, so the order of the names
// counts as much as the names themselves.
const QString COMMON =
    QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,eVar1,eVar2,eVar3,eVar4");
// COMMON with prop8 put in after prop6 and eVar6 added at the end. As prop8 sits in the middle, it
// cannot be written as COMMON plus a tail.
const QString SHOP =
    QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar1,eVar2,eVar3,eVar4,eVar6");
// COMMON followed by prop5, prop8, eVar6, products and events. prop5 stands in it twice, and the
// exact comparison expects both.
const QString SPREAD_ADD = QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,eVar1,eVar2,eVar3,"
                                          "eVar4,prop5,prop8,eVar6,products,events");
// Here eVar6 comes before eVar1, unlike in SHOP, so the list is written out in full.
const QString REP_PROFILE = QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,prop8,prop12,eVar6,"
                                           "eVar1,eVar2,eVar3,eVar4,eVar26,events");
const QString BROCHURE_DELETE = QStringLiteral(
    "prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar6,eVar1,eVar2,eVar3,eVar4,eVar31,events");

// Positions of the texts, counted from 1 as the extension documents them.
constexpr int SECTION = 5;
// On a page load the page name also appears at position 43, while on a click position 43 holds the
// currency.
constexpr int PAGE_NAME = 6;
constexpr int USER_TYPE = 8;
constexpr int NETWORK = 11;
// Position 20 holds the events of a page load as well. The other LINK_ positions are read only
// from the 49 texts of trackLink.
constexpr int LINK_EVENTS = 20;
constexpr int LINK_TYPE = 21;
constexpr int LINK_NAME = 22;
constexpr int LINK_VARS = 25;

// Turns a position counted from 1 into an index. A position outside the list gives an empty string
// instead of an assertion, so a check on a hit that was never sent fails as an ordinary
// comparison.
QString at(const QStringList& texts, int position)
{
    return texts.value(position - 1);
}

// count empty texts with the given positions filled in.
QStringList texts(int count, const QMap<int, QString>& filled)
{
    QStringList out(count, QString());
    for (auto it = filled.begin(); it != filled.end(); ++it)
        out[it.key() - 1] = it.value();
    return out;
}

// Reads a model field by its name through the model's own table of member pointers.
QString field(const OmnitureConfigModel& model, const QString& name)
{
    for (const OmnitureConfigModel::Field& f : OmnitureConfigModel::fields()) {
        if (f.name == name)
            return model.*f.member;
    }
    // Many table rows expect an empty value. Returning an empty string here would let a misspelled
    // field name pass, while this text matches no expected value and shows the name in the
    // failure.
    return QStringLiteral("<no field %1>").arg(name);
}

QVariantMap brochure(const QVariantMap& extra = {})
{
    QVariantMap data{{"campaignYear", "2015"},
                     {"campaignNum", 5},
                     {"brochureName", "Spring"},
                     {"brochureType", "Full"}};
    // Keys in extra replace those above: brochure({{"campaignYear", 0}}) has year 0 and keeps the
    // rest. Unchanged, the data gives the brochure name 2015:5:Spring:Full and the campaign number
    // 20155, which is the year followed directly by 5.
    data.insert(extra);
    return data;
}
} // namespace

// The analytics controller over the recording extension: the frame every hit shares, the
// positional texts of each kind of hit, the page table, error hits, menu clicks and the click
// decision table.
class tst_OmnitureController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void resetTouchesExactlyThePerHitFields();
    void nullPassFillsOnlyPerHitAndMarketFields();
    void runAndMarketValuesOutliveHits();
    void userTypeTwoValuedWhileBuildingThreeValuedWhenSent_data();
    void userTypeTwoValuedWhileBuildingThreeValuedWhenSent();
    void connectionFollowsTheReachabilityMonitor_data();
    void connectionFollowsTheReachabilityMonitor();

    void pageLoadSendsItsFullTexts();
    void errorHitSendsItsFullTexts();
    void clickSendsItsFullTexts();
    void globalNavigationSendsItsFullTexts();

    void pageTable_data();
    void pageTable();

    void errorHits_data();
    void errorHits();

    void globalNavigationKeepsItsOwnList();
    void globalNavigationWithoutDataIsOneWarning();

    void clickTable_data();
    void clickTable();
    void marketAndLanguageClickRidesOnLaterHits();

    void nothingIsSentBeforeTheDispatcher();
    void unknownActionsAndClicksWithoutDataAreDropped();
    void emptyDataObjectIsData_data();
    void emptyDataObjectIsData();

private:
    void startRun(bool online = true);

    // Empty until a test builds it, and dropped after every test function and data row, so no hit
    // or current page passes from one row to the next.
    std::unique_ptr<AnalyticsHarness> m_harness;
};

void tst_OmnitureController::init()
{
    // These are set before a run starts because initVariables() is called there. They come back as
    // the first two texts of each hit, and the server override below as the third.
    OC::OMNITURE_SUITE_ID() = QStringLiteral("suite-dev");
    OC::OMNITURE_TRACKING_SERVER() = QStringLiteral("track.example.com");
    Settings::setOverride(QStringLiteral("omnitureServer"), QStringLiteral("https://an.example"));
}

void tst_OmnitureController::cleanup()
{
    // Qt Test also calls cleanup() when a check has failed halfway, so the harness and its
    // overrides go in that case too.
    m_harness.reset();
}

// Brings the controller to a known start: run values filled in, market France with Francais and
// EUR, and user U1 as a representative. A test that needs another user calls setUser() afterwards,
// which works because the user record is read when a hit is made.
void tst_OmnitureController::startRun(bool online)
{
    m_harness = std::make_unique<AnalyticsHarness>(online);
    // Set again once the harness is in place. If an older harness were being replaced, its
    // destructor would run after the new one was built and clear the overrides.
    Settings::setOverride(QStringLiteral("omnitureServer"), QStringLiteral("https://an.example"));
    m_harness->controller->initVariables();
    m_harness->controller->setMarket("France", "Francais", "EUR");
    m_harness->setUser(1, 0);
}

// Fills every field with a marker, clears the model and looks at which markers survive. The fields
// that live longer than a hit must keep theirs, and the rest must be back at their start value.
void tst_OmnitureController::resetTouchesExactlyThePerHitFields()
{
    OmnitureConfigModel model;
    // The number is fixed on purpose. A field added to the model breaks this line, and whoever
    // adds it has to decide whether it belongs in the kept list or in the count of reset fields.
    QCOMPARE(OmnitureConfigModel::fields().size(), 67);
    for (const OmnitureConfigModel::Field& f : OmnitureConfigModel::fields())
        model.*f.member = QStringLiteral("x");
    model.clearFields();
    // The 14 fields that clearing must leave alone. With 67 fields in all, 53 remain to be reset,
    // which the count after the loop confirms.
    const QStringList kept{"charSet",     "currencyCode", "suiteId",      "trackingServer",
                           "server",      "account",      "maskedUserID", "country",
                           "language",    "deviceType",   "deviceOS",     "appVersion",
                           "encryptedID", "hier1"};
    int reset = 0;
    for (const OmnitureConfigModel::Field& f : OmnitureConfigModel::fields()) {
        const QString value = model.*f.member;
        if (kept.contains(f.name)) {
            QVERIFY2(value == "x", qPrintable(f.name));
            continue;
        }
        ++reset;
        // errorOccur is the one per-hit field whose start value is not empty: it goes back to the
        // text false.
        QCOMPARE(value, f.name == "errorOccur" ? QStringLiteral("false") : QString(""));
        // QString compares a null and an empty string as equal, so the comparison above cannot
        // tell them apart. Cleared fields must be empty, not null.
        QVERIFY2(!value.isNull(), qPrintable(f.name));
    }
    QCOMPARE(reset, 53);
    // The two switches are no part of the text field table, so the loop above does not cover them.
    QVERIFY(model.isTraceOn && model.trackInOfflineMode);
}

// Starts from a model in which every field is null and checks which ones checkNullValues() fills.
// The others must stay null, so a run value that was never set is not hidden behind an empty text.
void tst_OmnitureController::nullPassFillsOnlyPerHitAndMarketFields()
{
    OmnitureConfigModel model;
    // QString() is null, unlike an empty literal, and null is what the pass looks for.
    for (const OmnitureConfigModel::Field& f : OmnitureConfigModel::fields())
        model.*f.member = QString();
    model.checkNullValues();
    const QStringList filled{"currencyCode", "country", "language"};
    for (const OmnitureConfigModel::Field& f : OmnitureConfigModel::fields()) {
        // Besides the per-hit fields only the three market fields are filled, although clearing a
        // hit leaves those three alone. The two passes therefore do not cover the same set.
        const bool expectFilled =
            f.kind == OmnitureConfigModel::Field::PerHit || filled.contains(f.name);
        QCOMPARE((model.*f.member).isNull(), !expectFilled);
    }
    QCOMPARE(model.errorOccur, QStringLiteral("false"));
}

// Sends three page loads in one run and checks both directions: the run and market values must be
// the same in all three, and the order details of the first must be gone from the second.
void tst_OmnitureController::runAndMarketValuesOutliveHits()
{
    startRun();
    const QString runId = m_harness->model->encryptedID;
    // A UUID in upper case without braces: 32 hexadecimal digits and 4 hyphens make 36 characters.
    QCOMPARE(runId.size(), 36);
    QCOMPARE(runId, runId.toUpper());
    QVERIFY(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                .match(runId)
                .hasMatch());
    m_harness->track("Orders", "OrderConfirmationView", OC::TRACK_PAGE_LOAD,
                     {{"products", ";P1;1;5"}, {"orderId", "O1"}});
    m_harness->track("Help", "HelpView", OC::TRACK_PAGE_LOAD, {{"viewPageName", "Help:Rep:Home"}});
    // A second initVariables() in the same run must not draw a new id or lose the market. The
    // third hit is sent after it and has to pass the same checks as the first two.
    m_harness->controller->initVariables();
    m_harness->track("Help", "HelpView", OC::TRACK_PAGE_LOAD);
    QCOMPARE(m_harness->analytics.calls.size(), 3);
    // All three hits are page loads, so the currency is read at position 39 for each of them.
    for (const FakeAnalyticsExtension::Call& call : m_harness->analytics.calls) {
        QCOMPARE(at(call.texts, 1), QStringLiteral("suite-dev"));
        QCOMPARE(at(call.texts, 2), QStringLiteral("track.example.com"));
        QCOMPARE(at(call.texts, 3), QStringLiteral("https://an.example"));
        QCOMPARE(at(call.texts, 4), QStringLiteral("France"));
        QCOMPARE(at(call.texts, 7), QStringLiteral("Francais"));
        QCOMPARE(at(call.texts, 9), runId);
        QCOMPARE(at(call.texts, 39), QStringLiteral("EUR"));
    }
    // The second page load sends nothing of the first.
    const QStringList second = m_harness->analytics.calls.at(1).texts;
    // Positions 16 and 51 held ;P1;1;5 and O1 in the first hit.
    QCOMPARE(at(second, 16), QString());
    QCOMPARE(at(second, 51), QString());
    QCOMPARE(at(second, PAGE_NAME), QStringLiteral("Help:Rep:Home"));
    // The third hit brings no viewPageName, so the view name is used. The page name of the hit
    // before, Help:Rep:Home, must not linger.
    QCOMPARE(at(m_harness->lastTexts(), PAGE_NAME), QStringLiteral("HelpView"));
}

// The columns browse and spreadEvents depend on isRep alone, so both customer rows share their
// values. Only the user type that is sent looks at hasRep as well and tells an attached customer
// from an unattached one.
void tst_OmnitureController::userTypeTwoValuedWhileBuildingThreeValuedWhenSent_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<QString>("browse");
    QTest::addColumn<QString>("spreadEvents");
    QTest::addColumn<QString>("sent");

    QTest::newRow("customer without a representative") << 0 << 0 << "BrowseByCustomer"
                                                       << "scAdd,event30"
                                                       << "Customer:UnAttachedUser";
    QTest::newRow("customer with a representative") << 0 << 1 << "BrowseByCustomer"
                                                    << "scAdd,event30"
                                                    << "Customer:AttachedUser";
    QTest::newRow("representative") << 1 << 0 << "BrowseByRepresentative"
                                    << "scAdd,event31"
                                    << "Representative";
}

// Sends all four kinds of hit for the same user, because each has to carry the three-valued user
// type at position 8, also when its other texts were built from the two-valued one.
void tst_OmnitureController::userTypeTwoValuedWhileBuildingThreeValuedWhenSent()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(QString, browse);
    QFETCH(QString, spreadEvents);
    QFETCH(QString, sent);
    startRun();
    m_harness->setUser(isRep, hasRep);
    m_harness->track("Brochures", "BrochureProducts", OC::TRACK_PAGE_LOAD);
    QCOMPARE(at(m_harness->lastTexts(), 14), browse);
    QCOMPARE(at(m_harness->lastTexts(), USER_TYPE), sent);
    // With two lines already in the bag no scOpen is expected, which leaves scAdd and the event
    // that depends on the user: event31 for a representative, event30 for a customer.
    m_harness->track("Orders", "SpreadProductList", OC::TRACK_CLICK,
                     brochure({{"productID", "P1"}, {"wishlistLength", 2}, {"linkName", "Add"}}));
    QCOMPARE(at(m_harness->lastTexts(), LINK_EVENTS), spreadEvents);
    QCOMPARE(at(m_harness->lastTexts(), USER_TYPE), sent);
    m_harness->track("Launch", "AnyView", OC::TRACK_ERROR, {{"errorCode", "BX1"}});
    QCOMPARE(at(m_harness->lastTexts(), USER_TYPE), sent);
    m_harness->track("GlobalNav", "GlobalNav:Help", OC::TRACK_GLOBAL_NAV_CLICK,
                     {{"linkName", "GlobalNav:Help"}});
    QCOMPARE(at(m_harness->lastTexts(), USER_TYPE), sent);
}

void tst_OmnitureController::connectionFollowsTheReachabilityMonitor_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

// Hits are sent offline too; they only say so at position 11. Both a page load and a click are
// tried, since each builds its own list of texts.
void tst_OmnitureController::connectionFollowsTheReachabilityMonitor()
{
    QFETCH(bool, online);
    startRun(online);
    const QString expected = online ? QStringLiteral("online") : QStringLiteral("offline");
    m_harness->track("Help", "HelpView", OC::TRACK_PAGE_LOAD);
    QCOMPARE(at(m_harness->lastTexts(), NETWORK), expected);
    m_harness->track("Help", "HelpView", OC::TRACK_CLICK, {{"linkName", "Help:Call"}});
    QCOMPARE(at(m_harness->lastTexts(), NETWORK), expected);
}

// Compares all 51 texts of an order confirmation, the page with the most filled positions in these
// tests. A value that slips by one position fails here even if the model holds the right fields.
void tst_OmnitureController::pageLoadSendsItsFullTexts()
{
    startRun();
    const QString id = m_harness->model->encryptedID;
    m_harness->track("Orders", "OrderConfirmationView", OC::TRACK_PAGE_LOAD,
                     {{"viewPageName", "Orders:Confirmation"},
                      {"shippingAmt", 4.5},
                      {"taxAmt", 1.2},
                      {"products", ";P1;2;10"},
                      {"orderCount", 2},
                      {"orderId", "O-9"}});
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackPageLoad"));
    // The events text is put together from the data: shipping 4.5 becomes event42=4.5, tax 1.2
    // becomes event43=1.2 and two orders become event57=2. The amounts are also sent by themselves
    // at positions 45 and 46, and position 44 is 1 to mark a purchase.
    QCOMPARE(m_harness->lastTexts(),
             texts(51, {{1, "suite-dev"},
                        {2, "track.example.com"},
                        {3, "https://an.example"},
                        {4, "France"},
                        {5, "Orders"},
                        {6, "Orders:Confirmation"},
                        {7, "Francais"},
                        {8, "Representative"},
                        {9, id},
                        {11, "online"},
                        {12, "OrderConfirmation"},
                        {16, ";P1;2;10"},
                        {18, "false"},
                        {20, "purchase,event14,event42=4.5,event43=1.2,event57=2"},
                        {39, "EUR"},
                        {43, "Orders:Confirmation"},
                        {44, "1"},
                        {45, "4.5"},
                        {46, "1.2"},
                        {51, "O-9"}}));
}

// An error hit is sent as a page load named after the current page. The Launch section of the call
// is not used: the hit goes out under Brochures, the section of the page load before it.
void tst_OmnitureController::errorHitSendsItsFullTexts()
{
    startRun();
    m_harness->setUser(0, 1);
    const QString id = m_harness->model->encryptedID;
    m_harness->track("Brochures", "BrochureListView", OC::TRACK_PAGE_LOAD,
                     {{"viewPageName", "Brochures:Landing"}});
    m_harness->track("Launch", "AddCustomerPopOverView", OC::TRACK_ERROR,
                     {{"errorCode", "A015"}, {"errorURL", "Unexpected Error"}});
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackPageLoad"));
    // AddCustomerPopOverView has its own row in the page table, with an activity name and
    // event13,event14. None of that appears here, so an error hit does not go through that table.
    // The given errorURL is not among the texts either.
    QCOMPARE(m_harness->lastTexts(), texts(51, {{1, "suite-dev"},
                                                {2, "track.example.com"},
                                                {3, "https://an.example"},
                                                {4, "France"},
                                                {5, "Brochures"},
                                                {6, "Brochures:Landing:Error"},
                                                {7, "Francais"},
                                                {8, "Customer:AttachedUser"},
                                                {9, id},
                                                {11, "online"},
                                                {17, "A015"},
                                                {18, "true"},
                                                {20, "event11"},
                                                {39, "EUR"},
                                                {43, "Brochures:Landing:Error"},
                                                {44, "0"}}));
}

// The click brings no page name of its own, so position 6 holds the name left by the page load
// before it. The finished download is also the one brochure list click with link type d instead of
// o.
void tst_OmnitureController::clickSendsItsFullTexts()
{
    startRun();
    const QString id = m_harness->model->encryptedID;
    m_harness->track("Brochures", "BrochureListView", OC::TRACK_PAGE_LOAD,
                     {{"viewPageName", "Brochures:Landing"}});
    m_harness->track(
        "Brochures", "BrochureListView", OC::TRACK_CLICK,
        brochure({{"eventType", "downloadComplete"}, {"linkName", "Brochures:Download:Complete"}}));
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackLink"));
    // Position 10 joins the brochure's year, number, name and type with colons, and position 33
    // holds year and number run together as 20155. Because the hit has a campaign number, eVar22
    // is in the list at position 25.
    QCOMPARE(m_harness->lastTexts(), texts(49, {{1, "suite-dev"},
                                                {2, "track.example.com"},
                                                {3, "https://an.example"},
                                                {4, "France"},
                                                {5, "Brochures"},
                                                {6, "Brochures:Landing"},
                                                {7, "Francais"},
                                                {8, "Representative"},
                                                {9, id},
                                                {10, "2015:5:Spring:Full"},
                                                {11, "online"},
                                                {20, "event9"},
                                                {21, "d"},
                                                {22, "Brochures:Download:Complete"},
                                                {25, SHOP + ",events,eVar22,prop10"},
                                                {33, "20155"},
                                                {43, "EUR"}}));
}

// A menu click goes out as a link, with the events text none, link type o and no variables beyond
// COMMON and prop10. No page load comes first, so the page name can only come from the menu click
// itself.
void tst_OmnitureController::globalNavigationSendsItsFullTexts()
{
    startRun();
    m_harness->setUser(0, 0);
    const QString id = m_harness->model->encryptedID;
    m_harness->track("GlobalNav", "GlobalNav:Brochures", OC::TRACK_GLOBAL_NAV_CLICK,
                     {{"linkName", "GlobalNav:Brochures"}});
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackLink"));
    QCOMPARE(m_harness->lastTexts(), texts(49, {{1, "suite-dev"},
                                                {2, "track.example.com"},
                                                {3, "https://an.example"},
                                                {4, "France"},
                                                {5, "GlobalNav"},
                                                {6, "GlobalNav:Brochures"},
                                                {7, "Francais"},
                                                {8, "Customer:UnAttachedUser"},
                                                {9, id},
                                                {11, "online"},
                                                {20, "none"},
                                                {21, "o"},
                                                {22, "GlobalNav:Brochures"},
                                                {25, COMMON + ",prop10"},
                                                {43, "EUR"}}));
}

// Each row gives the view, the data and the model fields to look at. Fields that a row does not
// name are not checked. The user is the representative U1 from startRun(), which explains the
// BrowseByRepresentative values and the U1 in the profile page name.
void tst_OmnitureController::pageTable_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QVariantMap>("expected");

    // These three views share one outcome. Without a viewPageName the view itself becomes the page
    // name.
    for (const QString& view : {"RepLockPopOverView", "MyMessagesView", "RepOptInView"})
        QTest::addRow("%s", qPrintable(view))
            << view << QVariantMap()
            << QVariantMap{{"events", "event4,event5"}, {"pageName", view}};
    // Checks the widest set of fields for one view. viewPageName fills both pageName and hier,
    // while page keeps the view and channel holds the section of the call.
    QTest::newRow("BrochureView") << "BrochureView"
                                  << brochure(
                                         {{"viewType", "Grid"}, {"viewPageName", "Brochures:View"}})
                                  << QVariantMap{{"brochureName", "2015:5:Spring:Full"},
                                                 {"events", "event15"},
                                                 {"brochureViewType", "Grid"},
                                                 {"campaignNumber", "20155"},
                                                 {"pageName", "Brochures:View"},
                                                 {"hier", "Brochures:View"},
                                                 {"page", "BrochureView"},
                                                 {"channel", "Brochures"},
                                                 {"purchase", "0"}};
    // The pageName in the data selects the table row here, so a view without a row of its own is
    // still treated as BrochureView.
    QTest::newRow("pageName BrochureView wins over the view")
        << "SomeView" << brochure({{"pageName", "BrochureView"}})
        << QVariantMap{{"events", "event15"},
                       {"pageName", "BrochureView"},
                       {"brochureName", "2015:5:Spring:Full"}};
    // This view names the brochure by name and type alone, without year and number. The campaign
    // number is still built from them.
    QTest::newRow("BrochureDeleteView")
        << "BrochureDeleteView" << brochure({{"brochureType", "Mini"}})
        << QVariantMap{{"brochureName", "Spring:Mini"}, {"campaignNumber", "20155"}};
    QTest::newRow("ContactDeleteView") << "ContactDeleteView" << QVariantMap{{"contactName", "Ann"}}
                                       << QVariantMap{{"deleteContactNameID", "Ann"}};
    QTest::newRow("BrochureListView with a year")
        << "BrochureListView" << brochure()
        << QVariantMap{{"brochureName", "2015:5:Spring:Full"},
                       {"campaignNumber", "20155"},
                       {"events", "event15"},
                       {"brochureViewType", "BrochureListView"}};
    // The year decides whether the brochure is recorded at all. Number and name are present here,
    // yet both brochure fields stay empty. The events and the view type do not depend on it.
    QTest::newRow("BrochureListView without campaignYear")
        << "BrochureListView" << QVariantMap{{"campaignNum", 5}, {"brochureName", "Spring"}}
        << QVariantMap{{"brochureName", ""},
                       {"campaignNumber", ""},
                       {"events", "event15"},
                       {"brochureViewType", "BrochureListView"}};
    // Coming from the hot spots, the page records the brochure but not the browsing: productData
    // is given and still neither products nor events are filled.
    QTest::newRow("BrochureProducts from the hot spots")
        << "BrochureProducts" << brochure({{"eventType", "HotSpots"}, {"productData", ";P1"}})
        << QVariantMap{{"brochureName", "2015:5:Spring:Full"},
                       {"campaignNumber", "20155"},
                       {"browseProductList", ""},
                       {"products", ""},
                       {"events", ""}};
    // With an event type other than HotSpots even complete brochure data is ignored.
    QTest::newRow("BrochureProducts of another event type")
        << "BrochureProducts" << brochure({{"eventType", "Share"}})
        << QVariantMap{{"brochureName", ""}, {"events", ""}};
    // Without an event type the page counts as browsing, and the browse text follows the user
    // type. The next row shows that the events are raised only when there are products to go with
    // them.
    QTest::newRow("BrochureProducts browsed with products")
        << "BrochureProducts" << QVariantMap{{"productData", ";P1,;P2"}}
        << QVariantMap{{"browseProductList", "BrowseByRepresentative"},
                       {"products", ";P1,;P2"},
                       {"events", "prodView,event16"}};
    QTest::newRow("BrochureProducts browsed without products")
        << "BrochureProducts" << QVariantMap()
        << QVariantMap{{"browseProductList", "BrowseByRepresentative"}, {"events", ""}};
    QTest::newRow("RepWishlistView") << "RepWishlistView" << QVariantMap{{"productData", ";P1"}}
                                     << QVariantMap{{"products", ";P1"}, {"events", "scView"}};
    QTest::newRow("WishlistView") << "WishlistView" << QVariantMap{{"productData", ";P1;1;5"}}
                                  << QVariantMap{{"products", ";P1;1;5"}, {"events", "scView"}};
    // The products are read from the key product here, not from productData as in the rows above.
    QTest::newRow("CustomerSubmisionConfirmation")
        << "CustomerSubmisionConfirmation" << QVariantMap{{"product", ";P2"}}
        << QVariantMap{{"events", "event22,event14"},
                       {"products", ";P2"},
                       {"activityName", "OrderCheckOut"}};
    // Two views share one table row. The purchase id comes in as the number 77 and must be stored
    // as text.
    for (const QString& view :
         {OC::VIEW_ORDER_SUBMITTED_CONFIRMATION, OC::VIEW_REP_SUBMIT_WISHLIST_MODAL})
        QTest::addRow("SubmittedConfirmationModal %s", qPrintable(view))
            << view << QVariantMap{{"product", ";P3"}, {"purchaseID", 77}}
            << QVariantMap{
                   {"events", "purchase,event14"}, {"products", ";P3"}, {"purchaseID", "77"}};
    QTest::newRow("AddCustomerPopOverView")
        << "AddCustomerPopOverView" << QVariantMap()
        << QVariantMap{{"activityName", "AddNewCustomer"}, {"events", "event13,event14"}};
    QTest::newRow("SearchView with a year")
        << "SearchView" << brochure() << QVariantMap{{"brochureName", "2015:5:Spring:Full"}};
    // A year of 0 counts as no year, so the brochure name stays empty although all the other parts
    // are there.
    QTest::newRow("SearchView with year 0")
        << "SearchView" << brochure({{"campaignYear", 0}}) << QVariantMap{{"brochureName", ""}};
    QTest::newRow("BrochureGridView")
        << "BrochureGridView" << brochure() << QVariantMap{{"campaignNumber", "20155"}};
    // The number of results arrives either as the text Zero or as a count. Zero gives event3 and
    // the no-results text, while a count such as 12 gives event27. event7 is raised both times.
    QTest::newRow("SearchResults Zero")
        << "SearchResults" << QVariantMap{{"keyword", "lip"}, {"success", "Zero"}}
        << QVariantMap{{"searchKeyword", "lip"},
                       {"searchKeywordLocation", "lip"},
                       {"searchResultCount", "Zero"},
                       {"events", "event3,event7"},
                       {"findRepResultCount", "FindResults:NoResults"}};
    QTest::newRow("SearchResults 12")
        << "SearchResults" << QVariantMap{{"keyword", "lip"}, {"success", 12}}
        << QVariantMap{{"searchResultCount", "12"},
                       {"events", "event27,event7"},
                       {"findRepResultCount", "FindResults:SuccessfulSearch"}};
    // A search near the user leaves out the result count and the location, so Paris must not reach
    // the model. The result text follows the view, not the count: it says successful although
    // success is Zero.
    QTest::newRow("RepResultView near me without results")
        << "RepResultView"
        << QVariantMap{{"eventType", "findARep"},
                       {"success", "Zero"},
                       {"userLocationDetail", "Paris"}}
        << QVariantMap{{"searchResultCount", ""},
                       {"userLocationDetail", ""},
                       {"events", "event17"},
                       {"findRepType", "findARep"},
                       {"findRepResultCount", "FindRepResults:SuccessfulSearch"}};
    // For a search by postal code both the count and the entered location are kept.
    QTest::newRow("RepResultView by postal code")
        << "RepResultView"
        << QVariantMap{{"eventType", "zip"}, {"success", 3}, {"userLocationDetail", "75001"}}
        << QVariantMap{
               {"searchResultCount", "3"}, {"userLocationDetail", "75001"}, {"findRepType", "zip"}};
    // Unlike in RepResultView the result count is kept for a search near the user, but the
    // location is still left out. The missing result adds event19 to event17.
    QTest::newRow("FindRepNoResultView near me")
        << "FindRepNoResultView"
        << QVariantMap{{"eventType", "findARep"},
                       {"success", "Zero"},
                       {"userLocationDetail", "Paris"}}
        << QVariantMap{{"searchResultCount", "Zero"},
                       {"userLocationDetail", ""},
                       {"events", "event17,event19"},
                       {"findRepResultCount", "FindRepResults:NoResults"}};
    QTest::newRow("FindRepNoResultView by name")
        << "FindRepNoResultView"
        << QVariantMap{{"eventType", "name"}, {"userLocationDetail", "Ann"}}
        << QVariantMap{{"userLocationDetail", "Ann"}, {"findRepType", "name"}};
    QTest::newRow("VideoView") << "VideoView" << brochure({{"savedObjectName", "Clip"}})
                               << QVariantMap{{"savedObjectName", "Clip"},
                                              {"events", "event35"},
                                              {"brochureName", "2015:5:Spring:Full"}};
    // An order count alone does not make a purchase: purchase stays 0, no shipping is recorded and
    // only event57=3 is added to the events text.
    QTest::newRow("OrderConfirmationView with orderCount only")
        << "OrderConfirmationView" << QVariantMap{{"orderCount", 3}}
        << QVariantMap{{"events", ",event57=3"},
                       {"purchase", "0"},
                       {"activityName", "OrderConfirmation"},
                       {"shippingCharges", ""}};
    // The amount is written into the event itself, so 20.5 gives event56=20.5.
    QTest::newRow("QuickPaymentConfirmation")
        << "QuickPaymentConfirmation" << QVariantMap{{"totalAmt", 20.5}, {"quickPayMethod", "Card"}}
        << QVariantMap{{"events", "event55,event56=20.5"}, {"quickPayMethod", "Card"}};
    QTest::newRow("DealsConfirmationView")
        << "DealsConfirmationView" << QVariantMap{{"totalPrice", 9}}
        << QVariantMap{{"events", "event51=9,event53"}};
    QTest::newRow("DealsDetailsView")
        << "DealsDetailsView" << QVariantMap{{"dealOfferDetails", "Lip:7"}}
        << QVariantMap{{"dealOfferDetails", "Lip:7"}, {"events", "event58"}};
    // The step is added to the page name, and hier gets the same text. Only the first step raises
    // event60. The step is given as text here and as a number in the next row, and both must work.
    QTest::newRow("SelfAppointmentView step 1")
        << "SelfAppointmentView" << QVariantMap{{"viewPageName", "Become a Rep"}, {"stepNm", "1"}}
        << QVariantMap{{"pageName", "Become a Rep:Step 1"},
                       {"hier", "Become a Rep:Step 1"},
                       {"events", "event60"}};
    QTest::newRow("SelfAppointmentView step 2")
        << "SelfAppointmentView" << QVariantMap{{"viewPageName", "Become a Rep"}, {"stepNm", 2}}
        << QVariantMap{{"pageName", "Become a Rep:Step 2"}, {"events", ""}};
    // The same view serves the confirmation and the error page, so the page name decides: event61
    // belongs to the confirmation only.
    QTest::newRow("ErrorInfoView confirmation")
        << "ErrorInfoView" << QVariantMap{{"viewPageName", "Become a Rep:Confirmation"}}
        << QVariantMap{{"events", "event61"}};
    QTest::newRow("ErrorInfoView other")
        << "ErrorInfoView" << QVariantMap{{"viewPageName", "Become a Rep:Error"}}
        << QVariantMap{{"events", ""}};
    // The user id is added to the page name of the public profile but not to hier. U1 is the
    // default id of the harness.
    QTest::newRow("public profile")
        << "PublicView" << QVariantMap{{"viewPageName", "RepSocialProfile:PublicView"}}
        << QVariantMap{{"pageName", "RepSocialProfile:PublicView:U1"},
                       {"hier", "RepSocialProfile:PublicView"}};
    // An empty viewPageName counts as given. The page name becomes empty and does not fall back to
    // the view, as it does when the key is missing.
    QTest::newRow("empty viewPageName") << "HelpView" << QVariantMap{{"viewPageName", ""}}
                                        << QVariantMap{{"pageName", ""}, {"hier", ""}};
    QTest::newRow("viewPageName whatever the view")
        << "BrochureListView" << QVariantMap{{"viewPageName", "Help:Rep:Home"}}
        << QVariantMap{{"pageName", "Help:Rep:Home"}};
    // A view that has no row is still sent, under its own name and without events.
    QTest::newRow("page key without a row")
        << "HelpView" << QVariantMap() << QVariantMap{{"pageName", "HelpView"}, {"events", ""}};
}

// Runs one row of the table: a rich hit first, then the hit under test, then the model fields and
// the texts that were sent.
void tst_OmnitureController::pageTable()
{
    QFETCH(QString, view);
    QFETCH(QVariantMap, data);
    QFETCH(QVariantMap, expected);
    startRun();
    // A rich hit before shows that nothing of it is carried over.
    m_harness->track("Orders", "OrderConfirmationView", OC::TRACK_PAGE_LOAD,
                     {{"shippingAmt", 1}, {"taxAmt", 1}, {"products", ";X"}, {"orderId", "O"}});
    m_harness->track("Brochures", view, OC::TRACK_PAGE_LOAD, data);
    // Two page loads must make exactly two calls, so no row may drop its hit or send it twice.
    QCOMPARE(m_harness->analytics.calls.size(), 2);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(field(*m_harness->model, it.key()), it.value().toString());
    // The rows name model fields, not positions. These lines tie the two together by checking that
    // the model's page name, events, products and order id are what went out at positions 6, 20,
    // 16 and 51.
    const QStringList sent = m_harness->lastTexts();
    QCOMPARE(sent.size(), 51);
    QCOMPARE(at(sent, PAGE_NAME), m_harness->model->pageName);
    QCOMPARE(at(sent, 20), m_harness->model->events);
    QCOMPARE(at(sent, 16), m_harness->model->products);
    QCOMPARE(at(sent, 51), m_harness->model->orderID);
    // A page load moves the current page and section. Later clicks and error hits take their page
    // name from here when they bring none.
    QCOMPARE(m_harness->controller->currentPageName, m_harness->model->pageName);
    QCOMPARE(m_harness->controller->currentSection, QStringLiteral("Brochures"));
}

// Each row optionally loads a page first, then sends an error from the section Launch. The last
// column is the section expected in the hit, which is that of the page load and not the one given
// with the error.
void tst_OmnitureController::errorHits_data()
{
    QTest::addColumn<QVariantMap>("pageLoad");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("sentSection");

    // With no page loaded yet, the current name and section are both empty, and all that is left
    // of the page name is the suffix.
    QTest::newRow("before any page load")
        << QVariantMap() << "Launch" << QVariantMap{{"errorCode", "N001"}} << ":Error"
        << "";
    QTest::newRow("after a page load")
        << QVariantMap{{"viewPageName", "Orders:Summary"}} << "Launch"
        << QVariantMap{{"errorCode", "C001"}} << "Orders:Summary:Error"
        << "Orders";
    // A page name in the error data replaces the current one, and the suffix is still added to it.
    QTest::newRow("its own page name")
        << QVariantMap{{"viewPageName", "Orders:Summary"}} << "Launch"
        << QVariantMap{{"errorCode", "BX1"}, {"viewPageName", "Orders:Pin"}} << "Orders:Pin:Error"
        << "Orders";
    // This one name is sent as it stands. Adding the suffix would give
    // Launch:RepLoginErrorPage:Error.
    QTest::newRow("the sign-in error page keeps its name")
        << QVariantMap{{"viewPageName", "Launch:RepLogin"}} << "Launch"
        << QVariantMap{{"errorCode", "BX4"}, {"viewPageName", "Launch:RepLoginErrorPage"}}
        << "Launch:RepLoginErrorPage"
        << "Orders";
    // The profile page put U1 into the current page name when it was loaded, so the suffix comes
    // after the id.
    QTest::newRow("public profile page with the user id")
        << QVariantMap{{"viewPageName", "RepSocialProfile:PublicView"}} << "Launch"
        << QVariantMap{{"errorCode", "A015"}} << "RepSocialProfile:PublicView:U1:Error"
        << "Orders";
}

void tst_OmnitureController::errorHits()
{
    QFETCH(QVariantMap, pageLoad);
    QFETCH(QString, section);
    QFETCH(QVariantMap, data);
    QFETCH(QString, pageName);
    QFETCH(QString, sentSection);
    startRun();
    // An empty map stands for no page load at all, which only the first row uses.
    if (!pageLoad.isEmpty())
        m_harness->track("Orders", "SomeView", OC::TRACK_PAGE_LOAD, pageLoad);
    // Kept for the check at the end: an error hit borrows the current page name but must not
    // change it. Otherwise a second error on Orders:Summary would be sent as
    // Orders:Summary:Error:Error.
    const QString before = m_harness->controller->currentPageName;
    m_harness->track(section, "AddCustomerPopOverView", OC::TRACK_ERROR, data);
    const QStringList sent = m_harness->lastTexts();
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackPageLoad"));
    QCOMPARE(at(sent, SECTION), sentSection);
    QCOMPARE(at(sent, PAGE_NAME), pageName);
    QCOMPARE(at(sent, 43), pageName);
    // The error code is sent unchanged at position 17, together with the error flag true at 18.
    QCOMPARE(at(sent, 17), data.value("errorCode").toString());
    QCOMPARE(at(sent, 18), QStringLiteral("true"));
    QCOMPARE(at(sent, 20), QStringLiteral("event11"));
    QCOMPARE(at(sent, 44), QStringLiteral("0"));
    QCOMPARE(m_harness->controller->currentPageName, before);
    QCOMPARE(m_harness->controller->currentSection, sentSection);
}

// Sends a menu click right after an order confirmation, the hit that fills the most fields, to
// show that the menu click neither inherits from it nor disturbs it.
void tst_OmnitureController::globalNavigationKeepsItsOwnList()
{
    startRun();
    m_harness->track("Orders", "OrderConfirmationView", OC::TRACK_PAGE_LOAD,
                     {{"viewPageName", "Orders:Confirmation"}, {"shippingAmt", 2}, {"taxAmt", 1}});
    m_harness->track("GlobalNav", "GlobalNav:Settings", OC::TRACK_GLOBAL_NAV_CLICK,
                     {{"linkName", "GlobalNav:Settings"}});
    const QStringList sent = m_harness->lastTexts();
    QCOMPARE(at(sent, LINK_VARS), COMMON + ",prop10");
    QCOMPARE(at(sent, LINK_EVENTS), QStringLiteral("none"));
    QCOMPARE(m_harness->model->linkTrackEvents, QStringLiteral("none"));
    QCOMPARE(at(sent, PAGE_NAME), QStringLiteral("GlobalNav:Settings"));
    // In a page load position 45 holds the shipping amount, which was 2 in the hit before. A link
    // has only 49 texts and leaves this one empty.
    QCOMPARE(at(sent, 45), QString());
    // A menu click names itself in its own hit, but the current page stays where it was. Clicks
    // and errors that follow still belong to Orders:Confirmation.
    QCOMPARE(m_harness->controller->currentPageName, QStringLiteral("Orders:Confirmation"));
    QCOMPARE(m_harness->controller->currentSection, QStringLiteral("Orders"));
}

// A menu click without data sends nothing but does raise one warning. An ordinary click or an
// error without data is dropped with no warning.
void tst_OmnitureController::globalNavigationWithoutDataIsOneWarning()
{
    startRun();
    m_harness->track("GlobalNav", "GlobalNav:Settings", OC::TRACK_GLOBAL_NAV_CLICK);
    QVERIFY(m_harness->analytics.calls.isEmpty());
    QCOMPARE(m_harness->recorder->count(AppErrorEvent::APP_WARN), 1);
}

// The columns list, events and linkType are the texts at positions 25, 20 and 21. The map expected
// names model fields, except for linkName, which stands for the text at position 22. Every list
// ends in prop10, and eVar22 comes just before it in the rows whose hit has a campaign number.
void tst_OmnitureController::clickTable_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("linkType");
    QTest::addColumn<QVariantMap>("expected");

    // For rows that check only the texts and no model field.
    const QVariantMap none;
    QTest::newRow("CustomerSubmitWishlistModal")
        << "WishList"
        << "CustomerSubmitWishlistModal" << QVariantMap{{"productID", ";P1;1;5"}} << 0
        << SHOP + ",eVar8,products,events,prop10"
        << "scCheckout,event13"
        << "o" << QVariantMap{{"products", ";P1;1;5"}, {"activityName", "SubmitWishListToRep"}};
    // This view reads the number from campaignNumber instead of campaignNum and keeps it as given,
    // so 05 does not lose its zero. The campaign number field itself stays empty, and there is no
    // eVar22 in the list.
    QTest::newRow("SearchItemRenderer")
        << "Brochures"
        << "SearchItemRenderer"
        << QVariantMap{{"campaignYear", "2015"},
                       {"campaignNumber", "05"},
                       {"brochureName", "Spring"},
                       {"linkType", "d"}}
        << 1 << SHOP + ",eVar8,prop10"
        << "none"
        << "d" << QVariantMap{{"brochureName", "2015:05:Spring"}, {"campaignNumber", ""}};
    // The section CustomerView has no base list, so the list starts with a comma.
    QTest::newRow("CustomerView") << "CustomerView"
                                  << "CustomerView"
                                  << QVariantMap{{"value", "ReptoCust:Email"}, {"linkType", "o"}}
                                  << 1 << ",eVar13,events,prop10"
                                  << "event25"
                                  << "o" << QVariantMap{{"customerRep", "ReptoCust:Email"}};
    // When both keys are present the event type wins: the product is recorded as removed, and the
    // value under cliked is not stored.
    QTest::newRow("WishlistView Remove beats cliked")
        << "WishList"
        << "WishlistView"
        << QVariantMap{{"eventType", "Remove"}, {"cliked", "IHaveARep"}, {"productID", "P1"}} << 0
        << COMMON + ",products,events,prop10"
        << "scRemove"
        << "o" << QVariantMap{{"products", ";P1"}, {"needARepValue", ""}};
    QTest::newRow("WishlistView Save")
        << "WishList"
        << "WishlistView" << QVariantMap{{"eventType", "Save"}, {"productID", "P1"}} << 0
        << COMMON + ",products,events,prop10"
        << "event23"
        << "o" << QVariantMap{{"products", ";P1"}};
    // Submitting passes the product text on as it came, with quantities and prices, whereas Remove
    // and Save turn the bare id P1 into ;P1.
    QTest::newRow("WishlistView SubmitOrder")
        << "WishList"
        << "WishlistView"
        << QVariantMap{{"eventType", "SubmitOrder"}, {"productID", ";P1;1;5,;P2;1;3"}} << 0
        << COMMON + ",eVar8,products,events,prop10"
        << "event21,event13"
        << "o"
        << QVariantMap{{"activityName", "WishlistCheckout"}, {"products", ";P1;1;5,;P2;1;3"}};
    QTest::newRow("WishlistView CreateNewProfile")
        << "WishList"
        << "WishlistView" << QVariantMap{{"eventType", "CreateNewProfile"}} << 0
        << COMMON + ",events,prop10"
        << "event14"
        << "o" << none;
    // Without an event type the value under cliked decides the outcome.
    QTest::newRow("WishlistView cliked") << "WishList"
                                         << "WishlistView" << QVariantMap{{"cliked", "NeedARep"}}
                                         << 0 << COMMON + ",eVar14,events,prop10"
                                         << "event26"
                                         << "o" << QVariantMap{{"needARepValue", "NeedARep"}};
    // Reached when neither an event type nor cliked is given. The link type comes from the data
    // here, and the next row shows that it is o when the data has none.
    QTest::newRow("WishlistView otherwise")
        << "WishList"
        << "WishlistView"
        << QVariantMap{{"createNewProfile", "CreateNewProfile"}, {"linkType", "d"}} << 0
        << COMMON + ",eVar8,events,prop10"
        << "event13,event14"
        << "d" << QVariantMap{{"activityName", "CreateNewProfile"}};
    QTest::newRow("WishlistView link type missing")
        << "WishList"
        << "WishlistView" << QVariantMap{{"createNewProfile", "X"}} << 0
        << COMMON + ",eVar8,events,prop10"
        << "event13,event14"
        << "o" << none;
    // The market in the click data replaces the France of startRun() in the model, even though the
    // hit has no events of its own.
    QTest::newRow("LaunchView market and language")
        << "Launch"
        << "LaunchView"
        << QVariantMap{{"country", "Egypt"}, {"language", "Arabic"}, {"currencyCode", "EGP"}} << 0
        << COMMON + ",prop10"
        << "none"
        << "o"
        << QVariantMap{{"country", "Egypt"}, {"language", "Arabic"}, {"currencyCode", "EGP"}};
    QTest::newRow("RepOptInView in")
        << "Launch"
        << "RepOptInView" << QVariantMap{{"optIn", 1}} << 1 << COMMON + ",eVar7,events,prop10"
        << "event6"
        << "o" << QVariantMap{{"repOptIn", "RepOptIn"}, {"optinOptoutStatus", "OptIn"}};
    QTest::newRow("RepOptInView out")
        << "Launch"
        << "RepOptInView" << QVariantMap{{"optIn", 0}} << 1 << COMMON + ",eVar7,events,prop10"
        << "event6"
        << "o" << QVariantMap{{"repOptIn", "RepOptOut"}, {"optinOptoutStatus", "OptOut"}};
    // The flag may come as a number or as text. The text 0 must mean opted out, so it is not
    // enough to test whether the text is empty.
    QTest::newRow("RepOptInView out, sent as text")
        << "Launch"
        << "RepOptInView" << QVariantMap{{"optIn", "0"}} << 1 << COMMON + ",eVar7,events,prop10"
        << "event6"
        << "o" << QVariantMap{{"repOptIn", "RepOptOut"}, {"optinOptoutStatus", "OptOut"}};
    QTest::newRow("RepOptInView in, sent as text")
        << "Launch"
        << "RepOptInView" << QVariantMap{{"optIn", "1"}} << 1 << COMMON + ",eVar7,events,prop10"
        << "event6"
        << "o" << QVariantMap{{"repOptIn", "RepOptIn"}, {"optinOptoutStatus", "OptIn"}};
    QTest::newRow("Brochure Detail View")
        << "Brochures"
        << "Brochure Detail View" << brochure() << 1 << SHOP + ",eVar22,prop10"
        << "none"
        << "o" << QVariantMap{{"brochureName", "2015:5:Spring:Full"}};
    // No results adds event3 after event7. The page table gives the same two events in the
    // opposite order, and both are compared as exact text.
    QTest::newRow("SearchView without results")
        << "Search"
        << "SearchView" << QVariantMap{{"keyword", "lip"}, {"success", "Zero"}} << 1
        << ",eVar16,eVar17,prop11,prop10"
        << "event7,event3"
        << "o" << QVariantMap{{"searchKeyword", "lip"}, {"searchResultCount", "Zero"}};
    QTest::newRow("SearchView with results")
        << "Search"
        << "SearchView" << QVariantMap{{"keyword", "lip"}, {"success", 4}} << 1
        << ",eVar16,eVar17,prop11,prop10"
        << "event7"
        << "o" << QVariantMap{{"searchResultCount", "4"}};
    // Both download sizes raise event8. A type that is not known, such as Share here, still sends
    // the hit with the full list, and only its events text becomes none.
    const QList<std::pair<QString, QString>> downloads{{"FullSize", "event8"},
                                                       {"SmallSize", "event8"},
                                                       {"view", "event10"},
                                                       {"Cancel", "event12"},
                                                       {"Share", "none"}};
    for (const auto& [type, events] : downloads)
        QTest::addRow("BrochureListView %s", qPrintable(type))
            << "Brochures"
            << "BrochureListView" << brochure({{"eventType", type}}) << 1
            << SHOP + ",events,eVar22,prop10" << events << "o"
            << QVariantMap{{"brochureName", "2015:5:Spring:Full"}, {"campaignNumber", "20155"}};
    // Only the finished download is sent with link type d. The other event types of this view use
    // o.
    QTest::newRow("finished download")
        << "Brochures"
        << "BrochureListView" << brochure({{"eventType", "downloadComplete"}}) << 1
        << SHOP + ",events,eVar22,prop10"
        << "event9"
        << "d" << QVariantMap{{"brochureName", "2015:5:Spring:Full"}, {"campaignNumber", "20155"}};
    // eVar1 to eVar3 are already part of SHOP and are expected a second time after it.
    QTest::newRow("SearchViewAdd") << "Brochures"
                                   << "SearchViewAdd" << QVariantMap{{"productID", "P9"}} << 1
                                   << SHOP + ",eVar1,eVar2,eVar3,products,events,prop10"
                                   << "none"
                                   << "o" << QVariantMap{{"products", ";P9"}};
    // The confirmed opt-out stores the choice in repOptIn but leaves the status field empty.
    // RepOptInOut further down fills both fields, adds prop15 and raises no event.
    QTest::newRow("SocialProfileRepEdit opt-out confirmed")
        << "Settings"
        << "SocialProfileRepEdit"
        << QVariantMap{{"eventType", "RepConfirmOptOutModal"}, {"isRepOptIn", 0}} << 1
        << COMMON + ",eVar7,events,prop10"
        << "event6"
        << "o" << QVariantMap{{"repOptIn", "RepOptOut"}, {"optinOptoutStatus", ""}};
    QTest::newRow("SocialProfileRepEdit save")
        << "RepSocialProfile"
        << "SocialProfileRepEdit" << QVariantMap{{"linkName", "Save"}} << 1 << COMMON + ",prop10"
        << "none"
        << "o" << none;
    QTest::newRow("RepOptInOut ticked")
        << "RepSocialProfile"
        << "RepOptInOut" << QVariantMap{{"isRepOptIn", 1}} << 1 << COMMON + ",eVar7,prop15,prop10"
        << "none"
        << "o" << QVariantMap{{"repOptIn", "RepOptIn"}, {"optinOptoutStatus", "OptIn"}};
    for (const QString& view : {"FindARepView", "FindMyRepView"})
        QTest::addRow("%s", qPrintable(view))
            << "Find a Representative" << view << QVariantMap{{"linkName", "FindRep"}} << 0
            << COMMON + ",prop10"
            << "none"
            << "o" << none;
    // A link name that starts with ViewBy is looked at before the event type. The product of the
    // Remove is therefore not recorded, although products is in the list, and the link name is
    // stored as the orders list.
    QTest::newRow("RepWishlistView ViewBy beats Remove")
        << "Orders"
        << "RepWishlistView"
        << QVariantMap{{"linkName", "ViewBy:Campaign"},
                       {"eventType", "Remove"},
                       {"productID", "P1"}}
        << 1 << "prop1,prop2,prop3,prop4,prop5,prop6,prop7,eVar1,eVar2,eVar3,eVar4,products,prop10"
        << "none"
        << "o" << QVariantMap{{"ordersList", "ViewBy:Campaign"}, {"products", ""}};
    QTest::newRow("RepWishlistView EditedItemAdded")
        << "Orders"
        << "RepWishlistView" << QVariantMap{{"eventType", "EditedItemAdded"}, {"productID", "P1"}}
        << 1 << COMMON + ",products,events,prop10"
        << "scAdd"
        << "o" << QVariantMap{{"products", ";P1"}};
    QTest::newRow("RepWishlistView Remove")
        << "Orders"
        << "RepWishlistView" << QVariantMap{{"eventType", "Remove"}, {"productID", "P1"}} << 1
        << COMMON + ",products,events,prop10"
        << "scRemove"
        << "o" << QVariantMap{{"products", ";P1"}};
    // Submitting from here raises scCheckout and is called OrderCheckOut. The same event type on
    // WishlistView gives event21 and WishlistCheckout.
    QTest::newRow("RepWishlistView SubmitOrder")
        << "Orders"
        << "RepWishlistView" << QVariantMap{{"eventType", "SubmitOrder"}, {"productID", ";P1;1;5"}}
        << 1 << COMMON + ",eVar8,products,events,prop10"
        << "scCheckout,event13"
        << "o" << QVariantMap{{"activityName", "OrderCheckOut"}, {"products", ";P1;1;5"}};
    QTest::newRow("RepWishlistView EditItem")
        << "Orders"
        << "RepWishlistView" << QVariantMap{{"eventType", "EditItem"}} << 1 << COMMON + ",prop10"
        << "none"
        << "o" << none;
    // An event type that is not known gets the longer SHOP list, while EditItem above stays with
    // COMMON.
    QTest::newRow("RepWishlistView otherwise")
        << "Orders"
        << "RepWishlistView" << QVariantMap{{"eventType", "Other"}} << 1 << SHOP + ",prop10"
        << "none"
        << "o" << none;
    // The browse text has the prefix ProductList: here, which the page load of BrochureProducts
    // does not use. The user is a representative, hence the second half.
    QTest::newRow("SpreadProducts")
        << "Brochures"
        << "SpreadProducts" << brochure({{"productData", ";P1,;P2"}}) << 1
        << "prop1,prop2,prop3,prop4,prop5,prop6,prop8,eVar1,eVar2,eVar3,eVar4,eVar6,eVar10,"
           "products,events,eVar22,prop10"
        << "prodView,event16"
        << "o"
        << QVariantMap{{"browseProductList", "ProductList:BrowseByRepresentative"},
                       {"products", ";P1,;P2"},
                       {"brochureName", "2015:5:Spring:Full"}};
    QTest::newRow("CustomerSettingsView")
        << "Settings"
        << "CustomerSettingsView" << QVariantMap{{"linkName", "Reset"}} << 0
        << COMMON + ",events,prop10"
        << "event47"
        << "o" << none;
    // A bag length of 0 means that this product opens the bag, so scOpen is added. event31 marks
    // the user as a representative.
    QTest::newRow("spread list add, representative, empty bag")
        << "Orders"
        << "SpreadProductList" << brochure({{"productID", "P1"}, {"wishlistLength", 0}}) << 1
        << SPREAD_ADD + ",eVar22,prop10"
        << "scAdd,scOpen,event31"
        << "o"
        << QVariantMap{{"products", ";P1"},
                       {"brochureName", "2015:5:Spring:Full"},
                       {"userType", "Representative"}};
    // The bag already holds two lines, so there is no scOpen, and a customer gives event30. The
    // user counts as attached because clickTable() sets hasRep to 1 for every row.
    QTest::newRow("spread list add, attached customer, two lines")
        << "Orders"
        << "SpreadProductList" << brochure({{"productID", "P1"}, {"wishlistLength", 2}}) << 0
        << SPREAD_ADD + ",eVar22,prop10"
        << "scAdd,event30"
        << "o" << QVariantMap{{"userType", "Customer:AttachedUser"}};
    // Without a bag length the add takes the shorter SHOP list and raises event30 even for a
    // representative.
    QTest::newRow("spread list add without wishlistLength")
        << "Orders"
        << "SpreadProductList" << brochure({{"productID", "P1"}}) << 1
        << SHOP + ",products,events,eVar22,prop10"
        << "scAdd,event30"
        << "o" << QVariantMap{{"products", ";P1"}};
    // Quick add stores the link name as well. No brochure data is given, so the brochure name
    // stays empty and eVar22 is missing from the list.
    QTest::newRow("quick add with a bag")
        << "Orders"
        << "QuickAddView"
        << QVariantMap{{"productID", "P1"}, {"wishlistLength", 2}, {"linkName", "QuickAdd:Add"}}
        << 1 << SPREAD_ADD + ",prop10"
        << "scAdd,event31"
        << "o"
        << QVariantMap{{"quickAddRep", "QuickAdd:Add"}, {"products", ";P1"}, {"brochureName", ""}};
    // A quick add that does not know the bag length raises event18 in place of event30 or event31,
    // but keeps the same list, unlike the spread list add above.
    QTest::newRow("quick add without wishlistLength")
        << "Orders"
        << "QuickAddView" << brochure({{"productID", "P1"}, {"linkName", "Add"}}) << 1
        << SPREAD_ADD + ",eVar22,prop10"
        << "scAdd,event18"
        << "o" << QVariantMap{{"quickAddRep", "Add"}, {"campaignNumber", "20155"}};
    // The link name is fixed for this view: the click says Save, and NewCustomerAdded is sent.
    QTest::newRow("AddCustomerPopOverView")
        << "CustomerList"
        << "AddCustomerPopOverView" << QVariantMap{{"linkName", "Save"}} << 1
        << COMMON + ",eVar8,events,prop10"
        << "event14,event49"
        << "o"
        << QVariantMap{{"activityName", "NewProfileCreated"}, {"linkName", "NewCustomerAdded"}};
    // One event for attaching a representative and one for giving one up. Any other type sends the
    // same list with the events text none.
    const QList<std::pair<QString, QString>> profiles{
        {"attachARep", "event36"}, {"notMyRep", "event37"}, {"other", "none"}};
    for (const auto& [type, events] : profiles)
        QTest::addRow("RepProfileView %s", qPrintable(type))
            << "Find a Representative"
            << "RepProfileView" << QVariantMap{{"eventType", type}, {"repNameId", "Ann Lee"}} << 0
            << REP_PROFILE + ",prop10" << events << "o" << QVariantMap{{"repNameId", "Ann Lee"}};
    // The shared item is named from the brochure name, its type and a fixed ending: Spring, Full
    // and Brochure:Share:Facebook. The link name goes to the browse field. evar29 is spelled in
    // lower case in the list, and the comparison is sensitive to that.
    QTest::newRow("brochure shared on the social network")
        << "Brochures"
        << "BrochureView"
        << brochure({{"eventType", "Brochure:Facebook"},
                     {"linkName", "Brochure:Rep:Gallery:Facebook"},
                     {"socialSharing", "Facebook"}})
        << 1 << SHOP + ",prop8,eVar6,eVar10,prop13,eVar19,evar29,events,eVar22,prop10"
        << "event33"
        << "o"
        << QVariantMap{{"sharedItemName", "Spring:Full:Brochure:Share:Facebook"},
                       {"multimediaSocialSharing", "Spring:Full:Brochure:Share:Facebook"},
                       {"browseProductList", "Brochure:Rep:Gallery:Facebook"},
                       {"socialSharing", "Facebook"},
                       {"brochureName", "2015:5:Spring:Full"}};
    // Without a year neither the brochure nor the shared item is named, though the share itself is
    // still counted with event33.
    QTest::newRow("share without year")
        << "Brochures"
        << "BrochureView"
        << QVariantMap{{"eventType", "Brochure:Facebook"},
                       {"brochureName", "Spring"},
                       {"linkName", "Share"}}
        << 1 << SHOP + ",prop8,eVar6,eVar10,prop13,eVar19,evar29,events,prop10"
        << "event33"
        << "o" << QVariantMap{{"brochureName", ""}, {"sharedItemName", ""}, {"campaignNumber", ""}};
    // Sharing by e-mail has its own event and ending and leaves eVar19 out of the list. The value
    // under socialSharing is given but must not be stored.
    QTest::newRow("brochure shared by e-mail")
        << "Brochures"
        << "BrochureView" << brochure({{"eventType", "Brochure:Email"}, {"socialSharing", "Mail"}})
        << 1 << SHOP + ",prop8,eVar6,eVar10,prop13,evar29,events,eVar22,prop10"
        << "event34"
        << "o"
        << QVariantMap{{"sharedItemName", "Spring:Full:Brochure:Email"}, {"socialSharing", ""}};
    // One field takes the name of whatever was deleted: the brochure name here, the contact name
    // in the next row. Both raise event46.
    QTest::newRow("brochure deleted")
        << "Brochures"
        << "BrochureView" << brochure({{"eventType", "Brochure:Delete"}}) << 1
        << BROCHURE_DELETE + ",eVar22,prop10"
        << "event46"
        << "o" << QVariantMap{{"deleteContactNameID", "Spring"}};
    QTest::newRow("contact deleted")
        << "Brochures"
        << "BrochureView"
        << QVariantMap{{"eventType", "Brochure:Delete:Contact"}, {"contactName", "Ann"}} << 1
        << BROCHURE_DELETE + ",prop10"
        << "event46"
        << "o" << QVariantMap{{"deleteContactNameID", "Ann"}};
    QTest::newRow("BrochureView otherwise")
        << "Brochures"
        << "BrochureView" << QVariantMap{{"eventType", "Other"}} << 1 << SHOP + ",prop10"
        << "none"
        << "o" << none;
    // The products are read from productIds, and event14 is raised on top of the two events that
    // submitting from RepWishlistView gives.
    QTest::newRow("MyOrderDetailView")
        << "Orders"
        << "MyOrderDetailView"
        << QVariantMap{{"productIds", ";P1;1;5"}, {"activityName", "OrderCheckOut"}} << 1
        << COMMON + ",eVar8,products,events,prop10"
        << "scCheckout,event13,event14"
        << "o" << QVariantMap{{"products", ";P1;1;5"}, {"activityName", "OrderCheckOut"}};
    // Four order pages share one outcome. Which of them was used shows in nameofTypeAdded and not
    // in the events.
    for (const QString& view :
         {"OffersView", "BrochurePacksView", "DemoItemsView", "RepOnlyMaterialsView"})
        QTest::addRow("%s", qPrintable(view))
            << "Orders" << view
            << QVariantMap{{"products", ";L1;2;3"}, {"nameofTypeAdded", "Offers"}} << 1
            << COMMON + ",evar27,products,events,prop10"
            << "event41"
            << "o" << QVariantMap{{"products", ";L1;2;3"}, {"nameofTypeAdded", "Offers"}};
    QTest::newRow("OrderSummaryView")
        << "Orders"
        << "OrderSummaryView" << QVariantMap{{"linkName", "Continue"}} << 1 << COMMON + ",prop10"
        << "none"
        << "o" << none;
    QTest::newRow("OrderHistory") << "Orders"
                                  << "OrderHistory" << QVariantMap{{"linkName", "ViewInvoice"}} << 1
                                  << COMMON + ",prop10"
                                  << "none"
                                  << "o" << none;
    // The value of the order is written into the event as event48=25.5 and kept in the field for
    // accepted orders. The one for rejected orders must stay empty.
    QTest::newRow("pending order accepted") << "Orders"
                                            << "CustPendingOrderDetail"
                                            << QVariantMap{{"eventType", "OrderAceptedByRep"},
                                                           {"orderValueAccepted", 25.5},
                                                           {"orderType", "Regular"},
                                                           {"repNameId", "R1"}}
                                            << 1
                                            << "prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,"
                                               "eVar2,eVar3,eVar4,eVar23,eVar26,events,"
                                               "prop10"
                                            << "event39,event48=25.5"
                                            << "o"
                                            << QVariantMap{{"orderValueOnAcceptOffer", "25.5"},
                                                           {"orderType", "Regular"},
                                                           {"repNameId", "R1"},
                                                           {"orderValueOnRejectOffer", ""}};
    // The amount comes under the same key orderValueAccepted as for an accepted order, but it goes
    // to the field for rejected orders and into event50. eVar25 takes the place of eVar23 in the
    // list.
    QTest::newRow("pending order rejected")
        << "Orders"
        << "CustPendingOrderDetail"
        << QVariantMap{{"eventType", "OrderRejectedByRep"},
                       {"orderValueAccepted", 25.5},
                       {"rejectReason", "Late"},
                       {"repNameId", "R1"}}
        << 1
        << "prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,eVar2,eVar3,eVar4,eVar25,eVar26,"
           "events,"
           "prop10"
        << "event40,event50=25.5"
        << "o"
        << QVariantMap{
               {"orderValueOnRejectOffer", "25.5"}, {"rejectReason", "Late"}, {"orderType", ""}};
    QTest::newRow("pending order otherwise")
        << "Orders"
        << "CustPendingOrderDetail" << QVariantMap{{"eventType", "Open"}} << 1
        << "prop1,prop2,prop3,prop4,prop5,prop6,prop12,eVar1,eVar2,eVar3,eVar4,prop10"
        << "none"
        << "o" << none;
    // The campaign number is given ready made and copied as it is, so no year is needed for eVar22
    // to be in the list.
    QTest::newRow("StartOrder")
        << "Orders"
        << "StartOrder" << QVariantMap{{"campaignNumber", "201505"}, {"orderType", "Regular"}} << 1
        << COMMON + ",eVar23,events,eVar22,prop10"
        << "event38"
        << "o" << QVariantMap{{"campaignNumber", "201505"}, {"orderType", "Regular"}};
    // The pageName in the data is not used for the hit. It goes out under the current page,
    // Home:Landing.
    QTest::newRow("badge click")
        << "Notifications"
        << "Notifications"
        << QVariantMap{{"pageName", "Badging"},
                       {"linkName", "Badging:MenuIcon"},
                       {"appNotificationType", "MenuIcon"}}
        << 1
        << "prop1,prop2,prop3,prop4,prop5,prop6,prop14,eVar1,eVar2,eVar3,eVar4,eVar20,events,prop10"
        << "event28"
        << "o" << QVariantMap{{"pageName", "Home:Landing"}, {"appNotificationType", "MenuIcon"}};
    QTest::newRow("MyFavorites") << "Brochures"
                                 << "MyFavorites" << brochure({{"savedObjectName", "Clip"}}) << 1
                                 << COMMON + ",eVar8,eVar6,eVar21,eVar22,prop10"
                                 << "none"
                                 << "o"
                                 << QVariantMap{{"savedObjectName", "Clip"},
                                                {"campaignNumber", "20155"}};
    QTest::newRow("DealsDetailsView")
        << "Deal Central"
        << "DealsDetailsView" << QVariantMap{{"dealOfferDetails", "Lip:7"}} << 1
        << COMMON + ",eVar34,events,prop10"
        << "event59"
        << "o" << QVariantMap{{"dealOfferDetails", "Lip:7"}};
    // The name events is in the list although no event is raised, so the list and the events text
    // have to be checked separately.
    QTest::newRow("DealsConfirmationView")
        << "Deal Central"
        << "DealsConfirmationView" << QVariantMap{{"productId", "P1"}} << 1
        << COMMON + ",events,prop10"
        << "none"
        << "o" << none;
    // A viewPageName in the click data names the page of this one hit. clickTable() then checks
    // that the current page has not moved.
    QTest::newRow("QuickPayView") << "Quick Pay"
                                  << "QuickPayView"
                                  << QVariantMap{{"viewPageName", "QuickPay:Landing"}} << 1
                                  << COMMON + ",events,prop10"
                                  << "none"
                                  << "o" << QVariantMap{{"pageName", "QuickPay:Landing"}};
    // The view replaces the given page name. The list of orders is stored as compact JSON text.
    // The expected linkName is empty, which also keeps clickTable() from adding its default, so
    // position 22 must be empty.
    QTest::newRow("place order") << "Orders"
                                 << "RepSubmitOrder"
                                 << QVariantMap{{"ordTyp", "Regular"},
                                                {"pageName", "Orders:Submit"},
                                                {"ordIdList",
                                                 QVariantList{QVariantMap{{"ordId", "O1"}}}}}
                                 << 1 << COMMON + ",evar27,products,events,prop10"
                                 << "event41"
                                 << "o"
                                 << QVariantMap{{"pageName", "RepSubmitOrder"},
                                                {"orderType", "Regular"},
                                                {"ordersList", "[{\"ordId\":\"O1\"}]"},
                                                {"linkName", ""}};
    // A view without a row of its own still sends the base list of its section, with no events.
    QTest::newRow("Settings view without a row")
        << "Settings"
        << "RepResetAppModal" << QVariantMap{{"linkName", "Settings:Reset"}} << 1
        << COMMON + ",prop10"
        << "none"
        << "o" << none;
    // The data asks for link type d, and o is sent all the same.
    QTest::newRow("help e-mail sent as o")
        << "Help"
        << "AboutBexaLanding" << QVariantMap{{"linkType", "d"}, {"linkName", "Help:Email"}} << 1
        << COMMON + ",prop10"
        << "none"
        << "o" << none;
    // This section has neither a base list nor a base events text. The list is only the comma and
    // prop10, and the events text is empty where other sections send none.
    QTest::newRow("section without base lists")
        << "Become a Rep"
        << "UserTypeView" << QVariantMap{{"linkName", "Become a Rep:Homelink"}} << 0 << ",prop10"
        << ""
        << "o" << none;
}

// Loads a home page, sends the click of the row and checks its texts first and the model fields
// after that.
void tst_OmnitureController::clickTable()
{
    QFETCH(QString, section);
    QFETCH(QString, view);
    QFETCH(QVariantMap, data);
    QFETCH(int, isRep);
    QFETCH(QString, list);
    QFETCH(QString, events);
    QFETCH(QString, linkType);
    QFETCH(QVariantMap, expected);
    startRun();
    // hasRep is 1 for every row, so a customer is always an attached one.
    m_harness->setUser(isRep, 1);
    // Gives the current page a known name. The rows can then tell a click that falls back to it
    // from one that brings its own.
    m_harness->track("Launch", "HomeView", OC::TRACK_PAGE_LOAD, {{"viewPageName", "Home:Landing"}});
    // Rows that say nothing about a link name get a default one, so the check of position 22
    // compares a real text for them too.
    if (!data.contains("linkName") && !expected.contains("linkName"))
        data.insert("linkName", QStringLiteral("Link:Name"));
    m_harness->track(section, view, OC::TRACK_CLICK, data);
    QCOMPARE(m_harness->analytics.calls.size(), 2);
    QCOMPARE(m_harness->lastName(), QStringLiteral("trackLink"));
    const QStringList sent = m_harness->lastTexts();
    QCOMPARE(sent.size(), 49);
    QCOMPARE(at(sent, SECTION), section);
    QCOMPARE(at(sent, LINK_VARS), list);
    QCOMPARE(at(sent, LINK_EVENTS), events);
    QCOMPARE(at(sent, LINK_TYPE), linkType);
    // take() removes the entry from the map, because the link name is checked as a sent text and
    // must not be looked up as a model field by the loop below. Without an entry the name in the
    // data has to arrive unchanged.
    const QString linkName = expected.contains("linkName") ? expected.take("linkName").toString()
                                                           : data.value("linkName").toString();
    QCOMPARE(at(sent, LINK_NAME), linkName);
    // A row that does not name a page expects its viewPageName or, failing that, the page loaded
    // before the click. Every row thereby checks its page name.
    if (!expected.contains("pageName"))
        expected.insert("pageName", data.value("viewPageName", "Home:Landing"));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(field(*m_harness->model, it.key()), it.value().toString());
    // As in pageTable(), what was sent must agree with what the model holds. For the user type
    // this means the three-valued text.
    QCOMPARE(at(sent, PAGE_NAME), m_harness->model->pageName);
    QCOMPARE(at(sent, USER_TYPE), m_harness->model->userType);
    // A click never moves the current page or section, whatever page name or section it brings
    // itself.
    QCOMPARE(m_harness->controller->currentPageName, QStringLiteral("Home:Landing"));
    QCOMPARE(m_harness->controller->currentSection, QStringLiteral("Launch"));
}

// Picks another market by a click, then sends one hit of each other kind. The click itself and the
// three hits after it must all carry the new market and nothing of the France set by startRun().
void tst_OmnitureController::marketAndLanguageClickRidesOnLaterHits()
{
    startRun();
    m_harness->track("Launch", OC::VIEW_SELECT_MARKET_LANGUAGE, OC::TRACK_CLICK,
                     {{"country", "Egypt"},
                      {"language", "Arabic"},
                      {"currencyCode", "EGP"},
                      {"linkName", "SelectMarketAndLanguage:ArrowClicked"}});
    m_harness->track("Launch", "UserTypeView", OC::TRACK_PAGE_LOAD,
                     {{"viewPageName", "Launch:SelectUserType"}});
    m_harness->track("Launch", "UserTypeView", OC::TRACK_ERROR, {{"errorCode", "BX1"}});
    m_harness->track("Launch", "UserTypeView", OC::TRACK_CLICK, {{"linkName", "Skip"}});
    QCOMPARE(m_harness->analytics.calls.size(), 4);
    for (const FakeAnalyticsExtension::Call& call : m_harness->analytics.calls) {
        // Error hits have this name as well, so page is true for two of the four calls.
        const bool page = call.name == "trackPageLoad";
        QCOMPARE(at(call.texts, 4), QStringLiteral("Egypt"));
        QCOMPARE(at(call.texts, 7), QStringLiteral("Arabic"));
        // The country and the language sit at the same positions in both kinds of call, but the
        // currency does not.
        QCOMPARE(at(call.texts, page ? 39 : 43), QStringLiteral("EGP"));
    }
}

void tst_OmnitureController::nothingIsSentBeforeTheDispatcher()
{
    // The harness is built by hand, without startRun(), because the bus must not yet be given to
    // the controller.
    m_harness = std::make_unique<AnalyticsHarness>(true, false);
    m_harness->track("Launch", "LaunchView", OC::TRACK_PAGE_LOAD);
    m_harness->track("Launch", "LaunchView", OC::TRACK_CLICK, {{"linkName", "X"}});
    QVERIFY(m_harness->analytics.calls.isEmpty());
    // The only events on the bus are those of the reachability monitor. The two calls thus left no
    // trace there, not even a warning.
    QCOMPARE(m_harness->recorder->events().size(),
             m_harness->recorder->count(NetworkEvent::NETWORK_CONNECTION_STATUS) +
                 m_harness->recorder->count(NetworkEvent::NETWORK_CHANGED));
    m_harness->controller->attachDispatcher(&m_harness->bus);
    m_harness->track("Launch", "LaunchView", OC::TRACK_PAGE_LOAD);
    // One call and not three: what was tracked before the bus was attached is lost and not sent
    // later.
    QCOMPARE(m_harness->analytics.calls.size(), 1);
}

// Three calls that must vanish silently: an unknown action, although it has data, and a click and
// an error without data. The warning count is checked as well, since a menu click without data
// does raise one.
void tst_OmnitureController::unknownActionsAndClicksWithoutDataAreDropped()
{
    startRun();
    m_harness->track("Launch", "LaunchView", QStringLiteral("trackSomething"), {{"linkName", "X"}});
    m_harness->track("Launch", "LaunchView", OC::TRACK_CLICK);
    m_harness->track("Launch", "LaunchView", OC::TRACK_ERROR);
    QVERIFY(m_harness->analytics.calls.isEmpty());
    QCOMPARE(m_harness->recorder->count(AppErrorEvent::APP_WARN), 0);
    // A page load needs no data.
    m_harness->track("Launch", "LaunchView", OC::TRACK_PAGE_LOAD);
    QCOMPARE(at(m_harness->lastTexts(), PAGE_NAME), QStringLiteral("LaunchView"));
}

// A page load is sent with or without data, so its row only confirms that an empty map does no
// harm. The other three actions are sent only if the empty map counts as data.
void tst_OmnitureController::emptyDataObjectIsData_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("click") << OC::TRACK_CLICK;
    QTest::newRow("error") << OC::TRACK_ERROR;
    QTest::newRow("menu click") << OC::TRACK_GLOBAL_NAV_CLICK;
    QTest::newRow("page load") << OC::TRACK_PAGE_LOAD;
}

// The empty object is data: each hit that needs data is sent with it, nothing goes wrong.
void tst_OmnitureController::emptyDataObjectIsData()
{
    QFETCH(QString, action);
    startRun();
    bool withData = false;
    QObject listener;
    // Listens on the bus under the same action, which shows the event as the tracker sends it.
    // This separates a tracker that loses the empty map from a controller that turns it down.
    m_harness->bus.on(
        EventKey{OmnitureEvent::CLASS, action}, &listener,
        EventBus::Handler([&](const Event& event) { withData = event.data().isValid(); }));

    m_harness->track("Launch", "LaunchView", action, QVariantMap());

    // A QVariant holding an empty map is valid, while a default one is not. That difference is
    // what tells empty data from no data.
    QVERIFY(withData);
    QCOMPARE(m_harness->analytics.calls.size(), 1);
    QCOMPARE(m_harness->recorder->count(AppErrorEvent::APP_WARN), 0);
}

// No window is opened here, but the reachability probe needs an event loop, which the core
// application provides.
QTEST_GUILESS_MAIN(tst_OmnitureController)
#include "tst_OmnitureController.moc"
