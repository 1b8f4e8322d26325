#pragma once

#include <QFont>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// What a user of a narrow window would call cut off: a visible text below root that reaches
// past the window's sides, or whose words do not fit its own box (elided or overflowing); and
// Arabic drawn slanted, which the app's faces draw as empty boxes.
namespace texts_in_window {

inline void collect(const QQuickItem* item, QList<const QQuickItem*>& texts)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        texts.append(item);
    for (const QQuickItem* child : item->childItems())
        collect(child, texts);
}

inline bool hasArabic(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            return true;
    }
    return false;
}

} // namespace texts_in_window

// One description per cut text; empty when every text is drawn whole.
inline QStringList textsCutOrOutside(const QQuickItem* root)
{
    QStringList cut;
    if (!root || !root->window())
        return cut;
    const qreal windowWidth = root->window()->width();
    QList<const QQuickItem*> texts;
    texts_in_window::collect(root, texts);
    for (const QQuickItem* text : texts) {
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QString what = text->property("text").toString();
        if (rect.left() < -0.5 || rect.right() > windowWidth + 0.5)
            cut.append(QStringLiteral("outside the window: ") + what);
        else if (text->property("truncated").toBool() ||
                 text->property("contentWidth").toReal() > text->width() + 0.5)
            cut.append(QStringLiteral("cut in its box: ") + what);
        else if (text->property("font").value<QFont>().italic() && texts_in_window::hasArabic(what))
            cut.append(QStringLiteral("slanted Arabic: ") + what);
    }
    return cut;
}

// The typefaces of the visible texts below root, each once, sorted: a screen whose plain texts
// and styled labels are drawn in different faces shows two.
inline QStringList textFaces(const QQuickItem* root)
{
    QList<const QQuickItem*> texts;
    if (root)
        texts_in_window::collect(root, texts);
    QStringList faces;
    for (const QQuickItem* text : texts) {
        const QString face = QFontInfo(text->property("font").value<QFont>()).family();
        if (!faces.contains(face))
            faces.append(face);
    }
    faces.sort();
    return faces;
}
