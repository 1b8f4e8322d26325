#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The simple HTML of a prompt made ready for a rich-text view whose taps report only a link's
// address: the text passes RichTextFilter, every link ("a" element with an href) gets the
// address "link:N" in the shown HTML, and N names its real address and its visible text. Links
// take the idle link look (colour, underline).
//
//     HtmlLinkIndex index = HtmlLinkIndex::build("Read <a href='https://x.test/t'>terms</a>");
//     view.setHtml(index.html());          // shows "Read terms"
//     index.link("link:0")->text;          // "terms"
class HtmlLinkIndex {
public:
    struct Link {
        QString href;
        QString text;
    };

    static inline const QString TOKEN_PREFIX = QStringLiteral("link:");

    // An index without text; no link is known.
    HtmlLinkIndex() = default;
    static HtmlLinkIndex build(const QString& html, const QColor& linkColor = QColor(0xED008C));

    // False when the markup gave no text at all (nothing to show).
    bool hasText() const { return m_hasText; }
    QString html() const { return m_html; }
    const QList<Link>& links() const { return m_links; }
    // The link behind a shown address; nullptr for an address the index did not make.
    const Link* link(const QString& token) const;

    // Only web pages open inside the app: http and https addresses.
    static bool opensInApp(const QString& href);

private:
    bool m_hasText = false;
    QString m_html;
    QList<Link> m_links;
};
