#pragma once

#include <QString>
#include <stdexcept>
#include <string>

// A step of the set-up sequence that cannot go on (a database that does not open, stored
// settings that cannot be read); the sequence stops and the set-up error alert follows.
class SetupFailure : public std::runtime_error {
public:
    explicit SetupFailure(const QString& what)
        : std::runtime_error(what.toStdString())
    {}
};
