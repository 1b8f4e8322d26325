#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QString>

// What the form engine asks of every item of a configurable form, whatever its kind. The
// engine reads and checks items only through these operations and the shared members of
// MobileFormItemBase.
class IMobileFormItem {
public:
    virtual ~IMobileFormItem() = default;

    // The value the item was filled with when the form was built; "" when none was given.
    virtual QString getPreVal() const = 0;
    // Called by the engine only for a non-empty fill value.
    virtual void setPreVal(const QString& value) = 0;
    // The field record the item was made for; nullptr for an item given none.
    virtual const FieldItemVO* getItem() const = 0;
    virtual void setItem(const FieldItemVO& record) = 0;
    // The outcome of the last validate(), changed by showError (false) and hideError (true).
    virtual bool getValid() const = 0;
    // The value to send in the item's own form; "" for an item that carries none.
    virtual QString getText() const = 0;
    virtual QString getName() const = 0;
    // Checks the current value now by the item's own rules and sets the validity.
    virtual void validate() = 0;
    // Shows the message (the item's own message when empty) and makes the item invalid.
    virtual void showError(const QString& message) = 0;
    virtual void hideError() = 0;
};
