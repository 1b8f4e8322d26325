#include "configuration/model/AppConfigModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoFindRepForm.h"
#include "support/DemoMarket.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

namespace {
// What the packaged page's button for command asks the web view to open.
QString buttonCall(const QString& command)
{
    const QJsonObject call{{"method", "openAppView"}, {"arguments", QJsonArray{command}}};
    return QStringLiteral("tuoba:[SWVData]") +
           QString::fromLatin1(QJsonDocument(call).toJson(QJsonDocument::Compact).toBase64());
}
} // namespace

// The web ordering market of demonstration mode from the app's start: a customer who chooses a
// representative lands on the web ordering view with the packaged customer page, and its
// buttons lead to help and to the settings and, with one Back, to the same page.
class tst_ZantDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerShopsOnTheServicePages();

private:
    QQuickItem* part(const QString& name) const;
    void tap(const QString& name);

    DemoAppRun* m_run = nullptr;
};

QQuickItem* tst_ZantDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_run->running->navigator()->activeView(), name));
}

void tst_ZantDemoJourney::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible(), 10000);
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_ZantDemoJourney::customerShopsOnTheServicePages()
{
    FakeWebViewFactory webViews;
    DemoAppRun run;
    m_run = &run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    chooseDemoMarket(app, "BR");
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = app.navigator();
    app.bus.raise(ViewEvent::FIND_A_REP);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("FindARepView"), 10000);
    QTRY_VERIFY(part("findARepForm") && part("findARepForm")->isVisible());
    fillDemoFindRepForm(part("findARepForm"), "01310", "Sao Paulo");
    if (QTest::currentTestFailed())
        return;
    tap("findButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepResultView"), 15000);
    tap("repResultItem");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("RepProfileView"), 10000);
    tap("shopWithMeButton");

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("ZantInAppView"), 20000);
    QQuickItem* zant = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((zant = navigator->activeView()) != nullptr, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(webViews.last() && !webViews.last()->calls().isEmpty(), 10000);
    FakeNativeWebView* web = webViews.last();
    const QString acctNr = app.context->get<AppConfigModel>()->userVO().acctNr;
    QVERIFY(!acctNr.isEmpty());
    // The packaged page is told the market's language, which it has no service to ask.
    const QString page =
        "qrc:/assets/web/zantService.html?lang=pt&customerUser=true&client=mobile&acctNr=" +
        QString::fromLatin1(QUrl::toPercentEncoding(acctNr));
    QCOMPARE(web->calls(), QStringList{"loadURL " + page});
    QVERIFY(waitUntilSettled(app.window));
    QVERIFY(app.window->grabWindow().save(screenshotPath("ZantInAppView_demo_BR.png")));

    const QList<std::pair<QString, QString>> buttons{{"privacy", "HelpAndPrivacyView"},
                                                     {"settings", "CustomerSettingsView"}};
    for (const auto& [command, screen] : buttons) {
        web->setLocation(page);
        // A page's button may reach the app twice for one tap: one screen opens, and one Back
        // returns to the page.
        web->callApp(buttonCall(command));
        web->callApp(buttonCall(command));
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), screen, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() && navigator->activeView() != zant, 10000);
        tap("backButton");
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeView(), zant, 10000);
    }
    // The same page all along: nothing was loaded again.
    QCOMPARE(webViews.made().size(), 1);
    QCOMPARE(web->calls().size(), 1);
}

QTEST_MAIN(tst_ZantDemoJourney)
#include "tst_ZantDemoJourney.moc"
