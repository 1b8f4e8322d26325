// No secret the app handles lands in the clear in its storage: after a session that signs in,
// takes a token, unlocks with the PIN and logs requests that carry a password, a token and a
// quick-pay PIN (sent to the log service, then queued while the service cannot be reached),
// none of those values is found in any file under app storage, the debug log and the key/value
// store holding the remote log queue included.
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/ServiceVO.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/LogEvent.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/utils/Utils.h"
#include "shell/controllers/ErrorAlerts.h"
#include "shell/events/RepScreenLockEvent.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {
const QString PASSWORD = QStringLiteral("Pw-secret-7431");
const QString TOKEN = QStringLiteral("tok-XyZ-88126");
const QString QUICK_PAY_PIN = QStringLiteral("QP-552190");
constexpr int PIN = 918273;

// A request as the service client announces it, the secrets sent in its body and address.
QVariantMap signInRequest()
{
    const QString body = QStringLiteral(R"({"login":{"userId":"rep1","password":"%1",)"
                                        R"("profile":{"quickPayPin":"%2"},"token":"%3"}})")
                             .arg(PASSWORD, QUICK_PAY_PIN, TOKEN);
    return {{QStringLiteral("url"),
             QStringLiteral("https://gw/login?password=%1&token=%2").arg(PASSWORD, TOKEN)},
            {QStringLiteral("data"), body}};
}

QByteArray signInAnswer()
{
    return QStringLiteral(R"({"auth":{"success":true,"token":"%1","newPassword":"%2"}})")
        .arg(TOKEN, PASSWORD)
        .toUtf8();
}

// Every file below root holding one of the secrets, as "file: secret".
QStringList filesHoldingSecrets(const QString& root)
{
    const QList<QByteArray> secrets{PASSWORD.toUtf8(), TOKEN.toUtf8(), QUICK_PAY_PIN.toUtf8(),
                                    QByteArray::number(PIN)};
    QStringList found;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            found << file.fileName() + QStringLiteral(": unreadable");
            continue;
        }
        const QByteArray content = file.readAll();
        for (const QByteArray& secret : secrets) {
            if (content.contains(secret))
                found << file.fileName() + QStringLiteral(": ") + QString::fromUtf8(secret);
        }
    }
    return found;
}
} // namespace

class tst_SecretsAtRest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noSecretInAnyStoredFile();
};

void tst_SecretsAtRest::noSecretInAnyStoredFile()
{
    AppConstants::isRepLogout = false;
    ControllerHarness harness;
    harness.start();
    QVERIFY(harness.waitForNetworkStatus());
    QVERIFY(harness.context->get<EncryptedLocalDataModel>()->connect());
    LogModel::dispatcher = harness.bus.get();
    Utils::enableLog = true;

    FakeGateway& gateway = harness.gateway;
    gateway.serve(QStringLiteral("/save"),
                  FakeGateway::Response::json(R"({"logMsgResp":{"success":true}})"));
    LocalDataModel* database = harness.context->get<LocalDataModel>();
    QVERIFY(database->connect());
    ServiceVO services;
    services.save = gateway.url(QStringLiteral("/save")).toString();
    QVERIFY(database->saveSingleRow(services));
    harness.context->get<ServiceURLModel>()->getData();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    settings.logReportLevel = AppConstants::LOG_TYPE_INFO;
    harness.config->setSettings(settings);

    // Signed in: the record keeps the password, the PIN and the token.
    harness.config->userVO().userId = QStringLiteral("rep1");
    harness.config->userVO().password = PASSWORD;
    harness.config->userVO().pin = PIN;
    harness.config->storeToken(TOKEN);
    harness.bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::UNLOCK_PIN, QString::number(PIN)));

    // Requests and answers logged while the log service answers...
    const QVariantMap request = signInRequest();
    harness.bus->dispatch(LogEvent(LogEvent::SAVE_REQUEST_LOG, request));
    harness.bus->dispatch(
        LogEvent(LogEvent::SAVE_RESPONSE_LOG,
                 QVariantMap{{QStringLiteral("request"), request},
                             {QStringLiteral("response"), QString::fromUtf8(signInAnswer())}}));
    QTRY_COMPARE(gateway.requestCount(QStringLiteral("/save")), 2);

    // A failure while the service answers is sent at once...
    LogModel::LOG_REQUEST_OBJECT = request;
    LogModel::LOG_RESPONSE_OBJECT = {{QStringLiteral("errorID"), QStringLiteral("005")},
                                     {QStringLiteral("text"), QString::fromUtf8(signInAnswer())}};
    harness.bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    harness.time.advance(ErrorAlerts::ERROR_DELAY_MS);
    QTRY_COMPARE(gateway.requestCount(QStringLiteral("/save")), 3);
    for (const FakeGateway::Request& sent : gateway.requestsTo(QStringLiteral("/save"))) {
        for (const QString& secret : {PASSWORD, TOKEN, QUICK_PAY_PIN})
            QVERIFY2(!sent.body.contains(secret.toUtf8()), sent.body.constData());
    }

    // ...and one while the network is gone waits in the queue.
    gateway.stop();
    harness.notifier->notify();
    QVERIFY(harness.waitForNetworkStatus(2));
    harness.bus->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
    harness.time.advance(ErrorAlerts::ERROR_DELAY_MS);
    QTRY_VERIFY2(!LogModel::getLogContent().isEmpty(), "records wait in the queue");
    LogModel::LOG_REQUEST_OBJECT.clear();
    LogModel::LOG_RESPONSE_OBJECT.clear();

    QVERIFY2(QFile::exists(harness.storage.filePath(QStringLiteral("log.txt"))),
             "the debug log was written");
    harness.context->get<LocalDataModel>()->tearDown();
    harness.context->get<EncryptedLocalDataModel>()->tearDown();
    const QStringList found = filesHoldingSecrets(harness.storage.root());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

QTEST_GUILESS_MAIN(tst_SecretsAtRest)
#include "tst_SecretsAtRest.moc"
