#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The event constants QML may name: every event class (QML singleton of the class's name, see
// src/contracts/CMakeLists.txt) with its constants. A QML file names events only as
// Class.CONSTANT; the check finds the names that would read as undefined, and events named by
// strings, without running the file.
class EventConstants {
public:
    // Class name to the names of its EventKey constants; generated from the event headers.
    static const QHash<QString, QSet<QString>>& names();

    // Each event name in qml that is no constant ("ViewEvent.SHOW_USR_TYPE"), and each
    // Bus.raise or listener that names its event by a string; empty when every name holds.
    static QStringList misspelt(const QString& qml);
};
