#pragma once

#include "DefaultTextGuard.h"
#include "QuickSettle.h"
#include "Screenshots.h"

#include <QDebug>
#include <QQuickWindow>
#include <QTest>

// Where a demonstration journey ends, as its user sees it: the settled window saved as
// journey-end_<journey>_<market>.png in the screenshots folder of the build, its path printed
// in the test's output, and no bracketed default among its texts.
inline void shootJourneyEnd(QQuickWindow* window, const QString& journey, const QString& market)
{
    QVERIFY(window);
    QVERIFY(waitUntilSettled(window));
    DefaultTextGuard::check(window->contentItem());
    const QString path =
        screenshotPath(QStringLiteral("journey-end_%1_%2.png").arg(journey, market));
    QVERIFY(window->grabWindow().save(path));
    qInfo().noquote() << "journey end:" << path;
}
