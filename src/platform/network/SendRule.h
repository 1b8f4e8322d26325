#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

// The one rule every sender of the app follows: a request that carries a secret (the
// password, a PIN, the session token, the push token or a service's key) goes only over https
// or to this machine (loopback); plain http across a network is never given one. Addresses
// that reach no network at all (a packaged file, a local file) keep what they carry to the
// device. The names of secrets are the same list the log masks.
class SendRule {
public:
    // A value of text, as a position and length in the text it was read from.
    struct Span {
        qsizetype from = 0;
        qsizetype length = 0;
    };
    // One "name=value" of an address or form, its name decoded.
    struct NamedValue {
        QString name;
        Span value;
    };

    // In any letter case: a name holding "password" or "passwd"; a name with a word "pwd",
    // "pin", "token" or "authorization" (words split at a capital, "_", "-" or "."); or
    // "devcToknTxt" (the push token), "key", "apikey", "api_key", "devKey", "cfgDevKey",
    // "googleApiKey" or "googleMapKey" (outside services' keys).
    static bool isSecretName(QStringView name);

    // The address's user password (named "password"), its path parameters ("/a;name=value",
    // "/name=value") and its query and fragment pairs, "&" or ";" between them.
    static QList<NamedValue> namedValuesOfAddress(QStringView address);
    // Pairs "name=value" with "&" or ";" between them, as a query or a form body holds them.
    static QList<NamedValue> namedValuesOfPairs(QStringView text);
    // The names of "name": members in text, read as text so that broken JSON, JSON with text
    // after it or an error page are read too; escapes decoded.
    static QStringList jsonNamesIn(QStringView text);

    // A secret named in the address, a header's name or the body (as JSON or as form pairs).
    static bool carriesSecret(const QUrl& url, const QList<QByteArray>& headerNames = {},
                              const QByteArray& body = {});
    // https, plain http to loopback or "localhost", or an address of no network.
    static bool staysPrivate(const QUrl& url);
    // Whether a request to url with these headers and body may be sent at all.
    static bool allows(const QUrl& url, const QList<QByteArray>& headerNames = {},
                       const QByteArray& body = {});
    // Whether a redirect from `from` to `to` may be followed by a request that carried a secret
    // (carried) or not: as the first request to `to` would be, and never from an encrypted
    // address to a plain one.
    static bool allowsRedirect(const QUrl& from, const QUrl& to, bool carried);
    // A web page's request, whose body and headers the web engine does not show: to a plain
    // network address only a GET or HEAD with no secret in its address.
    static bool allowsPageRequest(const QUrl& url, const QByteArray& method);

    // Scheme, host and port, for the log line of a refusal: neither the user part nor what the
    // path or query might name.
    static QString shownAddress(const QUrl& url);

    static inline const QString REFUSAL =
        QStringLiteral("a call with a password, a PIN, a token or a key goes only to https "
                       "addresses");
};
