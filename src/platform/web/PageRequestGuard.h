#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Holds every request a web page makes (the page itself, what it loads, the forms it posts,
// each redirect) to the app's send rule, since the web engine's own network passes no
// GuardedNetworkAccess. The engine shows neither a request's body nor its headers, so to a
// plain network address only a GET or HEAD without a secret in its address goes; a form post
// there is stopped whatever its fields.
class PageRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Gives the web profile (a WebEngineProfile made in QML) its guard, once; false when
    // profile is none.
    static bool guard(QObject* profile);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
