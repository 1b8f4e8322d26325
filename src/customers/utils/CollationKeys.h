#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

struct UCollator;

// The sort keys of many texts under one locale's collation, held in one buffer. They order
// exactly as QCollator's own keys under the same settings (case sensitive, no numeric mode,
// punctuation not ignored): QCollator makes two allocations per key and, for most names, writes
// each key twice because its first guess of the length is too short.
class CollationKeys {
public:
    explicit CollationKeys(const QString& locale);
    ~CollationKeys();
    CollationKeys(const CollationKeys&) = delete;
    CollationKeys& operator=(const CollationKeys&) = delete;

    void reserve(size_t texts, size_t characters);
    // The next text's key; keys are numbered in the order they were added.
    void append(QStringView text);
    size_t size() const { return m_collator ? m_starts.size() : m_fallbackKeys.size(); }
    // The key's leading bytes, in the order the keys compare.
    uint64_t prefix(size_t key) const;
    // Below, equal to or above zero as key `left` sorts before, with or after key `right`.
    int compare(size_t left, size_t right) const;

private:
    const unsigned char* keyAt(size_t key) const { return m_bytes.data() + m_starts[key]; }

    UCollator* m_collator = nullptr;
    // Where no collator opens as QCollator opens it (the C locale, a failure): its own keys.
    std::unique_ptr<QCollator> m_fallback;
    std::vector<QCollatorSortKey> m_fallbackKeys;
    // Every key with its terminating zero, one after the other.
    std::vector<unsigned char> m_bytes;
    std::vector<size_t> m_starts;
};
