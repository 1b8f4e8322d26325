/*
 * Compiles a field's pattern once at construction, so that accepts only has to run it; m_active
 * decides whether it runs at all.
 */
#include "ClientPattern.h"

#include "core/utils/Utils.h"

#include <QDebug>

ClientPattern::ClientPattern(const QString& pattern, const QString& fieldName)
{
    if (pattern.isEmpty())
        return;
    m_expression = QRegularExpression(pattern);
    if (!m_expression.isValid()) {
        const QString message =
            QStringLiteral("Form field %1: pattern \"%2\" is not valid (%3); no check is made")
                .arg(fieldName, pattern, m_expression.errorString());
        qWarning().noquote() << message;
        Utils::log(message);
        return;
    }
    // Both early returns leave the flag false, so accepts passes every text after them.
    m_active = true;
}

bool ClientPattern::accepts(const QString& text) const
{
    return !m_active || m_expression.match(text).hasMatch();
}
