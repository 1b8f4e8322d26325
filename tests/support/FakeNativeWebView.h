#pragma once

#include "platform/web/NativeWebView.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

// A web view that records every call in calls() ("loadURL https://a", "historyBack", ...) and
// reports only when told: complete(), error(), locationChanging() and the others are emitted
// by the test. Its snapshot is the viewport filled with snapshotColor.
class FakeNativeWebView : public NativeWebView {
    Q_OBJECT
public:
    using NativeWebView::NativeWebView;

    const QStringList& calls() const { return m_calls; }
    int count(const QString& call) const;
    void clearCalls() { m_calls.clear(); }

    void setTitle(const QString& title) { m_title = title; }
    void setLocation(const QString& location) { m_location = location; }
    void setHistory(bool back, bool forward);
    QColor snapshotColor = Qt::green;
    bool disposed() const { return m_disposed; }

    void loadURL(const QString& url) override;
    void loadString(const QString& html) override;
    QString title() const override { return m_title; }
    QString location() const override { return m_location; }
    bool isHistoryBackEnabled() const override { return m_back; }
    bool isHistoryForwardEnabled() const override { return m_forward; }
    void historyBack() override { record(QStringLiteral("historyBack")); }
    void historyForward() override { record(QStringLiteral("historyForward")); }
    void stop() override { record(QStringLiteral("stop")); }
    void reload() override { record(QStringLiteral("reload")); }
    void assignFocus(const QString& direction) override;
    void setViewPort(const QRect& rect) override { m_viewPort = rect; }
    QRect viewPort() const override { return m_viewPort; }
    void setStage(QQuickItem* stage) override { m_stage = stage; }
    QQuickItem* stage() const override { return m_stage; }
    bool drawViewPortToImage(QImage& image) override;
    void dispose() override;
    void setJavaScriptEnabled(bool enabled) override;
    bool isJavaScriptEnabled() const override { return m_javaScriptEnabled; }
    // Recorded as "runScript <script>".
    void runScript(const QString& script) override;
    // The page at location() calls the app with address, as a page's navigation would.
    void callApp(const QString& address) { Q_EMIT pageCall(address); }

private:
    void record(const QString& call) { m_calls.append(call); }

    QStringList m_calls;
    QString m_title;
    QString m_location;
    bool m_back = false;
    bool m_forward = false;
    QRect m_viewPort;
    QPointer<QQuickItem> m_stage;
    bool m_disposed = false;
    bool m_javaScriptEnabled = true;
};
