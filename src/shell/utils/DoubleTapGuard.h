#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>

class QInputDevice;
class QPointerEvent;
class QWindow;

// A quick second tap on the spot of the first acts on nothing: a control that sends is tapped
// twice and sends once, and a second tap that lands on what the first tap opened (the next
// screen, a sheet, the menu) does not pass through to it. Controls made for taps in a row (keypad
// keys, steppers) say so with the property takesRepeatedTaps; they and text fields, or anything
// inside them, take every tap. Judged by the events' own times, as the platform judges a double
// click: within the double-click interval and distance of the previous tap of the same device
// (each device stamps its events by its own clock).
class DoubleTapGuard : public QObject {
    Q_OBJECT
public:
    explicit DoubleTapGuard(QObject* parent = nullptr);

    void watch(QWindow* window);
    static bool takesRepeatedTaps(const QObject* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tap {
        quint64 time = 0;
        QPointF position;
        const QInputDevice* device = nullptr;
        bool valid = false;
    };

    void pressed(const QPointerEvent& event);
    bool released(QPointerEvent& event);
    bool guardsGrabbers(const QPointerEvent& event) const;
    static void cancelGrabs(QPointerEvent& event);
    bool isSecondTap(const QPointerEvent& event, const QPointF& position) const;

    QPointer<QWindow> m_window;
    Tap m_last;
    Tap m_press;
    bool m_second = false;
};
