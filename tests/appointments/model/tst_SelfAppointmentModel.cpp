/*
 * Runs the self appointment model against a fake gateway through its four calls: validation,
 * submission, the sales leader name and the delivery mode. A test sets the market, the extras in
 * the app configuration and the answer, calls the model, waits for a recorded event and then reads
 * the request back. Validation and submission share one service and envelope, while the two
 * look-ups have their own. Order matters: a delivery mode look-up is not sent while a validation
 * is unanswered, and a submission clears the extras before it tells its success. The API error
 * code and the settings overrides outlive a harness, so they are reset separately.
 */
#include "appointments/AppointmentHarness.h"
#include "appointments/model/SelfAppointmentModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/utils/LogMasker.h"
#include "forms/events/SelfAppointmentModelEvent.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTest>

using Event_ = SelfAppointmentModelEvent;

namespace {
const QString SELF = "selfAppointment";
const QString REP_INFO = "selfApptGetRepInfo";
const QString DELIVERY = "getDeliveryMode";

// Wraps a response for validation and submission; the two look-ups use other envelope keys.
QByteArray selfAnswer(const QJsonObject& response)
{
    return jsonOf({{"selfApptResponse", response}});
}

// A small image is enough, since the submission test compares only the size after decoding. JPEG
// does not keep pixel values exactly.
QImage photo()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The first entry names a field inside a group, the second names none. Joined, they give "Bad
// code:postCd|Try later".
const QJsonArray twoErrors{
    QJsonObject{{"fieldName", "rqstAddr.postCd"}, {"errCd", "E1"}, {"errMsg", "Bad code"}},
    QJsonObject{{"errCd", "E2"}, {"errMsg", "Try later"}}};
} // namespace

class tst_SelfAppointmentModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void validationRequest_data();
    void validationRequest();
    void checksThatSendNothing_data();
    void checksThatSendNothing();
    void submission_data();
    void submission();
    void answerTable_data();
    void answerTable();
    void transportFailureCodes();
    void serverErrorPageIsAReadingFailure();
    void deliveryMode_data();
    void deliveryMode();
    void deliveryModeWaitsForValidation();
    void salesLeaderName();
    void stepListAndSavedData();
    void packagedAnswersSucceed();

private:
    // Sends a validation of record and waits for it, or for its local failure.
    QJsonObject validate(QVariantMap* record, int step);
    QStringList outcome() const;

    std::unique_ptr<AppointmentHarness<SelfAppointmentModel>> h;
};

void tst_SelfAppointmentModel::init()
{
    h = std::make_unique<AppointmentHarness<SelfAppointmentModel>>();
    QVERIFY(h->start("selfAppointmentModel"));
    h->gateway->serve("/" + SELF, FakeGateway::Response::json(selfAnswer({{"success", true}})));
    // The code is a static value that would otherwise carry over from the test before.
    AppConstants::API_ERROR_CODE = "";
}

void tst_SelfAppointmentModel::cleanup()
{
    h.reset();
}

// Clears the recorder first, so that a failure event from an earlier call is not taken for this
// one. Both a local failure and a request that never arrives give an empty object, on which the
// caller's checks then fail.
QJsonObject tst_SelfAppointmentModel::validate(QVariantMap* record, int step)
{
    h->recorder->clear();
    // The gateway counts all requests since its start, so the wait is for one more than before the
    // call.
    const int before = h->gateway->requestCount();
    h->model->validateSelfAppointmentFields(record, step);
    if (h->recorder->contains(Event_::VALIDATE_SELF_APPOINTMENT_FAIL))
        return {};
    if (!h->gateway->waitForRequests(before + 1))
        return {};
    return sentEnvelope(*h->gateway, SELF, "selfApptRequest");
}

// Keeps the model's own events and application errors in recorded order, so other events cannot
// disturb a comparison of the whole list.
QStringList tst_SelfAppointmentModel::outcome() const
{
    QStringList names;
    for (const Event& event : h->recorder->events()) {
        if (event.eventClass() == Event_::CLASS || event.eventClass() == AppErrorEvent::CLASS)
            names << event.type();
    }
    return names;
}

void tst_SelfAppointmentModel::validationRequest_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("step");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<bool>("otherCity");
    QTest::addColumn<bool>("otherZip");
    QTest::addColumn<QVariantMap>("expected");
    // Only the end of the list is compared, and an empty text therefore matches any list.
    QTest::addColumn<QString>("validateFieldsEnd");

    QTest::newRow("equal e-mails: the confirmation is not sent")
        << "UK" << 1 << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "a@b.c"}} << false
        << false << QVariantMap{{"emailAddrTxt", "a@b.c"}} << "emailAddrTxt";
    // The addresses are compared only if both are there; a single e-mail address passes and is
    // sent.
    QTest::newRow("only the e-mail: sent without comparing")
        << "UK" << 1 << QVariantMap{{"emailAddrTxt", "a@b.c"}} << false << false
        << QVariantMap{{"emailAddrTxt", "a@b.c"}} << "emailAddrTxt";
    // The market is matched without regard to case. In step 2 only stCd is given, yet postCd and
    // cityNm are added to the list of fields to validate.
    QTest::newRow("market in lower case, step 2, stCd only")
        << "in" << 2 << QVariantMap{{"addr", QVariantMap{{"stCd", "KA"}}}} << false << false
        << QVariantMap{{"rqstAddr", QVariantMap{{"stCd", "KA"}}}}
        << "rqstAddr.stCd,rqstAddr.postCd,rqstAddr.cityNm";
    // Both picked values are replaced: "Picked" by the typed city, and "1" by the second zip value
    // "Z2", not by the first, "Z1".
    QTest::newRow("IN, both other flags: typed city and the second zip")
        << "IN" << 1 << QVariantMap{{"addr", QVariantMap{{"cityNm", "Picked"}, {"postCd", "1"}}}}
        << true << true
        << QVariantMap{{"rqstAddr", QVariantMap{{"cityNm", "Typed"}, {"postCd", "Z2"}}}}
        << "rqstAddr.cityNm,rqstAddr.postCd";
    // The same flags are set as in the row above, but outside IN the picked city is kept.
    QTest::newRow("UK ignores the other flags")
        << "UK" << 2 << QVariantMap{{"addr", QVariantMap{{"cityNm", "Picked"}}}} << true << true
        << QVariantMap{{"rqstAddr", QVariantMap{{"cityNm", "Picked"}}}} << "rqstAddr.cityNm";
    QTest::newRow("privacy 1 becomes Y")
        << "UK" << 1 << QVariantMap{{"prvcyAgrmntInd", "1"}, {"agrmntInd", "1"}} << false << false
        << QVariantMap{{"prvcyAgrmntInd", "Y"}, {"agrmntInd", "Y"}} << "";
    // Only "1" is translated. Other values, also those of other fields, go out as they are.
    QTest::newRow("0, N and Y stay")
        << "UK" << 1 << QVariantMap{{"prvcyAgrmntInd", "0"}, {"agrmntInd", "N"}, {"other", "Y"}}
        << false << false
        << QVariantMap{{"prvcyAgrmntInd", "0"}, {"agrmntInd", "N"}, {"other", "Y"}} << "";
}

void tst_SelfAppointmentModel::validationRequest()
{
    QFETCH(QString, market);
    QFETCH(int, step);
    QFETCH(QVariantMap, record);
    QFETCH(bool, otherCity);
    QFETCH(bool, otherZip);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, validateFieldsEnd);

    h->config->market = market;
    h->appConfig->isOtherCitySelected = otherCity;
    h->appConfig->inPHOtherCityValue = "Typed";
    // The two zip values differ so that the IN row can tell which one was used.
    h->appConfig->inPHOtherZipValue = "Z1";
    h->appConfig->isOtherZipSelected = otherZip;
    h->appConfig->inPHOtherZipValue2 = "Z2";

    const QJsonObject sent = validate(&record, step);
    // The version is a text for this service.
    QCOMPARE(sent.value("version").toString(), QString("1.0"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-selfAppointment"));
    // The market goes out as configured, so "in" stays in lower case even though it is treated as
    // IN.
    QCOMPARE(sent.value("mrktCd").toString(), market);
    // The request carries neither user nor token.
    QVERIFY(!sent.contains("userId") && !sent.contains("token"));
    const QJsonObject details = sent.value("reqDetls").toObject();
    QCOMPARE(details.value("step").toInt(-1), step);
    // The step must be a JSON number, not a text.
    QVERIFY(details.value("step").isDouble());
    QCOMPARE(details.value("action").toInt(-1), 0);
    QVERIFY(!details.contains("addr") && !details.contains("emailAddrTxt1"));
    QVERIFY(details.value("validateFields").toString().endsWith(validateFieldsEnd));
    // Only the keys named in the row are compared, since the details also hold the step, the
    // action and the field list.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(details.value(it.key()).toVariant(), it.value());

    // The record given is the record sent.
    QCOMPARE(QJsonObject::fromVariantMap(record), details);
}

void tst_SelfAppointmentModel::checksThatSendNothing_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("step");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("message");

    QTest::newRow("different e-mails")
        << "UK" << 1 << QVariantMap{{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "x@b.c"}}
        << "[Emails do not match]:emailAddrTxt1";
    // In IN, step 3 needs a photo, and none is set here. The message is then just the field name,
    // without a text before it.
    QTest::newRow("IN step 3 without photo")
        << "IN" << 3 << QVariantMap{{"idNr", "7"}} << "binaryAttachment";
}

void tst_SelfAppointmentModel::checksThatSendNothing()
{
    QFETCH(QString, market);
    QFETCH(int, step);
    QFETCH(QVariantMap, record);
    QFETCH(QString, message);

    h->config->market = market;
    h->model->validateSelfAppointmentFields(&record, step);
    // Both failures are raised within the call, so the outcome can be read at once.
    QCOMPARE(outcome(), QStringList{Event_::VALIDATE_SELF_APPOINTMENT_FAIL.type});
    QCOMPARE(h->recorder->last(Event_::VALIDATE_SELF_APPOINTMENT_FAIL).dataMap().value("message"),
             QVariant(message));
    // Gives queued events a chance to run before the request count is read.
    QTest::qWait(0);
    QCOMPARE(h->gateway->requestCount(), 0);
    // Nothing went out, so the delivery mode look-ups are not held back.
    QVERIFY(!h->model->iSValidateInProgress());
}

void tst_SelfAppointmentModel::submission_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("withPhoto");
    QTest::addColumn<QString>("validateFields");

    QTest::newRow("UK") << "UK" << true << "rqstAddr.postCd,emailAddrTxt,prvcyAgrmntInd";
    QTest::newRow("IN with photo")
        << "IN" << true << "rqstAddr.postCd,emailAddrTxt,prvcyAgrmntInd,binaryAttachment";
    // In IN the attachment is listed for validation even when there is no photo.
    QTest::newRow("IN without photo")
        << "IN" << false << "rqstAddr.postCd,emailAddrTxt,prvcyAgrmntInd,binaryAttachment";
}

void tst_SelfAppointmentModel::submission()
{
    QFETCH(QString, market);
    QFETCH(bool, withPhoto);
    QFETCH(QString, validateFields);

    h->config->market = market;
    if (withPhoto)
        h->appConfig->bitmapDataIn = photo();
    // The typed city is set for both markets, so the UK row can show that it is left out there.
    h->appConfig->isOtherCitySelected = true;
    h->appConfig->inPHOtherCityValue = "Typed";
    h->model->setCurrentStep(4);
    const QVariantList saved{QVariantMap{{"step", 1}}};
    h->model->setModelStepData(saved);

    // The extras are cleared before the success is told.
    bool clearedFirst = false;
    // The handler looks at the configuration at the moment of the event. A check after the wait
    // would not show which of the two came first.
    h->bus->on(Event_::SUBMIT_SELF_APPOINTMENT_SUCCESS, this, [&](const Event&) {
        clearedFirst = h->appConfig->bitmapDataIn.isNull() && !h->appConfig->isOtherCitySelected;
    });
    h->model->submitSelfAppointmentFields({{"rqstAddr", QVariantMap{{"postCd", "5"}}},
                                           {"emailAddrTxt", "a@b.c"},
                                           {"prvcyAgrmntInd", "1"}});
    QTRY_COMPARE(outcome(), QStringList{Event_::SUBMIT_SELF_APPOINTMENT_SUCCESS.type});
    QVERIFY(clearedFirst);
    // The extras are cleared, but the saved steps are not.
    QCOMPARE(h->model->modelStepData(), saved);

    const QJsonObject details =
        sentEnvelope(*h->gateway, SELF, "selfApptRequest").value("reqDetls").toObject();
    QCOMPARE(details.value("validateFields").toString(), validateFields);
    QCOMPARE(details.value("step").toInt(), 4);
    QCOMPARE(details.value("action").toInt(), 1);
    QCOMPARE(details.value("orgntnSrceCd").toString(), QString("MOBILE"));
    QCOMPARE(details.value("prvcyAgrmntInd").toString(), QString("Y"));
    // The photo was set for UK as well, yet neither it nor the typed city may be sent there.
    if (market == "UK") {
        QVERIFY(!details.contains("binaryAttachment"));
        QVERIFY(!details.value("rqstAddr").toObject().contains("cityNm"));
        return;
    }
    QCOMPARE(details.value("rqstAddr").toObject().value("cityNm").toString(), QString("Typed"));
    const QString attachment = details.value("binaryAttachment").toString();
    // Without a photo the attachment reads as an empty text, and there is nothing to decode.
    if (!withPhoto) {
        QCOMPARE(attachment, QString(""));
        return;
    }
    // The log copy carries the photo's length only.
    QVERIFY(
        LogMasker::maskJsonText(QString::fromUtf8(h->gateway->lastRequest().body))
            .contains(QString("\"binaryAttachment\":\"(%1 characters)\"").arg(attachment.size())));
    // Undoes the encoding step by step, first Base64 and then JPEG, and must arrive at the 8 by 8
    // image that photo() made.
    QImage decoded;
    QVERIFY(decoded.loadFromData(QByteArray::fromBase64(attachment.toLatin1()), "JPEG"));
    QCOMPARE(decoded.size(), QSize(8, 8));
}

void tst_SelfAppointmentModel::answerTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariant>("data");

    const QString fail = Event_::VALIDATE_SELF_APPOINTMENT_FAIL.type;
    const QString resultError = AppErrorEvent::ON_RESULT_ERROR.type;
    const QJsonObject sysError{{"errCd", "10633"}, {"duebalance", 12.5}};
    const QVariantMap errorsMessage{{"message", "Bad code:postCd|Try later"}};
    // The function name is only a placeholder; each kind puts its own parse step in its copy
    // below.
    const QVariantMap dataError{
        {"functionName", "%1"}, {"desc", "On Response data error"}, {"errCode", "000"}};
    const QByteArray repInfoSysErrors =
        jsonOf({{"profile", QJsonObject{{"success", false}, {"sysErrors", QJsonArray{sysError}}}}});

    // Describes one of the four calls by its envelope key, the events it raises and the function
    // name it reports. A kind with an empty sysErrors name takes the other branch in the loop,
    // where system errors end as a result error.
    struct Kind {
        QString name;
        QString service;
        QString envelope;
        QString success;
        QString sysErrors;
        QString parseStep;
    };
    const QList<Kind> kinds{
        {"validation", SELF, "selfApptResponse", Event_::VALIDATE_SELF_APPOINTMENT_SUCCESS.type,
         Event_::VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR.type, "parseValidateSelfAppointment"},
        {"submission", SELF, "selfApptResponse", Event_::SUBMIT_SELF_APPOINTMENT_SUCCESS.type,
         Event_::SUBMIT_SELF_APPOINTMENT_FAIL.type, "parseSummitSelfAppointment"},
        {"sales leader", REP_INFO, "profile", Event_::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS.type,
         "", "parseSalesLeaderSelfAppointment"},
        {"delivery mode", DELIVERY, "getDeliveryModeResp",
         Event_::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS.type,
         Event_::VALIDATE_SELF_APPOINTMENT_FAIL_SYS_ERROR.type,
         "parseDeliveryAddressSelfAppointment"},
    };
    for (const Kind& k : kinds) {
        // Returns the row by reference, because QTestData cannot be copied and the other columns
        // are streamed into it after the name of the kind.
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(k.name + ": " + what)) << k.name;
        };
        auto wrap = [&](const QJsonObject& response) { return jsonOf({{k.envelope, response}}); };
        // Each kind works on its own copy, so that changing the function name does not reach the
        // rows of the next kind.
        QVariantMap parseError = dataError;
        parseError["functionName"] = k.parseStep;

        // The flag homeDeliveryMode is there for the delivery mode call. The row leaves the data
        // empty, which means that the event data of a success is not compared.
        row("success") << wrap({{"success", true}, {"homeDeliveryMode", true}})
                       << QStringList{k.success} << QVariant();
        if (!k.sysErrors.isEmpty()) {
            // Two entries and a list of errors are served together. Only the first entry is
            // reported, and the errors are ignored.
            row("sysErrors, the first")
                << wrap({{"success", false},
                         {"sysErrors", QJsonArray{sysError, QJsonObject{}}},
                         {"errors", twoErrors}})
                << QStringList{k.sysErrors} << QVariant(sysError.toVariantMap());
            // The presence of the list decides, not its size: an empty one still raises the system
            // error event, but without data.
            row("empty sysErrors") << wrap({{"success", false}, {"sysErrors", QJsonArray{}}})
                                   << QStringList{k.sysErrors} << QVariant();
        } else {
            // The sales leader answer has no sysErrors of its own.
            row("sysErrors only") << repInfoSysErrors << QStringList{resultError}
                                  << QVariant(parseError);
        }
        // The sales leader call has its own fail event; the other three kinds share the validation
        // one.
        const QString errorsEvent =
            k.name == "sales leader" ? Event_::SALESLEADERNAME_SELF_APPOINTMENT_FAIL.type : fail;
        row("errors") << wrap({{"success", false}, {"errors", twoErrors}})
                      << QStringList{errorsEvent} << QVariant(errorsMessage);
        // The answer has no success key, and its entry has no message. The result is an empty
        // message, the colon and the last part of "a.b", so ":b".
        row("an error without errMsg")
            << wrap({{"errors", QJsonArray{QJsonObject{{"fieldName", "a.b"}, {"errCd", "1"}}}}})
            << QStringList{errorsEvent} << QVariant(QVariantMap{{"message", ":b"}});
        row("none of these") << wrap({{"success", false}}) << QStringList{resultError}
                             << QVariant(parseError);
        // A body that cannot be read fails before the parse step of the call, so the function name
        // is "onResult". The description and the error code are removed because only keys present
        // in the expected map are compared.
        QVariantMap notJson = parseError;
        notJson["functionName"] = "onResult";
        notJson.remove("desc");
        notJson.remove("errCode");
        row("not JSON") << QByteArray("<html>down</html>") << QStringList{resultError}
                        << QVariant(notJson);
    }
    QTest::newRow("validation: no envelope is a data error")
        << "validation" << QByteArray(R"({"other":{}})") << QStringList{resultError}
        << QVariant(QVariantMap{{"functionName", "parseValidateSelfAppointment"},
                                {"desc", "On Response data error"},
                                {"errCode", "000"}});
    // Validation reports a missing envelope as a data error, as the row above shows, but the
    // delivery mode call raises no event at all.
    QTest::newRow("delivery mode: no envelope, nothing")
        << "delivery mode" << QByteArray(R"({"other":{}})") << QStringList{} << QVariant();
}

void tst_SelfAppointmentModel::answerTable()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QVariant, data);

    // The configured text for E1 on postCd is the same as the served message, so the expected text
    // fits whichever of the two is used.
    h->config->texts["E1/postCd"] = "Bad code";
    // All three services give the same body, so the test need not know which one the call uses.
    for (const QString& service : {SELF, REP_INFO, DELIVERY})
        h->gateway->serve("/" + service, FakeGateway::Response::json(body));
    h->recorder->clear();
    if (kind == "validation") {
        QVariantMap record{{"frstNm", "Ada"}};
        h->model->validateSelfAppointmentFields(&record, 1);
        // The flag is set within the call, before any answer can arrive.
        QVERIFY(h->model->iSValidateInProgress());
    } else if (kind == "submission") {
        h->model->submitSelfAppointmentFields({{"frstNm", "Ada"}});
    } else if (kind == "sales leader") {
        h->model->getSalesLeaderName("123");
    } else {
        h->model->getDeliveryMode("560001");
    }
    QVERIFY(h->gateway->waitForRequests(1));
    if (events.isEmpty()) {
        // There is no event to wait for, so a fixed pause gives an unwanted one the time to
        // appear.
        QTest::qWait(50);
        QCOMPARE(outcome(), events);
        return;
    }
    QTRY_COMPARE(outcome(), events);
    // Any validation answer ends the wait.
    QVERIFY(!h->model->iSValidateInProgress());
    const QVariant got = h->recorder->events().constLast().data();
    if (events.first() != AppErrorEvent::ON_RESULT_ERROR.type) {
        // Rows without expected data are of two sorts. Success rows are not checked further, while
        // a failure must carry no data. They are told apart by the word "success" in the event
        // name.
        if (data.isValid())
            QCOMPARE(got, data);
        else if (!events.first().contains("success"))
            QVERIFY(!got.isValid());
        return;
    }
    const QVariantMap error = got.toMap();
    QCOMPARE(error.value("className").toString(), QString("SelfAppointmentModel"));
    const QVariantMap expected = data.toMap();
    // Goes through the expected keys only, so further entries in the error map do no harm.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(error.value(it.key()), it.value());
}

void tst_SelfAppointmentModel::transportFailureCodes()
{
    // No answer: each request hangs until the idle time-out.
    Settings::setOverride("httpIdleTimeoutMs", 200);
    FakeGateway::Response hang;
    hang.hang = true;
    for (const QString& service : {SELF, REP_INFO, DELIVERY})
        h->gateway->serve("/" + service, hang);
    // A value set beforehand shows that a failed delivery mode look-up leaves the code alone,
    // while the other three calls set it.
    AppConstants::API_ERROR_CODE = "999";
    // This call has to come first: the validation below is never answered, and an unanswered
    // validation holds back the look-ups.
    h->model->getDeliveryMode("1");
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("999"));
    QVERIFY(h->recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isNull());

    h->recorder->clear();
    QVariantMap record{{"frstNm", "Ada"}};
    h->model->validateSelfAppointmentFields(&record, 1);
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    // A failed validation sets "060"; submission and sales leader look-up set "061".
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("060"));
    // No answer was read, so the look-ups stay held back.
    QVERIFY(h->model->iSValidateInProgress());

    h->recorder->clear();
    h->model->submitSelfAppointmentFields({{"frstNm", "Ada"}});
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("061"));

    h->recorder->clear();
    h->model->getSalesLeaderName("1");
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("061"));
    // The override does not belong to the harness. Left in place, its 200 ms would also apply to
    // later tests, one of which serves an answer delayed by just that time.
    Settings::clearOverrides();
}

void tst_SelfAppointmentModel::serverErrorPageIsAReadingFailure()
{
    // The server did answer, so this counts as an answer that cannot be read and is reported from
    // "onResult", not as a network failure.
    h->gateway->serve("/" + SELF, FakeGateway::Response::text("<html>busy</html>", 500));
    QVariantMap record{{"frstNm", "Ada"}};
    h->model->validateSelfAppointmentFields(&record, 1);
    QTRY_COMPARE(outcome(), QStringList{AppErrorEvent::ON_RESULT_ERROR.type});
    QCOMPARE(h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("functionName"),
             QVariant("onResult"));
}

void tst_SelfAppointmentModel::deliveryMode_data()
{
    QTest::addColumn<QJsonObject>("response");
    QTest::addColumn<QString>("message");

    QTest::newRow("home") << QJsonObject{{"success", true}, {"homeDeliveryMode", true}}
                          << "[Home Delivery will be provided]";
    // The second and third address lines are missing on purpose, to show that they leave no blank
    // lines in the message.
    const QJsonObject point{{"addrCareOfNm", "Shop"},
                            {"addrLine1Txt", "1 Road"},
                            {"addrLine4Txt", "Town"},
                            {"addrCntryCd", "IN"},
                            {"addrZipCd", "560001"}};
    // The country comes after the address lines although its key sorts before theirs, so the order
    // of the message is fixed and not taken from the JSON object.
    QTest::newRow("pick-up point")
        << QJsonObject{{"success", true}, {"homeDeliveryMode", false}, {"deliveryAddrBean", point}}
        << "[Pick Up Point]\nShop\n1 Road\nTown\nIN\n560001";
}

void tst_SelfAppointmentModel::deliveryMode()
{
    QFETCH(QJsonObject, response);
    QFETCH(QString, message);

    h->gateway->serve("/" + DELIVERY,
                      FakeGateway::Response::json(jsonOf({{"getDeliveryModeResp", response}})));
    h->model->getDeliveryMode("560001");
    QTRY_VERIFY(h->recorder->contains(Event_::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS));
    QCOMPARE(h->recorder->last(Event_::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS)
                 .dataMap()
                 .value("message")
                 .toString(),
             message);
    const QJsonObject sent = sentEnvelope(*h->gateway, DELIVERY, "getDeliveryModeReq");
    QCOMPARE(sent.value("postCd").toString(), QString("560001"));
    QCOMPARE(sent.value("version").toString(), QString("2.0"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getDeliveryMode"));
}

void tst_SelfAppointmentModel::deliveryModeWaitsForValidation()
{
    FakeGateway::Response slow = FakeGateway::Response::json(selfAnswer({{"success", true}}));
    // The delay keeps the validation open while the first look-up below is tried.
    slow.delayMs = 200;
    h->gateway->serve("/" + SELF, slow);
    QVariantMap record{{"frstNm", "Ada"}};
    h->model->validateSelfAppointmentFields(&record, 1);
    h->model->getDeliveryMode("560001");
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_SELF_APPOINTMENT_SUCCESS));
    // The look-up was dropped, not queued: even after the validation has ended, nothing reached
    // the service.
    QCOMPARE(h->gateway->requestCount("/" + DELIVERY), 0);

    // The same call goes through now that the answer is in.
    h->model->getDeliveryMode("560001");
    // The count covers all services: the validation is the first request and this look-up the
    // second.
    QVERIFY(h->gateway->waitForRequests(2));
    QCOMPARE(h->gateway->requestCount("/" + DELIVERY), 1);
}

void tst_SelfAppointmentModel::salesLeaderName()
{
    h->gateway->serve(
        "/" + REP_INFO,
        FakeGateway::Response::json(jsonOf(
            {{"profile", QJsonObject{{"success", true},
                                     {"data", QJsonObject{{"frstNm", "Ada"}, {"lastNm", ""}}}}}})));
    // First and last name are joined with a space. With an empty last name the space remains,
    // giving "Ada ".
    h->model->getSalesLeaderName("123");
    QTRY_VERIFY(h->recorder->contains(Event_::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS));
    QCOMPARE(h->recorder->last(Event_::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS).dataMap(),
             QVariantMap({{"salesLeaderName", "Ada "}}));
    // Request and answer use the same envelope key for this service.
    const QJsonObject sent = sentEnvelope(*h->gateway, REP_INFO, "profile");
    QCOMPARE(sent.value("acctNr").toString(), QString("123"));
    QCOMPARE(sent.value("requiredFields").toArray(), QJsonArray({"frstNm", "lastNm"}));
    QCOMPARE(sent.value("version").toString(), QString("2.0"));
}

void tst_SelfAppointmentModel::stepListAndSavedData()
{
    QList<FieldItemVO> fields(4);
    // Step 1 occurs twice and not side by side. The list of steps must still name it once, in the
    // order of first appearance.
    const QStringList steps{"1", "2", "1", "3"};
    for (int i = 0; i < fields.size(); ++i) {
        fields[i].step_num = steps.at(i);
        fields[i].name = QString("f%1").arg(i);
    }
    QVERIFY(!h->model->hasStepsArrayList());
    h->model->setStepsArrayList(fields);
    QCOMPARE(h->model->stepsArrayList(), QStringList({"1", "2", "3"}));
    // The fields of step 1 are those at positions 0 and 2, so the second one found is f2.
    const QList<FieldItemVO> first = h->model->getStepData(fields, 1);
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(1).name, QString("f2"));

    h->model->setModelStepData({QVariantMap{{"a", 1}}});
    h->model->setCurrentStep(2);
    h->appConfig->selfAppointmentOtherValue = "cityNm_x";
    // Drops the saved records and puts the step back to 0, but keeps the list of steps and the
    // other value in the configuration. Clearing that value takes clearConfig().
    h->model->clearSavedData();
    QVERIFY(h->model->modelStepData().isEmpty());
    QCOMPARE(h->model->currentStep(), 0);
    QCOMPARE(h->model->stepsArrayList(), QStringList({"1", "2", "3"}));
    QCOMPARE(h->appConfig->selfAppointmentOtherValue, QString("cityNm_x"));
    h->model->clearConfig();
    QCOMPARE(h->appConfig->selfAppointmentOtherValue, QString(""));
}

void tst_SelfAppointmentModel::packagedAnswersSucceed()
{
    h->config->packaged = true;
    QVariantMap record{{"frstNm", "Ada"}};
    h->model->validateSelfAppointmentFields(&record, 1);
    // The wait is needed before going on, since the delivery mode look-up below would be dropped
    // if the validation were still open.
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_SELF_APPOINTMENT_SUCCESS));
    h->model->submitSelfAppointmentFields(record);
    QTRY_VERIFY(h->recorder->contains(Event_::SUBMIT_SELF_APPOINTMENT_SUCCESS));
    h->model->getSalesLeaderName("1");
    QTRY_VERIFY(h->recorder->contains(Event_::SALESLEADERNAME_SELF_APPOINTMENT_SUCCESS));
    h->model->getDeliveryMode("1");
    QTRY_VERIFY(h->recorder->contains(Event_::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS));
    // All four successes came without a single request, so packaged answers do not pass through
    // the gateway.
    QCOMPARE(h->gateway->requestCount(), 0);
}

QTEST_GUILESS_MAIN(tst_SelfAppointmentModel)
#include "tst_SelfAppointmentModel.moc"
