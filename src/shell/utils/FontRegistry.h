#pragma once

#include <QFont>
#include <QFontDatabase>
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
    // In a language whose script the Latin faces lack (Arabic), only a face that writes the
    // script counts: otherwise its letters come from a fallback face and its digits and Latin
    // words from the style's, one text in two faces and each style in a face of its own.
    static QString installedFamily(const QString& name);
    // The script the app's language is written in, where the faces may lack it; Any otherwise.
    static QFontDatabase::WritingSystem languageScript();
    static QFont font(const QString& name, double pixelSize, bool bold, bool italic);
};
