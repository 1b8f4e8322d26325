#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <memory>

// A shown window in which a column of rows is made from QML and laid out, for benchmarks of
// screens that lay every row out at once, and the baseline column they are measured against.
struct QmlColumnStage {
    QQuickWindow window;
    QQmlEngine engine;

    QmlColumnStage()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(480, 800);
        window.show();
    }

    // The scene's root has a "lines" property; made with data, placed in the window and laid
    // out. False when the scene did not load or is not taller than minimumHeight.
    bool build(const QByteArray& qml, const QVariantList& data, double minimumHeight)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/ColumnStage.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("lines"), data}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            qWarning("%s", qPrintable(component.errorString()));
            return false;
        }
        root->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
        const bool laidOut = root->height() > minimumHeight;
        benchmark::DoNotOptimize(root->childItems().size());
        return laidOut;
    }

    // A column of one row per line, each of that many plain texts and images and a divider.
    static QByteArray baselineScene(int texts, int images)
    {
        QByteArray parts;
        for (int i = 0; i < texts; ++i)
            parts += "Text { text: \"Row \" + index + \" text " + QByteArray::number(i) + "\" }\n";
        for (int i = 0; i < images; ++i)
            parts += "Image { width: 12; height: 12 }\n";
        return "import QtQuick\nColumn {\n property var lines: []\n width: 480\n"
               " Repeater {\n model: lines\n delegate: Column {\n required property int index\n"
               " width: 480\n" +
               parts + "Rectangle { width: 480; height: 1; color: \"#CCCCCC\" }\n}\n}\n}\n";
    }
};
