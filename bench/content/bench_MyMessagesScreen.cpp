// The in-box opened from the menu in the running demonstration app (offscreen, UK, the
// demonstration representative signed in) on a message list of 1,000 messages, packaged in
// place of the demonstration's handful: from the menu row's pick (the menu open) to the first
// frame drawn with the in-box complete (its rows laid out, the busy row and the spinner gone),
// against a bare page of as many plain rows pushed on the same stack with the same cross-fade,
// plus the menu's 500 ms closing slide that the pick waits for. The in-box's 1000 ms reload
// wait belongs to a pull, not to the opening, so it is not on this path. The first opening
// reads and stores the answer; later ones show the kept list while it is fresh. Prints both
// medians and their ratio.

#include "shell/consts/ViewConstants.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoAppRun.h"
#include "support/ScreenTap.h"

#include <QTest>

namespace {
constexpr int MESSAGES = 1000;

// Only the packaged messages the in-box shows are grown from: a withdrawn one is not listed.
QByteArray messageList()
{
    QJsonObject answer = bulk_answer::packaged(QStringLiteral("json/getMsgList.json"));
    QJsonObject response = answer.value("messageResp").toObject();
    QJsonArray shown;
    for (const QJsonValue message : response.value("msgList").toArray()) {
        if (message.toObject().value("success").toBool())
            shown.append(message);
    }
    response["msgList"] = bulk_answer::grown(shown, MESSAGES, [](QJsonObject message, int i) {
        const QString id = QString::number(1000 + i);
        const QString packagedId = QString::number(message.value("msgId").toInt());
        message["msgId"] = 1000 + i;
        message["msgVwdInd"] = i % 3 == 0 ? 0 : 1;
        message["metaDataTxt"] =
            message.value("metaDataTxt")
                .toString()
                .replace("\"msgId\":\"" + packagedId + '"', "\"msgId\":\"" + id + '"');
        return message;
    });
    answer["messageResp"] = response;
    return bulk_answer::bytes(answer);
}

class MyMessagesScreen : public QObject {
    Q_OBJECT
public:
    explicit MyMessagesScreen(int repetitions)
        : m_repetitions(repetitions)
    {}

private Q_SLOTS:
    void run();

private:
    int m_repetitions;
};

void MyMessagesScreen::run()
{
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(assets.ready() && assets.write("json/getMsgList.json", messageList()));
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    screen_tap::signIn(app);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(menuRowOf(app.app->menuPanel(), ViewConstants::MESSAGE_VIEW) >= 0,
                             10000);
    const screen_tap::Samples samples = screen_tap::measure(
        app,
        {QStringLiteral("MyMessagesView"),
         screen_tap::BarePage::List,
         GlobalViewManager::globalPushTransition,
         screen_tap::openMenu(app),
         screen_tap::pickMenuRow(app, ViewConstants::MESSAGE_VIEW),
         [](QQuickItem* shown) {
             return screen_tap::listLaidOut(shown, QStringLiteral("messageList"), MESSAGES) &&
                    screen_tap::hidden(shown, QStringLiteral("busyRow"));
         },
         screen_tap::popBack(app),
         {}},
        MESSAGES, m_repetitions);
    QVERIFY(samples.print(
        "in-box of 1,000 messages, menu pick to complete frame", GlobalViewManager::SLIDE_MS,
        "the menu's closing slide",
        "not on this path: the in-box's 1000 ms reload wait, which only a pull starts"));
}
} // namespace

int main(int argc, char** argv)
{
    return screen_tap::main<MyMessagesScreen>(argc, argv);
}

#include "bench_MyMessagesScreen.moc"
