/*
 * Runs HTML through RichTextFilter and compares what comes out, in three ways. A table of small
 * inputs fixes the exact output of clean(), and each output is fed back in to show that a second
 * pass changes nothing. A single longer text goes through sanitize() with a LinkLook, which swaps
 * addresses for numbers and returns the real ones in a list. Very large inputs are checked for
 * their bounds only, using nestingDepth() to walk the result and the filter's own MAX_LENGTH and
 * MAX_DEPTH as limits.
 */
#include "controls/utils/RichTextFilter.h"
#include "support/HostileHtml.h"

#include <QRegularExpression>
#include <QTest>

namespace {
using hostile_html::repeated;

// How deep the output's elements nest; -1 when a closing tag doesn't close the innermost open
// element or one is left open. The output escapes every "<" of its text and values.
int nestingDepth(const QString& html)
{
    // Group 1 holds the slash of a closing tag and group 2 the name. Only lower-case names match,
    // so the check leans on the filter writing its tags in lower case; an upper-case tag would be
    // passed over uncounted.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9]+)[^>]*>"));
    QStringList open;
    int deepest = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        const QString name = match.captured(2);
        // These two have no closing tag. Left on the stack they would make well-formed output look
        // unclosed and give -1.
        if (name == QLatin1String("br") || name == QLatin1String("hr"))
            continue;
        if (match.capturedLength(1) == 0) {
            // For "<b><i>t</i></b>" the stack grows to b, i, which sets the depth to 2, and then
            // empties again, so the result is 2.
            open.append(name);
            deepest = std::max(deepest, int(open.size()));
        } else if (open.isEmpty() || open.takeLast() != name) {
            // The empty test has to come first, because takeLast() needs an element. In
            // "<b><i></b>" it takes the i, which differs from b, and the result is -1.
            return -1;
        }
    }
    // Text without tags gives 0, so a caller can tell flat output from broken output.
    return open.isEmpty() ? deepest : -1;
}
} // namespace

class tst_RichTextFilter : public QObject {
    Q_OBJECT
private slots:
    void keepsFormattingAndDropsTheRest_data();
    void keepsFormattingAndDropsTheRest();
    void numbersLinksWithTheirAddressAndText();
    void hostileInputStaysBounded_data();
    void hostileInputStaysBounded();
};

void tst_RichTextFilter::keepsFormattingAndDropsTheRest_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain text, escaped") << "a < b > c & d"
                                         << "a &lt; b &gt; c &amp; d";
    // References that are already complete must not be escaped again, or "&amp;" would grow to
    // "&amp;amp;" on each pass and the second-pass check would fail.
    QTest::newRow("character references stay") << "&eacute;&#233;&#xE9;&amp;"
                                               << "&eacute;&#233;&#xE9;&amp;";
    QTest::newRow("formatting stays, lower-cased") << "<B>bold</B> <i>it</i><br/><U>u</U>"
                                                   << "<b>bold</b> <i>it</i><br><u>u</u>";
    // Besides losing the unknown attributes, the value that stays is lower-cased and quoted.
    QTest::newRow("other attributes go")
        << "<b onclick=\"x()\" style=\"color:red\">t</b><p align=CENTER class=x>p</p>"
        << "<b>t</b><p align=\"center\">p</p>";
    QTest::newRow("a link keeps its address only")
        << "<a href=\"https://x.test/t?a=1&amp;b=2\" target=\"_top\">terms</a>"
        << "<a href=\"https://x.test/t?a=1&amp;b=2\">terms</a>";
    // The input delimits the address with single quotes, so the double quote inside it is plain
    // data. The output delimits with double quotes, so that character has to become "&quot;" to
    // stay inside the value.
    QTest::newRow("a quote cannot break out of an address")
        << "<a href='https://x.test/\" onmouseover=\"y'>l</a>"
        << "<a href=\"https://x.test/&quot; onmouseover=&quot;y\">l</a>";
    QTest::newRow("a link without an address is its text") << "<a name=\"n\">n</a>"
                                                           << "n";
    // The outer address wins, and the inner link leaves neither an opening nor a closing tag
    // behind.
    QTest::newRow("a link inside a link is its text")
        << "<a href=\"https://x.test/1\">a<a href=\"https://x.test/2\">b</a></a>"
        << "<a href=\"https://x.test/1\">ab</a>";
    // The scheme is matched without regard to case and past a leading blank, but the address
    // itself is written out just as it came in.
    QTest::newRow("links a tap may open stay")
        << "<a href=\"HTTP://x.test\">h</a><a href=\" mailto:a@x.test\">m</a>"
           "<a href=\"tel:+441234\">t</a>"
        << "<a href=\"HTTP://x.test\">h</a><a href=\" mailto:a@x.test\">m</a>"
           "<a href=\"tel:+441234\">t</a>";
    // Each of the seven links leaves one letter. A tab inside the scheme, raw or as a reference,
    // does not get it through, and a relative or empty address has no scheme to accept.
    QTest::newRow("other schemes are their text")
        << "<a href=\"javascript:alert(1)\">j</a><a href=\"data:text/html,x\">d</a>"
           "<a href=\"file:///etc/passwd\">f</a><a href=\"java&#9;script:x\">e</a>"
           "<a href=\"jav\tascript:x\">w</a><a href=\"/relative\">r</a><a href=\"\">n</a>"
        << "jdfewrn";
    // The first value decides even when it is unusable: the second link is reduced to its text
    // although an acceptable address follows under the same name.
    QTest::newRow("the first of repeated attributes counts")
        << "<a href=\"https://x.test\" href=\"javascript:x\">a</a>"
           "<a href=\"javascript:x\" HREF=\"https://x.test\">b</a>"
           "<p align=right align=left>c</p>"
        << "<a href=\"https://x.test\">a</a>b<p align=\"right\">c</p>";
    QTest::newRow("a digit starts no tag") << "price <5 and >3 today, 1 <2"
                                           << "price &lt;5 and &gt;3 today, 1 &lt;2";
    QTest::newRow("nor does a mark") << "a <-b <=c <@d"
                                     << "a &lt;-b &lt;=c &lt;@d";
    // The whole name is compared, so "b2" is an unknown tag and not a "b" with something after it.
    QTest::newRow("a name holds digits after its letter") << "<h2>x</h2><b2>y</b2>"
                                                          << "<h2>x</h2>y";
    // A colour value with further characters in it is dropped whole rather than trimmed, while the
    // font tag itself stays.
    QTest::newRow("font keeps a colour") << "<font color=\"#FF0000\" face=\"x\">r</font>"
                                            "<font color=\"red;x:y\">s</font>"
                                         << "<font color=\"#FF0000\">r</font><font>s</font>";
    QTest::newRow("a picture goes") << "Hi<img src=\"http://x.test/p.png\"/>!"
                                    << "Hi!";
    // A cell ends in a blank and a row in a line break, which keeps the texts of neighbouring
    // cells apart: "a", blank, "b", blank, "<br>".
    QTest::newRow("a table goes, its text stays")
        << "<table border=1><tr><td>a</td><td>b</td></tr></table>"
        << "a b <br>";
    // Everything up to the closing script tag is skipped unread, so neither the "<" of the
    // comparison nor the "</b>" in the string counts as markup.
    QTest::newRow("a script goes with its contents")
        << "x<script>if (a < b) alert('</b>')</script>y"
        << "xy";
    QTest::newRow("a style goes with its contents") << "<style>p { color: red }</style>t"
                                                    << "t";
    QTest::newRow("a head goes, the body stays")
        << "<html><head><title>T</title><meta charset=utf-8></head><body><p>t</p></body></html>"
        << "<p>t</p>";
    QTest::newRow("a comment goes") << "a<!-- <img src=x> -->b"
                                    << "ab";
    QTest::newRow("a declaration goes") << "<!DOCTYPE html><?xml x?>t"
                                        << "t";
    QTest::newRow("an open tag is closed") << "<b><i>t"
                                           << "<b><i>t</i></b>";
    // "</b>" first closes the i that is still open inside it. The later "</i>" then has nothing to
    // close and is dropped, which leaves the u outside both.
    QTest::newRow("misnested tags are closed in order") << "<b><i>t</b>u</i>"
                                                        << "<b><i>t</i></b>u";
    QTest::newRow("a stray closing tag goes") << "t</b></div>"
                                              << "t";
    QTest::newRow("a tag never finished goes") << "a<b title=\"x"
                                               << "a";
    QTest::newRow("a closing mark without a name goes") << "a</ b>c</"
                                                        << "ac";
    // The four tags beyond the cap vanish, but the text inside them is kept, and only as many
    // closing tags are written as were let through.
    QTest::newRow("nesting stops at the cap")
        << repeated("<i>", RichTextFilter::MAX_DEPTH + 4) + "t"
        << repeated("<i>", RichTextFilter::MAX_DEPTH) + "t" +
               repeated("</i>", RichTextFilter::MAX_DEPTH);
    QTest::newRow("text stops at the cap") << repeated("x", RichTextFilter::MAX_LENGTH + 10)
                                           << repeated("x", RichTextFilter::MAX_LENGTH);
}

void tst_RichTextFilter::keepsFormattingAndDropsTheRest()
{
    QFETCH(QString, html);
    QFETCH(QString, cleaned);
    QCOMPARE(RichTextFilter::clean(html), cleaned);
    // What comes out passes again unchanged.
    QCOMPARE(RichTextFilter::clean(cleaned), cleaned);
}

void tst_RichTextFilter::numbersLinksWithTheirAddressAndText()
{
    // QColor takes the number as red, green and blue, which is why the links below carry
    // "#ed008c".
    const RichTextFilter::LinkLook look{QStringLiteral("link:"), QColor(0xED008C)};
    const RichTextFilter::Cleaned cleaned = RichTextFilter::sanitize(
        "Read <a href=\"https://x.test/a?b=1&amp;c=2\">the\n <b>terms</b> &amp; more</a>, "
        "<a name=\"n\">not one</a> and <A HREF=tel:123>policy</A>",
        &look);
    // The anchor without an address takes no number, so the links stay numbered without gaps and
    // "link:1" is the policy link. The number in the HTML is the index into this list.
    QCOMPARE(cleaned.links.size(), 2);
    // The list holds the decoded address, with "&" where the HTML had "&amp;", ready to be opened.
    QCOMPARE(cleaned.links.at(0).href, QStringLiteral("https://x.test/a?b=1&c=2"));
    // The text loses its inner tags and its references are decoded, and the line break plus blank
    // become one blank. The HTML below keeps the line break as it was.
    QCOMPARE(cleaned.links.at(0).text, QStringLiteral("the terms & more"));
    QCOMPARE(cleaned.links.at(1).href, QStringLiteral("tel:123"));
    QCOMPARE(cleaned.links.at(1).text, QStringLiteral("policy"));
    QVERIFY(cleaned.html.startsWith(
        "Read <a href=\"link:0\"><font color=\"#ed008c\"><u>the\n <b>terms</b> &amp; more"
        "</u></font></a>"));
    QVERIFY(cleaned.html.endsWith("<a href=\"link:1\"><font color=\"#ed008c\"><u>policy"
                                  "</u></font></a>"));
    QVERIFY(cleaned.hasText);
    // Blanks, line breaks and pictures do not count as text, so a caller can tell markup that
    // shows no words from real content.
    QVERIFY(!RichTextFilter::sanitize("<p> <br>\n</p><img src=x>").hasText);
}

// Inputs built to make a parser or a layout work per nesting level or per unfinished construct:
// the filter reads no further than the length cap, and what it hands the layout is well formed
// (every tag closed in order), no deeper than the depth cap and no longer than a few times the
// length cap.
void tst_RichTextFilter::hostileInputStaysBounded_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("deep bold") << repeated("<b>", 400000);
    QTest::newRow("deep misnesting") << repeated("<b><i></b>", 100000);
    QTest::newRow("deep kept and dropped tags") << repeated("<div><x><p><font color=red>", 50000);
    QTest::newRow("unfinished comments") << repeated("<!--", 200000);
    QTest::newRow("unfinished scripts") << repeated("<script>", 100000);
    QTest::newRow("unfinished heads") << repeated("<head>", 100000);
    QTest::newRow("unclosed quotes") << repeated("<a href=\"", 100000);
    QTest::newRow("many attributes") << "<b " + repeated("a=1 ", 200000) + ">";
    QTest::newRow("references") << repeated("&#x1234", 100000);
    // Each mark has to be escaped, which makes this the row where the output grows the most for
    // its input.
    QTest::newRow("escaped marks") << repeated("<&>", 100000);
}

void tst_RichTextFilter::hostileInputStaysBounded()
{
    QFETCH(QString, html);
    const QString cleaned = RichTextFilter::clean(html);
    // Cutting the input at the cap beforehand must change nothing, which shows that no character
    // past it has an influence on the result.
    QCOMPARE(cleaned, RichTextFilter::clean(html.left(RichTextFilter::MAX_LENGTH)));
    // The longest escape of one mark here is "&amp;", five characters for one. Escaped mark by
    // mark, "<&>" grows from 3 to 13, still below the factor of 5.
    QVERIFY(cleaned.size() <= RichTextFilter::MAX_LENGTH * 5);
    const int depth = nestingDepth(cleaned);
    // The lower bound catches the -1 for badly nested output, and the message prints the depth
    // that was found.
    QVERIFY2(depth >= 0 && depth <= RichTextFilter::MAX_DEPTH, qPrintable(QString::number(depth)));
}

QTEST_MAIN(tst_RichTextFilter)
#include "tst_RichTextFilter.moc"
