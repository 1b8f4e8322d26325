/*
 * Sends hand-made mouse and touch events with chosen timestamps to a window watched by a
 * DoubleTapGuard, and counts the taps that still reach an item filling that window. mouseTap and
 * fingerTap each send a press and a release, so the test can pair two taps of one device or of
 * different ones. Timestamps are set on the events, so the test need not wait between taps.
 */
#include "shell/utils/DoubleTapGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>

#include <memory>

namespace {
// Counts the taps that reach it, by mouse or by finger.
class TapTarget : public QQuickItem {
public:
    TapTarget()
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptTouchEvents(true);
    }
    int taps = 0;

protected:
    // An accepted press makes the item the mouse grabber; without that the release, which is what
    // counts as a tap, would not come to it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override { ++taps; }
    void touchEvent(QTouchEvent* event) override
    {
        // An accepted touch is not turned into mouse events by Qt Quick, so a finger's tap is
        // counted once.
        event->accept();
        if (event->type() == QEvent::TouchEnd)
            ++taps;
    }
};
} // namespace

class tst_DoubleTapGuard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondTapOfOneDeviceOnly_data();
    void secondTapOfOneDeviceOnly();

private:
    void mouseTap(ulong time);
    void fingerTap(ulong time);

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<DoubleTapGuard> m_guard;
    // Created by the first init and reused for the later rows.
    QPointingDevice* m_finger = nullptr;
    TapTarget* m_target = nullptr;
    // The middle of the 100 by 100 window, well inside the target.
    const QPointF m_at{50, 50};
};

void tst_DoubleTapGuard::init()
{
    if (!m_finger)
        m_finger = QTest::createTouchDevice();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(100, 100);
    m_target = new TapTarget;
    m_target->setParentItem(m_window->contentItem());
    m_target->setSize({100, 100});
    m_guard = std::make_unique<DoubleTapGuard>();
    m_guard->watch(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_DoubleTapGuard::cleanup()
{
    // The guard goes before the window it watches.
    m_guard.reset();
    m_window.reset();
}

void tst_DoubleTapGuard::mouseTap(ulong time)
{
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons still held after the event: the left one on a press, none on a release.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, m_at, m_at, m_window->mapToGlobal(m_at), Qt::LeftButton, buttons,
                          {}, QPointingDevice::primaryPointingDevice());
        event.setTimestamp(time);
        // sendEvent delivers before it returns, so the count is up to date as soon as the taps are
        // sent.
        QGuiApplication::sendEvent(m_window.get(), &event);
        // The release follows 40 ms after the press: a tap at 10000 ends at 10040.
        time += 40;
    }
}

void tst_DoubleTapGuard::fingerTap(ulong time)
{
    for (const auto type : {QEvent::TouchBegin, QEvent::TouchEnd}) {
        const QEventPoint::State state =
            type == QEvent::TouchBegin ? QEventPoint::Pressed : QEventPoint::Released;
        // Both events carry point id 1, so they belong to the same finger.
        QTouchEvent event(type, m_finger, {},
                          {QEventPoint(1, state, m_at, m_window->mapToGlobal(m_at))});
        event.setTimestamp(time);
        QGuiApplication::sendEvent(m_window.get(), &event);
        time += 40;
    }
}

// Each device stamps its events by its own clock: a finger's tap and a mouse click that carry
// close times are no double tap; two of one device are.
void tst_DoubleTapGuard::secondTapOfOneDeviceOnly_data()
{
    QTest::addColumn<bool>("firstByFinger");
    QTest::addColumn<bool>("secondByFinger");
    QTest::addColumn<int>("taps");
    QTest::newRow("mouse, mouse") << false << false << 1;
    QTest::newRow("finger, finger") << true << true << 1;
    QTest::newRow("finger, mouse") << true << false << 2;
    QTest::newRow("mouse, finger") << false << true << 2;
}

void tst_DoubleTapGuard::secondTapOfOneDeviceOnly()
{
    QFETCH(bool, firstByFinger);
    QFETCH(bool, secondByFinger);
    const ulong start = 10000;
    // Half the platform's double-click interval later. With an interval of 400 ms, for example,
    // the taps start at 10000 and 10200, close enough to count as a double tap when one device
    // makes both.
    const ulong second =
        start + ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) / 2;
    firstByFinger ? fingerTap(start) : mouseTap(start);
    secondByFinger ? fingerTap(second) : mouseTap(second);
    QTEST(m_target->taps, "taps");
}

QTEST_MAIN(tst_DoubleTapGuard)
#include "tst_DoubleTapGuard.moc"
