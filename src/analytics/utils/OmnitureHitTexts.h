#pragma once

#include <QString>
#include <QStringList>

class OmnitureConfigModel;

// The positional texts the analytics extension takes: 51 for a page load or an error hit, 49
// for a link hit, in the order the extension maps them to the service's variables.
class OmnitureHitTexts {
public:
    static constexpr int PAGE_LOAD_COUNT = 51;
    static constexpr int LINK_COUNT = 49;

    static QStringList pageLoad(const OmnitureConfigModel& vars, const QString& section);
    static QStringList link(const OmnitureConfigModel& vars, const QString& section,
                            const QString& linkType, const QString& linkName);
};
