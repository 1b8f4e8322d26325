#pragma once

#include "Scheduler.h"

#include <functional>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

// One HTTP transfer in flight, owned by the object that asked for it. It tells an answer (any
// HTTP status, complete body) from a failure (no answer, a broken body, the idle time-out).
class HttpCall : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool answered = false;
        int status = 0;
        QByteArray body;
        int errorID = 0;
        QString errorText;
    };
    using Done = std::function<void(const Outcome&)>;

    HttpCall(QNetworkReply* reply, int idleTimeoutMs, QObject* owner, Done done);
    // Drops a transfer still running, without an outcome.
    ~HttpCall() override;

private:
    void restartIdleTimer();
    void onIdle();
    void onFinished();
    Outcome outcome() const;

    QPointer<QNetworkReply> m_reply;
    int m_idleTimeoutMs = 0;
    Scheduler::Handle m_idleTimer = 0;
    bool m_timedOut = false;
    Done m_done;
};
