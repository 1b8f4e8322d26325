#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// A step of the set-up sequence that cannot go on (a database that does not open, stored
// settings that cannot be read); the sequence stops and the set-up error alert follows. One that
// a later try may get past (a key store that did not answer) offers Retry.
class SetupFailure : public std::runtime_error {
public:
    explicit SetupFailure(const QString& what, bool canRetry = false)
        : std::runtime_error(what.toStdString())
        , m_canRetry(canRetry)
    {}

    bool canRetry() const { return m_canRetry; }

private:
    bool m_canRetry;
};
