#pragma once

#include "EventKey.h"

#include <QString>

// The analytics tracker's events, whose class comes with the analytics feature.
namespace FeatureEventKeys {
inline const QString OMNITURE_EVENT = QStringLiteral("OmnitureEvent");

// The analytics tracker's error record ({section, view, data}).
inline const EventKey TRACK_ERROR{OMNITURE_EVENT, QStringLiteral("trackError")};
} // namespace FeatureEventKeys
