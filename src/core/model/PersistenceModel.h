#pragma once

#include "core/context/Bean.h"

#include <QString>
#include <QVariant>

class JsonTextWriter;

// The app's small persisted values by key: flags, numbers, texts, lists and maps, kept with their
// kinds across restarts. Features use the static operations without injection; the bean exists
// so the container lists every singleton.
//
// The whole map lives in one JSON file in app storage, replaced atomically on every write, and
// in memory from the first use. The copy in memory always holds the newest values: a write or a
// read that fails keeps it, so one failed write never costs the other keys.
class PersistenceModel : public Bean {
    Q_OBJECT
public:
    // Keys owned by the push service, which a clearing keeps.
    static inline const QString PUSH_SETTINGS = QStringLiteral("push_settings");
    static inline const QString ANDY_TOKEN = QStringLiteral("ANDY_TOKEN");

    static inline const QString FILE_NAME = QStringLiteral("properties.json");
    // The file's one entry holding the whole map.
    static inline const QString PROPERTIES = QStringLiteral("properties");

    using Bean::Bean;

    // The stored value, or an invalid QVariant when the key was never written.
    static QVariant getValue(const QString& key);
    // Stores value under key and saves the whole map; a null or invalid value removes the key.
    // False when the file could not be written (the value is then held in memory only).
    static bool setValue(const QString& key, const QVariant& value);
    // Stores the value the writer's JSON text holds and saves the whole map, without building
    // and formatting it again: a long list's text is written once. Reads give what a restart
    // reads from the file. A writer holding no whole value changes nothing. False when nothing
    // or only memory took the value.
    static bool setJsonText(const QString& key, const JsonTextWriter& json);
    // Empties the store. Unless all, a push preferences map survives; the Android push token
    // survives either way on Android.
    static void clear(bool all = true);

    static QString filePath();
    // True when this start found the file but could not read it (moved aside, store empty): an
    // absent value then means "unknown", not "never written".
    static bool unreadableAtStart();
    // Drops the copy in memory, so the next use reads the file as a fresh start does.
    static void unload();
};
