#pragma once

#include <QString>

// Where a representative's photo is loaded from: a web address (http, https) as it is, a
// packaged image only in demonstration mode, anything else not at all ("").
class RepPhotoSource {
public:
    static QString of(const QString& photoUrl, bool demonstration);
};
