/*
 * Drives the screen's presentation model by direct calls and bus events, and checks what reaches
 * the gateway, the navigator, the alert and the loader. init() gives each case a new harness with
 * a network state the test controls, and leaves it online with no requests counted. A case then
 * adjusts settings and calls makeModel(), which builds the screen, so whatever shapes the screen
 * is set before that call. Choices in the address lists arrive as SELECT_ITEM events made by
 * pick(). Alert, loader and settings overrides are static and outlive a case, so cleanup() deals
 * with them explicitly.
 */
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/service/BaseService.h"
#include "findrep/FindRepHarness.h"
#include "findrep/model/presentation/FindARepPresentationModel.h"
#include "findrep/model/presentation/FindRepPickLevels.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/MobileFormListItemRule.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/SettingsEdit.h"

#include <QTest>

namespace {
// Three provinces' worth of address data; the last two columns are the position.
const QString ADDRESSES =
    "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,STATE_CD,STATE_TXT,"
    "CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT,LAT_TXT,LNG_TXT\n"
    "P1,Lisboa,S1,Belem,N1,Restelo,,,,,,,38.70,-9.21\n"
    "P1,Lisboa,S2,Alfama,N2,Castelo,,,,,,,38.71,-9.13\n"
    "P2,Porto,S3,Foz,N3,Nevogilde,,,,,,,41.16,-8.68\n";

// The attribute is the stem of the address columns: "SB_PRVNC" leads to SB_PRVNC_CD and
// SB_PRVNC_TXT. The bracketed label is what a level shows while nothing is picked.
FieldItemVO listField(const QString& name, const QString& attribute, const QString& level,
                      const QString& required)
{
    FieldItemVO field;
    field.name = name;
    field.attribute_name = attribute;
    field.hierarchy_level = level;
    field.input_type = "list";
    field.label = "[" + name + "]";
    field.required = required;
    return field;
}

// The level counts from zero while hierarchy_level counts from one, so the province with level "1"
// is picked as 0 and referred to as "dropDownItem_0".
QVariantMap pick(int level, const QString& label, const QString& code, const QVariant& vo = {})
{
    return {{DropDownViewEvents::LBL, label},
            {DropDownViewEvents::CODE, code},
            {DropDownViewEvents::CLASS_REFERENCE_ID, "dropDownItem_" + QString::number(level)},
            {DropDownViewEvents::SELECTED_INDEX, 0},
            {DropDownViewEvents::VO, vo}};
}
} // namespace

// The find button, the current-location button and the address pick-lists of the
// find-a-representative screen, through its presentation model.
class tst_FindARepFindButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, and for each data row, so
    // rows do not share a harness.
    void init();
    void cleanup();

    // Qt Test finds the rows by name, so a _data slot must be called exactly like its test plus
    // the suffix.
    void noInputSendsNothing_data();
    void noInputSendsNothing();
    void postalCodeMarkets_data();
    void postalCodeMarkets();
    void keywordsAndGeocoding_data();
    void keywordsAndGeocoding();
    void configurableForm_data();
    void configurableForm();
    void levelsFromTheFieldList();
    void pickEnablesTheNextAndResetsThoseBelow();
    void pickOutsideTheLevelsChangesNothing_data();
    void pickOutsideTheLevelsChangesNothing();
    void secondTapWhileOpeningIsIgnored();
    void pickListGetsTheChoicesUnderTheParent();
    void requiredLevelStopsTheSearch_data();
    void requiredLevelStopsTheSearch();
    void pickedPositionSearchesStraightAway_data();
    void pickedPositionSearchesStraightAway();
    void mapMarketOpensTheMapSearch_data();
    void mapMarketOpensTheMapSearch();
    void findButtonShown_data();
    void findButtonShown();
    void resultsAndNoResultPushes();
    void noResultVariantOnce();
    void clicksRecordedBeforeAnyCheck();

private:
    FindARepPresentationModel* makeModel();
    bool setOnline(bool online);
    void useLevels(const QString& required = "false");
    QStringList levelStates(FindARepPresentationModel* pm) const;

    std::unique_ptr<FindRepHarness> h;
    // Both pointers belong to objects inside the harness's container and are valid only until h is
    // reset.
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    // Belongs to the test object and so lives through all cases; init() sets its first view again
    // each time.
    ViewNavigator navigator;
    // Lists made by the factory in makeModel(), kept here to count them and to delete them in
    // cleanup().
    QList<QObject*> pickLists;
};

void tst_FindARepFindButton::init()
{
    h = std::make_unique<FindRepHarness>();
    // Until the gateway runs, the reachability probe fails at once.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    // Must be assigned before start(), which calls it while registering beans.
    h->moreBeans = [this](Context& c) {
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        // The raw pointer is taken before the move below leaves the unique_ptr empty.
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
    };
    QVERIFY(h->start());
    // The view manager exists only once start() has registered it, so the navigator is attached
    // afterwards.
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("FindARepView");
    h->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text("http://not.fetched/"));
    // Replaces the failing probe address with the gateway's, waits for the result and drops the
    // probe's own request, so a case begins counting at zero.
    QVERIFY(setOnline(true));
    // City and postal code are offered by default; cases that need another form override these
    // two.
    h->setSetting(&AppConfigVO::findRepCityAvailable, "1");
    h->setSetting(&AppConfigVO::findRepPostalAvailable, "1");
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
}

void tst_FindARepFindButton::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    qDeleteAll(pickLists);
    pickLists.clear();
    h.reset();
    // Comes after the harness is gone, so this case's network manager does not see the address
    // change.
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Goes online or offline by changing where the probe is sent, while the gateway itself keeps
// running. Returns false if the state is not reached within ten seconds. It also forgets earlier
// requests, so it belongs before the tap whose requests are counted.
bool tst_FindARepFindButton::setOnline(bool online)
{
    Settings::setOverride("networkProbeUrl", online ? h->gateway->url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    // The notification prompts a new look at the network, so the probe address has to be in place
    // already.
    notifier->notify();
    // qWaitFor keeps the event loop running, without which the probe's reply could not be handled.
    const bool settled = QTest::qWaitFor(
        [this, online] { return network->hasNetworkConnection() == online; }, 10000);
    // The probe is a gateway request too, and would spoil the checks that expect a count of zero.
    h->gateway->clearRequests();
    return settled;
}

FindARepPresentationModel* tst_FindARepFindButton::makeModel()
{
    auto* pm = h->context->create<FindARepPresentationModel>(this);
    // The factory is set before the screen is built and hands out plain objects; tests read only
    // the properties that were put on them.
    pm->pickLevels()->setPickListFactory([this] {
        auto* list = new QObject;
        pickLists.append(list);
        return list;
    });
    pm->buildScreen();
    return pm;
}

// Province, sub-province and neighbourhood, listed out of order.
void tst_FindARepFindButton::useLevels(const QString& required)
{
    // The settings decide which levels are offered, but the choices themselves come from this
    // parsed data.
    h->context->get<AddressCSVModel>()->parseAddresses(ADDRESSES);
    h->setSetting(&AppConfigVO::useProvidedAddressData, "1");
    h->setSetting(&AppConfigVO::findRepProvinceAvailable, "1");
    h->setSetting(&AppConfigVO::findRepSubProvinceAvailable, "1");
    h->setSetting(&AppConfigVO::findRepNghbrhdAvailable, "1");
    // Listed as levels 3, none, 1, 2, so the expected order of province, sub-province and
    // neighbourhood can only come from hierarchy_level.
    h->setSetting(&AppConfigVO::socialProfileFieldList,
                  QList<FieldItemVO>{listField("nghbrhd", "NGHBRHD", "3", required),
                                     listField("phone", "PHONE", "", "true"),
                                     listField("prvnc", "PRVNC", "1", required),
                                     listField("sbPrvnc", "SB_PRVNC", "2", required)});
    // listField() makes every entry a list, so the phone at index 1 is turned into a text field
    // here. It is required yet must neither become a level nor stop a search.
    SettingsEdit(*h->config)->socialProfileFieldList[1].input_type = "text";
}

// "enabled/label" of each level.
QStringList tst_FindARepFindButton::levelStates(FindARepPresentationModel* pm) const
{
    // Delivers queued events first, so changes made by posted work are in the result. Two tests
    // call this function for that effect alone and ignore what it returns.
    QCoreApplication::processEvents();
    QStringList states;
    for (MobileFormListItemRule* level : pm->pickLevels()->levels())
        states << QString("%1/%2").arg(level->isItemEnabled() ? "on" : "off", level->shownLabel());
    return states;
}

void tst_FindARepFindButton::noInputSendsNothing_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::newRow("empty") << QVariantMap{};
    // Spaces and tabs count as no input, the same as a form without any entry.
    QTest::newRow("blanks only") << QVariantMap{{"city", "   "}, {"zip", " \t"}};
}

void tst_FindARepFindButton::noInputSendsNothing()
{
    QFETCH(QVariantMap, fields);
    FindARepPresentationModel* pm = makeModel();
    pm->findTapped(fields);
    QVERIFY(h->recorder->contains(ViewEvent::FIELD_VALIDATION_ERROR));
    // The tap raises the event, and the text is then produced by this separate call.
    pm->showFieldError();
    QCOMPARE(pm->errorText(), QString("[Please enter atleast one field.]"));
    QVERIFY(!LoadingManager::isOpen());
    // No request was started: nothing is in flight to arrive later.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
}

void tst_FindARepFindButton::postalCodeMarkets_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<bool>("geocoded");
    // Only a postal code on its own is looked up in such a market; as soon as a city is given,
    // with or without a postal code, nothing is sent.
    QTest::newRow("postal code alone") << QVariantMap{{"zip", "LS1"}} << true;
    QTest::newRow("city alone") << QVariantMap{{"city", "Leeds"}} << false;
    QTest::newRow("city and postal code")
        << QVariantMap{{"city", "Leeds"}, {"zip", "LS1"}} << false;
}

void tst_FindARepFindButton::postalCodeMarkets()
{
    QFETCH(QVariantMap, fields);
    QFETCH(bool, geocoded);
    h->setSetting(&AppConfigVO::convertGeoToZip, "1");
    FindARepPresentationModel* pm = makeModel();
    pm->findTapped(fields);
    if (!geocoded) {
        // No request was started: nothing is in flight to arrive later.
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(h->gateway->requestCount(), 0);
        // A city was entered, so this is no validation error: the tap ends without request,
        // message or loader.
        QVERIFY(!h->recorder->contains(ViewEvent::FIELD_VALIDATION_ERROR));
        QVERIFY(pm->errorText().isEmpty());
        QVERIFY(!LoadingManager::isOpen());
        return;
    }
    // The request travels through the event loop, so the count is polled before its body is read.
    QTRY_COMPARE(h->gateway->requestCount("/getGeoCode"), 1);
    // With no city to name, the market code "UK" takes the first place and the postal code goes
    // into the components.
    QCOMPARE(h->sent("getGeoCode").value("address").toString(),
             QString("UK&components=country:UK|postal_code:LS1&language=en"));
    QCOMPARE(pm->searchKeyword(), QString("LS1"));
    QCOMPARE(h->model->searchAddress(), QString("LS1"));
}

void tst_FindARepFindButton::keywordsAndGeocoding_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("address");
    // Both values form the keyword, "Leeds,LS1", but in the address the postal code moves from the
    // leading text into the components.
    QTest::newRow("city and postal code")
        << QVariantMap{{"city", "Leeds"}, {"zip", "LS1"}} << "Leeds,LS1"
        << "Leeds&components=country:UK|postal_code:LS1&language=en";
    // Without a postal code the components name the country alone.
    QTest::newRow("one keyword") << QVariantMap{{"state", "WY"}} << "WY"
                                 << "WY&components=country:UK&language=en";
}

void tst_FindARepFindButton::keywordsAndGeocoding()
{
    QFETCH(QVariantMap, fields);
    FindARepPresentationModel* pm = makeModel();
    pm->findTapped(fields);
    QTEST(pm->searchKeyword(), "keyword");
    QCOMPARE(pm->repSearchMode(), QString("findARep"));
    // Checked before the event loop runs again, so the loader must open with the tap itself and
    // not with the answer.
    QVERIFY(LoadingManager::isOpen());
    QTRY_COMPARE(h->gateway->requestCount("/getGeoCode"), 1);
    QTEST(h->sent("getGeoCode").value("address").toString(), "address");
}

void tst_FindARepFindButton::configurableForm_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("convertGeoToZip");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("address");

    // The city is filled in, so only the form's own verdict can stop this search; the keyword
    // stays empty.
    QTest::newRow("invalid form") << false << QVariantMap{{"city", "Leeds"}} << ""
                                  << ""
                                  << "";
    // The values sit one map deeper under "addr" and must be found there just like top-level ones.
    QTest::newRow("grouped fields")
        << true << QVariantMap{{"addr", QVariantMap{{"zip", "LS1"}, {"city", "Leeds"}}}} << ""
        << "Leeds,LS1"
        << "Leeds&components=country:UK|postal_code:LS1&language=en";
    // Differs from the plain fields, where city and postal code together send nothing: here the
    // city is dropped and "LS1" is searched.
    QTest::newRow("postal code market takes the postal code alone")
        << true << QVariantMap{{"city", "Leeds"}, {"zip", "LS1"}} << "1"
        << "LS1"
        << "UK&components=country:UK|postal_code:LS1&language=en";
    // The e-mail entry has a value but must not reach the keyword or the address.
    QTest::newRow("other names are not searched")
        << true << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"state", "WY"}} << ""
        << "WY"
        << "WY&components=country:UK&language=en";
}

void tst_FindARepFindButton::configurableForm()
{
    QFETCH(bool, valid);
    QFETCH(QVariantMap, data);
    QFETCH(QString, convertGeoToZip);
    QFETCH(QString, address);
    h->setSetting(&AppConfigVO::convertGeoToZip, convertGeoToZip);
    // This setting makes the screen show the configurable form, which formShown() confirms below.
    h->setSetting(&AppConfigVO::allowFindMyRepByFieldList, 1);
    FindARepPresentationModel* pm = makeModel();
    QVERIFY(pm->formShown());
    // The form's validity is passed in by the caller. When it is false the error text is there at
    // once, without a call to showFieldError().
    pm->findByFormTapped(valid, data);
    QTEST(pm->searchKeyword(), "keyword");
    if (!valid) {
        QCOMPARE(pm->errorText(), QString("[Please enter atleast one field.]"));
        // No request was started: nothing is in flight to arrive later.
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(h->gateway->requestCount(), 0);
        return;
    }
    QTRY_COMPARE(h->gateway->requestCount("/getGeoCode"), 1);
    QCOMPARE(h->sent("getGeoCode").value("address").toString(), address);
}

void tst_FindARepFindButton::levelsFromTheFieldList()
{
    useLevels();
    // Set after useLevels(), which turns the neighbourhood on, and before the model is built, so
    // the third level drops out.
    h->setSetting(&AppConfigVO::findRepNghbrhdAvailable, "0");
    FindARepPresentationModel* pm = makeModel();
    const QList<MobileFormListItemRule*> levels = pm->pickLevels()->levels();
    QCOMPARE(levels.size(), 2);
    QCOMPARE(levels[0]->itemId(), QString("dropDownItem_0"));
    QCOMPARE(levels[0]->getName(), QString("prvnc"));
    QCOMPARE(levels[1]->itemId(), QString("dropDownItem_1"));
    QCOMPARE(levels[1]->getName(), QString("sbPrvnc"));
    QCOMPARE(pm->pickLevels()->names(), (QStringList{"prvnc", "sbPrvnc"}));
    // Only the first level can be used at the start; each later one waits for a choice above it.
    QCOMPARE(levelStates(pm), (QStringList{"on/[prvnc]", "off/[sbPrvnc]"}));
}

void tst_FindARepFindButton::pickEnablesTheNextAndResetsThoseBelow()
{
    useLevels();
    FindARepPresentationModel* pm = makeModel();
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(0, "Lisboa", "P1"));
    // A pick enables just the next level: sub-province opens with its placeholder, neighbourhood
    // stays off.
    QCOMPARE(levelStates(pm), (QStringList{"on/Lisboa", "on/[sbPrvnc]", "off/[nghbrhd]"}));
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(1, "Belem", "S1"));
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(2, "Restelo", "N1"));
    QCOMPARE(levelStates(pm), (QStringList{"on/Lisboa", "on/Belem", "on/Restelo"}));

    // Belem and Restelo lie under Lisboa, so after the change to Porto both must go, and the
    // neighbourhood is disabled again.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(0, "Porto", "P2"));
    QCOMPARE(levelStates(pm), (QStringList{"on/Porto", "on/[sbPrvnc]", "off/[nghbrhd]"}));
    // The code is cleared along with the label; otherwise "S1" would remain under a province it
    // does not belong to.
    QCOMPARE(pm->pickLevels()->levels()[1]->code(), QString());
}

void tst_FindARepFindButton::pickOutsideTheLevelsChangesNothing_data()
{
    QTest::addColumn<QString>("reference");
    // Three levels have the indexes 0 to 2, so 3 is the first one past the end.
    QTest::newRow("at the end of the names list") << "dropDownItem_3";
    QTest::newRow("far beyond") << "dropDownItem_99";
    QTest::newRow("negative") << "dropDownItem_-1";
    QTest::newRow("not a number") << "dropDownItem_x";
    // Ends in a number that would be a valid index, so the prefix has to be checked as well.
    QTest::newRow("another list") << "cityNm_0_1";
}

void tst_FindARepFindButton::pickOutsideTheLevelsChangesNothing()
{
    QFETCH(QString, reference);
    useLevels();
    FindARepPresentationModel* pm = makeModel();
    // A first pick moves the levels away from their starting state, so a wrongful reset would show
    // as well as a wrongful change.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(0, "Lisboa", "P1"));
    const QStringList before = levelStates(pm);
    QVariantMap data = pick(0, "Porto", "P2");
    data[DropDownViewEvents::CLASS_REFERENCE_ID] = reference;
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, data);
    QCOMPARE(levelStates(pm), before);
}

void tst_FindARepFindButton::secondTapWhileOpeningIsIgnored()
{
    useLevels();
    FindARepPresentationModel* pm = makeModel();
    pm->openPickList(0);
    pm->openPickList(0);
    // The factory adds an entry per list, so one entry after two taps proves that the second
    // opened nothing.
    QCOMPARE(pickLists.size(), 1);
    QVERIFY(pm->pickLevels()->isDropDownClicked());
    // The list carries its level's reference, the same form in which SELECT_ITEM names the level.
    QCOMPARE(pickLists[0]->property("classRef").toString(), QString("dropDownItem_0"));

    // Closing the popover releases the lock, so the next tap gets a list of its own.
    h->bus->raise(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED);
    QVERIFY(!pm->pickLevels()->isDropDownClicked());
    pm->openPickList(0);
    QCOMPARE(pickLists.size(), 2);
}

void tst_FindARepFindButton::pickListGetsTheChoicesUnderTheParent()
{
    useLevels();
    FindARepPresentationModel* pm = makeModel();
    // The province must be picked first: it enables the sub-province level and limits its choices.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(0, "Lisboa", "P1"));
    pm->openPickList(1);
    QVERIFY(pm->pickLevels()->pickList());
    QObject* list = pm->pickLevels()->pickList();
    // The properties are read after the popover has reported itself active.
    h->bus->raise(PopOverViewEvent::POP_OVERVIEW_ACTIVATED);
    QCOMPARE(list->property("fieldName").toString(), QString("SB_PRVNC_TXT"));
    QCOMPARE(list->property("dataFieldName").toString(), QString("SB_PRVNC_CD"));
    QStringList shown;
    for (const QVariant& row : list->property("dataProvider").toList())
        shown << row.toMap().value("SB_PRVNC_TXT").toString();
    // Only the two rows under P1 are offered, without Foz from P2, and by name: the data has Belem
    // before Alfama.
    QCOMPARE(shown, (QStringList{"Alfama", "Belem"}));
}

void tst_FindARepFindButton::requiredLevelStopsTheSearch_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<bool>("searched");
    QTest::newRow("optional levels left empty") << "false" << true;
    QTest::newRow("required level left empty") << "true" << false;
}

void tst_FindARepFindButton::requiredLevelStopsTheSearch()
{
    QFETCH(QString, required);
    QFETCH(bool, searched);
    useLevels(required);
    FindARepPresentationModel* pm = makeModel();
    // Picks the province alone, which leaves the sub-province enabled and empty, the case in which
    // "required" makes a difference.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(0, "Lisboa", "P1"));
    levelStates(pm);
    // The city makes sure there is something to search for, so a stop can only be due to the empty
    // level.
    pm->findTapped({{"city", "Lisbon"}});
    if (searched)
        QTRY_COMPARE(h->gateway->requestCount("/getGeoCode"), 1);
    else
        QVERIFY(!BaseService::isServiceConnecting());
    // The positive row has already waited for its request, so this also shows that no second one
    // has arrived.
    QCOMPARE(h->gateway->requestCount("/getGeoCode"), searched ? 1 : 0);
    QVERIFY(pm->errorText().isEmpty());
    // A missing choice is marked on the level itself, while the general error text stays empty.
    QCOMPARE(pm->pickLevels()->levels()[1]->errorShown(), !searched);
    // The typed city comes first and the picked province's label follows, not its code "P1".
    if (searched)
        QCOMPARE(pm->searchKeyword(), QString("Lisbon,Lisboa"));
}

void tst_FindARepFindButton::pickedPositionSearchesStraightAway_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline: sent all the same") << false;
}

void tst_FindARepFindButton::pickedPositionSearchesStraightAway()
{
    QFETCH(bool, online);
    useLevels();
    h->setSetting(&AppConfigVO::useGoogleAPI, 0);
    FindARepPresentationModel* pm = makeModel();
    // The chosen row brings its position along in the two coordinate columns, as text.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM,
                  pick(0, "Lisboa", "P1", QVariantMap{{"LAT_TXT", "38.70"}, {"LNG_TXT", "-9.21"}}));
    // This pick has no position, so the one from the province stays in force, as the checks below
    // show.
    h->bus->raise(DropDownViewEvents::SELECT_ITEM, pick(1, "Belem", "S1"));
    levelStates(pm);
    QVERIFY(setOnline(online));
    // No field is filled in; the picks alone are enough to search.
    pm->findTapped({});

    // Each label is followed by a separator, hence the comma and space at the end.
    QCOMPARE(h->model->searchAddress(), QString("Lisboa, Belem, "));
    QCOMPARE(h->model->latitude(), QString("38.70"));
    QCOMPARE(h->model->longitude(), QString("-9.21"));
    QCOMPARE(pm->searchKeyword(), QString("38.70,-9.21"));
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(!AlertManager::isOpen());
    // Offline only means that the probe fails; the gateway still listens, so the request can
    // arrive in both rows.
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 1);
    const QJsonObject geo = h->sent("findRepSocialProfile").value("geoLoc").toObject();
    // The coordinates are kept as text, "38.70", but the request has to carry a number.
    QCOMPARE(geo.value("latitude").toDouble(), 38.70);
    // The position is known already, so no geocoding request comes before the search.
    QCOMPARE(h->gateway->requestCount("/getGeoCode"), 0);
}

void tst_FindARepFindButton::mapMarketOpensTheMapSearch_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void tst_FindARepFindButton::mapMarketOpensTheMapSearch()
{
    QFETCH(bool, online);
    // Set before the model is built; it hides the city and postal fields that init() had turned
    // on.
    h->setSetting(&AppConfigVO::farSearchByGoogleMap, 1);
    FindARepPresentationModel* pm = makeModel();
    QVERIFY(!pm->cityShown());
    QVERIFY(!pm->postalShown());
    QVERIFY(setOnline(online));
    pm->findTapped({{"city", "Leeds"}});
    // Offline the first view stays active and an alert opens instead of the map.
    QCOMPARE(navigator.activeViewClass(), QString(online ? "FindARepByMapView" : "FindARepView"));
    QCOMPARE(AlertManager::isOpen(), !online);
    if (!online)
        QCOMPARE(
            AlertManager::alertPopup()->message().trimmed(),
            h->context->get<LanguageModel>()->languageResourceVO().text("error_no_connection"));
    // The typed city is not looked up: the tap either changes the view or alerts, and sends
    // nothing.
    QCOMPARE(h->gateway->requestCount(), 0);
}

void tst_FindARepFindButton::findButtonShown_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("addressData");
    QTest::addColumn<int>("map");
    QTest::addColumn<bool>("shown");
    // One reason is enough to show the button: a field, a level or the map. The second row has
    // none of them and is the only one that hides it.
    QTest::newRow("a field") << "1"
                             << "0" << 0 << true;
    QTest::newRow("no field, no level") << "0"
                                        << "0" << 0 << false;
    QTest::newRow("no field, levels") << "0"
                                      << "1" << 0 << true;
    QTest::newRow("map market") << "0"
                                << "0" << 1 << true;
}

void tst_FindARepFindButton::findButtonShown()
{
    QFETCH(QString, city);
    QFETCH(QString, addressData);
    QFETCH(int, map);
    // Loads the address data and turns the levels on, so rows with "0" run without any level.
    if (addressData == "1")
        useLevels();
    h->setSetting(&AppConfigVO::findRepCityAvailable, city);
    // Postal code is off in each row, which leaves the city as the only field that can count.
    h->setSetting(&AppConfigVO::findRepPostalAvailable, "");
    h->setSetting(&AppConfigVO::farSearchByGoogleMap, map);
    QTEST(makeModel()->findButtonShown(), "shown");
}

void tst_FindARepFindButton::resultsAndNoResultPushes()
{
    FindARepPresentationModel* pm = makeModel();
    pm->findTapped({{"city", "Leeds"}});
    // Called directly, without waiting for an answer, so the view data can come only from the tap
    // before it.
    pm->showResults();
    QCOMPARE(navigator.activeViewClass(), QString("RepResultView"));
    const QVariantMap results = navigator.activeViewData().toMap();
    QCOMPARE(results.value("type").toString(), QString("FindARep"));
    QCOMPARE(results.value("isFindARepResult").toBool(), true);
    QCOMPARE(results.value("repSearchMode").toString(), QString("findARep"));
    QCOMPARE(results.value("searchKeyword").toString(), QString("Leeds"));

    h->model->setIsNoResult(true);
    h->model->setLatitude("53.8");
    h->model->setLongitude("-1.5");
    // The keyword is taken from the argument, so "LS1" is expected below although "Leeds" was
    // typed.
    pm->showNoResults("LS1");
    // Showing the view uses up the flag, so the same empty result is not announced again.
    QVERIFY(!h->model->isNoResult());
    QCOMPARE(navigator.activeViewClass(), QString("FindRepNoResultView"));
    // The location detail joins the model's texts "53.8" and "-1.5" with a comma and no space.
    QCOMPARE(navigator.activeViewData().toMap(),
             (QVariantMap{{"repSearchMode", "findARep"},
                          {"searchKeyword", "LS1"},
                          {"userLocationDetail", "53.8,-1.5"}}));
}

void tst_FindARepFindButton::noResultVariantOnce()
{
    h->model->setIsNoResult(true);
    // Asking once clears the flag in the shared search model, so a second presentation model gets
    // false.
    QVERIFY(makeModel()->noResultVariant());
    QVERIFY(!h->model->isNoResult());
    QVERIFY(!makeModel()->noResultVariant());
}

void tst_FindARepFindButton::clicksRecordedBeforeAnyCheck()
{
    FindARepPresentationModel* pm = makeModel();
    // An empty form fails validation, yet its click has to be in the list, so recording comes
    // before the check.
    pm->findTapped({});
    pm->currentLocationTapped();
    pm->bannerTapped("wish_list_view");
    QStringList links;
    for (const FindRepDirectory::Hit& hit : h->directory->hits) {
        QCOMPARE(hit.section, QString("Find a Representative"));
        QCOMPARE(hit.view, QString("FindARepView"));
        QCOMPARE(hit.action, QString("trackClick"));
        QCOMPARE(hit.data.value("viewPageName").toString(), QString("FindARep:LandingPage"));
        links << hit.data.value("linkName").toString();
    }
    // The order matters as well: the links must appear as they were tapped.
    QCOMPARE(links, (QStringList{"FindRep", "FindOneNearMe", "HaveRepBanner"}));
    // The current-location tap changes the mode from "findARep", and the banner tap after it
    // leaves the mode alone.
    QCOMPARE(pm->repSearchMode(), QString("findRepNearMe"));
    QCOMPARE(navigator.activeViewClass(), QString("FindMyRepView"));
    // The banner's argument becomes the view to go back to, while openFrom names this screen.
    QCOMPARE(navigator.activeViewData().toMap(),
             (QVariantMap{{"openFrom", "find_a_rep_view"}, {"backView", "wish_list_view"}}));
}

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// below for the test to link.
QTEST_MAIN(tst_FindARepFindButton)
#include "tst_FindARepFindButton.moc"
