#pragma once

#include "ControllerPart.h"

// The hand-off record through which the sibling app Glimra learns this app's market, language
// and account: written when a user completes set-up, withdrawn by every reset that empties
// local data. On iOS it goes to the key store shared with the sibling app, elsewhere to the
// native store-in-database operation.
class GlimraHandOff : public ControllerPart {
    Q_OBJECT
public:
    // The shared key store's key of the record.
    static inline const QString STORE_KEY = QStringLiteral("vodazedivi");

    using ControllerPart::ControllerPart;

    void updateGlimraInfo();
    void withdrawGlimraInfo();

private:
    void store(const QString& record);
};
