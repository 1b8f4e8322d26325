#pragma once

#include <QString>

// The address of a picture from outside data as a source a screen may load: an http or https
// address as it is, a stored file's app-storage address as its file URL, a packaged path
// ("assets/images/...", as the demonstration's answers name their pictures) as the packaged
// file's URL, "" for anything else (other schemes, paths outside app storage and the package).
class ShownImageSource {
public:
    static QString of(const QString& address);
};
