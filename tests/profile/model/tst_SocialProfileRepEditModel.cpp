/*
 * Checks what a profile edit sends, which events it raises and what it leaves in the model, the
 * stored rows and the session token. Each test gets a new fixture with a known profile, tells the
 * fake gateway how to answer, starts the edit and waits for the expected requests before
 * comparing. The table-driven test covers single answers, while the others cover overlapping
 * saves, token renewal, a held-back refusal and a broken connection.
 */
#include "profile/SocialProfileFixture.h"

namespace {
// The body is pasted in unparsed, so it must itself be a complete JSON value.
QByteArray answer(const QByteArray& body)
{
    return R"({"mergeSocialProfileResp":)" + body + "}";
}

// Carries no token, so rows answered with it expect the session to keep T0.
const QByteArray SAVED = answer(R"({"success":true,"code":""})");

// Comparing parsed objects makes key order irrelevant. Text that does not parse gives an empty
// object, so a typo in a row shows up as a mismatch, not as a parse error.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class tst_SocialProfileRepEditModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void saves_data();
    void saves();
    void eachAnswerAppliesItsOwnValues();
    void expiredTokenSendsTheSameValuesAgain();
    void outageHoldsTheRefusalBack();
    void transportFailure();

private:
    // The number is the total of requests the gateway should have seen, not an increment: the
    // token test passes 1 here and then settles on 2. A failure inside returns only from this
    // helper, and the calling test runs on.
    void save(const QVariantMap& values, int requests);

    std::unique_ptr<SocialProfileFixture> f;
};

void tst_SocialProfileRepEditModel::init()
{
    f = std::make_unique<SocialProfileFixture>();
    QVERIFY(f->start());
    // These values differ from those in the data rows, so a name such as "Kept" in a request shows
    // that it was filled in from the model.
    SocialProfileRepVO stored;
    stored.frstNm = "Stored";
    stored.lastNm = "Kept";
    stored.emailAddrTxt = "s@example.com";
    stored.aboutMe = "Old text";
    f->model->setSocialProfileRepVO(stored);
}

void tst_SocialProfileRepEditModel::cleanup()
{
    f.reset();
}

void tst_SocialProfileRepEditModel::save(const QVariantMap& values, int requests)
{
    f->edit->editSocialProfileRep(values);
    QVERIFY(f->settle(requests));
}

void tst_SocialProfileRepEditModel::saves_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("token");
    const QStringList saved{"social_profile_edit_success"};
    // The model holds a first name, yet for this market it is not added to the request. The answer
    // also brings a new token, which replaces T0.
    QTest::newRow("US without first name sends none")
        << "US" << QByteArray(R"({"lastNm":"Lee"})") << answer(R"({"success":true,"token":"T5"})")
        << QByteArray(R"({"lastNm":"Lee","acctNr":"A77"})") << saved << "T5";
    // The account number X1 passed in gives way to A77, and the empty text is sent as a real value
    // instead of counting as missing.
    QTest::newRow("other market completes names and e-mail")
        << "UK" << QByteArray(R"({"aboutMe":"","acctNr":"X1"})") << SAVED
        << QByteArray(R"({"aboutMe":"","frstNm":"Stored","lastNm":"Kept",)"
                      R"("emailAddrTxt":"s@example.com","acctNr":"A77"})")
        << saved << "T0";
    QTest::newRow("address with its position and the opt-in")
        << "UK"
        << QByteArray(R"({"frstNm":"Ann","findRepOptIn":"1","addr":{"addrCityNm":"York",)"
                      R"("addrStCd":"NYK","geoLoc":{"latitude":"53.9","longitude":"-1.08"}}})")
        << SAVED
        << QByteArray(R"({"frstNm":"Ann","findRepOptIn":"1","lastNm":"Kept",)"
                      R"("emailAddrTxt":"s@example.com","acctNr":"A77","addr":{)"
                      R"("addrCityNm":"York","addrStCd":"NYK",)"
                      R"("geoLoc":{"latitude":"53.9","longitude":"-1.08"}}})")
        << saved << "T0";
    const QByteArray plain = R"({"frstNm":"Ann"})";
    const QByteArray sentPlain =
        R"({"frstNm":"Ann","lastNm":"Kept","emailAddrTxt":"s@example.com","acctNr":"A77"})";
    // The refused answer offers T5, but the session must stay on T0. The three errors lack
    // nothing, the field name and the message in turn.
    QTest::newRow("field errors")
        << "UK" << plain
        << answer(R"({"success":false,"code":"100","token":"T5","errors":[)"
                  R"({"errCd":"E1","errMsg":"Too long","fieldName":"AboutMe"},)"
                  R"({"errCd":"E2","errMsg":"Not allowed"},{"errCd":"E3","fieldName":"PhoneNr"}]})")
        << sentPlain << QStringList{"on_field_validation_error"} << "T0";
    // The same code as above, but with no error list the refusal is reported as a general error.
    QTest::newRow("code 100 without errors")
        << "UK" << plain << answer(R"({"success":false,"code":"100"})") << sentPlain
        << QStringList{"on_result_error"} << "T0";
    // This row configures no outage codes, so the refusal is reported at once, unlike in the
    // outage test below.
    QTest::newRow("code 510, no outage codes")
        << "UK" << plain << answer(R"({"success":false,"code":"510","errors":[]})") << sentPlain
        << QStringList{"kve_error"} << "T0";
    // The fault stands at the top level instead of inside the usual response object, so it is not
    // built with the helper.
    QTest::newRow("gateway fault")
        << "UK" << plain << QByteArray(R"({"QVSFault":{"code":"503","msg":"Down"}})") << sentPlain
        << QStringList{"on_result_error"} << "T0";
}

void tst_SocialProfileRepEditModel::saves()
{
    QFETCH(QString, market);
    QFETCH(QByteArray, values);
    // From here on this local hides the helper function of the same name.
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, events);
    QFETCH(QString, token);
    f->config->userVO().marketCode = market;
    f->gateway->serve("/mergeSocialProfile", FakeGateway::Response::json(answer));
    // A copy taken before the save, used both to prove that a refusal changes nothing and as the
    // base for the expected record.
    const SocialProfileRepVO before = f->model->socialProfileRepVO();

    save(objectOf(values).toVariantMap(), 1);

    const QJsonObject envelope = f->fieldsOf(f->gateway->lastRequest(), "mergeSocialProfile");
    QCOMPARE(envelope.value("socialProfile").toObject(), objectOf(sent));
    QCOMPARE(envelope.value("devKey").toString(), QString("key-mergeSocialProfile"));
    // The request carries the token held when it was sent, even in the row whose answer replaces
    // it.
    QCOMPARE(envelope.value("token").toString(), QString("T0"));
    QCOMPARE(f->outcome(), events);
    QCOMPARE(f->config->userVO().token, token);
    const QList<SocialProfileRepVO> rows = f->storedRows();
    // Zero rows after a refusal also shows that the profile set up in init() lives only in the
    // model until a save succeeds.
    if (events != QStringList{"social_profile_edit_success"}) {
        QCOMPARE(rows.size(), 0);
        QCOMPARE(f->model->socialProfileRepVO(), before);
    } else {
        // Exactly what was sent is stored.
        QCOMPARE(rows.size(), 1);
        // The expected record is the sent object merged into the earlier profile by the model's
        // own method, so the tagged checks further down pin some values literally.
        const SocialProfileRepVO expected = f->model->updateSocialProfileVO(objectOf(sent), before);
        QCOMPARE(rows.first().acctNr, QString("A77"));
        QCOMPARE(f->model->socialProfileRepVO(), rows.first());
        SocialProfileRepVO comparable = expected;
        // Taking over the stored id leaves all other compared fields to decide the result.
        comparable.id = rows.first().id;
        QCOMPARE(rows.first(), comparable);
    }
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // These tags must match the row names in saves_data() exactly; after a rename on one side
    // only, the extra check would be skipped without a failure.
    if (tag == "other market completes names and e-mail")
        QCOMPARE(rows.first().aboutMe, QString(""));
    if (tag == "address with its position and the opt-in") {
        QCOMPARE(rows.first().addr.geoLoc,
                 QVariant(QVariantMap{{"latitude", "53.9"}, {"longitude", "-1.08"}}));
        QCOMPARE(rows.first().findRepOptIn, QString("1"));
        // No label was sent, so the state code itself is expected in its place.
        QCOMPARE(rows.first().addr.addrStCdLbl, QString("NYK"));
    }
    // Message and field name are joined by a colon and the entries by a bar. Without a field name
    // the colon is dropped, giving "Not allowed"; without a message it stays, giving ":PhoneNr".
    if (tag == "field errors")
        QCOMPARE(f->recorder->last(SocialProfileModelEvent::ON_FIELD_VALIDATION_ERROR).dataMap(),
                 (QVariantMap{{"message", "Too long:AboutMe|Not allowed|:PhoneNr"}}));
    if (tag == "code 100 without errors")
        QCOMPARE(f->resultError(), (QVariantMap{{"functionName", "onResult"},
                                                {"className", "SocialProfileRepEditModel"},
                                                {"desc", "Socila Profile API issue while update"},
                                                {"errCode", 100}}));
}

// The first save answers last: each answer still stores the values of its own request.
void tst_SocialProfileRepEditModel::eachAnswerAppliesItsOwnValues()
{
    f->gateway->handle("/mergeSocialProfile", [](const FakeGateway::Request& request) {
        FakeGateway::Response response = FakeGateway::Response::json(SAVED);
        const QJsonObject sent = SocialProfileFixture::fieldsOf(request, "mergeSocialProfile");
        // The second request has no such text, so it is answered at once and overtakes the first
        // by about 300 ms.
        if (sent.value("socialProfile").toObject().value("aboutMe").toString() == "first")
            response.delayMs = 300;
        return response;
    });
    f->edit->editSocialProfileRep({{"aboutMe", "first"}});
    // Started without waiting, so both requests are under way together.
    f->edit->editSocialProfileRep({{"vanityName", "second"}});
    QVERIFY(f->settle(2));
    QCOMPARE(f->recorder->count(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS), 2);
    // Both values must survive: if the late answer put back a whole profile taken when its request
    // began, the vanity name would be lost.
    QCOMPARE(f->model->socialProfileRepVO().aboutMe, QString("first"));
    QCOMPARE(f->model->socialProfileRepVO().vanityName, QString("second"));
    QCOMPARE(f->storedRows().value(0), f->model->socialProfileRepVO());
}

void tst_SocialProfileRepEditModel::expiredTokenSendsTheSameValuesAgain()
{
    // The handler holds this counter by reference, so it may run only while this test does. The
    // first request is refused as expired and later ones succeed.
    int served = 0;
    f->gateway->handle("/mergeSocialProfile", [&](const FakeGateway::Request&) {
        return FakeGateway::Response::json(
            served++ == 0 ? answer(R"({"success":false,"code":"600"})") : SAVED);
    });
    save({{"aboutMe", "new"}}, 1);
    QCOMPARE(f->renewer->requests(), 1);
    // The repeat waits for this token; until it is supplied only one request has been made.
    f->renewer->supply("T2");
    QVERIFY(f->settle(2));
    // The exact list shows that the expired answer raised no recorded outcome of its own.
    QTRY_COMPARE(f->outcome(), QStringList{"social_profile_edit_success"});
    QJsonObject first = f->fieldsOf(f->gateway->requests().at(0), "mergeSocialProfile");
    // With the token swapped, the whole first request must equal the second, so nothing but the
    // token may change in the repeat.
    first["token"] = "T2";
    QCOMPARE(f->fieldsOf(f->gateway->requests().at(1), "mergeSocialProfile"), first);
    QCOMPARE(f->model->socialProfileRepVO().aboutMe, QString("new"));
}

void tst_SocialProfileRepEditModel::outageHoldsTheRefusalBack()
{
    // The setting lists the code with a leading letter, A512, while the answer carries plain 512;
    // the two are expected to match.
    f->setSetting(&AppConfigVO::outageErrorCode, {"A512"});
    f->gateway->serve("/mergeSocialProfile",
                      FakeGateway::Response::json(answer(R"({"success":false,"code":"512"})")));
    save({{"aboutMe", "new"}}, 1);
    QCOMPARE(f->outcome(), QStringList{"check_outage"});
    // Clearing here makes the next comparison cover only what the outage check releases.
    f->recorder->clear();
    f->edit->checkOutage();
    // The second call must add nothing: the held refusal is released once and then forgotten.
    f->edit->checkOutage();
    QCOMPARE(f->outcome(), QStringList{"on_result_error"});
}

void tst_SocialProfileRepEditModel::transportFailure()
{
    FakeGateway::Response closed = FakeGateway::Response::json(SAVED);
    // The body would report success if it arrived whole, so the unchanged text at the end shows
    // that a cut-off answer is not applied.
    closed.closeMidBody = true;
    f->gateway->serve("/mergeSocialProfile", closed);
    save({{"aboutMe", "new"}}, 1);
    QCOMPARE(f->outcome(), QStringList{"networkFailure"});
    // The failure event is expected to carry no data at all.
    QVERIFY(!f->recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("019"));
    QCOMPARE(f->model->socialProfileRepVO().aboutMe, QString("Old text"));
}

QTEST_MAIN(tst_SocialProfileRepEditModel)
#include "tst_SocialProfileRepEditModel.moc"
