// The in-box opened from the menu in the running demonstration app (UK, the demonstration
// representative signed in) on a message list of 1,000 messages, packaged in place of the
// demonstration's handful: from the menu row's pick (the menu open) to the first frame drawn
// with the in-box complete (its rows laid out, the busy row and the spinner gone), against a
// bare page of as many plain rows pushed on the same stack with the same cross-fade, plus the
// menu's 500 ms closing slide that the pick waits for. The in-box's 1000 ms reload wait belongs
// to a pull, not to the opening, so it is not on this path. The first opening reads and stores
// the answer; later ones show the kept list while it is fresh.

#include "shell/consts/ViewConstants.h"
#include "support/AssetsCopy.h"
#include "support/BulkAnswer.h"
#include "support/DemoScreenSteps.h"

#include <QGuiApplication>

#include <cstdio>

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

bool listLaidOut(QQuickItem* view)
{
    const QQuickItem* busy = DemoScreenBench::named(view, QStringLiteral("busyRow"));
    return demo_screen_steps::listLaidOut(view, QStringLiteral("messageList"), MESSAGES) &&
           !(busy && busy->isVisible());
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    if (!assets.ready() || !assets.write("json/getMsgList.json", messageList())) {
        std::fprintf(stderr, "the message list was not packaged\n");
        return 1;
    }
    DemoScreenBench bench;
    if (!bench.start(QStringLiteral("UK")) || !bench.signIn())
        return 1;
    return bench.run(
        argc, argv,
        {{
            .name = "MyMessagesOpen",
            .open =
                [&](int*) {
                    return demo_screen_steps::openFromMenu(bench, ViewConstants::MESSAGE_VIEW,
                                                           QStringLiteral("MyMessagesView"),
                                                           listLaidOut);
                },
            .rows = MESSAGES,
            .baseline = "BarePageOpen",
            .transition = GlobalViewManager::globalPushTransition,
            .label = "in-box of 1,000 messages, menu pick",
            .steps = {{"the menu's closing slide", GlobalViewManager::SLIDE_MS}},
        }},
        "not on the path below: the in-box's 1000 ms reload wait, which only a pull starts");
}
