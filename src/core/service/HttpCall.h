#pragma once

#include "core/time/Scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkReply;

// One HTTP transfer in flight, owned by the object that asked for it. It tells an answer (any
// HTTP status, complete body) from a failure (no answer, a broken body, the idle time-out, the
// kind's overall deadline, a body larger than its kind's limit: the announced length is
// checked first, then the bytes as they arrive, and the transfer ends at once with no body
// kept). The deadline ends an answer that trickles in too slowly to ever trip the idle timer.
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
    // Which limits hold: the settings "maxAnswerBytes" and "answerDeadlineMs" for service
    // answers, "maxListBytes" and "answerDeadlineMs" for the service and market lists (read
    // whole on the main thread, before anything else can be shown), "maxDownloadBytes" and
    // "downloadDeadlineMs" for files fetched, and "maxDownloadBytes" and "pictureDeadlineMs"
    // for pictures.
    enum class Kind { Answer, List, Download, Picture };
    static qint64 maxBytes(Kind kind);
    // How long a transfer of the kind may take from its start to its last byte.
    static int deadlineMs(Kind kind);

    HttpCall(QNetworkReply* reply, int idleTimeoutMs, QObject* owner, Done done,
             Kind kind = Kind::Answer);
    // Drops a transfer still running, without an outcome.
    ~HttpCall() override;

private:
    void restartIdleTimer();
    void onIdle();
    void onDeadline();
    void checkSize(qint64 bytes);
    void onFinished();
    Outcome outcome() const;

    QPointer<QNetworkReply> m_reply;
    int m_idleTimeoutMs = 0;
    Scheduler::Handle m_idleTimer = 0;
    bool m_timedOut = false;
    int m_deadlineMs = 0;
    Scheduler::Handle m_deadline = 0;
    bool m_pastDeadline = false;
    qint64 m_maxBytes = 0;
    bool m_tooLarge = false;
    Done m_done;
};
