#include "WebLocalStore.h"

#include "DesktopWebLocalStore.h"

namespace {
WebLocalStore::Factory& installed()
{
    static WebLocalStore::Factory factory;
    return factory;
}
} // namespace

WebLocalStore* WebLocalStore::create()
{
    if (installed())
        return installed()();
    return new DesktopWebLocalStore();
}

void WebLocalStore::installFactory(Factory factory)
{
    installed() = std::move(factory);
}
