#pragma once

#include "Scheduler.h"

#include <functional>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

// One HTTP transfer in flight, owned by the object that asked for it. It tells an answer (any
// HTTP status, complete body) from a failure (no answer, a broken body, the idle time-out, a
// body larger than its kind's limit: the announced length is checked first, then the bytes as
// they arrive, and the transfer ends at once with no body kept).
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
    // Which limit holds: the setting "maxAnswerBytes" for service answers, "maxDownloadBytes"
    // for files fetched.
    enum class Kind { Answer, Download };
    static qint64 maxBytes(Kind kind);

    HttpCall(QNetworkReply* reply, int idleTimeoutMs, QObject* owner, Done done,
             Kind kind = Kind::Answer);
    // Drops a transfer still running, without an outcome.
    ~HttpCall() override;

private:
    void restartIdleTimer();
    void onIdle();
    void checkSize(qint64 bytes);
    void onFinished();
    Outcome outcome() const;

    QPointer<QNetworkReply> m_reply;
    int m_idleTimeoutMs = 0;
    Scheduler::Handle m_idleTimer = 0;
    bool m_timedOut = false;
    qint64 m_maxBytes = 0;
    bool m_tooLarge = false;
    Done m_done;
};
