/*
 * Taps the presentation models from C++ and follows each search outwards, to the request that
 * reaches the gateway, the events in the recorder, and the view and data left on the navigator.
 * The models announce an outcome as an event; the test then calls the matching show method itself,
 * and that call sets the error text or pushes the next view. init() builds a fresh harness and
 * brings the network online before a test body runs. The probe address, the alert and the busy
 * loader are static state outside the harness, so they are put back by hand.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/service/BaseService.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/FindRepHarness.h"
#include "findrep/model/presentation/FindMyRepByCustEmailPM.h"
#include "findrep/model/presentation/FindMyRepPresentationModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/SettingsEdit.h"

#include <QJsonArray>
#include <QTest>

namespace {
// An answer with a single entry in the list. The searches below that receive it end in
// SHOW_REP_RESULTS.
QByteArray oneRep()
{
    const QJsonArray list{QJsonObject{{"acctNr", "77"}, {"frstNm", "Ann"}, {"lastNm", "Lee"}}};
    return searchAnswer({{"success", true}, {"code", "00"}, {"socialProfile", list}});
}

// Carries the same success flag and code as oneRep(), so the empty list is the one thing that
// turns the outcome into FIND_A_REP.
QByteArray nobody()
{
    return searchAnswer({{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{}}});
}

// Request names of the six search fields. The fixed form sends them all, empty ones included,
// while the configurable form leaves out those it has no value for, so the tests check presence as
// well as value.
const QStringList SEARCH_KEYS{"frstNm",     "lastNm",       "addrPart",
                              "vanityName", "emailAddrTxt", "phoneNr"};
} // namespace

// The find-my-representative search and the search by the customer's e-mail, through their
// presentation models, against the real search model and a loopback gateway.
class tst_FindMyRepPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() by name around each test function, and around each row of
    // a data-driven one, so rows do not share a harness.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name; Qt Test pairs them by
    // name, so both must be renamed together.
    void fixedForm_data();
    void fixedForm();
    void fieldSettings_data();
    void fieldSettings();
    void noResultLeadsOn_data();
    void noResultLeadsOn();
    void offlineAlertsAndStillRecordsTheClick();
    void configurableForm();
    void resultsPushTheList();
    void outcomesIgnoredWhileSyncing();
    void footerOpensTheFindScreen();
    void emailSearch_data();
    void emailSearch();
    void emailSearchOutcomes();

private:
    FindMyRepPresentationModel* makeModel();
    bool setOnline(bool online);

    std::unique_ptr<FindRepHarness> h;
    // Plain pointers to objects that belong to the harness. They are set while the harness starts
    // and dangle once cleanup() has reset it.
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    // Belongs to the test object and is used again by the next test; init() gives it a first view
    // each time. It outlives the harness, whose view manager keeps working with it.
    ViewNavigator navigator;
};

// The order matters: the probe override and the extra beans come before start(), and the gateway
// must be running before its probe path can be served and asked for.
void tst_FindMyRepPresentationModel::init()
{
    h = std::make_unique<FindRepHarness>();
    // Port 9 on the loopback stands for an unreachable probe, so the network manager does not find
    // a connection before setOnline(true) points it at the gateway.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    // Must be assigned before start(). The address of the notifier is taken first because the
    // std::move below hands its ownership to the network manager.
    h->moreBeans = [this](Context& c) {
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
    };
    QVERIFY(h->start());
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("FindMyRepView");
    // The probe needs an answer of its own, or setOnline(true) would wait for a connection that is
    // never reported.
    h->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(oneRep()));
    QVERIFY(setOnline(true));
    // Walks over four pointers to members, so that each test begins with all field groups of the
    // fixed form switched on. fieldSettings() replaces these values with those of its row.
    for (QString AppConfigVO::*setting :
         {&AppConfigVO::fmrRepEmailAvailable, &AppConfigVO::fmrRepPhoneAvailable,
          &AppConfigVO::fmrNicknameAvailable, &AppConfigVO::fmrNameAddrAvailable})
        h->setSetting(setting, "1");
    // Both are static and may still be open from what ran before, which would spoil the isOpen()
    // checks.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
}

void tst_FindMyRepPresentationModel::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // Destroys the context with all its beans; network and notifier must not be used after this.
    h.reset();
    // The override is static and would otherwise keep pointing at a gateway that is gone.
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Switches the connection by changing the probe address and then announcing a network change.
// Returns false if the network manager has not reached the wanted state within ten seconds, so
// callers wrap it in QVERIFY.
bool tst_FindMyRepPresentationModel::setOnline(bool online)
{
    Settings::setOverride("networkProbeUrl", online ? h->gateway->url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    // The address alone changes nothing yet; the notification makes the manager probe again, so it
    // has to come second.
    notifier->notify();
    const bool settled = QTest::qWaitFor(
        [this, online] { return network->hasNetworkConnection() == online; }, 10000);
    // Drops the probe requests, so that a later requestCount() of 0 means that no search was sent.
    // Earlier searches are forgotten too.
    h->gateway->clearRequests();
    return settled;
}

FindMyRepPresentationModel* tst_FindMyRepPresentationModel::makeModel()
{
    return h->context->create<FindMyRepPresentationModel>(this);
}

// The columns hold the texts typed in, whether the form accepts them, the request fields expected
// and the search text kept by the search model. Rejected rows leave the last two empty, as they
// are not compared.
void tst_FindMyRepPresentationModel::fixedForm_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVariantMap>("sent");
    QTest::addColumn<QString>("searchText");
    const QVariantMap none{{"frstNm", ""},     {"lastNm", ""},       {"addrPart", ""},
                           {"vanityName", ""}, {"emailAddrTxt", ""}, {"phoneNr", ""}};
    // Lays the given fields over six empty ones, because an accepted form sends the unfilled
    // fields as empty texts. For the phone row this gives phoneNr "0113 496" and five empty
    // values.
    auto with = [none](const QVariantMap& some) {
        QVariantMap all = none;
        all.insert(some);
        return all;
    };
    // First name, last name and city count only as a group, so two of the three are not enough.
    QTest::newRow("names without a city") << QVariantMap{{"firstName", "Ann"}, {"lastName", "Lee"}}
                                          << false << QVariantMap{} << QString();
    // Blanks and tabs count as empty, also in a field that would be enough by itself.
    QTest::newRow("blanks only") << QVariantMap{{"firstName", "  "}, {"nickName", " \t "}} << false
                                 << QVariantMap{} << QString();
    // Without a complete name group the search text begins with a blank, followed by the remaining
    // fields.
    QTest::newRow("a phone alone") << QVariantMap{{"phoneNumber", "0113 496"}} << true
                                   << with({{"phoneNr", "0113 496"}}) << " 0113 496";
    // The first name is sent, yet it is missing from the search text because the name group is
    // incomplete. Blanks around both texts are removed in the request.
    QTest::newRow("first name and e-mail")
        << QVariantMap{{"firstName", " Ann "}, {"repEmail", " ann@example.com "}} << true
        << with({{"frstNm", "Ann"}, {"emailAddrTxt", "ann@example.com"}}) << " ann@example.com";
    // Inner runs of blanks shrink to one: " Ann  Marie " becomes "Ann Marie". The text joins first
    // and last name with a blank and puts a comma and a blank before the city.
    QTest::newRow("names and city, blanks made one")
        << QVariantMap{{"firstName", " Ann  Marie "}, {"lastName", "Lee"}, {"city", " Leeds "}}
        << true << with({{"frstNm", "Ann Marie"}, {"lastNm", "Lee"}, {"addrPart", "Leeds"}})
        << "Ann Marie Lee, Leeds";
    QTest::newRow("everything") << QVariantMap{{"firstName", "Ann"},
                                               {"lastName", "Lee"},
                                               {"city", "Leeds"},
                                               {"nickName", "annlee"},
                                               {"repEmail", "a@example.com"},
                                               {"phoneNumber", "0113"}}
                                << true
                                << QVariantMap{{"frstNm", "Ann"},
                                               {"lastNm", "Lee"},
                                               {"addrPart", "Leeds"},
                                               {"vanityName", "annlee"},
                                               {"emailAddrTxt", "a@example.com"},
                                               {"phoneNr", "0113"}}
                                << "Ann Lee, Leeds, annlee, a@example.com, 0113";
}

// Rejected rows stop after the error checks; accepted ones go on to the request. The mode and the
// remembered texts are checked for both, so they are set even when the form is refused.
void tst_FindMyRepPresentationModel::fixedForm()
{
    QFETCH(QVariantMap, fields);
    QFETCH(bool, valid);
    QFETCH(QVariantMap, sent);
    QFETCH(QString, searchText);
    FindMyRepPresentationModel* pm = makeModel();
    pm->findTapped(fields);
    QCOMPARE(pm->repSearchMode(), QString("findMyRep"));
    // The last search keeps the texts as entered, all six of them.
    QCOMPARE(pm->lastSearch().size(), 6);
    // A field the row does not mention is remembered as an empty text, hence the default value. In
    // the row " Ann " the blanks are still there, although the request drops them.
    QCOMPARE(pm->lastSearch().value("firstName"), fields.value("firstName", ""));
    if (!valid) {
        // The refusal is raised as an event within the tap. The text is filled in by
        // showFieldError(), which the test has to call before reading it.
        QVERIFY(h->recorder->contains(ViewEvent::FIELD_VALIDATION_ERROR));
        pm->showFieldError();
        QCOMPARE(pm->errorText(), QString("[Enter first name, last name and city together or one "
                                          "or more of the remaining fields.]"));
        QVERIFY(!LoadingManager::isOpen());
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(h->gateway->requestCount(), 0);
        return;
    }
    // Checked before the event loop runs again, as the loader closes once the answer has been
    // handled.
    QVERIFY(LoadingManager::isOpen());
    QCOMPARE(h->model->searchAddress(), searchText);
    // Spins the event loop until the request has arrived at the gateway; sent() can be read after
    // that.
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 1);
    const QJsonObject request = h->sent("findRepSocialProfile");
    QVariantMap searched;
    // Copies just the six search fields, so other fields of the request do not disturb the
    // comparison. The presence check comes first because a missing key would read as an empty text
    // and pass unnoticed.
    for (const QString& key : SEARCH_KEYS) {
        QVERIFY2(request.contains(key), qPrintable(key));
        searched.insert(key, request.value(key).toString());
    }
    QCOMPARE(searched, sent);
    QVERIFY(!request.contains("geoLoc"));
}

// Each letter stands for one group: E e-mail, P phone, N nickname, A name and address. A separator
// is expected after a shown group when another shown group follows further down.
void tst_FindMyRepPresentationModel::fieldSettings_data()
{
    QTest::addColumn<QStringList>("settings"); // email, phone, nickname, name and address
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("separators");
    QTest::newRow("all") << QStringList{"1", "1", "1", "1"} << "EPNA"
                         << "EPN";
    QTest::newRow("no name group") << QStringList{"1", "1", "1", "0"} << "EPN"
                                   << "EP";
    QTest::newRow("no name nor nickname") << QStringList{"1", "1", "", "0"} << "EP"
                                          << "E";
    QTest::newRow("e-mail alone") << QStringList{"1", "0", "0", "0"} << "E"
                                  << "";
    QTest::newRow("name alone") << QStringList{"0", "0", "0", "1"} << "A"
                                << "";
    // "Y" and "2" show their groups, while "0.0" and a single blank hide theirs, just as "0" and
    // the empty text do. The e-mail keeps its separator because the nickname follows, even though
    // the phone between them is hidden.
    QTest::newRow("any other value shows") << QStringList{"Y", "0.0", "2", " "} << "EN"
                                           << "E";
    QTest::newRow("none") << QStringList{"0", "0", "0", "0"} << ""
                          << "";
}

void tst_FindMyRepPresentationModel::fieldSettings()
{
    QFETCH(QStringList, settings);
    SettingsEdit s(*h->config);
    s->fmrRepEmailAvailable = settings[0];
    s->fmrRepPhoneAvailable = settings[1];
    s->fmrNicknameAvailable = settings[2];
    s->fmrNameAddrAvailable = settings[3];
    // Applied before the model is made, so the model meets the settings of the row and not those
    // from init().
    s.apply();
    FindMyRepPresentationModel* pm = makeModel();
    QString shown;
    shown += pm->emailShown() ? "E" : "";
    shown += pm->phoneShown() ? "P" : "";
    shown += pm->nicknameShown() ? "N" : "";
    shown += pm->nameAddrShown() ? "A" : "";
    QTEST(shown, "shown");
    QString separators;
    separators += pm->emailSeparatorShown() ? "E" : "";
    separators += pm->phoneSeparatorShown() ? "P" : "";
    separators += pm->nicknameSeparatorShown() ? "N" : "";
    QTEST(separators, "separators");
    // Rows that show at least one group end here; only the row "none" goes on to the taps.
    if (!shown.isEmpty())
        return;
    // Nothing shown: every tap ends in the error.
    pm->findTapped({});
    // The second tap proves that the error is raised anew each time and not just once per model.
    pm->findTapped({});
    QCOMPARE(h->recorder->count(ViewEvent::FIELD_VALIDATION_ERROR), 2);
    QCOMPARE(h->gateway->requestCount(), 0);
}

// showNotOptedInRepsInFMR picks the next screen: 1 leads to the e-mail search, 0 to the find
// screen. The last two rows differ in the back view alone, which may be empty.
void tst_FindMyRepPresentationModel::noResultLeadsOn_data()
{
    QTest::addColumn<int>("notOptedIn");
    QTest::addColumn<QString>("backView");
    QTest::addColumn<QString>("screen");
    QTest::newRow("e-mail search") << 1 << "wish_list_view"
                                   << "FindMyRepByCustEmailView";
    QTest::newRow("find screen, from the bag") << 0 << "wish_list_view"
                                               << "FindARepView";
    QTest::newRow("find screen, from the user type") << 0 << ""
                                                     << "FindARepView";
}

void tst_FindMyRepPresentationModel::noResultLeadsOn()
{
    QFETCH(int, notOptedIn);
    QFETCH(QString, backView);
    QFETCH(QString, screen);
    FullRepOrderingVO ordering;
    ordering.showNotOptedInRepsInFMR = notOptedIn;
    h->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    // Replaces the answer served by init(), so it has to come before the tap.
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(nobody()));
    FindMyRepPresentationModel* pm = makeModel();
    pm->findTapped({{"firstName", " Ann"}, {"lastName", "Lee"}, {"city", "Leeds"}});
    QTRY_VERIFY(h->recorder->contains(ViewEvent::FIND_A_REP));
    QVERIFY(!LoadingManager::isOpen());
    pm->showNoResult(backView);
    QCOMPARE(navigator.activeViewClass(), screen);
    const QVariantMap data = navigator.activeViewData().toMap();
    // The e-mail search receives the entered texts untouched, " Ann" with its blank and the
    // unfilled fields as empty texts. It does not get the back view. FindMyRepByCustEmailPM takes
    // a record of this shape in continueTapped().
    if (notOptedIn == 1) {
        QCOMPARE(data, (QVariantMap{{"firstName", " Ann"},
                                    {"lastName", "Lee"},
                                    {"city", "Leeds"},
                                    {"nickName", ""},
                                    {"phoneNumber", ""},
                                    {"repEmail", ""}}));
        return;
    }
    // The find screen gets no search texts, only where it was opened from and where to go back to;
    // an empty back view is passed on as it is.
    QCOMPARE(data, (QVariantMap{{"openFrom", "find_my_rep_view"}, {"backView", backView}}));
}

void tst_FindMyRepPresentationModel::offlineAlertsAndStillRecordsTheClick()
{
    // Must settle before the tap, since the model decides by the current connection whether to
    // search or to show the alert.
    QVERIFY(setOnline(false));
    FindMyRepPresentationModel* pm = makeModel();
    pm->findTapped({{"phoneNumber", "0113"}});
    QVERIFY(AlertManager::isOpen());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
    // One entry although nothing was sent: recording the click does not depend on the connection.
    QCOMPARE(h->directory->hits.size(), 1);
    const FindRepDirectory::Hit& hit = h->directory->hits.first();
    QCOMPARE(hit.section, QString("Find a Representative"));
    QCOMPARE(hit.view, QString("FindMyRepView"));
    QCOMPARE(hit.action, QString("trackClick"));
    QCOMPARE(hit.data,
             (QVariantMap{{"viewPageName", "Find a Representative:Find My Representative"},
                          {"linkName", "FindRep"}}));
}

// Three taps on one model: refused, accepted without values, and accepted with values. The first
// argument of findByFormTapped() tells whether the form is valid, so this model does not check the
// fields by itself.
void tst_FindMyRepPresentationModel::configurableForm()
{
    h->setSetting(&AppConfigVO::allowFindMyRepByFieldList, 1);
    FindMyRepPresentationModel* pm = makeModel();
    QVERIFY(pm->formShown());
    // The groups of the fixed form stay hidden here although init() has switched their settings
    // on.
    QVERIFY(!pm->emailShown() && !pm->nameAddrShown());
    pm->findByFormTapped(false, {{"firstName", "Ann"}});
    // Unlike findTapped(), this path has the text ready straight away, without a call to
    // showFieldError().
    QCOMPARE(pm->errorText(), QString("[Enter first name, last name and city together or one or "
                                      "more of the remaining fields.]"));
    QCOMPARE(h->gateway->requestCount(), 0);
    QCOMPARE(h->directory->hits.size(), 1);

    // Optional fields left empty: a search without search fields and an empty search text.
    pm->findByFormTapped(true, {});
    // The accepted tap also removes the error left by the refused one.
    QVERIFY(pm->errorText().isEmpty());
    QCOMPARE(h->model->searchAddress(), QString());
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 1);
    QJsonObject request = h->sent("findRepSocialProfile");
    for (const QString& key : SEARCH_KEYS)
        QVERIFY2(!request.contains(key), qPrintable(key));
    QVERIFY(!request.contains("geoLoc"));
    // Lets the first search finish before the second begins, so the two do not overlap.
    QTRY_VERIFY(h->recorder->contains(ViewEvent::SHOW_REP_RESULTS));

    pm->findByFormTapped(true, {{"city", "Leeds"}, {"lastNm", "Lee"}});
    QCOMPARE(pm->lastSearch(), (QVariantMap{{"city", "Leeds"}, {"lastNm", "Lee"}}));
    // The values are joined by a bare comma, whereas the fixed form puts a blank after it. "city"
    // comes before "lastNm", which is also the key order of a QVariantMap.
    QCOMPARE(h->model->searchAddress(), QString("Leeds,Lee"));
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 2);
    request = h->sent("findRepSocialProfile");
    // Fields of this form travel under the names they were given; "city" is not turned into
    // "addrPart" as in the fixed form.
    QCOMPARE(request.value("city").toString(), QString("Leeds"));
    QCOMPARE(request.value("lastNm").toString(), QString("Lee"));
    // All three taps are recorded, the refused one included.
    QCOMPARE(h->directory->hits.size(), 3);
}

void tst_FindMyRepPresentationModel::resultsPushTheList()
{
    FindMyRepPresentationModel* pm = makeModel();
    pm->findTapped({{"nickName", "annlee"}});
    QTRY_VERIFY(h->recorder->contains(ViewEvent::SHOW_REP_RESULTS));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(pm->isFindARepResult());
    // The event alone does not push anything in this test; showResults() hands the list to the
    // next view.
    pm->showResults();
    QCOMPARE(navigator.activeViewClass(), QString("RepResultView"));
    const QVariantMap data = navigator.activeViewData().toMap();
    QCOMPARE(data.value("type").toString(), QString("FindMyRep"));
    QCOMPARE(data.value("repSearchMode").toString(), QString("findMyRep"));
    QCOMPARE(data.value("isFindARepResult").toBool(), true);
    // The result view gets the list and the mode but no keyword; the search text stays in the
    // search model, as the last check shows.
    QVERIFY(!data.contains("searchKeyword"));
    QVERIFY(!data.value("list").toList().isEmpty());
    QCOMPARE(h->model->searchAddress(), QString(" annlee"));
}

void tst_FindMyRepPresentationModel::outcomesIgnoredWhileSyncing()
{
    FindMyRepPresentationModel* pm = makeModel();
    // Set before the tap: the search still runs and the search model reports its data, but the
    // presentation model does not pass the outcome on.
    h->directory->syncing = true;
    pm->findTapped({{"nickName", "annlee"}});
    // Waiting for this event gives the next two checks their meaning, since before the answer they
    // would hold in any case.
    QTRY_VERIFY(h->recorder->contains(FindRepModelEvent::FINDREP_DATA_LOADED));
    QVERIFY(!h->recorder->contains(ViewEvent::SHOW_REP_RESULTS));
    QVERIFY(!pm->isFindARepResult());
}

void tst_FindMyRepPresentationModel::footerOpensTheFindScreen()
{
    FindMyRepPresentationModel* pm = makeModel();
    // Opens the same screen with the same data as a search without result, but needs no search
    // first.
    pm->footerTapped("wish_list_view");
    QCOMPARE(navigator.activeViewClass(), QString("FindARepView"));
    QCOMPARE(navigator.activeViewData().toMap(),
             (QVariantMap{{"openFrom", "find_my_rep_view"}, {"backView", "wish_list_view"}}));
    QCOMPARE(h->directory->hits.size(), 1);
    QCOMPARE(h->directory->hits.first().data.value("linkName").toString(),
             QString("FindMyRepView:NewToBexa"));
}

// The record is what the form before it remembered, in either of its two shapes. Its form names
// are translated to request names, and the customer's e-mail is added under a name of its own.
void tst_FindMyRepPresentationModel::emailSearch_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QVariantMap>("sent"); // null: nothing sent
    QTest::newRow("blanks only") << "   " << QVariantMap{{"firstName", "Ann"}} << QVariantMap{};
    // The texts of the record are sent as they are, " Ann " with its blanks, while the e-mail
    // typed here is trimmed. Empty fields are sent as well.
    QTest::newRow("after the fixed form")
        << "  me@example.com "
        << QVariantMap{{"firstName", " Ann "}, {"lastName", "Lee"}, {"city", "Leeds "},
                       {"nickName", ""},       {"phoneNumber", ""}, {"repEmail", ""}}
        << QVariantMap{{"frstNm", " Ann "},
                       {"lastNm", "Lee"},
                       {"addrPart", "Leeds "},
                       {"vanityName", ""},
                       {"phoneNr", ""},
                       {"emailAddrTxt", ""},
                       {"custEmailAddrTxt", "me@example.com"}};
    // Only the fixed form's names are taken over: lastName supplies "Lee", and the record's own
    // lastNm and zip are left behind.
    QTest::newRow("after the configurable form")
        << "me@example.com" << QVariantMap{{"lastName", "Lee"}, {"lastNm", "x"}, {"zip", "LS1"}}
        << QVariantMap{{"lastNm", "Lee"}, {"custEmailAddrTxt", "me@example.com"}};
    QTest::newRow("other names only") << "me@example.com" << QVariantMap{{"surname", "Lee"}}
                                      << QVariantMap{{"custEmailAddrTxt", "me@example.com"}};
}

void tst_FindMyRepPresentationModel::emailSearch()
{
    QFETCH(QString, email);
    QFETCH(QVariantMap, record);
    QFETCH(QVariantMap, sent);
    auto* pm = h->context->create<FindMyRepByCustEmailPM>(this);
    pm->continueTapped(email, record);
    // An empty map marks the refused row, where a blank e-mail stops the search although the
    // record holds a first name.
    if (sent.isEmpty()) {
        QVERIFY(h->recorder->contains(ViewEvent::FIELD_VALIDATION_ERROR));
        pm->showFieldError();
        QVERIFY(!pm->errorText().isEmpty());
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(h->gateway->requestCount(), 0);
        return;
    }
    QCOMPARE(h->model->searchAddress(), " " + email.trimmed());
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 1);
    const QJsonObject request = h->sent("findRepSocialProfile");
    QVariantMap searched;
    // Keeps only fields that are present, so a field sent empty and a field not sent give
    // different maps. In the row "other names only" just the e-mail is left.
    for (const QString& key : SEARCH_KEYS + QStringList{"custEmailAddrTxt"}) {
        if (request.contains(key))
            searched.insert(key, request.value(key).toString());
    }
    QCOMPARE(searched, sent);
    QVERIFY(!request.contains("zip"));
}

// One model goes through a result, an empty result and a tap while offline. The recorder keeps old
// events, so each wait asks for a kind that the step before does not raise.
void tst_FindMyRepPresentationModel::emailSearchOutcomes()
{
    auto* pm = h->context->create<FindMyRepByCustEmailPM>(this);
    pm->continueTapped("me@example.com", {});
    QTRY_VERIFY(h->recorder->contains(ViewEvent::SHOW_REP_RESULTS));
    pm->showResults();
    QCOMPARE(navigator.activeViewClass(), QString("RepResultView"));
    QVariantMap data = navigator.activeViewData().toMap();
    QCOMPARE(data.value("type").toString(), QString("FindMyRep"));
    QCOMPARE(data.value("repSearchMode").toString(), QString("findMyRep"));
    QCOMPARE(data.value("isFindARepResult").toBool(), true);

    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(nobody()));
    pm->continueTapped("me@example.com", {});
    QTRY_VERIFY(h->recorder->contains(ViewEvent::FIND_A_REP));
    pm->showNoResult();
    QCOMPARE(navigator.activeViewClass(), QString("FindARepView"));
    // This no-result path passes neither back view nor texts. Both an invalid value and an empty
    // map count as no data.
    QVERIFY(!navigator.activeViewData().isValid() || navigator.activeViewData().toMap().isEmpty());

    QVERIFY(setOnline(false));
    pm->continueTapped("me@example.com", {});
    QVERIFY(AlertManager::isOpen());
    // setOnline(false) has cleared the two earlier searches, so the count covers the last tap
    // alone.
    QCOMPARE(h->gateway->requestCount(), 0);
}

// Supplies main() with an application object, which makes this test a program of its own. The moc
// output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_FindMyRepPresentationModel)
#include "tst_FindMyRepPresentationModel.moc"
