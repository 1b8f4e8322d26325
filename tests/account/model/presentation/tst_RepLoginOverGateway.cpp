/*
 * Drives the representative login model through real requests and answers, with canned JSON in
 * place of the service. A test serves an answer for a path, calls the model, waits for the event
 * that answer leads to, and then checks the request fields and the event data. Fixture, owner and
 * model are built anew before each test or data row, and the entered user id, which is static, is
 * wiped afterwards.
 */
#include "account/LoginFixture.h"
#include "account/model/presentation/RepLoginPresentationModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/LoadingManager.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/ViewEvent.h"

namespace {
using Response = FakeGateway::Response;
} // namespace

// The login screens' model with the real login model on the fake gateway: what the sign-in
// and the password change send, and where their answers lead.
class tst_RepLoginOverGateway : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstLoginOpensThePasswordChange();
    void refusedSignInShowsTheServiceMessage();
    void refusedChange_data();
    void refusedChange();
    void emptyNewPasswordSendsNothing();

private:
    std::unique_ptr<LoginFixture> f;
    std::unique_ptr<QObject> m_owner;
    RepLoginPresentationModel* m_model = nullptr;
};

void tst_RepLoginOverGateway::init()
{
    f = std::make_unique<LoginFixture>();
    m_owner = std::make_unique<QObject>();
    m_model = f->context->create<RepLoginPresentationModel>(m_owner.get());
}

void tst_RepLoginOverGateway::cleanup()
{
    // The owner goes before the fixture whose context created the model. m_model is not cleared,
    // so it must not be used until init() sets it again.
    m_owner.reset();
    f.reset();
    AppConstants::REP_USER_ID_ENTERED.clear();
}

void tst_RepLoginOverGateway::firstLoginOpensThePasswordChange()
{
    // frstLognAtmpt is Y while success is true: the sign-in is accepted, yet it must lead to the
    // change screen and not to the load chain.
    f->serve("/login", {Response::json(R"({"auth":{"success":true,"token":"tok-1","userId":"rep7",)"
                                       R"("frstLognAtmpt":"Y","tempPswrdExpired":"N"}})")});
    m_model->login("rep7", "temp-pass");
    QTRY_VERIFY(f->recorder.contains(PageNavigationEvents::CHANGE_VIEW));

    const QList<FakeGateway::Request> sent = f->gateway.requests();
    // Exactly one request: after this answer the model must not go on to load the profile or the
    // lists.
    QCOMPARE(sent.size(), 1);
    const QJsonObject fields = LoginFixture::fieldsOf(sent.first(), "login");
    QCOMPARE(fields.value("userId").toString(), QStringLiteral("rep7"));
    QCOMPARE(fields.value("password").toString(), QStringLiteral("temp-pass"));
    QCOMPARE(f->recorder.last(PageNavigationEvents::CHANGE_VIEW).data().toMap().value("view"),
             QVariant("NewRepresentativeChangePassword"));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_RepLoginOverGateway::refusedSignInShowsTheServiceMessage()
{
    f->serve("/login", {Response::json(R"({"auth":{"success":false,"code":"99902",)"
                                       R"("msg":"Account locked","errors":[]}})")});
    m_model->login("rep7", "wrong");
    QTRY_VERIFY(f->recorder.contains(ViewEvent::SHOW_VALIDATION_ERROR));
    QCOMPARE(f->recorder.last(ViewEvent::SHOW_VALIDATION_ERROR).data().toString(),
             QStringLiteral("Account locked"));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_RepLoginOverGateway::refusedChange_data()
{
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QVariantList>("shown");

    // Builds one entry in the shape that changePasswordErrors() returns.
    const auto error = [](const QString& name, const QString& message) {
        return QVariant(QVariantMap{{"name", name}, {"message", message}});
    };
    QTest::newRow("new password") << QByteArray(
                                         R"([{"fieldName":"newPassword","errMsg":"Too short"}])")
                                  << QVariantList{error("newPassword", "Too short")};
    QTest::newRow("hint only")
        << QByteArray(R"([{"fieldName":"passwordHint","errMsg":"Hint gives it away"}])")
        << QVariantList{error("passwordHint", "Hint gives it away")};
    // An empty error list names no field, so the general message is expected on newPassword.
    QTest::newRow("neither") << QByteArray("[]")
                             << QVariantList{error(
                                    "newPassword",
                                    "We're sorry. The app has encountered an unexpected error.")};
}

void tst_RepLoginOverGateway::refusedChange()
{
    QFETCH(QByteArray, errors);
    QFETCH(QVariantList, shown);

    // The row's array is spliced into the body as it stands: "[]" gives
    // {"passwordResp":{"success":false,"errors":[]}}.
    f->serve("/changePassword",
             {Response::json(R"({"passwordResp":{"success":false,"errors":)" + errors + "}}")});
    m_model->changePassword("newpass1", "newpass1", "");
    QTRY_VERIFY(f->recorder.contains(AppDataEvent::CHANGE_PASSWORD_FAILURE));

    const QJsonObject fields = LoginFixture::fieldsOf(f->gateway.requests().first(), "passwordReq");
    QCOMPARE(fields.value("newPassword").toString(), QStringLiteral("newpass1"));
    // QString() also equals an empty string, so this holds whether the hint is sent empty or left
    // out.
    QCOMPARE(fields.value("passwordHint").toString(), QString());
    const QVariant answer = f->recorder.last(AppDataEvent::CHANGE_PASSWORD_FAILURE).data();
    QCOMPARE(m_model->changePasswordErrors(answer), shown);
    // A refused password is not kept for later renewals.
    QCOMPARE(f->config->userVO().password, QStringLiteral("stored-pass"));
}

void tst_RepLoginOverGateway::emptyNewPasswordSendsNothing()
{
    m_model->changePassword("", "", "hint");
    // One pass of the event loop gives a queued request the chance to show up before the list is
    // checked.
    QTest::qWait(0);
    QVERIFY(f->gateway.requests().isEmpty());
    QVERIFY(f->idle());
}

QTEST_MAIN(tst_RepLoginOverGateway)
#include "tst_RepLoginOverGateway.moc"
