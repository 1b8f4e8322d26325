/*
 * Masks a JSON body on the first text() call and keeps the result in the shared Form, so a copy
 * read later finds it made.
 */
#include "LoggingText.h"

#include "LogMasker.h"

LoggingText::LoggingText(const QByteArray& json)
    : m_form(std::make_shared<Form>(Form{json, std::nullopt}))
{}

const QString& LoggingText::text() const
{
    // Static because the function returns a reference.
    static const QString none;
    if (!m_form)
        return none;
    if (!m_form->masked) {
        m_form->masked = LogMasker::maskJsonText(QString::fromUtf8(m_form->json));
        m_form->json = QByteArray(); // the answer's bytes are held no longer than needed
    }
    return *m_form->masked;
}

QVariant LoggingText::written(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<LoggingText>())
        return value;
    return value.value<LoggingText>().text();
}
