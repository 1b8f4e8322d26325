#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// Records from the profile entries of a "findRepSocialProfile" answer. A search row also takes
// the text-message permission, the recommendation and, with an address, the distance as sent
// and a "0" position; a look-up record takes the profile and the address only.
class RepProfileRows {
public:
    enum class Kind { SearchRow, Record };
    // A state code's label, or "" to keep the code.
    using StateLabel = std::function<QString(const QString& stateCode)>;

    static RepProfileVO fromEntry(const QJsonObject& entry, Kind kind,
                                  const StateLabel& stateLabel = {});
    // City and state joined by ", ", or whichever of them is not empty.
    static QString cityAndState(const QString& city, const QString& state);
    // The entry's first address; false when it has none.
    static bool firstAddress(const QJsonObject& entry, QJsonObject* address);
    // The first address's geoLoc.distance; an undefined value when there is none.
    static QJsonValue distanceOf(const QJsonObject& address);
};
