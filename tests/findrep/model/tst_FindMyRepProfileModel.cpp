/*
 * Runs FindMyRepProfileModel against a local gateway that answers from two sets of account
 * numbers, and checks which accounts are asked and which end up in the announced list. A test
 * fills the sets, hands a list of representatives to filterRepList and waits for
 * UPDATE_REPRESENTATIVE_LIST. It then compares the requests the gateway received with the records
 * the event carried. The gateway's handler reads the sets when a request arrives, so they must be
 * filled before the walk starts.
 */
#include "core/events/AppErrorEvent.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/FindRepHarness.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

using E = FindRepModelEvent;

namespace {
// The customer id is derived from the account number, "1" giving "C-1", so a test can tell that a
// kept record still carries the fields of the customer's own entry after the profile is merged in.
RepProfileVO customersRep(const QString& acctNr, const QString& custTyp = "AN")
{
    RepProfileVO rep;
    rep.acctNr = acctNr;
    rep.custTyp = custTyp;
    rep.custId = "C-" + acctNr;
    rep.customerEmail = "ann@example.com";
    return rep;
}

QList<RepProfileVO> listed(const QStringList& accounts)
{
    QList<RepProfileVO> reps;
    for (const QString& acctNr : accounts)
        reps << customersRep(acctNr);
    return reps;
}
} // namespace

// The walk over a customer's representatives: one request at a time, the limit rules, the
// order by customer type, and failures that skip a representative.
class tst_FindMyRepProfileModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void walk_data();
    void walk();
    void askedByCustomerTypeAndRecordsBuilt();
    void successReadAsTheSearchReadsIt_data();
    void successReadAsTheSearchReadsIt();
    void emptyListIsAResultError();
    void aNewWalkDropsTheEarlierAnswer();
    void packagedAnswer();

private:
    QStringList askedAccounts() const;
    QStringList keptAccounts() const;
    QList<RepProfileVO> keptList() const;

    // Built anew by init before each test and data row, so settings and recorded events don't
    // carry over.
    std::unique_ptr<FindRepHarness> h;
    // Accounts answered with a profile; "broken" ones lose the connection.
    QSet<QString> withProfile;
    QSet<QString> broken;
};

void tst_FindMyRepProfileModel::init()
{
    h = std::make_unique<FindRepHarness>();
    QVERIFY(h->start());
    withProfile.clear();
    broken.clear();
    // The handler captures this and looks at the sets on each request, which lets a test choose
    // the answers after init has run.
    h->gateway->handle("/findRepSocialProfile", [this](const FakeGateway::Request& request) {
        const QString acctNr = request.json()
                                   .object()
                                   .value("findRepSocialProfile")
                                   .toObject()
                                   .value("acctNr")
                                   .toString();
        // Checked before withProfile, so an account in both sets loses its connection. The last
        // row of walk_data relies on this for account "2".
        if (broken.contains(acctNr)) {
            FakeGateway::Response cut =
                FakeGateway::Response::json("{\"findRepSocialProfileResp\": 1}");
            cut.closeMidBody = true;
            return cut;
        }
        // An account outside the set gets a successful answer with an empty list: the
        // representative is passed over although nothing failed.
        if (!withProfile.contains(acctNr))
            return FakeGateway::Response::json(
                searchAnswer({{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{}}}));
        // There is no first name in the entry, which is why the display name built from it starts
        // with a space, as in " Rep ae1".
        QJsonObject entry{{"acctNr", acctNr}, {"lastNm", "Rep " + acctNr}};
        if (acctNr != "noaddr")
            entry["addr"] = QJsonArray{QJsonObject{{"addrCityNm", "Leeds"}, {"addrStCd", "WY"}}};
        return FakeGateway::Response::json(searchAnswer(
            {{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{entry}}}));
    });
}

void tst_FindMyRepProfileModel::cleanup()
{
    h.reset();
}

// Lists the account numbers in the order the requests reached the gateway, so a wrong order, a
// repeated request or one too many shows up in a comparison.
QStringList tst_FindMyRepProfileModel::askedAccounts() const
{
    QStringList asked;
    for (const FakeGateway::Request& request : h->gateway->requestsTo("/findRepSocialProfile"))
        asked << request.json()
                     .object()
                     .value("findRepSocialProfile")
                     .toObject()
                     .value("acctNr")
                     .toString();
    return asked;
}

// Unpacks the records from the latest list event, so callers wait for that event first.
QList<RepProfileVO> tst_FindMyRepProfileModel::keptList() const
{
    QList<RepProfileVO> kept;
    for (const QVariant& item : h->recorder->last(E::UPDATE_REPRESENTATIVE_LIST).data().toList())
        kept << item.value<RepProfileVO>();
    return kept;
}

QStringList tst_FindMyRepProfileModel::keptAccounts() const
{
    QStringList accounts;
    for (const RepProfileVO& rep : keptList())
        accounts << rep.acctNr;
    return accounts;
}

void tst_FindMyRepProfileModel::walk_data()
{
    // The columns profiles and brokenAccounts steer the gateway; asked and kept are what the walk
    // must produce from them.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QStringList>("brokenAccounts");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("kept");

    const QStringList five{"1", "2", "3", "4", "5"};
    // Accounts 1, 3 and 4 have profiles, so the third is found at account 4 and account 5 is left
    // unasked.
    QTest::newRow("limit 3 of 5: ends at the third profile")
        << 3 << five << QStringList{"1", "3", "4"} << QStringList{}
        << QStringList{"1", "2", "3", "4"} << QStringList{"1", "3", "4"};
    QTest::newRow("limit 3, two representatives")
        << 3 << QStringList{"1", "2"} << QStringList{"2"} << QStringList{} << QStringList{"1", "2"}
        << QStringList{"2"};
    QTest::newRow("limit 3, two with profiles")
        << 3 << QStringList{"1", "2"} << QStringList{"1", "2"} << QStringList{}
        << QStringList{"1", "2"} << QStringList{"1", "2"};
    // A limit of 0 is not "stop at once": the three requests still go out, and the announced list
    // is empty although each account has a profile.
    QTest::newRow("limit 0: everyone asked, nobody kept")
        << 0 << QStringList{"1", "2", "3"} << QStringList{"1", "2", "3"} << QStringList{}
        << QStringList{"1", "2", "3"} << QStringList{};
    QTest::newRow("no address stays")
        << 3 << QStringList{"noaddr"} << QStringList{"noaddr"} << QStringList{}
        << QStringList{"noaddr"} << QStringList{"noaddr"};
    // Account 2 has a profile but its connection breaks, so it doesn't count towards the limit of
    // 2 and the walk goes on to account 3.
    QTest::newRow("a transport failure is skipped silently")
        << 2 << QStringList{"1", "2", "3"} << QStringList{"1", "2", "3"} << QStringList{"2"}
        << QStringList{"1", "2", "3"} << QStringList{"1", "3"};
}

void tst_FindMyRepProfileModel::walk()
{
    QFETCH(int, limit);
    QFETCH(QStringList, accounts);
    QFETCH(QStringList, profiles);
    QFETCH(QStringList, brokenAccounts);

    // The limit is handed over as text, so the model has to convert it.
    h->setSetting(&AppConfigVO::findRepSettings,
                  QVariantMap{{"maxSearchResults", QString::number(limit)}});
    withProfile = QSet<QString>(profiles.cbegin(), profiles.cend());
    broken = QSet<QString>(brokenAccounts.cbegin(), brokenAccounts.cend());
    h->myReps->filterRepList(listed(accounts));
    QTRY_VERIFY(h->recorder->contains(E::UPDATE_REPRESENTATIVE_LIST));

    QTEST(askedAccounts(), "asked");
    QTEST(keptAccounts(), "kept");
    // The list event is the sole outcome, which in the broken-connection row also shows that no
    // network failure was announced.
    QCOMPARE(h->outcome(), QStringList{"update_representative_list"});
    // Nothing more is asked once the list is out.
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    // Asked again after the connections are idle, because a request sent just after the event
    // would have escaped the first comparison.
    QTEST(askedAccounts(), "asked");
    // The customer id comes from the list handed in, the city and state from the gateway's answer;
    // a kept record needs both.
    for (const RepProfileVO& rep : keptList()) {
        QCOMPARE(rep.custId, "C-" + rep.acctNr);
        QCOMPARE(rep.addrCityStateCD, rep.acctNr == "noaddr" ? QString() : QString("Leeds, WY"));
    }
}

void tst_FindMyRepProfileModel::askedByCustomerTypeAndRecordsBuilt()
{
    withProfile = {"an1", "ae1", "an2"};
    // Given as AN, AE, AN and asked as AE, AN, AN; the two of equal type keep the order they were
    // given in.
    h->myReps->filterRepList(QList<RepProfileVO>{
        customersRep("an1", "AN"), customersRep("ae1", "AE"), customersRep("an2", "AN")});
    QTRY_VERIFY(h->recorder->contains(E::UPDATE_REPRESENTATIVE_LIST));
    QCOMPARE(askedAccounts(), QStringList({"ae1", "an1", "an2"}));

    const RepProfileVO kept = keptList().first();
    QCOMPARE(kept.custTyp, QString("AE"));
    QCOMPARE(kept.customerEmail, QString("ann@example.com"));
    QCOMPARE(kept.displayName, QString(" Rep ae1"));
    QCOMPARE(kept.isHeader, 0);
    QCOMPARE(kept.rangeIndex, 0);
    QCOMPARE(kept.recommendedRep, QString("N"));

    // Key and version are those of the account-number look-up in tst_FindRepModel, not the user
    // key and version 1.0 of the search.
    const QJsonObject sent = h->sent("findRepSocialProfile");
    QCOMPARE(sent.value("devKey").toString(), QString("key-findRepSocialProfile"));
    QCOMPARE(sent.value("version").toString(), QString("2.0"));
    QCOMPARE(sent.value("mrktCd").toString(), QString("UK"));
}

void tst_FindMyRepProfileModel::successReadAsTheSearchReadsIt_data()
{
    // The column holds a QJsonValue so that a row can send a boolean, a text or a number under the
    // same key.
    QTest::addColumn<QJsonValue>("success");
    QTest::addColumn<bool>("kept");
    QTest::newRow("true") << QJsonValue(true) << true;
    QTest::newRow("the text in capitals") << QJsonValue("TRUE") << true;
    QTest::newRow("a non-zero number") << QJsonValue(1) << true;
    QTest::newRow("false") << QJsonValue(false) << false;
    QTest::newRow("the text false") << QJsonValue("false") << false;
    QTest::newRow("zero") << QJsonValue(0) << false;
}

// The walk reads an answer's success as the representative search reads the same answer, so
// a profile the search would list is kept here too.
void tst_FindMyRepProfileModel::successReadAsTheSearchReadsIt()
{
    QFETCH(QJsonValue, success);
    QFETCH(bool, kept);
    // Takes the place of init's handler on this path. The value is captured by copy, and the entry
    // is the same in each row, so success alone decides.
    h->gateway->handle("/findRepSocialProfile", [success](const FakeGateway::Request&) {
        return FakeGateway::Response::json(
            searchAnswer({{"success", success},
                          {"code", "00"},
                          {"socialProfile", QJsonArray{QJsonObject{{"acctNr", "1"}}}}}));
    });
    h->myReps->filterRepList(listed({"1"}));
    QTRY_VERIFY(h->recorder->contains(E::UPDATE_REPRESENTATIVE_LIST));
    // A refused answer still ends the walk with the list event, just with nothing in it.
    QCOMPARE(keptAccounts(), kept ? QStringList{"1"} : QStringList{});
}

void tst_FindMyRepProfileModel::emptyListIsAResultError()
{
    h->myReps->filterRepList(QList<RepProfileVO>{});
    // Checked without waiting: the error is raised inside the call itself, before any request is
    // sent.
    QCOMPARE(h->outcome(), QStringList{"on_result_error"});
    const QVariantMap data = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(data.value("functionName").toString(), QString("callFindSocialProfile"));
    QCOMPARE(data.value("className").toString(), QString("FindMyRepProfileModel"));
    QCOMPARE(h->gateway->requestCount(), 0);
}

// The answer still out when a new walk starts belongs to the old walk and counts in neither.
void tst_FindMyRepProfileModel::aNewWalkDropsTheEarlierAnswer()
{
    withProfile = {"old", "new"};
    // Answers any account with a profile, but holds the answer for "old" back by 300 ms so that it
    // is still out when the second walk starts.
    h->gateway->handle("/findRepSocialProfile", [](const FakeGateway::Request& request) {
        const QString acctNr = request.json()
                                   .object()
                                   .value("findRepSocialProfile")
                                   .toObject()
                                   .value("acctNr")
                                   .toString();
        QJsonObject entry{{"acctNr", acctNr}};
        FakeGateway::Response response = FakeGateway::Response::json(searchAnswer(
            {{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{entry}}}));
        if (acctNr == "old")
            response.delayMs = 300;
        return response;
    });
    h->myReps->filterRepList(listed({"old"}));
    // Without this wait the second walk could start before the first request had reached the
    // gateway, and there would be no late answer to drop.
    QVERIFY(h->gateway->waitForRequests(1));
    h->myReps->filterRepList(listed({"new", "other"}));
    QTRY_VERIFY(h->recorder->contains(E::UPDATE_REPRESENTATIVE_LIST));
    // Three requests are "old", "new" and "other": the second walk does not ask again for the
    // first one's account.
    QTRY_COMPARE(h->gateway->requestCount(), 3);
    // The old walk's late answer arrives and is dropped.
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->recorder->count(E::UPDATE_REPRESENTATIVE_LIST), 1);
    QCOMPARE(keptAccounts(), QStringList({"new", "other"}));
}

void tst_FindMyRepProfileModel::packagedAnswer()
{
    qunsetenv("BEXA_ASSETS_DIR");
    h->directory->packaged = true;
    h->myReps->filterRepList(listed({"40512345"}));
    QTRY_VERIFY(h->recorder->contains(E::UPDATE_REPRESENTATIVE_LIST));
    QCOMPARE(keptList().size(), 1);
    // Trimmed because a name without a first part still begins with a space and would otherwise
    // pass as filled.
    QVERIFY(!keptList().first().displayName.trimmed().isEmpty());
}

// Starts a QCoreApplication without a GUI, whose event loop the network calls and the QTRY waits
// need.
QTEST_GUILESS_MAIN(tst_FindMyRepProfileModel)
#include "tst_FindMyRepProfileModel.moc"
