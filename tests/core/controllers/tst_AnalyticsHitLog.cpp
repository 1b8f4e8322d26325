#include "core/config/Settings.h"
#include "core/controllers/ANEController.h"
#include "core/storage/AppStorage.h"
#include "platform/analytics/AnalyticsExtension.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The desktop analytics kit the access point makes: with the setting "analyticsHitLog" every
// call becomes one line of "analytics.log" in app storage.
class tst_AnalyticsHitLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hitsGoToTheLogInAppStorage();
};

void tst_AnalyticsHitLog::hitsGoToTheLogInAppStorage()
{
    TempAppStorage storage;
    Settings::setOverride(QStringLiteral("analyticsHitLog"), true);
    AnalyticsExtension& kit = ANEController::getInstance()->aneOmnitureInstance();
    kit.trackLink(QStringList(49, QStringLiteral("x")));
    QFile log(AppStorage::root() + QStringLiteral("/analytics.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
    QCOMPARE(line.value("call").toString(), QStringLiteral("trackLink"));
    Settings::clearOverrides();
}

QTEST_GUILESS_MAIN(tst_AnalyticsHitLog)
#include "tst_AnalyticsHitLog.moc"
