#include "HtmlLinkIndex.h"

#include "controls/utils/RichTextFilter.h"

#include <QUrl>

HtmlLinkIndex HtmlLinkIndex::build(const QString& html, const QColor& linkColor)
{
    const RichTextFilter::LinkLook look{TOKEN_PREFIX, linkColor};
    const RichTextFilter::Cleaned cleaned = RichTextFilter::sanitize(html, &look);
    HtmlLinkIndex index;
    index.m_hasText = cleaned.hasText;
    if (!index.m_hasText)
        return index;
    for (const RichTextFilter::Link& link : cleaned.links)
        index.m_links.append({link.href, link.text});
    index.m_html = cleaned.html;
    return index;
}

const HtmlLinkIndex::Link* HtmlLinkIndex::link(const QString& token) const
{
    if (!token.startsWith(TOKEN_PREFIX))
        return nullptr;
    bool ok = false;
    const int n = token.mid(TOKEN_PREFIX.size()).toInt(&ok);
    return ok && n >= 0 && n < m_links.size() ? &m_links.at(n) : nullptr;
}

bool HtmlLinkIndex::opensInApp(const QString& href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
