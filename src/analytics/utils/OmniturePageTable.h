#pragma once

#include <QString>
#include <QVariantMap>

class OmnitureConfigModel;

// The page-specific variables of a page load, one row per page key; a page key without a row
// adds nothing.
class OmniturePageTable {
public:
    struct Hit {
        // The hit's data; a row may add to it (the self-appointment step in viewPageName).
        QVariantMap data;
        QString pageKey;
        // The two-valued user type.
        QString userType;
        OmnitureConfigModel& vars;
    };

    static void apply(Hit& hit);
};
