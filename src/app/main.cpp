#include "Beans.h"
#include "BexaMobileApp.h"
#include "Context.h"
#include "EventBus.h"
#include "SelfTest.h"
#include "WebEngineSetup.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {
const QUrl mainUrl(QStringLiteral("qrc:/qt/qml/Main.qml"));

QQuickItem* applicationRoot(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    return window ? window->findChild<QQuickItem*>(QStringLiteral("applicationRoot")) : nullptr;
}
} // namespace

int main(int argc, char* argv[])
{
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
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
    parser.process(app);

    EventBus bus;
    Context context(bus);
    Beans::populate(context);
    BexaMobileApp* application = context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context.start();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(&engine);

    if (parser.isSet(selfTest))
        return SelfTest::run(engine, *application);

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(mainUrl);
    QQuickItem* root = applicationRoot(engine);
    if (!root)
        return 1;
    application->attachDisplay(root);
    application->start();
    return QGuiApplication::exec();
}
