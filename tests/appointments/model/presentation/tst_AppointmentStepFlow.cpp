/*
 * Drives the step screens of the self and field appointment flows with a real form and real
 * appointment models, and checks the requests, saved records, errors and alerts that result.
 * init() builds a fresh harness whose gateway accepts both services, open() replaces the current
 * screen with one for a given step, and fill() types into its form. Saved records live in the
 * appointment model, at the position step minus one, so they outlast a screen and carry a test
 * from step to step. Gateway answers arrive through the event loop and are waited for, while
 * refusals made by the screen itself are checked at once.
 */
#include "appointments/AppointmentHarness.h"
#include "appointments/events/FieldAppointmentViewEvent.h"
#include "appointments/model/FieldAppointmentModel.h"
#include "appointments/model/presentation/FieldAppointmentPresentationModel.h"
#include "appointments/model/presentation/SelfAppointmentPresentationModel.h"
#include "appointments/model/SelfAppointmentModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "forms/events/SelfAppointmentViewEvent.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeTokenRenewer.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString SELF = "selfAppointment";
const QString FIELD = "fieldAppointment";

// The flags of a field record are strings, so the bool becomes "true" or "false". Fields made here
// are visible, editable and in one group, and differ in name, step, type and whether they are
// required.
FieldItemVO field(const QString& name, const QString& step, const QString& type = "base",
                  bool required = true)
{
    FieldItemVO item;
    item.name = name;
    item.type = type;
    item.visible = "1";
    item.required = required ? "true" : "false";
    item.input_type = "text";
    item.editable = "true";
    item.step_num = step;
    item.field_group = 1;
    return item;
}

// Step 1 mixes required fields with an optional one, step 2 has address fields, and step 3 has an
// e-mail with its confirmation. The three step numbers are what the counter shows as "of 3".
QList<FieldItemVO> threeSteps()
{
    return {field("frstNm", "1"),
            field("lastNm", "1"),
            field("brthdyDt", "1", "base", false),
            field("cityNm", "2", "addr"),
            field("postCd", "2", "addr", false),
            field("emailAddrTxt", "3"),
            field("emailAddrTxt1", "3")};
}

// Wraps the body in its one envelope key, as in {"apptResponse": {"success": true}}.
QByteArray answer(const QString& envelope, const QJsonObject& body)
{
    return jsonOf({{envelope, body}});
}

// Records the analytics hits of the flow.
class FakeTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Of the data just the error code is kept. It is an empty string when missing, so a hit
        // has four entries and can be compared as a whole list.
        hits.append({section, view, action, data.value("errorCode").toString()});
    }
    QList<QStringList> hits;
};
} // namespace

// A step screen's presentation model with a real form and the real appointment model against a
// fake gateway: what each step sends, saves and shows.
class tst_AppointmentStepFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void counterAndButtons_data();
    void counterAndButtons();
    void marketWithoutFieldList();
    void formHandedOverAfterActivation();
    void requiredFieldEmpty();
    void differentEmails();
    void gatewayFieldErrors_data();
    void gatewayFieldErrors();
    void unknownFieldBecomesAlert();
    void systemErrorSavesTheStep();
    void keptPositionsAndAddressMerge();
    void errorBeforeACheckKeepsTheSavedStep();
    void eventsStayWithTheirScreen();
    void personalIdStepSendsTheIdentity_data();
    void personalIdStepSendsTheIdentity();
    void fieldEmailOnlyConfirmation();
    void expiredTokenOnAStepMovesOn();
    void backAndCancel_data();
    void backAndCancel();

private:
    template <class PM>
    PM* open(const QVariant& data);
    void fill(const QVariantMap& values);
    QString errorOf(const QString& name) const;
    int sent(const QString& service) const;
    void startField();

    std::unique_ptr<AppointmentHarness<SelfAppointmentModel>> h;
    FakeTracker* m_tracker = nullptr;
    FakeTokenRenewer* m_renewer = nullptr;
    // The field flow's model is an extra bean beside the harness's own model, which belongs to the
    // self flow. Both share one bus and one gateway.
    FieldAppointmentModel* m_field = nullptr;
    // Owner handed to the context for the open screen's form and presentation model. Pointers from
    // an earlier open() must not be used once it is replaced.
    std::unique_ptr<QObject> m_owner;
    MobileFormEngine* m_form = nullptr;
};

void tst_AppointmentStepFlow::init()
{
    h = std::make_unique<AppointmentHarness<SelfAppointmentModel>>();
    // Extra beans are added before the harness starts, so they are in the container when it
    // starts.
    m_tracker = h->context->add<FakeTracker>("tracker");
    m_field = h->context->add<FieldAppointmentModel>("fieldAppointmentModel");
    m_renewer = h->context->add<FakeTokenRenewer>("loginModel");
    QVERIFY(h->start("selfAppointmentModel"));
    AppConfigVO settings;
    // Both flows get the same fields, so a test can fill either screen by the same names.
    settings.selfAppntFields = threeSteps();
    settings.fieldAppntFields = threeSteps();
    h->appConfig->setSettings(settings);
    // Both services accept by default. A test that needs a refusal serves another answer on the
    // same path.
    h->gateway->serve("/" + SELF,
                      FakeGateway::Response::json(answer("selfApptResponse", {{"success", true}})));
    h->gateway->serve("/" + FIELD,
                      FakeGateway::Response::json(answer("apptResponse", {{"success", true}})));
    // The return screen is static and outlasts a test, so a name left by one test would be seen by
    // the next.
    AppConstants::SELF_APP_BACK_VIEW.clear();
}

void tst_AppointmentStepFlow::cleanup()
{
    // The alert is static too, and some tests end with it open. Left there, it would break a later
    // check that no alert is open.
    AlertManager::closeAlert();
    // The screen goes before the harness, because its presentation model reacts to events on the
    // bus that the harness owns.
    m_owner.reset();
    h.reset();
}

// A new step screen: its model, its form, activated with data and built.
template <class PM>
PM* tst_AppointmentStepFlow::open(const QVariant& data)
{
    m_owner = std::make_unique<QObject>();
    m_form = h->context->create<MobileFormEngine>(m_owner.get());
    PM* pm = h->context->create<PM>(m_owner.get());
    pm->setForm(m_form);
    // The spy is in place before the data is handed over. Its wait() counts just the signals that
    // come while it runs, so the form has to complete from the event loop and not inside
    // initData(). After two seconds without the signal the caller gets null, which is why tests
    // verify the pointer.
    QSignalSpy built(m_form, &MobileFormEngine::formCreationComplete);
    pm->initData(data);
    if (!built.wait(2000))
        return nullptr;
    // Reported after the signal, when the form's items exist.
    pm->formCreated();
    return pm;
}

void tst_AppointmentStepFlow::fill(const QVariantMap& values)
{
    // The map is sorted, so values are typed in alphabetical order of the field names, not in the
    // order written in the test. The names must belong to the open step. Calling "typed" by name
    // lets the items be of different classes.
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        QMetaObject::invokeMethod(m_form->item(entry.key()), "typed",
                                  Q_ARG(QString, entry.value().toString()));
}

QString tst_AppointmentStepFlow::errorOf(const QString& name) const
{
    MobileFormItemBase* item = m_form->item(name);
    // A missing item gives a text of its own, so that a comparison with an empty error cannot pass
    // just because the field is not on the screen.
    return item ? item->property("errorText").toString() : QString("<no item>");
}

int tst_AppointmentStepFlow::sent(const QString& service) const
{
    // Counts step checks and final submissions together, since both go to the same service.
    return int(h->gateway->requestsTo("/" + service).size());
}

void tst_AppointmentStepFlow::counterAndButtons_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("submit");
    QTest::addColumn<bool>("cancel");

    // An invalid variant names no step and opens the first one; other steps are given as text.
    // Cancel belongs to the first step and submit to the last, so the middle step shows neither.
    QTest::newRow("first") << QVariant() << "[Step 1 of 3]" << false << true;
    QTest::newRow("second") << QVariant("2") << "[Step 2 of 3]" << false << false;
    QTest::newRow("last") << QVariant("3") << "[Step 3 of 3]" << true << false;
}

void tst_AppointmentStepFlow::counterAndButtons()
{
    QFETCH(QVariant, data);
    QFETCH(QString, counter);
    QFETCH(bool, submit);
    QFETCH(bool, cancel);
    auto* pm = open<SelfAppointmentPresentationModel>(data);
    QVERIFY(pm);
    QCOMPARE(pm->stepCounter(), counter);
    QCOMPARE(pm->submitVisible(), submit);
    QCOMPARE(pm->cancelVisible(), cancel);
    // Character 6 of "[Step 2 of 3]" is the step's digit, here "2". This holds for step numbers of
    // one digit.
    QCOMPARE(pm->stepName(), counter.mid(6, 1));
    QCOMPARE(pm->header(), "[Become a Representative]");
}

void tst_AppointmentStepFlow::marketWithoutFieldList()
{
    // Settings without fields leave no steps to count, so the counter is empty while the header
    // stays. The empty form must still report its completion, or open() would return null.
    h->appConfig->setSettings(AppConfigVO());
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    QCOMPARE(pm->header(), "[Become a Representative]");
    QCOMPARE(pm->stepCounter(), QString());
    QVERIFY(pm->getStepData().isEmpty());
    QVERIFY(m_form->items().isEmpty());
}

// A screen activates while it completes, before its page hands the form over: the form still
// gets the step's fields and the saved values.
void tst_AppointmentStepFlow::formHandedOverAfterActivation()
{
    // Position 0 is the record of step 1. Together with the current step and the back flag it
    // stands for a return to a step already filled in.
    h->model->setModelStepData({QVariantMap{{"frstNm", "Ada"}, {"lastNm", "Lee"}}});
    h->model->setCurrentStep(1);
    h->model->setBackStack(true);
    m_owner = std::make_unique<QObject>();
    auto* pm = h->context->create<SelfAppointmentPresentationModel>(m_owner.get());
    // No form is set yet at this point, so the later setForm() has to bring in both the fields and
    // the saved values.
    pm->initData(QVariant());
    m_form = h->context->create<MobileFormEngine>(m_owner.get());
    QSignalSpy built(m_form, &MobileFormEngine::formCreationComplete);
    pm->setForm(m_form);
    QVERIFY(built.wait(2000));
    // The three fields of step 1: frstNm, lastNm and brthdyDt.
    QCOMPARE(m_form->items().size(), 3);
    QCOMPARE(m_form->item("frstNm")->getText(), "Ada");
}

void tst_AppointmentStepFlow::requiredFieldEmpty()
{
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    // The required frstNm stays empty. The empty brthdyDt is optional and does not matter.
    fill({{"lastNm", "Lee"}});
    pm->proceed();
    QCOMPARE(pm->globalError(), "[Field required in the input]");
    QVERIFY(pm->globalErrorVisible());
    // The screen refuses the step by itself, so nothing goes to the gateway, one error is tracked
    // and no record is saved.
    QCOMPARE(sent(SELF), 0);
    QCOMPARE(m_tracker->hits.size(), 1);
    QCOMPARE(m_tracker->hits.first(),
             QStringList({"Become a Rep", "Become a Rep", "trackError", "BX2"}));
    QVERIFY(h->model->modelStepData().isEmpty());
}

void tst_AppointmentStepFlow::differentEmails()
{
    // The flow is entered at step 1, and that screen is then replaced by the one for step 3, which
    // the test uses.
    open<SelfAppointmentPresentationModel>(QVariant());
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant("3"));
    QVERIFY(pm);
    fill({{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "x@b.c"}});
    pm->proceed();
    QCOMPARE(errorOf("emailAddrTxt1"), "[Emails do not match]");
    QCOMPARE(sent(SELF), 0);
    // Saved with the confirmation set to the e-mail.
    const QVariantMap saved = h->model->modelStepData().value(2).toMap();
    QCOMPARE(saved.value("emailAddrTxt1"), "a@b.c");
}

void tst_AppointmentStepFlow::gatewayFieldErrors_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("otherCity");
    QTest::addColumn<QJsonArray>("errors");
    QTest::addColumn<QVariantMap>("shown");

    // The gateway may write a name with a capital, as in "FrstNm", and the error must still reach
    // the item frstNm.
    QTest::newRow("camel-cased field names")
        << "UK" << false
        << QJsonArray{QJsonObject{{"fieldName", "FrstNm"}, {"errMsg", "Bad first"}},
                      QJsonObject{{"fieldName", "lastNm"}, {"errMsg", "Bad last"}}}
        << QVariantMap{{"frstNm", "Bad first"}, {"lastNm", "Bad last"}};
    // Both address errors go to the city item, the last shown staying.
    QTest::newRow("IN, other city")
        << "IN" << true
        << QJsonArray{QJsonObject{{"fieldName", "cityNm"}, {"errMsg", "No city"}},
                      QJsonObject{{"fieldName", "postCd"}, {"errMsg", "No code"}},
                      QJsonObject{{"fieldName", "frstNm"}, {"errMsg", "Bad first"}}}
        << QVariantMap{{"cityNm", "No code:postCd:2"}, {"frstNm", "Bad first"}};
}

void tst_AppointmentStepFlow::gatewayFieldErrors()
{
    QFETCH(QString, market);
    QFETCH(bool, otherCity);
    QFETCH(QJsonArray, errors);
    QFETCH(QVariantMap, shown);
    // Market and city choice are in place before the screen opens. In the row for IN the postCd
    // error is expected in the cityNm item, with its field name kept in the text.
    h->appConfig->userVO().marketCode = market;
    h->appConfig->isOtherCitySelected = otherCity;
    AppConfigVO settings;
    // The named fields are all on step 1, so their errors find an item on this screen. The address
    // fields are optional and can stay empty without stopping the step before it is sent.
    settings.selfAppntFields = {field("frstNm", "1"), field("lastNm", "1"),
                                field("cityNm", "1", "addr", false),
                                field("postCd", "1", "addr", false)};
    h->appConfig->setSettings(settings);
    h->gateway->serve("/" + SELF,
                      FakeGateway::Response::json(
                          answer("selfApptResponse", {{"success", false}, {"errors", errors}})));
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"frstNm", "Ann"}, {"lastNm", "Lee"}});
    pm->proceed();
    // Waits for the answer by its first expected text. In the row for IN the first key is cityNm,
    // so this also waits past the earlier "No city" until the later error has replaced it.
    QTRY_COMPARE(errorOf(shown.firstKey()), shown.first().toString());
    for (auto entry = shown.cbegin(); entry != shown.cend(); ++entry)
        QCOMPARE(errorOf(entry.key()), entry.value().toString());
    // The step is saved, so a later visit shows the values.
    QCOMPARE(h->model->modelStepData().value(0).toMap().value("frstNm"), "Ann");
}

void tst_AppointmentStepFlow::unknownFieldBecomesAlert()
{
    // A submission error naming a step-1 field while step 3 shows: no item of that name.
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant("3"));
    QVERIFY(pm);
    // The text has the form message:field, here the message "Bad first" for the field frstNm,
    // which belongs to step 1.
    h->bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm");
    // The error must not settle on a field of step 3 that has nothing to do with it, nor on the
    // global line.
    QCOMPARE(errorOf("emailAddrTxt"), QString());
    QVERIFY(pm->globalError().isEmpty());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), "Bad first - frstNm");
    // Without field names the global line shows the required text and the answer.
    h->bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG, "Service down");
    QCOMPARE(pm->globalError(), "[Field required in the input]\nService down");
}

void tst_AppointmentStepFlow::systemErrorSavesTheStep()
{
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"frstNm", "Ann"}, {"lastNm", "Lee"}});
    // Nothing was proceeded here, so the event alone makes the screen save its step and set the
    // back flag.
    h->bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG_SUBMIT, QVariantMap{{"errCd", "1"}});
    QVERIFY(h->model->isBackStack());
    // Moving backwards: the flat record of the form's items.
    const QVariantMap saved = h->model->modelStepData().value(0).toMap();
    QCOMPARE(saved.value("frstNm"), "Ann");
    // An untouched field is in the record as well, with an empty text.
    QCOMPARE(saved.value("brthdyDt"), "");
}

void tst_AppointmentStepFlow::keptPositionsAndAddressMerge()
{
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"frstNm", "Ann"}, {"lastNm", "Lee"}});
    pm->proceed();
    QVERIFY2(pm->globalError().isEmpty(), qPrintable(pm->globalError()));
    // The record appears after the gateway has accepted the check, so it has to be waited for.
    QTRY_COMPARE(h->model->modelStepData().size(), 1);
    // Step 2 left unedited, then step 3: positions keep their steps.
    h->model->setBackStack(true);
    pm = open<SelfAppointmentPresentationModel>(QVariant("3"));
    QVERIFY(pm);
    fill({{"emailAddrTxt", "a@b.c"}, {"emailAddrTxt1", "a@b.c"}});
    // No field is called "y". The error is raised because it makes the screen save step 3 without
    // a gateway check.
    h->bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG, "x:y");
    // Step 1 was saved at position 0 and step 3 goes to position 2, so an empty map fills position
    // 1 for the skipped step 2. Without it the e-mail would be taken for the record of step 2.
    QCOMPARE(h->model->modelStepData().size(), 3);
    QCOMPARE(h->model->modelStepData().at(1).toMap(), QVariantMap());
    // A flat second record is sent inside rqstAddr.
    h->model->setModelStepData({h->model->modelStepData().at(0),
                                QVariantMap{{"cityNm", "Leeds"}, {"postCd", ""}},
                                h->model->modelStepData().at(2)});
    pm->submitFields();
    // The first request was the check of step 1, the second is this submission. sentEnvelope()
    // then takes the newest one.
    QTRY_COMPARE(sent(SELF), 2);
    const QJsonObject body =
        sentEnvelope(*h->gateway, SELF, "selfApptRequest").value("reqDetls").toObject();
    QCOMPARE(body.value("rqstAddr").toObject().value("cityNm").toString(), "Leeds");
    QCOMPARE(body.value("frstNm").toString(), "Ann");
    QCOMPARE(body.value("emailAddrTxt").toString(), "a@b.c");
    // The city is sent inside rqstAddr and must not be repeated beside the names.
    QVERIFY(!body.contains("cityNm"));
}

// A failed sales leader look-up arrives as a field error before this screen sent any check.
void tst_AppointmentStepFlow::errorBeforeACheckKeepsTheSavedStep()
{
    auto* pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"frstNm", "Ann"}, {"lastNm", "Lee"}});
    pm->proceed();
    QTRY_COMPARE(h->model->modelStepData().size(), 1);

    // Opening step 1 again makes a new form, which has to show the saved name.
    pm = open<SelfAppointmentPresentationModel>(QVariant("1"));
    QVERIFY(pm);
    QCOMPARE(m_form->item("frstNm")->getText(), "Ann");
    // Just the birth date is typed on this screen. The names come from the saved record.
    fill({{"brthdyDt", "01/02/1990"}});
    h->bus->raise(SelfAppointmentViewEvent::SHOW_ERROR_MSG, "Unknown sales leader:rcrtrAcctNr");
    const QVariantMap saved = h->model->modelStepData().value(0).toMap();
    // Saving on the error must keep the names too. A record made from the newly typed fields alone
    // would lose them.
    QCOMPARE(saved.value("frstNm"), "Ann");
    QCOMPARE(saved.value("lastNm"), "Lee");
}

void tst_AppointmentStepFlow::eventsStayWithTheirScreen()
{
    auto* self = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(self);
    // The self screen has an item frstNm, so an event of another screen would show there if it
    // were accepted.
    h->bus->dispatch(
        FieldAppointmentViewEvent(FieldAppointmentViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm"));
    h->bus->dispatch(Event(CustomerViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm"));
    QCOMPARE(errorOf("frstNm"), QString());
    // A foreign error must not make the screen save its step either.
    QVERIFY(h->model->modelStepData().isEmpty());

    auto* field = open<FieldAppointmentPresentationModel>(QVariant());
    QVERIFY(field);
    h->bus->dispatch(
        SelfAppointmentViewEvent(SelfAppointmentViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm"));
    h->bus->dispatch(Event(CustomerViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm"));
    QCOMPARE(errorOf("frstNm"), QString());
    // The same text in the field flow's own event does show, which proves that the silence before
    // came from the kind of event and not from the text.
    h->bus->dispatch(
        FieldAppointmentViewEvent(FieldAppointmentViewEvent::SHOW_ERROR_MSG, "Bad first:frstNm"));
    QCOMPARE(errorOf("frstNm"), "Bad first");
}

void tst_AppointmentStepFlow::personalIdStepSendsTheIdentity_data()
{
    QTest::addColumn<QVariantMap>("first");
    QTest::addColumn<QStringList>("sentKeys");

    // The phone number is in the saved record but must not be sent with the check. The identity
    // goes out as names plus birth date.
    QTest::newRow("full identity") << QVariantMap{{"frstNm", "Ann"},
                                                  {"lastNm", "Lee"},
                                                  {"brthdyDt", "1990-01-01"},
                                                  {"phnNr", "1"}}
                                   << QStringList{"brthdyDt", "frstNm", "lastNm"};
    // Without a birth date the names are held back as well, so none of the keys is expected.
    QTest::newRow("no birth date")
        << QVariantMap{{"frstNm", "Ann"}, {"lastNm", "Lee"}} << QStringList{};
}

void tst_AppointmentStepFlow::personalIdStepSendsTheIdentity()
{
    QFETCH(QVariantMap, first);
    QFETCH(QStringList, sentKeys);
    AppConfigVO settings;
    // Step 2 has the personal ID as its one field, so any name in its request must come from the
    // saved record of step 1.
    settings.fieldAppntFields = {field("frstNm", "1"), field("prsnlIdntfctnTxt", "2")};
    h->appConfig->setSettings(settings);
    auto* pm = open<FieldAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    // The record is set directly instead of by proceeding from step 1, so it can hold phnNr, for
    // which the form has no field.
    m_field->setModelStepData({first});
    pm = open<FieldAppointmentPresentationModel>(QVariant("2"));
    QVERIFY(pm);
    fill({{"prsnlIdntfctnTxt", "ID-9"}});
    pm->proceed();
    // The check of the personal-ID step, before the submission that follows its success.
    QTRY_VERIFY(sent(FIELD) >= 1);
    // Index 0 takes the check. The newest request could already be the submission that follows it.
    const QJsonObject envelope = sentEnvelope(*h->gateway, FIELD, "apptRequest", 0);
    const QJsonObject body = envelope.value("reqDetls").toObject();
    // Presence is compared both ways. In the first row three keys must be there and two missing;
    // in the second all five must be missing, the personal ID under its form name among them.
    for (const char* key : {"frstNm", "lastNm", "brthdyDt", "phnNr", "prsnlIdntfctnTxt"})
        QCOMPARE(body.contains(key), sentKeys.contains(QString(key)));
    // The step's record holds the personal ID itself.
    QTRY_COMPARE(m_field->modelStepData().value(1).toMap().value("prsnlIdntfctnTxt"), "ID-9");
}

// An expired session on a step's check: the check goes again with the new token, and the step's
// record is saved as after any passed check.
void tst_AppointmentStepFlow::expiredTokenOnAStepMovesOn()
{
    // This refusal has to lead to a request for a new token, not to an error on the screen.
    h->gateway->serve("/" + FIELD, FakeGateway::Response::json(answer(
                                       "apptResponse", {{"success", false}, {"code", "600"}})));
    auto* pm = open<FieldAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"frstNm", "Ada"}, {"lastNm", "Lee"}});
    pm->proceed();
    QTRY_COMPARE(m_renewer->requests(), 1);
    // While the token is outstanding the step has not passed, so nothing is saved yet.
    QVERIFY(m_field->modelStepData().isEmpty());
    // The accepting answer is served before the token is supplied, because the token sets off the
    // repeated check, which would otherwise meet the refusal again.
    h->gateway->serve("/" + FIELD,
                      FakeGateway::Response::json(answer("apptResponse", {{"success", true}})));
    m_renewer->supply("T2");
    QTRY_COMPARE(m_field->modelStepData().value(0).toMap().value("frstNm"), "Ada");
    // The refused check and its repeat, with no further request.
    QCOMPARE(sent(FIELD), 2);
    QVERIFY(!AlertManager::isOpen());
}

void tst_AppointmentStepFlow::fieldEmailOnlyConfirmation()
{
    AppConfigVO settings;
    settings.fieldAppntFields = {field("emailAddrTxt1", "1")};
    h->appConfig->setSettings(settings);
    auto* pm = open<FieldAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    fill({{"emailAddrTxt1", "x@b.c"}});
    pm->proceed();
    QCOMPARE(sent(FIELD), 0);
    // The error names the missing e-mail, not the confirmation shown.
    QCOMPARE(errorOf("emailAddrTxt1"), QString());
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             "[Emails do not match] - emailAddrTxt");
}

void tst_AppointmentStepFlow::backAndCancel_data()
{
    QTest::addColumn<bool>("field");
    QTest::addColumn<QVariant>("step");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("recordsKept");
    QTest::addColumn<bool>("backStack");

    // dialog: the title of the confirmation, empty when none opens; its main button is pressed.
    QTest::newRow("self, unedited step 3") << false << QVariant("3") << false << "back"
                                           << "" << true << true;
    // Going back from step 1 of the self flow leaves the flow, so it asks even when nothing was
    // edited, and the records are dropped. From an unedited step 3 it moves back without asking.
    QTest::newRow("self, step 1, leave") << false << QVariant() << false << "back"
                                         << "[Unsaved Changes]" << false << true;
    QTest::newRow("self, edited step 2, leave") << false << QVariant("2") << true << "back"
                                                << "[Unsaved Changes]" << true << true;
    // Cancel drops the records with or without a question. The last column is not compared in the
    // cancel rows.
    QTest::newRow("self, cancel unedited") << false << QVariant() << false << "cancel"
                                           << "" << false << false;
    QTest::newRow("self, cancel edited") << false << QVariant() << true << "cancel"
                                         << "[Are You Sure?]" << false << false;
    // The field flow differs here from the self flow: leaving an unedited step 1 opens no dialog
    // and keeps the records.
    QTest::newRow("field, unedited step 1 keeps the records")
        << true << QVariant() << false << "back"
        << "" << true << true;
    QTest::newRow("field, edited step 1, leave") << true << QVariant() << true << "back"
                                                 << "[Unsaved Changes]" << true << true;
    QTest::newRow("field, cancel") << true << QVariant() << false << "cancel"
                                   << "" << false << false;
}

void tst_AppointmentStepFlow::backAndCancel()
{
    QFETCH(bool, field);
    QFETCH(QVariant, step);
    QFETCH(bool, edit);
    QFETCH(QString, control);
    QFETCH(QString, dialog);
    QFETCH(bool, recordsKept);
    QFETCH(bool, backStack);
    // Both flows' models share this base, so the checks on records and back flag below serve
    // either one.
    AppointmentModel* model = field ? static_cast<AppointmentModel*>(m_field) : h->model;
    const QVariantList records{QVariantMap{{"frstNm", "Ann"}}};
    AppointmentStepPresentationModel* pm = nullptr;
    if (field)
        pm = open<FieldAppointmentPresentationModel>(QVariant());
    else
        pm = open<SelfAppointmentPresentationModel>(QVariant());
    QVERIFY(pm);
    // A row without a step stays on the first screen. The others open a second screen, which
    // replaces it.
    if (step.isValid()) {
        pm = field ? static_cast<AppointmentStepPresentationModel*>(
                         open<FieldAppointmentPresentationModel>(step))
                   : open<SelfAppointmentPresentationModel>(step);
        QVERIFY(pm);
    }
    // Set after the screens are open, so that what opening them did to the model does not count
    // and any change comes from the button pressed below.
    model->setModelStepData(records);
    model->setBackStack(false);
    // The first item depends on the step: frstNm on step 1, cityNm on step 2.
    if (edit)
        fill({{m_form->items().first()->getName(), "changed"}});
    bool menuMoved = false;
    h->bus->on(GlobalEvents::UPDATE_PREV_MENU_INDEX, this, [&menuMoved] { menuMoved = true; });
    // Both return screens get a name, so an empty one afterwards shows that cancel has used it.
    AppConstants::SELF_APP_BACK_VIEW = "LaunchView";
    AppConstants::FIELD_APP_BACK_VIEW = "OrderDashboardView";

    control == "back" ? pm->back() : pm->cancel();
    // Checked before the button is pressed, because the model is expected to reach its final state
    // after the confirmation.
    QCOMPARE(AlertManager::isOpen(), !dialog.isEmpty());
    if (!dialog.isEmpty()) {
        QCOMPARE(AlertManager::alertPopup()->title(), dialog);
        AlertManager::alertPopup()->pressButton();
    }
    // The records are either exactly the one set above or gone altogether.
    QCOMPARE(model->modelStepData(), recordsKept ? records : QVariantList());
    if (control == "back")
        QCOMPARE(model->isBackStack(), backStack);
    if (control == "cancel") {
        // The recorded return screen is used once.
        QVERIFY((field ? AppConstants::FIELD_APP_BACK_VIEW : AppConstants::SELF_APP_BACK_VIEW)
                    .isEmpty());
        // Cancelling the field flow must raise the menu event, and cancelling the self flow must
        // not.
        QCOMPARE(menuMoved, field);
    }
    AlertManager::closeAlert();
}

QTEST_MAIN(tst_AppointmentStepFlow)
#include "tst_AppointmentStepFlow.moc"
