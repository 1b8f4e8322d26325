#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

// The answer to a request that was never sent: no status, no body, the error ContentAccessDenied
// with why as its text. Like any reply it finishes later, on the event loop, so a caller that
// attaches to it after asking still hears the end.
class RefusedReply : public QNetworkReply {
    Q_OBJECT
public:
    RefusedReply(const QNetworkRequest& request, QNetworkAccessManager::Operation operation,
                 const QString& why, QObject* parent = nullptr);

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
