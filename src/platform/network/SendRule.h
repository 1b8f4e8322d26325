#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUrl>

// The one rule every sender of the app follows: a request that carries a user's secret (the
// password, a PIN or the session token) goes only over https or to this machine (loopback);
// plain http across a network is never given one. Addresses that reach no network at all (a
// packaged file, a local file) keep what they carry to the device.
class SendRule {
public:
    // Any member whose name holds "password", a name ending in "Pin", "pin" or "token".
    static bool isSecretName(QStringView name);
    // Whether the address's query or the JSON body (at any depth) names a secret.
    static bool carriesSecret(const QUrl& url, const QByteArray& body = {});
    // The same for a query text ("a=1&b=2") sent beside the address.
    static bool queryCarriesSecret(const QString& query);
    // https, plain http to loopback or "localhost", or an address of no network.
    static bool staysPrivate(const QUrl& url);
    // Whether a request to url with body may be sent at all.
    static bool allows(const QUrl& url, const QByteArray& body = {});

    static inline const QString REFUSAL =
        QStringLiteral("a call with a password, a PIN or the session token goes only to https "
                       "addresses");
};
