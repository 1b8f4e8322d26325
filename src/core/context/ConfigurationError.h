#pragma once

#include <QString>

#include <stdexcept>

// A required bean or source is missing: the container is configured wrongly, which no user
// action can mend, so set-up of the owner stops.
class ConfigurationError : public std::runtime_error {
public:
    explicit ConfigurationError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};
