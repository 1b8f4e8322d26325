#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

// Makes the logging copy of a request or answer: the value of every member that SendRule names
// a secret (SendRule::isSecretName, the one list the send rule keeps too) shows as MARKER,
// whatever its length, at any depth of objects and lists (an empty value stays empty: it hides
// nothing), while everything else keeps its exact text. The debug log, the remote log and
// its announcements all log through here; what is sent to a service is never touched.
class LogMasker {
public:
    // A member whose value is bulk data that no log should copy ("logFile": a database archive,
    // "binaryAttachment": a photo); its text value shows as its length instead.
    static bool isBulkName(QStringView name);
    // "(<n> characters)".
    static QString lengthText(QStringView value);

    // JSON text, masked in place so the copy reads as what went over the wire. Text that is not
    // JSON (an error page) is scanned the same way for "name": value pairs.
    static QString maskJsonText(const QString& text);
    // URL-encoded pairs "name=value&..." (or ";" between them): a query or a form body.
    static QString maskQuery(const QString& query);
    // An address: its user password, path parameters, query and fragment pairs.
    static QString maskUrl(const QString& url);
    // Maps and lists, for log records built in memory.
    static QVariant maskValue(const QVariant& value);

    static inline const QString MARKER = QStringLiteral("********");

    static QString maskText(const QString& value);
};
