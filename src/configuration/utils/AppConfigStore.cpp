#include "AppConfigStore.h"

#include "core/model/LocalDataModel.h"
#include "core/records/RecordRegistry.h"

namespace {
// The block lives in an untyped column; its class must be known before a row is read back.
void describeNestedRecords()
{
    RecordRegistry::add<FullRepOrderingVO>();
}
} // namespace

bool AppConfigStore::save(LocalDataModel& database, AppConfigVO& settings)
{
    describeNestedRecords();
    return database.saveSingleRow(settings);
}

std::optional<AppConfigVO> AppConfigStore::read(LocalDataModel& database, bool* ok)
{
    describeNestedRecords();
    bool succeeded = false;
    const QList<AppConfigVO> rows = database.getAllItems<AppConfigVO>(&succeeded);
    if (ok)
        *ok = succeeded;
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}
