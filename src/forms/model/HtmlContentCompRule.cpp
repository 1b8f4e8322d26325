/*
 * Rebuilds the link index when a property pass finds a new prompt, and opens tapped links from
 * that index on the bus set here or, failing that, the context's.
 */
#include "HtmlContentCompRule.h"

#include "core/context/Context.h"
#include "forms/utils/InAppLinkOpener.h"

HtmlContentCompRule::HtmlContentCompRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void HtmlContentCompRule::linkTapped(const QString& token)
{
    EventBus* bus = m_bus;
    if (!bus) {
        Context* context = Context::of(this);
        bus = context ? &context->bus() : nullptr;
    }
    InAppLinkOpener::open(m_links, token, bus);
}

void HtmlContentCompRule::commitProperties()
{
    if (prompt() == m_shownPrompt)
        return;
    m_shownPrompt = prompt();
    HtmlLinkIndex index = HtmlLinkIndex::build(m_shownPrompt, m_linkNormal);
    // A prompt without text keeps the previous index on display.
    if (!index.hasText())
        return;
    m_links = index;
    Q_EMIT displayChanged();
}
