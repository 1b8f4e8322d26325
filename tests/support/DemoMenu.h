#pragma once

#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"

#include <QString>
#include <QVariantList>

// The slide-out menu's row that opens the named screen; -1 while the menu offers none.
inline int menuRowOf(const MenuPanel* menu, const QString& view)
{
    const QVariantList rows = menu->property("dataProvider").toList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value(MenuEntry::VIEW).toString() == view)
            return i;
    }
    return -1;
}
