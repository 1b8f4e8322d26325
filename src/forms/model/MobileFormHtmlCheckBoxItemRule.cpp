/*
 * Resolves link taps against the links of the shown prompt, and rebuilds those links in the
 * property pass when the prompt has changed.
 */
#include "MobileFormHtmlCheckBoxItemRule.h"

#include "core/context/Context.h"
#include "forms/utils/InAppLinkOpener.h"

MobileFormHtmlCheckBoxItemRule::MobileFormHtmlCheckBoxItemRule(QObject* parent)
    : MobileFormCheckItemRule(parent)
{}

void MobileFormHtmlCheckBoxItemRule::linkTapped(const QString& token)
{
    EventBus* bus = m_bus;
    if (!bus) {
        Context* context = Context::of(this);
        bus = context ? &context->bus() : nullptr;
    }
    InAppLinkOpener::open(m_links, token, bus);
}

void MobileFormHtmlCheckBoxItemRule::commitProperties()
{
    if (prompt() != m_linkedPrompt) {
        // Remembered even when the markup gives no text, so the same prompt is not parsed again at
        // every pass.
        m_linkedPrompt = prompt();
        HtmlLinkIndex index = HtmlLinkIndex::build(m_linkedPrompt, m_linkNormal);
        if (index.hasText())
            m_links = index;
    }
    MobileFormCheckItemRule::commitProperties();
}
