#pragma once

#include <QString>

// A key store's answer to one read. "Nothing stored under the key" is told apart from a store
// that could not answer (unreadable file, refused or timed-out service): only the first may be
// taken as "no key", since a key the store failed to read is still there.
struct KeyStoreAnswer {
    enum class Kind { Found, Absent, Failed };

    static KeyStoreAnswer found(const QString& value) { return {Kind::Found, value, {}}; }
    static KeyStoreAnswer absent() { return {Kind::Absent, {}, {}}; }
    static KeyStoreAnswer failed(const QString& reason) { return {Kind::Failed, {}, reason}; }
    // Failed because the machine has no such store at all (no secret service installed).
    static KeyStoreAnswer unavailable(const QString& reason)
    {
        return {Kind::Failed, {}, reason, true};
    }

    bool isFound() const { return kind == Kind::Found; }
    bool isAbsent() const { return kind == Kind::Absent; }
    bool isFailed() const { return kind == Kind::Failed; }

    Kind kind = Kind::Absent;
    QString value;
    // Why the store did not answer; empty unless failed.
    QString reason;
    bool storeMissing = false;
};
