#pragma once

#include <QString>

// Static helpers shared by every feature: the debug log, device and app identity, dates in the
// service formats, text and currency formatting, objects, files and images.
class Utils {
public:
    // Debug log.

    // Device, app and dates.

    // Text and currency.

    // Objects, collections, files and images.
};
