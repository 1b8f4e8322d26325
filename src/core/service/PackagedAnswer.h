#pragma once

#include <QByteArray>
#include <QString>

// Packaged answers of the demonstration mode that depend on what was asked: a text value
// "$request:a.b" anywhere in the answer is replaced by the value at that path of the request's
// JSON body (a path the request lacks gives null). Lets a packaged update answer list the
// very messages that were sent. Answers without a marker, and requests that are not JSON
// objects, pass unchanged.
class PackagedAnswer {
public:
    static inline const QString MARKER = QStringLiteral("$request:");

    static QByteArray fillFromRequest(const QByteArray& answer, const QByteArray& requestBody);
};
