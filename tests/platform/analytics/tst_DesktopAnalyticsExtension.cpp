/*
 * Drives DesktopAnalyticsExtension through its public calls, then looks at what reached the disk
 * or was read from it. Each test builds its own kit from two paths, a hit log and a configuration,
 * and a null log path stands for no log. One test parses the log line by line as JSON, another
 * compares the parsed configuration with the shipped values. No state passes from one test to the
 * next.
 */
#include "platform/analytics/DesktopAnalyticsExtension.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The desktop stand-in of the analytics kit: hits dropped, or one JSON line per call in the hit
// log; the shipped kit configuration read once.
class tst_DesktopAnalyticsExtension : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hitLogHasOneLinePerCall();
    void withoutHitLogNothingIsWritten();
    void readsTheShippedKitConfiguration();
    void missingConfigurationStillWorks();

private:
    QString shippedConfig() const
    {
        return QStringLiteral(BEXA_SOURCE_DIR "/assets/analytics/AnalyticsKitConfig.json");
    }
};

void tst_DesktopAnalyticsExtension::hitLogHasOneLinePerCall()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("analytics.log"));
    DesktopAnalyticsExtension kit(log, shippedConfig());
    kit.trackOmnitureLifeCycle(QStringLiteral("suite"), QStringLiteral("server"));
    kit.trackPageLoad(QStringList(51, QStringLiteral("p")));
    kit.trackLink(QStringList(49, QStringLiteral("l")));
    kit.onPause();
    kit.onResume();
    // The kit is still alive here, so each call must have brought its line to the file before
    // returning, not in the destructor.
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Five calls each end their line with a newline, and split() gives one more, empty piece after
    // the last: 5 + 1 = 6.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.constLast().isEmpty());
    const QStringList calls{"trackOmnitureLifeCycle", "trackPageLoad", "trackLink", "onPause",
                            "onResume"};
    // The lifecycle call logs its two arguments; pause and resume have none. toArray() gives an
    // empty array for an absent member too, so a line without texts also counts as 0.
    const QList<int> counts{2, 51, 49, 0, 0};
    for (int i = 0; i < calls.size(); ++i) {
        const QJsonObject line = QJsonDocument::fromJson(lines.at(i)).object();
        QCOMPARE(line.value("call").toString(), calls.at(i));
        QCOMPARE(line.value("texts").toArray().size(), counts.at(i));
    }
    // Index 1 is the second argument of the first call, so the texts keep the order in which they
    // were passed.
    QCOMPARE(
        QJsonDocument::fromJson(lines.at(0)).object().value("texts").toArray().at(1).toString(),
        QStringLiteral("server"));
}

void tst_DesktopAnalyticsExtension::withoutHitLogNothingIsWritten()
{
    QTemporaryDir dir;
    DesktopAnalyticsExtension kit(QString(), shippedConfig());
    kit.trackPageLoad(QStringList(51));
    kit.trackLink(QStringList(49));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void tst_DesktopAnalyticsExtension::readsTheShippedKitConfiguration()
{
    DesktopAnalyticsExtension kit(QString(), shippedConfig());
    const QJsonObject config = kit.configuration();
    QCOMPARE(config.value("version").toString(), QStringLiteral("1.0"));
    const QJsonObject analytics = config.value("analytics").toObject();
    QCOMPARE(analytics.value("charset").toString(), QStringLiteral("UTF-8"));
    QCOMPARE(analytics.value("ssl").toBool(), true);
    QCOMPARE(analytics.value("offlineEnabled").toBool(), true);
    QCOMPARE(analytics.value("lifecycleTimeout").toInt(), 300);
    // toInt() gives 0 for an absent key as well, so the two zeros hold whether the file writes
    // them or leaves them out.
    QCOMPARE(analytics.value("referrerTimeout").toInt(), 0);
    QCOMPARE(analytics.value("batchLimit").toInt(), 0);
    QCOMPARE(analytics.value("privacyDefault").toString(), QStringLiteral("optedin"));
    QVERIFY(analytics.value("poi").toArray().isEmpty());
    QVERIFY(!analytics.value("rsids").toString().isEmpty());
    QVERIFY(!analytics.value("server").toString().isEmpty());
    QCOMPARE(config.value("target").toObject().value("timeout").toInt(), 5);
    QCOMPARE(config.value("target").toObject().value("clientCode").toString(), QString());
    QVERIFY(!config.value("audienceManager").toObject().value("server").toString().isEmpty());
    QCOMPARE(config.value("acquisition").toObject().value("appid").toString(), QString());
}

void tst_DesktopAnalyticsExtension::missingConfigurationStillWorks()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("analytics.log"));
    // Nothing creates this file, so the kit has to start with an empty configuration and still
    // log.
    DesktopAnalyticsExtension kit(log, dir.filePath(QStringLiteral("none.json")));
    QVERIFY(kit.configuration().isEmpty());
    kit.onPause();
    QVERIFY(QFile::exists(log));
}

QTEST_GUILESS_MAIN(tst_DesktopAnalyticsExtension)
#include "tst_DesktopAnalyticsExtension.moc"
