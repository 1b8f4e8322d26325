#include "AppConfigModel.h"
#include "Assets.h"
#include "Context.h"
#include "EventBus.h"

#include <QTest>

// Demonstration mode resolves a service id to a packaged answer: the market's own answer for
// its language, then for the market, else the one shared by all markets.
class tst_AppConfigDemoAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedAnswer_data();
    void packagedAnswer();
    void liveModeIgnoresThePackagedAnswers();
};

void tst_AppConfigDemoAnswers::packagedAnswer_data()
{
    QTest::addColumn<QString>("serviceId");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer");

    QTest::newRow("market and language") << "getMarketTranslations"
                                         << "FR"
                                         << "fr"
                                         << "assets/json/markets/getMarketTranslations_FR_fr.json";
    QTest::newRow("market") << "getAppConfig"
                            << "EG"
                            << "en"
                            << "assets/json/markets/getAppConfig_EG.json";
    QTest::newRow("shared") << "getAppConfig"
                            << "UK"
                            << "en"
                            << "assets/json/getAppConfig.json";
    QTest::newRow("no market yet") << "getMarketTranslations"
                                   << ""
                                   << ""
                                   << "assets/json/getMarketTranslations.json";
    QTest::newRow("codes that leave the folder") << "getAppConfig"
                                                 << "../../EG"
                                                 << "en"
                                                 << "assets/json/getAppConfig.json";
}

void tst_AppConfigDemoAnswers::packagedAnswer()
{
    QFETCH(QString, serviceId);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, answer);
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    config->setSettings(AppConfigVO());
    config->userVO().marketCode = market;
    config->userVO().langCode = language;

    QCOMPARE(config->getServiceURL(serviceId), answer);
    QVERIFY(Assets::exists(answer));
}

void tst_AppConfigDemoAnswers::liveModeIgnoresThePackagedAnswers()
{
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    config->setSettings(settings);
    config->userVO().marketCode = "FR";
    config->userVO().langCode = "fr";
    QCOMPARE(config->getServiceURL("getMarketTranslations"), QString());
}

QTEST_GUILESS_MAIN(tst_AppConfigDemoAnswers)
#include "tst_AppConfigDemoAnswers.moc"
