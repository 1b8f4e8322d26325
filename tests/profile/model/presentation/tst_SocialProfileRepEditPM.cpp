/*
 * Runs SocialProfileRepEditPM against a real form, model and event bus and judges it by what
 * leaves it: gateway requests, recorded events, tracker records, alerts and the closeRequested and
 * mapRequested signals. init() stores one profile and serves default answers; openEditor() builds
 * the form and editor and then empties the recorders, so a test counts just what its own steps
 * cause. The tests then act on the editor or its items, and until() moves virtual time and the
 * event loop together. Settings and the stored record are put in place before openEditor() runs.
 */
#include "core/events/AlertPopupEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "findrep/model/FindRepModel.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemRule.h"
#include "profile/events/SocialProfileEvent.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/presentation/SocialProfileRepEditPM.h"
#include "profile/SocialProfileFixture.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Takes the place of the page tracker in the context and keeps the calls in order, so a test can
// read the first record as the Save click and the last one as the newest.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The four arguments become indexes 0 to 3 of the row: value(3) is the data map, and
        // mid(1, 3) is view, action and data without the section.
        records.append(QVariantList{section, view, action, data});
    }
    QList<QVariantList> records;
};

// Flags in a FieldItemVO are the strings "true" and "false", hence the conversion of required.
FieldItemVO field(const QString& name, const QString& type = "base", const QString& input = "text",
                  bool required = false)
{
    FieldItemVO record;
    record.name = name;
    record.type = type;
    record.input_type = input;
    record.editable = "true";
    record.required = required ? "true" : "false";
    return record;
}

// Without withAddress the three addr items are left out while the stored record keeps its address,
// which is the case positionWithoutAddressFields() needs. addrStCd is stored in init() but has no
// item in either form.
QList<FieldItemVO> profileFields(bool withAddress = true)
{
    QList<FieldItemVO> fields{field("frstNm"), field("vanityName", "base", "text", true),
                              field("findRepOptIn", "base", "checkbox")};
    if (withAddress)
        fields << field("addrLine1Txt", "addr") << field("addrZipCd", "addr")
               << field("addrCityNm", "addr");
    return fields;
}

// A success with an empty error list lets the editor close after Save. fieldErrors() replaces it
// with a refusal.
const QByteArray SAVED = R"({"mergeSocialProfileResp":{"success":true,"errors":[]}})";
// Geocoding answers, packaged as demonstration mode reads them.
const QString PLACE = "assets/json/geocode/place.json";
// This asset can be read and merely lists no results, which is a different case from a fetch that
// fails.
const QString NO_PLACE = "assets/json/geocode/none.json";

// The path starts below "assets/": what is written here as json/geocode/place.json is what PLACE
// names as assets/json/geocode/place.json.
void writeAsset(const QTemporaryDir& folder, const QString& path, const QByteArray& contents)
{
    const QString file = folder.filePath(path);
    // QFile::open() creates the file but no missing directories, so json/geocode has to be made
    // first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(contents);
}
} // namespace

// The public profile editor's rules over the real form engine, profile models and geocoding,
// with the gateway on loopback: Save's position and request, the map link, the opener check,
// field errors, Cancel, the listing switch, the vanity check and every way out.
class tst_SocialProfileRepEditPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void save_data();
    void save();
    void geocodingFailureKeepsTheEditor();
    void positionWithoutAddressFields();
    void pickList_data();
    void pickList();
    void mapLink_data();
    void mapLink();
    void opener_data();
    void opener();
    void fieldErrors_data();
    void fieldErrors();
    void optInSwitch_data();
    void optInSwitch();
    void vanityCheck();
    void forwardsEveryProfileLoad();
    void waitingViewOnEveryWayOut_data();
    void waitingViewOnEveryWayOut();
    void namesAndKeyboard();

private:
    SocialProfileRepEditPM* openEditor(const QString& openFrom = "SocialProfileRepView",
                                       const QList<FieldItemVO>& fields = profileFields());
    void type(const QString& name, const QString& text);
    void answerGeocoding(const QString& address);
    QJsonObject sentProfile() const;
    int mergeRequests() const { return f->gateway->requestCount("/mergeSocialProfile"); }
    void press(const EventKey& button);
    // Runs virtual time and the event loop until done or for at most 5 s of virtual time.
    bool until(const std::function<bool()>& done)
    {
        // 250 steps of 20 ms make 5000 ms of virtual time. Each step also gives the event loop
        // about 2 ms of real time, in which the loopback sockets deliver their data, so a
        // condition that stays false costs half a second or more.
        for (int step = 0; step < 250; ++step) {
            if (done())
                return true;
            f->time->advance(20);
            QTest::qWait(2);
        }
        // The loop tests before it advances, so the effect of the 250th step is seen by this last
        // check alone.
        return done();
    }
    // Alert titles are compared with the language resources through this lookup, so a changed
    // wording there does not break a test.
    QString text(const QString& key) const
    {
        return f->context->get<LanguageModel>()->languageResourceVO().text(key);
    }

    std::unique_ptr<QTemporaryDir> m_assets;
    // init() builds a new fixture for each test, so settings, stored record and served answers do
    // not carry over. m_tracker is taken anew with it, m_form and m_pm by openEditor().
    std::unique_ptr<SocialProfileFixture> f;
    RecordingTracker* m_tracker = nullptr;
    MobileFormEngine* m_form = nullptr;
    SocialProfileRepEditPM* m_pm = nullptr;
    // Both spies watch m_pm and are replaced by openEditor(), so their counts begin at zero for
    // that editor.
    std::unique_ptr<QSignalSpy> m_closed;
    std::unique_ptr<QSignalSpy> m_maps;
    QObject m_owner;
};

void tst_SocialProfileRepEditPM::init()
{
    m_assets = std::make_unique<QTemporaryDir>();
    // Set before the fixture exists, so that whatever reads the variable during start-up already
    // finds this test's folder.
    qputenv("BEXA_ASSETS_DIR", m_assets->path().toUtf8());
    // The coordinates are JSON numbers here, but the editor sends them on as the strings "51.501"
    // and "-0.1416", as save_data() expects.
    writeAsset(*m_assets, "json/geocode/place.json",
               R"({"results":[{"geometry":{"location":{"lat":51.501,"lng":-0.1416}}}]})");
    writeAsset(*m_assets, "json/geocode/none.json", R"({"status":"ZERO_RESULTS","results":[]})");
    f = std::make_unique<SocialProfileFixture>();
    QVERIFY(f->start([this](Context& context) {
        context.add<FindRepModel>("findRepModel");
        m_tracker = context.add<RecordingTracker>("omnitureTracker");
    }));
    // This record is the baseline: a form showing these values counts as unedited, and typing
    // "Leeds" over York or "Ann" over Mara makes it edited.
    SocialProfileRepVO stored;
    stored.frstNm = "Mara";
    stored.vanityName = "mara";
    stored.findRepOptIn = "0";
    stored.addr.addrLine1Txt = "1 High St";
    stored.addr.addrZipCd = "YO1 7HH";
    stored.addr.addrCityNm = "York";
    stored.addr.addrStCd = "NYK";
    f->model->setSocialProfileRepVO(stored);
    f->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    f->setSetting(&AppConfigVO::socialProfileFieldList, profileFields());
    f->gateway->serve("/mergeSocialProfile", FakeGateway::Response::json(SAVED));
    // The default answer finds a place. A test that needs another one serves the same path again,
    // which replaces it.
    answerGeocoding(PLACE);
}

void tst_SocialProfileRepEditPM::cleanup()
{
    // Alerts and the busy loader are reached through static calls and not through the fixture, so
    // they are shut here; one left open would make isOpen() true in the next test.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    m_closed.reset();
    m_maps.reset();
    qDeleteAll(m_owner.children());
    m_pm = nullptr;
    m_form = nullptr;
    // The fixture goes before the variable and the folder are taken away, the reverse of the order
    // in init().
    f.reset();
    qunsetenv("BEXA_ASSETS_DIR");
    m_assets.reset();
}

// Builds a form and an editor for the given opener and field list, waits for the form and then
// forgets everything recorded so far. The result is null if the form is not complete within 2 s,
// which fails the QVERIFY around the call.
SocialProfileRepEditPM* tst_SocialProfileRepEditPM::openEditor(const QString& openFrom,
                                                               const QList<FieldItemVO>& fields)
{
    f->setSetting(&AppConfigVO::socialProfileFieldList, fields);
    m_form = f->context->create<MobileFormEngine>(&m_owner);
    m_pm = f->context->create<SocialProfileRepEditPM>(&m_owner);
    m_closed = std::make_unique<QSignalSpy>(m_pm, &SocialProfileRepEditPM::closeRequested);
    m_maps = std::make_unique<QSignalSpy>(m_pm, &SocialProfileRepEditPM::mapRequested);
    // The opener is handed over before setUpForm() because the form's content depends on it:
    // opener() expects the listing at "1" for an empty openFrom although "0" is stored.
    m_pm->setOpenFrom(openFrom);
    m_pm->setForm(m_form);
    // The spy has to exist before setUpForm() starts the work. wait() looks for a signal that
    // comes after it is called, so this relies on the form finishing from the event loop and not
    // inside setUpForm().
    QSignalSpy built(m_form, &MobileFormEngine::formCreationComplete);
    m_pm->setUpForm();
    if (!built.wait(2000))
        return nullptr;
    // Work still queued when the form reports completion runs now, so that its events and requests
    // are wiped below and not counted as the test's.
    QCoreApplication::processEvents();
    f->recorder->clear();
    f->gateway->clearRequests();
    m_tracker->records.clear();
    return m_pm;
}

// Enters text through the form item and not through the model, so the form notes the edit. If the
// item is missing, the check marks the test as failed but leaves just this helper; the caller's
// next line still runs.
void tst_SocialProfileRepEditPM::type(const QString& name, const QString& text)
{
    auto* item = qobject_cast<MobileFormItemRule*>(m_form->item(name));
    QVERIFY2(item, qPrintable(name));
    item->typed(text);
}

// The gateway does not answer with coordinates but with the place where they are found, as plain
// text: an asset path such as PLACE, or a URL as in geocodingFailureKeepsTheEditor().
void tst_SocialProfileRepEditPM::answerGeocoding(const QString& address)
{
    f->gateway->serve("/getGeoCode", FakeGateway::Response::text(address.toUtf8()));
}

// Takes the last merge request and unwraps mergeSocialProfile and then socialProfile. If none was
// sent the result is an empty object, so save() reads it just in the rows that expect a request.
QJsonObject tst_SocialProfileRepEditPM::sentProfile() const
{
    const QList<FakeGateway::Request> sent = f->gateway->requestsTo("/mergeSocialProfile");
    return sent.isEmpty() ? QJsonObject()
                          : SocialProfileFixture::fieldsOf(sent.last(), "mergeSocialProfile")
                                .value("socialProfile")
                                .toObject();
}

// Chooses a button by its event key. In the listing alert ALERT_BTN_CLICK is the confirming
// button, ALERT_AUX_BTN_CLICK is Cancel and ALERT_CLOSE_BTN_CLICK is the close icon.
void tst_SocialProfileRepEditPM::press(const EventKey& button)
{
    QVERIFY(AlertManager::isOpen());
    AlertManager::press(AlertManager::alertPopup(), button);
}

void tst_SocialProfileRepEditPM::save_data()
{
    // An empty city means that nothing is typed, and an invalid geoLoc stands for a request
    // without that key.
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("geocoded");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QVariant>("geoLoc");
    const QVariant position = QVariantMap{{"latitude", "51.501"}, {"longitude", "-0.1416"}};
    QTest::newRow("unchanged: still geocoded, closes without request")
        << "" << PLACE << false << QVariant();
    QTest::newRow("edited: sent with the position") << "Leeds" << PLACE << true << position;
    QTest::newRow("no result: sent without position") << "Leeds" << NO_PLACE << true << QVariant();
}

void tst_SocialProfileRepEditPM::save()
{
    QFETCH(QString, city);
    QFETCH(QString, geocoded);
    QFETCH(bool, sent);
    QFETCH(QVariant, geoLoc);
    answerGeocoding(geocoded);
    QVERIFY(openEditor());
    if (!city.isEmpty())
        type("addrCityNm", city);
    // false is the bottom button, as the SaveButtonBottom record at the end of the test shows.
    // openEditor() emptied the tracker, so that click is the first record.
    m_pm->save(false);
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    // Geocoding does not depend on an edit: the unchanged row asks for the position too and skips
    // just the merge request.
    QCOMPARE(f->gateway->requestCount("/getGeoCode"), 1);
    // The query holds the address parts in the address record's order, the postal code apart.
    const QString query =
        SocialProfileFixture::fieldsOf(f->gateway->requestsTo("/getGeoCode").first(), "getGeoCode")
            .value("address")
            .toString();
    // The query is built from what the form shows, so Leeds is expected where it was typed and the
    // stored York otherwise.
    const QString shownCity = city.isEmpty() ? "York" : city;
    QVERIFY2(query.indexOf("High") < query.indexOf("YO1") &&
                 query.indexOf("YO1") < query.indexOf(shownCity) &&
                 query.contains("postal_code:YO1"),
             qPrintable(query));
    QCOMPARE(mergeRequests(), sent ? 1 : 0);
    if (sent) {
        const QVariantMap address = sentProfile().value("addr").toObject().toVariantMap();
        QCOMPARE(address.value("addrCityNm").toString(), city);
        // A key missing from the map gives an invalid QVariant, which equals the QVariant() of the
        // row without a result. An empty geoLoc object in the request would therefore fail here.
        QCOMPARE(address.value("geoLoc"), geoLoc);
    }
    // The menu refresh and the closing event come in every row; the success and loaded events
    // below need a request that was sent.
    QCOMPARE(f->recorder->count(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), 1);
    QCOMPARE(f->recorder->count(AppEvent::CLOSE_OPTIN_APP), 1);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_EDIT_SUCCESS), sent ? 1 : 0);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), sent ? 1 : 0);
    QVERIFY(!LoadingManager::isOpen());
    // The save and bottom-button click of the page.
    QCOMPARE(m_tracker->records.first().value(3).toMap().value("linkName").toString(),
             "Settings:RepEditView:SaveButtonBottom");
}

void tst_SocialProfileRepEditPM::geocodingFailureKeepsTheEditor()
{
    QVERIFY(openEditor());
    type("addrCityNm", "Leeds");
    // The fetch of the geocoding address goes where nothing listens.
    f->gateway->serve("/getGeoCode", FakeGateway::Response::text("https://127.0.0.1:1/geo"));
    m_pm->save(true);
    QVERIFY(until([&] { return f->recorder->contains(AppErrorEvent::NETWORK_FAILURE); }));
    QCOMPARE(AppConstants::API_ERROR_CODE, "012");
    // A Save gets the position before it sends the merge request, so failed geocoding stops it
    // with nothing sent and the editor still open.
    QCOMPARE(mergeRequests(), 0);
    QCOMPARE(m_closed->count(), 0);
    // The edits stay and Save can be tapped again.
    answerGeocoding(PLACE);
    m_pm->save(true);
    // The count of 1 belongs to the second Save, as the first one left it at 0.
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    QCOMPARE(sentProfile().value("addr").toObject().value("addrCityNm").toString(), "Leeds");
}

void tst_SocialProfileRepEditPM::positionWithoutAddressFields()
{
    QVERIFY(openEditor("SocialProfileRepView", profileFields(false)));
    type("frstNm", "Ann");
    m_pm->save(true);
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    // The stored address has no item here: no part of it is asked for.
    const QString query =
        SocialProfileFixture::fieldsOf(f->gateway->requestsTo("/getGeoCode").first(), "getGeoCode")
            .value("address")
            .toString();
    QVERIFY2(!query.contains("York") && !query.contains("High"), qPrintable(query));
    // The whole object is compared, so a stored part such as addrStCd "NYK" slipping into the
    // request would fail. The position is there because the gateway serves PLACE whatever the
    // query holds.
    QCOMPARE(
        sentProfile().value("addr").toObject(),
        (QJsonObject{{"geoLoc", QJsonObject{{"latitude", "51.501"}, {"longitude", "-0.1416"}}}}));
}

void tst_SocialProfileRepEditPM::pickList_data()
{
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<QVariant>("geoLoc");
    // Builds the event data of a chosen row: the coordinates sit one level down, under vo.
    auto row = [](const QString& lat, const QString& lng) {
        return QVariant(QVariantMap{{"vo", QVariantMap{{"LAT_TXT", lat}, {"LNG_TXT", lng}}}});
    };
    const QVariant first = QVariantMap{{"latitude", "-26.2"}, {"longitude", "28.04"}};
    QTest::newRow("no row chosen") << QVariantList{} << QVariant();
    QTest::newRow("row with both") << QVariantList{row("-26.2", "28.04")} << first;
    // A pair counts with both halves or not at all: the longitude 28.04 alone gives no geoLoc.
    QTest::newRow("row without latitude") << QVariantList{row("", "28.04")} << QVariant();
    // Neither empty strings nor an empty vo take an earlier pair away, so after three picks -26.2
    // and 28.04 are still sent.
    QTest::newRow("later row without them keeps the pair")
        << QVariantList{row("-26.2", "28.04"), row("", ""), QVariant(QVariantMap{{"vo", {}}})}
        << first;
    QTest::newRow("later row with both replaces it")
        << QVariantList{row("-26.2", "28.04"), row("-33.9", "18.4")}
        << QVariant(QVariantMap{{"latitude", "-33.9"}, {"longitude", "18.4"}});
}

void tst_SocialProfileRepEditPM::pickList()
{
    QFETCH(QVariantList, rows);
    QFETCH(QVariant, geoLoc);
    // Together these two settings move the source of the position from geocoding to the picked
    // row, as the zero geocoding requests below confirm.
    f->setSetting(&AppConfigVO::useProvidedAddressData, "1");
    f->setSetting(&AppConfigVO::useGoogleAPI, 0);
    QVERIFY(openEditor());
    // Without an edit no request would go out and the wait below would run into its limit.
    type("addrCityNm", "Durban");
    for (const QVariant& data : rows)
        f->bus->dispatch(DropDownViewEvents(DropDownViewEvents::SELECT_ITEM, data));
    m_pm->save(false);
    QVERIFY(until([&] { return mergeRequests() == 1; }));
    QCOMPARE(f->gateway->requestCount("/getGeoCode"), 0);
    QCOMPARE(sentProfile().value("addr").toObject().toVariantMap().value("geoLoc"), geoLoc);
}

void tst_SocialProfileRepEditPM::mapLink_data()
{
    // map is the text expected in mapRequested, latitude and longitude joined by a comma; empty
    // means that the signal must not come. In the two picked rows geocoded is empty, which leaves
    // the answer from init() in place.
    QTest::addColumn<bool>("pickList");
    QTest::addColumn<QString>("geocoded");
    QTest::addColumn<QString>("map");
    QTest::newRow("geocoded position") << false << PLACE << "51.501,-0.1416";
    QTest::newRow("no geocoding result") << false << NO_PLACE << "";
    // "fail" is a word of this test and not an address: mapLink() turns it into a reply whose
    // connection breaks off in the middle of the body.
    QTest::newRow("geocoding fails") << false << "fail"
                                     << "";
    QTest::newRow("picked pair") << true << ""
                                 << "-26.2,28.04";
    QTest::newRow("nothing picked") << true << ""
                                    << "";
}

void tst_SocialProfileRepEditPM::mapLink()
{
    QFETCH(bool, pickList);
    QFETCH(QString, geocoded);
    QFETCH(QString, map);
    if (pickList) {
        f->setSetting(&AppConfigVO::useProvidedAddressData, "1");
        f->setSetting(&AppConfigVO::useGoogleAPI, 0);
    }
    FakeGateway::Response broken = FakeGateway::Response::text("assets/json/geocode/place.json");
    broken.closeMidBody = true;
    if (geocoded == "fail")
        f->gateway->serve("/getGeoCode", broken);
    else if (!geocoded.isEmpty())
        answerGeocoding(geocoded);
    QVERIFY(openEditor());
    type("addrCityNm", "Leeds");
    if (pickList && !map.isEmpty())
        f->bus->dispatch(DropDownViewEvents(
            DropDownViewEvents::SELECT_ITEM,
            QVariantMap{{"vo", QVariantMap{{"LAT_TXT", "-26.2"}, {"LNG_TXT", "28.04"}}}}));
    m_pm->openMap();
    if (!pickList)
        QVERIFY(until([&] {
            // The request count is part of the condition because no service is connecting before
            // the request has gone out either, and the wait would end too early.
            return f->gateway->requestCount("/getGeoCode") >= 1 &&
                   !BaseService::isServiceConnecting();
        }));
    // Rows without a map have no signal to wait for, so they pass here and wait for the busy
    // loader to go instead.
    QVERIFY(until([&] { return map.isEmpty() || m_maps->count() == 1; }));
    if (map.isEmpty())
        QVERIFY(until([&] { return !LoadingManager::isOpen(); }));
    // Never a save, never a close; the map only with a position.
    QCOMPARE(m_maps->count(), map.isEmpty() ? 0 : 1);
    if (!map.isEmpty())
        QCOMPARE(m_maps->first().first().toString(), map);
    QCOMPARE(mergeRequests(), 0);
    QCOMPARE(m_closed->count(), 0);
    // Checked after failures as well as successes, since the Save that follows has to send its
    // request and must not ask for the map again.
    QVERIFY(!m_pm->isRepAddressAvailable());
    // The mark has ended: a later Save saves.
    answerGeocoding(PLACE);
    m_pm->save(false);
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    QCOMPARE(mergeRequests(), 1);
    QCOMPARE(m_maps->count(), map.isEmpty() ? 0 : 1);
}

void tst_SocialProfileRepEditPM::opener_data()
{
    // edited also tells what cancel() has to do: an edited form asks first, an unedited one closes
    // at once.
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("edited");
    // The stored value is "0" in both rows. An empty opener turns the listing on in the form,
    // which makes it edited before anything is typed.
    QTest::newRow("through the opt-in") << ""
                                        << "1" << true;
    QTest::newRow("from the profile screen") << "SocialProfileRepView"
                                             << "0" << false;
}

void tst_SocialProfileRepEditPM::opener()
{
    QFETCH(QString, openFrom);
    QFETCH(QString, shown);
    QFETCH(bool, edited);
    QVERIFY(openEditor(openFrom));
    QCOMPARE(m_form->item("findRepOptIn")->getText(), shown);
    QCOMPARE(m_form->isFormEdited(), edited);
    m_pm->cancel();
    QCOMPARE(AlertManager::isOpen(), edited);
    if (!edited) {
        QCOMPARE(m_closed->count(), 1);
        return;
    }
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
             text("settings_confirm_cancel_header"));
    // The alert's second button keeps the editor with its edits; Save sends the listing.
    press(AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    QCOMPARE(m_closed->count(), 0);
    m_pm->save(true);
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    QCOMPARE(sentProfile().value("findRepOptIn").toString(), "1");
}

void tst_SocialProfileRepEditPM::fieldErrors_data()
{
    // onItem is the text expected at frstNm, alert the ending of the alert's message. One of them
    // is empty in each row, so an error shows in one place and not in both.
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QString>("onItem");
    QTest::addColumn<QString>("alert");
    // The server's field names start with a capital and the form's do not: FrstNm has to reach the
    // item frstNm, and PhoneNr is shown as phoneNr.
    QTest::newRow("message at its field")
        << QByteArray(R"({"errCd":"E1","errMsg":"Too long","fieldName":"FrstNm"})") << "Too long"
        << "";
    // The alert joins message and field name with " - ". Without a name the separator stays, so
    // "Not allowed - " is expected with its trailing blank.
    QTest::newRow("no field: alert with a dash")
        << QByteArray(R"({"errCd":"E2","errMsg":"Not allowed"})") << ""
        << "Not allowed - ";
    QTest::newRow("photo field: alert")
        << QByteArray(R"({"errCd":"E3","errMsg":"Bad photo","fieldName":"BinaryAttachment"})") << ""
        << "Bad photo";
    QTest::newRow("field without item: alert with its name")
        << QByteArray(R"({"errCd":"E4","errMsg":"Wrong","fieldName":"PhoneNr"})") << ""
        << "Wrong - phoneNr";
}

void tst_SocialProfileRepEditPM::fieldErrors()
{
    QFETCH(QByteArray, errors);
    QFETCH(QString, onItem);
    QFETCH(QString, alert);
    // The refusal travels inside a normally delivered answer, as success false with an errors
    // list, so this does not take the path of a network failure.
    f->gateway->serve("/mergeSocialProfile",
                      FakeGateway::Response::json(
                          R"({"mergeSocialProfileResp":{"success":false,"code":"100","errors":[)" +
                          errors + "]}}"));
    QVERIFY(openEditor());
    type("frstNm", "Ann");
    m_pm->save(true);
    QVERIFY(until([&] {
        // The event comes in the alert rows too, so it marks the end of the Save for each row.
        return f->recorder->contains(SocialProfileEvent::SOCIAL_PROFILE_FIELD_VALIDATION_ERROR);
    }));
    QCOMPARE(m_closed->count(), 0);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_form->item("frstNm")->property("errorShown").toBool(), !onItem.isEmpty());
    if (!onItem.isEmpty())
        QCOMPARE(m_form->item("frstNm")->property("errorText").toString(), onItem);
    QCOMPARE(AlertManager::isOpen(), !alert.isEmpty());
    // Comparing the ending leaves open what stands ahead of the message, but still shows for the
    // photo field that no name follows it.
    if (!alert.isEmpty())
        QVERIFY2(AlertManager::alertPopup()->property("message").toString().endsWith(alert),
                 qPrintable(AlertManager::alertPopup()->property("message").toString()));
    // The edits stay for another Save.
    QCOMPARE(m_form->item("frstNm")->getText(), "Ann");
}

void tst_SocialProfileRepEditPM::optInSwitch_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Hide My Profile") << "main"
                                     << "0";
    QTest::newRow("Cancel") << "aux"
                            << "1";
    QTest::newRow("close icon") << "close"
                                << "1";
    // A tap beside the alert leaves the listing off, as the confirming button does; Cancel and the
    // close icon turn it back on.
    QTest::newRow("tap beside the alert") << "outside"
                                          << "0";
}

void tst_SocialProfileRepEditPM::optInSwitch()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    // Starts from a listed profile, so that switching off is the edit. The lambda changes one
    // field of the stored record and keeps the rest, and it runs before the form is built from
    // that record.
    f->model->setSocialProfileRepVO([this] {
        SocialProfileRepVO listed = f->model->socialProfileRepVO();
        listed.findRepOptIn = "1";
        return listed;
    }());
    QVERIFY(openEditor());
    auto* optIn = qobject_cast<MobileFormCheckItemRule*>(m_form->item("findRepOptIn"));
    QVERIFY(optIn);
    QVERIFY(!m_form->isFormEdited());
    optIn->boxTapped(false);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
             text("settings_confirm_header"));
    QCOMPARE(m_tracker->records.last().mid(1, 3),
             (QVariantList{"RepConfirmOptOutModal", "pageLoad",
                           QVariantMap{{"viewPageName", "Settings:RepConfirmOptOutModal"}}}));
    if (answer == "main")
        press(AlertPopupEvent::ALERT_BTN_CLICK);
    else if (answer == "aux")
        press(AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    else if (answer == "close")
        press(AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
    else
        AlertManager::tapOutside(AlertManager::alertPopup());
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(optIn->getText(), shown);
    // Back on, the form is as unedited as before; nothing is sent by the switch.
    QCOMPARE(m_form->isFormEdited(), shown == "0");
    QCOMPARE(mergeRequests(), 0);
    if (answer == "main")
        QCOMPARE(m_tracker->records.last().value(3).toMap(),
                 (QVariantMap{{"isRepOptIn", 0},
                              {"linkName", "Settings:RepConfirmOptOutModal:YesOptOutButtonClicked"},
                              {"eventType", "RepConfirmOptOutModal"}}));
    // Switched on again: the click is recorded.
    optIn->boxTapped(true);
    QCOMPARE(
        m_tracker->records.last().mid(1, 3),
        (QVariantList{"RepOptInOut", "trackClick",
                      QVariantMap{{"isRepOptIn", 1}, {"linkName", "Settings:OPTIN:Selected"}}}));
}

void tst_SocialProfileRepEditPM::vanityCheck()
{
    // The answer is held back so that the first check is still open when the second name leaves
    // the field.
    FakeGateway::Response slow =
        FakeGateway::Response::json(R"({"vanityNameResponse":{"success":true,"available":false}})");
    slow.delayMs = 200;
    f->gateway->serve("/checkVanityName", slow);
    QVERIFY(openEditor());
    auto* vanity = qobject_cast<MobileFormItemRule*>(m_form->item("vanityName"));
    QVERIFY(vanity);
    // Unchanged: no check.
    vanity->focusOut();
    // mara2 starts the check and mara3 is left while it runs. The single request counted below
    // means that a running check is not joined by a second one.
    vanity->typed("mara2");
    vanity->focusOut();
    vanity->typed("mara3");
    vanity->focusOut();
    QVERIFY(
        until([&] { return f->recorder->contains(VanityNameModelEvent::VANITY_NAME_NOT_AVL); }));
    QCOMPARE(f->gateway->requestCount("/checkVanityName"), 1);
    // The text is awaited apart from the event, so the test does not depend on which of the two
    // comes first.
    QVERIFY(until([&] {
        return vanity->property("errorText").toString() == SocialProfileRepEditPM::NOT_AVAILABLE;
    }));
    QVERIFY(vanity->property("errorShown").toBool());
    QVERIFY(!LoadingManager::isOpen());
}

// With no profile screen's presentation model on the bus, a load still reaches the screen.
void tst_SocialProfileRepEditPM::forwardsEveryProfileLoad()
{
    QVERIFY(openEditor());
    // The model's event is raised without data, yet the screen's event must carry the stored
    // record, whose vanity name "mara" comes from init().
    f->bus->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    const Event announced = f->recorder->last(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED);
    QCOMPARE(announced.data().value<SocialProfileRepVO>().vanityName, QString("mara"));
    // A failed load is not passed on by the editor. SocialProfileRepPM differs here: its test
    // expects a loaded event after a failure too.
    f->bus->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
}

void tst_SocialProfileRepEditPM::waitingViewOnEveryWayOut_data()
{
    // "cancel" is the unedited form, which closes without asking; "leave" types first, gets the
    // alert and confirms it.
    QTest::addColumn<QString>("way");
    QTest::newRow("save") << "save";
    QTest::newRow("save with nothing changed") << "unchanged";
    QTest::newRow("cancel, unedited") << "cancel";
    QTest::newRow("confirmed cancel") << "leave";
}

void tst_SocialProfileRepEditPM::waitingViewOnEveryWayOut()
{
    QFETCH(QString, way);
    QVERIFY(openEditor());
    // Set once the editor is open, so that the way out meets the pending outage. Each way has to
    // announce it once and clear the flag.
    f->config->isOutagePending = true;
    if (way == "save" || way == "leave")
        type("frstNm", "Ann");
    if (way == "save" || way == "unchanged")
        m_pm->save(true);
    else
        m_pm->cancel();
    if (way == "leave")
        press(AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(until([&] { return m_closed->count() == 1; }));
    QCOMPARE(f->recorder->count(AppEvent::SHOW_OUTAGE), 1);
    QVERIFY(!f->config->isOutagePending);
    // Both ways through save() raise the event twice and both ways through cancel() once, whether
    // or not a request was sent.
    QCOMPARE(f->recorder->count(GlobalEvents::ENABLED_EDIT),
             way == "save" || way == "unchanged" ? 2 : 1);
    QCOMPARE(f->recorder->count(AppEvent::CLOSE_OPTIN_APP), 1);
    QCOMPARE(mergeRequests(), way == "save" ? 1 : 0);
    if (way == "cancel" || way == "leave")
        QCOMPARE(m_tracker->records.last().value(3).toMap().value("linkName").toString(),
                 "Settings:RepEditView:CancelButton");
}

void tst_SocialProfileRepEditPM::namesAndKeyboard()
{
    f->config->isRepViewFromMenu = true;
    QVERIFY(openEditor());
    QCOMPARE(m_pm->pageName(), "RepSocialProfile:EditProfile");
    QCOMPARE(m_pm->section(), "RepSocialProfile");
    // The keyboard's height comes off the view's: 640 - 260 = 380. A keyboard height of 0 leaves
    // the full 640.
    QCOMPARE(SocialProfileRepEditPM::heightWithKeyboard(640, 260), 380.0);
    QCOMPARE(SocialProfileRepEditPM::heightWithKeyboard(640, 0), 640.0);
}

// The test class is declared in a .cpp, so its moc output is included below; without it the
// members that Q_OBJECT declares would stay undefined.
QTEST_MAIN(tst_SocialProfileRepEditPM)
#include "tst_SocialProfileRepEditPM.moc"
