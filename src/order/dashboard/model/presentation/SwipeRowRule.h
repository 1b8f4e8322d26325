#pragma once

#include "core/time/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MyOrdersListState;

// The sideways gesture of a saved order row: a press follows the finger after 10 ms, a
// leftward drag uncovers the delete area, a release slides the content open or closed in
// 200 ms. x is the content's offset: 0 closed, -deleteWidth open (in the row's own layout
// direction, so a right-to-left row mirrors it).
class SwipeRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double deleteWidth READ deleteWidth WRITE setDeleteWidth NOTIFY changed)
    Q_PROPERTY(MyOrdersListState* listState READ listState WRITE setListState NOTIFY changed)
    Q_PROPERTY(bool ticked READ ticked WRITE setTicked NOTIFY changed)
    Q_PROPERTY(double x READ x NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool tweenStarted READ tweenStarted NOTIFY changed)
    Q_PROPERTY(bool sliding READ sliding NOTIFY changed)
    Q_PROPERTY(bool deleteShown READ deleteShown NOTIFY changed)
    Q_PROPERTY(bool listScrolls READ listScrolls NOTIFY changed)
    Q_PROPERTY(QString dirX READ dirX NOTIFY changed)
public:
    static constexpr int FOLLOW_DELAY_MS = 10;
    static constexpr int SLIDE_MS = 200;

    explicit SwipeRowRule(QObject* parent = nullptr);

    double deleteWidth() const { return m_deleteWidth; }
    void setDeleteWidth(double width);
    MyOrdersListState* listState() const;
    void setListState(MyOrdersListState* state);
    bool ticked() const { return m_ticked; }
    void setTicked(bool ticked);
    double x() const { return m_x; }
    bool isOpen() const { return m_open; }
    bool tweenStarted() const { return m_tweenStarted; }
    bool sliding() const { return m_slide.has_value(); }
    bool deleteShown() const { return m_deleteShown; }
    bool listScrolls() const { return m_listScrolls; }
    QString dirX() const;

    // Finger positions in the row's coordinates, along its layout direction.
    Q_INVOKABLE void press(double fingerX);
    Q_INVOKABLE void move(double fingerX);
    Q_INVOKABLE void release(bool onTicker);
    Q_INVOKABLE void leave();
    // Another row was pressed.
    Q_INVOKABLE void closeOpenItem();
    // The row shows another record: closed at once.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    void itemClick();
    // Every press that starts a gesture: the other rows close.
    void closeOthers();
    // An opening slide started on a ticked order.
    void untick();

private:
    enum class Direction { None, Left, Right };
    enum class Slide { Close, OpenAfterLeft, OpenAfterRight };

    bool listScrolling() const;
    void setListScrolling(bool scrolling);
    bool loading() const;
    void endGesture();
    void slideTo(Slide slide);
    void finishSlide();
    void closed();

    double m_deleteWidth = 80;
    QPointer<MyOrdersListState> m_state;
    bool m_ticked = false;
    double m_x = 0;
    bool m_open = false;
    bool m_tweenStarted = false;
    bool m_following = false;
    bool m_deleteShown = false;
    bool m_listScrolls = true;
    Direction m_dir = Direction::None;
    std::optional<double> m_pressPoint;
    std::optional<double> m_lastFinger;
    std::optional<Slide> m_slide;
    Scheduler::Handle m_slideHandle = 0;
};
