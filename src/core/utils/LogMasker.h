#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

// Makes the logging copy of a request or answer: the value of every credential member shows as
// MARKER, whatever its length, at any depth of objects and lists (an empty value stays empty:
// it hides nothing), while everything else keeps its exact text. The debug log, the remote log and
// its announcements all log through here; what is sent to a service is never touched.
class LogMasker {
public:
    // A member is a credential when it carries a user's secret (SecretFields::isSecretName: a
    // password, a PIN or the session token), is "devcToknTxt" (the push token names the
    // device), or names an outside service's key (isServiceKeyName).
    static bool isCredentialName(QStringView name);
    // "key", "apikey" or "api_key" (the geocoding service's key), "devKey" or "cfgDevKey" (the
    // gateway's keys), "googleApiKey" or "googleMapKey" (the maps key), in any letter case.
    static bool isServiceKeyName(QStringView name);
    // A member whose value is bulk data that no log should copy ("logFile": a database archive,
    // "binaryAttachment": a photo);
    // its text value shows as its length instead.
    static bool isBulkName(QStringView name);
    // "(<n> characters)".
    static QString lengthText(QStringView value);

    // JSON text, masked in place so the copy reads as what went over the wire. Text that is not
    // JSON (an error page) is scanned the same way for "name": value pairs.
    static QString maskJsonText(const QString& text);
    // URL-encoded query values "name=value&...".
    static QString maskQuery(const QString& query);
    // An address whose query may carry values.
    static QString maskUrl(const QString& url);
    // Maps and lists, for log records built in memory.
    static QVariant maskValue(const QVariant& value);

    static inline const QString MARKER = QStringLiteral("********");

    static QString maskText(const QString& value);
};
