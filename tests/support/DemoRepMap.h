#pragma once

#include "FakeWebViewFactory.h"
#include "ScriptBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The packaged find-a-representative map page as the recording web view plays it: the page the
// app loaded reports its load and then a tap on its map in London.
inline void tapDemoRepMap(FakeWebViewFactory& webViews)
{
    QTRY_VERIFY_WITH_TIMEOUT(webViews.last(), 10000);
    FakeNativeWebView* web = webViews.last();
    QString page;
    for (const QString& call : web->calls()) {
        if (call.startsWith("loadURL "))
            page = call.mid(8);
    }
    QVERIFY2(page.contains("repAddressMap.html?country="), qPrintable(page));
    web->setLocation(page);
    Q_EMIT web->complete();
    const QJsonObject call{{"method", "locationAddress"},
                           {"arguments", QJsonArray{QJsonObject{{"k", 51.5074}, {"B", -0.1278}},
                                                    "Map point, United Kingdom"}}};
    web->callApp(ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER +
                 QJsonDocument(call).toJson(QJsonDocument::Compact).toBase64());
}
