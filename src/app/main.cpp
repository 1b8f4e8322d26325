/*
 * Starts the program in one of three ways: it hands a push message to a running app, runs the
 * self-test, or shows the app. A start that finds the storage already in use ends before any bean
 * is made. Otherwise the beans are registered and started, the QML engine is attached to the
 * context, and the frame is loaded and given to the application. The locals of main own nearly
 * everything, so their order of declaration is also the reverse order of destruction.
 */
#include "Beans.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "platform/network/GuardedNetworkAccessFactory.h"
#include "platform/push/LocalPushExtension.h"
#include "platform/push/LocalPushService.h"
#include "platform/system/AppInvocations.h"
#include "platform/web/WebEngineSetup.h"
#include "SelfTest.h"
#include "shell/controllers/BexaMobileApp.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {
const QUrl mainUrl(QStringLiteral("qrc:/qt/qml/Main.qml"));

// Null when loading gave no root object, when the first root is not a window, or when the window
// has no child of that object name.
QQuickItem* applicationRoot(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    return window ? window->findChild<QQuickItem*>(QStringLiteral("applicationRoot")) : nullptr;
}
// bexa --push message.json: the message's payload keys, with the banner text in "aps"."alert".
int sendPush(AppInvocations& invocations, const QString& path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded; one of exactly
    // MAX_MESSAGE bytes still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > AppInvocations::MAX_MESSAGE) {
        qCritical().noquote() << "Cannot read the push message" << path;
        return 1;
    }
    // Text that is not valid JSON, or is an array, gives an empty map here and is refused below.
    QVariantMap payload = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    // take() also removes "aps" from the payload. From {"id":"7","aps":{"alert":"Hi"}} the payload
    // keeps only id and the alert is "Hi"; without "aps" the alert is empty.
    const QString alert = payload.take(QStringLiteral("aps")).toMap().value("alert").toString();
    if (payload.isEmpty()) {
        qCritical().noquote() << "The push message is not a JSON object:" << path;
        return 1;
    }
    if (!invocations.sendPush(payload, alert)) {
        qCritical() << "No running app took the push message";
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    AppStorage::keepFilesPrivate();
    // Qt WebEngine needs its process-wide set-up before the application object exists, so this
    // stays above the next line.
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    // Qt derives its standard paths from these names, so they are set before the storage root is
    // asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("Bexa"));
    QCoreApplication::setApplicationName(QStringLiteral("BexaMobile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption selfTest(
        QStringLiteral("self-test"),
        QStringLiteral("Load the frame and every screen once, then exit."));
    parser.addOption(selfTest);
    const QCommandLineOption push(QStringLiteral("push"),
                                  QStringLiteral("Hand a push message to the running app."),
                                  QStringLiteral("file.json"));
    parser.addOption(push);
    // Ends the process itself for --help or an unknown option.
    parser.process(app);

    // One running app per app storage; a second start hands its arguments over and ends before
    // it opens anything of the storage.
    const QString storage = AppStorage::root();
    AppInvocations invocations(AppInvocations::serverNameFor(storage));
    // Comes before start(), so sending a push never takes the storage lock or becomes the running
    // app.
    if (parser.isSet(push))
        return sendPush(invocations, parser.value(push));
    const AppInvocations::Start start =
        invocations.start(AppInvocations::lockPathFor(storage), parser.positionalArguments());
    // A self-test has to run in this process, so for it a hand-over is no success: it falls
    // through to the error below and exits with 1.
    if (start == AppInvocations::Start::HandedOver && !parser.isSet(selfTest))
        return 0;
    if (start != AppInvocations::Start::Running) {
        qCritical().noquote() << "Bexa Mobile already runs on the app storage" << storage
                              << "- this start ends";
        return 1;
    }

    // The context refers to the bus, so the bus is declared first and destroyed after it.
    EventBus bus;
    Context context(bus);
    Beans::populate(context);
    BexaMobileApp* application = context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    // Called once BexaMobileApp is registered too, so the start covers the complete set of beans.
    context.start();

    // Declared first: the engine must not outlive the factory of its network access.
    GuardedNetworkAccessFactory networkAccess;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&networkAccess);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(&engine);

    // Leaves before the load below, because the self-test loads Main.qml itself and attaches the
    // display.
    if (parser.isSet(selfTest))
        return SelfTest::run(engine, *application);
    // The cast gives null if the push extension is of another type. The function lets the device
    // type be asked later instead of being fixed now.
    LocalPushService pushService(
        dynamic_cast<LocalPushExtension*>(&ANEController::getInstance()->pushInstance()),
        &invocations, [] { return Utils::getDeviceType() == Utils::DEVICE_IOS; });
    QObject::connect(&invocations, &AppInvocations::pushReceived, &pushService,
                     &LocalPushService::deliver);
    application->attachInvocations(&invocations);

    // Queued because the failure can be signalled during load(), before exec() runs, when a direct
    // exit() would have no effect. A frame missing right after load() is caught by the null check
    // below.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(mainUrl);
    QQuickItem* root = applicationRoot(engine);
    if (!root)
        return 1;
    // The display is attached before start(), so the application has its root item when it begins.
    application->attachDisplay(root);
    application->start();
    return QGuiApplication::exec();
}
