#include "MenuBadge.h"

#include "BadgeRules.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"

namespace {
// The user record and market settings of the app the badge is shown in; none outside one.
const AppConfigModel* appConfigOf(const QObject* badge)
{
    const Context* context = Context::of(badge);
    return context ? context->get<AppConfigModel>() : nullptr;
}
} // namespace

MenuBadge::MenuBadge(QObject* parent)
    : QObject(parent)
{}

void MenuBadge::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT inputsChanged();
}

void MenuBadge::setIsRep(bool isRep)
{
    if (m_isRep == isRep)
        return;
    m_isRep = isRep;
    Q_EMIT inputsChanged();
}

void MenuBadge::setAllowInbox(bool allowInbox)
{
    if (m_allowInbox == allowInbox)
        return;
    m_allowInbox = allowInbox;
    Q_EMIT inputsChanged();
}

void MenuBadge::componentComplete()
{
    recount();
}

void MenuBadge::recount()
{
    if (!m_active)
        return;
    if (const AppConfigModel* config = appConfigOf(this)) {
        m_isRep = config->userVO().isRep == 1;
        const AppConfigVO* settings = config->settings();
        const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
        m_allowInbox = block && block->allowInbox == 1;
    }
    const bool fullOrdering = AppConstants::supportFullRepOrd;
    // The one total rule, also when the badge is first made: the two rules differ only in
    // states that should not occur (a customer with orders, offers or deals counted).
    const QString text =
        BadgeRules::text(BadgeRules::total(BadgeRules::current(), m_isRep, fullOrdering));
    if (text.isEmpty()) {
        if (!m_present)
            return;
        m_present = false;
        m_text.clear();
        Q_EMIT badgeChanged();
        return;
    }
    if (!m_present) {
        // Whether the market shows the badge is decided when it is created, as it is added.
        m_present = true;
        m_shown = BadgeRules::shownInMarket(fullOrdering, m_allowInbox);
    }
    m_text = text;
    Q_EMIT badgeChanged();
}
