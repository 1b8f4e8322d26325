#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// What the address and phone reference files have in common: their address and how they are
// fetched; each model holds one for its file. The fetch is a plain GET outside the service client,
// so the whole file is never written to the debug log, announced to the remote log or kept as a
// model's last answer.
class ReferenceFile {
public:
    // The file's text, or nullptr when no complete file came.
    using Done = std::function<void(const QString* text)>;

    // base + prefix + market + "_" + language + ".gz", the codes percent-encoded so that no
    // code from outside can change the address's path.
    static QString address(const QString& base, const QString& prefix, const QString& marketCode,
                           const QString& langCode);
    // GET of an http(s) address with no headers of its own and the app's idle time-out, or the
    // packaged file of an "assets/" path (demonstration mode), read on the event loop as a
    // download arrives. done runs once, later, unless owner is gone first or a later download
    // of this file has been asked for (the later one counts).
    void download(const QString& url, QObject* owner, Done done);

    // The text of a complete answer: a packaged file, or an HTTP answer of status 2xx whose body
    // is plain or gzip-compressed UTF-8. False for any other status or a corrupt body, so that
    // an error page is never taken for data.
    static bool textOf(int status, const QByteArray& body, QString* text);

private:
    quint64 m_serial = 0;
};
