#pragma once

#include "ControllerPart.h"

// The start values read from the key/value store before the models load their data: the PIN
// limit rule, the layout direction, the signed-out mark and the offer load marks.
class StartValues : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void setAppInitValues();
    // The stored "IS_RTL" (absent counts as false) becomes the app's layout direction.
    static void applyLayoutDirection();
};
