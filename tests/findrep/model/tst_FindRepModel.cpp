#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/FindRepHarness.h"
#include "launch/events/OutageModelEvent.h"
#include "support/FakeTime.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using E = FindRepModelEvent;

namespace {
// Without a distance the entry has no address at all, rather than an address lacking a distance.
// The distance is a QJsonValue because it may arrive as a number or as text, such as 3 or "5".
QJsonObject profile(const QString& acctNr, const QString& first, const QString& last,
                    const QJsonValue& distance = QJsonValue::Undefined)
{
    QJsonObject entry{{"acctNr", acctNr}, {"frstNm", first}, {"lastNm", last}};
    if (!distance.isUndefined())
        entry["addr"] = QJsonArray{QJsonObject{{"addrCityNm", "Leeds"},
                                               {"addrStCd", "WY"},
                                               {"geoLoc", QJsonObject{{"distance", distance}}}}};
    return entry;
}

// Wraps the entries in a successful answer; an empty list gives the search a definite end in "no
// result".
QByteArray profiles(const QJsonArray& list)
{
    return searchAnswer({{"success", true}, {"code", "00"}, {"socialProfile", list}});
}

QByteArray places(const QJsonArray& results)
{
    return jsonOf({{"results", results}});
}

QJsonObject place(double lat, double lng, const QString& address, const QJsonArray& parts = {})
{
    return {{"geometry", QJsonObject{{"location", QJsonObject{{"lat", lat}, {"lng", lng}}}}},
            {"formatted_address", address},
            {"address_components", parts}};
}

// The types are a list because the postal code look-up judges the whole list, not just whether one
// type occurs in it.
QJsonObject component(const QString& name, const QStringList& types)
{
    return {{"long_name", name}, {"types", QJsonArray::fromStringList(types)}};
}

// Turns the rows into short texts so that order and headings compare in one go. A header shows its
// ring and group size, "h0/2" for ring 0 with two representatives; other rows show their account
// number.
QStringList accounts(const QList<RepProfileVO>& rows)
{
    QStringList out;
    for (const RepProfileVO& row : rows)
        out << (row.isHeader ? QString("h%1/%2").arg(row.rangeIndex).arg(row.groupTotal)
                             : row.acctNr);
    return out;
}
} // namespace

// A slot ending in _data supplies the rows for the slot named without it. Qt Test runs init and
// cleanup around each row, so one row's harness is gone before the next begins.
class tst_FindRepModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void searchRequest_data();
    void searchRequest();
    void lookupRequest();
    void searchAnswers_data();
    void searchAnswers();
    void outageCheckReadsTheKeptAnswerOn();
    void rowsRingedOrderedAndHeaded();
    void distanceUnits_data();
    void distanceUnits();
    void rowFields_data();
    void rowFields();
    void lookupAnswers_data();
    void lookupAnswers();
    void transportFailuresRecordTheirCodes_data();
    void transportFailuresRecordTheirCodes();

    void geoCodeRequest_data();
    void geoCodeRequest();
    void geoCodeAddressIsFetchedOnlyWhenSafe_data();
    void geoCodeAddressIsFetchedOnlyWhenSafe();
    void geoCodeAnswers_data();
    void geoCodeAnswers();
    void postalCodeLookup_data();
    void postalCodeLookup();

    void devicePosition();
    void deniedPositionIsMutedAndALaterOneStillAnnounced();
    void noPositionService();

    void packagedAnswersWalkTheSearch();
    void packagedPostalCodeOfTheMarket_data();
    void packagedPostalCodeOfTheMarket();

private:
    void answerSearchWith(const QByteArray& body);
    void runSearch(const QVariant& fields = {});

    // Owned by the test and replaced per row; noPositionService swaps in one of its own.
    std::unique_ptr<FindRepHarness> h;
};

void tst_FindRepModel::init()
{
    h = std::make_unique<FindRepHarness>();
    QVERIFY(h->start());
    // The code is static and outlives the harness. Setting it to a value none of the failure rows
    // expects keeps a code left by an earlier row from passing as a new one.
    AppConstants::API_ERROR_CODE = "001";
}

void tst_FindRepModel::cleanup()
{
    h.reset();
}

// Sets the answer for the search and for the account-number look-up alike, since both post to this
// path. Call it before the request goes out.
void tst_FindRepModel::answerSearchWith(const QByteArray& body)
{
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(body));
}

// Clears the recorder first, so the outcome afterwards holds this search's events alone. It
// returns at the first event, and a time-out here ends just this helper, not the calling test.
void tst_FindRepModel::runSearch(const QVariant& fields)
{
    h->recorder->clear();
    h->model->getRepresentativeList("53.8", "-1.5", fields);
    QTRY_VERIFY(!h->outcome().isEmpty());
}

// ---- Requests ---------------------------------------------------------------------------------

void tst_FindRepModel::searchRequest_data()
{
    // The request must hold the keys in expected with exactly those values, and must not hold the
    // keys in absent.
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QVariant>("fields");
    QTest::addColumn<QString>("postalCode");
    QTest::addColumn<QVariant>("radius");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<QStringList>("absent");

    const QVariant none;
    // A position is passed in but must not be sent: with search fields given, the request carries
    // those and the language, and no geoLoc.
    QTest::newRow("search fields: no restriction, no position")
        << "1"
        << "2" << QVariant(QVariantMap{{"frstNm", "Ada"}, {"lastNm", "L"}}) << "" << QVariant(25)
        << QJsonObject{{"frstNm", "Ada"}, {"lastNm", "L"}, {"langCd", "en"}}
        << QStringList{"restrictZANTREPSearch", "geoLoc", "addrZipCd"};
    QTest::newRow("postal code: no position")
        << "1"
        << "2" << none << "LS1" << QVariant(25)
        << QJsonObject{{"addrZipCd", "LS1"}, {"restrictZANTREPSearch", "N"}}
        << QStringList{"geoLoc"};
    // When both are given the fields win and the postal code is dropped from the request.
    QTest::newRow("postal code and fields: a field search")
        << ""
        << "" << QVariant(QVariantMap{{"vanityName", "ada"}}) << "LS1" << QVariant(25)
        << QJsonObject{{"vanityName", "ada"}}
        << QStringList{"addrZipCd", "geoLoc", "restrictZANTREPSearch"};
    // The language is normally the user's, "en" here; a langCd among the fields replaces it.
    QTest::newRow("a field langCd wins")
        << ""
        << "" << QVariant(QVariantMap{{"langCd", "cy"}}) << "" << QVariant(25)
        << QJsonObject{{"langCd", "cy"}} << QStringList{};
    // Empty texts are sent as the number 0, not left out, so a search without any input is still a
    // search by position.
    QTest::newRow("empty position: 0 and 0")
        << ""
        << "" << none << "" << QVariant(25)
        << QJsonObject{{"geoLoc", QJsonObject{{"latitude", 0}, {"longitude", 0}, {"distance", 25}}}}
        << QStringList{"addrZipCd"};
    // A half rounds up: 12.5 is sent as the whole number 13.
    QTest::newRow("radius 12.5 rounds to 13")
        << "53.5"
        << "-1.25" << none << "" << QVariant(12.5)
        << QJsonObject{{"geoLoc",
                        QJsonObject{{"latitude", 53.5}, {"longitude", -1.25}, {"distance", 13}}}}
        << QStringList{};
    // The radius may also be text in the settings; "12.4" is read as a number and rounded down to
    // 12.
    QTest::newRow("radius 12.4 rounds to 12")
        << "1"
        << "2" << none << "" << QVariant("12.4")
        << QJsonObject{{"geoLoc", QJsonObject{{"latitude", 1}, {"longitude", 2}, {"distance", 12}}}}
        << QStringList{};
}

void tst_FindRepModel::searchRequest()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QVariant, fields);
    QFETCH(QString, postalCode);
    QFETCH(QVariant, radius);
    QFETCH(QJsonObject, expected);
    QFETCH(QStringList, absent);

    // Starts from the settings the harness already has and changes the radius alone, so the other
    // search settings stay in place.
    QVariantMap ringSettings = h->settings().findRepSettings.toMap();
    ringSettings["maxSearchRadius"] = radius;
    h->setSetting(&AppConfigVO::findRepSettings, ringSettings);
    answerSearchWith(profiles({}));
    h->model->getRepresentativeList(latitude, longitude, fields, postalCode);
    QTRY_VERIFY(h->recorder->contains(E::FINDREP_NO_RESULT));

    const QJsonObject sent = h->sent("findRepSocialProfile");
    QCOMPARE(sent.value("devKey").toString(), QString("user-dev-key"));
    QCOMPARE(sent.value("version").toString(), QString("1.0"));
    QCOMPARE(sent.value("mrktCd").toString(), QString("UK"));
    QCOMPARE(sent.value("resultLimit").toInt(), 20);
    // Compares JSON values and not their texts, so the type counts too: a distance sent as "25"
    // would fail against 25.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(sent.value(it.key()), it.value());
    for (const QString& key : absent)
        QVERIFY2(!sent.contains(key), qPrintable(key));
    // The account number belongs to the look-up; the other two keys depend on settings that
    // lookupRequest switches on.
    QVERIFY(!sent.contains("acctNr") && !sent.contains("recommendedRepLimit") &&
            !sent.contains("isZantRolloutComplete"));
}

void tst_FindRepModel::lookupRequest()
{
    // Switched on before the look-up to show that it ignores them, and left on for the search
    // further down, which must not.
    h->setSetting(&AppConfigVO::showRecommendedReps, 1);
    h->setSetting(&AppConfigVO::maxRecommendedReps, 2);
    h->setSetting(&AppConfigVO::enableZantMarket, 1);
    answerSearchWith(profiles({}));
    h->model->findSocialProfileByAccountNo("40512345");
    QTRY_VERIFY(h->recorder->contains(E::FINDREP_NO_RESULT));

    const QJsonObject sent = h->sent("findRepSocialProfile");
    QCOMPARE(sent.value("devKey").toString(), QString("key-findRepSocialProfile"));
    QCOMPARE(sent.value("version").toString(), QString("2.0"));
    QCOMPARE(sent.value("acctNr").toString(), QString("40512345"));
    QCOMPARE(sent.value("langCd").toString(), QString("en"));
    // The look-up names one account, so limits, position and restriction have no place in its
    // request even with the settings on.
    for (const char* key : {"resultLimit", "geoLoc", "restrictZANTREPSearch", "recommendedRepLimit",
                            "isZantRolloutComplete"})
        QVERIFY2(!sent.contains(key), key);

    // The same settings add the recommendation and roll-out keys to a search.
    h->setSetting(&AppConfigVO::recommendedRepCmpgnCnt, 3);
    h->setSetting(&AppConfigVO::filterZantRepFar, 1);
    // The look-up has already recorded a "no result"; without clearing it, the wait below would
    // end before the search had been sent.
    h->recorder->clear();
    h->model->getRepresentativeList();
    QTRY_VERIFY(h->recorder->contains(E::FINDREP_NO_RESULT));
    const QJsonObject search = h->sent("findRepSocialProfile");
    QCOMPARE(search.value("recommendedRepLimit").toInt(), 2);
    QCOMPARE(search.value("recommendedRepCmpgnCnt").toInt(), 3);
    // Both flags travel as "Y" or "N" texts, not as booleans. The restriction is "Y" for this
    // plain search, whereas a search by postal code sends "N".
    QCOMPARE(search.value("isZantRolloutComplete").toString(), QString("N"));
    QCOMPARE(search.value("restrictZANTREPSearch").toString(), QString("Y"));
}

// ---- Search answers ---------------------------------------------------------------------------

void tst_FindRepModel::searchAnswers_data()
{
    // Each row starts with one planted row in the model's list, so rowsAfter 0 means the list was
    // emptied and 1 that it was left alone.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("outage");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("noResult");
    QTest::addColumn<int>("rowsAfter");

    const QStringList off;
    // The setting lists a code with an "A" in front: the answer's "510" is matched by "A510".
    const QStringList on{"A510", "A11102"};
    QTest::newRow("empty list: no result, list emptied")
        << profiles({}) << off << QStringList{"findrep_no_result"} << true << 0;
    // An answer without the list is told apart from one with an empty list: both announce "no
    // result", but the earlier rows stay here.
    QTest::newRow("no list: no result, list kept")
        << searchAnswer({{"success", true}, {"code", "00"}}) << off
        << QStringList{"findrep_no_result"} << true << 1;
    // The empty list in a refused answer is not taken over, so the planted row survives.
    QTest::newRow("refused: list kept")
        << searchAnswer({{"success", false}, {"code", "10102"}, {"socialProfile", QJsonArray{}}})
        << off << QStringList{"findrep_no_result"} << true << 1;
    QTest::newRow("510 with the outage check off")
        << searchAnswer({{"success", false}, {"code", "510"}}) << off
        << QStringList{"findrep_no_result"} << true << 1;
    // Announces the outage check in place of "no result", and the no-result flag stays off because
    // the answer has not been read yet.
    QTest::newRow("510 listed: the outage check")
        << searchAnswer({{"success", false}, {"code", "510"}}) << on << QStringList{"check_outage"}
        << false << 1;
    // There is no top-level code here; the code is found in the errors list, so both places are
    // searched.
    QTest::newRow("11102 listed: the outage check")
        << searchAnswer(
               {{"success", false}, {"errors", QJsonArray{QJsonObject{{"errCd", "11102"}}}}})
        << on << QStringList{"check_outage"} << false << 1;
    QTest::newRow("not JSON") << QByteArray("<html>") << off << QStringList{"on_result_error"}
                              << false << 1;
    // In a search a gateway fault is a result error; the look-up turns the same body into "no
    // result".
    QTest::newRow("gateway fault") << jsonOf({{"QVSFault", QJsonObject{{"code", "500"}}}}) << off
                                   << QStringList{"on_result_error"} << false << 1;
}

void tst_FindRepModel::searchAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, outage);

    h->setSetting(&AppConfigVO::outageErrorCode, outage);
    // The planted row. It has to be set before the search, as its survival is what rowsAfter
    // measures.
    h->model->setRepProfileList({RepProfileVO{}});
    answerSearchWith(body);
    runSearch();
    QTEST(h->outcome(), "events");
    QTEST(h->model->isNoResult(), "noResult");
    QTEST(int(h->model->repProfileList().size()), "rowsAfter");
    // The names tell a listener which step failed; both bodies that end here fail while the answer
    // is being read.
    if (h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR)) {
        const QVariantMap data = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(data.value("functionName").toString(), QString("onResult"));
        QCOMPARE(data.value("className").toString(), QString("FindRepModel"));
    }
    // The event carries the model itself, the object whose checkOutage goes on reading the kept
    // answer.
    if (h->recorder->contains(OutageModelEvent::CHECK_OUTAGE))
        QCOMPARE(h->recorder->last(OutageModelEvent::CHECK_OUTAGE)
                     .dataMap()
                     .value("model")
                     .value<QObject*>(),
                 static_cast<QObject*>(h->model));
}

void tst_FindRepModel::outageCheckReadsTheKeptAnswerOn()
{
    h->setSetting(&AppConfigVO::outageErrorCode, {"A11102"});
    // The answer is successful and has a profile, yet the listed error code comes first: the
    // search stops at the outage check and loads nothing.
    answerSearchWith(searchAnswer({{"success", true},
                                   {"code", "00"},
                                   {"errors", QJsonArray{QJsonObject{{"errCd", "11102"}}}},
                                   {"socialProfile", QJsonArray{profile("7", "Ada", "L", 3)}}}));
    runSearch();
    QCOMPARE(h->outcome(), QStringList{"check_outage"});

    h->model->checkOutage();
    // The recorder was not cleared, so both events appear in order. The profile at distance 3
    // lands in ring 0 with a header counting one.
    QCOMPARE(h->outcome(), QStringList({"check_outage", "findrep_data_loaded"}));
    QCOMPARE(accounts(h->model->repProfileList()), QStringList({"h0/1", "7"}));
    // Read once: a second call finds nothing to read.
    h->model->checkOutage();
    QCOMPARE(h->recorder->count(E::FINDREP_DATA_LOADED), 1);
}

void tst_FindRepModel::rowsRingedOrderedAndHeaded()
{
    h->setSetting(&AppConfigVO::showRecommendedReps, 1);
    // With the setting on, the ring holding a recommended representative is listed first, here
    // ring 2 because of the distance 12.3.
    QJsonObject recommended = profile("r", "Rita", "R", 12.3);
    recommended["recommendedRep"] = "Y";
    answerSearchWith(
        profiles({profile("a", "Ann", "A", 3), profile("b", "Bea", "B", "5"), recommended,
                  profile("c", "Cy", "C", 23.4), profile("n", "No", "Address")}));
    // Must be connected before the search runs, or the signal would go unseen.
    QSignalSpy rings(h->model, &FindRepModel::ringsChanged);
    runSearch();

    QCOMPARE(h->outcome(), QStringList{"findrep_data_loaded"});
    QVERIFY(!h->model->isNoResult());
    // Distances 3, "5", 12.3 and 23.4 fall into rings 0, 1, 2 and 3; a distance equal to a bound
    // belongs to the ring beyond it, so 5 is in ring 1. After the recommended ring the others
    // follow from the nearest out.
    QCOMPARE(accounts(h->model->repProfileList()),
             QStringList({"h2/1", "r", "h0/2", h->model->repProfileList().at(3).acctNr,
                          h->model->repProfileList().at(4).acctNr, "h1/1", "b", "h3/1", "c"}));
    // The order of "a" and "n" inside ring 0 is left open: the comparison above takes whatever
    // stands there, and sorting here checks that it is these two.
    QStringList ringZero{h->model->repProfileList().at(3).acctNr,
                         h->model->repProfileList().at(4).acctNr};
    ringZero.sort();
    QCOMPARE(ringZero, QStringList({"a", "n"}));
    // Counts representatives and not headers: the list has nine rows, four of them headers.
    QCOMPARE(h->model->totalRepResultsCount(), 5);
    QCOMPARE(h->model->rangeArray(), QVariantList({5.0, 10.0, 20.0, 30.0, 40.0}));
    // The row without an address is in ring 0 but not counted.
    QCOMPARE(h->model->repCountsArray(), QVariantList({1, 1, 1, 1, 0}));
    // The outer bound of the farthest occupied ring, not the farthest distance: 23.4 lies between
    // 20 and 30.
    QCOMPARE(h->model->maxDistance(), 30.0);
    QCOMPARE(h->model->avgRadius(), 10.0);
    QVERIFY(rings.count() > 0);

    // The distance shown is the span of the ring, while googleDistance keeps the number as sent.
    // The address had no latitude, so that field reads "0".
    const RepProfileVO c = h->model->repProfileList().last();
    QCOMPARE(c.distance, QString("20-30 [kms.]"));
    QCOMPARE(c.googleDistance, QString("23.4"));
    QCOMPARE(c.latitude, QString("0"));
    QCOMPARE(c.isHeader, 0);
    // Index 7 is the header of ring 3. A header is a copy of the first representative below it, so
    // its account number alone doesn't tell the two apart; isHeader does.
    const RepProfileVO header = h->model->repProfileList().at(7);
    QCOMPARE(header.acctNr, QString("c"));
    QCOMPARE(header.distance, c.distance);
}

// Distances arrive in kilometres; any other unit, the empty one included, divides by 1.6.
void tst_FindRepModel::distanceUnits_data()
{
    // The row at 12.3 lies in ring 2 as it stands. Divided by 1.6 it is about 7.7, which lies
    // between 5 and 10 and so in ring 1.
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("ring");

    QTest::newRow("km") << "km" << 2;
    QTest::newRow("KM") << "KM" << 2;
    QTest::newRow("mi") << "mi" << 1;
    QTest::newRow("empty, as a market without the setting") << "" << 1;
}

void tst_FindRepModel::distanceUnits()
{
    QFETCH(QString, units);
    h->setSetting(&AppConfigVO::distanceUnits, units);
    answerSearchWith(profiles({profile("a", "Ann", "A", 12.3), profile("b", "Bo", "B", 23.4)}));
    runSearch();
    const QList<RepProfileVO> rows = h->model->repProfileList();
    // This may find the header of the ring rather than the row itself, as a header repeats the
    // account number; both have the same ring index, so the check holds either way. The second
    // profile is in another ring in each case.
    const auto a = std::find_if(rows.cbegin(), rows.cend(),
                                [](const RepProfileVO& row) { return row.acctNr == "a"; });
    QTEST(a->rangeIndex, "ring");
    // The bounds come from the distances as sent, whatever the unit.
    QCOMPARE(h->model->rangeArray(), QVariantList({5.0, 10.0, 20.0, 30.0, 40.0}));
}

void tst_FindRepModel::rowFields_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QString>("useProvidedAddressData");
    QTest::addColumn<QStringList>("expected"); // displayName, addrStCd, addrCityStateCD, photoUrl

    // Puts a single address into a list, the shape the gateway uses, and adds no first name, so
    // the display name starts with a space.
    const auto withAddress = [](const QJsonObject& address) {
        return QJsonObject{{"lastNm", "Lovelace"}, {"addr", QJsonArray{address}}};
    };
    // A null photo address becomes an empty text.
    QTest::newRow("no first name")
        << QJsonObject{{"lastNm", "Lovelace"}, {"photoUrl", QJsonValue()}} << "0"
        << QStringList{" Lovelace", "", "", ""};
    QTest::newRow("city and state") << withAddress({{"addrCityNm", "Leeds"}, {"addrStCd", "WY"}})
                                    << "0" << QStringList{" Lovelace", "WY", "Leeds, WY", ""};
    // The separator appears only when both parts are present, so a city or a state alone stands
    // without a comma.
    QTest::newRow("city alone") << withAddress({{"addrCityNm", "Leeds"}}) << "0"
                                << QStringList{" Lovelace", "", "Leeds", ""};
    QTest::newRow("state alone") << withAddress({{"addrStCd", "WY"}}) << "0"
                                 << QStringList{" Lovelace", "WY", "WY", ""};
    QTest::newRow("state label from the address data")
        << withAddress({{"addrCityNm", "Leeds"}, {"addrStCd", "WY"}}) << "1"
        << QStringList{" Lovelace", "West Yorkshire", "Leeds, West Yorkshire", ""};
    // The planted address data knows only WY. A code it has no label for is shown as it came,
    // instead of being blanked.
    QTest::newRow("state the address data lacks stays a code")
        << withAddress({{"addrCityNm", "York"}, {"addrStCd", "NY"}}) << "1"
        << QStringList{" Lovelace", "NY", "York, NY", ""};
}

void tst_FindRepModel::rowFields()
{
    QFETCH(QJsonObject, entry);
    QFETCH(QString, useProvidedAddressData);
    QFETCH(QStringList, expected);

    // Header line and one record: six empty columns, then the state code WY with its label "West
    // Yorkshire". It is stored for each row, so the setting alone decides whether the label is
    // used.
    PersistenceModel::setValue(
        AddressCSVModel::CSV_CONTENT,
        "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,STATE_CD,STATE_TXT,"
        "CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT\n,,,,,,WY,West Yorkshire,LDS,Leeds,LS1,\n");
    // Ties the profile field addrStCd to the STATE columns of the address data, which is how the
    // model knows where to look the label up.
    FieldItemVO state;
    state.name = "addrStCd";
    state.attribute_name = "STATE";
    h->setSetting(&AppConfigVO::socialProfileFieldList, {state});
    h->setSetting(&AppConfigVO::useProvidedAddressData, useProvidedAddressData);
    answerSearchWith(profiles({entry}));
    runSearch();

    // The last row is the profile; the one before it is the header of its ring.
    const RepProfileVO row = h->model->repProfileList().last();
    QCOMPARE((QStringList{row.displayName, row.addrStCd, row.addrCityStateCD, row.photoUrl}),
             expected);
    // The entry sends neither field, so these are the values a row gets by default.
    QCOMPARE(row.allowTextMessage, 1.0);
    QCOMPARE(row.recommendedRep, QString("N"));
}

// ---- The account-number look-up ---------------------------------------------------------------

void tst_FindRepModel::lookupAnswers_data()
{
    // firstName tells which record the user ends up with: "Stored" means that the look-up left the
    // earlier one alone.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("firstName");

    QJsonObject first = profile("40512345", "Ada", "Lovelace", 2);
    first["phoneNr"] = "0113";
    // The list opens with another account and holds the stored one twice; the first match, "Ada",
    // is taken and "Later" is passed over.
    QTest::newRow("the first profile of the stored account")
        << profiles({profile("1", "Other", "One"), first, profile("40512345", "Later", "Two")})
        << "findrep_data_loaded"
        << "Ada";
    QTest::newRow("none of the stored account")
        << profiles({profile("1", "Other", "One")}) << "findrep_no_result"
        << "Stored";
    QTest::newRow("refused") << searchAnswer({{"success", false}}) << "findrep_no_result"
                             << "Stored";
    // Unlike the search, the look-up reports neither a fault nor an unknown body as an error; both
    // end in "no result".
    QTest::newRow("fault") << jsonOf({{"QVSFault", QJsonObject{{"code", "500"}}}})
                           << "findrep_no_result"
                           << "Stored";
    QTest::newRow("neither its answer nor a fault")
        << jsonOf({{"other", QJsonObject{{"success", true}}}}) << "findrep_no_result"
        << "Stored";
}

void tst_FindRepModel::lookupAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QString, firstName);

    // A reference, so the record the model stores during the look-up is visible here afterwards.
    UserVO& user = h->config->userVO();
    // The look-up is matched against the account of this stored profile, so it has to be in place
    // before the call.
    user.selectedRepProfile = QVariantMap{{"acctNr", "40512345"}, {"frstNm", "Stored"}};
    answerSearchWith(body);
    h->model->findSocialProfileByAccountNo("40512345");
    QTRY_VERIFY(!h->outcome().isEmpty());
    QCOMPARE(h->outcome(), QStringList{event});
    QCOMPARE(Utils::fieldOf(user.selectedRepProfile, "frstNm").toString(), firstName);
    if (firstName == "Ada") {
        // The answer's phoneNr arrives as phone, and city and state are joined as they are for a
        // search row.
        QCOMPARE(Utils::fieldOf(user.selectedRepProfile, "phone").toString(), QString("0113"));
        QCOMPARE(Utils::fieldOf(user.selectedRepProfile, "addrCityStateCD").toString(),
                 QString("Leeds, WY"));
        // Search-only fields stay at their defaults in a looked-up record.
        QCOMPARE(Utils::fieldOf(user.selectedRepProfile, "googleDistance").toString(), QString());
    }
    // The mark of a running call must be cleared however the look-up ended.
    QVERIFY(h->model->callInProgress().isEmpty());
}

void tst_FindRepModel::transportFailuresRecordTheirCodes_data()
{
    // Each operation records a code of its own, so the code alone tells which request lost its
    // connection.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("code");

    QTest::newRow("search") << "search"
                            << "013";
    QTest::newRow("account-number look-up") << "lookup"
                                            << "075";
    QTest::newRow("gateway geocoding step") << "geoCode"
                                            << "076";
    QTest::newRow("geocoding fetch") << "fetch"
                                     << "012";
    QTest::newRow("postal code") << "zip"
                                 << "014";
}

void tst_FindRepModel::transportFailuresRecordTheirCodes()
{
    QFETCH(QString, operation);
    // The body is cut off part way, so the request fails as a transport error instead of being
    // read as a bad answer.
    FakeGateway::Response broken = FakeGateway::Response::json("{\"x\": 1234567890}");
    broken.closeMidBody = true;
    h->gateway->serve("/findRepSocialProfile", broken);
    h->gateway->serve("/getGeoCode", broken);
    h->gateway->serve("/zip", broken);
    // The postal code look-up takes its address from this setting, so pointing it at the gateway
    // lets that request be broken as well.
    h->setSetting(&AppConfigVO::googleUrl, h->gateway->url("/zip").toString());
    // Geocoding has two steps: the gateway returns an address as plain text, which the model then
    // fetches. For the second step to fail, the first must succeed, so its broken answer is
    // replaced.
    if (operation == "fetch") {
        // The fetch goes to a secure address where nothing listens.
        h->gateway->serve("/getGeoCode",
                          FakeGateway::Response::text(QByteArray("https://127.0.0.1:1/geo")));
    }
    if (operation == "search")
        h->model->getRepresentativeList();
    if (operation == "lookup")
        h->model->findSocialProfileByAccountNo("1");
    // Both rows make the same call; which step breaks depends on the answer served above.
    if (operation == "geoCode" || operation == "fetch")
        h->model->getGeoCode("Leeds");
    if (operation == "zip")
        h->model->getZipCodeFromGoogle("1", "2");

    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    // One failure gives one event: no result error or "no result" follows the lost connection.
    QCOMPARE(h->outcome(), QStringList{"networkFailure"});
    QTEST(AppConstants::API_ERROR_CODE, "code");
}

// ---- Geocoding --------------------------------------------------------------------------------

void tst_FindRepModel::geoCodeRequest_data()
{
    // The expected address is the place text followed by the components, joined with "|", and the
    // language. An empty part is left out together with its name.
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("postalCode");
    QTest::addColumn<QString>("locality");
    QTest::addColumn<QString>("address");

    QTest::newRow("market JT geocodes in ZA")
        << "JT"
        << "1+Main+St"
        << "2001"
        << ""
        << "1+Main+St&components=country:ZA|postal_code:2001&language=en";
    // For MX and AR the postal code is dropped though it was passed in; the locality is still
    // sent.
    QTest::newRow("MX leaves out the postal code")
        << "MX"
        << "Centro"
        << "06000"
        << "CDMX"
        << "Centro&components=country:MX|locality:CDMX&language=en";
    QTest::newRow("AR too") << "AR"
                            << ""
                            << "1000"
                            << ""
                            << "&components=country:AR&language=en";
    // The market is not put into capitals: "uk" goes out as "uk".
    QTest::newRow("other markets keep it, market as stored")
        << "uk"
        << "Leeds"
        << "LS1"
        << "Leeds"
        << "Leeds&components=country:uk|postal_code:LS1|locality:Leeds&language=en";
    QTest::newRow("no place text") << "UK"
                                   << ""
                                   << ""
                                   << ""
                                   << "&components=country:UK&language=en";
}

void tst_FindRepModel::geoCodeRequest()
{
    QFETCH(QString, market);
    QFETCH(QString, place);
    QFETCH(QString, postalCode);
    QFETCH(QString, locality);

    h->config->userVO().marketCode = market;
    // An http address is refused, which ends the call with a result error right after the first
    // request. That request is all this test needs, and nothing is fetched.
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text("http://not.fetched/"));
    h->model->getGeoCode(place, postalCode, locality);
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));

    const QJsonObject sent = h->sent("getGeoCode");
    QTEST(sent.value("address").toString(), "address");
    // The channel uses the market as stored, so JT gives "JT-nativeapp-findarep" even though its
    // address asks for ZA.
    QCOMPARE(sent.value("channel").toString(), market + "-nativeapp-findarep");
    QCOMPARE(sent.value("devKey").toString(), QString("key-getGeoCode"));
    QCOMPARE(sent.value("version").toString(), QString("2"));
    // QJsonObject returns its keys sorted, so this comparison also rules out any further key.
    QCOMPARE(sent.keys(), QStringList({"address", "channel", "devKey", "version"}));
}

// The gateway's answer is an address the app fetches: only https with a host, or a packaged
// file in demonstration mode, after trimming.
void tst_FindRepModel::geoCodeAddressIsFetchedOnlyWhenSafe_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("http") << QByteArray("http://geo.example/json?address=x") << "LIVE"
                          << "on_result_error";
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << "LIVE"
                          << "on_result_error";
    QTest::newRow("empty") << QByteArray("  \n") << "LIVE"
                           << "on_result_error";
    QTest::newRow("https without host") << QByteArray("https:///json") << "LIVE"
                                        << "on_result_error";
    // The same file serves the last row with success, so it is the service mode that refuses it
    // here.
    QTest::newRow("packaged path outside demonstration mode")
        << QByteArray("assets/json/geocode/leeds.json") << "LIVE"
        << "on_result_error";
    // Spaces and the line end around the path are removed before it is judged.
    QTest::newRow("packaged path in demonstration mode, trimmed")
        << QByteArray("  assets/json/geocode/leeds.json\r\n") << "LOCAL"
        << "geo_location_success_updated";
}

void tst_FindRepModel::geoCodeAddressIsFetchedOnlyWhenSafe()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, serviceMode);
    QFETCH(QString, outcome);

    h->setSetting(&AppConfigVO::serviceMode, serviceMode);
    // Written for each row, so a refusal can't be put down to the file not being there.
    h->writeAsset("json/geocode/leeds.json", places({place(53.8, -1.55, "Leeds, UK")}));
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text(answer));
    h->model->getGeoCode("Leeds");
    QTRY_VERIFY(!h->outcome().isEmpty());
    // Just the first event is compared because a success is followed by a second one.
    QCOMPARE(h->outcome().first(), outcome);
    // The gateway sees the first step alone: a refused address leads to no further request, and a
    // packaged file is read without one.
    QCOMPARE(h->gateway->requestCount(), 1);
    if (outcome == "on_result_error")
        QCOMPARE(h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("functionName"),
                 QVariant("onResult"));
}

void tst_FindRepModel::geoCodeAnswers_data()
{
    // The model starts with the position and address in kept; a row that ends with them shows that
    // a failed answer changes nothing.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("fields"); // latitude, longitude, searchAddress

    const QStringList kept{"1", "2", "Kept"};
    // The first place is taken and the others ignored. A success, like a failure to find a place,
    // is announced by two events, the "updated" one first.
    QTest::newRow("first place") << places({place(53.8, -1.55, "Leeds, UK"), place(1, 1, "Other")})
                                 << QStringList{"geo_location_success_updated",
                                                "geo_location_success"}
                                 << QStringList{"53.8", "-1.55", "Leeds, UK"};
    QTest::newRow("no place") << places({})
                              << QStringList{"geo_location_failure_updated", "geo_location_failure"}
                              << kept;
    QTest::newRow("no results") << jsonOf({{"status", "ZERO_RESULTS"}})
                                << QStringList{"geo_location_failure_updated",
                                               "geo_location_failure"}
                                << kept;
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"on_result_error"} << kept;
    // A place without coordinates is an error in the answer and not a "not found", so neither
    // failure event is sent.
    QTest::newRow("place without a position") << places({QJsonObject{{"formatted_address", "X"}}})
                                              << QStringList{"on_result_error"} << kept;
}

void tst_FindRepModel::geoCodeAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);

    // In this mode the address served may name a packaged file, which lets a row supply the
    // fetched body without a secure server.
    h->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    h->model->setLatitude("1");
    h->model->setLongitude("2");
    h->model->setSearchAddress("Kept");
    h->writeAsset("json/geocode/answer.json", body);
    h->gateway->serve("/getGeoCode",
                      FakeGateway::Response::text("assets/json/geocode/answer.json"));
    h->model->getGeoCode("Leeds");
    // Waits for the expected number of events, as the second of a pair may not be there yet when
    // the first is seen.
    QTRY_COMPARE(h->outcome().size(), events.size());
    QCOMPARE(h->outcome(), events);
    QTEST((QStringList{h->model->latitude(), h->model->longitude(), h->model->searchAddress()}),
          "fields");
    if (events.first() == "geo_location_success_updated") {
        // Both events carry the position as text, and without the isRepNearMe mark that a device
        // position has.
        const QVariantMap position{{"latitude", "53.8"}, {"longitude", "-1.55"}};
        QCOMPARE(h->recorder->last(E::GEO_LOCATION_SUCCESS_UPDATED).dataMap(), position);
        QCOMPARE(h->recorder->last(E::GEO_LOCATION_SUCCESS).dataMap(), position);
    }
    // The function name tells the two errors apart: a body that is not JSON fails in onResult, one
    // without coordinates in parseGeolocationResult.
    if (body == "<html>")
        QCOMPARE(h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("functionName"),
                 QVariant("onResult"));
    if (body.contains("\"X\""))
        QCOMPARE(h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("functionName"),
                 QVariant("parseGeolocationResult"));
    QVERIFY(h->model->callInProgress().isEmpty());
}

void tst_FindRepModel::postalCodeLookup_data()
{
    // The code starts as "OLD", so a row that expects "OLD" shows that a failed look-up keeps the
    // earlier one.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("postalCode");

    // The first place has no postal code and the search moves on; in the second the route is
    // passed over and "LS1 4AP" taken, so "LS9" in the third is not reached.
    QTest::newRow("the second place's postal code")
        << places({place(1, 2, "A", {component("Leeds", {"locality"})}),
                   place(1, 2, "B",
                         {component("X", {"route"}), component("LS1 4AP", {"postal_code"})}),
                   place(1, 2, "C", {component("LS9", {"postal_code"})})})
        << "geo_location_zip_code_success"
        << "LS1 4AP";
    // The type list must be exactly one entry, postal_code. With another type beside it the
    // component is ignored, and the look-up fails.
    QTest::newRow("a component of two types is not taken")
        << places({place(1, 2, "A", {component("LS1", {"postal_code", "other"})})})
        << "geo_location_zip_code_failure"
        << "OLD";
    QTest::newRow("places without a postal code")
        << places({place(1, 2, "A", {component("Leeds", {"locality"})})})
        << "geo_location_zip_code_failure"
        << "OLD";
    QTest::newRow("no place") << places({}) << "geo_location_zip_code_failure"
                              << "OLD";
    QTest::newRow("not JSON") << QByteArray("nope") << "on_result_error"
                              << "OLD";
}

void tst_FindRepModel::postalCodeLookup()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, event);

    h->setSetting(&AppConfigVO::googleUrl, h->gateway->url("/geocode/json").toString());
    h->setSetting(&AppConfigVO::googleApiKey, "maps-key");
    // A first look-up stores "OLD" in the model, so that the row's own answer has something to
    // replace or to leave alone.
    h->gateway->serve("/geocode/json",
                      FakeGateway::Response::json(
                          places({place(1, 2, "A", {component("OLD", {"postal_code"})})})));
    h->model->getZipCodeFromGoogle("0", "0");
    QTRY_COMPARE(h->model->postalCode(), QString("OLD"));
    // Drops the success of the first look-up, which the wait below would otherwise take for the
    // row's result.
    h->recorder->clear();

    h->gateway->serve("/geocode/json", FakeGateway::Response::json(body));
    h->model->getZipCodeFromGoogle("53.8", "-1.55");
    QTRY_VERIFY(!h->outcome().isEmpty());
    QCOMPARE(h->outcome(), QStringList{event});
    QTEST(h->model->postalCode(), "postalCode");
    if (event.endsWith("success"))
        QCOMPARE(h->recorder->last(E::GEO_LOCATION_ZIP_CODE_SUCCESS).dataMap(),
                 (QVariantMap{{"zipcode", "LS1 4AP"}}));

    // The latest request is the row's own, not the one that stored "OLD": its position is
    // 53.8,-1.55 and not 0,0.
    const FakeGateway::Request sent = h->gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    // Read fully decoded, so it makes no difference whether the comma was percent-encoded on the
    // way.
    QCOMPARE(sent.query.queryItemValue("latlng", QUrl::FullyDecoded), QString("53.8,-1.55"));
    QCOMPARE(sent.query.queryItemValue("sensor"), QString("true"));
    QCOMPARE(sent.query.queryItemValue("apikey", QUrl::FullyDecoded), QString("maps-key"));
}

// ---- Device position --------------------------------------------------------------------------

void tst_FindRepModel::devicePosition()
{
    // Replaces the clock for this test, so the minute of waiting passes in steps and not in real
    // time.
    FakeTime time;
    h->model->getDeviceLatAndLng();
    QCOMPARE(h->position->starts, 1);
    // At 59 seconds nothing has been said; the next second completes the 60 second wait and brings
    // the error.
    time.advance(59'000);
    QVERIFY(h->outcome().isEmpty());
    time.advance(1'000);
    QCOMPARE(h->outcome(), QStringList{"geo_location_response_error"});

    // Still listening: the late position is announced, and listening ends with it.
    time.advance(30'000);
    h->position->deliver(53.8, -1.55);
    QCOMPARE(h->outcome(),
             QStringList({"geo_location_response_error", "geo_location_success_updated"}));
    QCOMPARE(h->recorder->last(E::GEO_LOCATION_SUCCESS_UPDATED).dataMap(),
             (QVariantMap{{"latitude", "53.8"}, {"longitude", "-1.55"}, {"isRepNearMe", true}}));
    QCOMPARE(h->model->latitude(), QString("53.8"));
    // The source is stopped once the position has been taken, which is why the one delivered next
    // is not announced.
    QCOMPARE(h->position->stops, 1);
    h->position->deliver(1, 1);
    QCOMPARE(h->recorder->count(E::GEO_LOCATION_SUCCESS_UPDATED), 1);

    // A position within the wait ends it: no time-out follows.
    h->recorder->clear();
    h->model->getDeviceLatAndLng();
    time.advance(10'000);
    // Arrives 10 seconds into the second wait; the 120 seconds after it go well past the 60 second
    // limit without an error.
    h->position->deliver(51.5, -0.12);
    time.advance(120'000);
    QCOMPARE(h->outcome(), QStringList{"geo_location_success_updated"});
    // No timer is left behind, neither the one that ran out nor the one cut short.
    QCOMPARE(time.pendingCount(), 0);
}

void tst_FindRepModel::deniedPositionIsMutedAndALaterOneStillAnnounced()
{
    FakeTime time;
    // The refusal is already known when the request starts, so "muted" is announced at once and no
    // time-out follows it.
    h->position->currentError = QGeoPositionInfoSource::AccessError;
    h->model->getDeviceLatAndLng();
    QCOMPARE(h->outcome(), QStringList{"geo_location_muted"});
    time.advance(120'000);
    QCOMPARE(h->outcome(), QStringList{"geo_location_muted"});

    h->position->currentError = QGeoPositionInfoSource::NoError;
    // Listening goes on after a refusal, so a position that comes once access is given is still
    // announced.
    h->position->deliver(53.8, -1.55);
    QCOMPARE(h->outcome(), QStringList({"geo_location_muted", "geo_location_success_updated"}));

    // Denied while waiting: muted, and the wait ends.
    h->recorder->clear();
    h->model->getDeviceLatAndLng();
    // Here the refusal comes during the wait. It ends the wait as a position would, so the
    // time-out event doesn't follow.
    h->position->deny();
    time.advance(120'000);
    QCOMPARE(h->outcome(), QStringList{"geo_location_muted"});
}

void tst_FindRepModel::noPositionService()
{
    // Takes the place of init's harness, because the position source is settled when the harness
    // is started.
    h = std::make_unique<FindRepHarness>();
    QVERIFY(h->start(false));
    h->model->getDeviceLatAndLng();
    // Announced within the call, without waiting for a time-out.
    QCOMPARE(h->outcome(), QStringList{"geo_location_not_supported"});
}

// ---- Demonstration mode -----------------------------------------------------------------------

// The packaged answers walk a search offline: the address geocoded, the postal code looked up,
// the search by position found representatives of several rings with one recommended.
void tst_FindRepModel::packagedAnswersWalkTheSearch()
{
    qunsetenv("BEXA_ASSETS_DIR");
    h->directory->packaged = true;
    // Lets the model read packaged paths, both the one in googleUrl below and the address that
    // geocoding gets back.
    h->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    h->setSetting(&AppConfigVO::showRecommendedReps, 1);
    h->setSetting(&AppConfigVO::googleUrl, "assets/json/geocode/postalCode.json");

    h->model->getGeoCode("Westminster");
    QTRY_VERIFY(h->recorder->contains(E::GEO_LOCATION_SUCCESS_UPDATED));
    QVERIFY(!h->model->latitude().isEmpty());

    // Uses the position the geocoding step has just stored, so the steps have to run in this
    // order.
    h->model->getZipCodeFromGoogle(h->model->latitude(), h->model->longitude());
    QTRY_VERIFY(h->recorder->contains(E::GEO_LOCATION_ZIP_CODE_SUCCESS));
    QVERIFY(!h->model->postalCode().isEmpty());

    h->model->getRepresentativeList(h->model->latitude(), h->model->longitude());
    QTRY_VERIFY(h->recorder->contains(E::FINDREP_DATA_LOADED));
    const QList<RepProfileVO> rows = h->model->repProfileList();
    QVERIFY(h->model->totalRepResultsCount() >= 6);
    // The list counts headers and the total does not, so the difference is the number of headers:
    // at least three rings are occupied.
    QVERIFY(rows.size() - h->model->totalRepResultsCount() >= 3);
    // Row 0 is the header of the leading ring and row 1 its first representative, which must be
    // the recommended one.
    QCOMPARE(rows.at(1).recommendedRep, QString("Y"));

    // The look-up accepts just a profile of the stored account, so the account chosen from the
    // list is stored before the call.
    h->config->userVO().selectedRepProfile = QVariantMap{{"acctNr", rows.at(1).acctNr}};
    h->model->findSocialProfileByAccountNo(rows.at(1).acctNr);
    // Look-up and search announce success with the same event, so the second one is recognised by
    // the count.
    QTRY_COMPARE(h->recorder->count(E::FINDREP_DATA_LOADED), 2);
    QVERIFY(!h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
}

void tst_FindRepModel::packagedPostalCodeOfTheMarket_data()
{
    // The language is a column because a market may be used in more than one; EG must give the
    // same code in Arabic and in English.
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("postalCode");
    QTest::newRow("UK") << "UK"
                        << "en"
                        << "SW1A 1AA";
    QTest::newRow("AE") << "AE"
                        << "ar"
                        << "00000";
    QTest::newRow("EG in Arabic") << "EG"
                                  << "ar"
                                  << "11511";
    QTest::newRow("EG in English") << "EG"
                                   << "en"
                                   << "11511";
    QTest::newRow("FR") << "FR"
                        << "fr"
                        << "75001";
    QTest::newRow("BR") << "BR"
                        << "pt"
                        << "01310-100";
    // A market that has no packaged place falls back to the shared one, so it gets the same code
    // as UK.
    QTest::newRow("a market without a place of its own") << "ZZ"
                                                         << "en"
                                                         << "SW1A 1AA";
}

// The device lies in the market chosen: offline, the postal code of its position is the one
// of the market's own packaged place, not the shared London one.
void tst_FindRepModel::packagedPostalCodeOfTheMarket()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    qunsetenv("BEXA_ASSETS_DIR");
    h->directory->packaged = true;
    h->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    // The setting names the same file for each market; the model itself has to turn to the
    // market's own place.
    h->setSetting(&AppConfigVO::googleUrl, "assets/json/geocode/postalCode.json");
    h->config->userVO().marketCode = market;
    h->config->userVO().langCode = language;
    // The position is arbitrary: offline the market decides the postal code, not the coordinates.
    h->model->getZipCodeFromGoogle("1", "2");
    QTRY_VERIFY(h->recorder->contains(E::GEO_LOCATION_ZIP_CODE_SUCCESS));
    QTEST(h->model->postalCode(), "postalCode");
}

// No GUI is needed, but the waits, the signal spy and the gateway's connections rely on the
// application object this creates.
QTEST_GUILESS_MAIN(tst_FindRepModel)
#include "tst_FindRepModel.moc"
