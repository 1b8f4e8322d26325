#pragma once

#include <QtGlobal>

// What a screen keeps of its height while the soft keyboard is up, so that its content can
// scroll above the keyboard.
class SoftKeyboard {
public:
    // storedHeight: the screen's full height; keyboardHeight: 0 while the keyboard is closed.
    static qreal heightWithKeyboard(qreal storedHeight, qreal keyboardHeight);
};
