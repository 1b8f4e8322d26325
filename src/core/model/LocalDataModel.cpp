#include "LocalDataModel.h"

#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"

QString LocalDataModel::fileName() const
{
    return AppConstants::LOCAL_DB_NAME;
}

// Every save here is a transaction of its own (a detail opened, a counter, a setting), so its
// sync count is what a save costs.
bool LocalDataModel::openOptions(SqlOpenOptions* options, QString*) const
{
    options->writeAheadLog = true;
    return true;
}

void LocalDataModel::opened(const QString& folder, const QString& file)
{
    m_dbNativePath = file;
    AppStorage::excludeFromBackup(folder);
    AppStorage::excludeFromBackup(file);
}
