/*
 * Compiles the field's pattern once and later tests texts against it, passing the outcome to the
 * event bus. complete() must run first: until it has accepted a pattern, check() answers false and
 * sends nothing. Both look up the bus at the moment they need it and go on quietly when there is
 * none.
 */
#include "TextInputPattern.h"

#include "core/events/AppErrorEvent.h"
#include "core/events/Bus.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"

#include <QDebug>

TextInputPattern::TextInputPattern(QObject* parent)
    : QObject(parent)
{}

void TextInputPattern::setRegex(const QString& regex)
{
    // An equal value ends here, so neither signal goes out for it.
    if (m_regex == regex)
        return;
    // Copied before the assignment because regexChange carries both values.
    const QString oldValue = m_regex;
    m_regex = regex;
    Q_EMIT regexChanged();
    Q_EMIT regexChange(oldValue, regex);
}

QString TextInputPattern::complete()
{
    if (m_completed)
        return m_active ? m_regex : QString();
    // Set before the empty test, so a field completed without a pattern stays without one even if
    // a regex is set later.
    m_completed = true;
    if (m_regex.isEmpty())
        return {};
    m_expression.setPattern(m_regex);
    // A market's pattern that does not compile neither crashes nor blocks typing: the field
    // goes without one and the fault is logged.
    if (!m_expression.isValid()) {
        qWarning().noquote() << "BexaTextInput: pattern" << m_regex
                             << "is not valid:" << m_expression.errorString();
        if (EventBus* target = bus())
            target->dispatch(AppErrorEvent(
                AppErrorEvent::APP_WARN,
                QVariantMap{{QStringLiteral("functionName"), QStringLiteral("regex")},
                            {QStringLiteral("className"), QStringLiteral("BexaTextInput")},
                            {QStringLiteral("desc"),
                             QStringLiteral("invalid pattern: ") + m_expression.errorString()},
                            {QStringLiteral("errCode"), QStringLiteral("000")}}));
        return {};
    }
    m_active = true;
    Q_EMIT activeChanged();
    return m_regex;
}

bool TextInputPattern::check(const QString& text)
{
    if (!m_active)
        return false;
    // The empty test is needed because a pattern such as [0-9]* also matches an empty text.
    const bool valid = !text.isEmpty() && m_expression.match(text).hasMatch();
    if (EventBus* target = bus())
        target->dispatch(ViewEvent(valid ? ViewEvent::REGEX_VALID : ViewEvent::REGEX_INVALID));
    return valid;
}

EventBus* TextInputPattern::bus() const
{
    // The QPointer turns null when the bus given to setBus() is destroyed; the lookup by engine
    // then takes over.
    return m_bus ? m_bus.data() : Bus::busOf(this);
}
