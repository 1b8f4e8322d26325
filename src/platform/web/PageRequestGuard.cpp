/*
 * Puts the send rule between web pages and the network. guard() attaches an interceptor to a
 * profile; interceptRequest() then judges its requests, while redirects are put to
 * allowsRedirect(). Both decide through SendRule and log what they refuse.
 */
#include "PageRequestGuard.h"

#include "platform/network/SendRule.h"

#include <QDebug>
#include <QQuickWebEngineProfile>

PageRequestGuard* PageRequestGuard::guard(QObject* profile)
{
    auto* webProfile = qobject_cast<QQuickWebEngineProfile*>(profile);
    if (!webProfile)
        return nullptr;
    // The guard is a direct child of its profile, so a repeated call finds it instead of
    // installing another, and it is deleted with the profile.
    auto* guard = webProfile->findChild<PageRequestGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (guard)
        return guard;
    guard = new PageRequestGuard(webProfile);
    webProfile->setUrlRequestInterceptor(guard);
    return guard;
}

bool PageRequestGuard::allowsRedirect(const QUrl& from, const QUrl& to) const
{
    if (SendRule::allowsRedirect(from, to, SendRule::staysPrivate(from)))
        return true;
    qWarning().noquote() << "NOT SENT: page redirect from" << SendRule::shownAddress(from) << "to"
                         << SendRule::shownAddress(to) << "-" << SendRule::REFUSAL;
    return false;
}

void PageRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (SendRule::allowsPageRequest(info.requestUrl(), info.requestMethod()))
        return;
    qWarning().noquote() << "NOT SENT: page request" << info.requestMethod()
                         << SendRule::shownAddress(info.requestUrl()) << "-" << SendRule::REFUSAL;
    info.block(true);
}

QString PageRequestGuard::refusal()
{
    return SendRule::REFUSAL;
}
