#pragma once

#include "NativeWebView.h"

#include <QPointer>
#include <QQuickItem>

class QQmlEngine;

// The desktop's embedded web view: a Qt WebEngine page laid over the stage at the viewport.
// The page is made on first use, in the QML engine given at creation; without an engine, or
// without the web engine's QML module, the view stays empty and says so once in the log. The
// pages of one session share an off-the-record profile, so cookies live in memory only.
class DesktopNativeWebView : public NativeWebView {
    Q_OBJECT
public:
    explicit DesktopNativeWebView(QQmlEngine* engine, QObject* parent = nullptr);
    ~DesktopNativeWebView() override;

    // Ends the session: every view, those that exist included, loads its next page with a new
    // profile, without the old one's cookies. The web engine keeps no way to empty a profile's
    // cookie store from QML, so the pages of the old profile are dropped (their history and
    // contents with them) and the profile stays with its engine, unused, until the engine goes.
    static void clearCookies();

    void loadURL(const QString& url) override;
    void loadString(const QString& html) override;
    QString title() const override;
    QString location() const override;
    bool isHistoryBackEnabled() const override;
    bool isHistoryForwardEnabled() const override;
    void historyBack() override;
    void historyForward() override;
    void stop() override;
    void reload() override;
    void assignFocus(const QString& direction) override;
    void setViewPort(const QRect& rect) override;
    QRect viewPort() const override { return m_viewPort; }
    void setStage(QQuickItem* stage) override;
    QQuickItem* stage() const override { return m_stage; }
    bool drawViewPortToImage(QImage& image) override;
    void dispose() override;
    void setJavaScriptEnabled(bool enabled) override;
    bool isJavaScriptEnabled() const override { return m_javaScriptEnabled; }
    void runScript(const QString& script) override;

private Q_SLOTS:
    void onPageLoaded();
    void onPageFailed(const QString& message);
    void onPageNavigating(const QString& location);
    void onPageFocusChanged(bool focused);
    void onPageUrlChanged();
    void onPageCall(const QString& address);

private:
    QQuickItem* page();
    void call(const char* method);
    void place();
    void applyJavaScriptSetting();
    void dropPage();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_page;
    QPointer<QQuickItem> m_stage;
    QRect m_viewPort;
    bool m_unavailable = false;
    bool m_javaScriptEnabled = true;
};
