#include "brochure/catalogue/model/BrochureModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/QuickSettle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return root ? const_cast<QQuickItem*>(findItemNamed(root, name)) : nullptr;
}

// The download options sheet stands in the window.
bool sheetShown(QQuickWindow* window)
{
    const QQuickItem* holder = named(window->contentItem(), QStringLiteral("contentHolder"));
    return holder && holder->isVisible() && holder->y() < window->height() - 0.5;
}
} // namespace

// The demonstration shelf, swiped by finger: one brochure per swipe, whatever its length and
// speed, and a swipe never opens the download options as a tap does.
class tst_ShelfSwipeDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneBrochurePerSwipe_data();
    void oneBrochurePerSwipe();

private:
    void drag(QQuickWindow* window, QQuickItem* list, qreal length, int steps, int stepMs);
};

// A finger drawn across the middle of the list, length pixels (negative: to the right), in
// steps moves of stepMs each, lifted where it stopped.
void tst_ShelfSwipeDemoJourney::drag(QQuickWindow* window, QQuickItem* list, qreal length,
                                     int steps, int stepMs)
{
    QVERIFY(waitUntilSettled(window));
    const QPointF middle = list->mapToScene({list->width() / 2, list->height() / 2});
    const QPointF from = middle + QPointF(length / 2, 0);
    const QPointF to = middle - QPointF(length / 2, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, (from + (to - from) * step / steps).toPoint(), stepMs);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint(), stepMs);
}

void tst_ShelfSwipeDemoJourney::oneBrochurePerSwipe_data()
{
    QTest::addColumn<qreal>("length");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepMs");
    QTest::newRow("240 px, slow") << 240.0 << 12 << 16;
    QTest::newRow("240 px, fast") << 240.0 << 3 << 5;
    QTest::newRow("300 px, fast") << 300.0 << 3 << 5;
    QTest::newRow("340 px, slow") << 340.0 << 12 << 16;
}

void tst_ShelfSwipeDemoJourney::oneBrochurePerSwipe()
{
    QFETCH(qreal, length);
    QFETCH(int, steps);
    QFETCH(int, stepMs);
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    app.window->resize(360, 640);
    chooseDemoMarket(app, QStringLiteral("UK"));
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = app.navigator();
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    auto* model = app.context->get<BrochureModel>();
    QTRY_VERIFY_WITH_TIMEOUT(model->isInitialLoadComplete && !model->isCoverDownloading, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(named(navigator->activeView(), QStringLiteral("campaignRow_0")),
                             10000);
    QQuickItem* list = named(navigator->activeView(), QStringLiteral("brochureList"));
    QVERIFY(list);
    const int count = list->property("dataProvider").toList().size();
    QVERIFY2(count >= 3, "the shelf needs a brochure between its ends");
    const auto selected = [list] { return list->property("selectedIndex").toInt(); };

    // Forwards from the first brochure to the last and one more, then back to the first and one
    // more: each swipe moves one brochure, or none at an end.
    for (const int towards : {1, -1}) {
        for (int swipe = 0; swipe < count; ++swipe) {
            const int before = selected();
            drag(app.window, list, towards * length, steps, stepMs);
            const int expected = qBound(0, before + towards, count - 1);
            const QString row = QStringLiteral("swipe %1 from %2").arg(towards).arg(before);
            QTRY_VERIFY2(!list->property("moving").toBool(), qPrintable(row));
            QVERIFY(waitUntilSettled(app.window));
            QVERIFY2(selected() == expected,
                     qPrintable(row + QStringLiteral(" ended on %1").arg(selected())));
            QVERIFY2(!sheetShown(app.window), qPrintable(row + " opened the download options"));
        }
    }
}

QTEST_MAIN(tst_ShelfSwipeDemoJourney)
#include "tst_ShelfSwipeDemoJourney.moc"
