#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The pull protocol of the list screens with a pull-to-refresh indicator. A press shows the
// indicator (where the screen asks for rows, only over a list that has some); each move hands
// the list's vertical scroll position v (negative while pulled past the top) to move(): the
// indicator's progress is |v| x 100 / 150, a pull beyond the threshold arms, a pull that comes
// back between the threshold and the top disarms, and v >= 0 erases the disc. Releasing an
// armed pull asks for one reload.
class PullToRefresh : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(bool requiresRows READ requiresRows WRITE setRequiresRows NOTIFY rulesChanged)
    Q_PROPERTY(bool hasRows READ hasRows WRITE setHasRows NOTIFY rulesChanged)
    Q_PROPERTY(bool blocked READ isBlocked WRITE setBlocked NOTIFY rulesChanged)
    Q_PROPERTY(bool following READ isFollowing NOTIFY followingChanged)
    Q_PROPERTY(bool armed READ isArmed NOTIFY armedChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    static constexpr double FULL_PULL = 150;
    static constexpr double DEFAULT_THRESHOLD = 150;

    explicit PullToRefresh(QObject* parent = nullptr);

    double threshold() const { return m_threshold; }
    void setThreshold(double threshold);
    bool requiresRows() const { return m_requiresRows; }
    void setRequiresRows(bool required);
    bool hasRows() const { return m_hasRows; }
    void setHasRows(bool hasRows);
    // Presses and moves do nothing while blocked (an in-box in edit mode).
    bool isBlocked() const { return m_blocked; }
    void setBlocked(bool blocked);
    bool isFollowing() const { return m_following; }
    bool isArmed() const { return m_armed; }
    double progress() const { return m_progress; }

    // True when the press starts following the finger (the indicator is shown).
    Q_INVOKABLE bool press();
    Q_INVOKABLE void move(double scrollY);
    // Ends the pull; true when it asked for a reload.
    Q_INVOKABLE bool release();

Q_SIGNALS:
    void thresholdChanged();
    void rulesChanged();
    void followingChanged();
    void armedChanged();
    // The indicator's new progress value (unclamped; the indicator clamps it).
    void progressChanged();
    void resetProgress();
    void reload();

private:
    void setFollowing(bool following);
    void setArmed(bool armed);

    double m_threshold = DEFAULT_THRESHOLD;
    bool m_requiresRows = false;
    bool m_hasRows = false;
    bool m_blocked = false;
    bool m_following = false;
    bool m_armed = false;
    double m_progress = 0;
};
