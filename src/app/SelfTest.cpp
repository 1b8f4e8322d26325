#include "SelfTest.h"

#include "BexaMobileApp.h"
#include "EventConstants.h"
#include "ScreenRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int revealTimeoutMs = 10000;

QQuickItem* applicationRoot(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    return window ? window->findChild<QQuickItem*>(QStringLiteral("applicationRoot")) : nullptr;
}

bool reveal(BexaMobileApp& application, QQuickItem* root)
{
    application.attachDisplay(root);
    application.initApp();
    application.startApp(QStringLiteral("ResetView"));
    const QDeadlineTimer deadline(revealTimeoutMs);
    while (application.landingSplashScreen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !application.landingSplashScreen();
}

// Every QML file of the app, read without running it: each event it names must be a constant
// that C++ exposes, so a misspelt name in a handler that never ran here still fails.
int checkEventNames()
{
    int failures = 0;
    QDirIterator files(QStringLiteral(":/qt/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList wrong = EventConstants::misspelt(QString::fromUtf8(file.readAll()));
        for (const QString& name : wrong)
            qWarning().noquote() << "self-test:" << file.fileName() << "names no event:" << name;
        failures += int(wrong.size());
    }
    return failures;
}

int loadScreens(QQmlApplicationEngine& engine, QQuickItem* parent)
{
    int failures = 0;
    const QStringList names = ScreenRegistry::instance().screenNames();
    for (const QString& name : names) {
        QQmlComponent component(&engine, ScreenRegistry::instance().resolve(name).url);
        QObject* created = component.beginCreate(engine.rootContext());
        if (!created) {
            qWarning().noquote() << "self-test: screen" << name
                                 << "did not load:" << component.errorString();
            ++failures;
            continue;
        }
        if (auto* item = qobject_cast<QQuickItem*>(created))
            item->setParentItem(parent);
        component.completeCreate();
        delete created;
        QCoreApplication::processEvents();
    }
    qInfo().noquote() << "self-test:" << names.size() << "screen(s) loaded";
    return failures;
}
} // namespace

int SelfTest::run(QQmlApplicationEngine& engine, BexaMobileApp& application)
{
    int problems = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&problems](const QList<QQmlError>& warnings) {
                         for (const QQmlError& warning : warnings)
                             qWarning().noquote() << "self-test:" << warning.toString();
                         problems += int(warnings.size());
                     });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    QQuickItem* root = applicationRoot(engine);
    if (!root) {
        qWarning() << "self-test: the frame did not load";
        return 1;
    }
    if (!reveal(application, root)) {
        qWarning() << "self-test: the frame was not revealed";
        return 1;
    }
    problems += loadScreens(engine, root);
    problems += checkEventNames();
    QCoreApplication::processEvents();
    if (problems > 0) {
        qWarning() << "self-test:" << problems << "QML problem(s)";
        return 1;
    }
    qInfo() << "self-test: frame and screens loaded";
    return 0;
}
