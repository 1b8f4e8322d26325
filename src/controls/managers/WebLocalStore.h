#pragma once

#include <QObject>

#include <functional>

// The embedded web view's local file store, which a page that keeps data of its own needs
// before it loads: prepare() asks for it and ready() follows once, unless cancel() came first.
class WebLocalStore : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<WebLocalStore*()>;

    using QObject::QObject;

    // A new store from the installed factory, else from the app's; the caller owns it.
    static WebLocalStore* create();
    // Hands in how the app makes its stores, for the whole process.
    static void provide(Factory factory);
    // Installs factory for the whole process in place of the app's (an empty one restores it).
    static void installFactory(Factory factory);

    virtual void prepare() = 0;
    // Stops waiting: no ready() follows the prepare() before.
    virtual void cancel() = 0;

Q_SIGNALS:
    void ready();
};
