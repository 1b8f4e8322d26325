#pragma once

#include <QString>

// What the stored app version ("versionNumber", empty when none) means against the running one.
class VersionRule {
public:
    // No stored version, or a change to or from a version older than "2.0.0": local data of
    // such versions cannot be migrated.
    static bool mustWipe(const QString& stored, const QString& running);
    // A stored version that differs from the running one: the local databases are migrated.
    static bool isUpgrade(const QString& stored, const QString& running);
};
