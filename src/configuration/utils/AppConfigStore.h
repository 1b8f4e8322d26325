#pragma once

#include "configuration/model/vo/AppConfigVO.h"

#include <optional>

class LocalDataModel;

// The market settings as the one row of "AppConfigVO_Tbl" in the plain database; the full
// ordering block and every list travel inside their columns and come back typed.
class AppConfigStore {
public:
    // Saves the record over the stored row (a record without an id takes that row's id), or
    // inserts it into an empty table. False, with the database's lastError(), on a failure.
    static bool save(LocalDataModel& database, AppConfigVO& settings);
    // The stored row; nullopt when there is none or the read failed (ok tells which).
    static std::optional<AppConfigVO> read(LocalDataModel& database, bool* ok = nullptr);
};
