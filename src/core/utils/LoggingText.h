#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The logging form of a JSON body (LogMasker::maskJsonText), made the first time it is read:
// most answers are never logged, and masking a large one costs as much as reading it. Copies
// share the body and the form once made, so an announcement carries one in a QVariant and the
// log that writes it pays the masking. Not for use from several threads at once.
class LoggingText {
public:
    LoggingText() = default;
    explicit LoggingText(const QByteArray& json);

    // The masked text; a null text for a default-made one.
    const QString& text() const;
    // Whether the masked text was made (by a read of this one or of a copy).
    bool isMasked() const { return m_form && m_form->masked.has_value(); }

    // A logged value as it is written: the masked text of a LoggingText carried in a QVariant,
    // any other value as it is.
    static QVariant written(const QVariant& value);

private:
    struct Form {
        QByteArray json;
        std::optional<QString> masked;
    };
    std::shared_ptr<Form> m_form;
};

Q_DECLARE_METATYPE(LoggingText)
