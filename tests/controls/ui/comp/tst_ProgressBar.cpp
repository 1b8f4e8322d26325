/*
 * Checks the ring on two levels: ArcGeometry's calculations as plain numbers, and the ProgressBar
 * item in a real window through its properties, invoked methods and pixels. The arc is a list of
 * points one degree apart, so a path has one point more than it has segments. Tests of the item
 * call createBar first, which builds the scene and sets m_bar, and part() then reads the ring's
 * inner items from it. The style sheet's density and Utils::decPoint are shared state, put back
 * after the tests that change them.
 */
#include "controls/utils/ArcGeometry.h"
#include "core/utils/Utils.h"
#include "shell/utils/StyleSheet.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cmath>

namespace {
// Where a path point lies on its circle, in degrees clockwise from the right.
double angleOf(QPointF point, QPointF centre)
{
    // Screen y grows downwards, so atan2 on the plain differences turns clockwise. A point
    // straight above the centre gives -90, which becomes 270.
    const double degrees = std::atan2(point.y() - centre.y(), point.x() - centre.x()) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}
} // namespace

// The download ring: its arcs of one segment per degree from the top, clockwise, and the
// percent label.
class tst_ProgressBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void progressArcs_data();
    void progressArcs();
    void arcRunsClockwiseFromTheTop();
    void newRingIsWhiteAndShowsZeroPercent();
    void progressPercentAndReset();
    void percentInTheMarketsDigits();
    void ringFollowsTheScaleFactor();

private:
    // Returns null if the QML cannot be created or the window is not exposed in time, so callers
    // wrap it in QVERIFY.
    QQuickItem* createBar(int height);
    // Needs a successful createBar() first, as it reads through m_bar. The result is null if the
    // property holds no item.
    QQuickItem* part(const char* name) const { return m_bar->property(name).value<QQuickItem*>(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
    // Borrowed from the scene in m_view, and cleared together with it.
    QQuickItem* m_bar = nullptr;
};

void tst_ProgressBar::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_ProgressBar::cleanup()
{
    // The view goes first, so that its items are gone before the storage is.
    m_view.reset();
    m_bar = nullptr;
    // Resetting the density here rather than in the test also covers a check that failed and
    // returned early.
    StyleSheet::instance()->setDensityClass(160);
    m_storage.reset();
}

// The parameter sets both sides of the bar. At size 100 the bar spans 50 to 150 in the window,
// which puts the ring's top at (100, 50), its right at (150, 100) and its left at (50, 100), the
// points the pixel checks use.
QQuickItem* tst_ProgressBar::createBar(int height)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_view->engine());
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "Rectangle { id: root; width: 300; height: 300; color: '#404040'\n"
                      "property int size: 100\n"
                      "ProgressBar { objectName: 'ring'; x: 50; y: 50; width: root.size;"
                      " height: root.size; textOf: 'of' } }",
                      QUrl(QStringLiteral("qrc:/tests/Ring.qml")));
    // The size is passed as an initial property, so the bar is built with it instead of being
    // resized afterwards.
    auto* root = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("size"), height}}));
    if (!root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(300, 300);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    m_bar = root->findChild<QQuickItem*>(QStringLiteral("ring"));
    return m_bar;
}

void tst_ProgressBar::progressArcs_data()
{
    QTest::addColumn<double>("loaded");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("segments");

    // One third of 360 degrees gives 120 segments. A total of zero or less gives none, and 1 of
    // 1000 is 0.36 degrees, which rounds down to none.
    QTest::newRow("1 of 3") << 1.0 << 3.0 << 120;
    QTest::newRow("0 of 12") << 0.0 << 12.0 << 0;
    QTest::newRow("12 of 12") << 12.0 << 12.0 << 360;
    QTest::newRow("total 0") << 0.0 << 0.0 << 0;
    QTest::newRow("total 0 with progress") << 5.0 << 0.0 << 0;
    QTest::newRow("negative total") << 1.0 << -3.0 << 0;
    QTest::newRow("under half a degree") << 1.0 << 1000.0 << 0;
}

void tst_ProgressBar::progressArcs()
{
    QFETCH(double, loaded);
    QFETCH(double, total);
    QFETCH(int, segments);
    const double end = ArcGeometry::sweepEnd(ArcGeometry::TOP, loaded, total);
    // Catches a division by a zero total, which would give infinity or NaN.
    QVERIFY(std::isfinite(end));
    const QList<QPointF> path = ArcGeometry::points(ArcGeometry::TOP, end, {50, 50}, 50);
    // An empty path counts as 0 segments here, where size minus one would give -1.
    QCOMPARE(path.isEmpty() ? 0 : int(path.size()) - 1, segments);
}

void tst_ProgressBar::arcRunsClockwiseFromTheTop()
{
    const QPointF centre(50, 50);
    const QList<QPointF> path = ArcGeometry::points(270, 390, centre, 50);
    // From 270 to 390 is 120 degrees, hence 121 points with both ends included.
    QCOMPARE(path.size(), 121);
    QVERIFY(qAbs(path.first().x() - 50) < 1e-5);
    QVERIFY(qAbs(path.first().y()) < 1e-5);
    for (qsizetype i = 1; i < path.size(); ++i) {
        // The expected angle runs on past 360 while angleOf() starts again at 0. For i = 100 that
        // is 10 against 370, and remainder() folds the difference of -360 to 0.
        const double turn = angleOf(path.at(i), centre) - (270.0 + double(i));
        QVERIFY(qAbs(std::remainder(turn, 360.0)) < 1e-4);
    }
    // Ends at the lower right, 30 degrees below the horizontal.
    QVERIFY(qAbs(path.last().x() - (50 + 50 * std::cos(M_PI / 6))) < 1e-4);
    QVERIFY(qAbs(path.last().y() - (50 + 50 * std::sin(M_PI / 6))) < 1e-4);
}

void tst_ProgressBar::newRingIsWhiteAndShowsZeroPercent()
{
    QVERIFY(createBar(100));
    QCOMPARE(part("percentLabel")->property("text").toString(), QStringLiteral("0%"));
    QCOMPARE(part("ring")->property("segmentCount").toInt(), 360);
    QCOMPARE(part("progressArc")->property("segmentCount").toInt(), 0);
    QCOMPARE(part("countLabel")->property("text").toString(), QStringLiteral("0 of 0"));
    // The count text is already filled in, but its label is hidden at this stage.
    QVERIFY(!part("countLabel")->isVisible());

    const QImage shot = grabSettled(m_view.get());
    QCOMPARE(QColor(shot.pixel(100, 50)), QColor(Qt::white));
}

void tst_ProgressBar::progressPercentAndReset()
{
    QVERIFY(createBar(100));
    // The arguments go as QVariant, the type that QML functions without type annotations take. The
    // call moves the arc and the count, while the percentage is set separately through
    // percentString.
    QMetaObject::invokeMethod(m_bar, "setProgress", Q_ARG(QVariant, 1), Q_ARG(QVariant, 3));
    m_bar->setProperty("percentString", QStringLiteral("33"));
    QCOMPARE(part("progressArc")->property("segmentCount").toInt(), 120);
    QCOMPARE(part("countLabel")->property("text").toString(), QStringLiteral("1 of 3"));
    QCOMPARE(part("percentLabel")->property("text").toString(), QStringLiteral("33%"));

    // The top of the ring is pink now; a quarter turn on (the right) too; the left is white.
    QImage shot = grabSettled(m_view.get());
    // The arc covers 120 degrees from the top, so the right side, at 90, is inside it and the
    // left, at 270, is not.
    QCOMPARE(QColor(shot.pixel(100, 50)), QColor(0xED008C));
    QCOMPARE(QColor(shot.pixel(150, 100)), QColor(0xED008C));
    QCOMPARE(QColor(shot.pixel(50, 100)), QColor(Qt::white));

    m_bar->setProperty("percentString", QStringLiteral("66"));
    QCOMPARE(part("percentLabel")->property("text").toString(), QStringLiteral("66%"));

    // Reset clears the arc and the percentage but leaves the count text at its last value.
    QMetaObject::invokeMethod(m_bar, "resetProgressBar");
    QCOMPARE(part("progressArc")->property("segmentCount").toInt(), 0);
    QCOMPARE(part("percentLabel")->property("text").toString(), QStringLiteral("0%"));
    QCOMPARE(part("countLabel")->property("text").toString(), QStringLiteral("1 of 3"));
    shot = grabSettled(m_view.get());
    QCOMPARE(QColor(shot.pixel(100, 50)), QColor(Qt::white));
}

// Where the market writes Arabic-Indic digits, the percentage reads in them, with the Arabic
// percent sign.
void tst_ProgressBar::percentInTheMarketsDigits()
{
    const QString kept = Utils::decPoint;
    // The Arabic decimal separator stands for such a market, and is set before the bar is created.
    Utils::decPoint = QString(QChar(0x066B));
    const bool created = createBar(100);
    if (created)
        m_bar->setProperty("percentString", QStringLiteral("50"));
    const QString shown = created ? part("percentLabel")->property("text").toString() : QString();
    // Restored before any check, because a failing QVERIFY returns from the function and would
    // leave the changed value to later tests.
    Utils::decPoint = kept;
    QVERIFY(created);
    QCOMPARE(shown, QString::fromUtf8("\u0665\u0660\u066A"));
}

void tst_ProgressBar::ringFollowsTheScaleFactor()
{
    // Density 320 stands for scale factor 2, so the bar is made 200 high to match.
    StyleSheet::instance()->setDensityClass(320);
    QVERIFY(createBar(200));
    auto* ring = part("ring");
    QCOMPARE(ring->property("lineWidth").toDouble(), 10.0);
    QVariantList path;
    QMetaObject::invokeMethod(ring, "pathPoints", Q_RETURN_ARG(QVariantList, path));
    QCOMPARE(path.size(), 361);
    // In the bar's own coordinates: the circle is centred in the bar, radius half its height.
    const QPointF top = ring->mapToItem(m_bar, path.first().toPointF());
    QVERIFY(qAbs(top.x() - 100) < 1e-4);
    QVERIFY(qAbs(top.y()) < 1e-4);
    const QPointF quarter = ring->mapToItem(m_bar, path.at(90).toPointF());
    QVERIFY(qAbs(quarter.x() - 200) < 1e-4);
    QVERIFY(qAbs(quarter.y() - 100) < 1e-4);
}

QTEST_MAIN(tst_ProgressBar)
#include "tst_ProgressBar.moc"
