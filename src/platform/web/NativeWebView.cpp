#include "NativeWebView.h"

#include <QtGlobal>

namespace {
// The app's views and clearer, handed in where it is put together, and a test's in their place.
struct Handed {
    NativeWebView::Factory factory;
    std::function<void()> clearer;
};

Handed& provided()
{
    static Handed handed;
    return handed;
}

Handed& installed()
{
    static Handed handed;
    return handed;
}

// A program that handed in no views is put together wrongly, and goes no further.
const Handed& app()
{
    if (!provided().factory || !provided().clearer)
        qFatal("NativeWebView: no views were handed in");
    return provided();
}
} // namespace

NativeWebView* NativeWebView::create(QQmlEngine* engine)
{
    if (installed().factory)
        return installed().factory(engine);
    return app().factory(engine);
}

void NativeWebView::provide(Factory factory, std::function<void()> clearer)
{
    provided() = {std::move(factory), std::move(clearer)};
}

void NativeWebView::installFactory(Factory factory)
{
    installed().factory = std::move(factory);
}

void NativeWebView::clearCookies()
{
    if (installed().clearer)
        installed().clearer();
    else
        app().clearer();
}

void NativeWebView::installCookieClearer(std::function<void()> clearer)
{
    installed().clearer = std::move(clearer);
}
