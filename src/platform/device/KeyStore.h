#pragma once

#include "KeyStoreAnswer.h"

// A place that keeps the install's secrets by key, grouped by access group ("" is the app's
// own group).
class KeyStore {
public:
    virtual ~KeyStore() = default;

    virtual KeyStoreAnswer find(const QString& key, const QString& group = {}) const = 0;
    // An empty value removes the key. False when the value was not kept.
    virtual bool setValue(const QString& key, const QString& value, const QString& group = {}) = 0;
};
