#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

// The one place that maps the font names of the text styles ("Helvetica", "Times") and the
// embedded font names that labels set ("thai_garuda_bold", "sylfaen_regular") to the free
// faces installed with the app. A face may fix weight and slant ("thai_garuda_bold_italic" is
// the bold italic cut whatever the style says); otherwise the style's own weight and slant hold.
class FontRegistry {
public:
    struct Face {
        QStringList families; // first installed one wins
        std::optional<bool> bold;
        std::optional<bool> italic;
    };

    // The face for a name; an unknown name is taken as a family of its own.
    static Face face(const QString& name);
    // The first installed family of the face, or the default family when none is installed.
    static QString installedFamily(const QString& name);
    static QFont font(const QString& name, double pixelSize, bool bold, bool italic);
};
