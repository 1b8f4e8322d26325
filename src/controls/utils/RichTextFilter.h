#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one gate between a service's HTML and a rich-text item. One pass over the text, so its
// time grows with the length only: a small set of formatting tags passes (a with an http,
// https, mailto or tel href, b, i, u, font with its colour, p, div, span, lists, headings, br
// and the like) without any other attribute; img, table, style, script and every other tag are
// dropped (the text of a table stays, the contents of a script, a style or a head go); nesting past
// MAX_DEPTH and text past MAX_LENGTH characters are dropped too. What comes out is well formed:
// every tag closed.
//
//     RichTextFilter::clean("<b onclick=x>Hi</b><img src=http://x.test/p.png>")  // "<b>Hi</b>"
class RichTextFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qsizetype MAX_LENGTH = 64 * 1024;
    static constexpr int MAX_DEPTH = 8;

    struct Link {
        QString href;
        QString text;
    };
    // When given, each kept link's address becomes prefix + its number and its text takes the
    // colour, underlined.
    struct LinkLook {
        QString prefix;
        QColor color;
    };
    struct Cleaned {
        QString html;
        // In the order they appear, their address and visible text as written.
        QList<Link> links;
        // Whether any visible character is left.
        bool hasText = false;
    };

    using QObject::QObject;

    Q_INVOKABLE QString filtered(const QString& html) const { return clean(html); }

    static QString clean(const QString& html) { return sanitize(html).html; }
    static Cleaned sanitize(const QString& html, const LinkLook* look = nullptr);
};
