#pragma once

#include <QString>
#include <QVariantMap>

class OmnitureConfigModel;

// The click-specific part of a link hit: the base lists chosen by the section, then the first
// row of the decision table whose view (exact text) and condition match, which extends or
// replaces the link variable list, sets the events and fills the click variables. A view
// without a row keeps the base lists and the link type "o".
class OmnitureClickTable {
public:
    struct Hit {
        const QVariantMap& data;
        QString section;
        QString view;
        // The two-valued user type.
        QString userType;
        QString linkType;
        QString linkName;
        QString list;
        QString events;
        OmnitureConfigModel& vars;
    };
    struct Base {
        QString list;
        QString events;
    };

    static inline const QString COMMON_LIST =
        QStringLiteral("prop1,prop2,prop3,prop4,prop5,prop6,eVar1,eVar2,eVar3,eVar4");

    static Base baseFor(const QString& section);
    // Sets hit.list and hit.events to the section's base lists, then applies the matching row.
    static void apply(Hit& hit);
};
