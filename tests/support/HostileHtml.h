#pragma once

#include <QList>
#include <QString>
#include <QTest>

// HTML a service might send to make a parser or a text layout work per nesting level, per
// character or per fetched picture, with the text a reader should see of it ("" when the text is
// cut at the length cap before it). Fills a test's data table with the columns html and shown.
namespace hostile_html {

inline QString repeated(const QString& part, int times)
{
    QString text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

inline QString nested(const QString& open, const QString& inner, const QString& close, int depth)
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

inline const QString REMOTE_PICTURE = QStringLiteral("http://pictures.bexa.invalid/p.png");

inline void addRows()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    const QString& remote = REMOTE_PICTURE;
    QTest::newRow("24 nested tables")
        << nested("<table><tr><td>", "deep", "</td></tr></table>", 24) << "deep";
    // Cut at the length cap, long before its text.
    QTest::newRow("420 KB of nested bold") << nested("<b>", "bold", "</b>", 60000) << "";
    QTest::newRow("nested lists") << nested("<ul><li>", "item", "</li></ul>", 5000) << "item";
    QTest::newRow("a remote picture") << "Look<img src=\"" + remote + "\">here"
                                      << "Lookhere";
    QTest::newRow("a picture as a background")
        << "<body background=\"" + remote + "\"><p style=\"background-image:url(" + remote +
               ")\">x</p><table background=\"" + remote + "\"><tr><td>y</td></tr></table>"
        << "x\ny";
    QTest::newRow("a style sheet")
        << "<style>p { background-image: url(" + remote + "); }</style><p>styled</p>"
        << "styled";
    QTest::newRow("a script") << "a<script>document.write('<img src=" + remote + ">')</script>b"
                              << "ab";
    QTest::newRow("a megabyte of text") << repeated(QStringLiteral("word "), 200000) << "";
    QTest::newRow("one long word") << repeated(QStringLiteral("x"), 1 << 20) << "";
    QTest::newRow("lists at the depth cap, over and over")
        << repeated(nested("<ul><li>", "i", "</li></ul>", 8), 2000) << "";
}
} // namespace hostile_html
