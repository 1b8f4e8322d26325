/*
 * Builds the map form of the last outcome, wrapping an answer's text as target.data, the same path
 * LogModel reads a body from.
 */
#include "LastOutcome.h"

QVariantMap LastOutcome::value() const
{
    if (!m_answer)
        return m_outcome;
    return {{QStringLiteral("target"), QVariantMap{{QStringLiteral("data"), m_answer->text()}}}};
}
