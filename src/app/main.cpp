#include "Beans.h"
#include "Context.h"
#include "EventBus.h"
#include "SelfTest.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Bexa"));
    QCoreApplication::setApplicationName(QStringLiteral("BexaMobile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      QStringLiteral("Load the frame and every screen once, then exit."));
    parser.addOption(selfTest);
    parser.process(app);

    EventBus bus;
    Context context(bus);
    Beans::populate(context);
    context.start();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(&engine);

    if (parser.isSet(selfTest))
        return SelfTest::run(engine);

    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    return QGuiApplication::exec();
}
