#include "SelfTest.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickWindow>

int SelfTest::run(QQmlApplicationEngine& engine)
{
    int problems = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&problems](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            qWarning().noquote() << "self-test:" << warning.toString();
        problems += int(warnings.size());
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qWarning() << "self-test: the frame did not load";
        return 1;
    }
    QCoreApplication::processEvents();
    if (problems > 0) {
        qWarning() << "self-test:" << problems << "QML problem(s)";
        return 1;
    }
    qInfo() << "self-test: frame loaded";
    return 0;
}
