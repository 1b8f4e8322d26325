#pragma once

#include "FakeNativeWebView.h"

#include <QList>
#include <QPointer>

// While it lives, every web view the app makes is a FakeNativeWebView, kept in made(), and the
// cookie clearings are counted.
class FakeWebViewFactory {
public:
    FakeWebViewFactory();
    ~FakeWebViewFactory();
    FakeWebViewFactory(const FakeWebViewFactory&) = delete;
    FakeWebViewFactory& operator=(const FakeWebViewFactory&) = delete;

    const QList<QPointer<FakeNativeWebView>>& made() const { return m_made; }
    FakeNativeWebView* last() const { return m_made.isEmpty() ? nullptr : m_made.last().data(); }
    int cookieClears() const { return m_cookieClears; }

private:
    QList<QPointer<FakeNativeWebView>> m_made;
    int m_cookieClears = 0;
};
