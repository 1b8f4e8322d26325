/*
 * Runs the field appointment model against a fake gateway and checks what it sends, which events
 * it raises and what it keeps between steps. Before each test, init() builds a new harness with a
 * token renewer and a success answer, which a test may replace before it calls the model. The
 * model sends its request to the gateway, and the result comes back as an event in the recorder.
 * Tests therefore wait for events or requests first, and only then read the sent JSON through
 * lastSent(). Failures found before sending are the exception, as they are recorded during the
 * call itself.
 */
#include "appointments/AppointmentHarness.h"
#include "appointments/events/FieldAppointmentModelEvent.h"
#include "appointments/model/FieldAppointmentModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "support/FakeTokenRenewer.h"

#include <QJsonArray>
#include <QTest>

using Event_ = FieldAppointmentModelEvent;

namespace {
const QString FIELD = "fieldAppointment";

// Puts the response under the key the model looks for; the "no envelope" rows of the answer table
// show that an answer without it ends as a result error.
QByteArray fieldAnswer(const QJsonObject& response)
{
    return jsonOf({{"apptResponse", response}});
}
} // namespace

class tst_FieldAppointmentModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void validationRequest();
    void submissionRequest();
    void emailRule_data();
    void emailRule();
    void answerTable_data();
    void answerTable();
    void expiredTokenResendsTheSameRequest_data();
    void expiredTokenResendsTheSameRequest();
    void salesLeaderFieldForCoordinatorsOnly_data();
    void salesLeaderFieldForCoordinatorsOnly();
    void clearingSavedSteps();
    void packagedAnswersSucceed();

private:
    // Reflects the latest request, so a test that compares two requests must keep the first one
    // before the second goes out.
    QJsonObject lastSent() const { return sentEnvelope(*h->gateway, FIELD, "apptRequest"); }
    QStringList outcome() const;

    std::unique_ptr<AppointmentHarness<FieldAppointmentModel>> h;
    // Taken from the context of the current harness; init() sets it again together with h.
    FakeTokenRenewer* m_renewer = nullptr;
};

void tst_FieldAppointmentModel::init()
{
    h = std::make_unique<AppointmentHarness<FieldAppointmentModel>>();
    // The renewer is registered under the name "loginModel" before start(), so it is already in
    // the context when the model is started.
    m_renewer = h->context->add<FakeTokenRenewer>("loginModel");
    QVERIFY(h->start("fieldAppointmentModel"));
    // This is the default answer. Serving the same path again replaces it, which the tests use to
    // switch answers midway.
    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(fieldAnswer({{"success", true}})));
}

void tst_FieldAppointmentModel::cleanup()
{
    h.reset();
}

// Keeps only the model's own events and application errors, in the order they were recorded.
// Comparing the result with a list of one name thus also shows that no second outcome had come in
// by then.
QStringList tst_FieldAppointmentModel::outcome() const
{
    QStringList names;
    for (const Event& event : h->recorder->events()) {
        if (event.eventClass() == Event_::CLASS || event.eventClass() == AppErrorEvent::CLASS)
            names << event.type();
    }
    return names;
}

void tst_FieldAppointmentModel::validationRequest()
{
    // The caller's form uses the key "addr"; the checks below show it sent as rqstAddr.
    QVariantMap record{{"frstNm", "Ada"},
                       {"addr", QVariantMap{{"postCd", "5"}}},
                       {"prvcyAgrmntInd", "1"},
                       {"agrmntInd", "0"}};
    h->model->validateFieldAppointmentFields(&record, 2);
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_FIELD_APPOINTMENT_SUCCESS));

    const QJsonObject sent = lastSent();
    // This service gets its version as a JSON number, so the type is checked as well as the value.
    QVERIFY(sent.value("version").isDouble());
    QCOMPARE(sent.value("version").toInt(), 2);
    QCOMPARE(sent.value("userId").toString(), QString("rep7"));
    QCOMPARE(sent.value("token").toString(), QString("T1"));
    QCOMPARE(sent.value("acctNr").toString(), QString("A77"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-fieldAppointment"));
    const QJsonObject details = sent.value("reqDetls").toObject();
    QCOMPARE(details.value("apptType").toString(), QString("FAR"));
    QCOMPARE(details.value("step").toInt(), 2);
    // The default of -1 tells a missing action from the 0 expected for a validation.
    QCOMPARE(details.value("action").toInt(-1), 0);
    // Address fields come first with their group as prefix. The others follow in key order, and
    // the added step and action are not listed.
    QCOMPARE(details.value("validateFields").toString(),
             QString("rqstAddr.postCd,agrmntInd,frstNm,prvcyAgrmntInd"));
    QCOMPARE(details.value("rqstAddr").toObject().value("postCd").toString(), QString("5"));
    // An agreement flag of "1" is sent as "Y", while "0" below is sent as it is.
    QCOMPARE(details.value("prvcyAgrmntInd").toString(), QString("Y"));
    QCOMPARE(details.value("agrmntInd").toString(), QString("0"));
    QVERIFY(!details.contains("addr") && !details.contains("appTyp"));
    // The model works on the map behind the pointer, so after the call the caller holds the same
    // details that were sent, including the added keys.
    QCOMPARE(QJsonObject::fromVariantMap(record), details);
}

void tst_FieldAppointmentModel::submissionRequest()
{
    // A submission gets no step argument. The current step set here is the one expected in the
    // request.
    h->model->setCurrentStep(3);
    const QVariantList saved{QVariantMap{{"step", 1}}};
    h->model->setModelStepData(saved);
    h->model->submitFieldAppointmentFields(
        {{"rqstAddr", QVariantMap{{"postCd", "5"}}}, {"apptType", "FAR"}, {"agrmntInd", "1"}});
    QTRY_VERIFY(h->recorder->contains(Event_::SUBMIT_FIELD_APPOINTMENT_SUCCESS));

    const QJsonObject details = lastSent().value("reqDetls").toObject();
    // The list names the fields given by the caller; appTyp and orgntnSrceCd, which are added for
    // the submission, are not in it.
    QCOMPARE(details.value("validateFields").toString(),
             QString("rqstAddr.postCd,agrmntInd,apptType"));
    QCOMPARE(details.value("step").toInt(), 3);
    QCOMPARE(details.value("action").toInt(), 1);
    QCOMPARE(details.value("appTyp").toString(), QString("FAR"));
    QCOMPARE(details.value("apptType").toString(), QString("FAR"));
    QCOMPARE(details.value("orgntnSrceCd").toString(), QString("FAR"));
    QCOMPARE(details.value("agrmntInd").toString(), QString("Y"));
    // A successful submission clears nothing.
    QCOMPARE(h->model->modelStepData(), saved);
    QCOMPARE(h->model->currentStep(), 3);
}

void tst_FieldAppointmentModel::emailRule_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("message");

    // The name after the colon is the field that shows the message. It is emailAddrTxt when that
    // one is missing, and the confirmation field in the two rows below.
    QTest::newRow("confirmation only")
        << QVariantMap{{"emailAddrTxt1", "a@b.c"}} << "[Emails do not match]:emailAddrTxt";
    QTest::newRow("e-mail only") << QVariantMap{{"emailAddrTxt", "a@b.c"}}
                                 << "[Emails do not match]:emailAddrTxt1";
    QTest::newRow("different") << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "x@b.c"}}
                               << "[Emails do not match]:emailAddrTxt1";
    // An empty message marks a row that passes the check and must lead to a request.
    QTest::newRow("equal: sent without the confirmation")
        << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "a@b.c"}} << "";
}

void tst_FieldAppointmentModel::emailRule()
{
    QFETCH(QVariantMap, record);
    QFETCH(QString, message);

    h->model->validateFieldAppointmentFields(&record, 1);
    if (!message.isEmpty()) {
        // There is no wait before this check, because the failure event is raised within the call.
        QCOMPARE(outcome(), QStringList{Event_::VALIDATE_FIELD_APPOINTMENT_FAIL.type});
        QCOMPARE(h->recorder->last(Event_::VALIDATE_FIELD_APPOINTMENT_FAIL).dataMap(),
                 QVariantMap({{"message", message}}));
        // Lets queued events run once, so that a request started in spite of the failure has a
        // chance to show up in the count.
        QTest::qWait(0);
        QCOMPARE(h->gateway->requestCount(), 0);
        return;
    }
    QVERIFY(h->gateway->waitForRequests(1));
    const QJsonObject details = lastSent().value("reqDetls").toObject();
    QVERIFY(details.contains("emailAddrTxt") && !details.contains("emailAddrTxt1"));
}

void tst_FieldAppointmentModel::answerTable_data()
{
    QTest::addColumn<bool>("validation");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariant>("data");

    const QJsonObject sysError{{"errCd", "10550"}, {"errMsg", "Known"}};
    // The second entry has neither a field name nor a message, to show what such an entry adds to
    // the joined text.
    const QJsonArray errors{
        QJsonObject{{"fieldName", "rqstAddr.postCd"}, {"errCd", "E1"}, {"errMsg", "Bad code"}},
        QJsonObject{{"errCd", "E2"}}};
    const QString resultError = AppErrorEvent::ON_RESULT_ERROR.type;
    // Each answer is tried for both calls, since they differ in some event names and in the
    // function name reported with an error.
    for (const bool validation : {true, false}) {
        const char* kind = validation ? "validation" : "submission";
        // The row must be returned by reference, as QTestData cannot be copied and the remaining
        // columns are streamed into it.
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1: %2").arg(kind, what))) << validation;
        };
        row("success") << fieldAnswer({{"success", true}})
                       << (validation ? Event_::VALIDATE_FIELD_APPOINTMENT_SUCCESS
                                      : Event_::SUBMIT_FIELD_APPOINTMENT_SUCCESS)
                              .type
                       << QVariant();
        // This answer carries both lists, and sysErrors wins. Its entry becomes the event data,
        // and a submission reports it with its ordinary fail event.
        row("sysErrors") << fieldAnswer({{"success", false},
                                         {"sysErrors", QJsonArray{sysError}},
                                         {"errors", errors}})
                         << (validation ? Event_::VALIDATE_FIELD_APPOINTMENT_FAIL_SYS_ERROR
                                        : Event_::SUBMIT_FIELD_APPOINTMENT_FAIL)
                                .type
                         << QVariant(sysError.toVariantMap());
        // The first entry gives "Bad code:postCd", with the group prefix cut off. The second adds
        // nothing after the separator, which leaves the "|" at the end. A submission raises the
        // validation fail event here too.
        row("errors") << fieldAnswer({{"success", false}, {"errors", errors}})
                      << Event_::VALIDATE_FIELD_APPOINTMENT_FAIL.type
                      << QVariant(QVariantMap{{"message", "Bad code:postCd|"}});
        // The expected value is compared as text with functionName in the error event, so its
        // spelling counts.
        row("none of these") << fieldAnswer({{"success", false}}) << resultError
                             << QVariant(validation ? "parseValidateFieldAppointment"
                                                    : "parseSummitFieldAppointment");
        row("no envelope") << QByteArray(R"({"other":{}})") << resultError
                           << QVariant(validation ? "parseValidateFieldAppointment"
                                                  : "parseSummitFieldAppointment");
    }
}

void tst_FieldAppointmentModel::answerTable()
{
    QFETCH(bool, validation);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QVariant, data);

    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(body));
    QVariantMap record{{"frstNm", "Ada"}};
    if (validation)
        h->model->validateFieldAppointmentFields(&record, 1);
    else
        h->model->submitFieldAppointmentFields(record);
    QTRY_COMPARE(outcome(), QStringList{event});
    const QVariant got = h->recorder->events().constLast().data();
    // Result errors carry a map with more entries than the table lists, so only the function and
    // class names are compared for them.
    if (event != AppErrorEvent::ON_RESULT_ERROR.type) {
        QCOMPARE(got, data);
        return;
    }
    QCOMPARE(got.toMap().value("functionName"), data);
    QCOMPARE(got.toMap().value("className").toString(), QString("FieldAppointmentModel"));
}

void tst_FieldAppointmentModel::expiredTokenResendsTheSameRequest_data()
{
    QTest::addColumn<bool>("validation");
    QTest::addColumn<QJsonValue>("code");

    // The code for an expired token is recognised both as text and as a number.
    QTest::newRow("validation, code as text") << true << QJsonValue("600");
    QTest::newRow("validation, code as number") << true << QJsonValue(600);
    QTest::newRow("submission") << false << QJsonValue("600");
}

void tst_FieldAppointmentModel::expiredTokenResendsTheSameRequest()
{
    QFETCH(bool, validation);
    QFETCH(QJsonValue, code);

    const QByteArray expired = fieldAnswer({{"success", false}, {"code", code}});
    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(expired));
    QVariantMap record{{"frstNm", "Ada"}};
    if (validation)
        h->model->validateFieldAppointmentFields(&record, 2);
    else
        h->model->submitFieldAppointmentFields(record);
    QTRY_COMPARE(m_renewer->requests(), 1);
    // While the new token is awaited, the caller must not hear of any outcome.
    QVERIFY(outcome().isEmpty());
    // Must be read before the token is supplied, because the second request then becomes the last
    // one sent.
    const QJsonObject first = lastSent();

    // The answer is switched before supply() sets off the second request; otherwise that request
    // would get the expired answer again.
    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(fieldAnswer({{"success", true}})));
    m_renewer->supply("T2");
    QTRY_COMPARE(outcome(), QStringList{(validation ? Event_::VALIDATE_FIELD_APPOINTMENT_SUCCESS
                                                    : Event_::SUBMIT_FIELD_APPOINTMENT_SUCCESS)
                                            .type});
    QJsonObject resent = lastSent();
    QCOMPARE(resent.value("token").toString(), QString("T2"));
    // With the token put back, the two requests must be equal in all other parts, so nothing was
    // rebuilt or processed twice.
    resent["token"] = first.value("token");
    QCOMPARE(resent, first);

    // One re-send only: a second "600" ends as a response data error.
    h->recorder->clear();
    // This answer now meets both the new call and its repetition.
    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(expired));
    if (validation)
        h->model->validateFieldAppointmentFields(&record, 2);
    else
        h->model->submitFieldAppointmentFields(record);
    QTRY_COMPARE(m_renewer->requests(), 2);
    m_renewer->supply("T3");
    QTRY_COMPARE(outcome(), QStringList{AppErrorEvent::ON_RESULT_ERROR.type});
    const QVariantMap error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("desc").toString(), QString("On Response data error"));
    QCOMPARE(error.value("errCode").toString(), QString("000"));
    // One renewal from the first call and one from the second make 2; a third would mean that the
    // repetition was renewed as well.
    QCOMPARE(m_renewer->requests(), 2);
}

void tst_FieldAppointmentModel::salesLeaderFieldForCoordinatorsOnly_data()
{
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("REP") << "REP" << QStringList{"frstNm"};
    QTest::newRow("COORD") << "COORD" << QStringList{"slsLdrAcctNr", "frstNm"};
}

void tst_FieldAppointmentModel::salesLeaderFieldForCoordinatorsOnly()
{
    QFETCH(QString, accountType);
    QFETCH(QStringList, names);

    // Two fields belong to step 1 and one to step 2, so lastNm must be missing from the result for
    // either account type.
    QList<FieldItemVO> fields(3);
    fields[0].name = "slsLdrAcctNr";
    fields[0].label = "Sales leader";
    fields[0].step_num = "1";
    fields[1].name = "frstNm";
    fields[1].step_num = "1";
    fields[2].name = "lastNm";
    fields[2].step_num = "2";
    // Kept for comparison, as getStepData() must not write the changed label into the list it is
    // given.
    const QList<FieldItemVO> settings = fields;
    h->config->accountType = accountType;

    const QList<FieldItemVO> step = h->model->getStepData(fields, 1);
    QStringList got;
    for (const FieldItemVO& field : step)
        got << field.name;
    QCOMPARE(got, names);
    // For a coordinator the label "Sales leader" is replaced by the account number, the same A77
    // that goes out as acctNr.
    if (accountType == "COORD")
        QCOMPARE(step.first().label, QString("A77"));
    QCOMPARE(fields.first().label, settings.first().label);
}

void tst_FieldAppointmentModel::clearingSavedSteps()
{
    h->model->setCurrentStep(2);
    h->model->setShouldClearData(true);
    // The saved steps are gone, but the current step stays at 2.
    QVERIFY(h->model->modelStepData().isEmpty());
    QCOMPARE(h->model->currentStep(), 2);

    h->model->setModelStepData({QVariantMap{{"a", 1}}});
    // The saved steps are gone after a call with false too, so passing false does not preserve
    // them.
    h->model->setShouldClearData(false);
    QVERIFY(h->model->modelStepData().isEmpty());
    QCOMPARE(h->model->currentStep(), 2);

    // This call also puts the current step back to 0, unlike the two before.
    h->model->clearSavedData();
    QCOMPARE(h->model->currentStep(), 0);
}

void tst_FieldAppointmentModel::packagedAnswersSucceed()
{
    h->config->packaged = true;
    QVariantMap record{{"frstNm", "Ada"}};
    h->model->validateFieldAppointmentFields(&record, 1);
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_FIELD_APPOINTMENT_SUCCESS));
    // The record is the one already rewritten by the validation, and the submission must accept it
    // in that form.
    h->model->submitFieldAppointmentFields(record);
    QTRY_VERIFY(h->recorder->contains(Event_::SUBMIT_FIELD_APPOINTMENT_SUCCESS));
}

QTEST_GUILESS_MAIN(tst_FieldAppointmentModel)
#include "tst_FieldAppointmentModel.moc"
