#include "HtmlLinkIndex.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {
struct Span {
    int start = 0;
    int end = 0;
    QString href;
    QString text;
};

// The runs of linked text in document order; neighbouring fragments of one link make one run.
QList<Span> linkSpans(const QTextDocument& document)
{
    QList<Span> spans;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool continues = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isNull()) {
                continues = false;
                continue;
            }
            if (continues && spans.last().href == format.anchorHref() &&
                spans.last().end == fragment.position()) {
                spans.last().end = fragment.position() + fragment.length();
                spans.last().text += fragment.text();
                continue;
            }
            spans.append({fragment.position(), fragment.position() + fragment.length(),
                          format.anchorHref(), fragment.text()});
            continues = true;
        }
    }
    return spans;
}
} // namespace

HtmlLinkIndex HtmlLinkIndex::build(const QString& html, const QColor& linkColor)
{
    HtmlLinkIndex index;
    QTextDocument document;
    document.setHtml(html);
    index.m_hasText = !document.isEmpty();
    if (!index.m_hasText)
        return index;
    const QList<Span> spans = linkSpans(document);
    for (qsizetype n = 0; n < spans.size(); ++n) {
        const Span& span = spans.at(n);
        index.m_links.append({span.href, span.text});
        QTextCursor cursor(&document);
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(TOKEN_PREFIX + QString::number(n));
        format.setForeground(linkColor);
        format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
    index.m_html = document.toHtml();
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
