#include "AppConfigModel.h"
#include "Assets.h"
#include "Context.h"
#include "EventBus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Demonstration mode resolves a service id to a packaged answer: the market's own answer for
// the record the request names, for its language, then for the market, else the shared one
// for the record, else the service's own.
class tst_AppConfigDemoAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedAnswer_data();
    void packagedAnswer();
    void recordAnswer_data();
    void recordAnswer();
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

void tst_AppConfigDemoAnswers::recordAnswer_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QString>("answer");

    const QVariantList twoOrders{QVariantMap{{"ordId", 11}}, QVariantMap{{"ordId", 12}}};
    QTest::newRow("the record's own")
        << "UK" << QVariantMap{{"orderId", 11.0}} << "assets/json/calcOrder_11.json";
    QTest::newRow("named inside a list")
        << "UK" << QVariantMap{{"ordIdList", QVariantList{QVariantMap{{"ordId", "11"}}}}}
        << "assets/json/calcOrder_11.json";
    QTest::newRow("named twice") << "UK"
                                 << QVariantMap{{"orderId", 11},
                                                {"ordIdList",
                                                 QVariantList{QVariantMap{{"ordId", 11}}}}}
                                 << "assets/json/calcOrder_11.json";
    QTest::newRow("a record without its own")
        << "UK" << QVariantMap{{"orderId", 13}} << "assets/json/calcOrder.json";
    QTest::newRow("several records")
        << "UK" << QVariantMap{{"ordIdList", twoOrders}} << "assets/json/calcOrder.json";
    QTest::newRow("a field that names no record of the service")
        << "UK" << QVariantMap{{"dealId", 11}} << "assets/json/calcOrder.json";
    QTest::newRow("the market's for the record")
        << "AE" << QVariantMap{{"orderId", 12}} << "assets/json/markets/calcOrder_AE_12.json";
    QTest::newRow("the market's own before the shared record's")
        << "AE" << QVariantMap{{"orderId", 11}} << "assets/json/markets/calcOrder_AE.json";
    QTest::newRow("a record that leaves the folder")
        << "UK" << QVariantMap{{"orderId", "../json/calcOrder_11"}} << "assets/json/calcOrder.json";
}

void tst_AppConfigDemoAnswers::recordAnswer()
{
    QFETCH(QString, market);
    QFETCH(QVariantMap, request);
    QFETCH(QString, answer);
    QTemporaryDir assets;
    QVERIFY(assets.isValid());
    QVERIFY(QDir(assets.path()).mkpath("json/markets"));
    for (const QString& name :
         {"json/calcOrder.json", "json/calcOrder_11.json", "json/markets/calcOrder_AE.json",
          "json/markets/calcOrder_AE_12.json"}) {
        QFile file(assets.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("BEXA_ASSETS_DIR", assets.path().toUtf8());
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    config->setSettings(AppConfigVO());
    config->userVO().marketCode = market;
    config->userVO().langCode = "en";

    const QString resolved = config->getServiceURLFor("calcOrder", request);
    qunsetenv("BEXA_ASSETS_DIR");
    QCOMPARE(resolved, answer);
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
    QCOMPARE(config->getServiceURLFor("calcOrder", {{"orderId", 880002}}), QString());
}

QTEST_GUILESS_MAIN(tst_AppConfigDemoAnswers)
#include "tst_AppConfigDemoAnswers.moc"
