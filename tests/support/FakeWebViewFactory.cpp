/*
 * Swaps in a web view factory and a cookie clearer that report to this object.
 */
#include "FakeWebViewFactory.h"

FakeWebViewFactory::FakeWebViewFactory()
{
    NativeWebView::installFactory([this](QQmlEngine*) {
        auto* view = new FakeNativeWebView;
        m_made.append(view);
        return view;
    });
    NativeWebView::installCookieClearer([this] { ++m_cookieClears; });
}

FakeWebViewFactory::~FakeWebViewFactory()
{
    // Both lambdas capture this, so neither may stay installed after destruction.
    NativeWebView::installFactory({});
    NativeWebView::installCookieClearer({});
}
