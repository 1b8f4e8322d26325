#pragma once

#include "core/events/EventKey.h"
#include "shell/events/OmnitureEvent.h"

#include <QString>

// The analytics tracker's events, whose class comes with the analytics feature.
namespace FeatureEventKeys {
// The analytics tracker's error hit.
inline const EventKey TRACK_ERROR = OmnitureEvent::OMNITURE_MESSAGE_ERROR;
} // namespace FeatureEventKeys
