/*
 * Filters the events of one window and swallows the release of a quick second tap. A press is
 * compared with the last tap and let through; the release then decides, once it is known whether
 * the finger moved and which objects hold the grab. A swallowed release also cancels those grabs,
 * so the pressed control does not wait for an end that will not come.
 */
#include "DoubleTapGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QQuickItem>
#include <QStyleHints>
#include <QWindow>

namespace {
const char* const REPEATS = "takesRepeatedTaps";

// Single-finger taps and left-button clicks only; what the system made from a touch is the
// touch's business.
bool isTapEvent(const QEvent* event)
{
    const auto* pointer = dynamic_cast<const QPointerEvent*>(event);
    if (!pointer || pointer->pointCount() != 1)
        return false;
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event))
        return mouse->button() == Qt::LeftButton && mouse->source() == Qt::MouseEventNotSynthesized;
    return event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchEnd;
}

// Items climb by visual parent. Other grabbers, such as pointer handlers, climb by object parent,
// which leads to the item they belong to.
const QObject* upward(const QObject* object)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        return item->parentItem();
    return object->parent();
}
} // namespace

DoubleTapGuard::DoubleTapGuard(QObject* parent)
    : QObject(parent)
{}

void DoubleTapGuard::watch(QWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool DoubleTapGuard::takesRepeatedTaps(const QObject* target)
{
    for (const QObject* object = target; object; object = upward(object)) {
        // The text classes are private to Qt Quick, so they are recognised by class name. An
        // object without the property yields an invalid variant, which reads as false.
        if (object->property(REPEATS).toBool() || object->inherits("QQuickTextInput") ||
            object->inherits("QQuickTextEdit"))
            return true;
    }
    return false;
}

bool DoubleTapGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !isTapEvent(event))
        return false;
    auto& pointer = static_cast<QPointerEvent&>(*event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        pressed(pointer);
        return false;
    case QEvent::MouseButtonDblClick:
        // Qt sends the double click after the second press, so m_second already holds the verdict
        // on this tap.
        return m_second && guardsGrabbers(pointer);
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return released(pointer);
    default:
        return false;
    }
}

bool DoubleTapGuard::isSecondTap(const QPointerEvent& event, const QPointF& position) const
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 time = event.timestamp();
    // The order check comes before the subtraction because the times are unsigned and an earlier
    // stamp would wrap to a huge gap.
    return m_last.valid && event.device() == m_last.device && time >= m_last.time &&
           time - m_last.time <= quint64(hints->mouseDoubleClickInterval()) &&
           QLineF(position, m_last.position).length() <= hints->mouseDoubleClickDistance();
}

void DoubleTapGuard::pressed(const QPointerEvent& event)
{
    const QPointF position = event.points().constFirst().globalPosition();
    m_second = isSecondTap(event, position);
    m_press = {event.timestamp(), position, event.device(), true};
}

// A release far from its press ends a drag, which stays the dragged item's.
bool DoubleTapGuard::released(QPointerEvent& event)
{
    const QPointF position = event.points().constFirst().globalPosition();
    // Global positions are compared, so a window or item that moves under the finger does not turn
    // a tap into a drag.
    const bool tap = m_press.valid && QLineF(position, m_press.position).length() <=
                                          QGuiApplication::styleHints()->startDragDistance();
    const bool swallow = tap && m_second && guardsGrabbers(event);
    // A swallowed tap is remembered too. With an interval of 400 ms and presses on one spot at 0,
    // 300 and 600 ms, the third is measured against the second and is swallowed as well. A drag
    // clears the memory, so the tap after it counts as a first.
    m_last = tap ? m_press : Tap{};
    m_press = {};
    m_second = false;
    if (swallow)
        cancelGrabs(event);
    return swallow;
}

bool DoubleTapGuard::guardsGrabbers(const QPointerEvent& event) const
{
    const QEventPoint& point = event.points().constFirst();
    // One grabber that takes repeated taps is enough to let the event through; with no grabber at
    // all the tap is guarded.
    if (takesRepeatedTaps(event.exclusiveGrabber(point)))
        return false;
    for (const QPointer<QObject>& passive : event.passiveGrabbers(point)) {
        if (takesRepeatedTaps(passive))
            return false;
    }
    return true;
}

// The pressed control lets go as when a finger slides off it: no click, no tap.
void DoubleTapGuard::cancelGrabs(QPointerEvent& event)
{
    const QEventPoint& point = event.points().constFirst();
    event.clearPassiveGrabbers(point);
    if (event.exclusiveGrabber(point))
        event.setExclusiveGrabber(point, nullptr);
}
