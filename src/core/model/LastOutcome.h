#pragma once

#include "core/utils/LoggingText.h"

#include <QVariantMap>

#include <optional>

// The log's last-outcome slot: a transport failure {errorID, text} or an answer
// {target: {data: its body in logging form}}. An answer's body is masked only when the slot is
// read, which only a failure record or a test does; reading it reads what it held then.
class LastOutcome {
public:
    LastOutcome& operator=(const QVariantMap& outcome)
    {
        m_outcome = outcome;
        m_answer.reset();
        return *this;
    }
    void setAnswer(const LoggingText& body)
    {
        m_outcome.clear();
        m_answer = body;
    }
    void clear() { *this = QVariantMap(); }

    bool isEmpty() const { return !m_answer && m_outcome.isEmpty(); }
    QVariantMap value() const;
    operator QVariantMap() const { return value(); }

private:
    QVariantMap m_outcome;
    std::optional<LoggingText> m_answer;
};
