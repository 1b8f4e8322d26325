#include "FakeWebViewFactory.h"

FakeWebViewFactory::FakeWebViewFactory()
{
    NativeWebView::installFactory([this](QQmlEngine*) {
        auto* view = new FakeNativeWebView;
        m_made.append(view);
        return view;
    });
}

FakeWebViewFactory::~FakeWebViewFactory()
{
    NativeWebView::installFactory({});
}
