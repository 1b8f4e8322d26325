#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The logging form of a JSON body (LogMasker::maskJsonText), made the first time it is read:
// most answers are never logged, and masking a large one costs as much as reading it. Copies
// share the body and the form once made. Not for use from several threads at once.
class LoggingText {
public:
    LoggingText() = default;
    explicit LoggingText(const QByteArray& json);

    // The masked text; a null text for a default-made one.
    const QString& text() const;

private:
    struct Form {
        QByteArray json;
        std::optional<QString> masked;
    };
    std::shared_ptr<Form> m_form;
};
