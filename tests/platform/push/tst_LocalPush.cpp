#include "platform/push/LocalPushExtension.h"
#include "platform/push/LocalPushService.h"
#include "platform/system/AppInvocations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The desktop's push stand-in and the invocation source: the kept token, registration on the
// next turn, messages in each profile's form, and the local channel between two starts.
class tst_LocalPush : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokenIsMadeOnceAndKept();
    void readsTheShippedSettings();
    void deliversInEachProfilesForm_data();
    void deliversInEachProfilesForm();
    void secondStartHandsItsArgumentsOver();
    void oversizedMessageIsDropped();
    void receiverDropsAnOversizedMessage();

private:
    QTemporaryDir m_dir;
};

void tst_LocalPush::tokenIsMadeOnceAndKept()
{
    const QString path = m_dir.filePath("push/deviceToken");
    LocalPushExtension first(path, QString());
    QSignalSpy registered(&first, &PushExtension::deviceRegistered);
    first.subscribe();
    QCOMPARE(registered.count(), 0);
    QTRY_COMPARE(registered.count(), 1);
    const QString token = registered.at(0).at(0).toString();
    QCOMPARE(token.size(), 64);

    LocalPushExtension later(path, QString());
    QSignalSpy again(&later, &PushExtension::deviceRegistered);
    later.subscribe();
    later.subscribe();
    QTRY_COMPARE(again.count(), 2);
    QCOMPARE(again.at(1).at(0).toString(), token);
}

void tst_LocalPush::readsTheShippedSettings()
{
    LocalPushExtension push(
        m_dir.filePath("t"),
        QStringLiteral(BEXA_SOURCE_DIR "/assets/push/PushKitConfig.properties"));
    const QStringList keys{
        "gcmSender",        "transport",           "developmentAppKey", "developmentAppSecret",
        "productionAppKey", "productionAppSecret", "inProduction",      "richPushEnabled"};
    for (const QString& key : keys)
        QVERIFY2(!push.setting(key).isEmpty(), qPrintable(key));
    push.setBadgeNumber("3");
    QCOMPARE(push.badgeNumber(), QStringLiteral("3"));
}

void tst_LocalPush::deliversInEachProfilesForm_data()
{
    QTest::addColumn<bool>("ios");
    QTest::newRow("iOS") << true;
    QTest::newRow("Android") << false;
}

void tst_LocalPush::deliversInEachProfilesForm()
{
    QFETCH(bool, ios);
    LocalPushExtension push(m_dir.filePath("t"), QString());
    AppInvocations invocations(
        QStringLiteral("tst_LocalPush-%1").arg(QCoreApplication::applicationPid()));
    LocalPushService service(&push, &invocations, [ios] { return ios; });
    QSignalSpy opened(&push, &PushExtension::messageOpened);
    QSignalSpy invoked(&invocations, &AppInvocations::invoked);

    service.deliver({{"msgType", "custOrderAccepted"}, {"msgId", "42"}}, "Your order");

    QCOMPARE(opened.count(), ios ? 1 : 0);
    QCOMPARE(invoked.count(), ios ? 0 : 1);
    if (ios) {
        const QJsonObject message =
            QJsonDocument::fromJson(opened.at(0).at(0).toString().toUtf8()).object();
        QCOMPARE(message.value("msgId").toString(), QStringLiteral("42"));
        QCOMPARE(message.value("aps").toObject().value("alert").toString(),
                 QStringLiteral("Your order"));
        return;
    }
    QCOMPARE(
        invoked.at(0).at(0).toList().value(0).toString(),
        QStringLiteral(R"(notification={"extra":{"msgId":"42","msgType":"custOrderAccepted"}})"));
}

void tst_LocalPush::secondStartHandsItsArgumentsOver()
{
    const QString name =
        QStringLiteral("tst_LocalPush-run-%1").arg(QCoreApplication::applicationPid());
    AppInvocations running(name);
    QVERIFY(!running.forwardToRunning({"vodazedivi://first"}));
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    QSignalSpy pushed(&running, &AppInvocations::pushReceived);
    running.deliverStartArguments();
    running.deliverStartArguments();
    QCOMPARE(invoked.count(), 1);
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"vodazedivi://first"});

    AppInvocations second(name);
    QVERIFY(second.forwardToRunning({"vodazedivi://second"}));
    QTRY_COMPARE(invoked.count(), 2);
    QCOMPARE(invoked.at(1).at(0).toList(), QVariantList{"vodazedivi://second"});

    QVERIFY(second.sendPush({{"msgType", "repNewCampStart"}}, "New campaign"));
    QTRY_COMPARE(pushed.count(), 1);
    QCOMPARE(pushed.at(0).at(1).toString(), QStringLiteral("New campaign"));
}

void tst_LocalPush::oversizedMessageIsDropped()
{
    const QString name =
        QStringLiteral("tst_LocalPush-big-%1").arg(QCoreApplication::applicationPid());
    AppInvocations running(name);
    QVERIFY(!running.forwardToRunning({}));
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    AppInvocations second(name);
    QVERIFY(!second.sendPush({{"msgType", QString(AppInvocations::MAX_MESSAGE, 'x')}}, ""));
    QVERIFY(second.forwardToRunning({"small"}));
    QTRY_COMPARE(invoked.count(), 1);
}

// A sender that ignores the cap: the running instance cuts the connection once the message grows
// past it, delivers nothing of it, and goes on receiving.
void tst_LocalPush::receiverDropsAnOversizedMessage()
{
    const QString name =
        QStringLiteral("tst_LocalPush-raw-%1").arg(QCoreApplication::applicationPid());
    AppInvocations running(name);
    QVERIFY(!running.forwardToRunning({}));
    QSignalSpy invoked(&running, &AppInvocations::invoked);
    QSignalSpy pushed(&running, &AppInvocations::pushReceived);

    QLocalSocket raw;
    raw.connectToServer(name);
    QVERIFY(raw.waitForConnected(2000));
    const QByteArray big =
        R"({"arguments": [")" + QByteArray(AppInvocations::MAX_MESSAGE, 'x') + R"("]})";
    raw.write(big);
    QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);

    AppInvocations second(name);
    QVERIFY(second.forwardToRunning({"small"}));
    QTRY_COMPARE(invoked.count(), 1);
    QCOMPARE(invoked.at(0).at(0).toList(), QVariantList{"small"});
    QCOMPARE(pushed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_LocalPush)
#include "tst_LocalPush.moc"
