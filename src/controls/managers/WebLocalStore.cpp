#include "WebLocalStore.h"

#include <QtGlobal>

namespace {
WebLocalStore::Factory& provided()
{
    static WebLocalStore::Factory factory;
    return factory;
}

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
    // A program that handed in no store is put together wrongly, and goes no further.
    if (!provided())
        qFatal("WebLocalStore: no store was handed in");
    return provided()();
}

void WebLocalStore::provide(Factory factory)
{
    provided() = std::move(factory);
}

void WebLocalStore::installFactory(Factory factory)
{
    installed() = std::move(factory);
}
