#pragma once

#include "core/time/Scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A one-shot wait on the app's Scheduler for QML: virtual time in tests moves it exactly, and,
// unlike an animation, the animation speed never shortens it.
// QML: SchedulerDelay { id: wait; interval: 200; onTriggered: ... }  wait.start()
class SchedulerDelay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    explicit SchedulerDelay(QObject* parent = nullptr);
    ~SchedulerDelay() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isRunning() const { return m_handle != 0; }

    // Starts the wait again from now.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    int m_interval = 0;
    Scheduler::Handle m_handle = 0;
};
