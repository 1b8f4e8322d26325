#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>

// Items of one screen that must sit side by side (a picture, its texts, a quantity box, a
// drop-down): one description per pair whose boxes in the window cross; empty when none do.
// A hidden or empty item takes no room and is left out.
inline QStringList overlappingItems(const QList<const QQuickItem*>& items)
{
    const auto boxOf = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto shown = [](const QQuickItem* item) {
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    };
    QStringList faults;
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            if (!shown(items[i]) || !shown(items[j]))
                continue;
            const QRectF common = boxOf(items[i]).intersected(boxOf(items[j]));
            // Boxes that only touch along an edge do not cross.
            if (common.width() > 0.5 && common.height() > 0.5)
                faults.append(items[i]->objectName() + " crosses " + items[j]->objectName());
        }
    }
    return faults;
}
