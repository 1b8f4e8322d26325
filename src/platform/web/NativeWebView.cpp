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

namespace {
std::function<void()>& installedClearer()
{
    static std::function<void()> clearer;
    return clearer;
}
} // namespace

void NativeWebView::clearCookies()
{
    if (installedClearer())
        installedClearer()();
    else
        DesktopNativeWebView::clearCookies();
}

void NativeWebView::installCookieClearer(std::function<void()> clearer)
{
    installedClearer() = std::move(clearer);
}
