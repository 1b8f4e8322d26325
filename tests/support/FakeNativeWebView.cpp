#include "FakeNativeWebView.h"

#include <QPainter>

int FakeNativeWebView::count(const QString& call) const
{
    return int(m_calls.count(call));
}

void FakeNativeWebView::setHistory(bool back, bool forward)
{
    m_back = back;
    m_forward = forward;
}

void FakeNativeWebView::loadURL(const QString& url)
{
    record(QStringLiteral("loadURL ") + url);
}

void FakeNativeWebView::loadString(const QString& html)
{
    record(QStringLiteral("loadString ") + html);
}

void FakeNativeWebView::runScript(const QString& script)
{
    record(QStringLiteral("runScript ") + script);
}

void FakeNativeWebView::assignFocus(const QString& direction)
{
    record(QStringLiteral("assignFocus ") + direction);
}

bool FakeNativeWebView::drawViewPortToImage(QImage& image)
{
    record(QStringLiteral("drawViewPortToImage"));
    // Fills whatever size the caller gave the image; m_viewPort is not consulted.
    QPainter(&image).fillRect(image.rect(), snapshotColor);
    return true;
}

void FakeNativeWebView::dispose()
{
    record(QStringLiteral("dispose"));
    // The log is kept, and calls made after this are still recorded.
    m_stage = nullptr;
    m_disposed = true;
}

void FakeNativeWebView::setJavaScriptEnabled(bool enabled)
{
    record(enabled ? QStringLiteral("javaScript on") : QStringLiteral("javaScript off"));
    m_javaScriptEnabled = enabled;
}
