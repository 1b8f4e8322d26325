#pragma once

#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// A finger drawn 400 pixels down from the top of the area, as a user pulls a list to reload
// it: the area itself must let it move, which a value written to contentY would not show.
inline void pullDown(QQuickWindow* window, const QQuickItem* area)
{
    QVERIFY(window && area);
    QPoint at = area->mapToScene(QPointF(area->width() / 2, 10)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int step = 0; step < 20; ++step) {
        at.ry() += 20;
        QTest::mouseMove(window, at, 20);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 20);
}
