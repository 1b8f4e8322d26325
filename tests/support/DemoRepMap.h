#pragma once

#include "configuration/model/AppConfigModel.h"
#include "controls/utils/ScriptBridge.h"
#include "DemoSignIn.h"
#include "FakeWebViewFactory.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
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

// From the find-a-representative screen, as a customer searches on the packaged map page: the
// first result's shop-with-me makes that representative the customer's own and leads to endsOn.
inline void findDemoRepOnTheMap(RunningApp& running, FakeWebViewFactory& webViews,
                                const QString& endsOn)
{
    const auto tap = [&running](const QString& name) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((item = demo_sign_in::part(running, name)) && item->isVisible() &&
                                     item->isEnabled(),
                                 10000);
        QVERIFY(waitUntilSettled(running.window));
        QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(item));
    };
    ViewNavigator* navigator = running.navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepView"), 10000);
    tap("findButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepByMapView"), 10000);
    tapDemoRepMap(webViews);
    if (QTest::currentTestFailed())
        return;
    tap("searchButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    tap("shopWithMeButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), endsOn, 30000);
    const UserVO& user = running.context->get<AppConfigModel>()->userVO();
    QCOMPARE(user.hasRep, 1);
    QCOMPARE(user.isLocalAssociatedOnly, 1);
}
