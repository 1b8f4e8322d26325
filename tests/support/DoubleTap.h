#pragma once

#include "BusRecorder.h"
#include "core/events/LogEvent.h"
#include "QuickSettle.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

// A quick double tap as a finger makes it: two taps on one spot, 120 ms apart by the events' own
// clock, so the test does not depend on how fast the machine runs. What the first tap set off is
// delivered before the second tap lands; afterFirst, where given, is waited for first (the next
// screen shown, a sheet up), so the second tap meets what a quick finger meets at its worst.
namespace double_tap {
inline void send(QQuickWindow* window, QEvent::Type type, const QPointF& at, ulong time)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton, buttons, {},
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(time);
    QCoreApplication::sendEvent(window, &event);
}
} // namespace double_tap

inline void doubleTapAt(QQuickWindow* window, const QPointF& at,
                        const std::function<bool()>& afterFirst = {})
{
    using double_tap::send;
    // Later than any click QTest made, and QTest's next click later than both taps.
    const ulong start = ulong(QTest::lastMouseTimestamp) + 1000;
    send(window, QEvent::MouseButtonPress, at, start);
    send(window, QEvent::MouseButtonRelease, at, start + 40);
    QCoreApplication::processEvents();
    if (afterFirst)
        QTRY_VERIFY_WITH_TIMEOUT(afterFirst(), 10000);
    send(window, QEvent::MouseButtonPress, at, start + 120);
    send(window, QEvent::MouseButtonRelease, at, start + 160);
    QTest::lastMouseTimestamp = int(start + 2000);
    QCoreApplication::processEvents();
}

inline void doubleTapItem(QQuickWindow* window, const QQuickItem* item,
                          const std::function<bool()>& afterFirst = {})
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(window));
    doubleTapAt(window, sceneCentre(item), afterFirst);
}

// How many requests went out to the service whose packaged answer or address holds name.
inline int requestsTo(const BusRecorder& recorder, const QString& name)
{
    int sent = 0;
    for (const Event& event : recorder.events(LogEvent::SAVE_REQUEST_LOG)) {
        if (event.dataMap().value(QStringLiteral("url")).toString().contains(name))
            ++sent;
    }
    return sent;
}
