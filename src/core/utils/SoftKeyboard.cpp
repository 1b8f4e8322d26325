/*
 * Takes the open keyboard's height off a screen's stored height.
 */
#include "SoftKeyboard.h"

qreal SoftKeyboard::heightWithKeyboard(qreal storedHeight, qreal keyboardHeight)
{
    return keyboardHeight > 0 ? storedHeight - keyboardHeight : storedHeight;
}
