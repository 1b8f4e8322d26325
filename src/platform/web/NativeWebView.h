#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QQmlEngine;
class QQuickItem;

// The platform's embedded web view: a page drawn over the application's display tree, on the
// rectangle it is given in stage pixels. It is shown only while attached to a stage (the
// window's content item); detached, it keeps its page and history. It reports its progress
// through the six signals below.
class NativeWebView : public QObject {
    Q_OBJECT
public:
    // Makes a view for the QML engine whose windows it will be drawn in (may be null).
    using Factory = std::function<NativeWebView*(QQmlEngine*)>;

    using QObject::QObject;

    // A new view from the installed factory, else the app's; the caller owns it.
    static NativeWebView* create(QQmlEngine* engine);
    // Hands in the app's own views and their cookie clearer for the whole process.
    static void provide(Factory factory, std::function<void()> clearer);
    // Installs factory for the whole process in place of the app's (an empty one restores it).
    static void installFactory(Factory factory);
    // Forgets the cookies the pages were given (a signed-in site's session among them): pages
    // made from now on start with none. Through the installed clearer, else the app's.
    static void clearCookies();
    // Installs clearer with the factory of the same platform (an empty one restores the
    // app's).
    static void installCookieClearer(std::function<void()> clearer);

    virtual void loadURL(const QString& url) = 0;
    virtual void loadString(const QString& html) = 0;
    virtual QString title() const = 0;
    virtual QString location() const = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    // Hands the keyboard focus to the page, entering from direction ("none", "top", "bottom").
    virtual void assignFocus(const QString& direction) = 0;

    // The rectangle the page covers, in stage pixels.
    virtual void setViewPort(const QRect& rect) = 0;
    virtual QRect viewPort() const = 0;
    // The item the page is drawn over; null takes the page off the screen.
    virtual void setStage(QQuickItem* stage) = 0;
    virtual QQuickItem* stage() const = 0;
    // Draws what the viewport shows into image, from its top-left corner; false when there is
    // nothing to draw (no page on screen).
    virtual bool drawViewPortToImage(QImage& image) = 0;
    // Takes the page off the screen and releases it for good.
    virtual void dispose() = 0;
    // Whether the page's scripts run; set before a page loads, it holds for that page and the
    // next ones.
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    virtual bool isJavaScriptEnabled() const = 0;
    // Runs script in the page shown; nothing happens without one. Its result is not read.
    virtual void runScript(const QString& script) = 0;

Q_SIGNALS:
    void complete();
    void error(const QString& message);
    void focusIn();
    void focusOut();
    // A new page is about to load.
    void locationChanging(const QString& location);
    // A new page has become the current location.
    void locationChange(const QString& location);
    // The page asked for an address of the app's own schemes ("tuoba:", "about:" + "[SWVData]"),
    // which was not loaded: a call from the page for the script bridge, still escaped. Only the
    // page's own (main) frame calls; what frames inside it ask for is dropped, even when it
    // navigates the main frame.
    void pageCall(const QString& address);
};
