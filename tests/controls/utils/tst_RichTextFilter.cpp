#include "controls/utils/RichTextFilter.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
QString repeated(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}
} // namespace

class tst_RichTextFilter : public QObject {
    Q_OBJECT
private slots:
    void keepsFormattingAndDropsTheRest_data();
    void keepsFormattingAndDropsTheRest();
    void numbersLinksWithTheirAddressAndText();
    void hostileInputEndsInTime_data();
    void hostileInputEndsInTime();
};

void tst_RichTextFilter::keepsFormattingAndDropsTheRest_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain text, escaped") << "a < b > c & d"
                                         << "a &lt; b &gt; c &amp; d";
    QTest::newRow("character references stay") << "&eacute;&#233;&#xE9;&amp;"
                                               << "&eacute;&#233;&#xE9;&amp;";
    QTest::newRow("formatting stays, lower-cased") << "<B>bold</B> <i>it</i><br/><U>u</U>"
                                                   << "<b>bold</b> <i>it</i><br><u>u</u>";
    QTest::newRow("other attributes go")
        << "<b onclick=\"x()\" style=\"color:red\">t</b><p align=CENTER class=x>p</p>"
        << "<b>t</b><p align=\"center\">p</p>";
    QTest::newRow("a link keeps its address only")
        << "<a href=\"https://x.test/t?a=1&amp;b=2\" target=\"_top\">terms</a>"
        << "<a href=\"https://x.test/t?a=1&amp;b=2\">terms</a>";
    QTest::newRow("a quote cannot break out of an address")
        << "<a href='x\" onmouseover=\"y'>l</a>"
        << "<a href=\"x&quot; onmouseover=&quot;y\">l</a>";
    QTest::newRow("a link without an address is its text") << "<a name=\"n\">n</a>"
                                                           << "n";
    QTest::newRow("a link inside a link is its text") << "<a href=\"/1\">a<a href=\"/2\">b</a></a>"
                                                      << "<a href=\"/1\">ab</a>";
    QTest::newRow("font keeps a colour") << "<font color=\"#FF0000\" face=\"x\">r</font>"
                                            "<font color=\"red;x:y\">s</font>"
                                         << "<font color=\"#FF0000\">r</font><font>s</font>";
    QTest::newRow("a picture goes") << "Hi<img src=\"http://x.test/p.png\"/>!"
                                    << "Hi!";
    QTest::newRow("a table goes, its text stays")
        << "<table border=1><tr><td>a</td><td>b</td></tr></table>"
        << "a b <br>";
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
    QTest::newRow("misnested tags are closed in order") << "<b><i>t</b>u</i>"
                                                        << "<b><i>t</i></b>u";
    QTest::newRow("a stray closing tag goes") << "t</b></div>"
                                              << "t";
    QTest::newRow("a tag never finished goes") << "a<b title=\"x"
                                               << "a";
    QTest::newRow("a closing mark without a name goes") << "a</ b>c</"
                                                        << "ac";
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
    const RichTextFilter::LinkLook look{QStringLiteral("link:"), QColor(0xED008C)};
    const RichTextFilter::Cleaned cleaned = RichTextFilter::sanitize(
        "Read <a href=\"https://x.test/a?b=1&amp;c=2\">the\n <b>terms</b> &amp; more</a>, "
        "<a name=\"n\">not one</a> and <A HREF=/p>policy</A>",
        &look);
    QCOMPARE(cleaned.links.size(), 2);
    QCOMPARE(cleaned.links.at(0).href, QStringLiteral("https://x.test/a?b=1&c=2"));
    QCOMPARE(cleaned.links.at(0).text, QStringLiteral("the terms & more"));
    QCOMPARE(cleaned.links.at(1).href, QStringLiteral("/p"));
    QCOMPARE(cleaned.links.at(1).text, QStringLiteral("policy"));
    QVERIFY(cleaned.html.startsWith(
        "Read <a href=\"link:0\"><font color=\"#ed008c\"><u>the\n <b>terms</b> &amp; more"
        "</u></font></a>"));
    QVERIFY(cleaned.html.endsWith("<a href=\"link:1\"><font color=\"#ed008c\"><u>policy"
                                  "</u></font></a>"));
    QVERIFY(cleaned.hasText);
    QVERIFY(!RichTextFilter::sanitize("<p> <br>\n</p><img src=x>").hasText);
}

// Each pass is linear: inputs built to make a parser or a layout work per nesting level or per
// unfinished construct end in a moment.
void tst_RichTextFilter::hostileInputEndsInTime_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("deep bold") << repeated("<b>", 400000);
    QTest::newRow("deep misnesting") << repeated("<b><i></b>", 100000);
    QTest::newRow("unfinished comments") << repeated("<!--", 200000);
    QTest::newRow("unfinished scripts") << repeated("<script>", 100000);
    QTest::newRow("unfinished heads") << repeated("<head>", 100000);
    QTest::newRow("unclosed quotes") << repeated("<a href=\"", 100000);
    QTest::newRow("many attributes") << "<b " + repeated("a=1 ", 200000) + ">";
    QTest::newRow("references") << repeated("&#x1234", 100000);
}

void tst_RichTextFilter::hostileInputEndsInTime()
{
    QFETCH(QString, html);
    QElapsedTimer clock;
    clock.start();
    const QString cleaned = RichTextFilter::clean(html);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(cleaned.size() <= RichTextFilter::MAX_LENGTH * 2);
}

QTEST_MAIN(tst_RichTextFilter)
#include "tst_RichTextFilter.moc"
