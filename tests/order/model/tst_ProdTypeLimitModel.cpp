/*
 * Checks how ProdTypeLimitModel fetches limits from a fake gateway, keeps them in the local
 * database and picks the one for an asked type. Qt Test runs init() and cleanup() around each data
 * row, so a row starts with its own fixture and model. The load tests register an answer, call
 * loadProdTypeLimit(), wait with settle() and then read the events and rows. The look-up test
 * writes its rows straight into the database and needs no gateway.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/IRepProfileModel.h"

#include <QJsonObject>

// The product-type limits: their load from the gateway into a real plain database, and the
// look-up of one type's limit as the ordering screens ask for it.
namespace {
using Response = FakeGateway::Response;

// Stands in for the profile under the bean name "repProfileModel". Its one piece of state is the
// profile value; the other answers are constants.
class FakeClubProfile : public Bean, public IRepProfileModel {
public:
    RepProfileVO profile;
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override {}
    void setRepProfile(const RepProfileVO& replaced) override { profile = replaced; }
    void saveData() override {}
    void getData() override {}
    void resetModel() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }
};

// Takes the members without their braces: "success":true becomes
// {"getProductTypeLimitsResp":{"success":true}}.
QByteArray limitsAnswer(const QByteArray& inner)
{
    return R"({"getProductTypeLimitsResp":{)" + inner + "}}";
}
} // namespace

class tst_ProdTypeLimitModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void limitOfAType_data();
    void limitOfAType();
    void requestCarriesNoSignIn();
    void transportFailureRecordsItsCode();
    void loadAnswers_data();
    void loadAnswers();

private:
    QStringList storedTypes() const;

    // The raw pointers below come from this fixture and are not deleted here; they are valid
    // between init() and cleanup().
    std::unique_ptr<PendingOrdersFixture> f;
    ProdTypeLimitModel* m_model = nullptr;
    FakeClubProfile* m_profile = nullptr;
};

void tst_ProdTypeLimitModel::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    // The profile has to be in the context before the model is started. A failed check in init()
    // makes Qt Test skip the test body, so the tests use m_model without a null check.
    m_profile = f->context.add<FakeClubProfile>("repProfileModel");
    m_model = f->start<ProdTypeLimitModel>("prodTypeLimitModel");
    QVERIFY(m_model);
}

void tst_ProdTypeLimitModel::cleanup()
{
    // This flag is static and outlives the fixture, so a row that turned it on would otherwise
    // change the next one.
    AppConstants::supportFullRepOrd = false;
    f.reset();
}

// Gives each stored row as type and limit, such as "REG:10", so one list comparison covers count,
// order and values.
QStringList tst_ProdTypeLimitModel::storedTypes() const
{
    QStringList types;
    for (const ProdTypeLimitVO& row : f->local->getAllItems<ProdTypeLimitVO>())
        types << row.prodType + ":" + QString::number(row.prodLimit);
    return types;
}

void tst_ProdTypeLimitModel::limitOfAType_data()
{
    // Stored types get the limits 1, 2, 3 by position, so the expected limit tells which row was
    // picked. When no row applies, the asked type comes back with 999.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("signedInFullOrdering");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("limit");
    QTest::newRow("type contained, case ignored")
        << QStringList{"DEFAULT", "xREGx"} << true << 1 << "reg"
        << "xREGx" << 2.0;
    // "REG" is in neither stored type, so the fallback row answers; its name is matched without
    // regard to case.
    QTest::newRow("falls back to DEFAULT") << QStringList{"BUY", "default"} << true << 1 << "REG"
                                           << "default" << 2.0;
    QTest::newRow("nothing stored") << QStringList{} << true << 1 << "REG"
                                    << "REG" << 999.0;
    QTest::newRow("neither matches") << QStringList{"BUY"} << true << 1 << "REG"
                                     << "REG" << 999.0;
    // A matching row exists here and in the next case, yet the answer is 999: the look-up needs
    // both full ordering and a representative.
    QTest::newRow("outside full ordering") << QStringList{"REG"} << false << 1 << "REG"
                                           << "REG" << 999.0;
    QTest::newRow("a customer") << QStringList{"REG"} << true << 0 << "REG"
                                << "REG" << 999.0;
    // DEFAULT is stored first with limit 1, so the 2 shows that a matching type goes before the
    // fallback whatever the order.
    QTest::newRow("REG of DEFAULT and REG") << QStringList{"DEFAULT", "REG"} << true << 1 << "REG"
                                            << "REG" << 2.0;
    QTest::newRow("BRCH falls back to DEFAULT")
        << QStringList{"DEFAULT", "REG"} << true << 1 << "BRCH"
        << "DEFAULT" << 1.0;
    // Wildcards in the asked type are matched as themselves.
    QTest::newRow("percent sign literally")
        << QStringList{"REGULAR", "RE%G", "DEFAULT"} << true << 1 << "E%"
        << "RE%G" << 2.0;
    // Read as a wildcard, "E_A" would also match DEXAL and could give 1; matched literally it
    // finds DE_AL with 2.
    QTest::newRow("underscore literally")
        << QStringList{"DEXAL", "DE_AL", "DEFAULT"} << true << 1 << "E_A"
        << "DE_AL" << 2.0;
    QTest::newRow("backslash literally") << QStringList{"A\\B", "DEFAULT"} << true << 1 << "\\"
                                         << "A\\B" << 1.0;
    // REGULAR would match if the underscore stood for any character; the 2 proves that the
    // fallback was used.
    QTest::newRow("no wildcard match") << QStringList{"REGULAR", "DEFAULT"} << true << 1 << "R_G"
                                       << "DEFAULT" << 2.0;
}

void tst_ProdTypeLimitModel::limitOfAType()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, signedInFullOrdering);
    QFETCH(int, isRep);
    QFETCH(QString, asked);
    QFETCH(QString, type);
    QFETCH(double, limit);
    for (int i = 0; i < stored.size(); ++i) {
        ProdTypeLimitVO row;
        row.prodType = stored[i];
        row.prodLimit = i + 1;
        row.restrict = 1;
        QVERIFY(f->local->saveItem(row));
    }
    AppConstants::supportFullRepOrd = signedInFullOrdering;
    f->config->userVO().isRep = isRep;
    const ProdTypeLimitVO found = m_model->getProdTypeLimitVO(asked);
    QCOMPARE(found.prodType, type);
    QCOMPARE(found.prodLimit, limit);
    // Stored rows carry restrict 1, so a 0 beside the 999 shows a result that was not read from
    // the database.
    QCOMPARE(found.restrict, limit == 999.0 ? 0 : 1);
}

void tst_ProdTypeLimitModel::requestCarriesNoSignIn()
{
    m_profile->profile.repClubLvlCd = "GLD";
    f->gateway.serve("/getProductTypeLimits", Response::json(limitsAnswer(R"("success":true)")));
    m_model->loadProdTypeLimit();
    QVERIFY(f->settle(1));
    const QJsonObject sent =
        f->gateway.lastRequest().json().object().value("getProductTypeLimits").toObject();
    // keys() returns the names sorted, so this list must stay alphabetical. Comparing the whole
    // list makes any additional member, such as a token, fail the test.
    QCOMPARE(sent.keys(),
             QStringList({"devKey", "langCd", "mrktCd", "repClubLvlStusCd", "version"}));
    QCOMPARE(sent.value("repClubLvlStusCd").toString(), QString("GLD"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getProductTypeLimits"));
}

// A load that gets no answer is a network failure recorded under its own code; no limit is
// stored.
void tst_ProdTypeLimitModel::transportFailureRecordsItsCode()
{
    // Shortened before the load starts, so that the silent gateway ends the request after 200 ms.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    Response silent;
    silent.hang = true;
    f->gateway.serve("/getProductTypeLimits", silent);

    m_model->loadProdTypeLimit();
    QVERIFY(f->settleTimingOut(1));

    QCOMPARE(AppConstants::API_ERROR_CODE, QString("058"));
    QCOMPARE(f->outcome().last(), QString("networkFailure"));
    QVERIFY(storedTypes().isEmpty());
}

void tst_ProdTypeLimitModel::loadAnswers_data()
{
    // The columns describe the second load; the first has always left REG:10 and DEFAULT:50
    // behind.
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QStringList>("rows");

    const QString failure = "get_prod_type_limit_failure";
    const QStringList first{"REG:10", "DEFAULT:50"};
    QTest::newRow("the second load's rows")
        << limitsAnswer(R"("success":true,"prodTypeLimits":[{"prodType":"DEMO","prodLimit":"3",)"
                        R"("restrict":"1"}])")
        << "get_prod_type_limit_success" << QVariantMap() << QStringList{"DEMO:3"};
    // A successful empty list is no order to clear the table, whereas a success without any list
    // counts as a failure.
    QTest::newRow("an empty list keeps the rows")
        << limitsAnswer(R"("success":true,"prodTypeLimits":[])") << "get_prod_type_limit_success"
        << QVariantMap() << first;
    QTest::newRow("no list") << limitsAnswer(R"("success":true)") << failure << QVariantMap()
                             << first;
    QTest::newRow("refused with errors")
        << limitsAnswer(R"("success":false,"errors":[{"errCd":"41","errMsg":"No club"}])")
        << failure << QVariantMap{{"code", "41"}, {"message", "No club"}} << first;
    // The text "false" refuses just like the boolean, and the list sent along with it must not be
    // stored.
    QTest::newRow("refused as text")
        << limitsAnswer(
               R"("success":"false","prodTypeLimits":[{"prodType":"DEMO","prodLimit":"3"}],)"
               R"("errors":[{"errCd":"41","errMsg":"No club"}])")
        << failure << QVariantMap{{"code", "41"}, {"message", "No club"}} << first;
    QTest::newRow("a gateway fault") << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})")
                                     << failure << QVariantMap() << first;
    QTest::newRow("not JSON") << QByteArray("<html>") << "on_result_error" << QVariantMap()
                              << first;
}

void tst_ProdTypeLimitModel::loadAnswers()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    QFETCH(QStringList, rows);
    // The handler holds this counter by reference, so both requests have to settle before the test
    // returns.
    int answered = 0;
    f->gateway.handle("/getProductTypeLimits", [&](const FakeGateway::Request&) {
        return Response::json(
            ++answered == 1 ? limitsAnswer(R"("success":true,"prodTypeLimits":[)"
                                           R"({"prodType":"REG","prodLimit":10,"restrict":0},)"
                                           R"({"prodType":"DEFAULT","prodLimit":50}])")
                            : second);
    });
    m_model->loadProdTypeLimit();
    QVERIFY(f->settle(1));
    // Drops the first load's events; what follows judges the second load alone.
    f->recorder.clear();
    m_model->loadProdTypeLimit();
    // The count is a running total for the fixture: two requests, not two more.
    QVERIFY(f->settle(2));

    QCOMPARE(f->outcome(), QStringList{event});
    if (event == QLatin1String("get_prod_type_limit_failure"))
        QCOMPARE(f->recorder.events().first().dataMap(), data);
    QCOMPARE(storedTypes(), rows);
}

QTEST_MAIN(tst_ProdTypeLimitModel)
#include "tst_ProdTypeLimitModel.moc"
