#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Holds every request a web page makes (the page itself, what it loads, the forms it posts,
// each redirect of a page's navigation) to the app's send rule, since the web engine's own network
// passes no GuardedNetworkAccess. The engine shows neither a request's body nor its headers, so to
// a plain network address only a GET or HEAD without a secret in its address goes; a form post
// there is stopped whatever its fields.
class PageRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
    // Why a redirect was not followed, for the page's failure.
    Q_PROPERTY(QString refusal READ refusal CONSTANT)
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Gives the web profile (a WebEngineProfile made in QML) its guard, once, and returns it;
    // null when profile is none.
    static PageRequestGuard* guard(QObject* profile);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    // Whether a page at from may follow a server's redirect to to. The engine hands redirects
    // to the page's navigation, not to interceptRequest, and tells nothing of what the hop
    // carries (after 307 a posted form goes again), so a page where the app's secrets go
    // (https, loopback, packaged) is taken to carry one.
    Q_INVOKABLE bool allowsRedirect(const QUrl& from, const QUrl& to) const;
    static QString refusal();
};
