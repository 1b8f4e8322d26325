/*
 * Rewrites HTML into a short list of allowed tags and attributes and collects its links. Cleaner
 * goes through the text once from left to right: plain characters pass through emitText(), while a
 * "<" goes to markup(), which has TagReader read the tag and then opens, closes, skips or drops
 * it. A stack of open elements keeps the output balanced, and whatever is left on it at the end is
 * closed. While a link is open its text is gathered as well, to become the text of its entry in
 * the list of links.
 */
#include "RichTextFilter.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {
// Formatting that passes, with the closing tag it needs.
const QSet<QString> KEPT{
    QStringLiteral("a"),      QStringLiteral("b"),          QStringLiteral("strong"),
    QStringLiteral("i"),      QStringLiteral("em"),         QStringLiteral("u"),
    QStringLiteral("s"),      QStringLiteral("strike"),     QStringLiteral("del"),
    QStringLiteral("ins"),    QStringLiteral("small"),      QStringLiteral("big"),
    QStringLiteral("sub"),    QStringLiteral("sup"),        QStringLiteral("span"),
    QStringLiteral("font"),   QStringLiteral("p"),          QStringLiteral("div"),
    QStringLiteral("center"), QStringLiteral("blockquote"), QStringLiteral("ul"),
    QStringLiteral("ol"),     QStringLiteral("li"),         QStringLiteral("h1"),
    QStringLiteral("h2"),     QStringLiteral("h3"),         QStringLiteral("h4"),
    QStringLiteral("h5"),     QStringLiteral("h6")};
// Written without attributes and never put on the stack, as they take no closing tag.
const QSet<QString> VOID{QStringLiteral("br"), QStringLiteral("hr")};
// Elements whose contents go with them, up to their closing tag.
const QSet<QString> SKIPPED{
    QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("title"),
    QStringLiteral("textarea"), QStringLiteral("xmp"),      QStringLiteral("iframe"),
    QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("noscript"),
    QStringLiteral("template"), QStringLiteral("object"),   QStringLiteral("svg"),
    QStringLiteral("math"),     QStringLiteral("select")};
const QSet<QString> ALIGNS{QStringLiteral("left"), QStringLiteral("right"),
                           QStringLiteral("center"), QStringLiteral("justify")};
const QSet<QString> ALIGNED{QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("h1"),
                            QStringLiteral("h2"), QStringLiteral("h3"),  QStringLiteral("h4"),
                            QStringLiteral("h5"), QStringLiteral("h6")};
const QSet<QString> DIRECTIONS{QStringLiteral("ltr"), QStringLiteral("rtl")};
// What a tap on a link may open.
const QSet<QString> LINK_SCHEMES{QStringLiteral("http"), QStringLiteral("https"),
                                 QStringLiteral("mailto"), QStringLiteral("tel")};

bool isAsciiAlnum(QChar c)
{
    // isLetterOrNumber() is true for letters of other scripts too; the bound on the code keeps
    // this to ASCII.
    return c.unicode() < 128 && c.isLetterOrNumber();
}

bool isAsciiLetter(QChar c)
{
    return c.unicode() < 128 && c.isLetter();
}

bool isHexDigit(QChar c)
{
    return c.unicode() < 128 && (c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c));
}

// The length of a well-formed character reference at i ("&amp;", "&#38;", "&#x26;"), else 0.
// It looks ahead a bounded number of characters only.
qsizetype entityLength(QStringView in, qsizetype i)
{
    const qsizetype n = in.size();
    qsizetype j = i + 1;
    if (j < n && in[j] == QLatin1Char('#')) {
        ++j;
        const bool hex = j < n && (in[j] == QLatin1Char('x') || in[j] == QLatin1Char('X'));
        if (hex)
            ++j;
        const qsizetype digits = j;
        // Seven digits are enough for the highest code point, 1114111 in decimal or 10FFFF in hex.
        // With an eighth digit j does not stand on the ";" and the result is 0.
        while (j < n && j - digits < 7 && (hex ? isHexDigit(in[j]) : in[j].isDigit()))
            ++j;
        // For "&#38;" at 0, j stops on the ";" at 4 and the length is 5.
        return j > digits && j < n && in[j] == QLatin1Char(';') ? j - i + 1 : 0;
    }
    const qsizetype start = j;
    // Only the form is checked, not whether the name is known: "&foo;" has length 5 although
    // namedCharacter() has nothing for it.
    while (j < n && j - start < 32 && isAsciiAlnum(in[j]))
        ++j;
    return j > start && j < n && in[j] == QLatin1Char(';') ? j - i + 1 : 0;
}

QString namedCharacter(QStringView name)
{
    static const QHash<QString, QString> known{{QStringLiteral("amp"), QStringLiteral("&")},
                                               {QStringLiteral("lt"), QStringLiteral("<")},
                                               {QStringLiteral("gt"), QStringLiteral(">")},
                                               {QStringLiteral("quot"), QStringLiteral("\"")},
                                               {QStringLiteral("apos"), QStringLiteral("'")},
                                               {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
    // An unknown name gives an empty string, which tells decoded() to keep the text. The lookup
    // minds case, so "AMP" is unknown.
    return known.value(name.toString());
}

QString referencedCharacter(QStringView reference)
{
    // Drops the "&" and the ";", which entityLength() has already found: "&#x26;" becomes "#x26".
    const QStringView inner = reference.mid(1, reference.size() - 2);
    if (!inner.startsWith(QLatin1Char('#')))
        return namedCharacter(inner);
    const bool hex = inner.size() > 1 && inner[1].toLower() == QLatin1Char('x');
    bool ok = false;
    const uint code = inner.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, the surrogate range and values above the Unicode maximum name no character, so the
    // reference stays as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// Character references replaced by their characters; an unknown name stays as written.
QString decoded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i] == QLatin1Char('&') ? entityLength(text, i) : 0;
        const QString character = length ? referencedCharacter(text.mid(i, length)) : QString();
        // Only the current character is copied here; the rest of an unknown reference follows as
        // ordinary text in the next rounds.
        if (character.isEmpty()) {
            out += text[i];
            continue;
        }
        out += character;
        // The loop adds the last step itself. The result is not read again, so "&amp;lt;" becomes
        // "&lt;" and not "<".
        i += length - 1;
    }
    return out;
}

// An attribute value as HTML writes it between double quotes.
QString quoted(QStringView value)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A well-formed reference keeps its "&", so "a&amp;b" is not escaped twice, while the bare
        // "&" in "a=1&b=2" is escaped.
        if (c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('&') && !entityLength(value, i))
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

bool isColour(const QString& value)
{
    // The sizes count the "#", so three to eight hex digits pass. The size test also keeps begin()
    // + 1 valid.
    if (value.startsWith(QLatin1Char('#')))
        return value.size() >= 4 && value.size() <= 9 &&
               std::all_of(value.begin() + 1, value.end(), isHexDigit);
    // Letters only, since open() writes the value between quotes without escaping it: a quote or a
    // space in it would break the tag.
    return !value.isEmpty() && value.size() <= 20 &&
           std::all_of(value.begin(), value.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetter(); });
}

struct Tag {
    QString name;
    bool closing = false;
    // Set by a "/" and cleared by an attribute after it, so it tells whether a "/" followed the
    // last attribute.
    bool selfClosing = false;
    // Names are in lower case; values are as written, with their references not decoded.
    QHash<QString, QString> attributes;
    // Whether its ">" came; a tag the text ends in is dropped.
    bool finished = false;
    // Just past the ">", or the end of the text for a tag never finished.
    qsizetype end = 0;
};

// Reads a single tag, starting just past its "<". It moves only its own position; the caller goes
// on from the tag's end, or from its own place when there is no tag.
class TagReader {
public:
    TagReader(QStringView in, qsizetype at)
        : m_in(in)
        , m_at(at + 1)
    {}

    // The tag at the "<", or nothing when no tag name follows it. As in HTML, a name starts with
    // a letter: "1 <2" is text.
    std::optional<Tag> read()
    {
        Tag tag;
        tag.closing = peek() == QLatin1Char('/');
        if (tag.closing)
            ++m_at;
        if (!isAsciiLetter(peek()))
            return std::nullopt;
        const qsizetype start = m_at;
        // The name stops at the first other character, so "o:p" gives the name "o" and leaves ":p"
        // to be read as an attribute.
        while (m_at < m_in.size() && isAsciiAlnum(m_in[m_at]))
            ++m_at;
        if (m_at == start)
            return std::nullopt;
        tag.name = m_in.mid(start, m_at - start).toString().toLower();
        readAttributes(tag);
        tag.end = m_at;
        return tag;
    }

private:
    // The null character stands for the end of the text and equals none of the characters it is
    // compared with.
    QChar peek() const { return m_at < m_in.size() ? m_in[m_at] : QChar(); }
    bool atEnd() const { return m_at >= m_in.size(); }

    void skipSpace()
    {
        while (!atEnd() && m_in[m_at].isSpace())
            ++m_at;
    }

    void readAttributes(Tag& tag)
    {
        while (true) {
            skipSpace();
            if (atEnd())
                return;
            const QChar c = m_in[m_at];
            if (c == QLatin1Char('>')) {
                ++m_at;
                tag.finished = true;
                return;
            }
            if (c == QLatin1Char('/')) {
                tag.selfClosing = true;
                ++m_at;
                continue;
            }
            readAttribute(tag);
        }
    }

    void readAttribute(Tag& tag)
    {
        const qsizetype start = m_at;
        // An "=" in first place belongs to the name, so "=x" is one attribute without a value. The
        // caller has ruled out a space, ">" and "/" here, so at least one character is consumed
        // and its loop moves on.
        while (!atEnd() && !m_in[m_at].isSpace() && m_in[m_at] != QLatin1Char('>') &&
               m_in[m_at] != QLatin1Char('/') && (m_at == start || m_in[m_at] != QLatin1Char('=')))
            ++m_at;
        const QString name = m_in.mid(start, m_at - start).toString().toLower();
        tag.selfClosing = false;
        skipSpace();
        // Spaces may surround the "=". If none follows, the spaces just skipped were the gap
        // before the next attribute.
        const bool valued = peek() == QLatin1Char('=');
        if (valued) {
            ++m_at;
            skipSpace();
        }
        const QString value = valued ? readValue() : QString();
        // The first of repeated attributes counts, as in browsers.
        if (!tag.attributes.contains(name))
            tag.attributes.insert(name, value);
    }

    QString readValue()
    {
        const QChar quote = peek();
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            // Without a closing quote the value takes the rest of the text, so the tag stays
            // unfinished and markup() drops it.
            const qsizetype close = m_in.indexOf(quote, m_at + 1);
            const qsizetype end = close < 0 ? m_in.size() : close;
            const QString value = m_in.mid(m_at + 1, end - m_at - 1).toString();
            m_at = close < 0 ? end : end + 1;
            return value;
        }
        const qsizetype start = m_at;
        // A "/" is part of an unquoted value, so "a/b" stays whole and does not mark the tag as
        // self-closing.
        while (!atEnd() && !m_in[m_at].isSpace() && m_in[m_at] != QLatin1Char('>'))
            ++m_at;
        return m_in.mid(start, m_at - start).toString();
    }

    QStringView m_in;
    qsizetype m_at;
};

// Holds the state of one run, which is not reset afterwards: each text needs a new Cleaner.
class Cleaner {
public:
    Cleaner(QStringView in, const RichTextFilter::LinkLook* look)
        : m_in(in)
        , m_look(look)
    {
        m_result.html.reserve(in.size());
    }

    RichTextFilter::Cleaned run()
    {
        // Both branches must move m_at forward, or the loop would not end.
        while (m_at < m_in.size()) {
            if (m_in[m_at] == QLatin1Char('<'))
                markup();
            else
                character();
        }
        // Besides writing the missing closing tags, this fills in the text of a link that was
        // never closed.
        while (!m_open.isEmpty())
            closeTop();
        return m_result;
    }

private:
    struct Open {
        QString name;
        bool link = false;
    };

    void character()
    {
        const QChar c = m_in[m_at];
        if (c == QLatin1Char('&')) {
            // A well-formed reference is copied unchanged, even one decoded() does not know, and
            // counts as visible, "&nbsp;" included. A lone "&" is escaped and takes one step.
            const qsizetype length = entityLength(m_in, m_at);
            emitText(length ? m_in.mid(m_at, length).toString() : QStringLiteral("&amp;"), true);
            m_at += length ? length : 1;
            return;
        }
        ++m_at;
        // Spaces and line breaks are copied but do not count as text, so a blank input leaves
        // hasText as it was.
        if (c == QLatin1Char('>'))
            emitText(QStringLiteral("&gt;"), true);
        else
            emitText(QString(c), !c.isSpace());
    }

    void emitText(const QString& text, bool visible)
    {
        m_result.html += text;
        m_result.hasText = m_result.hasText || visible;
        // The link's text is gathered with its references still in place; closeTop() decodes it.
        // Tags go straight to the html and so stay out of it.
        if (m_linkText)
            *m_linkText += text;
    }

    void markup()
    {
        const QStringView rest = m_in.mid(m_at);
        // Tested before the other "<!" forms, because a comment may contain a ">" at which those
        // would end, leaving its tail as text.
        if (rest.startsWith(QLatin1String("<!--"))) {
            skipPast(QStringLiteral("-->"), m_at + 4);
            return;
        }
        // "</" without a name, like a declaration, is markup that shows nothing.
        if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?")) ||
            (rest.startsWith(QLatin1String("</")) &&
             !(rest.size() > 2 && isAsciiLetter(rest[2])))) {
            skipPast(QStringLiteral(">"), m_at + 2);
            return;
        }
        const std::optional<Tag> tag = TagReader(m_in, m_at).read();
        // Only the "<" is consumed: in "1 <2" it is escaped, and the "2" is read next as plain
        // text.
        if (!tag) {
            emitText(QStringLiteral("&lt;"), true);
            ++m_at;
            return;
        }
        // An unfinished tag ends where the text ends, so moving there also finishes the run.
        m_at = tag->end;
        if (!tag->finished)
            return;
        if (tag->closing)
            closing(tag->name);
        else
            opening(*tag);
    }

    void skipPast(const QString& end, qsizetype from)
    {
        // When the end marker is missing, the rest of the text is dropped.
        const qsizetype found = m_in.indexOf(end, from, Qt::CaseInsensitive);
        m_at = found < 0 ? m_in.size() : found + end.size();
    }

    void opening(const Tag& tag)
    {
        // The order decides what a tag becomes. One that is in none of the lists, or that would
        // exceed MAX_DEPTH open elements, is left out while its contents are still read.
        if (tag.name == QLatin1String("head")) {
            skipHead();
        } else if (SKIPPED.contains(tag.name)) {
            skipContents(tag);
        } else if (VOID.contains(tag.name)) {
            m_result.html += QLatin1Char('<') + tag.name + QLatin1Char('>');
        } else if (KEPT.contains(tag.name) && m_open.size() < RichTextFilter::MAX_DEPTH) {
            open(tag);
        }
    }

    void skipContents(const Tag& tag)
    {
        if (tag.selfClosing)
            return;
        // Two steps, so that spaces before the ">" of the closing tag do not matter. If the
        // closing tag is missing, the first step reaches the end and the second stays there.
        skipPast(QStringLiteral("</") + tag.name, m_at);
        skipPast(QStringLiteral(">"), m_at);
    }

    void skipHead()
    {
        const qsizetype close = m_in.indexOf(QLatin1String("</head"), m_at, Qt::CaseInsensitive);
        const qsizetype body = m_in.indexOf(QLatin1String("<body"), m_at, Qt::CaseInsensitive);
        // HTML allows the closing head tag to be left out, so a body that starts first ends the
        // head. Reading resumes on the body tag itself; otherwise the whole body would be skipped.
        if (body >= 0 && (close < 0 || body < close)) {
            m_at = body;
            return;
        }
        skipPast(QStringLiteral("</head"), m_at);
        if (close >= 0)
            skipPast(QStringLiteral(">"), m_at);
    }

    void open(const Tag& tag)
    {
        if (tag.name == QLatin1String("a")) {
            openLink(tag);
            return;
        }
        // The tag is built anew from its name, and only align, dir and color can be added: a p
        // with class=x and align=CENTER comes out with align="center" alone.
        QString html = QLatin1Char('<') + tag.name;
        const QString align = tag.attributes.value(QStringLiteral("align")).toLower();
        if (ALIGNED.contains(tag.name) && ALIGNS.contains(align))
            html += QStringLiteral(" align=\"%1\"").arg(align);
        const QString direction = tag.attributes.value(QStringLiteral("dir")).toLower();
        if (DIRECTIONS.contains(direction))
            html += QStringLiteral(" dir=\"%1\"").arg(direction);
        const QString colour = tag.attributes.value(QStringLiteral("color"));
        if (tag.name == QLatin1String("font") && isColour(colour))
            html += QStringLiteral(" color=\"%1\"").arg(colour);
        m_result.html += html + QLatin1Char('>');
        m_open.append({tag.name, false});
    }

    // A link inside a link, or one without an address a tap may open, is only its text.
    void openLink(const Tag& tag)
    {
        const QString href = tag.attributes.value(QStringLiteral("href"));
        // The scheme is judged on the decoded address, so "http&#58;" counts as "http:".
        if (m_linkText || !opens(decoded(href)))
            return;
        // The text stays empty until closeTop() fills it in. Since links do not nest, the open
        // link is the last entry.
        m_result.links.append({decoded(href), QString()});
        m_linkText = &m_rawLinkText;
        m_rawLinkText.clear();
        m_open.append({QStringLiteral("a"), true});
        // Without a look the link keeps its address; quoted() leaves the references in it as they
        // are.
        if (!m_look) {
            m_result.html += QStringLiteral("<a href=") + quoted(href) + QLatin1Char('>');
            return;
        }
        // The number is the link's index in the list: the first link gets the prefix followed by
        // 0, the second by 1. The address itself is then found only in that entry.
        const QString token = m_look->prefix + QString::number(m_result.links.size() - 1);
        m_result.html += QStringLiteral("<a href=") + quoted(token) +
                         QStringLiteral("><font color=\"%1\"><u>").arg(m_look->color.name());
    }

    // Spaces around the scheme are dropped as browsers drop them; a scheme with anything else
    // in it (a tab, a line break) is none of the allowed ones.
    static bool opens(const QString& href)
    {
        // An address without a colon, such as "page.html", has no scheme and is refused, as is one
        // that starts with a colon.
        const qsizetype colon = href.indexOf(QLatin1Char(':'));
        return colon > 0 && LINK_SCHEMES.contains(href.left(colon).trimmed().toLower());
    }

    void closing(const QString& name)
    {
        // Tables are flattened: a row with the cells a and b becomes "a b " and a line break. The
        // space is not counted as visible text.
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            emitText(QStringLiteral(" "), false);
            return;
        }
        if (name == QLatin1String("tr")) {
            m_result.html += QLatin1String("<br>");
            return;
        }
        // Finds the innermost open element of that name and closes all that was opened inside it
        // first. If i is open within b, closing b writes both closing tags, and a later closing i
        // finds no match and is ignored.
        qsizetype at = m_open.size() - 1;
        while (at >= 0 && m_open.at(at).name != name)
            --at;
        if (at < 0)
            return;
        while (m_open.size() > at)
            closeTop();
    }

    void closeTop()
    {
        // The stack must not be empty; both callers check that.
        const Open top = m_open.takeLast();
        if (!top.link) {
            m_result.html += QStringLiteral("</") + top.name + QLatin1Char('>');
            return;
        }
        // Decoding comes first so that a no-break space written as a reference is collapsed like
        // other white space.
        m_result.links.last().text = decoded(m_rawLinkText).simplified();
        m_linkText = nullptr;
        // Must mirror what openLink() wrote: the font and underline tags are there only with a
        // look.
        m_result.html += m_look ? QStringLiteral("</u></font></a>") : QStringLiteral("</a>");
    }

    // Only a view, so the text must outlive the Cleaner.
    QStringView m_in;
    const RichTextFilter::LinkLook* m_look;
    qsizetype m_at = 0;
    QList<Open> m_open;
    QString m_rawLinkText;
    // Points to m_rawLinkText while a link is open and is null otherwise, which is also how
    // openLink() detects a nested link.
    QString* m_linkText = nullptr;
    RichTextFilter::Cleaned m_result;
};
} // namespace

RichTextFilter::Cleaned RichTextFilter::sanitize(const QString& html, const LinkLook* look)
{
    // The cut may fall inside a tag, which is then unfinished and dropped; elements open at that
    // point are still closed.
    return Cleaner(QStringView(html).left(MAX_LENGTH), look).run();
}
