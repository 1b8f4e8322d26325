#include "MenuBadge.h"

#include "AppConstants.h"
#include "BadgeRules.h"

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
    const bool fullOrdering = AppConstants::supportFullRepOrd;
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
