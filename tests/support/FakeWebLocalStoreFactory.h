#pragma once

#include "FakeWebLocalStore.h"

#include <QList>
#include <QPointer>

// While it lives, every web view store the app makes is a FakeWebLocalStore, kept in made().
class FakeWebLocalStoreFactory {
public:
    FakeWebLocalStoreFactory();
    ~FakeWebLocalStoreFactory();
    FakeWebLocalStoreFactory(const FakeWebLocalStoreFactory&) = delete;
    FakeWebLocalStoreFactory& operator=(const FakeWebLocalStoreFactory&) = delete;

    const QList<QPointer<FakeWebLocalStore>>& made() const { return m_made; }
    FakeWebLocalStore* last() const { return m_made.isEmpty() ? nullptr : m_made.last().data(); }

private:
    QList<QPointer<FakeWebLocalStore>> m_made;
};
