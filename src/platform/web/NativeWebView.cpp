#include "NativeWebView.h"

#include "DesktopNativeWebView.h"

namespace {
NativeWebView::Factory& installed()
{
    static NativeWebView::Factory factory;
    return factory;
}
} // namespace

NativeWebView* NativeWebView::create(QQmlEngine* engine)
{
    if (installed())
        return installed()(engine);
    return new DesktopNativeWebView(engine);
}

void NativeWebView::installFactory(Factory factory)
{
    installed() = std::move(factory);
}
