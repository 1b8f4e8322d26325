/*
 * Swaps in a store factory that tracks its fakes by QPointer, so destroyed ones read null.
 */
#include "FakeWebLocalStoreFactory.h"

FakeWebLocalStoreFactory::FakeWebLocalStoreFactory()
{
    WebLocalStore::installFactory([this] {
        auto* store = new FakeWebLocalStore;
        m_made.append(store);
        return store;
    });
}

FakeWebLocalStoreFactory::~FakeWebLocalStoreFactory()
{
    WebLocalStore::installFactory({});
}
