/*
 * Converts a menu row to and from its map form; members that toMap leaves out come back from
 * fromMap as their defaults, so a round trip keeps the row's values.
 */
#include "MenuEntry.h"

QVariantMap MenuEntry::toMap() const
{
    QVariantMap map{{LABEL, Label}, {VIEW, view}};
    if (!Type.isEmpty())
        map.insert(TYPE, Type);
    if (isNotification)
        map.insert(IS_NOTIFICATION, true);
    if (image.isValid())
        map.insert(IMAGE, image);
    return map;
}

MenuEntry MenuEntry::fromMap(const QVariantMap& map)
{
    MenuEntry entry;
    entry.Label = map.value(LABEL).toString();
    entry.view = map.value(VIEW).toString();
    entry.Type = map.value(TYPE).toString();
    entry.isNotification = map.value(IS_NOTIFICATION).toBool();
    entry.image = map.value(IMAGE);
    return entry;
}
