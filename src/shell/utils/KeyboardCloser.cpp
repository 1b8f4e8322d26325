/*
 * Closes the on-screen keyboard when a press lands outside a text field: the focused field loses
 * focus and the input method is hidden.
 */
#include "KeyboardCloser.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>

bool KeyboardCloser::isTextField(const QQuickItem* target, const QQuickItem* stopAt)
{
    for (const QQuickItem* item = target; item; item = item->parentItem()) {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return true;
        // Checked after the class test, so stopAt itself can count as the field; null climbs to
        // the root.
        if (item == stopAt)
            break;
    }
    return false;
}

void KeyboardCloser::pressed(const QQuickItem* target, const QQuickItem* owner)
{
    QQuickWindow* window = owner->window();
    if (!window || isTextField(target, owner))
        return;
    if (QQuickItem* focused = window->activeFocusItem(); focused && isTextField(focused, nullptr))
        focused->setFocus(false, Qt::MouseFocusReason);
    QGuiApplication::inputMethod()->hide();
}
