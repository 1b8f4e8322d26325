#include "MobileFormHtmlCheckBoxItemRule.h"

#include "Context.h"
#include "InAppLinkOpener.h"

MobileFormHtmlCheckBoxItemRule::MobileFormHtmlCheckBoxItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

void MobileFormHtmlCheckBoxItemRule::validate()
{
    if (!required() || m_boxTicked) {
        hideError();
        return;
    }
    setValid(false);
    setError(true, errorMsg());
}

void MobileFormHtmlCheckBoxItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? errorMsg() : message);
}

void MobileFormHtmlCheckBoxItemRule::hideError()
{
    setValid(true);
    setError(false, {});
}

void MobileFormHtmlCheckBoxItemRule::boxTapped(bool ticked)
{
    m_boxTicked = ticked;
    Q_EMIT displayChanged();
    storeText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT checkItemClick(getName(), ticked);
    validate();
}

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
    if (prompt() != m_shownPrompt) {
        m_shownPrompt = prompt();
        HtmlLinkIndex index = HtmlLinkIndex::build(m_shownPrompt, m_linkNormal);
        if (index.hasText())
            m_links = index;
    }
    const QString value = text();
    if (!value.isEmpty())
        m_boxTicked = value == QLatin1String("1");
    Q_EMIT displayChanged();
}

void MobileFormHtmlCheckBoxItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}
