#pragma once

#include "core/time/Scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MyMessagesListState;

// The rules of one in-box row: its age text and its swipe-to-delete touch machine. The row's
// QML feeds it touches (horizontal positions, mirrored by the row in right-to-left layout),
// runs the animations it asks for and reports their end; the rule keeps the row's state and
// settles it into the screen's shared state. Touches on one row are measured from their own
// touch-down point.
class MyMessageRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyMessagesListState* listState MEMBER m_state NOTIFY changed)
    Q_PROPERTY(int index MEMBER m_index NOTIFY changed)
    Q_PROPERTY(double scaleFactor MEMBER m_scale NOTIFY changed)
    Q_PROPERTY(bool isOutage MEMBER m_outage NOTIFY changed)
    Q_PROPERTY(double offset READ offset NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(double deleteWidth READ deleteWidth NOTIFY changed)
public:
    enum class Direction { None, Left, Right };

    struct AgeTexts {
        QString today, dayAgo, daysAgo, am, pm;
    };

    using QObject::QObject;

    // The text under a message: today's time, or the days since it was sent. Both times local.
    static QString ageText(const QDateTime& sent, const QDateTime& now, const AgeTexts& texts,
                           bool use24Hours);
    Q_INVOKABLE QString ageText(const QDateTime& sent, const QString& today, const QString& dayAgo,
                                const QString& daysAgo, const QString& am, const QString& pm,
                                int use24HourTimeFormat) const;

    Q_INVOKABLE void touchDown(double x);
    // Returns whether the row took the move (it then does not reach the list).
    Q_INVOKABLE bool move(double x);
    Q_INVOKABLE void leave();
    Q_INVOKABLE void release();
    // The animation asked for by animateTo ended.
    Q_INVOKABLE void finishAnimation();
    // Closes the delete area, animated, when it is uncovered.
    Q_INVOKABLE void closeOpenItem();
    // A record was set on the row; in edit mode it is drawn closed.
    Q_INVOKABLE void recordSet();

    double offset() const { return m_offset; }
    bool isOpen() const { return m_open; }
    bool isTracking() const { return m_tracking; }
    double deleteWidth() const { return 80 * m_scale; }

    MyMessagesListState* m_state = nullptr;
    int m_index = -1;
    double m_scale = 1;
    bool m_outage = false;

Q_SIGNALS:
    void changed();
    // A touch-down asks the screen to close every other open row (CLOSE_OPEN_ITEM).
    void closeOthers(int currentItem);
    void tapped(int index);
    // Animate the offset to target in 200 ms, then call finishAnimation.
    void animateTo(double target);

private:
    bool editMode() const;
    void setListInteractive(bool on);
    void animate(double target);
    void settleOpen();
    void settleClosed();
    void endTracking();

    double m_offset = 0;
    bool m_open = false;
    bool m_tracking = false;
    bool m_following = false;
    bool m_wasOpen = false;
    bool m_moved = false;
    // The touch only closes another row, or only counts as a tap.
    bool m_swallowed = false;
    bool m_tapOnly = false;
    double m_downX = 0;
    double m_lastX = 0;
    Direction m_direction = Direction::None;
    double m_target = 0;
    Scheduler::Handle m_follow = 0;
};
