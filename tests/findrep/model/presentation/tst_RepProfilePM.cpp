/*
 * Opens the representative's profile with different data, flags and settings, and checks which
 * form it takes, what it shows and what a tap sets in motion. The main path is the shop-with-me
 * tap, which records the click, obtains the profile, fills the user record and ends in the
 * brochure, the web ordering view or a reload for the bag. Profile and brochure models are fakes
 * that log their calls, so the tests compare call lists and event order. Flags in the shared
 * configuration steer the form and are changed by the model, so a test sets them before open().
 */
#include "brochure/catalogue/model/IBrochureModel.h"
#include "content/model/IZantModel.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "findrep/FindRepHarness.h"
#include "findrep/FindRepProfileFakes.h"
#include "findrep/model/presentation/RepProfilePM.h"
#include "launch/model/ISyncBrochures.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/IRepPublicProfile.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QTest>

namespace {
// The common starting record, complete enough for a name, a phone line and an e-mail line. It says
// "N" to web ordering, so tests that end there must get their answer from somewhere else.
RepProfileVO rep(const QString& acctNr = "R42")
{
    RepProfileVO r;
    r.acctNr = acctNr;
    r.frstNm = "Ann";
    r.lastNm = "Lee";
    r.phone = "0113 496 0000";
    r.emailAddrTxt = "ann@example.com";
    r.isZantREP = "N";
    return r;
}

// Builds the value of the field list setting. Only the name of each item is filled in, which is
// enough for the profile to decide which lines to show.
QList<FieldItemVO> fieldsNamed(const QStringList& names)
{
    QList<FieldItemVO> fields;
    for (const QString& name : names) {
        FieldItemVO field;
        field.name = name;
        fields.append(field);
    }
    return fields;
}
} // namespace

class tst_RepProfilePM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void forms_data();
    void forms();
    void analyticsNames_data();
    void analyticsNames();
    void profileLines_data();
    void profileLines();
    void contactEntries_data();
    void contactEntries();
    void photoOnlyFromTheWeb_data();
    void photoOnlyFromTheWeb();
    void withoutARecordNothingToOffer();
    void setUpBranch();
    void tapFromCustomerSettingsRunsTheWholeSetUpAgain();
    void loadedWebOrderingFlagOpensTheWebOrderingView_data();
    void loadedWebOrderingFlagOpensTheWebOrderingView();
    void webOrderingMarketTakesTheChosenRecord();
    void bagBranch();
    void tapDuringASyncOnlyRecords();
    void refusedLoadLeavesTheUserRecord();
    void notMyRepresentative();
    void clicksNameTheRepresentative_data();
    void clicksNameTheRepresentative();
    void showWishlistClearsTheOrigin();

private:
    RepProfilePM* open(const QVariantMap& data);
    QStringList raised() const;

    std::unique_ptr<FindRepHarness> h;
    // Both fakes belong to the harness's context; the pointers are set during start() and are
    // invalid after cleanup().
    FakeProfiles* profiles = nullptr;
    FakeBrochures* brochures = nullptr;
    // Shared by all tests of this object. init() sets the first view again, so each test starts
    // from the result list.
    ViewNavigator navigator;
};

void tst_RepProfilePM::init()
{
    h = std::make_unique<FindRepHarness>();
    // Has to be in place before start(). The fakes are registered under the bean names of the
    // models they replace.
    h->moreBeans = [this](Context& c) {
        profiles = c.add<FakeProfiles>("repProfileModel");
        brochures = c.add<FakeBrochures>("brochureModel");
        c.add<GlobalViewManager>("globalViewManager");
    };
    QVERIFY(h->start());
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("RepResultView");
    // The loader is static, so a test that leaves it open, as bagBranch() does, would affect the
    // next one.
    LoadingManager::hideBusyLoader();
}

void tst_RepProfilePM::cleanup()
{
    LoadingManager::hideBusyLoader();
    h.reset();
}

// Makes a new model on each call and hands it the data a view would get. Flags and settings have
// to be set beforehand, as opening can read and clear them.
RepProfilePM* tst_RepProfilePM::open(const QVariantMap& data)
{
    RepProfilePM* pm = h->context->create<RepProfilePM>(this);
    pm->open(data);
    return pm;
}

// The app-wide events of a shop-with-me run, in order.
QStringList tst_RepProfilePM::raised() const
{
    // Filters by prefix and keeps order and repetitions, so tests can compare whole sequences.
    // Events of other classes, such as AppDataEvent, are left out.
    QStringList names;
    for (const QString& name : h->recorder->names()) {
        if (name.startsWith("AppEvent.") || name.startsWith("GlobalEvents.") ||
            name.startsWith("ViewEvent."))
            names << name;
    }
    return names;
}

// The last column is the menu flag after opening: it is used up when the menu form is chosen and
// stays set when web ordering is chosen first.
void tst_RepProfilePM::forms_data()
{
    QTest::addColumn<bool>("fromZant");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("isFindARepResult");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("menuFlagAfter");

    QTest::newRow("web ordering") << true << false << false << "webOrdering"
                                  << "rep_profile_header" << false;
    // A search result overrides the web ordering flag, since the customer is still choosing a
    // representative.
    QTest::newRow("web ordering flag, but a search result") << true << false << true << "shopWithMe"
                                                            << "settings_bar_header" << false;
    // The flag works once: opening turns it off, so the next profile does not take the menu form
    // by accident.
    QTest::newRow("menu, flag cleared when read") << false << true << false << "menu"
                                                  << "rep_profile_header" << false;
    // Web ordering is tested first, so the menu flag is not consumed and is still true afterwards.
    QTest::newRow("web ordering wins over the menu") << true << true << false << "webOrdering"
                                                     << "rep_profile_header" << true;
    QTest::newRow("shop with me") << false << false << true << "shopWithMe"
                                  << "settings_bar_header" << false;
}

void tst_RepProfilePM::forms()
{
    QFETCH(bool, fromZant);
    QFETCH(bool, fromMenu);
    QFETCH(bool, isFindARepResult);
    // Both flags are written before opening because the choice of the form depends on them.
    h->config->isRepViewFromZant = fromZant;
    h->config->isRepViewFromMenu = fromMenu;
    RepProfilePM* pm =
        open({{"selectedRep", QVariant::fromValue(rep())}, {"isFindARepResult", isFindARepResult}});
    QTEST(pm->form(), "form");
    QTEST(pm->titleKey(), "title");
    QTEST(h->config->isRepViewFromMenu, "menuFlagAfter");
    // Each form offers its own actions: shop with me in one, the contact bar in the menu form
    // alone, and "not mine" in the two forms for a representative already chosen.
    QCOMPARE(pm->shopWithMeShown(), pm->form() == "shopWithMe");
    QCOMPARE(pm->contactBarShown(), pm->form() == "menu");
    QCOMPARE(pm->notMineShown(), pm->form() != "shopWithMe");
}

// Both search types count as finding a representative. The menu type and an empty type fall under
// the settings section.
void tst_RepProfilePM::analyticsNames_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("page");
    QTest::newRow("find a rep") << "FindARep"
                                << "Find a Representative"
                                << "Find a Representative:View Representative Profile";
    QTest::newRow("find my rep") << "FindMyRep"
                                 << "Find a Representative"
                                 << "Find a Representative:View Representative Profile";
    QTest::newRow("menu") << "CustomerView"
                          << "Settings"
                          << "Settings:RepView";
    QTest::newRow("reassignment push") << ""
                                       << "Settings"
                                       << "Settings:RepView";
}

void tst_RepProfilePM::analyticsNames()
{
    QFETCH(QString, type);
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", type}});
    QTEST(pm->viewSection(), "section");
    QTEST(pm->viewPageName(), "page");
}

// The field list decides which lines may appear and the record supplies the values. A line that is
// not listed or has no value is expected as an empty text, so each row names all six.
void tst_RepProfilePM::profileLines_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QStringList>("lines");

    const QStringList all{"vanityName", "emailAddrTxt", "phoneNr",   "aboutMe",
                          "addrCityNm", "cntyNm",       "addrZipCd", "addrStCd"};
    const QVariantMap full{{"vanityName", "annlee"},     {"addrCityStateCD", "Leeds, WY"},
                           {"addrCityNm", "Leeds"},      {"addrStCd", "WY"},
                           {"cntyNm", "West Yorkshire"}, {"addrZipCd", "LS1"},
                           {"aboutMe", "<b>Hi</b>"},     {"mobileSTDCode", "+44"}};
    // vanity, e-mail, phone, city and state, county and postal code, about me
    QTest::newRow("everything") << all << full
                                << QStringList{"\"annlee\"", "ann@example.com",     "0113 496 0000",
                                               "Leeds, WY",  "West Yorkshire, LS1", "<b>Hi</b>"};
    // With mobileSTDCode listed, the prefix goes straight in front of the number without a blank:
    // "+44" and "0113 496 0000" give "+440113 496 0000".
    QTest::newRow("dialling prefix appended")
        << QStringList{"phoneNr", "mobileSTDCode"} << full
        << QStringList{"", "", "+440113 496 0000", "", "", ""};
    // The comma between county and postal code appears only when both have a value; this row and
    // the next have one each.
    QTest::newRow("county without postal code")
        << QStringList{"cntyNm", "addrZipCd"} << QVariantMap{{"cntyNm", "Kent"}}
        << QStringList{"", "", "", "", "Kent", ""};
    QTest::newRow("postal code without county")
        << QStringList{"cntyNm", "addrZipCd"} << QVariantMap{{"addrZipCd", "CT1"}}
        << QStringList{"", "", "", "", "CT1", ""};
    // The record has city, state and the combined text, yet only the listed part is shown, so the
    // combined text is not used here.
    QTest::newRow("city only, state only")
        << QStringList{"addrCityNm"} << full << QStringList{"", "", "", "Leeds", "", ""};
    QTest::newRow("state only") << QStringList{"addrStCd"} << full
                                << QStringList{"", "", "", "WY", "", ""};
    // No value means no quotation marks either; the line is empty and not a pair of quotes.
    QTest::newRow("empty vanity name")
        << QStringList{"vanityName"} << QVariantMap{} << QStringList{"", "", "", "", "", ""};
    QTest::newRow("no field list") << QStringList{} << full << QStringList{"", "", "", "", "", ""};
}

void tst_RepProfilePM::profileLines()
{
    QFETCH(QStringList, fields);
    QFETCH(QVariantMap, record);
    h->setSetting(&AppConfigVO::socialProfileFieldList, fieldsNamed(fields));
    // Goes through a map so that a row can name any field of the record. Values of the row replace
    // those from rep(), and the others, such as name and phone, remain.
    QVariantMap data = Records::toMap(rep());
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        data.insert(it.key(), it.value());
    RepProfilePM* pm =
        open({{"selectedRep", QVariant::fromValue(Records::fromMap<RepProfileVO>(data))}});
    // The name does not depend on the field list and is there even in the row without any fields.
    QCOMPARE(pm->nameText(), QString("Ann Lee"));
    const QStringList shown{pm->vanityText(),    pm->emailText(),     pm->phoneText(),
                            pm->cityStateText(), pm->countyZipText(), pm->aboutMeText()};
    QTEST(shown, "lines");
}

// Entries are expected in the order phone, message, mail. A message needs both a phone number and
// the permission.
void tst_RepProfilePM::contactEntries_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<double>("allowTextMessage");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("call, message, mail")
        << "0113" << 1.0 << "a@b.c" << QStringList{"type_phone", "type_msg", "type_email"};
    QTest::newRow("no text messages") << "0113" << 0.0 << "" << QStringList{"type_phone"};
    // Text messages are allowed here, but without a number there is neither a call nor a message
    // entry.
    QTest::newRow("mail only") << "" << 1.0 << "a@b.c" << QStringList{"type_email"};
}

// The field list has no "phoneNr": no phone line, yet the bar still calls.
void tst_RepProfilePM::contactEntries()
{
    QFETCH(QString, phone);
    QFETCH(double, allowTextMessage);
    QFETCH(QString, email);
    h->config->isRepViewFromMenu = true;
    // Lists the e-mail alone, which separates the two sources: lines follow this list, the contact
    // bar follows the record.
    h->setSetting(&AppConfigVO::socialProfileFieldList, fieldsNamed({"emailAddrTxt"}));
    RepProfileVO r = rep();
    r.phone = phone;
    r.allowTextMessage = allowTextMessage;
    r.emailAddrTxt = email;
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(r)}});
    QStringList kinds;
    for (const QVariant& entry : pm->contactEntries())
        kinds << entry.toMap().value("type").toString();
    QTEST(kinds, "kinds");
    QVERIFY(pm->phoneText().isEmpty());
    QVERIFY(pm->contactBarShown());
}

// Web addresses are passed on in either scheme. Everything else gives an empty text, except a
// packaged image in demonstration mode.
void tst_RepProfilePM::photoOnlyFromTheWeb_data()
{
    QTest::addColumn<QString>("photoUrl");
    QTest::addColumn<QString>("serviceMode");
    // "<packaged>": the packaged image's file.
    QTest::addColumn<QString>("shown");
    QTest::newRow("https") << "https://img.example.com/a.jpg"
                           << "LIVE"
                           << "https://img.example.com/a.jpg";
    QTest::newRow("http") << "http://img.example.com/a.jpg"
                          << "LIVE"
                          << "http://img.example.com/a.jpg";
    QTest::newRow("empty") << ""
                           << "LIVE"
                           << "";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "LIVE"
                                << "";
    QTest::newRow("no scheme") << "a.jpg"
                               << "LIVE"
                               << "";
    QTest::newRow("packaged image when live") << "assets/images/a.svg"
                                              << "LIVE"
                                              << "";
    // The same path as in the row above; the service mode alone decides that it now resolves to a
    // file.
    QTest::newRow("packaged image in demonstration mode") << "assets/images/a.svg"
                                                          << "DEMO"
                                                          << "<packaged>";
    // A path that climbs out of the assets folder is refused even in demonstration mode, although
    // it begins like a packaged image.
    QTest::newRow("out of the assets") << "assets/../a.svg"
                                       << "DEMO"
                                       << "";
}

void tst_RepProfilePM::photoOnlyFromTheWeb()
{
    QFETCH(QString, photoUrl);
    QFETCH(QString, serviceMode);
    QFETCH(QString, shown);
    h->setSetting(&AppConfigVO::serviceMode, serviceMode);
    // The folder of the assets is known only at run time, so the table holds a marker that is
    // replaced here by the real file address.
    if (shown == "<packaged>")
        shown = QUrl::fromLocalFile(h->assets->filePath("images/a.svg")).toString();
    RepProfileVO r = rep();
    r.photoUrl = photoUrl;
    QCOMPARE(open({{"selectedRep", QVariant::fromValue(r)}})->photoUrl(), shown);
}

void tst_RepProfilePM::withoutARecordNothingToOffer()
{
    h->config->isRepViewFromMenu = true;
    // Opened from the menu but without selectedRep: the form alone is not enough for the contact
    // bar, it also needs a record.
    RepProfilePM* menu = open({{"type", "CustomerView"}});
    QVERIFY(!menu->hasRep());
    QVERIFY(!menu->contactBarShown());
    QVERIFY(menu->contactEntries().isEmpty());
    QVERIFY(menu->nameText().isEmpty());
    // The first opening has used up the menu flag, so this one takes the shop-with-me form and
    // must still hide its button.
    RepProfilePM* shop = open({});
    QVERIFY(!shop->shopWithMeShown());
    // Called directly although the button is hidden, to show that both methods do nothing without
    // a record: no profile is loaded and no event is raised.
    shop->shopWithMeTapped();
    shop->checkCustAssociationWithRep();
    QVERIFY(profiles->calls.isEmpty());
    QVERIFY(raised().isEmpty());
}

// The full set-up after a search, with no origin recorded in shopWithMeFrom. The fake answers
// within the call, so everything can be checked right after the tap.
void tst_RepProfilePM::setUpBranch()
{
    profiles->loaded = rep();
    // Left over from an earlier visit in this scenario. The search result takes precedence when
    // opening, and the tap has to clear the flag.
    h->config->isRepViewFromZant = true;
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())},
                             {"type", "FindARep"},
                             {"isFindARepResult", true}});
    pm->shopWithMeTapped();

    QCOMPARE(profiles->calls, QStringList{"loadRepPublicProfile(R42)"});
    // The order is part of the contract checked here: the set-up is announced first, then the menu
    // is refreshed, and the brochure starts last.
    QCOMPARE(raised(), (QStringList{"AppEvent.setup_complete_for_findarep",
                                    "GlobalEvents.update_menu_data_provider",
                                    "AppEvent.launch_cust_brochure"}));
    const UserVO& user = h->config->userVO();
    QCOMPARE(user.acctNr, QString("R42"));
    // The new link to the representative is marked as local only, and the customer's e-mail is
    // empty.
    QCOMPARE(user.isLocalAssociatedOnly, 1);
    QCOMPARE(user.customerEmail, QString());
    QCOMPARE(user.selectedRepProfile.value<RepProfileVO>().acctNr, QString("R42"));
    QCOMPARE(h->config->finaARepSelectedAccNr, QString("R42"));
    QVERIFY(!h->config->isRepViewFromZant);
    // Resets the mark of a created web view, presumably unused values aside, with the brochure
    // model receiving no other call on this path.
    QCOMPARE(brochures->calls, QStringList{"setWebViewCreated(0)"});
    QCOMPARE(h->directory->hits.size(), 1);
    const FindRepDirectory::Hit& hit = h->directory->hits.first();
    QCOMPARE(hit.section, QString("Find a Representative"));
    QCOMPARE(hit.view, QString("RepProfileView"));
    QCOMPARE(hit.data.value("linkName").toString(), QString("Find a Representative:Ann Lee"));
    QCOMPARE(hit.data.value("eventType").toString(), QString("attachARep"));
}

void tst_RepProfilePM::tapFromCustomerSettingsRunsTheWholeSetUpAgain()
{
    profiles->loaded = rep();
    // The user record already holds this representative. The tap must load the profile and finish
    // the set-up all the same, without taking a shortcut.
    h->config->userVO().selectedRepProfile = QVariant::fromValue(rep());
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}});
    QCOMPARE(pm->form(), RepProfilePM::FORM_SHOP_WITH_ME);
    pm->shopWithMeTapped();
    QCOMPARE(profiles->calls, QStringList{"loadRepPublicProfile(R42)"});
    QVERIFY(h->recorder->contains(AppEvent::SETUP_COMPLETE_FOR_FINDAREP));
    // Opened without a type, so the click is filed under the settings section.
    QCOMPARE(h->directory->hits.first().section, QString("Settings"));
}

// The flag is compared without regard to case: "y" opens web ordering just as "Y" does.
void tst_RepProfilePM::loadedWebOrderingFlagOpensTheWebOrderingView_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("webOrdering");
    QTest::newRow("Y") << "Y" << true;
    QTest::newRow("y") << "y" << true;
    QTest::newRow("N") << "N" << false;
}

// The chosen record says "N"; the loaded profile decides.
void tst_RepProfilePM::loadedWebOrderingFlagOpensTheWebOrderingView()
{
    QFETCH(QString, flag);
    QFETCH(bool, webOrdering);
    profiles->loaded = rep();
    // Changed in the profile that the fake returns, while the record passed to open() keeps its
    // "N".
    profiles->loaded.isZantREP = flag;
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "FindARep"}});
    pm->shopWithMeTapped();
    // The two destinations exclude each other: exactly one of the events must have been raised.
    QCOMPARE(h->recorder->contains(ViewEvent::SHOW_ZANT_VIEW), webOrdering);
    QCOMPARE(h->recorder->contains(AppEvent::LAUNCH_CUST_BROCHURE), !webOrdering);
    if (webOrdering)
        QVERIFY(!LoadingManager::isOpen());
}

void tst_RepProfilePM::webOrderingMarketTakesTheChosenRecord()
{
    // Both settings are needed for this scenario. The profile is then not loaded; the chosen
    // record is parsed and saved directly.
    h->setSetting(&AppConfigVO::enableZantMarket, 1);
    h->setSetting(&AppConfigVO::isZantRolloutComplete, 1);
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "FindARep"}});
    pm->shopWithMeTapped();
    QCOMPARE(profiles->calls, (QStringList{"parseRepProfile", "saveData"}));
    // profiles->loaded is not filled in this test, so the account number can only come from the
    // chosen record.
    QCOMPARE(profiles->repProfile().acctNr, QString("R42"));
    // Ends in the web ordering view although the record says "N", so with these settings the
    // market decides and not the flag.
    QCOMPARE(raised(),
             (QStringList{"AppEvent.setup_complete_for_findarep",
                          "GlobalEvents.update_menu_data_provider", "ViewEvent.show_zant_view"}));
}

void tst_RepProfilePM::bagBranch()
{
    profiles->loaded = rep();
    // This origin sends the tap down the bag path, which updates the user and reloads the
    // brochures in place of announcing a set-up.
    h->config->shopWithMeFrom = "wishlist_shop_with_me";
    // Starts as a representative, so that the later 0 proves the tap turned the user into a
    // customer.
    h->config->userVO().isRep = 1;
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "FindARep"}});
    pm->shopWithMeTapped();

    // None of the set-up events may appear here, or the app would leave the bag for the brochure.
    QVERIFY(raised().isEmpty());
    const UserVO& user = h->config->userVO();
    QCOMPARE(user.acctNr, QString("R42"));
    QCOMPARE(user.hasRep, 1);
    QCOMPARE(user.isRep, 0);
    QCOMPARE(user.userModeSkip, 0);
    QCOMPARE(user.isLocalAssociatedOnly, 1);
    // Tells the brochure model that the reload comes from a change of representative.
    QVERIFY(brochures->associationChange);
    QCOMPARE(brochures->calls, (QStringList{"setWebViewCreated(0)", "loadBrochures"}));
    // The loader is still open when the tap returns, because the brochures have only just been
    // asked for.
    QVERIFY(LoadingManager::isOpen());
}

void tst_RepProfilePM::tapDuringASyncOnlyRecords()
{
    h->directory->syncing = true;
    profiles->loaded = rep();
    // A copy and not a reference, so it keeps the state from before the tap for the last check.
    const UserVO before = h->config->userVO();
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "FindARep"}});
    pm->shopWithMeTapped();
    // Raised by hand to imitate a profile arriving from elsewhere during the sync. The model must
    // not take it as the answer to its own tap.
    h->bus->raise(AppDataEvent::REP_PROFILE_LOADED);

    // The click and the chosen account number are kept even though nothing is loaded.
    QCOMPARE(h->directory->hits.size(), 1);
    QCOMPARE(h->config->finaARepSelectedAccNr, QString("R42"));
    QVERIFY(profiles->calls.isEmpty());
    QVERIFY(brochures->calls.isEmpty());
    QVERIFY(raised().isEmpty());
    QCOMPARE(h->config->userVO().acctNr, before.acctNr);
}

void tst_RepProfilePM::refusedLoadLeavesTheUserRecord()
{
    // The fake turns the load down. The user record must then stay whole, with the old account
    // number and no chosen profile, and no event may be raised.
    profiles->refuse = true;
    h->config->userVO().acctNr = "OLD";
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "FindARep"}});
    pm->shopWithMeTapped();
    QCOMPARE(h->config->userVO().acctNr, QString("OLD"));
    QVERIFY(!h->config->userVO().selectedRepProfile.isValid());
    QVERIFY(raised().isEmpty());
}

void tst_RepProfilePM::notMyRepresentative()
{
    h->config->isRepViewFromMenu = true;
    RepProfilePM* pm =
        open({{"selectedRep", QVariant::fromValue(rep())}, {"type", "CustomerView"}});
    QCOMPARE(pm->form(), RepProfilePM::FORM_MENU);
    // Opening has consumed the flag; the tap below sets it again, so that returning from the find
    // screen leads to the menu form once more.
    QVERIFY(!h->config->isRepViewFromMenu);
    pm->notMineTapped();
    QVERIFY(h->config->isRepViewFromMenu);
    QCOMPARE(navigator.activeViewClass(), QString("FindARepView"));
    // Takes the last entry, since the test does not depend on how many were recorded before it.
    const FindRepDirectory::Hit& hit = h->directory->hits.last();
    QCOMPARE(hit.data.value("eventType").toString(), QString("notMyRep"));
    QCOMPARE(hit.data.value("linkName").toString(), QString("NewCustomerAdded"));
    QCOMPARE(hit.data.value("repNameId").toString(), QString("Ann Lee"));
    // Back: the profile is made again and shows the menu form.
    QCOMPARE(open({{"selectedRep", QVariant::fromValue(rep())}})->form(), RepProfilePM::FORM_MENU);
}

// The name in the click keeps its leading blank when the first name is empty: "" and "Lee" give "
// Lee".
void tst_RepProfilePM::clicksNameTheRepresentative_data()
{
    QTest::addColumn<bool>("shopWithMe");
    QTest::addColumn<QString>("frstNm");
    QTest::addColumn<QString>("repNameId");
    QTest::newRow("shop with me") << true << "Ann"
                                  << "Ann Lee";
    QTest::newRow("shop with me, no first name") << true << ""
                                                 << " Lee";
    QTest::newRow("not my representative, no first name") << false << ""
                                                          << " Lee";
}

// Both clicks name the representative the same way, first name, a blank and last name, also
// when the profile shows the name without its leading blank.
void tst_RepProfilePM::clicksNameTheRepresentative()
{
    QFETCH(bool, shopWithMe);
    QFETCH(QString, frstNm);
    RepProfileVO r = rep();
    r.frstNm = frstNm;
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(r)}, {"type", "FindARep"}});
    // The displayed name is trimmed and reads "Lee", so the click cannot simply reuse nameText().
    QCOMPARE(pm->nameText(), (frstNm + " Lee").trimmed());
    if (shopWithMe)
        pm->shopWithMeTapped();
    else
        pm->notMineTapped();
    QVERIFY(!h->directory->hits.isEmpty());
    const QVariantMap data = h->directory->hits.last().data;
    QTEST(data.value("repNameId").toString(), "repNameId");
    // Only the shop-with-me click repeats the name in its link, which for an empty first name ends
    // in a colon, a blank and "Lee".
    if (shopWithMe)
        QCOMPARE(data.value("linkName").toString(),
                 "Find a Representative:" + data.value("repNameId").toString());
}

void tst_RepProfilePM::showWishlistClearsTheOrigin()
{
    h->config->shopWithMeFrom = "wishlist_shop_with_me";
    RepProfilePM* pm = open({{"selectedRep", QVariant::fromValue(rep())}});
    // The origin has to be copied into the view's data before it is cleared. The view thus still
    // learns it, while a later tap no longer takes the bag path.
    pm->showWishlist();
    QCOMPARE(navigator.activeViewClass(), QString("WishlistView"));
    QCOMPARE(navigator.activeViewData().toMap().value("shopWithMeFrom").toString(),
             QString("wishlist_shop_with_me"));
    QCOMPARE(h->config->shopWithMeFrom, QString());
}

// Builds a separate program with its own main(), so static state is not shared with other test
// files.
QTEST_MAIN(tst_RepProfilePM)
#include "tst_RepProfilePM.moc"
