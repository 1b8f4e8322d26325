#pragma once

#include "launch/model/vo/SyncStep.h"

#include <QString>

struct AppConfigVO;
struct FullRepOrderingVO;
struct UserVO;

// The sync under way, as its steps see it: what kind of sync runs for whom, the settings and
// the user record as they are now (a step's answer may change them for the steps after it),
// the progress count, and marks that one step leaves for a later one. Given to the steps by
// the sync manager.
class ISyncRun {
public:
    virtual ~ISyncRun() = default;

    virtual SyncStep::Kind kind() const = 0;
    virtual SyncStep::User user() const = 0;
    // Null until the settings file was read.
    virtual const AppConfigVO* settings() const = 0;
    virtual UserVO& userRecord() = 0;
    virtual const UserVO& userRecord() const = 0;

    // Adds one to the step counter and raises the progress {counter, total}.
    virtual void report() = 0;
    // False once the sync has ended (a step's call can end it before it returns).
    virtual bool isRunning() const = 0;

    virtual void setMark(const QString& mark) = 0;
    virtual void clearMark(const QString& mark) = 0;
    virtual bool hasMark(const QString& mark) const = 0;

    // The signed-in representative's market orders in the app.
    bool fullOrdering() const;
    // The market settings' block of full ordering; null without one.
    const FullRepOrderingVO* fullRepOrdering() const;
    // useProvidedAddressData and useProvidedPhoneData are "1".
    bool usesAddressData() const;
    bool usesPhoneData() const;
};
