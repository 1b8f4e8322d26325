#include "PageRequestGuard.h"

#include "platform/network/SendRule.h"

#include <QDebug>
#include <QQuickWebEngineProfile>

bool PageRequestGuard::guard(QObject* profile)
{
    auto* webProfile = qobject_cast<QQuickWebEngineProfile*>(profile);
    if (!webProfile)
        return false;
    if (!webProfile->findChild<PageRequestGuard*>(QString(), Qt::FindDirectChildrenOnly))
        webProfile->setUrlRequestInterceptor(new PageRequestGuard(webProfile));
    return true;
}

void PageRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (SendRule::allowsPageRequest(info.requestUrl(), info.requestMethod()))
        return;
    qWarning().noquote() << "NOT SENT: page request" << info.requestMethod()
                         << SendRule::shownAddress(info.requestUrl()) << "-" << SendRule::REFUSAL;
    info.block(true);
}
