#pragma once

class QQuickItem;

// Closing the soft keyboard on a tap: a press whose target is not a text field (nor inside one)
// takes the keyboard focus away, which closes the keyboard.
class KeyboardCloser {
public:
    static bool isTextField(const QQuickItem* target, const QQuickItem* stopAt);
    // Clears the keyboard focus of owner's window when target is not a text field.
    static void pressed(const QQuickItem* target, const QQuickItem* owner);
};
