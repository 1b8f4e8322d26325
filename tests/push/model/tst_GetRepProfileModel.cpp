#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "push/events/RepProfileEvent.h"
#include "push/model/GetRepProfileModel.h"
#include "push/PushHarness.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeTokenRenewer.h"

#include <QJsonObject>

namespace {
class RecordingTracker : public Bean, public IPageLoadTracker {
    Q_OBJECT
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        hits.append({section, view, action, data.value("errorCode").toString(),
                     data.value("errorURL").toString()});
    }
    QList<QStringList> hits;
};

const QByteArray PLAIN_PROFILE =
    R"({"profile":{"success":true,"data":{"acctTyp":"REP","acctStusCd":"A","frstNm":"Ann",)"
    R"("lastNm":"Lee","acctNr":"1234","mobilePhonStdCd":"07","currSlsCmpgnNr":"5"}}})";
const QByteArray FULL_PROFILE =
    R"({"profile":{"success":true,"token":"T9","data":{"acctTyp":"REP",)"
    R"("addresses":[{"addrCityNm":"Leeds","addrZipCd":"LS1","addrLine1Txt":"1 Road"}],)"
    R"("campaigns":[{"cmpgnNr":"5","cmpgnYrNr":"2026"},{"cmpgnNr":"6","cmpgnYrNr":"2026"}],)"
    R"("campaignEndDt":"2026-03-20T00:00:00","repClubLvlCd":"GOLD"}}})";
const QByteArray EXPIRED = R"({"profile":{"success":false,"code":"600","msg":"expired"}})";
} // namespace

class tst_GetRepProfileModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void publicFetchCopiesTheRecord();
    void listsAndTokenOfAFullAnswer();
    void expiredToken_data();
    void expiredToken();
    void failureThenRetry_data();
    void failureThenRetry();
    void unreadableAnswers_data();
    void unreadableAnswers();

private:
    bool fetch(const QByteArray& answer, bool isPrivate = false, const QString& callFrom = "");
    QList<EventKey> outcomes() const;
    QJsonObject lastRequest() const;

    std::unique_ptr<PushHarness> m_harness;
    FakeTokenRenewer* m_renewer = nullptr;
    RecordingTracker* m_tracker = nullptr;
    GetRepProfileModel* m_model = nullptr;
};

void tst_GetRepProfileModel::init()
{
    m_harness = std::make_unique<PushHarness>();
    QVERIFY(m_harness->started);
    m_renewer = m_harness->add<FakeTokenRenewer>("loginModel");
    m_tracker = m_harness->add<RecordingTracker>("omnitureTracker");
    m_model = m_harness->add<GetRepProfileModel>("getRepProfileModel");
    m_harness->start();
    AppConstants::API_ERROR_CODE = "001";
}

void tst_GetRepProfileModel::cleanup()
{
    m_harness.reset();
}

bool tst_GetRepProfileModel::fetch(const QByteArray& answer, bool isPrivate,
                                   const QString& callFrom)
{
    m_harness->gateway->serve("/getRepInfo", FakeGateway::Response::json(answer));
    const int before = m_harness->gateway->requestCount();
    m_model->getRepProfile("1234", isPrivate, callFrom);
    return m_harness->settle(before + 1);
}

QList<EventKey> tst_GetRepProfileModel::outcomes() const
{
    QList<EventKey> keys;
    for (const Event& event : m_harness->recorder->events()) {
        if (event.key().eventClass == RepProfileEvent::CLASS ||
            event.key() == AppErrorEvent::NETWORK_FAILURE ||
            event.key() == AppErrorEvent::ON_RESULT_ERROR)
            keys.append(event.key());
    }
    return keys;
}

QJsonObject tst_GetRepProfileModel::lastRequest() const
{
    return m_harness->gateway->lastRequest().json().object().value("profile").toObject();
}

void tst_GetRepProfileModel::requests_data()
{
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<QVariantMap>("expected");
    const QVariantMap common{
        {"mrktCd", "UK"}, {"acctNr", "1234"}, {"langCd", "en"}, {"devKey", "key-getRepInfo"}};
    QVariantMap publicBody = common;
    publicBody.insert("version", "1.3");
    QVariantMap privateBody = common;
    privateBody.insert({{"version", "2.1"}, {"userId", "U1"}, {"token", "T0"}});
    QTest::newRow("public") << false << publicBody;
    QTest::newRow("private") << true << privateBody;
}

void tst_GetRepProfileModel::requests()
{
    QFETCH(bool, isPrivate);
    QFETCH(QVariantMap, expected);
    QVERIFY(fetch(PLAIN_PROFILE, isPrivate));
    QCOMPARE(lastRequest().toVariantMap(), expected);
}

void tst_GetRepProfileModel::publicFetchCopiesTheRecord()
{
    QVERIFY(fetch(PLAIN_PROFILE));
    QCOMPARE(outcomes(), QList<EventKey>{RepProfileEvent::GET_REP_PROFILE_LOADED});
    const QVariantMap data =
        m_harness->recorder->last(RepProfileEvent::GET_REP_PROFILE_LOADED).dataMap();
    QCOMPARE(data.value("callFrom").toString(), "");
    const RepProfileVO record = data.value("repProfile").value<RepProfileVO>();
    QCOMPARE(record, *m_model->repProfileVO());
    QCOMPARE(record.acctTyp, "REP");
    QCOMPARE(record.acctStusCd, "A");
    QCOMPARE(record.frstNm, "Ann");
    QCOMPARE(record.lastNm, "Lee");
    QCOMPARE(record.acctNr, "1234");
    QCOMPARE(record.mobileSTDCode, "07");
    QCOMPARE(record.currSlsCmpgnNr, "5");
    QCOMPARE(record.repClubLvlCd, "DEFAULT");
    QVERIFY(record.emailAddrTxt.isNull());
    QVERIFY(record.addresses.isEmpty());
    QVERIFY(record.campaigns.isEmpty());
    QVERIFY(!record.campaignEndDt.isValid());
    QCOMPARE(m_harness->config->userVO().token, "T0");
}

void tst_GetRepProfileModel::listsAndTokenOfAFullAnswer()
{
    QVERIFY(fetch(FULL_PROFILE, false, "push"));
    const RepProfileVO record = *m_model->repProfileVO();
    QCOMPARE(record.addresses.size(), 1);
    QCOMPARE(record.addresses.first().addrCityNm, "Leeds");
    QCOMPARE(record.addresses.first().addrLine1Txt, "1 Road");
    QCOMPARE(record.campaigns.size(), 2);
    QCOMPARE(record.campaigns.last().cmpgnNr, "6");
    QCOMPARE(record.campaignEndDt.date(), QDate(2026, 3, 20));
    QCOMPARE(record.repClubLvlCd, "GOLD");
    QCOMPARE(m_harness->config->userVO().token, "T9");
    QCOMPARE(m_harness->recorder->last(RepProfileEvent::GET_REP_PROFILE_LOADED)
                 .dataMap()
                 .value("callFrom")
                 .toString(),
             "push");
}

void tst_GetRepProfileModel::expiredToken_data()
{
    QTest::addColumn<bool>("isPrivate");
    QTest::newRow("public") << false;
    QTest::newRow("private") << true;
}

void tst_GetRepProfileModel::expiredToken()
{
    QFETCH(bool, isPrivate);
    QVERIFY(fetch(PLAIN_PROFILE));
    const RepProfileVO previous = *m_model->repProfileVO();
    m_harness->recorder->clear();
    QVERIFY(fetch(EXPIRED, isPrivate));

    if (!isPrivate) {
        QCOMPARE(outcomes(), QList<EventKey>{RepProfileEvent::GET_REP_PROFILE_ERROR});
        QCOMPARE(m_harness->recorder->last(RepProfileEvent::GET_REP_PROFILE_ERROR)
                     .dataMap()
                     .value("repProfile")
                     .value<RepProfileVO>(),
                 previous);
        QCOMPARE(m_renewer->requests(), 0);
        QVERIFY(m_tracker->hits.isEmpty());
        return;
    }
    QVERIFY(outcomes().isEmpty());
    QCOMPARE(m_renewer->requests(), 1);
    QCOMPARE(m_tracker->hits, (QList<QStringList>{{"Launch", "AddCustomerPopOverView", "trackError",
                                                   "600", "ErrorConstants.CODE_600"}}));
    const QVariantMap first = lastRequest().toVariantMap();
    m_harness->gateway->serve("/getRepInfo", FakeGateway::Response::json(FULL_PROFILE));
    m_renewer->supply("T2");
    QVERIFY(m_harness->settle(3));
    QVariantMap resent = lastRequest().toVariantMap();
    QCOMPARE(resent.value("token").toString(), "T2");
    resent.insert("token", "T0");
    QCOMPARE(resent, first);
    QCOMPARE(outcomes(), QList<EventKey>{RepProfileEvent::GET_REP_PROFILE_LOADED});
}

void tst_GetRepProfileModel::failureThenRetry_data()
{
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<EventKey>("failure");
    QTest::newRow("500") << false << AppErrorEvent::ON_RESULT_ERROR;
    QTest::newRow("no answer") << true << AppErrorEvent::NETWORK_FAILURE;
}

void tst_GetRepProfileModel::failureThenRetry()
{
    QFETCH(bool, hangs);
    QFETCH(EventKey, failure);
    Settings::setOverride("httpIdleTimeoutMs", 300);
    FakeGateway::Response response = FakeGateway::Response::text("error", 500);
    response.hang = hangs;
    m_harness->gateway->serve("/getRepInfo", response);
    m_model->getRepProfile("5678");
    QVERIFY(m_harness->settle(1));
    QCOMPARE(outcomes(), QList<EventKey>{failure});
    QCOMPARE(m_harness->recorder->last(failure).dataMap().value("isRetry"), QVariant(true));
    QCOMPARE(AppConstants::API_ERROR_CODE, "015");

    m_harness->gateway->serve("/getRepInfo", FakeGateway::Response::json(PLAIN_PROFILE));
    QVERIFY(m_harness->config->runRetryTarget());
    QVERIFY(m_harness->settle(2));
    QCOMPARE(lastRequest().value("acctNr").toString(), "5678");
    QCOMPARE(outcomes().last(), RepProfileEvent::GET_REP_PROFILE_LOADED);
}

void tst_GetRepProfileModel::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("functionName");
    QTest::addColumn<QList<EventKey>>("events");
    const QList<EventKey> alertOnly{AppErrorEvent::ON_RESULT_ERROR};
    const QList<EventKey> alertAndPrevious{AppErrorEvent::ON_RESULT_ERROR,
                                           RepProfileEvent::GET_REP_PROFILE_ERROR};
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << "onResult" << alertOnly;
    QTest::newRow("without profile") << QByteArray(R"({"other":{}})") << "onResult" << alertOnly;
    QTest::newRow("data not an object")
        << QByteArray(R"({"profile":{"success":true,"data":"none"}})") << "parseGetRepInfo"
        << alertAndPrevious;
    QTest::newRow("addresses not a list")
        << QByteArray(R"({"profile":{"success":true,"data":{"frstNm":"B","addresses":{}}}})")
        << "parseGetRepInfo" << alertAndPrevious;
    QTest::newRow("a campaign not an object")
        << QByteArray(R"({"profile":{"success":true,"data":{"campaigns":[5]}}})")
        << "parseGetRepInfo" << alertAndPrevious;
}

void tst_GetRepProfileModel::unreadableAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, functionName);
    QFETCH(QList<EventKey>, events);
    QVERIFY(fetch(PLAIN_PROFILE));
    const RepProfileVO previous = *m_model->repProfileVO();
    m_harness->recorder->clear();
    m_harness->gateway->serve("/getRepInfo", FakeGateway::Response::text(answer));
    m_model->getRepProfile("1234");
    QVERIFY(m_harness->settle(2));

    QCOMPARE(outcomes(), events);
    const QVariantMap error = m_harness->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), functionName);
    QCOMPARE(error.value("className").toString(), "GetRepProfileModel");
    QCOMPARE(*m_model->repProfileVO(), previous);
    if (events.size() > 1)
        QCOMPARE(m_harness->recorder->last(RepProfileEvent::GET_REP_PROFILE_ERROR)
                     .dataMap()
                     .value("repProfile")
                     .value<RepProfileVO>(),
                 previous);
}

QTEST_GUILESS_MAIN(tst_GetRepProfileModel)
#include "tst_GetRepProfileModel.moc"
