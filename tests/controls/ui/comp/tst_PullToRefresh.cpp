/*
 * Drives a pull-to-refresh object by calling press, move and release as a list screen would, then
 * checks a progress indicator made from QML, first by itself and then bound to such a driver. The
 * press decides whether later moves are followed, the moves set the progress and arm the reload,
 * and the release reports whether a reload was raised. Pulls are negative distances, and the
 * progress is measured against 150 whatever threshold arms the reload. The _data slots supply the
 * rows that QFETCH and QTEST read by column name.
 */
#include "controls/utils/PullToRefresh.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The pull protocol of the list screens and the indicator it feeds.
class tst_PullToRefresh : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pullArmsBeyondTheScreensThreshold_data();
    void pullArmsBeyondTheScreensThreshold();
    void pressNeedsRowsWhereTheScreenSaysSo_data();
    void pressNeedsRowsWhereTheScreenSaysSo();
    void indicatorClampsItsProgress_data();
    void indicatorClampsItsProgress();
    void resetErasesTheDiscAndKeepsTheRing();
    void boundIndicatorDrawsEveryValue_data();
    void boundIndicatorDrawsEveryValue();
};

// Two scales meet in these rows: the threshold decides the reload, while the progress divides the
// distance by a fixed 150. So -130 reloads with a threshold of 120 and not with 150, and in both
// rows the progress is 130 * 100 / 150, about 86.7.
void tst_PullToRefresh::pullArmsBeyondTheScreensThreshold_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<bool>("reloads");
    QTest::addColumn<double>("lastProgress");
    QTest::addColumn<int>("discErasures");

    QTest::newRow("-130 on the offers screen")
        << 120.0 << QList<double>{-40, -130} << true << 130 * 100 / 150.0 << 0;
    QTest::newRow("-130 on the pending orders screen")
        << 150.0 << QList<double>{-40, -130} << false << 130 * 100 / 150.0 << 0;
    // Arming is undone by coming back part of the way: -200 passes 150, -100 no longer does, so
    // the release reloads nothing.
    QTest::newRow("-200 then back to -100")
        << 150.0 << QList<double>{-200, -100} << false << 100 * 100 / 150.0 << 0;
    // Returning to exactly 0 differs from returning to -100: the disc is erased once and the
    // progress is 0, yet the reload stays armed.
    QTest::newRow("-160 then back to the top keeps it armed")
        << 150.0 << QList<double>{-160, 0} << true << 0.0 << 1;
    // Progress takes the size of the distance without its sign, so 40 gives about 26.7, and the
    // erasure signal comes as well.
    QTest::newRow("an upward scroll shows progress")
        << 150.0 << QList<double>{40} << false << 40 * 100 / 150.0 << 1;
}

void tst_PullToRefresh::pullArmsBeyondTheScreensThreshold()
{
    QFETCH(double, threshold);
    QFETCH(QList<double>, moves);
    QFETCH(bool, reloads);
    PullToRefresh pull;
    pull.setThreshold(threshold);
    QSignalSpy reload(&pull, &PullToRefresh::reload);
    QSignalSpy erasures(&pull, &PullToRefresh::resetProgress);

    QVERIFY(pull.press());
    for (double v : moves)
        pull.move(v);
    QTEST(pull.progress(), "lastProgress");
    QTEST(int(erasures.count()), "discErasures");
    QCOMPARE(pull.release(), reloads);
    QCOMPARE(reload.count(), reloads ? 1 : 0);
    // The release clears both states whether or not it reloaded, so the next pull has to start
    // with a new press.
    QVERIFY(!pull.isArmed());
    QVERIFY(!pull.isFollowing());

    // A move after the release is not followed; a second release reloads nothing.
    pull.move(-300);
    QVERIFY(!pull.release());
    QCOMPARE(reload.count(), reloads ? 1 : 0);
}

void tst_PullToRefresh::pressNeedsRowsWhereTheScreenSaysSo_data()
{
    QTest::addColumn<bool>("requiresRows");
    QTest::addColumn<bool>("hasRows");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("follows");

    QTest::newRow("customer list without rows") << true << false << false << false;
    QTest::newRow("customer list with rows") << true << true << false << true;
    QTest::newRow("saved orders, even empty") << false << false << false << true;
    // Rows are there, so this press is refused because of the block alone.
    QTest::newRow("in-box in edit mode") << true << true << true << false;
}

void tst_PullToRefresh::pressNeedsRowsWhereTheScreenSaysSo()
{
    QFETCH(bool, requiresRows);
    QFETCH(bool, hasRows);
    QFETCH(bool, blocked);
    PullToRefresh pull;
    pull.setRequiresRows(requiresRows);
    pull.setHasRows(hasRows);
    pull.setBlocked(blocked);
    QSignalSpy progress(&pull, &PullToRefresh::progressChanged);

    QTEST(pull.press(), "follows");
    // A pull of 200 tells the two outcomes apart: after a refused press it changes no progress and
    // the release reloads nothing. The threshold is left at its default, which this distance has
    // to pass.
    pull.move(-200);
    QFETCH(bool, follows);
    QCOMPARE(progress.count(), follows ? 1 : 0);
    QCOMPARE(pull.release(), follows);
}

void tst_PullToRefresh::indicatorClampsItsProgress_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("discWidth");
    QTest::addColumn<double>("opacity");

    // The disc's diameter is the percentage of the item's height of 50: 80 gives 40, thus radius
    // 20, and the opacity is the same share, 0.8.
    QTest::newRow("120 of 150: radius 20") << 80.0 << 40.0 << 0.8;
    QTest::newRow("250 draws as 100") << 250.0 << 50.0 << 1.0;
    QTest::newRow("-5 draws an empty disc") << -5.0 << 0.0 << 0.0;
}

void tst_PullToRefresh::indicatorClampsItsProgress()
{
    QFETCH(double, progress);
    // Locals are destroyed in reverse order, so the item goes before its component and engine, and
    // the storage goes last.
    TempAppStorage storage;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "ManualProgressPie { width: 200; height: 50 }",
                      QUrl(QStringLiteral("qrc:/tests/Pie.qml")));
    std::unique_ptr<QQuickItem> pie(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(pie, qPrintable(component.errorString()));
    auto* ring = pie->property("ring").value<QQuickItem*>();
    auto* disc = pie->property("disc").value<QQuickItem*>();
    // The ring stays hidden until a progress is first set, even if that value is then drawn as 0.
    QVERIFY(!ring->isVisible());

    pie->setProperty("progress", progress);
    QVERIFY(ring->isVisible());
    QCOMPARE(ring->width(), 50.0);
    QCOMPARE(ring->x() + ring->width() / 2, 100.0);
    QTEST(disc->width(), "discWidth");
    QTEST(disc->property("opacity").toDouble(), "opacity");
    QCOMPARE(disc->x() + disc->width() / 2, 100.0);
    QCOMPARE(disc->y() + disc->height() / 2, 25.0);
}

void tst_PullToRefresh::resetErasesTheDiscAndKeepsTheRing()
{
    TempAppStorage storage;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "ManualProgressPie { width: 100; height: 50 }",
                      QUrl(QStringLiteral("qrc:/tests/Pie.qml")));
    std::unique_ptr<QQuickItem> pie(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(pie, qPrintable(component.errorString()));
    auto* disc = pie->property("disc").value<QQuickItem*>();

    QMetaObject::invokeMethod(pie.get(), "setProgress", Q_ARG(QVariant, 60));
    QVERIFY(disc->isVisible());
    QMetaObject::invokeMethod(pie.get(), "resetProgressBar");
    QVERIFY(!disc->isVisible());
    QVERIFY(pie->property("ring").value<QQuickItem*>()->isVisible());
    // The same value again draws the disc again.
    QMetaObject::invokeMethod(pie.get(), "setProgress", Q_ARG(QVariant, 60));
    QVERIFY(disc->isVisible());
}

void tst_PullToRefresh::boundIndicatorDrawsEveryValue_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<bool>("ringShown");
    QTest::addColumn<double>("discWidth");

    QTest::newRow("no move yet") << QList<double>{} << false << 0.0;
    QTest::newRow("a first move at the top") << QList<double>{0} << true << 0.0;
    // 30 in either direction is 20 percent, so the progress number is 20 after all three moves.
    // The disc must still come back 10 wide after the erasure at 30, which a redraw on changed
    // values alone would miss.
    QTest::newRow("pull, top, the same pull again") << QList<double>{-30, 30, -30} << true << 10.0;
    QTest::newRow("pull, top, a longer pull") << QList<double>{-30, 30, -60} << true << 20.0;
    QTest::newRow("pull, then up past the top") << QList<double>{-30, 30} << true << 0.0;
    // 200 * 100 / 150 is about 133, which draws as 100 percent, the full 50.
    QTest::newRow("full pull, top, full pull again")
        << QList<double>{-160, 10, -200} << true << 50.0;
}

// As the screens feed it: the indicator's progress bound to its pull driver, the driver's
// erasure wired to resetProgressBar().
void tst_PullToRefresh::boundIndicatorDrawsEveryValue()
{
    QFETCH(QList<double>, moves);
    TempAppStorage storage;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "ManualProgressPie {\n"
                      "    id: pie; width: 100; height: 50\n"
                      "    readonly property PullToRefresh pull: PullToRefresh {}\n"
                      "    progress: pull.progress\n"
                      "    Connections {\n"
                      "        target: pie.pull\n"
                      "        function onResetProgress() { pie.resetProgressBar() }\n"
                      "    }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/tests/BoundPie.qml")));
    std::unique_ptr<QQuickItem> pie(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(pie, qPrintable(component.errorString()));
    auto* pull = pie->property("pull").value<PullToRefresh*>();
    QVERIFY(pull);
    QVERIFY(pull->press());
    for (double v : moves)
        pull->move(v);

    auto* ring = pie->property("ring").value<QQuickItem*>();
    auto* disc = pie->property("disc").value<QQuickItem*>();
    QTEST(ring->isVisible(), "ringShown");
    QFETCH(double, discWidth);
    // An expected width of 0 stands for a hidden disc, and the width is then not compared.
    QCOMPARE(disc->isVisible(), discWidth > 0);
    if (discWidth > 0)
        QCOMPARE(disc->width(), discWidth);
}

QTEST_MAIN(tst_PullToRefresh)
#include "tst_PullToRefresh.moc"
